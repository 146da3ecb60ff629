/*
 * Turns a data folder, year, identifier and code into the paths of a set's automatic files, in two
 * stages. Ustal judges the text alone, without touching the disk; PrzygotujKatalog takes its
 * result, makes the folder if allowed and checks where the paths really lead. Both give the reason
 * of a refusal through `powod`, which may be null.
 */
#include "forms/set/SciezkiZQ.h"

#include <algorithm>
#include <system_error>

#include "platform/core/Pliki.h"

namespace qv {

namespace fs = std::filesystem;

namespace {

bool odmow(std::string* powod, std::string tekst) {
  if (powod) *powod = std::move(tekst);
  return false;
}

// True when `p` is `baza` or lies below it (both absolute and normal).
bool wewnatrz(const fs::path& p, const fs::path& baza) {
  auto a = p.begin(), b = baza.begin();
  // Compares whole components, not characters: /dane/firma2 is not below /dane/firma. The end test
  // comes first, since `a` may run out before `b` and must not be dereferenced then.
  for (; b != baza.end(); ++a, ++b)
    if (a == p.end() || *a != *b) return false;
  return true;
}

}  // namespace

fs::path NormalizujKatalog(const fs::path& p) {
  if (p.empty()) return {};
  fs::path n = p.lexically_normal();
  // lexically_normal keeps a final slash, which would make /dane/x/ and /dane/x compare unequal;
  // the root "/" keeps its own.
  std::string s = n.string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return fs::path(s);
}

bool BezpiecznaNazwaPlikuZQ(const std::string& nazwa) {
  if (nazwa.empty() || nazwa.size() > 100 || nazwa.front() == '.' || nazwa.back() == '.') return false;
  return std::all_of(nazwa.begin(), nazwa.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '{' || c == '}' || c == '.';
  });
}

std::optional<PlikiZQ> PlikiZQ::Ustal(const std::string& katalogDanych, const std::string& rok, const std::string& uid,
                                      const std::string& kod, std::string* powod) {
  const fs::path k(katalogDanych);
  if (!k.is_absolute()) {
    odmow(powod, "katalog danych firmy nie jest pełną ścieżką (" + katalogDanych + ").");
    return std::nullopt;
  }
  // Looks at the path as given: normalising /dane/../etc first would leave /etc, with no ".." to
  // find.
  for (const auto& czesc : k)
    if (czesc == "..") {
      odmow(powod, "niedozwolony katalog danych firmy (" + katalogDanych + ").");
      return std::nullopt;
    }
  if (rok.size() != 4 || !std::all_of(rok.begin(), rok.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    odmow(powod, "niedozwolony rok zestawienia (" + rok + ").");
    return std::nullopt;
  }
  if (!BezpiecznaNazwaPlikuZQ(uid)) {
    odmow(powod, "niedozwolony identyfikator zestawienia (" + uid + ").");
    return std::nullopt;
  }
  if (!kod.empty() && !BezpiecznaNazwaPlikuZQ(kod)) {
    odmow(powod, "niedozwolony kod informacji (" + kod + ").");
    return std::nullopt;
  }
  PlikiZQ p;
  p.katalogDanych = NormalizujKatalog(k);
  p.katalog = p.katalogDanych / rok / "Yearender";
  p.glowny = p.katalog / (uid + ".pit");
  // Identifier A1 with code 000 gives "A1 000.pit"; neither part may hold a space, so the two stay
  // distinct.
  p.kodowy = kod.empty() ? p.glowny : p.katalog / (uid + " " + kod + ".pit");
  return p;
}

bool PlikiZQ::PrzygotujKatalog(const PlikiZQ& p, std::string* powod, bool utworz) {
  std::error_code blad;
  if (!fs::is_directory(p.katalog, blad)) {
    if (!utworz) return odmow(powod, "katalog " + p.katalog.string() + " nie istnieje.");
    fs::create_directories(p.katalog, blad);
    if (blad) return odmow(powod, "nie można utworzyć katalogu " + p.katalog.string() + ": " + OpisBleduSystemu(blad.value()));
  }
  // The base is resolved like the files, so a data folder itself reached through a link still
  // matches; weakly_canonical also accepts files not yet written.
  const fs::path baza = fs::weakly_canonical(p.katalogDanych, blad);
  if (blad) return odmow(powod, "nie można odczytać katalogu " + p.katalogDanych.string() + ": " + OpisBleduSystemu(blad.value()));
  for (const fs::path& f : {p.glowny, p.kodowy}) {
    const fs::path r = fs::weakly_canonical(f, blad);
    if (blad || !wewnatrz(r, baza)) return odmow(powod, "plik " + f.string() + " leży poza katalogiem danych firmy.");
  }
  return true;
}

}  // namespace qv
