// Drawing a form page: the bitmap set-up, the whole page on screen and on paper, the redraw
// of changed fields, and the fields themselves by kind.
#include <stdexcept>

#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/dane/StanSilnika.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

namespace {
Kolor KolorZPola(const KolorPola& k) {
  if (k.rgb) return Kolor::rgb((*k.rgb)[0], (*k.rgb)[1], (*k.rgb)[2]);
  return Kolor::paleta(k.indeks);
}
Punkt Pkt(const ParaFormy& p) { return Punkt{p.x, p.y}; }
Punkt Koniec(const ParaFormy& p, const ParaFormy& r) { return Punkt{p.x + r.x - 1, p.y + r.y - 1}; }

// What printing leaves outside the printable area, in form units of a page 2100 x 2950.
constexpr double kMarginesLewy = 165, kMarginesyX = 335, kMarginesDolny = 200, kMarginesyY = 350;

Bitmapa& Wymagana(Bitmapa* b, const char* co) {
  if (b == nullptr) throw std::logic_error(std::string("Formularz: brak bitmapy ") + co);
  return *b;
}
}  // namespace

Prostokat Formularz::ObszarWydruku() const {
  // Printed, a form unit x lands at (x * (pX + 335) / pX - 165) / pX of the area's width.
  const double kX = pX / (pX + kMarginesyX);
  const double kY = pY / (pY + kMarginesyY);
  return Prostokat{kMarginesLewy * kX, kMarginesDolny * kY, (pX + kMarginesLewy) * kX, (pY + kMarginesDolny) * kY};
}

Formularz& Formularz::FormBegin(bool sumator) {
  const auto& s = SRODOWISKOFORMULARZY();
  oPSForm = sumator ? s.oFormSum() : s.oForm();
  if (oPSForm == nullptr) throw std::logic_error("Formularz: brak bitmapy strony");
  oX = X;
  oY = Y;
  oPSForm->ustawRozmiarStrony({wX, wY});
  oPSForm->ustawViewport({0, 0, wX, wY});
  X = 0;
  Y = 0;
  return *this;
}

Formularz& Formularz::FormEnd() {
  X = oX;
  Y = oY;
  return *this;
}

