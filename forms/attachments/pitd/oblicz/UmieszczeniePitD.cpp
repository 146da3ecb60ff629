/*
 * Turns entries in a return's attachment boxes into the set's PIT/D placement, and turns that
 * placement back into box contents. OBSLUZZMIANEPOLDOLACZENIAPITD goes from the boxes to the set,
 * OBSLUZZMIANEPOLDOLACZENIAFORMULARZA from the set to the boxes. The placement itself lives in
 * FormularzZestawienie, so nothing is remembered here between calls. A change of carrier goes
 * through PITDBEDZIETERAZDOLACZONYDO, which also moves the request amounts, while the predicates
 * just read the set's filing flags.
 */
#include "forms/attachments/pitd/oblicz/UmieszczeniePitD.h"

#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/sections/dane/SprawdzeniaTozsamosci.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/PitDNaZeznaniu.h"
#include "platform/core/BladWykonania.h"
#include "platform/core/Liczba.h"
#include "platform/core/Tekst.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

namespace {

FormularzZestawienie& Zestawienie(const FormularzDane& fd) {
  auto* z = dynamic_cast<FormularzZestawienie*>(fd.Zestawienie());
  if (!z) RAISEERROR("Formularz " + fd.cFormularz + " poza zestawieniem formularzy");
  return *z;
}

// An unset carrier counts as person 1, so the functions below need no case of their own for it.
int Kogo(const FormularzZestawienie& z) { return z.nPitDKogo().value_or(1); }

bool Sklada3637(const FormularzZestawienie& z, int osoba) {
  return SkladaZeznaniePitD(z, osoba, 2) || SkladaZeznaniePitD(z, osoba, 3);
}

// The other spouse is 3 - kogo, which turns 1 into 2 and 2 into 1. With person 2 as carrier and
// just person 1 filing the return, the sum is 0 + 2 = 2; when both file it, 3.
int KtoWniosek(const FormularzZestawienie& z, bool (*sklada)(const FormularzZestawienie&, int)) {
  if (z.nSklada() != 3) return 0;
  const int kogo = Kogo(z);
  return (sklada(z, kogo) ? 1 : 0) + (sklada(z, 3 - kogo) ? 2 : 0);
}

bool Sklada28(const FormularzZestawienie& z, int osoba) { return SkladaZeznaniePitD(z, osoba, 1); }

std::string Polacz(std::initializer_list<std::string> czesci) {
  std::string wynik;
  for (const std::string& c : czesci) {
    const std::string_view t = Obetnij(c);
    // Blank parts are skipped before the space is added, so an empty name in the middle leaves no
    // double space.
    if (t.empty()) continue;
    if (!wynik.empty()) wynik += ' ';
    wynik += t;
  }
  return wynik;
}

}  // namespace

int KodZeznaniaPitD(const FormularzDane& fd) {
  if (fd.cFormularz == "PIT28") return 1;
  if (fd.cFormularz == "PIT36") return 2;
  if (fd.cFormularz == "PIT37") return 3;
  return 0;
}

bool SkladaZeznaniePitD(const FormularzZestawienie& z, int osoba, int kod) {
  switch (kod) {
    case 1: return z.lPit28[osoba];
    case 2: return z.lPit36[osoba];
    case 3: return z.lPit37[osoba];
    default: return false;
  }
}

int ZeznanieBioracePitD(const FormularzZestawienie& z) {
  const int gdzie = z.nPitDGdzie().value_or(1);
  if (SkladaZeznaniePitD(z, Kogo(z), gdzie)) return gdzie;
  // With nPitDGdzie 2 and a carrier who files just PIT-37, the test above fails and this search
  // answers 3.
  for (int kod = 1; kod <= 3; ++kod)
    if (SkladaZeznaniePitD(z, Kogo(z), kod)) return kod;
  return gdzie;
}

bool AKTYWNYPITDDLAPIT28(const FormularzZestawienie& z) {
  return Sklada28(z, 1) || (z.nSklada() >= 2 && (Sklada28(z, 1) || Sklada28(z, 2)));
}

bool AKTYWNYPITDDLAPIT3637(const FormularzZestawienie& z) {
  return Sklada3637(z, 1) || (z.nSklada() >= 2 && (Sklada3637(z, 1) || Sklada3637(z, 2)));
}

bool OSOBNOPITDDLAPIT28(const FormularzZestawienie& z) { return z.nSklada() == 3 && Sklada28(z, 1) && Sklada28(z, 2); }

bool OSOBNOPITDDLAPIT3637(const FormularzZestawienie& z) {
  return z.nSklada() == 3 && Sklada3637(z, 1) && Sklada3637(z, 2);
}

bool WNIOSEKMALZONKOWPITDDLAPIT28(const FormularzZestawienie& z) {
  // Only spouses filing separately make a request. Counting a spouse's PIT-28 in a joint set
  // would send that return to the request columns, which the split leaves at 0 there, and
  // its deduction would be lost.
  return z.nSklada() == 3 && (Sklada28(z, 1) || Sklada28(z, 2));
}

bool WNIOSEKMALZONKOWPITDDLAPIT3637(const FormularzZestawienie& z) {
  return z.nSklada() == 3 && (Sklada3637(z, 1) || Sklada3637(z, 2));
}

int KTOWNIOSEKMALZONKOWPITDDLAPIT28(const FormularzZestawienie& z) { return KtoWniosek(z, &Sklada28); }

int KTOWNIOSEKMALZONKOWPITDDLAPIT3637(const FormularzZestawienie& z) { return KtoWniosek(z, &Sklada3637); }

