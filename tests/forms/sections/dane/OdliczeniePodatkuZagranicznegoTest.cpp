// The credit for tax paid abroad held to its proportional limit: the rule itself, every return
// with a credit sheet (PIT-36 in both of its columns, PIT-36L) recomputed as a whole set after
// its credit was stored above the limit, as a set file holds it, or after its sheet was closed
// and the income changed; and the four returns with PIT/ZG (PIT-36, PIT-36L, PIT-38, PIT-39)
// taking the credit from their copies, country by country, a country typed beside them; and
// the lump-sum tax on revenue abroad left after its credit, interest in grosze. Checked in the
// form data, in the notices and in the e-declaration against its schema.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "edecl/EDeklaracja.h"
#include "forms/ModulyProgramu.h"
#include "forms/engine/dane/EDeklaracjaFormularza.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/okno/SterownikSumatora.h"
#include "forms/engine/okno/Sumator.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/StronaPol.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/sections/dane/OdliczeniePodatkuZagranicznego.h"
#include "forms/sections/zagranica/dane/SumatoryZagraniczneDane.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/OfertyModulow.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/core/Liczba.h"
#include "platform/core/StanPubliczny.h"
#include "platform/ui/Komunikaty.h"
#include "tests/pomocnicze/DaneOsobyTestowe.h"
#include "tests/pomocnicze/TymczasowyKatalog.h"
#include "tests/pomocnicze/WzorceEDeklaracji.h"
#include "tests/pomocnicze/ZakladkiNagrywane.h"
#include "tests/pomocnicze/ZestawBezEkranu.h"
#include "tests/pomocnicze/ZestawWPliku.h"

