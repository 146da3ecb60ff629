// The form window's state and lifecycle, and the page's window callbacks.
#include "forms/engine/okno/OknoFormularza.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "forms/engine/okno/EdycjaPola.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/okno/Klawiatura.h"
#include "forms/engine/okno/KodyKlawiszy.h"
#include "forms/engine/okno/Mysz.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/SterownikSumatora.h"
#include "forms/engine/dane/ZestawienieFormularzy.h"
#include "platform/core/Hak.h"
#include "platform/core/StanPubliczny.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/strona/WymianaStron.h"

namespace qv {

// Holds the state that the pages of the open form share, opens and closes a form, and passes tab,
// mouse and key events to the page they belong to. OtworzFormularz closes the previous form, picks
// the data, prepares the window, fills the page slots, copies the data in and activates page 1.
// From then on events find their page by tab number through Strona, while keys go to whatever
// action ObslugaKlawiatury holds, which changes with the focus. Closing runs the other way: the
// pages hand their contents to the data while the form still counts as open, and then the tabs go.
void SuwakModel::ustawZakres(double od, double doWartosci) {
  // Rounding down makes a slightly negative upper limit an inverted range: -0.5 becomes -1, below
  // a lower limit of 0, so the page counts as fitting.
  od_ = static_cast<int>(std::floor(od));
  do_ = static_cast<int>(std::floor(doWartosci));
  // The old position is applied again so that it obeys the new range: 300 becomes 120 when the
  // range shrinks to 0..120.
  ustawPozycje(pozycja_);
}

void SuwakModel::ustawPozycje(double p) {
  int v = static_cast<int>(std::lround(p));
  // A page that fits keeps its bar at the start; a position past an end stops at that end.
  if (do_ < od_) {
    // An inverted range has to leave here, because std::clamp is undefined when its lower bound
    // exceeds its upper one.
    pozycja_ = od_;
    return;
  }
  pozycja_ = std::clamp(v, od_, do_);
}

OknoFormularza& OKNO() { return StanPubliczny::Instancja().Czesc<OknoFormularza>(); }

void PolaczStronyZDanymi() {
  STAN().UaktualnijFormularzNaEkranie = [] {
    if (FormularzDane* fd = STAN().oAktywnyFormularzDane(); fd && STAN().JestFormularz()) UaktualnijFormularz(*fd);
  };
  STAN().PrzekazFormularzNaEkranie = [] { OKNO().PrzekazStrony(); };
}

// Gives null when F(n) is null or is a page of another type, so callers test the result before
// using it.
Formularz* OknoFormularza::Strona(int n) { return dynamic_cast<Formularz*>(STRONY().F(n)); }

double OknoFormularza::Teraz() const {
  if (Zegar) return Zegar();
  using namespace std::chrono;
  const auto teraz = system_clock::now().time_since_epoch();
  // Only the part within one day is kept: 90000.5 s gives 3600.5. The value falls back to 0 when a
  // day ends.
  return std::fmod(duration<double>(teraz).count(), 86400.0);
}

// Drops the pages without running their change blocks, so values not yet handed over are lost;
// ZakonczenieFormularza is the path that keeps them.
void OknoFormularza::FORMULARZEINIT() {
  SRODOWISKOFORMULARZY().FormSkala = 1;
  TylkoUstawFocus = false;
  OstatniMyszkaKlik = 0;
  OstatniaStronaKlik = nullptr;
  OstatniePoleKlik = 0;
  ObslugaKlawiatury = nullptr;
  STAN().UstawJestFormularz(false);
  ZFormularz.reset();
  STRONY().UsunStrony();
  STRONY().UstawFSum(nullptr);
  oScrH.reset();
  oScrV.reset();
  STAN().UstawAktywneZestawienie(nullptr);
  STAN().UstawAktywnyFormularzDane(nullptr);
  STAN().UstawKtoSklada(0);
  // With the memory empty, reopening any form starts from its first copy and no remembered main
  // return.
  pamiec_.clear();
  auto& s = SRODOWISKOFORMULARZY();
  s.FormSzary = s.FormCiemny = s.FormKolor = std::nullopt;
  STAN().UstawWTrakcieDrukowania(false);
  ZakonczIZapiszForm = nullptr;
  s.SprawdzFormularz = nullptr;
  STAN().UstawTypFormularza(std::nullopt);
}

void OknoFormularza::STWORZBITMAPYFORMULARZY() {
  const auto& s = SRODOWISKOFORMULARZY();
  // About 10 MB that only a shown page needs: made once, for the first form shown.
  if (s.bezEkranu || s.oBitmap != nullptr) return;
  // The sizes grow with the DPI factor: at nScale 1.5 the summing sheet's bitmap is 1440 by 1260.
  if (UtworzBitmapy) UtworzBitmapy(1347.6 * nScale, 1347.6 * nScale, 960 * nScale, 840 * nScale);
}

// Without active form data it returns false before changing anything, and OtworzFormularz stops
// there too.
bool OknoFormularza::InicjalizacjaFormularza() {
  if (STAN().oAktywnyFormularzDane() == nullptr) return false;
  auto& s = SRODOWISKOFORMULARZY();
  // On a 1920 pixel desktop nScale 1.25 gives 1.5, while nScale 3 gives 3.6 and is held at 3.0.
  double skala = nScale * (SzerokoscPulpitu > 1024 ? 1.2 : 1.0);
  s.FormSkala = std::min(3.0, skala);
  s.oDruk = nullptr;
  // Keys are swallowed until a page takes them over through klawiaturaStrony.
  ObslugaKlawiatury = [](int) { return 1; };
  ZakonczIZapiszForm = [] { return 1; };
  s.SprawdzFormularz = nullptr;
  STAN().UstawJestFormularz(true);
  STWORZBITMAPYFORMULARZY();
  s.oPSForm = UtworzPSForm ? UtworzPSForm() : nullptr;
  oScrH = std::make_shared<SuwakModel>(1);
  oScrV = std::make_shared<SuwakModel>(2);
  // The drawing side asks the window which page is shown and how to repaint it.
  s.czyWybrana = [](const Formularz& f) {
    // Without a tab bar (no screen: printing, the unattended mode) every page counts as shown.
    if (!OKNO().ZFormularz) return true;
    const Formularz* g = &f;
    // A summing sheet has no tab of its own, so the question is put to its main page.
    if (f.JestSum && f.nrglowny > 0) g = OknoFormularza::Strona(f.nrglowny);
    return g != nullptr && OKNO().CzyWybrana(g->nr);
  };
  s.odswiezWybrana = [] {
    auto& o = OKNO();
    if (o.ZFormularz && o.ZFormularz->wybrana() > 0) o.ZFormularz->odswiez(o.ZFormularz->wybrana());
  };
  if (UaktualnijTlo) UaktualnijTlo();
  return true;
}

void OknoFormularza::TWORZGRUPEZAKLADEK() {
  if (TworzZakladki) ZFormularz = TworzZakladki();
}

void OknoFormularza::PrzekazStrony() {
  if (!STAN().JestFormularz()) return;
  // The shown page goes first: it may hold a field still being typed, and every change
  // block copies the data back into all pages, which would overwrite that field.
  const int wybrana = ZFormularz ? ZFormularz->wybrana() : 0;
  const auto przekaz = [](Formularz* f) {
    if (!f) return;
    // A field still being typed into hands over only what its rule takes.
    if (FormularzDane* fd = STAN().oAktywnyFormularzDane(); fd && !f->JestSum) OdrzucWpisywanePole(*fd, *f);
    if (f->Zmiana) f->Zmiana(f->nr, f->aktPole, false);
  };
  // The selected tab is 0 when there is no tab bar or no tab is chosen; the loop below then covers
  // every page.
  if (wybrana >= 1 && wybrana <= STRONY().Filosc()) przekaz(Strona(wybrana));
  for (int n = 1; n <= STRONY().Filosc(); ++n)
    if (n != wybrana) przekaz(Strona(n));
}

void OknoFormularza::ZakonczenieFormularza() {
  StanSilnika& stan = STAN();
  if (stan.JestFormularz()) {
    // Must come before the open flag is cleared, since PrzekazStrony does nothing without a form.
    // A second close therefore hands nothing over.
    PrzekazStrony();
    if (ZakonczIZapiszForm) ZakonczIZapiszForm();
    if (ZniszczPSForm) ZniszczPSForm();
    // Cleared as soon as the surface is destroyed, so that pokaz and pokazpole find null instead
    // of drawing on it.
    SRODOWISKOFORMULARZY().oPSForm = nullptr;
    if (UaktualnijTlo) UaktualnijTlo();
  }
  stan.UstawJestFormularz(false);
}

void OknoFormularza::ZAKONCZENIEFORMULARZAALL() {
  ZakonczenieFormularza();
  if (ZniszczBitmapy) ZniszczBitmapy();
}

void OknoFormularza::ZamknijOkno() {
  ZakonczenieFormularza();
  // The tabs go last because PrzekazStrony still asks the tab bar which page is selected.
  if (ZFormularz) ZFormularz->usunWszystkie();
}

OknoFormularza::PamiecFormularza& OknoFormularza::Pamiec(std::string_view kod) {
  auto it = pamiec_.find(kod);
  // A missing entry is added with default values; the key string is built only in that case.
  if (it == pamiec_.end()) it = pamiec_.emplace(std::string(kod), PamiecFormularza{}).first;
  return it->second;
}

const OknoFormularza::PamiecFormularza& OknoFormularza::Pamiec(std::string_view kod) const {
  // One shared empty entry answers for unknown codes, so reading adds nothing to the map.
  static const PamiecFormularza brak{};
  const auto it = pamiec_.find(kod);
  return it == pamiec_.end() ? brak : it->second;
}

void OknoFormularza::UruchomFormularzAktualny() {
  const auto typ = STAN().TypFormularza();
  if (!typ) return;
  const KodFormularza* kod = ZnajdzTypFormularza(*typ);
  if (!kod) return;  // 9, 14, 15, 17 and the rest have no form
  const int kto = STAN().KtoSklada();
  // The main return and the copy the form's launcher last remembered; a copy only for a form
  // whose copies are numbered.
  const PamiecFormularza& p = std::as_const(*this).Pamiec(kod->kod);
  const std::optional<int> doKtorego = p.doKtoregoSklada;
  std::optional<int> ktory;
  // The index is the filer: 1 selects the spouse's copy, any other value the taxpayer's.
  if (kod->maNumerZalacznika) ktory = p.ktorySklada[static_cast<std::size_t>(kto == 1 ? 1 : 0)];
  const ModulFormularza& modul = MODUL(kod->kod);
  if (!modul.UruchomAktualny) throw BladWewnetrzny("Moduł formularza " + modul.kod + " bez UruchomAktualny");
  modul.UruchomAktualny(kto, doKtorego, ktory);
}

void OknoFormularza::DRUKUJFORMULARZ(bool bezWyboruDrukarki) {
  STAN().DRUKUJFORMULARZ(bezWyboruDrukarki);
}

void OknoFormularza::ODRYSUJBIEAZACYFORMULARZ() {
  if (!STAN().JestFormularz()) return;
  const int n = STRONY().Filosc();
  // All change blocks run before anything is drawn, so the shown page is not painted ahead of
  // changes made by a later page's block.
  for (int i = 1; i <= n; ++i)
    if (Formularz* f = Strona(i); f && f->Zmiana) f->Zmiana(i, 0, false);
  for (int i = 1; i <= n; ++i)
    if (Formularz* f = Strona(i); f && CzyWybrana(i)) pokaz(*f, i, true);
}

void OknoFormularza::formularz(const std::string& tytul, int stron) {
  if (ZFormularz) ZFormularz->formularz(tytul, stron);
  STRONY().UstawFilosc(std::max(0, stron));
  auto& s = SRODOWISKOFORMULARZY();
  s.FormSzary = Kolor::rgb(217, 217, 217);
  s.FormKolor = Kolor::rgb(217, 217, 217);
  s.FormCiemny = Kolor::rgb(191, 191, 191);
}

void OknoFormularza::utworzono() {
  const int n = STRONY().Filosc();
  for (int i = 1; i <= n; ++i)
    if (Formularz* f = Strona(i)) {
      f->nr = i;
      f->nrmin = 1;
      f->nrmax = n;
    }
  // Y is measured from the bottom of the page and the bar from its top. With a height of 1000, Y
  // of 600 and a scroll box of 400, the bar is given 0, the top.
  if (Formularz* f = Strona(1); f && oScrH && oScrV) {
    oScrH->ustawPozycje(f->X);
    oScrV->ustawPozycje(f->wY - f->Y - oScrV->rozmiarSuwaka);
  }
}

bool OknoFormularza::OtworzFormularz(const OpisOtwarcia& o) {
  StanSilnika& stan = STAN();
  // The old form closes first, because its pages write into the active form data, which is
  // replaced further down.
  if (stan.JestFormularz()) ZamknijOkno();
  ZestawienieFormularzy* z = stan.oAktywneZestawienie();
  if (!z || !z->Zainicjalizowany()) return false;
  // The couple's joint return is the taxpayer's whichever spouse asks for it; every other form
  // opens as the filer asked for holds it.
  const int kto = !o.kodGlowny && z->ZeznanieWspolne(o.kod) ? 0 : o.kto == 1 ? 1 : 0;
  stan.UstawKtoSklada(kto);
  std::optional<int> kopia;
  // Copies count from 0 in the description and from 1 in the lookup: copy 0 is searched for as 1.
  // The filer is shifted by one in the same way.
  if (o.nrKopii) kopia = *o.nrKopii + 1;
  stan.UstawAktywnyFormularzDane(z ? z->ZnajdzFormularz(stan.KtoSklada() + 1, o.kod, kopia, o.kodGlowny) : nullptr);
  // Stops here when the lookup found no data; the filer and the active data have been set by then.
  if (!InicjalizacjaFormularza()) return false;
  stan.UstawTypFormularza(o.typ);
  TWORZGRUPEZAKLADEK();
  formularz(o.tytul, o.stron);
  // Has to follow formularz, which sets the default grey.
  if (o.kolor) SRODOWISKOFORMULARZY().FormKolor = o.kolor;
  for (int n = 1; n <= o.stron; ++n) {
    std::shared_ptr<Formularz> f = o.zrobStrone ? o.zrobStrone(n) : nullptr;
    // A page that was not built leaves its slot empty, which is why later loops test each page for
    // null.
    if (!f) continue;
    STRONY().UstawStrone(n, f);
    PodlaczStrone(*f, n);
  }
  // Runs once all slots are filled, so the pages are numbered before the fill-in.
  utworzono();
  if (ZFormularz) ZFormularz->dostosuj();
  if (o.uzupelnij) o.uzupelnij();
  if (o.poUzupelnieniu) o.poUzupelnieniu();
  if (o.ileKopii && ZFormularz) {
    const int nr = o.nrKopii.value_or(0);
    ZFormularz->deklaracja(nr, *o.ileKopii, o.poprzedniaKopia, o.nastepnaKopia, o.nowaKopia);
  }
  // Set this late because InicjalizacjaFormularza clears it.
  SRODOWISKOFORMULARZY().SprawdzFormularz = o.sprawdz;
  if (Formularz* f = Strona(1)) {
    Aktywuj(*f, 1);
    klawiaturaStrony(1);
  }
  // The fields' checks once the form is up, taken first: an action may redraw the pages.
  std::vector<std::pair<std::pair<int, int>, CPole::Akcja>> poOtwarciu;
  for (int n = 1; n <= o.stron; ++n)
    if (Formularz* f = Strona(n))
      for (int p = 1; p <= f->ilPole(); ++p)
        if (const CPole* pole = f->Pole(p); pole && pole->poOtwarciu) poOtwarciu.push_back({{n, p}, pole->poOtwarciu});
  if (!STAN().BezPytanPoOtwarciu())
    for (const auto& [gdzie, akcja] : poOtwarciu) akcja(gdzie.first, 0, gdzie.second);
  return true;
}

OpisOtwarcia OpisOtwarciaModulu(const ModulFormularza& m) {
  OpisOtwarcia o;
  o.kod = m.kod;
  o.typ = m.nTyp;
  o.stron = m.nStron;
  if (m.Zrob)
    o.zrobStrone = [zrob = m.Zrob](int n) {
      UstawieniaStron u;
      if (const ZestawienieFormularzy* z = STAN().oAktywneZestawienie()) u.nSklada = z->nSklada();
      if (OKNO().ZFormularz) u.szerokoscZakladek = OKNO().RealSize().w;
      return zrob(n, u);
    };
  o.uzupelnij = m.Uzupelnij;
  o.sprawdz = m.Sprawdz;
  return o;
}

void OknoFormularza::PodlaczStrone(Formularz& strona, int zz) {
  Formularz* p = &strona;
  // The action is stored in the page it points to; the active field is compared at the time of the
  // call, not now.
  strona.bPrzerysujPole = [p, zz](int n) { pokazpole(*p, zz, n, n == p->aktPole); };
}

void OknoFormularza::klawiaturaStrony(int zz) {
  // Captures the tab number rather than the page, so a key that arrives after the page is gone
  // finds null and is just consumed.
  ObslugaKlawiatury = [zz](int kod) {
    if (Formularz* f = OknoFormularza::Strona(zz)) Klawiatura(*f, kod, zz);
    return 1;
  };
}

void OknoFormularza::ZyskanieFocusu(int zz) {
  Formularz* f = Strona(zz);
  if (!STAN().JestFormularz() || !f) return;
  // When zlapFocus raised the flag, the focus came from a click on the page: scroll position and
  // active field stay, and the flag is used up.
  if (!TylkoUstawFocus) {
    pokazczekanie(zz);
    // The range must be set before the position, which is clamped to it.
    scrolle(*f, zz);
    scrolleustaw(*f);
    // The field kept in aktPoleP becomes active again and the note is cleared.
    f->aktPole = f->aktPoleP;
    f->aktPoleP = 0;
    Zaznacz(*f, f->aktPole, zz, false, std::nullopt, false);
    pokaz(*f, zz, true);
  } else {
    TylkoUstawFocus = false;
  }
  klawiaturaStrony(zz);
  pokazpole(*f, zz, f->aktPole, true);
}

void OknoFormularza::UtrataFocusu(int zz) {
  // Done before the test below, so keys stop reaching the page even if it can no longer be found.
  ObslugaKlawiatury = [](int) { return 1; };
  Formularz* f = Strona(zz);
  if (!STAN().JestFormularz() || !f) return;
  // The summing sheet is finished first, so the check and the change block run after it.
  ZakonczSumatorJakJest(*f, zz);
  f->Sprawdz();
  if (f->Zmiana) f->Zmiana(f->nr, f->aktPole, false);
  NaZmianePolaPrzyUtracieFocusu(*f, zz);
}

namespace {
void zlapFocus(int zz) {
  auto& o = OKNO();
  if (o.ZFormularz && !o.ZFormularz->maFocus(zz)) {
    // Raised before the focus moves, so that a ZyskanieFocusu set off by the move takes its short
    // branch.
    o.TylkoUstawFocus = true;
    o.ZFormularz->dajFocus(zz);
  }
}
}  // namespace

void OknoFormularza::LewyKlik(int zz, Punkt poz) {
  if (!STAN().JestFormularz()) return;
  zlapFocus(zz);
  if (Formularz* f = Strona(zz)) Myszka(*f, zdarzenieMyszy::Klik, poz, zz);
}

void OknoFormularza::LewyWcisniety(int zz, Punkt poz) {
  if (!STAN().JestFormularz()) return;
  zlapFocus(zz);
  if (Formularz* f = Strona(zz)) Myszka(*f, zdarzenieMyszy::Wcisniety, poz, zz);
  // The keys are bound to this page after the press is handled, replacing any action set
  // meanwhile.
  klawiaturaStrony(zz);
}

void OknoFormularza::PrawyWcisniety(int zz) {
  if (STAN().JestFormularz()) klawiaturaStrony(zz);
}

void OknoFormularza::Ruch(int zz, Punkt poz) {
  if (!STAN().JestFormularz()) return;
  if (Formularz* f = Strona(zz)) Myszka(*f, zdarzenieMyszy::Ruch, poz, zz);
}

void OknoFormularza::LewyPuszczony(int zz, Punkt poz) {
  if (!STAN().JestFormularz()) return;
  if (Formularz* f = Strona(zz)) Myszka(*f, zdarzenieMyszy::Puszczony, poz, zz);
}

void OknoFormularza::Zmieniono(int zz) {
  if (!STAN().JestFormularz()) return;
  // Recomputes the bars' ranges from the new size; a position now out of range is pulled back in.
  if (Formularz* f = Strona(zz)) scrolle(*f, zz);
}

void OknoFormularza::Odmaluj(int zz) {
  if (!STAN().JestFormularz()) return;
  if (Formularz* f = Strona(zz)) pokaz(*f, zz, false);
}

void OknoFormularza::Klawisz(int kod) {
  // A key with no form open, or no code, goes nowhere.
  if (kod == 0 || !STAN().JestFormularz() || !ObslugaKlawiatury) return;
  auto akcja = ObslugaKlawiatury;  // the page may replace it while it handles the key
  akcja(kod);
}

void ZmianaStronyZakladek(int& fokus, int stara, int nowa) {
  if (fokus == stara && stara != 0) {
    // Cleared before the callback, so a nested switch does not report the same loss twice. Going
    // from 2 to 3 with the focus on 2 runs the loss for 2, then the gain for 3; with no focus
    // noted, only the gain runs.
    fokus = 0;
    OKNO().UtrataFocusu(stara);
  }
  fokus = nowa;
  OKNO().ZyskanieFocusu(nowa);
}

}  // namespace qv
