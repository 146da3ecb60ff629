#include "forms/engine/strona/FormularzWydruk.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/engine/strona/Formularz.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/ZestawienieFormularzy.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/Tekst.h"
#include "platform/ui/Komunikaty.h"
#include "platform/ui/PostepPracy.h"

namespace qv {

namespace {
void OdswiezEkran() {
  if (const auto& f = SRODOWISKOFORMULARZY().odswiezWybrana) f();
}
void Niepowodzenie(const std::string& szczegoly) {
  DIAGNOSTYKA().trace("Wydruk", szczegoly);
  NIEPOWODZENIE(szczegoly.empty() ? std::string(kBladWydruku) : std::string(kBladWydruku) + "\r\n" + szczegoly);
}

// The page colours while one form is printed; the screen colours come back on every way out.
class KoloryWydruku {
 public:
  explicit KoloryWydruku(const Drukarka& d) : s_(SRODOWISKOFORMULARZY()) {
    szary_ = s_.FormSzary;
    ciemny_ = s_.FormCiemny;
    kolor_ = s_.FormKolor;
    if (!d.zacieniowanie() && !d.pdf()) {
      s_.FormSzary = s_.FormCiemny = s_.FormKolor = Kolor::rgb(255, 255, 255);
    } else if (d.mono() && !d.pdf()) {
      s_.FormSzary = Kolor::rgb(217, 217, 217);
      s_.FormCiemny = Kolor::rgb(191, 191, 191);
      s_.FormKolor = Kolor::rgb(180, 180, 180);
    }
  }
  ~KoloryWydruku() {
    s_.FormSzary = szary_;
    s_.FormCiemny = ciemny_;
    s_.FormKolor = kolor_;
  }

