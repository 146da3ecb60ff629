// The PIT/O calculation of part C and the child rows (copy 1, outside expert mode): the child
// rows of every copy filled from the set's children (and what is typed into a row taken into
// them), the child relief of both columns, and every deduction from tax limited by the main
// return's tax.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "forms/attachments/pito/oblicz/ObliczPitO.h"
#include "forms/attachments/pito/oblicz/ObliczPitOKroki.h"
#include "forms/attachments/pito/oblicz/PozycjePitO.h"
#include "forms/attachments/pito/oblicz/OdliczeniaPitO.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/sections/dane/UlgaNaJednoDziecko.h"
#include "forms/set/UslugiZestawienia.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Tekst.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

namespace {

const std::string kPitO(kKodPitO);

bool bezKwot(const std::string& kod) { return kod == "PIT28" || kod == "PIT36L"; }

// Children beyond the rows of the existing copies get copies of their own, as the children
// wizard adds them, so that no child is left out of part E.
void ZapewnijWierszeDzieci(KontekstPitO& k) {
  const std::size_t dzieci = k.obl.z.aDzieci.size();
  bool dodano = false;
  while (!k.kopie.empty() && dzieci > kDzieciNaKopie * k.kopie.size()) {
    const std::size_t przed = k.kopie.size();
    k.obl.z.DodajFormularz(k.obl.fd.KtoSklada(), kPitO, k.kod);
    k.kopie.clear();
    pito::ZBIERZZALICZNIKIPITO(k.obl.fd, k.kopie, KopiiZDziecmi(k.obl.z));
    if (k.kopie.size() <= przed) break;  // the set would not add one: nothing more to do
    dodano = true;
  }
  // The forms tree shows the copies that were added.
  if (dodano) USLUGI_ZESTAWIENIA().odswiezDrzewo();
}

}  // namespace

int KopiiZDziecmi(const FormularzZestawienie& z) {
  const int dzieci = static_cast<int>(z.aDzieci.size());
  return std::max(1, (dzieci + kDzieciNaKopie - 1) / kDzieciNaKopie);
}

void WpisWWierszuDziecka(KontekstPitO& k) {
  FormularzDane& fd = k.obl.fd;
  const int p = k.obl.nPoz, s = k.obl.nSub;
  if (p < kPierwszeDziecko || p >= kPierwszeDziecko + kDzieciNaKopie || s < 1 || s > 6) return;
  FormularzZestawienie& z = k.obl.z;
  const std::string tresc(Obetnij(fd.Pole(p, s)));
  const int kopia = fd.nZalacznikNr.value_or(1);
  auto i = static_cast<std::size_t>((kopia - 1) * kDzieciNaKopie + (p - kPierwszeDziecko));
  if (i >= z.aDzieci.size()) {
    if (tresc.empty()) return;
    i = z.aDzieci.size();
    z.UstalLiczbeDzieci(static_cast<int>(i) + 1);
  }
  WierszDziecka& dziecko = z.aDzieci[i];
  switch (s) {
    case 1: dziecko.pesel = tresc; break;
    case 2: dziecko.imie = tresc; break;
    case 3: dziecko.nazwisko = tresc; break;
    case 4: dziecko.dataUrodzenia = tresc.size() < 8 ? std::string() : tresc; break;
    default: {
      // The row shows only how many months: a new number ticks the last ones of the year,
      // as for a child born in it; the wizard says which months they are.
      const int osoba = s == 5 ? k.obl.nKto : k.obl.nDrugi;
      auto& miesiace = dziecko.miesiace[osoba];
      const int n = static_cast<int>(std::clamp<std::int64_t>(WartoscLiczbowa(tresc).zaokraglij(0).naInt64(), 0, 12));
      if (static_cast<int>(std::count(miesiace.begin(), miesiace.end(), true)) == n) break;
      // The row shows the months the relief is given for, which above the one-child income
      // limit are none, not the months ticked: the number it showed, written back as the
      // window writes a field it passes, is no new number, and must not untick the child.
      if (n == z.MiesiaceUlgiDziecka(dziecko, osoba)) break;
      for (int m = 0; m < 12; ++m) miesiace[static_cast<std::size_t>(m)] = m >= 12 - n;
    }
  }
  if (kopia != 1)
    if (FormularzDane* pierwsza = z.ZnajdzFormularz(k.obl.nKto, kPitO, 1, k.kod)) pierwsza->Oblicz();
}

void WierszeDzieciDalszejKopii(KontekstPitO& k) {
  FormularzDane& fd = k.obl.fd;
  if (fd.nZalacznikNr.value_or(1) <= KopiiZDziecmi(k.obl.z)) return;
  for (int w = kPierwszeDziecko; w < kPierwszeDziecko + kDzieciNaKopie; ++w)
    for (int s = 1; s <= 8; ++s) fd.TSub(w, s, "");
}

