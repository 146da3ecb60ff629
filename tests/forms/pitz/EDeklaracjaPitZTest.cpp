// The PIT/Z part of the e-declarations: part B with the subject for PIT-36, part C alone for
// PIT-36L, the year of the exemption never written empty; the whole PIT-36 with PIT/B and PIT/Z
// checked against PIT-36 (32), the parts as documents of their own against PIT/Z (11) Z36 and
// Z36LX and kept as golden files (QV_AKTUALIZUJ_WZORCE=1 writes them anew); a PIT/Z without PIT/B
// is not attached.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "SrodowiskoPitB.h"
#include "forms/attachments/pitz/edeklaracja/EDeklaracjaPitZ.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/pit36/edeklaracja/EDeklaracjaPit36.h"
#include "platform/xml/XmlDokument.h"
#include "tests/pomocnicze/FragmentyXml.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

bool MaUwage(const EDeklaracja& e, const std::string& fragment) {
  for (const std::string& u : e.aUwagi)
    if (u.find(fragment) != std::string::npos) return true;
  return false;
}

void Wzorzec(const std::string& t, const char* plik) {
  const fs::path wzorzec = fs::path(QV_TEST_DATA) / "forms" / "pitz" / plik;
  if (std::getenv("QV_AKTUALIZUJ_WZORCE")) {
    fs::create_directories(wzorzec.parent_path());
    std::ofstream(wzorzec, std::ios::binary) << t;
  }
  EXPECT_EQ(t, TekstPliku(wzorzec));
}

class EDeklaracjaPitZTest : public PitBTest {
 protected:
  void SetUp() override {
    PitBTest::SetUp();
    STAN().UaktualnijFormularzNaEkranie = [] {};
  }
  // The taxpayer's PIT-36 with its PIT/Z in part B (opcja 0) or C (1), and `pitB` PIT/B copies.
  void ZestawZ(int pitB, int opcja = 0) {
    z->lPit36PitZ[1] = true;
    z->nPit36Opcja[1] = Liczba(opcja);
    Zestaw(1, pitB);
  }
  FormularzDane& PitZ(std::string_view doKtorego = "PIT36") { return Formularz(1, "PITZ", std::nullopt, doKtorego); }
  // The part as a document of its own, as the return `parametr` (1 PIT-36, 2 PIT-36L) makes it.
  std::shared_ptr<EDeklaracjaPitZ> Czesc(FormularzDane& fd, int parametr, const char* przedrostek) {
    auto e = std::dynamic_pointer_cast<EDeklaracjaPitZ>(fd.StworzEDeklaracje());
    EXPECT_NE(e, nullptr);
    e->cPrzedrostek = przedrostek;
    e->xParametryTworzenia = parametr;
    e->Stworz();
    e->StworzXML();
    return e;
  }
  static WynikWalidacji::Stan Walidacja(const EDeklaracja& e, const char* schemat) {
    return e.oXMLDocument->sprawdzSchemat(Schemat(schemat)).stan;
  }
};

// Part B with every amount 0: the rows of zeros are left out, 18, 19 and 21 and the whole of
// part C written as 0.00, no year.
TEST_F(EDeklaracjaPitZTest, CzescBZZeramiIPodmiotem) {
  ZestawZ(1);
  PitZ().Oblicz();
  auto e = Czesc(PitZ(), 1, "z36");
  const std::string t = e->TekstXML();
  EXPECT_TRUE(Ma(t, "<z36:Naglowek><z36:KodFormularza kodSystemowy=\"PIT/Z (11)\" wersjaSchemy=\"2-0E\">PIT/Z"
                    "</z36:KodFormularza><z36:WariantFormularza>11</z36:WariantFormularza></z36:Naglowek>"))
      << t;
  EXPECT_TRUE(Ma(t, "<z36:Podmiot1>")) << t;
  EXPECT_FALSE(Ma(t, "rola=")) << t;
  EXPECT_FALSE(Ma(t, "P_6>")) << t;
  EXPECT_FALSE(Ma(t, "P_22>")) << t;
  EXPECT_TRUE(Ma(t, "<z36:P_18>0.00</z36:P_18><z36:P_19>0.00</z36:P_19><z36:P_21>0.00</z36:P_21>"
                    "<z36:P_27>0.00</z36:P_27>"))
      << t;
  EXPECT_TRUE(Ma(t, "<z36:P_30>0.00</z36:P_30><z36:P_35>0.00</z36:P_35><z36:P_36>0.00</z36:P_36>")) << t;
  EXPECT_FALSE(Ma(t, "P_31>")) << t;
  EXPECT_EQ(Walidacja(*e, "PIT_Z(11)_Z36_v2-0E.xsd"), WynikWalidacji::Stan::Zgodny) << t;
}

