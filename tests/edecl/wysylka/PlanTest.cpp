#include <gtest/gtest.h>

#include <utility>
#include <fcntl.h>
#include <iconv.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "edecl/EDeklaracjaPodmiot.h"
#include "edecl/ZapisEDeklaracji.h"
#include "edecl/wysylka/DziennikWysylek.h"
#include "edecl/wysylka/PlanEDeklaracji.h"
#include "edecl/wysylka/PotwierdzenieUPO.h"
#include "edecl/wysylka/StanWysylki.h"
#include "platform/core/Base64.h"
#include "platform/core/Pliki.h"
#include "tests/edecl/wysylka/Pomocnicze.h"
#include "tests/platform/net/ProcesTestowy.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using Rodzaj = KomunikatyNagrywane::Rodzaj;

// The notice of a confirmed e-declaration begins so; the signer of its receipt follows, its
// issuer unchecked while no trusted issuer of receipts is set.
const std::string kPotwierdzona =
    "E-deklaracja Pit-38 została przetworzona poprawnie; wystawcy certyfikatu nie sprawdzono.\r\rPodpis UPO nienaruszony; "
    "wystawcy certyfikatu nie sprawdzono. "
    "UPO podpisał:";

class Plan : public test::WysylkaTestBaza {
 protected:
  void SetUp() override {
    WysylkaTestBaza::SetUp();
    zestawienie_ = std::make_shared<test::ZestawienieTestowe>();
    zestawienie_->lista.push_back(test::ZestawienieTestowe::NowyPit38());
  }

  // A gateway that answers is given all the time a loaded machine may need; only a call meant
  // to time out is given a short `czas`, and then no call that must be answered shares it.
  std::unique_ptr<PlanEDeklaracji> NowyPlan(const std::string& adres,
                                            std::chrono::milliseconds czas = std::chrono::seconds(60)) {
    UstawieniaPlanu u;
    u.bramka.adresProdukcyjny = adres;
    u.bramka.adresTestowy = adres + "/test";
    u.bramka.dopuscHttpNaPetliZwrotnej = true;
    u.bramka.czasNawiazania = std::chrono::seconds(10);
    u.bramka.czasCalkowity = czas;
    u.katalogProgramu = folder_;
    auto p = std::make_unique<PlanEDeklaracji>(zestawienie_, u);
    p->Zaznacz(0);
    return p;
  }
  // The same with the test certificate as the chosen key (and its CA as trusted, when given).
  std::unique_ptr<PlanEDeklaracji> NowyPlanZKluczem(const std::string& adres, const test::CertyfikatTestowy& cert,
                                                    bool zaufaneCA) {
    UstawieniaPlanu u = NowyPlan(adres)->ustawienia();
    u.wybierzKlucz = [&cert] { return std::optional<KluczPodpisu>(KluczPodpisu{cert.p12, cert.haslo}); };
    if (zaufaneCA) u.zaufaneCA = cert.ca;
    auto p = std::make_unique<PlanEDeklaracji>(zestawienie_, u);
    p->Zaznacz(0);
    return p;
  }
  // The same, with the certificate dialog giving the key once and cancelled when it comes
  // again (a refused certificate brings it back).
  std::unique_ptr<PlanEDeklaracji> NowyPlanZKluczemRaz(const std::string& adres, const test::CertyfikatTestowy& cert) {
    UstawieniaPlanu u = NowyPlanZKluczem(adres, cert, true)->ustawienia();
    u.wybierzKlucz = [&cert, dany = false]() mutable -> std::optional<KluczPodpisu> {
      if (std::exchange(dany, true)) return std::nullopt;
      return KluczPodpisu{cert.p12, cert.haslo};
    };
    auto p = std::make_unique<PlanEDeklaracji>(zestawienie_, u);
    p->Zaznacz(0);
    return p;
  }
  EDeklaracja& E() { return *zestawienie_->lista.front(); }
  EDeklaracjaWysylka& R() { return *E().oWysylka; }

  // Signs the current e-declaration with the form's own data and an income amount.
  void PodpiszDanymi(PlanEDeklaracji& p) {
    auto d = p.DanePoczatkowe();
    d.nKwota = Liczba::z("12345.67");
    ASSERT_TRUE(p.PodpiszDanymi(d)) << wszystkie();
    ASSERT_EQ(R().nStatus, 1);
  }
  // Sends with yes to the sending question and no to saving the set.
  void Wyslij(PlanEDeklaracji& p) {
    komunikaty_->odpowiadaj(true);
    komunikaty_->odpowiadaj(false);
    p.wyslij();
  }

  std::shared_ptr<test::ZestawienieTestowe> zestawienie_;
};

TEST_F(Plan, OdPodpisuDanymiPrzezUpoDoZapisanegoZestawienia) {
  test::FalszywaBramka bramka({"--upo", "301,200"});
  ASSERT_TRUE(bramka.uruchomiona());
  auto p = NowyPlan(bramka.adres());
  PodpiszDanymi(*p);
  EXPECT_EQ(R().nRodzajPodpisu, 2);
  const std::string podpisany = *DekodujBase64(R().cDokumentPodpisany);
  EXPECT_NE(podpisany.find("<podp:Kwota>12345.67</podp:Kwota>"), std::string::npos);
  EXPECT_EQ(E().TekstXML().find("DaneAutoryzujace"), std::string::npos);  // own document unchanged

  Wyslij(*p);
  // Sent, then the automatic request answered "still processing".
  EXPECT_EQ(R().nStatus, 2) << wszystkie();
  EXPECT_FALSE(R().cPV_RefID.empty());
  EXPECT_EQ(R().cAdresBramki, bramka.adres());
  EXPECT_EQ(R().nPV_Status, 301);
  EXPECT_EQ(ostatni().rfind("E-deklaracja Pit-38 jest w trakcie przetwarzania.\r\r", 0), 0u) << ostatni();

  p->sprawdz();
  EXPECT_EQ(R().nStatus, 4) << wszystkie();
  EXPECT_EQ(ostatni().rfind(kPotwierdzona, 0), 0u) << ostatni();
  const auto upo = PotwierdzenieUPO::Czytaj(R().cUPO);
  ASSERT_TRUE(upo.czytelne());
  EXPECT_EQ(upo.NumerReferencyjny(), R().cPV_RefID);
  EXPECT_EQ(upo.SkrotZlozonejStruktury(), SkrotMD5(podpisany));
  EXPECT_EQ(p->pobierzUpoHash(), PlanEDeklaracji::obliczHash(podpisany));
  EXPECT_FALSE(p->OknoWysylkiUstawWynik().ostrzezenie);
  EXPECT_EQ(zestawienie_->kamienie, (std::vector<std::string>{"100", "200"}));
  EXPECT_EQ(komunikaty_->bezOdpowiedzi(), 0);

  // The gateway got the document by the unsigned operation, as it was signed.
  bool bezPodpisu = false;
  for (const auto& l : bramka.dziennik())
    if (l.find("sendUnsignDocument") != std::string::npos && l.find(SkrotMD5(podpisany)) != std::string::npos) bezPodpisu = true;
  EXPECT_TRUE(bezPodpisu);

  // The sending log: three lines, owner only, never the amount.
  const fs::path log = folder_ / "Raporty" / "PortalisRef.log";
  const auto tekst = CzytajPlik(log, 1 << 20);
  ASSERT_TRUE(tekst);
  EXPECT_EQ(std::count(tekst->begin(), tekst->end(), '\n'), 3);
  EXPECT_EQ(tekst->rfind("wysylam ", 0), 0u);
  EXPECT_NE(tekst->find("\n  na adres " + bramka.adres() + "\n  dla 1234567890  Jan Żółć-Kowalska\n"), std::string::npos) << *tekst;
  EXPECT_EQ(tekst->find("12345.67"), std::string::npos) << *tekst;
  struct stat st{};
  ASSERT_EQ(::stat(log.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // Saved with the set and read back: the record keeps its UPO, state and the digest of what
  // was sent, never the document with the income amount.
  const std::string zapis = ZapisEDeklaracji::Zapisz(E());
  EXPECT_EQ(zapis.find("12345.67"), std::string::npos);
  EXPECT_EQ(zapis.find(R().cDokumentPodpisany.substr(0, 40)), std::string::npos);
  auto odtworzona = ZapisEDeklaracji::Odtworz(zapis);
  ASSERT_TRUE(odtworzona);
  const auto& w = *odtworzona->oWysylka;
  EXPECT_EQ(w.nStatus, 4);
  EXPECT_EQ(w.cUPO, R().cUPO);
  EXPECT_EQ(w.cPV_RefID, R().cPV_RefID);
  EXPECT_TRUE(w.cDokumentPodpisany.empty());
  EXPECT_EQ(w.cSkrotDokumentu, SkrotMD5(podpisany));
  EXPECT_EQ(w.dDataWyslania, R().dDataWyslania);
}

TEST_F(Plan, PoPonownymOtwarciuUpoPotwierdzaSieZapisanymSkrotem) {
  test::FalszywaBramka bramka({"--upo", "301,200"});
  ASSERT_TRUE(bramka.uruchomiona());
  auto p = NowyPlan(bramka.adres());
  PodpiszDanymi(*p);
  Wyslij(*p);
  ASSERT_EQ(R().nStatus, 2) << wszystkie();
  const std::string skrot = SkrotMD5(*DekodujBase64(R().cDokumentPodpisany));

  // The set reopened: the e-declaration holds no signed document, only its digest.
  std::string blad;
  std::shared_ptr<EDeklaracja> odtworzona = ZapisEDeklaracji::Odtworz(ZapisEDeklaracji::Zapisz(E()), &blad);
  ASSERT_TRUE(odtworzona) << blad;
  ASSERT_TRUE(odtworzona->oWysylka->cDokumentPodpisany.empty());
  zestawienie_->lista.front() = odtworzona;
  EXPECT_EQ(p->OknoWysylkiUstawWynik().skrot, skrot);

  p->sprawdz();
  EXPECT_EQ(R().nStatus, 4) << wszystkie();
  EXPECT_EQ(ostatni().rfind(kPotwierdzona, 0), 0u) << ostatni();
  EXPECT_FALSE(p->OknoWysylkiUstawWynik().ostrzezenie);
  // Saving it signed to a file is refused: the document is gone with the amount.
  EXPECT_EQ(p->zapiszPodpisana(folder_ / "podpisana.xml"), WynikZapisuPliku::Blad);
  EXPECT_FALSE(fs::exists(folder_ / "podpisana.xml"));
}

// A set from elsewhere names another gateway: the receipt is asked of the program's own, and the
// address stored is named.
TEST_F(Plan, UpoTylkoZBramkiUstawionejWProgramie) {
  test::FalszywaBramka bramka({"--upo", "301,200"}), obca({"--upo", "301,200"});
  ASSERT_TRUE(bramka.uruchomiona() && obca.uruchomiona());
  auto p = NowyPlan(bramka.adres());
  PodpiszDanymi(*p);
  Wyslij(*p);
  ASSERT_EQ(R().nStatus, 2) << wszystkie();
  R().cAdresBramki = obca.adres();
  p->sprawdz();
  EXPECT_EQ(R().nStatus, 4) << wszystkie();
  EXPECT_TRUE(obca.dziennik().empty());
  EXPECT_NE(wszystkie().find("(" + obca.adres() + ") nie jest adresem bramki ustawionym w programie"), std::string::npos)
      << wszystkie();
}

TEST_F(Plan, PoPonownymOtwarciuInnySkrotNiePotwierdza) {
  test::FalszywaBramka bramka({"--upo", "301,200"});
  ASSERT_TRUE(bramka.uruchomiona());
  auto p = NowyPlan(bramka.adres());
  PodpiszDanymi(*p);
  Wyslij(*p);
  ASSERT_EQ(R().nStatus, 2) << wszystkie();
  std::shared_ptr<EDeklaracja> odtworzona = ZapisEDeklaracji::Odtworz(ZapisEDeklaracji::Zapisz(E()));
  ASSERT_TRUE(odtworzona);
  odtworzona->oWysylka->cSkrotDokumentu = SkrotMD5("inny dokument");
  zestawienie_->lista.front() = odtworzona;
  p->sprawdz();
  EXPECT_EQ(R().nStatus, 2);
  // Kept as the last answer, and the window says it is of another document.
  EXPECT_FALSE(R().cUPO.empty());
  EXPECT_EQ(p->OknoWysylkiUstawWynik().ostrzezenieTekst.rfind("Skrót w UPO (", 0), 0u);
  EXPECT_EQ(ostatni().rfind("Otrzymane UPO nie potwierdza e-deklaracji Pit-38.", 0), 0u) << ostatni();
}

TEST_F(Plan, StaryZapisZDokumentemDanychTraciDokumentZachowujeSkrot) {
  auto p = NowyPlan("http://127.0.0.1:9");
  PodpiszDanymi(*p);
  const std::string podpisany = *DekodujBase64(R().cDokumentPodpisany);
  // A record as an earlier version stored it after sending: the signed document in it, no
  // digest.
  const std::string stary = R().cDokumentPodpisany;
  R().nStatus = 2;
  std::string zapis = ZapisEDeklaracji::Zapisz(E());
  const std::string pusty = "<T n=\"cDokumentPodpisany\"/>";
  const std::size_t gdzie = zapis.find(pusty);
  ASSERT_NE(gdzie, std::string::npos) << zapis;
  zapis.replace(gdzie, pusty.size(), "<T n=\"cDokumentPodpisany\">" + stary + "</T>");
  const std::size_t skrot = zapis.find("<T n=\"cSkrotDokumentu\">");
  ASSERT_NE(skrot, std::string::npos);
  zapis.erase(skrot, zapis.find("</T>", skrot) + 4 - skrot);
  ASSERT_NE(zapis.find("<N n=\"nStatus\">2</N>"), std::string::npos) << zapis;
  ASSERT_NE(zapis.find(stary), std::string::npos);

  auto odtworzona = ZapisEDeklaracji::Odtworz(zapis);
  ASSERT_TRUE(odtworzona);
  EXPECT_EQ(odtworzona->oWysylka->nStatus, 2);
  EXPECT_TRUE(odtworzona->oWysylka->cDokumentPodpisany.empty());
  EXPECT_EQ(odtworzona->oWysylka->cSkrotDokumentu, SkrotMD5(podpisany));
  EXPECT_EQ(ZapisEDeklaracji::Zapisz(*odtworzona).find("12345.67"), std::string::npos);
}

// Every status of the receipt request's table, and the edges of its groups, through one
// gateway: the state, the notice, the code and words in the record and the sending window.
// 100 is a faulty request, not a faulty document: the state stays; 300 "Brak dokumentu" is no
// document under this number, never "being processed".
TEST_F(Plan, StatusBramkiPoWysylceWyznaczaStan) {
  struct Przypadek {
    int status;
    int stan;
    const char* poczatek;
    // The gateway's step when it is more than the status: the receipt that comes with it.
    const char* krok = nullptr;
  };
  // Every status stays in the record with its words, and no answer to the request takes the
  // sending back to "signed".
  std::vector<Przypadek> przypadki = {
      {100, 2, "Bramka e-Deklaracji nie przetworzyła żądania potwierdzenia dla e-deklaracji Pit-38 (status 100)."},
      {199, 2, "Bramka e-Deklaracji nie przetworzyła żądania potwierdzenia dla e-deklaracji Pit-38 (status 199)."},
      // Not on the request's list: a failed request like the rest of 100-199.
      {101, 2, "Bramka e-Deklaracji nie przetworzyła żądania potwierdzenia dla e-deklaracji Pit-38 (status 101)."},
      {102, 2, "Spróbuj ponownie wysłać żądanie potwierdzenia dla e-deklaracji Pit-38."},
      {200, 4, "E-deklaracja Pit-38 została przetworzona poprawnie; wystawcy certyfikatu nie sprawdzono."},
      {299, 4, "E-deklaracja Pit-38 została przetworzona poprawnie; wystawcy certyfikatu nie sprawdzono."},
      {300, 2, "System e-Deklaracji nie ma dokumentu o numerze referencyjnym "},
      // 200 with a receipt that says the document was not taken, or with none at all; a status
      // the gateway does not use.
      {200, 3, "System e-Deklaracji nie przyjął e-deklaracji Pit-38.", "200:odmowa"},
      {200, 2, "Bramka e-Deklaracji nie przekazała potwierdzenia dla e-deklaracji Pit-38.", "200:bezupo"},
      {999, 2, "Bramka e-Deklaracji nie przekazała potwierdzenia dla e-deklaracji Pit-38."},
      {99, 2, "Bramka e-Deklaracji nie przekazała potwierdzenia dla e-deklaracji Pit-38."},
  };
  for (int s : {301, 302, 303, 306, 399}) przypadki.push_back({s, 2, "E-deklaracja Pit-38 jest w trakcie przetwarzania."});
  for (int s = 400; s <= 425; ++s) przypadki.push_back({s, 3, "Błąd w czasie przetwarzania e-deklaracji Pit-38."});
  for (int s = 460; s <= 467; ++s) przypadki.push_back({s, 3, "Błąd w czasie przetwarzania e-deklaracji Pit-38."});
  przypadki.push_back({499, 3, "Błąd w czasie przetwarzania e-deklaracji Pit-38."});
  // One document sent (its own request answered "being processed"), then asked about once
  // for each status, the record put back to "sent" in between.
  std::string skrypt = "301";
  for (const auto& c : przypadki) skrypt += "," + (c.krok ? std::string(c.krok) : std::to_string(c.status));
  test::FalszywaBramka bramka({"--upo", skrypt});
  ASSERT_TRUE(bramka.uruchomiona());
  auto p = NowyPlan(bramka.adres());
  PodpiszDanymi(*p);
  Wyslij(*p);
  ASSERT_EQ(R().nStatus, 2) << wszystkie();
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.krok ? c.krok : std::to_string(c.status));
    R().nStatus = 2;
    R().nPV_Status = 301;
    R().cPV_Opis = "Dokument jest przetwarzany";
    R().cUPO.clear();
    komunikaty_->wyczysc();
    p->sprawdz();
    EXPECT_EQ(R().nStatus, c.stan) << wszystkie();
    EXPECT_EQ(ostatni().rfind(c.poczatek, 0), 0u) << ostatni();
    // The receipt that came is kept, a refusal's too.
    EXPECT_EQ(R().cUPO.empty(), c.stan != 4 && !(c.krok && std::string(c.krok) == "200:odmowa"));
    // The code and the gateway's words are the record's, and the window shows the code.
    EXPECT_EQ(R().nPV_Status, c.status);
    EXPECT_FALSE(R().cPV_Opis.empty());
    const auto o = p->OknoWysylkiUstawWynik();
    EXPECT_EQ(o.kod, std::to_string(c.status));
    EXPECT_EQ(o.opis.find("jest w trakcie przetwarzania. Brak dokumentu"), std::string::npos) << o.opis;
    if (c.status == 300) {
      EXPECT_NE(o.opis.find("nie ma dokumentu o tym numerze referencyjnym"), std::string::npos) << o.opis;
    }
  }
}

