// The unattended print of a set whose return was filed (`qv2025 -pdf` run as its own process):
// the check of each main return's document against its official schema is left to the gateway
// only where a receipt the program trusts confirms the very document the forms build. The
// PIT-38 filed here fails its schema (its filer's postcode has no dash), and the stand-in gateway takes it
// all the same: a print that checks the document exits with 8 naming the error, one that takes
// the receipt's word exits with 0. Every way the receipt or the set falls short keeps the check.
// A filed return whose forms were changed and saved since is printed with what the e-declaration
// window says of it on its receipt's page, and named with a status of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SrodowiskoProgramu.h"
#include "app/Okno.h"
#include "app/OknoEDeklaracji.h"
#include "app/SerializatorAplikacji.h"
#include "app/StanProgramu.h"
#include "edecl/ZapisEDeklaracji.h"
#include "edecl/wysylka/StanWysylki.h"
#include "forms/edeklaracja/SerwisEDeklaracjiModelu.h"
#include "forms/engine/dane/EDeklaracjaFormularza.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/FormularzZestawienie.h"
#include "edecl/wysylka/okno/PlanEDeklaracjiOkno.h"
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include "lib/setfile/PlikZestawu.h"
#include "platform/core/Base64.h"
#include "tests/edecl/wysylka/Pomocnicze.h"
#include "tests/platform/net/ProcesTestowy.h"
#include "tests/pomocnicze/WydrukBezObslugi.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

std::string Komunikaty(const KomunikatyNagrywane& k) {
  std::string t;
  for (const auto& w : k.wpisy()) t += w.tekst + "\n---\n";
  return t;
}

const char* const kNiezgodna = "e-deklaracja niezgodna ze schematem: PIT-38: Struktura pliku XML nie jest prawidłowa.";

// The set file `plik` with its one e-declaration record changed by `zmien`, written as `nowy`.
void ZmienRekord(const fs::path& plik, const fs::path& nowy, const std::function<void(EDeklaracja&)>& zmien) {
  auto s = vivevodo::PlikZestawu::czytaj(plik.string());
  ASSERT_TRUE(s);
  int zmienionych = 0;
  for (Wartosc& w : *s->zawartosc)
    if (w.jestTekst() && w.tekst().find("<EDeklaracjaZapis") != std::string::npos) {
      std::string blad;
      auto e = ZapisEDeklaracji::Odtworz(w.tekst(), &blad);
      ASSERT_TRUE(e) << blad;
      zmien(*e);
      w = Wartosc(ZapisEDeklaracji::Zapisz(*e));
      ++zmienionych;
    }
  ASSERT_EQ(zmienionych, 1);
  ASSERT_TRUE(vivevodo::PlikZestawu::zapisz(nowy.string(), s->opis, s->zawartosc));
}

// `e` signed with the test certificate and sent to the gateway stand-in at `adres`, whose
// receipt is signed by a certificate of the issuer the settings trust.
void PodpiszIWyslij(const std::shared_ptr<EDeklaracja>& e, const test::CertyfikatTestowy& cert, const std::string& adres,
                    const fs::path& k, KomunikatyNagrywane& komunikaty) {
  auto lista = std::make_shared<test::ZestawienieTestowe>();
  lista->lista = {e};
  UstawieniaPlanu u = test::UstawieniaDoBramki(adres, k);
  u.wybierzKlucz = [&cert] { return std::optional<KluczPodpisu>(KluczPodpisu{cert.p12, cert.haslo}); };
  u.zaufaneCA = cert.ca;
  u.bramka.wystawcyUpo = cert.ca;
  PlanEDeklaracji p(lista, u);
  p.Zaznacz(0);
  for (int i = 0; i < 4; ++i) komunikaty.odpowiadaj(true);
  p.podpiszPodpisem("qualified");
  ASSERT_EQ(e->oWysylka->nStatus, kPodpisana) << Komunikaty(komunikaty);
  komunikaty.odpowiadaj(true);
  komunikaty.odpowiadaj(false);
  p.wyslij();
  ASSERT_EQ(e->oWysylka->nStatus, kPotwierdzona) << Komunikaty(komunikaty);
  ASSERT_EQ(e->oWysylka->oOcenaUPO.nPodpis, 2);
}

// The settings of a home whose [Bramka] trusts the issuer `wystawcy` (none: nothing judged).
void UstawDom(const fs::path& dom, const fs::path& wystawcy) {
  fs::create_directories(dom / "cfg" / "yearender2025");
  std::ofstream(dom / "cfg" / "yearender2025" / "Opcje.ini", std::ios::trunc)
      << (wystawcy.empty() ? std::string() : "[Bramka]\nWystawcyUPO=" + wystawcy.string() + "\n");
}

