#pragma once
// The e-declaration model as the return set sees it: the set asks this service for the
// e-declaration of a form and for the one a stored text gives, and keeps what it is given.
// The program installs it in USLUGI_ZESTAWIENIA().edeklaracje.

#include <memory>
#include <string>

#include "forms/set/EDeklaracjaZestawienia.h"

namespace qv {

class EDeklaracja;

// One e-declaration of the set, with its sending record, as the set reads it.
class EDeklaracjaWZestawieniu : public EDeklaracjaZestawienia, private WysylkaEDeklaracji {
 public:
  explicit EDeklaracjaWZestawieniu(std::shared_ptr<EDeklaracja> edeklaracja) : e_(std::move(edeklaracja)) {}

  std::string cNazwaID() const override;
  bool lWykrytoZmiane() const override;
  void UstawWykrytoZmiane(bool zmiana) override;
  std::string TekstXML() const override;
  const WysylkaEDeklaracji* oWysylka() const override { return this; }
  void UsunNumerReferencyjny() override;
  void UzupelnijNumerReferencyjny() override;
  std::string Serializuj() const override;
  bool TylkoZFormularza() const override;

  const std::shared_ptr<EDeklaracja>& EDek() const { return e_; }

 private:
  std::string cPV_UPO() const override;
  bool CzyWyslana() const override;
  bool CzyWyslanaIPotwierdzona() const override;
  bool PodpisNieZostanieZapisany() const override;
  const EDeklaracjaWysylka* Rekord() const override;

  std::shared_ptr<EDeklaracja> e_;
};

class SerwisEDeklaracjiModelu : public SerwisEDeklaracji {
 public:
  std::shared_ptr<EDeklaracjaZestawienia> Stworz(FormularzDane& fd) override;
  // A stored text that gives no e-declaration is reported to the trace and kept unchanged
  // (EDeklaracjaZachowana), so that it is written back as it was.
  std::shared_ptr<EDeklaracjaZestawienia> Deserializuj(const std::string& tekst) override;
  // An e-declaration, main return or attachment, whose class is registered
  // (RejestrEDeklaracji), whose form data the set holds (by cNazwaID) and whose class is the
  // one of that form comes back as an object of that class; any other as the generic one.
  std::shared_ptr<EDeklaracjaZestawienia> DeserializujDlaFormularzy(const std::string& tekst, const FormularzEDeklaracji& formularz) override;
};

}  // namespace qv