// A refused document asked about again, the request itself failing (100): the refusal's code
// and reasons stay, the failed request is said after them, and the state stays an error.
TEST_F(Plan, ZadanieBezOdpowiedziNieZmieniaWerdyktu) {
  test::FalszywaBramka bramka({"--upo", "401,100,101"});
  ASSERT_TRUE(bramka.uruchomiona());
  auto p = NowyPlan(bramka.adres());
  PodpiszDanymi(*p);
  Wyslij(*p);
  ASSERT_EQ(R().nStatus, 3) << wszystkie();
  const std::string odmowa = R().cPV_Opis;
  p->sprawdz();
  EXPECT_EQ(R().nStatus, 3);
  EXPECT_EQ(R().nPV_Status, 401);
  // The gateway's words end without a full stop: the sentence after them gets one.
  ASSERT_NE(odmowa.back(), '.');
  EXPECT_EQ(R().cPV_Opis.rfind(odmowa + ". Ostatnie żądanie potwierdzenia nie zostało przetworzone (status 100: ", 0), 0u)
      << R().cPV_Opis;
  EXPECT_EQ(ostatni().rfind("Bramka e-Deklaracji nie przetworzyła żądania potwierdzenia dla e-deklaracji Pit-38 (status 100).", 0),
            0u)
      << ostatni();
  // Failing again (101 this time, read as any failed request): one line of it, the latest.
  p->sprawdz();
  EXPECT_EQ(R().nStatus, 3);
  EXPECT_EQ(R().nPV_Status, 401);
  EXPECT_EQ(R().cPV_Opis, odmowa + ". Ostatnie żądanie potwierdzenia nie zostało przetworzone (status 101: Prześlij dokument "
                                   "ponownie).");
}

// Every status of the sending's table: a document being processed (301-399) is sent; 100,
// 101, 300 and the statuses the operation does not have leave it signed, and the record keeps
// the gateway's code and words, as it keeps the reason of an HTTP error.
TEST_F(Plan, StatusWysylkiWyznaczaStanIZostajeWRekordzie) {
  struct Przypadek {
    const char* krok;
    int stan;
    int kod;
    const char* powod;
  };
  const Przypadek przypadki[] = {
      {"100", 1, 100, "Bramka uznała komunikat za błędny"},
      {"101", 1, 101, "Bramka prosi o ponowne przesłanie dokumentu"},
      {"300", 1, 300, "Bramka nie otrzymała dokumentu (\"Brak dokumentu\")"},
      {"401", 1, 401, "Bramka odpowiedziała statusem, którego ta operacja nie przewiduje"},
      {"usterka", 1, 0, "błędem HTTP 500"},
      {"301", 2, 301, nullptr},
      {"302", 2, 302, nullptr},
      {"303", 2, 303, nullptr},
      {"306", 2, 306, nullptr},
  };
  std::string skrypt;
  for (const auto& c : przypadki) skrypt += (skrypt.empty() ? "" : ",") + std::string(c.krok);
  test::FalszywaBramka bramka({"--wysylka", skrypt, "--upo", "301"});
  ASSERT_TRUE(bramka.uruchomiona());
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.krok);
    zestawienie_->lista.front() = test::ZestawienieTestowe::NowyPit38();
    komunikaty_->wyczysc();
    auto p = NowyPlan(bramka.adres());
    PodpiszDanymi(*p);
    if (c.powod) {
      komunikaty_->odpowiadaj(true);
      p->wyslij();
      EXPECT_EQ(ostatni().rfind("Nie udało się wysłać e-deklaracji Pit-38.\r\r", 0), 0u) << ostatni();
      EXPECT_NE(ostatni().find(c.powod), std::string::npos) << ostatni();
      EXPECT_TRUE(R().cPV_RefID.empty());
      const auto o = p->OknoWysylkiUstawWynik();
      EXPECT_EQ(o.kod, c.kod ? std::to_string(c.kod) : std::string());
      EXPECT_NE(o.opis.find("Poprzednia wysyłka nie została przyjęta przez system e-Deklaracji:"), std::string::npos) << o.opis;
    } else {
      Wyslij(*p);
      EXPECT_FALSE(R().cPV_RefID.empty());
    }
    EXPECT_EQ(R().nStatus, c.stan) << wszystkie();
    if (c.kod) {
      EXPECT_EQ(R().nPV_Status, c.stan == 2 ? 301 : c.kod);  // a sending is followed by the request
    }
    EXPECT_FALSE(R().cPV_Opis.empty());
  }
}

// The receipt's signature: only a valid one confirms, and its signer is named; a receipt that
// is unsigned or was changed after signing is kept with "UPO bez ważnego podpisu", the record
// stays sent, and the request may be made again.
TEST_F(Plan, PodpisUpoDecydujeOPotwierdzeniu) {
  for (const char* tryb : {"brak", "zmieniony", "dobry"}) {
    SCOPED_TRACE(tryb);
    zestawienie_->lista.front() = test::ZestawienieTestowe::NowyPit38();
    komunikaty_->wyczysc();
    zestawienie_->kamienie.clear();
    test::FalszywaBramka bramka({"--upo-podpis", tryb});
    ASSERT_TRUE(bramka.uruchomiona());
    auto p = NowyPlan(bramka.adres());
    PodpiszDanymi(*p);
    Wyslij(*p);
    ASSERT_FALSE(R().cUPO.empty()) << wszystkie();
    const auto o = p->OknoWysylkiUstawWynik();
    if (std::string(tryb) == "dobry") {
      EXPECT_EQ(R().nStatus, 4) << wszystkie();
      EXPECT_EQ(ostatni().rfind(kPotwierdzona, 0), 0u) << ostatni();
      EXPECT_NE(ostatni().find("Właściciel certyfikatu: CN=e-Deklaracje test,O=Fałszywa bramka,C=PL"), std::string::npos);
      EXPECT_EQ(o.stan, "Potwierdzona, wystawcy certyfikatu nie sprawdzono");
      // No trusted issuer is set: intact, never plainly "valid".
      EXPECT_NE(o.opis.find("Podpis UPO nienaruszony; wystawcy certyfikatu nie sprawdzono."), std::string::npos) << o.opis;
      EXPECT_EQ(o.opis.find("prawidłowy"), std::string::npos) << o.opis;
      EXPECT_FALSE(o.ostrzezenie);
      EXPECT_TRUE(WeryfikujPodpisUPO(R().cUPO).wazny);
      // A second receipt beside the signed one is not covered by the signature.
      std::string dopisane = R().cUPO;
      dopisane.insert(dopisane.rfind("</ds:Signature>"), "<ds:Object><Potwierdzenie/></ds:Object>");
      EXPECT_FALSE(WeryfikujPodpisUPO(dopisane).wazny);
      continue;
    }
    EXPECT_EQ(R().nStatus, 2) << wszystkie();
    EXPECT_EQ(R().nPV_Status, 200);
    EXPECT_EQ(R().cPV_Opis.rfind("UPO bez ważnego podpisu: ", 0), 0u) << R().cPV_Opis;
    EXPECT_EQ(ostatni().rfind("Otrzymane UPO e-deklaracji Pit-38 nie ma ważnego podpisu.", 0), 0u) << ostatni();
    EXPECT_EQ(o.stan, "Wysłana, UPO bez ważnego podpisu");
    EXPECT_TRUE(o.ostrzezenie);
    EXPECT_EQ(o.ostrzezenieTekst.rfind("UPO bez ważnego podpisu: ", 0), 0u) << o.ostrzezenieTekst;
    EXPECT_EQ(zestawienie_->kamienie, (std::vector<std::string>{"100"}));
    // Asked again: the request goes out (the stored receipt does not block it).
    komunikaty_->wyczysc();
    p->sprawdz();
    EXPECT_EQ(R().nStatus, 2);
    EXPECT_EQ(bramka.dziennik().size(), 3u);
  }
}

