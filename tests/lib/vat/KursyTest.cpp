// Conversions, the rate remark, and the rate look-up: the table KURS, the look-back, and the
// downloads from the central bank and the ECB against a stand-in server on 127.0.0.1 (the
// bank's JSON and XML web API, its yearly listings and table files, SDMX-ML), with delays,
// cancels, time-outs and malformed or empty answers.

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "lib/basics/Waluta.h"
#include "lib/basics/ZmienneHosta.h"
#include "lib/vat/Kursy.h"
#include "lib/vat/KursyEBC.h"
#include "lib/vat/KursyNBP.h"
#include "lib/vat/OknoPobierania.h"
#include "platform/core/StanPubliczny.h"
#include "platform/core/Tekst.h"
#include "platform/tables/XQL.h"
#include "platform/ui/Komunikaty.h"
#include "tests/lib/vat/SerwerKursow.h"
#include "tests/platform/tables/FiksturyTabel.h"

namespace vivevodo {
namespace {

using namespace qv::testy;
using namespace qv::literaly;
using qv::Data;
using qv::Liczba;
using qv::Wartosc;
using test::SerwerKursow;

Data Dn(int r, int m, int d) { return Data::utworz(r, m, d); }

TEST(KursyPrzeliczenia, WalutaIZloty) {
  qv::ResetujStanPubliczny();
  EXPECT_EQ(Liczba(450), Kursy::przelicz(Liczba(100), 4.5_d, "USD"));
  EXPECT_EQ(Liczba(100), Kursy::przeliczOdwrotnie(Liczba(450), 4.5_d, "USD"));
  EXPECT_EQ(Liczba(100), Kursy::przelicz(Liczba(100), 4.5_d, "PLN"));
  EXPECT_EQ(Liczba(450), Kursy::przeliczOdwrotnieBezZaokraglenia(Liczba(450), Liczba(0), "PLN"));
  EXPECT_EQ(Liczba(100), Kursy::przelicz(Liczba(100), Liczba(0), ""));
  // No rate is no result, never 0 zł nor the amount unchanged.
  EXPECT_EQ(std::nullopt, Kursy::przelicz(Liczba(100), Liczba(0), "USD"));
  EXPECT_EQ(std::nullopt, Kursy::przeliczOdwrotnie(Liczba(450), Liczba(0), "USD"));
  EXPECT_EQ(std::nullopt, Kursy::przeliczCene(Liczba(450), Liczba(0), "USD"));
  Host().MagazynIMPP = 3;
  EXPECT_EQ(1.235_d, Kursy::przeliczCene(1.2345_d, Liczba(1), "USD"));
  EXPECT_EQ(0.274_d, Kursy::przeliczOdwrotnieCene(Liczba(1), 3.6521_d, "USD"));
  qv::ResetujStanPubliczny();
}

class KursyTabelaTest : public FirmaTestowa {
 protected:
  void SetUp() override {
    FirmaTestowa::SetUp();
    qv::ResetujStanPubliczny();
    Waluta::resetCache();
    ZbudujTabele(rok() / "WALUTA.dbf", {C("WALUTA", 3), N("PRZELICZ", 6)},
                 {{Wartosc("HUF"), Wartosc(100)}, {Wartosc("JPY"), Wartosc(100)}});
    ZbudujTabele(rok() / "KURS.dbf", {C("WALUTA", 3), D("DATA"), N("KURS", 12, 6), C("TABELA", 20)}, {});
    Host().plikUstawien = katalog_ / "Ustawienia.ini";
    komunikaty_ = std::make_shared<qv::KomunikatyNagrywane>();
    qv::UstawKomunikaty(komunikaty_);
    ustawienia();
  }
  void TearDown() override {
    UstawFabrykeOknaPobierania(nullptr);
    qv::UstawKomunikaty(nullptr);
    qv::ResetujStanPubliczny();
    FirmaTestowa::TearDown();
  }
  // Ustawienia.ini with the stand-in's addresses, short time-outs and the update switch.
  void ustawienia(bool aktualizuj = true, const std::string& czas = "2") {
    std::ofstream f(katalog_ / "Ustawienia.ini");
    f << "[Kursy]\nAdresNBPApi=" << serwer_.adres() << "/api-nbp\nAdresNBPPliki=" << serwer_.adres()
      << "/pliki-nbp\nAdresNBPStrona=" << serwer_.adres() << "/strona-nbp\nAdresEBC=" << serwer_.adres()
      << "/ebc/service/\nCzasPolaczenia=1\nCzasPobierania=" << czas << "\n[Aktualizacja]\nKursy="
      << (aktualizuj ? "Tak" : "Nie") << "\n";
  }
  void zrodlo(const std::string& korzen) {
    auto o = std::make_shared<qv::OpcjeRdzenia>();
    o->AktualizacjaKursyZrodlo = serwer_.adres() + korzen;
    Host().Opcje = o;
  }
  void wiersz(const char* waluta, Data d, Liczba kurs, const char* tabela) {
    ASSERT_GT(qv::OTWORZZBIOR("KURS"), 0);
    ASSERT_TRUE(qv::RECAPPEND());
    qv::ZAPISZPOLE("WALUTA", Wartosc(waluta));
    qv::ZAPISZPOLE("DATA", Wartosc(d));
    qv::ZAPISZPOLE("KURS", Wartosc(kurs));
    qv::ZAPISZPOLE("TABELA", Wartosc(tabela));
    qv::RECUNLOCK();
    qv::ZAMKNIJZBIOR();
  }
  int wierszeKursu() { return qv::XQLWARTOSC("@SELECT COUNT(*) FROM KURS").jakoLiczba().naInt64(); }
  std::string api(const char* tabela, const char* kod, const char* dzien) {
    return std::string("/api-nbp/api/exchangerates/rates/") + tabela + "/" + kod + "/" + dzien;
  }
  static std::string json(const char* nr, const char* mid) {
    return std::string(R"({"table":"A","code":"X","rates":[{"no":")") + nr + R"(","effectiveDate":"2025-01-02","mid":)" +
           mid + "}]}";
  }
  SerwerKursow serwer_;
  std::shared_ptr<qv::KomunikatyNagrywane> komunikaty_;
};

TEST_F(KursyTabelaTest, UwagaOZastosowanymKursie) {
  EXPECT_EQ("Zastosowano kurs 1 USD = 4.1012 PLN", Kursy::zastosowanoKurs(4.1012_d, " USD ", "", Dn(2025, 1, 2)));
  EXPECT_EQ("Zastosowano kurs 100 HUF = 1.1741 PLN (Tabela 001/A/NBP/2025 z dnia 02.01.2025)",
            Kursy::zastosowanoKurs(1.1741_d, "HUF", " 001/A/NBP/2025 ", Dn(2025, 1, 2)));
  EXPECT_EQ(Liczba::z("1234.567"), Kursy::przeliczBezZaokraglenia(Liczba(1000), 123.4567_d, "HUF"));
  EXPECT_EQ(1234.57_d, Kursy::przelicz(Liczba(1000), 123.4567_d, "HUF"));
}

TEST_F(KursyTabelaTest, BezAktualizacjiZTabeliKursZCofaniem) {
  ustawienia(false);
  wiersz("USD", Dn(2025, 1, 2), 4.1012_d, "001/A/NBP/2025");
  EXPECT_EQ((WynikKursu{4.1012_d, "", Dn(2025, 1, 2)}), Kursy::pobierz("USD", Dn(2025, 1, 3)));
  // Eight days without a rate: the day asked for and the seven before it.
  EXPECT_EQ((WynikKursu{std::nullopt, "", Dn(2025, 1, 22)}), Kursy::pobierz("USD", Dn(2025, 1, 30)));
  EXPECT_EQ((WynikKursu{std::nullopt, "", Dn(2025, 1, 3)}), Kursy::pobierz("USD", Dn(2025, 1, 3), nullptr, 0));
  EXPECT_EQ((WynikKursu{Liczba(1), "", Dn(2025, 1, 3)}), Kursy::pobierz("PLN", Dn(2025, 1, 3)));
  EXPECT_EQ((WynikKursu{Liczba(1), "", Dn(2025, 1, 3)}), Kursy::pobierz("zł", Dn(2025, 1, 3)));
  EXPECT_EQ((WynikKursu{std::nullopt, "", Dn(2025, 1, 3)}), Kursy::pobierz("", Dn(2025, 1, 3)));
  // The code is looked for in upper case, as it is stored.
  EXPECT_EQ(4.1012_d, Kursy::pobierz("usd", Dn(2025, 1, 2)).kurs);
  EXPECT_TRUE(serwer_.zapytania().empty());
}

TEST_F(KursyTabelaTest, DzienZPrzyszlosciTylkoZTabeli) {
  const Data jutro = Data::dzisiaj().plusDni(1);
  wiersz("EUR", jutro, 4.3_d, "X");
  EXPECT_EQ((WynikKursu{4.3_d, "", jutro}), Kursy::pobierz("EUR", jutro));
  EXPECT_TRUE(serwer_.zapytania().empty());
}

TEST_F(KursyTabelaTest, WebApiJsonZapisujeKursRazNaWaluteIDzien) {
  serwer_.ustaw(api("a", "usd", "2025-01-02"), {200, json("001/A/NBP/2025", "4.1012")});
  EXPECT_EQ((WynikKursu{4.1012_d, "001/A/NBP/2025", Dn(2025, 1, 2)}), Kursy::pobierz("usd", Dn(2025, 1, 2)));
  serwer_.ustaw(api("a", "usd", "2025-01-02"), {200, json("001/A/NBP/2025", "4.2000")});
  EXPECT_EQ(4.2_d, Kursy::pobierz("USD", Dn(2025, 1, 2)).kurs);
  // Every look-up through the web API is a transfer of its own; the row is rewritten.
  EXPECT_EQ(2, serwer_.ile(api("a", "usd", "2025-01-02")));
  EXPECT_EQ(1, wierszeKursu());
  ASSERT_TRUE(qv::XQL("FROM KURS WHERE WALUTA={1}", "USD"));
  EXPECT_EQ(4.2_d, qv::POLE("KURS")->liczba());
  EXPECT_EQ("001/A/NBP/2025", std::string(qv::Obetnij(qv::POLE("TABELA")->tekst())));
  qv::XQLCLOSE();
  // A table-B currency goes to table B.
  serwer_.ustaw(api("b", "aed", "2025-01-02"), {200, json("001/B/NBP/2025", "1.1")});
  EXPECT_EQ(1.1_d, Kursy::pobierz("AED", Dn(2025, 1, 2)).kurs);
}

TEST_F(KursyTabelaTest, MnoznikWalutyWKazdejPostaci) {
  // JSON and XML of the web API quote one unit; the table KURS holds the rate per 100 units.
  serwer_.ustaw(api("a", "huf", "2025-01-02"), {200, json("001/A/NBP/2025", "0.011741")});
  serwer_.ustaw(api("a", "jpy", "2025-01-02"),
                {200, "<ExchangeRatesSeries><Rates><Rate><No>001/A/NBP/2025</No><Mid>0.026012</Mid></Rate></Rates>"
                      "</ExchangeRatesSeries>"});
  EXPECT_EQ(1.1741_d, Kursy::pobierz("HUF", Dn(2025, 1, 2)).kurs);
  EXPECT_EQ(2.6012_d, Kursy::pobierz("JPY", Dn(2025, 1, 2)).kurs);

  // The static table quotes its own count of units.
  zrodlo("/pliki-nbp");
  serwer_.ustaw("/pliki-nbp/dane/kursy/xml/dir2024.txt", {200, "a001z240102\r\na002z240103\r\n"});
  serwer_.ustaw("/pliki-nbp/dane/kursy/xml/a002z240103.xml",
                {200, "<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?><tabela_kursow><numer_tabeli>002/A/NBP/2024"
                      "</numer_tabeli><pozycja><przelicznik>100</przelicznik><kod_waluty>HUF</kod_waluty><kurs_sredni>"
                      "1,1741</kurs_sredni></pozycja><pozycja><przelicznik>1</przelicznik><kod_waluty>JPY</kod_waluty>"
                      "<kurs_sredni>0,026012</kurs_sredni></pozycja><pozycja><przelicznik>1</przelicznik><kod_waluty>USD"
                      "</kod_waluty><kurs_sredni>4,1234</kurs_sredni></pozycja></tabela_kursow>"});
  EXPECT_EQ((WynikKursu{1.1741_d, "002/A/NBP/2024", Dn(2024, 1, 3)}), Kursy::pobierz("HUF", Dn(2024, 1, 3)));
  EXPECT_EQ(2.6012_d, Kursy::pobierz("JPY", Dn(2024, 1, 3)).kurs);
  EXPECT_EQ(4.1234_d, Kursy::pobierz("USD", Dn(2024, 1, 3)).kurs);
  // One listing and one table file for the three currencies of one table and day.
  EXPECT_EQ(1, serwer_.ile("/pliki-nbp/dane/kursy/xml/dir2024.txt"));
  EXPECT_EQ(1, serwer_.ile("/pliki-nbp/dane/kursy/xml/a002z240103.xml"));
}

TEST_F(KursyTabelaTest, PlikiStatyczneWybierajaTylkoWlasciweLinie) {
  zrodlo("/strona-nbp");
  serwer_.ustaw("/strona-nbp/dane/kursy/xml/dir2024.txt", {200, "a001z2401021\nb001z240102\na003z240104\n"});
  serwer_.ustaw("/strona-nbp/dane/kursy/xml/a003z240104.xml",
                {200, "<tabela_kursow><pozycja><kod_waluty>USD</kod_waluty><kurs_sredni>4,0</kurs_sredni></pozycja>"
                      "</tabela_kursow>"});
  // 2 January has no line of exactly the table: the look-back reaches 1 January, then ends.
  auto w = Kursy::pobierz("USD", Dn(2024, 1, 2), nullptr, 2);
  EXPECT_EQ(std::nullopt, w.kurs);
  // A table without a number answers the rate alone.
  EXPECT_EQ((WynikKursu{Liczba(4), "", Dn(2024, 1, 4)}), Kursy::pobierz("USD", Dn(2024, 1, 4)));
  EXPECT_EQ(1, serwer_.ile("/strona-nbp/dane/kursy/xml/dir2024.txt"));
}

TEST_F(KursyTabelaTest, CofanieOdWeekenduIBlednychOdpowiedzi) {
  // The web API has no table on a Saturday: it answers 404 and the look-up takes Friday.
  serwer_.ustaw(api("a", "usd", "2025-01-03"), {200, json("002/A/NBP/2025", "4.1")});
  EXPECT_EQ((WynikKursu{4.1_d, "002/A/NBP/2025", Dn(2025, 1, 3)}), Kursy::pobierz("USD", Dn(2025, 1, 4)));
  // Malformed and empty answers count as no rate; eight days are tried, then nothing.
  for (int d = 10; d <= 17; ++d)
    serwer_.ustaw(api("a", "usd", ("2025-01-" + std::to_string(d)).c_str()), {200, d % 2 ? "{\"rates\":[" : "<x"});
  EXPECT_EQ((WynikKursu{std::nullopt, "", Dn(2025, 1, 9)}), Kursy::pobierz("USD", Dn(2025, 1, 17)));
  EXPECT_EQ(1, wierszeKursu());
  EXPECT_TRUE(komunikaty_->wpisy().empty());
}

TEST_F(KursyTabelaTest, NieudanePobranieZglaszaIKonczy) {
  serwer_.ustaw(api("a", "usd", "2025-01-02"), {500, "blad"});
  EXPECT_EQ((WynikKursu{std::nullopt, "", Dn(2025, 1, 2)}), Kursy::pobierz(" usd ", Dn(2025, 1, 2)));
  ASSERT_EQ(1u, komunikaty_->wpisy().size());
  EXPECT_EQ("Nie można pobrać kursu walut usd z dnia 02.01.2025", komunikaty_->wpisy()[0].tekst);
  EXPECT_EQ(1u, serwer_.zapytania().size());
  EXPECT_EQ(0, wierszeKursu());
}

TEST_F(KursyTabelaTest, ZbytDlugaOdpowiedzKonczySieCzasem) {
  ustawienia(true, "0.3");
  // The answer comes far later than the time-out plus any delay a loaded machine adds; the
  // server stops waiting when the test ends.
  serwer_.ustaw(api("a", "usd", "2025-01-02"), {200, json("1", "4"), std::chrono::seconds(30)});
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(std::nullopt, Kursy::pobierz("USD", Dn(2025, 1, 2)).kurs);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
  EXPECT_EQ(1u, komunikaty_->wpisy().size());
}

TEST_F(KursyTabelaTest, NieudanyZapisNieZostawiaPolowyWiersza) {
  // A rate too wide for the field: the appended row goes again.
  std::filesystem::remove(rok() / "KURS.dbf");
  ZbudujTabele(rok() / "KURS.dbf", {C("WALUTA", 3), D("DATA"), N("KURS", 3, 1), C("TABELA", 20)}, {});
  serwer_.ustaw(api("a", "usd", "2025-01-02"), {200, json("001/A/NBP/2025", "4123.1012")});
  EXPECT_EQ(4123.1012_d, Kursy::pobierz("USD", Dn(2025, 1, 2)).kurs);
  EXPECT_EQ(0, wierszeKursu());
  // An existing row keeps its table number when the rate does not fit.
  wiersz("USD", Dn(2025, 1, 2), 1.5_d, "STARA");
  Kursy::pobierz("USD", Dn(2025, 1, 2));
  ASSERT_TRUE(qv::XQL("FROM KURS WHERE WALUTA={1}", "USD"));
  EXPECT_EQ("STARA", std::string(qv::Obetnij(qv::POLE("TABELA")->tekst())));
  EXPECT_EQ(1.5_d, qv::POLE("KURS")->liczba());
  qv::XQLCLOSE();
}

// A source of the tests' own: its download runs the given work on the worker thread.
class ZrodloTestowe : public Kursy {
 public:
  std::function<std::optional<std::string>()> praca;
  OdpowiedzZrodla Pobierz(std::string_view kod, const Data& dzien, OknoPobierania* okno) override {
    auto w = pobierzHTML(kod, dzien, okno, "t");
    if (w.rodzaj == WynikPobrania::Rodzaj::Anulowano) return {OdpowiedzZrodla::Rodzaj::Anulowano, {}, ""};
    if (w.rodzaj != WynikPobrania::Rodzaj::Tekst) return {};
    if (w.tekst.empty()) return {OdpowiedzZrodla::Rodzaj::BrakKursu, {}, ""};
    return {OdpowiedzZrodla::Rodzaj::Kurs, Liczba::z(w.tekst), ""};
  }

