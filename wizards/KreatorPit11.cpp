#include "wizards/KreatorPit11.h"

#include <map>
#include <utility>

#include "forms/engine/dane/FormularzDane.h"

namespace qv {

namespace {

using Pozycje = std::array<std::array<int, 7>, 17>;

struct Mapa {
  Pozycje kwoty{};
  std::array<int, 2> skladki{};
  std::array<int, 4> zwolnione{};
};

// The positions of the sums in PIT-36 and PIT-37 (the taxpayer's columns); rows and columns
// from 1, as the slips number them.
Mapa MapaPozycji(bool pit36) {
  Mapa m;
  const auto p = [&](int wiersz, int kolumna, int p36, int p37) {
    m.kwoty[static_cast<std::size_t>(wiersz - 1)][static_cast<std::size_t>(kolumna - 1)] = pit36 ? p36 : p37;
  };
  p(1, 1, 77, 52), p(1, 2, 78, 53), p(1, 5, 81, 56), p(1, 6, 82, 57), p(1, 7, 83, 58);
  p(4, 1, 124, 76), p(4, 5, 128, 80);
  p(5, 1, 98, 62), p(5, 2, 99, 63), p(5, 5, 102, 66), p(5, 6, 103, 67), p(5, 7, 104, 68);
  p(9, 1, 105, 69), p(9, 2, 106, 70), p(9, 5, 109, 73), p(9, 6, 110, 74), p(9, 7, 111, 75);
  p(10, 1, 131, 81), p(10, 5, 128, 80);
  p(12, 1, 133, 83), p(12, 5, 128, 80);
  p(15, 1, 124, 76), p(15, 2, 125, 77), p(15, 5, 128, 80);
  p(16, 1, 84, 59), p(16, 5, 86, 61);
  p(17, 1, 124, 76), p(17, 5, 128, 80);
  m.skladki = {pit36 ? 208 : 126, 0};
  m.zwolnione = pit36 ? std::array<int, 4>{67, 69, 71, 73} : std::array<int, 4>{42, 44, 46, 48};
  return m;
}

using Komorka11 = std::optional<Liczba>;

void Dodaj(Komorka11& c, const Liczba& l) { c = (c ? *c : Liczba()) + l; }

// Row `z` merged into row `do`: every column both rows hold.
void zsumuj(KreatorPit11::Sumy& s, int z, int doWiersza) {
  auto& a = s.kwoty[static_cast<std::size_t>(z - 1)];
  auto& b = s.kwoty[static_cast<std::size_t>(doWiersza - 1)];
  for (std::size_t k = 0; k < 7; ++k)
    if (a[k] && b[k]) {
      *b[k] += *a[k];
      a[k] = Liczba::z("0.00");
    }
}

std::optional<Liczba> Liczbowa(const Wartosc* c) {
  if (c && c->jestLiczba()) return c->liczba();
  return std::nullopt;
}

}  // namespace

KreatorPit11::Sumy KreatorPit11::Zsumuj(const std::vector<WpisPit11>& wpisy) {
  Sumy s;
  for (const WpisPit11& w : wpisy) {
    if (w.nRodzaj.naInt64() == 2) {
      const Wartosc& d = w.aDane4;
      if (!d.jestTablica() || d.elementy().empty()) continue;
      for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 2; ++c)
          if (auto l = Liczbowa(Komorka(d, 1, r, c)))
            Dodaj(s.kwoty[static_cast<std::size_t>(15 + r - 1)][c == 1 ? 0 : 4], *l);
      for (int r = 1; r <= 2; ++r)
        if (auto l = Liczbowa(Komorka(d, 2, r, 1))) s.skladki[static_cast<std::size_t>(r - 1)] += *l;
      continue;
    }
    const Wartosc& d = w.aDane3;
    if (!d.jestTablica() || d.elementy().empty()) continue;
    for (int r = 1; r <= kZrodelPit11; ++r)
      for (int c = 1; c <= kKolumnPit11; ++c)
        if (auto l = Liczbowa(Komorka(d, 1, r, c)))
          Dodaj(s.kwoty[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)], *l);
    for (int r = 1; r <= 2; ++r)
      if (auto l = Liczbowa(Komorka(d, 2, r, 1))) s.skladki[static_cast<std::size_t>(r - 1)] += *l;
    for (int r = 1; r <= 4; ++r)
      if (auto l = Liczbowa(Komorka(d, 3, r, 1))) s.zwolnione[static_cast<std::size_t>(r - 1)] += *l;
  }
  return s;
}

