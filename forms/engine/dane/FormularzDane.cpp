// Construction and the module dispatch, the field table and its look-ups, compute and open.
#include "forms/engine/dane/FormularzDane.h"

#include <algorithm>
#include <cstdint>
#include <climits>

#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/dane/ZestawienieFormularzy.h"
#include "platform/core/BladWykonania.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/Tekst.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

FormularzDane::FormularzDane(ZestawienieFormularzy* zestawienie, std::optional<int> sklada, std::string formularz,
                             std::optional<int> zalacznikNr, std::optional<std::string> zalacznikDo)
    : nSklada(sklada), cFormularz(std::move(formularz)), oFormularzZestawienie(zestawienie) {
  // What the form is, and so which of the constructor's arguments its data keep, comes from
  // its row: a code no row has is no form of the program and gets no data of its own.
  const ModulFormularza* modul = RejestrModulow::Instancja().Znajdz(cFormularz);
  if (!modul) {
    DIAGNOSTYKA().trace("Brak modułu formularza " + cFormularz);
    NIEPOWODZENIE("Nieobsługiwany formularz " + cFormularz + " dla danych formularza");
    return;
  }
  if (modul->zalacznikDoPrzedInicjalizacja) cZalacznikDo = zalacznikDo;
  modul->Inicjalizuj(*this);
  // The blocks of the protocol come from the row; a module that installs its own keeps them.
  if (modul->Oblicz) bOblicz = modul->Oblicz;
  if (modul->UruchomDane) bUruchom = [u = modul->UruchomDane](FormularzDane& fd) { u(fd); };
  if (modul->ZmienionoDodatkoweSumatory) bZmienionoDodatkoweSumatory = modul->ZmienionoDodatkoweSumatory;
  if (modul->maNumerZalacznika) nZalacznikNr = zalacznikNr;
  if (modul->maZalacznikDo) cZalacznikDo = zalacznikDo;
  if (modul->bezSkladajacego) nSklada.reset();
}

FormularzDane::~FormularzDane() {
  // The form shown on screen must never outlive its data.
  if (STAN().oAktywnyFormularzDane() == this) STAN().UstawAktywnyFormularzDane(nullptr);
}

FormularzDane& FormularzDane::UstalLiczbePol(int n) {
  aPole_.clear();
  aPole_.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  zmienionoTabele();
  return *this;
}

FormularzDane& FormularzDane::DodajPole(int pozycja, int strona, int pole, std::optional<int> ilMPPrzecinku,
                                        std::optional<int> sumator) {
  if (pozycja < 1 || pozycja > LiczbaPozycji())
    RAISEERROR(cFormularz + ": DodajPole poza tabelą (" + std::to_string(pozycja) + ")");
  aPole_[static_cast<std::size_t>(pozycja - 1)].emplace_back(strona, pole, ilMPPrzecinku, sumator);
  zmienionoTabele();
  return *this;
}

FormularzDane& FormularzDane::DodajPola(int pozycja, int strona, int pole, int ile) {
  if (pozycja < 1 || pozycja > LiczbaPozycji())
    RAISEERROR(cFormularz + ": DodajPole poza tabelą (" + std::to_string(pozycja) + ")");
  std::vector<FormularzDanePole>& wpisy = aPole_[static_cast<std::size_t>(pozycja - 1)];
  if (ile > 0) wpisy.reserve(wpisy.size() + static_cast<std::size_t>(ile));
  for (int i = 0; i < ile; ++i) wpisy.emplace_back(strona, pole + i, std::nullopt, std::nullopt);
  zmienionoTabele();
  return *this;
}

FormularzDane& FormularzDane::KorzystajZ(HookOblicz oblicz, HookUruchom uruchom, HookDodatkoweSumatory dodatkowe) {
  bOblicz = std::move(oblicz);
  bUruchom = std::move(uruchom);
  bZmienionoDodatkoweSumatory = std::move(dodatkowe);
  return *this;
}

std::string FormularzDane::Pole(int pozycja, int sub) const {
  const FormularzDanePole* w = Wpis(pozycja, sub);
  return w ? w->cZawartosc : std::string();
}

std::string FormularzDane::PoleWszystkie(int pozycja) const {
  std::string t;
  for (int s = 1; s <= PoleLiczbaSub(pozycja); ++s) {
    t += ' ';
    t += Obetnij(Wpis(pozycja, s)->cZawartosc);
    t = std::string(Obetnij(t));
  }
  return t;
}

