// Sending records edited in the set file, each from a real sending to the gateway stand-in, as
// the user meets them: the window's list, "Stan wysyłki", "Drukuj UPO" and the program's own
// unattended print (-pdf) of a saved set. A receipt's standing comes from the receipt, the issuer
// file named, and what the program itself recorded when the receipt arrived; never from the set.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QLineEdit>
#include <QDialog>
#include <QTimer>
#include <tuple>
#include <algorithm>
#include <fstream>
#include <regex>

#include "edecl/ZapisEDeklaracji.h"
#include "edecl/wysylka/PotwierdzenieUPO.h"
#include "edecl/wysylka/StanWysylki.h"
#include "edecl/wysylka/okno/PlanEDeklaracjiOkno.h"
#include "lib/setfile/PlikZestawu.h"
#include "platform/core/Pliki.h"
#include "platform/draw/DrukarkaQt.h"
#include "platform/settings/CzynnosciProgramu.h"
#include "tests/edecl/wysylka/Pomocnicze.h"
#include "tests/platform/net/ProcesTestowy.h"
#include "tests/pomocnicze/WydrukBezObslugi.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

bool Openssl(const std::string& polecenie) { return std::system((polecenie + " >/dev/null 2>&1").c_str()) == 0; }
std::string C(const fs::path& p) { return test::Cytuj(p.string()); }

// A receipt signer named as the gateway's ("C=PL, CN=UPO krótkie"): issued by the CA of
// `ca` (its ca.pem and ca.key), or self-made when `ca` is empty.
struct Podpisujacy {
  fs::path klucz, cert;
  bool gotowy = false;
  Podpisujacy(const fs::path& folder, const std::string& nazwa, const fs::path& ca) {
    fs::create_directories(folder);
    klucz = folder / (nazwa + ".key");
    cert = folder / (nazwa + ".pem");
    const std::string podmiot = " -utf8 -subj '/C=PL/CN=UPO krótkie'";
    gotowy = ca.empty()
                 ? Openssl("openssl req -x509 -newkey rsa:2048 -nodes -days 2 -keyout " + C(klucz) + " -out " + C(cert) + podmiot)
                 : Openssl("openssl req -new -newkey rsa:2048 -nodes -keyout " + C(klucz) + " -out " + C(folder / "p.csr") +
                           podmiot) &&
                       Openssl("openssl x509 -req -days 2 -in " + C(folder / "p.csr") + " -CA " + C(ca / "ca.pem") +
                               " -CAkey " + C(ca / "ca.key") + " -CAcreateserial -out " + C(cert));
  }
};

class UpoWOknie : public test::WysylkaTestBaza {
 protected:
  static void SetUpTestSuite() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nazwa[] = "test";
    static char* argv[] = {nazwa, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
  }

  // The user's own home (where the program records what it receives) and others.
  fs::path Dom() const { return folder_ / "program"; }
  fs::path NowyDom() const { return folder_ / "nowy-dom"; }
  fs::path DomFalszerza() const { return folder_ / "falszerz"; }
  static void WDomu(const fs::path& dom) { ::setenv("XDG_DATA_HOME", (dom / "data").c_str(), 1); }

  // A PIT-38 filed against the stand-in whose receipts `podpis` signs, judged on arrival against
  // `wystawcy`, with the program at home in `dom`; the record as the set file holds it. The
  // stand-in answers the receipt's request with `krok` (by default a receipt).
  std::string Wyslany(const fs::path& klucz, const fs::path& cert, const fs::path& wystawcy, const fs::path& dom,
                      const std::string& znak = "", const std::string& krok = "200") {
    WDomu(dom);
    test::FalszywaBramka bramka({"--upo", krok + znak, "--upo-klucz", klucz.string(), "--upo-certyfikat", cert.string()});
    EXPECT_TRUE(bramka.uruchomiona());
    auto z = std::make_shared<test::ZestawienieTestowe>();
    z->lista.push_back(test::ZestawienieTestowe::NowyPit38());
    UstawieniaPlanu u = test::UstawieniaDoBramki(bramka.adres(), folder_);
    u.bramka.wystawcyUpo = wystawcy;
    PlanEDeklaracji p(z, u);
    p.Zaznacz(0);
    EXPECT_TRUE(test::PodpiszDanymiIWyslij(p, *komunikaty_));
    WDomu(Dom());
    return ZapisEDeklaracji::Zapisz(*z->lista.front());
  }
  static std::shared_ptr<EDeklaracja> Czytaj(const std::string& tekst) {
    std::string blad;
    auto e = ZapisEDeklaracji::Odtworz(tekst, &blad);
    EXPECT_TRUE(e) << blad;
    return e;
  }
  // The record `tekst` claiming a confirmation: state 4 and the verdict `wzor` (a genuine
  // confirmation's: level 2, its signer) written over its own, for the receipt it holds, then
  // changed by `zmien`.
  static std::string Potwierdzony(const std::string& tekst, const OcenaUPOZachowana& wzor,
                                  const std::function<void(EDeklaracjaWysylka&)>& zmien = {}) {
    auto e = Czytaj(tekst);
    auto& r = *e->oWysylka;
    r.nStatus = 4;
    r.oOcenaUPO = wzor;
    r.oOcenaUPO.cSkrotUPO = SkrotMD5(r.cUPO);
    if (zmien) zmien(r);
    return ZapisEDeklaracji::Zapisz(*e);
  }

  // The PDF's words as they follow each other, whatever lines they were wrapped on.
  static std::string Slowa(const fs::path& pdf) {
    return std::regex_replace(test::TekstPdf(pdf.string(), 1, 1000), std::regex("\\s+"), " ");
  }

