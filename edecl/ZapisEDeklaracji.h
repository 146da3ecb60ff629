#pragma once
// An e-declaration as the set file keeps it: the model (header, subjects, positions,
// attachments, remarks, names, texts, flags and the sending record with its signed document,
// status and UPO) as one XML text, without the XML document, the back references and the
// form data. Reading it back is strict: a damaged or foreign text gives no e-declaration and
// a reason, never a partial one; only the model's own classes are made, by a closed list of
// names, never a class named by the text.
//
// The restored object is an EDeklaracjaOdtworzona: it keeps the name of the form's class and
// the way the form's class wrote its document (the namespaces of the main return, the element
// and flags of an attachment), so that PoDeserializacji makes the same document again.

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

 private:
  friend class ZapisEDeklaracji;
  std::string klasa_ = "EDeklaracja";
  std::vector<std::pair<std::string, std::string>> przestrzenie_;  // of a main return
};

class ZapisEDeklaracji {
 public:
  // The text of the e-declaration (written after StworzXML, which fixes its layout).
  static std::string Zapisz(const EDeklaracja& edeklaracja);
  // The e-declaration of a text, its document made anew (PoDeserializacji); nullptr and the
  // reason in `blad` when the text is not one.
  static std::shared_ptr<EDeklaracjaOdtworzona> Odtworz(const std::string& tekst, std::string* blad = nullptr);

 private:
  static std::shared_ptr<EDeklaracjaOdtworzona> CzytajEDeklaracje(const XmlElement& element, int glebokosc);
};

}  // namespace qv
