/*
 * Cuts free text into telephone numbers by turning label words and separators into semicolons,
 * splitting there and keeping the pieces with enough digits. The passes run in a fixed order:
 * words first, because some of them end in a colon that is itself a separator, then separators,
 * then the split. The test class runs the parser over typical contact texts.
 */
#include "lib/basics/Telefon.h"

#include <algorithm>
#include <array>

#include "platform/core/Tekst.h"

namespace vivevodo {

namespace {

// In this order: the long forms of a word before its shorter ones, so that the whole word goes.
constexpr std::array<std::string_view, 13> kSlowa = {"TELEFON:", "TELEFON", "TEL.", "TEL:", "TEL",  "FAX:", "FAX.",
                                                     "FAX",      "KOM:",    "KOM.", "KOM",  "PHONE:", "PHONE"};
// The semicolon is not listed because it is already the mark at which parsuj splits. Dots and
// hyphens are left out since they occur inside numbers.
constexpr std::array<std::string_view, 4> kSeparatory = {",", "/", "|", ":"};

char wielka(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Every occurrence of the (upper-case ASCII) word, in any letter case, replaced by ";".
std::string zamienBezWielkosci(std::string_view t, std::string_view slowo) {
  std::string w;
  std::size_t i = 0;
  while (i < t.size()) {
    // The length test comes first, so the comparison cannot run past the end of the text. Matches
    // inside longer words count too: "telefonu" becomes ";u".
    bool jest = i + slowo.size() <= t.size() &&
                std::equal(slowo.begin(), slowo.end(), t.begin() + static_cast<long>(i), [](char a, char b) { return a == wielka(b); });
    if (jest) {
      w += ';';
      i += slowo.size();
    } else {
      w += t[i++];
    }
  }
  return w;
}

int liczbaCyfr(std::string_view t) {
  return static_cast<int>(std::count_if(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

}  // namespace

std::vector<std::string> Telefon::parsuj(std::optional<std::string_view> tekst) {
  if (!tekst || qv::Pusty(*tekst)) return {};
  std::string t(*tekst);
  // Each pass works on the result of the one before. Were TEL tried before TEL., "Tel. 22" would
  // become ";. 22" and the dot would stay with the number.
  for (std::string_view s : kSlowa) t = zamienBezWielkosci(t, s);
  for (std::string_view s : kSeparatory) t = qv::Zamien(t, s, ";");
  std::vector<std::string> numery;
  std::size_t od = 0;
  for (;;) {
    std::size_t sr = t.find(';', od);
    std::string_view kawalek = std::string_view(t).substr(od, sr == std::string::npos ? std::string::npos : sr - od);
    // Three digits are the least a piece needs, which drops leftovers such as "kontakt: Jan Nowak"
    // or the "u" of "telefonu".
    if (!kawalek.empty() && liczbaCyfr(kawalek) >= 3) numery.emplace_back(qv::Obetnij(kawalek));
    // The test stands after the piece is handled, so the text behind the last semicolon, or a text
    // without one, is still taken.
    if (sr == std::string::npos) break;
    od = sr + 1;
  }
  return numery;
}

std::vector<qv::XUnit::Metoda> TelefonXUnit::metody() {
  return {{"parsuj", [this] { return parsuj(); }}};
}

bool TelefonXUnit::parsuj() {
  using V = std::vector<std::string>;
  return Assert(V{"601 202 303"}, Telefon::parsuj("601 202 303")) &&
         Assert((V{"22 123 45 67", "22 765 43 21"}), Telefon::parsuj("Tel. 22 123 45 67 Fax 22 765 43 21")) &&
         Assert(V{"+48 601 202 303"}, Telefon::parsuj("Tel +48 601 202 303")) &&
         Assert((V{"22-123-45-67", "22-765-43-21"}), Telefon::parsuj("tel: 22-123-45-67 / 22-765-43-21")) &&
         Assert((V{"22-123-45-67", "22-765-43-21"}), Telefon::parsuj("22-123-45-67 / 22-765-43-21")) &&
         Assert(V{"(22) 123-45-67"}, Telefon::parsuj("(22) 123-45-67")) &&
         Assert((V{"+48 (22) 123-45-67", "22 765 43 21", "601.202.303"}),
                Telefon::parsuj("tel: +48 (22) 123-45-67; fax: 22 765 43 21 kom. 601.202.303")) &&
         Assert(V{}, Telefon::parsuj("brak telefonu")) &&
         Assert(V{"601 202 303 po 16"}, Telefon::parsuj("kontakt: Jan Nowak tel 601 202 303 po 16"));
}

}  // namespace vivevodo
