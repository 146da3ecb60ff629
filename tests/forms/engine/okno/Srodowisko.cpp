#include "Srodowisko.h"

#include "platform/core/StanPubliczny.h"

#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/okno/KodyKlawiszy.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/SterownikSumatora.h"
#include "forms/engine/okno/Sumator.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/strona/WymianaStron.h"
#include "platform/core/Tekst.h"
#include "tests/pomocnicze/WierszZastepczy.h"

namespace qv::test {

namespace {

constexpr int kArkusz = 5;

FormularzDane* Dane() { return STAN().oAktywnyFormularzDane(); }

// Data fields 1 to 4 take slots 1 to 4 of page 1, and 5 to 10 take slots 1 to 6 of page 2, so slot
// 1 of page 2 is data field 5. Field 11 holds the three lines of the sheet behind field 3.
void Inicjalizuj(FormularzDane& fd) {
  fd.UstalLiczbePol(11);
  fd.DodajPole(1, 1, 1);
  fd.DodajPole(2, 1, 2);
  fd.DodajPole(3, 1, 3);
  fd.DodajPole(4, 1, 4, 0);
  fd.DodajPole(5, 2, 1);
  fd.DodajPole(6, 2, 2);
  fd.DodajPole(7, 2, 3);
  fd.DodajPole(8, 2, 4);
  fd.DodajPole(9, 2, 5);
  fd.DodajPole(10, 2, 6);
  for (int k = 1; k <= 3; ++k) fd.DodajPole(11, 1, k, 2, kArkusz);
  fd.KorzystajZ(
      [](FormularzDane& f, int, int, bool) {
        ++LICZNIK().oblicz;
        Liczba suma;
        for (int k = 1; k <= 3; ++k) suma += f.WSub(11, k);
        f.P(3, suma);
        // Reads field 3 back, so the sum of the sheet's lines has to be stored first. With 100.50
        // in field 2, no lines and 49.50 in field 5, the result is 150.00.
        f.P(6, f.W(2) + f.W(3) + f.W(5));
      },
      {});
}

// The outer rectangle reaches 5 units beyond the inner one on each side: 800 by 50 at (200, 2700)
// gives 810 by 60 at (195, 2695).
std::unique_ptr<CPole> Pole(double x, double y, double w, double h, TypPola typ, int dl = 1, bool edytowalne = true,
                            int sumator = 0) {
  return std::make_unique<CPole>(ParaFormy{x, y}, ParaFormy{w, h}, ParaFormy{x - 5, y - 5}, ParaFormy{w + 10, h + 10},
                                 "", typ, dl, false, edytowalne, sumator);
}

// The call is logged before anything is checked, so tests also see changes that alter nothing; the
// repaint depends on the exchange returning true.
void ZmianaStrony(Formularz* f, int s, int pole, bool wymus) {
  LICZNIK().zmiany.emplace_back(s, pole);
  if (FormularzDane* fd = Dane(); fd && ZmianaWFormularzu(*fd, s, pole, wymus)) f->PrzerysujPola();
}

std::shared_ptr<Formularz> ZrobStrone(int n) {
  auto& o = OKNO();
  auto f = std::make_shared<Formularz>(n == 1 ? 5 : 6, 2100, 2950, 800, 1123, o.RealSize().w);
  // The page stores the callback itself, so capturing the shared pointer there would make a cycle
  // and the page would never be freed.
  Formularz* raw = f.get();
  f->Tlo = [](Formularz& s) { s.Linia({100, 100}, {2000, 100}); };
  f->Zmiana = [raw](int s, int pole, bool w) { ZmianaStrony(raw, s, pole, w); };
  if (n == 1) {
    f->UstawPole(1, Pole(200, 2700, 800, 50, TypPola::Tekst, 40));
    f->UstawPole(2, Pole(200, 2600, 400, 50, TypPola::Kwota, -1));
    f->UstawPole(3, Pole(200, 2500, 400, 50, TypPola::Kwota, -1, true, kArkusz));
    f->UstawPole(4, Pole(200, 2400, 40, 40, TypPola::Ptaszek));
    // A label from (150, 2650) to (1150, 2800) that covers slot 1 entirely, which lets tests click
    // a field through it.
    f->UstawPole(5, Pole(150, 2650, 1000, 150, TypPola::Przygotowany));
  } else {
    f->UstawPole(1, Pole(200, 2700, 400, 50, TypPola::Kwota, 1000));
    f->UstawPole(2, Pole(200, 2600, 400, 50, TypPola::Kwota, -1, false));
    for (int i = 3; i <= 5; ++i)
      f->UstawPole(i, Pole(200, 2400 - 60 * (i - 3), 1500, 50, TypPola::Tekst, 100)).UstalPoleGlowne(3, 20);
    f->UstawPole(6, Pole(200, 1000, 1500, 300, TypPola::Tekst, 200));
    // Copied while the page is built, so a test must set the hook after creating the environment,
    // which clears it, and before opening the form.
    f->Pole(1)->poOtwarciu = LICZNIK().poOtwarciu;
  }
  return f;
}

std::shared_ptr<Sumator> ZrobSumator(int rodzaj, int strona, int pole) {
  Formularz* g = OknoFormularza::Strona(strona);
  const CPole* p = g ? g->Pole(pole) : nullptr;
  if (p == nullptr) return nullptr;
  // The origin lies two 60-unit rows below the field's outer edge, which puts the first row level
  // with the field: for slot 3 of page 1, 2500 - 5 - 120 = 2375, and row 1 at 120 lands on 2495.
  auto s = std::make_shared<Sumator>(1, 2100, 2950, 800, 1123, p->pos.x + 500, p->pos.y - 5 - 60 * 2, 3, 0, 650, 240);
  Sumator* raw = s.get();
  s->TypSum = rodzaj;
  s->Tlo = [](Formularz& a) { RysujSumator(a); };
  s->wejsciowe = pole;
  s->nrglowny = strona;
  s->Zmiana = [raw](int, int b, bool) { ZmianaSumator(*raw, b); };
  s->nr = -1;
  auto& u = UKLADSUMATORA();
  u.sumatornazwy[0] = "Kwota";
  u.sumatortypy[0] = TypPola::Kwota;
  for (int r = 1; r <= 3; ++r) {
    u.sumatornazwywierszy[static_cast<std::size_t>(r - 1)] = "Wiersz " + std::to_string(r);
    const double y = 60.0 * (3 - r);
    s->UstawPole(PoleSumatora(*s, r, 1),
                 std::make_unique<CPole>(ParaFormy{405, y + 5}, ParaFormy{240, 50}, ParaFormy{400, y},
                                         ParaFormy{250, 60}, "", *u.sumatortypy[0], -1));
  }
  // The lines entered before come back from the data.
  STRONY().UstawFSum(s);
  // This call is given only the data and the kind, not the sheet, hence the registration before
  // it. The caret below depends on the text filled in here.
  if (FormularzDane* fd = Dane()) DoSumatora(*fd, rodzaj);
  s->aktPole = 1;
  s->PoleKursor = static_cast<int>(LiczbaZnakow(s->Pole(1)->tresc)) + 1;
  return s;
}

// The order matters: the lines go into the data, the totals are computed from them, and only then
// are the pages filled. Closing is completed even when there are no active data.
int ZakonczSumator(Sumator& s, int zz) {
  if (Formularz* g = OknoFormularza::Strona(s.nrglowny)) g->AktSum = false;
  if (FormularzDane* fd = Dane()) {
    ZSumatora(*fd, s.TypSum);
    fd->Oblicz();
    DoFormularza(*fd);
  }
  return DokonczZamykanieSumatora(s, zz);
}

}  // namespace

Licznik& LICZNIK() {
  static Licznik l;
  return l;
}

bool UruchomTestowy(int kto) {
  OpisOtwarcia o;
  o.kto = kto;
  o.kod = "PIT37";
  o.typ = 2;
  o.tytul = "PIT-37";
  o.stron = 2;
  o.kolor = Kolor::rgb(220, 199, 182);
  o.zrobStrone = ZrobStrone;
  o.uzupelnij = [] {
    if (FormularzDane* fd = Dane()) DoFormularza(*fd);
  };
  return OKNO().OtworzFormularz(o);
}

// An absent criterion matches everything, and a form without a filer matches any filer. The last
// two arguments are ignored. The first match wins, and the list keeps ownership of it.
FormularzDane* ZestawienieOkna::ZnajdzFormularz(std::optional<int> sklada, std::optional<std::string> kod,
                                                std::optional<int>, std::optional<std::string>) const {
  for (const auto& f : formularze)
    if ((!kod || *kod == f->cFormularz) && (!sklada || !f->nSklada || *sklada == *f->nSklada)) return f.get();
  return nullptr;
}

Srodowisko::Srodowisko(bool zBitmapami, bool zZakladkami) {
  ResetujStanPubliczny();
  LICZNIK() = {};
  poprzednie_ = UstawKomunikaty(komunikaty);
  // The registry outlives a single environment, so the row is added only when an earlier test has
  // not already done so.
  if (!RejestrModulow::Instancja().Znajdz("PIT37")) {
    ModulFormularza m = qv::test::WierszZastepczy("PIT37", Inicjalizuj);
    m.UruchomAktualny = [](int kto, std::optional<int>, std::optional<int>) { return UruchomTestowy(kto); };
    RejestrModulow::Instancja().Zarejestruj(std::move(m));
  }
  RejestrSumatorow::Instancja().Zarejestruj(KluczSumatora::Typ(2), {ZrobSumator,
                                                                   [](Sumator& s, int) {
                                                                     s.przerysuj = false;
                                                                     s.PrzerysujPola(true);
                                                                   },
                                                                   ZakonczSumator, {}});
  auto& o = OKNO();
  // Drops the hooks and state left in the window by an earlier test before new ones are installed.
  o = OknoFormularza{};
  o.FORMULARZEINIT();
  STAN().UstawAktywneZestawienie(&zestawienie);
  zestawienie.formularze.push_back(std::make_unique<FormularzDane>(&zestawienie, 1, "PIT37"));
  if (zBitmapami) {
    bitmapa = std::make_unique<BitmapaNagrywana>("strona", Rozmiar{1348, 1348});
    bitmapaSum = std::make_unique<BitmapaNagrywana>("sumator", Rozmiar{960, 840});
    okno = std::make_unique<PlotnoNagrywane>("okno", Rozmiar{1000, 900});
    SRODOWISKOFORMULARZY().oBitmap = bitmapa.get();
    SRODOWISKOFORMULARZY().oBitmapSum = bitmapaSum.get();
    o.UtworzPSForm = [this] { return okno.get(); };
  }
  if (zZakladkami) {
    zakladki = std::make_shared<ZakladkiNagrywane>();
    o.TworzZakladki = [this] {
      // Each opening gets the same tabs object, emptied, so the pointer a test holds stays valid
      // when the form is reopened.
      zakladki->usunWszystkie();
      return zakladki;
    };
  }
  o.SchowekCzytaj = [this] { return schowek; };
  o.SchowekPisz = [this](const std::string& t) { schowek = t; };
  // Read through this at each call, so a test moves time on just by changing the field.
  o.Zegar = [this] { return czas; };
}

Srodowisko::~Srodowisko() {
  auto& o = OKNO();
  // Closing can still pass page values into the data, so it comes before the forms are cleared.
  // Replacing the window then discards the hooks that captured this object.
  o.ZamknijOkno();
  o = OknoFormularza{};
  STAN().Resetuj();
  zestawienie.formularze.clear();
  ResetujStanPubliczny();
  UstawKomunikaty(poprzednie_);
}

// Dereferenced without a check: page n must already have been built.
Formularz& Srodowisko::F(int n) { return *OknoFormularza::Strona(n); }
CPole& Srodowisko::P(int strona, int pole) { return *F(strona).Pole(pole); }

Punkt Srodowisko::Srodek(int strona, int pole) {
  Formularz& f = F(strona);
  const CPole& p = *f.Pole(pole);
  const double s = SRODOWISKOFORMULARZY().SCROLLGRUBOSC;
  // Must run before f.X and f.Y are read below, since the result depends on the current scroll
  // offsets.
  WidokZSuwakow(f);
  const double fx = p._pos.x + p._size.x / 2, fy = p._pos.y + p._size.y / 2;
  return {fx * f.wX / f.pX - f.X + 1, fy * f.wY / f.pY - f.Y + 1 + s};
}

// Sends one key per code point, so a letter such as Ć arrives as a single key and not as its two
// UTF-8 bytes.
void Srodowisko::Pisz(const std::string& tekst) {
  for (char32_t c : NaZnaki(tekst)) OKNO().Klawisz(static_cast<int>(c));
}

}  // namespace qv::test