std::pair<int, int> FormularzDane::znajdzWpis(int strona, int pole) const {
  auto klucz = [](int s, int f) { return (static_cast<long long>(s) << 32) ^ static_cast<unsigned int>(f); };
  if (!indeksPolAktualny_) {
    indeksPol_.clear();
    // Made whole at once: sized for every entry, never grown one field at a time.
    std::size_t wpisow = 0;
    for (const auto& pozycja : aPole_) wpisow += pozycja.size();
    indeksPol_.reserve(wpisow);
    for (std::size_t p = 0; p < aPole_.size(); ++p)
      for (std::size_t s = 0; s < aPole_[p].size(); ++s)
        // The first entry in table order names the field, as a scan of the table finds it.
        indeksPol_.try_emplace(klucz(aPole_[p][s].nStrona, aPole_[p][s].nPole), static_cast<int>(p + 1),
                               static_cast<int>(s + 1));
    indeksPolAktualny_ = true;
  }
  const auto it = indeksPol_.find(klucz(strona, pole));
  if (it == indeksPol_.end()) return {0, 0};
  // An entry's page and field are public: one changed since the index was made is found by a
  // scan, as before, and the index is made again.
  const FormularzDanePole& w = aPole_[static_cast<std::size_t>(it->second.first - 1)]
                                     [static_cast<std::size_t>(it->second.second - 1)];
  if (w.nStrona == strona && w.nPole == pole) return it->second;
  indeksPolAktualny_ = false;
  return znajdzWpis(strona, pole);
}

const std::vector<FormularzDane::WpisStrony>& FormularzDane::wpisyStron() {
  if (!wpisyStronAktualne_) {
    wpisyStron_.clear();
    for (std::size_t p = 0; p < aPole_.size(); ++p)
      for (std::size_t s = 0; s < aPole_[p].size(); ++s)
        if (aPole_[p][s].nSumator == kPoleStrony)
          wpisyStron_.push_back({static_cast<int>(p + 1), static_cast<int>(s + 1), &aPole_[p][s]});
    wpisyStronAktualne_ = true;
  }
  return wpisyStron_;
}

FormularzDanePole* FormularzDane::ZnajdzPole(int strona, int pole) {
  const auto [p, s] = znajdzWpis(strona, pole);
  return p == 0 ? nullptr : Wpis(p, s);
}

int FormularzDane::ZnajdzNrPola(int strona, int pole) const { return znajdzWpis(strona, pole).first; }

int FormularzDane::ZnajdzNrSubPola(int strona, int pole) const { return znajdzWpis(strona, pole).second; }

void FormularzDane::ZamienZawartosc(int pozycjaA, int pozycjaB) {
  if (pozycjaA < 1 || pozycjaA > LiczbaPozycji() || pozycjaB < 1 || pozycjaB > LiczbaPozycji())
    RAISEERROR(cFormularz + ": ZamienZawartosc poza tabelą (" + std::to_string(pozycjaA) + ", " +
               std::to_string(pozycjaB) + ")");
  const int ile = std::min(PoleLiczbaSub(pozycjaA), PoleLiczbaSub(pozycjaB));
  for (int i = 1; i <= ile; ++i) {
    std::string& a = Wpis(pozycjaA, i)->cZawartosc;
    std::string& b = Wpis(pozycjaB, i)->cZawartosc;
    if (a == b) continue;
    PrzedZmianaWpisu(*Wpis(pozycjaA, i));
    PrzedZmianaWpisu(*Wpis(pozycjaB, i));
    std::swap(a, b);
    ZmienionoWpisy();
  }
}

void FormularzDane::DlaKazdegoPola(const std::function<void(int, int, FormularzDanePole&)>& f) {
  for (std::size_t p = 0; p < aPole_.size(); ++p)
    for (std::size_t s = 0; s < aPole_[p].size(); ++s) f(static_cast<int>(p + 1), static_cast<int>(s + 1), aPole_[p][s]);
}

void FormularzDane::DlaKazdegoPola(const std::function<void(int, int, const FormularzDanePole&)>& f) const {
  for (std::size_t p = 0; p < aPole_.size(); ++p)
    for (std::size_t s = 0; s < aPole_[p].size(); ++s) f(static_cast<int>(p + 1), static_cast<int>(s + 1), aPole_[p][s]);
}

