#pragma once
// An e-declaration as the set file keeps it: the model (header, subjects, positions,
// attachments, remarks, names, texts, flags, the fields a form's class keeps (PolaKlasy) and
// the sending record with its status, signed document, digest and UPO) as one XML text, without the XML document, the back references and the
// form data. Reading it back is strict: a damaged or foreign text gives no e-declaration and
// a reason, never a partial one; only the model's own classes are made, by a closed list of
// names, never a class named by the text.
//
// A main return whose class is known to the caller (the form's class, made for its form data)
// comes back as an object of that class, so that what the class does after the build (the
// reference number written into its form, its own document) works again; it is taken only
// when it writes the very document that was stored. Otherwise, and for attachments, the
// restored object is an EDeklaracjaOdtworzona: it keeps the name of the form's class and the
// way the form's class wrote its document (the namespaces of the main return, the element and
// flags of an attachment), so that PoDeserializacji makes the same document again.
//
// A signed document that carries authorisation data (the taxpayer's income) is never written:
// the record keeps the document's digest and reference number instead. Such a record that was
// signed but not yet sent comes back as not signed, to be signed again.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "edecl/EDeklaracja.h"

namespace qv {

class EDeklaracjaOdtworzona : public EDeklaracja {
 public:
  std::string NazwaKlasy() const override { return klasa_; }
  XmlElement StworzXML(const XmlElement& rodzic = XmlElement()) override;
  // The stored fields of the form's class, kept as read and written back unchanged.
  std::vector<PoleKlasy> PolaKlasy() override;

 private:
  friend class ZapisEDeklaracji;
  std::string klasa_ = "EDeklaracja";
  std::vector<std::pair<std::string, std::optional<std::string>>> polaKlasy_;
  std::vector<std::pair<std::string, std::string>> przestrzenie_;  // of a main return
};

class ZapisEDeklaracji {
 public:
  // An empty object of the class of that name for the e-declaration of that identifier, or
  // nullptr when the class or its form data are not there.
  using FabrykaKlasy = std::function<std::shared_ptr<EDeklaracja>(const std::string& klasa, const std::string& nazwaID)>;

  // The text of the e-declaration (written after StworzXML, which fixes its layout).
  static std::string Zapisz(const EDeklaracja& edeklaracja);
  // The e-declaration of a text, its document made anew (PoDeserializacji); nullptr and the
  // reason in `blad` when the text is not one.
  static std::shared_ptr<EDeklaracja> Odtworz(const std::string& tekst, std::string* blad = nullptr,
                                              const FabrykaKlasy& fabryka = {});

 private:
  static std::shared_ptr<EDeklaracja> CzytajEDeklaracje(const XmlElement& element, int glebokosc, const FabrykaKlasy* fabryka,
                                                        std::vector<std::string>* doPodpisu);
  static std::shared_ptr<EDeklaracja> OdtworzZElementu(const XmlElement& element, const FabrykaKlasy* fabryka,
                                                       std::vector<std::string>* doPodpisu);
};

}  // namespace qv
