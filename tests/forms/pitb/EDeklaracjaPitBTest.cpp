// The PIT/B part of the e-declarations: B and C gathered over the filer's copies, D to H from
// copy 1, the subject only in the PIT-36 part; the whole PIT-36 document checked against
// PIT-36 (32), the part of PIT-36L as a document of its own against PIT/B (22) Z36X, and kept
// as a golden file (QV_AKTUALIZUJ_WZORCE=1 writes it anew).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "SrodowiskoPitB.h"
#include "forms/attachments/pitb/edeklaracja/EDeklaracjaPitB.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/pit36/edeklaracja/EDeklaracjaPit36.h"
#include "platform/xml/XmlDokument.h"
#include "tests/pomocnicze/FragmentyXml.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

class EDeklaracjaPitBTest : public PitBTest {
 protected:
  // The part as a document of its own, as the return `parametr` (1 PIT-36, 2 PIT-36L) makes it.
  std::shared_ptr<EDeklaracjaPitB> Czesc(FormularzDane& kopia1, int parametr, const char* przedrostek) {
    auto e = std::dynamic_pointer_cast<EDeklaracjaPitB>(kopia1.StworzEDeklaracje());
    EXPECT_NE(e, nullptr);
    e->cPrzedrostek = przedrostek;
    e->xParametryTworzenia = parametr;
    e->Stworz();
    e->StworzXML();
    return e;
  }
  void Dwie() {
    Zestaw(1, 2);
    FormularzDane& b1 = PitB(1);
    FormularzDane& b2 = PitB(2);
    b1.T(7, "10");
    b1.T(8, "30");
    b1.TSub(11, 1, "Alfa sp.j.");
    b1.TSub(12, 1, "33.333333");
    b1.TSub(13, 1, "106-00-00-062");
    b1.TSub(14, 1, "900");
    b1.TSub(15, 1, "300");
    b1.TSub(16, 1, "600");
    b1.TSub(17, 1, "200");
    b1.TSub(11, 2, "Beta s.c.");
    b1.TSub(14, 2, "100");
    b1.TSub(16, 2, "300");
    b1.TSub(15, 2, "50");
    b1.TSub(17, 2, "150");
    b2.T(7, "50");
    b2.T(8, "5");
    b2.TSub(11, 1, "Gamma sp.p.");
    b2.TSub(12, 1, "100");
    // A block without a name is left out, whatever it holds.
    b2.TSub(14, 2, "777");
    b2.T(34, "11");
    b1.T(34, "4");
    b1.T(38, "2.5");
    b1.T(39, "zawieszona od 1 lipca\r\ndo 31 grudnia");
    b2.Oblicz();
    b1.Oblicz();
  }
};