bool FormularzDane::pominietyWPrzebiegu() {
  const ZestawienieFormularzy::PrzebiegObliczen przebieg =
      oFormularzZestawienie ? oFormularzZestawienie->BiezacyPrzebieg() : ZestawienieFormularzy::PrzebiegObliczen{};
  if (przebieg.numer == 0 || przebieg.kolej == this) return false;
  // przebieg_ is the turn in which the form last ran on request, obliczenWPrzebiegu_ the turns
  // of the pass in which it did; a new pass counts afresh.
  if ((przebieg_ >> 32) != (przebieg.numer >> 32)) {
    przebieg_ = 0;
    obliczenWPrzebiegu_ = 0;
  }
  // Within one turn every request runs: a form that reads this one several times while it
  // computes (a return reading its PIT/O for each kind of deduction) gets it fresh each time.
  if (przebieg_ == przebieg.numer) return false;
  if (obliczenWPrzebiegu_ >= kObliczenNaZadanieWPrzebiegu) {
    if (DIAGNOSTYKA().wlaczona())
      DIAGNOSTYKA().trace("Obliczenie formularza " + cFormularz + " pozostawione następnemu przebiegowi zestawu");
    return true;
  }
  ++obliczenWPrzebiegu_;
  przebieg_ = przebieg.numer;
  return false;
}

FormularzDane& FormularzDane::Oblicz(int pozycja, int sub) {
  if (obliczany_) return ObliczZ(pozycja, sub, !TrybEksperta());
  if (pozycja == 0 && bOblicz && pominietyWPrzebiegu()) return *this;
  // Whole-form recomputations nest: the outermost one leaves the flag as it found it.
  const bool bylUaktualniany = lUaktualniany;
  if (pozycja == 0) lUaktualniany = true;
  struct Przywroc {
    FormularzDane& fd;
    bool wartosc;
    bool aktywne;
    ~Przywroc() {
      if (aktywne) fd.lUaktualniany = wartosc;
    }
  } przywroc{*this, bylUaktualniany, pozycja == 0};
  return ObliczZ(pozycja, sub, !TrybEksperta());
}

FormularzDane& FormularzDane::ObliczZ(int pozycja, int sub, bool zOgraniczeniami) {
  if (!bOblicz) return *this;
  if (obliczany_) {
    DIAGNOSTYKA().trace("Pominięto ponowne wejście w obliczenie formularza " + cFormularz,
                        "pozycja " + std::to_string(pozycja));
    return *this;
  }
  obliczany_ = true;
  struct Zwolnij {
    bool& flaga;
    ~Zwolnij() { flaga = false; }
  } zwolnij{obliczany_};
  bOblicz(*this, pozycja, sub, zOgraniczeniami);
  return *this;
}

FormularzDane& FormularzDane::Uruchom() {
  if (bUruchom) bUruchom(*this);
  return *this;
}

FormularzDane& FormularzDane::UruchomIDrukuj() {
  Uruchom();
  STAN().DRUKUJFORMULARZ(true);
  return *this;
}

bool FormularzDane::UruchomIDodajDoWydruku(ZadanieWydruku& zadanie) {
  Uruchom();
  if (STAN().oAktywnyFormularzDane() != this) return false;
  zadanie.DrukujFormularz();
  return true;
}

FormularzDane& FormularzDane::ZmienionoDodatkoweSumatory(bool nowaWartosc) {
  if (bZmienionoDodatkoweSumatory) bZmienionoDodatkoweSumatory(*this, nowaWartosc);
  return *this;
}

void FormularzDane::Wyczysc() {
  for (auto& pozycja : aPole_)
    for (auto& w : pozycja) {
      ZmienTekstWpisu(w, &FormularzDanePole::cOgraniczenie, {});
      ZmienTekstWpisu(w, &FormularzDanePole::cZawartosc, {});
    }
}

