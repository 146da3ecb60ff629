#pragma once
// The e-declaration model as the return set sees it: the set asks this service for the
// e-declaration of a form and for the one a stored text gives, and keeps what it is given.
// The program installs it in USLUGI_ZESTAWIENIA().edeklaracje.

#include <memory>
#include <string>
#include <vector>

#include "forms/set/EDeklaracjaZestawienia.h"

namespace qv {

class EDeklaracja;

// One e-declaration of the set, with its sending record, as the set reads it.
class EDeklaracjaWZestawieniu : public EDeklaracjaZestawienia, private WysylkaEDeklaracji {
 public:
  explicit EDeklaracjaWZestawieniu(std::shared_ptr<EDeklaracja> edeklaracja);
  // A stored document kept as it was, not as its form's class: `formularza` (made of the form's
  // class, never built) writes the record's reference number and status into the form, so that
  // a sent return stays locked and prints them whatever its document holds; `powod` says why
  // it was not matched.
  EDeklaracjaWZestawieniu(std::shared_ptr<EDeklaracja> edeklaracja, std::shared_ptr<EDeklaracja> formularza,
                          std::string powod);

  std::string cNazwaID() const override;
  bool lWykrytoZmiane() const override;
  void UstawWykrytoZmiane(bool zmiana) override;
  std::string TekstXML() const override;
  const WysylkaEDeklaracji* oWysylka() const override { return this; }
  void UsunNumerReferencyjny() override;
  void UzupelnijNumerReferencyjny() override;
  std::string Serializuj() const override;
  bool TylkoZFormularza() const override;
  std::string Niedopasowana() const override { return niedopasowana_; }

  const std::shared_ptr<EDeklaracja>& EDek() const { return e_; }

 private:
  std::string cPV_UPO() const override;
  bool CzyWyslana() const override;
  bool CzyWyslanaIPotwierdzona() const override;
  bool PodpisNieZostanieZapisany() const override;
  const EDeklaracjaWysylka* Rekord() const override;

  // Writes the record into the form through the form's own class (none: nothing to write).
  void NumerPrzezFormularz(bool usun);

  std::shared_ptr<EDeklaracja> e_;
  std::shared_ptr<EDeklaracja> formularza_;
  std::string niedopasowana_;
  // The change mark as the record came (read, or built): a filed return's record is written
  // with it, whatever the list's opening has worked out since.
  bool zmianaOdczytana_;
};

// A stored record holding, beside the return's own sending record (the one whose signed
// document is the record's document), another sending's: read as the return's e-declaration
// with its own sending record, which the list shows and whose receipt the set prints as for a
// record of one sending; the others are kept as the record held them and written back after
// it, so that no save drops them. An unchanged one is written back exactly as it was read.
class EDeklaracjaZInnymiWysylkami : public EDeklaracjaWZestawieniu {
 public:
  EDeklaracjaZInnymiWysylkami(std::shared_ptr<EDeklaracja> edeklaracja, std::string tekst, std::vector<std::string> inne,
                              std::vector<std::string> inneNumery, std::string uwaga);
  std::string Serializuj() const override;
  std::string UwagaOdczytu() const override { return uwaga_; }
  std::string UwagaDoListy() const override;

 private:
  std::string tekst_;
  std::vector<std::string> inne_, inneNumery_;
  std::string uwaga_;
  std::string wczytany_;  // the record of its own sending as read, written as the model writes it
};

// A stored record the model refuses (what its document holds is no document), kept as it was,
// whose sending record, read alone, is in a sent state: `formularza` (of its form's class, never built)
// writes that record's reference number and status into the form, so that a sent return
// stays locked and prints them, as a record read whole does.
class EDeklaracjaZachowanaZWysylka : public EDeklaracjaZachowana {
 public:
  EDeklaracjaZachowanaZWysylka(std::string tekst, std::string powod, std::shared_ptr<EDeklaracja> formularza)
      : EDeklaracjaZachowana(std::move(tekst), std::move(powod)), formularza_(std::move(formularza)) {}
  void UsunNumerReferencyjny() override;
  void UzupelnijNumerReferencyjny() override;
  std::optional<std::string> ZeznanieJakoWyslane() const override;
  // Made only of a sending record in a sent state.
  bool Wyslana() const override { return true; }

 private:
  std::shared_ptr<EDeklaracja> formularza_;
};

class SerwisEDeklaracjiModelu : public SerwisEDeklaracji {
 public:
  std::shared_ptr<EDeklaracjaZestawienia> Stworz(FormularzDane& fd) override;
  std::shared_ptr<EDeklaracjaZestawienia> StworzDoPorownania(FormularzDane& fd) override;
  // A stored text that gives no e-declaration is reported to the trace and kept unchanged
  // (EDeklaracjaZachowana), so that it is written back as it was.
  std::shared_ptr<EDeklaracjaZestawienia> Deserializuj(const std::string& tekst) override;
  // An e-declaration, main return or attachment, whose class is registered
  // (RejestrEDeklaracji), whose form data the set holds (by cNazwaID) and whose class is the
  // one of that form comes back as an object of that class; any other as the generic one.
  std::shared_ptr<EDeklaracjaZestawienia> DeserializujDlaFormularzy(const std::string& tekst, const FormularzEDeklaracji& formularz) override;
};

}  // namespace qv