// Amounts in part B: each row whole, P_20 instead of P_19 when there is income to add.
TEST_F(EDeklaracjaPitZTest, CzescBKwotyIDochodDoDoliczenia) {
  ZestawZ(1);
  FormularzDane& b = PitB(1);
  b.T(7, "5000");
  b.T(8, "3000");
  FormularzDane& fd = PitZ();
  fd.T(14, "1000");
  fd.T(15, "1200");
  fd.T(18, "500");
  z->ObliczWszystko(1);
  auto e = Czesc(fd, 1, "z36");
  const std::string t = e->TekstXML();
  EXPECT_TRUE(Ma(t, "<z36:P_6>5000.00</z36:P_6><z36:P_7>3000.00</z36:P_7><z36:P_8>2000.00</z36:P_8>"
                    "<z36:P_9>0.00</z36:P_9><z36:P_10>4000.00</z36:P_10><z36:P_11>1800.00</z36:P_11>"
                    "<z36:P_12>2200.00</z36:P_12><z36:P_13>0.00</z36:P_13><z36:P_14>1000.00</z36:P_14>"
                    "<z36:P_15>1200.00</z36:P_15><z36:P_16>0.00</z36:P_16><z36:P_17>200.00</z36:P_17>"
                    "<z36:P_18>500.00</z36:P_18><z36:P_20>300.00</z36:P_20><z36:P_21>300.00</z36:P_21>"
                    "<z36:P_22>5000.00</z36:P_22><z36:P_23>3000.00</z36:P_23><z36:P_24>2200.00</z36:P_24>"
                    "<z36:P_25>300.00</z36:P_25><z36:P_26>0.00</z36:P_26>"))
      << t;
  EXPECT_FALSE(Ma(t, "P_19>")) << t;
  EXPECT_EQ(Walidacja(*e, "PIT_Z(11)_Z36_v2-0E.xsd"), WynikWalidacji::Stan::Zgodny) << t;
  Wzorzec(t, "pitz_z36.xml");
}

// PIT-36L's part: no subject and no part B; the year with 0.00 in 32 is written, an empty year
// never: 31 and 32 are left out with a remark.
TEST_F(EDeklaracjaPitZTest, CzescPit36LIRokZwolnienia) {
  z->lPit36LPitZ[1] = true;
  Zestaw(1, 0, 0, true);
  FormularzDane& fd = PitZ("PIT36L");
  fd.T(27, "1000");
  fd.T(28, "1500");
  fd.T(31, "2021");
  fd.Oblicz();
  auto e = Czesc(fd, 2, "z36lx");
  std::string t = e->TekstXML();
  EXPECT_FALSE(Ma(t, "Podmiot")) << t;
  EXPECT_FALSE(Ma(t, "P_18>")) << t;
  EXPECT_TRUE(Ma(t, "<z36lx:P_30>500.00</z36lx:P_30><z36lx:P_31>2021</z36lx:P_31><z36lx:P_32>0.00</z36lx:P_32>"
                    "<z36lx:P_33>500.00</z36lx:P_33><z36lx:P_35>0.00</z36lx:P_35>"))
      << t;
  EXPECT_EQ(Walidacja(*e, "PIT_Z(11)_Z36LX_v2-0E.xsd"), WynikWalidacji::Stan::Zgodny) << t;
  Wzorzec(t, "pitz_z36lx.xml");

  for (const char* pusty : {"", "0"}) {
    SCOPED_TRACE(pusty);
    fd.T(31, pusty);
    fd.T(32, "800");
    fd.Oblicz();
    e = Czesc(fd, 2, "z36lx");
    t = e->TekstXML();
    EXPECT_FALSE(Ma(t, "P_31>")) << t;
    EXPECT_FALSE(Ma(t, "P_32>")) << t;
    EXPECT_TRUE(MaUwage(*e, "poz. 31")) << t;
    EXPECT_TRUE(Ma(t, "<z36lx:P_34>300.00</z36lx:P_34><z36lx:P_35>300.00</z36lx:P_35>")) << t;
    EXPECT_EQ(Walidacja(*e, "PIT_Z(11)_Z36LX_v2-0E.xsd"), WynikWalidacji::Stan::Zgodny) << t;
  }
}