// A receipt signed and of this very document that says Przyjeto false is the gateway's refusal:
// never "przetworzona poprawnie" nor "Potwierdzona", kept with its Blad texts, and a request
// after it is refused as for any processed document.
TEST_F(Plan, UpoZPrzyjetoFalseToOdmowaZBledami) {
  test::FalszywaBramka bramka({"--upo", "301,200:odmowa"});
  ASSERT_TRUE(bramka.uruchomiona());
  auto p = NowyPlan(bramka.adres());
  PodpiszDanymi(*p);
  Wyslij(*p);
  ASSERT_EQ(R().nStatus, 2) << wszystkie();
  komunikaty_->wyczysc();
  p->sprawdz();
  EXPECT_EQ(R().nStatus, 3) << wszystkie();
  EXPECT_EQ(wszystkie().find("przetworzona poprawnie"), std::string::npos) << wszystkie();
  EXPECT_EQ(ostatni().rfind("System e-Deklaracji nie przyjął e-deklaracji Pit-38.\r\rWedług UPO system e-Deklaracji nie "
                            "przyjął dokumentu (Przyjeto: false). Błędy: Niezgodność danych w części A z danymi w rejestrze; "
                            "Brak wymaganego załącznika.",
                            0),
            0u)
      << ostatni();
  EXPECT_EQ(zestawienie_->kamienie, (std::vector<std::string>{"100"}));
  const auto upo = PotwierdzenieUPO::Czytaj(R().cUPO);
  EXPECT_FALSE(upo.Przyjeto());
  EXPECT_EQ(upo.Bledy().size(), 2u);
  EXPECT_TRUE(WeryfikujPodpisUPO(R().cUPO).wazny);
  EXPECT_EQ(R().nPV_Status, 200);
  EXPECT_EQ(R().PobierzStatusDoListy(), "błąd w przetwarzaniu");
  const auto o = p->OknoWysylkiUstawWynik();
  EXPECT_EQ(o.stan, "Błąd w przetwarzaniu");
  EXPECT_NE(o.opis.find("Brak wymaganego załącznika"), std::string::npos) << o.opis;
  EXPECT_TRUE(o.ostrzezenie);
  EXPECT_EQ(o.ostrzezenieTekst.rfind("Według UPO system e-Deklaracji nie przyjął dokumentu", 0), 0u) << o.ostrzezenieTekst;
  // Kept through the set file and judged alike after reopening.
  zestawienie_->lista.front() = ZapisEDeklaracji::Odtworz(ZapisEDeklaracji::Zapisz(E()));
  EXPECT_EQ(p->OknoWysylkiUstawWynik().stan, "Błąd w przetwarzaniu");
  komunikaty_->wyczysc();
  p->sprawdz();
  EXPECT_EQ(ostatni(), "E-deklaracja Pit-38 została już przetworzona.");
  EXPECT_EQ(bramka.dziennik().size(), 3u);
  // "Wyślij" on the refused record: why it was refused, and how a corrected return is filed.
  komunikaty_->wyczysc();
  p->wyslij();
  // (The gateway's "processed" status is no part of a refusal the receipt gives.)
  EXPECT_EQ(ostatni().rfind("E-deklaracja Pit-38 została już wysłana, ale system e-Deklaracji jej nie przyjął: "
                            "Według UPO system e-Deklaracji nie przyjął dokumentu (Przyjeto: false). Błędy: Niezgodność "
                            "danych w części A z danymi w rejestrze; Brak wymaganego załącznika.\r\rTego dokumentu nie można "
                            "wysłać ponownie. Aby złożyć poprawioną e-deklarację, popraw formularz, utwórz e-deklarację "
                            "ponownie (\"Stwórz\"), podpisz ją i wyślij.",
                            0),
            0u)
      << ostatni();
  EXPECT_NE(ostatni().find("nowa e-deklaracja jest jego korektą: zaznacz w formularzu cel złożenia \"korekta zeznania\"."),
            std::string::npos)
      << ostatni();
  EXPECT_EQ(bramka.dziennik().size(), 3u);
}

// A receipt without Przyjeto is not valid against the receipts' schema: no verdict on the
// document at all, so never the gateway's refusal. The sending stays sent, the receipt is kept
// with its verdict, and asking again goes out (and here confirms).
TEST_F(Plan, UpoBezPrzyjetoToJeszczeBrakPotwierdzenia) {
  test::FalszywaBramka bramka({"--upo", "301,200:bezprzyjeto,200"});
  ASSERT_TRUE(bramka.uruchomiona());
  auto p = NowyPlan(bramka.adres());
  PodpiszDanymi(*p);
  Wyslij(*p);
  ASSERT_EQ(R().nStatus, 2) << wszystkie();
  komunikaty_->wyczysc();
  p->sprawdz();
  EXPECT_EQ(R().nStatus, 2) << wszystkie();
  EXPECT_TRUE(WeryfikujPodpisUPO(R().cUPO).wazny);
  EXPECT_TRUE(PotwierdzenieUPO::Czytaj(R().cUPO).Pole("Przyjeto").empty());
  EXPECT_EQ(R().oOcenaUPO.nStan, 2);
  EXPECT_NE(R().oOcenaUPO.cPowod.find("UPO jest nieprawidłowe (niezgodne ze schematem UPO_6_0.xsd)"), std::string::npos)
      << R().oOcenaUPO.cPowod;
  EXPECT_EQ(wszystkie().find("nie przyjął"), std::string::npos) << wszystkie();
  EXPECT_EQ(ostatni().rfind("Otrzymane UPO nie potwierdza e-deklaracji Pit-38.", 0), 0u) << ostatni();
  EXPECT_NE(ostatni().find("E-deklaracja pozostaje wysłana, bez potwierdzenia."), std::string::npos) << ostatni();
  const auto o = p->OknoWysylkiUstawWynik();
  EXPECT_EQ(o.stan, "Wysłana");
  EXPECT_TRUE(o.ostrzezenie);
  EXPECT_NE(o.ostrzezenieTekst.find("niezgodne ze schematem UPO_6_0.xsd"), std::string::npos) << o.ostrzezenieTekst;
  // Said in Polish, as the program's verdict on the receipt, not as the gateway's answer.
  EXPECT_NE(o.opis.find("Ocena otrzymanego UPO: UPO jest nieprawidłowe (niezgodne ze schematem UPO_6_0.xsd): brak pola "
                        "Przyjeto, które mówi, czy dokument przyjęto."),
            std::string::npos)
      << o.opis;
  EXPECT_EQ(o.opis.find("Ostatnia odpowiedź bramki: UPO"), std::string::npos) << o.opis;
  EXPECT_EQ(o.opis.find("Expected"), std::string::npos) << o.opis;
  EXPECT_EQ(zestawienie_->kamienie, (std::vector<std::string>{"100"}));
  // Kept through the set file; asked again, the request goes out.
  zestawienie_->lista.front() = ZapisEDeklaracji::Odtworz(ZapisEDeklaracji::Zapisz(E()));
  EXPECT_EQ(R().oOcenaUPO.nStan, 2);
  komunikaty_->wyczysc();
  p->sprawdz();
  EXPECT_EQ(bramka.dziennik().size(), 4u);
  EXPECT_EQ(R().nStatus, 4) << wszystkie();
  EXPECT_EQ(ostatni().rfind(kPotwierdzona, 0), 0u) << ostatni();
}

// An unsigned receipt, then a request answered 300 without one: the receipt received stays in
// the record with its verdict (and through the set file) until a later one replaces it.
TEST_F(Plan, NiepodpisaneUpoZostajePoOdpowiedziBezUpo) {
  test::FalszywaBramka bramka({"--upo", "301,200:bezpodpisu,300,200"});
  ASSERT_TRUE(bramka.uruchomiona());
  auto p = NowyPlan(bramka.adres());
  PodpiszDanymi(*p);
  Wyslij(*p);
  ASSERT_EQ(R().nStatus, 2) << wszystkie();
  p->sprawdz();
  ASSERT_EQ(R().nStatus, 2) << wszystkie();
  const std::string niepodpisane = R().cUPO;
  ASSERT_FALSE(niepodpisane.empty());
  ASSERT_FALSE(MaPodpisXml(niepodpisane));
  const OcenaUPOZachowana ocena = R().oOcenaUPO;
  EXPECT_EQ(ocena.nPodpis, 0);
  p->sprawdz();
  EXPECT_EQ(R().nStatus, 2) << wszystkie();
  EXPECT_EQ(R().nPV_Status, 300);
  EXPECT_EQ(R().cUPO, niepodpisane);
  EXPECT_EQ(R().oOcenaUPO, ocena);
  auto o = p->OknoWysylkiUstawWynik();
  EXPECT_EQ(o.stan, "Wysłana, UPO bez ważnego podpisu");
  EXPECT_NE(o.opis.find("Otrzymane UPO nie ma ważnego podpisu i nie potwierdza jej złożenia"), std::string::npos) << o.opis;
  EXPECT_EQ(o.ostrzezenieTekst.rfind("UPO bez ważnego podpisu: UPO nie jest podpisane.", 0), 0u) << o.ostrzezenieTekst;
  zestawienie_->lista.front() = ZapisEDeklaracji::Odtworz(ZapisEDeklaracji::Zapisz(E()));
  EXPECT_EQ(R().cUPO, niepodpisane);
  EXPECT_EQ(R().oOcenaUPO, ocena);
  // The next receipt replaces it, with a verdict of its own.
  p->sprawdz();
  EXPECT_EQ(R().nStatus, 4) << wszystkie();
  EXPECT_NE(R().cUPO, niepodpisane);
  EXPECT_EQ(R().oOcenaUPO.nStan, 4);
  EXPECT_EQ(R().oOcenaUPO.nPodpis, 1);
}

// requestUPO answered 101 after a sending the gateway took (301): the request failed, the
// sending stands: state, reference number and address are kept, the code and words of the
// answer are added with the earlier one as one line, and "Wyślij" does not send again.
TEST_F(Plan, Zadanie101PoWysylce301ZostawiaWysylke) {
  test::FalszywaBramka bramka({"--upo", "301,101"});
  ASSERT_TRUE(bramka.uruchomiona());
  auto p = NowyPlan(bramka.adres());
  PodpiszDanymi(*p);
  Wyslij(*p);
  ASSERT_EQ(R().nStatus, 2) << wszystkie();
  const std::string numer = R().cPV_RefID;
  komunikaty_->wyczysc();
  p->sprawdz();
  EXPECT_EQ(R().nStatus, 2);
  EXPECT_EQ(R().cPV_RefID, numer);
  EXPECT_EQ(R().cAdresBramki, bramka.adres());
  EXPECT_EQ(R().nPV_Status, 101);
  EXPECT_EQ(R().cPV_Opis, "Prześlij dokument ponownie. Poprzednia odpowiedź bramki (status 301): Dokument jest przetwarzany, "
                          "sprawdź wynik później.");
  const auto o = p->OknoWysylkiUstawWynik();
  EXPECT_EQ(o.stan, "Wysłana");
  EXPECT_EQ(o.kod, "101");
  EXPECT_EQ(o.refId, numer);
  EXPECT_EQ(o.url, bramka.adres());
  EXPECT_EQ(o.opis.find("Poprzednia wysyłka nie została przyjęta"), std::string::npos) << o.opis;
  // The gateway's "send it again" is quoted, said for what it means on a request, and the text
  // ends with what to do: ask again, not send again.
  EXPECT_NE(o.opis.find("Na ostatnie żądanie potwierdzenia bramka odpowiedziała statusem 101: \u201ePrześlij dokument "
                        "ponownie\u201d. Poprzednia odpowiedź bramki (status 301)"),
            std::string::npos)
      << o.opis;
  EXPECT_TRUE(o.opis.ends_with("nie należy jej wysyłać ponownie. Poproś o potwierdzenie ponownie później.")) << o.opis;
  EXPECT_NE(wszystkie().find("status 101 oznacza tylko, że bramka nie przetworzyła żądania"), std::string::npos)
      << wszystkie();
  komunikaty_->wyczysc();
  komunikaty_->odpowiadaj(true);
  p->wyslij();
  EXPECT_EQ(ostatni(), "E-deklaracja Pit-38 została już wysłana.");
  EXPECT_EQ(R().cPV_RefID, numer);
  EXPECT_EQ(bramka.dziennik().size(), 3u);  // the sending and the two requests, nothing sent again
}

