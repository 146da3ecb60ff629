#include "edecl/OpisBleduSchematu.h"

#include <algorithm>
#include <optional>
#include <regex>

#include "platform/core/GrupujCyfry.h"

namespace qv {

namespace {

struct Rozbior {
  std::string element;  // local name, "" when the problem names none
  std::string reszta;   // what libxml2 says of it
};

Rozbior Rozbierz(const std::string& surowy) {
  static const std::regex wzor(R"(^(?:wiersz \d+: )?Element '(?:\{[^}]*\})?([^']+)': (.*)$)");
  std::smatch m;
  if (std::regex_match(surowy, m, wzor)) return {m[1], m[2]};
  return {"", surowy};
}

// "P_77" → "poz. 77", "P_77_2" → "poz. 77", anything else → element "Name".
std::string Miejsce(const std::string& element) {
  static const std::regex pozycja(R"(^P_(\d+)(?:_\w+)?$)");
  std::smatch m;
  if (std::regex_match(element, m, pozycja)) return "poz. " + m[1].str();
  return "element " + element;
}

// The expected elements of "Expected is ( {ns}P_7 )" or "Expected is one of ( {ns}A, {ns}B )".
std::string Oczekiwane(const std::string& tekst) {
  static const std::regex lista(R"(Expected is(?: one of)? \( (.*) \))");
  std::smatch m;
  if (!std::regex_search(tekst, m, lista)) return "";
  static const std::regex nazwa(R"((?:\{[^}]*\})?([A-Za-z_][\w.-]*))");
  std::string wynik;
  const std::string s = m[1];
  for (auto it = std::sregex_iterator(s.begin(), s.end(), nazwa); it != std::sregex_iterator(); ++it) {
    if (!wynik.empty()) wynik += ", ";
    wynik += Miejsce((*it)[1]);
  }
  return wynik;
}

// A value the schema refused, grouped as the program shows amounts when it is a number.
std::string Wartosc(const std::ssub_match& w) {
  static const std::regex liczba(R"(^-?\d+(\.\d+)?$)");
  const std::string t = w.str();
  return std::regex_match(t, liczba) ? GrupujCyfry(t) : t;
}

std::optional<std::string> Przetlumacz(const std::string& reszta) {
  std::smatch m;
  static const std::regex cyfry(R"(\[facet 'totalDigits'\] The value '([^']*)' has more digits than are allowed \('(\d+)'\)\.?)");
  if (std::regex_search(reszta, m, cyfry))
    return "kwota " + Wartosc(m[1]) + " ma za dużo cyfr (dozwolone najwyżej " + m[2].str() + ")";
  static const std::regex ulamek(
      R"(\[facet 'fractionDigits'\] The value '([^']*)' has more fractional digits than are allowed \('(\d+)'\)\.?)");
  if (std::regex_search(reszta, m, ulamek))
    return "kwota " + Wartosc(m[1]) + " ma za dużo cyfr po przecinku (dozwolone najwyżej " + m[2].str() + ")";
  // libxml2 gives the value of a length facet only in some versions.
  auto tekst = [](const std::ssub_match& w) { return w.matched ? "tekst \"" + w.str() + "\"" : std::string("tekst"); };
  static const std::regex dlugi(
      R"(\[facet 'maxLength'\] The value(?: '([^']*)')? has a length of '(\d+)'; this exceeds the allowed maximum length of '(\d+)')");
  if (std::regex_search(reszta, m, dlugi))
    return tekst(m[1]) + " jest za długi (" + m[2].str() + " znaków, dozwolone najwyżej " + m[3].str() + ")";
  static const std::regex krotki(
      R"(\[facet 'minLength'\] The value(?: '([^']*)')? has a length of '(\d+)'; this underruns the allowed minimum length of '(\d+)')");
  if (std::regex_search(reszta, m, krotki))
    return tekst(m[1]) + " jest za krótki (" + m[2].str() + " znaków, wymagane co najmniej " + m[3].str() + ")";
  static const std::regex lista(R"(\[facet 'enumeration'\] The value '([^']*)' is not an element of the set)");
  if (std::regex_search(reszta, m, lista)) return "wartość \"" + m[1].str() + "\" nie należy do listy dozwolonych wartości";
  static const std::regex wzor(R"(\[facet 'pattern'\] The value '([^']*)' is not accepted by the pattern)");
  if (std::regex_search(reszta, m, wzor)) return "wartość \"" + m[1].str() + "\" ma niedozwoloną postać";
  static const std::regex najmniej(R"(\[facet 'minInclusive'\] The value '([^']*)' is less than the minimum value allowed \('([^']*)'\))");
  if (std::regex_search(reszta, m, najmniej))
    return "wartość " + Wartosc(m[1]) + " jest mniejsza niż najmniejsza dozwolona (" + Wartosc(m[2]) + ")";
  static const std::regex ponad(R"(\[facet 'minExclusive'\] The value '([^']*)' must be greater than '([^']*)')");
  if (std::regex_search(reszta, m, ponad)) return "wartość " + Wartosc(m[1]) + " musi być większa niż " + Wartosc(m[2]);
  static const std::regex najwiecej(
      R"(\[facet 'maxInclusive'\] The value '([^']*)' is greater than the maximum value allowed \('([^']*)'\))");
  if (std::regex_search(reszta, m, najwiecej))
    return "wartość " + Wartosc(m[1]) + " jest większa niż największa dozwolona (" + Wartosc(m[2]) + ")";
  if (reszta.rfind("Missing child element(s).", 0) == 0) {
    const std::string o = Oczekiwane(reszta);
    return o.empty() ? std::string("brak wymaganego elementu") : "brak wymaganego elementu: " + o;
  }
  if (reszta.rfind("This element is not expected.", 0) == 0) {
    const std::string o = Oczekiwane(reszta);
    return o.empty() ? std::string("element niedozwolony w tym miejscu")
                     : "element niedozwolony w tym miejscu (oczekiwano: " + o + ")";
  }
  static const std::regex typ(R"('([^']*)' is not a valid value of the (?:local )?(?:atomic|union|list) type)");
  if (std::regex_search(reszta, m, typ)) return "wartość \"" + m[1].str() + "\" jest nieprawidłowa";
  static const std::regex pusty(R"(\[facet '[^']+'\] The value '' )");
  if (std::regex_search(reszta, pusty)) return std::string("brak wartości");
  return std::nullopt;
}

}  // namespace

std::string OpisBleduSchematu(const std::string& surowy, const std::string& formularz) {
  const Rozbior r = Rozbierz(surowy);
  const std::optional<std::string> opis = Przetlumacz(r.reszta);
  if (!opis) return surowy;
  // A missing or misplaced element names itself among the expected ones: its parent, not it,
  // is where the problem lies.
  const bool oRodzicu = r.reszta.rfind("Missing child element(s).", 0) == 0;
  std::string t = formularz.empty() ? std::string() : "Formularz " + formularz;
  if (!r.element.empty() && !oRodzicu) t += (t.empty() ? "" : ", ") + Miejsce(r.element);
  return t + (t.empty() ? "" : ": ") + *opis + ".";
}

std::vector<std::string> OpisyBledowSchematu(const std::vector<std::string>& surowe, const std::string& formularz) {
  std::vector<std::string> wynik;
  std::vector<std::string> opisane;
  for (const auto& s : surowe) {
    const Rozbior r = Rozbierz(s);
    const bool wtorny = std::regex_search(r.reszta, std::regex(R"(is not a valid value of the (?:local )?(?:atomic|union|list) type)"));
    if (wtorny && !r.element.empty() && std::find(opisane.begin(), opisane.end(), r.element) != opisane.end()) continue;
    if (!r.element.empty()) opisane.push_back(r.element);
    wynik.push_back(OpisBleduSchematu(s, formularz));
  }
  return wynik;
}

}  // namespace qv
