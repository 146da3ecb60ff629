#pragma once
// The public-benefit organisation wizard: an organisation picked in the dictionary of
// organisations (typing narrows the list by KRS number or name) and written, with the request
// for the amount and an optional specific purpose, into the 1.5 % request of one return of the
// set or of all returns that carry it.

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
  void DodajPowitanie();
  void OkreslPolaWFormularzu(int wpis = 0);
  bool WpiszDaneDoFormularza(const std::string& krs, const std::string& cel);
  // Every form the choice names: written, or (zapisz false) only whether each can be.
  bool WpiszDoFormularzy(const std::string& krs, const std::string& cel, bool zapisz);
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