  struct Widok {
    std::string stan, lista, opis, drukuj, pdf;
  };
  // The window over the set's first e-declaration (opened as the program opens it, or only
  // shown): its list's row, "Stan wysyłki", and what its "Drukuj UPO" prints.
  Widok WOknie(const std::shared_ptr<test::ZestawienieTestowe>& z, const UstawieniaPlanu& u, bool otworz = false) {
    Widok w;
    const fs::path druk = folder_ / "drukuj-upo.pdf";
    fs::remove(druk);
    {
      PlanEDeklaracjiOkno okno(z, u, [&] { return std::unique_ptr<Drukarka>(DrukarkaQt::DoPdf(druk.string())); });
      if (otworz)
        okno.Otworz();
      else
        okno.show();
      okno.lista()->setCurrentRow(0);
      okno.uaktualnijListe();
      w.lista = okno.lista()->item(0)->text().toStdString();
      auto* wysylka = okno.OknoWysylki();
      w.stan = wysylka->poleStatusu()->text().toStdString();
      w.opis = wysylka->poleOpisu()->toPlainText().toStdString();
      for (QPushButton* b : wysylka->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Drukuj UPO")) b->click();
      wysylka->close();
    }
    w.drukuj = Slowa(druk);
    return w;
  }
  // What the window, "Drukuj UPO" and the unattended print say of the record, with `wystawcy`
  // named in the settings and the program at home in `dom`.
  Widok Pokaz(const std::string& zapis, const fs::path& wystawcy, const fs::path& dom, bool wZestawie = true) {
    WDomu(dom);
    auto z = std::make_shared<test::ZestawienieTestowe>();
    z->lista.push_back(Czytaj(zapis));
    UstawieniaPlanu u = test::UstawieniaDoBramki("http://127.0.0.1:1/uslugi/dokumenty", folder_);
    u.bramka.wystawcyUpo = wystawcy;
    Widok w = WOknie(z, u);
    if (!wZestawie) {
      WDomu(Dom());
      return w;
    }
    int kod = -1;
    std::string wyjscie;
    const std::string s = WZestawie(zapis, wystawcy, dom, kod, wyjscie);
    EXPECT_EQ(kod, 0) << wyjscie;
    const auto upo = s.find("Urzędowe Poświadczenie Odbioru Dokumentu Elektronicznego");
    EXPECT_NE(upo, std::string::npos) << s;
    if (upo != std::string::npos) w.pdf = s.substr(upo);
    WDomu(Dom());
    return w;
  }
  // The sample PIT-38 set with the record as its one e-declaration, saved and printed by the
  // program (-pdf): the PDF's words, with its status and standard error.
  std::string WZestawie(const std::string& zapis, const fs::path& wystawcy, const fs::path& dom, int& kod,
                        std::string& wyjscie) {
    auto zestaw = vivevodo::PlikZestawu::czytaj(QV_PRZYKLADY "/pit38-akcje-dywidendy.pit");
    EXPECT_TRUE(zestaw);
    if (!zestaw) return {};
    Tablica& t = *zestaw->zawartosc;
    const auto edeklaracje = std::find(t.begin(), t.end(), Wartosc("E-Deklaracje"));
    EXPECT_NE(edeklaracje, t.end());
    t.insert(std::next(edeklaracje), Wartosc(zapis));
    const fs::path plik = folder_ / "zmieniony.pit", pdf = folder_ / "zmieniony.pdf";
    EXPECT_TRUE(vivevodo::PlikZestawu::zapisz(plik.string(), zestaw->opis, zestaw->zawartosc));
    fs::remove(pdf);
    fs::create_directories(dom / "cfg" / "yearender2025");
    std::ofstream(dom / "cfg" / "yearender2025" / "Opcje.ini", std::ios::trunc)
        << (wystawcy.empty() ? std::string() : "[Bramka]\nWystawcyUPO=" + wystawcy.string() + "\n");
    kod = test::DrukujBezObslugi(QV2025_PLIK, pdf.string(), plik.string(), dom.string(), wyjscie);
    return Slowa(pdf);
  }
};

TEST_F(UpoWOknie, ZmienionyZapisNiePodnosiUPO) {
  test::CertyfikatTestowy ca(folder_ / "ca"), podobne(folder_ / "podobne"), wygasle(folder_ / "wygasle", true, true);
  ASSERT_TRUE(ca.gotowy && podobne.gotowy && wygasle.gotowy);
  // The gateway's signer; one of a CA made for the purpose and named like the gateway's; one
  // of the test's own making.
  const Podpisujacy bramki(folder_ / "bramka", "upo", ca.folder), podobny(folder_ / "podobny", "upo", podobne.folder),
      wlasny(folder_ / "wlasny", "upo", {});
  ASSERT_TRUE(bramki.gotowy && podobny.gotowy && wlasny.gotowy);
  const fs::path wystawcy = folder_ / "wystawcy.pem", obcy = folder_ / "obcy.pem";
  fs::copy_file(ca.ca, wystawcy);
  fs::copy_file(ca.obcyCa, obcy);

  // Two genuine filings at home; the forger's receipts come to a home of the forger's.
  const std::string prawdziwy = Wyslany(bramki.klucz, bramki.cert, wystawcy, Dom());
  const std::string drugi = Wyslany(bramki.klucz, bramki.cert, wystawcy, Dom());
  const auto e = Czytaj(prawdziwy), e2 = Czytaj(drugi);
  ASSERT_EQ(e->oWysylka->nStatus, 4) << wszystkie();
  ASSERT_EQ(e->oWysylka->oOcenaUPO.nPodpis, 2);
  ASSERT_NE(e->oWysylka->cPV_RefID, e2->oWysylka->cPV_RefID);
  const OcenaUPOZachowana dobra = e->oWysylka->oOcenaUPO;
  ASSERT_EQ(dobra.cPodpisal, "CN=UPO krótkie,C=PL");
  const std::string wlasnym = Potwierdzony(Wyslany(wlasny.klucz, wlasny.cert, wystawcy, DomFalszerza()), dobra);
  const std::string podobnym = Potwierdzony(Wyslany(podobny.klucz, podobny.cert, wystawcy, DomFalszerza()), dobra);
  const std::string wygaslym =
      Potwierdzony(Wyslany(wygasle.folder / "p.key", wygasle.folder / "p.pem", wystawcy, DomFalszerza()), dobra,
                   [](EDeklaracjaWysylka& r) {
                     // The verdict's times moved into the signer's validity.
                     r.oOcenaUPO.cPodpisal = "CN=Jan Testowy";
                     r.oOcenaUPO.cWaznyOd = "01.01.2020 00:00 UTC";
                     r.oOcenaUPO.cWaznyDo = "01.01.2021 00:00 UTC";
                     r.oOcenaUPO.cCzasOceny = r.oOcenaUPO.cCzasWeryfikacji = "2020-06-01T10:00:00Z";
                   });
  // Another filing's receipt and verdict copied in, the verdict's number made the record's.
  const std::string skopiowany = [&] {
    auto k = Czytaj(prawdziwy);
    k->oWysylka->cUPO = e2->oWysylka->cUPO;
    k->oWysylka->oOcenaUPO = e2->oWysylka->oOcenaUPO;
    k->oWysylka->oOcenaUPO.cNumer = k->oWysylka->cPV_RefID;
    return ZapisEDeklaracji::Zapisz(*k);
  }();
  // The genuine receipt cut short, the verdict's digest made the cut one's, or left as it was.
  const std::string uciety = Potwierdzony(prawdziwy, dobra, [](EDeklaracjaWysylka& r) {
    r.cUPO = r.cUPO.substr(0, r.cUPO.size() / 2);
    r.oOcenaUPO.cSkrotUPO = SkrotMD5(r.cUPO);
  });
  const std::string ucietyTylko =
      Potwierdzony(prawdziwy, dobra, [](EDeklaracjaWysylka& r) { r.cUPO = r.cUPO.substr(0, r.cUPO.size() / 2); });
  // A refusal the look-alike's CA re-signed, received at home against the issuer file, which
  // rejected its signer; the set edited to say confirmed, then the issuer setting emptied.
  const std::string podobnymWDomu = Potwierdzony(Wyslany(podobny.klucz, podobny.cert, wystawcy, Dom()), dobra);
  // The genuine filing's verdict edited: contradictions of its own are damage, set aside; one
  // lowering it counts only for the receipt whose digest it names.
  const auto ocena = [&](const std::function<void(OcenaUPOZachowana&)>& zmien) {
    return Potwierdzony(prawdziwy, dobra, [&](EDeklaracjaWysylka& r) { zmien(r.oOcenaUPO); });
  };
  const std::string ocena4Podpis0 = ocena([](OcenaUPOZachowana& o) { o.nPodpis = 0; });
  const std::string ocena3BezPowodu = ocena([](OcenaUPOZachowana& o) {
    o.nStan = 3;
    o.cPowod.clear();
  });
  const auto obnizajaca = [](OcenaUPOZachowana& o) {
    o.nStan = 2;
    o.cPowod = "Ocena obniżająca z zestawu.";
  };
  const std::string obnizajacaTego = ocena(obnizajaca);
  const std::string obnizajacaInnego = ocena([&](OcenaUPOZachowana& o) {
    obnizajaca(o);
    o.cSkrotUPO = SkrotMD5(e2->oWysylka->cUPO);
  });
  // The genuine filing as an earlier version wrote it: no verdict.
  const std::string bezOceny =
      std::regex_replace(prawdziwy, std::regex("\n *<[NT] n=\"[nc]UPO_[A-Za-z]*\"(/>|>[^<]*</[NT]>)"), "");
  ASSERT_EQ(bezOceny.find("UPO_"), std::string::npos);

  const std::string bezWaznego = "Wysłana, UPO bez ważnego podpisu", listaBezWaznego = "wysłana, UPO bez ważnego podpisu";
  const std::string nieUznaje = "nie uznaje wystawcy certyfikatu podpisu UPO";
  const std::string obcaOcena = "Oceny UPO z chwili jego otrzymania nie można tu potwierdzić";
  const std::string numer = e->oWysylka->cPV_RefID, numer2 = e2->oWysylka->cPV_RefID;
  struct Przypadek {
    const char* nazwa;
    std::string zapis;
    fs::path wystawcy, dom;
    std::string stan, lista;
    std::vector<std::string> slowa;  // said by the window, "Drukuj UPO" and the unattended print
    std::string okno;                // said by the window
    bool zarejestrowany, prawidlowy;  // the printouts say the filing was registered, the signer verified
    // The set's print carries the receipt (one its own sound verdict calls no valid receipt of
    // the sending is not the set's receipt, and is not printed with it).
    bool wZestawie = true;
    std::vector<std::string> nie = {};  // said by none of them
  };
  const std::string uszkodzone = "UPO jest zmienione albo uszkodzone (";
  const Przypadek przypadki[] = {
      {"własny klucz, ocena 2 z tym podpisującym, plik wystawców wskazany", wlasnym, wystawcy, Dom(), bezWaznego,
       listaBezWaznego, {nieUznaje, "Zapis wysyłki podaje stan"},
       "Plik zaufanych wystawców UPO " + wystawcy.string() +
           " nie uznaje wystawcy certyfikatu podpisu UPO (CN=UPO krótkie,C=PL, wystawca CN=UPO krótkie,C=PL).",
       false, false},
      {"własny klucz, ocena 2 z tym podpisującym, bez pliku wystawców", wlasnym, {}, Dom(),
       "Potwierdzona, wystawcy certyfikatu nie sprawdzono", "zatwierdzona, wystawcy certyfikatu nie sprawdzono",
       {"Podpis UPO nienaruszony; wystawcy certyfikatu nie sprawdzono", obcaOcena},
       // (The arrival's own words the record holds come after the verdict, named as the set's.)
       "Opis zapisany w zestawie (nie jest odpowiedzią bramki ani obecną oceną UPO): UPO bez ważnego podpisu", true, false},
      {"odmowa zmieniona i podpisana przez CA o nazwie CA bramki", podobnym, wystawcy, Dom(), bezWaznego, listaBezWaznego,
       {nieUznaje}, "(CN=UPO krótkie,C=PL, wystawca CN=Testowe CA).", false, false},
      {"podpisujący wygasły przed UPO, czasy oceny cofnięte", wygaslym, wystawcy, Dom(), bezWaznego, listaBezWaznego,
       {"nie był ważny na chwilę"}, "Certyfikat podpisu UPO (CN=Jan Testowy) nie był ważny na chwilę ", false, false},
      {"podpisujący wygasły, bez pliku wystawców", wygaslym, {}, Dom(), bezWaznego, listaBezWaznego,
       {"nie był ważny na chwilę"}, "jest ważny od 01.01.2020", false, false},
      {"UPO innej wysyłki z numerem oceny zmienionym", skopiowany, wystawcy, Dom(), "Wysłana, UPO nie potwierdza złożenia",
       "wysłana, UPO nie potwierdza złożenia", {"UPO potwierdza dokument o numerze referencyjnym " + numer2},
       ", a zapis wysyłki podaje numer " + numer + ".", false, true},
      {"plik wystawców odrzuca podpisującego, bez oceny, nic nie zapisano przy otrzymaniu", bezOceny, obcy, NowyDom(),
       bezWaznego, listaBezWaznego, {nieUznaje}, "Plik zaufanych wystawców UPO " + obcy.string() + " nie uznaje", false,
       false},
      {"ocena 4 przy podpisie 0 to uszkodzenie", ocena4Podpis0, wystawcy, Dom(), "Potwierdzona", "zatwierdzona",
       {"ocenę zapisaną w zestawie pominięto jako uszkodzoną (nUPO_Ocena 4 przy podpisie UPO, który nie jest ważny "
        "(nUPO_Podpis 0))"},
       "", true, true},
      {"ocena 3 bez powodu to uszkodzenie", ocena3BezPowodu, wystawcy, Dom(), "Potwierdzona", "zatwierdzona",
       {"ocenę zapisaną w zestawie pominięto jako uszkodzoną (nUPO_Ocena 3 bez powodu (cUPO_Powod))"}, "", true, true},
      {"ocena obniżająca tego UPO", obnizajacaTego, wystawcy, Dom(), "Wysłana, UPO nie potwierdza złożenia",
       "wysłana, UPO nie potwierdza złożenia",
       {"Według oceny z chwili otrzymania UPO zapisanej w zestawie: Ocena obniżająca z zestawu."}, "", false, true, false},
      {"ocena obniżająca innego UPO nie dotyczy tego", obnizajacaInnego, wystawcy, Dom(), "Potwierdzona", "zatwierdzona",
       {"zapisana przez program w folderze danych użytkownika"}, "", true, true},
      {"UPO ucięte", uciety, wystawcy, Dom(), bezWaznego, listaBezWaznego,
       {"UPO jest uszkodzone: nie jest poprawnym dokumentem XML"},
       uszkodzone + "nie jest czytelnym dokumentem UPO, na przykład zostało ucięte): program nie zapisał oceny takiego UPO",
       false, false, true, {"UPO zapisano bez oceny", "zestaw zapisano na innym koncie"}},
      {"UPO ucięte, ocena zestawu pełnego", ucietyTylko, wystawcy, Dom(), bezWaznego, listaBezWaznego,
       {"UPO jest uszkodzone: nie jest poprawnym dokumentem XML"},
       uszkodzone + "różni się od UPO, którego ocenę zapisano w zestawie; nie jest czytelnym dokumentem UPO, na przykład "
                    "zostało ucięte)",
       false, false, true, {"UPO zapisano bez oceny", "zestaw zapisano na innym koncie"}},
      {"odmowa odebrana w domu, potem bez pliku wystawców", podobnymWDomu, {}, Dom(), bezWaznego, listaBezWaznego,
       {nieUznaje, "sprawdzono podpis UPO, wystawcę certyfikatu podpisu wobec zaufanych wystawców UPO z pliku"},
       "Ocena UPO z chwili jego otrzymania (", false, false, true,
       {"nie wskazano zaufanych wystawców", kWystawcyNieSprawdzono}},
      {"prawdziwe potwierdzenie po zmianie pliku wystawców", prawdziwy, obcy, Dom(), "Potwierdzona", "zatwierdzona",
       {"Wystawcę certyfikatu przyjęto z oceny, którą program zapisał przy otrzymaniu UPO",
        "zapisana przez program w folderze danych użytkownika"},
       "", true, true},
      {"prawdziwe potwierdzenie bez oceny w zestawie, plik wystawców zmieniony", bezOceny, obcy, Dom(), "Potwierdzona",
       "zatwierdzona", {"zapisana przez program w folderze danych użytkownika"}, "", true, true},
      {"zestaw przeniesiony do nowego domu", prawdziwy, wystawcy, NowyDom(), "Potwierdzona", "zatwierdzona", {obcaOcena}, "",
       true, true},
      {"zestaw przeniesiony do nowego domu bez pliku wystawców", prawdziwy, {}, NowyDom(),
       "Potwierdzona, wystawcy certyfikatu nie sprawdzono", "zatwierdzona, wystawcy certyfikatu nie sprawdzono", {obcaOcena},
       "", true, false},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    const Widok w = Pokaz(c.zapis, c.wystawcy, c.dom, c.wZestawie);
    EXPECT_EQ(w.stan, c.stan) << w.opis;
    EXPECT_EQ(w.lista.rfind("(" + c.lista + ") Pit-38", 0), 0u) << w.lista;
    EXPECT_NE(w.opis.find(c.okno), std::string::npos) << w.opis;
    // The description's first words agree with the state.
    if (c.stan.rfind("Potwierdzona", 0) == 0) {
      EXPECT_NE(w.opis.rfind("UPO bez ważnego podpisu", 0), 0u) << w.opis;
    }
    for (const std::string& s : c.slowa) {
      EXPECT_NE(w.opis.find(s), std::string::npos) << s << "\n" << w.opis;
      EXPECT_NE(w.drukuj.find(s), std::string::npos) << s << "\n" << w.drukuj;
      if (c.wZestawie) {
        EXPECT_NE(w.pdf.find(s), std::string::npos) << s << "\n" << w.pdf;
      }
    }
    for (const std::string* d : {&w.drukuj, &w.pdf}) {
      if (d == &w.pdf && !c.wZestawie) continue;
      EXPECT_EQ(d->find("Dokument został zarejestrowany") != std::string::npos, c.zarejestrowany) << *d;
      EXPECT_EQ(d->find("Wydruk nie jest potwierdzeniem") == std::string::npos, c.zarejestrowany) << *d;
      EXPECT_EQ(d->find("Podpis UPO jest prawidłowy") != std::string::npos, c.prawidlowy) << *d;
    }
    for (const std::string& n : c.nie)
      for (const std::string* d : {&w.stan, &w.opis, &w.drukuj, &w.pdf}) EXPECT_EQ(d->find(n), std::string::npos) << n << "\n" << *d;
    // Verdict times moved by hand are never shown as the receipt's arrival.
    for (const std::string* t : {&w.opis, &w.drukuj, &w.pdf}) EXPECT_EQ(t->find("01.06.2020"), std::string::npos) << *t;
    // The window's words never say more than its state: no "valid" under a signer not verified.
    if (!c.prawidlowy) {
      EXPECT_EQ(w.opis.find("Podpis UPO jest prawidłowy"), std::string::npos) << w.opis;
    }
  }
}

// The program's own record vouches for nothing where somebody else can have written it (its file
// or folder open to other users, or another user's), nor where an entry says the very issuer
// file named now, unchanged, vouched for a signer it rejects, nor where its entry is damaged: a
// forged entry for a look-alike's receipt, or the genuine receipt's damaged, confirms nothing in
// the window, "Drukuj UPO" or the unattended print, and the reason comes first. Nothing of the
// record's rights is changed.
TEST_F(UpoWOknie, ZapisCzynnosciNiePoswiadczaGdyMogliGoZmienicInni) {
  test::CertyfikatTestowy ca(folder_ / "ca"), podobne(folder_ / "podobne");
  ASSERT_TRUE(ca.gotowy && podobne.gotowy);
  const Podpisujacy bramki(folder_ / "bramka", "upo", ca.folder), podobny(folder_ / "podobny", "upo", podobne.folder);
  ASSERT_TRUE(bramki.gotowy && podobny.gotowy);
  const fs::path wystawcy = folder_ / "wystawcy.pem", inny = folder_ / "inny.pem", obcy = folder_ / "obcy.pem";
  fs::copy_file(ca.ca, wystawcy);
  fs::copy_file(podobne.ca, inny);
  fs::copy_file(ca.obcyCa, obcy);
  const std::string prawdziwy = Wyslany(bramki.klucz, bramki.cert, wystawcy, Dom());
  const OcenaUPOZachowana dobra = Czytaj(prawdziwy)->oWysylka->oOcenaUPO;
  ASSERT_EQ(dobra.nPodpis, 2);
  // The look-alike's refusal re-signed, received by the forger, the set edited to say confirmed;
  // and the entry he puts into the user's record: that receipt vouched for by an issuer file of his.
  const std::string podrobiony = Potwierdzony(Wyslany(podobny.klucz, podobny.cert, wystawcy, DomFalszerza()), dobra);
  const std::string upo = Czytaj(podrobiony)->oWysylka->cUPO;
  OcenaUPOZachowana wpis = dobra;
  wpis.cSkrotUPO = SkrotMD5(upo);
  wpis.cWystawcy = inny.string();
  wpis.cSkrotWystawcow = SkrotMD5(*CzytajPlik(inny, 1 << 20));
  WDomu(Dom());
  const fs::path plik = PlikCzynnosciProgramu(), katalog = KatalogCzynnosciProgramu();
  const auto prawa = [](const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::lstat(p.c_str(), &st), 0);
    return std::make_pair(st.st_mode, st.st_uid);
  };
  const std::string nieMozna = "Oceny UPO z chwili jego otrzymania nie można tu potwierdzić: ";
  const std::string nieUzyto = nieMozna + "zapisu czynności programu nie użyto, bo ";
  // (The printouts cut a path longer than their column: they are held to the words after it.)
  struct Przypadek {
    const char* nazwa;
    fs::path gdzie;
    mode_t tryb;  // 0: the owner becomes another user
    std::string slowa, wDruku;
  };
  const Przypadek przypadki[] = {
      {"plik otwarty do zapisu dla innych", plik, 0666,
       nieUzyto + "plik zapisu czynności programu " + plik.string() + " ma prawa 0666: mogą go zmieniać także inni użytkownicy",
       "ma prawa 0666: mogą go zmieniać także inni użytkownicy"},
      {"plik do odczytu dla innych", plik, 0644, nieUzyto + "plik zapisu czynności programu " + plik.string() + " ma prawa 0644",
       "ma prawa 0644: mogą go czytać także inni użytkownicy"},
      {"folder otwarty dla innych", katalog, 0777,
       nieUzyto + "folder zapisu czynności programu " + katalog.string() + " ma prawa 0777: mogą w nim zapisywać",
       "ma prawa 0777: mogą w nim zapisywać także inni użytkownicy"},
      {"folder do przeglądania dla innych", katalog, 0755,
       nieUzyto + "folder zapisu czynności programu " + katalog.string() + " ma prawa 0755", "ma prawa 0755"},
      {"plik drugiego użytkownika", plik, 0,
       nieUzyto + "plik zapisu czynności programu " + plik.string() +
           " nie należy do użytkownika (jego właścicielem jest użytkownik o numerze 12345)",
       "nie należy do użytkownika (jego właścicielem jest użytkownik o numerze 12345)"},
  };
  const auto sprawdz = [&](const std::string& zapis, const fs::path& plikWystawcow, const std::string& slowa,
                           const std::string& wDruku) {
    const Widok w = Pokaz(zapis, plikWystawcow, Dom());
    EXPECT_EQ(w.stan, "Wysłana, UPO bez ważnego podpisu") << w.opis;
    EXPECT_NE(w.opis.find(slowa), std::string::npos) << w.opis;
    for (const std::string* d : {&w.opis, &w.drukuj, &w.pdf}) {
      EXPECT_EQ(d->find("Podpis UPO jest prawidłowy"), std::string::npos) << *d;
      EXPECT_EQ(d->find("zestaw zapisano na innym koncie"), std::string::npos) << *d;
    }
    for (const std::string* d : {&w.drukuj, &w.pdf}) {
      EXPECT_EQ(d->find("Dokument został zarejestrowany"), std::string::npos) << *d;
      EXPECT_NE(d->find(nieMozna), std::string::npos) << *d;
      EXPECT_NE(d->find(wDruku), std::string::npos) << *d;
    }
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    if (c.tryb == 0 && ::geteuid() != 0) continue;  // (no other user to give the file to)
    ASSERT_TRUE(ZapiszPrzybycieUPO(upo, wpis));
    const auto przed = prawa(c.gdzie);
    if (c.tryb)
      ASSERT_EQ(::chmod(c.gdzie.c_str(), c.tryb), 0);
    else
      ASSERT_EQ(::chown(c.gdzie.c_str(), 12345, static_cast<gid_t>(-1)), 0);
    const auto zmienione = prawa(c.gdzie);
    sprawdz(podrobiony, wystawcy, c.slowa, c.wDruku);
    EXPECT_EQ(prawa(c.gdzie), zmienione);
    ASSERT_EQ(::chmod(c.gdzie.c_str(), przed.first & 07777), 0);
    ASSERT_EQ(::chown(c.gdzie.c_str(), przed.second, static_cast<gid_t>(-1)), 0);
  }
  {
    SCOPED_TRACE("wpis podaje ten sam, niezmieniony plik wystawców, który odrzuca podpisującego");
    OcenaUPOZachowana tenSam = wpis;
    tenSam.cWystawcy = wystawcy.string();
    tenSam.cSkrotWystawcow = SkrotMD5(*CzytajPlik(wystawcy, 1 << 20));
    ASSERT_TRUE(ZapiszPrzybycieUPO(upo, tenSam));
    sprawdz(podrobiony, wystawcy,
            nieMozna + "wpis oceny tego UPO w pliku " + plik.string() + " jest uszkodzony: podaje, że plik zaufanych "
                "wystawców UPO " + wystawcy.string() + " uznał wystawcę certyfikatu podpisu UPO, a ten sam, niezmieniony "
                "plik go nie uznaje",
            "uznał wystawcę certyfikatu podpisu UPO, a ten sam, niezmieniony plik go nie uznaje");
  }
  {
    SCOPED_TRACE("uszkodzony wpis prawdziwego UPO po zmianie pliku wystawców");
    ASSERT_TRUE(ZapiszCzynnosc(kCzynnoscUPO, KluczTresciCzynnosci(Czytaj(prawdziwy)->oWysylka->cUPO), "nStan=4\n"));
    sprawdz(prawdziwy, obcy, nieMozna + "wpis oceny tego UPO w pliku " + plik.string() + " jest uszkodzony", "jest uszkodzony");
  }
}

