/*
 * Times one edit of an amount field from key press to finished redraw, in a form window that draws
 * into bitmaps in memory. Stub tabs and a stub set holding a single form stand in for the program
 * around the window. Keys go to the shared window object; the page's change handler passes a
 * change to the form's data, whose recompute adds up 199 fields into the last one, and the page
 * redraws its fields when told to. The environment, the engine state and the window are
 * process-wide, so they are filled before the form opens and reset at the end.
 */
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>

#include "forms/engine/okno/EdycjaPola.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/okno/KodyKlawiszy.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/dane/ZestawienieFormularzy.h"
#include "forms/engine/strona/WymianaStron.h"
#include "platform/draw/PlotnoQt.h"
#include "tests/pomocnicze/WierszZastepczy.h"

namespace {

using namespace qv;

// A page as large as the largest of the forms: 200 amount fields in a grid, the last one the
// total of all the others.
constexpr int kPol = 200;

// QGuiApplication keeps references to argc and argv, so they are static like the application
// itself, which is created on the first call and reused by later ones.
void Aplikacja() {
  static int argc = 1;
  static char nazwa[] = "bench_formokno";
  static char* argv[] = {nazwa, nullptr};
  static auto* app = new QGuiApplication(argc, argv);
  (void)app;
}

// One page, always chosen and focused, its size equal to the 1000 by 900 bitmap the window draws
// on.
class Zakladki : public ZakladkiFormularza {
 public:
  int wybrana() const override { return 1; }
  int liczba() const override { return 1; }
  Rozmiar realSize() const override { return {1000, 900}; }
  void formularz(const std::string&, int) override {}
  void dostosuj() override {}
  void usunWszystkie() override {}
  void UstawAktywna(int) override {}
  bool maFocus(int) const override { return true; }
  void dajFocus(int) override {}
  void odswiez(int) override {}
  void ustawWskaznik(int, int) override {}
  void deklaracja(int, int, std::function<void()>, std::function<void()>, std::function<void()>) override {}
};

class Zestaw : public ZestawienieFormularzy {
 public:
  bool lTrybEksperta() const override { return false; }
  int nSklada() const override { return 1; }
  std::optional<int> nPitDKogo() const override { return std::nullopt; }
  std::optional<int> nPitDGdzie() const override { return std::nullopt; }
  std::optional<int> nPitZGGdzie(int) const override { return std::nullopt; }
  // The arguments are ignored: every lookup gives the one form, or null until dane is filled.
  FormularzDane* ZnajdzFormularz(std::optional<int>, std::optional<std::string>, std::optional<int>,
                                 std::optional<std::string>) const override {
    return dane.get();
  }
  std::unique_ptr<FormularzDane> dane;
};

void Inicjalizuj(FormularzDane& fd) {
  fd.UstalLiczbePol(kPol);
  for (int i = 1; i <= kPol; ++i) fd.DodajPole(i, 1, i);
  fd.KorzystajZ(
      [](FormularzDane& f, int, int, bool) {
        Liczba suma;
        // Stops before kPol, so that the total does not add its own previous value.
        for (int i = 1; i < kPol; ++i) suma += f.W(i);
        f.P(kPol, suma);
      },
      {});
}

void BM_KlawiszWPoluKwoty(benchmark::State& stan) {
  Aplikacja();
  auto& s = SRODOWISKOFORMULARZY();
  BitmapaQt bitmapa(1348, 1348), bitmapaSum(960, 840), okno(1000, 900);
  s.oBitmap = &bitmapa;
  s.oBitmapSum = &bitmapaSum;
  // The registry outlives this call, and the library may run the function several times to settle
  // the iteration count.
  if (!RejestrModulow::Instancja().Znajdz("PIT37"))
    RejestrModulow::Instancja().Zarejestruj(qv::test::WierszZastepczy("PIT37", Inicjalizuj));
  Zestaw zestaw;
  auto& o = OKNO();
  o.FORMULARZEINIT();
  STAN().UstawAktywneZestawienie(&zestaw);
  zestaw.dane = std::make_unique<FormularzDane>(&zestaw, 1, "PIT37");
  o.TworzZakladki = [] { return std::make_shared<Zakladki>(); };
  o.UtworzPSForm = [&] { return static_cast<Plotno*>(&okno.plotno()); };
  OpisOtwarcia opis;
  opis.kod = "PIT37";
  opis.typ = 2;
  opis.tytul = "PIT-37";
  opis.stron = 1;
  opis.zrobStrone = [](int) {
    auto f = std::make_shared<Formularz>(kPol, 2100, 2950, 800, 1123, 1000.0);
    Formularz* raw = f.get();
    f->Tlo = [](Formularz& p) {
      for (int i = 0; i < 60; ++i) p.Linia({100, 100.0 + 45 * i}, {2000, 100.0 + 45 * i});
    };
    // Captures the raw pointer because a shared one, stored in the page itself, would keep the
    // page alive forever.
    f->Zmiana = [raw](int s, int pole, bool w) {
      if (ZmianaWFormularzu(*STAN().oAktywnyFormularzDane(), s, pole, w)) raw->PrzerysujPola();
    };
    for (int i = 1; i <= kPol; ++i) {
      // Four fields a row, y falling by 50 per row: field 1 is at (150, 2700), field 5 at (150,
      // 2650), field 200 at (1500, 250).
      const double x = 150 + 450 * ((i - 1) % 4), y = 2700 - 50 * ((i - 1) / 4);
      f->UstawPole(i, std::make_unique<CPole>(ParaFormy{x, y}, ParaFormy{400, 40}, ParaFormy{x - 5, y - 5},
                                              ParaFormy{410, 50}, "", TypPola::Kwota, -1, false, i < kPol));
    }
    return f;
  };
  opis.uzupelnij = [] { DoFormularza(*STAN().oAktywnyFormularzDane()); };
  if (!o.OtworzFormularz(opis)) {
    stan.SkipWithError("the form did not open");
    return;
  }
  Formularz& f = *OknoFormularza::Strona(1);
  Zaznacz(f, 1, 1);
  int cyfra = 1;
  for (auto _ : stan) {
    o.Klawisz(klawisz::Backspace);
    o.Klawisz('0' + cyfra);
    o.Klawisz(klawisz::CtrlEnter);  // leave: check, store, recompute, redraw; select again
    // Runs 1 to 9 and back to 1, so consecutive passes type different digits.
    cyfra = cyfra % 9 + 1;
  }
  benchmark::DoNotOptimize(f.Pole(kPol)->tresc);
  o.ZamknijOkno();
  // The window's callback refers to the local bitmap, so it is dropped before that bitmap is
  // destroyed.
  o = OknoFormularza{};
  STAN().Resetuj();
  s.Resetuj();
}
BENCHMARK(BM_KlawiszWPoluKwoty)->Unit(benchmark::kMillisecond);

}  // namespace
