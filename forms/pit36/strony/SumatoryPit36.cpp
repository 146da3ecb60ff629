/*
 * Builds the detail sheets of PIT-36, recomputes them as cells change and writes them back on
 * closing. ZrobSumatorPit36 picks the grid by the sheet's kind, fills the cells from the
 * sub-fields of the form data and hooks the change callback; ZmianaSumatoraPit36 derives the
 * computed cells, and ZamknijSumatorPit36 stores the lines through ZakonczSumatorPit36, which also
 * recomputes the form. Cells are numbered from 1, line by line, and all these steps rely on that
 * numbering. Headings and line titles sit in the shared UKLADSUMATORA, so they describe one sheet
 * at a time.
 */
#include "forms/pit36/strony/SumatoryPit36.h"

#include <algorithm>
#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/okno/SterownikSumatora.h"
#include "forms/engine/okno/Sumator.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/pit36/oblicz/ObliczPit36.h"
#include "forms/pit36/oblicz/PozycjePit36.h"
#include "forms/pit36/oblicz/SumyPit36.h"
#include "forms/pit36/strony/StronyPit36.h"
#include "forms/sections/zagranica/SumatoryZagraniczne.h"
#include "platform/core/Liczba.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

constexpr double kLinia = 60;

// The active cell is counted from 1. Width and height stay 0 for the credit and foreign-income
// sheets, which set neither.
struct Uklad {
  int kolumn = 1, linii = 1;
  double lewa = 0, dolna = 0, szerokosc = 0, wysokosc = 0;
  int aktywna = 1;
};

// The cell of line k, column j, in the x of the sheet's grid (350 apart from 950, or 250
// apart from 400), `wysokosc` lines high.
std::unique_ptr<CPole> Komorka(double x0, double odstep, double szer, int linii, int k, int j, std::string tresc,
                               TypPola typ, Liczba zakres, bool edytowalna, bool zerowpis) {
  const double x = x0 + odstep * (j - 1);
  const double y = kLinia * (linii - k) + 5;
  return std::make_unique<CPole>(ParaFormy{x + 20, y}, ParaFormy{szer, 50}, ParaFormy{x + 10, y},
                                 ParaFormy{szer + 20, 50}, std::move(tresc), typ, zakres, false, edytowalna, 0,
                                 zerowpis, 2);
}

// A missing cell counts as zero here and is skipped by Ustaw, so the line arithmetic needs no
// checks of its own.
Liczba Kwota(const CPole* p) { return p ? WartoscLiczbowa(p->trescwidoczna()) : Liczba(); }

void Ustaw(CPole* p, const Liczba& x) {
  if (p) p->tresc = STRTRIM(x, std::nullopt, p->ilMPprzecinku);
}

std::string Widoczna(const Sumator& s, int n) {
  const CPole* p = s.Pole(n);
  return p ? p->trescwidoczna() : std::string();
}

// The income-row sheet's heading of column j (by the row, not the column count).
const char* NaglowekWiersza(int k, int j) {
  static const char* kPiec[] = {"Przychód", "Koszt", "Dochód", "Strata", "Podatek"};
  if (k == 1 || k == 6 || k == 8) return j == 1 ? "Przychód" : "Koszt";
  if (k == 2) return j == 1 ? "Przychód" : j == 2 ? "Dochód" : "Podatek";
  if (k == 3 || k == 4) return "Podatek";
  return kPiec[j - 1];
}

// ZmianaSumatoraPit36 fills these columns itself: income and loss in a five-column row, income in
// a three-column one. Text typed there would be overwritten at the next change.
bool KolumnaTylkoDoOdczytu(int kolumn, int j) {
  if (kolumn == 5) return j == 3 || j == 4;
  if (kolumn == 3) return j == 2;
  return false;
}

void Naglowki(std::initializer_list<const char*> kolumny) {
  UkladSumatora& u = UKLADSUMATORA();
  std::size_t j = 0;
  for (const char* n : kolumny) {
    if (j >= u.sumatornazwy.size()) break;
    u.sumatornazwy[j] = n;
    u.sumatortypy[j++] = TypPola::Tekst;
  }
}

