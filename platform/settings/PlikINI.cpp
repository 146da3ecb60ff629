/*
 * Keeps an INI file as a list of sections, each a list of lines in file order, so that a changed
 * value leaves the rest of the text in place. wczytaj fills the list through zTekstu, the lookups
 * and ustaw work on it in memory, and zapisz writes what tekst builds. Lookups take the first
 * match, so a repeated section or key is hidden behind the earlier one.
 */
#include "platform/settings/PlikINI.h"

#include <algorithm>
#include <system_error>

#include "platform/core/Pliki.h"

namespace qv {

namespace {

constexpr std::size_t kMaksRozmiar = 16u * 1024u * 1024u;

// Folds A to Z only and compares other bytes exactly, so "Ą" and "ą" in UTF-8 stay different.
bool rowneBezWielkosci(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto ma = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (ma(a[i]) != ma(b[i])) return false;
  }
  return true;
}

std::string_view obetnij(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r')) t.remove_suffix(1);
  return t;
}

// Doubling the backslash keeps a literal "\n" apart from a line end: C:\new is stored as C:\\new,
// and odkoduj takes the pair first, so the "n" after it stays a letter.
std::string zakoduj(std::string_view w) {
  std::string z;
  z.reserve(w.size());
  for (char c : w) {
    if (c == '\\') z += "\\\\";
    else if (c == '\n') z += "\\n";
    else if (c == '\r') z += "\\r";
    else z += c;
  }
  return z;
}

std::string odkoduj(std::string_view w) {
  std::string z;
  z.reserve(w.size());
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (w[i] == '\\' && i + 1 < w.size()) {
      char n = w[i + 1];
      // An unknown pair such as "\S", or a lone backslash at the end, is kept as it stands, so a
      // path written by hand as C:\Skan reads unchanged.
      if (n == '\\' || n == 'n' || n == 'r') {
        z += n == 'n' ? '\n' : n == 'r' ? '\r' : '\\';
        ++i;
        continue;
      }
    }
    z += w[i];
  }
  return z;
}

}  // namespace

bool PlikINI::wczytaj() {
  sekcje_.clear();
  nieczytelny_ = false;
  std::error_code ec;
  if (!std::filesystem::exists(plik_, ec)) return !ec;
  auto tresc = CzytajPlik(plik_, kMaksRozmiar);
  if (!tresc) {
    // The section list is empty here, so writing it would wipe the file; the flag makes zapisz
    // refuse.
    nieczytelny_ = true;
    return false;
  }
  zTekstu(*tresc);
  return true;
}

void PlikINI::zTekstu(std::string_view tekst) {
  sekcje_.clear();
  // The unnamed section comes first, so sekcje_.back() below is valid even when the text has no
  // header.
  sekcje_.push_back({"", {}});
  while (!tekst.empty()) {
    std::size_t k = tekst.find('\n');
    std::string_view linia = tekst.substr(0, k);
    // A final line without '\n' empties the rest and ends the loop; a final '\n' adds no blank
    // line.
    tekst = k == std::string_view::npos ? std::string_view{} : tekst.substr(k + 1);
    std::string_view o = obetnij(linia);
    if (o.size() >= 2 && o.front() == '[' && o.back() == ']') {
      sekcje_.push_back({std::string(o.substr(1, o.size() - 2)), {}});
      continue;
    }
    Linia l;
    auto rowna = o.find('=');
    // The first '=' divides the line: "a = b=c" gives key "a" and value "b=c". A line with nothing
    // before '=' gets no key and is kept only as raw text.
    if (!o.empty() && o.front() != ';' && o.front() != '#' && rowna != std::string_view::npos &&
        !obetnij(o.substr(0, rowna)).empty()) {
      l.klucz = std::string(obetnij(o.substr(0, rowna)));
      l.wartosc = odkoduj(obetnij(o.substr(rowna + 1)));
    }
    // The raw line loses its carriage return, so a file with CRLF ends is written back with '\n'
    // alone.
    if (linia.ends_with('\r')) linia.remove_suffix(1);
    l.surowa = std::string(linia);
    sekcje_.back().linie.push_back(std::move(l));
  }
}

std::string PlikINI::tekst() const {
  std::string t;
  for (const auto& s : sekcje_) {
    // The first section's header is left out only while its name is empty; a later "[]" header is
    // written back.
    if (!s.nazwa.empty() || &s != &sekcje_.front()) t += "[" + s.nazwa + "]\n";
    for (const auto& l : s.linie) {
      // Unchanged lines go out as read, with their own spacing and escapes; only changed or new
      // ones are rebuilt as key=value.
      if (l.klucz.empty() || !l.zmieniona) t += l.surowa + "\n";
      else t += l.klucz + "=" + zakoduj(l.wartosc) + "\n";
    }
  }
  return t;
}

