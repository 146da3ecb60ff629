// The PIT/IP part of the e-declarations: the positions the schema requires written as zeros,
// the others only when they hold an amount, D.2 as the schema's one group, the subject only in
// the PIT-36 part; each part checked against PIT/IP (5) Z36 or Z36X, the whole PIT-36 with its
// copies against PIT-36 (32), and the PIT-36 part kept as a golden file (QV_AKTUALIZUJ_WZORCE=1
// writes it anew).
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <regex>

#include "SrodowiskoPitIP.h"
#include "forms/attachments/pitip/edeklaracja/EDeklaracjaPitIP.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/pit36/edeklaracja/EDeklaracjaPit36.h"
#include "platform/xml/XmlDokument.h"
#include "tests/pomocnicze/WzorceEDeklaracji.h"
#include "tests/pomocnicze/FragmentyXml.h"

namespace qv::test {
namespace {

class EDeklaracjaPitIPTest : public PitIPTest {
 protected:
  // The part as a document of its own, as its main return attaches it.
  std::shared_ptr<EDeklaracjaPitIp> Czesc(FormularzDane& ip) {
    auto e = std::dynamic_pointer_cast<EDeklaracjaPitIp>(ip.StworzEDeklaracje());
    EXPECT_NE(e, nullptr);
    const bool do36 = ip.cZalacznikDo == "PIT36";
    e->cPrzedrostek = do36 ? "zip36" : "zip36x";
    e->xParametryTworzenia = do36 ? 1 : 2;
    e->Stworz();
    e->StworzXML();
    return e;
  }
  WynikWalidacji::Stan Schemat(EDeklaracjaPitIp& e, const char* plik) {
    EXPECT_NE(e.oXMLDocument, nullptr);
    return e.oXMLDocument->sprawdzSchemat(PitBTest::Schemat(plik)).stan;
  }
  static constexpr const char* kZ36 = "PIT_IP(5)_Z36_v1-0E.xsd";
  static constexpr const char* kZ36X = "PIT_IP(5)_Z36X_v1-0E.xsd";
};

// All amounts 0: only the required positions, as zeros; the filer as the subject, no role.
TEST_F(EDeklaracjaPitIPTest, ZeraTylkoWymaganeZPodmiotem) {
  ZestawIP(1, true);
  FormularzDane& ip = PitIP();
  ip.Oblicz();
  auto e = Czesc(ip);
  const std::string t = e->TekstXML();
  EXPECT_TRUE(Ma(t, "<zip36:KodFormularza kodSystemowy=\"PIT/IP (5)\" wersjaSchemy=\"1-0E\">PIT/IP</zip36:KodFormularza>"
                    "<zip36:WariantFormularza>5</zip36:WariantFormularza></zip36:Naglowek>"))
      << t;
  EXPECT_TRUE(Ma(t, "<zip36:Podmiot1><etd:NIP>5260250274</etd:NIP>")) << t;
  EXPECT_FALSE(Ma(t, "rola=")) << t;
  EXPECT_TRUE(Ma(t, "<zip36:PozycjeSzczegolowe><zip36:P_16>0.00</zip36:P_16>")) << t;
  EXPECT_TRUE(Ma(t, "<zip36:P_22>0.00</zip36:P_22><zip36:P_29>0</zip36:P_29><zip36:P_35>0.00</zip36:P_35>"
                    "<zip36:P_38>0.00</zip36:P_38><zip36:P_40>0</zip36:P_40><zip36:P_41>0</zip36:P_41>"
                    "<zip36:P_44>0</zip36:P_44></zip36:PozycjeSzczegolowe>"))
      << t;
  for (int p : {6, 14, 15, 23, 25, 27, 28, 30, 34, 36, 39, 42})
    EXPECT_FALSE(Ma(t, "P_" + std::to_string(p) + ">")) << p;
  EXPECT_EQ(Schemat(*e, kZ36), WynikWalidacji::Stan::Zgodny) << t;
}

// The same kind of copy on PIT-36L: no subject; D.2 with its year and the income added back.
TEST_F(EDeklaracjaPitIPTest, CzescPit36LBezPodmiotuZD2) {
  ZestawIP(1, false, false, {1});
  FormularzDane& ip = PitIP(1, "PIT36L");
  for (auto [p, t] : {std::pair{6, "2"}, {13, "1"}, {15, "1"}, {16, "50000"}, {17, "20000"}, {18, "30000"},
                      {20, "30000"}, {22, "1000"}, {25, "2020"}, {26, "1500"}, {42, "25"}})
    ip.T(p, t);
  ip.Oblicz();
  auto e = Czesc(ip);
  const std::string t = e->TekstXML();
  EXPECT_FALSE(Ma(t, "Podmiot")) << t;
  EXPECT_TRUE(Ma(t, "<zip36x:P_6>2</zip36x:P_6><zip36x:P_13>1</zip36x:P_13><zip36x:P_15>1</zip36x:P_15>")) << t;
  // 1500 - 1000 added to 30 000: base 30 500, 1 525 + 25.
  EXPECT_TRUE(Ma(t, "<zip36x:P_25>2020</zip36x:P_25><zip36x:P_26>1500.00</zip36x:P_26><zip36x:P_28>500.00</zip36x:P_28>"
                    "<zip36x:P_29>30500</zip36x:P_29>"))
      << t;
  EXPECT_TRUE(Ma(t, "<zip36x:P_41>1525</zip36x:P_41><zip36x:P_42>25.00</zip36x:P_42><zip36x:P_44>1550</zip36x:P_44>"))
      << t;
  EXPECT_EQ(Schemat(*e, kZ36X), WynikWalidacji::Stan::Zgodny) << t;
}

// D.2 is the schema's one group (year from 2018, the 20 %, then the loss or the income after
// it): a loss without an add-back writes no P_27, and an add-back without a year the schema
// takes leaves the group out, with a remark, instead of writing a year 0.
TEST_F(EDeklaracjaPitIPTest, D2TylkoZRokiemWSchemacie) {
  ZestawIP(1, true);
  FormularzDane& ip = PitIP();
  struct {
    const char *rok, *kwota;
    bool grupa, uwaga;
  } przypadki[] = {{"", "", false, false}, {"", "1500", false, true}, {"2015", "300", false, true},
                   {"2018", "", true, false}, {"2024", "300", true, false}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.rok) + " / " + p.kwota);
    ip.T(22, "1000");
    ip.T(25, p.rok);
    ip.T(26, p.kwota);
    ip.Oblicz();
    auto e = Czesc(ip);
    const std::string t = e->TekstXML();
    EXPECT_TRUE(Ma(t, "<zip36:P_22>1000.00</zip36:P_22>")) << t;
    EXPECT_EQ(Ma(t, "P_25>"), p.grupa) << t;
    EXPECT_EQ(Ma(t, "P_27>"), p.grupa) << t;
    EXPECT_FALSE(Ma(t, "<zip36:P_25>0</zip36:P_25>")) << t;
    EXPECT_EQ(!e->aUwagi.empty(), p.uwaga);
    EXPECT_EQ(Schemat(*e, kZ36), WynikWalidacji::Stan::Zgodny) << t;
  }
}

