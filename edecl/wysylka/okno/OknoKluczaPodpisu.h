#pragma once
// The choice of the key of the qualified signature (Qt Widgets): a PKCS#12 file with its
// password, or a card or token with its PKCS#11 module, the token's label, the key's label
// or id and the PIN. The password and the PIN are masked while typed and never kept; the
// rest of the choice is remembered in the options file for the next signature.

#include <QDialog>
#include <filesystem>
#include <optional>

#include "edecl/wysylka/PodpisXades.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qv {

class OknoKluczaPodpisu : public QDialog {
 public:
  explicit OknoKluczaPodpisu(std::filesystem::path plikOpcji, QWidget* rodzic = nullptr);
  ~OknoKluczaPodpisu() override;

  // The key chosen with "Podpisz" (once; the secret is dropped from the window); nothing when
  // the window was cancelled.
  std::optional<KluczPodpisu> klucz();

  QRadioButton* rodzajPlik() const { return plik_; }
  QRadioButton* rodzajToken() const { return token_; }
  QLineEdit* polePliku() const { return sciezka_; }
  QLineEdit* poleHasla() const { return haslo_; }
  QLineEdit* poleModulu() const { return modul_; }
  QLineEdit* poleTokenu() const { return etykietaTokenu_; }
  QLineEdit* poleEtykietyKlucza() const { return etykietaKlucza_; }
  QLineEdit* poleIdKlucza() const { return id_; }
  QLineEdit* polePinu() const { return pin_; }
  QPushButton* przyciskPodpisz() const { return podpisz_; }

 private:
  void przelacz();
  void podpisz();

  std::filesystem::path plikOpcji_;
  QRadioButton* plik_ = nullptr;
  QRadioButton* token_ = nullptr;
  QWidget* grupaPliku_ = nullptr;
  QWidget* grupaTokenu_ = nullptr;
  QLineEdit* sciezka_ = nullptr;
  QLineEdit* haslo_ = nullptr;
  QLineEdit* modul_ = nullptr;
  QLineEdit* etykietaTokenu_ = nullptr;
  QLineEdit* etykietaKlucza_ = nullptr;
  QLineEdit* id_ = nullptr;
  QLineEdit* pin_ = nullptr;
  QPushButton* podpisz_ = nullptr;
  std::optional<KluczPodpisu> wybrany_;
};

// Runs the window modally; nothing when cancelled.
std::optional<KluczPodpisu> WybierzKluczPodpisu(QWidget* rodzic, const std::filesystem::path& plikOpcji);

}  // namespace qv