bool PlikINI::zapisz(std::string* blad) const {
  if (nieczytelny_) {
    if (blad) *blad = "Plik " + plik_.string() + " nie dał się odczytać; nie zostanie nadpisany.";
    return false;
  }
  std::error_code ec;
  if (plik_.has_parent_path()) std::filesystem::create_directories(plik_.parent_path(), ec);
  return ZapiszPlikAtomowo(plik_, tekst(), blad);
}

PlikINI::Sekcja* PlikINI::znajdz(std::string_view sekcja) {
  for (auto& s : sekcje_)
    if (rowneBezWielkosci(s.nazwa, sekcja)) return &s;
  return nullptr;
}

const PlikINI::Sekcja* PlikINI::znajdz(std::string_view sekcja) const {
  for (const auto& s : sekcje_)
    if (rowneBezWielkosci(s.nazwa, sekcja)) return &s;
  return nullptr;
}

std::optional<std::string> PlikINI::czytaj(std::string_view sekcja, std::string_view klucz) const {
  // A key stored with nothing after '=' yields an empty string, not nullopt, so the default is not
  // used for it.
  if (const Sekcja* s = znajdz(sekcja))
    for (const auto& l : s->linie)
      if (!l.klucz.empty() && rowneBezWielkosci(l.klucz, klucz)) return l.wartosc;
  return std::nullopt;
}

std::string PlikINI::czytaj(std::string_view sekcja, std::string_view klucz, std::string_view domyslna) const {
  auto w = czytaj(sekcja, klucz);
  return w ? *w : std::string(domyslna);
}

bool PlikINI::czytajLogiczna(std::string_view sekcja, std::string_view klucz, bool domyslna) const {
  auto w = czytaj(sekcja, klucz);
  if (!w) return domyslna;
  std::string_view v = obetnij(*w);
  if (v == "1" || rowneBezWielkosci(v, "true") || rowneBezWielkosci(v, "tak") || rowneBezWielkosci(v, ".T."))
    return true;
  if (v == "0" || rowneBezWielkosci(v, "false") || rowneBezWielkosci(v, "nie") || rowneBezWielkosci(v, ".F."))
    return false;
  // A word outside both lists counts as no setting: " TAK " gives true, but "yes" gives the
  // caller's default.
  return domyslna;
}

void PlikINI::ustaw(std::string_view sekcja, std::string_view klucz, std::string_view wartosc) {
  // Nothing has been parsed yet (a new object or a missing file), so the unnamed section is put in
  // front, where tekst writes it without a header.
  if (sekcje_.empty()) sekcje_.push_back({"", {}});
  Sekcja* s = znajdz(sekcja);
  if (!s) {
    sekcje_.push_back({std::string(sekcja), {}});
    s = &sekcje_.back();
  }
  for (auto& l : s->linie)
    if (!l.klucz.empty() && rowneBezWielkosci(l.klucz, klucz)) {
      l.wartosc = std::string(wartosc);
      l.zmieniona = true;
      return;
    }
  // New keys go after the section's last key line, before trailing blank lines.
  auto po = std::find_if(s->linie.rbegin(), s->linie.rend(), [](const Linia& l) { return !l.klucz.empty(); });
  // base() of the reverse iterator points just past the last key line: for a, blank, b, comment
  // the new line lands at index 3. In a section without keys it goes to the very start. It is
  // marked as changed because it has no raw text to write.
  s->linie.insert(po.base(), Linia{"", std::string(klucz), std::string(wartosc), true});
}

void PlikINI::ustawLogiczna(std::string_view sekcja, std::string_view klucz, bool wartosc) {
  ustaw(sekcja, klucz, wartosc ? "1" : "0");
}

void PlikINI::usun(std::string_view sekcja, std::string_view klucz) {
  if (Sekcja* s = znajdz(sekcja))
    std::erase_if(s->linie, [&](const Linia& l) { return !l.klucz.empty() && rowneBezWielkosci(l.klucz, klucz); });
}

std::vector<std::string> PlikINI::klucze(std::string_view sekcja) const {
  std::vector<std::string> k;
  if (const Sekcja* s = znajdz(sekcja))
    for (const auto& l : s->linie)
      if (!l.klucz.empty()) k.push_back(l.klucz);
  return k;
}

}  // namespace qv