TEST_F(EDeklaracjaPitBTest, SumyBZKopiiSpolkiWKolejnosciDzKopii1) {
  Dwie();
  auto e = Czesc(PitB(1), 2, "zb36x");
  const std::string t = e->TekstXML();
  // B over both copies: 60 - 35 is an income, whatever copy 1 shows (a loss).
  EXPECT_TRUE(Ma(t, "<zb36x:P_7>60.00</zb36x:P_7><zb36x:P_8>35.00</zb36x:P_8><zb36x:P_9>25.00</zb36x:P_9>")) << t;
  EXPECT_FALSE(Ma(t, "P_10>")) << t;
  // Three partnerships, in copy order and block 1 before block 2.
  EXPECT_EQ(Ile(t, "<zb36x:P_C typ=\"G\">"), 3u) << t;
  const auto alfa = t.find("Alfa"), beta = t.find("Beta"), gamma = t.find("Gamma");
  EXPECT_TRUE(alfa < beta && beta < gamma) << t;
  EXPECT_TRUE(Ma(t, "<zb36x:P_C12>33.333333</zb36x:P_C12><zb36x:P_C13>1060000062</zb36x:P_C13>")) << t;
  // Alfa has income only, Beta a loss only.
  EXPECT_TRUE(Ma(t, "<zb36x:P_C18>300.00</zb36x:P_C18><zb36x:P_C19>100.00</zb36x:P_C19></zb36x:P_C>")) << t;
  EXPECT_TRUE(Ma(t, "<zb36x:P_C17>150.00</zb36x:P_C17><zb36x:P_C20>200.00</zb36x:P_C20><zb36x:P_C21>100.00</zb36x:P_C21>"))
      << t;
  EXPECT_FALSE(Ma(t, "777")) << t;
  // D to G of copy 1 only (copy 2's 34 never counts), P_25 for the loss, P_39 on one line.
  EXPECT_TRUE(Ma(t, "<zb36x:P_22>410.00</zb36x:P_22><zb36x:P_23>385.00</zb36x:P_23><zb36x:P_24>25.00</zb36x:P_24>"))
      << t;
  EXPECT_TRUE(Ma(t, "<zb36x:P_30>410.00</zb36x:P_30><zb36x:P_34>4.00</zb36x:P_34><zb36x:P_31>385.00</zb36x:P_31>"
                    "<zb36x:P_38>2.50</zb36x:P_38><zb36x:P_32>25.00</zb36x:P_32>"))
      << t;
  EXPECT_TRUE(Ma(t, "<zb36x:P_39>zawieszona od 1 lipca do 31 grudnia</zb36x:P_39>")) << t;
  // The Gamma and Beta blocks have no NIP: said once.
  std::size_t nip = 0;
  for (const std::string& u : e->aUwagi) nip += Ma(u, "NIP w polu PIT/B") ? 1 : 0;
  EXPECT_EQ(nip, 1u);
  // The part of PIT-36L has no subject: its schema has none.
  EXPECT_FALSE(Ma(t, "Podmiot")) << t;
  ASSERT_NE(e->oXMLDocument, nullptr);
  EXPECT_EQ(e->oXMLDocument->sprawdzSchemat(Schemat("PIT_B(22)_Z36X_v1-0E.xsd")).stan, WynikWalidacji::Stan::Zgodny)
      << t;

  const fs::path wzorzec = fs::path(QV_TEST_DATA) / "forms" / "pitb" / "pitb_z36x.xml";
  if (std::getenv("QV_AKTUALIZUJ_WZORCE")) {
    fs::create_directories(wzorzec.parent_path());
    std::ofstream(wzorzec, std::ios::binary) << t;
  }
  EXPECT_EQ(t, TekstPliku(wzorzec));
}

TEST_F(EDeklaracjaPitBTest, CzescPit36ZPodmiotemIStrataKopii1) {
  Zestaw(1, 1);
  FormularzDane& b = PitB(1);
  b.T(7, "10");
  b.T(8, "30");
  b.Oblicz();
  auto e = Czesc(b, 1, "zb36");
  const std::string t = e->TekstXML();
  EXPECT_TRUE(Ma(t, "<zb36:P_10>20.00</zb36:P_10>")) << t;
  EXPECT_TRUE(Ma(t, "<zb36:P_25>20.00</zb36:P_25><zb36:P_26>0.00</zb36:P_26><zb36:P_27>20.00</zb36:P_27>")) << t;
  EXPECT_FALSE(Ma(t, "P_32>")) << t;
  EXPECT_TRUE(Ma(t, "<zb36:P_33>20.00</zb36:P_33>")) << t;
  EXPECT_TRUE(Ma(t, "<zb36:Podmiot1>")) << t;
  EXPECT_FALSE(Ma(t, "rola=")) << t;
  EXPECT_EQ(e->oXMLDocument->sprawdzSchemat(Schemat("PIT_B(22)_Z36_v1-0E.xsd")).stan, WynikWalidacji::Stan::Zgodny)
      << t;
}

// Within the whole PIT-36 the part is attached once per filer, from copy 1, and the document
// is what the PIT-36 (32) schema accepts.
TEST_F(EDeklaracjaPitBTest, CalyPit36ZPitBZgodnyZeSchematem) {
  Dwie();
  STAN().UaktualnijFormularzNaEkranie = [] {};
  z->ObliczWszystko();
  auto e = std::make_shared<EDeklaracjaPit36>(Pit36());
  e->StworzWszystko("Pit-36", "PIT36_1");
  const std::string t = e->TekstXML();
  EXPECT_EQ(Ile(t, "<zb36:Zalacznik_PIT_B>"), 1u) << t;
  EXPECT_TRUE(Ma(t, "<zb36:P_7>60.00</zb36:P_7>")) << t;
  EXPECT_EQ(e->SprawdzSchemat(TrybSprawdzenia::Cicho), WynikSchematu::Prawidlowa) << t;
}

}  // namespace
}  // namespace qv::test