void FormularzDane::UsunOgraniczeniaSprzed(unsigned long long przebieg) {
  for (std::size_t p = 0; p < aPole_.size(); ++p)
    for (std::size_t s = 0; s < aPole_[p].size(); ++s) {
      FormularzDanePole& w = aPole_[p][s];
      if (w.cOgraniczenie.empty()) [[likely]]
        continue;
      const auto klucz = (static_cast<long long>(p + 1) << 32) | static_cast<long long>(s + 1);
      const auto it = ograniczoneW_.find(klucz);
      if (it != ograniczoneW_.end() && it->second >= przebieg) continue;
      ZmienTekstWpisu(w, &FormularzDanePole::cOgraniczenie, {});
      if (it != ograniczoneW_.end()) ograniczoneW_.erase(it);
    }
}

namespace {

// More changes of one form's entries in one pass than any calculation makes (every entry of the
// largest table written several times over): past it the record stops growing, and the state
// before is unknown.
constexpr std::size_t kZmianWPrzebiegu = 1 << 15;

}  // namespace

void ZmianyWpisowPrzebiegu::Zapisz(const FormularzDanePole& w) {
  if (nieznane_) return;
  if (wpisy_.size() >= kZmianWPrzebiegu) {
    NieznanePrzed();
    return;
  }
  wpisy_.push_back({&w, w.TekstyWpisu()});
}

bool ZmianyWpisowPrzebiegu::TeSameCoPrzed() const {
  if (nieznane_) return false;
  // An entry changed more than once: its first record holds what it held before the pass.
  std::vector<std::size_t> kolejne(wpisy_.size());
  for (std::size_t i = 0; i < kolejne.size(); ++i) kolejne[i] = i;
  std::stable_sort(kolejne.begin(), kolejne.end(), [this](std::size_t a, std::size_t b) {
    return std::less<const FormularzDanePole*>()(wpisy_[a].pole, wpisy_[b].pole);
  });
  for (std::size_t i = 0; i < kolejne.size(); ++i) {
    const Wpis& w = wpisy_[kolejne[i]];
    if (i > 0 && wpisy_[kolejne[i - 1]].pole == w.pole) continue;
    if (!w.pole->TakieTeksty(w.przed)) return false;
  }
  return true;
}

void FormularzDane::zapiszPrzedZmiana(const FormularzDanePole& w) {
  for (ZmianyWpisowPrzebiegu* z = zmianyPrzebiegu_.get(); z; z = z->wczesniejsze_.get()) z->Zapisz(w);
}

void FormularzDane::nieznanePrzed() {
  for (ZmianyWpisowPrzebiegu* z = zmianyPrzebiegu_.get(); z; z = z->wczesniejsze_.get()) z->NieznanePrzed();
}

void FormularzDane::ZapisujZmianyPrzebiegu(const std::shared_ptr<ZmianyWpisowPrzebiegu>& cel) {
  if (!cel || cel == zmianyPrzebiegu_) return;
  cel->wczesniejsze_ = std::move(zmianyPrzebiegu_);
  zmianyPrzebiegu_ = cel;
}

void FormularzDane::ZakonczZmianyPrzebiegu(const ZmianyWpisowPrzebiegu* cel) {
  // Only the record that is the form's now: one already ended, or taken over by a record that
  // still stands, is left as it is.
  if (!cel || zmianyPrzebiegu_.get() != cel) return;
  zmianyPrzebiegu_ = std::move(zmianyPrzebiegu_->wczesniejsze_);
}

