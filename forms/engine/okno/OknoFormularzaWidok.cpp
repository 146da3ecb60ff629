// Showing the selected page on the canvas and keeping the scroll bars and the page's view
// offsets in step. Scrolling and repainting only copy from the page bitmap; a page is rendered
// in full only when it comes on screen or a change touches the whole page.
#include <algorithm>

#include "forms/engine/okno/EdycjaPola.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/okno/OknoFormularza.h"

namespace qv {

namespace {
void odswiez(int zz) {
  if (auto& z = OKNO().ZFormularz) z->odswiez(zz);
}
}  // namespace

void WidokZSuwakow(Formularz& f) {
  const auto& o = OKNO();
  if (!o.oScrH || !o.oScrV) return;
  f.X = o.oScrH->pozycja();
  f.Y = std::max(0.0, f.wY - o.oScrV->pozycja() - o.oScrV->rozmiarSuwaka);
}

void pokaz(Formularz& strona, int zz, bool pelne) {
  auto& o = OKNO();
  if (!o.CzyWybrana(zz)) return;
  Formularz* f = &strona;
  if (strona.JestSum) {
    f = strona.nrglowny > 0 ? OknoFormularza::Strona(strona.nrglowny) : nullptr;
    if (f == nullptr) return;
  }
  WidokZSuwakow(*f);
  auto& s = SRODOWISKOFORMULARZY();
  if (s.oForm() == nullptr || s.oPSForm == nullptr) return;  // no surfaces: nothing to show on
  f->Rysuj(*s.oForm(), *s.oPSForm, false, true, {0, 0}, o.RealSize(), pelne);
  odswiez(zz);
}

void pokazpole(Formularz& strona, int zz, int n, bool aktywne) {
  auto& o = OKNO();
  if (!o.CzyWybrana(zz)) return;
  if (n < 1 || n > strona.ilPole()) return;
  auto& s = SRODOWISKOFORMULARZY();
  const Rozmiar W = o.RealSize();
  if (!strona.JestSum) {
    if (s.oForm() == nullptr || s.oPSForm == nullptr) return;
    strona.oPSForm = s.oForm();
    strona.RysujPole(*s.oForm(), *s.oPSForm, {0, 0}, W, n, aktywne);
    odswiez(zz);
    return;
  }
  Formularz* g = strona.nrglowny > 0 ? OknoFormularza::Strona(strona.nrglowny) : nullptr;
  if (s.oFormSum() == nullptr || s.oForm() == nullptr || g == nullptr) return;
  strona.oPSForm = s.oFormSum();
  strona.RysujPole(*s.oFormSum(), *s.oForm(), {strona.XX, strona.YY}, {strona.wXX, strona.wYY}, n, aktywne, true);
  WidokZSuwakow(*g);
  if (s.oPSForm == nullptr || s.oBitmap == nullptr) return;
  const double SG = s.SCROLLGRUBOSC;
  double w = W.w, h = W.h;
  if (w - 2 - SG >= g->wX) w = g->wX + 2 + SG - 1;
  if (h - 2 - SG >= g->wY) h = g->wY + 2 + SG - 1;
  s.oPSForm->kopiuj(*s.oBitmap, {1, 1 + SG, w - 1 - SG, h - 1}, {g->X, g->Y, g->X + w - 2 - SG, g->Y + h - 2 - SG});
  odswiez(zz);
}

void scrolle(Formularz& strona, int zz) {
  auto& o = OKNO();
  if (!o.CzyWybrana(zz)) return;
  const double SG = SRODOWISKOFORMULARZY().SCROLLGRUBOSC;
  const Rozmiar R = o.RealSize();
  const double W = R.w, H = R.h;
  if (!o.oScrH) o.oScrH = std::make_shared<SuwakModel>(1);
  if (!o.oScrV) o.oScrV = std::make_shared<SuwakModel>(2);
  const int nr = strona.nr;
  const bool arkusz = strona.JestSum;
  Formularz* p = &strona;
  // The callbacks refer to the page for which scrolle ran last; a form page is looked up by
  // its number, so a callback arriving after the form closed finds no page and does nothing.
  auto cel = [nr, arkusz, p]() -> Formularz* { return arkusz ? p : OknoFormularza::Strona(nr); };

  SuwakModel& h = *o.oScrH;
  h.utworzony = true;
  h.rodzic = zz;
  h.geometria = {1, 1, 1 + (W - 1 - SG), 1 + SG};
  h.rozmiarSuwaka = static_cast<int>(W - 2 - SG);
  h.ustawZakres(0, strona.wX - W + 2 + SG);
  h.naPrzewiniecie = [cel](int kod) {
    if (Formularz* f = cel()) scrollh(kod, *f);
  };
  h.widoczny = true;

  SuwakModel& v = *o.oScrV;
  v.utworzony = true;
  v.rodzic = zz;
  v.geometria = {W - 1 - SG, 1 + SG, W - 1, H};
  v.rozmiarSuwaka = static_cast<int>(H - 2 - SG);
  v.ustawZakres(0, strona.wY - H + 2 + SG);
  v.naPrzewiniecie = [cel](int kod) {
    if (Formularz* f = cel()) scrollv(kod, *f);
  };
  v.widoczny = true;
}

void scrolleustaw(Formularz& strona) {
  auto& o = OKNO();
  if (o.oScrH) o.oScrH->ustawPozycje(strona.X);
  if (o.oScrV) o.oScrV->ustawPozycje(std::max(0.0, strona.wY - strona.Y - o.oScrV->rozmiarSuwaka));
  strona.wcisniety = false;
}

namespace {
void przewiniecie(int kod, Formularz& strona) {
  if (kod == 6 || kod == 4 || kod == 3 || kod == 7) {
    auto& o = OKNO();
    if (o.ZFormularz) pokaz(strona, o.ZFormularz->wybrana(), false);
  }
}
}  // namespace

void scrollh(int kod, Formularz& strona) { przewiniecie(kod, strona); }
void scrollv(int kod, Formularz& strona) { przewiniecie(kod, strona); }

void pokazczekanie(int) {}

void Aktywuj(Formularz& f, int zz) {
  pokazczekanie(zz);
  scrolle(f, zz);
  scrolleustaw(f);
  f.aktPole = f.aktPoleP;
  f.aktPoleP = 0;
  Zaznacz(f, f.aktPole, zz, false, std::nullopt, false);
  pokaz(f, zz, true);
  pokazpole(f, zz, f.aktPole, true);
}

}  // namespace qv
