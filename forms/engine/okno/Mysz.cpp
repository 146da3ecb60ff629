// The mouse on a form page. All arithmetic in floating point; nothing is made whole.
#include "forms/engine/okno/Mysz.h"

#include <string>

#include "forms/engine/strona/CPole.h"
#include "forms/engine/okno/EdycjaPola.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/Sumator.h"
#include "forms/engine/okno/SterownikSumatora.h"
#include "platform/core/Liczba.h"
#include "platform/core/Tekst.h"
#include "platform/draw/Plotno.h"

namespace qv {

namespace {

// Scroll bar thickness: NaPlotnie keeps it clear along the lower y and higher x edges, and
// conversions to canvas pixels take it off y with a one-pixel border.
double S() { return SRODOWISKOFORMULARZY().SCROLLGRUBOSC; }

void Wskaznik(int zz, int w) {
  if (auto& z = OKNO().ZFormularz) z->ustawWskaznik(zz, w);
}

// The redraw flag is cleared first, so only a request raised while Zmiana runs leads to a redraw.
void KrokZmiany(Formularz& f, int zz) {
  f.przerysuj = false;
  if (f.Zmiana) f.Zmiana(f.nr, f.aktPole, false);
  if (f.przerysuj) pokaz(f, zz, false);
}

// The caret under the pointer in a text field: the layout of Tekst repeated to find the
// character under the point.
void KursorWTekscie(Formularz& f, CPole& p, Punkt c, Punkt pp, double w, double h, bool doPrawej) {
  const auto& s = SRODOWISKOFORMULARZY();
  Plotno* ps = f.JestSum ? s.oFormSum() : s.oForm();
  const std::u32string t = NaZnaki(p.tresc);
  const int dlugosc = static_cast<int>(t.size());
  // The end of the text is the fallback: it stands when there is no canvas to measure on or the
  // field has no width.
  f.PoleKursor = dlugosc + 1;
  if (ps == nullptr) return;
  f.oPSForm = ps;
  const bool wiele = p.size.y > 250;
  // Baseline of the first line in canvas pixels, where y grows upwards: later lines lie at smaller
  // values.
  double b = (p.pos.y + p.size.y - 40) * f.wY / f.pY - f.Y;
  const double L = wiele ? 40 * f.wY / f.pY : h;
  Czcionka font{"Arial", 0.9 * L, L / 3, 238};
  ps->ustawCzcionke(font);
  auto szer = [&](std::u32string_view u) { return ps->wymiarTekstu(ZZnakow(u)).x2; };
  if (wiele) {
    if (w <= 0) return;
    int start = 1;
    int n = Formularz::ileMozeSieZmiescicWLinii(t, start, w, font.szerokosc);
    // n starts as an estimate from the font width. A line that measures too wide is retried one
    // character shorter (30, then 29), so the breaks follow measured text; n at 0 ends the search.
    while (true) {
      const std::u32string linia = t.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(std::max(0, n)));
      const Prostokat r = ps->wymiarTekstu(ZZnakow(linia));
      if (r.szerokosc() <= w) {
        if (c.y - b > 0 && c.y - b < r.wysokosc()) {
          const double dx = c.x - pp.x;
          for (int i = 1; i <= static_cast<int>(linia.size()); ++i)
            if (dx < szer(std::u32string_view(linia).substr(0, static_cast<std::size_t>(i)))) {
              f.PoleKursor = start + i;
              return;
            }
          f.PoleKursor = start + n;
          return;
        }
        start += n;
        n = Formularz::ileMozeSieZmiescicWLinii(t, start, w, font.szerokosc);
        b -= L + 5;
      } else {
        --n;
      }
      if (start > dlugosc || n <= 0) break;
    }
    f.PoleKursor = dlugosc + 1;
    return;
  }
  double przesuniecie = 0;
  if (w > 0) {
    // Narrows the letters one unit at a time until the text fits, e.g. 10, 9, 8 for a height of
    // 30. The width found here must be the one the caret is measured with.
    for (double fw = L / 3; fw >= 1; fw -= 1) {
      font.szerokosc = fw;
      ps->ustawCzcionke(font);
      if (ps->wymiarTekstu(p.tresc).szerokosc() <= w) break;
    }
    // Right-aligned text starts where the free space ends: 60 wide in a field of 200 begins at
    // 140.
    if (doPrawej) przesuniecie = w - ps->wymiarTekstu(p.tresc).szerokosc();
  }
  const double dx = c.x - (pp.x + przesuniecie);
  ps->ustawCzcionke(font);
  // The caret goes before the first character whose right edge lies beyond the pointer: with edges
  // at 10, 20 and 30, dx 14 gives 2.
  for (int i = 1; i <= dlugosc; ++i)
    if (dx < szer(std::u32string_view(t).substr(0, static_cast<std::size_t>(i)))) {
      f.PoleKursor = i;
      return;
    }
  f.PoleKursor = dlugosc + 1;
}

}  // namespace

