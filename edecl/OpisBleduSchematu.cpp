#include "edecl/OpisBleduSchematu.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/core/GrupujCyfry.h"

namespace qv {

namespace {

// libxml2's sentences are read by plain text matching, not by regular expressions: compiling
// those cost more than a whole receipt's check, and the description is made on every print of a
// receipt that does not conform.

bool Cyfra(char c) { return c >= '0' && c <= '9'; }
bool Litera(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool ZnakSlowa(char c) { return Litera(c) || Cyfra(c); }
// What ends a line: libxml2's sentence is read within one.
bool KoniecWiersza(char c) { return c == '\n' || c == '\r'; }

// A reading of one sentence from a place in a text: each step takes what it names there, or
// fails the reading, after which every step fails.
class Odczyt {
 public:
  Odczyt(std::string_view tekst, std::size_t od) : t_(tekst), i_(od) {}
  explicit operator bool() const { return ok_; }
  // The text as it stands.
  Odczyt& tekst(std::string_view s) {
    ok_ = ok_ && t_.substr(i_).starts_with(s);
    if (ok_) i_ += s.size();
    return *this;
  }
  // The text when it stands there, else nothing.
  Odczyt& moze(std::string_view s) {
    if (ok_ && t_.substr(i_).starts_with(s)) i_ += s.size();
    return *this;
  }
  // One of the texts.
  Odczyt& jedenZ(std::initializer_list<std::string_view> teksty) {
    for (std::string_view s : teksty)
      if (ok_ && t_.substr(i_).starts_with(s)) {
        i_ += s.size();
        return *this;
      }
    ok_ = false;
    return *this;
  }
  // Everything up to the next apostrophe (which stays), at least `najmniej` characters.
  Odczyt& doApostrofu(std::string& wynik, std::size_t najmniej = 0) {
    const std::size_t k = ok_ ? t_.find('\'', i_) : std::string_view::npos;
    ok_ = k != std::string_view::npos && k - i_ >= najmniej;
    if (ok_) {
      wynik.assign(t_.substr(i_, k - i_));
      i_ = k;
    }
    return *this;
  }
  // One digit or more.
  Odczyt& cyfry(std::string& wynik) {
    std::size_t k = i_;
    while (ok_ && k < t_.size() && Cyfra(t_[k])) ++k;
    ok_ = ok_ && k > i_;
    if (ok_) {
      wynik.assign(t_.substr(i_, k - i_));
      i_ = k;
    }
    return *this;
  }

 private:
  std::string_view t_;
  std::size_t i_;
  bool ok_ = true;
};

// Whether the sentence `dalej` reads stands anywhere in the text after a `poczatek`: each
// place of it tried in turn, the first that reads wins.
template <class F>
bool Znajdz(std::string_view tekst, std::string_view poczatek, F&& dalej) {
  for (std::size_t p = tekst.find(poczatek); p != std::string_view::npos; p = tekst.find(poczatek, p + 1))
    if (Odczyt o(tekst, p + poczatek.size()); dalej(o)) return true;
  return false;
}

struct Rozbior {
  std::string element;  // local name, "" when the problem names none
  std::string reszta;   // what libxml2 says of it
};

// "[wiersz N: ]Element '[{ns}]name': rest", the rest on one line.
Rozbior Rozbierz(const std::string& surowy) {
  std::string_view s = surowy;
  if (s.starts_with("wiersz ")) {
    std::size_t k = 7;
    while (k < s.size() && Cyfra(s[k])) ++k;
    if (k > 7 && s.substr(k).starts_with(": ")) s.remove_prefix(k + 2);
  }
  if (!s.starts_with("Element '")) return {"", surowy};
  s.remove_prefix(9);
  // The name up to its closing apostrophe, and what follows it.
  auto nazwa = [](std::string_view od) -> std::optional<Rozbior> {
    const std::size_t k = od.find('\'');
    if (k == 0 || k == std::string_view::npos || !od.substr(k).starts_with("': ")) return std::nullopt;
    const std::string_view reszta = od.substr(k + 3);
    if (std::any_of(reszta.begin(), reszta.end(), KoniecWiersza)) return std::nullopt;
    return Rozbior{std::string(od.substr(0, k)), std::string(reszta)};
  };
  if (s.starts_with('{'))
    if (const std::size_t z = s.find('}'); z != std::string_view::npos)
      if (auto r = nazwa(s.substr(z + 1))) return *r;
  if (auto r = nazwa(s)) return *r;
  return {"", surowy};
}

// "P_77" → "poz. 77", "P_77_2" → "poz. 77", anything else → element "Name".
std::string Miejsce(std::string_view element) {
  if (element.starts_with("P_")) {
    std::size_t k = 2;
    while (k < element.size() && Cyfra(element[k])) ++k;
    const std::string_view dalej = element.substr(k);
    if (k > 2 && (dalej.empty() || (dalej.size() >= 2 && dalej[0] == '_' &&
                                    std::all_of(dalej.begin() + 1, dalej.end(), ZnakSlowa))))
      return "poz. " + std::string(element.substr(2, k - 2));
  }
  return "element " + std::string(element);
}

// The expected elements of "Expected is ( {ns}P_7 )" or "Expected is one of ( {ns}A, {ns}B )":
// the list runs to the last " )" of its line.
std::string Oczekiwane(std::string_view tekst) {
  std::string_view lista;
  bool jest = false;
  for (std::size_t p = tekst.find("Expected is"); p != std::string_view::npos; p = tekst.find("Expected is", p + 1)) {
    std::size_t i = p + 11;
    if (tekst.substr(i).starts_with(" one of")) i += 7;
    if (!tekst.substr(i).starts_with(" ( ")) continue;
    i += 3;
    std::size_t koniecWiersza = i;
    while (koniecWiersza < tekst.size() && !KoniecWiersza(tekst[koniecWiersza])) ++koniecWiersza;
    const std::size_t z = tekst.substr(i, koniecWiersza - i).rfind(" )");
    if (z == std::string_view::npos) continue;
    lista = tekst.substr(i, z);
    jest = true;
    break;
  }
  if (!jest) return "";
  // Each name, with its namespace ("{ns}") left out.
  std::string wynik;
  for (std::size_t i = 0; i < lista.size();) {
    std::size_t od = i;
    if (lista[i] == '{')
      if (const std::size_t z = lista.find('}', i); z != std::string_view::npos && z + 1 < lista.size() && Litera(lista[z + 1]))
        od = z + 1;
    if (!Litera(lista[od])) {
      ++i;
      continue;
    }
    std::size_t k = od + 1;
    while (k < lista.size() && (ZnakSlowa(lista[k]) || lista[k] == '.' || lista[k] == '-')) ++k;
    if (!wynik.empty()) wynik += ", ";
    wynik += Miejsce(lista.substr(od, k - od));
    i = k;
  }
  return wynik;
}

// A value the schema refused, grouped as the program shows amounts when it is a number.
std::string Wartosc(const std::string& t) {
  std::size_t k = t.starts_with('-') ? 1 : 0;
  const std::size_t cale = k;
  while (k < t.size() && Cyfra(t[k])) ++k;
  bool liczba = k > cale;
  if (liczba && k < t.size()) {
    const std::size_t ulamek = k + 1;
    liczba = t[k] == '.' && ulamek < t.size() && std::all_of(t.begin() + static_cast<std::ptrdiff_t>(ulamek), t.end(), Cyfra);
  }
  return liczba ? GrupujCyfry(t) : t;
}

std::optional<std::string> Przetlumacz(const std::string& reszta) {
  std::string a, b, c;
  if (Znajdz(reszta, "[facet 'totalDigits'] The value '", [&](Odczyt& o) {
        return bool(o.doApostrofu(a).tekst("' has more digits than are allowed ('").cyfry(b).tekst("')"));
      }))
    return "kwota " + Wartosc(a) + " ma za dużo cyfr (dozwolone najwyżej " + b + ")";
  if (Znajdz(reszta, "[facet 'fractionDigits'] The value '", [&](Odczyt& o) {
        return bool(o.doApostrofu(a).tekst("' has more fractional digits than are allowed ('").cyfry(b).tekst("')"));
      }))
    return "kwota " + Wartosc(a) + " ma za dużo cyfr po przecinku (dozwolone najwyżej " + b + ")";
  // libxml2 gives the value of a length facet only in some versions.
  bool zWartoscia = false;
  auto dlugosc = [&](std::string_view dalej) {
    return [&, dalej](Odczyt& o) {
      zWartoscia = false;
      Odczyt z = o;
      if (z.tekst(" '").doApostrofu(a).tekst("'")) {
        zWartoscia = true;
        o = z;
      }
      return bool(o.tekst(" has a length of '").cyfry(b).tekst(dalej).cyfry(c).tekst("'"));
    };
  };
  auto tekst = [&] { return zWartoscia ? "tekst \"" + a + "\"" : std::string("tekst"); };
  if (Znajdz(reszta, "[facet 'maxLength'] The value", dlugosc("'; this exceeds the allowed maximum length of '")))
    return tekst() + " jest za długi (" + b + " znaków, dozwolone najwyżej " + c + ")";
  if (Znajdz(reszta, "[facet 'minLength'] The value", dlugosc("'; this underruns the allowed minimum length of '")))
    return tekst() + " jest za krótki (" + b + " znaków, wymagane co najmniej " + c + ")";
  if (Znajdz(reszta, "[facet 'enumeration'] The value '",
             [&](Odczyt& o) { return bool(o.doApostrofu(a).tekst("' is not an element of the set")); }))
    return "wartość \"" + a + "\" nie należy do listy dozwolonych wartości";
  if (Znajdz(reszta, "[facet 'pattern'] The value '",
             [&](Odczyt& o) { return bool(o.doApostrofu(a).tekst("' is not accepted by the pattern")); }))
    return "wartość \"" + a + "\" ma niedozwoloną postać";
  if (Znajdz(reszta, "[facet 'minInclusive'] The value '", [&](Odczyt& o) {
        return bool(o.doApostrofu(a).tekst("' is less than the minimum value allowed ('").doApostrofu(b).tekst("')"));
      }))
    return "wartość " + Wartosc(a) + " jest mniejsza niż najmniejsza dozwolona (" + Wartosc(b) + ")";
  if (Znajdz(reszta, "[facet 'minExclusive'] The value '", [&](Odczyt& o) {
        return bool(o.doApostrofu(a).tekst("' must be greater than '").doApostrofu(b).tekst("'"));
      }))
    return "wartość " + Wartosc(a) + " musi być większa niż " + Wartosc(b);
  if (Znajdz(reszta, "[facet 'maxInclusive'] The value '", [&](Odczyt& o) {
        return bool(o.doApostrofu(a).tekst("' is greater than the maximum value allowed ('").doApostrofu(b).tekst("')"));
      }))
    return "wartość " + Wartosc(a) + " jest większa niż największa dozwolona (" + Wartosc(b) + ")";
  if (reszta.rfind("Missing child element(s).", 0) == 0) {
    const std::string o = Oczekiwane(reszta);
    return o.empty() ? std::string("brak wymaganego elementu") : "brak wymaganego elementu: " + o;
  }
  if (reszta.rfind("This element is not expected.", 0) == 0) {
    const std::string o = Oczekiwane(reszta);
    return o.empty() ? std::string("element niedozwolony w tym miejscu")
                     : "element niedozwolony w tym miejscu (oczekiwano: " + o + ")";
  }
  if (Znajdz(reszta, "'", [&](Odczyt& o) {
        return bool(o.doApostrofu(a).tekst("' is not a valid value of the ").moze("local ").jedenZ({"atomic", "union", "list"}).tekst(" type"));
      }))
    return "wartość \"" + a + "\" jest nieprawidłowa";
  if (Znajdz(reszta, "[facet '", [&](Odczyt& o) { return bool(o.doApostrofu(a, 1).tekst("'] The value '' ")); }))
    return std::string("brak wartości");
  return std::nullopt;
}

// libxml2's second complaint about a value a facet refused already.
bool Wtorny(std::string_view reszta) {
  return Znajdz(reszta, "is not a valid value of the ", [](Odczyt& o) {
    return bool(o.moze("local ").jedenZ({"atomic", "union", "list"}).tekst(" type"));
  });
}

}  // namespace

std::string OpisBleduSchematu(const std::string& surowy, const std::string& formularz,
                              const std::optional<std::string>& pozycja) {
  const Rozbior r = Rozbierz(surowy);
  const std::optional<std::string> opis = Przetlumacz(r.reszta);
  if (!opis) return surowy;
  // A missing or misplaced element names itself among the expected ones: its parent, not it,
  // is where the problem lies.
  const bool oRodzicu = r.reszta.rfind("Missing child element(s).", 0) == 0;
  std::string t = formularz.empty() ? std::string() : "Formularz " + formularz;
  if (!r.element.empty() && !oRodzicu) t += (t.empty() ? "" : ", ") + (pozycja ? *pozycja : Miejsce(r.element));
  return t + (t.empty() ? "" : ": ") + *opis + ".";
}

std::vector<std::string> OpisyBledowSchematu(const std::vector<std::string>& surowe, const std::string& formularz) {
  return OpisyBledowSchematu(surowe, [&formularz](std::size_t, std::string_view) {
    return MiejsceBleduSchematu{formularz, std::nullopt};
  });
}

std::vector<std::string> OpisyBledowSchematu(
    const std::vector<std::string>& surowe,
    const std::function<MiejsceBleduSchematu(std::size_t, std::string_view)>& miejsce) {
  std::vector<std::string> wynik;
  std::vector<std::string> opisane;
  for (std::size_t i = 0; i < surowe.size(); ++i) {
    const std::string& s = surowe[i];
    const Rozbior r = Rozbierz(s);
    const bool wtorny = Wtorny(r.reszta);
    if (wtorny && !r.element.empty() && std::find(opisane.begin(), opisane.end(), r.element) != opisane.end()) continue;
    if (!r.element.empty()) opisane.push_back(r.element);
    const MiejsceBleduSchematu m = miejsce(i, r.element);
    wynik.push_back(OpisBleduSchematu(s, m.formularz, m.pozycja));
  }
  return wynik;
}

}  // namespace qv
