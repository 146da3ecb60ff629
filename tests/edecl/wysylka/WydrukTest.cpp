#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <regex>
#include <sstream>
#include <thread>

#include "edecl/ZapisEDeklaracji.h"
#include "edecl/wysylka/FunkcjeDrukarki.h"
#include "edecl/wysylka/PlanEDeklaracji.h"
#include "edecl/wysylka/PotwierdzenieUPO.h"
#include "edecl/wysylka/StanWysylki.h"
#include "edecl/wysylka/WydrukWysylki.h"
#include "platform/draw/PlotnoNagrywane.h"
#include "tests/edecl/wysylka/Pomocnicze.h"
#include "tests/platform/net/ProcesTestowy.h"
#ifdef QV2025_PLIK
#include "lib/setfile/PlikZestawu.h"
#include "tests/pomocnicze/WydrukBezObslugi.h"
#endif

namespace qv {
namespace {

// A printer that records: the surface logs every call, and the first log line of every
// sheet is remembered.
class DrukarkaNagrywana : public Drukarka {
 public:
  PlotnoNagrywane plotno{"druk", {2100, 2970}};
  std::vector<std::size_t> strony;  // index of each page's first log line
  bool zakonczono = false;

  DrukarkaNagrywana() {
    // Every character half as wide as the font is high, so long texts wrap.
    plotno.ustawMiare([](std::string_view t, const Czcionka& c) {
      double n = 0;
      for (unsigned char z : t) n += (z & 0xC0) != 0x80;
      return n * c.wysokosc * 0.5;
    });
  }

  void zresetujWybor() override {}
  void ustalOrientacje(int) override {}
  void proponowanaNazwa(const std::string&) override {}
  bool wyborDrukarki() override { return true; }
  Pole rozmiarPapieru() override { return {2100, 2970, 0, 0, 2100, 2970}; }
  void przygotujPole(Pole&, double, double) override {}
  bool rozpocznij() override {
    strony.push_back(0);
    return true;
  }
  Plotno& przestrzen() override { return plotno; }
  bool drukowacStrone(int) override { return true; }
  bool nowaStrona() override {
    strony.push_back(plotno.log().size());
    return true;
  }
  void orientacjaArkuszy(int) override {}
  bool zakoncz() override { return zakonczono = true; }
  void porzuc() override {}
  std::string blad() const override { return {}; }
  bool zacieniowanie() const override { return true; }
  bool mono() const override { return false; }
  bool pdf() const override { return false; }

