// The PIT/BR part of the e-declarations: the positions in the schema's order and names, the
// scientific units of every copy gathered into copy 1's part, the values the schema would
// refuse left out with a remark; the part of PIT-36L checked as a document of its own against
// PIT/BR (7) Z36X and kept as a golden file (QV_AKTUALIZUJ_WZORCE=1 writes it anew), that of
// PIT-36 against Z36 and within the whole PIT-36 against PIT-36 (32).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "SrodowiskoPitB.h"
#include "forms/attachments/pitbr/edeklaracja/EDeklaracjaPitBR.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/pit36/edeklaracja/EDeklaracjaPit36.h"
#include "platform/xml/XmlDokument.h"
#include "tests/pomocnicze/FragmentyXml.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

class EDeklaracjaPitBRTest : public PitBTest {
 protected:
  std::shared_ptr<EDeklaracjaPitBR> Czesc(int parametr, const char* przedrostek) {
    auto e = std::dynamic_pointer_cast<EDeklaracjaPitBR>(PitBR(1).StworzEDeklaracje());
    EXPECT_NE(e, nullptr);
    e->cPrzedrostek = przedrostek;
    e->xParametryTworzenia = parametr;
    e->Stworz();
    e->StworzXML();
    return e;
  }
  // Copy 1 without the status, basic research with two units on copy 1 and one on copy 2.
  void Badania() {
    Zestaw(1, 1, 2);
    PitB(1).T(7, "100000");
    PitB(1).T(8, "20000");
    PitB(1).Oblicz();
    FormularzDane& k1 = PitBR(1);
    FormularzDane& k2 = PitBR(2);
    for (auto [p, t] : {std::pair{9, "2"}, {13, "1000"}, {33, "250"}, {40, "2023"}, {41, "300"}, {42, "2024"},
                        {66, "0"}, {79, "1"}, {80, "2"}})
      k1.T(p, t);
    k1.TSub(81, 1, "1");
    k1.TSub(81, 2, "1");
    k1.TSub(82, 1, "Instytut Badań");
    k1.TSub(83, 1, "");
    k1.TSub(90, 1, "Kraków");
    k1.TSub(91, 1, "30-001");
    k1.TSub(82, 3, "Politechnika");
    k1.TSub(83, 3, "Polska");
    k1.TSub(90, 3, "Gdańsk");
    k2.TSub(82, 2, "Akademia");
    k2.TSub(90, 2, "Lublin");
    k2.Oblicz();
    k1.Oblicz();
  }
};

TEST_F(EDeklaracjaPitBRTest, PozycjeIJednostkiWszystkichKopii) {
  Badania();
  auto e = Czesc(2, "zbr36x");
  const std::string t = e->TekstXML();
  // 33 alone: 37 is written with it, 34 to 36 are not.
  EXPECT_TRUE(Ma(t, "<zbr36x:P_33>250.00</zbr36x:P_33><zbr36x:P_37>250.00</zbr36x:P_37>")) << t;
  // A year without an amount gives the amount as 0.
  EXPECT_TRUE(Ma(t, "<zbr36x:P_40>2023</zbr36x:P_40><zbr36x:P_41>300.00</zbr36x:P_41>"
                    "<zbr36x:P_42>2024</zbr36x:P_42><zbr36x:P_43>0.00</zbr36x:P_43>"))
      << t;
  EXPECT_TRUE(Ma(t, "<zbr36x:P_66>0.00</zbr36x:P_66>")) << t;
  EXPECT_FALSE(Ma(t, "P_10>")) << t;
  EXPECT_FALSE(Ma(t, "P_72>")) << t;
  // Position 81 is two elements of the schema, each "1".
  EXPECT_TRUE(Ma(t, "<zbr36x:P_81_1>1</zbr36x:P_81_1><zbr36x:P_81_2>1</zbr36x:P_81_2>")) << t;
  // The units of both copies, in copy and block order; the town and the postcode under the
  // schema's names.
  const auto a = t.find("Instytut"), b = t.find("Politechnika"), c = t.find("Akademia");
  ASSERT_NE(c, std::string::npos) << t;
  EXPECT_TRUE(a < b && b < c) << t;
  EXPECT_TRUE(Ma(t, "<zbr36x:P_F82>Instytut Badań</zbr36x:P_F82><zbr36x:P_F83A>PL</zbr36x:P_F83A>"
                    "<zbr36x:P_F90>Kraków</zbr36x:P_F90><zbr36x:P_F91>30-001</zbr36x:P_F91>"))
      << t;
  EXPECT_FALSE(Ma(t, "P_F80") || Ma(t, "P_F81>")) << t;
  EXPECT_FALSE(Ma(t, "Podmiot")) << t;
  EXPECT_TRUE(e->aUwagi.empty()) << e->aUwagi.front();
  ASSERT_NE(e->oXMLDocument, nullptr);
  EXPECT_EQ(e->oXMLDocument->sprawdzSchemat(Schemat("PIT_BR(7)_Z36X_v1-0E.xsd")).stan, WynikWalidacji::Stan::Zgodny)
      << t;

  const fs::path wzorzec = fs::path(QV_TEST_DATA) / "forms" / "pitbr" / "pitbr_z36x.xml";
  if (std::getenv("QV_AKTUALIZUJ_WZORCE")) {
    fs::create_directories(wzorzec.parent_path());
    std::ofstream(wzorzec, std::ios::binary) << t;
  }
  EXPECT_EQ(t, TekstPliku(wzorzec));
}

