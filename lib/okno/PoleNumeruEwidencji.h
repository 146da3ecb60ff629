#pragma once
// A drop-down field for choosing one of the firm's registers: it lists them from
// Ewidencje::OdczytajEwidencje and takes and gives a register value (a number, 0 for no
// register, nullopt for all) instead of a list position. In shown mode it works with the
// shown register number and offers the all-registers entry.

#include <QComboBox>

#include <string>
#include <vector>

#include "lib/Eksport.h"
#include "lib/accounting/Ewidencje.h"

namespace vivevodo {

class VIVEVODO_API PoleNumeruEwidencji : public QComboBox {
 public:
  explicit PoleNumeruEwidencji(QWidget* rodzic = nullptr, bool pokazywanie = false);

  // Selects the last entry whose value equals v; no match keeps the selection.
  PoleNumeruEwidencji& ustawDana(WartoscEwidencji v);
  // The selected entry's value (shown number in shown mode, else working number); 0 when none.
  WartoscEwidencji pobierzDana() const;
  int pobierzNumerEwidencji() const;
  WartoscEwidencji pobierzPokazNumerEwidencji() const;
  bool domyslna() const;
  std::string opis() const;
  const std::vector<WpisEwidencji>& wpisy() const { return aEwidencje_; }

 private:
  const WpisEwidencji* wybrany() const;
  std::vector<WpisEwidencji> aEwidencje_;
  bool lPokazywanieEwidencji_;
};

}  // namespace vivevodo