// What a test of a filed return starts from: the program prepared, a test certificate, a home
// (its data under the test's folder, its settings trusting the certificate's issuer) and the
// gateway stand-in that confirms with a receipt that certificate signs.
struct DomZBramka {
  TymczasowyKatalog katalog;
  const fs::path k = katalog.sciezka;
  std::shared_ptr<KomunikatyNagrywane> komunikaty = PrzygotujProgram();
  test::CertyfikatTestowy cert{k / "cert"};
  const fs::path dom = k / "dom";
  std::optional<test::FalszywaBramka> bramka;
  DomZBramka() {
    if (!cert.gotowy) return;
    ::setenv("XDG_DATA_HOME", (dom / "data").c_str(), 1);
    UstawDom(dom, cert.ca);
    bramka.emplace(std::vector<std::string>{"--upo", "200", "--upo-klucz", (cert.folder / "p.key").string(),
                                            "--upo-certyfikat", (cert.folder / "p.pem").string()});
  }
  bool gotowy() const { return cert.gotowy && bramka && bramka->uruchomiona(); }
};

// The words a receipt's page and `-pdf` give a filed document that differs from the
// e-declaration the set makes now.
const std::string kInny =
    "Potwierdzenie dotyczy dokumentu w postaci, w jakiej go podpisano i wysłano; różni się on od "
    "e-deklaracji, jaką zestaw tworzy teraz z formularzy.";

// A text with every run of blanks as one space, as a wrapped line of a PDF page reads.
std::string JednaSpacja(const std::string& t) {
  std::string w;
  for (char c : t) {
    const bool bialy = c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f';
    if (!bialy)
      w += c;
    else if (!w.empty() && w.back() != ' ')
      w += ' ';
  }
  return w;
}

// The receipt's pages of `pdf`: the difference said (`zmienione`) before the receipt's words of
// the document, or not at all.
void RoznicaNaStronieUpo(const fs::path& pdf, bool zmienione) {
  const std::string t = JednaSpacja(test::TekstPdf(pdf.string(), 1, 100));
  const auto zarejestrowany = t.find("Dokument został zarejestrowany w systemie teleinformatycznym Ministerstwa Finansów");
  ASSERT_NE(zarejestrowany, std::string::npos) << t;
  const auto roznica = t.find("Dokument: " + kInny);
  EXPECT_EQ(roznica != std::string::npos, zmienione) << t;
  if (zmienione) {
    EXPECT_LT(roznica, zarejestrowany);
  }
}

