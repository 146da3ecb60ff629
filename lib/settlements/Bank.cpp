/*
 * Names the bank of an account number by cutting the number down to its sort code and scanning a
 * fixed table for it. A code that is not in the table gives an empty name, not an error. The test
 * class checks this lookup and is registered while the module's globals are initialised.
 */
#include "lib/settlements/Bank.h"

#include <cctype>

namespace vivevodo {

const std::vector<std::pair<int, std::string>>& Bank::aBank() {
  static const std::vector<std::pair<int, std::string>> tabela = {
      {1010, "Narodowy Bank Polski"},
      {1020, "PKO Bank Polski"},
      {1030, "Bank Handlowy w Warszawie (Citi Handlowy)"},
      {1050, "ING Bank Śląski"},
      {1060, "Bank BPH"},
      {1090, "Erste Bank Polska"},
      {1130, "Bank Gospodarstwa Krajowego"},
      {1140, "mBank"},
      {1160, "Bank Millennium"},
      {1240, "Bank Pekao"},
      {1280, "HSBC Continental Europe, Oddział w Polsce"},
      {1320, "Bank Pocztowy"},
      {1540, "Bank Ochrony Środowiska"},
      {1560, "VeloBank"},
      {1580, "Mercedes-Benz Bank Polska"},
      {1600, "BNP Paribas Bank Polska"},
      {1610, "SGB-Bank"},
      {1670, "RBS / NatWest"},
      {1680, "Plus Bank"},
      {1840, "Société Générale, Oddział w Polsce"},
      {1870, "Nest Bank"},
      {1880, "Deutsche Bank Polska"},
      {1930, "Bank Polskiej Spółdzielczości"},
      {1940, "Credit Agricole Bank Polska"},
      {2030, "BNP Paribas"},
      {2120, "Santander Consumer Bank"},
      {2130, "Volkswagen Bank GmbH, Oddział w Polsce"},
      {2140, "CA Auto Bank S.p.A., Oddział w Polsce"},
      {2150, "mBank Hipoteczny"},
      {2160, "Toyota Bank Polska"},
      {2190, "DNB Bank Polska"},
      {2350, "BNP Paribas S.A., Oddział w Polsce"},
      {2360, "Danske Bank, Oddział w Polsce"},
      {2370, "SEB, Oddział w Polsce"},
      {2480, "Getin Noble Bank"},
      {2490, "Alior Bank"},
      {2710, "FCE Bank Polska"},
      {2720, "Inbank AS, Oddział w Polsce"},
      {2770, "Volkswagen Bank"},
      {2800, "HSBC"},
      {2870, "Bank Nowy"},
      {2910, "UniCredit S.A., Oddział w Polsce"},
  };
  return tabela;
}

// For "PL 00 1140 0000 0000 0000 0000 0000" the blanks go first, then the letters, leaving
// "001140..."; skipping the two check digits gives "1140", which is mBank.
std::string Bank::nazwa(std::string_view rachunek) {
  std::string t;
  for (char c : rachunek)
    if (c != ' ') t += c;
  std::size_t p = 0;
  while (p < t.size() && !std::isdigit(static_cast<unsigned char>(t[p]))) ++p;
  // Text without a digit becomes empty here. The std::min below allows for that, as substr throws
  // when its start lies past the end.
  t.erase(0, p);
  // The value of the leading digits of characters 3 to 6, as a number reading would take it.
  std::string_view kod = std::string_view(t).substr(std::min<std::size_t>(2, t.size()), 4);
  int znak = 1;
  std::size_t i = 0;
  // A minus sign makes the value negative, and no key in the table is negative, so such text finds
  // no bank.
  if (!kod.empty() && kod[0] == '-') {
    znak = -1;
    i = 1;
  }
  int wartosc = 0;
  // Reading stops at the first character that is not a digit, so "11-4" counts as 11. At most four
  // characters are read, so the int cannot overflow.
  for (; i < kod.size() && std::isdigit(static_cast<unsigned char>(kod[i])); ++i) wartosc = wartosc * 10 + (kod[i] - '0');
  wartosc *= znak;
  for (const auto& [k, n] : aBank())
    if (k == wartosc) return n;
  return {};
}

std::vector<qv::XUnit::Metoda> BankXUnit::metody() { return {{"nazwa", [this] { return nazwaBanku(); }}}; }

bool BankXUnit::nazwaBanku() {
  return Assert(std::string("mBank"), Bank::nazwa("PL00114000000000000000000000")) &&
         Assert(std::string("mBank"), Bank::nazwa("PL 00 1140 0000 0000 0000 0000 0000")) &&
         Assert(std::string("Bank Gospodarstwa Krajowego"), Bank::nazwa("00113000000000000000000000"));
}

namespace {
// The variable exists for the side effect of its initialiser, which registers the test class.
const bool kZarejestrowany = [] {
  qv::ZarejestrujXUnit("BankXUnit", [] { return std::make_unique<BankXUnit>(); });
  return true;
}();
}  // namespace

}  // namespace vivevodo