void TytulLinii(int k, std::string tytul) {
  UkladSumatora& u = UKLADSUMATORA();
  if (k >= 1 && static_cast<std::size_t>(k) <= u.sumatornazwywierszy.size())
    u.sumatornazwywierszy[static_cast<std::size_t>(k - 1)] = std::move(tytul);
}

}  // namespace

std::shared_ptr<Sumator> ZrobSumatorPit36(int rodzaj, int strona, int pole) {
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  Formularz* glowna = OknoFormularza::Strona(strona);
  const CPole* wejscie = glowna ? glowna->Pole(pole) : nullptr;
  if (!fd || !wejscie) return nullptr;
  const bool wspolne = WspolnePit36(*fd);
  const bool dodatkowe = DodatkoweSumatoryPit36(*fd);
  const auto wiersz = RozpoznajSumatorPit36(rodzaj, wspolne);
  // wiersz may be dereferenced only when this holds; other kinds have their own branch or have
  // returned before the final else branches use it.
  const bool dochody = wiersz && wiersz->wiersz >= 0;

  Uklad u;
  if (rodzaj == kSumatorSkladekPit36) {
    u.kolumn = wspolne ? 2 : 1;
    u.linii = LiniiSkladekPit36(dodatkowe);
  } else if (rodzaj == kSumatorKredytuPit36) {
    u.kolumn = wspolne ? 2 : 1;
    u.linii = 5;
  } else if (rodzaj == kSumatorZagranicaPit36) {
    u.kolumn = wspolne ? 2 : 1;
  } else if (rodzaj == kSumatorTekstuPit36) {
    u.linii = wspolne ? 2 : 1;
  } else if (dochody) {
    u.kolumn = wiersz->kolumn;
    u.linii = kLiniiSumatoraPit36;
  } else if (rodzaj != kSumatorDoliczenPit36) {
    return nullptr;
  }
  const double y = wejscie->pos.y - 5 - kLinia * (u.linii - 1);
  if (rodzaj == kSumatorSkladekPit36 || dochody) {
    u.szerokosc = 400 + 250.0 * u.kolumn;
    u.wysokosc = kLinia * (u.linii + 1);
  }
  if (rodzaj == kSumatorSkladekPit36) {
    u.lewa = 1030;
    u.dolna = std::max(y, 50.0);
  } else if (rodzaj == kSumatorKredytuPit36 || rodzaj == kSumatorZagranicaPit36) {
    u.lewa = 380;
    u.dolna = y;
  } else if (rodzaj == kSumatorDoliczenPit36) {
    u.lewa = 630;
    u.dolna = y;
    u.szerokosc = 1300;
    u.wysokosc = 80.0 * u.linii + 40;
  } else if (rodzaj == kSumatorTekstuPit36) {
    u.lewa = 235;
    u.dolna = std::max(y, 50.0);
    u.szerokosc = 1195;
    u.wysokosc = kLinia * u.linii;
  } else {
    const int k = wiersz->wiersz;
    u.lewa = k == 3 || k == 4 || k == 8 || k == 9 ? 1280 : 280;
    u.dolna = std::max(y, 50.0);
    const FormularzDanePole* pierwsze = fd->Wpis(wiersz->pierwsza, 1);
    // Opens on the column of the field used: if the row begins at field 11 and the sheet is opened
    // from 13, cell 3 becomes active. The value is clamped to the existing cells further down.
    u.aktywna = pole + 1 - (pierwsze ? pierwsze->nPole : 0);
  }

  auto s = std::make_shared<Sumator>(u.kolumn, 2100, 2950, 800, 1123, u.lewa, u.dolna, u.linii, 60, u.szerokosc,
                                     u.wysokosc);
  // The change callback is stored in the sheet itself, so it captures a plain pointer; a
  // shared_ptr there would make the sheet own itself and never be freed.
  Sumator* raw = s.get();
  s->TypSum = rodzaj;
  s->Tlo = [](Formularz& a) { RysujSumator(a); };
  s->wejsciowe = pole;
  // The layout is shared between sheets and has to be cleared before the titles are set, or those
  // of an earlier sheet could remain where this one sets none.
  UKLADSUMATORA().Wyczysc();
  const Liczba bezGranicy(-1);
  auto na = [&](int k, int j) { return u.kolumn * (k - 1) + j; };

  if (rodzaj == kSumatorKredytuPit36) {
    Naglowki({"Podatnik", "Małżonek"});
    TytulLinii(1, "Dochód osiągnięty za granicą");
    TytulLinii(2, u.kolumn == 2 ? "Łączny dochód (suma kwot z poz. 137, 199, 201 i 202)" : "Łączny dochód (suma kwot z poz. 137 i 199)");
    TytulLinii(3, "Podatek zapłacony za granicą");
    TytulLinii(4, "Obliczony limit odliczenia");
    TytulLinii(5, "Przysługujące odliczenie (do wysokości limitu)");
    const Liczba lacznie = DochodLacznyKredytuPit36(*fd);
    for (int j = 1; j <= u.kolumn; ++j) {
      const int p = 299 + j - 1;
      // Sub-fields 2, 3 and 4 hold the income, the tax paid and the deduction. The total is
      // computed afresh, and the limit starts empty until the ZmianaSumatoraPit36 calls below fill
      // it.
      const std::string tresc[] = {fd->Pole(p, 2), STRTRIM(lacznie, std::nullopt, 2), fd->Pole(p, 3), "", fd->Pole(p, 4)};
      // The person's PIT/ZG copies carry the lines: the user types only what no copy carries.
      const bool wpisywane = !KredytZPitZGPit36(*fd, j);
      for (int k = 1; k <= 5; ++k)
        s->UstawPole(na(k, j), Komorka(950, 350, 310, u.linii, k, j, tresc[k - 1], TypPola::Kwota7, bezGranicy,
                                       wpisywane && (k == 1 || k == 3), k == 4));
    }
  } else if (rodzaj == kSumatorZagranicaPit36) {
    Naglowki({"Podatnik", "Małżonek"});
    TytulLinii(1, "Dochód osiągnięty za granicą");
    for (int j = 1; j <= u.kolumn; ++j)
      s->UstawPole(j, Komorka(950, 350, 310, 1, 1, j, fd->Pole(293 + j - 1, 2), TypPola::Kwota7, bezGranicy, true, false));
  } else if (rodzaj == kSumatorSkladekPit36) {
    Naglowki({"Podatnik", "Małżonek"});
    for (int k = 1; k <= u.linii; ++k) TytulLinii(k, "Źródło " + std::to_string(k));
    if (!dodatkowe) {
      // Without the extra sheets the first three lines have fixed meanings, so their numbered
      // titles are replaced.
      TytulLinii(1, "Wprowadzone");
      TytulLinii(2, "PIT-11");
      TytulLinii(3, "ZQ");
    }
    // Line k is kept in sub-field k + 1.
    for (int k = 1; k <= u.linii; ++k)
      for (int j = 1; j <= u.kolumn; ++j)
        s->UstawPole(na(k, j), Komorka(400, 250, 210, u.linii, k, j, fd->Pole(208 + j - 1, k + 1), TypPola::Kwota7,
                                       bezGranicy, true, false));
  } else if (rodzaj == kSumatorTekstuPit36) {
    for (int k = 1; k <= u.linii; ++k) {
      const double yk = kLinia * (u.linii - k) + 5;
      s->UstawPole(k, std::make_unique<CPole>(ParaFormy{140, yk}, ParaFormy{1035, 50}, ParaFormy{130, yk},
                                              ParaFormy{1055, 50}, fd->Pole(205, k + 1), TypPola::Tekst, Liczba(100),
                                              false, true, 0));
    }
  } else if (rodzaj == kSumatorDoliczenPit36) {
    Naglowki({""});
    TytulLinii(1, "Doliczenia");
    s->UstawPole(1, Komorka(950, 350, 310, 1, 1, 1, STRTRIM(fd->WSub(419, 2), std::nullopt, 2), TypPola::Calkowita6,
                            bezGranicy, true, false));
  } else {
    const int k = wiersz->wiersz;
    for (int j = 1; j <= u.kolumn; ++j) {
      UkladSumatora& uk = UKLADSUMATORA();
      uk.sumatornazwy[static_cast<std::size_t>(j - 1)] = NaglowekWiersza(k, j);
      uk.sumatortypy[static_cast<std::size_t>(j - 1)] = TypPola::Tekst;
    }
    for (int l = 1; l <= u.linii; ++l) {
      TytulLinii(l, "Źródło " + std::to_string(l));
      for (int j = 1; j <= u.kolumn; ++j)
        s->UstawPole(na(l, j), Komorka(400, 250, 210, u.linii, l, j, fd->Pole(wiersz->pierwsza + j - 1, l + 1),
                                       TypPola::Kwota7, bezGranicy, !KolumnaTylkoDoOdczytu(u.kolumn, j), false));
    }
  }
  if (rodzaj == kSumatorKredytuPit36) {
    // Cells 1 and 2 stand for the two columns. On a one-column sheet cell 2 also lies in column 1,
    // so the second call computes that column again.
    ZmianaSumatoraPit36(*s, 1);
    ZmianaSumatoraPit36(*s, 2);
  }
  s->nrglowny = strona;
  s->Zmiana = [raw](int, int komorka, bool) { ZmianaSumator(*raw, komorka); };
  s->nr = -1;
  // std::clamp needs an upper bound not below the lower one, hence the max for a sheet without
  // cells.
  s->aktPole = std::clamp(u.aktywna, 1, std::max(1, s->ilPole()));
  if (const CPole* a = s->Pole(s->aktPole)) s->PoleKursor = static_cast<int>(LiczbaZnakow(a->tresc)) + 1;
  return s;
}