bool Formularz::Rysuj(Plotno& bitmapaPS, Plotno& cel, bool drukowanie, bool wyczysc, Punkt poczatek, Rozmiar rozmiar,
                      bool pelne, bool jakoSumator) {
  const auto& s = SRODOWISKOFORMULARZY();
  if (s.bezEkranu && !drukowanie) return false;
  const auto kopiujStrone = [&] {
    double W = rozmiar.w;
    double H = rozmiar.h;
    const double S = s.SCROLLGRUBOSC;
    // A window larger than the page shows the page once, not stretched.
    if (W - 2 - S >= wX) W = wX + 2 + S - 1;
    if (H - 2 - S >= wY) H = wY + 2 + S - 1;
    cel.kopiuj(Wymagana(s.oBitmap, "strony"), {poczatek.x + 1, poczatek.y + 1 + S, poczatek.x + W - 1 - S, poczatek.y + H - 1},
               {X, Y, X + W - 2 - S, Y + H - 2 - S});
    // What lies beside and below a page smaller than the window is cleared: a wider or taller
    // page shown there before (a landscape page before a portrait one) must not stay in view.
    if (W < rozmiar.w || H < rozmiar.h) {
      cel.ustawKolory(Kolor::paleta(Kolor::kBialy), Kolor::paleta(Kolor::kBialy));
      if (W < rozmiar.w) cel.prostokat({poczatek.x + W - 1 - S, poczatek.y}, {poczatek.x + rozmiar.w, poczatek.y + rozmiar.h}, true);
      if (H < rozmiar.h) cel.prostokat({poczatek.x, poczatek.y + H - 1}, {poczatek.x + rozmiar.w, poczatek.y + rozmiar.h}, true);
    }
  };

  // While a print job runs a screen request only shows what the bitmap holds.
  if (STAN().WTrakcieDrukowania() && !drukowanie) {
    kopiujStrone();
    return false;
  }
  if (jakoSumator) pelne = true;

  const bool sumatorNadStrona = AktSum && FormSum != nullptr && !jakoSumator && !drukowanie;
  const auto rysujSumator = [&] {
    FormSum->X = 0;
    FormSum->Y = 0;
    Plotno* ps = s.oFormSum();
    if (ps == nullptr) throw std::logic_error("Formularz: brak bitmapy sumatora");
    FormSum->Rysuj(*ps, bitmapaPS, false, false, {FormSum->XX, FormSum->YY}, {FormSum->wXX, FormSum->wYY}, pelne, true);
  };

  if (pelne || sumatorNadStrona) {
    PSPageSize = cel.rozmiarStrony();
    PSViewport = cel.viewport();
    if (pelne && JestSum) {
      X = 0;
      Y = 0;
    }
    oX = X;
    oY = Y;
    const double zX = wX;
    const double zY = wY;
    if (pelne && drukowanie) {
      oPSForm = &cel;
      wX = rozmiar.w;
      wY = rozmiar.h;
      // Keep the page's proportions unless the area is close to them.
      if (wX / wY > pX / pY * 1.2)
        wX = wY * pX / pY;
      else if (wX / wY < pX / pY * 0.833)
        wY = wX * pY / pX;
      // The page's margins fall outside the area: its printed content fills it.
      X = kMarginesLewy * wX / pX + poczatek.x;
      wX = wX + kMarginesyX * wX / pX;
      Y = kMarginesDolny * wY / pY + poczatek.y;
      wY = wY + kMarginesyY * wY / pY;
      aktPole = 0;
    } else {
      oPSForm = &bitmapaPS;
      bitmapaPS.ustawRozmiarStrony({wX, wY});
      bitmapaPS.ustawViewport({0, 0, wX, wY});
      X = 0;
      Y = 0;
      if (pelne && wyczysc) {
        bitmapaPS.ustawKolory(Kolor::paleta(Kolor::kTlo), Kolor::paleta(Kolor::kTlo));
        bitmapaPS.prostokat({0, 0}, {wX, wY}, true);
      }
    }
    if (pelne) {
      if (Tlo) Tlo(*this);
      for (int i = 1; i <= ilPole(); ++i) {
        const CPole* pole = Pole(i);
        if (drukowanie && pole != nullptr && !pole->lDrukuj) continue;
        RysujPoleEx(i, i == aktPole, false);
      }
      if (NaWierzchu) NaWierzchu(*this);
    }
    if (sumatorNadStrona) rysujSumator();
    X = oX;
    Y = oY;
    wX = zX;
    wY = zY;
    cel.ustawRozmiarStrony(PSPageSize);
    cel.ustawViewport(PSViewport);
  }

  if (drukowanie) return true;
  if (jakoSumator) {
    const Bitmapa& b = Wymagana(s.oBitmapSum, "sumatora");
    cel.kopiuj(b, {poczatek.x, poczatek.y, poczatek.x + rozmiar.w, poczatek.y + rozmiar.h}, {0, 0, rozmiar.w, rozmiar.h});
  } else {
    kopiujStrone();
  }
  return true;
}

bool Formularz::PrzerysujPola(bool tylkoOznacz, int pole, bool nawetUkryta) {
  if (STAN().WTrakcieDrukowania()) return false;
  const auto& s = SRODOWISKOFORMULARZY();
  if (nr >= 1 && s.czyWybrana && !s.czyWybrana(*this) && !nawetUkryta) return true;
  przerysuj = true;
  if (tylkoOznacz) return true;
  // Without the bitmaps of a form window (a page built for printing only) the redraw is left
  // to the next full drawing, as with the mark-only flag.
  if ((JestSum ? s.oFormSum() : s.oForm()) == nullptr) return true;
  FormBegin();
  for (int i = 1; i <= ilPole(); ++i) {
    CPole* p = Pole(i);
    if (p == nullptr) continue;
    const std::string widoczna = p->trescwidoczna();
    if (widoczna != p->poptresc || i == pole) RysujPoleEx(i, false, true);
    p->poptresc = widoczna;
    p->poptrescwpisana = p->trescwpisana();
  }
  FormEnd();
  return true;
}

