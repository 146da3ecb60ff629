#pragma once
// The public-benefit organisation wizard: an organisation picked in the dictionary of
// organisations (typing narrows the list by KRS number or name) and written, with the request
// for the amount and an optional specific purpose, into the 1.5 % request of one return of the
// set or of all returns that carry it. The page starts from the organisation and purpose the
// return holds, an amount the user asked for stays, and the last page names what it replaces.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "wizards/KreatorF.h"
#include "wizards/PolaKreatora.h"
#include "wizards/QVProstaPrzegladarka.h"

namespace qv {

class FormularzDane;

class KreatorOPP : public KreatorF {
 public:
  static constexpr const char* kTabela = "OPP";
  struct Wpis {
    std::string etykieta;
    int sklada = 1;
    std::string kod;
  };
  // The fields of the 1.5 % request by return: KRS number, amount, specific purpose.
  struct PolaOPP {
    int krs = 0, kwota = 0, cel = 0;
  };
  static PolaOPP PolaFormularza(const std::string& kod);

  // doAktywnegoFormularza: write into the form on screen without offering a choice.
  explicit KreatorOPP(const OtoczenieKreatorow& o, bool doAktywnegoFormularza = false);

  const std::vector<Wpis>& aFormularze() const { return aFormularze_; }
  void Start();
  void WyborFormularza();
  void WyborOPP();
  void Koniec(const std::string& krs, const std::string& cel);
  void BrakFormularzy();

  QVProstaPrzegladarka* przegladarka() const { return przegladarka_.get(); }
  PoleTekstowe* celSzczegolowy() const { return celSzczegolowy_.get(); }
  PoleWyboru* listaFormularzy() const { return lista_.get(); }

 private:
  void UzupelnijTabliceFormularzy();
  // The organisation and the purpose of the chosen return, where the organisation page starts.
  void ZFormularza();
  // "poz. 151: old → new" for each position of the chosen returns that the write changes.
  std::vector<std::string> Zmiany(const std::string& krs, const std::string& cel);
  void DodajPowitanie();
  void OkreslPolaWFormularzu(int wpis = 0);
  bool WpiszDaneDoFormularza(const std::string& krs, const std::string& cel);
  // Runs f with the target and its fields set for every return the choice names (its label
  // when the choice is all of them, else empty).
  void DlaFormularzy(const std::function<void(const std::string&)>& f);
  // Every form the choice names: written, or (zapisz false) only whether each can be. 2 all of
  // them, 1 some, 0 none.
  int WpiszDoFormularzy(const std::string& krs, const std::string& cel, bool zapisz);
  bool MoznaWpisac(const std::string& krs) const;
  FormularzDane* formularzWpisu(const Wpis& w) const;

  bool bDoAktywnegoFormularza_ = false;
  std::vector<Wpis> aFormularze_;
  PolaOPP pola_;
  FormularzDane* oFD_ = nullptr;
  bool bWszystkieFormularze_ = false;
  // Set in expert mode, where nothing computes the amount: the user is asked to enter it.
  bool poprosOKwote_ = false;

  std::shared_ptr<QVProstaPrzegladarka> przegladarka_;
  std::shared_ptr<PoleOpisu> opis_;
  std::shared_ptr<PoleTekstowe> celSzczegolowy_;
  std::shared_ptr<PoleWyboru> lista_;
  std::string cKRS_, cCelSzczegolowy_;
};

}  // namespace qv