void ObliczCzescCPitO(KontekstPitO& k) {
  FormularzDane& fd = k.obl.fd;
  FormularzZestawienie& z = k.obl.z;

  Liczba podatek = pito::LIMITNADZIECIPOLICZPITO(z, k.obl.nKto, k.kod);  // 14
  z.ObliczOdliczeniaDzieci();                                  // 15

  // 16: children 1 to 8 into copy 1, 9 to 16 into copy 2, and so on.
  ZapewnijWierszeDzieci(k);
  int liczbaDzieci = static_cast<int>(z.aDzieci.size());
  Liczba kwota[3];
  int niepelnosprawne = 0;
  int nastepne = 1;
  const int kolumn = k.kolumnaMalzonka ? 2 : 1;
  for (FormularzDane* kopia : k.kopie) {
    for (int w = kPierwszeDziecko; w < kPierwszeDziecko + kDzieciNaKopie; ++w, ++nastepne) {
      // Each entry of the row is written once, with what it is to hold, the entries 1 to 8 the
      // row does not fill emptied: emptied first and filled after, each would change twice on
      // every run, and the whole recompute would never see a run that changed nothing.
      std::array<bool, 9> zapisane{};
      auto tekst = [&](int s, std::string t) {
        kopia->TSub(w, s, std::move(t));
        if (s <= 8) zapisane[static_cast<std::size_t>(s)] = true;
      };
      auto kwotaWiersza = [&](int s, const Liczba& l) {
        kopia->PSub(w, s, l);
        if (s <= 8) zapisane[static_cast<std::size_t>(s)] = true;
      };
      if (nastepne <= liczbaDzieci) {
        const WierszDziecka& dziecko = z.aDzieci[static_cast<std::size_t>(nastepne - 1)];
        tekst(1, dziecko.pesel);
        tekst(2, dziecko.imie);
        tekst(3, dziecko.nazwisko);
        tekst(4, dziecko.dataUrodzenia);
        if (dziecko.orzeczenie) ++niepelnosprawne;
        for (int m = 1; m <= kolumn; ++m) {
          const int osoba = m == 1 ? k.obl.nKto : k.obl.nDrugi;
          if (bezKwot(k.kod)) {
            tekst(4 + m, "");
            kwotaWiersza(6 + m, Liczba());
            tekst(8 + m, "1");
          } else {
            tekst(4 + m, NaSzerokosc(z.MiesiaceUlgiDziecka(dziecko, osoba), 2));
            kwotaWiersza(6 + m, dziecko.przydzielone[osoba]);
          }
          kwota[m] += dziecko.odliczone[osoba];
        }
      }
      for (int s = 1; s <= 8; ++s)
        if (!zapisane[static_cast<std::size_t>(s)]) kopia->TSub(w, s, "");
    }
  }

  if (bezKwot(k.kod)) {  // 17
    kwota[1] = kwota[2] = Liczba();
    liczbaDzieci = niepelnosprawne = 0;
  }

  if (liczbaDzieci != 0) {  // 18
    fd.T(48, NaSzerokosc(liczbaDzieci, 2));
    fd.T(49, liczbaDzieci == 1 && niepelnosprawne == 1 ? "1" : "");
  } else {
    fd.T(48, "");
    fd.T(49, "");
  }

  for (int m = 1; m <= 2; ++m) {  // 19
    const int p = 49 + m;
    const std::string zamiast(Obetnij(fd.Pole(p, kSubUlgaZamiast)));
    fd.P(p, zamiast.empty() ? kwota[m] : WartoscLiczbowa(zamiast));
    fd.PSub(p, kSubUlgaProponowana, kwota[m]);
  }

  // 20: where the set's income is above the limit of the relief for one child (the couple's
  // income where they are spouses, however they file), the relief typed here is told the
  // income and the limit. A child with a disability certificate has no limit.
  if ((k.obl.nPoz == 50 || k.obl.nPoz == 51) && liczbaDzieci == 1 && niepelnosprawne == 0 &&
      PokazujInformacje())
    if (const auto uwaga = UwagaODochodziePonadLimitJednegoDziecka(z))
      POWIADOMIENIE(*uwaga + "\r\n\r\nInformację tę możesz wyłączyć w menu Opcje.");

  // 21: the column just edited may take the couple's whole relief, the other keeps the rest.
  const Liczba razem = kwota[1] + kwota[2];
  Liczba dzielony[3];
  if (k.obl.nPoz == 51) {
    fd.Ogr(51, razem);
    dzielony[2] = max(Liczba(), razem);
    dzielony[1] = max(Liczba(), razem - Odliczenie(fd, 51));
    fd.Ogr(50, dzielony[1]);
  } else {
    fd.Ogr(50, razem);
    dzielony[1] = max(Liczba(), razem);
    dzielony[2] = max(Liczba(), razem - Odliczenie(fd, 50));
    fd.Ogr(51, dzielony[2]);
  }

  // 22: the relief entered is now known; the rest of step 15's computation stands.
  if (k.kod != "PIT28") z.UaktualnijUlgeNieodliczonaDzieci();

  const Liczba abolicja = Liczba::z(kLimitAbolicji);  // 23
  fd.Ogr(52, abolicja);
  fd.Ogr(53, abolicja);

  // 24: one remaining tax for both columns; the child relief comes last.
  auto zuzyj = [&](int p, const Liczba* pulap) {
    fd.Ogr(p, pulap ? min(*pulap, podatek) : podatek);
    podatek -= Odliczenie(fd, p);
  };
  zuzyj(52, &abolicja);
  zuzyj(53, &abolicja);
  zuzyj(55, nullptr);
  zuzyj(56, nullptr);
  zuzyj(50, &dzielony[1]);
  zuzyj(51, &dzielony[2]);

  auto suma = [&](std::initializer_list<int> pozycje) {
    Liczba s;
    for (int p : pozycje) s += Odliczenie(fd, p);
    return s;
  };
  fd.P(57, suma({44, 46, 50, 52, 55}));  // 25
  fd.P(58, suma({45, 47, 51, 53, 56}));
}

}  // namespace qv
