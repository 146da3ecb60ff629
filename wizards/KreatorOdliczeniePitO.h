#pragma once
// The base of the wizards whose data end on a PIT/O copy: it lists, per person, the main
// returns of the set that can carry the relief (PIT-28, PIT-36, PIT-36L, PIT-37), ends with a
// notice when there is none, asks to which one the relief goes where a list holds more than
// one, and at the end finds (or adds) the PIT/O copy of the chosen return.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "wizards/KreatorF.h"

namespace qv {

class FormularzDane;
class PoleWyboru;

class KreatorOdliczeniePitO : public KreatorF {
 public:
  explicit KreatorOdliczeniePitO(const OtoczenieKreatorow& o) : KreatorF(o) {}

  // The lists of returns, list 1 and 2 (osobno: one per person; else one common list).
  const std::vector<FormularzDane*>& aWszystkieFormularze(int lista) const {
    return wszystkie_[static_cast<std::size_t>(lista - 1)];
  }
  void UaktualnijListeFormularzy();
  void PitODoKtoregoFormularza();
  void PitODoKtoregoFormularzaDlaPodatnika();
  void PitODoKtoregoFormularzaDlaMalzonka();
  void NieMaJakOdliczyc();
  // The step after the choice: the subclass's own first step.
  virtual void MoznaOdliczyc() {}
  // The PIT/O copy `nr` of the return chosen in list `lista`; added when missing and allowed.
  FormularzDane* WybierzPitO(bool mozeDodac = false, int lista = 1, int nr = 1);
  // The return chosen in list `lista` (the only one where the list holds one); nothing added.
  FormularzDane* WybranyFormularz(int lista = 1);
  virtual bool CzyUwzgledniacPit28() const { return true; }
  virtual std::string NazwaOdliczeniaPrzyWyborzeFormularza() const { return "odliczenie"; }
  // The lines that warn, before "Dalej", that a return carries the PIT/O but cannot take the
  // relief itself; none when it can. A choice starts on the first return that can.
  virtual std::vector<std::string> UwagaBezOdliczenia(const FormularzDane&) const { return {}; }

  PoleWyboru* wybor() const { return wybor_.get(); }

 protected:
  // The frame and the lists; false (nothing opened) without a set or when it was sent.
  bool Inicjuj(std::string tytul, Rozmiar rozmiar, std::string naglowek, bool osobno);

 private:
  bool PitODoKtoregoFormularzaDla(int lista, const std::string& id, std::function<void()> odbuduj);
  // The page's warnings for the returns of list `lista` that cannot take the relief.
  void UwagiWyboru(int lista);
  FormularzDane* PitOZwrotu(FormularzDane& r, bool mozeDodac, int nr);

  bool lOsobno_ = false;
  std::array<std::vector<FormularzDane*>, 2> wszystkie_;
  std::array<std::vector<FormularzDane*>, 2> zPitO_;
  // The names offered in each list's choice, in list order.
  std::array<std::vector<std::string>, 2> nazwy_;
  std::shared_ptr<PoleWyboru> wybor_;
};

}  // namespace qv
