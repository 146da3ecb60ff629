#pragma once
// Goods of the goods table TOWAR (Towar): which record an EAN-13 code, an index or a name
// denotes; the stock of a goods record passed on to the host's internet-shop list; the
// quantity and unit a goods name carries ("100 ML", "4x85g"); and the price per main unit
// (kilogram, metre, litre) of a goods line.

#include <optional>
#include <string>

#include "lib/Eksport.h"
#include "platform/core/Liczba.h"
#include "platform/core/XUnit.h"

namespace vivevodo {

struct VIVEVODO_API TowarZnaleziony {
  std::string magazyn;
  std::string index;
  friend bool operator==(const TowarZnaleziony&, const TowarZnaleziony&) = default;
};

struct VIVEVODO_API IloscJednostki {
  qv::Liczba ilosc;
  std::string jednostka;  // upper case in a quantity found in a name, lower case for a main unit
  friend bool operator==(const IloscJednostki&, const IloscJednostki&) = default;
};

class VIVEVODO_API Towar {
 public:
  // The first record found by the code, else by the index, else by the name; an empty
  // criterion is not searched.
  static std::optional<TowarZnaleziony> znajdz(const std::string& ean13, const std::string& index,
                                               const std::string& nazwa);
  // On the current goods record: passes its available stock (STAN − REZERWA) to the host's
  // internet-shop list when the company exchanges stock and the record is switched on for it.
  static void synchronizujStan();
  // On the current goods record: passes its gross price (CENA, or CENA2 for the second) with
  // its VAT rate to the internet-shop list when the company exchanges prices and the record is
  // switched on for that price. A net price is made gross at the rate of the day.
  static void synchronizujCene();
  static void synchronizujCene2();
  // The first quantity written with a unit in the name: {quantity, unit in upper case}.
  static std::optional<IloscJednostki> znajdzJednostekMiary(const std::string& nazwa);
  // {price per main unit, "kg" | "m" | "l"}: by the unit of measure itself when it is one of
  // mass, length or volume, else by the quantity in the name. Left out: the current record's
  // CENA, JM, NAZWA. None when neither gives a unit of the three kinds (or the name's quantity
  // is 0, leaving nothing to divide by).
  static std::optional<IloscJednostki> cenaZaJednostkeGlowna(const std::optional<qv::Liczba>& cena = std::nullopt,
                                                             const std::optional<std::string>& jm = std::nullopt,
                                                             const std::optional<std::string>& nazwa = std::nullopt);
};

// The goods' self-test: sample names and prices of the unit parsing and the price per main unit.
class VIVEVODO_API TowarXUnit : public qv::XUnit {
 public:
  std::string nazwa() const override { return "TowarXUnit"; }
  std::vector<Metoda> metody() override;
  bool znajdzJednostekMiary();
  bool cenaZaJednostkeGlowna();
};

}  // namespace vivevodo