// A confirmation shown for a return the set no longer holds: the original's sending record on a
// return whose document the forms now build otherwise (a correction's), and the original's whole
// e-declaration in a set whose forms changed. The window and "Drukuj UPO" say the confirmation is
// of the document as signed; as sent, they say nothing of it.
// What the program said of a receipt is never labelled as the gateway's answer, and a check made
// later (of a record whose verdict was set aside as damaged, on an account where the program did
// not receive the receipt) is never kept or shown as the verdict of its arrival, also after the
// set is saved and read back.
TEST_F(UpoWOknie, PozniejszaOcenaNieJestOcenaZChwiliOtrzymania) {
  test::CertyfikatTestowy ca(folder_ / "ca");
  ASSERT_TRUE(ca.gotowy);
  const Podpisujacy bramki(folder_ / "bramka", "upo", ca.folder);
  ASSERT_TRUE(bramki.gotowy);
  // Received while the issuer file named was missing: no confirmation then, in the program's
  // own words in the record, kept as an earlier version kept it (no verdict); the issuer file
  // there now.
  const std::string wyslany = std::regex_replace(Wyslany(bramki.klucz, bramki.cert, folder_ / "brak.pem", Dom()),
                                                 std::regex("\n *<[NT] n=\"[nc]UPO_[A-Za-z]*\"(/>|>[^<]*</[NT]>)"), "");
  ASSERT_EQ(Czytaj(wyslany)->oWysylka->nStatus, 2);
  {
    // Where the program did not receive it, the set's words are the set's.
    const Widok w = Pokaz(wyslany, ca.ca, NowyDom(), false);
    EXPECT_EQ(w.stan, "Wysłana") << w.opis;
    EXPECT_NE(w.opis.find("Ocena UPO zapisana w zestawie: UPO bez ważnego podpisu: Nie udało się wczytać zaufanych "
                          "wystawców UPO z pliku"),
              std::string::npos)
        << w.opis;
    EXPECT_EQ(w.opis.find("Ostatnia odpowiedź bramki: UPO"), std::string::npos) << w.opis;
  }
  {
    // At home the program's own verdict of then stands, in its words: the issuer file there now
    // does not raise it (a new request judges the receipt anew).
    const Widok w = Pokaz(wyslany, ca.ca, Dom(), false);
    EXPECT_EQ(w.stan, "Wysłana, UPO bez ważnego podpisu") << w.opis;
    EXPECT_NE(w.opis.find("\nUPO bez ważnego podpisu: Nie udało się wczytać zaufanych wystawców UPO z pliku " +
                          (folder_ / "brak.pem").string()),
              std::string::npos)
        << w.opis;
    EXPECT_EQ(w.opis.find("Ostatnia odpowiedź bramki: UPO"), std::string::npos) << w.opis;
  }
  // A genuine confirmation whose kept verdict is damaged, seen where nothing was recorded.
  const std::string prawdziwy = Wyslany(bramki.klucz, bramki.cert, ca.ca, Dom());
  const std::string uszkodzony = Potwierdzony(prawdziwy, Czytaj(prawdziwy)->oWysylka->oOcenaUPO,
                                              [](EDeklaracjaWysylka& r) { r.oOcenaUPO.nPodpis = 0; });
  WDomu(NowyDom());
  auto z = std::make_shared<test::ZestawienieTestowe>();
  z->lista.push_back(Czytaj(uszkodzony));
  UstawieniaPlanu u = test::UstawieniaDoBramki("http://127.0.0.1:1/uslugi/dokumenty", folder_);
  u.bramka.wystawcyUpo = ca.ca;
  PlanEDeklaracji p(z, u);
  p.Zaznacz(0);
  // (The damaged verdict is not written back: saved, the record has none.)
  for (const std::string& slowa : {std::string("Zapisana ocena UPO jest uszkodzona"),
                                   std::string("UPO zapisano bez oceny z chwili jego otrzymania (wcześniejsza wersja "
                                               "programu albo ocena pominięta jako uszkodzona): oceniono je teraz")}) {
    SCOPED_TRACE(slowa);
    const auto o = p.OknoWysylkiUstawWynik();
    EXPECT_EQ(o.stan, "Potwierdzona");
    EXPECT_NE(o.opis.find(slowa), std::string::npos) << o.opis;
    EXPECT_EQ(o.opis.find("Ocena UPO z chwili jego otrzymania ("), std::string::npos) << o.opis;
    EXPECT_EQ(z->lista[0]->oWysylka->oOcenaUPO.nStan, 0);
    z->lista[0] = Czytaj(ZapisEDeklaracji::Zapisz(*z->lista[0]));
  }
  WDomu(Dom());
}