Formularz& Formularz::PrzerysujPole(int n) {
  if (bPrzerysujPole) bPrzerysujPole(n);
  return *this;
}

Formularz& Formularz::RysujPoleEx(int n, bool aktywne, bool przerysowanie, bool tylkoTyp23) {
  CPole* pole = Pole(n);
  if (tylkoTyp23 && pole != nullptr && pole->typ != TypPola::NiepotrzebneSkreslic) return *this;
  if (przerysowanie && pole != nullptr) {
    // Clear the old image: the content area of plain fields, the frame of kind 23, and the
    // frame line (which removes an active field's frame). Tick boxes repaint themselves.
    const Kolor tlo = KolorZPola(pole->kolorTla);
    if (pole->typ >= TypPola::Przygotowany && pole->typ < TypPola::Wybor)
      ProstW(Pkt(pole->pos), Koniec(pole->pos, pole->size), tlo);
    if (pole->typ == TypPola::NiepotrzebneSkreslic) ProstW(Pkt(pole->_pos), Koniec(pole->_pos, pole->_size), tlo);
    ProstK(Pkt(pole->_pos), Koniec(pole->_pos, pole->_size), tlo);
  }
  if (n < 1 || n > ilPole()) return *this;
  if (pole == nullptr) {
    NIEPOWODZENIE("Brak pola " + STRTRIM(Liczba(n)));
    return *this;
  }
  if (Ukryty(pole->typ)) return *this;

  const bool zKursorem = aktywne && pole->MoznaEdytowac(TrybEksperta());
  const int kursor = zKursorem ? PoleKursor : 0;
  const Punkt pos = Pkt(pole->pos);
  const std::string widoczna = pole->trescwidoczna();
  switch (pole->typ) {
    case TypPola::Wybor: return Wybor(pos, {pole->size.x, pole->size.y}, widoczna, pole->dl);
    case TypPola::NiepotrzebneSkreslic:
      return WyborNP(pos, pole->size.x, pole->size.y, widoczna, pole->aNiepotrzebneSkreslic, pole->editable);
    case TypPola::Ptaszek: return WyborO(pos, {pole->size.x, pole->size.y}, widoczna);
    case TypPola::WyborTekst: return WyborS(pos, pole->size.x, pole->size.y, widoczna, pole->dl);
    case TypPola::MiesiacRok: return TekstDataM(pos, pole->size.x, pole->size.y, widoczna, kursor, false);
    case TypPola::DataDzienna: return TekstData(pos, pole->size.x, pole->size.y, widoczna, kursor, false);
    default: break;
  }
  if (pole->pola) return TekstPola(pos, pole->size.x, pole->size.y, widoczna, pole->dl, kursor, false);
  // Text being typed stands at the left; every kind above 0 stands at the right edge.
  const bool doPrawej = !zKursorem && pole->typ > TypPola::Tekst;
  // On screen a number, and a text being typed, keep to the box their redraw clears: the
  // caret's descender and the edges of a value pressed against the box would otherwise stay
  // when the text changes. (A multi-line text goes on below its box by design.)
  Plotno& cel = Cel();
  const bool przytnij = !cel.jestDrukarka() && !cel.piszeDoPdf() && pole->size.y <= 250 &&
                        (zKursorem || RodzajLiczbowy(pole->typ));
  if (przytnij) cel.przytnij(NaUrzadzenie(pos), NaUrzadzenie(Koniec(pole->pos, pole->size)));
  Tekst(pos, pole->size.x, pole->size.y, pole->Pisz(kursor), doPrawej);
  if (przytnij) cel.bezPrzyciecia();
  return *this;
}