void PITDBEDZIETERAZDOLACZONYDO(FormularzZestawienie& z, int kto) {
  FormularzDane* pitD = z.ZnajdzFormularz(std::nullopt, std::string("PITD"));
  // Leaving here when the carrier is unchanged keeps a repeated call from exchanging the columns
  // back.
  if (Kogo(z) == kto) return;
  z.UstawPitDKogo(kto);
  // The new carrier is recorded even when the set holds no PIT/D form; there are then no amounts
  // to exchange.
  if (!pitD) return;
  for (const KolumnyWnioskuPitD& k : kKolumnyWnioskuPitD) pitD->ZamienZawartosc(k.przekazujacy, k.malzonek);
}

bool OBSLUZZMIANEPOLDOLACZENIAPITD(FormularzDane& fd, int kto, int zmienione, int poleKto, int poleKod) {
  FormularzZestawienie& z = Zestawienie(fd);
  bool zmiana = false;
  const int malz = 3 - kto;
  if ((zmienione != poleKto && zmienione != poleKod) || !z.lPitD) return false;

  if (zmienione == poleKto) {
    if (z.nSklada() != 3) return false;
    // The box is relative to the filer: 2 means the spouse, other values the filer. On person 2's
    // return a 2 therefore names person 1.
    const int nowy = WartoscLiczbowa(fd.Pole(poleKto)) == Liczba(2) ? malz : kto;
    if (Kogo(z) == nowy) return false;
    // The placement moves to the new carrier's first return in code order, since the old code may
    // name a return that person does not file. If the new carrier files none, nothing changes and
    // the result is false.
    for (int kod = 1; kod <= 3; ++kod)
      if (SkladaZeznaniePitD(z, nowy, kod)) {
        z.UstawPitDGdzie(kod);
        zmiana = true;
        break;
      }
    if (zmiana) PITDBEDZIETERAZDOLACZONYDO(z, nowy);
    return zmiana;
  }

  const Liczba wpisany = WartoscLiczbowa(fd.Pole(poleKod));
  // Zero stands for this return itself, so 0 on PIT37 becomes 3. Other numbers become 0 and are
  // refused below, as is a code the carrier does not file.
  int kod = wpisany == Liczba(1) ? 1 : wpisany == Liczba(2) ? 2 : wpisany == Liczba(3) ? 3 : wpisany.zero() ? -1 : 0;
  if (kod == -1) kod = KodZeznaniaPitD(fd);
  if (kod >= 1 && SkladaZeznaniePitD(z, Kogo(z), kod)) {
    z.UstawPitDGdzie(kod);
    zmiana = true;
  }
  return zmiana;
}

void OBSLUZZMIANEPOLDOLACZENIAFORMULARZA(FormularzDane& fd, int kto, int poleKto, int poleKod, int poleMalzonek,
                                          bool naEkranie) {
  FormularzZestawienie& z = Zestawienie(fd);
  const int malz = 3 - kto;
  const int kogo = Kogo(z);
  const int gdzie = z.nPitDGdzie().value_or(1);
  const int subMalzonka = fd.PoleLiczbaSub(poleMalzonek);

  auto wyczyscMalzonka = [&] {
    for (int s = 1; s <= subMalzonka; ++s) fd.TSub(poleMalzonek, s, std::string());
  };

  if (z.lPitD && !PitDNaZeznaniu(z, fd)) {
    fd.T(poleKto, kogo == kto ? "1" : "2");
    fd.T(poleKod, std::to_string(gdzie));
    if (kogo != kto) {
      const std::string id = NIPLUBPESEL(fd, malz);
      const std::string nazwisko = z.DaneOsobowe(malz, DanaOsoby::Nazwisko);
      const std::string imie = z.DaneOsobowe(malz, DanaOsoby::Imie);
      const std::string urzad = z.DaneOsobowe(malz, DanaOsoby::UrzadSkarbowy);
      // The same four details are spread over the subfields the form has: all in one, the office
      // apart in a second, or identifier, name and office in three, with further ones emptied.
      if (subMalzonka == 1) {
        fd.TSub(poleMalzonek, 1, Polacz({id, nazwisko, imie, urzad}));
      } else if (subMalzonka == 2) {
        fd.TSub(poleMalzonek, 1, Polacz({id, nazwisko, imie}));
        fd.TSub(poleMalzonek, 2, std::string(Obetnij(urzad)));
      } else if (subMalzonka >= 3) {
        fd.TSub(poleMalzonek, 1, std::string(Obetnij(id)));
        fd.TSub(poleMalzonek, 2, Polacz({nazwisko, imie}));
        fd.TSub(poleMalzonek, 3, std::string(Obetnij(urzad)));
        for (int s = 4; s <= subMalzonka; ++s) fd.TSub(poleMalzonek, s, std::string());
      }
    } else {
      wyczyscMalzonka();
    }
  } else {
    // This test needs the boxes as the user left them, so it has to come before they are emptied.
    if (!Pusty(fd.Pole(poleKto)) && Pusty(fd.Pole(poleKod)) && naEkranie)
      POWIADOMIENIE("PIT/D jest dołączony do obecnego zeznania,\r\npole nie zostanie zaznaczone.");
    fd.T(poleKto, std::string());
    fd.T(poleKod, std::string());
    wyczyscMalzonka();
  }

  if (naEkranie)
    for (int s = 1; s <= subMalzonka; ++s)
      fd.ZablokujEdycje(poleMalzonek, s);
}

}  // namespace qv
