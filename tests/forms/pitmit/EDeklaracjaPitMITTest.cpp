// The PIT/MIT part of the e-declarations: the asset blocks of every copy of the filer's in the
// set's order, the months of copy 1, the subject by NIP only under PIT-36; a block the schema
// would refuse (no name, a number not above 0) and a part without any block are never written
// invalid. The parts are checked against PIT/MIT (2) Z36 and Z36X, the PIT-36L part kept as a
// golden file (QV_AKTUALIZUJ_WZORCE=1 writes it anew), the whole PIT-36 against PIT-36 (32).
#include <gtest/gtest.h>

#include <filesystem>

#include "SrodowiskoPitB.h"
#include "forms/attachments/pitmit/edeklaracja/EDeklaracjaPitMIT.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/pit36/edeklaracja/EDeklaracjaPit36.h"
#include "platform/xml/XmlDokument.h"
#include "tests/pomocnicze/WzorceEDeklaracji.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

bool MaUwage(const EDeklaracja& e, const std::string& fragment) {
  for (const std::string& u : e.aUwagi)
    if (u.find(fragment) != std::string::npos) return true;
  return false;
}

class EDeklaracjaPitMITTest : public PitBTest {
 protected:
  // `kopii` copies of the taxpayer's on PIT-36 (`doKtorego` "PIT36L": on PIT-36L). PIT-36 takes
  // PIT/MIT only beside a PIT/B, the business income the assets belong to.
  void ZestawMIT(int kopii, std::string_view doKtorego = "PIT36") {
    const bool pit36 = doKtorego == "PIT36";
    (pit36 ? z->nPit36PitMIT : z->nPit36LPitMIT)[1] = kopii;
    Zestaw(1, pit36 ? 1 : 0, 0, !pit36);
    if (pit36) PitB(1).T(7, "10000");
  }
  FormularzDane& Mit(int nr, std::string_view doKtorego = "PIT36") { return Formularz(1, "PITMIT", nr, doKtorego); }
  void Blok(FormularzDane& k, int s, const char* nazwa, const char* liczba) {
    k.TSub(9, s, nazwa);
    k.TSub(10, s, liczba);
  }
  std::shared_ptr<EDeklaracjaPitMIT> Czesc(FormularzDane& kopia1, int parametr, const char* przedrostek) {
    auto e = std::dynamic_pointer_cast<EDeklaracjaPitMIT>(kopia1.StworzEDeklaracje());
    EXPECT_NE(e, nullptr);
    e->cPrzedrostek = przedrostek;
    e->xParametryTworzenia = parametr;
    e->Stworz();
    e->StworzXML();
    return e;
  }
  // Two copies: three blocks and the months on copy 1, two blocks and months never sent on 2.
  void DwieKopie(std::string_view doKtorego) {
    ZestawMIT(2, doKtorego);
    FormularzDane& k1 = Mit(1, doKtorego);
    FormularzDane& k2 = Mit(2, doKtorego);
    Blok(k1, 1, "Samochód osobowy", "1");
    Blok(k1, 2, "Koparka", "2");
    Blok(k1, 4, "Lokal użytkowy", "1");
    Blok(k2, 1, "Dźwig", "3");
    Blok(k2, 2, "Przyczepa", "1");
    k1.T(11, "1200");
    k1.T(22, "800");
    k2.T(12, "999");
  }
};

TEST_F(EDeklaracjaPitMITTest, BlokiWszystkichKopiiMiesiaceKopii1) {
  DwieKopie("PIT36L");
  auto e = Czesc(Mit(1, "PIT36L"), 2, "zmt36l");
  const std::string t = e->TekstXML();
  EXPECT_EQ(IleRazy(t, "<zmt36l:P_B typ=\"G\">"), 5u) << t;
  const auto a = t.find("Samochód"), b = t.find("Lokal"), c = t.find("Dźwig"), d = t.find("Przyczepa");
  EXPECT_TRUE(a < b && b < c && c < d) << t;
  EXPECT_TRUE(MaFragmentXml(t, "<zmt36l:P_B9>Koparka</zmt36l:P_B9><zmt36l:P_B10>2.00</zmt36l:P_B10>")) << t;
  EXPECT_TRUE(MaFragmentXml(t, "</zmt36l:P_B><zmt36l:P_11>1200</zmt36l:P_11><zmt36l:P_22>800</zmt36l:P_22>")) << t;
  EXPECT_FALSE(MaFragmentXml(t, "999")) << t;
  EXPECT_FALSE(MaFragmentXml(t, "Podmiot")) << t;
  EXPECT_TRUE(e->aUwagi.empty());
  EXPECT_EQ(e->oXMLDocument->sprawdzSchemat(Schemat("PIT_MIT(2)_Z36X_v5-0E.xsd")).stan, WynikWalidacji::Stan::Zgodny)
      << t;

  const fs::path wzorzec = fs::path(QV_TEST_DATA) / "forms" / "pitmit" / "pitmit_z36x.xml";
  PorownajXmlZWzorcem(t, wzorzec);
}

