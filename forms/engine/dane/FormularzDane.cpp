// Construction and the module dispatch, the field table and its look-ups, compute and open.
#include "forms/engine/dane/FormularzDane.h"

#include <algorithm>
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
  const KodFormularza* kod = ZnajdzKodFormularza(cFormularz);
  const ModulFormularza* modul = kod ? RejestrModulow::Instancja().Znajdz(cFormularz) : nullptr;
  if (kod && kod->zalacznikDoPrzedInicjalizacja) cZalacznikDo = zalacznikDo;
  if (modul) {
    modul->Inicjalizuj(*this);
    // The blocks of the protocol come from the row; a module that installs its own keeps them.
    if (modul->Oblicz) bOblicz = modul->Oblicz;
    if (modul->UruchomDane) bUruchom = [u = modul->UruchomDane](FormularzDane& fd) { u(fd); };
    if (modul->ZmienionoDodatkoweSumatory) bZmienionoDodatkoweSumatory = modul->ZmienionoDodatkoweSumatory;
  } else {
    if (kod) DIAGNOSTYKA().trace("Brak modułu formularza " + cFormularz);
    NIEPOWODZENIE("Nieobsługiwany formularz " + cFormularz + " dla danych formularza");
  }
  if (kod) {
    if (kod->maNumerZalacznika) nZalacznikNr = zalacznikNr;
    if (kod->maZalacznikDo) cZalacznikDo = zalacznikDo;
    if (kod->bezSkladajacego) nSklada.reset();
  }
}

FormularzDane::~FormularzDane() {
  // The form shown on screen must never outlive its data.
  if (STAN().oAktywnyFormularzDane() == this) STAN().UstawAktywnyFormularzDane(nullptr);
}

FormularzDane& FormularzDane::UstalLiczbePol(int n) {
  aPole_.assign(n > 0 ? static_cast<std::size_t>(n) : 0, {});
  return *this;
}

FormularzDane& FormularzDane::DodajPole(int pozycja, int strona, int pole, std::optional<int> ilMPPrzecinku,
                                        std::optional<int> sumator) {
  if (pozycja < 1 || pozycja > LiczbaPozycji())
    RAISEERROR(cFormularz + ": DodajPole poza tabelą (" + std::to_string(pozycja) + ")");
  aPole_[static_cast<std::size_t>(pozycja - 1)].emplace_back(strona, pole, ilMPPrzecinku, sumator);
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

FormularzDanePole* FormularzDane::ZnajdzPole(int strona, int pole) {
  for (auto& pozycja : aPole_)
    for (auto& w : pozycja)
      if (w.nStrona == strona && w.nPole == pole) return &w;
  return nullptr;
}

int FormularzDane::ZnajdzNrPola(int strona, int pole) const {
  for (std::size_t p = 0; p < aPole_.size(); ++p)
    for (const auto& w : aPole_[p])
      if (w.nStrona == strona && w.nPole == pole) return static_cast<int>(p + 1);
  return 0;
}

int FormularzDane::ZnajdzNrSubPola(int strona, int pole) const {
  for (const auto& pozycja : aPole_)
    for (std::size_t s = 0; s < pozycja.size(); ++s)
      if (pozycja[s].nStrona == strona && pozycja[s].nPole == pole) return static_cast<int>(s + 1);
  return 0;
}

void FormularzDane::ZamienZawartosc(int pozycjaA, int pozycjaB) {
  if (pozycjaA < 1 || pozycjaA > LiczbaPozycji() || pozycjaB < 1 || pozycjaB > LiczbaPozycji())
    RAISEERROR(cFormularz + ": ZamienZawartosc poza tabelą (" + std::to_string(pozycjaA) + ", " +
               std::to_string(pozycjaB) + ")");
  const int ile = std::min(PoleLiczbaSub(pozycjaA), PoleLiczbaSub(pozycjaB));
  for (int i = 1; i <= ile; ++i) std::swap(Wpis(pozycjaA, i)->cZawartosc, Wpis(pozycjaB, i)->cZawartosc);
}

void FormularzDane::DlaKazdegoPola(const std::function<void(int, int, FormularzDanePole&)>& f) {
  for (std::size_t p = 0; p < aPole_.size(); ++p)
    for (std::size_t s = 0; s < aPole_[p].size(); ++s) f(static_cast<int>(p + 1), static_cast<int>(s + 1), aPole_[p][s]);
}

void FormularzDane::DlaKazdegoPola(const std::function<void(int, int, const FormularzDanePole&)>& f) const {
  for (std::size_t p = 0; p < aPole_.size(); ++p)
    for (std::size_t s = 0; s < aPole_[p].size(); ++s) f(static_cast<int>(p + 1), static_cast<int>(s + 1), aPole_[p][s]);
}

FormularzDane& FormularzDane::Oblicz(int pozycja, int sub) {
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
  if (bOblicz) bOblicz(*this, pozycja, sub, !TrybEksperta());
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
      w.cOgraniczenie.clear();
      w.cZawartosc.clear();
    }
}

void FormularzDane::zapiszWczytane(int pozycja, int sub, std::string tresc) {
  if (FormularzDanePole* w = Wpis(pozycja, sub)) w->cZawartosc = std::move(tresc);
}

namespace detail {
int NumerZListy(const Liczba& n) {
  if (n < Liczba(1)) return 0;
  if (!n.calkowita() || n > Liczba(INT_MAX)) return INT_MAX;
  return static_cast<int>(n.naInt64());
}
}  // namespace detail

}  // namespace qv
