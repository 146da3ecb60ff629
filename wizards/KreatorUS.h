#pragma once
// The tax-office wizard: the office picked in the dictionary of tax offices (typing narrows the
// list) and written as the taxpayer's, the spouse's or both persons' office into the set's
// personal data; the form on screen is brought up to date. The list opens on the set's own
// office, and the last page names the office "Zakończ" replaces before it is written.

#include <memory>
#include <string>
#include <vector>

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
  // The office the set holds: the taxpayer's, else (spouses filing apart) the spouse's.
  std::string UrzadZestawu() const;
  // "Urząd Skarbowy podatnika: old → new" for each person whose office the write changes.
  std::vector<std::string> Zmiany(const std::string& urzad, bool podatnik, bool malzonek) const;
  void krokKoncowy(const std::string& id, const std::string& linia, void (KreatorUS::*odbuduj)());

  std::shared_ptr<QVProstaPrzegladarka> przegladarka_;
  std::shared_ptr<PoleZaznaczenia> dlaPodatnika_, dlaMalzonka_;
  std::shared_ptr<PoleOpisu> opis_;
  std::string cUrzad_;
  // The office chosen when the page was last left with Next; the list opens on it again.
  std::string cWybrany_;
  bool lPodatnik_ = true;
  bool lMalzonek_ = true;
};

}  // namespace qv