namespace qv::test {
namespace {

Liczba L(std::string_view t) { return Liczba::z(t); }

TEST(LimitOdliczeniaPodatkuZagranicznego, CzescPodatkuPrzypadajacaNaDochodZagraniczny) {
  const struct {
    const char *podatek, *zagranica, *lacznie, *limit;
  } przypadki[] = {
      {"24646.30", "37000", "137000", "6656.30"},  // 24 646.30 x 37 000 / 137 000, exactly
      {"10800", "15000", "115000", "1408.70"},     // 1 408.6956... rounded to grosze
      {"95", "1000", "500", "95"},                 // the share is at most 1: never above the tax
      {"8400", "0", "100000", "0"},                // no income abroad
      {"8400", "-500", "100000", "0"},
      {"8400", "20000", "0", "0"},                 // nothing to divide by
      {"8400", "20000", "-3000", "0"},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(LimitOdliczeniaPodatkuZagranicznego(L(p.podatek), L(p.zagranica), L(p.lacznie)).tekst(), L(p.limit).tekst())
        << p.podatek << " " << p.zagranica << " / " << p.lacznie;
}

const OsobaTestowa kPodatnik{"Nowak",     "Jan",      "15031980", "80031512349", "5260250274", "PIERWSZY URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE",
                             "MAZOWIECKIE", "Warszawa", "Warszawa", "Marszałkowska", "10", "5", "Warszawa", "00-001"};
const OsobaTestowa kMalzonka{"Nowak",     "Anna",     "08072002", "02270803624", "", "PIERWSZY URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE",
                             "MAZOWIECKIE", "Warszawa", "Warszawa", "Marszałkowska", "10", "5", "Warszawa", "00-001"};

struct Przypadek;

// The cases of the tables below reach the fixture's set and helpers.
class OdliczeniePodatkuZagranicznegoTest : public ZestawBezEkranu {
 public:
  void SetUp() override {
    ZestawBezEkranu::SetUp();
    STAN().UstawPOKAZUJ_INFORMACJE(true);
    zakladki = std::make_shared<ZakladkiNagrywane>();
    OKNO().TworzZakladki = [this] { return zakladki; };
    NowyZestaw();
  }

  FormularzDane& Formularz(const char* kod, int nr = 0, const char* doFormularza = nullptr) {
    FormularzDane* fd = nr == 0 ? z->ZnajdzFormularz(1, std::string(kod))
                        : doFormularza ? z->ZnajdzFormularz(1, std::string(kod), nr, std::string(doFormularza))
                                       : z->ZnajdzFormularz(1, std::string(kod), nr);
    if (!fd) throw std::logic_error(std::string("brak ") + kod + " w zestawieniu testu");
    return *fd;
  }

  // The credit sheet opened from the page field of `pozycja` of the form on screen, the lines
  // typed (field index, text) as the user types them, and the sheet closed.
  void Arkusz(int pozycja, std::initializer_list<std::pair<int, const char*>> linie) {
    std::shared_ptr<Sumator> s = OtworzArkusz(pozycja);
    ASSERT_NE(s, nullptr) << "no sheet from position " << pozycja;
    for (const auto& [n, tekst] : linie) {
      s->Pole(n)->tresc = tekst;
      ZmianaSumator(*s, n);
    }
    ZAKONCZSUMATOR(*s, 0);
  }

  // The same with the sheet's lines as its store leaves them: the ones the user can type are
  // typed (the empty ones skipped), the ones the sheet works out must come out as given.
  void Arkusz(int pozycja, const TresciSumatora& linie) {
    std::shared_ptr<Sumator> s = OtworzArkusz(pozycja);
    ASSERT_NE(s, nullptr) << "no sheet from position " << pozycja;
    ASSERT_EQ(static_cast<std::size_t>(s->ilPole()), linie.size());
    for (int n = 1; n <= s->ilPole(); ++n) {
      const std::string& tekst = linie[static_cast<std::size_t>(n - 1)];
      if (tekst.empty() || !s->Pole(n)->editable) continue;
      s->Pole(n)->tresc = tekst;
      ZmianaSumator(*s, n);
    }
    for (int n = 1; n <= s->ilPole(); ++n) {
      const std::string& tekst = linie[static_cast<std::size_t>(n - 1)];
      if (!s->Pole(n)->editable && !tekst.empty()) {
        EXPECT_EQ(L(s->Pole(n)->trescwidoczna()).tekst(), L(tekst).tekst()) << "sheet of " << pozycja << " field " << n;
      }
    }
    ZAKONCZSUMATOR(*s, 0);
  }

  // The sheet the page field of `pozycja` of the form on screen opens.
  std::shared_ptr<Sumator> OtworzArkusz(int pozycja) {
    const FormularzDanePole* w = STAN().oAktywnyFormularzDane()->Wpis(pozycja, 1);
    if (!w) return nullptr;
    const int strona = w->nStrona, pole = w->nPole;
    return ZROBSUMATOR(STRONY().F(strona)->Pole(pole)->sumator, strona, pole);
  }

  // The amount typed into the page field of `pozycja` of the form on screen.
  void NaStronie(int pozycja, const char* tekst) {
    const FormularzDanePole* w = STAN().oAktywnyFormularzDane()->Wpis(pozycja, 1);
    ASSERT_TRUE(w);
    StronaPol* s = STRONY().F(w->nStrona);
    ASSERT_TRUE(s);
    s->Pole(w->nPole)->tresc = tekst;
    s->Zmiana(w->nStrona, w->nPole, false);
  }

  std::vector<std::string> Powiadomienia() const {
    std::vector<std::string> t;
    for (const auto& w : komunikaty->wpisy()) t.push_back(w.tekst);
    return t;
  }

  // One case of a table below: the set composed, recomputed (saved and read back first when
  // the case says so), the return's positions, notices and e-declaration checked.
  void Sprawdz(const Przypadek& p);

  std::shared_ptr<ZakladkiNagrywane> zakladki;
  TymczasowyKatalog katalog;
};

using Kredyt = OdliczeniePodatkuZagranicznegoTest;

struct Przypadek {
  const char* opis;
  const char* kod;  // the return
  std::function<void(Kredyt&)> zestaw;      // composes and fills the set
  bool zPliku;                            // the set is saved and read back, then recomputed
  // With the return then opened on screen: the user's work there before the income changes,
  // and what changes the income afterwards; the whole set is recomputed once more.
  std::function<void(Kredyt&)> przedZmiana;
  std::function<void(Kredyt&)> zmiana;
  std::vector<std::pair<int, const char*>> pozycje;  // the return's positions after the recompute
  std::vector<std::string> xml;                      // in its e-declaration
  std::vector<std::string> powiadomienia;            // the notices shown, in order
  std::vector<std::string> uwagi = {};               // among the e-declaration's remarks
};

void Osoby(Kredyt& t, int sklada) {
  t.z->UstawSklada(sklada);
  t.z->nOpcjaWspolnegoRozliczania = Liczba(1);
  WpiszDaneOsoby(*t.z, 1, kPodatnik);
  if (sklada == 2) WpiszDaneOsoby(*t.z, 2, kMalzonka);
  t.z->cRok = "2025";
}

// The set with the taxpayer's PIT-36 (alone or jointly) and `pitZG` PIT/ZG copies, the income
// typed into row 124 (and the spouse's 186).
void Pit36(Kredyt& t, int sklada, const char* dochod, const char* dochodMalzonka = "", int pitZG = 0) {
  Osoby(t, sklada);
  t.z->lPit36[1] = true;
  t.z->nPitZG[1] = pitZG;
  ASSERT_TRUE(t.z->StworzFormularze());
  FormularzDane& fd = t.Formularz("PIT36");
  fd.T(124, dochod);
  fd.T(186, dochodMalzonka);
}

// A PIT/ZG copy of PIT-36: income under art. 27 ust. 8 (column c), under ust. 9 (d) and the
// tax paid abroad on the latter (e), in row 5 of C.1 (other sources), the source of the
// return's row 10 that Pit36 fills.
void PitZGDoPit36(Kredyt& t, int nr, const char* ust8, const char* ust9, const char* podatek,
                  const char* kraj = "Niemcy") {
  FormularzDane& k = t.Formularz("PITZG", nr);
  k.T(6, kraj);
  k.T(21, ust8);
  k.T(22, ust9);
  k.T(23, podatek);
}

void OdliczeniePodatkuZagranicznegoTest::Sprawdz(const Przypadek& p) {
  SCOPED_TRACE(p.opis);
  TearDown();
  SetUp();
  p.zestaw(*this);
  if (HasFatalFailure()) return;
  z->ObliczWszystko();
  if (p.zPliku) {
    z = ZapiszIOtworzPonownie(*z, katalog / "zestaw.pit");
    ASSERT_TRUE(z);
    z->ObliczWszystko();
  }
  if (p.przedZmiana) {
    ASSERT_TRUE(MODUL(p.kod).Uruchom({0}));
    p.przedZmiana(*this);
    if (HasFatalFailure()) return;
    if (p.zmiana) p.zmiana(*this);
    if (HasFatalFailure()) return;
    z->ObliczWszystko();
  }
  FormularzDane& fd = Formularz(p.kod);
  for (const auto& [poz, w] : p.pozycje) EXPECT_EQ(fd.W(poz).tekst(), L(w).tekst()) << "poz. " << poz;
  EXPECT_EQ(Powiadomienia(), p.powiadomienia);

  std::shared_ptr<EDeklaracjaFormularza> e = fd.StworzEDeklaracje();
  auto* dokument = dynamic_cast<EDeklaracja*>(e.get());
  ASSERT_NE(dokument, nullptr) << (komunikaty->wpisy().empty() ? std::string() : komunikaty->wpisy().back().tekst);
  // PIT-39 has no official schema here: the tests' structure schema of its document.
  const WynikSchematu wynik =
      std::string(p.kod) == "PIT39"
          ? SprawdzStruktureTestowa(*dokument, katalog / "schematy",
                                    std::filesystem::path(QV_TESTY_FORMULARZY) / "pit39_edeklaracja/StrukturaPit39Testowa.xsd",
                                    "PIT-39(12)_struktura_testowa.xsd",
                                    {"StrukturyDanych_v12-0E.xsd", "KodyUrzedowSkarbowychExWUS_v8-0E.xsd",
                                     "KodyKrajow_v12-0E.xsd", "KodyUrzedowSkarbowych_v8-0E.xsd", "ORD-ZU(3)_v10-0E.xsd"})
          : dokument->SprawdzSchemat();
  EXPECT_EQ(wynik, WynikSchematu::Prawidlowa)
      << (komunikaty->wpisy().empty() ? std::string() : komunikaty->wpisy().back().tekst);
  const std::string tekst = dokument->TekstXML();
  for (const std::string& f : p.xml) EXPECT_NE(tekst.find(f), std::string::npos) << f << "\n" << tekst;
  for (const std::string& u : p.uwagi)
    EXPECT_NE(std::find(dokument->aUwagi.begin(), dokument->aUwagi.end(), u), dokument->aUwagi.end()) << u;
}

std::string UwagaLimitu(int pozycja, const char* limit, const char* kwota) {
  return "Odliczenie podatku zapłaconego za granicą (poz. " + std::to_string(pozycja) +
         ") nie może przekroczyć części podatku przypadającej na dochód uzyskany za granicą: limit " + limit +
         " zł, odliczenie " + kwota + " zł.\r\n\r\nInformację tę możesz wyłączyć w menu Opcje.";
}

const char* const kUwagaPoz199 =
    "Dochód osiągnięty za granicą nie może przekroczyć kwoty dochodu wykazanej w pozycji 199.\r\n\r\n"
    "Informację tę możesz wyłączyć w menu Opcje.";

TEST_F(OdliczeniePodatkuZagranicznegoTest, KredytTrzymanyLimitemPrzyKazdymPrzeliczeniu) {
  const Przypadek przypadki[] = {
      // One person, 137 000 of income (row 124) and 20 000 of advances; two PIT/ZG copies with
      // 25 000 + 35 000 under ust. 8 (293 = 60 000) and 20 000 + 17 000 under ust. 9. Rate base
      // 197 000: scale tax 14 400 + 32 % x 77 000 - 3 600 = 35 440, rate 35 440 / 197 000 =
      // 17.99 %, tax 137 000 x 17.99 % = 24 646.30. The credit stored at the 9 000 paid abroad
      // is held to 24 646.30 x 37 000 / 137 000 = 6 656.30: 301 = 17 990.00, 306 = 17 990,
      // 309 = 20 000 - 17 990 = 2 010.
      {"PIT-36 z pliku, kredyt powyżej limitu",
       "PIT36",
       [](Kredyt& t) {
         Pit36(t, 1, "137000", "", 2);
         PitZGDoPit36(t, 1, "25000", "20000", "5000");
         PitZGDoPit36(t, 2, "35000", "17000", "4000");
         FormularzDane& fd = t.Formularz("PIT36");
         fd.T(128, "20000");
         // The credit as its sheet stored it when the tax was higher.
         for (auto [sub, w] : {std::pair{2, "37000"}, {3, "9000"}, {4, "9000.00"}, {1, "9000.00"}}) fd.TSub(299, sub, w);
       },
       true,
       {},
       {},
       {{137, "137000"}, {293, "60000"}, {296, "24646.30"}, {299, "6656.30"}, {301, "17990"}, {306, "17990"},
        {307, "20000"}, {308, "0"}, {309, "2010"}},
       {"<P_299>6656.30</P_299>", "<P_301>17990.00</P_301>", "<P_306>17990</P_306>", "<P_309>2010.00</P_309>"},
       {}},
      // One person, 100 000 of income: tax 12 % x 100 000 - 3 600 = 8 400. The sheet closed
      // with 20 000 earned abroad and 4 000 paid there credits 8 400 x 20 000 / 100 000 =
      // 1 680. The income then rises to 150 000: tax 14 400 + 32 % x 30 000 - 3 600 = 20 400,
      // limit 20 400 x 20 000 / 150 000 = 2 720, below the 4 000 paid: 301 = 17 680.
      {"PIT-36, arkusz zamknięty, dochód wzrósł",
       "PIT36",
       [](Kredyt& t) { Pit36(t, 1, "100000"); },
       false,
       [](Kredyt& t) {
         t.Arkusz(299, {{1, "20000"}, {3, "4000"}});
         EXPECT_EQ(t.Formularz("PIT36").W(299), L("1680"));
       },
       [](Kredyt& t) { t.NaStronie(124, "150000"); },
       {{296, "20400"}, {299, "2720"}, {301, "17680"}, {306, "17680"}, {308, "17680"}},
       {"<P_299>2720.00</P_299>", "<P_308>17680.00</P_308>"},
       {}},
      // Spouses jointly, 100 000 (taxpayer) and 50 000 (spouse, row 124 + 62): half the base
      // 75 000, tax 2 x (9 000 - 3 600) = 10 800. The spouse's column closed with 20 000
      // abroad and 3 000 paid credits 10 800 x 20 000 / 150 000 = 1 440. The spouse's income
      // typed down to 15 000: the income abroad is held to it (the notice says so, once), half
      // the base 57 500, tax 2 x (6 900 - 3 600) = 6 600, limit 6 600 x 15 000 / 115 000 =
      // 860.87: 301 = 5 739.13, 306 = 5 739; with 6 000 of advances typed after, 309 = 261.
      {"PIT-36 wspólne, kolumna małżonka, dochód spadł",
       "PIT36",
       [](Kredyt& t) { Pit36(t, 2, "100000", "50000"); },
       false,
       [](Kredyt& t) {
         t.Arkusz(300, {{2, "20000"}, {6, "3000"}});
         EXPECT_EQ(t.Formularz("PIT36").W(300), L("1440"));
       },
       [](Kredyt& t) {
         t.NaStronie(186, "15000");
         // A second edit and the whole recompute tell it no more.
         t.NaStronie(128, "6000");
       },
       {{296, "6600"}, {299, "0"}, {300, "860.87"}, {301, "5739.13"}, {306, "5739"}, {307, "6000"}, {309, "261"}},
       {"<P_300>860.87</P_300>", "<P_306>5739</P_306>"},
       {kUwagaPoz199, UwagaLimitu(300, "860.87", "860.87")}},
      // Spouses jointly, 80 000 and 20 000: half the base 50 000, tax 2 x (6 000 - 3 600) =
      // 4 800. The spouse's credit read from the file with 30 000 earned abroad, more than the
      // spouse's income, and 5 000 paid there: the income abroad counts up to 20 000, limit
      // 4 800 x 20 000 / 100 000 = 960; 301 = 3 840. Neither the recompute nor opening the
      // return says anything: the user changed nothing.
      {"PIT-36 wspólne z pliku, dochód zagraniczny małżonka powyżej dochodu",
       "PIT36",
       [](Kredyt& t) {
         Pit36(t, 2, "80000", "20000");
         FormularzDane& fd = t.Formularz("PIT36");
         for (auto [sub, w] : {std::pair{2, "30000"}, {3, "5000"}, {4, "5000.00"}, {1, "5000.00"}}) fd.TSub(300, sub, w);
       },
       true,
       [](Kredyt&) {},
       {},
       {{296, "4800"}, {300, "960"}, {301, "3840"}, {306, "3840"}, {308, "3840"}},
       {"<P_300>960.00</P_300>", "<P_308>3840.00</P_308>"},
       {}},
      // PIT-36L: PIT/B 50 000 - 10 000 and a PIT/ZG copy 15 000 - 5 000 with 2 500 paid
      // abroad: income 50 000, tax 19 % = 9 500, limit 9 500 x 10 000 / 50 000 = 1 900, the
      // sheet closed on it. The PIT/B costs then rise to 56 000: the form's income is
      // 65 000 - 61 000 = 4 000, tax 760, the share 10 000 / 4 000 held to 1: limit 760,
      // nothing left to pay.
      {"PIT-36L, arkusz zamknięty, dochód spadł",
       "PIT36L",
       [](Kredyt& t) {
         Osoby(t, 1);
         t.z->lPit36L[1] = true;
         t.z->nPit36LPitB[1] = 1;
         t.z->nPitZG[1] = 1;
         ASSERT_TRUE(t.z->StworzFormularze());
         FormularzDane& b = t.Formularz("PITB", 1, "PIT36L");
         b.T(7, "50000");
         b.T(8, "10000");
         FormularzDane& k = t.Formularz("PITZG", 1);
         k.T(6, "Niemcy");
         k.TSub(27, 2, "15000");
         k.TSub(27, 3, "5000");
         k.T(28, "2500");
       },
       false,
       [](Kredyt& t) {
         t.Arkusz(77, {});
         EXPECT_EQ(t.Formularz("PIT36L").W(77), L("1900"));
       },
       [](Kredyt& t) { t.Formularz("PITB", 1, "PIT36L").T(8, "56000"); },
       {{30, "4000"}, {74, "760"}, {77, "760"}, {78, "0"}, {81, "0"}},
       {"<P_77>760.00</P_77>"},
       {}},
  };

  for (const Przypadek& p : przypadki) Sprawdz(p);
}

// A PIT/ZG copy of PIT-36L, PIT-38 or PIT-39: the revenue and costs of the copy's row of that
// return (27, 29 or 33) and the tax paid abroad beside it (28, 30 or 34).
void Kopia(Kredyt& t, int nr, int wiersz, const char* kraj, const char* przychod, const char* koszty,
           const char* podatek) {
  FormularzDane& k = t.Formularz("PITZG", nr);
  k.T(6, kraj);
  k.TSub(wiersz, 2, przychod);
  k.TSub(wiersz, 3, koszty);
  k.T(wiersz + 1, podatek);
}

void Pit38(Kredyt& t, int kopii, const char* przychod, const char* koszty) {
  Osoby(t, 1);
  t.z->lPit38[1] = true;
  t.z->nPitZG[1] = kopii;
  ASSERT_TRUE(t.z->StworzFormularze());
  FormularzDane& fd = t.Formularz("PIT38");
  fd.T(20, przychod);
  fd.T(21, koszty);
  fd.T(32, "19");
}

void Pit39(Kredyt& t, int kopii, const char* przychod, const char* koszty) {
  Osoby(t, 1);
  t.z->lPit39[1] = true;
  t.z->nPitZG[1] = kopii;
  ASSERT_TRUE(t.z->StworzFormularze());
  FormularzDane& fd = t.Formularz("PIT39");
  fd.TSub(20, 2, przychod);
  fd.TSub(21, 2, koszty);
}

void Pit36L(Kredyt& t, int kopii, const char* przychod, const char* koszty) {
  Osoby(t, 1);
  t.z->lPit36L[1] = true;
  t.z->nPit36LPitB[1] = 1;
  t.z->nPitZG[1] = kopii;
  ASSERT_TRUE(t.z->StworzFormularze());
  FormularzDane& b = t.Formularz("PITB", 1, "PIT36L");
  b.T(7, przychod);
  b.T(8, koszty);
}

// The credit stored in `pozycja`, with the sheet's lines (sub-fields from 2) as an earlier
// run stored them, or none.
void Zapisany(Kredyt& t, const char* kod, int pozycja, const char* kredyt,
              std::initializer_list<std::pair<int, const char*>> linie = {}) {
  FormularzDane& fd = t.Formularz(kod);
  fd.T(pozycja, kredyt);
  for (const auto& [sub, w] : linie) fd.TSub(pozycja, sub, w);
}

// The credit of every return comes from its PIT/ZG copies, country by country (each copy is a
// country): the tax paid there, up to the part of the return's tax that falls on that
// country's income. A credit stored above or below it, with no lines or with stale ones,
// follows the copies; without copies a typed credit is held to the tax and never wiped.
TEST_F(OdliczeniePodatkuZagranicznegoTest, KredytZPitZGKrajamiNaKazdymZeznaniu) {
  const Przypadek przypadki[] = {
      // PIT-36, one person: 137 000 of income (row 124, other sources), 10 000 of losses of
      // that source (206: a loss is deducted from its own source's income) leave a base
      // of 127 000: tax 14 400 + 32 % x 7 000 - 3 600 = 13 040. The copy: 40 000 under
      // ust. 9, 9 000 paid. Limit 13 040 x 40 000 / 137 000 = 3 807.299... = 3 807.30 below
      // the 9 000: 301 = 9 232.70, 306 = 9 233. The 9 000 stored with no sheet lines follows.
      {"PIT-36, kredyt bez linii arkusza",
       "PIT36",
       [](Kredyt& t) {
         Pit36(t, 1, "137000", "", 1);
         PitZGDoPit36(t, 1, "", "40000", "9000");
         FormularzDane& fd = t.Formularz("PIT36");
         fd.TSub(205, 2, "najem");
         fd.T(206, "10000");
         Zapisany(t, "PIT36", 299, "9000");
       },
       true,
       {},
       {},
       {{137, "137000"}, {295, "127000"}, {296, "13040"}, {299, "3807.30"}, {301, "9232.70"}, {306, "9233"}},
       {"<P_299>3807.30</P_299>", "<P_301>9232.70</P_301>", "<P_306>9233</P_306>"},
       {}},
      // The same return, the sheet's lines stale (5 710.95 credited of 9 000 paid) while the
      // copy now says 3 500 was paid: below the limit of 3 807.30, the credit is 3 500;
      // 301 = 9 540, 306 = 9 540.
      {"PIT-36, linie arkusza nieaktualne",
       "PIT36",
       [](Kredyt& t) {
         Pit36(t, 1, "137000", "", 1);
         PitZGDoPit36(t, 1, "", "40000", "3500");
         FormularzDane& fd = t.Formularz("PIT36");
         fd.TSub(205, 2, "najem");
         fd.T(206, "10000");
         Zapisany(t, "PIT36", 299, "5710.95", {{2, "60000"}, {3, "9000"}, {4, "5710.95"}});
       },
       false,
       {},
       {},
       {{299, "3500"}, {301, "9540"}, {306, "9540"}},
       {"<P_299>3500.00</P_299>", "<P_306>9540</P_306>"},
       {}},
      // Two countries, 10 500 stored: Germany 30 000 under ust. 9, 6 000 paid, limit
      // 13 040 x 30 000 / 137 000 = 2 855.474... = 2 855.47; the USA 25 000, 1 500 paid, limit
      // 2 379.562... = 2 379.56 above it. Credit 2 855.47 + 1 500 = 4 355.47 (the two taken
      // together would give 5 235.04): 301 = 8 684.53, 306 = 8 685.
      {"PIT-36, dwa kraje",
       "PIT36",
       [](Kredyt& t) {
         Pit36(t, 1, "137000", "", 2);
         PitZGDoPit36(t, 1, "", "30000", "6000");
         PitZGDoPit36(t, 2, "", "25000", "1500", "US");
         FormularzDane& fd = t.Formularz("PIT36");
         fd.TSub(205, 2, "najem");
         fd.T(206, "10000");
         Zapisany(t, "PIT36", 299, "10500");
       },
       false,
       {},
       {},
       {{299, "4355.47"}, {301, "8684.53"}, {306, "8685"}},
       {"<P_299>4355.47</P_299>", "<P_306>8685</P_306>"},
       {}},
      // The same two countries with the sheet opened on screen: its lines are the copies',
      // whatever is typed over them, and closing it leaves the credit of the copies.
      {"PIT-36, dwa kraje, arkusz na ekranie",
       "PIT36",
       [](Kredyt& t) {
         Pit36(t, 1, "137000", "", 2);
         PitZGDoPit36(t, 1, "", "30000", "6000");
         PitZGDoPit36(t, 2, "", "25000", "1500", "US");
         FormularzDane& fd = t.Formularz("PIT36");
         fd.TSub(205, 2, "najem");
         fd.T(206, "10000");
       },
       false,
       [](Kredyt& t) { t.Arkusz(299, {{1, "99999"}, {3, "99999"}}); },
       {},
       {{299, "4355.47"}, {301, "8684.53"}, {306, "8685"}},
       {"<P_299>4355.47</P_299>"},
       {}},
      // No copy: 2 000 typed without the lines is the user's, held to the tax of 8 400
      // (100 000 of income: 12 % x 100 000 - 3 600), never wiped: 301 = 6 400.
      {"PIT-36, kredyt wpisany bez PIT/ZG",
       "PIT36",
       [](Kredyt& t) {
         Pit36(t, 1, "100000");
         Zapisany(t, "PIT36", 299, "2000");
       },
       true,
       {},
       {},
       {{296, "8400"}, {299, "2000"}, {301, "6400"}, {306, "6400"}},
       {"<P_299>2000.00</P_299>", "<P_306>6400</P_306>"},
       {}},
      // PIT-38: part D of PIT-8C 100 000 - 60 000 = 40 000 and one copy 50 000 - 30 000 =
      // 20 000 abroad: 28 = 60 000, tax 19 % = 11 400, limit 11 400 x 20 000 / 60 000 =
      // 3 800. The copy's 4 560 paid, stored as the credit, is held to 3 800: 35 = 7 600.
      {"PIT-38, kredyt powyżej limitu",
       "PIT38",
       [](Kredyt& t) {
         Pit38(t, 1, "100000", "60000");
         Kopia(t, 1, 29, "Niemcy", "50000", "30000", "4560");
         Zapisany(t, "PIT38", 34, "4560");
       },
       true,
       {},
       {},
       {{28, "60000"}, {33, "11400"}, {34, "3800"}, {35, "7600"}},
       {"<P_34>3800.00</P_34>", "<P_35>7600</P_35>"},
       {}},
      // The copy says 3 000 paid, below the limit; 2 000 stored with stale lines credits too
      // little: the credit is 3 000, 35 = 8 400.
      {"PIT-38, kredyt poniżej zapłaconego, linie nieaktualne",
       "PIT38",
       [](Kredyt& t) {
         Pit38(t, 1, "100000", "60000");
         Kopia(t, 1, 29, "Niemcy", "50000", "30000", "3000");
         Zapisany(t, "PIT38", 34, "2000", {{2, "10000"}, {3, "60000"}, {4, "2000"}, {5, "1900"}, {6, "1900"}});
       },
       false,
       {},
       {},
       {{34, "3000"}, {35, "8400"}},
       {"<P_34>3000.00</P_34>", "<P_35>8400</P_35>"},
       {}},
      // Two countries: PIT-8C 100 000 - 55 000 = 45 000; Germany 50 000 - 20 000 = 30 000,
      // 6 000 paid; the USA 40 000 - 15 000 = 25 000, 4 500 paid. 28 = 100 000, tax 19 000;
      // limits 5 700 and 4 750: 5 700 + 4 500 = 10 200 (together 10 450). Stored 25 000,
      // above the whole tax: 35 = 8 800.
      {"PIT-38, dwa kraje, kredyt powyżej podatku",
       "PIT38",
       [](Kredyt& t) {
         Pit38(t, 2, "100000", "55000");
         Kopia(t, 1, 29, "Niemcy", "50000", "20000", "6000");
         Kopia(t, 2, 29, "US", "40000", "15000", "4500");
         Zapisany(t, "PIT38", 34, "25000");
       },
       false,
       {},
       {},
       {{28, "100000"}, {33, "19000"}, {34, "10200"}, {35, "8800"}},
       {"<P_34>10200.00</P_34>", "<P_35>8800</P_35>"},
       {}},
      // No copy: 3 000 typed is the user's, held to the tax: 40 000 x 19 % = 7 600, 35 = 4 600.
      {"PIT-38, kredyt wpisany bez PIT/ZG",
       "PIT38",
       [](Kredyt& t) {
         Pit38(t, 0, "100000", "60000");
         Zapisany(t, "PIT38", 34, "3000");
       },
       false,
       {},
       {},
       {{33, "7600"}, {34, "3000"}, {35, "4600"}},
       {"<P_34>3000.00</P_34>"},
       {}},
      // PIT-39: a sale at home 300 000 - 200 000 and a Spanish one 250 000 - 150 000: income
      // 23 = 200 000, tax 19 % = 38 000, limit 38 000 x 100 000 / 200 000 = 19 000. The 22 800
      // paid abroad and stored is held to it: 29 = 19 000.
      {"PIT-39, kredyt powyżej limitu",
       "PIT39",
       [](Kredyt& t) {
         Pit39(t, 1, "300000", "200000");
         Kopia(t, 1, 33, "Hiszpania", "250000", "150000", "22800");
         Zapisany(t, "PIT39", 28, "22800");
       },
       true,
       {},
       {},
       {{23, "200000"}, {27, "38000"}, {28, "19000"}, {29, "19000"}},
       {"<P_28>19000.00</P_28>", "<P_29>19000</P_29>"},
       {}},
      // 15 000 paid, 10 000 stored with stale lines: the credit is the 15 000, 29 = 23 000.
      {"PIT-39, kredyt poniżej zapłaconego, linie nieaktualne",
       "PIT39",
       [](Kredyt& t) {
         Pit39(t, 1, "300000", "200000");
         Kopia(t, 1, 33, "Hiszpania", "250000", "150000", "15000");
         Zapisany(t, "PIT39", 28, "10000", {{2, "50000"}, {3, "200000"}, {4, "10000"}, {5, "9500"}, {6, "9500"}});
       },
       false,
       {},
       {},
       {{28, "15000"}, {29, "23000"}},
       {"<P_28>15000.00</P_28>", "<P_29>23000</P_29>"},
       {}},
      // Two countries as on PIT-38: at home 145 000 - 100 000, Germany 30 000 of income and
      // 6 000 paid, the USA 25 000 and 4 500: 23 = 100 000, tax 19 000, credit 5 700 + 4 500 =
      // 10 200 of the 50 000 stored: 29 = 8 800.
      {"PIT-39, dwa kraje, kredyt powyżej podatku",
       "PIT39",
       [](Kredyt& t) {
         Pit39(t, 2, "145000", "100000");
         Kopia(t, 1, 33, "Niemcy", "50000", "20000", "6000");
         Kopia(t, 2, 33, "US", "40000", "15000", "4500");
         Zapisany(t, "PIT39", 28, "50000");
       },
       false,
       {},
       {},
       {{23, "100000"}, {27, "19000"}, {28, "10200"}, {29, "8800"}},
       {"<P_28>10200.00</P_28>", "<P_29>8800</P_29>"},
       {}},
      // PIT-36L: PIT/B 100 000 - 60 000 and one copy 50 000 - 30 000 with 4 560 paid: 30 =
      // 60 000, tax 11 400, limit 3 800; 78 = 7 600. The stale lines stored follow the copy.
      {"PIT-36L, linie arkusza nieaktualne",
       "PIT36L",
       [](Kredyt& t) {
         Pit36L(t, 1, "100000", "60000");
         Kopia(t, 1, 27, "Niemcy", "50000", "30000", "4560");
         Zapisany(t, "PIT36L", 77, "4560", {{2, "10000"}, {3, "50000"}, {4, "4560"}, {5, "4560"}, {6, "4560"}});
       },
       true,
       {},
       {},
       {{30, "60000"}, {74, "11400"}, {77, "3800"}, {78, "7600"}, {81, "7600"}},
       {"<P_77>3800.00</P_77>"},
       {}},
      // Two countries: PIT/B 100 000 - 55 000, Germany 50 000 - 20 000 with 6 000 paid, the
      // USA 40 000 - 15 000 with 4 500: 30 = 100 000, tax 19 000, credit 5 700 + 4 500 =
      // 10 200 (together 10 450): 78 = 81 = 8 800.
      {"PIT-36L, dwa kraje",
       "PIT36L",
       [](Kredyt& t) {
         Pit36L(t, 2, "100000", "55000");
         Kopia(t, 1, 27, "Niemcy", "50000", "20000", "6000");
         Kopia(t, 2, 27, "US", "40000", "15000", "4500");
         Zapisany(t, "PIT36L", 77, "25000");
       },
       false,
       {},
       {},
       {{30, "100000"}, {74, "19000"}, {77, "10200"}, {78, "8800"}, {81, "8800"}},
       {"<P_77>10200.00</P_77>"},
       {}},
  };
  for (const Przypadek& p : przypadki) Sprawdz(p);
}

std::string UwagaKrajuBezKopii(int pozycja, const char* zaplacony) {
  return "Odliczenie podatku zapłaconego za granicą (poz. " + std::to_string(pozycja) +
         ") obejmuje podatek zapłacony w państwie, dla którego nie dołączono PIT/ZG (" + zaplacony +
         " zł). Dla tego państwa należy dołączyć do zeznania PIT/ZG.";
}

// The set recomputed as the user leaves it after typing the credit, before the copy is filled.
void Przelicz(Kredyt& t) { t.z->ObliczWszystko(); }

// PIT-38: PIT-8C 100 000 - 60 000, a UK sale 40 000 - 20 000 typed on the sheet's line "Inne"
// with the tax paid there typed into 34; then a German copy 50 000 - 20 000, 4 000 paid.
void Pit38ZKrajemWpisanym(Kredyt& t, const char* kredyt) {
  Pit38(t, 1, "100000", "60000");
  FormularzDane& fd = t.Formularz("PIT38");
  fd.TSub(22, 4, "40000");
  fd.TSub(23, 4, "20000");
  fd.T(34, kredyt);
  Przelicz(t);
  Kopia(t, 1, 29, "Niemcy", "50000", "20000", "4000");
}

// A credit typed for a country before the filer had a PIT/ZG copy stays when a copy for
// another country is filled: it is one more country, held to its own share of the tax (or,
// typed without its income, to the tax the copies leave), and the document says that country
// still needs its PIT/ZG. Emptying the copy brings the typed credit back as it was.
TEST_F(OdliczeniePodatkuZagranicznegoTest, KrajWpisanyObokKopii) {
  const Przypadek przypadki[] = {
      // PIT-38 with 3 000 paid in the UK: 28 = 40 000 + 30 000 + 20 000 = 90 000, tax 17 100.
      // Germany: limit 17 100 x 30 000 / 90 000 = 5 700, credit 4 000; the UK's 3 000 within
      // the 11 400 left: 34 = 7 000, 35 = 10 100.
      {"PIT-38, Niemcy z PIT/ZG i Wielka Brytania wpisana",
       "PIT38",
       [](Kredyt& t) {
         Pit38ZKrajemWpisanym(t, "3000");
       },
       true,
       {},
       {},
       {{28, "90000"}, {33, "17100"}, {34, "7000"}, {35, "10100"}, {51, "10100"}},
       {"<P_34>7000.00</P_34>", "<P_35>10100</P_35>", "<P_51>10100.00</P_51>", "<zg38:P_7>DE</zg38:P_7>"},
       {},
       {UwagaKrajuBezKopii(34, "3000.00")}},
      // The typed 15 000 is more than the 11 400 the German copy leaves: 34 = 4 000 + 11 400 =
      // 15 400, 35 = 1 700.
      {"PIT-38, kraj wpisany ponad podatek pozostały po kopiach",
       "PIT38",
       [](Kredyt& t) {
         Pit38ZKrajemWpisanym(t, "15000");
       },
       false,
       {},
       {},
       {{33, "17100"}, {34, "15400"}, {35, "1700"}},
       {"<P_34>15400.00</P_34>", "<P_35>1700</P_35>"},
       {},
       {UwagaKrajuBezKopii(34, "15000.00")}},
      // The copy emptied again: no copy, the 3 000 typed is back: 28 = 60 000, tax 11 400,
      // 35 = 8 400, and no remark.
      {"PIT-38, kopia opróżniona",
       "PIT38",
       [](Kredyt& t) {
         Pit38ZKrajemWpisanym(t, "3000");
         Przelicz(t);
         EXPECT_EQ(t.Formularz("PIT38").W(34), L("7000"));
         Kopia(t, 1, 29, "Niemcy", "", "", "");
       },
       false,
       {},
       {},
       {{28, "60000"}, {33, "11400"}, {34, "3000"}, {35, "8400"}},
       {"<P_34>3000.00</P_34>", "<P_35>8400</P_35>"},
       {}},
      // PIT-36, one person, 100 000 (row 124): tax 12 % x 100 000 - 3 600 = 8 400. The sheet's
      // lines typed for the UK: 30 000 earned, 3 000 paid; then a German copy, 20 000 under
      // ust. 9 and 1 000 paid. Germany: limit 8 400 x 20 000 / 100 000 = 1 680, credit 1 000;
      // the UK: limit 2 520 below the 3 000: 299 = 3 520, 301 = 4 880.
      {"PIT-36, linie wpisane dla kraju bez PIT/ZG",
       "PIT36",
       [](Kredyt& t) {
         Pit36(t, 1, "100000", "", 1);
         Zapisany(t, "PIT36", 299, "", {{2, "30000"}, {3, "3000"}});
         Przelicz(t);
         PitZGDoPit36(t, 1, "", "20000", "1000");
       },
       true,
       {},
       {},
       {{296, "8400"}, {299, "3520"}, {301, "4880"}, {306, "4880"}},
       {"<P_299>3520.00</P_299>", "<P_306>4880</P_306>"},
       {},
       {UwagaKrajuBezKopii(299, "3000.00")}},
      // The credit typed alone, 2 000, with no lines: within the 6 720 the German copy leaves:
      // 299 = 3 000, 301 = 5 400.
      {"PIT-36, odliczenie wpisane bez linii obok PIT/ZG",
       "PIT36",
       [](Kredyt& t) {
         Pit36(t, 1, "100000", "", 1);
         Zapisany(t, "PIT36", 299, "2000");
         Przelicz(t);
         PitZGDoPit36(t, 1, "", "20000", "1000");
       },
       false,
       {},
       {},
       {{299, "3000"}, {301, "5400"}, {306, "5400"}},
       {"<P_299>3000.00</P_299>", "<P_306>5400</P_306>"},
       {},
       {UwagaKrajuBezKopii(299, "2000.00")}},
      // PIT-39: at home 300 000 - 200 000, a Spanish sale 250 000 - 150 000 with its copy and
      // 5 000 paid; 4 000 paid in France typed before it. 23 = 200 000, tax 38 000; Spain's
      // limit 19 000, credit 5 000; France's 4 000 within the 19 000 left: 28 = 9 000, 29 =
      // 29 000.
      {"PIT-39, kraj wpisany obok PIT/ZG",
       "PIT39",
       [](Kredyt& t) {
         Pit39(t, 1, "300000", "200000");
         t.Formularz("PIT39").T(28, "4000");
         Przelicz(t);
         Kopia(t, 1, 33, "Hiszpania", "250000", "150000", "5000");
       },
       false,
       {},
       {},
       {{23, "200000"}, {27, "38000"}, {28, "9000"}, {29, "29000"}},
       {"<P_28>9000.00</P_28>", "<P_29>29000</P_29>"},
       {},
       {UwagaKrajuBezKopii(28, "4000.00")}},
  };
  for (const Przypadek& p : przypadki) Sprawdz(p);
}

// A return that carries the lump-sum taxes abroad on: its PitX1 sheet's position, its PitX2
// sheet's and that sheet's step to the credit, and how the set with it is made.
struct ZeznanieRyczaltow {
  const char* kod;
  int pitX1, pitX2, krok;
  void (*zestaw)(Kredyt&);
};
const ZeznanieRyczaltow kPit38Ryczalty{"PIT38", 46, 47, 1, [](Kredyt& t) { Pit38(t, 0, "1000", "400"); }};
const ZeznanieRyczaltow kPit36LRyczalty{"PIT36L", 139, 140, 1, [](Kredyt& t) { Pit36L(t, 0, "100000", "60000"); }};
const ZeznanieRyczaltow kPit36Ryczalty{"PIT36", 421, 423, 2, [](Kredyt& t) { Pit36(t, 1, "100000"); }};

const TresciSumatora kOdsetki798{"7.98", ""};
const TresciSumatora kOdsetkiIInne{"7.98", "67.89"};
// Interest of 42.00 abroad: 19 % = 7.98.
const TresciSumatora kOdsetki42{"42", "", "", "", "", "", "", "", "", "", "", ""};
// Interest of 63.05 abroad: 19 % = 11.9795, up to the grosz 11.98.
const TresciSumatora kOdsetki6305{"63.05", "", "", "", "", "", "", "", "", "", "", ""};
// Interest of 63.05 (11.9795, up to 11.98) and dividends of 1 000 (190), all of them limited,
// 150 paid abroad on them: 11.98 + (190 - 150) = 51.98.
const TresciSumatora kOdsetkiIDywidendy{"63.05", "1000", "", "", "", "1000", "190", "150", "", "", "", ""};

// The lump-sum tax on interest and discount abroad (art. 30a ust. 1 pkt 1-3) is rounded up to
// the grosz (art. 63 § 1a of the tax ordinance), the rest to whole złoty, and the two added,
// on every return that carries the sheets' taxes on. The sheets' lines are as their stores
// leave them: PitX1's two taxes (pkt 1-3, other), PitX2's revenue of pkt 1-3 and 4-5, the
// limited part of the latter and the tax paid abroad on it; stored into the data, or typed
// into the sheets the return's page fields open on screen.
TEST_F(OdliczeniePodatkuZagranicznegoTest, PodatekOdOdsetekZaGranicaWGroszach) {
  const struct {
    const char* opis;
    const ZeznanieRyczaltow& zeznanie;
    const TresciSumatora &x1, &x2;
    bool zPliku;
    bool wArkuszu;  // typed into the sheets on screen
    std::vector<std::pair<int, const char*>> pozycje;
    std::vector<std::string> xml;
  } przypadki[] = {
      // PIT-38: PIT-8C 1 000 - 400, tax 114; 7.98 of interest tax no payer withheld (46) and
      // 7.98 on interest abroad (49): 51 = 114 + 7.98 + 7.98 = 129.96.
      {"PIT-38, same odsetki", kPit38Ryczalty, kOdsetki798, kOdsetki42, true, false,
       {{35, "114"}, {46, "7.98"}, {47, "7.98"}, {49, "7.98"}, {51, "129.96"}},
       {"<P_46>7.98</P_46>", "<P_49>7.98</P_49>", "<P_51>129.96</P_51>"}},
      // With other tax beside: 46 = 7.98 + 68 = 75.98, 49 = 51.98; 51 = 114 + 75.98 + 51.98 =
      // 241.96.
      {"PIT-38, odsetki obok dywidend", kPit38Ryczalty, kOdsetkiIInne, kOdsetkiIDywidendy, false, false,
       {{46, "75.98"}, {47, "201.98"}, {48, "150"}, {49, "51.98"}, {51, "241.96"}},
       {"<P_46>75.98</P_46>", "<P_49>51.98</P_49>", "<P_51>241.96</P_51>"}},
      // The same typed into the sheets page 2's fields of 46 and 47 open: 19 % of 63.05 of
      // interest is 11.9795, 47 = 11.98 and 49 = 11.98; 51 = 114 + 7.98 + 11.98 = 133.96.
      {"PIT-38, odsetki w arkuszach strony 2", kPit38Ryczalty, kOdsetki798, kOdsetki6305, false, true,
       {{46, "7.98"}, {47, "11.98"}, {49, "11.98"}, {51, "133.96"}},
       {"<P_46>7.98</P_46>", "<P_47>11.98</P_47>", "<P_49>11.98</P_49>", "<P_51>133.96</P_51>"}},
      // With other tax and the dividends beside, typed there: the sheet works out the 190 on
      // the dividends itself; 47 = 11.98 + 190, 49 = 11.98 + (190 - 150) = 51.98.
      {"PIT-38, odsetki obok dywidend w arkuszach strony 2", kPit38Ryczalty, kOdsetkiIInne, kOdsetkiIDywidendy,
       false, true, {{46, "75.98"}, {47, "201.98"}, {48, "150"}, {49, "51.98"}, {51, "241.96"}},
       {"<P_47>201.98</P_47>", "<P_48>150.00</P_48>", "<P_49>51.98</P_49>", "<P_51>241.96</P_51>"}},
      // PIT-36L: PIT/B 100 000 - 60 000, tax 7 600; 139 = 7.98, 142 = 7.98: 145 = 7 615.96.
      {"PIT-36L, same odsetki", kPit36LRyczalty, kOdsetki798, kOdsetki42, true, false,
       {{81, "7600"}, {139, "7.98"}, {142, "7.98"}, {145, "7615.96"}},
       {"<P_139>7.98</P_139>", "<P_142>7.98</P_142>", "<P_145>7615.96</P_145>"}},
      // 139 = 75.98, 142 = 51.98: 145 = 7 600 + 127.96.
      {"PIT-36L, odsetki obok dywidend", kPit36LRyczalty, kOdsetkiIInne, kOdsetkiIDywidendy, false, false,
       {{139, "75.98"}, {142, "51.98"}, {145, "7727.96"}},
       {"<P_139>75.98</P_139>", "<P_142>51.98</P_142>", "<P_145>7727.96</P_145>"}},
      // PIT-36, one person, 100 000: tax 8 400; 421 = 7.98, 427 = 7.98: 433 = 8 415.96.
      {"PIT-36, same odsetki", kPit36Ryczalty, kOdsetki798, kOdsetki42, true, false,
       {{306, "8400"}, {421, "7.98"}, {427, "7.98"}, {433, "8415.96"}},
       {"<P_421>7.98</P_421>", "<P_427>7.98</P_427>", "<P_433>8415.96</P_433>"}},
      // 421 = 75.98, 427 = 51.98: 433 = 8 400 + 127.96.
      {"PIT-36, odsetki obok dywidend", kPit36Ryczalty, kOdsetkiIInne, kOdsetkiIDywidendy, false, false,
       {{421, "75.98"}, {425, "150"}, {427, "51.98"}, {433, "8527.96"}},
       {"<P_421>75.98</P_421>", "<P_427>51.98</P_427>", "<P_433>8527.96</P_433>"}},
  };
  for (const auto& p : przypadki) {
    const ZeznanieRyczaltow& r = p.zeznanie;
    const TresciSumatora &x1 = p.x1, &x2 = p.x2;
    const bool wArkuszu = p.wArkuszu;
    Sprawdz({p.opis, r.kod,
             [&r, &x1, &x2, wArkuszu](Kredyt& t) {
               r.zestaw(t);
               if (wArkuszu) return;
               FormularzDane& fd = t.Formularz(r.kod);
               ZapiszPitX1(fd, r.pitX1, x1);
               ASSERT_TRUE(ZapiszPitX2(fd, r.pitX2, r.krok, x2));
             },
             p.zPliku,
             wArkuszu ? std::function<void(Kredyt&)>([&r, &x1, &x2](Kredyt& t) {
               t.Arkusz(r.pitX1, x1);
               t.Arkusz(r.pitX2, x2);
             })
                      : nullptr,
             {}, p.pozycje, p.xml, {}});
  }
}

// A PIT/ZG copy of a sale at a loss belongs to its return by the revenue and costs it carries:
// the return sums all the year's sales, the loss included.
TEST_F(OdliczeniePodatkuZagranicznegoTest, KopiaZeStrataWliczonaDoZeznania) {
  const Przypadek przypadki[] = {
      // PIT-39: a Polish sale 300 000 - 200 000 and a Spanish flat sold for 100 000 that cost
      // 130 000 (art. 30e: the income of all the year's sales): 20 = 400 000, 21 = 330 000,
      // 23 = 70 000, 19 % of it 13 300; nothing paid abroad to credit: 29 = 13 300.
      {"PIT-39, sprzedaż za granicą ze stratą",
       "PIT39",
       [](Kredyt& t) {
         Pit39(t, 1, "300000", "200000");
         Kopia(t, 1, 33, "Hiszpania", "100000", "130000", "");
       },
       false,
       {},
       {},
       {{20, "400000"}, {21, "330000"}, {23, "70000"}, {26, "70000"}, {27, "13300"}, {28, "0"}, {29, "13300"},
        {53, "1"}},
       {"<P_20>400000.00</P_20>", "<P_21>330000.00</P_21>", "<P_23>70000.00</P_23>", "<P_27>13300.00</P_27>"},
       {}},
      // PIT-36L: PIT/B 100 000 - 40 000 and a German business 50 000 - 80 000: 28 = 150 000,
      // 29 = 120 000, 30 = 30 000, 19 % of it 5 700. The copy's part cannot hold an income of 0,
      // so the document goes without it and says so; the return counts it all the same.
      {"PIT-36L, przychód za granicą ze stratą",
       "PIT36L",
       [](Kredyt& t) {
         Pit36L(t, 1, "100000", "40000");
         Kopia(t, 1, 27, "Niemcy", "50000", "80000", "");
       },
       false,
       {},
       {},
       {{28, "150000"}, {29, "120000"}, {30, "30000"}, {74, "5700"}, {77, "0"}, {81, "5700"}},
       {"<P_28>150000.00</P_28>", "<P_30>30000.00</P_30>", "<P_81>5700</P_81>"},
       {}},
  };
  for (const Przypadek& p : przypadki) Sprawdz(p);
  // The PIT-36L document says why the copy is not in it.
  const std::vector<std::string> braki = BrakiEDeklaracjiPitZG(*z, 1, 2);
  EXPECT_EQ(braki, (std::vector<std::string>{"PIT/ZG nr 1 podatnika: koszty nie są niższe od przychodu (poz. 27), "
                                             "załącznik nie został dołączony do e-deklaracji; jego przychód i koszty "
                                             "wliczono do zeznania."}));
}

// Art. 27 ust. 9: "od podatku obliczonego od łącznej sumy dochodów odlicza się kwotę równą
// podatkowi dochodowemu zapłaconemu w obcym państwie. Odliczenie to nie może przekroczyć tej
// części podatku obliczonego przed dokonaniem odliczenia, która proporcjonalnie przypada na
// dochód uzyskany w obcym państwie"; ust. 9a: "W przypadku gdy podatnik ... osiąga dochody ze
// źródeł przychodów położonych poza terytorium Rzeczypospolitej Polskiej, z państwem, z którym
// Rzeczpospolita Polska nie zawarła umowy o unikaniu podwójnego opodatkowania, przepis ust. 9
// stosuje się odpowiednio". The part of the tax falls on an income the return sums: a PIT/ZG
// income of a source the return does not declare (or declares less of) credits nothing, and the
// set names it at opening, in the document's remarks and before signing. PIT-36L and PIT-37 show
// the rest of the rule: PIT-36L sums its copies' income itself, so all of it credits; PIT-37
// takes no PIT/ZG, whose copy the set names as no return's.
TEST_F(OdliczeniePodatkuZagranicznegoTest, KredytTylkoOdDochoduWykazanegoWZeznaniu) {
  // Employment abroad in row 1 of the copy's C.1: 40 000 (or the spouse's 10 000) under ust. 9.
  const auto praca = [](FormularzDane& k, const char* dochod, const char* podatek) {
    k.T(6, "Niemcy");
    k.T(9, dochod);
    k.T(10, podatek);
  };
  const auto uwaga = [](const char* kopia, const char* zg, const char* kolumna, const char* gdzie,
                        const char* reszta) {
    return std::string(kopia) + ": dochód ze stosunku pracy uzyskany za granicą (poz. 9) " + zg +
           " zł przekracza dochód z tego źródła, który wykazuje zeznanie PIT-36" + kolumna + " (" + gdzie +
           " zł). Od " + reszta +
           " zł, których zeznanie nie obejmuje, nie odlicza się podatku zapłaconego za granicą (art. 27 ust. 9 i 9a "
           "ustawy). Wpisz ten dochód w zeznaniu albo popraw PIT/ZG.";
  };
  struct Przypadek36 {
    const char* opis;
    const char* kod;
    std::function<void(Kredyt&)> zestaw;
    std::vector<std::pair<int, const char*>> pozycje;
    std::vector<std::string> uwagi;  // the set's notices on the credit (at opening), and the document's remarks
  };
  const Przypadek36 przypadki[] = {
      // One person, 100 000 of income: tax 12 % x 100 000 - 3 600 = 8 400. Employment 30 000
      // (row 1) and other sources 70 000 (row 10); the copy's 40 000 of employment abroad counts
      // up to the 30 000 the return declares: limit 8 400 x 30 000 / 100 000 = 2 520 (before:
      // 3 360, on the copy's 40 000), 301 = 5 880.
      {"PIT-36, część dochodu z PIT/ZG w zeznaniu",
       "PIT36",
       [&](Kredyt& t) {
         Pit36(t, 1, "70000", "", 1);
         t.Formularz("PIT36").T(77, "30000");
         praca(t.Formularz("PITZG", 1), "40000", "5000");
       },
       {{79, "30000"}, {137, "100000"}, {296, "8400"}, {299, "2520"}, {301, "5880"}},
       {uwaga("PIT/ZG nr 1", "40 000,00", "", "poz. 79: 30 000,00", "10 000,00")}},
      // The return declares no employment, its 100 000 all of other sources: the copy's
      // employment abroad credits nothing (before: 3 360), 301 = 8 400.
      {"PIT-36, dochodu z PIT/ZG brak w zeznaniu",
       "PIT36",
       [&](Kredyt& t) {
         Pit36(t, 1, "100000", "", 1);
         praca(t.Formularz("PITZG", 1), "40000", "5000");
       },
       {{79, "0"}, {296, "8400"}, {299, "0"}, {301, "8400"}},
       {uwaga("PIT/ZG nr 1", "40 000,00", "", "poz. 79: 0,00", "40 000,00")}},
      // The same copy beside 40 000 of employment declared: the whole of it credits, 8 400 x
      // 40 000 / 100 000 = 3 360, and nothing is said.
      {"PIT-36, cały dochód z PIT/ZG w zeznaniu",
       "PIT36",
       [&](Kredyt& t) {
         Pit36(t, 1, "60000", "", 1);
         t.Formularz("PIT36").T(77, "40000");
         praca(t.Formularz("PITZG", 1), "40000", "5000");
       },
       {{296, "8400"}, {299, "3360"}, {301, "5040"}},
       {}},
      // Jointly, his 100 000 and her 17 000 of other sources: half of 117 000 is 58 500, tax
      // 2 x (7 020 - 3 600) = 6 840. Her copy's 10 000 of employment abroad, 2 000 paid, is no
      // income of the return: her column credits nothing (before: 6 840 x 10 000 / 117 000 =
      // 584.62), 301 = 6 840.
      {"PIT-36 wspólne, PIT/ZG małżonka bez dochodu w zeznaniu",
       "PIT36",
       [&](Kredyt& t) {
         Osoby(t, 2);
         t.z->lPit36[1] = true;
         t.z->nPitZG[2] = 1;
         ASSERT_TRUE(t.z->StworzFormularze());
         FormularzDane& fd = t.Formularz("PIT36");
         fd.T(124, "100000");
         fd.T(186, "17000");
         FormularzDane* k = t.z->ZnajdzFormularz(2, std::string("PITZG"), 1);
         ASSERT_NE(k, nullptr);
         praca(*k, "10000", "2000");
       },
       {{296, "6840"}, {299, "0"}, {300, "0"}, {301, "6840"}},
       {uwaga("PIT/ZG nr 1 małżonka", "10 000,00", " w kolumnie małżonka", "poz. 141: 0,00", "10 000,00")}},
      // Art. 30b ust. 5a: the credit "nie może przekroczyć tej części podatku obliczonego przed
      // dokonaniem odliczenia, która proporcjonalnie przypada na dochód uzyskany w obcym
      // państwie". PIT-8C 100 000 - 60 000 = 40 000 taxed 7 600; the copy's sale abroad at
      // 20 000 - 20 000 is no income, so its 1 500 paid abroad credits nothing, and PIT-38 says
      // so in the words PIT-36 uses: 34 = 0, 35 = 7 600.
      {"PIT-38, podatek z PIT/ZG bez dochodu",
       "PIT38",
       [&](Kredyt& t) {
         Pit38(t, 1, "100000", "60000");
         Kopia(t, 1, 29, "Niemcy", "20000", "20000", "1500");
       },
       {{33, "7600"}, {34, "0"}, {35, "7600"}},
       {"PIT/ZG nr 1: podano podatek zapłacony za granicą (poz. 30) 1 500,00 zł bez dochodu uzyskanego za granicą "
        "(poz. 29: 0,00 zł). Bez dochodu, na który przypada, nie odlicza się podatku zapłaconego za granicą (art. 30b "
        "ust. 5a ustawy). Wpisz przychód i koszty tego dochodu (poz. 29) albo popraw PIT/ZG."}},
      // PIT-36L sums the copy's income into its own: PIT/B 50 000 - 10 000 and the copy's
      // 15 000 - 5 000 make 50 000, tax 9 500, limit 9 500 x 10 000 / 50 000 = 1 900, all
      // credited; nothing is said.
      {"PIT-36L, dochód PIT/ZG w zeznaniu",
       "PIT36L",
       [&](Kredyt& t) {
         Pit36L(t, 1, "50000", "10000");
         Kopia(t, 1, 27, "Niemcy", "15000", "5000", "2500");
       },
       {{30, "50000"}, {74, "9500"}, {77, "1900"}},
       {}},
  };
  for (const Przypadek36& p : przypadki) {
    SCOPED_TRACE(p.opis);
    TearDown();
    SetUp();
    p.zestaw(*this);
    if (HasFatalFailure()) return;
    z->ObliczWszystko();
    z = ZapiszIOtworzPonownie(*z, katalog / "zestaw.pit");
    ASSERT_TRUE(z);
    z->ObliczWszystko();
    FormularzDane& fd = Formularz(p.kod);
    for (const auto& [poz, w] : p.pozycje) EXPECT_EQ(fd.W(poz).tekst(), L(w).tekst()) << "poz. " << poz;
    EXPECT_EQ(z->UwagiOKredycieZagranicznym(), p.uwagi);
    // The set's notices at opening carry them.
    const std::vector<std::string> otwarcie = z->UwagiOSkladzie();
    for (const std::string& u : p.uwagi)
      EXPECT_NE(std::find(otwarcie.begin(), otwarcie.end(), u), otwarcie.end()) << u;
    std::shared_ptr<EDeklaracjaFormularza> e = fd.StworzEDeklaracje();
    auto* dokument = dynamic_cast<EDeklaracja*>(e.get());
    ASSERT_NE(dokument, nullptr);
    EXPECT_EQ(dokument->SprawdzSchemat(), WynikSchematu::Prawidlowa);
    for (const std::string& u : p.uwagi)
      EXPECT_NE(std::find(dokument->aUwagi.begin(), dokument->aUwagi.end(), u), dokument->aUwagi.end()) << u;
  }

  // PIT-37 takes no PIT/ZG: 100 000 of employment taxed 8 400 with nothing credited, and the
  // copy of employment abroad named at opening as no return's.
  TearDown();
  SetUp();
  Osoby(*this, 1);
  z->lPit37[1] = true;
  z->nPitZG[1] = 1;
  ASSERT_TRUE(z->StworzFormularze());
  Formularz("PIT37").T(52, "100000");
  praca(Formularz("PITZG", 1), "40000", "5000");
  z->ObliczWszystko();
  z = ZapiszIOtworzPonownie(*z, katalog / "zestaw.pit");
  ASSERT_TRUE(z);
  z->ObliczWszystko();
  EXPECT_EQ(Formularz("PIT37").W(134).tekst(), L("8400").tekst());
  EXPECT_EQ(Formularz("PIT37").W(141).tekst(), L("8400").tekst());
  const std::vector<std::string> otwarcie = z->UwagiOSkladzie();
  ASSERT_EQ(otwarcie.size(), 1u);
  EXPECT_EQ(otwarcie[0].rfind("PIT/ZG nr 1 nie należy do żadnego zeznania zestawienia", 0), 0u) << otwarcie[0];
}

}  // namespace
}  // namespace qv::test