 protected:
  std::optional<std::string> Url(const std::string&, const Data&, const std::string&) override { return praca(); }
};

// A window that cancels at its n-th question.
class OknoAnulujace : public OknoPobierania {
 public:
  explicit OknoAnulujace(int po) : po_(po) {}
  void ustawOpis(const std::string& o) override { opisy.push_back(o); }
  std::string opis() const override { return opisy.empty() ? "" : opisy.back(); }
  bool anulowano() override { return ++pytan_ >= po_; }
  std::vector<std::string> opisy;

 private:
  int po_;
  int pytan_ = 0;
};

TEST_F(KursyTabelaTest, AnulowanieKonczyCofanieASpoznionyRobotnikNiczegoNiePsuje) {
  auto z = std::make_shared<ZrodloTestowe>();
  z->praca = [] {
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    return std::optional<std::string>("9.99");
  };
  OknoAnulujace okno(3);
  EXPECT_EQ((WynikKursu{std::nullopt, "", Dn(2025, 1, 2)}), Kursy::pobierz("USD", Dn(2025, 1, 2), &okno, 30, z));
  EXPECT_EQ(0, wierszeKursu());
  // With a rate in the table the cancelled look-up takes it.
  wiersz("USD", Dn(2025, 1, 2), 4.5_d, "T1");
  OknoAnulujace okno2(1);
  EXPECT_EQ((WynikKursu{4.5_d, "T1", Dn(2025, 1, 2)}), Kursy::pobierz("USD", Dn(2025, 1, 2), &okno2, 30, z));
  // The next download gets its own answer, even while the cancelled workers still run.
  z->praca = [] { return std::optional<std::string>("1.25"); };
  EXPECT_EQ(1.25_d, Kursy::pobierz("CHF", Dn(2025, 1, 3), nullptr, 30, z).kurs);
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  EXPECT_EQ(1.25_d, Kursy::pobierz("CHF", Dn(2025, 1, 3), nullptr, 30, z).kurs);
  EXPECT_EQ(1u, z->wpisowCache());
  EXPECT_TRUE(komunikaty_->wpisy().empty());
}

TEST_F(KursyTabelaTest, RobotnikZBledemKonczyOczekiwanie) {
  auto z = std::make_shared<ZrodloTestowe>();
  z->praca = []() -> std::optional<std::string> { throw std::runtime_error("awaria"); };
  EXPECT_EQ(std::nullopt, Kursy::pobierz("USD", Dn(2025, 1, 2), nullptr, 30, z).kurs);
  ASSERT_EQ(1u, komunikaty_->wpisy().size());
  // A worker that never ends is given up after the time-outs.
  ustawienia(true, "0.2");
  z->praca = [] {
    std::this_thread::sleep_for(std::chrono::milliseconds(4000));
    return std::optional<std::string>("1");
  };
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(std::nullopt, Kursy::pobierz("USD", Dn(2025, 1, 2), nullptr, 30, z).kurs);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(3800));
  EXPECT_EQ(2u, komunikaty_->wpisy().size());
}

TEST_F(KursyTabelaTest, PamiecPobranMaDziesiecWpisow) {
  auto z = std::make_shared<ZrodloTestowe>();
  int transferow = 0;
  z->praca = [&] {
    ++transferow;
    return std::optional<std::string>("2");
  };
  OknoAnulujace okno(1000);
  for (int d = 1; d <= 10; ++d) Kursy::pobierz("USD", Dn(2025, 1, d), &okno, 30, z);
  Kursy::pobierz("EUR", Dn(2025, 1, 5), &okno, 30, z);
  EXPECT_EQ(10, transferow);
  EXPECT_EQ(10u, z->wpisowCache());
  Kursy::pobierz("USD", Dn(2025, 1, 11), &okno, 30, z);
  EXPECT_EQ(1u, z->wpisowCache());
  EXPECT_EQ("Trwa pobieranie tabeli kursów  na dzień 11.01.2025", okno.opis());
}

TEST_F(KursyTabelaTest, OknoOczekiwaniaZOpisemZrodla) {
  std::vector<std::string> opisy;
  UstawFabrykeOknaPobierania([&](const std::string& opis) -> std::unique_ptr<OknoPobierania> {
    auto o = std::make_unique<OknoAnulujace>(1000);
    o->ustawOpis(opis);
    opisy.push_back(opis);
    return o;
  });
  serwer_.ustaw(api("a", "usd", "2025-01-02"), {200, json("001/A/NBP/2025", "4.1012")});
  EXPECT_EQ(4.1012_d, Kursy::pobierz("USD", Dn(2025, 1, 2)).kurs);
  // The look-up makes one window (the download then writes its text into it).
  EXPECT_EQ(1u, opisy.size());
}

const char* kSdmx =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<message:GenericData xmlns:message="http://www.sdmx.org/resources/sdmxml/schemas/v2_1/message" xmlns:generic="http://www.sdmx.org/resources/sdmxml/schemas/v2_1/data/generic">
<message:DataSet><generic:Series>
<generic:Obs><generic:ObsDimension value="2024-03-15"/><generic:ObsValue value="1.0890"/></generic:Obs>
<generic:Obs><generic:ObsDimension value="2024-03-18"/></generic:Obs>
<generic:Obs><generic:ObsDimension value="2024-03-18"/><generic:ObsValue value="1.0872"/></generic:Obs>
</generic:Series></message:DataSet></message:GenericData>)";

TEST_F(KursyTabelaTest, EbcAdresIRegulaWeekendu) {
  EXPECT_EQ(serwer_.adres() + "/ebc/service/data/EXR/D.USD.EUR.SP00.A?startPeriod=2024-03-01&endPeriod=2024-03-22",
            KursyEBC::adres("USD", Dn(2024, 3, 15)));
  const Data przed3 = Data::dzisiaj().plusDni(-3);
  EXPECT_NE(std::string::npos, KursyEBC::adres("USD", przed3).find("endPeriod=" + Data::dzisiaj().formatuj("RRRR-MM-DD")));

  const std::string sciezka = "/ebc/service/data/EXR/D.USD.EUR.SP00.A?startPeriod=2024-03-01&endPeriod=2024-03-23";
  serwer_.ustaw(sciezka, {200, kSdmx});
  auto ebc = std::make_shared<KursyEBC>();
  // Saturday: the next day with a rate, Monday, passing over the observation without a value.
  EXPECT_EQ((WynikKursu{1.0872_d, "", Dn(2024, 3, 16)}), Kursy::pobierz("usd", Dn(2024, 3, 16), nullptr, 30, ebc));
  EXPECT_EQ((WynikKursu{1.0872_d, "", Dn(2024, 3, 16)}), Kursy::pobierz("USD", Dn(2024, 3, 16), nullptr, 30, ebc));
  EXPECT_EQ(1, serwer_.ile(sciezka));
  EXPECT_EQ(1u, KursyEBC::wpisowCacheKlasy());
  // The ECB's rates never reach the table KURS.
  EXPECT_EQ(0, wierszeKursu());
  EXPECT_EQ((WynikKursu{Liczba(1), "", Dn(2024, 3, 16)}), Kursy::pobierz("EUR", Dn(2024, 3, 16), nullptr, 30, ebc));
  Kursy::pobierz("PLN", Dn(2024, 3, 16), nullptr, 2, ebc);
  bool pln = false;
  for (const auto& z : serwer_.zapytania()) pln = pln || z.find("D.PLN.EUR.SP00.A") != std::string::npos;
  EXPECT_TRUE(pln);
}

TEST_F(KursyTabelaTest, EbcKursJeszczeNieznanyNieCofaSieDoDniaWczesniej) {
  const Data wczoraj = Data::dzisiaj().plusDni(-1);
  const Data przedwczoraj = Data::dzisiaj().plusDni(-2);
  const std::string sdmx = std::string("<GenericData><DataSet><Series><Obs><ObsDimension value=\"") +
                           przedwczoraj.formatuj("RRRR-MM-DD") +
                           "\"/><ObsValue value=\"1.1\"/></Obs></Series></DataSet></GenericData>";
  serwer_.ustaw(KursyEBC::adres("USD", wczoraj).substr(serwer_.adres().size()), {200, sdmx});
  auto ebc = std::make_shared<KursyEBC>();
  // Yesterday has no rate yet and the week after it has not passed: no rate, whenever asked,
  // never the day before's; nothing kept, so a later question asks again.
  EXPECT_EQ((WynikKursu{std::nullopt, "", wczoraj}), Kursy::pobierz("USD", wczoraj, nullptr, 30, ebc));
  EXPECT_EQ(0u, KursyEBC::wpisowCacheKlasy());
  EXPECT_EQ((WynikKursu{std::nullopt, "", wczoraj}), Kursy::pobierz("USD", wczoraj, nullptr, 30, ebc));
  EXPECT_EQ(2u, serwer_.zapytania().size());
  EXPECT_TRUE(komunikaty_->wpisy().empty());
}

}  // namespace
}  // namespace vivevodo
