#pragma once
// One entry of a form's field table: the value of one official position (or one line of a
// position that holds several), kept apart from the screen. Entries are made only by
// FormularzDane::DodajPole while a form module declares its data model.

#include <optional>
#include <string>

#include "platform/core/Liczba.h"

namespace qv {

// Bindings of an entry (`nSumator`).
inline constexpr int kPoleStrony = 0;   // shown by field nPole of page nStrona
inline constexpr int kTylkoDane = -1;   // held in the data only
// k > 0: fed by summing sheet k, nPole numbering the field on that sheet.

class FormularzDanePole {
 public:
  // Absent decimals mean 2, an absent binding 0; explicit values (0, -1) are kept.
  FormularzDanePole(int strona, int pole, std::optional<int> ilMPPrzecinku = std::nullopt,
                    std::optional<int> sumator = std::nullopt);

  // The value to show and to use when a limit applies: the limit when it is not empty and
  // its numeric value is strictly less than the content's, else the content.
  const std::string& ZawartoscWidoczna() const;

  // The numeric values of the content and of the limit (WartoscLiczbowa of the text). A
  // calculation reads the same texts many times over, so each value is kept with the text it
  // was read from and read again only when that text has changed: the texts stay the one
  // truth, whoever writes them.
  //
  // A content the set file gave that is no number of the file's format ("12,50", "1e308") is
  // read as no number at all (0) for as long as it stays as the file gave it: a text read as a
  // number is never read in part. (The set's reader empties, and reports, such a content of an
  // amount field as it reads it.)
  Liczba WartoscZawartosci() const {
    if (!zPliku_.empty() && cZawartosc == zPliku_) [[unlikely]]
      return Liczba();
    return zawartosc_.wartosc(cZawartosc);
  }
  Liczba WartoscOgraniczenia() const { return ograniczenie_.wartosc(cOgraniczenie); }

  // The binding is the entry's for good, as its form module declared it: the form data keep
  // lists of their entries by binding (the fields of each page) that it must not outgrow.
  const int nStrona;
  const int nPole;
  std::string cZawartosc;
  std::string cOgraniczenie;  // empty: no limit; never negative
  int nIlMPPrzecinku;
  const int nSumator;

  // The content as the set file gave it (the set's reader only).
  void UstawZPliku(std::string tresc);
  // The content empty, the file's text forgotten.
  void WyczyscZPliku();
  // The content was written by the program (a calculation, a wizard): whatever it holds now is
  // no longer the file's text, even where it reads the same. True where that is a change.
  bool ZapisanaPrzezProgram() {
    if (zPliku_.empty()) [[likely]]
      return false;
    zPliku_.clear();
    return true;
  }
  bool MaTekstZPliku() const { return !zPliku_.empty(); }
  // The content, the cap and the file's text: equal texts, equal entries.
  struct Teksty {
    std::string zawartosc, ograniczenie, zPliku;
  };
  Teksty TekstyWpisu() const { return {cZawartosc, cOgraniczenie, zPliku_}; }
  bool TakieTeksty(const Teksty& t) const {
    return cZawartosc == t.zawartosc && cOgraniczenie == t.ograniczenie && zPliku_ == t.zPliku;
  }

 private:
  class Odczyt {
   public:
    const Liczba& wartosc(const std::string& tekst) const {
      if (tekst != tekst_) {
        wartosc_ = WartoscLiczbowa(tekst);
        tekst_ = tekst;
      }
      return wartosc_;
    }

   private:
    mutable std::string tekst_;  // "" reads as 0, so the empty start is already right
    mutable Liczba wartosc_;
  };
  Odczyt zawartosc_;
  Odczyt ograniczenie_;
  // The file's text when it is no number of the file's format (else empty: nearly always).
  std::string zPliku_;
};

}  // namespace qv