KreatorPit11::KreatorPit11(const OtoczenieKreatorow& o) : KreatorF(o) {
  if (!moznaOtworzyc()) return;
  otwarty_ = true;
  const FormularzZestawienie& z = *o_.zestaw();
  const int osob = z.nSklada() == 3 ? 2 : 1;
  for (int i = 1; i <= osob; ++i)
    if (z.lPit37[i] || z.lPit36[i]) aDlaKogo_.push_back(i);
  if (z.nSklada() == 2 && !aDlaKogo_.empty()) aDlaKogo_.push_back(aDlaKogo_.front());
  // The wizard edits copies: the set's lists change only when the save succeeds.
  for (int i = 1; i <= 2; ++i)
    for (const WpisPit11& w : z.aPit11[i])
      robocze_[i].push_back(WpisPit11{w.cOpis, w.nRodzaj, GlebokaKopia(w.aDane3), GlebokaKopia(w.aDane4)});
  init("Wprowadzanie danych na podstawie PIT-11, PIT-40A/11A", {545, 450}, "PIT-11, PIT-40A/11A");
  Start();
}

void KreatorPit11::Start() { DlaKogo(); }

void KreatorPit11::NieMaJak() {
  auto& k = oKrok();
  k.ustawID("NieMaJak");
  k.ustawObecny([this] { NieMaJak(); });
  k.ustawKoniec();
  k.dodajLinie("Nie jest potrzebne wypełnianie PIT-11, PIT-40A/11A dla bieżącego zestawienia formularzy.");
  k.utworz();
  wylaczPierwszyPrzycisk();
  k.ustawDalej([this](const OdpowiedzKroku&) { destroy(); });
}

void KreatorPit11::DlaKogo() {
  if (aDlaKogo_.empty()) {
    NieMaJak();
    return;
  }
  if (aDlaKogo_.size() == 1) {
    if (aDlaKogo_.front() == 1)
      LiczbaFormularzyPodatnika();
    else
      LiczbaFormularzyMalzonka();
    return;
  }
  auto& k = oKrok();
  k.ustawID("DlaKogo");
  k.ustawObecny([this] { DlaKogo(); });
  k.dodajLinie("Dla kogo chcesz uzupełnić formularze PIT-11, PIT-40A/11A?");
  k.dodajTakNie("&Podatnika", "&Małżonka", 'P', 'M');
  k.utworz();
  k.ustawDalej([this](const OdpowiedzKroku& odp) {
    if (std::get<bool>(odp))
      LiczbaFormularzyPodatnika();
    else
      LiczbaFormularzyMalzonka();
  });
}

void KreatorPit11::LiczbaFormularzyPodatnika() {
  LiczbaFormularzy(1, "podatnika", "LiczbaFormularzyPodatnika", &KreatorPit11::LiczbaFormularzyPodatnika,
                   &KreatorPit11::DaneFormularzyPodatnika);
}

void KreatorPit11::LiczbaFormularzyMalzonka() {
  LiczbaFormularzy(2, "małżonka", "LiczbaFormularzyMalzonka", &KreatorPit11::LiczbaFormularzyMalzonka,
                   &KreatorPit11::DaneFormularzyMalzonka);
}

void KreatorPit11::LiczbaFormularzy(int osoba, const std::string& slowo, const std::string& id,
                                    void (KreatorPit11::*odbuduj)(), void (KreatorPit11::*dalej)()) {
  auto& k = oKrok();
  k.ustawID(id);
  k.ustawObecny([this, odbuduj] { (this->*odbuduj)(); });
  k.dodajLinie("Proszę podać liczbę formularzy PIT-11, PIT-40A/11A dla " + slowo + ":");
  liczba_ = std::make_shared<PoleObrotowe>("Liczba formularzy");
  // Down to none: a slip saved before can be given up. It proposes the slips already saved.
  liczba_->ustaw(0, 99);
  liczba_->ustawDana(std::max<int>(1, static_cast<int>(robocze_[osoba].size())));
  k.dodajPole(liczba_);
  k.dodajWidok(liczba_);
  k.utworz();
  k.ustawDalej([this, dalej](const OdpowiedzKroku&) { (this->*dalej)(); });
}

void KreatorPit11::DaneFormularzyPodatnika() {
  DaneFormularzy(1, "podatnika", "DaneFormularzyPodatnika", "LiczbaFormularzyPodatnika",
                 &KreatorPit11::DaneFormularzyPodatnika);
}

void KreatorPit11::DaneFormularzyMalzonka() {
  DaneFormularzy(2, "małżonka", "DaneFormularzyMalzonka", "LiczbaFormularzyMalzonka",
                 &KreatorPit11::DaneFormularzyMalzonka);
}

void KreatorPit11::DaneFormularzy(int osoba, const std::string& slowo, const std::string& id,
                                  const std::string& idLiczby, void (KreatorPit11::*odbuduj)()) {
  auto& k = oKrok();
  k.ustawID(id);
  k.ustawObecny([this, odbuduj] { (this->*odbuduj)(); });
  k.dodajLinie("Wypełnij wszystkie formularze " + slowo + ":");
  przegladarka_ = std::make_shared<PrzegladarkaPit11>(robocze_[osoba]);
  przegladarka_->pokazOkno = o_.pokazOknoEdycji;
  przegladarka_->ustawIlosc(LiczbaZOdpowiedzi(k.dozor(idLiczby)).value_or(1));
  k.dodajWidok(przegladarka_);
  k.utworz();
  k.ustawDalej([this, osoba, id](const OdpowiedzKroku&) { Koniec(osoba, id); });
}