// The receipt's signer judged against the trusted issuers of the settings (a CA made for the
// run): a self-made certificate confirms nothing, one of the trusted issuer's confirms and is
// "prawidłowy", and with no issuer set the signature is intact, its issuer unchecked. The
// system's own CAs (SSL_CERT_FILE naming the signer's CA, as any public CA would be) vouch for
// nothing: a receipt signed with a certificate any public CA gave is not the gateway's.
TEST_F(Plan, PodpisUpoOcenianyWzgledemZaufanychWystawcow) {
  test::CertyfikatTestowy ca(folder_ / "ca");
  ASSERT_TRUE(ca.gotowy);
  const std::vector<std::string> kluczCa = {"--upo-klucz", (ca.folder / "p.key").string(), "--upo-certyfikat",
                                            (ca.folder / "p.pem").string()};
  struct Przypadek {
    const char* nazwa;
    bool kluczOdCa;
    fs::path wystawcy;
    int stan;
    std::string opis;  // the window's words on the receipt's signature
    bool caSystemu = false;  // the signer's CA among the system's trusted CAs while the receipt is judged
  };
  const Przypadek przypadki[] = {
      // The issuer file read and not trusting the signer is named, as is the signer.
      {"własny certyfikat bramki", false, ca.ca, 2,
       "UPO bez ważnego podpisu: Plik zaufanych wystawców UPO " + (ca.folder / "ca.pem").string() +
           " nie uznaje wystawcy certyfikatu podpisu UPO (CN=e-Deklaracje test"},
      {"certyfikat od zaufanego wystawcy", true, ca.ca, 4, "Podpis UPO jest prawidłowy. UPO podpisał:"},
      {"wystawca spoza zaufanych", true, ca.obcyCa, 2,
       "obcy.pem nie uznaje wystawcy certyfikatu podpisu UPO (CN=Jan Testowy,C=PL, wystawca CN=Testowe CA)."},
      {"bez zaufanych wystawców", true, {}, 4, "Podpis UPO nienaruszony; wystawcy certyfikatu nie sprawdzono. UPO podpisał:"},
      {"plik wystawców nie istnieje", true, folder_ / "brak.pem", 2, "Nie udało się wczytać zaufanych wystawców UPO z pliku"},
      {"wystawca zaufany tylko przez system", true, ca.obcyCa, 2,
       "obcy.pem nie uznaje wystawcy certyfikatu podpisu UPO (CN=Jan Testowy,C=PL, wystawca CN=Testowe CA).", true},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    zestawienie_->lista.front() = test::ZestawienieTestowe::NowyPit38();
    komunikaty_->wyczysc();
    std::vector<std::string> opcje = {"--upo", "301,200"};
    if (c.kluczOdCa) opcje.insert(opcje.end(), kluczCa.begin(), kluczCa.end());
    test::FalszywaBramka bramka(opcje);
    ASSERT_TRUE(bramka.uruchomiona());
    UstawieniaPlanu u = NowyPlan(bramka.adres())->ustawienia();
    u.bramka.wystawcyUpo = c.wystawcy;
    PlanEDeklaracji p(zestawienie_, u);
    p.Zaznacz(0);
    PodpiszDanymi(p);
    Wyslij(p);
    ASSERT_EQ(R().nStatus, 2) << wszystkie();
    if (c.caSystemu) {
      ::setenv("SSL_CERT_FILE", ca.ca.c_str(), 1);
      ::setenv("SSL_CERT_DIR", ca.folder.c_str(), 1);
    }
    p.sprawdz();
    ::unsetenv("SSL_CERT_FILE");
    ::unsetenv("SSL_CERT_DIR");
    EXPECT_EQ(R().nStatus, c.stan) << wszystkie();
    EXPECT_FALSE(R().cUPO.empty());
    const auto o = p.OknoWysylkiUstawWynik();
    const std::string okno = o.opis + "\n" + o.ostrzezenieTekst;
    EXPECT_NE(okno.find(c.opis), std::string::npos) << okno;
    EXPECT_EQ(o.stan, c.stan != 4            ? "Wysłana, UPO bez ważnego podpisu"
                      : c.wystawcy.empty() ? "Potwierdzona, wystawcy certyfikatu nie sprawdzono"
                                           : "Potwierdzona");
    EXPECT_EQ(o.ostrzezenie, c.stan != 4);
    if (c.stan == 4) {
      EXPECT_NE(ostatni().find(c.opis), std::string::npos) << ostatni();
      // The record says it too, and the window once.
      EXPECT_NE(R().cPV_Opis.find(c.opis), std::string::npos) << R().cPV_Opis;
      EXPECT_EQ(o.opis.find("Podpis UPO"), o.opis.rfind("Podpis UPO")) << o.opis;
      if (c.kluczOdCa) {
        EXPECT_NE(ostatni().find("Właściciel certyfikatu: CN=Jan Testowy,C=PL\rWystawca: CN=Testowe CA"), std::string::npos)
            << ostatni();
      }
    } else
      EXPECT_EQ(ostatni().rfind("Otrzymane UPO e-deklaracji Pit-38 nie ma ważnego podpisu.", 0), 0u) << ostatni();
  }
}

// An unsigned receipt, then one signed but of another document: the window and the record
// describe the last one only, and the earlier answer stays as one line.
TEST_F(Plan, OdrzuconeUpoPoNiepodpisanymOpisujeOstatnie) {
  test::FalszywaBramka bramka({"--upo", "301,200:bezpodpisu,200:innyskrot,200:innyskrot"});
  ASSERT_TRUE(bramka.uruchomiona());
  auto p = NowyPlan(bramka.adres());
  PodpiszDanymi(*p);
  Wyslij(*p);
  ASSERT_EQ(R().nStatus, 2) << wszystkie();
  p->sprawdz();
  ASSERT_EQ(R().nStatus, 2);
  EXPECT_EQ(p->OknoWysylkiUstawWynik().ostrzezenieTekst.rfind("UPO bez ważnego podpisu: UPO nie jest podpisane.", 0), 0u);
  for (int raz = 0; raz < 2; ++raz) {
    SCOPED_TRACE(raz);
    p->sprawdz();
    EXPECT_EQ(R().nStatus, 2);
    EXPECT_TRUE(MaPodpisXml(R().cUPO));
    const auto o = p->OknoWysylkiUstawWynik();
    EXPECT_EQ(o.stan, "Wysłana");
    EXPECT_TRUE(o.ostrzezenie);
    EXPECT_EQ(o.ostrzezenieTekst.rfind("Skrót w UPO (", 0), 0u) << o.ostrzezenieTekst;
    EXPECT_EQ(o.ostrzezenieTekst.find(kUpoBezPodpisu), std::string::npos) << o.ostrzezenieTekst;
    const std::string dotad = raz == 0 ? "UPO bez ważnego podpisu: UPO nie jest podpisane."
                                       : "UPO nie potwierdza wysłanego dokumentu: skrót dokumentu w UPO różni się od skrótu "
                                         "wysłanego dokumentu.";
    EXPECT_EQ(R().cPV_Opis, "UPO nie potwierdza wysłanego dokumentu: skrót dokumentu w UPO różni się od skrótu wysłanego "
                            "dokumentu. Poprzednia odpowiedź bramki (status 200): " + dotad);
  }
}

// sendDocument 301 without a reference number: the gateway may hold the document, so the next
// sending warns of a duplicate; that sending cut off after the document went out keeps no code
// of the answer before.
TEST_F(Plan, Wysylka301BezNumeruIPrzerwanaPoNiej) {
  test::FalszywaBramka bramka({"--wysylka", "301,czas", "--numer", ""});
  ASSERT_TRUE(bramka.uruchomiona());
  auto p = NowyPlan(bramka.adres(), std::chrono::seconds(10));
  PodpiszDanymi(*p);
  komunikaty_->odpowiadaj(true);
  p->wyslij();
  EXPECT_EQ(R().nStatus, 1);
  EXPECT_TRUE(R().lMoglaDotrzec);
  EXPECT_EQ(R().nPV_Status, 301);
  EXPECT_TRUE(R().cPV_RefID.empty());
  EXPECT_NE(ostatni().find("Ponowna wysyłka może zostać odrzucona jako duplikat (status 411)."), std::string::npos) << ostatni();
  auto o = p->OknoWysylkiUstawWynik();
  EXPECT_EQ(o.stan, "Nie wysłana, mogła dotrzeć");
  EXPECT_EQ(o.kod, "301");

  komunikaty_->wyczysc();
  komunikaty_->odpowiadaj(true);  // the duplicate warning
  komunikaty_->odpowiadaj(true);  // the sending question
  p->wyslij();
  ASSERT_GE(komunikaty().size(), 2u);
  EXPECT_EQ(komunikaty().front().tekst.rfind("Poprzednie wysyłanie e-deklaracji Pit-38 zostało przerwane", 0), 0u) << wszystkie();
  EXPECT_EQ(R().nStatus, 1);
  EXPECT_TRUE(R().lMoglaDotrzec);
  EXPECT_EQ(R().nPV_Status, 0);
  o = p->OknoWysylkiUstawWynik();
  EXPECT_EQ(o.stan, "Wysyłanie przerwane");
  EXPECT_EQ(o.kod, "");
  EXPECT_EQ(o.opis.find("301"), std::string::npos) << o.opis;
}

// A gateway that takes the connection and never answers, cut short with "Przerwij": the wait
// ends long before the time-out, the record says the document may have reached the gateway
// (the whole request went out), keeps that through the set file, and the next sending warns
// about a duplicate before it asks anything else; a sending the gateway takes clears it.
TEST_F(Plan, PrzerwanaWysylkaMoglaDotrzecIOstrzegaPrzedDuplikatem) {
  test::FalszywaBramka cisza({"--wysylka", "czas"});
  ASSERT_TRUE(cisza.uruchomiona());
  UstawieniaPlanu u = NowyPlan(cisza.adres())->ustawienia();
  std::chrono::steady_clock::duration trwalo{};
  u.czekaj = [&trwalo, &cisza](const std::string&, const std::function<void()>& praca, std::atomic<bool>* przerwij) {
    ASSERT_NE(przerwij, nullptr);
    const auto start = std::chrono::steady_clock::now();
    // The user gives up once the gateway holds the whole request, however long it took to get
    // there.
    std::thread uzytkownik([przerwij, &cisza] {
      const auto dosc = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (cisza.dziennik().empty() && std::chrono::steady_clock::now() < dosc)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      *przerwij = true;
    });
    praca();
    uzytkownik.join();
    trwalo = std::chrono::steady_clock::now() - start;
  };
  auto p = std::make_unique<PlanEDeklaracji>(zestawienie_, u);
  p->Zaznacz(0);
  PodpiszDanymi(*p);
  komunikaty_->odpowiadaj(true);
  p->wyslij();
  EXPECT_LT(trwalo, std::chrono::seconds(30));
  EXPECT_EQ(ostatni(),
            "Przerwano wysyłanie e-deklaracji Pit-38 po przesłaniu całego dokumentu.\r\rDokument mógł dotrzeć do systemu "
            "e-Deklaracji, ale bramka nie podała numeru referencyjnego, więc nie wiadomo, czy go przyjęła. Ponowna wysyłka "
            "może zostać odrzucona jako duplikat (status 411).");
  EXPECT_EQ(R().nStatus, 1);
  EXPECT_TRUE(R().lMoglaDotrzec);
  EXPECT_TRUE(R().cPV_RefID.empty());
  EXPECT_EQ(R().PobierzStatusDoListy(), "podpisana, wysyłanie przerwane (mogła dotrzeć do bramki)");
  EXPECT_TRUE(ZapisEDeklaracji::Odtworz(ZapisEDeklaracji::Zapisz(E()))->oWysylka->lMoglaDotrzec);

  test::FalszywaBramka bramka;
  auto dalej = NowyPlan(bramka.adres());
  PodpiszDanymi(*dalej);
  // "No" to the warning: nothing goes out.
  komunikaty_->wyczysc();
  komunikaty_->odpowiadaj(false);
  dalej->wyslij();
  ASSERT_FALSE(komunikaty().empty());
  EXPECT_EQ(komunikaty().front().tekst.rfind("Poprzednie wysyłanie e-deklaracji Pit-38 zostało przerwane", 0), 0u)
      << wszystkie();
  EXPECT_EQ(R().nStatus, 1);
  // "Yes" to it, to the sending and "no" to saving: sent and confirmed, the warning over.
  komunikaty_->wyczysc();
  komunikaty_->odpowiadaj(true);
  Wyslij(*dalej);
  EXPECT_EQ(R().nStatus, 4) << wszystkie();
  EXPECT_FALSE(R().lMoglaDotrzec);
  EXPECT_FALSE(R().cPV_RefID.empty());
}

// Cut short before anything went out the sending plainly did not happen; an interrupted UPO
// request changes nothing of the record.
TEST_F(Plan, PrzerwanieZanimDokumentWyszedlIPrzerwaneUpo) {
  test::FalszywaBramka bramka({"--upo", "czas"});
  ASSERT_TRUE(bramka.uruchomiona());
  UstawieniaPlanu u = NowyPlan(bramka.adres())->ustawienia();
  bool odRazu = true;
  u.czekaj = [&odRazu](const std::string&, const std::function<void()>& praca, std::atomic<bool>* przerwij) {
    if (odRazu) *przerwij = true;
    std::thread uzytkownik([przerwij] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      *przerwij = true;
    });
    praca();
    uzytkownik.join();
  };
  auto p = std::make_unique<PlanEDeklaracji>(zestawienie_, u);
  p->Zaznacz(0);
  PodpiszDanymi(*p);
  komunikaty_->odpowiadaj(true);
  p->wyslij();
  EXPECT_EQ(ostatni(), "Przerwano wysyłanie e-deklaracji Pit-38.\r\rDokument nie został przesłany do systemu e-Deklaracji.");
  EXPECT_EQ(R().nStatus, 1);
  EXPECT_FALSE(R().lMoglaDotrzec);

  // Sent for real, then the receipt asked for and cut short while the gateway keeps silence.
  odRazu = false;
  u.czekaj = [](const std::string& tekst, const std::function<void()>& praca, std::atomic<bool>* przerwij) {
    std::thread uzytkownik([przerwij, upo = tekst.rfind("Trwa pobieranie", 0) == 0] {
      if (!upo) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      *przerwij = true;
    });
    praca();
    uzytkownik.join();
  };
  p = std::make_unique<PlanEDeklaracji>(zestawienie_, u);
  p->Zaznacz(0);
  komunikaty_->wyczysc();
  Wyslij(*p);
  EXPECT_EQ(R().nStatus, 2) << wszystkie();
  const EDeklaracjaWysylka przed = R();
  EXPECT_EQ(ostatni(), "Przerwano pobieranie potwierdzenia (UPO) e-deklaracji Pit-38.\r\rStan e-deklaracji nie zmienił "
                       "się; o potwierdzenie możesz poprosić ponownie.");
  p->sprawdz();
  EXPECT_EQ(R().nStatus, przed.nStatus);
  EXPECT_EQ(R().cPV_RefID, przed.cPV_RefID);
  EXPECT_EQ(R().cUPO, przed.cUPO);
  EXPECT_EQ(R().cPV_Opis, przed.cPV_Opis);
}