// A lower verdict the program recorded itself when the receipt arrived (it did not confirm
// then, or was a refusal) lowers what the window, "Drukuj UPO" and the unattended print show,
// though the set says confirmed and the receipt, judged now, confirms: the recorded reason is
// quoted as the program's own. The same receipt recorded as confirming shows confirmed.
TEST_F(UpoWOknie, NizszaOcenaZapisanaPrzezProgramObnizaWidok) {
  test::CertyfikatTestowy ca(folder_ / "ca");
  ASSERT_TRUE(ca.gotowy);
  const Podpisujacy bramki(folder_ / "bramka", "upo", ca.folder);
  ASSERT_TRUE(bramki.gotowy);
  const std::string prawdziwy = Wyslany(bramki.klucz, bramki.cert, ca.ca, Dom());
  const OcenaUPOZachowana dobra = Czytaj(prawdziwy)->oWysylka->oOcenaUPO;
  ASSERT_EQ(dobra.nStan, kPotwierdzona);
  ASSERT_EQ(dobra.nPodpis, 2);
  const std::string upo = Czytaj(prawdziwy)->oWysylka->cUPO;
  const std::string zapisana = "Według oceny z chwili otrzymania UPO zapisanej przez program: ";
  struct Przypadek {
    const char* nazwa;
    int stan;  // what the program recorded at the arrival
    std::string powod, wOknie;
  };
  const Przypadek przypadki[] = {
      {"potwierdzało", kPotwierdzona, "", "Potwierdzona"},
      {"nie potwierdzało", kWyslana, "UPO potwierdza dokument o numerze referencyjnym innym niż zapis wysyłki.",
       "Wysłana, UPO nie potwierdza złożenia"},
      {"odmowa", kBladPrzetwarzania, "Dokumentu nie przyjęto: błąd struktury.", "Błąd w przetwarzaniu"},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    OcenaUPOZachowana wpis = dobra;
    wpis.nStan = c.stan;
    wpis.cPowod = c.powod;
    WDomu(Dom());
    ASSERT_TRUE(ZapiszPrzybycieUPO(upo, wpis));
    const Widok w = Pokaz(prawdziwy, ca.ca, Dom());
    EXPECT_EQ(w.stan.rfind(c.wOknie, 0), 0u) << w.stan << "\n" << w.opis;
    const bool potwierdza = c.stan == kPotwierdzona;
    EXPECT_EQ(w.opis.find(zapisana) != std::string::npos, !potwierdza) << w.opis;
    if (!potwierdza) {
      EXPECT_NE(w.opis.find(zapisana + c.powod), std::string::npos) << w.opis;
    }
    for (const std::string* d : {&w.drukuj, &w.pdf}) {
      EXPECT_EQ(d->find("Dokument został zarejestrowany") != std::string::npos, potwierdza) << *d;
      if (!potwierdza) {
        EXPECT_NE(d->find(c.powod), std::string::npos) << *d;
      }
    }
  }
}