Formularz& Formularz::RysujPole(Plotno& bitmapaPS, Plotno& cel, Punkt poczatek, Rozmiar rozmiar, int n, bool aktywne,
                                bool sumator) {
  const auto& s = SRODOWISKOFORMULARZY();
  if (s.bezEkranu) return *this;
  CPole* pole = Pole(n);
  if (pole == nullptr) return *this;  // callers pass only fields that exist
  PSPageSize = cel.rozmiarStrony();
  PSViewport = cel.viewport();
  oX = X;
  oY = Y;
  oPSForm = &bitmapaPS;
  bitmapaPS.ustawRozmiarStrony({wX, wY});
  bitmapaPS.ustawViewport({0, 0, wX, wY});
  X = 0;
  Y = 0;

  const Kolor tlo = KolorZPola(pole->kolorTla);
  // The whole text taken by Ctrl+A stands on the selection colour.
  const Kolor tloTresci = aktywne && calaTresc && n == aktPole ? Kolor::rgb(170, 205, 255) : tlo;
  if (pole->typ != TypPola::Wybor && pole->typ != TypPola::Ptaszek && pole->typ != TypPola::NiepotrzebneSkreslic)
    ProstW(Pkt(pole->pos), Koniec(pole->pos, pole->size), tloTresci);
  if (pole->typ == TypPola::NiepotrzebneSkreslic) ProstW(Pkt(pole->_pos), Koniec(pole->_pos, pole->_size), tlo);

  // The frame tells what the active field takes: pink read-only, cyan editable, red fed by a
  // summing sheet, green running an action.
  Kolor ramka = tlo;
  if (aktywne) {
    ramka = Kolor::paleta(Kolor::kRozowy);
    if (pole->editable) ramka = Kolor::paleta(Kolor::kTurkusowy);
    if (pole->editable && pole->sumator > 0 && !pole->blokujSumator) ramka = Kolor::paleta(Kolor::kCzerwony);
    if (pole->bWykonaj) ramka = Kolor::paleta(Kolor::kZielony);
  }
  ProstK(Pkt(pole->_pos), Koniec(pole->_pos, pole->_size), ramka);
  RysujPoleEx(n, aktywne, false);

  if (!sumator) {
    X = oX;
    Y = oY;
    Punkt a = NaUrzadzenie(Pkt(pole->_pos));
    Punkt b = NaUrzadzenie({pole->_pos.x + pole->_size.x, pole->_pos.y + pole->_size.y});
    const double S = s.SCROLLGRUBOSC;
    const double L = rozmiar.w - 2 - S;
    const double M = rozmiar.h - 2 - S;
    if (a.x <= L && a.y <= M && b.x > 0 && b.y > 0) {
      if (b.x >= L) b.x = L - 1;
      if (b.y >= M) b.y = M - 1;
      if (a.x < 0) a.x = 0;
      if (a.y < 0) a.y = 0;
      b.x += 1;
      b.y += 1;
      cel.kopiuj(Wymagana(s.oBitmap, "strony"),
                 {poczatek.x + a.x + 1, poczatek.y + a.y + 1 + S, poczatek.x + b.x + 1, poczatek.y + b.y + 1 + S},
                 {a.x + X, a.y + Y, b.x + X, b.y + Y});
    }
  } else {
    cel.kopiuj(Wymagana(s.oBitmapSum, "sumatora"),
               {poczatek.x, poczatek.y, poczatek.x + rozmiar.w, poczatek.y + rozmiar.h}, {0, 0, rozmiar.w, rozmiar.h});
  }
  cel.ustawRozmiarStrony(PSPageSize);
  cel.ustawViewport(PSViewport);
  return *this;
}

// The caption's box ends 6 units above the box, as it always did, but starts 3 units higher
// and is 33 high instead of 36: a value written in the box's usual field (50 high, 5 above
// the box's bottom) no longer reaches the descenders of the caption.
Formularz& Formularz::FPole(Punkt pos, Rozmiar rozmiar, std::string_view podpis) {
  ProstR(pos, {pos.x + rozmiar.w, pos.y + rozmiar.h}, Kolor::paleta(Kolor::kTlo));
  return Tekst({pos.x + 10, pos.y + rozmiar.h - 27}, rozmiar.w - 10, 33, podpis);
}

}  // namespace qv