bool NaPlotnie(Punkt poz, Rozmiar obszar) {
  const double s = S();
  return poz.x > 1 && poz.y > 1 + s && poz.x < obszar.w - 1 - s && poz.y < obszar.h - 1;
}

// Turns the window point into page units, undoing border, scroll and scale, and tests it against
// the field rectangles, edges included. Where fields overlap the highest number wins; 0 means no
// selectable field was hit.
int PoleWPunkcie(const Formularz& f, Punkt poz) {
  const double fx = (poz.x - 1 + f.X) * f.pX / f.wX;
  const double fy = (poz.y - 1 - S() + f.Y) * f.pY / f.wY;
  int znalezione = 0;
  for (int i = 1; i <= f.ilPole(); ++i) {
    const CPole* p = f.Pole(i);
    if (p == nullptr || p->typ < TypPola::Tekst) continue;
    if (p->_pos.x <= fx && fx <= p->_pos.x + p->_size.x && p->_pos.y <= fy && fy <= p->_pos.y + p->_size.y)
      znalezione = i;
  }
  return znalezione;
}

// False only when a click outside an open sheet has closed it; ignored events also give true.
// `poz` is changed in place, shifted for a sheet and turned into page units by a press, so a
// caller must not reuse it as the window point.
bool Myszka(Formularz& f, int rodzaj, Punkt& poz, int zz) {
  auto& o = OKNO();
  if (!o.CzyWybrana(zz)) return true;
  if (f.AktSum && f.FormSum != nullptr) return Myszka(*f.FormSum, rodzaj, poz, zz);
  const Rozmiar R = o.RealSize();
  if (!NaPlotnie(poz, R)) return true;
  const double s = S();
  if (f.JestSum) {
    Formularz* g = OknoFormularza::Strona(f.nrglowny);
    if (g == nullptr) return true;
    // From window to sheet: with the main page scrolled by 100 and the sheet's XX at 150, x 80
    // becomes 30.
    poz.x += g->X - f.XX;
    poz.y += g->Y - f.YY;
  }
  if (rodzaj == zdarzenieMyszy::Klik) {
    if (f.JestSum) {
      const double cx = poz.x - 1, cy = poz.y - 1 - s;
      if (cx < 0 || cx > f.wXX || cy < 0 || cy > f.wYY) {
        ZamknijSumatorZWnetrza(static_cast<Sumator&>(f), zz);
        return false;
      }
    }
    const int n = PoleWPunkcie(f, poz);
    const Punkt klik{poz.x - 1, poz.y - 1 - s};
    if (n > 0 && n == f.aktPole) {
      MyszkaKlik(f, klik, false, zz);
      // Skipped once the click has opened a sheet over this page.
      if (!f.AktSum) pokazpole(f, zz, n, true);
    } else if (n > 0) {
      bool ok = true;
      // A refused value keeps its field active, and the clicked field is then not selected.
      if (f.aktPole > 0) ok = Odznacz(f, f.aktPole, zz);
      if (ok) Zaznacz(f, n, zz, true, klik, true);
    } else if (f.aktPole > 0) {
      Odznacz(f, f.aktPole, zz);
    }
  } else if (rodzaj == zdarzenieMyszy::Wcisniety) {
    if (const CPole* p = f.Pole(f.aktPole)) {
      poz.x = (poz.x - 1 + f.X) * f.pX / f.wX;
      poz.y = (poz.y - 1 - s + f.Y) * f.pY / f.wY;
      if (poz.x < p->_pos.x || poz.x > p->_pos.x + p->_size.x || poz.y < p->_pos.y || poz.y > p->_pos.y + p->_size.y)
        Odznacz(f, f.aktPole, zz);
    }
    f.wcisniety = true;
  } else if (rodzaj == zdarzenieMyszy::Ruch) {
    // Recorded with no button down too, so a drag's first step is measured from the last move.
    f.PosOst = f.Pos;
    f.Pos = poz;
    if (f.wcisniety) {
      Wskaznik(zz, 4);
      if (NaPlotnie(poz, R) && o.oScrH && o.oScrV) {
        // The page follows the pointer: 10 to the right lowers the horizontal position by 10. The
        // vertical sign is opposite because y grows upwards.
        o.oScrH->ustawPozycje(o.oScrH->pozycja() + (f.PosOst.x - f.Pos.x));
        o.oScrV->ustawPozycje(o.oScrV->pozycja() - (f.PosOst.y - f.Pos.y));
        pokaz(f, zz, false);
      } else {
        Wskaznik(zz, 0);
        f.wcisniety = false;
      }
    }
  }
  if (rodzaj == zdarzenieMyszy::Puszczony || rodzaj == zdarzenieMyszy::Klik) {
    Wskaznik(zz, 0);
    f.wcisniety = false;
  }
  return true;
}

