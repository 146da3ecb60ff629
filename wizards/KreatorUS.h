#pragma once
// The tax-office wizard: the office picked in the dictionary of tax offices (typing narrows the
// list) and written as the taxpayer's, the spouse's or both persons' office into the set's
// personal data; the form on screen is brought up to date.

#include <memory>
#include <string>

#include "wizards/KreatorF.h"
#include "wizards/PolaKreatora.h"
#include "wizards/QVProstaPrzegladarka.h"

namespace qv {

class KreatorUS : public KreatorF {
 public:
  // The dictionary of tax offices the wizard reads (field WARTOSC: the office's name).
  static constexpr const char* kTabela = "KODUS";

  // Builds the first page; otwarty() is false (no window, no message) without a set or when
  // the set carries a gateway reference number.
  explicit KreatorUS(const OtoczenieKreatorow& o);

  void Start();
  void WyborUS();
  void Koniec(const std::string& urzad, bool podatnik, bool malzonek);
  void BrakUS();
  void BrakDlaKogo();

  // The office page's parts, for the window and for tests.
  QVProstaPrzegladarka* przegladarka() const { return przegladarka_.get(); }
  PoleZaznaczenia* dlaPodatnika() const { return dlaPodatnika_.get(); }
  PoleZaznaczenia* dlaMalzonka() const { return dlaMalzonka_.get(); }
  PoleOpisu* opis() const { return opis_.get(); }

 private:
  bool WpiszDaneDoFormularza(const std::string& urzad, bool podatnik, bool malzonek);
  void krokKoncowy(const std::string& id, const std::string& linia, void (KreatorUS::*odbuduj)());

  std::shared_ptr<QVProstaPrzegladarka> przegladarka_;
  std::shared_ptr<PoleZaznaczenia> dlaPodatnika_, dlaMalzonka_;
  std::shared_ptr<PoleOpisu> opis_;
  std::string cUrzad_;
  bool lPodatnik_ = true;
  bool lMalzonek_ = true;
};

}  // namespace qv
