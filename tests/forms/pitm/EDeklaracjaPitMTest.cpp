// The PIT/M part of the PIT-36 e-declaration: the groups of B.1 written only with amounts, B.2
// and B.3 always, the subject without a role; the part as a document of its own checked
// against PIT/M (10) and kept as a golden file (QV_AKTUALIZUJ_WZORCE=1 writes it anew), the
// whole PIT-36 against PIT-36 (32).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "SrodowiskoPitM.h"
#include "forms/attachments/pitm/edeklaracja/EDeklaracjaPitM.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/pit36/edeklaracja/EDeklaracjaPit36.h"
#include "platform/xml/XmlDokument.h"
#include "tests/pomocnicze/WzorceEDeklaracji.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;


class EDeklaracjaPitMTest : public PitMTest {
 protected:
  std::shared_ptr<EDeklaracjaPitM> Czesc(FormularzDane& fd) {
    auto e = std::dynamic_pointer_cast<EDeklaracjaPitM>(fd.StworzEDeklaracje());
    EXPECT_NE(e, nullptr);
    e->cPrzedrostek = "zm";
    e->Stworz();
    e->StworzXML();
    return e;
  }
  static WynikWalidacji::Stan Zgodnosc(const EDeklaracja& e) {
    return e.oXMLDocument->sprawdzSchemat(Schemat("PIT_M(10)_Z_v1-0E.xsd")).stan;
  }
};

TEST_F(EDeklaracjaPitMTest, WierszeZKwotamiZgodneZeSchematem) {
  ZestawPitM();
  FormularzDane& m = PitM();
  Wpisz(m, 6, "500");
  Wpisz(m, 11, "1000");
  Wpisz(m, 12, "100");
  Wpisz(m, 15, "150.60");
  auto e = Czesc(m);
  const std::string t = e->TekstXML();
  // Row 1 without costs and loss: the optional columns left out, the advance written as 0.
  EXPECT_TRUE(MaFragmentXml(t, "<zm:P_6>500.00</zm:P_6><zm:P_8>500.00</zm:P_8><zm:P_10>0</zm:P_10><zm:P_11>1000.00</zm:P_11>"))
      << t;
  EXPECT_TRUE(MaFragmentXml(t, "<zm:P_16>1500.00</zm:P_16><zm:P_17>100.00</zm:P_17><zm:P_18>1400.00</zm:P_18><zm:P_19>151</zm:P_19>"))
      << t;
  // B.2 empty, still there as the schema's order has it: 34 before 33.
  EXPECT_TRUE(MaFragmentXml(t, "<zm:P_30>0.00</zm:P_30><zm:P_32>0.00</zm:P_32><zm:P_34>0.00</zm:P_34><zm:P_33>0</zm:P_33>"
                    "<zm:P_35>0.00</zm:P_35><zm:P_36>1400.00</zm:P_36><zm:P_37>151.00</zm:P_37>"))
      << t;
  EXPECT_FALSE(MaFragmentXml(t, "P_20>")) << t;
  EXPECT_FALSE(MaFragmentXml(t, "rola=")) << t;
  EXPECT_TRUE(MaFragmentXml(t, "<zm:Podmiot1>")) << t;
  ASSERT_NE(e->oXMLDocument, nullptr);
  EXPECT_EQ(Zgodnosc(*e), WynikWalidacji::Stan::Zgodny) << t;

  const fs::path wzorzec = fs::path(QV_TEST_DATA) / "forms" / "pitm" / "pitm_z.xml";
  PorownajXmlZWzorcem(t, wzorzec);
}

TEST_F(EDeklaracjaPitMTest, PustyPitMZgodnyZeSchematem) {
  ZestawPitM();
  auto e = Czesc(PitM());
  const std::string t = e->TekstXML();
  EXPECT_FALSE(MaFragmentXml(t, "P_6>") || MaFragmentXml(t, "P_16>")) << t;
  EXPECT_TRUE(MaFragmentXml(t, "<zm:P_30>0.00</zm:P_30>")) << t;
  EXPECT_EQ(Zgodnosc(*e), WynikWalidacji::Stan::Zgodny) << t;
}