TEST(WydrukPotwierdzonej, SchematSprawdzanyChybaZeZaufaneUPOPotwierdzaTenDokument) {
  TymczasowyKatalog katalog;
  const fs::path k = katalog.sciezka;
  auto komunikaty = PrzygotujProgram();
  test::CertyfikatTestowy cert(k / "cert");
  ASSERT_TRUE(cert.gotowy);
  // The user's home, where the program records each receipt's arrival; another with nothing.
  const fs::path dom = k / "dom", nowyDom = k / "nowy-dom";
  ::setenv("XDG_DATA_HOME", (dom / "data").c_str(), 1);
  test::FalszywaBramka bramka({"--upo", "200", "--upo-klucz", (cert.folder / "p.key").string(), "--upo-certyfikat",
                               (cert.folder / "p.pem").string()});
  ASSERT_TRUE(bramka.uruchomiona());
  const fs::path wyslany = k / "wyslany.pit", zmienione = k / "zmienione-formularze.pit";
  {
    Okno okno(QSize(1000, 700));
    auto z = NowyZestawWOknieProgramu(okno);
    z->lPit38[1] = true;
    DaneOsobyZNIP(*z);
    ASSERT_TRUE(z->StworzFormularze());
    z->DaneOsobowe(1, DanaOsoby::KodPocztowy) = "00590";
    z->ObliczWszystko();
    z->StworzEDeklaracjeWszystkie(false);
    ASSERT_EQ(z->aEDeklaracje.size(), 1u);
    auto wz = std::dynamic_pointer_cast<EDeklaracjaWZestawieniu>(z->aEDeklaracje[0]);
    ASSERT_NE(wz, nullptr);
    const std::shared_ptr<EDeklaracja> e = wz->EDek();
    ASSERT_EQ(e->SprawdzSchemat(TrybSprawdzenia::NaZadanie), WynikSchematu::Nieprawidlowa);

    PodpiszIWyslij(e, cert, bramka.adres(), k, *komunikaty);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(SerializatorProgramu().Zapisz(wyslany.string(), true));

    // The forms changed after the sending (the document still fails its schema).
    FormularzDane* pit38 = z->ZnajdzFormularz(1, std::string("PIT38"));
    ASSERT_NE(pit38, nullptr);
    const std::string dotad = std::dynamic_pointer_cast<EDeklaracja>(pit38->StworzEDeklaracje())->TekstXML();
    Wpisz(*pit38, 20, "1000.00");
    ASSERT_NE(std::dynamic_pointer_cast<EDeklaracja>(pit38->StworzEDeklaracje())->TekstXML(), dotad);
    ASSERT_TRUE(SerializatorProgramu().Zapisz(zmienione.string(), true));
    ASSERT_TRUE(SerializatorProgramu().Zamknij());
    Stan().GOkno = nullptr;
  }
  KoniecProgramu();

  // Variants of the filed set, each as a set file might come.
  const auto wariant = [&](const std::string& nazwa, const fs::path& z, const std::function<void(EDeklaracja&)>& zmien) {
    const fs::path plik = k / (nazwa + ".pit");
    ZmienRekord(z, plik, zmien);
    return plik;
  };
  // The set noted no change: an edited file claiming so still has its document compared.
  const fs::path zmienioneBezZnaku =
      wariant("zmienione-bez-znaku", zmienione, [](EDeklaracja& e) { e.lWykrytoZmiane = false; });
  const fs::path inneUpo = wariant("upo-zmienione", wyslany, [](EDeklaracja& e) {
    std::string& upo = e.oWysylka->cUPO;
    const auto n = upo.find("</NazwaPodmiotuPrzyjmujacego>");
    ASSERT_NE(n, std::string::npos) << upo;
    upo.insert(n, " ");
  });
  const fs::path innyNumer = wariant("inny-numer", wyslany, [](EDeklaracja& e) {
    e.oWysylka->cPV_RefID = std::string(e.oWysylka->cPV_RefID.size(), 'a');
  });
  const fs::path bezUpo = wariant("bez-upo", wyslany, [](EDeklaracja& e) {
    e.oWysylka->nStatus = kWyslana;
    e.oWysylka->cUPO.clear();
  });
  const fs::path niewyslany = wariant("niewyslany", wyslany, [](EDeklaracja& e) { Czysc(*e.oWysylka); });
  // Sent, no receipt yet, and the forms changed since.
  const fs::path zmienioneBezUpo = wariant("zmienione-bez-upo", zmienione, [](EDeklaracja& e) {
    e.oWysylka->nStatus = kWyslana;
    e.oWysylka->cUPO.clear();
    e.oWysylka->oOcenaUPO = {};
  });
  const fs::path bezDokumentu = wariant("bez-dokumentu", wyslany, [](EDeklaracja& e) {
    // As a signature with authorisation data is kept: the digest alone.
    e.oWysylka->cSkrotDokumentu = SkrotWyslanego(*e.oWysylka);
    e.oWysylka->cDokumentPodpisany.clear();
  });

  struct Przypadek {
    const char* nazwa;
    fs::path plik, wystawcy, dom;
    bool sprawdzony;  // the document is checked against its schema (and the print ends with 8)
    bool zmieniony = false;  // the forms give another document than the one filed (the print ends with 11)
    bool bezUpo = false;     // and no receipt: said as a document sent, never as one confirmed
  };
  const Przypadek przypadki[] = {
      {"potwierdzona, wystawca sprawdzony", wyslany, cert.ca, dom, false},
      {"potwierdzona, wystawca z zapisu przy otrzymaniu", wyslany, {}, dom, false},
      {"potwierdzona w nowym domu z plikiem wystawców", wyslany, cert.ca, nowyDom, false},
      {"wystawcy certyfikatu nie sprawdzono", wyslany, {}, nowyDom, true},
      {"UPO bez ważnego podpisu: plik wystawców go nie uznaje", wyslany, cert.obcyCa, nowyDom, true},
      {"UPO zmienione", inneUpo, cert.ca, dom, true},
      {"UPO innego numeru referencyjnego", innyNumer, cert.ca, dom, true},
      {"wysłana bez UPO", bezUpo, cert.ca, dom, true},
      {"niewysłana", niewyslany, cert.ca, dom, true},
      {"zapis bez wysłanego dokumentu", bezDokumentu, cert.ca, dom, true},
      // (The print that names the filed return printed in another form ends with that status:
      // the schema's verdict is still said.)
      {"formularze zmienione po wysyłce", zmienione, cert.ca, dom, true, true},
      {"formularze zmienione, znak zmiany usunięty z pliku", zmienioneBezZnaku, cert.ca, dom, true, true},
      {"formularze zmienione, wysłana bez UPO", zmienioneBezUpo, cert.ca, dom, true, true, true},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    UstawDom(c.dom, c.wystawcy);
    const fs::path pdf = k / "wydruk.pdf";
    fs::remove(pdf);
    std::string wyjscie;
    const int kod = test::DrukujBezObslugi(QV2025_PLIK, pdf.string(), c.plik.string(), c.dom.string(), wyjscie);
    EXPECT_EQ(kod, c.zmieniony ? 11 : c.sprawdzony ? 8 : 0) << wyjscie;
    EXPECT_EQ(wyjscie.find(kNiezgodna) != std::string::npos, c.sprawdzony) << wyjscie;
    EXPECT_EQ(wyjscie.find("zeznanie wysłane w innej postaci niż wydruk: PIT-38: ") != std::string::npos, c.zmieniony)
        << wyjscie;
    if (c.zmieniony) {
      const std::string slowa = c.bezUpo ? "PIT-38: Dokument wysłano w postaci, w jakiej go podpisano, i nie ma jeszcze "
                                           "potwierdzenia jego odbioru (UPO); różni się on od e-deklaracji, jaką zestaw "
                                           "tworzy teraz z formularzy.\n"
                                         : "PIT-38: Potwierdzenie dotyczy dokumentu w postaci, w jakiej go podpisano i "
                                           "wysłano; różni się on od e-deklaracji, jaką zestaw tworzy teraz z formularzy.\n";
      EXPECT_NE(wyjscie.find("zeznanie wysłane w innej postaci niż wydruk: " + slowa), std::string::npos) << wyjscie;
    }
    EXPECT_TRUE(fs::exists(pdf));
  }
}

