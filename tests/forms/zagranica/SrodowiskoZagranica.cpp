#include "SrodowiskoZagranica.h"

#include <stdexcept>

#include "forms/ModulyProgramu.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/EdycjaPola.h"
#include "forms/engine/okno/KodyKlawiszy.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/sections/zagranica/SumatoryZagraniczne.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/core/StanPubliczny.h"
#include "tests/pomocnicze/WierszZastepczy.h"

namespace qv::test {

namespace {

// A position of a stand-in: where its page field is, the sheet its field opens and the sheet
// whose inputs it keeps (with how many of them).
struct PozycjaTestowa {
  int pozycja, strona, pole;
  // 0 means that the page field opens no sheet. Position 141 of PIT36L opens a sheet but keeps no
  // inputs, as these stay behind the tax position 140.
  int otwiera = 0;
  // wejscia 0 declares no inputs. A negative ileWejsc asks for the sheet's full set, and any other
  // value for exactly that many.
  int wejscia = 0, ileWejsc = -1;
};

// Modul's callbacks hold a reference to the row, so a row must outlive the registered module.
struct ZeznanieTestowe {
  const char* kod;
  int typ;
  int pozycji;
  int stron;
  std::vector<PozycjaTestowa> pozycje;
  void (*oblicz)(FormularzDane&);
};

// The tax less the credit, not below 0, as PIT-36 and PIT-36L have it.
void PodatekPoOdliczeniu(FormularzDane& fd, int podatek, int odliczenie, int wynik) {
  // The last argument is the distance from the tax to its credit: 141 - 140 = 1 on PIT36L, 425 -
  // 423 = 2 on PIT36, where the two persons' columns alternate.
  fd.NZero(wynik, PodatekPoOdliczeniuPitX2(fd, podatek, odliczenie - podatek));
}

// The rows are function statics, so the returned reference stays valid for the modules built on
// it. The flag matters for PIT38 alone; an unknown code throws instead of giving an empty return.
const ZeznanieTestowe& Zeznanie(const std::string& kod, bool pit38JakWTymRoku) {
  static const ZeznanieTestowe pit36l{"PIT36L", 12, 142, 1,
                                      {{139, 1, 1, kSumatorPitX1, kSumatorPitX1},
                                       {140, 1, 2, kSumatorPitX2, kSumatorPitX2},
                                       {141, 1, 3, kSumatorPitX2},
                                       {142, 1, 4}},
                                      [](FormularzDane& fd) { PodatekPoOdliczeniu(fd, 140, 141, 142); }};
  static const ZeznanieTestowe pit36{"PIT36", 1, 428, 1,
                                     {{421, 1, 1, kSumatorPitX1, kSumatorPitX1},
                                      {422, 1, 2, kSumatorPitX1, kSumatorPitX1},
                                      {423, 1, 3, kSumatorPitX2, kSumatorPitX2},
                                      {424, 1, 4, kSumatorPitX2, kSumatorPitX2},
                                      {425, 1, 5, kSumatorPitX2},
                                      {426, 1, 6, kSumatorPitX2},
                                      {427, 1, 7},
                                      {428, 1, 8}},
                                     [](FormularzDane& fd) {
                                       PodatekPoOdliczeniu(fd, 423, 425, 427);
                                       PodatekPoOdliczeniu(fd, 424, 426, 428);
                                     }};
  static const ZeznanieTestowe pit38{"PIT38", 13, 38, 1,
                                     {{33, 1, 1},
                                      {34, 1, 2, kSumatorPitX2_98, kSumatorPitX2_98},
                                      {35, 1, 3},
                                      {36, 1, 4},
                                      {37, 1, 5},
                                      {38, 1, 33, kSumatorPitX2_98}},
                                     [](FormularzDane&) {}};
  // Differs from pit38 only in the 5 at position 34, which declares five inputs in place of the
  // sheet's full six.
  static const ZeznanieTestowe pit38WTymRoku{"PIT38", 13, 38, 1,
                                             {{33, 1, 1},
                                              {34, 1, 2, kSumatorPitX2_98, kSumatorPitX2_98, 5},
                                              {35, 1, 3},
                                              {36, 1, 4},
                                              {37, 1, 5},
                                              {38, 1, 33, kSumatorPitX2_98}},
                                             [](FormularzDane&) {}};
  // The PIT/ZG calculation derives each income from its revenue and costs again.
  static const ZeznanieTestowe pitzg{"PITZG", 16, 34, 2,
                                     {{27, 1, 1, kSumatorDochodZagranica, kSumatorDochodZagranica},
                                      {28, 1, 2},
                                      {33, 2, 1, kSumatorDochodZagranica, kSumatorDochodZagranica}},
                                     [](FormularzDane& fd) {
                                       // Entry 1 of a position is its own amount, so its two
                                       // inputs are entries 2 and 3: revenue 1000 and costs 250.50
                                       // give 749.50.
                                       for (int p : {27, 33}) fd.NZero(p, fd.WSub(p, 2) - fd.WSub(p, 3));
                                     }};
  if (kod == "PIT36L") return pit36l;
  if (kod == "PIT36") return pit36;
  if (kod == "PIT38") return pit38JakWTymRoku ? pit38WTymRoku : pit38;
  if (kod == "PITZG") return pitzg;
  throw std::logic_error("no stand-in for " + kod);
}

// The stand-in's page change handler: the field into the data, the return recomputed.
void ZmianaStrony(int strona, int pole, bool wymus) {
  if (FormularzDane* fd = STAN().oAktywnyFormularzDane()) ZmianaWFormularzu(*fd, strona, pole, wymus);
}

ModulFormularza Modul(const ZeznanieTestowe& t) {
  ModulFormularza m = qv::test::WierszZastepczy(t.kod);
  m.Inicjalizuj = [&t](FormularzDane& fd) {
    // The number of positions is set before any field is added to them.
    fd.UstalLiczbePol(t.pozycji);
    for (const PozycjaTestowa& p : t.pozycje) {
      fd.DodajPole(p.pozycja, p.strona, p.pole);
      if (p.wejscia == 0) continue;
      if (p.ileWejsc < 0)
        DodajPolaSumatoraZagranicznego(fd, p.pozycja, p.wejscia);
      else
        for (int k = 1; k <= p.ileWejsc; ++k) fd.DodajPole(p.pozycja, 0, k, 2, p.wejscia);
    }
  };
  m.Oblicz = [&t](FormularzDane& fd, int, int, bool) { t.oblicz(fd); };
  m.nStron = t.stron;
  m.Zrob = [&t](int n, const UstawieniaStron&) {
    // The page is sized by its highest field number, not by how many fields it has. PIT38 gets 33
    // slots though only 1 to 5 and 33 are filled, so code walking the page must expect empty ones.
    int pol = 0;
    for (const PozycjaTestowa& p : t.pozycje)
      if (p.strona == n) pol = std::max(pol, p.pole);
    auto f = std::make_shared<Formularz>(pol, 2100, 2950, 800, 1123);
    f->Tlo = [](Formularz& s) { s.Linia({165, 100}, {1930, 100}); };
    f->Zmiana = [](int s, int pole, bool w) { ZmianaStrony(s, pole, w); };
    // Each field is placed by its number: field 1 at 2540, field 33 at 620. The last constructor
    // argument is the sheet it opens.
    for (const PozycjaTestowa& p : t.pozycje)
      if (p.strona == n)
        f->UstawPole(p.pole, std::make_unique<CPole>(ParaFormy{1450, 2600 - 60.0 * p.pole}, ParaFormy{460, 50},
                                                     ParaFormy{1440, 2600 - 60.0 * p.pole}, ParaFormy{480, 50}, "",
                                                     TypPola::Kwota, Liczba(-1), false, true, p.otwiera));
    return std::shared_ptr<Formularz>(std::move(f));
  };
  // The code is copied into the callback and the module looked up when it runs, so it must be
  // registered by then.
  m.Uruchom = [kod = std::string(t.kod)](const std::vector<int>&) {
    OpisOtwarcia o = OpisOtwarciaModulu(MODUL(kod));
    o.tytul = kod;
    if (kod == "PITZG") o.nrKopii = 0;
    return OKNO().OtworzFormularz(o);
  };
  return m;
}

}  // namespace

// State is reset before anything is installed, or the reset could undo it. The environment gets
// raw pointers to the bitmaps, which the fixture must keep alive while the window draws. The clock
// stands still at 1000.
void ZagranicaTest::SetUp() {
  ResetujStanPubliczny();
  poprzednie_ = UstawKomunikaty(komunikaty);
  auto& o = OKNO();
  o.FORMULARZEINIT();
  bitmapa = std::make_unique<BitmapaNagrywana>("strona", Rozmiar{1348, 1348});
  bitmapaSum = std::make_unique<BitmapaNagrywana>("sumator", Rozmiar{960, 840});
  okno = std::make_unique<PlotnoNagrywane>("okno", Rozmiar{1000, 900});
  SRODOWISKOFORMULARZY().oBitmap = bitmapa.get();
  SRODOWISKOFORMULARZY().oBitmapSum = bitmapaSum.get();
  SRODOWISKOFORMULARZY().nazwaZestawu = [] { return std::string(); };
  o.UtworzPSForm = [this] { return okno.get(); };
  zakladki = std::make_shared<ZakladkiNagrywane>();
  o.TworzZakladki = [this] { return zakladki; };
  o.Zegar = [] { return 1000.0; };
  z = std::make_unique<FormularzZestawienie>();
  STAN().UstawAktywneZestawienie(z.get());
}

// The window closes first, while the set and the surfaces it works on still exist.
void ZagranicaTest::TearDown() {
  OKNO().ZamknijOkno();
  z.reset();
  ResetujStanPubliczny();
  UstawKomunikaty(poprzednie_);
}

void ZarejestrujZeznanieZagraniczne(const std::string& kod, bool pit38JakWTymRoku, PoZamknieciu poZamknieciu) {
  const ZeznanieTestowe& t = Zeznanie(kod, pit38JakWTymRoku);
  RejestrModulow::Instancja().Zarejestruj(Modul(t));
  // The sheets as the returns register them from their rows.
  auto zamkniecie = [poZamknieciu, typ = t.typ](int strona, int pole, bool wymus) {
    // An empty callback is skipped, since calling an empty std::function throws.
    if (poZamknieciu) poZamknieciu(typ, strona, pole);
    ZmianaStrony(strona, pole, wymus);
  };
  if (kod == "PIT36L")
    ZarejestrujSumatoryZagraniczne(12, {{kSumatorPitX2, {140}, 1, zamkniecie}, {kSumatorPitX1, {139}, 1, zamkniecie}});
  // The number after the positions is the step from tax to credit: with 2, 423 pairs with 425 and
  // 424 with 426. PIT36L uses 1, for 140 and 141.
  if (kod == "PIT36")
    ZarejestrujSumatoryZagraniczne(1, {{kSumatorPitX2, {423, 424}, 2, zamkniecie},
                                       {kSumatorPitX1, {421, 422}, 2, zamkniecie}});
  if (kod == "PIT38")
    ZarejestrujSumatoryZagraniczne(13, {{kSumatorPitX2_98, {34}, 1, zamkniecie, [] { return Liczba::z("250"); }}});
  if (kod == "PITZG") ZarejestrujSumatoryZagraniczne(16, {{kSumatorDochodZagranica, {}, 1, zamkniecie}});
}

void SkladajZeznanieZagraniczne(FormularzZestawienie& z, const std::string& kod) {
  if (kod == "PIT36L") z.lPit36L[1] = true;
  if (kod == "PIT36") z.lPit36[1] = true;
  if (kod == "PIT38") z.lPit38[1] = true;
  if (kod == "PITZG") z.nPitZG[1] = 1;
}

// Set pit38JakWTymRoku before calling. Registration and the set's flag come before
// StworzFormularze, which builds from them. A failed ASSERT leaves only this helper, and the test
// body goes on.
void ZagranicaTest::Otworz(const std::string& kod) {
  ZarejestrujZeznanieZagraniczne(kod, pit38JakWTymRoku,
                                 [this](int typ, int strona, int pole) { zamkniecia.emplace_back(typ, strona, pole); });
  SkladajZeznanieZagraniczne(*z, kod);
  ASSERT_TRUE(z->StworzFormularze());
  ASSERT_TRUE(MODUL(kod).Uruchom({0}));
  ASSERT_EQ(STAN().TypFormularza(), Zeznanie(kod, pit38JakWTymRoku).typ);
}

// Uses the real modules, so closings are not recorded in zamkniecia here.
void ZagranicaTest::OtworzPit36Programu(int sklada) {
  ZarejestrujModulyProgramu();
  USLUGI_ZESTAWIENIA().odswiezDrzewo = [] {};
  z->UstawSklada(sklada);
  z->lPit36[1] = true;
  ASSERT_TRUE(z->StworzFormularze());
  ASSERT_TRUE(MODUL("PIT36").Uruchom({0}));
  ASSERT_EQ(STAN().TypFormularza(), 1);
}

FormularzDane& ZagranicaTest::Dane() { return *STAN().oAktywnyFormularzDane(); }

Formularz& ZagranicaTest::F(int n) { return *OknoFormularza::Strona(n); }

// Page 1 is taken to be showing already; only other pages are switched to. Throws when Enter opens
// nothing, so callers never get a null sheet.
Sumator& ZagranicaTest::OtworzArkusz(int pole, int strona) {
  if (strona != 1) zakladki->UstawAktywna(strona);
  Zaznacz(F(strona), pole, strona);
  OKNO().Klawisz(klawisz::Enter);
  Sumator* s = Arkusz();
  if (!s) throw std::logic_error("no sheet opened over field " + std::to_string(pole));
  return *s;
}

// Returns the sheet of the first page that has one active, or null when none has.
Sumator* ZagranicaTest::Arkusz() {
  for (int n = 1; n <= zakladki->liczba(); ++n)
    if (Formularz* f = OknoFormularza::Strona(n); f && f->AktSum) return dynamic_cast<Sumator*>(f->FormSum);
  return nullptr;
}

// A sheet must be open, as the result of Arkusz is not checked. The length is read once, before
// deleting shrinks it: "1000" takes four Backspaces. Leaving the field at the end lets dependent
// fields and the data be checked before the sheet closes.
void ZagranicaTest::Wpisz(int k, const std::string& tekst) {
  Sumator& s = *Arkusz();
  const int zz = zakladki->wybrana();
  Zaznacz(s, k, zz);
  // What the field holds is taken back first, as the user would.
  for (std::size_t i = s.Pole(k)->tresc.size(); i > 0; --i) OKNO().Klawisz(klawisz::Backspace);
  for (char ch : tekst) OKNO().Klawisz(ch);
  Odznacz(s, k, zz);
}

void ZagranicaTest::Zamknij() { OKNO().Klawisz(klawisz::Esc); }

}  // namespace qv::test
