// The set as a whole: making and clearing it, the two switches, the whole-set recomputation,
// joint filing, display names, the codes of the set and the copy of the address.
#include "forms/set/FormularzZestawienie.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_set>

#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/NazwyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "platform/core/BladWykonania.h"
#include "platform/core/RokPodatkowy.h"

namespace qv {

FormularzZestawienie::FormularzZestawienie() { Wyczysc(); }

FormularzZestawienie::~FormularzZestawienie() {
  // The engine must never point at a set (or at form data) that is gone.
  if (STAN().oAktywneZestawienie() == this) STAN().UstawAktywneZestawienie(nullptr);
}

FormularzZestawienie& FormularzZestawienie::Wyczysc() {
  cRok = QV_ROK_PODATKOWY;
  cZQUID.clear();
  cZQKodInformacji.clear();
  cZQOpis.clear();
  cZQInformacjaSzczegolowa.clear();
  cZQKatalogDanych.clear();
  cZQWspolnikImie.clear();
  cZQWspolnikNazwisko.clear();
  cZQWspolnikNIP.clear();
  cZQWspolnikPESEL.clear();
  cInfoImportowania.clear();
  lWczytanyZStarszychLat = false;
  trybEksperta_ = false;
  jednoDzieckoPonadLimitem_ = limitJednegoDziecka_ = false;
  lDodatkoweSumatory = false;
  lZKorekty = false;
  // Both persons are identified by NIP in a new set.
  aDaneOsobowe = {};
  for (int p = 1; p <= 2; ++p) DaneOsobowe(p, DanaOsoby::Identyfikator) = "0";
  sklada_ = 1;
  nOpcjaWspolnegoRozliczania = Liczba(1);
  lWychowujeSamotnieDzieci = false;
  lPitD = false;
  pitDKogo_ = 1;
  pitDGdzie_ = 1;
  lPit2K = false;
  lPit28ZQ = lPit36ZQ = lPit36LZQ = {};
  // Every place of the composition, forms and choices alike, starts empty.
  for (const MiejsceWSkladzie& m : Sklad()) {
    if (m.flaga) this->*m.flaga = {};
    if (m.licznik) this->*m.licznik = {};
    if (m.liczba) this->*m.liczba = {};
  }
  // The form data go; the form on screen goes with them (FormularzDane's destructor).
  aFormularzDane.clear();
  zmienionoListe();
  zachowaneTriady_.clear();
  zachowaneRekordy_.clear();
  aEDeklaracje.clear();
  aPit11 = {};
  aDzieci.clear();
  aDzieciUZ = PustePodsumowanieDzieci();
  lInicjalizacja = true;
  przekazano_ = false;
  return *this;
}

FormularzZestawienie& FormularzZestawienie::WyczyscFormularze() {
  for (auto& fd : aFormularzDane) fd->Wyczysc();
  zachowaneTriady_.clear();
  zachowaneRekordy_.clear();
  aEDeklaracje.clear();
  aPit11 = {};
  aDzieci.clear();
  aDzieciUZ = PustePodsumowanieDzieci();
  return *this;
}

FormularzZestawienie& FormularzZestawienie::UstawTrybEksperta(bool tryb) {
  trybEksperta_ = tryb;
  for (auto& fd : aFormularzDane) fd->UstawTrybEksperta(tryb);
  return *this;
}

FormularzZestawienie& FormularzZestawienie::PrzelaczDodatkoweSumatory() {
  lDodatkoweSumatory = !lDodatkoweSumatory;
  for (auto& fd : aFormularzDane) fd->ZmienionoDodatkoweSumatory(lDodatkoweSumatory);
  return *this;
}

namespace {

// The turn of a form in the whole-set recompute, as its row gives it. A form without a row
// has no calculation either (its data refused the code), so its turn changes nothing.
int KolejObliczania(const FormularzDane& fd) {
  const ModulFormularza* m = RejestrModulow::Instancja().Znajdz(fd.cFormularz);
  if (!m) return 0;
  if (m->kolejKopii1 && fd.nZalacznikNr.value_or(1) == 1) return *m->kolejKopii1;
  return m->kolej;
}

}  // namespace

const std::vector<FormularzDane*>& FormularzZestawienie::KolejnoscObliczania() const { return *kolejnosc(); }

std::shared_ptr<const std::vector<FormularzDane*>> FormularzZestawienie::kolejnosc() const {
  if (kolejnosc_ && kolejnoscWersja_ == wersjaListy_ && kolejnosc_->size() == aFormularzDane.size()) return kolejnosc_;
  // The forms of each turn in list order: a counting sort over the five turns, each form's
  // turn worked out once.
  constexpr int kTur = kTurObliczania;
  std::vector<int> tury;
  tury.reserve(aFormularzDane.size());
  std::array<std::size_t, kTur + 1> poczatek{};
  for (const auto& fd : aFormularzDane) {
    tury.push_back(KolejObliczania(*fd));
    ++poczatek[static_cast<std::size_t>(tury.back()) + 1];
  }
  for (std::size_t t = 1; t <= kTur; ++t) poczatek[t] += poczatek[t - 1];
  auto nowa = std::make_shared<std::vector<FormularzDane*>>(aFormularzDane.size());
  for (std::size_t i = 0; i < aFormularzDane.size(); ++i)
    (*nowa)[poczatek[static_cast<std::size_t>(tury[i])]++] = aFormularzDane[i].get();
  kolejnosc_ = std::move(nowa);
  kolejnoscWersja_ = wersjaListy_;
  return kolejnosc_;
}

FormularzZestawienie& FormularzZestawienie::ObliczWszystkoZEkranem() {
  struct Ustaw {
    bool& flaga;
    bool przed;
    Ustaw(bool& f, bool w) : flaga(f), przed(f) { flaga = w; }
    ~Ustaw() { flaga = przed; }
  };
  {
    // What the user typed into the form on screen goes into the set; the whole recompute
    // below computes that form too.
    const Ustaw przekazanie(obliczanyZaChwile_, true);
    ++przekazania_;
    STAN().PrzekazFormularzNaEkranie();
  }
  ObliczWszystko();
  // The form on screen was computed with the rest: its pages take its figures.
  const Ustaw obliczony(obliczonyBezZmian_, true);
  STAN().UaktualnijFormularzNaEkranie();
  return *this;
}

FormularzZestawienie::StanPrzebiegu FormularzZestawienie::stanPrzebiegu() {
  StanPrzebiegu stan;
  stan.dane = obrazDanych();
  stan.formularze.reserve(aFormularzDane.size());
  for (const auto& fd : aFormularzDane) {
    ObrazFormularza obraz{fd.get(), fd->ZmianyWpisow(), std::make_shared<ZmianyWpisowPrzebiegu>()};
    fd->ZapisujZmianyPrzebiegu(obraz.przedZmiana);
    stan.formularze.push_back(std::move(obraz));
  }
  stan.wersjaListy = wersjaListy_;
  stan.ulgaNaDzieci = {jednoDzieckoPonadLimitem_, limitBezDochodowMalzonka_, limitJednegoDziecka_};
  stan.osobyPonadLimitem = osobyPonadLimitem_;
  return stan;
}

void FormularzZestawienie::bezObrazow(const StanPrzebiegu& stan) {
  // Each form its own record back (a form in the list is in it once): a form that left the
  // list is no longer recorded by this set.
  for (std::size_t i = 0; i < stan.formularze.size(); ++i) {
    const ObrazFormularza& o = stan.formularze[i];
    if (i < aFormularzDane.size() && aFormularzDane[i].get() == o.fd) [[likely]] {
      aFormularzDane[i]->ZakonczZmianyPrzebiegu(o.przedZmiana.get());
      continue;
    }
    for (const auto& fd : aFormularzDane)
      if (fd.get() == o.fd) {
        fd->ZakonczZmianyPrzebiegu(o.przedZmiana.get());
        break;
      }
  }
}

bool FormularzZestawienie::bezZmian(const StanPrzebiegu& przed) {
  bezObrazow(przed);
  if (wersjaListy_ != przed.wersjaListy || aFormularzDane.size() != przed.formularze.size() ||
      osobyPonadLimitem_ != przed.osobyPonadLimitem ||
      przed.ulgaNaDzieci != std::array<bool, 3>{jednoDzieckoPonadLimitem_, limitBezDochodowMalzonka_, limitJednegoDziecka_})
    return false;
  for (std::size_t i = 0; i < aFormularzDane.size(); ++i) {
    const FormularzDane& fd = *aFormularzDane[i];
    const ObrazFormularza& o = przed.formularze[i];
    if (o.fd != &fd) return false;
    if (fd.ZmianyWpisow() == o.zmiany) continue;
    // Changed: the same entries as before only where each entry changed holds again what it
    // held before its first change.
    if (!o.przedZmiana->TeSameCoPrzed()) return false;
  }
  return obrazDanych() == przed.dane;
}

FormularzZestawienie& FormularzZestawienie::ObliczWszystko(int przebiegi) { return obliczWszystko(przebiegi, true); }

FormularzZestawienie& FormularzZestawienie::obliczWszystko(int przebiegi, bool odPierwszego) {
  ++przeliczenia_;
  struct Obliczanie {
    FormularzZestawienie& z;
    explicit Obliczanie(FormularzZestawienie& z) : z(z) { ++z.obliczanie_; }
    ~Obliczanie() {
      if (--z.obliczanie_ == 0) z.usuniete_.clear();
    }
  } obliczanie(*this);
  // A recompute started from a calculation inside another one takes the passes of its own and
  // gives the outer one back its pass when it ends.
  struct Przebieg {
    PrzebiegObliczen& biezacy;
    PrzebiegObliczen zewnetrzny;
    ~Przebieg() { biezacy = zewnetrzny; }
  } przywroc{przebieg_, przebieg_};
  // The state before the pass, kept only while another pass may follow it; no form is left
  // asked for an image, however the recompute ends.
  std::optional<StanPrzebiegu> przed;
  struct BezObrazow {
    FormularzZestawienie& z;
    const std::optional<StanPrzebiegu>& przed;
    ~BezObrazow() {
      if (przed) z.bezObrazow(*przed);
    }
  } bezObrazowNaKoniec{*this, przed};
  if (przebiegi > 1 && odPierwszego) przed = stanPrzebiegu();
  for (int przebieg = 0; przebieg == 0 || przebieg < przebiegi; ++przebieg) {
    const unsigned long long numerPrzebiegu = ++przebiegi_;
    const unsigned long long ograniczenia = FormularzDane::NowyPrzebiegOgraniczen();
    std::size_t tura = 0;
    auto licz = [&](FormularzDane* fd) {
      przebieg_.numer = (numerPrzebiegu << 32) | ++tura;
      przebieg_.kolej = fd;
      fd->Oblicz();
    };
    auto odlaczony = [this](const FormularzDane* fd) {
      return std::any_of(usuniete_.begin(), usuniete_.end(), [fd](const auto& u) { return u.get() == fd; });
    };
    // The pass keeps the order it started with: a calculation that attaches or detaches a
    // form makes the set a new order for the next pass, not a hole in this one. A form a
    // calculation detached in this pass waits in usuniete_ and is not computed.
    const auto kolejnoscPrzebiegu = kolejnosc();
    const unsigned long long wersja = wersjaListy_;
    for (FormularzDane* fd : *kolejnoscPrzebiegu)
      if (!odlaczony(fd)) licz(fd);
    // A form a calculation appended is computed in the same pass, after the others. Indices,
    // not iterators, since the list may grow.
    if (wersjaListy_ != wersja || aFormularzDane.size() != kolejnoscPrzebiegu->size()) {
      std::unordered_set<const FormularzDane*> policzone(kolejnoscPrzebiegu->begin(), kolejnoscPrzebiegu->end());
      for (std::size_t i = 0; i < aFormularzDane.size(); ++i)
        if (policzone.insert(aFormularzDane[i].get()).second) licz(aFormularzDane[i].get());
    }
    // Every form was computed in the pass: a cap none of them set in it has lost its reason.
    for (const auto& fd : aFormularzDane) fd->UsunOgraniczeniaSprzed(ograniczenia);
    if (przebieg + 1 < przebiegi) {
      if (przed && bezZmian(*przed)) break;
      przed = stanPrzebiegu();
    }
  }
  return *this;
}

bool FormularzZestawienie::CzySkladanyWspolnie(std::string_view kod) const {
  if (kod == "PIT2K" || kod == "PITD") return true;
  return sklada_ == 2 && (kod == "PIT36" || kod == "PIT37" || kod == "PITO");
}

std::string FormularzZestawienie::DazozerNazweNaPrzyjazna(std::string_view kod) {
  return qv::DazozerNazweNaPrzyjazna(kod);
}

std::vector<std::string> FormularzZestawienie::PobierzTabliceIdFormularzy() const {
  std::vector<std::string> kody;
  for (const auto& fd : aFormularzDane)
    if (std::find(kody.begin(), kody.end(), fd->cFormularz) == kody.end()) kody.push_back(fd->cFormularz);
  return kody;
}

void FormularzZestawienie::KopiujDaneAdresowePodatnikaDoMalzonka() {
  for (DanaOsoby d : kAdresOsoby) DaneOsobowe(2, d) = DaneOsobowe(1, d);
}

std::optional<int> FormularzZestawienie::nPitZGGdzie(int osoba) const {
  if (osoba != 1 && osoba != 2) return std::nullopt;
  return pitZGGdzie_[osoba];
}

void FormularzZestawienie::UstawSklada(int sklada) {
  if (sklada < 1 || sklada > 3) RAISEERROR("Nieprawidłowy sposób rozliczenia: " + std::to_string(sklada));
  const bool zmiana = sklada != sklada_;
  sklada_ = sklada;
  // Forms whose table depends on the mode (the spouse's sheet lines of a joint return) take
  // the new shape, keeping what they hold.
  if (zmiana)
    for (auto& fd : aFormularzDane) fd->PrzebudujWgSposobuRozliczenia();
  if (zmiana && poZmianie) poZmianie();
}

void FormularzZestawienie::UstawPitDKogo(int kto) {
  if (kto != 1 && kto != 2) RAISEERROR("Nieprawidłowa osoba składająca PIT/D: " + std::to_string(kto));
  pitDKogo_ = kto;
}

void FormularzZestawienie::UstawPitDGdzie(int gdzie) {
  if (gdzie < 1 || gdzie > 3) RAISEERROR("Nieprawidłowe zeznanie dla PIT/D: " + std::to_string(gdzie));
  pitDGdzie_ = gdzie;
}

void FormularzZestawienie::UstawPitZGGdzie(int osoba, int gdzie) {
  if (gdzie < 0 || gdzie > 2) RAISEERROR("Nieprawidłowe zeznanie dla PIT/ZG: " + std::to_string(gdzie));
  pitZGGdzie_[osoba] = gdzie;
}

std::string& FormularzZestawienie::DaneOsobowe(int osoba, DanaOsoby dana) {
  const int pozycja = static_cast<int>(dana);
  if (pozycja < 1 || pozycja > kDanychOsoby)
    RAISEERROR("Pozycja danych osobowych spoza 1..30: " + std::to_string(pozycja));
  return Dana(aDaneOsobowe[osoba], dana);
}

std::string FormularzZestawienie::DanaOsobowa(int osoba, DanaOsoby dana) const {
  const int pozycja = static_cast<int>(dana);
  if (osoba < 1 || osoba > 2 || pozycja < 1 || pozycja > kDanychOsoby) return "";
  return DaneOsobowe(osoba, dana);
}

const std::string& FormularzZestawienie::DaneOsobowe(int osoba, DanaOsoby dana) const {
  return const_cast<FormularzZestawienie*>(this)->DaneOsobowe(osoba, dana);
}

}  // namespace qv