// The limited deduction is written as it counts; a fractional count is rounded, with a notice.
TEST_F(EDeklaracjaPitIPTest, OgraniczenieIUlamekLiczby) {
  ZestawIP(1, true);
  FormularzDane& ip = PitIP();
  ip.T(6, "2.5");
  ip.T(20, "1000");
  ip.T(39, "1500");
  ip.Oblicz();
  const std::size_t przed = komunikaty->wpisy().size();
  auto e = Czesc(ip);
  const std::string t = e->TekstXML();
  EXPECT_TRUE(Ma(t, "<zip36:P_38>1000.00</zip36:P_38><zip36:P_39>1000.00</zip36:P_39><zip36:P_40>0</zip36:P_40>")) << t;
  EXPECT_GT(komunikaty->wpisy().size(), przed);
  EXPECT_FALSE(Ma(t, "<zip36:P_6>2.5")) << t;
  EXPECT_EQ(Schemat(*e, kZ36), WynikWalidacji::Stan::Zgodny) << t;
}

// Within the whole PIT-36 filed jointly, each spouse's copy is attached with that spouse's
// identification, and the document is what the PIT-36 (32) schema accepts. The income from the
// rights is business income: the taxpayer has the firm's PIT/B too.
TEST_F(EDeklaracjaPitIPTest, CalyPit36ZKopiamiMalzonkowZgodnyZeSchematem) {
  ZestawIP(2, true, true, {}, 1);
  PitIP(1).T(20, "12345.40");
  PitIP(1).T(43, "100");
  PitIP(2).T(20, "2000");
  PitIP(2).T(22, "300");
  STAN().UaktualnijFormularzNaEkranie = [] {};
  z->ObliczWszystko();
  // The spouse identified by the PESEL only: the part names its filer by the NIP, a remark.
  EXPECT_FALSE(Czesc(PitIP(2))->aUwagi.empty());
  z->DaneOsobowe(2, DanaOsoby::NIP) = "1060000062";
  z->ObliczWszystko();
  auto e = std::make_shared<EDeklaracjaPit36>(Pit36());
  e->StworzWszystko("Pit-36", "PIT36_1");
  const std::string t = e->TekstXML();
  EXPECT_TRUE(Ma(t, "<etd:NIP>1060000062</etd:NIP><etd:ImiePierwsze>Anna</etd:ImiePierwsze>")) << t;
  EXPECT_TRUE(Ma(t, "<zip36:P_44>517</zip36:P_44>")) << t;
  EXPECT_TRUE(Ma(t, "<etd:NIP>5260250274</etd:NIP>")) << t;
  const WynikWalidacji w = e->oXMLDocument->sprawdzSchemat(PitBTest::Schemat("PIT-36(32)_v1-0E.xsd"));
  EXPECT_EQ(w.stan, WynikWalidacji::Stan::Zgodny) << (w.bledy.empty() ? t : w.bledy.front());
  EXPECT_EQ(e->SprawdzSchemat(TrybSprawdzenia::Cicho), WynikSchematu::Prawidlowa);

  // The taxpayer's part as its golden file.
  auto c = Czesc(PitIP(1));
  EXPECT_EQ(Schemat(*c, kZ36), WynikWalidacji::Stan::Zgodny);
  const std::filesystem::path wzorzec = std::filesystem::path(QV_TEST_DATA) / "forms" / "pitip" / "pitip_z36.xml";
  std::filesystem::create_directories(wzorzec.parent_path());
  PorownajXmlZWzorcem(c->TekstXML(), wzorzec);
}

