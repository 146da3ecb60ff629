/*
 * Judges a parsed XML document against a compact text model of its schema and answers Zgodny,
 * Niezgodny or Niepewny. ModelDlaSchematu loads the model file through odczytaj, keeps it in a
 * cache under a mutex and compares the digests of the schema files at each call. OcenWedlugModelu
 * then walks the tree from the root: attributes, the layout of the children, each child in turn,
 * and last the uniqueness rules. The formats of zapisz and odczytaj must stay in step field by
 * field, and what the model cannot decide has to end as Niepewny, not as a guess.
 */
#include "platform/xml/ModelSchematu.h"

#include <fcntl.h>
#include <libxml/tree.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bitset>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace qv {

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------------------------
// Patterns: the part of the XSD regular expressions the official schemas use (characters,
// \d, '.', classes of characters and ranges, groups, alternatives, ?, *, +, {n}, {n,}, {n,m}),
// matched over ASCII text only. Anything else is not read, and its type is not modelled.

struct WzorzecXsd {
  // Znaki takes one character out of `znaki`; Powtorzenie uses min, max and exactly one child; the
  // other two use just `dzieci`. A pattern without '|' is still an Alternatywa, with a single
  // branch.
  enum class Rodzaj { Znaki, Sekwencja, Alternatywa, Powtorzenie };
  Rodzaj rodzaj = Rodzaj::Sekwencja;
  std::bitset<128> znaki;
  std::vector<WzorzecXsd> dzieci;
  int min = 1, max = 1;  // -1: unbounded
};

namespace {

// A recursive descent: alternatywa calls galaz, which calls kawalek, which calls atom, and atom
// comes back to alternatywa for a group. They share the cursor i_, and each leaves it on the first
// character it did not read. Whatever cannot be read throws.
class CzytnikWzorca {
 public:
  explicit CzytnikWzorca(std::string_view w) : w_(w) {}
  WzorzecXsd czytaj() {
    WzorzecXsd r = alternatywa();
    // galaz also stops at ')', so a closing bracket without its opening one is left over here:
    // "a)b" stops at index 1 of 3 and is refused.
    if (i_ != w_.size()) throw std::runtime_error("wzorzec");
    return r;
  }

 private:
  bool koniec() const { return i_ >= w_.size(); }
  char biezacy() const { return w_[i_]; }
  [[noreturn]] static void blad() { throw std::runtime_error("wzorzec"); }

  WzorzecXsd alternatywa() {
    WzorzecXsd a;
    a.rodzaj = WzorzecXsd::Rodzaj::Alternatywa;
    a.dzieci.push_back(galaz());
    while (!koniec() && biezacy() == '|') {
      ++i_;
      a.dzieci.push_back(galaz());
    }
    return a;
  }
  // A branch may be empty: "a|" gives a second Sekwencja without children, which matches the empty
  // text.
  WzorzecXsd galaz() {
    WzorzecXsd s;
    s.rodzaj = WzorzecXsd::Rodzaj::Sekwencja;
    while (!koniec() && biezacy() != '|' && biezacy() != ')') s.dzieci.push_back(kawalek());
    return s;
  }
  int liczba() {
    if (koniec() || biezacy() < '0' || biezacy() > '9') blad();
    long v = 0;
    while (!koniec() && biezacy() >= '0' && biezacy() <= '9') {
      v = v * 10 + (biezacy() - '0');
      // Tested after each digit, so v cannot overflow on a long run of digits; 10000 passes and
      // 10001 does not.
      if (v > 10000) blad();
      ++i_;
    }
    return static_cast<int>(v);
  }
  // Takes one atom and at most one quantifier. In "a?+" the '+' is left for the next atom call,
  // which refuses it as a meta character.
  WzorzecXsd kawalek() {
    WzorzecXsd a = atom();
    if (koniec()) return a;
    int mn = 1, mx = 1;
    char c = biezacy();
    if (c == '?') { mn = 0; mx = 1; ++i_; }
    else if (c == '*') { mn = 0; mx = -1; ++i_; }
    else if (c == '+') { mn = 1; mx = -1; ++i_; }
    else if (c == '{') {
      ++i_;
      mn = liczba();
      mx = mn;
      if (!koniec() && biezacy() == ',') {
        ++i_;
        // {3} gives 3 and 3, {3,} gives 3 and -1, {3,5} gives 3 and 5. A count above the limit or
        // a missing number throws in liczba.
        mx = (!koniec() && biezacy() == '}') ? -1 : liczba();
      }
      if (koniec() || biezacy() != '}') blad();
      ++i_;
      if (mx != -1 && mx < mn) blad();
    } else {
      return a;
    }
    WzorzecXsd p;
    p.rodzaj = WzorzecXsd::Rodzaj::Powtorzenie;
    p.min = mn;
    p.max = mx;
    p.dzieci.push_back(std::move(a));
    return p;
  }
  static bool Meta(char c) { return std::strchr(".\\?*+{}()|[]", c) != nullptr; }
  // A single-character escape, or \d; false for what is not read.
  static bool Ucieczka(char c, std::bitset<128>& z) {
    // Adds to the set it is given and does not clear it, so atom can call it several times for one
    // class: [\d\-] ends with the ten digits and '-'.
    if (c == 'd') {
      for (char d = '0'; d <= '9'; ++d) z.set(static_cast<unsigned char>(d));
      return true;
    }
    if (c == 'n') { z.set('\n'); return true; }
    if (c == 'r') { z.set('\r'); return true; }
    if (c == 't') { z.set('\t'); return true; }
    if (std::strchr("\\|.?*+(){}-[]^", c) != nullptr) {
      z.set(static_cast<unsigned char>(c));
      return true;
    }
    return false;
  }
  // Leaves out the space, control characters, DEL and bytes from 0x80 up, whether char is signed
  // or not. This keeps each index into the 128-bit set in range; '^' and '$' are taken only when
  // escaped.
  static bool ZwyklyZnak(char c) { return c > 0x20 && c < 0x7f && c != '^' && c != '$'; }
  WzorzecXsd atom() {
    WzorzecXsd z;
    z.rodzaj = WzorzecXsd::Rodzaj::Znaki;
    char c = biezacy();
    if (c == '(') {
      ++i_;
      WzorzecXsd g = alternatywa();
      if (koniec() || biezacy() != ')') blad();
      ++i_;
      return g;
    }
    if (c == '.') {
      ++i_;
      for (int k = 0; k < 128; ++k)
        if (k != '\n' && k != '\r') z.znaki.set(static_cast<std::size_t>(k));
      return z;
    }
    if (c == '\\') {
      // Steps over the backslash first; the size test catches a pattern that ends with it, before
      // biezacy() would read past the end.
      if (++i_ >= w_.size() || !Ucieczka(biezacy(), z.znaki)) blad();
      ++i_;
      return z;
    }
    if (c == '[') {
      ++i_;
      // A negated class is not read, so the type that uses it is not modelled.
      if (koniec() || biezacy() == '^') blad();
      bool cos = false;
      while (!koniec() && biezacy() != ']') {
        char a = biezacy();
        if (a == '[') blad();
        if (a == '\\') {
          if (++i_ >= w_.size() || !Ucieczka(biezacy(), z.znaki)) blad();
          ++i_;
          cos = true;
          continue;
        }
        // A '-' is accepted only between the two ends of a range or when escaped: "[a-c]" and
        // "[\-a]" are read, "[-a]" and "[a-c-]" are refused.
        if (a == '-' || !ZwyklyZnak(a)) blad();
        ++i_;
        if (!koniec() && biezacy() == '-') {
          ++i_;
          if (koniec()) blad();
          char b = biezacy();
          if (b == '\\' || b == '[' || b == ']' || !ZwyklyZnak(b) || b < a) blad();
          ++i_;
          // Both ends belong to the range, so "a-c" sets the bits 97, 98 and 99.
          for (int k = a; k <= b; ++k) z.znaki.set(static_cast<std::size_t>(k));
        } else {
          z.znaki.set(static_cast<unsigned char>(a));
        }
        cos = true;
      }
      // `cos` tells an empty class from a filled one: "[]" closes at once and is refused.
      if (koniec() || !cos) blad();
      ++i_;
      return z;
    }
    if (Meta(c) || !ZwyklyZnak(c)) blad();
    ++i_;
    z.znaki.set(static_cast<unsigned char>(c));
    return z;
  }

