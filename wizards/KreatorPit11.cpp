#include "wizards/KreatorPit11.h"

#include <map>
#include <utility>

#include "forms/engine/dane/WyswietlanieLiczb.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/NazwyFormularzy.h"
#include "forms/pit36/oblicz/PozycjePit36.h"
#include "forms/pit37/oblicz/PozycjePit37.h"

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

// The map of the person's sums in the return: the spouse of a joint return has the spouse's
// columns.
Mapa MapaOsoby(bool pit36, bool kolumnyMalzonka) {
  Mapa m = MapaPozycji(pit36);
  if (!kolumnyMalzonka) return m;
  const int o = pit36 ? kPrzesuniecieMalzonkaPit36 : kPrzesuniecieMalzonka;
  for (auto& w : m.kwoty)
    for (int& p : w)
      if (p > 0) p += o;
  for (int& p : m.skladki)
    if (p > 0) p += 1;
  for (int& p : m.zwolnione)
    if (p > 0) p += 1;
  return m;
}

// The social contributions go to the line of the contributions sheet that the slips feed.
constexpr int kSubSkladek = 3;

std::string Kwota(const Liczba& l) { return KwotaDoOdczytu(l); }

std::string NazwaPozycji(const KreatorPit11::WpisPozycji& w) {
  // The sheet's line the slips feed is named after them.
  return "poz. " + std::to_string(w.pozycja) + (w.sub == kSubSkladek ? " (PIT-11)" : "");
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

// The person's slips, each with arrays of its own: a list the set takes shares nothing with the
// wizard's working list.
std::vector<WpisPit11> KopiaWpisow(const std::vector<WpisPit11>& wpisy) {
  std::vector<WpisPit11> k;
  for (const WpisPit11& w : wpisy) k.push_back(WpisPit11{w.cOpis, w.nRodzaj, GlebokaKopia(w.aDane3), GlebokaKopia(w.aDane4)});
  return k;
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
  for (int i = 1; i <= 2; ++i) robocze_[i] = KopiaWpisow(z.aPit11[i]);
  // As large as its largest page (the list of slips), so that the window keeps one size and
  // "Dalej" stays where it was from page to page.
  init("Wprowadzanie danych na podstawie PIT-11, PIT-40A/11A", {780, 500}, "PIT-11, PIT-40A/11A");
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
    Osoba(aDlaKogo_.front());
    return;
  }
  auto& k = oKrok();
  k.ustawID("DlaKogo");
  k.ustawObecny([this] { DlaKogo(); });
  k.dodajLinie("Dla kogo chcesz uzupełnić formularze PIT-11, PIT-40A/11A?");
  k.dodajTakNie("&Podatnika", "&Małżonka", 'P', 'M');
  k.utworz();
  k.ustawDalej([this](const OdpowiedzKroku& odp) { Osoba(std::get<bool>(odp) ? 1 : 2); });
}

void KreatorPit11::Osoba(int osoba) {
  // Asked only while the set holds no slip of the person: once it does, the slips are the
  // source of those positions and a run replaces them.
  const bool pytaj = o_.zestaw()->aPit11[osoba].empty() && !KwotyNaPozycjach(osoba).empty();
  if (osoba == 1)
    pytaj ? KwotyWZeznaniuPodatnika() : LiczbaFormularzyPodatnika();
  else
    pytaj ? KwotyWZeznaniuMalzonka() : LiczbaFormularzyMalzonka();
}

void KreatorPit11::KwotyWZeznaniuPodatnika() {
  KwotyWZeznaniu(1, "podatnika", "KwotyWZeznaniuPodatnika", &KreatorPit11::KwotyWZeznaniuPodatnika,
                 &KreatorPit11::LiczbaFormularzyPodatnika);
}

void KreatorPit11::KwotyWZeznaniuMalzonka() {
  KwotyWZeznaniu(2, "małżonka", "KwotyWZeznaniuMalzonka", &KreatorPit11::KwotyWZeznaniuMalzonka,
                 &KreatorPit11::LiczbaFormularzyMalzonka);
}

