// The summing sheet: its geometry, its surface, and the drawing of its background grid.
#include "forms/engine/okno/Sumator.h"

#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/SterownikSumatora.h"
#include "platform/core/StanPubliczny.h"
#include "platform/draw/Plotno.h"

namespace qv {

Sumator::Sumator(int ilSum_, double pX_, double pY_, double wX_, double wY_, double XX_, double YY_, int ilM_,
                 double addYY_, double wXX_, double wYY_)
    : Formularz(ilSum_ > 0 && ilM_ > 0 ? ilSum_ * ilM_ : 0, pX_, pY_, wX_, wY_) {
  // The page size is still in unscaled pixels down to the conversion below, and skala is applied
  // once at the end.
  const double skala = SRODOWISKOFORMULARZY().FormSkala;
  addYY = addYY_;
  bitmapa = "rys";
  pX = pX_;
  pY = pY_;
  wX = wX_;
  wY = wY_;
  // The default size fits a grid of 350-wide columns: 2 columns and 3 lines give 1650 by 270, plus
  // addYY. A caller passing its own wYY must count addYY in it.
  wXX = wXX_ != 0 ? wXX_ : 950 + 350 * ilSum_;
  wYY = wYY_ != 0 ? wYY_ : 60 * (ilM_ + 1) + 30 + addYY;
  XX = XX_;
  YY = YY_;
  // Pushed back inside the page on every side: a sheet past the left or lower edge had its
  // caption and first column cut off.
  if (XX + wXX > pX) XX = pX - wXX;
  if (YY + wYY > pY) YY = pY - wYY;
  // These two come last so that they win: on a page 2100 wide, a sheet 2350 wide gets -250 above
  // and 0 here, overhanging the right edge.
  if (XX < 0) XX = 0;
  if (YY < 0) YY = 0;
  // Form units become pixels while wX and wY are still unscaled; were those multiplied by skala
  // first, position and size would take the scale twice.
  XX = XX * wX / pX;
  YY = YY * wY / pY;
  wXX = wXX * wX / pX;
  wYY = wYY * wY / pY;
  XX *= skala;
  YY *= skala;
  wX *= skala;
  wY *= skala;
  wXX *= skala;
  wYY *= skala;
  X = 0;
  Y = 0;
  ilSum = ilSum_;
  ilM = ilM_;
  AktSum = false;
  aktPole = 0;
  aktPoleP = 0;
  JestSum = true;
  nrmin = 0;
  nrmax = 0;
  nr = -1;
  Pos = {0, 0};
  PosOst = {0, 0};
}

Formularz& Sumator::FormBegin(bool) {
  oPSForm = SRODOWISKOFORMULARZY().oFormSum();
  // The offset is saved before it is zeroed below. Both happen even without a surface; only the
  // page size and viewport need one.
  oX = X;
  oY = Y;
  if (oPSForm != nullptr) {
    oPSForm->ustawRozmiarStrony({wX, wY});
    oPSForm->ustawViewport({0, 0, wX, wY});
  }
  X = 0;
  Y = 0;
  return *this;
}

// Removes the fields only: the sheet's own members stay, and DokonczZamykanieSumatora still reads
// wejsciowe after this call.
Sumator& Sumator::destroy() {
  for (int n = 1; n <= ilPole(); ++n) UsunPole(n);
  return *this;
}

void UkladSumatora::Wyczysc() {
  // assign resets length as well as content. ZROBSUMATOR calls this before the builder; called
  // after it, the new sheet would lose its titles.
  sumatornazwy.assign(8, std::nullopt);
  sumatornazwywierszy.assign(14, std::nullopt);
  sumatortypy.assign(8, std::nullopt);
}

UkladSumatora& UKLADSUMATORA() { return StanPubliczny::Instancja().Czesc<UkladSumatora>(); }

namespace {

// Counts from 1, so i = 1 reads t[0]. An unset entry or a number past the table gives an empty
// text: a ninth column is drawn untitled.
std::string Tytul(const std::vector<std::optional<std::string>>& t, int i) {
  if (i < 1 || i > static_cast<int>(t.size())) return {};
  return t[static_cast<std::size_t>(i - 1)].value_or(std::string());
}

const Kolor kPusty = Kolor::paleta(Kolor::kTlo);

void Duzy(Sumator& s, double c, int typ) {
  const int ilM = s.ilM, ilSum = s.ilSum;
  // The title row is 90 units high against 60 for a line: with 3 lines the lines end at 180 and H
  // is 270.
  const double H = 60.0 * (ilM + 1) + 30;
  const double W = 950 + c * ilSum;
  const auto& u = UKLADSUMATORA();
  s.Linia({0, H}, {W, H});
  s.ProstR({950, 0}, {W, 60.0 * ilM}, kPusty);
  for (int i = 1; i <= ilSum; ++i) {
    const double x = 950 + c * (i - 1);
    s.Linia({x, 0}, {x, H});
    s.Tekst({x, 60.0 * ilM + 5}, c, 50, Tytul(u.sumatornazwy, i), false, true);
  }
  for (int k = 1; k <= ilM; ++k) {
    s.Linia({0, 60.0 * (k - 1)}, {W, 60.0 * (k - 1)});
    // y grows upward while titles are stored top line first, hence the reversed index: with 3
    // lines, k = 1 is the bottom line and takes title 3.
    s.Tekst({10, 60.0 * (k - 1) + 5}, 930, 50, Tytul(u.sumatornazwywierszy, ilM + 1 - k), true);
  }
  struct Uwaga {
    double y;
    double w;
    const char* tekst;
    double rozmiar = 36;
  };
  std::vector<Uwaga> uwagi;
  if (typ == 1 && s.TypSum == 1) {
    // Counted down from H, the third note stands at H - 85, which is 60 * ilM + 5: level with the
    // column titles and just above the lines.
    uwagi = {{H - 35, 930, "W przypadku uzyskania dochodów zza granicy, proszę zapoznać się"},
             {H - 60, 930, "z objaśnieniami formularza PIT-36, sekcje E i I"},
             {H - 85, 930, "wyjaśniającymi sposób odliczania podatku zapłaconego za granicą."}};
  } else if (typ == 1 && s.TypSum == 2) {
    uwagi = {{H - 35, 930, "Dochody osiągnięte za granicą, o które zwiększona jest podstawa obliczenia"},
             {H - 60, 930, "podatku do ustalenia stopy procentowej."}};
  } else if (typ == 3 && s.TypSum == 1) {
    uwagi = {{H - 35, 930, "Należy pamiętać, że odliczenie obejmuje wyłącznie odsetki naliczone za okres"},
             {H - 60, 930, "począwszy od dnia 1 stycznia 2002 r. i zapłacone od tego dnia. Więcej informacji"},
             {H - 85, 930, "dotyczących odliczenia można znaleźć w objaśnieniach (dostępne w menu Pomoc)."}};
  }
  // PIT-36, PIT-38 and PIT-39 send the user to the foreign-income attachment. On the sheets of
  // PIT-38 and PIT-39 the column titles stand level with the notes, which keep to the left: in
  // that narrower band the first note takes two lines of the size of the others, rather than
  // one squeezed to a third of their height into the line below it.
  if (typ == 1 && (s.TypSum == 1 || s.TypSum == 2)) {
    // Placed from the top of the addYY strip: with addYY at 90 the two notes stand 55 and 30 above
    // H, clear of the column titles, so they may run wider than the label column.
    uwagi.push_back({H + s.addYY - 35, 1470,
                     "Jeśli nie jesteś pewien w jaki sposób powinieneś uwzględnić dochody uzyskane za granicą, "
                     "skontaktuj się z doradcą podatkowym."});
    uwagi.push_back({H + s.addYY - 60, 1470,
                     "W przypadku otrzymywania dochodów z zagranicy, podatnik powinien wypełnić PIT/ZG."});
  } else if ((typ == 13 || typ == 18) && (s.TypSum == 1 || s.TypSum == 2)) {
    // Three lines of one size in the band's 90 units, each clear of the next.
    uwagi.push_back({H + s.addYY - 32, 930, "Jeśli nie jesteś pewien w jaki sposób powinieneś uwzględnić dochody", 30});
    uwagi.push_back({H + s.addYY - 60, 930, "uzyskane za granicą, skontaktuj się z doradcą podatkowym.", 30});
    uwagi.push_back({H + s.addYY - 88, 930,
                     "W przypadku otrzymywania dochodów z zagranicy, podatnik powinien wypełnić PIT/ZG.", 30});
  }
  for (const auto& x : uwagi) s.Tekst({10, x.y}, x.w, x.rozmiar, x.tekst);
  s.Prost({0, 0}, {950, 60.0 * ilM});
  s.Prost({950, 60.0 * ilM}, {W, H});
}

void Pasek(Sumator& s) {
  const int ilM = s.ilM;
  s.Linia({120, 0}, {120, 60.0 * ilM});
  s.ProstR({120, 0}, {1195, 60.0 * ilM}, kPusty);
  for (int i = 1; i <= ilM - 1; ++i) s.Linia({0, 60.0 * i}, {1195, 60.0 * i});
  if (ilM == 2) {
    // With two lines, y 70 is the upper one, so the taxpayer comes first.
    s.Tekst({10, 70}, 100, 36, "Podatnik");
    s.Tekst({10, 10}, 100, 36, "Małżonek");
  } else {
    s.Tekst({10, 10}, 100, 36, "Podatnik");
  }
}

void Wypelnienie(Sumator& s) {
  // wXX and wYY are scaled pixels by now, but drawing takes form units. wX carries the same skala,
  // which cancels out: a sheet 1650 units wide is filled to 1650.
  s.ProstR({0, 0}, {s.wXX * s.pX / s.wX, s.wYY * s.pY / s.wY}, SRODOWISKOFORMULARZY().FormSzary);
}

}  // namespace

void RYSUJSUMATOROGOLNYMALY(Sumator& s) {
  const int ilM = s.ilM, ilSum = s.ilSum;
  const auto& u = UKLADSUMATORA();
  Wypelnienie(s);
  s.ProstR({400, 0}, {400.0 + 250 * ilSum, 60.0 * ilM}, kPusty);
  for (int i = 1; i <= ilSum; ++i) {
    const double x = 400.0 + 250 * (i - 1);
    s.Linia({x, 0}, {x, 60.0 * (ilM + 1)});
    s.Tekst({x, 60.0 * ilM + 5}, 250, 50, Tytul(u.sumatornazwy, i), false, true);
  }
  const double prawy = 400.0 + 250 * (ilSum + 1);
  for (int k = 1; k <= ilM; ++k) {
    s.Linia({0, 60.0 * (k - 1)}, {prawy, 60.0 * (k - 1)});
    s.Tekst({10, 60.0 * (k - 1) + 5}, 230, 50, Tytul(u.sumatornazwywierszy, ilM + 1 - k), true);
  }
  s.Prost({0, 0}, {400, 60.0 * ilM});
  s.Prost({400, 60.0 * ilM}, {prawy, 60.0 * (ilM + 1)});
}

void RysujSumator(Formularz& arkusz) {
  auto* s = dynamic_cast<Sumator*>(&arkusz);
  if (s == nullptr) return;
  Wypelnienie(*s);
  if (s->TypSum >= 96 && s->TypSum <= 99) {
    // Kinds 96 to 99 match their own rows, so no form type is needed. If none is registered, the
    // sheet keeps just the light fill.
    if (const FunkcjeSumatora* f = RejestrSumatorow::Instancja().Znajdz(s->TypSum, std::nullopt); f && f->rysuj)
      f->rysuj(*s, s->TypSum);
    return;
  }
  // Without a form type, 0 matches no branch below and only the fill is drawn.
  const int typ = STAN().TypFormularza().value_or(0);
  const double c = (typ == 18 || typ == 13 || typ == 12) ? 500 : 350;
  if (typ == 1 && s->TypSum == 7) {
    Pasek(*s);
    return;
  }
  if (typ == 1 || typ == 3 || typ == 18 || typ == 13 || typ == 12) {
    if (typ == 1 && (s->TypSum == 3 || (s->TypSum >= 10 && s->TypSum < 90)))
      RYSUJSUMATOROGOLNYMALY(*s);
    else
      Duzy(*s, c, typ);
  }
  if (typ == 2) RYSUJSUMATOROGOLNYMALY(*s);
}

}  // namespace qv