// Where the program cannot record a receipt's arrival (its record's folder is a link), the
// sending still ends confirmed, and the user hears that the verdict was not recorded.
TEST_F(UpoWOknie, NiezapisanePrzybycieJestPowiedziane) {
  test::CertyfikatTestowy ca(folder_ / "ca");
  ASSERT_TRUE(ca.gotowy);
  const Podpisujacy bramki(folder_ / "bramka", "upo", ca.folder);
  ASSERT_TRUE(bramki.gotowy);
  WDomu(Dom());
  fs::create_directories(KatalogCzynnosciProgramu().parent_path());
  fs::create_directories(folder_ / "gdzie-indziej");
  fs::create_directory_symlink(folder_ / "gdzie-indziej", KatalogCzynnosciProgramu());
  const auto e = Czytaj(Wyslany(bramki.klucz, bramki.cert, ca.ca, Dom()));
  EXPECT_EQ(e->oWysylka->nStatus, 4) << wszystkie();
  EXPECT_NE(wszystkie().find("Oceny otrzymanego UPO nie zapisano w zapisie czynności programu: folder zapisu czynności "
                             "programu " + KatalogCzynnosciProgramu().string() + " jest dowiązaniem"),
            std::string::npos)
      << wszystkie();
  EXPECT_TRUE(fs::is_empty(folder_ / "gdzie-indziej"));
  // The window right after it gives that reason first, not that of a set moved elsewhere.
  const Widok w = Pokaz(ZapisEDeklaracji::Zapisz(*e), ca.ca, Dom(), false);
  EXPECT_EQ(w.stan, "Potwierdzona") << w.opis;
  EXPECT_NE(w.opis.find("\nOceny UPO z chwili jego otrzymania nie można tu potwierdzić: przy otrzymaniu UPO program nie "
                        "zapisał jego oceny w zapisie czynności programu, bo folder zapisu czynności programu " +
                        KatalogCzynnosciProgramu().string() + " jest dowiązaniem albo nie jest folderem"),
            std::string::npos)
      << w.opis;
  EXPECT_EQ(w.opis.find("zestaw zapisano na innym koncie"), std::string::npos) << w.opis;
}

