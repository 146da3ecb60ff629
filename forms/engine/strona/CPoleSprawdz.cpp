// The check of a field's content by its kind, and its normal written form.
#include <cstdio>
#include <string>

#include "forms/engine/dane/GranicaKwoty.h"
#include "forms/engine/strona/CPole.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

// The value of characters [od, od + ile) of the text (1-based); missing characters give 0.
Liczba WartoscZnakow(const std::string& t, std::size_t od, std::size_t ile) {
  if (t.size() < od) return Liczba();
  return WartoscLiczbowa(Obetnij(std::string_view(t).substr(od - 1, ile)));
}

// A whole number with exactly `cyfr` digits and leading zeros. A value that does not fit
// the width, or is negative, is written as it is, without padding.
std::string Dopelnij(long long n, int cyfr) {
  char bufor[32];
  std::snprintf(bufor, sizeof bufor, "%0*lld", n < 0 ? 0 : cyfr, n);
  return bufor;
}

long long Calkowita(const Liczba& n) {
  Liczba z = ZAOKRAGLIJ(n, 0);
  if (z > Liczba(999999999999LL)) return 999999999999LL;
  if (z < Liczba(-999999999999LL)) return -999999999999LL;
  return z.naInt64();
}

bool Przestepny(long long rok) { return rok % 4 == 0 && (rok % 100 != 0 || rok % 400 == 0); }

int DniMiesiaca(long long miesiac, long long rok) {
  switch (miesiac) {
    case 2: return Przestepny(rok) ? 29 : 28;
    case 4: case 6: case 9: case 11: return 30;
    default: return 31;
  }
}

// Month rule of dates and months: false when out of 1..12 and not correcting; else the
// month brought into range.
bool PoprawMiesiac(Liczba& miesiac, bool poprawiaj) {
  if (miesiac >= Liczba(1) && miesiac <= Liczba(12)) return true;
  if (!poprawiaj) return false;
  miesiac = miesiac < Liczba(1) ? Liczba(1) : Liczba(12);
  return true;
}

}  // namespace

OdrzucenieKwoty CPole::OdrzucenieWpisu(const Liczba& wartosc) {
  if (!editable) return OdrzucenieKwoty::Brak;
  const OdrzucenieKwoty o = SprawdzKwote(wartosc, *Regula(), &powodOdrzucenia);
  // A minus reaches a field that holds none only from the calculation, which may write one into
  // a field the user may also type into: what the field held when it was selected is no entry of
  // the user's, and never keeps the user in the field.
  if (o == OdrzucenieKwoty::Ujemna && tresc == poptresc) {
    powodOdrzucenia.clear();
    return OdrzucenieKwoty::Brak;
  }
  return o;
}