void ZmianaSumatoraPit36(Sumator& s, int pole) {
  const FormularzDane* fd = STAN().oAktywnyFormularzDane();
  if (!fd || pole <= 0) return;
  s.przerysuj = false;
  if (CPole* p = s.Pole(pole)) p->poptresc = p->trescwidoczna();
  const int c = s.ilSum;
  // With 2 columns, cell 5 gives column 1 and cell 6, whose remainder is 0, gives column 2.
  const int j = pole % c == 0 ? c : pole % c;
  if (s.TypSum == kSumatorKredytuPit36) {
    // When PIT/ZG copies carry this person's credit, four of the five lines are overwritten from
    // them and the caps below are not applied.
    if (const std::optional<OdliczenieZagraniczne> zg = KredytZPitZGPit36(*fd, j)) {
      // Country by country, as the calculation credits it.
      Ustaw(s.Pole(j), zg->dochod);
      Ustaw(s.Pole(2 * c + j), zg->zaplacony);
      Ustaw(s.Pole(3 * c + j), zg->limit);
      Ustaw(s.Pole(4 * c + j), zg->kwota);
      s.PrzerysujPola(true, pole, true);
      return;
    }
    const int dochod = DochodOsobyKredytuPit36(j);
    // The remark goes only with an edit of the income cell itself. The cap after it runs on each
    // change, so the limit is worked out from an income already capped.
    if (pole == j) s.ogrinfo(j, fd->W(dochod), UwagaDochoduZagranicznegoPit36(dochod));
    s.ogr(j, fd->W(dochod));
    // The limit is the one the calculation holds the credit to on every run.
    Ustaw(s.Pole(3 * c + j), LimitKredytuPit36(*fd, Kwota(s.Pole(j))));
    // The deduction starts as the tax paid and is then cut to the limit, which must be set first:
    // 500 paid under a limit of 300 gives 300, while 200 paid stays 200.
    Ustaw(s.Pole(4 * c + j), Kwota(s.Pole(2 * c + j)));
    s.ogr(4 * c + j, Kwota(s.Pole(3 * c + j)));
  } else if (const auto w = RozpoznajSumatorPit36(s.TypSum, WspolnePit36(*fd)); w && w->wiersz >= 0) {
    for (int l = 1; l <= s.ilM; ++l) {
      const int k = w->kolumn * (l - 1);
      const Liczba przychod = Kwota(s.Pole(k + 1));
      if (w->kolumn == 3) {
        Ustaw(s.Pole(k + 2), max(przychod, Liczba()));
      } else if (w->kolumn >= 4) {
        const Liczba koszt = Kwota(s.Pole(k + 2));
        // At most one of the two is above zero: revenue 100 with cost 130 gives income 0 and loss
        // 30.
        Ustaw(s.Pole(k + 3), max(przychod - koszt, Liczba()));
        Ustaw(s.Pole(k + 4), max(koszt - przychod, Liczba()));
      }
    }
  }
  s.PrzerysujPola(true, pole, true);
}