  std::string_view w_;
  std::size_t i_ = 0;
};

using Pozycje = std::vector<char>;  // flags over the positions 0..n of the text

// Follows all possible matches at once: `we` flags the positions where a match may start, `wy`
// those where it may end. For "a*b" on "aab", position 0 becomes 0, 1 and 2 after "a*", then 3
// after "b". This avoids backtracking over single paths. `we` and `wy` must be different vectors,
// since `wy` is cleared first.
void Dopasuj(const WzorzecXsd& w, std::string_view s, const Pozycje& we, Pozycje& wy) {
  const std::size_t n = s.size();
  std::fill(wy.begin(), wy.end(), 0);
  switch (w.rodzaj) {
    case WzorzecXsd::Rodzaj::Znaki:
      for (std::size_t i = 0; i < n; ++i)
        if (we[i] && w.znaki.test(static_cast<unsigned char>(s[i]))) wy[i + 1] = 1;
      return;
    case WzorzecXsd::Rodzaj::Sekwencja: {
      // The children run one after another, the ends of one being the starts of the next; with no
      // children the input positions are the result.
      Pozycje biez = we, nast(n + 1);
      for (const auto& d : w.dzieci) {
        Dopasuj(d, s, biez, nast);
        biez.swap(nast);
      }
      wy = biez;
      return;
    }
    case WzorzecXsd::Rodzaj::Alternatywa: {
      Pozycje cz(n + 1);
      for (const auto& d : w.dzieci) {
        Dopasuj(d, s, we, cz);
        for (std::size_t i = 0; i <= n; ++i) wy[i] |= cz[i];
      }
      return;
    }
    case WzorzecXsd::Rodzaj::Powtorzenie: {
      Pozycje biez = we, nast(n + 1);
      // No repetition at all is allowed here, so every start is also an end.
      if (w.min == 0) wy = we;
      for (int k = 1; w.max < 0 || k <= w.max; ++k) {
        Dopasuj(w.dzieci.front(), s, biez, nast);
        biez.swap(nast);
        // No position is left, so no further repetition can match.
        if (std::none_of(biez.begin(), biez.end(), [](char c) { return c != 0; })) break;
        if (k >= w.min) {
          bool nowe = false;
          for (std::size_t i = 0; i <= n; ++i)
            if (biez[i] && !wy[i]) {
              wy[i] = 1;
              nowe = true;
            }
          // A round past the minimum that adds no position ends the loop, because later rounds
          // would only revisit known positions. For "(a?)*" on "b" the first round gives position
          // 0 again, and without this stop an unbounded repetition of an empty match would go on
          // for longer.
          if (!nowe && k > w.min) break;
        }
        if (k > static_cast<int>(n) + w.min + 1 && w.max < 0) break;
      }
      return;
    }
  }
}

// The pattern has to cover the whole text, as XSD patterns do: "\d" on "12" reaches position 1,
// not 2, and fails.
bool PasujeWzorzec(const WzorzecXsd& w, std::string_view s) {
  Pozycje we(s.size() + 1), wy(s.size() + 1);
  we[0] = 1;
  Dopasuj(w, s, we, wy);
  return wy[s.size()] != 0;
}

// ---------------------------------------------------------------------------------------------
// The model's text: one record a line, fields separated by tabs; a tab, a line end or a
// backslash inside a field is escaped.

void Pole(std::string& t, std::string_view p) {
  // The tab comes before the field, not between fields, so an empty field still leaves its mark
  // and the reader can tell it from a missing one.
  t += '\t';
  for (char c : p) {
    if (c == '\\') t += "\\\\";
    else if (c == '\t') t += "\\t";
    else if (c == '\n') t += "\\n";
    else if (c == '\r') t += "\\r";
    else t += c;
  }
}
void Pole(std::string& t, long long v) { Pole(t, std::to_string(v)); }

// A damaged model: out of line, so that the reading of each field stays a few instructions.
[[noreturn]] [[gnu::noinline, gnu::cold]] void Uszkodzony() { throw std::runtime_error("model"); }

// Reads one record. rodzaj() comes first, then the fields in the order zapisz wrote them, then
// koniec(). Between calls i_ stands on the tab before the next field or at the end of the line;
// anything unexpected throws, which odczytaj turns into "no model".
class Wiersz {
 public:
  Wiersz(std::string_view w, ModelSchematu& m) : w_(w), m_(&m) {}
  std::string_view rodzaj() {
    std::size_t k = w_.find('\t');
    std::string_view r = w_.substr(0, k);
    i_ = k == std::string_view::npos ? w_.size() : k;
    return r;
  }
  std::string_view tekst() {
    if (i_ >= w_.size() || w_[i_] != '\t') Uszkodzony();
    ++i_;
    std::size_t k = w_.find('\t', i_);
    if (k == std::string_view::npos) k = w_.size();
    std::string_view s = w_.substr(i_, k - i_);
    i_ = k;
    // A field without a backslash is returned as a view into the line, with no copy; the view
    // lives as long as the text of the file held by the model.
    if (s.find('\\') == std::string_view::npos) return s;
    std::string r;
    for (std::size_t j = 0; j < s.size(); ++j) {
      if (s[j] != '\\') {
        r += s[j];
        continue;
      }
      // A backslash as the last character has nothing to escape, so the record is damaged.
      if (++j >= s.size()) Uszkodzony();
      char c = s[j];
      if (c != 't' && c != 'n' && c != 'r' && c != '\\') Uszkodzony();
      r += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : '\\';
    }
    // `r` ends with this call, so the unescaped text is handed to the model and the view that
    // comes back is what the field keeps.
    return m_->zachowaj(std::move(r));
  }
  // Reads the number in place, with both limits inclusive. An empty table makes the upper limit
  // -1, so liczba(0, -1) refuses any index into it.
  long long liczba(long long od, long long doo) {
    const char* z = w_.data() + i_;
    const char* const koniecW = w_.data() + w_.size();
    if (z == koniecW || *z != '\t') Uszkodzony();
    ++z;
    const bool minus = z != koniecW && *z == '-';
    z += minus;
    const char* const p = z;
    unsigned long long v = 0;
    // The subtraction is unsigned, so characters below '0' become large numbers and end the loop
    // just like letters do.
    for (unsigned c; z != koniecW && (c = static_cast<unsigned char>(*z) - '0') < 10; ++z) v = v * 10 + c;
    // More than 12 digits are refused after the loop; until then v may wrap around, which is
    // defined for an unsigned type. The number must also end at a tab or at the end of the line.
    if (p == z || z - p > 12 || (z != koniecW && *z != '\t')) Uszkodzony();
    i_ = static_cast<std::size_t>(z - w_.data());
    const long long w = minus ? -static_cast<long long>(v) : static_cast<long long>(v);
    if (w < od || w > doo) Uszkodzony();
    return w;
  }
  // For sizes and digests that need all 64 bits: the largest has 20 digits. A 20-digit number
  // beyond it makes std::stoull throw, which odczytaj also takes as a damaged model.
  std::uint64_t bez_znaku() {
    std::string_view t = tekst();
    if (t.empty() || t.size() > 20 || t.find_first_not_of("0123456789") != std::string_view::npos)
      Uszkodzony();
    return std::stoull(std::string(t));
  }
  // A field left over means that the writer and the reader disagree about the record, so it is
  // refused.
  void koniec() const {
    if (i_ != w_.size()) Uszkodzony();
  }

 private:
  std::string_view w_;
  ModelSchematu* m_;
  std::size_t i_ = 0;
};

// Writes the number of paths, then for each its number of steps and a namespace and name per step.
// One path of two steps gives 1, 2, ns, name, ns, name; CzytajSciezki depends on this order.
void ZapiszSciezki(std::string& t, const std::vector<ModelSchematu::Sciezka>& sciezki) {
  Pole(t, static_cast<long long>(sciezki.size()));
  for (const auto& s : sciezki) {
    Pole(t, static_cast<long long>(s.size()));
    for (const auto& [ns, n] : s) {
      Pole(t, ns);
      Pole(t, n);
    }
  }
}
std::vector<ModelSchematu::Sciezka> CzytajSciezki(Wiersz& w) {
  std::vector<ModelSchematu::Sciezka> r(static_cast<std::size_t>(w.liczba(0, 100)));
  for (auto& s : r) {
    // A path without steps is refused, so each path read here goes at least one level down.
    s.resize(static_cast<std::size_t>(w.liczba(1, 100)));
    for (auto& [ns, n] : s) {
      ns = w.tekst();
      n = w.tekst();
    }
  }
  return r;
}

}  // namespace