// Values the schema refuses are left out, each said in the remarks: an amount of earlier
// years without a year from 2017 on, the partnership's deductions without the partnership.
TEST_F(EDeklaracjaPitBRTest, WartosciOdrzucanePrzezSchematZUwaga) {
  Zestaw(1, 1, 1);
  FormularzDane& br = PitBR(1);
  br.T(9, "1");
  br.T(10, "01022025");
  br.T(11, "30112025");
  br.T(41, "500");
  br.T(44, "2016");
  br.T(45, "70");
  br.T(68, "10");
  br.T(75, "20");
  br.T(79, "2");
  br.T(80, "2");
  // Typed past the calculation, as a file or expert mode leaves them.
  z->UstawTrybEksperta(true);
  br.Oblicz();
  auto e = Czesc(1, "zbr36");
  const std::string t = e->TekstXML();
  EXPECT_TRUE(Ma(t, "<zbr36:P_10>2025-02-01</zbr36:P_10><zbr36:P_11>2025-11-30</zbr36:P_11>")) << t;
  for (const char* brak : {"P_40", "P_41", "P_44", "P_45", "P_75", "P_72"}) EXPECT_FALSE(Ma(t, brak)) << brak;
  ASSERT_EQ(e->aUwagi.size(), 3u);
  EXPECT_TRUE(Ma(e->aUwagi[0], "poz. 41") && Ma(e->aUwagi[1], "poz. 45") && Ma(e->aUwagi[2], "poz. 75"));
  EXPECT_TRUE(Ma(t, "<zbr36:Podmiot1>")) << t;
  EXPECT_EQ(e->oXMLDocument->sprawdzSchemat(Schemat("PIT_BR(7)_Z36_v1-0E.xsd")).stan, WynikWalidacji::Stan::Zgodny)
      << t;
}

// A status period typed with a day before the schema's first leaves out the pair, with a remark.
TEST_F(EDeklaracjaPitBRTest, OkresStatusuSprzedPierwszegoDniaSchematuZUwaga) {
  Zestaw(1, 1, 1);
  FormularzDane& br = PitBR(1);
  br.T(9, "1");
  br.T(10, "31122022");
  br.T(11, "30112025");
  br.T(12, "1");
  br.T(79, "2");
  br.T(80, "2");
  br.Oblicz();
  auto e = Czesc(1, "zbr36");
  const std::string t = e->TekstXML();
  EXPECT_FALSE(Ma(t, "P_10")) << t;
  EXPECT_FALSE(Ma(t, "P_11")) << t;
  ASSERT_EQ(e->aUwagi.size(), 1u);
  EXPECT_TRUE(Ma(e->aUwagi[0], "poz. 10 i 11") && Ma(e->aUwagi[0], "2023-01-01")) << e->aUwagi[0];
  EXPECT_EQ(e->oXMLDocument->sprawdzSchemat(Schemat("PIT_BR(7)_Z36_v1-0E.xsd")).stan, WynikWalidacji::Stan::Zgodny)
      << t;
}

TEST_F(EDeklaracjaPitBRTest, CalyPit36ZPitBIPitBRZgodnyZeSchematem) {
  Badania();
  STAN().UaktualnijFormularzNaEkranie = [] {};
  z->ObliczWszystko();
  auto e = std::make_shared<EDeklaracjaPit36>(Pit36());
  e->StworzWszystko("Pit-36", "PIT36_1");
  const std::string t = e->TekstXML();
  EXPECT_TRUE(Ma(t, "<zbr36:Zalacznik_PIT_BR>")) << t;
  EXPECT_TRUE(Ma(t, "<zbr36:P_F82>Akademia</zbr36:P_F82>")) << t;
  EXPECT_EQ(e->SprawdzSchemat(TrybSprawdzenia::Cicho), WynikSchematu::Prawidlowa) << t;
}

}  // namespace
}  // namespace qv::test
