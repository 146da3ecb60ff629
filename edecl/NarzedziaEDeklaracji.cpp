/*
 * Two independent helpers without shared state: one replaces unsuitable characters byte by byte,
 * the other joins the stack's frames into one line, innermost caller first.
 */
#include "edecl/NarzedziaEDeklaracji.h"

#include <execinfo.h>

#include <cstdlib>


namespace qv {

std::string NORMALIZUJNAZWEPLIKU(std::string_view nazwa) {
  std::string wynik;
  wynik.reserve(nazwa.size());
  for (char c : nazwa) {
    // Plain char may be signed: without the cast the bytes of UTF-8 letters would be negative and
    // count as control characters.
    unsigned char u = static_cast<unsigned char>(c);
    bool zly = u < 0x20 || u == 0x7f || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' ||
               c == '<' || c == '>' || c == '|';
    wynik += zly ? '_' : c;
  }
  if (wynik.empty() || wynik == "." || wynik == "..") wynik.assign(1, '_');
  return wynik;
}

std::string CALLSTACK() {
  void* adresy[32];
  int n = ::backtrace(adresy, 32);
  char** nazwy = ::backtrace_symbols(adresy, n);
  std::string wynik;
  if (nazwy == nullptr) return wynik;
  // Frame 0 is CALLSTACK itself.
  for (int i = 1; i < n; ++i) {
    if (!wynik.empty()) wynik += " <- ";
    wynik += nazwy[i];
  }
  std::free(nazwy);
  return wynik;
}

}  // namespace qv