int ZakonczSumatorPit36(FormularzDane& dane, const Sumator& s) {
  FormularzDane* fd = &dane;
  // The page and field whose change recomputes the form; the contributions and income sheets use
  // these defaults.
  int strona = 2, pole = 1;
  switch (s.TypSum) {
    case kSumatorKredytuPit36:
      for (int j = 1; j <= s.ilSum; ++j) {
        const int p = 299 + j - 1;
        fd->TSub(p, 2, Widoczna(s, j));
        fd->TSub(p, 3, Widoczna(s, 2 * s.ilSum + j));
        fd->TSub(p, 4, Widoczna(s, 4 * s.ilSum + j));
        // The deduction is stored twice, as the sheet's last line and as the position's own value.
        // The total and the limit are not stored, since they are worked out again at opening.
        fd->TSub(p, 1, Widoczna(s, 4 * s.ilSum + j));
      }
      strona = s.nrglowny;
      break;
    case kSumatorZagranicaPit36:
      for (int j = 1; j <= s.ilSum; ++j) {
        fd->TSub(293 + j - 1, 2, Widoczna(s, j));
        fd->TSub(293 + j - 1, 1, Widoczna(s, j));
      }
      strona = s.nrglowny;
      break;
    case kSumatorTekstuPit36:
      fd->TSub(205, 2, Widoczna(s, 1));
      if (s.ilPole() >= 2) fd->TSub(205, 3, Widoczna(s, 2));
      strona = 3;
      pole = 5;
      break;
    case kSumatorDoliczenPit36:
      fd->TSub(419, 2, Widoczna(s, 1));
      strona = 8;
      break;
    default:
      if (s.TypSum == kSumatorSkladekPit36) {
        // The lines the sheet shows go back; the lines it does not show (4 to 10 while the
        // extra sheets are off) keep what they hold.
        for (int j = 1; j <= s.ilSum; ++j)
          for (int k = 1; k <= s.ilM; ++k) fd->TSub(208 + j - 1, k + 1, Widoczna(s, s.ilSum * (k - 1) + j));
      } else {
        ZSumatora(*fd, s.TypSum);
      }
      PodsumujSumatorPit36(*fd, s.TypSum);
  }
  // The pages must hold the new data before the change is run on them.
  DoFormularza(*fd);
  if (ZmianaWFormularzu(*fd, strona, pole, true))
    if (StronaPol* st = STRONY().F(strona)) st->przerysuj = true;
  return s.wejsciowe;
}