Formularz& MyszkaKlik(Formularz& f, Punkt poz, bool doPrawej, int zz) {
  auto& o = OKNO();
  const double t = o.OstatniMyszkaKlik;
  o.OstatniMyszkaKlik = o.Teraz();
  f.calaTresc = false;  // a click sets the caret: the whole text taken by Ctrl+A is let go
  // Compared before the record of the last click is overwritten.
  const bool tenSam = o.OstatniaStronaKlik == &f && o.OstatniePoleKlik == f.aktPole;
  o.OstatniaStronaKlik = &f;
  o.OstatniePoleKlik = f.aktPole;
  CPole* p = f.Pole(f.aktPole);
  // A gap of 0.2 counts as a double click, 0.3 does not; a clock set back gives a negative gap and
  // is ruled out.
  const bool podwojny = o.OstatniMyszkaKlik - t >= 0 && o.OstatniMyszkaKlik - t < 0.3;
  if (p != nullptr && podwojny && p->bWykonaj) {
    WykonajAktPole(f, zz);
    // The action may have changed the selection, so the field is fetched again.
    p = f.Pole(f.aktPole);
  }
  if (p == nullptr || f.ilPole() == 0) return f;
  // Tested after the action, so a field filled only by its wizard still opens it on a double
  // click.
  if (!p->MoznaEdytowac(STAN().TrybEksperta())) return f;
  // A sheet opens over the rows below its field: one click, meant to select, must not put the
  // next click and the typing after it into the sheet. It opens on a double click (or Enter).
  if (f.aktPole > 0 && p->sumator > 0 && !p->blokujSumator) {
    if (podwojny && tenSam) OtworzSumator(f, zz);
    return f;
  }
  const Punkt pp{p->pos.x * f.wX / f.pX - f.X, p->pos.y * f.wY / f.pY - f.Y};
  const double w = p->size.x * f.wX / f.pX;
  const double h = p->size.y * f.wY / f.pY;
  const double cx = poz.x, cy = poz.y;
  // The field's own height with a margin of two heights below and above, so small boxes are easy
  // to hit.
  const bool wPionie = pp.y - 2 * h <= cy && cy <= pp.y + 3 * h;
  switch (p->typ) {
    case TypPola::Wybor:
      for (int i = 1; i <= p->dl; ++i) {
        // Boxes are spread evenly from edge to edge: three over a width of 100 stand at 0, 50 and
        // 100.
        const double c = pp.x + w * (i - 1) / (p->dl - 1);
        if (c - 2.5 * h <= cx && cx <= c + 2.5 * h && wPionie) {
          const std::string opcja = STRTRIM(Liczba(i));
          // Clicking the chosen option again takes the choice back, stored as "-1".
          p->tresc = p->tresc == opcja ? "-1" : opcja;
          KrokZmiany(f, zz);
          // Fetched again because the change hook has run and the loop still reads the field.
          p = f.Pole(f.aktPole);
          if (p == nullptr) return f;
        }
      }
      return f;
    case TypPola::Ptaszek:
      if (pp.x - 2.5 * h <= cx && cx <= pp.x + 2.5 * h && wPionie) {
        p->tresc = WartoscLiczbowa(p->tresc).zero() ? "1" : "0";
        KrokZmiany(f, zz);
      }
      return f;
    case TypPola::NiepotrzebneSkreslic:
      p->tresc = WartoscLiczbowa(p->tresc).zero() ? "1" : "0";
      KrokZmiany(f, zz);
      return f;
    case TypPola::WyborTekst:
      // The content itself stays; a remembered value that differs from it reads as an edit.
      p->poptresc = "a";
      p->poptrescwpisana = "a";
      KrokZmiany(f, zz);
      return f;
    case TypPola::DataDzienna:
    case TypPola::MiesiacRok: return f;
    default: break;
  }
  if (p->typ < TypPola::Tekst) return f;
  if (p->pola) {
    const double dx = cx - pp.x;
    const int dlugosc = static_cast<int>(LiczbaZnakow(p->tresc));
    f.PoleKursor = dlugosc + 1;
    for (int i = 1; i <= p->dl; ++i)
      if (dx < w * i / p->dl) {
        // Equal cells: with 10 over a width of 100, dx 34 is cell 4, but a text of two characters
        // holds the caret at 3, leaving no gap.
        f.PoleKursor = std::min(i, dlugosc + 1);
        break;
      }
    return f;
  }
  KursorWTekscie(f, *p, {cx, cy}, pp, w, h, doPrawej);
  return f;
}

}  // namespace qv
