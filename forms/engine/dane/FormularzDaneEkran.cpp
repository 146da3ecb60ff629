// What the form data keep of the screen: the decisions of the calculations that the page
// layer applies, the field just left while its recomputation runs, and the three small
// accessors of who files the form.
#include <algorithm>
#include <utility>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/dane/ZestawienieFormularzy.h"

namespace qv {

void FormularzDane::UstawEdycje(int pozycja, int sub, bool edytowalne) {
  decyzje_.push_back(
      {edytowalne ? DecyzjaEkranu::Rodzaj::Edytowalne : DecyzjaEkranu::Rodzaj::TylkoDoOdczytu, pozycja, sub});
}

void FormularzDane::UstawBlokadeSumatora(int pozycja, int sub, bool blokuj) {
  decyzje_.push_back(
      {blokuj ? DecyzjaEkranu::Rodzaj::BlokujSumator : DecyzjaEkranu::Rodzaj::OdblokujSumator, pozycja, sub});
}

void FormularzDane::ZablokujWszystkiePola() {
  // One lock is enough however often the calculation asks for it.
  const DecyzjaEkranu d{DecyzjaEkranu::Rodzaj::ZablokujWszystkie, 0, 0};
  if (std::find(decyzje_.begin(), decyzje_.end(), d) == decyzje_.end()) decyzje_.push_back(d);
}

std::vector<FormularzDane::DecyzjaEkranu> FormularzDane::OdbierzDecyzjeEkranu() { return std::exchange(decyzje_, {}); }

const FormularzDane::PoleNaEkranie* FormularzDane::EdytowanePole(int pozycja, int sub) const {
  if (!edytowane_ || edytowane_->pozycja != pozycja || edytowane_->sub != sub) return nullptr;
  return &*edytowane_;
}

bool FormularzDane::NaEkranie() const { return STAN().oAktywnyFormularzDane() == this; }

bool FormularzDane::TrybEksperta() const { return oFormularzZestawienie && oFormularzZestawienie->lTrybEksperta(); }

void FormularzDane::UstawTrybEksperta(bool tryb) {
  if (!tryb) return;
  DlaKazdegoPola([this](int, int, FormularzDanePole& w) {
    std::string widoczna = w.ZawartoscWidoczna();
    ZmienTekstWpisu(w, &FormularzDanePole::cZawartosc, std::move(widoczna));
    ZmienTekstWpisu(w, &FormularzDanePole::cOgraniczenie, {});
  });
}

int FormularzDane::KtoSklada() const {
  std::optional<int> k = nSklada;
  if (cFormularz == "PITD" || cFormularz == "PIT2K")
    k = oFormularzZestawienie ? oFormularzZestawienie->nPitDKogo() : std::nullopt;
  return k.value_or(1);
}

bool FormularzDane::CzySkladanyWspolnie() const {
  // A PIT/O copy is the couple's only with their joint return: one of a spouse's own return is hers.
  if (oFormularzZestawienie && cFormularz == "PITO" && cZalacznikDo)
    return oFormularzZestawienie->ZeznanieWspolne(*cZalacznikDo);
  if (oFormularzZestawienie) return oFormularzZestawienie->CzySkladanyWspolnie(cFormularz);
  return cFormularz == "PIT2K" || cFormularz == "PITD";
}

}  // namespace qv
