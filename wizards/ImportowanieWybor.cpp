/*
 * Offers a choice of two import wizards and starts the chosen one from inside this one. The open
 * set's returns decide whether the question page appears at all. Either way control ends in
 * uruchomWybrany, which closes this wizard but keeps the new one as its member, so this object
 * must outlive the wizard it started.
 */
#include "wizards/ImportowanieWybor.h"

#include "forms/set/FormularzZestawienie.h"
#include "platform/ui/Komunikaty.h"
#include "wizards/Importowanie.h"
#include "wizards/ImportowanieDO.h"

namespace qv {

ImportowanieWybor::ImportowanieWybor(const OtoczenieImportu& o) : o_(o) {}
ImportowanieWybor::~ImportowanieWybor() = default;

bool ImportowanieWybor::MaZeznanieDlaProgramu(const FormularzZestawienie& z) {
  // Either spouse's index (1 or 2) is tested with the same three flags.
  const auto ktores = [&](int o) { return z.lPit36[o] || z.lPit36L[o] || z.lPit28[o]; };
  switch (z.nSklada()) {
    case 1: return ktores(1);
    case 3: return ktores(1) || ktores(2);
    // A joint return: PIT-36L is each spouse's own, so it is not looked at.
    default: return z.lPit36[1] || z.lPit28[1];
  }
}

void ImportowanieWybor::uruchom() {
  if (!o_.kreatory.zestaw()) {
    NIEPOWODZENIE("Brak otwartego zestawienia.");
    return;
  }
  init("Importowanie", {545, 450}, "Importowanie");
  wybierzImportowanie();
  // When no question was asked, this wizard is already closed and the chosen one has run its own
  // loop.
  if (!zamkniety() && o_.kreatory.petlaModalna) o_.kreatory.petlaModalna(*this);
}

template <class K>
void ImportowanieWybor::uruchomWybrany() {
  destroy();
  auto k = std::make_unique<K>(o_);
  // The reference is taken before the move empties k, and wybrany_ is set before uruchom, whose
  // modal loop may last until the user finishes.
  K& kreator = *k;
  wybrany_ = std::move(k);
  kreator.uruchom();
}

void ImportowanieWybor::wybierzImportowanie() {
  const FormularzZestawienie* z = o_.kreatory.zestaw();
  if (!z || !MaZeznanieDlaProgramu(*z)) return uruchomWybrany<ImportowanieDO>();
  KrokKreatora& k = oKrok();
  k.ustawID("WybierzImportowanie");
  k.ustawObecny([this] { wybierzImportowanie(); });
  k.dodajLinie("Wybierz, co chcesz zaimportować:");
  k.dodajTakNie("Dane z programu \"&Abacor\"", "Dane &osobowe z innego zeznania lub z zeznania z lat ubiegłych", 'A',
                'o');
  k.utworz();
  k.ustawDalej([this](const OdpowiedzKroku& v) {
    const auto* z = std::get_if<bool>(&v);
    if (z && *z)
      uruchomWybrany<Importowanie>();
    else
      uruchomWybrany<ImportowanieDO>();
  });
}

}  // namespace qv