void FormularzDane::PrzebudujWgSposobuRozliczenia() {
  const ModulFormularza* modul = RejestrModulow::Instancja().Znajdz(cFormularz);
  if (!modul || !modul->Inicjalizuj) return;
  // A table declared again is a change of the form's entries, whatever they come to hold.
  PrzedZmianaWpisow();
  ZmienionoWpisy();
  std::vector<std::vector<FormularzDanePole>> stare = std::move(aPole_);
  aPole_.clear();
  zmienionoTabele();
  // The module's own blocks stay: only the table is declared again.
  HookOblicz oblicz = bOblicz;
  HookUruchom uruchom = bUruchom;
  HookDodatkoweSumatory dodatkowe = bZmienionoDodatkoweSumatory;
  modul->Inicjalizuj(*this);
  bOblicz = std::move(oblicz);
  bUruchom = std::move(uruchom);
  bZmienionoDodatkoweSumatory = std::move(dodatkowe);

  // The n-th entry of a binding within a position, in the order of the entries.
  auto ktory = [](const std::vector<FormularzDanePole>& wpisy, std::size_t i) {
    int n = 0;
    for (std::size_t j = 0; j < i; ++j)
      if (wpisy[j].nSumator == wpisy[i].nSumator) ++n;
    return n;
  };
  auto znajdz = [](std::vector<FormularzDanePole>& wpisy, int sumator, int n) -> FormularzDanePole* {
    for (auto& w : wpisy)
      if (w.nSumator == sumator && n-- == 0) return &w;
    return nullptr;
  };
  std::vector<Odlozone> odlozone;
  for (std::size_t p = 0; p < stare.size(); ++p) {
    const int pozycja = static_cast<int>(p + 1);
    for (std::size_t i = 0; i < stare[p].size(); ++i) {
      const FormularzDanePole& w = stare[p][i];
      const int n = ktory(stare[p], i);
      FormularzDanePole* nowy = p < aPole_.size() ? znajdz(aPole_[p], w.nSumator, n) : nullptr;
      if (nowy) {
        ZmienTekstWpisu(*nowy, &FormularzDanePole::cZawartosc, w.cZawartosc);
        ZmienTekstWpisu(*nowy, &FormularzDanePole::cOgraniczenie, w.cOgraniczenie);
      } else if (!w.cZawartosc.empty() || !w.cOgraniczenie.empty()) {
        odlozone.push_back({pozycja, w.nSumator, n, w.cZawartosc, w.cOgraniczenie});
      }
    }
  }
  // Entries kept aside before come back where the new table has a place for them; a
  // position that gains the lines of a sheet for the first time takes its amount as line 1.
  for (std::size_t p = 0; p < aPole_.size(); ++p) {
    const int pozycja = static_cast<int>(p + 1);
    const std::vector<FormularzDanePole> puste;
    const std::vector<FormularzDanePole>& poprzednie = p < stare.size() ? stare[p] : puste;
    for (std::size_t i = 0; i < aPole_[p].size(); ++i) {
      FormularzDanePole& w = aPole_[p][i];
      if (w.nSumator <= 0) continue;
      const int n = ktory(aPole_[p], i);
      bool bylTakiWpis = false;
      for (std::size_t j = 0; j < poprzednie.size() && !bylTakiWpis; ++j)
        bylTakiWpis = poprzednie[j].nSumator == w.nSumator && ktory(poprzednie, j) == n;
      if (bylTakiWpis) continue;
      auto it = std::find_if(odlozone_.begin(), odlozone_.end(), [&](const Odlozone& o) {
        return o.pozycja == pozycja && o.sumator == w.nSumator && o.ktory == n;
      });
      if (it != odlozone_.end()) {
        ZmienTekstWpisu(w, &FormularzDanePole::cZawartosc, it->zawartosc);
        ZmienTekstWpisu(w, &FormularzDanePole::cOgraniczenie, it->ograniczenie);
        odlozone_.erase(it);
      }
    }
  }
  for (Odlozone& o : odlozone) odlozone_.push_back(std::move(o));
  for (std::size_t p = 0; p < aPole_.size(); ++p) {
    auto& wpisy = aPole_[p];
    if (wpisy.empty() || wpisy[0].nSumator != kPoleStrony) continue;
    // The sheets whose lines this position did not have before.
    std::vector<int> typy;
    for (const auto& w : wpisy) {
      if (w.nSumator <= 0 || std::find(typy.begin(), typy.end(), w.nSumator) != typy.end()) continue;
      bool byl = false;
      if (p < stare.size())
        for (const auto& s : stare[p]) byl = byl || s.nSumator == w.nSumator;
      if (!byl) typy.push_back(w.nSumator);
    }
    for (int typ : typy) {
      // What the value holds beyond all its other entries goes into the first new line, so
      // that the lines and the stored values still add up to it.
      Liczba reszta = wpisy[0].WartoscZawartosci();
      bool cos = false;
      for (std::size_t i = 1; i < wpisy.size(); ++i) {
        reszta -= wpisy[i].WartoscZawartosci();
        cos = cos || (wpisy[i].nSumator == typ && !wpisy[i].cZawartosc.empty());
      }
      if (cos || reszta.zero()) continue;
      for (auto& w : wpisy)
        if (w.nSumator == typ) {
          ZmienTekstWpisu(w, &FormularzDanePole::cZawartosc, sformatuj(w, reszta));
          break;
        }
    }
  }
}

}  // namespace qv
