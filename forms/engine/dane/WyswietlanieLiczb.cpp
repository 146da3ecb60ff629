#include "forms/engine/dane/WyswietlanieLiczb.h"

#include <string>

namespace qv {

namespace {

// "1234567.50" -> "1 234 567.50": groups of three digits counted from the point.
std::string Grupuj(const std::string& t) {
  const std::size_t kropka = t.find('.');
  const std::size_t calkowitych = kropka == std::string::npos ? t.size() : kropka;
  std::string w;
  w.reserve(t.size() + calkowitych / 3);
  for (std::size_t i = 0; i < calkowitych; ++i) {
    if (i > 0 && (calkowitych - i) % 3 == 0) w += ' ';
    w += t[i];
  }
  w.append(t, calkowitych, std::string::npos);
  return w;
}

}  // namespace

std::string MAGICZNALICZBAWYSWIETLANIA(const Liczba& n, std::optional<int> miejsc) {
  const int d = miejsc.value_or(2);
  const int pokazane = d >= 2 && d <= 6 ? d : 4;
  const std::string t = Grupuj(n.abs().tekst(pokazane));
  return n.ujemna() ? "-" + t : t;
}

std::string MAGICZNALICZBAWYSWIETLANIACALA(const Liczba& n) {
  const std::string t = Grupuj(n.abs().tekst(0));
  return n.ujemna() ? "-" + t : t;
}

}  // namespace qv
