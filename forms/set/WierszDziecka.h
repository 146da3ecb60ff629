#pragma once
// One child of the return set: who the child is, the months in which each parent claims the
// child relief, the limits, and what the relief computation assigned to each parent.
//
// In the set's value list a row is an array of 14 items in the order of the members below:
// four texts, each parent's months as 12 logicals, the three limits as pairs (the proposed
// number, the entered number or no value), the four amounts and the certificate. Rows written
// by earlier programs have 13 items (no certificate) and read with false for it. A stored row
// of any other shape reads every item it lacks, or holds in another kind, as the item's empty
// value (a month not ticked, 0, no entered limit, ""), and is written back as it was read but
// for the items changed since, and those the relief computation wrote.

#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "forms/set/NaOsobe.h"
#include "platform/core/Data.h"
#include "platform/core/Liczba.h"
#include "platform/core/Wartosc.h"

namespace qv {

// A limit of the child relief: the one the program proposes and the one the user entered.
struct LimitDziecka {
  Liczba proponowany;               // "Limit proponowany", computed
  std::optional<Liczba> faktyczny;  // "Faktyczny limit": only a number replaces the proposal
  Liczba wMocy() const { return faktyczny ? *faktyczny : proponowany; }
  friend bool operator==(const LimitDziecka&, const LimitDziecka&) = default;
};

class WierszDziecka {
 public:
  static constexpr std::size_t kElementow = 14;
  using Miesiace = std::array<bool, 12>;  // January to December

  std::string imie;                  // trimmed
  std::string nazwisko;              // trimmed
  std::string pesel;                 // trimmed
  std::string dataUrodzenia;         // eight digits: day, month, year; or ""
  NaOsobe<Miesiace> miesiace;        // the months each parent claims the relief for
  LimitDziecka limit;                // for the child as a whole
  NaOsobe<LimitDziecka> limitOsoby;  // each parent's limit for the child
  NaOsobe<Liczba> przydzielone;      // the relief for the child assigned to each parent
  NaOsobe<Liczba> odliczone;         // the part of it each parent's tax can take
  bool orzeczenie = false;           // disability certificate ("Orz. o niepełnosprawn.")

  // A new row: empty texts, every month ticked, limits 0 with nothing entered, amounts 0.
  WierszDziecka();

  // The number of months parent `osoba` claims the relief for.
  int IleMiesiecy(int osoba) const;

  // The months of the tax year the child's birth date leaves to the relief: from the month
  // of birth on, and up to the month the child turns 25 unless it has the disability
  // certificate. The date is the row's own, else the PESEL's; with neither every month.
  Miesiace MiesiaceMozliwe() const;
  // The months parent `osoba` claims that count: ticked and left by the birth date.
  Miesiace MiesiaceLiczone(int osoba) const;
  int IleMiesiecyLiczonych(int osoba) const;
  // The months ticked for either parent (`osob` 1: the taxpayer alone) that the birth date
  // rules out.
  Miesiace MiesiaceWykluczone(int osob) const;
  // Those months named ("styczeń, luty"; "" where there are none), why the date rules them
  // out ("przed urodzeniem", or past the 25th birthday), and both: "styczeń, luty (przed
  // urodzeniem)".
  std::string NazwyMiesiecyWykluczonych(int osob) const;
  std::string PowodWykluczenia() const;
  std::string OpisMiesiecyWykluczonych(int osob) const;
  // The child as a message names it: its name, else its place in the list (from 1).
  std::string Nazwa(std::size_t nr) const;
  static std::string Nazwa(const std::string& imie, const std::string& nazwisko, std::size_t nr);
  // The first name and the surname of a stored row, as Odczytaj reads them.
  static std::pair<std::string, std::string> ImieINazwiskoZapisanego(const Wartosc& zapisany);
  // The child's birth date: the row's own, else the PESEL's, else the empty date. Read once
  // for the texts it comes from: the relief asks for it on every computation.
  Data DataUrodzeniaDziecka() const;

  static constexpr std::array<const char*, 12> kNazwyMiesiecy{
      "styczeń", "luty", "marzec", "kwiecień", "maj", "czerwiec", "lipiec", "sierpień", "wrzesień", "październik",
      "listopad", "grudzień"};

  static WierszDziecka Odczytaj(const Wartosc& zapisany);
  Wartosc Zapisz() const;
  // How many items the stored row has: 14 for a row made here or read in the layout, another
  // number for a row of another shape, 0 for a stored value that is no array at all.
  std::size_t Elementow() const;
  // The relief computation writes the proposed limits and the four amounts (for one person
  // neither the spouse's proposed limit nor the spouse's deducted part): they are stored in
  // the layout's kinds even where a row of another shape held the same value otherwise.
  void ZapisanoObliczenie(int osob);

  // Equal when stored alike.
  friend bool operator==(const WierszDziecka& a, const WierszDziecka& b) { return a.Zapisz() == b.Zapisz(); }
  // The same data item for item, whatever kinds the stored row held them in: what the relief
  // computation reads and writes.
  bool TeSameDane(const WierszDziecka& b) const {
    return orzeczenie == b.orzeczenie && miesiace == b.miesiace && limit == b.limit && limitOsoby == b.limitOsoby &&
           przydzielone == b.przydzielone && odliczone == b.odliczone && dataUrodzenia == b.dataUrodzenia &&
           pesel == b.pesel && imie == b.imie && nazwisko == b.nazwisko;
  }

 private:
  Wartosc element(std::size_t i) const;  // item i (1..14) in the layout's kinds

  // The birth date last read and the two texts it was read from.
  struct OdczytanaData {
    std::string dataUrodzenia, pesel;
    Data data;
    bool odczytana = false;
  };
  mutable OdczytanaData odczytanaData_;

  std::optional<Wartosc> zapisany_;            // the row as read; none for a row made here
  std::array<Wartosc, kElementow> odczytane_;  // its items as read, in the layout's kinds
  std::bitset<kElementow> obliczone_;
};

using WierszeDzieci = std::vector<WierszDziecka>;

}  // namespace qv