TEST_F(Plan, BramkaBezOdpowiedziLubZSmieciemNicNieOznacza) {
  for (const char* krok : {"czas", "smiec", "usterka", "100", "999"}) {
    SCOPED_TRACE(krok);
    zestawienie_->lista.front() = test::ZestawienieTestowe::NowyPit38();
    komunikaty_->wyczysc();
    test::FalszywaBramka bramka({"--wysylka", krok});
    const bool cisza = std::string(krok) == "czas";
    // Long enough for the whole document to go out on a loaded machine: only then may it
    // have arrived.
    auto p = cisza ? NowyPlan(bramka.adres(), std::chrono::seconds(10)) : NowyPlan(bramka.adres());
    PodpiszDanymi(*p);
    Wyslij(*p);
    EXPECT_EQ(R().nStatus, 1);
    EXPECT_TRUE(R().cPV_RefID.empty());
    EXPECT_TRUE(R().cAdresBramki.empty());
    // Nothing was taken: no date of sending, neither here nor in the saved set.
    EXPECT_EQ(R().dDataWyslania, Data{});
    EXPECT_TRUE(R().cCzasWyslania.empty());
    EXPECT_EQ(ZapisEDeklaracji::Odtworz(ZapisEDeklaracji::Zapisz(E()))->oWysylka->dDataWyslania, Data{});
    EXPECT_EQ(ostatni().rfind("Nie udało się wysłać e-deklaracji Pit-38.\r\r", 0), 0u) << ostatni();
    // Only the gateway that kept silence after the whole document arrived may have taken it;
    // every other one answered, and its answer says it did not.
    EXPECT_EQ(R().lMoglaDotrzec, cisza);
  }
  // No gateway at all, then the retry to a working one succeeds.
  komunikaty_->wyczysc();
  auto p = NowyPlan("http://127.0.0.1:" + std::to_string(test::WolnyPort()) + "/uslugi/dokumenty");
  Wyslij(*p);
  EXPECT_EQ(R().nStatus, 1);
  EXPECT_EQ(ostatni(), "Nie udało się wysłać e-deklaracji Pit-38.\r\rNie udało się połączyć z bramką e-Deklaracji (serwer "
                       "nie przyjmuje połączenia). Sprawdź połączenie z internetem i spróbuj ponownie.");
  test::FalszywaBramka bramka;
  komunikaty_->wyczysc();
  p = NowyPlan(bramka.adres());
  Wyslij(*p);
  EXPECT_EQ(R().nStatus, 4) << wszystkie();
  EXPECT_EQ(R().dDataWyslania, Data::dzisiaj());
  EXPECT_FALSE(R().cCzasWyslania.empty());
}

// The reference number the gateway gives is kept only within the length its receipts carry
// (240 characters): a longer one is no answer of the gateway, and nothing is stored.
TEST_F(Plan, NumerReferencyjnyPonadDlugoscOdrzucany) {
  for (const auto& [dlugosc, przyjety] : {std::pair<int, bool>{240, true}, {241, false}, {1 << 20, false}}) {
    SCOPED_TRACE(dlugosc);
    zestawienie_->lista.front() = test::ZestawienieTestowe::NowyPit38();
    komunikaty_->wyczysc();
    test::FalszywaBramka bramka({"--numer", "x" + std::to_string(dlugosc), "--upo", "300"});
    ASSERT_TRUE(bramka.uruchomiona());
    auto p = NowyPlan(bramka.adres());
    PodpiszDanymi(*p);
    Wyslij(*p);
    if (przyjety) {
      EXPECT_EQ(R().nStatus, 2) << wszystkie();
      EXPECT_EQ(R().cPV_RefID, std::string(240, 'a'));
    } else {
      EXPECT_EQ(R().nStatus, 1);
      EXPECT_TRUE(R().cPV_RefID.empty());
      EXPECT_NE(ostatni().find("bramka nadaje numery najwyżej 240"), std::string::npos) << ostatni().substr(0, 300);
    }
  }
}

// A receipt whose digest is the document's but whose reference number is another one: a
// duplicate was sent. "Tak" takes the receipt's number, "Nie" keeps the stored one; confirmed
// either way. A receipt with an empty or no number is no receipt of this document: no
// question, not confirmed.
TEST_F(Plan, UpoZInnymPustymLubBezNumeru) {
  struct Przypadek {
    const char* numerUpo;
    std::optional<bool> odpowiedz;  // none: no question may be asked
    int stan;
  };
  const Przypadek przypadki[] = {
      {"inny-numer-duplikatu", true, 4},
      {"inny-numer-duplikatu", false, 4},
      {"", std::nullopt, 2},
      {"brak", std::nullopt, 2},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(std::string(c.numerUpo) + (c.odpowiedz ? (*c.odpowiedz ? " tak" : " nie") : ""));
    zestawienie_->lista.front() = test::ZestawienieTestowe::NowyPit38();
    zestawienie_->kamienie.clear();
    komunikaty_->wyczysc();
    test::FalszywaBramka bramka({"--upo", "301,200", "--numer-upo", c.numerUpo});
    ASSERT_TRUE(bramka.uruchomiona());
    auto p = NowyPlan(bramka.adres());
    PodpiszDanymi(*p);
    Wyslij(*p);
    ASSERT_EQ(R().nStatus, 2) << wszystkie();
    const std::string wyslany = R().cPV_RefID;
    komunikaty_->wyczysc();
    if (c.odpowiedz) komunikaty_->odpowiadaj(*c.odpowiedz);
    p->sprawdz();
    EXPECT_EQ(R().nStatus, c.stan) << wszystkie();
    EXPECT_EQ(komunikaty_->bezOdpowiedzi(), 0);
    int pytan = 0;
    for (const auto& w : komunikaty())
      if (w.rodzaj == Rodzaj::Pytanie) ++pytan;
    EXPECT_EQ(pytan, c.odpowiedz ? 1 : 0) << wszystkie();
    if (c.stan == 4) {
      EXPECT_EQ(R().cPV_RefID, *c.odpowiedz ? std::string(c.numerUpo) : wyslany);
      EXPECT_FALSE(R().cUPO.empty());
      EXPECT_EQ(ostatni().rfind(kPotwierdzona, 0), 0u) << ostatni();
      EXPECT_EQ(zestawienie_->kamienie, (std::vector<std::string>{"100", "200"}));
    } else {
      EXPECT_EQ(R().cPV_RefID, wyslany);
      // The record describes this receipt; the code and words before it are kept after the
      // reason, as one line with its full stop.
      EXPECT_FALSE(R().cUPO.empty());
      EXPECT_EQ(ostatni(), "Otrzymane UPO nie potwierdza e-deklaracji Pit-38.\r\rUPO nie podaje numeru referencyjnego "
                           "wysłanego dokumentu. Poprzednia odpowiedź bramki (status 301): Dokument jest przetwarzany, "
                           "sprawdź wynik później.\r\rE-deklaracja pozostaje wysłana, bez potwierdzenia.");
      EXPECT_EQ(R().nPV_Status, 200);
      EXPECT_EQ(p->OknoWysylkiUstawWynik().kod, "200");
      EXPECT_EQ(zestawienie_->kamienie, (std::vector<std::string>{"100"}));
    }
  }
}

TEST_F(Plan, ZadanieUpoBezOdpowiedziZostawiaWyslana) {
  // The message says what went wrong: the kind of transport failure.
  const std::pair<const char*, const char*> przypadki[] = {
      {"smiec", "Nie można odczytać odpowiedzi bramki e-Deklaracji: odpowiedź nie jest poprawnym dokumentem XML."},
      {"czas", "Bramka e-Deklaracji nie odpowiedziała w wyznaczonym czasie. Spróbuj ponownie później."},
  };
  for (const auto& [krok, przyczyna] : przypadki) {
    SCOPED_TRACE(krok);
    zestawienie_->lista.front() = test::ZestawienieTestowe::NowyPit38();
    komunikaty_->wyczysc();
    const bool cisza = std::string(krok) == "czas";
    // The silent gateway is asked again, after a sending given its full time, by a plan whose
    // time-out is short: the request the sending makes itself answers "in progress".
    test::FalszywaBramka bramka({"--upo", cisza ? "301,czas" : krok});
    auto p = NowyPlan(bramka.adres());
    PodpiszDanymi(*p);
    Wyslij(*p);
    if (cisza) {
      ASSERT_EQ(R().nStatus, 2) << wszystkie();
      komunikaty_->wyczysc();
      NowyPlan(bramka.adres(), std::chrono::seconds(2))->sprawdz();
    }
    EXPECT_EQ(R().nStatus, 2);
    EXPECT_FALSE(R().cPV_RefID.empty());
    EXPECT_EQ(ostatni(), "Niepowodzenie podczas żądania potwierdzenia dla e-deklaracji Pit-38.\r\rBłąd w czasie komunikacji.\r\r" +
                             std::string(przyczyna));
  }
}

// The gateway answered, but with a status it does not use, or "processed" without a receipt:
// no failure of the connection, and the state, number, address and the last receipt stay.
TEST_F(Plan, NieznanyStatusLubPotwierdzenieBezUpoNieSaBlademKomunikacji) {
  const std::pair<const char*, const char*> przypadki[] = {
      {"999", "Bramka e-Deklaracji zwróciła nieznany status 999 – Status fałszywej bramki 999."},
      {"200:bezupo", "Bramka e-Deklaracji odpowiedziała (status 200 – Przetwarzanie zakończone poprawnie, UPO jest dostępne), "
                     "ale bramka nie przekazała UPO mimo statusu 200."},
  };
  for (const auto& [krok, przyczyna] : przypadki) {
    SCOPED_TRACE(krok);
    zestawienie_->lista.front() = test::ZestawienieTestowe::NowyPit38();
    komunikaty_->wyczysc();
    test::FalszywaBramka bramka({"--upo", std::string("301,") + krok});
    auto p = NowyPlan(bramka.adres());
    PodpiszDanymi(*p);
    Wyslij(*p);
    ASSERT_EQ(R().nStatus, 2) << wszystkie();
    const EDeklaracjaWysylka przed = R();
    p->sprawdz();
    EXPECT_EQ(ostatni(), "Bramka e-Deklaracji nie przekazała potwierdzenia dla e-deklaracji Pit-38.\r\r" + std::string(przyczyna) +
                             "\r\rStan e-deklaracji się nie zmienił. Poproś o potwierdzenie ponownie później.");
    EXPECT_EQ(wszystkie().find("Błąd w czasie komunikacji"), std::string::npos);
    EXPECT_EQ(R().nStatus, 2);
    EXPECT_EQ(R().cPV_RefID, przed.cPV_RefID);
    EXPECT_EQ(R().cAdresBramki, przed.cAdresBramki);
    EXPECT_EQ(R().nPV_Status, std::atoi(krok));
    EXPECT_EQ(R().cPV_Opis, std::string(przyczyna) + " Poprzednia odpowiedź bramki (status 301): Dokument jest przetwarzany, "
                                                     "sprawdź wynik później.");
  }
}

TEST_F(Plan, UpoInnegoDokumentuNiePotwierdza) {
  test::FalszywaBramka bramka({"--upo", "301,200"});
  auto p = NowyPlan(bramka.adres());
  PodpiszDanymi(*p);
  Wyslij(*p);
  ASSERT_EQ(R().nStatus, 2);
  // The record holds another document than the one the gateway received.
  R().cDokumentPodpisany = KodujBase64(*DekodujBase64(R().cDokumentPodpisany) + " ");
  p->sprawdz();
  EXPECT_EQ(R().nStatus, 2);
  EXPECT_FALSE(R().cUPO.empty());
  EXPECT_EQ(ostatni().rfind("Otrzymane UPO nie potwierdza e-deklaracji Pit-38.", 0), 0u) << ostatni();
  EXPECT_EQ(zestawienie_->kamienie, (std::vector<std::string>{"100"}));
}

TEST_F(Plan, OdmowyWedlugStanu) {
  auto p = NowyPlan("http://127.0.0.1:1/uslugi/dokumenty");
  p->wyslij();
  EXPECT_EQ(ostatni(), "E-deklaracja Pit-38 nie została jeszcze podpisana.");
  p->sprawdz();
  EXPECT_EQ(ostatni(), "E-deklaracja Pit-38 nie została jeszcze wysłana.");
  R().nStatus = 2;
  p->wyslij();
  EXPECT_EQ(ostatni(), "E-deklaracja Pit-38 została już wysłana.");
  p->podpiszPodpisem();
  EXPECT_EQ(ostatni(), "Nie można podpisać wysłanej e-deklaracji Pit-38.");
  // A receipt that confirms nothing (here unsigned and empty) settles nothing, whatever state
  // the record gives: the receipt may be asked for again.
  R().nStatus = 4;
  R().cUPO = "<Potwierdzenie/>";
  p->sprawdz();
  EXPECT_EQ(ostatni().rfind("Niepowodzenie podczas żądania potwierdzenia dla e-deklaracji Pit-38.", 0), 0u) << ostatni();
  EXPECT_EQ(p->PodpisPrzyciskuWielofunkcyjnego(), "Stan wysyłki");
  p->Zaznacz(std::nullopt);
  komunikaty_->wyczysc();
  p->wyslij();
  p->zmienStanWyslania();
  EXPECT_TRUE(komunikaty().empty());
}