bool CPole::Sprawdz(bool poprawiaj) {
  powodOdrzucenia.clear();
  // Whatever reached the field (typed, pasted, read from a set) goes into the e-declaration:
  // what XML cannot hold is dropped here, in every mode, as the normal written form.
  tresc = TekstXml(tresc);
  if (pozwalajWpisacPustePole && Pusty(tresc)) return true;

  const Liczba wartosc = WartoscLiczbowa(tresc);

  if (Ograniczony(typ)) {
    if (zakres && wartosc > *zakres && editable) {
      powodOdrzucenia = "Liczba nie może być większa niż " + STRTRIM(*zakres) + ".";
      if (poprawiaj) tresc = STRTRIM(*zakres);
      return false;
    }
    if (wartosc < Liczba(1) &&
        (typ == TypPola::OgraniczonaCoNajmniej1 || typ == TypPola::OgraniczonaCoNajmniej1DwieCyfry) &&
        static_cast<int>(LiczbaZnakow(tresc)) >= dl) {
      powodOdrzucenia = "Liczba nie może być mniejsza niż 1.";
      if (poprawiaj) tresc = "1";
      return false;
    }
    if (typ == TypPola::OgraniczonaCoNajmniej1DwieCyfry || typ == TypPola::OgraniczonaDwieCyfry)
      tresc = Dopelnij(Calkowita(wartosc), 2);
    if (typ == TypPola::OgraniczonaCzteryCyfry) tresc = Dopelnij(Calkowita(wartosc), 4);
  }

  if (tresc.empty()) return true;

  if (typ == TypPola::DataDzienna) {
    Liczba dzien = WartoscZnakow(tresc, 1, 2);
    Liczba miesiac = WartoscZnakow(tresc, 3, 2);
    const Liczba rok = WartoscZnakow(tresc, 5, 4);
    if (!PoprawMiesiac(miesiac, poprawiaj)) {
      powodOdrzucenia = "Miesiąc daty musi być liczbą od 1 do 12.";
      return false;
    }
    const long long r = rok.naInt64();
    const int dni = DniMiesiaca(miesiac.naInt64(), r);
    if (dzien < Liczba(1) || dzien > Liczba(dni)) {
      powodOdrzucenia = "Dzień daty musi być liczbą od 1 do " + std::to_string(dni) + ".";
      if (!poprawiaj) return false;
      powodOdrzucenia.clear();
      dzien = dzien < Liczba(1) ? Liczba(1) : Liczba(dni);
    }
    tresc = Dopelnij(dzien.naInt64(), 2) + Dopelnij(miesiac.naInt64(), 2) + Dopelnij(r, 4);
    return true;
  }

  if (typ == TypPola::MiesiacRok) {
    Liczba miesiac = WartoscZnakow(tresc, 1, 2);
    const Liczba rok = WartoscZnakow(tresc, 3, 4);
    if (!PoprawMiesiac(miesiac, poprawiaj)) {
      powodOdrzucenia = "Miesiąc musi być liczbą od 1 do 12.";
      return false;
    }
    tresc = Dopelnij(miesiac.naInt64(), 2) + Dopelnij(rok.naInt64(), 4);
    return true;
  }

  if (typ == TypPola::Calkowita || typ == TypPola::Calkowita6) {
    if (const OdrzucenieKwoty o = OdrzucenieWpisu(wartosc); o != OdrzucenieKwoty::Brak) {
      // Corrected, a number with more digits than an amount carries is the largest with its sign.
      if (poprawiaj && o == OdrzucenieKwoty::ZaDuzoCyfr)
        tresc = STRTRIM(wartosc.ujemna() ? -NajwiekszaKwota(0) : NajwiekszaKwota(0));
      return false;
    }
    if (poprawiaj) tresc = STRTRIM(wartosc);
    if (typ == TypPola::Calkowita && pola && dl == 3) {
      const std::size_t znakow = LiczbaZnakow(tresc);
      if (znakow < 3) tresc.insert(0, 3 - znakow, ' ');
    }
    return true;
  }

  if (typ == TypPola::Kwota || typ == TypPola::Kwota7) {
    // Corrected, an amount above the bound is the bound, and one with more whole digits than
    // the e-declaration could carry the largest amount with the same sign.
    const OdrzucenieKwoty o = OdrzucenieWpisu(wartosc);
    if (o != OdrzucenieKwoty::Brak) {
      if (poprawiaj && o != OdrzucenieKwoty::Ujemna) {
        const Liczba granica = NajwiekszaKwota(ilMPprzecinku);
        tresc = o == OdrzucenieKwoty::PonadZakres ? STRTRIM(*zakres, std::nullopt, ilMPprzecinku)
                : STRTRIM(ZAOKRAGLIJ(wartosc, ilMPprzecinku).ujemna() ? -granica : granica, std::nullopt, ilMPprzecinku);
      }
      return false;
    }
    if (poprawiaj) tresc = STRTRIM(wartosc, std::nullopt, ilMPprzecinku);
    return true;
  }

  if (typ == TypPola::Udzial || typ == TypPola::UdzialOgraniczony) {
    if (poprawiaj) {
      std::string t = STRTRIM(wartosc, std::nullopt, 13);
      while (!t.empty() && t.back() == '0') t.pop_back();
      if (!t.empty() && t.back() == '.') t.pop_back();
      tresc = t;
    }
    return true;
  }

  return true;
}

}  // namespace qv