std::uint64_t ModelSchematu::Skrot(std::string_view t) {
  // Four lanes of eight bytes, each step (lane ^ word) * odd constant: a bijection of the lane,
  // so any one changed word changes the digest; the lanes and the length are folded at the end.
  // Not a cryptographic digest: it tells an edited or replaced schema from the one the model
  // was made from.
  constexpr std::uint64_t K = 0xff51afd7ed558ccdULL;
  std::uint64_t h[4] = {0x9e3779b97f4a7c15ULL, 0xc2b2ae3d27d4eb4fULL, 0x165667b19e3779f9ULL, 0x27d4eb2f165667c5ULL};
  const char* p = t.data();
  std::size_t n = t.size();
  // A text of 70 bytes takes two rounds of 32 here and leaves 6 bytes for the last loop.
  for (; n >= 32; p += 32, n -= 32) {
    std::uint64_t w[4];
    // memcpy needs no alignment of the text. The words are read in the byte order of the machine,
    // so the digest holds for machines of the same order.
    std::memcpy(w, p, 32);
    h[0] = (h[0] ^ w[0]) * K;
    h[1] = (h[1] ^ w[1]) * K;
    h[2] = (h[2] ^ w[2]) * K;
    h[3] = (h[3] ^ w[3]) * K;
  }
  // The folding starts from the full length, so texts that differ just in trailing zero bytes
  // start it from different values.
  std::uint64_t r = t.size();
  for (int k = 0; k < 4; ++k) r = (r ^ h[k] ^ (h[k] >> 31)) * 0xc4ceb9fe1a85ec53ULL;
  for (std::size_t i = 0; i < n; ++i) r = (r ^ static_cast<unsigned char>(p[i])) * K;
  return r ^ (r >> 29);
}

fs::path ModelSchematu::PlikModelu(const fs::path& schemat) {
  // In a folder of their own: the schema folder is listed on many paths (finding a form's
  // schema, the catalog's signature), and a file beside each schema would double every listing.
  return schemat.parent_path() / kFolder / (schemat.filename().string() + ".model");
}