int ZamknijSumatorPit36(Sumator& s, int zz) {
  // Cleared first, so that the recomputation runs with the page no longer marked as having a sheet
  // open.
  if (Formularz* glowna = OknoFormularza::Strona(s.nrglowny)) glowna->AktSum = false;
  if (FormularzDane* fd = STAN().oAktywnyFormularzDane()) ZakonczSumatorPit36(*fd, s);
  // This call destroys the sheet, so s must not be used after it.
  return DokonczZamykanieSumatora(s, zz);
}

void ZarejestrujSumatoryPit36() {
  RejestrSumatorow::Instancja().Zarejestruj(KluczSumatora::Typ(kTypPit36),
                                            {ZrobSumatorPit36, ZmianaSumatoraPit36, ZamknijSumatorPit36, {}});
  // The lump-sum taxes of part N on page 8: not collected by a payer (421 / 422) and on revenue
  // abroad (423 / 424, the credit of the tax paid there in 425 / 426), the taxpayer's and the
  // spouse's columns alternating. Closing recomputes the return as an edit of page 8 does, and
  // redraws page 8, where the sheet's results and the tax after the credit (427 / 428) stand.
  const StronaPol::AkcjaZmiany zamkniecie = [](int strona, int pole, bool wymus) { ZmianaPit36_8(strona, pole, wymus); };
  ZarejestrujSumatoryZagraniczne(kTypPit36, {{kSumatorPitX2, {423, 424}, 2, zamkniecie},
                                             {kSumatorPitX1, {421, 422}, 2, zamkniecie}});
}

}  // namespace qv