// A block with a number of 0, one with a number but no name: each left out, with a remark; a
// filer identified by the PESEL is still named by the NIP.
TEST_F(EDeklaracjaPitMITTest, BlokiNiezgodneZeSchematemPominiete) {
  ZestawMIT(1);
  z->DaneOsobowe(1, DanaOsoby::Identyfikator) = "1";
  FormularzDane& k = Mit(1);
  Blok(k, 1, "Maszyna", "0");
  Blok(k, 2, "", "4");
  Blok(k, 3, "Wiata", "1");
  Blok(k, 5, "Płot", "-2");
  auto e = Czesc(k, 1, "zmt36");
  const std::string t = e->TekstXML();
  EXPECT_EQ(IleRazy(t, "<zmt36:P_B typ=\"G\">"), 1u) << t;
  EXPECT_TRUE(MaFragmentXml(t, "<zmt36:P_B9>Wiata</zmt36:P_B9><zmt36:P_B10>1.00</zmt36:P_B10>")) << t;
  EXPECT_TRUE(MaUwage(*e, "blok B.1: liczba środków trwałych musi być większa od zera"));
  EXPECT_TRUE(MaUwage(*e, "blok B.2: brak nazwy"));
  EXPECT_TRUE(MaUwage(*e, "blok B.5: liczba"));
  EXPECT_TRUE(MaFragmentXml(t, "<zmt36:Podmiot1><etd:NIP>5260250274</etd:NIP>")) << t;
  EXPECT_FALSE(MaFragmentXml(t, "rola=")) << t;
  EXPECT_EQ(e->oXMLDocument->sprawdzSchemat(Schemat("PIT_MIT(2)_Z36_v5-0E.xsd")).stan, WynikWalidacji::Stan::Zgodny)
      << t;
}

// Within the whole PIT-36 one part per filer, from copy 1; a PIT/MIT without any block is not
// written, with a remark, so the document stays what the PIT-36 (32) schema accepts.
TEST_F(EDeklaracjaPitMITTest, CalyPit36ZPitMITIBezBlokow) {
  DwieKopie("PIT36");
  STAN().UaktualnijFormularzNaEkranie = [] {};
  z->ObliczWszystko();
  auto e = std::make_shared<EDeklaracjaPit36>(Pit36());
  e->StworzWszystko("Pit-36", "PIT36_1");
  std::string t = e->TekstXML();
  EXPECT_EQ(IleRazy(t, "<zmt36:Zalacznik_PIT_MIT>"), 1u) << t;
  EXPECT_EQ(IleRazy(t, "<zmt36:P_B typ=\"G\">"), 5u) << t;
  EXPECT_TRUE(MaFragmentXml(t, "<zmt36:Podmiot1>")) << t;
  EXPECT_EQ(e->SprawdzSchemat(TrybSprawdzenia::Cicho), WynikSchematu::Prawidlowa) << t;

  for (int nr : {1, 2})
    for (int s = 1; s <= 5; ++s) Blok(Mit(nr), s, "", "");
  auto pusty = std::make_shared<EDeklaracjaPit36>(Pit36());
  pusty->StworzWszystko("Pit-36", "PIT36_1");
  t = pusty->TekstXML();
  EXPECT_FALSE(MaFragmentXml(t, "Zalacznik_PIT_MIT")) << t;
  EXPECT_TRUE(MaUwage(*pusty, "załącznik PIT/MIT nie został dołączony"));
  EXPECT_EQ(pusty->SprawdzSchemat(TrybSprawdzenia::Cicho), WynikSchematu::Prawidlowa) << t;
}

}  // namespace
}  // namespace qv::test