// A row that holds only a cost still closes B.1 with its totals, as the schema wants.
TEST_F(EDeklaracjaPitMTest, SameKosztyZamykajaB1Sumami) {
  ZestawPitM();
  z->UstawTrybEksperta(true);
  FormularzDane& m = PitM();
  m.T(7, "50");
  auto e = Czesc(m);
  const std::string t = e->TekstXML();
  EXPECT_TRUE(MaFragmentXml(t, "<zm:P_16>0.00</zm:P_16><zm:P_18>0.00</zm:P_18><zm:P_19>0</zm:P_19>")) << t;
  EXPECT_EQ(Zgodnosc(*e), WynikWalidacji::Stan::Zgodny) << t;
}

// A minus the keyboard refuses can still reach the data (pasted, read from a file). The
// schema takes no negative amount: each one, typed or summed from it, is written as 0 (left
// out where optional) with a remark naming its position, and the part stays valid.
TEST_F(EDeklaracjaPitMTest, KwotaUjemnaPominietaZUwaga) {
  const struct {
    int pozycja;
    const char* kwota;
    const char* fragment;
    std::vector<std::string> uwagi;
  } przypadki[] = {
      // Revenue -500: no income, a loss of 500; the totals' revenue -500.
      {6, "-500", "<zm:P_6>0.00</zm:P_6><zm:P_8>0.00</zm:P_8><zm:P_9>500.00</zm:P_9><zm:P_10>0</zm:P_10>"
                  "<zm:P_16>0.00</zm:P_16><zm:P_18>0.00</zm:P_18><zm:P_19>0</zm:P_19>",
       {"PIT/M: kwota ujemna w poz. 6 (-500.00) nie została wykazana w e-deklaracji; popraw ją w załączniku.",
        "PIT/M: kwota ujemna w poz. 16 (-500.00) nie została wykazana w e-deklaracji; popraw ją w załączniku."}},
      // An advance of -50 in B.2, whole złoty, and the halves it reaches.
      {24, "-50", "<zm:P_20>0.00</zm:P_20><zm:P_22>0.00</zm:P_22><zm:P_24>0</zm:P_24>",
       {"PIT/M: kwota ujemna w poz. 24 (-50) nie została wykazana w e-deklaracji; popraw ją w załączniku.",
        "PIT/M: kwota ujemna w poz. 33 (-50) nie została wykazana w e-deklaracji; popraw ją w załączniku.",
        "PIT/M: kwota ujemna w poz. 35 (-25.00) nie została wykazana w e-deklaracji; popraw ją w załączniku.",
        "PIT/M: kwota ujemna w poz. 37 (-25.00) nie została wykazana w e-deklaracji; popraw ją w załączniku."}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.pozycja);
    z = std::make_unique<FormularzZestawienie>();
    STAN().UstawAktywneZestawienie(z.get());
    ZestawPitM();
    Wpisz(PitM(), p.pozycja, p.kwota);
    auto e = Czesc(PitM());
    const std::string t = e->TekstXML();
    EXPECT_TRUE(MaFragmentXml(t, p.fragment)) << t;
    EXPECT_EQ(e->aUwagi, p.uwagi);
    EXPECT_EQ(Zgodnosc(*e), WynikWalidacji::Stan::Zgodny) << t;
  }
}

// In a joint PIT-36 each spouse's PIT/M is an attachment of its own; a flag off adds none.
TEST_F(EDeklaracjaPitMTest, WspolnyPit36ZDwomaPitM) {
  ZestawPitM(2, true);
  Wpisz(PitM(1), 6, "500");
  Wpisz(PitM(2), 20, "80");
  STAN().UaktualnijFormularzNaEkranie = [] {};
  z->ObliczWszystko();
  auto e = std::make_shared<EDeklaracjaPit36>(Pit36());
  e->StworzWszystko("Pit-36", "PIT36_1");
  std::string t = e->TekstXML();
  EXPECT_EQ(IleRazy(t, "<zm:Zalacznik_PIT_M>"), 2u) << t;
  EXPECT_TRUE(MaFragmentXml(t, "<zm:P_20>80.00</zm:P_20>")) << t;
  EXPECT_EQ(e->SprawdzSchemat(TrybSprawdzenia::Cicho), WynikSchematu::Prawidlowa) << t;

  z->lPitM[2] = false;
  auto e1 = std::make_shared<EDeklaracjaPit36>(Pit36());
  e1->StworzWszystko("Pit-36", "PIT36_1");
  t = e1->TekstXML();
  EXPECT_EQ(IleRazy(t, "<zm:Zalacznik_PIT_M>"), 1u) << t;
}

}  // namespace
}  // namespace qv::test
