/*
 * Fills a combo box from the register list and translates between list positions and register
 * values. Items are added in the order of aEwidencje_, so the current index is also the index of
 * the entry, and the getters all read the selection through wybrany.
 */
#include "lib/okno/PoleNumeruEwidencji.h"

#include "platform/core/Tekst.h"

namespace vivevodo {

PoleNumeruEwidencji::PoleNumeruEwidencji(QWidget* rodzic, bool pokazywanie)
    : QComboBox(rodzic), aEwidencje_(Ewidencje::OdczytajEwidencje(true, pokazywanie)), lPokazywanieEwidencji_(pokazywanie) {
  setMaxVisibleItems(10);
  for (const auto& w : aEwidencje_) {
    std::string tekst = Ewidencje::CzyEwidencja(w.numer) ? std::to_string(w.numer) + " - " + std::string(qv::Obetnij(w.opis))
                                                          : w.opis;
    addItem(QString::fromStdString(tekst));
  }
  // Qt selects the first item added to an empty combo box; this clears it, so nothing counts as
  // chosen until ustawDana or the user selects.
  setCurrentIndex(-1);
}

PoleNumeruEwidencji& PoleNumeruEwidencji::ustawDana(WartoscEwidencji v) {
  for (std::size_t i = 0; i < aEwidencje_.size(); ++i) {
    WartoscEwidencji w = lPokazywanieEwidencji_ ? aEwidencje_[i].pokazNumer : WartoscEwidencji(aEwidencje_[i].numer);
    if (w == v) setCurrentIndex(static_cast<int>(i));
  }
  return *this;
}

// The pointer leads into aEwidencje_ and is null without a selection, which the getters turn into
// 0, false or an empty text.
const WpisEwidencji* PoleNumeruEwidencji::wybrany() const {
  int i = currentIndex();
  return i >= 0 && i < static_cast<int>(aEwidencje_.size()) ? &aEwidencje_[static_cast<std::size_t>(i)] : nullptr;
}

WartoscEwidencji PoleNumeruEwidencji::pobierzDana() const {
  const WpisEwidencji* w = wybrany();
  if (!w) return 0;
  return lPokazywanieEwidencji_ ? w->pokazNumer : WartoscEwidencji(w->numer);
}
int PoleNumeruEwidencji::pobierzNumerEwidencji() const { return wybrany() ? wybrany()->numer : 0; }
WartoscEwidencji PoleNumeruEwidencji::pobierzPokazNumerEwidencji() const { return wybrany() ? wybrany()->pokazNumer : 0; }
bool PoleNumeruEwidencji::domyslna() const { return wybrany() && wybrany()->domyslna; }
std::string PoleNumeruEwidencji::opis() const { return wybrany() ? wybrany()->opis : ""; }

}  // namespace vivevodo
