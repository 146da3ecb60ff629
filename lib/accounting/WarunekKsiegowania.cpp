/*
 * Evaluates a small expression language for posting conditions: tokeny splits the text, Parser
 * builds a tree of Wezel nodes and licz computes the tree's value. Field values come from the
 * caller's Odwolania callback under the capitalised name after KLIENT:, and functions are limited
 * to those listed in funkcja. Any step may throw Blad; the two public methods catch it, oblicz to
 * return its message and odwolania to return an empty list. Types are strict: a wrong kind of
 * value is an error and is not converted.
 */
#include "lib/accounting/WarunekKsiegowania.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "platform/core/Tekst.h"

namespace vivevodo {

using qv::Liczba;
using qv::Wartosc;

namespace {

// Longer texts and deeper nesting than any rule needs are refused rather than read.
constexpr std::size_t kMaksDlugosc = 4000;
constexpr int kMaksGlebokosc = 200;  // three steps per level of parentheses

struct Blad {
  std::string tekst;
};

enum class Rodzaj { Tekst, Liczba, Logiczna, Odwolanie, Nazwa, Operator, Lewy, Prawy, Przecinek, And, Or, Not, Koniec };

// Literals carry their value in wartosc; names, references, operators and punctuation carry their
// text in tekst.
struct Token {
  Rodzaj rodzaj;
  std::string tekst;
  Wartosc wartosc;
};

bool litera(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool cyfra(char c) { return c >= '0' && c <= '9'; }

std::vector<Token> tokeny(std::string_view w) {
  std::vector<Token> t;
  std::size_t i = 0;
  auto slowo = [&](std::size_t od) {
    std::size_t k = od;
    while (k < w.size() && (litera(w[k]) || cyfra(w[k]))) ++k;
    return std::string(w.substr(od, k - od));
  };
  while (i < w.size()) {
    char c = w[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      ++i;
    } else if (c == '"' || c == '\'') {
      // There is no escape sign: the text runs to the next quote of the same kind, so an
      // apostrophe can stand only between double quotes.
      std::size_t k = w.find(c, i + 1);
      if (k == std::string_view::npos) throw Blad{"niezamknięty tekst"};
      t.push_back({Rodzaj::Tekst, {}, Wartosc(std::string(w.substr(i + 1, k - i - 1)))});
      i = k + 1;
    } else if (cyfra(c)) {
      std::size_t k = i;
      while (k < w.size() && cyfra(w[k])) ++k;
      // A point belongs to the number only when a digit follows. In "5.AND." the number ends at 5
      // and the point opens the word .AND.
      if (k + 1 < w.size() && w[k] == '.' && cyfra(w[k + 1])) {
        ++k;
        while (k < w.size() && cyfra(w[k])) ++k;
      }
      auto n = Liczba::parsuj(w.substr(i, k - i));
      if (!n) throw Blad{"niepoprawna liczba"};
      t.push_back({Rodzaj::Liczba, {}, Wartosc(*n)});
      i = k;
    } else if (c == '.') {
      std::size_t k = w.find('.', i + 1);
      if (k == std::string_view::npos) throw Blad{"niepoprawny znak '.'"};
      std::string s = qv::WielkieLitery(w.substr(i + 1, k - i - 1));
      if (s == "AND") t.push_back({Rodzaj::And, {}, {}});
      else if (s == "OR") t.push_back({Rodzaj::Or, {}, {}});
      else if (s == "NOT") t.push_back({Rodzaj::Not, {}, {}});
      else if (s == "T" || s == "Y") t.push_back({Rodzaj::Logiczna, {}, Wartosc(true)});
      else if (s == "F" || s == "N") t.push_back({Rodzaj::Logiczna, {}, Wartosc(false)});
      else throw Blad{"nieznane słowo ." + s + "."};
      i = k + 1;
    } else if (litera(c)) {
      std::string s = slowo(i);
      i += s.size();
      std::string g = qv::WielkieLitery(s);
      // The colon must follow KLIENT directly. Otherwise the word becomes a plain name, which the
      // parser accepts only before a parenthesis.
      if (g == "KLIENT" && i < w.size() && w[i] == ':') {
        if (i + 1 >= w.size() || !litera(w[i + 1])) throw Blad{"brak nazwy pola po KLIENT:"};
        std::string pole = slowo(i + 1);
        i += 1 + pole.size();
        t.push_back({Rodzaj::Odwolanie, qv::WielkieLitery(pole), {}});
      } else {
        t.push_back({Rodzaj::Nazwa, g, {}});
      }
    } else if (c == '(') {
      t.push_back({Rodzaj::Lewy, "(", {}});
      ++i;
    } else if (c == ')') {
      t.push_back({Rodzaj::Prawy, ")", {}});
      ++i;
    } else if (c == ',') {
      t.push_back({Rodzaj::Przecinek, ",", {}});
      ++i;
    } else {
      // Longer operators stand before their own beginnings, because the first match wins: with "<"
      // first, "<=" would split into "<" and "=".
      static const char* const kOperatory[] = {"==", "!=", "<>", "<=", ">=", "=", "#", "<", ">", "$", "!", "-"};
      bool znany = false;
      for (std::string_view op : kOperatory)
        if (w.substr(i, op.size()) == op) {
          t.push_back({op == "!" ? Rodzaj::Not : Rodzaj::Operator, std::string(op), {}});
          i += op.size();
          znany = true;
          break;
        }
      if (!znany) throw Blad{std::string("niedozwolony znak '") + c + "'"};
    }
  }
  // The closing token lets the parser look at the current token without checking for the end of
  // the list.
  t.push_back({Rodzaj::Koniec, {}, {}});
  return t;
}

// The parser guarantees the number of children licz relies on: one for Not, two for And, Or and
// Porownanie, none or more for Funkcja.
struct Wezel {
  enum class Typ { Stala, Odwolanie, Funkcja, Porownanie, And, Or, Not } typ;
  std::string nazwa;  // field, function or operator
  Wartosc wartosc;
  std::vector<std::unique_ptr<Wezel>> dzieci;
};
using WezelPtr = std::unique_ptr<Wezel>;

// Recursive descent, one method per level of precedence: Or binds weakest, then And, Not and
// comparison. So a .OR. b .AND. c reads as a .OR. (b .AND. c), and .NOT. a = b negates the whole
// comparison.
class Parser {
 public:
  explicit Parser(std::vector<Token> t) : t_(std::move(t)) {}
  WezelPtr caly() {
    WezelPtr w = alternatywa();
    // Text left after a complete expression is an error, so "1 = 1 2" is refused and not cut
    // short.
    if (biezacy().rodzaj != Rodzaj::Koniec) throw Blad{"nieoczekiwany dalszy tekst"};
    return w;
  }

 private:
  const Token& biezacy() const { return t_[p_]; }
  // Returns a copy and stays on the closing token once there, so reading on after the end is
  // harmless.
  Token nastepny() { return t_[p_ == t_.size() - 1 ? p_ : p_++]; }
  struct Zaglebienie {
    explicit Zaglebienie(int& g) : g_(g) {
      // alternatywa, negacja and skladnik each take one step. With 65 nested pairs of parentheses
      // the count reaches 198; the 66th pair would need 201 and is refused. Each further .NOT. in
      // a row costs one step too.
      if (++g_ > kMaksGlebokosc) throw Blad{"zbyt głęboko zagnieżdżony warunek"};
    }
    ~Zaglebienie() { --g_; }
    int& g_;
  };
  WezelPtr dwuargumentowy(Wezel::Typ typ, WezelPtr a, WezelPtr b) {
    auto w = std::make_unique<Wezel>(Wezel{typ, {}, {}, {}});
    w->dzieci.push_back(std::move(a));
    w->dzieci.push_back(std::move(b));
    return w;
  }
  WezelPtr alternatywa() {
    Zaglebienie z(glebokosc_);
    WezelPtr w = koniunkcja();
    while (biezacy().rodzaj == Rodzaj::Or) {
      nastepny();
      // The loop groups from the left: a .OR. b .OR. c becomes (a .OR. b) .OR. c. Such a chain
      // deepens the tree without using up nesting steps, and the length limit on the text bounds
      // it.
      w = dwuargumentowy(Wezel::Typ::Or, std::move(w), koniunkcja());
    }
    return w;
  }
  WezelPtr koniunkcja() {
    WezelPtr w = negacja();
    while (biezacy().rodzaj == Rodzaj::And) {
      nastepny();
      w = dwuargumentowy(Wezel::Typ::And, std::move(w), negacja());
    }
    return w;
  }
  WezelPtr negacja() {
    Zaglebienie z(glebokosc_);
    if (biezacy().rodzaj == Rodzaj::Not) {
      nastepny();
      auto w = std::make_unique<Wezel>(Wezel{Wezel::Typ::Not, {}, {}, {}});
      w->dzieci.push_back(negacja());
      return w;
    }
    return porownanie();
  }
  WezelPtr porownanie() {
    WezelPtr a = skladnik();
    // One comparison per level: in "1 < 2 < 3" the second "<" stays unread and is reported as
    // further text. Minus is left out because there is no subtraction.
    if (biezacy().rodzaj == Rodzaj::Operator && biezacy().tekst != "-") {
      std::string op = nastepny().tekst;
      auto w = dwuargumentowy(Wezel::Typ::Porownanie, std::move(a), skladnik());
      w->nazwa = op;
      return w;
    }
    return a;
  }
  WezelPtr skladnik() {
    Zaglebienie z(glebokosc_);
    Token t = nastepny();
    switch (t.rodzaj) {
      case Rodzaj::Tekst:
      case Rodzaj::Liczba:
      case Rodzaj::Logiczna: return std::make_unique<Wezel>(Wezel{Wezel::Typ::Stala, {}, t.wartosc, {}});
      case Rodzaj::Odwolanie: return std::make_unique<Wezel>(Wezel{Wezel::Typ::Odwolanie, t.tekst, {}, {}});
      case Rodzaj::Operator:
        // A minus is accepted only directly before a numeric literal and folded into the constant;
        // "-LEN(...)" is refused.
        if (t.tekst == "-" && biezacy().rodzaj == Rodzaj::Liczba)
          return std::make_unique<Wezel>(Wezel{Wezel::Typ::Stala, {}, Wartosc(-nastepny().wartosc.liczba()), {}});
        break;
      case Rodzaj::Lewy: {
        WezelPtr w = alternatywa();
        if (nastepny().rodzaj != Rodzaj::Prawy) throw Blad{"brak nawiasu zamykającego"};
        return w;
      }
      case Rodzaj::Nazwa: {
        // A bare name has no meaning, so it must open a call. Whether the function exists and how
        // many arguments it takes is checked by funkcja, during evaluation.
        if (nastepny().rodzaj != Rodzaj::Lewy) throw Blad{"nieznana nazwa " + t.tekst};
        auto w = std::make_unique<Wezel>(Wezel{Wezel::Typ::Funkcja, t.tekst, {}, {}});
        if (biezacy().rodzaj != Rodzaj::Prawy) {
          w->dzieci.push_back(alternatywa());
          while (biezacy().rodzaj == Rodzaj::Przecinek) {
            nastepny();
            w->dzieci.push_back(alternatywa());
          }
        }
        if (nastepny().rodzaj != Rodzaj::Prawy) throw Blad{"brak nawiasu zamykającego"};
        return w;
      }
      default: break;
    }
    throw Blad{t.rodzaj == Rodzaj::Koniec ? "niepełny warunek" : "nieoczekiwany element " + t.tekst};
  }

  std::vector<Token> t_;
  std::size_t p_ = 0;
  int glebokosc_ = 0;
};

const std::string& tekstArg(const Wartosc& w) {
  if (!w.jestTekst()) throw Blad{"oczekiwano tekstu"};
  return w.tekst();
}
// The limit of one million either way, ends included, keeps the cast and the position arithmetic
// in SUBSTR within int.
int liczbaArg(const Wartosc& w) {
  if (!w.jestLiczba() || !w.liczba().calkowita()) throw Blad{"oczekiwano liczby całkowitej"};
  Liczba n = w.liczba();
  if (n > Liczba(1000000) || n < Liczba(-1000000)) throw Blad{"liczba poza zakresem"};
  return static_cast<int>(n.naInt64());
}
bool logicznaArg(const Wartosc& w) {
  if (!w.jestLogiczna()) throw Blad{"oczekiwano wartości logicznej"};
  return w.logiczna();
}

std::string maleLitery(std::string_view t) {
  std::u32string z = qv::NaZnaki(t);
  for (char32_t& c : z) {
    if (c >= U'A' && c <= U'Z') c += 32;
    // The Polish capitals: Ą Ć Ę Ł Ń Ó Ś Ź Ż.
    static const std::u32string kWielkie = U"ĄĆĘŁŃÓŚŹŻ", kMale = U"ąćęłńóśźż";
    if (auto k = kWielkie.find(c); k != std::u32string::npos) c = kMale[k];
  }
  return qv::ZZnakow(z);
}

Wartosc funkcja(const std::string& n, const std::vector<Wartosc>& a) {
  // Each function calls this before touching its arguments; without it a[0] could be read from an
  // empty list.
  auto ile = [&](std::size_t od, std::size_t doIlu) {
    if (a.size() < od || a.size() > doIlu) throw Blad{"zła liczba argumentów " + n};
  };
  if (n == "UPPER") return ile(1, 1), Wartosc(qv::WielkieLitery(tekstArg(a[0])));
  if (n == "LOWER") return ile(1, 1), Wartosc(maleLitery(tekstArg(a[0])));
  if (n == "ALLTRIM") return ile(1, 1), Wartosc(qv::Obetnij(tekstArg(a[0])));
  if (n == "LTRIM") return ile(1, 1), Wartosc(qv::ObetnijLewo(tekstArg(a[0])));
  if (n == "RTRIM" || n == "TRIM") return ile(1, 1), Wartosc(qv::ObetnijPrawo(tekstArg(a[0])));
  if (n == "LEN") return ile(1, 1), Wartosc(static_cast<int>(qv::LiczbaZnakow(tekstArg(a[0]))));
  if (n == "EMPTY") {
    ile(1, 1);
    const Wartosc& w = a[0];
    if (w.jestTekst()) return Wartosc(qv::Pusty(w.tekst()));
    if (w.jestLiczba()) return Wartosc(w.liczba().zero());
    if (w.jestLogiczna()) return Wartosc(!w.logiczna());
    if (w.jestData()) return Wartosc(w.data().pusta());
    return Wartosc(true);
  }
  if (n == "LEFT" || n == "RIGHT" || n == "SUBSTR") {
    ile(2, n == "SUBSTR" ? 3 : 2);
    std::u32string z = qv::NaZnaki(tekstArg(a[0]));
    int dl = static_cast<int>(z.size());
    int od = 0, ilu = 0;
    if (n == "LEFT") {
      ilu = std::clamp(liczbaArg(a[1]), 0, dl);
    } else if (n == "RIGHT") {
      ilu = std::clamp(liczbaArg(a[1]), 0, dl);
      od = dl - ilu;
    } else {
      int s = liczbaArg(a[1]);
      // Positions count from 1 and 0 is taken as 1. A negative start counts from the end: for
      // "ABCDE" and -2 it is 5 - 2 = 3, giving "DE". A start beyond the text gives an empty text,
      // and one too far before it starts at the beginning.
      od = s > 0 ? s - 1 : (s < 0 ? std::max(0, dl + s) : 0);
      od = std::min(od, dl);
      ilu = a.size() == 3 ? std::clamp(liczbaArg(a[2]), 0, dl - od) : dl - od;
    }
    return Wartosc(qv::ZZnakow(z.substr(od, ilu)));
  }
  if (n == "AT") {
    ile(2, 2);
    const std::string &szukany = tekstArg(a[0]), &t = tekstArg(a[1]);
    // The found byte offset is turned into a character position from 1; 0 means not found, also
    // for an empty searched text.
    std::size_t k = szukany.empty() ? std::string::npos : t.find(szukany);
    return Wartosc(k == std::string::npos ? 0 : static_cast<int>(qv::LiczbaZnakow(std::string_view(t).substr(0, k))) + 1);
  }
  throw Blad{"nieznana funkcja " + n};
}

bool porownaj(const std::string& op, const Wartosc& a, const Wartosc& b) {
  if (op == "$") return tekstArg(b).find(tekstArg(a)) != std::string::npos;
  bool rowne = op == "=" || op == "==";
  bool rozne = op == "!=" || op == "<>" || op == "#";
  if (a.jestTekst() && b.jestTekst()) {
    const std::string &x = a.tekst(), &y = b.tekst();
    // A single "=" asks whether the left text begins with the right one: "ABC" = "AB" holds, "AB"
    // = "ABC" does not. "!=", "<>" and "#" negate exactly this, while "==" and the ordering
    // operators compare whole texts.
    if (op == "=") return qv::STARTSWITH(x, y);
    if (op == "==") return x == y;
    if (rozne) return !qv::STARTSWITH(x, y);
    int c = x.compare(y);
    return op == "<" ? c < 0 : op == "<=" ? c <= 0 : op == ">" ? c > 0 : c >= 0;
  }
  if (a.jestLiczba() && b.jestLiczba()) {
    auto c = a.liczba() <=> b.liczba();
    if (rowne) return c == 0;
    if (rozne) return c != 0;
    return op == "<" ? c < 0 : op == "<=" ? c <= 0 : op == ">" ? c > 0 : c >= 0;
  }
  if (a.jestData() && b.jestData()) {
    auto c = a.data() <=> b.data();
    if (rowne) return c == 0;
    if (rozne) return c != 0;
    return op == "<" ? c < 0 : op == "<=" ? c <= 0 : op == ">" ? c > 0 : c >= 0;
  }
  // Logical values know only equality; for "#" rowne is false, so the result is true when the two
  // differ. Ordering them falls through to the error.
  if (a.jestLogiczna() && b.jestLogiczna() && (rowne || rozne)) return (a.logiczna() == b.logiczna()) == rowne;
  throw Blad{"porównanie wartości różnych rodzajów"};
}

Wartosc licz(const Wezel& w, const WarunekKsiegowania::Odwolania& odw) {
  switch (w.typ) {
    case Wezel::Typ::Stala: return w.wartosc;
    case Wezel::Typ::Odwolanie: {
      std::optional<Wartosc> v = odw ? odw(w.nazwa) : std::nullopt;
      // A field without a value is an error and not an empty text, so a misspelt name cannot make
      // a condition quietly true or false.
      if (!v || v->brak()) throw Blad{"nieznane pole KLIENT:" + w.nazwa};
      // Texts are trimmed so that padding in a field does not spoil "==" or LEN.
      if (v->jestTekst()) return Wartosc(qv::Obetnij(v->tekst()));
      return *v;
    }
    case Wezel::Typ::Funkcja: {
      std::vector<Wartosc> a;
      for (const auto& d : w.dzieci) a.push_back(licz(*d, odw));
      return funkcja(w.nazwa, a);
    }
    case Wezel::Typ::Porownanie: return Wartosc(porownaj(w.nazwa, licz(*w.dzieci[0], odw), licz(*w.dzieci[1], odw)));
    case Wezel::Typ::Not: return Wartosc(!logicznaArg(licz(*w.dzieci[0], odw)));
    // The right side is evaluated only when the left does not settle the result: .F. .AND.
    // KLIENT:X = 1 is false even if field X is unknown. .OR. works the same way after a true left
    // side.
    case Wezel::Typ::And: return Wartosc(logicznaArg(licz(*w.dzieci[0], odw)) && logicznaArg(licz(*w.dzieci[1], odw)));
    case Wezel::Typ::Or: return Wartosc(logicznaArg(licz(*w.dzieci[0], odw)) || logicznaArg(licz(*w.dzieci[1], odw)));
  }
  throw Blad{"nieznany element"};
}

WezelPtr czytaj(std::string_view warunek) {
  if (warunek.size() > kMaksDlugosc) throw Blad{"zbyt długi warunek"};
  return Parser(tokeny(warunek)).caly();
}

void zbierzOdwolania(const Wezel& w, std::vector<std::string>& pola) {
  // Names are kept once, in order of first appearance, including those in branches that evaluation
  // might skip.
  if (w.typ == Wezel::Typ::Odwolanie && std::find(pola.begin(), pola.end(), w.nazwa) == pola.end()) pola.push_back(w.nazwa);
  for (const auto& d : w.dzieci) zbierzOdwolania(*d, pola);
}

}  // namespace

WarunekKsiegowania::Wynik WarunekKsiegowania::oblicz(std::string_view warunek, const Odwolania& odwolania) {
  try {
    WezelPtr w = czytaj(warunek);
    // Success means that the condition had a value, which may be of any kind; a caller that needs
    // a logical one must check it. An empty condition fails as incomplete.
    return {true, licz(*w, odwolania), {}};
  } catch (const Blad& b) {
    return {false, {}, b.tekst};
  }
}

// An unreadable condition gives the same empty list as one without references; oblicz tells the
// two apart.
std::vector<std::string> WarunekKsiegowania::odwolania(std::string_view warunek) {
  std::vector<std::string> pola;
  try {
    zbierzOdwolania(*czytaj(warunek), pola);
  } catch (const Blad&) {
    pola.clear();
  }
  return pola;
}

}  // namespace vivevodo
