/*
 * Works out tax deadlines: a given day in the following month, and the shift of a day off to a
 * working day. DZIENROBOCZY steps through DzienWolnyOdPracy, which takes the movable feasts from
 * the computed Easter date.
 */
#include "platform/tables/Kalendarz.h"

namespace qv {

namespace {

// Easter Sunday of the Gregorian calendar (the anonymous algorithm).
Data wielkanoc(int rok) {
  // For 2025: a = 11, h = 23, l = 6 and m = 0, so the sum below is 143, which gives month 4 and
  // day 20.
  int a = rok % 19, b = rok / 100, c = rok % 100, d = b / 4, e = b % 4, f = (b + 8) / 25, g = (b - f + 1) / 3;
  int h = (19 * a + b - d - g + 15) % 30, i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
  int m = (a + 11 * h + 22 * l) / 451;
  int miesiac = (h + l - 7 * m + 114) / 31, dzien = (h + l - 7 * m + 114) % 31 + 1;
  return Data::utworz(rok, miesiac, dzien);
}

}  // namespace

Data NTYDZIENNASTEPNEGOMIESIACA(int rok, int miesiac, int dzien) {
  if (miesiac < 1 || miesiac > 12 || dzien < 1) return Data();
  int r = miesiac == 12 ? rok + 1 : rok, m = miesiac == 12 ? 1 : miesiac + 1;
  Data ostatni = OSTATNIDZIENMIESIACA(Data::utworz(r, m, 1));
  if (ostatni.pusta()) return Data();
  // Day 31 after January meets a last day of 28 or 29 and becomes that day, so no impossible date
  // is built.
  return dzien >= ostatni.dzien() ? ostatni : Data::utworz(r, m, dzien);
}

bool DzienWolnyOdPracy(const Data& d) {
  if (d.pusta()) return false;
  if (d.dzienTygodnia() >= 6) return true;
  int r = d.rok(), m = d.miesiac(), dz = d.dzien();
  if ((m == 1 && dz == 1) || (m == 1 && dz == 6 && r >= 2011) || (m == 5 && (dz == 1 || dz == 3)) ||
      (m == 8 && dz == 15) || (m == 11 && (dz == 1 || dz == 11)) || (m == 12 && (dz == 25 || dz == 26)) ||
      (m == 12 && dz == 24 && r >= 2025))
    return true;
  Data w = wielkanoc(r);
  // Easter Monday and Corpus Christi; Easter Sunday and Pentecost fall on Sundays anyway.
  return d == w.plusDni(1) || d == w.plusDni(60);
}

Data DZIENROBOCZY(const Data& d) {
  // From 25 December 2025, a Thursday, the loop passes the 26th and the weekend and stops on
  // Monday the 29th.
  Data w = d;
  while (!w.pusta() && DzienWolnyOdPracy(w)) w = w.plusDni(1);
  return w;
}

}  // namespace qv