// Without a PIT/B the schema takes neither the PIT/IP nor its count: both are left out, with a
// remark, and the document stays one the schema accepts.
TEST_F(EDeklaracjaPitIPTest, BezPitBPitIPPominietyZUwaga) {
  ZestawIP(1, true);
  PitIP(1).T(20, "12345.40");
  STAN().UaktualnijFormularzNaEkranie = [] {};
  z->ObliczWszystko();
  ASSERT_EQ(Pit36().W(519), Liczba(1));
  auto e = std::make_shared<EDeklaracjaPit36>(Pit36());
  e->StworzWszystko("Pit-36", "PIT36_1");
  const std::string t = e->TekstXML();
  EXPECT_FALSE(Ma(t, "P_519")) << t;
  EXPECT_FALSE(Ma(t, "Zalacznik_PIT_IP")) << t;
  EXPECT_NE(std::find_if(e->aUwagi.begin(), e->aUwagi.end(),
                         [](const std::string& u) { return u.find("wraz z załącznikiem PIT/B") != std::string::npos; }),
            e->aUwagi.end());
  const WynikWalidacji w = e->oXMLDocument->sprawdzSchemat(PitBTest::Schemat("PIT-36(32)_v1-0E.xsd"));
  EXPECT_EQ(w.stan, WynikWalidacji::Stan::Zgodny) << (w.bledy.empty() ? t : w.bledy.front());
}

}  // namespace
}  // namespace qv::test
