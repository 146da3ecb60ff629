/*
 * Reads fields of the current record that may be absent or empty and picks a substitute value.
 * TYP_FAKT and REJESTR let a numeric argument win and test with ISFIELDVAR before reading a field.
 * The V methods share one helper that weighs a field against its base field.
 */
#include "lib/basics/Pole.h"

#include <string_view>

#include "platform/core/Diagnostyka.h"
#include "platform/core/Tekst.h"
#include "platform/tables/ObszaryRobocze.h"

namespace vivevodo {

using qv::Wartosc;

namespace {

// Entries are three characters wide, padded with a blank, because REJESTR looks for the stored
// symbol as a substring of this list.
constexpr std::string_view kSymboleRejestru1 = "WZ |WZ+|KWZ|FA |FA+|KFA|ZO |PA |KPA|RA |KRA";

// The empty value of a field's type: 0, blanks, the empty date, false.
bool pusta(const Wartosc& w) {
  switch (w.rodzaj()) {
    case Wartosc::Rodzaj::Liczba: return w.liczba().zero();
    case Wartosc::Rodzaj::Tekst: return qv::Pusty(w.tekst());
    case Wartosc::Rodzaj::Data: return w.data().pusta();
    case Wartosc::Rodzaj::Logiczna: return !w.logiczna();
    default: return true;
  }
}

Wartosc zastepczy(const char* poleV, const char* pole) {
  auto v = qv::POLE(poleV);
  auto b = qv::POLE(pole);
  if (!v || !b) {
    qv::DIAGNOSTYKA().trace(std::string("Pole: brak pary pól ") + poleV + "/" + pole);
    return v.value_or(Wartosc());
  }
  // With V at 0 and the base at 4.25 the result is 4.25. When both are empty, V's own empty value
  // is returned.
  return pusta(*v) && !pusta(*b) ? *b : *v;
}

}  // namespace

Wartosc Pole::TYP_FAKT(const Wartosc& wartosc) {
  if (wartosc.jestLiczba()) return wartosc;
  if (qv::ISFIELDVAR("TYP_FAKT")) return qv::POLE("TYP_FAKT").value_or(Wartosc(0));
  return Wartosc(0);
}

Wartosc Pole::REJESTR(const Wartosc& wartosc) {
  if (wartosc.jestLiczba()) return wartosc;
  if (qv::ISFIELDVAR("REJESTR")) return qv::POLE("REJESTR").value_or(Wartosc(0));
  if (qv::ISFIELDVAR("SYMBOL")) {
    // The symbol as stored, trailing blanks included: "FA " is a sales symbol, "FAK" is not.
    std::string symbol = qv::POLE("SYMBOL").value_or(Wartosc()).jakoTekst();
    return Wartosc(kSymboleRejestru1.find(symbol) != std::string_view::npos ? 1 : 5);
  }
  return Wartosc(0);
}

Wartosc Pole::KURSV() { return zastepczy("KURSV", "KURS"); }
Wartosc Pole::TABELAV() { return zastepczy("TABELAV", "TABELA"); }
Wartosc Pole::TABELA_DV() { return zastepczy("TABELA_DV", "TABELA_D"); }

}  // namespace vivevodo