// A document the set's data leave without a position its schema requires (a country named
// without a code) carries the remark that stops it: it is not signed, written or sent, and the
// user reads the remark's own words; the set file keeps the remark as such.
TEST_F(Plan, UwagaBlokujacaZatrzymujePodpisZapisIWysylke) {
  const std::string uwaga =
      "PIT/ZG nr 1 podatnika: nie rozpoznano państwa \"Atlantyda\" (poz. 6). Popraw je przed podpisaniem e-deklaracji.";
  E().aUwagi.push_back(uwaga);
  E().aBlokady.push_back(uwaga);
  std::shared_ptr<EDeklaracja> odczytana = ZapisEDeklaracji::Odtworz(ZapisEDeklaracji::Zapisz(E()));
  ASSERT_NE(odczytana, nullptr);
  EXPECT_EQ(odczytana->aBlokady, std::vector<std::string>{uwaga});

  auto p = NowyPlan("http://127.0.0.1:1/uslugi/dokumenty");
  const auto odmowa = [&](const char* czynnosc) { return std::string("Nie można ") + czynnosc + " e-deklaracji Pit-38.\r\n\r\n" + uwaga; };
  p->podpiszPodpisem();
  EXPECT_EQ(ostatni(), odmowa("podpisać"));
  auto d = p->DanePoczatkowe();
  d.nKwota = Liczba::z("12345.67");
  EXPECT_FALSE(p->PodpiszDanymi(d));
  EXPECT_EQ(ostatni(), odmowa("podpisać"));
  EXPECT_EQ(R().nStatus, 0);
  E().ZapiszDoPliku();
  EXPECT_EQ(ostatni(), odmowa("zapisać"));
  // One signed before its set changed is not sent or written either.
  R().nStatus = 1;
  p->wyslij();
  EXPECT_EQ(ostatni(), odmowa("wysłać"));
  EXPECT_EQ(p->zapiszPodpisana(folder_ / "pit38.xml"), WynikZapisuPliku::Odmowa);
  EXPECT_EQ(ostatni(), odmowa("zapisać"));
  EXPECT_EQ(R().nStatus, 1);
}

TEST_F(Plan, RecznaZmianaStanuINumeru) {
  auto p = NowyPlan("https://bramka.example/uslugi/dokumenty");
  // Never signed: marked as sent elsewhere.
  komunikaty_->odpowiadaj(true);
  p->zmienStanWyslania();
  EXPECT_EQ(R().nStatus, 5);
  EXPECT_EQ(R().cAdresBramki, "https://bramka.example/uslugi/dokumenty");
  EXPECT_TRUE(R().cPV_RefID.empty());
  // A number typed by hand, blanks removed; the receipt of a confirmed record stays.
  R().nStatus = 4;
  R().cUPO = "<Potwierdzenie/>";
  R().nPV_Status = 200;
  komunikaty_->odpowiadaj(true);
  EXPECT_TRUE(p->zmienNumerReferencyjnyNa("  ab-12  "));
  // The question says what becomes of the state and of the stored receipt.
  EXPECT_EQ(ostatni(), "Czy jesteś pewien, że chcesz wpisać numer referencyjny dla e-deklaracji Pit-38 na ab-12?\r\r"
                       "Stan e-deklaracji zmieni się z \u201ePotwierdzona\u201d na \u201eWysłana\u201d: nie będzie już "
                       "potwierdzona. Zapisane w zestawieniu UPO pozostanie w nim, ale nie potwierdza numeru ab-12: wydruk "
                       "zestawienia nie będzie go zawierał, a \u201eDrukuj UPO\u201d wydrukuje je jako UPO innego numeru. "
                       "Potwierdzenie (UPO) numeru ab-12 można pobrać przyciskiem \u201ePotwierdź\u201d.\r\r"
                       "Bez wykonania kopii zestawienia, zmiana ta jest nieodwracalna.");
  EXPECT_EQ(R().nStatus, 2);
  EXPECT_EQ(R().cPV_RefID, "ab-12");
  EXPECT_EQ(R().cUPO, "<Potwierdzenie/>");
  EXPECT_EQ(R().nPV_Status, 200);
  // Taken back: signed when a signed document remains, else not signed. The question names
  // what goes (the receipt, the number, the address) and that the gateway refuses the same
  // document again; "no" keeps it all; the signature keeps its time.
  for (auto [dokument, stan] : {std::pair<std::string, int>{"PD94", 1}, {"  ", 0}}) {
    SCOPED_TRACE(stan);
    R().nStatus = 4;
    R().cDokumentPodpisany = dokument;
    R().cPV_RefID = "ab-12";
    R().cUPO = "<Potwierdzenie/>";
    R().cAdresBramki = "https://bramka.example/uslugi/dokumenty";
    R().dDataWyslania = Data::utworz(2025, 3, 1);
    R().dDataPodpisu = Data::utworz(2025, 2, 28);
    R().cCzasPodpisu = "10:11:12";
    const EDeklaracjaWysylka przed = R();
    komunikaty_->odpowiadaj(false);
    p->zmienStanWyslania();
    EXPECT_EQ(ostatni(),
              "Czy na pewno chcesz zmienić stan wysłania dla e-deklaracji Pit-38?\r\rE-deklaracja wróci do stanu \u201e" +
                  std::string(stan ? "podpisana" : "niepodpisana") +
                  "\u201d. Z zestawienia zostaną usunięte:\r- urzędowe poświadczenie odbioru (UPO) zapisane w zestawieniu,\r"
                  "- numer referencyjny ab-12,\r- adres bramki, na który ją wysłano (https://bramka.example/uslugi/dokumenty),"
                  "\r- ostatnia odpowiedź bramki i data wysyłki.\r\rBramka odrzuci ponowną wysyłkę tego samego dokumentu "
                  "jako duplikat (status 411).\r\rBez wykonania kopii zestawienia zmiana ta jest nieodwracalna.");
    EXPECT_EQ(R().cUPO, przed.cUPO);
    EXPECT_EQ(R().nStatus, 4);
    komunikaty_->odpowiadaj(true);
    p->zmienStanWyslania();
    EXPECT_EQ(R().nStatus, stan);
    EXPECT_TRUE(R().cUPO.empty() && R().cPV_RefID.empty() && R().cPV_Opis.empty() && R().cAdresBramki.empty());
    EXPECT_EQ(R().nPV_Status, 0);
    // The sending is withdrawn with its date; nothing was signed, so the signing time stays.
    EXPECT_EQ(R().dDataWyslania, Data{});
    EXPECT_EQ(R().dDataPodpisu, Data::utworz(2025, 2, 28));
    EXPECT_EQ(R().cCzasPodpisu, "10:11:12");
  }
  // "No" changes nothing.
  R().nStatus = 2;
  komunikaty_->odpowiadaj(false);
  EXPECT_FALSE(p->zmienNumerReferencyjnyNa("x"));
  EXPECT_EQ(R().cPV_RefID, "");
}

// "Stwórz" over a filed record (sent, confirmed, sent elsewhere) builds nothing in its place and
// asks nothing: it says why and that the return changes by a correction; over one not sent it
// asks and builds. A filed record whose form the set no longer holds is dropped only on the
// user's word, the question naming what goes as the state change names it, the signed document
// too.
TEST_F(Plan, StworzNieZastepujeWyslanejAUsuniecieNazywaCoTraci) {
  auto p = NowyPlan("https://bramka.example/uslugi/dokumenty");
  const std::shared_ptr<EDeklaracja> wyslana = zestawienie_->lista[0];
  for (int stan : {2, 4, 5}) {
    SCOPED_TRACE(stan);
    R().nStatus = stan;
    komunikaty_->wyczysc();
    p->stworzEDeklaracje();
    p->StworzEDeklaracjeWszystkie();
    EXPECT_EQ(zestawienie_->lista[0], wyslana);
    EXPECT_EQ(komunikaty_->bezOdpowiedzi(), 0);
    ASSERT_EQ(komunikaty().size(), 2u);
    for (const auto& k : komunikaty())
      EXPECT_EQ(k.tekst, "E-deklaracja Pit-38 została wysłana i nie zostanie utworzona ponownie: jej zapis (podpisany "
                         "dokument, numer referencyjny, adres bramki i UPO) pozostaje w zestawieniu bez zmian.\r\rZmiany "
                         "wysłanego zeznania składa się korektą (przycisk \u201eKorekta\u201d w oknie programu). Jeśli "
                         "e-deklaracji nie wysłano, najpierw zmień jej stan wysłania.");
  }
  R().nStatus = 4;
  R().cDokumentPodpisany = "PD94";
  R().cPV_RefID = "ab-12";
  R().cUPO = "<Potwierdzenie/>";
  R().cAdresBramki = "https://bramka.example/uslugi/dokumenty";
  zestawienie_->formularz = false;
  komunikaty_->wyczysc();
  komunikaty_->odpowiadaj(false);
  p->stworzEDeklaracje();
  EXPECT_EQ(ostatni(), "Nie znaleziono formularza w zestawieniu, którego dotyczy wysłana e-deklaracja Pit-38 (PIT38 1). Jej "
                       "usunięcie usunie z zestawienia:\r- podpisany dokument,\r- urzędowe poświadczenie odbioru (UPO) "
                       "zapisane w zestawieniu,\r- numer referencyjny ab-12,\r- adres bramki, na który ją wysłano "
                       "(https://bramka.example/uslugi/dokumenty),\r- ostatnia odpowiedź bramki i data wysyłki.\r\rBez "
                       "wykonania kopii zestawienia zmiana ta jest nieodwracalna.\r\rCzy chcesz usunąć e-deklarację?");
  EXPECT_TRUE(zestawienie_->usuniete.empty());
  komunikaty_->odpowiadaj(true);
  p->stworzEDeklaracje();
  EXPECT_EQ(zestawienie_->usuniete, std::vector<std::string>{"PIT38 1"});
  // Not sent: asked, and built anew.
  zestawienie_->formularz = true;
  R().nStatus = 1;
  komunikaty_->odpowiadaj(true);
  p->stworzEDeklaracje();
  EXPECT_NE(zestawienie_->lista[0], wyslana);
  EXPECT_EQ(komunikaty_->bezOdpowiedzi(), 0);
}

TEST_F(Plan, PrzedPodpisemMowiONiesprawdzonymLubBlednymDokumencie) {
  auto p = NowyPlan("http://127.0.0.1:1");
  const auto ilePowiadomien = [&](const std::string& poczatek) {
    return std::count_if(komunikaty().begin(), komunikaty().end(),
                         [&](const auto& w) { return w.tekst.rfind(poczatek, 0) == 0; });
  };
  // A valid document: signing goes on without a word.
  ASSERT_TRUE(p->CzyMoznaWyslac());
  EXPECT_TRUE(komunikaty().empty()) << wszystkie();

  // Checking switched off: said before signing.
  UstawSprawdzajPoprawnoscDokumentowXml(false);
  ASSERT_TRUE(p->CzyMoznaWyslac());
  EXPECT_EQ(ilePowiadomien("Wyłączono sprawdzanie poprawności schematu"), 1) << wszystkie();
  UstawSprawdzajPoprawnoscDokumentowXml(true);

  // The form's schema not installed: one question in plain words, and the user may stop.
  EDeklaracja::UstawKatalogSchematow(folder_);
  const std::string pytanie = "E-deklaracji nie można sprawdzić z oficjalnym schematem dokumentu, bo program nie ma "
                              "schematu formularza PIT-38";
  komunikaty_->odpowiadaj(true);
  ASSERT_TRUE(p->CzyMoznaWyslac());
  EXPECT_EQ(ilePowiadomien(pytanie), 1) << wszystkie();
  komunikaty_->odpowiadaj(false);
  EXPECT_FALSE(p->CzyMoznaWyslac());
  EXPECT_EQ(ilePowiadomien(pytanie), 2) << wszystkie();
  EXPECT_EQ(ilePowiadomien("Brak zdefiniowanej struktury"), 0) << wszystkie();
  // A signed document is not asked about again before it is sent.
  R().nStatus = 1;
  ASSERT_TRUE(p->CzyMoznaWyslac());
  EXPECT_EQ(ilePowiadomien(pytanie), 2) << wszystkie();
  R().nStatus = 0;
  EXPECT_EQ(komunikaty_->bezOdpowiedzi(), 0);
  EDeklaracja::UstawKatalogSchematow(QV_KATALOG_EDEKLARACJI);

  // A document the schema refuses: the failure with the schema's reasons.
  auto zly = std::make_shared<test::Pit38>();
  zly->zlaKolejnosc = true;
  zly->StworzWszystko("Pit-38", "PIT38 1");
  zestawienie_->lista.front() = zly;
  p->Zaznacz(0);
  ASSERT_TRUE(p->CzyMoznaWyslac());
  ASSERT_FALSE(komunikaty().empty());
  EXPECT_EQ(komunikaty().back().rodzaj, Rodzaj::Niepowodzenie);
  EXPECT_EQ(komunikaty().back().tekst.rfind("Struktura pliku XML nie jest prawidłowa.", 0), 0u) << wszystkie();
}

// A field holding the replacement character (a character the set file held malformed) is in
// the remarks and named before either kind of signing; "no" signs nothing.
TEST_F(Plan, ZnakZastepczyNazwanyPrzedPodpisem) {
  auto e = std::make_shared<test::Pit38>();
  e->imie = "J\uFFFDn";
  e->StworzWszystko("Pit-38", "PIT38 1");
  zestawienie_->lista.front() = e;
  EXPECT_NE(std::find(e->aUwagi.begin(), e->aUwagi.end(), EDeklaracja::UwagaZnakuZastepczego("ImiePierwsze")),
            e->aUwagi.end());
  auto p = NowyPlan("http://127.0.0.1:1");
  const std::string pytanie = "E-deklaracja Pit-38 ma w polach ImiePierwsze znak \u201e\uFFFD\u201d";
  komunikaty_->odpowiadaj(false);
  EXPECT_FALSE(p->MoznaOtworzycPodpisDanymi());
  EXPECT_EQ(ostatni().rfind(pytanie, 0), 0u) << ostatni();
  komunikaty_->odpowiadaj(false);
  p->podpiszPodpisem("qualified");
  EXPECT_EQ(R().nStatus, 0);
  EXPECT_EQ(ostatni().rfind(pytanie, 0), 0u) << ostatni();
  komunikaty_->odpowiadaj(true);
  EXPECT_TRUE(p->MoznaOtworzycPodpisDanymi());
}