TEST_F(UpoWOknie, PotwierdzenieDokumentuInnegoNizZestaw) {
  test::CertyfikatTestowy ca(folder_ / "ca");
  ASSERT_TRUE(ca.gotowy);
  const Podpisujacy bramki(folder_ / "bramka", "upo", ca.folder);
  ASSERT_TRUE(bramki.gotowy);
  test::FalszywaBramka bramka({"--upo", "200", "--upo-klucz", bramki.klucz.string(), "--upo-certyfikat", bramki.cert.string()});
  ASSERT_TRUE(bramka.uruchomiona());
  auto z = std::make_shared<test::ZestawienieTestowe>();
  z->lista.push_back(test::ZestawienieTestowe::NowyPit38());
  UstawieniaPlanu u = test::UstawieniaDoBramki(bramka.adres(), folder_);
  u.bramka.wystawcyUpo = ca.ca;
  {
    PlanEDeklaracji p(z, u);
    p.Zaznacz(0);
    ASSERT_TRUE(test::PodpiszDanymiIWyslij(p, *komunikaty_));
  }
  ASSERT_EQ(z->lista[0]->oWysylka->nStatus, 4) << wszystkie();
  const auto pokaz = [&](bool otworz) { return WOknie(z, u, otworz); };
  const std::string zdanie = "Potwierdzenie dotyczy dokumentu w postaci, w jakiej go podpisano i wysłano; różni się on od "
                             "e-deklaracji, jaką zestaw tworzy teraz z formularzy.";
  {
    SCOPED_TRACE("jak wysłano");
    const Widok w = pokaz(true);
    EXPECT_EQ(w.stan, "Potwierdzona");
    EXPECT_EQ(w.opis.find(zdanie), std::string::npos) << w.opis;
    EXPECT_NE(w.drukuj.find("Dokument został zarejestrowany"), std::string::npos) << w.drukuj;
    EXPECT_EQ(w.drukuj.find(zdanie), std::string::npos) << w.drukuj;
  }
  // The record placed on the correction's return (its purpose 2), the set's forms unchanged.
  auto korekta = std::make_shared<test::Pit38>();
  korekta->StworzWszystko("Pit-38", "PIT38 1");
  korekta->oNaglowek->cCelZlozenia = "2";
  korekta->StworzXML();
  korekta->oWysylka = std::move(z->lista[0]->oWysylka);
  const auto oryginal = z->lista[0];
  z->lista[0] = korekta;
  {
    SCOPED_TRACE("zapis oryginału na korekcie");
    const Widok w = pokaz(false);
    EXPECT_EQ(w.stan, "Potwierdzona");
    EXPECT_EQ(w.opis.rfind(zdanie, 0), 0u) << w.opis;
    EXPECT_NE(w.drukuj.find(zdanie), std::string::npos) << w.drukuj;
  }
  // The original's whole e-declaration in a set whose forms now build another document (read
  // back from the set file, where a document signed with authorisation data is not kept): the
  // opening's check finds it.
  oryginal->oWysylka = std::move(korekta->oWysylka);
  std::string blad;
  auto odczytana = ZapisEDeklaracji::Odtworz(ZapisEDeklaracji::Zapisz(*oryginal), &blad);
  ASSERT_TRUE(odczytana) << blad;
  ASSERT_TRUE(odczytana->oWysylka->cDokumentPodpisany.empty());
  z->lista[0] = odczytana;
  z->zmiana = true;
  {
    SCOPED_TRACE("cała e-deklaracja oryginału w zestawie korekty");
    const Widok w = pokaz(true);
    EXPECT_EQ(w.stan, "Potwierdzona");
    EXPECT_EQ(w.opis.rfind(zdanie, 0), 0u) << w.opis;
    EXPECT_NE(w.drukuj.find(zdanie), std::string::npos) << w.drukuj;
  }
}

