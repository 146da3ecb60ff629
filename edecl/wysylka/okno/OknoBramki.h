#pragma once
// The options window of the e-declaration gateway (Qt Widgets): where a sending goes, the
// real system or its test environment, and the two addresses, kept in section [Bramka] of the
// options file. An address the client would refuse (not HTTPS) is not saved.

#include <QDialog>
#include <filesystem>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qv {

class OknoBramki : public QDialog {
 public:
  explicit OknoBramki(std::filesystem::path plikOpcji, QWidget* rodzic = nullptr);

  QRadioButton* produkcja() const { return produkcja_; }
  QRadioButton* test() const { return test_; }
  QLineEdit* adresProdukcyjny() const { return adresProdukcyjny_; }
  QLineEdit* adresTestowy() const { return adresTestowy_; }
  QPushButton* przyciskZapisz() const { return zapisz_; }

 private:
  void Zapisz();

  std::filesystem::path plik_;
  QRadioButton* produkcja_ = nullptr;
  QRadioButton* test_ = nullptr;
  QLineEdit* adresProdukcyjny_ = nullptr;
  QLineEdit* adresTestowy_ = nullptr;
  QPushButton* zapisz_ = nullptr;
};

}  // namespace qv
