#include "platform/core/Data.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/core/Tekst.h"

namespace qv {

namespace {

using namespace std::chrono;

year_month_day ymd(std::int32_t dni) { return year_month_day{sys_days{days{dni}}}; }

bool cyfry(std::string_view t) {
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

int liczba(std::string_view t) {
  int w = 0;
  for (char c : t) w = w * 10 + (c - '0');
  return w;
}

std::string dwieCyfry(unsigned v) {
  char b[3];
  std::snprintf(b, sizeof b, "%02u", v % 100);
  return b;
}

std::string czteryCyfry(int v) {
  char b[8];
  std::snprintf(b, sizeof b, "%04d", v);
  return b;
}

}  // namespace

Data Data::utworz(int r, int m, int d) {
  if (r < 1 || r > 9999 || m < 1 || m > 12 || d < 1 || d > 31) return Data{};
  year_month_day y{year{r}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
  if (!y.ok()) return Data{};
  Data w;
  w.dni_ = static_cast<std::int32_t>(sys_days{y}.time_since_epoch().count());
  return w;
}

Data Data::dzisiaj() {
  std::time_t teraz = std::time(nullptr);
  std::tm lokalny{};
  localtime_r(&teraz, &lokalny);
  return utworz(lokalny.tm_year + 1900, lokalny.tm_mon + 1, lokalny.tm_mday);
}

int Data::rok() const { return pusta() ? 0 : static_cast<int>(ymd(dni_).year()); }
int Data::miesiac() const { return pusta() ? 0 : static_cast<int>(static_cast<unsigned>(ymd(dni_).month())); }
int Data::dzien() const { return pusta() ? 0 : static_cast<int>(static_cast<unsigned>(ymd(dni_).day())); }

int Data::dzienTygodnia() const {
  if (pusta()) return 0;
  return static_cast<int>(weekday{sys_days{days{dni_}}}.iso_encoding());
}

Data Data::plusDni(int dni) const {
  if (pusta()) return *this;
  Data w;
  w.dni_ = dni_ + dni;
  return w;
}

int Data::dniOd(const Data& od) const { return pusta() || od.pusta() ? 0 : dni_ - od.dni_; }

std::string Data::DDMMRRRR() const { return formatuj("DDMMRRRR"); }
std::string Data::RRRRMMDD() const { return formatuj("RRRRMMDD"); }

std::string Data::tekst(char separator) const {
  const char sep[2] = {separator, 0};
  return formatuj(std::string("DD") + sep + "MM" + sep + "RRRR");
}

std::string Data::formatuj(std::string_view obraz) const {
  if (pusta()) return "";
  std::string w;
  for (std::size_t i = 0; i < obraz.size();) {
    std::string_view reszta = obraz.substr(i);
    if (reszta.starts_with("RRRR")) {
      w += czteryCyfry(rok());
      i += 4;
    } else if (reszta.starts_with("RR")) {
      w += dwieCyfry(static_cast<unsigned>(rok()));
      i += 2;
    } else if (reszta.starts_with("MM")) {
      w += dwieCyfry(static_cast<unsigned>(miesiac()));
      i += 2;
    } else if (reszta.starts_with("DD")) {
      w += dwieCyfry(static_cast<unsigned>(dzien()));
      i += 2;
    } else {
      w += obraz[i++];
    }
  }
  return w;
}

Data Data::zDDMMRRRR(std::string_view t) {
  if (t.size() != 8 || !cyfry(t)) return Data{};
  return utworz(liczba(t.substr(4, 4)), liczba(t.substr(2, 2)), liczba(t.substr(0, 2)));
}

Data Data::zRRRRMMDD(std::string_view t) {
  if (t.size() != 8 || !cyfry(t)) return Data{};
  return utworz(liczba(t.substr(0, 4)), liczba(t.substr(4, 2)), liczba(t.substr(6, 2)));
}

Data Data::zTekstu(std::string_view t) {
  t = Obetnij(t);
  if (t.size() != 10) return Data{};
  if (t[4] == '-' && t[7] == '-' && cyfry(t.substr(0, 4)) && cyfry(t.substr(5, 2)) && cyfry(t.substr(8, 2)))
    return utworz(liczba(t.substr(0, 4)), liczba(t.substr(5, 2)), liczba(t.substr(8, 2)));
  if (t[2] == t[5] && !cyfry(t.substr(2, 1)) && cyfry(t.substr(0, 2)) && cyfry(t.substr(3, 2)) &&
      cyfry(t.substr(6, 4)))
    return utworz(liczba(t.substr(6, 4)), liczba(t.substr(3, 2)), liczba(t.substr(0, 2)));
  return Data{};
}

Data PIERWSZYDZIENROKU(int rok) { return Data::utworz(rok, 1, 1); }
Data OSTATNIDZIENROKU(int rok) { return Data::utworz(rok, 12, 31); }

Data PIERWSZYDZIENMIESIACA(const Data& d) { return d.pusta() ? d : Data::utworz(d.rok(), d.miesiac(), 1); }

Data OSTATNIDZIENMIESIACA(const Data& d) {
  if (d.pusta()) return d;
  year_month_day_last ostatni{year{d.rok()}, month_day_last{month{static_cast<unsigned>(d.miesiac())}}};
  return Data::utworz(d.rok(), d.miesiac(), static_cast<int>(static_cast<unsigned>(ostatni.day())));
}

std::string FORMATUJDATE(const Data& d, std::string_view obraz) { return d.formatuj(obraz); }

}  // namespace qv