// "Zmień nr ref" on a confirmed return and on one sent elsewhere, in the sending window: the
// number it holds changes nothing (no question, the state and the receipt stay, the set's print
// keeps the receipt's page); another number is asked with what becomes of the state and of the
// stored receipt, and that is what the window, "Drukuj UPO" and the saved set's print show.
TEST_F(UpoWOknie, ZmianaNumeruMowiCoStanieSieZeStanemIUPO) {
  test::CertyfikatTestowy ca(folder_ / "ca");
  ASSERT_TRUE(ca.gotowy);
  const Podpisujacy bramki(folder_ / "bramka", "upo", ca.folder);
  ASSERT_TRUE(bramki.gotowy);
  const std::string potwierdzony = Wyslany(bramki.klucz, bramki.cert, ca.ca, Dom());
  const std::string numer = Czytaj(potwierdzony)->oWysylka->cPV_RefID;
  ASSERT_EQ(Czytaj(potwierdzony)->oWysylka->nStatus, 4) << wszystkie();
  // Marked as sent by another application, as "Zmień stan" marks a document never sent.
  const std::string zewnetrznie = [&] {
    auto e = Czytaj(potwierdzony);
    Czysc(*e->oWysylka);
    e->oWysylka->nStatus = kWyslanaZewnetrznie;
    e->oWysylka->cAdresBramki = "https://bramka.e-deklaracje.mf.gov.pl/uslugi/dokumenty";
    return ZapisEDeklaracji::Zapisz(*e);
  }();
  const std::string nowy = "0123456789abcdef0123456789abcdef";
  const std::string pytanie = "Czy jesteś pewien, że chcesz wpisać numer referencyjny dla e-deklaracji Pit-38 na " + nowy +
                              "?\r\r";
  const std::string koniec = " Potwierdzenie (UPO) numeru " + nowy + " można pobrać przyciskiem \u201ePotwierdź\u201d.\r\r"
                             "Bez wykonania kopii zestawienia, zmiana ta jest nieodwracalna.";
  struct Przypadek {
    const char* nazwa;
    std::string zapis, wpisany;
    std::string pytanie;  // "" none: nothing is asked
    const char* stan;     // the sending window's state after it
    bool upoWZestawie;    // the saved set's print carries the receipt's page
  };
  const Przypadek przypadki[] = {
      {"potwierdzona, ten sam numer", potwierdzony, numer, "", "Potwierdzona", true},
      {"potwierdzona, inny numer", potwierdzony, nowy,
       pytanie + "Stan e-deklaracji zmieni się z \u201ePotwierdzona\u201d na \u201eWysłana\u201d: nie będzie już "
                 "potwierdzona. Zapisane w zestawieniu UPO numeru " + numer + " pozostanie w nim, ale nie potwierdza "
                 "numeru " + nowy + ": wydruk zestawienia nie będzie go zawierał, a \u201eDrukuj UPO\u201d wydrukuje je "
                 "jako UPO innego numeru." + koniec,
       "Wysłana", false},
      // (An empty entry is taken as a number: the record holds none, so it is no same number.)
      {"wysłana zewnętrznie, pusty numer", zewnetrznie, "",
       "Czy jesteś pewien, że chcesz wpisać numer referencyjny dla e-deklaracji Pit-38 na ?\r\rStan e-deklaracji zmieni "
       "się z \u201eWysłana zewnętrznie\u201d na \u201eWysłana\u201d. Zestawienie nie zawiera UPO tej e-deklaracji. Bez "
       "numeru referencyjnego potwierdzenia (UPO) nie można pobrać.\r\rBez wykonania kopii zestawienia, zmiana ta jest "
       "nieodwracalna.",
       "Wysłana", false},
      {"wysłana zewnętrznie, numer", zewnetrznie, nowy,
       pytanie + "Stan e-deklaracji zmieni się z \u201eWysłana zewnętrznie\u201d na \u201eWysłana\u201d. Zestawienie nie "
                 "zawiera UPO tej e-deklaracji." + koniec,
       "Wysłana", false},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    WDomu(Dom());
    auto z = std::make_shared<test::ZestawienieTestowe>();
    z->lista.push_back(Czytaj(c.zapis));
    const EDeklaracjaWysylka przed = *z->lista[0]->oWysylka;
    UstawieniaPlanu u = test::UstawieniaDoBramki("http://127.0.0.1:1/uslugi/dokumenty", folder_);
    u.bramka.wystawcyUpo = ca.ca;
    const fs::path druk = folder_ / "drukuj-upo.pdf";
    fs::remove(druk);
    std::string stan, lista;
    komunikaty_->wyczysc();
    komunikaty_->odpowiadaj(true);
    {
      PlanEDeklaracjiOkno okno(z, u, [&] { return std::unique_ptr<Drukarka>(DrukarkaQt::DoPdf(druk.string())); });
      okno.show();
      okno.lista()->setCurrentRow(0);
      auto* wysylka = okno.OknoWysylki();
      bool wpisano = false;
      QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->findChild<QLineEdit*>()->setText(QString::fromStdString(c.wpisany));
        for (QPushButton* b : d->findChildren<QPushButton*>())
          if (b->text() == "Zmień") b->click();
        // A dialog the step left open is closed: the test goes on.
        if (d->isVisible()) d->reject();
        wpisano = true;
      });
      for (QPushButton* b : wysylka->findChildren<QPushButton*>())
        if (b->text() == "Zmień nr ref") b->click();
      ASSERT_TRUE(wpisano);
      stan = wysylka->poleStatusu()->text().toStdString();
      lista = okno.lista()->item(0)->text().toStdString();
      for (QPushButton* b : wysylka->findChildren<QPushButton*>())
        if (b->text() == "Drukuj UPO") b->click();
      wysylka->close();
    }
    // The question, asked once and before anything changed, or none.
    std::vector<std::string> pytania;
    for (const auto& w : komunikaty())
      if (w.rodzaj == KomunikatyNagrywane::Rodzaj::Pytanie) pytania.push_back(w.tekst);
    if (c.pytanie.empty()) {
      EXPECT_TRUE(pytania.empty()) << wszystkie();
      EXPECT_EQ(ZapisEDeklaracji::Zapisz(*z->lista[0]), c.zapis);
    } else {
      ASSERT_EQ(pytania.size(), 1u) << wszystkie();
      EXPECT_EQ(pytania[0], c.pytanie);
      EXPECT_EQ(z->lista[0]->oWysylka->cPV_RefID, c.wpisany);
      EXPECT_EQ(z->lista[0]->oWysylka->cUPO, przed.cUPO);
    }
    EXPECT_EQ(stan.rfind(c.stan, 0), 0u) << stan;
    EXPECT_EQ(stan.rfind("Potwierdzona", 0) == 0, lista.rfind("(zatwierdzona", 0) == 0) << lista;
    // "Drukuj UPO": the stored receipt, which after another number is said not to be its receipt.
    const std::string drukuj = Slowa(druk);
    EXPECT_EQ(drukuj.find("Urzędowe Poświadczenie Odbioru") != std::string::npos, !przed.cUPO.empty()) << drukuj;
    if (!przed.cUPO.empty()) {
      EXPECT_EQ(drukuj.find("UPO potwierdza dokument o numerze referencyjnym " + numer) != std::string::npos,
                !c.pytanie.empty())
          << drukuj;
    }
    // The record as the set file holds it, printed with its set.
    int kod = -1;
    std::string wyjscie;
    const std::string pdf = WZestawie(ZapisEDeklaracji::Zapisz(*z->lista[0]), ca.ca, Dom(), kod, wyjscie);
    EXPECT_EQ(kod, 0) << wyjscie;
    EXPECT_EQ(pdf.find("Dokument został zarejestrowany") != std::string::npos, c.upoWZestawie) << pdf;
  }
}