// Within the whole PIT-36 the PIT/Z follows the PIT/B, and the document is what PIT-36 (32)
// accepts; without PIT/B the PIT/Z is left out, with a remark, and the document stays valid.
TEST_F(EDeklaracjaPitZTest, CalyPit36ZPitBIPitZ) {
  ZestawZ(1);
  FormularzDane& b = PitB(1);
  b.T(7, "100000");
  b.T(8, "40000");
  PitZ().T(14, "30000");
  PitZ().T(15, "10000");
  z->ObliczWszystko();
  auto e = std::make_shared<EDeklaracjaPit36>(Pit36());
  e->StworzWszystko("Pit-36", "PIT36_1");
  std::string t = e->TekstXML();
  EXPECT_TRUE(Ma(t, "</zb36:Zalacznik_PIT_B><z36:Zalacznik_PIT_Z>")) << t;
  EXPECT_TRUE(Ma(t, "<z36:P_25>20000.00</z36:P_25>")) << t;
  EXPECT_EQ(e->SprawdzSchemat(TrybSprawdzenia::Cicho), WynikSchematu::Prawidlowa) << t;

  z->nPit36PitB[1] = 0;
  z->OdlaczFormularz(1, std::string("PITB"), 1, std::string("PIT36"));
  z->ObliczWszystko();
  e = std::make_shared<EDeklaracjaPit36>(Pit36());
  e->StworzWszystko("Pit-36", "PIT36_1");
  t = e->TekstXML();
  EXPECT_FALSE(Ma(t, "Zalacznik_PIT_Z")) << t;
  EXPECT_TRUE(MaUwage(*e, "PIT/Z podatnika nie został dołączony")) << t;
  const WynikWalidacji w = e->oXMLDocument->sprawdzSchemat(Schemat("PIT-36(32)_v1-0E.xsd"));
  for (const std::string& b : w.bledy) ADD_FAILURE() << b;
  EXPECT_EQ(w.stan, WynikWalidacji::Stan::Zgodny) << t;
}

// A joint return: each spouse's PIT/Z after both PIT/B parts, the taxpayer's in part B, the
// spouse's in part C with the year of the exemption, each with its own subject.
TEST_F(EDeklaracjaPitZTest, WspolnePit36ZDwiemaPitZ) {
  z->lPit36PitZ[2] = true;
  z->nPit36Opcja[2] = Liczba(1);
  z->nPit36PitB[2] = 1;
  z->lPit36PitZ[1] = true;
  Zestaw(2, 1);
  // The attachments' subject is identified by NIP, which a spouse in business has.
  z->DaneOsobowe(2, DanaOsoby::NIP) = "1060000062";
  PitB(1).T(7, "50000");
  PitB(1).T(8, "20000");
  PitB(1, 2).T(7, "30000");
  PitB(1, 2).T(8, "35000");
  PitZ().T(14, "10000");
  FormularzDane& malzonka = Formularz(2, "PITZ", std::nullopt, "PIT36");
  malzonka.T(31, "2023");
  malzonka.T(32, "8000");
  z->ObliczWszystko();
  EXPECT_EQ(malzonka.Pole(30), "5000.00");
  EXPECT_EQ(malzonka.Pole(35), "3000.00");
  auto e = std::make_shared<EDeklaracjaPit36>(Pit36());
  e->StworzWszystko("Pit-36", "PIT36_1");
  const std::string t = e->TekstXML();
  const auto b2 = t.rfind("<zb36:Zalacznik_PIT_B>"), z1 = t.find("<z36:Zalacznik_PIT_Z>"),
             z2 = t.rfind("<z36:Zalacznik_PIT_Z>");
  EXPECT_TRUE(b2 < z1 && z1 < z2) << t;
  EXPECT_TRUE(Ma(t.substr(z2), "<etd:ImiePierwsze>Anna</etd:ImiePierwsze>")) << t;
  EXPECT_TRUE(Ma(t.substr(z2), "<z36:P_31>2023</z36:P_31><z36:P_32>8000.00</z36:P_32>")) << t;
  const WynikWalidacji w = e->oXMLDocument->sprawdzSchemat(Schemat("PIT-36(32)_v1-0E.xsd"));
  for (const std::string& b : w.bledy) ADD_FAILURE() << b;
  EXPECT_EQ(w.stan, WynikWalidacji::Stan::Zgodny);
}

}  // namespace
}  // namespace qv::test