 private:
  SrodowiskoFormularzy& s_;
  std::optional<Kolor> szary_, ciemny_, kolor_;
};
}  // namespace

FormularzWydruk::FormularzWydruk(Drukarka& drukarka) : drukarka_(drukarka) {}

FormularzWydruk::~FormularzWydruk() {
  if (otwarte_) Porzuc();
}

void FormularzWydruk::Porzuc() {
  drukarka_.porzuc();
  otwarte_ = false;
  SRODOWISKOFORMULARZY().oDruk = nullptr;
  STAN().UstawWTrakcieDrukowania(false);
}

bool FormularzWydruk::Rozpocznij(bool pomijajDrukarke) {
  lPomijajDrukarke_ = pomijajDrukarke;
  STAN().UstawWTrakcieDrukowania(true);
  if (!lPomijajDrukarke_) {
    drukarka_.zresetujWybor();
    drukarka_.ustalOrientacje(1);
  }
  const auto& s = SRODOWISKOFORMULARZY();
  nazwa_ = s.nazwaZestawu();
  if (const FormularzDane* fd = STAN().oAktywnyFormularzDane()) nazwa_ += " " + fd->PobierzNazweDeklaracjiPrzyjazna();
  drukarka_.proponowanaNazwa(nazwa_);
  if (!lPomijajDrukarke_) {
    if (!drukarka_.wyborDrukarki()) {
      STAN().UstawWTrakcieDrukowania(false);
      return false;
    }
    OdswiezEkran();
  }
  orientacja_ = 1;
  UstalPole(false);
  if (!drukarka_.rozpocznij()) {
    STAN().UstawWTrakcieDrukowania(false);
    Niepowodzenie(drukarka_.blad());
    return false;
  }
  SRODOWISKOFORMULARZY().oDruk = nullptr;  // our printer surface is drawn into directly
  otwarte_ = true;
  bladUrzadzenia_ = false;
  lPierwszaWydrukowana_ = false;
  return true;
}

void FormularzWydruk::UstalPole(bool poziomo) {
  pole_ = drukarka_.rozmiarPapieru();
  // The printable area as a drawing area with its origin at 0.
  pole_[5] -= pole_[3];
  pole_[3] = 0;
  pole_[4] -= pole_[2];
  pole_[2] = 0;
  if (std::min(pole_[4], pole_[5]) > 2050) {
    pole_[4] -= 60;
    pole_[5] -= 60;
  }
  if (poziomo)
    drukarka_.przygotujPole(pole_, 2960, 2110);
  else
    drukarka_.przygotujPole(pole_, 2110, 2960);
}

namespace {

// The band's text broken at blanks into lines that each fit `szerokosc` at `rozmiar`; a word
// longer than the width stands on a line of its own.
std::vector<std::string> LinieNapisu(Formularz& f, const std::string& napis, double szerokosc, double rozmiar) {
  std::vector<std::string> linie;
  std::string linia;
  for (std::size_t i = 0; i < napis.size();) {
    const std::size_t koniec = std::min(napis.find(' ', i), napis.size());
    const std::string slowo = napis.substr(i, koniec - i);
    i = koniec + 1;
    if (slowo.empty()) continue;
    const std::string dluzsza = linia.empty() ? slowo : linia + " " + slowo;
    if (!linia.empty() && f.TekstWielkosc(rozmiar, dluzsza) > szerokosc) {
      linie.push_back(std::move(linia));
      linia = slowo;
    } else {
      linia = dluzsza;
    }
  }
  if (!linia.empty()) linie.push_back(std::move(linia));
  return linie;
}

// The mark along the foot of the printed page, left of the page's own footer, where it hides
// none of the form's fields: a white band framed in red, the text in it. A text too long for
// one line goes on two or three smaller ones rather than one squeezed sideways, so that it stays
// legible and its words stay apart when the printout's text is read (copied, searched).
void NapisNaStronie(Formularz& f, const std::string& napis) {
  const Prostokat obszar = f.ObszarWydruku();
  const double lewa = obszar.x1 + 20, prawa = obszar.x1 + obszar.szerokosc() * 0.78, dol = obszar.y1 + 5,
               gora = dol + 70;
  f.ProstW({lewa, dol}, {prawa, gora}, Kolor::paleta(Kolor::kBialy));
  f.ProstK({lewa, dol}, {prawa, gora}, Kolor::paleta(Kolor::kCzerwony));
  const double szerokosc = prawa - lewa - 20;
  // The sizes of one, two and three lines within the band's height.
  constexpr double kRozmiary[] = {30, 28, 19};
  std::vector<std::string> linie;
  double rozmiar = 30;
  for (std::size_t n = 1; n <= std::size(kRozmiary); ++n) {
    rozmiar = kRozmiary[n - 1];
    linie = LinieNapisu(f, napis, szerokosc, rozmiar);
    if (linie.size() <= n) break;
  }
  // What three lines cannot hold goes on the last, narrowed to the width as a single line is.
  while (linie.size() > std::size(kRozmiary)) {
    linie[linie.size() - 2] += " " + linie.back();
    linie.pop_back();
  }
  const double odstep = (gora - dol - rozmiar * static_cast<double>(linie.size())) / static_cast<double>(linie.size() + 1);
  double y = gora - odstep - rozmiar;
  for (const std::string& l : linie) {
    f.Tekst({lewa + 10, y}, szerokosc, rozmiar, l);
    y -= rozmiar + odstep;
  }
}

}  // namespace

bool FormularzWydruk::DrukujStronyFormularza() {
  if (!otwarte_) return false;
  KoloryWydruku kolory(drukarka_);
  const StronyFormularza& strony = STRONY();
  const int ile = strony.Filosc();
  // Every page hands its fields to the form data, as when it loses the focus.
  for (int i = 1; i <= ile; ++i) {
    StronaPol* strona = strony.F(i);
    if (strona == nullptr || !strona->Zmiana) continue;
    const auto* f = dynamic_cast<Formularz*>(strona);
    strona->Zmiana(strona->nr, f != nullptr ? f->aktPole : 0, false);
  }
  std::vector<ZnakiBezGlifuPola> bezGlifow;
  std::string nazwaFormularza;
  std::vector<PozycjaSprawdzenia> lista;
  if (const auto& sprawdz = SRODOWISKOFORMULARZY().SprawdzFormularz) sprawdz(nazwaFormularza, lista);
  for (const auto& poz : lista) {
    if (poz.poprawna) continue;
    const std::string pytanie = "Żadne pole " + std::string(Obetnij(poz.tekst)) + " formularza " +
                                std::string(Obetnij(nazwaFormularza)) +
                                " nie zostało wypełnione. Czy na pewno chcesz wydrukować wybrany formularz?";
    if (!PYTANIE(pytanie)) return false;
    OdswiezEkran();
  }
  // A return the set cannot file as it stands carries why on every printed page, over its
  // fields, so that the printout is never filed for it.
  const FormularzDane* fd = STAN().oAktywnyFormularzDane();
  const std::string napis = fd && fd->Zestawienie() ? fd->Zestawienie()->NapisNaWydruku(*fd) : std::string();
  // What the pages show and the form's e-declaration does not send stays off the sheet.
  std::vector<int> pozaEDeklaracja;
  if (fd)
    if (const ModulFormularza* m = RejestrModulow::Instancja().Znajdz(fd->cFormularz); m && m->PozaEDeklaracja)
      pozaEDeklaracja = m->PozaEDeklaracja(*fd);
  for (int i = 1; i <= ile; ++i) {
    auto* f = dynamic_cast<Formularz*>(strony.F(i));
    // A landscape page on a landscape sheet (the job's first sheet keeps the job's orientation).
    const bool poziomo = f != nullptr && f->pX > f->pY;
    const int orientacja = poziomo ? 2 : 1;
    if (orientacja != orientacja_) {
      drukarka_.orientacjaArkuszy(orientacja);
      orientacja_ = orientacja;
    }
    if (postep_ && !postep_->Krok(i - 1, ile, "Drukowanie: strona " + std::to_string(i) + " z " + std::to_string(ile))) {
      przerwany_ = true;
      return false;
    }
    if (!NastepnaStrona()) continue;
    if (f == nullptr) continue;
    // The sheet in hand, as the device started it: a sheet it could not turn takes the page
    // fitted, its proportions kept.
    UstalPole(poziomo);
    Plotno& ps = drukarka_.przestrzen();
    // Left off this print only: the page on screen shows them as before.
    struct BezWydruku {
      std::vector<CPole*> pola;
      ~BezWydruku() {
        for (CPole* p : pola) p->lDrukuj = true;
      }
    } bezWydruku;
    if (fd && !pozaEDeklaracja.empty())
      for (int k = 1; k <= f->ilPole(); ++k) {
        CPole* pole = f->Pole(k);
        if (!pole || !pole->lDrukuj) continue;
        const int pozycja = fd->ZnajdzNrPola(f->nr, k);
        if (std::find(pozaEDeklaracja.begin(), pozaEDeklaracja.end(), pozycja) == pozaEDeklaracja.end()) continue;
        pole->lDrukuj = false;
        bezWydruku.pola.push_back(pole);
      }
    {
      // The mark is this print's alone: the page drops it however the drawing ends.
      struct Znak {
        Formularz& f;
        ~Znak() { f.NaWierzchu = nullptr; }
      } znak{*f};
      if (!napis.empty()) f->NaWierzchu = [&napis](Formularz& a) { NapisNaStronie(a, napis); };
      f->Rysuj(ps, ps, true, false, {pole_[2], pole_[3]}, {pole_[4], pole_[5]}, true);
    }
    BezGlifow(*f, ps, bezGlifow);
  }
  ZglosBezGlifow(bezGlifow);
  return true;
}

void FormularzWydruk::BezGlifow(const Formularz& f, Plotno& ps, std::vector<ZnakiBezGlifuPola>& bezGlifow) const {
  const FormularzDane* fd = STAN().oAktywnyFormularzDane();
  for (int k = 1; k <= f.ilPole(); ++k) {
    const CPole* pole = f.Pole(k);
    if (!pole || !pole->lDrukuj || Ukryty(pole->typ)) continue;
    const std::string tekst = pole->trescwidoczna();
    if (tekst.empty()) continue;
    std::u32string znaki = ps.znakiBezGlifu(tekst);
    if (znaki.empty()) continue;
    const int pozycja = fd ? fd->ZnajdzNrPola(f.nr, k) : 0;
    // A long text (an explanation) is named by its beginning.
    std::u32string poczatek = NaZnaki(tekst);
    if (poczatek.size() > 40) poczatek = poczatek.substr(0, 40) + U"\u2026";
    bezGlifow.push_back({pozycja, ZZnakow(poczatek), std::move(znaki)});
  }
}

void FormularzWydruk::ZglosBezGlifow(const std::vector<ZnakiBezGlifuPola>& bezGlifow) const {
  if (bezGlifow.empty()) return;
  std::string nazwa;
  if (const FormularzDane* fd = STAN().oAktywnyFormularzDane()) nazwa = std::string(Obetnij(fd->PobierzNazweDeklaracjiPrzyjazna()));
  std::string gdzie;
  for (const ZnakiBezGlifuPola& p : bezGlifow)
    gdzie += std::string(gdzie.empty() ? "" : "; ") + (p.pozycja > 0 ? "poz. " + std::to_string(p.pozycja) + " " : "") +
             "„" + p.tekst + "”: „" + ZZnakow(p.znaki) + "”";
  UWAGA((nazwa.empty() ? std::string() : nazwa + ": ") +
        "czcionka formularzy nie ma znaków, które pominięto na wydruku (" + gdzie + ").");
}

bool FormularzWydruk::NastepnaStrona() {
  ++nStrona_;
  if (!otwarte_ || bladUrzadzenia_ || !drukarka_.drukowacStrone(nStrona_)) return false;
  if (lPierwszaWydrukowana_ && !drukarka_.nowaStrona()) {
    bladUrzadzenia_ = true;
    return false;
  }
  lPierwszaWydrukowana_ = true;
  return true;
}

bool FormularzWydruk::Zakoncz() {
  if (!otwarte_) {
    STAN().UstawWTrakcieDrukowania(false);
    return false;
  }
  bool ok = false;
  if (!lPierwszaWydrukowana_ || bladUrzadzenia_) {
    // Nothing to hand over (or a sheet was refused): no blank sheet, no partial file.
    const std::string blad = drukarka_.blad();
    drukarka_.porzuc();
    if (bladUrzadzenia_) Niepowodzenie(blad);
  } else {
    ok = drukarka_.zakoncz();
    if (!ok) Niepowodzenie(drukarka_.blad());
  }
  otwarte_ = false;
  SRODOWISKOFORMULARZY().oDruk = nullptr;
  STAN().UstawWTrakcieDrukowania(false);
  OdswiezEkran();
  return ok;
}

bool FormularzWydruk::Drukuj(bool pomijajDrukarke) {
  if (!Rozpocznij(pomijajDrukarke)) return false;
  // The form's pages done of all, with "Anuluj": a job stopped is abandoned whole.
  std::unique_ptr<PostepPracy> postep = ROZPOCZNIJPOSTEP("Drukowanie formularza");
  postep_ = postep.get();
  przerwany_ = false;
  bool strony = DrukujStronyFormularza();
  if (!przerwany_ && !postep->Krok(1, 1, "Drukowanie: koniec")) przerwany_ = true;
  postep_ = nullptr;
  postep.reset();
  if (przerwany_) {
    Porzuc();
    POWIADOMIENIE("Wydruk formularza przerwano. Nic nie wysłano do drukarki ani nie zapisano do pliku.");
    return false;
  }
  const bool koniec = Zakoncz();
  return strony && koniec;
}

void ZainstalujDrukowanieFormularzy() {
  STAN().DRUKUJFORMULARZ = [](bool bezWyboruDrukarki) {
    Drukarka* d = SRODOWISKOFORMULARZY().drukarka;
    if (d == nullptr) {
      Niepowodzenie("Brak drukarki.");
      return;
    }
    FormularzWydruk zadanie(*d);
    zadanie.Drukuj(bezWyboruDrukarki);
  };
}

void ZmianaDrukarkaKorzystajZPrinter() {
  auto& s = SRODOWISKOFORMULARZY();
  if (s.drukarka != nullptr) s.drukarka->zresetujWybor();
  s.oDruk = nullptr;
}

}  // namespace qv
