#pragma once
// What the return set needs of an e-declaration and of the e-declaration model that builds,
// writes and rebuilds them. The e-declaration classes (edecl/, the form modules) implement
// EDeklaracjaZestawienia; the model installs a SerwisEDeklaracji in UslugiZestawienia.
//
// Until a model is installed the set still keeps every e-declaration it reads from a file:
// each stored text is held as it was (EDeklaracjaZachowana) and written back unchanged, so
// opening and saving a set never drops its signed or sent e-declarations.

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace qv {

class FormularzDane;
class EDeklaracjaWysylka;

// The sending record of an e-declaration (EDeklaracjaWysylka), as far as the set reads it.
class WysylkaEDeklaracji {
 public:
  virtual ~WysylkaEDeklaracji() = default;
  // The received UPO as XML text; empty until one was received and accepted.
  virtual std::string cPV_UPO() const = 0;
  // Status 2 (sent), 4 (confirmed) or 5 (sent outside the program).
  virtual bool CzyWyslana() const = 0;
  // Status 4 or 5.
  virtual bool CzyWyslanaIPotwierdzona() const = 0;
  // Signed, but the set file keeps it unsigned (its document carries authorisation data,
  // whose income amount is never stored): after reopening it must be signed again.
  virtual bool PodpisNieZostanieZapisany() const = 0;
  // The sending record itself, for what a receipt's printout judges besides the receipt (the
  // environment it went to, its number and the digest of the document sent); null where the
  // set holds none.
  virtual const EDeklaracjaWysylka* Rekord() const = 0;
};

class EDeklaracjaZestawienia {
 public:
  virtual ~EDeklaracjaZestawienia() = default;

  // The identifier of the form it was built from (FormularzDane::PobierzNazweIDEDeklaracji).
  virtual std::string cNazwaID() const = 0;
  // Set by the set's update when the kept e-declaration no longer matches its form.
  virtual bool lWykrytoZmiane() const = 0;
  virtual void UstawWykrytoZmiane(bool zmiana) = 0;
  // The text of the built XML document (oXMLDocument:save()).
  virtual std::string TekstXML() const = 0;
  // The sending record, or nullptr when it has none.
  virtual const WysylkaEDeklaracji* oWysylka() const = 0;
  // Clears the reference number and status written into the return's form data.
  virtual void UsunNumerReferencyjny() = 0;
  // Writes the gateway's reference number and status into the return's form data.
  virtual void UzupelnijNumerReferencyjny() = 0;
  // The text that stands for this e-declaration in the set content: without the link to
  // its form data; the same text for an unchanged e-declaration.
  virtual std::string Serializuj() const = 0;
  // Holds nothing but what its form gives: built, never signed, never sent, no receipt. Such
  // a document is built again whenever it is needed, so building it changes nothing the user
  // could lose.
  virtual bool TylkoZFormularza() const { return false; }
  // Why the stored document could not be matched to its form (no form of the set is its own,
  // or its form's class writes another document than the one kept, which is then kept as it
  // was): damage the set's opening names. Empty when it was matched, or nobody tried.
  virtual std::string Niedopasowana() const { return {}; }
  // What the set's opening says of a record it read as its return's e-declaration, beside which
  // the stored record holds more (another sending's record, kept as it was); "" nothing.
  virtual std::string UwagaOdczytu() const { return {}; }
  // The same for the e-declarations list, in a few words; "" nothing.
  virtual std::string UwagaDoListy() const { return {}; }
  // A stored record kept as it was, not read as its return's e-declaration, that holds its
  // return as sent all the same: its sending record, read alone, is in a sent state, or no
  // sending state can be read from it at all (it may be the record of a return signed or sent,
  // and a file may lower, never raise, what the program shows). The identifier of the return
  // its text names; "" when none can be read from it. nullopt for every other record.
  virtual std::optional<std::string> ZeznanieJakoWyslane() const { return std::nullopt; }
  // The record of a return filed: its sending record says sent, confirmed or sent outside the
  // program (read whole, or read alone from a record kept as stored). What the office holds,
  // with a signed document, reference number and receipt nothing can make again: building the
  // e-declarations anew keeps it as it is.
  virtual bool Wyslana() const {
    const WysylkaEDeklaracji* w = oWysylka();
    return w && w->CzyWyslana();
  }
};

class SerwisEDeklaracji {
 public:
  virtual ~SerwisEDeklaracji() = default;
  // A new e-declaration of the form (FormularzDane::StworzEDeklaracje), or nullptr (the model
  // tells the user why).
  virtual std::shared_ptr<EDeklaracjaZestawienia> Stworz(FormularzDane& fd) = 0;
  // The document the form gives now, for comparison with a filed return's record only: made
  // also where the return cannot be filed as it stands, nothing said
  // (FormularzDane::StworzEDeklaracjeDoPorownania). By default the e-declaration itself.
  virtual std::shared_ptr<EDeklaracjaZestawienia> StworzDoPorownania(FormularzDane& fd) { return Stworz(fd); }
  // The e-declaration rebuilt from its stored text, or nullptr when the text gives none.
  virtual std::shared_ptr<EDeklaracjaZestawienia> Deserializuj(const std::string& tekst) = 0;
  // The same, for a set whose form data are read already: `formularz` finds the form data of
  // an e-declaration identifier (nullptr when the set has none), so that the e-declaration
  // can come back as its form's own class. By default the form data are not used.
  using FormularzEDeklaracji = std::function<FormularzDane*(const std::string& nazwaID)>;
  virtual std::shared_ptr<EDeklaracjaZestawienia> DeserializujDlaFormularzy(const std::string& tekst, const FormularzEDeklaracji& formularz) {
    (void)formularz;
    return Deserializuj(tekst);
  }
};

// A stored e-declaration held as its text while no e-declaration model is installed. It
// answers nothing of its own (no identifier, no sending record) and is written back as read.
class EDeklaracjaZachowana : public EDeklaracjaZestawienia {
 public:
  // `powod`: why the model did not read the record (its form named), for the notice of the
  // set's opening; empty when nobody tried (no model installed).
  // `zeznanie`: for a record from which no sending state can be read, the identifier of the
  // return its text names ("" none), so that the return stays held as sent.
  explicit EDeklaracjaZachowana(std::string tekst, std::string powod = {},
                                std::optional<std::string> zeznanie = std::nullopt)
      : tekst_(std::move(tekst)), powod_(std::move(powod)), zeznanie_(std::move(zeznanie)) {}
  const std::string& Powod() const { return powod_; }
  std::optional<std::string> ZeznanieJakoWyslane() const override { return zeznanie_; }
  std::string cNazwaID() const override { return {}; }
  bool lWykrytoZmiane() const override { return zmiana_; }
  void UstawWykrytoZmiane(bool zmiana) override { zmiana_ = zmiana; }
  std::string TekstXML() const override { return {}; }
  const WysylkaEDeklaracji* oWysylka() const override { return nullptr; }
  void UsunNumerReferencyjny() override {}
  void UzupelnijNumerReferencyjny() override {}
  std::string Serializuj() const override { return tekst_; }

 private:
  std::string tekst_;
  std::string powod_;
  std::optional<std::string> zeznanie_;
  bool zmiana_ = false;
};

}  // namespace qv
