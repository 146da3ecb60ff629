#pragma once
// The rules around the national e-invoice system KSeF (DurazodKSeF): whether the company works
// with it and from when it must, the kinds of documents issued outside it, the two document
// fields that a document's kind drives, the goods of an e-invoice line, whether a goods-
// received note may be made from an e-invoice, and the payment form an e-invoice names.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "lib/Eksport.h"
#include "platform/core/Data.h"
#include "platform/xml/XmlElement.h"

namespace vivevodo {

class PoleFormularza;

class VIVEVODO_API DurazodKSeF {
 public:
  static bool wlaczony();
  static bool obowiazuje(const qv::Data& dzien = {});
  // "OFF", "BFK", "DI": their texts; "" for any other code.
  static std::string opisWedlugTypu(std::string_view kod);
  static std::string ustalKSefTyp(bool nieFaktura);
  // {warehouse, index} of the goods found by EAN code, index or name, as the settings allow.
  static std::optional<std::pair<std::string, std::string>> znajdzTowar(std::string_view ean, std::string_view indeks,
                                                                        std::string_view nazwa);
  static bool moznaWystawicPZ(std::string_view nip);
  // `pole` is the field of the document's KSeF kind (none: nothing happens), `opis` its text.
  static void zmianaTypuDokumentuKseFWPolach(PoleFormularza* pole, PoleFormularza& opis, std::string_view kontekst = " ");
  // The invoice element of an e-invoice: its "/Faktura/Fa" (or "/Faktura/FakturaRR"), or the
  // element itself.
  static qv::XmlElement elementFA(const qv::XmlElement& xml);
  static qv::XmlElement elementFakturaRR(const qv::XmlElement& xml);
  static std::string ustalFormePlatnosci(const qv::XmlElement& xml);
  static std::string ustalFormePlatnosciFakturyRR(const qv::XmlElement& xml);
  // Whether "/Platnosc/PlatnoscInna" marks another payment form: its value is "1".
  static bool parsujWybor1(std::string_view wartosc);
};

}  // namespace vivevodo