// A field holding characters nobody sees (a right-to-left override, a zero-width space) is in
// the remarks with their codes and named before either kind of signing; "no" signs nothing.
TEST_F(Plan, ZnakiNiewidoczneNazwanePrzedPodpisem) {
  auto e = std::make_shared<test::Pit38>();
  e->imie = "Ja\u202En\u200B";
  e->StworzWszystko("Pit-38", "PIT38 1");
  zestawienie_->lista.front() = e;
  EXPECT_NE(std::find(e->aUwagi.begin(), e->aUwagi.end(),
                      EDeklaracja::UwagaZnakowNiewidocznych("ImiePierwsze", U"\u202E\u200B")),
            e->aUwagi.end());
  auto p = NowyPlan("http://127.0.0.1:1");
  const std::string pytanie = "E-deklaracja Pit-38 ma w polach ImiePierwsze (U+202E, U+200B) znaki niewidoczne";
  komunikaty_->odpowiadaj(false);
  EXPECT_FALSE(p->MoznaOtworzycPodpisDanymi());
  EXPECT_EQ(ostatni().rfind(pytanie, 0), 0u) << ostatni();
  komunikaty_->odpowiadaj(false);
  p->podpiszPodpisem("qualified");
  EXPECT_EQ(R().nStatus, 0);
  EXPECT_EQ(ostatni().rfind(pytanie, 0), 0u) << ostatni();
  komunikaty_->odpowiadaj(true);
  EXPECT_TRUE(p->MoznaOtworzycPodpisDanymi());
}

// A first name longer than the office's schema takes is in the remarks with its length and
// named before signing; "no" signs nothing.
TEST_F(Plan, ZaDlugiePoleNazwanePrzedPodpisem) {
  auto e = std::make_shared<test::Pit38>();
  e->imie = std::string(31, 'J');
  e->StworzWszystko("Pit-38", "PIT38 1");
  zestawienie_->lista.front() = e;
  EXPECT_NE(std::find(e->aUwagi.begin(), e->aUwagi.end(),
                      "Pole ImiePierwsze ma 31 znaków, a urząd skarbowy przyjmuje najwyżej 30: skróć je w danych "
                      "osobowych i utwórz e-deklarację ponownie."),
            e->aUwagi.end());
  auto p = NowyPlan("http://127.0.0.1:1");
  const std::string pytanie = "E-deklaracja Pit-38 ma w polach ImiePierwsze (31 znaków, najwyżej 30) więcej znaków";
  komunikaty_->odpowiadaj(false);
  EXPECT_FALSE(p->MoznaOtworzycPodpisDanymi());
  EXPECT_EQ(ostatni().rfind(pytanie, 0), 0u) << ostatni();
  komunikaty_->odpowiadaj(true);
  EXPECT_TRUE(p->MoznaOtworzycPodpisDanymi());
}

// What the set's figures leave out of the document (the children's months the relief does not
// count) is said before either kind of signing; "no" signs nothing.
TEST_F(Plan, UwagaZestawuPrzedPodpisem) {
  zestawienie_->uwagiPrzedPodpisem = {"Odliczenie nie obejmuje miesięcy: styczeń."};
  auto p = NowyPlan("http://127.0.0.1:1");
  const std::string pytanie = "E-deklaracja Pit-38: Odliczenie nie obejmuje miesięcy: styczeń.\r\rCzy mimo to "
                              "chcesz ją podpisać?";
  komunikaty_->odpowiadaj(false);
  EXPECT_FALSE(p->MoznaOtworzycPodpisDanymi());
  EXPECT_EQ(ostatni(), pytanie);
  komunikaty_->odpowiadaj(false);
  p->podpiszPodpisem("qualified");
  EXPECT_EQ(R().nStatus, 0);
  EXPECT_EQ(ostatni(), pytanie);
  komunikaty_->odpowiadaj(true);
  EXPECT_TRUE(p->MoznaOtworzycPodpisDanymi());
}

TEST_F(Plan, OstrzezeniaPodpisuDanymi) {
  auto p = NowyPlan("http://127.0.0.1:1/uslugi/dokumenty");
  auto d = p->DanePoczatkowe();
  EXPECT_EQ(d.cNIP, "123-456-78-90");
  // The amount starts empty and is required: nothing is signed without it.
  ASSERT_FALSE(d.nKwota);
  EXPECT_FALSE(p->PodpiszDanymi(d));
  EXPECT_EQ(R().nStatus, 0);
  EXPECT_EQ(ostatni().rfind("Wpisz kwotę przychodu wykazaną w zeznaniu za rok ", 0), 0u) << ostatni();
  d.nKwota = Liczba(0);  // typed as 0 by the user: taken
  d.cNazwisko = "Inna";
  komunikaty_->odpowiadaj(false);
  EXPECT_FALSE(p->PodpiszDanymi(d));
  EXPECT_EQ(R().nStatus, 0);
  EXPECT_EQ(ostatni().rfind("Nazwisko użyte do podpisu nie jest takie samo, jak wprowadzone do formularza.\r\r", 0), 0u);
  komunikaty_->odpowiadaj(true);
  EXPECT_TRUE(p->PodpiszDanymi(d));
  EXPECT_EQ(R().nStatus, 1);
  EXPECT_NE(DekodujBase64(R().cDokumentPodpisany)->find("<podp:NIP>1234567890</podp:NIP>"), std::string::npos);
}

// A person identified by the PESEL: the form's identifier (which the model keeps as cNIP) goes
// into the PESEL field, the NIP field stays empty, and the document carries podp:PESEL.
TEST_F(Plan, IdentyfikatorWPoluSwojegoRodzaju) {
  auto p = NowyPlan("http://127.0.0.1:1/uslugi/dokumenty");
  auto* podmiot = dynamic_cast<EDeklaracjaOsobaFizyczna*>(E().oPodmiot.get());
  ASSERT_NE(podmiot, nullptr);
  auto* o = dynamic_cast<EDeklaracjaIdentyfikatorOsobyFizycznej*>(podmiot->oOsoba.get());
  ASSERT_NE(o, nullptr);
  o->nWyborNIPPESEL = 1;
  o->cNIP = "44051401359";
  for (const std::string pesel : {"44051401359", ""}) {
    SCOPED_TRACE(pesel);
    o->cPESEL = pesel;
    auto d = p->DanePoczatkowe();
    EXPECT_EQ(d.cNIP, "");
    EXPECT_EQ(d.cPESEL, "44051401359");
    EXPECT_FALSE(d.nKwota);
  }
  auto d = p->DanePoczatkowe();
  d.nKwota = Liczba::z("1");
  ASSERT_TRUE(p->PodpiszDanymi(d)) << wszystkie();
  EXPECT_NE(DekodujBase64(R().cDokumentPodpisany)->find("<podp:PESEL>44051401359</podp:PESEL>"), std::string::npos);
}