// A sample filed and confirmed, then one amount of it changed and saved: `qv2025 -pdf` of the
// set as filed ends with 0 and its receipt's page says the document was registered; of the
// changed set it ends with 11, names the return on a line of its own, and the receipt's page
// says, before the receipt's own words, what the e-declaration window says of it.
TEST(WydrukPotwierdzonej, ZmienioneWyslaneZeznanieNazwaneNaStronieUPOIStatusem) {
  DomZBramka d;
  ASSERT_TRUE(d.gotowy());
  struct Przypadek {
    const char* probka;
    const char* zeznanie;  // the main return's code, its e-declaration's type and how the print names it
    const char* typ;
    const char* opis;
    const char* zmieniany;  // the form whose amount changes (of the first person, to the return)
    int pozycja;
    const char* kwota;
  };
  const Przypadek przypadki[] = {
      // The couple's joint return with its PIT/O: a donation on the attachment.
      {"pit37-malzonkowie", "PIT37", "PIT-37", "PIT-37 podatnika", "PITO", 11, "100.00"},
      // The social insurance contributions deducted from the lump-sum revenue.
      {"pit28-ryczalt", "PIT28", "PIT-28", "PIT-28", "PIT28", 98, "17000.00"},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.probka);
    const fs::path wyslany = d.k / (std::string(c.probka) + "-wyslany.pit");
    const fs::path zmieniony = d.k / (std::string(c.probka) + "-zmieniony.pit");
    fs::copy_file(fs::path(QV_PRZYKLADY) / (std::string(c.probka) + ".pit"), wyslany);
    {
      Okno okno(QSize(1000, 700));
      NowyZestawWOknieProgramu(okno);
      ASSERT_TRUE(Stan().Serializator->otworz(wyslany.string())) << Komunikaty(*d.komunikaty);
      FormularzZestawienie* z = SerializatorProgramu().zestawienie();
      ASSERT_NE(z, nullptr);
      z->ObliczWszystko();
      z->StworzEDeklaracjeWszystkie(false);
      std::shared_ptr<EDeklaracja> e;
      for (const auto& ez : z->aEDeklaracje)
        if (auto wz = std::dynamic_pointer_cast<EDeklaracjaWZestawieniu>(ez);
            wz && wz->EDek() && wz->EDek()->PobierzTyp() == c.typ)
          e = wz->EDek();
      ASSERT_NE(e, nullptr);
      PodpiszIWyslij(e, d.cert, d.bramka->adres(), d.k, *d.komunikaty);
      if (HasFatalFailure()) return;
      ASSERT_TRUE(SerializatorProgramu().Zapisz(wyslany.string(), true));

      FormularzDane* zeznanie = z->ZnajdzFormularz(1, std::string(c.zeznanie));
      FormularzDane* zmieniany = std::string(c.zmieniany) == c.zeznanie
                                     ? zeznanie
                                     : z->ZnajdzFormularz(1, std::string(c.zmieniany), 1, std::string(c.zeznanie));
      ASSERT_TRUE(zeznanie && zmieniany);
      const std::string dotad = std::dynamic_pointer_cast<EDeklaracja>(zeznanie->StworzEDeklaracje())->TekstXML();
      Wpisz(*zmieniany, c.pozycja, c.kwota);
      z->ObliczWszystko();
      // The form on screen (the main return, opened with the set) shows the new figures, as
      // after a typing into it, so that the save does not take its pages' old ones back.
      STAN().UaktualnijFormularzNaEkranie();
      ASSERT_NE(std::dynamic_pointer_cast<EDeklaracja>(zeznanie->StworzEDeklaracje())->TekstXML(), dotad);
      ASSERT_TRUE(SerializatorProgramu().Zapisz(zmieniony.string(), true));
      ASSERT_TRUE(SerializatorProgramu().Zamknij());
      Stan().GOkno = nullptr;
    }
    for (const bool zmienione : {false, true}) {
      SCOPED_TRACE(zmienione ? "zmieniony i zapisany" : "jak wysłany");
      const fs::path pdf = d.k / (std::string(c.probka) + (zmienione ? "-zmieniony.pdf" : "-wyslany.pdf"));
      std::string wyjscie;
      const int kod = test::DrukujBezObslugi(QV2025_PLIK, pdf.string(), (zmienione ? zmieniony : wyslany).string(),
                                             d.dom.string(), wyjscie);
      EXPECT_EQ(kod, zmienione ? 11 : 0) << wyjscie;
      EXPECT_EQ(wyjscie, zmienione ? "Yearender 2025: zeznanie wysłane w innej postaci niż wydruk: " + std::string(c.opis) +
                                         ": " + kInny + "\n"
                                   : std::string());
      ASSERT_NO_FATAL_FAILURE(RoznicaNaStronieUpo(pdf, zmienione));
    }
  }
  KoniecProgramu();
}