  // The texts of page n (from 0), in drawing order.
  std::vector<std::string> teksty(std::size_t n) const {
    std::vector<std::string> t;
    const auto& log = plotno.log();
    const std::size_t od = strony.at(n), ko = n + 1 < strony.size() ? strony[n + 1] : log.size();
    for (std::size_t i = od; i < ko; ++i) {
      const auto& l = log[i];
      if (l.rfind("tekst ", 0) != 0) continue;
      const auto q = l.find('"');
      t.push_back(l.substr(q + 1, l.size() - q - 2));
    }
    return t;
  }
  std::string wszystko() const {
    std::string s;
    for (std::size_t n = 0; n < strony.size(); ++n)
      for (const auto& t : teksty(n)) s += t + "\n";
    return s;
  }
  // Every page is marked "n/count" in its footer, and every other text of it stands above the
  // footer's box (its top at 90): the texts that do not.
  std::vector<std::string> PonizejStopki() const {
    std::vector<std::string> zle;
    const auto& log = plotno.log();
    for (std::size_t n = 0; n < strony.size(); ++n) {
      const std::string znak = std::to_string(n + 1) + "/" + std::to_string(strony.size());
      const std::size_t od = strony[n], ko = n + 1 < strony.size() ? strony[n + 1] : log.size();
      bool oznaczona = false;
      for (std::size_t i = od; i < ko; ++i) {
        const auto& l = log[i];
        if (l.rfind("tekst ", 0) != 0) continue;
        const double y = std::stod(l.substr(l.find(',') + 1));
        const auto q = l.find('"');
        const std::string t = l.substr(q + 1, l.size() - q - 2);
        if (t == znak) oznaczona = true;
        if (y < 100 && t != "UPO" && t.front() != '(' && t != znak) zle.push_back("str. " + std::to_string(n + 1) + ": " + t);
      }
      if (!oznaczona) zle.push_back("str. " + std::to_string(n + 1) + " bez znaku " + znak);
    }
    return zle;
  }
};

std::string Upo(const std::string& stempel = "MjAyNQ==") {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Potwierdzenie wersjaSchemy=\"6-0\">"
         "<NazwaPodmiotuPrzyjmujacego>Ministerstwo Finansów</NazwaPodmiotuPrzyjmujacego>"
         "<NumerReferencyjny>abc123</NumerReferencyjny><DataWplyniecia>2026-04-30T10:00:00</DataWplyniecia>"
         "<SkrotDokumentu>S1 [S2]</SkrotDokumentu><SkrotZlozonejStruktury>ABCDEF</SkrotZlozonejStruktury>"
         "<NazwaStrukturyLogicznej>schemat.xsd</NazwaStrukturyLogicznej><NIP1>1234567890</NIP1>"
         "<KodUrzedu>9999</KodUrzedu><StempelCzasu>" + stempel + "</StempelCzasu>"
         "<x:SigningTime xmlns:x=\"http://uri.etsi.org/01903/v1.3.2#\">2026-04-30T10:00:01Z</x:SigningTime>"
         "</Potwierdzenie>";
}

// A signing certificate of the test CA's issue, made with OpenSSL's API, valid from `od` seconds
// from now (an hour ago by default) until `sekund` from now, both fixed once its key is made; its
// key and the certificate written as PEM files, the end of its validity in `koniec`.
bool KrotkiCertyfikat(const test::CertyfikatTestowy& ca, const std::filesystem::path& plikKlucza,
                      const std::filesystem::path& plikCertyfikatu, long sekund, long od = -3600,
                      std::time_t* koniec = nullptr) {
  EVP_PKEY* kluczCa = nullptr;
  X509* certCa = nullptr;
  if (std::FILE* f = std::fopen((ca.folder / "ca.key").c_str(), "r")) {
    kluczCa = PEM_read_PrivateKey(f, nullptr, nullptr, nullptr);
    std::fclose(f);
  }
  if (std::FILE* f = std::fopen(ca.ca.c_str(), "r")) {
    certCa = PEM_read_X509(f, nullptr, nullptr, nullptr);
    std::fclose(f);
  }
  EVP_PKEY* klucz = EVP_RSA_gen(2048);
  X509* c = X509_new();
  bool ok = kluczCa && certCa && klucz && c;
  if (ok) {
    X509_set_version(c, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(c), 4242);
    const std::time_t teraz = std::time(nullptr);
    X509_gmtime_adj(X509_getm_notBefore(c), od);
    X509_gmtime_adj(X509_getm_notAfter(c), sekund);
    if (koniec) *koniec = teraz + sekund;
    X509_set_pubkey(c, klucz);
    X509_NAME* n = X509_get_subject_name(c);
    X509_NAME_add_entry_by_txt(n, "C", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>("PL"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(n, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>("UPO krótkie"), -1, -1, 0);
    X509_set_issuer_name(c, X509_get_subject_name(certCa));
    ok = X509_sign(c, kluczCa, EVP_sha256()) > 0;
  }
  if (ok) {
    std::FILE* k = std::fopen(plikKlucza.c_str(), "w");
    std::FILE* p = std::fopen(plikCertyfikatu.c_str(), "w");
    ok = k && p && PEM_write_PrivateKey(k, klucz, nullptr, nullptr, 0, nullptr, nullptr) && PEM_write_X509(p, c);
    if (k) std::fclose(k);
    if (p) std::fclose(p);
  }
  X509_free(c);
  EVP_PKEY_free(klucz);
  X509_free(certCa);
  EVP_PKEY_free(kluczCa);
  return ok;
}

class Wydruk : public test::WysylkaTestBaza {
 protected:
  std::shared_ptr<EDeklaracja> e_ = test::ZestawienieTestowe::NowyPit38();
};

TEST_F(Wydruk, UpoWUkladziePoswiadczenia) {
  DrukarkaNagrywana d;
  e_->oWysylka->cUPO = Upo();
  ASSERT_TRUE(WydrukujPotwierdzenie(d, *e_, {}));
  // Its judgement does not fit under the sections of the receipt: it goes on a second page.
  ASSERT_EQ(d.strony.size(), 2u);
  EXPECT_EQ(d.PonizejStopki(), std::vector<std::string>{});
  const auto t = d.teksty(0);
  ASSERT_FALSE(t.empty());
  EXPECT_EQ(t.front(), "Urzędowe Poświadczenie Odbioru Dokumentu Elektronicznego");
  const std::string s = d.wszystko();
  for (const char* w : {"abc123", "1234567890\n", "Ministerstwo Finansów", "S1 [S2]", "2026-04-30T10:00:01Z", "(6)", "1/2",
                        "Identyfikator dokumentu:", "B. INFORMACJA O DOKUMENCIE"})
    EXPECT_NE(s.find(w), std::string::npos) << w;
  // The receipt carries no signature: the printout says so first, before section A.
  EXPECT_NE(s.find("UPO bez ważnego podpisu\nWydruk nie jest potwierdzeniem złożenia dokumentu.\nPowód:\nUPO nie jest "
                   "podpisane.\nA. NAZWA PEŁNA"),
            std::string::npos)
      << s;
  // Section A has no label: its value follows the heading directly.
  EXPECT_EQ(s.find(":\nMinisterstwo Finansów"), std::string::npos);
  // The two cells of a row end on the same line: both frames share their bottom.
  std::map<std::string, std::vector<std::string>> ramki;
  for (const auto& l : d.plotno.log())
    if (l.rfind("ramka 90,", 0) == 0 || l.rfind("ramka 1095,", 0) == 0) {
      std::istringstream in(l.substr(6));
      std::string x1, y1, x2, y2;
      std::getline(in, x1, ',');
      std::getline(in, y1, ' ');
      std::getline(in, x2, ',');
      std::getline(in, y2);
      ramki[y1].push_back(x1 + ":" + y2);
    }
  bool dwie = false;
  for (const auto& [gora, r] : ramki)
    if (r.size() == 2 && r[0].substr(0, 3) == "90:" && r[1].substr(0, 5) == "1095:") {
      dwie = true;
      EXPECT_EQ(r[0].substr(3), r[1].substr(5)) << gora;
    }
  EXPECT_TRUE(dwie);
}

// Receipts the gateway stand-in signed: the signer is named with how far it was judged (no
// trusted issuer set here); a sending to the test environment says so first; a receipt that
// says Przyjeto false is printed as the refusal, with its Blad texts.
TEST_F(Wydruk, PodpisujacySrodowiskoTestoweIOdmowa) {
  for (const char* krok : {"200", "200:odmowa"}) {
    SCOPED_TRACE(krok);
    e_ = test::ZestawienieTestowe::NowyPit38();
    test::FalszywaBramka bramka({"--upo", krok});
    ASSERT_TRUE(bramka.uruchomiona());
    auto zestawienie = std::make_shared<test::ZestawienieTestowe>();
    zestawienie->lista.push_back(e_);
    PlanEDeklaracji p(zestawienie, test::UstawieniaDoBramki(bramka.adres(), folder_));
    p.Zaznacz(0);
    ASSERT_TRUE(test::PodpiszDanymiIWyslij(p, *komunikaty_));
    const bool odmowa = std::string(krok) != "200";
    ASSERT_EQ(e_->oWysylka->nStatus, odmowa ? 3 : 4) << wszystkie();

    // The texts in drawing order, a wrapped line joined to the next by a blank.
    const auto tekst = [](const DrukarkaNagrywana& d) {
      std::string s = d.wszystko();
      std::replace(s.begin(), s.end(), '\n', ' ');
      return s;
    };
    DrukarkaNagrywana d;
    ASSERT_TRUE(WydrukujPotwierdzenie(d, *e_, {}));
    std::string s = tekst(d);
    EXPECT_NE(s.find(odmowa ? "C. PODPIS UPO Podpis UPO nienaruszony; wystawcy certyfikatu nie sprawdzono."
                            : "C. PODPIS UPO Właściciel"),
              std::string::npos)
        << s;
    EXPECT_NE(s.find("Właściciel certyfikatu: CN=e-Deklaracje test,O=Fałszywa bramka,C=PL Wystawca certyfikatu:"),
              std::string::npos)
        << s;
    EXPECT_EQ(s.find("prawidłowy"), std::string::npos);
    EXPECT_EQ(s.find("ŚRODOWISKO TESTOWE"), std::string::npos);
    EXPECT_EQ(s.find("Urzędowe Poświadczenie Odbioru Dokumentu Elektronicznego DOKUMENTU NIE PRZYJĘTO Wydruk nie jest "
                     "potwierdzeniem złożenia dokumentu. Powód: Według UPO system e-Deklaracji nie przyjął dokumentu "
                     "(Przyjeto: false). Błędy: Niezgodność danych w części A z danymi w rejestrze; Brak wymaganego "
                     "załącznika.") == 0,
              odmowa)
        << s;
    // A confirmation says at its head that the issuer of its signer's certificate was not judged
    // (none is named); a refusal says it registered and filed nothing.
    EXPECT_EQ(s.rfind("Urzędowe Poświadczenie Odbioru Dokumentu Elektronicznego Podpis UPO nienaruszony; wystawcy "
                      "certyfikatu nie sprawdzono A. NAZWA",
                      0) == 0,
              !odmowa)
        << s;
    EXPECT_EQ(s.find("Dokument został zarejestrowany") == std::string::npos, odmowa) << s;
    EXPECT_EQ(s.find("do którego został złożony dokument") == std::string::npos, odmowa) << s;
    EXPECT_EQ(s.find("B. INFORMACJA O DOKUMENCIE Dokument wpłynął do systemu teleinformatycznego Ministerstwa Finansów i "
                     "nie został przyjęty") != std::string::npos,
              odmowa)
        << s;
    EXPECT_EQ(s.find("Urząd skarbowy, do którego skierowano dokument:") != std::string::npos, odmowa) << s;
    // The verdict kept with the receipt, with when and against what it was reached.
    EXPECT_NE(s.find("Certyfikat ważny; ocena UPO: od "), std::string::npos) << s;
    EXPECT_NE(s.find(" UTC. Ocena UPO z chwili jego otrzymania ("), std::string::npos) << s;
    // The judgement goes to the next sheet when it does not fit under the receipt's sections.
    EXPECT_EQ(d.PonizejStopki(), std::vector<std::string>{}) << s;

    // The same receipt of a sending to the test environment.
    e_->oWysylka->cAdresBramki = UstawieniaBramki::kAdresTestowy;
    DrukarkaNagrywana t;
    ASSERT_TRUE(WydrukujPotwierdzenie(t, *e_, {}));
    s = tekst(t);
    EXPECT_EQ(s.rfind("Urzędowe Poświadczenie Odbioru Dokumentu Elektronicznego ŚRODOWISKO TESTOWE SYSTEMU E-DEKLARACJI "
                      "Wysyłka bez żadnych konsekwencji prawnych. Dokument wysłano do środowiska testowego systemu "
                      "e-Deklaracji. Wydruk nie jest potwierdzeniem złożenia dokumentu.",
                      0),
              0u)
        << s;
  }
}

// A receipt confirmed under the CA named as the issuer of receipts stays a confirmation for as
// long as it is kept: after its signer's certificate ran out, after the issuer file changed, and
// after the set was saved and read back; the window and the printout show the verdict reached
// when it arrived, and a later check (at the receipt's own time) is said beside it. A record
// written before verdicts were kept is judged at the receipt's own time.
// A receipt signed with a certificate whose validity begins only after the receipt's own time
// (a day later) confirms nothing, whether or not trusted issuers are named: the window, its list
// and the printout say the signer was not valid then.
TEST_F(Wydruk, PodpisujacyJeszczeNiewaznyNiczegoNiePotwierdza) {
  namespace fs = std::filesystem;
  test::CertyfikatTestowy ca(folder_ / "ca");
  ASSERT_TRUE(ca.gotowy);
  const fs::path klucz = folder_ / "upo.key", cert = folder_ / "upo.pem", wystawcy = folder_ / "wystawcy.pem";
  ASSERT_TRUE(KrotkiCertyfikat(ca, klucz, cert, 3 * 86400, 86400));
  fs::copy_file(ca.ca, wystawcy);
  for (const fs::path& plikWystawcow : {wystawcy, fs::path()}) {
    SCOPED_TRACE(plikWystawcow.string());
    test::FalszywaBramka bramka({"--upo", "200", "--upo-klucz", klucz.string(), "--upo-certyfikat", cert.string()});
    ASSERT_TRUE(bramka.uruchomiona());
    auto zestawienie = std::make_shared<test::ZestawienieTestowe>();
    zestawienie->lista.push_back(test::ZestawienieTestowe::NowyPit38());
    UstawieniaPlanu u = test::UstawieniaDoBramki(bramka.adres(), folder_);
    u.bramka.wystawcyUpo = plikWystawcow;
    PlanEDeklaracji p(zestawienie, u);
    p.Zaznacz(0);
    ASSERT_TRUE(test::PodpiszDanymiIWyslij(p, *komunikaty_));
    const auto& e = *zestawienie->lista.front();
    EXPECT_NE(e.oWysylka->nStatus, 4) << wszystkie();
    EXPECT_EQ(e.oWysylka->oOcenaUPO.nPodpis, 0);
    const auto o = p.OknoWysylkiUstawWynik();
    EXPECT_EQ(o.stan, "Wysłana, UPO bez ważnego podpisu") << o.opis;
    EXPECT_NE(o.opis.find("Certyfikat podpisu UPO (CN=UPO krótkie,C=PL) nie był ważny na chwilę "), std::string::npos)
        << o.opis;
    EXPECT_EQ(p.StatusDoListy(e), "wysłana, UPO bez ważnego podpisu");
    DrukarkaNagrywana d;
    ASSERT_TRUE(WydrukujPotwierdzenie(d, e, plikWystawcow));
    std::string t = d.wszystko();
    std::replace(t.begin(), t.end(), '\n', ' ');
    EXPECT_NE(t.find("Wydruk nie jest potwierdzeniem"), std::string::npos) << t;
    EXPECT_EQ(t.find("Dokument został zarejestrowany"), std::string::npos) << t;
    EXPECT_NE(t.find("nie był ważny na chwilę"), std::string::npos) << t;
  }
}

TEST_F(Wydruk, PotwierdzenieZostajePoWygasnieciuCertyfikatuIZmianieWystawcow) {
  namespace fs = std::filesystem;
  test::CertyfikatTestowy ca(folder_ / "ca");
  ASSERT_TRUE(ca.gotowy);
  const fs::path klucz = folder_ / "upo.key", cert = folder_ / "upo.pem", wystawcy = folder_ / "wystawcy.pem";
  // Valid for an hour from its making: the sending and its receipt come within it however slow
  // the machine; afterwards the receipts are judged by a clock an hour past its end.
  std::time_t koniec = 0;
  ASSERT_TRUE(KrotkiCertyfikat(ca, klucz, cert, 3600, -3600, &koniec));
  fs::copy_file(ca.ca, wystawcy);
  test::FalszywaBramka bramka({"--upo", "200", "--upo-klucz", klucz.string(), "--upo-certyfikat", cert.string()});
  ASSERT_TRUE(bramka.uruchomiona());
  auto zestawienie = std::make_shared<test::ZestawienieTestowe>();
  zestawienie->lista.push_back(e_);
  UstawieniaPlanu u = test::UstawieniaDoBramki(bramka.adres(), folder_);
  u.bramka.wystawcyUpo = wystawcy;
  PlanEDeklaracji p(zestawienie, u);
  p.Zaznacz(0);
  ASSERT_TRUE(test::PodpiszDanymiIWyslij(p, *komunikaty_));
  auto& r = *zestawienie->lista.front()->oWysylka;
  ASSERT_EQ(r.nStatus, 4) << wszystkie();
  EXPECT_EQ(ostatni().rfind("E-deklaracja Pit-38 została przetworzona poprawnie.\r\rPodpis UPO jest prawidłowy.", 0), 0u)
      << ostatni();
  const OcenaUPOZachowana ocena = r.oOcenaUPO;
  EXPECT_EQ(ocena.nStan, 4);
  EXPECT_EQ(ocena.nPodpis, 2);
  EXPECT_EQ(ocena.cWystawcy, wystawcy.string());
  EXPECT_EQ(ocena.cPodpisal, "CN=UPO krótkie,C=PL");
  const std::string zapis = ZapisEDeklaracji::Zapisz(*zestawienie->lista.front());
  EXPECT_NE(zapis.find("<N n=\"nUPO_Ocena\">4</N>"), std::string::npos) << zapis;

  static std::time_t pozniej;
  pozniej = koniec + 3600;
  UstawZegarUPO([] { return pozniej; });
  struct ZegarSystemu {
    ~ZegarSystemu() { UstawZegarUPO(nullptr); }
  } zegarSystemu;
  // Judged now the signer has run out; at the receipt's own time it was valid.
  ASSERT_FALSE(WeryfikujPodpisUPO(r.cUPO, wystawcy, TerazDlaUPO()).wazny);
  const auto czas = PotwierdzenieUPO::Czytaj(r.cUPO).CzasWlasny();
  ASSERT_TRUE(czas);
  EXPECT_TRUE(WeryfikujPodpisUPO(r.cUPO, wystawcy, *czas).wazny);

  const auto tekst = [](const DrukarkaNagrywana& d) {
    std::string s = d.wszystko();
    std::replace(s.begin(), s.end(), '\n', ' ');
    return s;
  };
  // What the window and the printout say of the receipt; `zachowana`: its verdict was kept,
  // `ponowne`: a later check found otherwise.
  const auto potwierdzona = [&](const char* przypadek, bool zachowana, bool ponowne) {
    SCOPED_TRACE(przypadek);
    const auto o = p.OknoWysylkiUstawWynik();
    EXPECT_EQ(o.stan, "Potwierdzona");
    EXPECT_FALSE(o.ostrzezenie) << o.ostrzezenieTekst;
    EXPECT_NE(o.opis.find("Podpis UPO jest prawidłowy. UPO podpisał:\r\nWłaściciel certyfikatu: CN=UPO krótkie,C=PL"),
              std::string::npos)
        << o.opis;
    EXPECT_NE(o.opis.find(zachowana ? "Ocena UPO z chwili jego otrzymania (" : "UPO zapisano bez oceny z chwili jego otrzymania"),
              std::string::npos)
        << o.opis;
    EXPECT_NE(o.opis.find("wobec zaufanych wystawców UPO z pliku " + wystawcy.string()), std::string::npos) << o.opis;
    EXPECT_EQ(o.opis.find(kUpoBezPodpisu), std::string::npos) << o.opis;
    EXPECT_EQ(o.opis.find("Ponowne sprawdzenie podpisu UPO") != std::string::npos, ponowne) << o.opis;
    DrukarkaNagrywana d;
    ASSERT_TRUE(WydrukujPotwierdzenie(d, *zestawienie->lista.front(), wystawcy));
    const std::string s = tekst(d);
    EXPECT_EQ(s.find("Wydruk nie jest potwierdzeniem"), std::string::npos) << s;
    EXPECT_EQ(s.find(kUpoBezPodpisu), std::string::npos) << s;
    EXPECT_NE(s.find("Dokument został zarejestrowany w systemie teleinformatycznym Ministerstwa Finansów"), std::string::npos);
    EXPECT_NE(s.find("C. PODPIS UPO Podpis UPO jest prawidłowy. Właściciel certyfikatu: CN=UPO krótkie,C=PL"),
              std::string::npos)
        << s;
    EXPECT_EQ(s.find("Ponowne sprawdzenie podpisu UPO") != std::string::npos, ponowne) << s;
  };
  // (What xmlsec reports of the certificate judged now, run out, goes to the trace alone.)
  ::testing::internal::CaptureStderr();
  potwierdzona("certyfikat wygasł", true, false);
  const std::string bledy = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(bledy.find("xmlSec"), std::string::npos) << bledy;

  // The issuer file now names another CA: the kept verdict stands, the later check is said.
  fs::copy_file(ca.obcyCa, wystawcy, fs::copy_options::overwrite_existing);
  potwierdzona("plik wystawców zmieniony", true, true);
  EXPECT_NE(p.OknoWysylkiUstawWynik().opis.find(", zmienionego od oceny UPO, na chwilę "), std::string::npos);

  // Saved with the set and read back: the verdict survives.
  std::string blad;
  auto odtworzona = ZapisEDeklaracji::Odtworz(zapis, &blad);
  ASSERT_TRUE(odtworzona) << blad;
  EXPECT_EQ(odtworzona->oWysylka->oOcenaUPO, ocena);
  EXPECT_EQ(odtworzona->oWysylka->cUPO, r.cUPO);
  zestawienie->lista.front() = odtworzona;
  potwierdzona("odczytany z pliku zestawu", true, true);
  EXPECT_EQ(ZapisEDeklaracji::Zapisz(*odtworzona), zapis);

  // A record as written before verdicts were kept, its issuer file gone: this program recorded
  // the receipt's arrival, and that stands.
  const std::string stary = std::regex_replace(zapis, std::regex("\n *<[NT] n=\"[nc]UPO_[A-Za-z]*\"(/>|>[^<]*</[NT]>)"), "");
  ASSERT_EQ(stary.find("UPO_"), std::string::npos);
  auto starszy = ZapisEDeklaracji::Odtworz(stary, &blad);
  ASSERT_TRUE(starszy) << blad;
  EXPECT_EQ(starszy->oWysylka->oOcenaUPO.nStan, 0);
  zestawienie->lista.front() = starszy;
  fs::remove(wystawcy);
  potwierdzona("zapis bez zachowanej oceny, przybycie zapisane przez program", true, true);

  // The same set opened where this program never received the receipt (another account, a fresh
  // home): the intact receipt is said to be so, its issuer not to be checked now, never a
  // signature that is not valid.
  ::setenv("XDG_DATA_HOME", (folder_ / "inny-dom").c_str(), 1);
  {
    const auto o = p.OknoWysylkiUstawWynik();
    EXPECT_EQ(o.stan, "Potwierdzona, wystawcy nie można teraz sprawdzić");
    EXPECT_NE(o.opis.find("Podpis UPO nienaruszony; wystawcy nie można teraz sprawdzić: Nie udało się wczytać zaufanych "
                          "wystawców UPO z pliku " + wystawcy.string()),
              std::string::npos)
        << o.opis;
    EXPECT_EQ(o.opis.find(kUpoBezPodpisu), std::string::npos) << o.opis;
    EXPECT_EQ(p.StatusDoListy(*starszy), "zatwierdzona, wystawcy nie można teraz sprawdzić");
    DrukarkaNagrywana d;
    ASSERT_TRUE(WydrukujPotwierdzenie(d, *starszy, wystawcy));
    const std::string s = tekst(d);
    EXPECT_EQ(s.find(kUpoBezPodpisu), std::string::npos) << s;
    EXPECT_EQ(s.find("Wydruk nie jest potwierdzeniem"), std::string::npos) << s;
    EXPECT_NE(s.find("Podpis UPO nienaruszony; wystawcy nie można teraz sprawdzić"), std::string::npos) << s;
    EXPECT_EQ(starszy->oWysylka->oOcenaUPO.nStan, 0);
  }
  // The trusted issuer back in the file: judged at the receipt's own time, a confirmation. The
  // set keeps no verdict for it: a verdict reached now is not one of its arrival.
  fs::copy_file(ca.ca, wystawcy, fs::copy_options::overwrite_existing);
  potwierdzona("zapis bez zachowanej oceny", false, false);
  EXPECT_EQ(starszy->oWysylka->oOcenaUPO.nStan, 0);
  // An issuer file that does not trust the signer, and nothing this program recorded here:
  // no confirmation, and the file named is said not to trust the signer.
  fs::copy_file(ca.obcyCa, wystawcy, fs::copy_options::overwrite_existing);
  {
    const auto o = p.OknoWysylkiUstawWynik();
    EXPECT_EQ(o.stan, "Wysłana, UPO bez ważnego podpisu") << o.opis;
    EXPECT_NE(o.opis.find("Plik zaufanych wystawców UPO " + wystawcy.string() + " nie uznaje wystawcy certyfikatu podpisu "
                          "UPO (CN=UPO krótkie,C=PL, wystawca CN=Testowe CA)."),
              std::string::npos)
        << o.opis;
    EXPECT_EQ(p.StatusDoListy(*starszy), "wysłana, UPO bez ważnego podpisu");
  }
}

// A paragraph that fits whole makes the one line that trying it word by word makes: blanks
// inside it kept, blanks that open it dropped; one that does not fit is broken at its blanks.
TEST(LinieWydruku, AkapitMieszczacySieToJednaLinia) {
  DrukarkaNagrywana d;  // 22.75 a character at a line of 65
  const struct {
    std::string tekst;
    double szerokosc;
    std::vector<std::string> linie;
  } przypadki[] = {
      {"ab cd", 113.75, {"ab cd"}},
      {"ab  cd", 1000, {"ab  cd"}},
      {"ab cd ", 1000, {"ab cd "}},
      {" ab cd", 1000, {"ab cd"}},
      {"  ab", 1000, {"ab"}},
      {"", 10, {""}},
      {"ab cd", 113.7, {"ab", "cd"}},
      {"ab\r\ncd ef", 1000, {"ab", "cd ef"}},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(PodzielNaLinie(d.plotno, p.tekst, p.szerokosc, 65), p.linie) << "\"" << p.tekst << "\" " << p.szerokosc;
}

// Lines broken the plain way: every start of a paragraph tried word by word, a word too wide
// for an empty line cut by characters. The printout's breaking must give these very lines.
std::vector<std::string> LinieSlowoPoSlowie(Plotno& ps, std::string_view tekst, double szerokosc) {
  std::vector<std::string> wynik;
  auto szer = [&](const std::string& t) { return ps.wymiarTekstu(t).szerokosc(); };
  auto zlam = [&](const std::string& a) {
    std::string linia;
    std::size_t i = 0;
    while (i <= a.size()) {
      std::size_t j = a.find(' ', i);
      if (j == std::string::npos) j = a.size();
      const std::string slowo = a.substr(i, j - i);
      const std::string proba = linia.empty() ? slowo : linia + " " + slowo;
      if (szer(proba) <= szerokosc || linia.empty()) {
        linia = proba;
        while (szer(linia) > szerokosc && linia.size() > 1) {
          std::size_t ciecie = linia.size() - 1;
          while (ciecie > 0 && (static_cast<unsigned char>(linia[ciecie]) & 0xC0) == 0x80) --ciecie;
          while (ciecie > 1 && szer(linia.substr(0, ciecie)) > szerokosc) {
            --ciecie;
            while (ciecie > 0 && (static_cast<unsigned char>(linia[ciecie]) & 0xC0) == 0x80) --ciecie;
          }
          if (ciecie == 0) break;
          wynik.push_back(linia.substr(0, ciecie));
          linia = linia.substr(ciecie);
        }
      } else {
        wynik.push_back(linia);
        linia = slowo;
      }
      i = j + 1;
    }
    wynik.push_back(linia);
  };
  std::string akapit;
  for (std::size_t i = 0; i < tekst.size(); ++i) {
    if (tekst[i] == '\r' || tekst[i] == '\n') {
      zlam(akapit);
      akapit.clear();
      if (tekst[i] == '\r' && i + 1 < tekst.size() && tekst[i + 1] == '\n') ++i;
    } else {
      akapit += tekst[i];
    }
  }
  zlam(akapit);
  return wynik;
}

// The break is found from the characters' widths and settled by measuring, so a font whose
// pairs kern (a line narrower or wider than its characters, by pairs across blanks too) breaks
// where trying word by word breaks: over texts of every kind (runs of blanks, blanks that open
// or end a paragraph, words wider than the line, Polish letters, line ends) and widths from
// below one character to the whole text.
TEST(LinieWydruku, TeSameCoSlowoPoSlowieTakzeZKerningiem) {
  PlotnoNagrywane plotno{"druk", {2100, 2970}};
  plotno.ustawMiare([](std::string_view t, const Czcionka& c) {
    double w = 0;
    unsigned char poprzedni = 0;
    for (unsigned char z : t) {
      if ((z & 0xC0) == 0x80) continue;
      w += z == ' ' ? 0.28 : z == 'i' || z == 'l' ? 0.22 : z == 'm' || z == 'W' ? 0.83 : z >= 0x80 ? 0.56 : 0.5;
      // Pairs that kern, blanks among them: "W " and " A" narrower, "r." and "ab" wider.
      if ((poprzedni == 'W' && z == ' ') || (poprzedni == ' ' && z == 'A')) w -= 0.09;
      if ((poprzedni == 'r' && z == '.') || (poprzedni == 'a' && z == 'b')) w += 0.04;
      poprzedni = z;
    }
    return w * c.wysokosc;
  });
  const std::string teksty[] = {
      "UPO jest nieprawidłowe (niezgodne ze schematem UPO_6_0.xsd): brak pola Przyjeto, które mówi, czy dokument "
      "przyjęto. Nie jest ani potwierdzeniem, ani odmową przyjęcia dokumentu.",
      "W Ab W  Ab   abab r. r. W A W A mm ii ll Wm Wi iW   ",
      "  dwa  spacje na początku i   w środku  ",
      "Słowo_bardzo_długie_bez_odstępów_którego_nie_zmieści_żadna_linia i dalej krótkie słowa Ąą Żż",
      "akapit pierwszy\r\ndrugi akapit, dłuższy niż linia\n\ntrzeci po pustym\rczwarty",
      "",
      " ",
      "a",
      "ó ó ó ó ó ó ó ó ó ó ó ó ó ó ó ó ó ó ó ó ó ó",
  };
  for (const std::string& t : teksty)
    for (double szerokosc = 10; szerokosc <= 2400; szerokosc *= 1.07) {
      // The break sets the font it breaks in; the plain way measures in that font.
      const std::vector<std::string> linie = PodzielNaLinie(plotno, t, szerokosc, 65);
      ASSERT_EQ(linie, LinieSlowoPoSlowie(plotno, t, szerokosc)) << "\"" << t << "\" " << szerokosc;
    }
}

TEST_F(Wydruk, NieczytelneUpoIPodzialStron) {
  DrukarkaNagrywana d;
  e_->oWysylka->cUPO = "<Inne>" + std::string(500, 'x') + "</Inne>";
  ASSERT_TRUE(DrukujUPOEDeklaracji(d, *e_, {}));
  const std::string s = d.wszystko();
  EXPECT_NE(s.find("Nieprawidłowa struktura UPO"), std::string::npos);
  std::string xml;
  for (const auto& t : d.teksty(0))
    if (t.find("xxx") != std::string::npos) xml += t;
  EXPECT_EQ(xml.size(), 340u);

  // A value taller than a page goes on over the next pages, each of its words printed once;
  // every page repeats title and footer, marked with its number and the count.
  DrukarkaNagrywana dluga;
  std::string stempel;
  for (int i = 0; i < 800; ++i) stempel += "WYRAZ" + std::to_string(i) + " ";
  e_->oWysylka->cUPO = Upo(stempel);
  ASSERT_TRUE(DrukujUPOEDeklaracji(dluga, *e_, {}));
  ASSERT_GE(dluga.strony.size(), 3u);
  EXPECT_EQ(dluga.PonizejStopki(), std::vector<std::string>{});
  for (std::size_t n = 0; n < dluga.strony.size(); ++n)
    EXPECT_EQ(dluga.teksty(n).front(), "Urzędowe Poświadczenie Odbioru Dokumentu Elektronicznego") << n;
  std::string druk = " " + dluga.wszystko();
  std::replace(druk.begin(), druk.end(), '\n', ' ');
  for (int i = 0; i < 800; ++i) {
    const std::string slowo = " WYRAZ" + std::to_string(i) + " ";
    const auto gdzie = druk.find(slowo);
    EXPECT_NE(gdzie, std::string::npos) << slowo;
    EXPECT_EQ(druk.find(slowo, gdzie + 1), std::string::npos) << slowo;
  }
}

// Wherever the page ends, a section that does not fit goes whole to the next page, which the
// count follows: the receipt's stamp grown word by word moves every section across the edge.
// And a confirmation judged against an issuer file of a long path, as the gateway signs it.
TEST_F(Wydruk, KazdaStronaUpoNadStopka) {
  std::size_t najmniejStron = 99, najwiecejStron = 0;
  std::string stempel;
  for (int slow = 0; slow < 300; ++slow) {
    stempel += "SLOWO" + std::to_string(slow) + " ";
    e_->oWysylka->cUPO = Upo(stempel);
    DrukarkaNagrywana d;
    ASSERT_TRUE(DrukujUPOEDeklaracji(d, *e_, {}));
    EXPECT_EQ(d.PonizejStopki(), std::vector<std::string>{}) << slow;
    najmniejStron = std::min(najmniejStron, d.strony.size());
    najwiecejStron = std::max(najwiecejStron, d.strony.size());
  }
  // (The stamp did push sections across a page's end.)
  EXPECT_LT(najmniejStron, najwiecejStron);

  test::CertyfikatTestowy ca(folder_ / "ca");
  ASSERT_TRUE(ca.gotowy);
  const std::filesystem::path klucz = folder_ / "upo.key", cert = folder_ / "upo.pem";
  ASSERT_TRUE(KrotkiCertyfikat(ca, klucz, cert, 3600));
  std::filesystem::path katalog = folder_;
  for (int i = 0; i < 6; ++i) katalog /= "bardzo-dluga-nazwa-katalogu-z-zaufanymi-wystawcami-" + std::to_string(i);
  std::filesystem::create_directories(katalog);
  const std::filesystem::path wystawcy = katalog / "wystawcy-potwierdzen-odbioru.pem";
  std::filesystem::copy_file(ca.ca, wystawcy);
  for (const bool zWystawcami : {true, false}) {
    SCOPED_TRACE(zWystawcami ? "wystawcy z długiej ścieżki" : "bez wystawców");
    test::FalszywaBramka bramka({"--upo", "200", "--upo-klucz", klucz.string(), "--upo-certyfikat", cert.string()});
    ASSERT_TRUE(bramka.uruchomiona());
    auto zestawienie = std::make_shared<test::ZestawienieTestowe>();
    zestawienie->lista.push_back(test::ZestawienieTestowe::NowyPit38());
    UstawieniaPlanu u = test::UstawieniaDoBramki(bramka.adres(), folder_);
    if (zWystawcami) u.bramka.wystawcyUpo = wystawcy;
    PlanEDeklaracji p(zestawienie, u);
    p.Zaznacz(0);
    ASSERT_TRUE(test::PodpiszDanymiIWyslij(p, *komunikaty_));
    ASSERT_EQ(zestawienie->lista.front()->oWysylka->nStatus, 4) << wszystkie();
    DrukarkaNagrywana d;
    ASSERT_TRUE(WydrukujPotwierdzenie(d, *zestawienie->lista.front(), u.bramka.wystawcyUpo));
    EXPECT_EQ(d.PonizejStopki(), std::vector<std::string>{}) << d.wszystko();
    if (zWystawcami) {
      std::string s = d.wszystko();
      std::replace(s.begin(), s.end(), '\n', ' ');
      EXPECT_NE(s.find("wystawcy-potwierdzen-odbioru.pem"), std::string::npos) << s;
    }
  }
}

// PIT-38 records filed against the gateway stand-in, their receipts signed under a CA the
// issuer file names, and the edits that make a record claim a confirmation its receipt does not
// give, each as the set file holds the record.
class ZapisyWysylki {
  // (Declared first: the paths below are made from it.)
  std::filesystem::path folder_;
  KomunikatyNagrywane& komunikaty_;
  test::CertyfikatTestowy ca_;
  const std::filesystem::path klucz_ = folder_ / "upo.key", cert_ = folder_ / "upo.pem";

 public:
  ZapisyWysylki(const std::filesystem::path& folder, KomunikatyNagrywane& komunikaty)
      : folder_(folder), komunikaty_(komunikaty), ca_(folder / "ca") {
    gotowe = ca_.gotowy && KrotkiCertyfikat(ca_, klucz_, cert_, 3600) && std::filesystem::copy_file(ca_.ca, wystawcy);
    if (gotowe) zapis = Wyslany("");
  }
  // A PIT-38 filed against the gateway stand-in, its receipt marked with `znak`; the record as
  // the set file holds it.
  std::string Wyslany(const std::string& znak) const {
    test::FalszywaBramka bramka({"--upo", "200" + znak, "--upo-klucz", klucz_.string(), "--upo-certyfikat", cert_.string()});
    EXPECT_TRUE(bramka.uruchomiona());
    auto zestawienie = std::make_shared<test::ZestawienieTestowe>();
    zestawienie->lista.push_back(test::ZestawienieTestowe::NowyPit38());
    UstawieniaPlanu u = test::UstawieniaDoBramki(bramka.adres(), folder_);
    u.bramka.wystawcyUpo = wystawcy;
    PlanEDeklaracji p(zestawienie, u);
    p.Zaznacz(0);
    EXPECT_TRUE(test::PodpiszDanymiIWyslij(p, komunikaty_));
    return ZapisEDeklaracji::Zapisz(*zestawienie->lista.front());
  }
  static std::shared_ptr<EDeklaracja> Czytaj(const std::string& tekst) {
    std::string blad;
    auto e = ZapisEDeklaracji::Odtworz(tekst, &blad);
    EXPECT_TRUE(e) << blad;
    return e;
  }
  // The record with the verdict of a confirmation written over what it had (the state 4, the
  // verdict 4 with a signature verified against the issuers), for the receipt it now holds.
  std::string Potwierdzony(const std::shared_ptr<EDeklaracja>& e) const {
    auto& r = *e->oWysylka;
    const OcenaUPOZachowana dobra = Czytaj(zapis)->oWysylka->oOcenaUPO;
    r.nStatus = 4;
    r.oOcenaUPO = dobra;
    r.oOcenaUPO.cSkrotUPO = SkrotMD5(r.cUPO);
    return ZapisEDeklaracji::Zapisz(*e);
  }
  // The record `tekst` with its receipt changed by `zmien`, under a confirming verdict.
  std::string ZUpo(const std::string& tekst, const std::function<std::string(std::string)>& zmien) const {
    auto e = Czytaj(tekst);
    e->oWysylka->cUPO = zmien(e->oWysylka->cUPO);
    return Potwierdzony(e);
  }
  static std::string Podmien(std::string t, const std::string& co, const std::string& na) {
    const auto gdzie = t.find(co);
    if (gdzie == std::string::npos) throw std::logic_error("brak " + co);
    return t.replace(gdzie, co.size(), na);
  }
  // The receipt without its signature.
  static std::string SamPotwierdzenie(const std::string& upo) {
    const auto od = upo.find("<Potwierdzenie"), ko = upo.find("</Potwierdzenie>");
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + upo.substr(od, ko + 16 - od);
  }
  // A confirmed record whose receipt lost its signature.
  std::string BezPodpisu() const { return ZUpo(zapis, SamPotwierdzenie); }

  bool gotowe = false;
  std::string zapis;  // a confirmed sending, as filed
  const std::filesystem::path wystawcy = folder_ / "wystawcy.pem";
};

// Records of confirmed sendings edited in the set file: whatever the kept verdict says, the
// receipt confirms only what it shows itself. For each, the sending window's state, the list's
// entry, the receipt as the set's print prints it (-pdf) and "Drukuj UPO" say not confirmed and
// name why.
TEST_F(Wydruk, ZmienionyZapisWysylkiNiePotwierdza) {
  ZapisyWysylki zapisy(folder_, *komunikaty_);
  ASSERT_TRUE(zapisy.gotowe);
  const std::filesystem::path& wystawcy = zapisy.wystawcy;
  const std::string& zapis = zapisy.zapis;
  const std::string innej = zapisy.Wyslany(""), odmowy = zapisy.Wyslany(":odmowa"),
                    innegoSkrotu = zapisy.Wyslany(":innyskrot"), bezPrzyjeto = zapisy.Wyslany(":bezprzyjeto");
  const auto czytaj = &ZapisyWysylki::Czytaj;
  const auto podmien = &ZapisyWysylki::Podmien;
  ASSERT_EQ(czytaj(zapis)->oWysylka->nStatus, 4);
  const auto potwierdzony = [&](const std::shared_ptr<EDeklaracja>& e) { return zapisy.Potwierdzony(e); };
  const auto zUpo = [&](const std::string& tekst, const std::function<std::string(std::string)>& zmien) {
    return zapisy.ZUpo(tekst, zmien);
  };
  const std::string bezPodpisu = zapisy.BezPodpisu();

  struct Przypadek {
    const char* nazwa;
    std::string zapis;
    std::string stan, lista, naglowek, powod;
  };
  const std::string niePotwierdza = "UPO NIE POTWIERDZA TEJ E-DEKLARACJI";
  const Przypadek przypadki[] = {
      {"UPO bez podpisu z oceną potwierdzenia", bezPodpisu, "Wysłana, UPO bez ważnego podpisu",
       "wysłana, UPO bez ważnego podpisu", kUpoBezPodpisu, "UPO nie jest podpisane."},
      {"UPO zmienione po podpisaniu (KodUrzedu), skrót UPO przeliczony",
       zUpo(zapis, [&](std::string u) { return podmien(u, "<KodUrzedu>1435", "<KodUrzedu>1436"); }),
       "Wysłana, UPO bez ważnego podpisu", "wysłana, UPO bez ważnego podpisu", kUpoBezPodpisu,
       "UPO zmieniono po podpisaniu"},
      {"Przyjeto zmienione na false, skrót UPO przeliczony",
       zUpo(zapis, [&](std::string u) { return podmien(u, "<Przyjeto>true", "<Przyjeto>false"); }),
       "Wysłana, UPO bez ważnego podpisu", "wysłana, UPO bez ważnego podpisu", kUpoBezPodpisu,
       "UPO zmieniono po podpisaniu"},
      {"podpisana odmowa (Przyjeto false) z oceną potwierdzenia", zUpo(odmowy, [](std::string u) { return u; }),
       "Błąd w przetwarzaniu", "błąd w przetwarzaniu (UPO nie potwierdza złożenia)", "DOKUMENTU NIE PRZYJĘTO",
       "Według UPO system e-Deklaracji nie przyjął dokumentu (Przyjeto: false)"},
      {"UPO innego skrótu dokumentu z oceną potwierdzenia", zUpo(innegoSkrotu, [](std::string u) { return u; }),
       "Wysłana, UPO nie potwierdza złożenia", "wysłana, UPO nie potwierdza złożenia", niePotwierdza,
       "skrót dokumentu w UPO różni się od skrótu wysłanego dokumentu"},
      {"UPO bez Przyjeto z oceną potwierdzenia", zUpo(bezPrzyjeto, [](std::string u) { return u; }),
       "Wysłana, UPO nie potwierdza złożenia", "wysłana, UPO nie potwierdza złożenia", niePotwierdza,
       "brak pola Przyjeto, które mówi, czy dokument przyjęto"},
      {"zmieniony numer referencyjny zapisu",
       [&] {
         auto e = czytaj(zapis);
         e->oWysylka->cPV_RefID = "0123456789abcdef0123456789abcdef";
         return potwierdzony(e);
       }(),
       "Wysłana, UPO nie potwierdza złożenia", "wysłana, UPO nie potwierdza złożenia", niePotwierdza,
       "a zapis wysyłki podaje numer 0123456789abcdef0123456789abcdef"},
      {"UPO innej wysyłki wklejone z jej oceną",
       [&] {
         auto e = czytaj(zapis);
         const auto inna = czytaj(innej);
         e->oWysylka->cUPO = inna->oWysylka->cUPO;
         e->oWysylka->oOcenaUPO = inna->oWysylka->oOcenaUPO;
         return ZapisEDeklaracji::Zapisz(*e);
       }(),
       // (The same document sent twice: the other sending's receipt names its own number.)
       "Wysłana, UPO nie potwierdza złożenia", "wysłana, UPO nie potwierdza złożenia", niePotwierdza,
       "UPO potwierdza dokument o numerze referencyjnym "},
      {"stan 4 bez UPO",
       [&] {
         auto e = czytaj(zapis);
         e->oWysylka->cUPO.clear();
         e->oWysylka->oOcenaUPO = {};
         return ZapisEDeklaracji::Zapisz(*e);
       }(),
       "Wysłana, bez UPO", "wysłana, bez UPO (zapis podaje \u201ezatwierdzona\u201d)", "", "nie zawiera UPO"},
      {"ocena 7 poza zakresem", podmien(bezPodpisu, "<N n=\"nUPO_Ocena\">4</N>", "<N n=\"nUPO_Ocena\">7</N>"),
       "Wysłana, UPO bez ważnego podpisu", "wysłana, UPO bez ważnego podpisu", kUpoBezPodpisu,
       "nUPO_Ocena 7 poza zakresem"},
      {"podpis 9 poza zakresem", podmien(bezPodpisu, "<N n=\"nUPO_Podpis\">2</N>", "<N n=\"nUPO_Podpis\">9</N>"),
       "Wysłana, UPO bez ważnego podpisu", "wysłana, UPO bez ważnego podpisu", kUpoBezPodpisu,
       "nUPO_Podpis 9 poza zakresem"},
      {"ocena innego rodzaju", podmien(bezPodpisu, "<N n=\"nUPO_Ocena\">4</N>", "<T n=\"nUPO_Ocena\">tak</T>"),
       "Wysłana, UPO bez ważnego podpisu", "wysłana, UPO bez ważnego podpisu", kUpoBezPodpisu,
       "pole nUPO_Ocena innego rodzaju"},
  };
  const auto tekst = [](const DrukarkaNagrywana& d) {
    std::string s = d.wszystko();
    std::replace(s.begin(), s.end(), '\n', ' ');
    return s;
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    auto e = czytaj(c.zapis);
    ASSERT_TRUE(e);
    auto zestawienie = std::make_shared<test::ZestawienieTestowe>();
    zestawienie->lista.push_back(e);
    UstawieniaPlanu u = test::UstawieniaDoBramki("http://127.0.0.1:1/uslugi/dokumenty", folder_);
    u.bramka.wystawcyUpo = wystawcy;
    PlanEDeklaracji p(zestawienie, u);
    p.Zaznacz(0);
    const auto o = p.OknoWysylkiUstawWynik();
    EXPECT_EQ(o.stan, c.stan) << o.opis;
    EXPECT_TRUE(o.ostrzezenie);
    EXPECT_NE(o.opis.find(c.powod), std::string::npos) << o.opis;
    EXPECT_EQ(o.opis.rfind("Zapis wysyłki podaje stan \u201epotwierdzona\u201d, ale ", 0), 0u) << o.opis;
    EXPECT_EQ(p.StatusDoListy(*e), c.lista);
    // "Drukuj UPO", and the receipt as the set's print (-pdf) prints it.
    DrukarkaNagrywana okno, zestaw;
    ASSERT_TRUE(WydrukujPotwierdzenie(okno, *e, wystawcy));
    ASSERT_TRUE(zestaw.rozpocznij());
    bool pierwsza = true;
    if (!c.naglowek.empty())
      WYDRUKUPOEDEKLARACJI(
          zestaw.plotno, e->oWysylka->cUPO,
          [&] {
            if (!pierwsza) zestaw.nowaStrona();
            pierwsza = false;
            return 2970.0;
          },
          OcenaWydrukuDla(*e->oWysylka, wystawcy));
    for (const DrukarkaNagrywana* d : {&okno, &zestaw}) {
      if (c.naglowek.empty() && d == &zestaw) continue;
      const std::string s = tekst(*d);
      // (A receipt the gateway signed keeps its signer named as verified.)
      EXPECT_EQ(s.find("Podpis UPO jest prawidłowy") == std::string::npos, c.naglowek != niePotwierdza &&
                                                                             c.naglowek != "DOKUMENTU NIE PRZYJĘTO")
          << s;
      EXPECT_EQ(s.find("Dokument został zarejestrowany"), std::string::npos) << s;
      EXPECT_EQ(s.find("do którego został złożony dokument"), std::string::npos) << s;
      EXPECT_NE(s.find(c.naglowek.empty() ? "Status: Wysłana, bez UPO" : c.naglowek + " Wydruk nie jest potwierdzeniem"),
                std::string::npos)
          << s;
      EXPECT_NE(s.find(c.powod), std::string::npos) << s;
      EXPECT_NE(s.find("Zapis wysyłki podaje stan"), std::string::npos) << s;
      // The receipt's schema is judged, and named among what was checked, only where it can
      // decide: a receipt whose signature holds and which names the document sent (the refusal,
      // the one without Przyjeto). Where the signature, number or digest already refuses it,
      // the printout does not claim a check that was not made.
      const bool schemat = c.naglowek == "DOKUMENTU NIE PRZYJĘTO" || c.powod.find("brak pola Przyjeto") != std::string::npos;
      EXPECT_EQ(s.find("zgodność ze schematem UPO_6_0.xsd") != std::string::npos, schemat) << s;
    }
    // The record is not blocked by what it says: a receipt that settles nothing may be asked for
    // again (here the gateway is not there), a refusal may not.
    komunikaty_->wyczysc();
    p.sprawdz();
    EXPECT_EQ(ostatni() == "E-deklaracja Pit-38 została już przetworzona.", o.stan == "Błąd w przetwarzaniu") << ostatni();
  }
}

#ifdef QV2025_PLIK
// Such records in a set file, printed by the program as a user runs it unattended (-pdf): the
// receipt's pages say it is no confirmation and why, and that the record claims one; never that
// the document was registered, nor (for an unsigned receipt) that its signature holds.
TEST_F(Wydruk, ZmienionyZapisWysylkiWWydrukuBezObslugi) {
  ZapisyWysylki zapisy(folder_, *komunikaty_);
  ASSERT_TRUE(zapisy.gotowe);
  struct Przypadek {
    const char* nazwa;
    std::string zapis;
    std::string naglowek, powod;
    bool podpisWazny;  // the receipt's own signature holds: its signer is said to be verified
  };
  const Przypadek przypadki[] = {
      {"UPO bez podpisu z oceną potwierdzenia", zapisy.BezPodpisu(), kUpoBezPodpisu, "UPO nie jest podpisane.", false},
      {"UPO zmienione po podpisaniu (KodUrzedu), skrót UPO przeliczony",
       zapisy.ZUpo(zapisy.zapis, [](std::string u) { return ZapisyWysylki::Podmien(u, "<KodUrzedu>1435", "<KodUrzedu>1436"); }),
       kUpoBezPodpisu, "UPO zmieniono po podpisaniu", false},
      {"stan 4, UPO innego skrótu dokumentu z oceną potwierdzenia",
       zapisy.ZUpo(zapisy.Wyslany(":innyskrot"), [](std::string u) { return u; }), "UPO NIE POTWIERDZA TEJ E-DEKLARACJI",
       "skrót dokumentu w UPO różni się od skrótu wysłanego dokumentu", true},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    ASSERT_EQ(ZapisyWysylki::Czytaj(c.zapis)->oWysylka->nStatus, 4);
    // The sample PIT-38 set with the record as its one e-declaration.
    auto zestaw = vivevodo::PlikZestawu::czytaj(QV_PRZYKLADY "/pit38-akcje-dywidendy.pit");
    ASSERT_TRUE(zestaw);
    Tablica& z = *zestaw->zawartosc;
    const auto edeklaracje = std::find(z.begin(), z.end(), Wartosc("E-Deklaracje"));
    ASSERT_NE(edeklaracje, z.end());
    ASSERT_EQ(*std::next(edeklaracje), Wartosc("Koniec E-Deklaracji"));
    z.insert(std::next(edeklaracje), Wartosc(c.zapis));
    const std::string plik = folder_ / "zmieniony.pit", pdf = folder_ / "zmieniony.pdf";
    ASSERT_TRUE(vivevodo::PlikZestawu::zapisz(plik, zestaw->opis, zestaw->zawartosc));
    std::filesystem::remove(pdf);

    std::string wyjscie;
    ASSERT_EQ(test::DrukujBezObslugi(QV2025_PLIK, pdf, plik, folder_ / "program", wyjscie), 0) << wyjscie;
    std::string t = test::TekstPdf(pdf, 1, 1000);
    // Words as they follow each other, whatever the lines they were wrapped on.
    t = std::regex_replace(t, std::regex("\\s+"), " ");
    const auto upo = t.find("Urzędowe Poświadczenie Odbioru Dokumentu Elektronicznego");
    ASSERT_NE(upo, std::string::npos) << t;
    const std::string s = t.substr(upo);
    for (const std::string& w : {c.naglowek, std::string("Wydruk nie jest potwierdzeniem złożenia dokumentu."), c.powod,
                                 std::string("Zapis wysyłki podaje stan \u201epotwierdzona\u201d, ale jego UPO tego nie "
                                             "potwierdza")})
      EXPECT_NE(s.find(w), std::string::npos) << w << "\n" << s;
    EXPECT_EQ(s.find("Dokument został zarejestrowany"), std::string::npos) << s;
    EXPECT_EQ(s.find("do którego został złożony dokument"), std::string::npos) << s;
    EXPECT_NE(s.find("Urząd skarbowy, do którego skierowano dokument"), std::string::npos) << s;
    EXPECT_EQ(s.find("Podpis UPO jest prawidłowy") != std::string::npos, c.podpisWazny) << s;
  }
}
#endif

TEST_F(Wydruk, PotwierdzenieWyslaniaBezUpo) {
  DrukarkaNagrywana d;
  auto& r = *e_->oWysylka;
  r.cUPO = "   ";
  r.nStatus = 2;
  std::string opis;
  for (int i = 1; i <= 60; ++i) opis += "linia" + std::to_string(i) + "\r\n";
  r.cPV_Opis = opis;
  ASSERT_TRUE(WydrukujPotwierdzenie(d, *e_, {}));
  ASSERT_GE(d.strony.size(), 2u);
  const std::string s = d.wszystko();
  EXPECT_NE(s.find("Kod rezultatu:\n  0\n"), std::string::npos) << s;
  EXPECT_NE(s.find("Status:\nWysłana\n"), std::string::npos);
  // Every description line once, in order; the second page repeats the header and label.
  std::size_t poz = 0;
  for (int i = 1; i <= 60; ++i) {
    const std::string l = "\nlinia" + std::to_string(i) + "\n";
    const auto p = s.find(l, poz);
    ASSERT_NE(p, std::string::npos) << i;
    EXPECT_EQ(s.find(l, p + 1), std::string::npos) << i;
    poz = p;
  }
  const auto druga = d.teksty(1);
  ASSERT_GE(druga.size(), 2u);
  EXPECT_EQ(druga[0], "Potwierdzenie wysłania E-Deklaracji");
  EXPECT_EQ(druga[1], "Opis:");
}

}  // namespace
}  // namespace qv