// Uses the same reader as odczytaj, so a pattern accepted here does not make its type unmodelled
// when the model is read back.
bool ModelSchematu::WzorzecObslugiwany(const std::string& wzorzec) {
  try {
    CzytnikWzorca(wzorzec).czytaj();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Each list is preceded by its count, and the L record gives the size of the four tables before
// any of their records. odczytaj needs that to check an index against a table it has not read yet.
// A change in the fields or their order has to be made in both methods.
std::string ModelSchematu::zapisz() const {
  std::string t = std::string(kNaglowek) + "\n";
  for (const auto& p : pliki) {
    t += "F";
    Pole(t, p.nazwa);
    Pole(t, std::to_string(p.rozmiar));
    Pole(t, std::to_string(p.skrot));
    t += '\n';
  }
  t += "L";
  Pole(t, static_cast<long long>(typyProste.size()));
  Pole(t, static_cast<long long>(typyZlozone.size()));
  Pole(t, static_cast<long long>(czastki.size()));
  Pole(t, static_cast<long long>(deklaracje.size()));
  t += '\n';
  for (const auto& s : typyProste) {
    t += "S";
    Pole(t, s.modelowany);
    Pole(t, static_cast<long long>(s.baza));
    Pole(t, static_cast<long long>(s.biale));
    Pole(t, s.minDlugosc);
    Pole(t, s.maxDlugosc);
    Pole(t, s.cyfry);
    Pole(t, s.cyfryUlamka);
    Pole(t, static_cast<long long>(s.czlonkowie.size()));
    for (int c : s.czlonkowie) Pole(t, c);
    Pole(t, static_cast<long long>(s.wyliczenia.size()));
    // `krok` is a copy, so the sorting leaves the model itself as it was.
    for (auto krok : s.wyliczenia) {
      std::sort(krok.begin(), krok.end());  // read back by binary search
      Pole(t, static_cast<long long>(krok.size()));
      for (const auto& v : krok) Pole(t, v);
    }
    Pole(t, static_cast<long long>(s.wzorce.size()));
    for (const auto& krok : s.wzorce) {
      Pole(t, static_cast<long long>(krok.size()));
      for (const auto& v : krok) Pole(t, v);
    }
    Pole(t, static_cast<long long>(s.granice.size()));
    for (const auto& g : s.granice) {
      Pole(t, static_cast<long long>(g.rodzaj));
      Pole(t, g.wartosc);
    }
    t += '\n';
  }
  for (const auto& z : typyZlozone) {
    t += "Z";
    Pole(t, z.modelowany);
    Pole(t, static_cast<long long>(z.tresc));
    Pole(t, z.typProsty);
    Pole(t, z.czastka);
    Pole(t, static_cast<long long>(z.atrybuty.size()));
    for (const auto& a : z.atrybuty) {
      Pole(t, a.ns);
      Pole(t, a.nazwa);
      Pole(t, a.typ);
      Pole(t, a.wymagany);
      Pole(t, a.maStala);
      Pole(t, a.stala);
    }
    t += '\n';
  }
  for (const auto& c : czastki) {
    t += "P";
    Pole(t, static_cast<long long>(c.rodzaj));
    Pole(t, c.min);
    Pole(t, c.max);
    Pole(t, c.deklaracja);
    Pole(t, static_cast<long long>(c.dzieci.size()));
    for (int d : c.dzieci) Pole(t, d);
    t += '\n';
  }
  for (const auto& d : deklaracje) {
    t += "D";
    Pole(t, d.modelowana);
    Pole(t, d.ns);
    Pole(t, d.nazwa);
    Pole(t, d.zlozona);
    Pole(t, d.typ);
    Pole(t, d.maStala);
    Pole(t, d.stala);
    Pole(t, d.maDomyslna);
    Pole(t, static_cast<long long>(d.unikalnosci.size()));
    for (const auto& u : d.unikalnosci) {
      ZapiszSciezki(t, u.selektor);
      ZapiszSciezki(t, u.pole);
    }
    t += '\n';
  }
  t += "R";
  Pole(t, static_cast<long long>(korzenie.size()));
  for (int k : korzenie) Pole(t, k);
  t += '\n';
  // The digest of all the above closes the file: a model changed or damaged in any byte is no
  // model.
  const std::uint64_t skrot = Skrot(t);
  // The digest is taken before this record is begun, so it covers everything up to the end of the
  // R line and not itself.
  t += "K";
  Pole(t, std::to_string(skrot));
  t += '\n';
  return t;
}

// Reads the records in the order zapisz writes them. A broken form or a number out of range gives
// no model at all, while a type that is well written but cannot be judged stays in the model with
// `modelowany` cleared.
std::optional<ModelSchematu> ModelSchematu::odczytaj(std::string tekstPliku) {
  ModelSchematu m;
  // The model holds the text of the file through `napisy`, and the fields read below are mostly
  // views into it, so it has to stay unchanged as long as the model lives.
  const std::string_view tekst = m.napisy->emplace_back(std::move(tekstPliku));
  try {
    std::size_t p = 0;
    auto linia = [&]() -> std::string_view {
      // Each line must end with a line feed, the last one too, so a file cut off in the middle is
      // refused here.
      if (p >= tekst.size()) throw std::runtime_error("model");
      std::size_t k = tekst.find('\n', p);
      if (k == std::string_view::npos) throw std::runtime_error("model");
      std::string_view l = tekst.substr(p, k - p);
      p = k + 1;
      return l;
    };
    if (linia() != kNaglowek) return std::nullopt;
    std::string_view l = linia();
    // The loop ends at the first line that is no F record; `l` then already holds the L line,
    // which is parsed below without reading another.
    while (l.rfind("F\t", 0) == 0) {
      Wiersz w(l, m);
      w.rodzaj();
      Plik f;
      f.nazwa = w.tekst();
      f.rozmiar = w.bez_znaku();
      f.skrot = w.bez_znaku();
      w.koniec();
      // ModelDlaSchematu appends the name to the schema's folder, so it has to be a plain file
      // name: a '/' or ".." would lead out of that folder.
      if (f.nazwa.empty() || f.nazwa.find('/') != std::string_view::npos || f.nazwa == "." || f.nazwa == "..")
        return std::nullopt;
      m.pliki.push_back(std::move(f));
      l = linia();
    }
    // ModelDlaSchematu takes pliki.front() without a test, so a model has to name at least one
    // file.
    if (m.pliki.empty()) return std::nullopt;
    Wiersz wl(l, m);
    if (wl.rodzaj() != "L") return std::nullopt;
    const long long nS = wl.liczba(0, 1000000), nZ = wl.liczba(0, 1000000), nP = wl.liczba(0, 1000000),
                    nD = wl.liczba(0, 1000000);
    wl.koniec();
    // The tables get their full size before any record is read, so a record may point at an entry
    // further on by its index.
    m.typyProste.resize(static_cast<std::size_t>(nS));
    m.typyZlozone.resize(static_cast<std::size_t>(nZ));
    m.czastki.resize(static_cast<std::size_t>(nP));
    m.deklaracje.resize(static_cast<std::size_t>(nD));
    for (auto& s : m.typyProste) {
      Wiersz w(linia(), m);
      if (w.rodzaj() != "S") return std::nullopt;
      s.modelowany = w.liczba(0, 1) != 0;
      s.baza = static_cast<Baza>(w.liczba(0, static_cast<long long>(Baza::Unia)));
      s.biale = static_cast<Biale>(w.liczba(0, 2));
      s.minDlugosc = w.liczba(-1, 1000000000);
      s.maxDlugosc = w.liczba(-1, 1000000000);
      s.cyfry = static_cast<int>(w.liczba(-1, 1000));
      s.cyfryUlamka = static_cast<int>(w.liczba(-1, 1000));
      s.czlonkowie.resize(static_cast<std::size_t>(w.liczba(0, 1000)));
      // A union may name any type of the table, later ones and itself included; the depth limit in
      // SprawdzWartosc is what ends such a chain.
      for (int& c : s.czlonkowie) c = static_cast<int>(w.liczba(0, nS - 1));
      s.wyliczenia.resize(static_cast<std::size_t>(w.liczba(0, 1000)));
      for (auto& krok : s.wyliczenia) {
        krok.resize(static_cast<std::size_t>(w.liczba(0, 100000)));
        for (auto& v : krok) v = w.tekst();
        // std::binary_search needs sorted lists. The test costs one pass over a list already in
        // order and avoids sorting it again.
        if (!std::is_sorted(krok.begin(), krok.end())) std::sort(krok.begin(), krok.end());
      }
      s.wzorce.resize(static_cast<std::size_t>(w.liczba(0, 1000)));
      for (auto& krok : s.wzorce) {
        krok.resize(static_cast<std::size_t>(w.liczba(1, 1000)));
        for (auto& v : krok) v = w.tekst();
      }
      s.granice.resize(static_cast<std::size_t>(w.liczba(0, 1000)));
      for (auto& g : s.granice) {
        g.rodzaj = static_cast<RodzajGranicy>(w.liczba(0, 3));
        g.wartosc = w.tekst();
      }
      w.koniec();
      // A union must have members and another base must have none; a type that breaks this is left
      // unjudged, and the rest of the model stays usable.
      if ((s.baza == Baza::Unia) != !s.czlonkowie.empty()) s.modelowany = false;
      for (const auto& krok : s.wzorce) {
        std::vector<std::shared_ptr<const WzorzecXsd>> k;
        for (const auto& v : krok) {
          try {
            k.push_back(std::make_shared<const WzorzecXsd>(CzytnikWzorca(v).czytaj()));  // NOLINT
          } catch (const std::exception&) {
            // A pattern that cannot be read is missing from its step, which would make the step
            // too strict. Clearing the flag makes SprawdzWartosc answer Niepewny before it gets to
            // the patterns.
            s.modelowany = false;
          }
        }
        s.skompilowane.push_back(std::move(k));
      }
    }
    for (auto& z : m.typyZlozone) {
      Wiersz w(linia(), m);
      if (w.rodzaj() != "Z") return std::nullopt;
      z.modelowany = w.liczba(0, 1) != 0;
      z.tresc = static_cast<Tresc>(w.liczba(0, 2));
      z.typProsty = static_cast<int>(w.liczba(-1, nS - 1));
      z.czastka = static_cast<int>(w.liczba(-1, nP - 1));
      z.atrybuty.resize(static_cast<std::size_t>(w.liczba(0, 10000)));
      for (auto& a : z.atrybuty) {
        a.ns = w.tekst();
        a.nazwa = w.tekst();
        a.typ = static_cast<int>(w.liczba(0, nS - 1));
        a.wymagany = w.liczba(0, 1) != 0;
        a.maStala = w.liczba(0, 1) != 0;
        a.stala = w.tekst();
      }
      w.koniec();
      // An index of -1 means none. Where the kind of content needs that index, the type is marked
      // as unmodelled, and element() stops before it uses the index.
      if ((z.tresc == Tresc::Prosta && z.typProsty < 0) || (z.tresc == Tresc::Elementy && z.czastka < 0))
        z.modelowany = false;
    }
    for (std::size_t ic = 0; ic < m.czastki.size(); ++ic) {
      Czastka& c = m.czastki[ic];
      Wiersz w(linia(), m);
      if (w.rodzaj() != "P") return std::nullopt;
      c.rodzaj = static_cast<RodzajCzastki>(w.liczba(0, 2));
      c.min = static_cast<int>(w.liczba(0, 1000000));
      c.max = static_cast<int>(w.liczba(-1, 1000000));
      c.deklaracja = static_cast<int>(w.liczba(-1, nD - 1));
      c.dzieci.resize(static_cast<std::size_t>(w.liczba(0, 100000)));
      // A group's particles come before it (the builder writes them so): no group holds itself.
      for (int& d : c.dzieci) d = static_cast<int>(w.liczba(0, static_cast<long long>(ic) - 1));
      w.koniec();
      // A max of -1 means no upper limit, so it is left out of the comparison; 3 to 2 is refused.
      if (c.max >= 0 && c.max < c.min) return std::nullopt;
      // An element particle must name its declaration and a group must not; dopasuj uses the index
      // without a further test.
      if ((c.rodzaj == RodzajCzastki::Element) != (c.deklaracja >= 0)) return std::nullopt;
    }
    for (auto& d : m.deklaracje) {
      Wiersz w(linia(), m);
      if (w.rodzaj() != "D") return std::nullopt;
      d.modelowana = w.liczba(0, 1) != 0;
      d.ns = w.tekst();
      d.nazwa = w.tekst();
      d.zlozona = w.liczba(0, 1) != 0;
      // The flag read just before decides which table the index points into, and so its upper
      // limit.
      d.typ = static_cast<int>(w.liczba(-1, (d.zlozona ? nZ : nS) - 1));
      d.maStala = w.liczba(0, 1) != 0;
      d.stala = w.tekst();
      d.maDomyslna = w.liczba(0, 1) != 0;
      d.unikalnosci.resize(static_cast<std::size_t>(w.liczba(0, 100)));
      for (auto& u : d.unikalnosci) {
        u.selektor = CzytajSciezki(w);
        u.pole = CzytajSciezki(w);
      }
      w.koniec();
      // Without a type there is nothing to judge by; element() tests this flag before it uses
      // d.typ.
      if (d.typ < 0) d.modelowana = false;
    }
    Wiersz wr(linia(), m);
    if (wr.rodzaj() != "R") return std::nullopt;
    m.korzenie.resize(static_cast<std::size_t>(wr.liczba(0, 100000)));
    for (int& k : m.korzenie) k = static_cast<int>(wr.liczba(0, nD - 1));
    wr.koniec();
    // The position just after the R line, the same point at which zapisz took its digest.
    const std::size_t przedSkrotem = p;
    Wiersz wk(linia(), m);
    // The digest is compared last, after the records were parsed, so the range checks above have
    // to hold on their own for a damaged file.
    if (wk.rodzaj() != "K" || wk.bez_znaku() != Skrot(tekst.substr(0, przedSkrotem))) return std::nullopt;
    wk.koniec();
    // Nothing may follow the digest line, since the digest would not cover it.
    if (p != tekst.size()) return std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;
  }
  return m;
}

// ---------------------------------------------------------------------------------------------
// Judging a document.

namespace {

constexpr const char* kXsi = "http://www.w3.org/2001/XMLSchema-instance";

using B = ModelSchematu::Baza;
using O = OcenaModelu;

const char* Str(const xmlChar* s) { return s ? reinterpret_cast<const char*>(s) : ""; }

// A decimal number in the plain form -?[0-9]+(.[0-9]+)?, at most 18 digits; its parts with
// leading zeros of the whole part and trailing zeros of the fraction dropped.
struct Dziesietna {
  // For "-007.50": ujemna is true, calosc is "7", ulamek is "5", cyfr is 2 and cyfrUlamka is 1.
  // The two views point into the text that was read, which has to outlive them.
  bool ujemna = false;
  std::string_view calosc, ulamek;
  int cyfr = 0, cyfrUlamka = 0;
};

bool CzytajDziesietna(std::string_view v, bool zUlamkiem, Dziesietna& d) {
  std::size_t i = 0;
  if (i < v.size() && v[i] == '-') {
    d.ujemna = true;
    ++i;
  }
  std::size_t p = i;
  while (i < v.size() && v[i] >= '0' && v[i] <= '9') ++i;
  // At least one digit is needed before the point, so ".5" is not read, and neither is "5.", whose
  // fraction is empty.
  if (i == p) return false;
  d.calosc = v.substr(p, i - p);
  d.cyfr = static_cast<int>(i - p);
  if (i < v.size()) {
    if (!zUlamkiem || v[i] != '.') return false;
    std::size_t q = ++i;
    while (i < v.size() && v[i] >= '0' && v[i] <= '9') ++i;
    if (i == q || i != v.size()) return false;
    d.ulamek = v.substr(q, i - q);
    d.cyfrUlamka = static_cast<int>(i - q);
    d.cyfr += d.cyfrUlamka;
  }
  if (d.cyfr > 18) return false;
  while (!d.calosc.empty() && d.calosc.front() == '0') d.calosc.remove_prefix(1);
  while (!d.ulamek.empty() && d.ulamek.back() == '0') d.ulamek.remove_suffix(1);
  // Minus zero is zero: "-0.00" loses its sign, so Porownaj finds it equal to "0".
  if (d.calosc.empty() && d.ulamek.empty()) d.ujemna = false;
  // The digits as libxml2 counts them for totalDigits and fractionDigits: the whole part
  // without its leading zeros and the fraction without its trailing ones.
  d.cyfr = static_cast<int>(d.calosc.size() + d.ulamek.size());
  d.cyfrUlamka = static_cast<int>(d.ulamek.size());
  return true;
}

int PorownajModuly(const Dziesietna& a, const Dziesietna& b) {
  // With leading zeros gone, the longer whole part is the larger number; parts of equal length
  // compare as text.
  if (a.calosc.size() != b.calosc.size()) return a.calosc.size() < b.calosc.size() ? -1 : 1;
  if (int c = a.calosc.compare(b.calosc)) return c < 0 ? -1 : 1;
  std::size_t n = std::max(a.ulamek.size(), b.ulamek.size());
  for (std::size_t i = 0; i < n; ++i) {
    // A missing digit of the fraction counts as 0: for 2.5 and 2.45 the first digits 5 and 4
    // already decide, and 2.5 is larger.
    char x = i < a.ulamek.size() ? a.ulamek[i] : '0', y = i < b.ulamek.size() ? b.ulamek[i] : '0';
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

int Porownaj(const Dziesietna& a, const Dziesietna& b) {
  if (a.ujemna != b.ujemna) return a.ujemna ? -1 : 1;
  int c = PorownajModuly(a, b);
  // Among negative numbers the larger magnitude is the smaller value: -3 against -2 gives 1 for
  // the magnitudes and so -1.
  return a.ujemna ? -c : c;
}

// Takes exactly `ile` digits from position `od`, with no sign or blank; a range beyond the end of
// the text gives false.
bool Cyfry(std::string_view v, std::size_t od, std::size_t ile, int& wynik) {
  if (od + ile > v.size()) return false;
  wynik = 0;
  for (std::size_t i = od; i < od + ile; ++i) {
    if (v[i] < '0' || v[i] > '9') return false;
    wynik = wynik * 10 + (v[i] - '0');
  }
  return true;
}

bool DataPoprawna(std::string_view v) {
  int r, m, d;
  if (v.size() != 10 || v[4] != '-' || v[7] != '-' || !Cyfry(v, 0, 4, r) || !Cyfry(v, 5, 2, m) || !Cyfry(v, 8, 2, d))
    return false;
  // The month is checked before it is used as an index into `dni`.
  if (r < 1 || m < 1 || m > 12 || d < 1) return false;
  static const int dni[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // 2000 is a leap year because 400 divides it; 1900 is not, so 1900-02-29 fails on 29 > 28.
  const bool przestepny = (r % 4 == 0 && r % 100 != 0) || r % 400 == 0;
  return d <= dni[m - 1] + (m == 2 && przestepny ? 1 : 0);
}

bool DataCzasPoprawna(std::string_view v) {
  int g, mi, s;
  if (v.size() < 19 || v[10] != 'T' || !DataPoprawna(v.substr(0, 10)) || v[13] != ':' || v[16] != ':' ||
      !Cyfry(v, 11, 2, g) || !Cyfry(v, 14, 2, mi) || !Cyfry(v, 17, 2, s))
    return false;
  if (g > 23 || mi > 59 || s > 59) return false;
  // The first 19 characters are fixed. In "2024-05-01T10:20:30.5+02:00" the point stands at 19,
  // the fraction ends at 21 and "+02:00" is left as the zone.
  std::size_t i = 19;
  if (i < v.size() && v[i] == '.') {
    const std::size_t p = ++i;
    while (i < v.size() && v[i] >= '0' && v[i] <= '9') ++i;
    if (i == p || i - p > 6) return false;
  }
  // The zone: none, "Z", or an offset of at most 13 hours 59 minutes (libxml2 takes up to 14).
  std::string_view strefa = v.substr(i);
  int sg, sm;
  if (strefa.empty() || strefa == "Z") return true;
  return strefa.size() == 6 && (strefa[0] == '+' || strefa[0] == '-') && strefa[3] == ':' && Cyfry(strefa, 1, 2, sg) &&
         Cyfry(strefa, 4, 2, sm) && sg <= 13 && sm <= 59;
}

bool RokPoprawny(std::string_view v) {
  int r;
  return v.size() == 4 && Cyfry(v, 0, 4, r) && r >= 1;
}

bool Liczbowa(B b) { return b == B::Decimal || b == B::Integer || b == B::NonNegativeInteger || b == B::Int || b == B::Byte; }

// Counts characters, not bytes, by passing over the continuation bytes of UTF-8: "zł" has three
// bytes and gives 2.
std::size_t DlugoscZnakow(std::string_view v) {
  std::size_t n = 0;
  for (unsigned char c : v)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// The value against one simple type. Zgodny only where libxml2 surely agrees.
// Whether the bytes are well-formed UTF-8 of characters XML allows (tab, line feed and carriage
// return the only controls). A tree built in code may hold any bytes, and libxml2 refuses what
// is no UTF-8; the model does not judge such a value.
bool ZnakiXml(std::string_view v) {
  const auto* p = reinterpret_cast<const unsigned char*>(v.data());
  const auto* k = p + v.size();
  while (p < k) {
    const unsigned char b = *p;
    if (b < 0x80) {
      if (b < 0x20 && b != '\t' && b != '\n' && b != '\r') return false;
      ++p;
      continue;
    }
    int n;
    unsigned long z;
    // C0 and C1 could only begin an overlong form and F5 upwards lies beyond U+10FFFF, so neither
    // is taken as a first byte.
    if (b >= 0xC2 && b <= 0xDF) { n = 1; z = b & 0x1Fu; }
    else if (b >= 0xE0 && b <= 0xEF) { n = 2; z = b & 0x0Fu; }
    else if (b >= 0xF0 && b <= 0xF4) { n = 3; z = b & 0x07u; }
    else return false;
    // The sequence needs n bytes after the first one; a text cut off inside it is refused before
    // they are read.
    if (k - p <= n) return false;
    for (int i = 1; i <= n; ++i) {
      if ((p[i] & 0xC0u) != 0x80u) return false;
      // Each continuation byte adds six bits: C5 82 begins with 5 and becomes 5 * 64 + 2 = 322,
      // which is U+0142.
      z = (z << 6) | (p[i] & 0x3Fu);
    }
    // Refuses longer forms of a smaller number: E0 80 80 would give 0, which fits in one byte.
    if ((n == 2 && z < 0x800) || (n == 3 && (z < 0x10000 || z > 0x10FFFF))) return false;
    if ((z >= 0xD800 && z <= 0xDFFF) || z == 0xFFFE || z == 0xFFFF) return false;
    p += n + 1;
  }
  return true;
}

// The unmodelled type, the union and the doubtful blanks are settled first, then the form the base
// type asks for, then the limits of the type. The first failed check gives the answer, and Zgodny
// is left for a value that passed them all.
O SprawdzWartosc(const ModelSchematu& m, int typ, std::string_view v, int glebokosc = 0) {
  if (typ < 0 || typ >= static_cast<int>(m.typyProste.size()) || glebokosc > 20) return O::Niepewny;
  // Union members get the same text, so its bytes are tested once, at depth 0.
  if (glebokosc == 0 && !ZnakiXml(v)) return O::Niepewny;
  const ModelSchematu::TypProsty& t = m.typyProste[static_cast<std::size_t>(typ)];
  if (!t.modelowany) return O::Niepewny;
  if (t.baza == B::Unia) {
    // One member that accepts is enough. If none does, an undecided member outweighs the refusals,
    // because that member might still accept the value.
    O wynik = O::Niezgodny;
    for (int c : t.czlonkowie) {
      O o = SprawdzWartosc(m, c, v, glebokosc + 1);
      if (o == O::Zgodny) return o;
      if (o == O::Niepewny) wynik = O::Niepewny;
    }
    return wynik;
  }
  // Blanks the type would replace or collapse: the value libxml2 checks would differ from
  // the text, so leave it to libxml2.
  if (t.biale != ModelSchematu::Biale::Zachowaj && v.find_first_of("\t\n\r") != std::string_view::npos) return O::Niepewny;
  if (t.biale == ModelSchematu::Biale::Zwin &&
      (v.find("  ") != std::string_view::npos || (!v.empty() && (v.front() == ' ' || v.back() == ' '))))
    return O::Niepewny;
  Dziesietna d;
  switch (t.baza) {
    case B::String:
    case B::NormalizedString:
    case B::Token:
    case B::AnySimpleType:
      break;
    case B::Decimal:
    case B::Integer:
    case B::Int:
    case B::Byte:
      if (!CzytajDziesietna(v, t.baza == B::Decimal, d)) return O::Niezgodny;
      break;
    case B::NonNegativeInteger:
      if (!v.empty() && v.front() == '-') return O::Niezgodny;
      if (!CzytajDziesietna(v, false, d)) return O::Niezgodny;
      break;
    case B::Boolean:
      if (v != "true" && v != "false" && v != "1" && v != "0") return O::Niezgodny;
      break;
    case B::Date:
      if (!DataPoprawna(v)) return O::Niezgodny;
      break;
    case B::DateTime:
      if (!DataCzasPoprawna(v)) return O::Niezgodny;
      break;
    case B::GYear:
      if (!RokPoprawny(v)) return O::Niezgodny;
      break;
    default:
      return O::Niepewny;
  }
  if (t.baza == B::Byte || t.baza == B::Int) {
    Dziesietna lo, hi;
    CzytajDziesietna(t.baza == B::Byte ? "-128" : "-2147483648", false, lo);
    CzytajDziesietna(t.baza == B::Byte ? "127" : "2147483647", false, hi);
    if (Porownaj(d, lo) < 0 || Porownaj(d, hi) > 0) return O::Niezgodny;
  }
  // A limit of -1 means that the type sets none; the length is counted in characters.
  if (t.minDlugosc >= 0 || t.maxDlugosc >= 0) {
    const auto n = static_cast<long long>(DlugoscZnakow(v));
    if ((t.minDlugosc >= 0 && n < t.minDlugosc) || (t.maxDlugosc >= 0 && n > t.maxDlugosc)) return O::Niezgodny;
  }
  // For types that are not numbers `d` stays at zero digits, so these two tests pass. "0.50"
  // counts as one digit, with one in the fraction.
  if (t.cyfry >= 0 && d.cyfr > t.cyfry) return O::Niezgodny;
  if (t.cyfryUlamka >= 0 && d.cyfrUlamka > t.cyfryUlamka) return O::Niezgodny;
  // Each entry is one list of allowed values and the value has to be in all of them, so a further
  // list can only narrow the choice.
  for (const auto& krok : t.wyliczenia)
    if (!std::binary_search(krok.begin(), krok.end(), v)) return O::Niezgodny;
  if (!t.skompilowane.empty()) {
    // The sets of a pattern hold 128 bits, and std::bitset::test throws for a larger index, so a
    // value beyond ASCII must not reach the matching.
    for (unsigned char c : v)
      if (c >= 0x80) return O::Niepewny;
    // Within one step any pattern will do, but each step needs a match: with the steps {"a", "b"}
    // and {"b"}, the value "b" passes and "a" does not.
    for (const auto& krok : t.skompilowane) {
      bool pasuje = false;
      for (const auto& w : krok) pasuje = pasuje || PasujeWzorzec(*w, v);
      if (!pasuje) return O::Niezgodny;
    }
  }
  for (const auto& g : t.granice) {
    int c;
    if (Liczbowa(t.baza)) {
      Dziesietna gd;
      if (!CzytajDziesietna(g.wartosc, true, gd)) return O::Niepewny;
      c = Porownaj(d, gd);
    } else if (t.baza == B::Date || t.baza == B::GYear) {
      // In YYYY-MM-DD and YYYY the order of the text is the order of time, provided both sides
      // have the same layout; a bound of another length is left undecided.
      if (g.wartosc.size() != v.size()) return O::Niepewny;
      int k = v.compare(g.wartosc);
      c = k < 0 ? -1 : k > 0 ? 1 : 0;
    } else {
      return O::Niepewny;
    }
    using R = ModelSchematu::RodzajGranicy;
    if ((g.rodzaj == R::MinInclusive && c < 0) || (g.rodzaj == R::MinExclusive && c <= 0) ||
        (g.rodzaj == R::MaxInclusive && c > 0) || (g.rodzaj == R::MaxExclusive && c >= 0))
      return O::Niezgodny;
  }
  return O::Zgodny;
}

// Serves one document: sprzeczne_, wKluczu_ and deklaracjeWezlow_ carry over from element to
// element during the walk. The first answer other than Zgodny is passed straight up and ends it.
class Ocena {
 public:
  Ocena(const ModelSchematu& m, std::string* powod) : m_(m), powod_(powod) {}

  O dokument(xmlDocPtr doc) {
    xmlNodePtr korzen = nullptr;
    for (xmlNodePtr w = doc->children; w; w = w->next) {
      // Anything beside the one root, be it a comment, a processing instruction or a second
      // element, leaves the document undecided.
      if (w->type == XML_ELEMENT_NODE && !korzen) korzen = w;
      else return stop(O::Niepewny, "poza elementem głównym");
    }
    if (!korzen) return stop(O::Niepewny, "brak elementu głównego");
    for (int k : m_.korzenie)
      if (Pasuje(korzen, m_.deklaracje[static_cast<std::size_t>(k)])) return element(korzen, k);
    return stop(O::Niepewny, "element główny spoza modelu");
  }

 private:
  O stop(O o, const std::string& gdzie, xmlNodePtr w = nullptr) {
    // Only the first reason is kept, so the innermost place that stopped the walk is the one
    // named. The caller's string has to be empty at the start, or nothing is written to it.
    if (powod_ && powod_->empty()) *powod_ = gdzie + (w ? std::string(": ") + Str(w->name) : std::string());
    return o;
  }
  static bool Pasuje(xmlNodePtr w, const ModelSchematu::Deklaracja& d) {
    return d.nazwa == Str(w->name) && d.ns == (w->ns ? Str(w->ns->href) : "");
  }

  // The text of an element of simple content; Niezgodny when it holds an element.
  O tekst(xmlNodePtr e, std::string& t) {
    // The text may be split over several nodes, so the pieces are joined before the value is
    // judged.
    for (xmlNodePtr c = e->children; c; c = c->next) {
      if (c->type == XML_TEXT_NODE) t += Str(c->content);
      else if (c->type == XML_ELEMENT_NODE) return stop(O::Niezgodny, "element w treści prostej", e);
      else return stop(O::Niepewny, "węzeł innego rodzaju", e);
    }
    return O::Zgodny;
  }

  // A null `deklarowane` stands for an element of simple type: any attribute on it is then unknown
  // and gives Niezgodny, apart from the xsi ones, which give Niepewny.
  O atrybuty(xmlNodePtr e, const std::vector<ModelSchematu::Atrybut>* deklarowane) {
    std::size_t ileWymaganych = 0;
    for (xmlAttrPtr a = e->properties; a; a = a->next) {
      const char* ns = a->ns ? Str(a->ns->href) : "";
      if (std::strcmp(ns, kXsi) == 0) return stop(O::Niepewny, "atrybut xsi", e);
      const ModelSchematu::Atrybut* d = nullptr;
      if (deklarowane)
        for (const auto& k : *deklarowane)
          if (k.nazwa == Str(a->name) && k.ns == ns) d = &k;
      if (!d) return stop(O::Niezgodny, "atrybut nieznany", e);
      std::string v;
      for (xmlNodePtr c = a->children; c; c = c->next) {
        if (c->type != XML_TEXT_NODE) return stop(O::Niepewny, "atrybut", e);
        v += Str(c->content);
      }
      if (d->maStala && v != d->stala) return stop(O::Niezgodny, "atrybut o stałej wartości", e);
      O o = SprawdzWartosc(m_, d->typ, v);
      if (o != O::Zgodny) return stop(o, "wartość atrybutu", e);
      if (d->wymagany) ++ileWymaganych;
    }
    std::size_t wymagane = 0;
    if (deklarowane)
      for (const auto& k : *deklarowane) wymagane += k.wymagany ? 1 : 0;
    // In a parsed tree an attribute occurs once per element, so comparing counts is enough: with
    // three required and two of them found, one is missing.
    if (ileWymaganych != wymagane) return stop(O::Niezgodny, "brak wymaganego atrybutu", e);
    return O::Zgodny;
  }

  // The positions (counts of children) a particle can reach from each of `we`.
  void dopasuj(int czastka, const std::vector<xmlNodePtr>& dzieci, std::vector<int>& deklDzieci,
               const std::vector<int>& we, std::vector<int>& wy) {
    const ModelSchematu::Czastka& c = m_.czastki[static_cast<std::size_t>(czastka)];
    wy.clear();
    // One occurrence of the particle; the code below repeats it between min and max times. For A
    // followed by an optional B and the single child A, 0 becomes 1 after A, and the optional B
    // keeps 1, which is all the children.
    auto raz = [&](const std::vector<int>& od, std::vector<int>& dok) {
      dok.clear();
      switch (c.rodzaj) {
        case ModelSchematu::RodzajCzastki::Element: {
          const auto& d = m_.deklaracje[static_cast<std::size_t>(c.deklaracja)];
          for (int p : od) {
            // Position p stands before child p, so p equal to the number of children means that
            // none is left to take.
            if (p >= static_cast<int>(dzieci.size()) || !Pasuje(dzieci[static_cast<std::size_t>(p)], d)) continue;
            int& k = deklDzieci[static_cast<std::size_t>(p)];
            if (k >= 0 && k != c.deklaracja) {
              const auto& inna = m_.deklaracje[static_cast<std::size_t>(k)];
              // The same child was matched under two declarations of different type. Marks stay
              // even when the path that set them fails later, so this can report a conflict
              // although one path fits; the result is then Niepewny, not a wrong verdict.
              if (inna.typ != d.typ || inna.zlozona != d.zlozona) sprzeczne_ = true;
            }
            k = c.deklaracja;
            dok.push_back(p + 1);
          }
          break;
        }
        case ModelSchematu::RodzajCzastki::Sekwencja: {
          std::vector<int> biez = od, nast;
          for (int d : c.dzieci) {
            if (biez.empty()) break;
            dopasuj(d, dzieci, deklDzieci, biez, nast);
            biez.swap(nast);
          }
          dok = std::move(biez);
          break;
        }
        case ModelSchematu::RodzajCzastki::Wybor: {
          std::vector<int> cz;
          for (int d : c.dzieci) {
            dopasuj(d, dzieci, deklDzieci, od, cz);
            dok.insert(dok.end(), cz.begin(), cz.end());
          }
          // The branches may reach the same position, and both set_union below and the search in
          // element() need the list sorted.
          std::sort(dok.begin(), dok.end());
          dok.erase(std::unique(dok.begin(), dok.end()), dok.end());
          break;
        }
      }
    };
    // The common case of exactly one occurrence goes directly into `wy`, without the copies the
    // loop needs.
    if (c.min == 1 && c.max == 1) {
      raz(we, wy);
      return;
    }
    std::vector<int> biez = we, nast;
    if (c.min == 0) wy = we;
    for (int k = 1; c.max < 0 || k <= c.max; ++k) {
      raz(biez, nast);
      biez.swap(nast);
      if (biez.empty()) break;
      // Positions count from the minimum on. For A two to three times and three children A, the
      // rounds reach 1, 2 and 3, and 2 and 3 are kept.
      if (k >= c.min) {
        std::size_t przed = wy.size();
        std::vector<int> suma;
        std::set_union(wy.begin(), wy.end(), biez.begin(), biez.end(), std::back_inserter(suma));
        wy.swap(suma);
        if (wy.size() == przed && k > c.min) break;
      }
      // Bounds the rounds by the number of children, so neither an unbounded nor a very large max
      // keeps the loop running.
      if (k > static_cast<int>(dzieci.size()) + c.min + 1) break;
    }
  }

  // Judges an element and, through recursion, everything below it: attributes first, then the
  // content. The children are all assigned to declarations before the first of them is entered.
  O element(xmlNodePtr e, int indeks) {
    const ModelSchematu::Deklaracja& d = m_.deklaracje[static_cast<std::size_t>(indeks)];
    if (!d.modelowana) return stop(O::Niepewny, "deklaracja poza modelem", e);
    // The fields of a key lie below the element that declares it: the declarations of the
    // elements there are kept for it.
    if (wKluczu_ > 0) deklaracjeWezlow_[e] = indeks;
    // Lowers the counter again on whichever return leaves this method. wKluczu_ is raised after
    // the element's own entry was decided, so it takes effect for the elements below.
    struct Zakres {
      int& licznik;
      bool wlaczony;
      ~Zakres() { if (wlaczony) --licznik; }
    } zakres{wKluczu_, !d.unikalnosci.empty()};
    if (zakres.wlaczony) ++wKluczu_;
    if (!d.zlozona) {
      O o = atrybuty(e, nullptr);
      if (o != O::Zgodny) return o;
      std::string v;
      if ((o = tekst(e, v)) != O::Zgodny) return o;
      if (d.maStala && v != d.stala) return stop(O::Niezgodny, "wartość stała", e);
      // A validator would put the default value in place of the empty text, so judging the empty
      // text could give another answer.
      if (d.maDomyslna && v.empty()) return stop(O::Niepewny, "pusty element z wartością domyślną", e);
      if ((o = SprawdzWartosc(m_, d.typ, v)) != O::Zgodny) return stop(o, "wartość „" + v + "”", e);
      return O::Zgodny;
    }
    const ModelSchematu::TypZlozony& t = m_.typyZlozone[static_cast<std::size_t>(d.typ)];
    if (!t.modelowany) return stop(O::Niepewny, "typ poza modelem", e);
    if (d.maStala) return stop(O::Niepewny, "stała wartość typu złożonego", e);
    O o = atrybuty(e, &t.atrybuty);
    if (o != O::Zgodny) return o;
    switch (t.tresc) {
      case ModelSchematu::Tresc::Pusta:
        for (xmlNodePtr c = e->children; c; c = c->next)
          return stop(c->type == XML_ELEMENT_NODE || c->type == XML_TEXT_NODE ? O::Niezgodny : O::Niepewny, "treść pustego", e);
        break;
      case ModelSchematu::Tresc::Prosta: {
        std::string v;
        if ((o = tekst(e, v)) != O::Zgodny) return o;
        if ((o = SprawdzWartosc(m_, t.typProsty, v)) != O::Zgodny) return stop(o, "wartość", e);
        break;
      }
      case ModelSchematu::Tresc::Elementy: {
        std::vector<xmlNodePtr> dzieci;
        for (xmlNodePtr c = e->children; c; c = c->next) {
          if (c->type == XML_ELEMENT_NODE) {
            dzieci.push_back(c);
          } else if (c->type == XML_TEXT_NODE) {
            // Blanks between elements are allowed; any other character makes the content mixed,
            // which this kind of type does not have.
            for (const char* z = Str(c->content); *z; ++z)
              if (*z != ' ' && *z != '\t' && *z != '\n' && *z != '\r') return stop(O::Niezgodny, "tekst między elementami", e);
          } else {
            return stop(O::Niepewny, "węzeł innego rodzaju", e);
          }
        }
        std::vector<int> deklDzieci(dzieci.size(), -1), wy;
        dopasuj(t.czastka, dzieci, deklDzieci, {0}, wy);
        // Tested before the layout, because after a conflict deklDzieci may name the wrong
        // declaration for a child.
        if (sprzeczne_) return stop(O::Niepewny, "niejednoznaczna treść", e);
        // The content fits only if the particle can end after the last child; a shorter end leaves
        // children that nothing allows.
        if (!std::binary_search(wy.begin(), wy.end(), static_cast<int>(dzieci.size())))
          return stop(O::Niezgodny, "układ elementów", e);
        for (std::size_t i = 0; i < dzieci.size(); ++i) {
          if (deklDzieci[i] < 0) return stop(O::Niepewny, "element bez deklaracji", dzieci[i]);
          if ((o = element(dzieci[i], deklDzieci[i])) != O::Zgodny) return o;
        }
        break;
      }
    }
    // Comes last, because it needs the declarations that the recursion has recorded for the
    // elements below.
    return unikalnosci(e, d);
  }

  // Goes down one level of children per step and collects the elements reached by the last one. A
  // step of "*" for both namespace and name takes any element.
  static void Idz(xmlNodePtr od, const ModelSchematu::Sciezka& s, std::size_t krok, std::vector<xmlNodePtr>& wynik) {
    if (krok == s.size()) {
      wynik.push_back(od);
      return;
    }
    const auto& [ns, nazwa] = s[krok];
    for (xmlNodePtr c = od->children; c; c = c->next) {
      if (c->type != XML_ELEMENT_NODE) continue;
      if (!(ns == "*" && nazwa == "*") &&
          (nazwa != Str(c->name) || ns != (c->ns ? Str(c->ns->href) : "")))
        continue;
      Idz(c, s, krok + 1, wynik);
    }
  }
  static std::vector<xmlNodePtr> Wybierz(xmlNodePtr od, const std::vector<ModelSchematu::Sciezka>& sciezki) {
    std::vector<xmlNodePtr> w;
    for (const auto& s : sciezki) Idz(od, s, 0, w);
    // The order is that of the addresses, not of the document; it serves just to drop nodes that
    // two paths have both reached.
    std::sort(w.begin(), w.end());
    w.erase(std::unique(w.begin(), w.end()), w.end());
    return w;
  }

  // xsd:unique over element fields of string types: two equal texts are a duplicate for
  // libxml2 too (the texts need no blank collapsed, checked with their values above).
  O unikalnosci(xmlNodePtr e, const ModelSchematu::Deklaracja& d) {
    for (const auto& u : d.unikalnosci) {
      std::vector<std::string> klucze;
      for (xmlNodePtr s : Wybierz(e, u.selektor)) {
        std::vector<xmlNodePtr> pola = Wybierz(s, u.pole);
        // An element without the field takes no part in xsd:unique, so any number of them may
        // occur.
        if (pola.empty()) continue;
        if (pola.size() > 1) return stop(O::Niezgodny, "pole klucza wielokrotne", s);
        auto it = deklaracjeWezlow_.find(pola.front());
        if (it == deklaracjeWezlow_.end()) return stop(O::Niepewny, "pole klucza", s);
        const auto& dp = m_.deklaracje[static_cast<std::size_t>(it->second)];
        if (dp.zlozona) return stop(O::Niepewny, "pole klucza złożone", s);
        const B b = m_.typyProste[static_cast<std::size_t>(dp.typ)].baza;
        // For other types different texts can be the same value, such as "1" and "01", so
        // comparing texts would miss a duplicate.
        if (b != B::String && b != B::NormalizedString && b != B::Token) return stop(O::Niepewny, "pole klucza", s);
        std::string v;
        if (tekst(pola.front(), v) != O::Zgodny) return O::Niepewny;
        klucze.push_back(std::move(v));
      }
      std::sort(klucze.begin(), klucze.end());
      // Sorting brings equal keys next to each other, so one pass over neighbours finds a repeated
      // one.
      if (std::adjacent_find(klucze.begin(), klucze.end()) != klucze.end()) return stop(O::Niezgodny, "klucz powtórzony", e);
    }
    return O::Zgodny;
  }

  const ModelSchematu& m_;
  std::string* powod_;
  bool sprzeczne_ = false;
  int wKluczu_ = 0;
  std::unordered_map<xmlNodePtr, int> deklaracjeWezlow_;
};

}  // namespace

// Reads the tree without changing or freeing it. `powod` may be null, and a null document is
// answered with Niepewny without a reason.
OcenaModelu OcenWedlugModelu(const ModelSchematu& model, _xmlDoc* dokument, std::string* powod) {
  if (dokument == nullptr) return OcenaModelu::Niepewny;
  return Ocena(model, powod).dokument(dokument);
}

// ---------------------------------------------------------------------------------------------
// The model beside a schema.

namespace {

bool CzytajPlik(const fs::path& p, std::string& t) {
  const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (ok) {
    t.resize(static_cast<std::size_t>(st.st_size));
    std::size_t przeczytane = 0;
    // read may return less than asked for, so it is repeated until the size from fstat is filled;
    // an error or an early end of the file gives false, and `t` is then not to be used.
    while (ok && przeczytane < t.size()) {
      const ssize_t n = ::read(fd, t.data() + przeczytane, t.size() - przeczytane);
      if (n <= 0) ok = false;
      else przeczytane += static_cast<std::size_t>(n);
    }
  }
  ::close(fd);
  return ok;
}

// Whether the file has this size and digest, read through a mapping of it (no copy).
bool TakiSamPlik(const fs::path& p, std::uint64_t rozmiar, std::uint64_t skrot) {
  const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  // The size is compared first, so a file of another length is refused without reading its
  // content.
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::uint64_t>(st.st_size) == rozmiar;
  // mmap refuses a length of 0, so an empty file is compared through the digest of the empty text
  // instead.
  if (ok && rozmiar > 0) {
    void* a = ::mmap(nullptr, rozmiar, PROT_READ, MAP_PRIVATE, fd, 0);
    if (a == MAP_FAILED) {
      ok = false;
    } else {
      ok = ModelSchematu::Skrot(std::string_view(static_cast<const char*>(a), rozmiar)) == skrot;
      ::munmap(a, rozmiar);
    }
  } else if (ok) {
    ok = ModelSchematu::Skrot({}) == skrot;
  }
  ::close(fd);
  return ok;
}

}  // namespace

// Gives null when there is no model file, when it cannot be read, when it belongs to another
// schema, or when a file it was made from has changed. The result is shared and constant, so
// several threads may judge by it at once.
std::shared_ptr<const ModelSchematu> ModelDlaSchematu(const fs::path& schemat) {
  std::error_code ec;
  fs::path plik = fs::weakly_canonical(schemat, ec);
  if (ec) plik = schemat;
  const fs::path folder = plik.parent_path();
  const fs::path plikModelu = ModelSchematu::PlikModelu(plik);
  struct stat st {};
  if (::stat(plikModelu.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
  // Time, size and inode together mark a version of the model file; a file put in its place by
  // renaming shows by its inode even with the same time and size.
  const std::string klucz = std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec) + "|" +
                            std::to_string(st.st_size) + "|" + std::to_string(st.st_ino);
  struct Wpis {
    std::string klucz;
    std::shared_ptr<const ModelSchematu> model;
  };
  static std::mutex mutex;
  // Never destroyed, so the cache stays usable while other static objects are torn down at exit.
  static auto& pamiec = *new std::map<fs::path, Wpis>;
  std::shared_ptr<const ModelSchematu> model;
  {
    std::lock_guard<std::mutex> blokada(mutex);
    Wpis& w = pamiec[plik];
    // A new entry has an empty key and so is read at once. A failed read is remembered too, as a
    // null model, and is tried again when the stamp of the file changes.
    if (w.klucz != klucz) {
      w = {};
      std::string tekst;
      if (CzytajPlik(plikModelu, tekst))
        if (auto m = ModelSchematu::odczytaj(std::move(tekst))) w.model = std::make_shared<const ModelSchematu>(std::move(*m));
      w.klucz = klucz;
    }
    // Copying the pointer under the lock keeps the model alive if another thread replaces the
    // entry, and lets the slower digest checks run without the lock.
    model = w.model;
  }
  // The first file listed has to be the schema itself; the others are looked for in the same
  // folder.
  if (!model || model->pliki.front().nazwa != plik.filename().string()) return nullptr;
  // The files as they are now, byte for byte the ones the model was made from.
  for (const auto& f : model->pliki)
    if (!TakiSamPlik(folder / f.nazwa, f.rozmiar, f.skrot)) return nullptr;
  return model;
}

}  // namespace qv