// A named pipe at the log's place (with or without a reader) is never written into nor waited
// on; a regular file is.
TEST_F(Plan, DziennikWysylekTylkoZwyklyPlik) {
  DziennikWysylek dziennik(folder_);
  fs::create_directories(dziennik.plik().parent_path());
  ASSERT_EQ(::mkfifo(dziennik.plik().c_str(), 0600), 0);
  EXPECT_FALSE(dziennik.Dopisz("wysylam\n"));  // no reader: an open that waited would never return
  const int czytelnik = ::open(dziennik.plik().c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(czytelnik, 0);
  EXPECT_FALSE(dziennik.Dopisz("wysylam\n"));
  char bufor[16];
  EXPECT_LE(::read(czytelnik, bufor, sizeof bufor), 0);
  ::close(czytelnik);
  fs::remove(dziennik.plik());
  EXPECT_TRUE(dziennik.Dopisz("wysylam\n"));
  EXPECT_EQ(*CzytajPlik(dziennik.plik(), 100), "wysylam\n");
}

// While the password is in the process no core image is written; afterwards the process is as
// it was.
TEST_F(Plan, BezZrzutuPamieciGdyProgramMaHaslo) {
  test::CertyfikatTestowy cert(folder_ / "cert");
  ASSERT_TRUE(cert.gotowy);
  auto p = NowyPlanZKluczem("http://127.0.0.1:1/uslugi/dokumenty", cert, true);
  UstawieniaPlanu u = p->ustawienia();
  int wTrakcie = -1;
  u.wybierzKlucz = [&] {
    wTrakcie = ::prctl(PR_GET_DUMPABLE);
    return std::optional<KluczPodpisu>(KluczPodpisu{cert.p12, cert.haslo});
  };
  p = std::make_unique<PlanEDeklaracji>(zestawienie_, u);
  p->Zaznacz(0);
  ASSERT_EQ(::prctl(PR_GET_DUMPABLE), 1);
  komunikaty_->odpowiadaj(true);
  p->podpiszPodpisem("qualified");
  ASSERT_EQ(R().nStatus, 1) << wszystkie();
  EXPECT_EQ(wTrakcie, 0);
  EXPECT_EQ(::prctl(PR_GET_DUMPABLE), 1);
}

TEST_F(Plan, ZapisIImportPodpisanychPlikow) {
  test::CertyfikatTestowy cert(folder_ / "cert");
  ASSERT_TRUE(cert.gotowy);
  auto p = NowyPlanZKluczem("http://127.0.0.1:1/uslugi/dokumenty", cert, true);
  komunikaty_->odpowiadaj(true);  // sign with the certificate shown
  p->podpiszPodpisem("qualified");
  ASSERT_EQ(R().nStatus, 1) << wszystkie();
  EXPECT_EQ(R().nRodzajPodpisu, 1);
  const std::string b64 = R().cDokumentPodpisany;

  // ".pit" is never overwritten; ".b64" keeps the Base64 text, others the document.
  EXPECT_EQ(p->zapiszPodpisana(folder_ / "zestaw.pit"), WynikZapisuPliku::Zapisano);
  EXPECT_FALSE(fs::exists(folder_ / "zestaw.pit"));
  EXPECT_EQ(*CzytajPlik(folder_ / "zestaw.xml", 1 << 22), *DekodujBase64(b64));
  EXPECT_EQ(p->zapiszPodpisana(folder_ / "p.b64"), WynikZapisuPliku::Zapisano);
  // The taxpayer's personal data: the user's alone, whatever the umask.
  for (const char* n : {"zestaw.xml", "p.b64"}) {
    struct stat st {};
    ASSERT_EQ(::stat((folder_ / n).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << n;
  }
  komunikaty_->odpowiadaj(false);
  EXPECT_EQ(p->zapiszPodpisana(folder_ / "p.b64"), WynikZapisuPliku::WybierzPonownie);

  Czysc(R());
  ASSERT_TRUE(p->importujPodpisana(folder_ / "p.b64")) << wszystkie();
  EXPECT_EQ(R().cDokumentPodpisany, b64);
  EXPECT_EQ(R().nRodzajPodpisu, 3);

  // Changed after signing, another taxpayer's, or not signed at all: refused, record kept.
  std::string zmieniony = *DekodujBase64(b64);
  zmieniony.replace(zmieniony.find("<P_26>1000.00"), 13, "<P_26>1.00");
  ZapiszPlikAtomowo(folder_ / "zmieniony.xades", zmieniony);
  std::string obcy = *DekodujBase64(b64);
  obcy.replace(obcy.find("1234567890"), 10, "1111111111");
  ZapiszPlikAtomowo(folder_ / "obcy.xml", obcy);
  ZapiszPlikAtomowo(folder_ / "goly.xml", E().TekstXML());
  Czysc(R());
  for (const char* plik : {"zmieniony.xades", "obcy.xml", "goly.xml", "brak.xml"}) {
    EXPECT_FALSE(p->importujPodpisana(folder_ / plik)) << plik;
    EXPECT_EQ(R().nStatus, 0) << plik;
  }
  // Signed with authorisation data elsewhere: kind 4.
  auto dane = p->DanePoczatkowe();
  dane.nKwota = Liczba::z("100");
  ASSERT_TRUE(p->PodpiszDanymi(dane));
  const std::string b64Danych = R().cDokumentPodpisany;
  ZapiszPlikAtomowo(folder_ / "dane.xml", *DekodujBase64(b64Danych));
  Czysc(R());
  ASSERT_TRUE(p->importujPodpisana(folder_ / "dane.xml")) << wszystkie();
  EXPECT_EQ(R().nRodzajPodpisu, 4);
  // Whatever encoding it came in, such a document is never written into the set file.
  for (const char* kodowanie : {"UTF-16LE", "UTF-16BE", "UTF-16"}) {
    SCOPED_TRACE(kodowanie);
    std::string tekst = *DekodujBase64(b64Danych);
    const auto deklaracja = tekst.find("encoding=\"UTF-8\"");
    ASSERT_NE(deklaracja, std::string::npos);
    tekst.replace(deklaracja, 16, std::string("encoding=\"") + kodowanie + "\"");
    iconv_t k = ::iconv_open(kodowanie, "UTF-8");
    ASSERT_NE(k, reinterpret_cast<iconv_t>(-1));
    std::string wynik(tekst.size() * 4, '\0');
    char* we = tekst.data();
    char* wy = wynik.data();
    std::size_t zostalo = tekst.size(), miejsce = wynik.size();
    ASSERT_NE(::iconv(k, &we, &zostalo, &wy, &miejsce), static_cast<std::size_t>(-1));
    ::iconv_close(k);
    wynik.resize(wynik.size() - miejsce);
    ZapiszPlikAtomowo(folder_ / "dane16.xml", wynik);
    Czysc(R());
    ASSERT_TRUE(p->importujPodpisana(folder_ / "dane16.xml")) << wszystkie();
    EXPECT_EQ(R().nRodzajPodpisu, 4);
    const std::string zapis = ZapisEDeklaracji::Zapisz(E());
    EXPECT_EQ(zapis.find(R().cDokumentPodpisany.substr(0, 40)), std::string::npos);
  }
  R().nStatus = 2;
  EXPECT_FALSE(p->importujPodpisana(folder_ / "dane.xml"));
  EXPECT_EQ(ostatni(), "E-deklaracja Pit-38 została już wysłana.");
}

// Before a qualified signature the user sees the certificate: its owner, issuer and validity.
// "No" signs nothing; a certificate without the qualified statement warns but may sign; an
// expired one never signs, and nothing is asked.
TEST_F(Plan, CertyfikatPokazanyPrzedPodpisem) {
  test::CertyfikatTestowy kwalifikowany(folder_ / "kw");
  test::CertyfikatTestowy zwykly(folder_ / "zw", false);
  test::CertyfikatTestowy wygasly(folder_ / "wyg", true, true);
  ASSERT_TRUE(kwalifikowany.gotowy && zwykly.gotowy && wygasly.gotowy);
  const std::string uwagaQc = "certyfikat nie zawiera deklaracji certyfikatu kwalifikowanego (rozszerzenie QCStatements)";

  auto p = NowyPlanZKluczemRaz("http://127.0.0.1:1/uslugi/dokumenty", kwalifikowany);
  komunikaty_->odpowiadaj(false);
  p->podpiszPodpisem("qualified");
  EXPECT_EQ(R().nStatus, 0);
  ASSERT_EQ(komunikaty().size(), 1u) << wszystkie();
  const std::string pytanie = komunikaty()[0].tekst;
  EXPECT_EQ(komunikaty()[0].rodzaj, Rodzaj::Pytanie);
  EXPECT_EQ(pytanie.rfind("Podpis kwalifikowany certyfikatem:\r\rWłaściciel: CN=Jan Testowy,C=PL\rWystawca: CN=Testowe CA\rWażny od ", 0),
            0u)
      << pytanie;
  EXPECT_EQ(pytanie.find(uwagaQc), std::string::npos);
  EXPECT_NE(pytanie.find("Czy podpisać e-deklarację Pit-38 tym certyfikatem?"), std::string::npos);

  komunikaty_->wyczysc();
  p = NowyPlanZKluczem("http://127.0.0.1:1/uslugi/dokumenty", zwykly, true);
  komunikaty_->odpowiadaj(true);
  p->podpiszPodpisem("qualified");
  EXPECT_EQ(R().nStatus, 1) << wszystkie();
  ASSERT_FALSE(komunikaty().empty());
  EXPECT_NE(komunikaty()[0].tekst.find(uwagaQc), std::string::npos) << komunikaty()[0].tekst;

  Czysc(R());
  komunikaty_->wyczysc();
  p = NowyPlanZKluczemRaz("http://127.0.0.1:1/uslugi/dokumenty", wygasly);
  p->podpiszPodpisem("qualified");
  EXPECT_EQ(R().nStatus, 0);
  ASSERT_EQ(komunikaty().size(), 1u) << wszystkie();
  EXPECT_EQ(komunikaty()[0].rodzaj, Rodzaj::Niepowodzenie);
  EXPECT_EQ(ostatni().rfind("Nie można podpisać e-deklaracji Pit-38 tym certyfikatem: certyfikat jest nieważny.", 0), 0u)
      << ostatni();
  EXPECT_NE(ostatni().find("Ważny od 01.01.2020 00:00 UTC do 01.01.2021 00:00 UTC"), std::string::npos) << ostatni();
}

// A certificate path typed wrong, or a folder for a file, is told with its cause and brings
// the certificate dialog back; the key chosen then is the one shown and asked about.
TEST_F(Plan, BlednaSciezkaCertyfikatuWracaDoOkna) {
  test::CertyfikatTestowy cert(folder_ / "cert");
  ASSERT_TRUE(cert.gotowy);
  struct Przypadek {
    std::filesystem::path plik;
    std::string przyczyna;
  };
  // A named pipe is refused at once, not waited on until somebody writes into it.
  ASSERT_EQ(::mkfifo((folder_ / "potok.p12").c_str(), 0600), 0);
  for (const Przypadek& c : {Przypadek{folder_ / "brak.p12", "nie istnieje"}, Przypadek{folder_, "jest folderem"},
                             Przypadek{folder_ / "potok.p12", "nie jest zwykłym plikiem (to potok nazwany)"}}) {
    SCOPED_TRACE(c.plik.string());
    komunikaty_->wyczysc();
    UstawieniaPlanu u = NowyPlanZKluczem("http://127.0.0.1:1/uslugi/dokumenty", cert, true)->ustawienia();
    int okna = 0;
    // The mistyped path, then the right file (refused at its question), then cancelled.
    u.wybierzKlucz = [&]() -> std::optional<KluczPodpisu> {
      ++okna;
      if (okna == 1) return KluczPodpisu{c.plik, "haslo"};
      if (okna == 2) return KluczPodpisu{cert.p12, cert.haslo};
      return std::nullopt;
    };
    PlanEDeklaracji p(zestawienie_, u);
    p.Zaznacz(0);
    komunikaty_->odpowiadaj(false);
    p.podpiszPodpisem("qualified");
    EXPECT_EQ(okna, 3);
    EXPECT_EQ(R().nStatus, 0);
    ASSERT_EQ(komunikaty().size(), 2u) << wszystkie();
    EXPECT_EQ(komunikaty()[0].rodzaj, Rodzaj::Niepowodzenie);
    EXPECT_NE(komunikaty()[0].tekst.find(c.plik.string()), std::string::npos) << komunikaty()[0].tekst;
    EXPECT_NE(komunikaty()[0].tekst.find(c.przyczyna), std::string::npos) << komunikaty()[0].tekst;
    EXPECT_EQ(komunikaty()[1].rodzaj, Rodzaj::Pytanie);
  }
}

// Without the signing module the qualified signature and the import of a signed file say why
// they failed and leave the record as it was.
TEST_F(Plan, BezModuluPodpisuNicNiePodpisane) {
  test::CertyfikatTestowy cert(folder_ / "cert");
  ASSERT_TRUE(cert.gotowy);
  auto podpisany = PodpiszXades(E().TekstXML(), {cert.p12, cert.haslo});
  ASSERT_TRUE(podpisany);
  ZapiszPlikAtomowo(folder_ / "podpisany.xml", *podpisany);
  auto p = NowyPlanZKluczem("http://127.0.0.1:1/uslugi/dokumenty", cert, true);

  test::InnyModulPodpisu brak(folder_ / "brak" / "libqv_podpis.so");
  p->podpiszPodpisem("qualified");
  EXPECT_EQ(R().nStatus, 0);
  EXPECT_TRUE(R().cDokumentPodpisany.empty());
  ASSERT_FALSE(komunikaty().empty());
  EXPECT_EQ(komunikaty().back().rodzaj, Rodzaj::Niepowodzenie);
  EXPECT_NE(ostatni().find("nie daje się załadować modułu podpisu"), std::string::npos) << wszystkie();
  EXPECT_FALSE(p->importujPodpisana(folder_ / "podpisany.xml"));
  EXPECT_EQ(R().nStatus, 0);
  EXPECT_NE(ostatni().find("nie daje się załadować modułu podpisu"), std::string::npos) << wszystkie();
}

TEST_F(Plan, OknoWysylkiOpisujeStan) {
  auto p = NowyPlan("http://127.0.0.1:1/uslugi/dokumenty");
  R().nStatus = 1;
  R().nPV_Status = 101;
  auto o = p->OknoWysylkiUstawWynik();
  EXPECT_EQ(o.stan, "Nie wysłana");
  EXPECT_EQ(o.kod, "101");
  EXPECT_EQ(o.refId, "");
  EXPECT_EQ(o.opis, "Należy ponownie przesłać e-deklaracje.");
  R().nStatus = 3;
  R().nPV_Status = 403;
  R().cPV_Opis = "Podpis dokumentu jest niepoprawny";
  R().cPV_RefID = " r1 ";
  o = p->OknoWysylkiUstawWynik();
  EXPECT_EQ(o.refId, "r1");
  EXPECT_EQ(o.opis.rfind("Pojawiły się błędy w czasie przetwarzania e-deklaracji związane z podpisem e-deklaracji.\r\n\r\n", 0), 0u);
  EXPECT_TRUE(o.opis.ends_with("\r\n\r\nPojawiły się błędy w czasie przetwarzania e-deklaracji.\r\n\r\nPodpis dokumentu jest niepoprawny"));
  // The digest mark, by the one rule of the receipt check: the MD5 of what was sent as 32 hex
  // digits (either case, one pair of brackets allowed); never a text that only contains it,
  // nor the MD5 in Base64. The mark always says what it means.
  R().cDokumentPodpisany = KodujBase64("<Deklaracja/>");
  EXPECT_FALSE(p->OknoWysylkiUstawWynik().ostrzezenie);
  const std::string md5 = SkrotMD5("<Deklaracja/>");
  std::string male = md5;
  for (auto& c : male) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string surowy;
  for (std::size_t i = 0; i < md5.size(); i += 2) surowy += static_cast<char>(std::stoi(md5.substr(i, 2), nullptr, 16));
  const std::pair<std::string, bool> skroty[] = {
      {"[" + md5 + "]", false}, {male, false}, {"[x" + md5 + "y]", true}, {KodujBase64(surowy), true}, {"ABC", true}};
  for (const auto& [skrot, znak] : skroty) {
    R().cUPO = "<Potwierdzenie><SkrotZlozonejStruktury>" + skrot + "</SkrotZlozonejStruktury></Potwierdzenie>";
    const auto w = p->OknoWysylkiUstawWynik();
    EXPECT_EQ(w.ostrzezenie, true) << skrot;  // the receipt is unsigned: never a plain confirmation
    EXPECT_EQ(w.ostrzezenieTekst.find("różni się od skrótu wysłanego dokumentu") != std::string::npos, znak)
        << skrot << ": " << w.ostrzezenieTekst;
    EXPECT_EQ(w.ostrzezenieTekst.rfind("UPO bez ważnego podpisu: ", 0), 0u) << w.ostrzezenieTekst;
    EXPECT_EQ(w.stan, "Błąd w przetwarzaniu");
  }
  R().cUPO.clear();
  EXPECT_FALSE(p->OknoWysylkiUstawWynik().ostrzezenie);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST_F(Plan, ZmianaFormularzaPrzedWysylka) {
  auto p = NowyPlan("http://127.0.0.1:1/uslugi/dokumenty");
  PodpiszDanymi(*p);
  zestawienie_->zmiana = true;
  // No to the update: nothing is sent, nothing else is asked.
  komunikaty_->wyczysc();
  komunikaty_->odpowiadaj(false);
  p->wyslij();
  ASSERT_EQ(komunikaty().size(), 1u);
  EXPECT_EQ(komunikaty()[0].tekst.rfind("Wykryto zmianę w bieżącej e-deklaracji.\r\n\r\n", 0), 0u);
  EXPECT_EQ(R().nStatus, 1);
  // Yes and the rebuild confirmed: a fresh, unsigned e-declaration is refused.
  komunikaty_->odpowiadaj(true);
  komunikaty_->odpowiadaj(true);
  p->wyslij();
  EXPECT_EQ(R().nStatus, 0);
  EXPECT_EQ(ostatni(), "E-deklaracja Pit-38 nie została jeszcze podpisana.");
}

TEST_F(Plan, OtwarcieTworzyBrakujaceEDeklaracje) {
  zestawienie_->lista.clear();
  auto p = NowyPlan("http://127.0.0.1:1/uslugi/dokumenty");
  // Nothing to build: nothing is said to be built.
  EXPECT_FALSE(p->PrzygotujOtwarcie());
  EXPECT_TRUE(komunikaty().empty()) << wszystkie();
  zestawienie_->bezEDeklaracji = true;
  EXPECT_TRUE(p->PrzygotujOtwarcie());
  EXPECT_EQ(ostatni(), "Stworzono e-deklaracje na podstawie bieżących formularzy. Aby stworzyć je ponownie, wybierz "
                       "opcję „Stwórz”.");
  zestawienie_->zmiana = true;
  int kod = -1;
  EXPECT_FALSE(p->PrzygotujOtwarcie(&kod));
  EXPECT_EQ(kod, 1);
  EXPECT_EQ(ostatni(), "Wykryto zmianę w formularzach, której nie ma w istniejących e-deklaracjach.\r\n\r\n"
                       "Jeśli chcesz utworzyć e-deklaracje ponownie, wybierz opcję \"Stwórz\".");
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST_F(Plan, PodpisKwalifikowanyIdzieOperacjaPodpisanych) {
  test::CertyfikatTestowy cert(folder_ / "cert");
  ASSERT_TRUE(cert.gotowy);
  test::FalszywaBramka bramka({"--upo", "200"});
  auto p = NowyPlanZKluczem(bramka.adres(), cert, false);
  komunikaty_->odpowiadaj(true);  // sign with the certificate shown
  p->podpiszPodpisem();
  ASSERT_EQ(R().nRodzajPodpisu, 1);
  // Signing again asks first; no keeps the signed document.
  const std::string podpisany = R().cDokumentPodpisany;
  komunikaty_->odpowiadaj(false);
  p->podpiszPodpisem();
  EXPECT_EQ(ostatni(), "Czy na pewno chcesz ponownie podpisać e-deklarację Pit-38?");
  EXPECT_EQ(R().cDokumentPodpisany, podpisany);
  Wyslij(*p);
  EXPECT_EQ(R().nStatus, 4) << wszystkie();
  bool podpisana = false;
  for (const auto& l : bramka.dziennik()) podpisana = podpisana || l.rfind("sendDocument", 0) == 0;
  EXPECT_TRUE(podpisana);
}

}  // namespace
}  // namespace qv