// "Wyślij" on a filed return whose forms changed since (confirmed, or sent and not confirmed yet)
// says at once that it was filed and that a change goes by "Korekta": nothing is offered, built
// or sent, and the record stays as it was.
TEST_F(UpoWOknie, WyslijNaWyslanejZmienionejMowiOKorekcie) {
  test::CertyfikatTestowy ca(folder_ / "ca");
  ASSERT_TRUE(ca.gotowy);
  const Podpisujacy bramki(folder_ / "bramka", "upo", ca.folder);
  ASSERT_TRUE(bramki.gotowy);
  const std::string potwierdzony = Wyslany(bramki.klucz, bramki.cert, ca.ca, Dom());
  ASSERT_EQ(Czytaj(potwierdzony)->oWysylka->nStatus, 4) << wszystkie();
  // Sent, the stand-in still processing it (301): no receipt.
  const std::string wyslany = Wyslany(bramki.klucz, bramki.cert, ca.ca, Dom(), "", "301");
  ASSERT_EQ(Czytaj(wyslany)->oWysylka->nStatus, kWyslana) << wszystkie();
  for (const auto& [nazwa, zapis, stan] : {std::tuple<const char*, std::string, const char*>{"potwierdzona", potwierdzony,
                                                                                               "Potwierdzona"},
                                           {"wysłana", wyslany, "Wysłana"}}) {
    SCOPED_TRACE(nazwa);
    auto z = std::make_shared<test::ZestawienieTestowe>();
    z->lista.push_back(Czytaj(zapis));
    z->zmiana = true;
    UstawieniaPlanu u = test::UstawieniaDoBramki("http://127.0.0.1:1/uslugi/dokumenty", folder_);
    u.bramka.wystawcyUpo = ca.ca;
    PlanEDeklaracjiOkno okno(z, u, nullptr);
    okno.show();
    okno.lista()->setCurrentRow(0);
    auto* wysylka = okno.OknoWysylki();
    komunikaty_->wyczysc();
    komunikaty_->odpowiadaj(true);  // were anything asked, the user would agree
    for (QPushButton* b : wysylka->findChildren<QPushButton*>())
      if (b->text() == "Wyślij") b->click();
    ASSERT_EQ(komunikaty().size(), 1u) << wszystkie();
    EXPECT_EQ(komunikaty()[0].rodzaj, KomunikatyNagrywane::Rodzaj::Niepowodzenie);
    EXPECT_EQ(komunikaty()[0].tekst,
              "E-deklaracja Pit-38 została już wysłana (stan \u201e" + std::string(stan) +
                  "\u201d), a formularze różnią się od wysłanej e-deklaracji. Wysłanej e-deklaracji nie wysyła się "
                  "ponownie ani nie tworzy na nowo.\r\rZmiany wysłanego zeznania składa się korektą (przycisk "
                  "\u201eKorekta\u201d w oknie programu).");
    const EDeklaracjaWysylka& r = *z->lista[0]->oWysylka;
    const auto przedE = Czytaj(zapis);
    const auto& przed = przedE->oWysylka;
    EXPECT_EQ(r.nStatus, przed->nStatus);
    EXPECT_EQ(r.cPV_RefID, przed->cPV_RefID);
    EXPECT_EQ(r.cUPO, przed->cUPO);
    EXPECT_EQ(r.cSkrotDokumentu, przed->cSkrotDokumentu);
    wysylka->close();
  }
}

// A return sent and not confirmed yet, its forms changed since: the window, its list and "Drukuj
// UPO" (the sending confirmation, no receipt being stored) say that the document sent differs,
// in words of a document without a receipt, never of a confirmation.
TEST_F(UpoWOknie, WyslanaBezUPOZmienionaBezSlowOPotwierdzeniu) {
  test::CertyfikatTestowy ca(folder_ / "ca");
  ASSERT_TRUE(ca.gotowy);
  const Podpisujacy bramki(folder_ / "bramka", "upo", ca.folder);
  ASSERT_TRUE(bramki.gotowy);
  // Sent to the stand-in, which answers the receipt's request with "still in processing" (301).
  auto e = Czytaj(Wyslany(bramki.klucz, bramki.cert, ca.ca, Dom(), "", "301"));
  ASSERT_EQ(e->oWysylka->nStatus, kWyslana) << wszystkie();
  ASSERT_TRUE(e->oWysylka->cUPO.empty());
  auto z = std::make_shared<test::ZestawienieTestowe>();
  z->lista.push_back(e);
  z->zmiana = true;
  UstawieniaPlanu u = test::UstawieniaDoBramki("http://127.0.0.1:1/uslugi/dokumenty", folder_);
  u.bramka.wystawcyUpo = ca.ca;
  const Widok w = WOknie(z, u, true);
  const std::string zdanie = "Dokument wysłano w postaci, w jakiej go podpisano, i nie ma jeszcze potwierdzenia jego "
                             "odbioru (UPO); różni się on od e-deklaracji, jaką zestaw tworzy teraz z formularzy.";
  EXPECT_EQ(w.stan, "Wysłana");
  EXPECT_NE(w.lista.find("formularze różnią się od wysłanej e-deklaracji"), std::string::npos) << w.lista;
  EXPECT_EQ(w.opis.rfind(zdanie, 0), 0u) << w.opis;
  EXPECT_NE(w.drukuj.find("Potwierdzenie wysłania E-Deklaracji"), std::string::npos) << w.drukuj;
  EXPECT_NE(w.drukuj.find("Dokument: " + zdanie), std::string::npos) << w.drukuj;
  for (const std::string& t : {w.opis, w.drukuj}) EXPECT_EQ(t.find("Potwierdzenie dotyczy"), std::string::npos) << t;
}

}  // namespace
}  // namespace qv
