#pragma once
// A calendar date, or the empty date. Every text form is fixed here and does not depend on
// the locale or on any date-format setting of the host.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

class Data {
 public:
  // The empty date: it is earlier than every real date and equal only to itself.
  constexpr Data() = default;

  // The date, or the empty date when the three numbers do not form one (month 0 or 13,
  // day 0 or beyond the month's length, 29 February outside a leap year, year outside 1..9999).
  static Data utworz(int rok, int miesiac, int dzien);
  static Data dzisiaj();

  bool pusta() const { return dni_ == kPusta; }
  int rok() const;
  int miesiac() const;
  int dzien() const;
  // 1 Monday ... 7 Sunday; 0 for the empty date.
  int dzienTygodnia() const;

  // Day arithmetic; the empty date stays empty.
  Data plusDni(int dni) const;
  // Days from `od` to this date; 0 when either is empty.
  int dniOd(const Data& od) const;

  // "DDMMYYYY" as form data hold dates; the empty date is "".
  std::string DDMMRRRR() const;
  // "YYYYMMDD" as tables and sort keys hold dates; the empty date is "".
  std::string RRRRMMDD() const;
  // "DD<sep>MM<sep>YYYY": the program's display form; the empty date is "".
  std::string tekst(char separator = '.') const;
  // The picture with RRRR, RR, MM and DD replaced by the year, its last two digits, the
  // month and the day ("RRRR-MM-DD" -> "2025-01-31"); the empty date gives "".
  std::string formatuj(std::string_view obraz) const;

  // Readings that give the empty date for any text that is not exactly such a date.
  static Data zDDMMRRRR(std::string_view t);
  static Data zRRRRMMDD(std::string_view t);
  // "DD?MM?YYYY" with any one separator character, or "YYYY-MM-DD".
  static Data zTekstu(std::string_view t);

  friend bool operator==(const Data&, const Data&) = default;
  friend std::strong_ordering operator<=>(const Data& a, const Data& b) { return a.dni_ <=> b.dni_; }

 private:
  static constexpr std::int32_t kPusta = INT32_MIN;
  std::int32_t dni_ = kPusta;  // days since 1970-01-01
};

Data PIERWSZYDZIENROKU(int rok);
Data OSTATNIDZIENROKU(int rok);
Data PIERWSZYDZIENMIESIACA(const Data& d);
Data OSTATNIDZIENMIESIACA(const Data& d);
std::string FORMATUJDATE(const Data& d, std::string_view obraz);

}  // namespace qv
