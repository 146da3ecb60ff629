#pragma once
// The register of VAT rates (StawkiVAT): which rates are in force on a day (the company's
// table STVAT, or the built-in two periods), the rates of the EU member states for the
// one-stop-shop documents, net/VAT splits, the document columns that hold each rate's amounts
// and their totals, and the choice fields in which a user picks a rate.
//
// A document stores a rate as a rate code, not as a percentage: 22, 7, 12, 3, 0 for the
// letters A to E whatever their percentage in the period, -1 exempt, -2 not subject, -3 without
// deduction (a column only), 81..84 the transitional codes that carry the previous period's
// rates of A, C, B and D, and 99 the technical 0% entry of a choice field.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/Eksport.h"
#include "platform/core/Data.h"
#include "platform/core/Liczba.h"

namespace vivevodo {

class PoleFormularza;

// One rate in force: letter, rate code, description, percentage, kind (2 taxed, 1 exempt,
// 0 not subject; a member state's row holds its percentage here), printed short text.
struct VIVEVODO_API WierszStawki {
  std::string litera;
  int kod = 0;
  std::string opis;
  qv::Liczba procent;
  qv::Liczba rodzaj;
  std::string opisKrotki;
  friend bool operator==(const WierszStawki&, const WierszStawki&) = default;
};

struct VIVEVODO_API OkresStawek {
  qv::Data od;
  bool przejsciowy = false;
  std::vector<WierszStawki> wiersze;
};

// The look-up arguments: the day (empty: today), a shift of the period index, whether the
// transitional rows stay, the document's transaction type (TYP_FAKT) and a member state.
struct VIVEVODO_API ArgumentyStawek {
  qv::Data data;
  int przesuniecie = 0;
  bool zPrzejsciowymi = true;
  int rodzajDokumentu = 0;
  std::string kraj;
};

// One part of a split: net, VAT, percentage.
struct VIVEVODO_API CzescPodzialu {
  qv::Liczba netto;
  qv::Liczba vat;
  qv::Liczba procent;
  friend bool operator==(const CzescPodzialu&, const CzescPodzialu&) = default;
};

class VIVEVODO_API StawkiVAT {
 public:
  // ---- rates by period
  static const std::vector<int>& wszystkieStawki();
  static std::vector<OkresStawek> StawkiPoczatkowe();
  // Reloads the periods from STVAT; the built-in table when it holds no record.
  static void wczytaj();
  // The rows in force (copies).
  static std::vector<WierszStawki> Stawki(const ArgumentyStawek& a = {});
  // Highest percentage + 100 × kind first; the argument is not changed.
  static std::vector<WierszStawki> Sort(std::vector<WierszStawki> wiersze);

  static qv::Liczba wartosc(int kod, const ArgumentyStawek& a = {});
  static qv::Liczba wartoscBrutto(int kod, const ArgumentyStawek& a = {});
  static qv::Liczba wartoscVAT(int kod, const ArgumentyStawek& a = {});
  static std::string opis(int kod, const ArgumentyStawek& a = {});
  static std::string opisKrotki(int kod, const ArgumentyStawek& a = {});
  static std::optional<int> StawkaWBazieDanych(const qv::Liczba& procent, const ArgumentyStawek& a = {});
  static std::vector<int> StawkiWBazieDanych(const qv::Liczba& procent, const ArgumentyStawek& a = {});
  static bool okresPrzejsciowy(const qv::Data& data = {}, int przesuniecie = 0);
  // The code in force on `doDnia` with the percentage that `kod` has on `odDnia`; a notice and
  // -2 when there is none.
  static int wDacie(int kod, const qv::Data& odDnia, const qv::Data& doDnia);

  // "12.50" -> "12.5", "10.00" -> "10"; a text without a point or comma unchanged.
  static std::string formatString(std::string_view tekst);
  // The percentage as text with no more decimals than it needs.
  static std::string StrTrim(const qv::Liczba& n);

  // ---- splits
  static std::optional<qv::Liczba> naPodstawieNettoIBrutto(const qv::Liczba& netto, const qv::Liczba& vat,
                                                          const ArgumentyStawek& a = {},
                                                          std::optional<qv::Liczba> tolerancja = std::nullopt);
  static std::optional<std::array<CzescPodzialu, 2>> jakoKombinacjaStawek(const qv::Liczba& netto, const qv::Liczba& vat,
                                                                        const ArgumentyStawek& a = {});

  // ---- document columns of the current record
  static std::string FieldNettoNazwa(const qv::Liczba& procent, const qv::Data& data = {});
  static std::string FieldVATNazwa(const qv::Liczba& procent, const qv::Data& data = {});
  static qv::Liczba FieldNetto(const qv::Liczba& procent, const qv::Data& data = {});
  static qv::Liczba FieldVAT(const qv::Liczba& procent, const qv::Data& data = {});
  // Without a value: the column's value; with one: written there (under the caller's lock of
  // the record). A code not in force gives the value as it came and writes nothing.
  static std::optional<qv::Liczba> FieldNettoSBD(int kod, const qv::Data& data = {},
                                                 std::optional<qv::Liczba> wartosc = std::nullopt);
  static std::optional<qv::Liczba> FieldVATSBD(int kod, const qv::Data& data = {},
                                               std::optional<qv::Liczba> wartosc = std::nullopt);
  // Totals of the current record, in złoty or, for a one-stop-shop document, converted from
  // its currency ("EUR": in euro). No value when the conversion has no rate.
  static std::optional<qv::Liczba> FieldTotalNetto(bool pomijajBezOdliczenia = false, bool pomijajNiePodlega = false,
                                                   bool pomijajZwolnione = false, std::string_view waluta = "   ");
  static std::optional<qv::Liczba> FieldTotalVat(std::string_view waluta = "   ");
  static std::optional<qv::Liczba> FieldTotalBrutto(bool pomijajBezOdliczenia = false, bool pomijajNiePodlega = false,
                                                    bool pomijajZwolnione = false, std::string_view waluta = "   ");
  static std::optional<qv::Liczba> FieldTotal(bool pomijajBezOdliczenia = false, bool pomijajNiePodlega = false,
                                              bool pomijajZwolnione = false, std::string_view waluta = "   ");

  // ---- choice fields
  // The rows of the choice list: the rates in force sorted, the not-subject row only where
  // the document kind has it, the technical 0% entry last when asked for. wypelnijPole,
  // wPoluZwijanym and zPolaZwijanego use this one list, so a position means the same row.
  static std::vector<WierszStawki> ListaWyboru(const ArgumentyStawek& a = {}, bool zTechniczna = false);
  static void wypelnijPole(PoleFormularza& pole, const ArgumentyStawek& a = {}, bool zTechniczna = false);
  // The position (from 1) of the code in the list; 1 when it is not there.
  static int wPoluZwijanym(int kod, const ArgumentyStawek& a = {}, bool zTechniczna = false);
  // The code at the position; 22 for no position (0); no value past the end of the list.
  static std::optional<int> zPolaZwijanego(int pozycja, const ArgumentyStawek& a = {}, bool zTechniczna = false);

  // ---- EU member states
  // The percentages in force in the member state (key, or a name) in the year and month.
  static std::vector<qv::Liczba> DlaKraju(std::string_view kraj, std::optional<int> rok = std::nullopt,
                                          std::optional<int> miesiac = std::nullopt);
  static std::vector<qv::Liczba> DlaKraju(std::string_view kraj, const qv::Data& data);
};

}  // namespace vivevodo