// A joint PIT-37 filed and confirmed, then her PIT-28 of business revenue added (art. 6 ust. 8
// bars the joint return), once with the PIT/O's donation changed as well and once without. The
// bar goes first (status 7), yet the change of the filed forms is never hidden by it: `-pdf`
// names both causes on lines of their own, the receipt's page and the window's list say the
// forms differ, and "Drukuj UPO" prints it so; the set barred alone says no such thing.
TEST(WydrukPotwierdzonej, ZmianaWyslanegoNazwanaTakzeGdyZeznanieWykluczone) {
  DomZBramka d;
  ASSERT_TRUE(d.gotowy());
  const std::string zmienione = "formularze różnią się od wysłanej e-deklaracji";
  const fs::path wyslany = d.k / "wyslany.pit";
  fs::copy_file(fs::path(QV_PRZYKLADY) / "pit37-malzonkowie.pit", wyslany);
  {
    // Filed once, against the gateway stand-in.
    Okno okno(QSize(1000, 700));
    NowyZestawWOknieProgramu(okno);
    ASSERT_TRUE(Stan().Serializator->otworz(wyslany.string())) << Komunikaty(*d.komunikaty);
    FormularzZestawienie* z = SerializatorProgramu().zestawienie();
    ASSERT_NE(z, nullptr);
    z->ObliczWszystko();
    z->StworzEDeklaracjeWszystkie(false);
    ASSERT_EQ(z->aEDeklaracje.size(), 1u);
    auto wz = std::dynamic_pointer_cast<EDeklaracjaWZestawieniu>(z->aEDeklaracje[0]);
    ASSERT_TRUE(wz && wz->EDek());
    PodpiszIWyslij(wz->EDek(), d.cert, d.bramka->adres(), d.k, *d.komunikaty);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(SerializatorProgramu().Zapisz(wyslany.string(), true));
    ASSERT_TRUE(SerializatorProgramu().Zamknij());
    Stan().GOkno = nullptr;
  }
  struct Przypadek {
    const char* nazwa;
    bool zmieniony;  // the PIT/O's donation changed after filing
  };
  for (const Przypadek& c : {Przypadek{"wykluczone, formularze zmienione", true}, Przypadek{"wykluczone", false}}) {
    SCOPED_TRACE(c.nazwa);
    const fs::path plik = d.k / (std::string(c.zmieniony ? "zmieniony" : "niezmieniony") + ".pit");
    {
      Okno okno(QSize(1000, 700));
      NowyZestawWOknieProgramu(okno);
      ASSERT_TRUE(Stan().Serializator->otworz(wyslany.string())) << Komunikaty(*d.komunikaty);
      FormularzZestawienie* z = SerializatorProgramu().zestawienie();
      ASSERT_NE(z, nullptr);
      if (c.zmieniony) {
        Wpisz(*z->ZnajdzFormularz(1, std::string("PITO"), 1, std::string("PIT37")), 11, "100.00");
        z->ObliczWszystko();
        STAN().UaktualnijFormularzNaEkranie();
      }
      z->DodajFormularz(2, "PIT28", "");
      FormularzDane* pit28 = z->ZnajdzFormularz(2, std::string("PIT28"));
      ASSERT_NE(pit28, nullptr);
      Wpisz(*pit28, 26, "30000.00");
      z->ObliczWszystko();
      STAN().UaktualnijFormularzNaEkranie();
      ASSERT_FALSE(z->SposobOpodatkowaniaWykluczony().empty());
      ASSERT_TRUE(SerializatorProgramu().Zapisz(plik.string(), true));
      ASSERT_TRUE(SerializatorProgramu().Zamknij());

      // The set opened again in the window (the filing mode left as it is), its e-declarations
      // listed.
      d.komunikaty->wyczysc();
      d.komunikaty->odpowiadaj(false);
      ASSERT_TRUE(Stan().Serializator->otworz(plik.string())) << Komunikaty(*d.komunikaty);
      d.komunikaty->wyczysc();
      Stan().punkty.PlanEDeklaracji();
      PlanEDeklaracjiOkno* plan = OtwartyPlanEDeklaracji();
      ASSERT_NE(plan, nullptr);
      int wiersz = -1;
      for (int i = 0; i < plan->lista()->count(); ++i)
        if (plan->lista()->item(i)->text().contains(QStringLiteral("PIT-37"))) wiersz = i;
      ASSERT_GE(wiersz, 0) << Komunikaty(*d.komunikaty);
      const std::string pozycja = plan->lista()->item(wiersz)->text().toStdString();
      EXPECT_NE(pozycja.find("zatwierdzona"), std::string::npos) << pozycja;
      EXPECT_EQ(pozycja.find(zmienione) != std::string::npos, c.zmieniony) << pozycja;
      plan->lista()->setCurrentRow(wiersz);
      auto* wysylka = plan->OknoWysylki();
      const fs::path druk = d.k / "drukuj-upo.pdf";
      fs::remove(druk);
      Stan().WymusWydrukDoPlikuPDF = druk.string();
      for (QPushButton* b : wysylka->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Drukuj UPO")) b->click();
      Stan().WymusWydrukDoPlikuPDF.clear();
      const std::string strona = JednaSpacja(test::TekstPdf(druk.string(), 1, 100));
      EXPECT_NE(strona.find("Dokument został zarejestrowany"), std::string::npos) << strona;
      EXPECT_EQ(strona.find("Dokument: " + kInny) != std::string::npos, c.zmieniony) << strona;
      delete plan;
      ASSERT_TRUE(SerializatorProgramu().Zamknij());
      Stan().GOkno = nullptr;
    }
    const fs::path pdf = d.k / (std::string(c.zmieniony ? "zmieniony" : "niezmieniony") + ".pdf");
    std::string wyjscie;
    const int kod = test::DrukujBezObslugi(QV2025_PLIK, pdf.string(), plik.string(), d.dom.string(), wyjscie);
    // The bar first in the order; each cause on a line of its own.
    EXPECT_EQ(kod, 7) << wyjscie;
    EXPECT_NE(wyjscie.find("Yearender 2025: zeznanie nie do złożenia: PIT-37 podatnika: Małżonkowie nie mogą rozliczyć "
                           "się wspólnie"),
              std::string::npos)
        << wyjscie;
    EXPECT_EQ(wyjscie.find("Yearender 2025: zeznanie wysłane w innej postaci niż wydruk: PIT-37 podatnika: " + kInny + "\n") !=
                  std::string::npos,
              c.zmieniony)
        << wyjscie;
    ASSERT_NO_FATAL_FAILURE(RoznicaNaStronieUpo(pdf, c.zmieniony));
  }
  KoniecProgramu();
}

// A filed PIT-38 whose stored record holds another sending's record (another number, another
// signed document) beside its own: the set opens naming the other; the list shows the return's
// own record, with the other named; "Drukuj UPO" and `-pdf` give the very receipt pages and
// status the record alone gives; a save keeps both, unchanged or after a change of its own, and
// the set read back shows the same again.
TEST(WydrukPotwierdzonej, DwaZapisyWysylkiWlasnyPokazanyIDrukowany) {
  DomZBramka d;
  ASSERT_TRUE(d.gotowy());
  const fs::path jeden = d.k / "jeden.pit", dwa = d.k / "dwa.pit";
  std::string numer;
  {
    Okno okno(QSize(1000, 700));
    auto z = NowyZestawWOknieProgramu(okno);
    z->lPit38[1] = true;
    DaneOsobyZNIP(*z);
    ASSERT_TRUE(z->StworzFormularze());
    z->ObliczWszystko();
    z->StworzEDeklaracjeWszystkie(false);
    ASSERT_EQ(z->aEDeklaracje.size(), 1u);
    auto wz = std::dynamic_pointer_cast<EDeklaracjaWZestawieniu>(z->aEDeklaracje[0]);
    ASSERT_TRUE(wz && wz->EDek());
    PodpiszIWyslij(wz->EDek(), d.cert, d.bramka->adres(), d.k, *d.komunikaty);
    if (HasFatalFailure()) return;
    numer = wz->EDek()->oWysylka->cPV_RefID;
    ASSERT_TRUE(SerializatorProgramu().Zapisz(jeden.string(), true));
    ASSERT_TRUE(SerializatorProgramu().Zamknij());
    Stan().GOkno = nullptr;
  }
  // Another sending's record put before the return's own: its number and its signed document
  // (one element more in the header) are another's.
  const std::string innyNumer(32, 'f');
  {
    auto s = vivevodo::PlikZestawu::czytaj(jeden.string());
    ASSERT_TRUE(s);
    for (Wartosc& w : *s->zawartosc)
      if (w.jestTekst() && w.tekst().find("<EDeklaracjaZapis") != std::string::npos) {
        std::string z = w.tekst();
        const auto od = z.find("<Wysylka>"), po = z.find("</Wysylka>", od) + 10;
        ASSERT_NE(od, std::string::npos);
        std::string inny = z.substr(od, po - od);
        inny.replace(inny.find(numer), numer.size(), innyNumer);
        const std::string znacznik = "<T n=\"cDokumentPodpisany\">";
        const auto a = inny.find(znacznik) + znacznik.size(), b = inny.find("</T>", a);
        std::optional<std::string> dokument = DekodujBase64(inny.substr(a, b - a));
        ASSERT_TRUE(dokument && dokument->find("</Naglowek>") != std::string::npos);
        dokument->replace(dokument->find("</Naglowek>"), 11, "<Inny/></Naglowek>");
        inny.replace(a, b - a, KodujBase64(*dokument));
        w = Wartosc(z.insert(od, inny));
      }
    ASSERT_TRUE(vivevodo::PlikZestawu::zapisz(dwa.string(), s->opis, s->zawartosc));
  }
  struct Widok {
    std::string pozycja, stan, drukuj, pdf, wyjscie;
    int kod = -1;
  };
  // The set opened in the window: its list, "Stan wysyłki" and "Drukuj UPO"; then `-pdf` of the file.
  const auto pokaz = [&](const fs::path& plik) {
    Widok w;
    {
      Okno okno(QSize(1000, 700));
      NowyZestawWOknieProgramu(okno);
      d.komunikaty->wyczysc();
      EXPECT_TRUE(Stan().Serializator->otworz(plik.string())) << Komunikaty(*d.komunikaty);
      EXPECT_EQ(Komunikaty(*d.komunikaty).find(innyNumer) != std::string::npos, plik != jeden) << Komunikaty(*d.komunikaty);
      FormularzDane* pit38 = SerializatorProgramu().zestawienie()->ZnajdzFormularz(1, std::string("PIT38"));
      EXPECT_TRUE(pit38 && pit38->JestNumerReferencyjny());
      Stan().punkty.PlanEDeklaracji();
      PlanEDeklaracjiOkno* plan = OtwartyPlanEDeklaracji();
      EXPECT_NE(plan, nullptr);
      if (plan) {
        EXPECT_EQ(plan->lista()->count(), 1);
        if (plan->lista()->count() > 0) w.pozycja = plan->lista()->item(0)->text().toStdString();
        plan->lista()->setCurrentRow(0);
        auto* wysylka = plan->OknoWysylki();
        w.stan = wysylka->poleStatusu()->text().toStdString();
        const fs::path druk = d.k / "drukuj-upo.pdf";
        fs::remove(druk);
        Stan().WymusWydrukDoPlikuPDF = druk.string();
        for (QPushButton* b : wysylka->findChildren<QPushButton*>())
          if (b->text() == QStringLiteral("Drukuj UPO")) b->click();
        Stan().WymusWydrukDoPlikuPDF.clear();
        w.drukuj = JednaSpacja(test::TekstPdf(druk.string(), 1, 100));
        delete plan;
      }
      EXPECT_TRUE(SerializatorProgramu().Zamknij());
      Stan().GOkno = nullptr;
    }
    const fs::path pdf = d.k / "zestaw.pdf";
    fs::remove(pdf);
    w.kod = test::DrukujBezObslugi(QV2025_PLIK, pdf.string(), plik.string(), d.dom.string(), w.wyjscie);
    const std::string t = JednaSpacja(test::TekstPdf(pdf.string(), 1, 100));
    const auto upo = t.find("Urzędowe Poświadczenie Odbioru Dokumentu Elektronicznego");
    EXPECT_NE(upo, std::string::npos) << t << w.wyjscie;
    if (upo != std::string::npos) w.pdf = t.substr(upo);
    return w;
  };
  const Widok sam = pokaz(jeden);
  ASSERT_EQ(sam.stan.rfind("Potwierdzona", 0), 0u) << sam.stan;
  ASSERT_NE(sam.drukuj.find("Dokument został zarejestrowany"), std::string::npos) << sam.drukuj;
  const Widok obaj = pokaz(dwa);
  EXPECT_EQ(obaj.pozycja, sam.pozycja + " (zapis zawiera też zapis innej wysyłki, podpisanej z innym dokumentem (numer "
                                        "referencyjny \u201e" + innyNumer + "\u201d))");
  EXPECT_EQ(obaj.stan, sam.stan);
  EXPECT_EQ(obaj.drukuj, sam.drukuj);
  EXPECT_EQ(obaj.kod, sam.kod) << obaj.wyjscie;
  EXPECT_EQ(obaj.pdf, sam.pdf);

  // Saved unchanged, and after a change of its own record: both records stay in the file, and
  // the set read back shows the same.
  const fs::path zapisany = d.k / "zapisany.pit", zmieniony = d.k / "zmieniony.pit";
  {
    Okno okno(QSize(1000, 700));
    NowyZestawWOknieProgramu(okno);
    ASSERT_TRUE(Stan().Serializator->otworz(dwa.string())) << Komunikaty(*d.komunikaty);
    ASSERT_TRUE(SerializatorProgramu().Zapisz(zapisany.string(), true));
    auto wz = std::dynamic_pointer_cast<EDeklaracjaWZestawieniu>(SerializatorProgramu().zestawienie()->aEDeklaracje.at(0));
    ASSERT_TRUE(wz && wz->EDek());
    wz->EDek()->oWysylka->cPV_Opis += " (opis zmieniony)";
    ASSERT_TRUE(SerializatorProgramu().Zapisz(zmieniony.string(), true));
    ASSERT_TRUE(SerializatorProgramu().Zamknij());
    Stan().GOkno = nullptr;
  }
  for (const fs::path& plik : {zapisany, zmieniony}) {
    SCOPED_TRACE(plik.string());
    auto s = vivevodo::PlikZestawu::czytaj(plik.string());
    ASSERT_TRUE(s);
    std::string t;
    for (const Wartosc& w : *s->zawartosc)
      if (w.jestTekst() && w.tekst().find("<EDeklaracjaZapis") != std::string::npos) t = w.tekst();
    std::size_t wysylek = 0;
    for (std::size_t i = t.find("<Wysylka>"); i != std::string::npos; i = t.find("<Wysylka>", i + 1)) ++wysylek;
    EXPECT_EQ(wysylek, 2u) << t;
    EXPECT_NE(t.find(innyNumer), std::string::npos);
    EXPECT_EQ(t.find("(opis zmieniony)") != std::string::npos, plik == zmieniony);
    const Widok znowu = pokaz(plik);
    EXPECT_EQ(znowu.pozycja, obaj.pozycja);
    EXPECT_EQ(znowu.pdf, obaj.pdf);
  }
  KoniecProgramu();
}

}  // namespace
}  // namespace qv