void KreatorPit11::Koniec(int osoba, const std::string&) {
  auto& k = oKrok();
  k.ustawID("Koniec");
  k.ustawObecny([] {});
  k.ustawKoniec();
  StronaZapisuNaKoniec(
      *this, {.mozna = FormularzDocelowy(osoba) != nullptr,
              .zapowiedz = "Po naciśnięciu przycisku „Zakończ” dane z formularzy PIT-11, PIT-40A/11A zostaną "
                           "wpisane do zestawienia formularzy.",
              .zapis = [this, osoba] { return Zapisz(osoba); },
              .sukces = "Pomyślnie wpisano dane do zestawienia formularzy.",
              .porazka = "Nie udało się wprowadzić danych do zestawienia formularzy."});
}

FormularzDane* KreatorPit11::FormularzDocelowy(int osoba) const {
  FormularzZestawienie* z = o_.zestaw();
  if (!z || osoba < 1 || osoba > 2) return nullptr;
  const int g = z->nSklada() == 3 ? osoba : 1;
  if (z->lPit36[g]) return z->ZnajdzFormularz(g, std::string("PIT36"));
  if (z->lPit37[g]) return z->ZnajdzFormularz(g, std::string("PIT37"));
  return nullptr;
}

bool KreatorPit11::Zapisz(int osoba) {
  FormularzZestawienie* z = o_.zestaw();
  FormularzDane* fd = FormularzDocelowy(osoba);
  if (!fd) return false;
  const std::vector<WpisPit11>& wpisy = robocze_[osoba];
  const bool pit36 = fd->cFormularz == "PIT36";

  Sumy s = Zsumuj(wpisy);
  // The sources a return has no lines for go with their neighbours.
  zsumuj(s, 2, 1), zsumuj(s, 3, 1);
  zsumuj(s, 8, 7), zsumuj(s, 7, 6), zsumuj(s, 6, 5);
  zsumuj(s, 11, 10);
  if (pit36)
    zsumuj(s, 14, 13), zsumuj(s, 13, 12);
  else
    zsumuj(s, 13, 12), zsumuj(s, 14, 12);

  Mapa m = MapaPozycji(pit36);
  // A second line without a position of its own goes to the first line; anything else without
  // a position to "15. Inne źródła".
  for (std::size_t w = 0; w < 17; ++w)
    for (std::size_t c = 5; c < 7; ++c)
      if (s.kwoty[w][c] && s.kwoty[w][c - 5] && m.kwoty[w][c] == 0) *s.kwoty[w][c - 5] += *s.kwoty[w][c];
  for (std::size_t w = 0; w < 17; ++w) {
    if (w == 14) continue;
    for (std::size_t c = 0; c < 7; ++c)
      if (s.kwoty[w][c] && m.kwoty[w][c] == 0) Dodaj(s.kwoty[14][c], *s.kwoty[w][c]);
  }

  if (osoba == 2 && z->nSklada() == 2) {
    const int o = pit36 ? 62 : 37;
    for (auto& w : m.kwoty)
      for (int& p : w)
        if (p > 0) p += o;
    for (int& p : m.skladki)
      if (p > 0) p += 1;
    for (int& p : m.zwolnione)
      if (p > 0) p += 1;
  }

  // Every position of the mapping, in order of first appearance: the total of the cells that
  // feed it, or emptied when none does, so that nothing of an earlier run stays behind.
  std::vector<std::pair<std::pair<int, int>, std::optional<Liczba>>> pary;
  const auto dodaj = [&](int pozycja, int sub, const std::optional<Liczba>& kwota) {
    if (pozycja == 0) return;
    for (auto& [klucz, suma] : pary)
      if (klucz == std::pair{pozycja, sub}) {
        if (kwota) Dodaj(suma, *kwota);
        return;
      }
    pary.push_back({{pozycja, sub}, kwota});
  };
  for (std::size_t w = 0; w < 17; ++w)
    for (std::size_t c = 0; c < 7; ++c) dodaj(m.kwoty[w][c], 0, s.kwoty[w][c]);
  for (std::size_t r = 0; r < 2; ++r) dodaj(m.skladki[r], 3, s.skladki[r]);
  for (std::size_t r = 0; r < 4; ++r) dodaj(m.zwolnione[r], 0, s.zwolnione[r]);
  for (const auto& [klucz, suma] : pary) {
    const auto [pozycja, sub] = klucz;
    const int s1 = sub == 0 ? 1 : sub;
    if (suma)
      fd->PSub(pozycja, s1, *suma);
    else
      fd->TSub(pozycja, s1, std::string{});
  }

  // The list the user saved, with its own arrays.
  z->aPit11[osoba] = wpisy;
  fd->Oblicz();
  OdswiezFormularz();
  return true;
}

}  // namespace qv