void KreatorPit11::KwotyWZeznaniu(int osoba, const std::string& slowo, const std::string& id,
                                  void (KreatorPit11::*odbuduj)(), void (KreatorPit11::*dalej)()) {
  auto& k = oKrok();
  k.ustawID(id);
  k.ustawObecny([this, odbuduj] { (this->*odbuduj)(); });
  const FormularzDane* fd = FormularzDocelowy(osoba);
  k.dodajLinie("Formularz " + (fd ? NazwaFormularza(fd->cFormularz) : std::string()) +
               " zawiera kwoty " + slowo + ", dla których nie zapisano formularzy PIT-11, PIT-40A/11A:");
  for (const WpisPozycji& w : KwotyNaPozycjach(osoba)) k.dodajLinie("    " + NazwaPozycji(w) + ": " + Kwota(*w.kwota));
  k.dodajLinie("Kreator wpisuje w te pozycje sumy z formularzy PIT-11, PIT-40A/11A.");
  k.dodajLinie("Czy przenieść te kwoty do pierwszego formularza na liście?");
  k.dodajTakNie("&Przenieś kwoty do formularza", "&Zacznij od pustej listy", 'P', 'Z');
  // Keeping the amounts is what leaves the return as it is.
  k.ustawDomyslnaOdpowiedz(true);
  k.utworz();
  k.ustawDalej([this, osoba, dalej](const OdpowiedzKroku& odp) {
    const bool przenies = std::get<bool>(odp);
    // The same answer again (back here and on): the slips as the user has edited them since.
    if (przejete_[osoba] != przenies) {
      robocze_[osoba] = przenies ? FormularzeZKwot(osoba) : std::vector<WpisPit11>{};
      przejete_[osoba] = przenies;
    }
    (this->*dalej)();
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
  // Down to none: a slip saved before can be given up. It proposes the slips already saved, or
  // those the amounts of the return were taken into (none when the user chose an empty list).
  liczba_->ustaw(0, 99);
  const int ile = static_cast<int>(robocze_[osoba].size());
  liczba_->ustawDana(przejete_[osoba] ? ile : std::max(1, ile));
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
  const FormularzZestawienie* z = o_.zestaw();
  const FormularzDane* fd = FormularzDocelowy(osoba);
  // The page names the difference of the very result "Zakończ" keeps: the person's slips saved
  // and their sums written, made on a copy of the set and recomputed. So it names the slips the
  // set gains and every value that moves with the sums (the tax, the refund), not only the
  // positions the sums are written into.
  zmiana_.reset();
  if (z && fd)
    zmiana_ = std::make_shared<ZmianaNaKopii>(*z, [osoba, wpisy = KopiaWpisow(robocze_[osoba])](FormularzZestawienie& s) {
      if (!ZeznanieSum(s, osoba)) return false;
      s.aPit11[osoba] = KopiaWpisow(wpisy);
      return WpiszSumy(s, osoba, s.aPit11[osoba]);
    });
  std::vector<std::string> szczegoly;
  if (zmiana_ && zmiana_->po()) {
    szczegoly = zmiana_->LinieStrony();
    if (szczegoly.empty())
      szczegoly.push_back("Żadna pozycja formularza " + NazwaFormularza(fd->cFormularz) + " nie zmieni wartości.");
  }
  if (przegladarka_) szczegoly.insert(szczegoly.end(), przegladarka_->usunieto.begin(), przegladarka_->usunieto.end());
  StronaZapisuNaKoniec(
      *this, {.mozna = zmiana_ && zmiana_->po(),
              .zapowiedz = "Po naciśnięciu przycisku „Zakończ” dane z formularzy PIT-11, PIT-40A/11A zostaną "
                           "wpisane do zestawienia formularzy.",
              .szczegoly = std::move(szczegoly),
              .zapis = [this] { return Zapisz(); },
              .sukces = "Pomyślnie wpisano dane do zestawienia formularzy.",
              .porazka = "Nie udało się wprowadzić danych do zestawienia formularzy.",
              .powod = [zmiana = zmiana_] { return zmiana ? zmiana->Powod() : std::string(); },
              .przewijane = true});
}

FormularzDane* KreatorPit11::FormularzDocelowy(int osoba) const {
  const FormularzZestawienie* z = o_.zestaw();
  return z ? ZeznanieSum(*z, osoba) : nullptr;
}

FormularzDane* KreatorPit11::ZeznanieSum(const FormularzZestawienie& z, int osoba) {
  if (osoba < 1 || osoba > 2) return nullptr;
  const int g = z.nSklada() == 3 ? osoba : 1;
  if (z.lPit36[g]) return z.ZnajdzFormularz(g, std::string("PIT36"));
  if (z.lPit37[g]) return z.ZnajdzFormularz(g, std::string("PIT37"));
  return nullptr;
}

std::vector<KreatorPit11::WpisPozycji> KreatorPit11::Wpisy(int osoba) const {
  const FormularzZestawienie* z = o_.zestaw();
  return z ? WpisySum(*z, osoba, robocze_[osoba]) : std::vector<WpisPozycji>{};
}

std::vector<KreatorPit11::WpisPozycji> KreatorPit11::WpisySum(const FormularzZestawienie& z, int osoba,
                                                               const std::vector<WpisPit11>& wpisyPit11) {
  const FormularzDane* fd = ZeznanieSum(z, osoba);
  if (!fd) return {};
  const bool pit36 = fd->cFormularz == "PIT36";

  Sumy s = Zsumuj(wpisyPit11);
  // The sources a return has no lines for go with their neighbours.
  zsumuj(s, 2, 1), zsumuj(s, 3, 1);
  zsumuj(s, 8, 7), zsumuj(s, 7, 6), zsumuj(s, 6, 5);
  zsumuj(s, 11, 10);
  if (pit36)
    zsumuj(s, 14, 13), zsumuj(s, 13, 12);
  else
    zsumuj(s, 13, 12), zsumuj(s, 14, 12);

  const Mapa bez = MapaPozycji(pit36);
  // A second line without a position of its own goes to the first line; anything else without
  // a position to "15. Inne źródła".
  for (std::size_t w = 0; w < 17; ++w)
    for (std::size_t c = 5; c < 7; ++c)
      if (s.kwoty[w][c] && s.kwoty[w][c - 5] && bez.kwoty[w][c] == 0) *s.kwoty[w][c - 5] += *s.kwoty[w][c];
  for (std::size_t w = 0; w < 17; ++w) {
    if (w == 14) continue;
    for (std::size_t c = 0; c < 7; ++c)
      if (s.kwoty[w][c] && bez.kwoty[w][c] == 0) Dodaj(s.kwoty[14][c], *s.kwoty[w][c]);
  }

  const Mapa m = MapaOsoby(pit36, osoba == 2 && z.nSklada() == 2);
  // Every position of the mapping, in order of first appearance: the total of the cells that
  // feed it, or emptied when none does, so that nothing of an earlier run stays behind.
  std::vector<WpisPozycji> wpisy;
  const auto dodaj = [&](int pozycja, int sub, const std::optional<Liczba>& kwota) {
    if (pozycja == 0) return;
    for (WpisPozycji& w : wpisy)
      if (w.pozycja == pozycja && w.sub == sub) {
        if (kwota) Dodaj(w.kwota, *kwota);
        return;
      }
    wpisy.push_back({pozycja, sub, kwota});
  };
  for (std::size_t w = 0; w < 17; ++w)
    for (std::size_t c = 0; c < 7; ++c) dodaj(m.kwoty[w][c], 1, s.kwoty[w][c]);
  for (std::size_t r = 0; r < 2; ++r) dodaj(m.skladki[r], kSubSkladek, s.skladki[r]);
  for (std::size_t r = 0; r < 4; ++r) dodaj(m.zwolnione[r], 1, s.zwolnione[r]);
  return wpisy;
}

std::vector<KreatorPit11::WpisPozycji> KreatorPit11::KwotyNaPozycjach(int osoba) const {
  std::vector<WpisPozycji> kwoty;
  const FormularzDane* fd = FormularzDocelowy(osoba);
  if (!fd) return kwoty;
  for (WpisPozycji w : Wpisy(osoba)) {
    const Liczba l = fd->WNOgrSub(w.pozycja, w.sub);
    if (l.zero()) continue;
    w.kwota = l;
    kwoty.push_back(w);
  }
  return kwoty;
}

std::vector<WpisPit11> KreatorPit11::FormularzeZKwot(int osoba) const {
  const FormularzZestawienie* z = o_.zestaw();
  const FormularzDane* fd = FormularzDocelowy(osoba);
  const std::vector<WpisPozycji> kwoty = KwotyNaPozycjach(osoba);
  if (!fd || kwoty.empty()) return {};
  const bool pit36 = fd->cFormularz == "PIT36";
  const Mapa m = MapaOsoby(pit36, osoba == 2 && z->nSklada() == 2);
  const std::string opis = "Kwoty przeniesione z " + NazwaFormularza(fd->cFormularz);
  WpisPit11 pit11{opis, Liczba(1), Wartosc::tablica(), Wartosc::tablica()};
  WpisPit11 pit40{opis, Liczba(2), Wartosc::tablica(), Wartosc::tablica()};
  UtworzBlokiPit11(pit11.aDane3);
  UtworzBlokiPit40A11A(pit40.aDane4);
  bool jest11 = false, jest40 = false;
  // A position several sources share goes to the one a slip names plainly ("15. Inne źródła"
  // before the pensions from abroad); the pensions of PIT-40A/11A to their own slip.
  static constexpr int kKolejnosc[] = {1, 5, 9, 15, 10, 12, 4, 16, 17};
  for (const WpisPozycji& w : kwoty) {
    if (w.pozycja == m.skladki[0] && w.sub == kSubSkladek) {
      *Komorka(pit11.aDane3, 2, 1, 1) = Wartosc(*w.kwota);
      jest11 = true;
      continue;
    }
    bool wpisana = false;
    for (int r = 0; r < 4 && !wpisana; ++r)
      if (w.pozycja == m.zwolnione[static_cast<std::size_t>(r)]) {
        *Komorka(pit11.aDane3, 3, r + 1, 1) = Wartosc(*w.kwota);
        jest11 = wpisana = true;
      }
    for (int zrodlo : kKolejnosc) {
      if (wpisana) break;
      for (int c = 1; c <= 7 && !wpisana; ++c) {
        if (m.kwoty[static_cast<std::size_t>(zrodlo - 1)][static_cast<std::size_t>(c - 1)] != w.pozycja) continue;
        if (zrodlo > kZrodelPit11) {
          *Komorka(pit40.aDane4, 1, zrodlo - kZrodelPit11, c == 1 ? 1 : 2) = Wartosc(*w.kwota);
          jest40 = true;
        } else {
          *Komorka(pit11.aDane3, 1, zrodlo, c) = Wartosc(*w.kwota);
          jest11 = true;
        }
        wpisana = true;
      }
    }
  }
  // The income the slip's window shows beside the amounts, as it computes it.
  for (int zrodlo = 1; zrodlo <= kZrodelPit11; ++zrodlo) {
    const auto kwota = [&](int c) {
      const Wartosc* k = Komorka(pit11.aDane3, 1, zrodlo, c);
      return k && k->jestLiczba() ? k->liczba() : Liczba();
    };
    *Komorka(pit11.aDane3, 1, zrodlo, 3) = Wartosc((kwota(1) + kwota(6)) - (kwota(2) + kwota(7)));
  }
  std::vector<WpisPit11> formularze;
  if (jest11) formularze.push_back(std::move(pit11));
  if (jest40) formularze.push_back(std::move(pit40));
  return formularze;
}

bool KreatorPit11::WpiszSumy(FormularzZestawienie& z, int osoba, const std::vector<WpisPit11>& wpisyPit11) {
  FormularzDane* fd = ZeznanieSum(z, osoba);
  if (!fd) return false;
  for (const WpisPozycji& w : WpisySum(z, osoba, wpisyPit11)) {
    if (w.kwota)
      fd->PSub(w.pozycja, w.sub, *w.kwota);
    else
      fd->TSub(w.pozycja, w.sub, std::string{});
  }
  fd->Oblicz();
  return true;
}

bool KreatorPit11::Zapisz() {
  FormularzZestawienie* z = o_.zestaw();
  if (!z || !zmiana_ || !zmiana_->Zachowaj(*z)) return false;
  OdswiezFormularz();
  return true;
}

}  // namespace qv
