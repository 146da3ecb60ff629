#include "wizards/ZmianaSposobuRozliczania.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "forms/attachments/pito/oblicz/PozycjePitO.h"
#include "forms/engine/dane/NazwyFormularzy.h"
#include "forms/engine/dane/WyswietlanieLiczb.h"
#include "forms/pit37/oblicz/PozycjePit37.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Liczba.h"
#include "platform/core/Tekst.h"
#include "wizards/Kreator.h"

namespace qv {

namespace {

using Kolumny = std::vector<std::pair<int, int>>;

// One value of a person's column: the pair of the column table, its sub-value and its text.
struct Wartosc1 {
  std::size_t para;
  int sub;
  std::string tresc;
};

// A donee row of PIT/O part D as one person deducts it: who (values 1 to 3) and how much.
struct Obdarowany {
  std::array<std::string, 3> kto;
  std::string kwota;
};

// What one form holds of one person's column.
struct Kolumna {
  std::vector<Wartosc1> wartosci;
  std::vector<Obdarowany> obdarowani;
};

bool zero(const std::string& t) { return Pusty(t) || WartoscLiczbowa(t).zero(); }

int pozycja(const Kolumny& k, std::size_t para, bool malzonka) { return malzonka ? k[para].second : k[para].first; }

Kolumna czytaj(const FormularzDane& fd, const Kolumny& k, bool malzonka) {
  Kolumna c;
  for (std::size_t i = 0; i < k.size(); ++i) {
    const int p = pozycja(k, i, malzonka);
    for (int s = 1; s <= fd.PoleLiczbaSub(p); ++s)
      if (std::string t = fd.Pole(p, s); !Pusty(t)) c.wartosci.push_back({i, s, std::move(t)});
  }
  if (fd.cFormularz == kKodPitO) {
    const int sub = malzonka ? kKwotaObdarowanegoMalzonka : kKwotaObdarowanegoPodatnika;
    for (int r = kPierwszyObdarowany; r < kPierwszyObdarowany + kObdarowanychNaKopie; ++r)
      if (!zero(fd.Pole(r, sub))) c.obdarowani.push_back({{fd.Pole(r, 1), fd.Pole(r, 2), fd.Pole(r, 3)}, fd.Pole(r, sub)});
  }
  return c;
}

void wyczysc(FormularzDane& fd, const Kolumny& k, bool malzonka) {
  for (std::size_t i = 0; i < k.size(); ++i) {
    const int p = pozycja(k, i, malzonka);
    for (int s = 1; s <= fd.PoleLiczbaSub(p); ++s) fd.TSub(p, s, std::string());
  }
  if (fd.cFormularz != kKodPitO) return;
  const int sub = malzonka ? kKwotaObdarowanegoMalzonka : kKwotaObdarowanegoPodatnika;
  const int inny = malzonka ? kKwotaObdarowanegoPodatnika : kKwotaObdarowanegoMalzonka;
  for (int r = kPierwszyObdarowany; r < kPierwszyObdarowany + kObdarowanychNaKopie; ++r) {
    fd.TSub(r, sub, std::string());
    // A donee nobody deducts for any more leaves the part.
    if (zero(fd.Pole(r, inny)))
      for (int s = 1; s <= fd.PoleLiczbaSub(r); ++s) fd.TSub(r, s, std::string());
  }
}

void wpisz(FormularzDane& fd, const Kolumny& k, bool malzonka, const Kolumna& c) {
  for (const Wartosc1& w : c.wartosci) {
    const int p = pozycja(k, w.para, malzonka);
    if (w.sub <= fd.PoleLiczbaSub(p)) fd.TSub(p, w.sub, w.tresc);
  }
  if (fd.cFormularz != kKodPitO) return;
  const int sub = malzonka ? kKwotaObdarowanegoMalzonka : kKwotaObdarowanegoPodatnika;
  for (const Obdarowany& o : c.obdarowani) {
    // The donee's row when the return has one already, else the first empty row.
    int wiersz = 0;
    for (int r = kPierwszyObdarowany; r < kPierwszyObdarowany + kObdarowanychNaKopie && !wiersz; ++r)
      if (fd.Pole(r, 1) == o.kto[0] && fd.Pole(r, 2) == o.kto[1] && fd.Pole(r, 3) == o.kto[2]) wiersz = r;
    for (int r = kPierwszyObdarowany; r < kPierwszyObdarowany + kObdarowanychNaKopie && !wiersz; ++r) {
      bool pusty = true;
      for (int s = 1; s <= fd.PoleLiczbaSub(r); ++s) pusty = pusty && Pusty(fd.Pole(r, s));
      if (pusty) wiersz = r;
    }
    if (!wiersz) continue;
    for (int s = 1; s <= 3; ++s) fd.TSub(wiersz, s, o.kto[static_cast<std::size_t>(s - 1)]);
    fd.TSub(wiersz, sub, o.kwota);
  }
}

bool puste(const Kolumna& c) {
  return std::all_of(c.wartosci.begin(), c.wartosci.end(), [](const Wartosc1& w) { return zero(w.tresc); }) &&
         c.obdarowani.empty();
}

std::string tekstWartosci(const std::string& t) {
  return t.find('.') != std::string::npos ? KwotaDoOdczytu(WartoscLiczbowa(t)) : (t == "1" ? "zaznaczone" : t);
}

// The lines naming the column's values: "poz. 89 → poz. 52: 46 200,00" when they move, "poz. 89:
// 46 200,00" when they go.
std::vector<std::string> opis(const Kolumna& c, const Kolumny& k, bool zMalzonka, bool przenoszone) {
  std::vector<std::string> l;
  for (const Wartosc1& w : c.wartosci) {
    if (w.sub != 1 || zero(w.tresc)) continue;
    std::string t = "    poz. " + std::to_string(pozycja(k, w.para, zMalzonka));
    if (przenoszone) t += " \u2192 poz. " + std::to_string(pozycja(k, w.para, !zMalzonka));
    l.push_back(t + ": " + tekstWartosci(w.tresc));
  }
  for (const Obdarowany& o : c.obdarowani)
    l.push_back("    część D, " + std::string(Obetnij(o.kto[1])) + ": " + tekstWartosci(o.kwota));
  return l;
}

std::string osoba(const FormularzZestawienie& z, int n) {
  const std::string imie(Obetnij(z.DaneOsobowe(n, DanaOsoby::Imie) + " " + z.DaneOsobowe(n, DanaOsoby::Nazwisko)));
  return std::string(n == 1 ? "podatnika" : "małżonka") + (imie.empty() ? "" : " (" + imie + ")");
}

int skladaDlaTrybu(int tryb) { return tryb == 1 ? 1 : (tryb == 2 || tryb == 3) ? 2 : 3; }

// What the change does with the returns: the forms read, the values moved.
struct Przebieg {
  int z = 0, na = 0;  // the set's nSklada before and after
  // The PIT-37 and its PIT/O copies the values come from, and whose column.
  FormularzDane* zrodlo37 = nullptr;
  std::vector<FormularzDane*> zrodloPitO;
  Kolumna kolumna37;
  std::vector<Kolumna> kolumnyPitO;
  PlanZmianySposobu plan;
};

const std::string kPit37(kKodPit37);
const std::string kPitO(kKodPitO);

Przebieg zaplanuj(const FormularzZestawienie& z, int tryb) {
  Przebieg p;
  p.z = z.nSklada();
  p.na = skladaDlaTrybu(tryb);
  auto& linie = p.plan.linie;
  const std::string pit37 = NazwaFormularza(kPit37), pitO = NazwaFormularza(kPitO), pit36 = NazwaFormularza("PIT36");
  const Kolumny k37 = KolumnyOsobPit37(), kO = KolumnyOsobPitO();

  const auto czytajPitO = [&](int kto, bool malzonka) {
    for (int n = 1; n <= z.nPit37PitO[kto]; ++n)
      if (FormularzDane* o = z.ZnajdzFormularz(kto, kPitO, n, kPit37)) {
        p.zrodloPitO.push_back(o);
        p.kolumnyPitO.push_back(czytaj(*o, kO, malzonka));
      }
  };
  const auto opisPitO = [&](bool zMalzonka, bool przenoszone) {
    std::vector<std::string> l;
    for (const Kolumna& c : p.kolumnyPitO)
      for (std::string& s : opis(c, kO, zMalzonka, przenoszone)) l.push_back(std::move(s));
    return l;
  };
  // One line each, as the page shows them.
  const std::string nieDla36 = "\nKreator nie przenosi jeszcze kwot między kolumnami zeznania " + pit36 +
                               ",\nwięc sposób rozliczania nie zostanie zmieniony.\nAby rozliczyć się w ten sposób, "
                               "utwórz nowe zestawienie formularzy\ni przepisz do niego kwoty.";

  if (p.z == 2 && p.na != 2) {
    // The joint return's spouse column leaves it.
    if (z.lPit36[1]) {
      p.plan.przeszkoda = "Wspólne zeznanie " + pit36 + " zawiera kolumnę małżonka." + nieDla36;
      return p;
    }
    if (!z.lPit37[1]) return p;
    p.zrodlo37 = z.ZnajdzFormularz(1, kPit37);
    if (!p.zrodlo37) return p;
    p.kolumna37 = czytaj(*p.zrodlo37, k37, true);
    czytajPitO(1, true);
    if (p.na == 3) {
      if (z.lPit36[2]) {
        p.plan.przeszkoda = "Małżonek ma w zestawieniu zeznanie " + pit36 + "." + nieDla36;
        return p;
      }
      linie.push_back("Wspólne zeznanie " + pit37 + " zostanie zeznaniem " + osoba(z, 1) + ".");
      linie.push_back(std::string(z.lPit37[2] ? "Zeznaniem " : "Powstanie zeznanie ") + pit37 + " " + osoba(z, 2) +
                      (z.lPit37[2] ? " pozostanie jego własne zeznanie." : "."));
      if (!puste(p.kolumna37)) linie.push_back("Zostaną do niego przeniesione kwoty z kolumny małżonka:");
      for (std::string& s : opis(p.kolumna37, k37, true, true)) linie.push_back(std::move(s));
      const std::vector<std::string> o = opisPitO(true, true);
      if (!o.empty()) {
        linie.push_back("Do załącznika " + pitO + " małżonka zostaną przeniesione jego kwoty z " + pitO + ":");
        linie.insert(linie.end(), o.begin(), o.end());
      }
    } else {
      if (puste(p.kolumna37) && opisPitO(true, false).empty()) {
        linie.push_back("Kolumna małżonka zeznania " + pit37 + " jest pusta: nic nie zostanie usunięte.");
      } else {
        linie.push_back("Z zeznania " + pit37 + " zostaną usunięte kwoty " + osoba(z, 2) + ":");
        for (std::string& s : opis(p.kolumna37, k37, true, false)) linie.push_back(std::move(s));
        if (const std::vector<std::string> o = opisPitO(true, false); !o.empty()) {
          linie.push_back("Z załącznika " + pitO + " zostaną usunięte kwoty małżonka:");
          linie.insert(linie.end(), o.begin(), o.end());
        }
      }
    }
    return p;
  }

  if (p.z == 3 && p.na == 2) {
    // The spouse's own return comes into the joint return's spouse column.
    if (z.lPit36[1] || z.lPit36[2]) {
      p.plan.przeszkoda = "W zestawieniu jest zeznanie " + pit36 + "." + nieDla36;
      return p;
    }
    if (!z.lPit37[2]) return p;
    p.zrodlo37 = z.ZnajdzFormularz(2, kPit37);
    if (!p.zrodlo37) return p;
    p.kolumna37 = czytaj(*p.zrodlo37, k37, false);
    czytajPitO(2, false);
    linie.push_back(z.lPit37[1] ? "Zeznanie " + pit37 + " " + osoba(z, 1) + " stanie się wspólne."
                                : "Powstanie wspólne zeznanie " + pit37 + " " + osoba(z, 1) + ".");
    linie.push_back("Zeznanie " + pit37 + " " + osoba(z, 2) + " zostanie usunięte.");
    if (z.ZnajdzEDeklaracje(*p.zrodlo37)) linie.push_back("Usunięta zostanie też jego e-deklaracja.");
    if (!puste(p.kolumna37)) linie.push_back("Jego kwoty zostaną przeniesione do kolumny małżonka:");
    for (std::string& s : opis(p.kolumna37, k37, false, true)) linie.push_back(std::move(s));
    if (!p.zrodloPitO.empty()) {
      const std::vector<std::string> o = opisPitO(false, true);
      linie.push_back("Załącznik " + pitO + " małżonka zostanie usunięty.");
      if (!o.empty()) linie.push_back("Jego kwoty zostaną przeniesione do kolumny małżonka w " + pitO + ":");
      linie.insert(linie.end(), o.begin(), o.end());
    }
  }
  return p;
}

// Makes person `kto` hold at least `ile` PIT/O copies of PIT-37.
void kopiePitO(FormularzZestawienie& z, int kto, int ile) {
  while (z.nPit37PitO[kto] < ile) z.DodajFormularz(kto, kPitO, kPit37);
}

}  // namespace

int SposobRozliczaniaZestawu(const FormularzZestawienie& z) {
  if (z.nSklada() == 1) return 1;
  if (z.nSklada() == 2) return (z.nOpcjaWspolnegoRozliczania <=> Liczba(1)) == 0 ? 2 : 3;
  return 4;
}

PlanZmianySposobu ZaplanujZmianeSposobu(const FormularzZestawienie& z, int tryb) { return zaplanuj(z, tryb).plan; }

bool ZmienSposobRozliczania(FormularzZestawienie& z, int tryb) {
  Przebieg p = zaplanuj(z, tryb);
  if (!p.plan.przeszkoda.empty()) return false;
  const Kolumny k37 = KolumnyOsobPit37(), kO = KolumnyOsobPitO();

  // Out of the old returns first, in the old shape of their tables: a value left in a line the
  // new shape lacks would be kept aside and come back with a later change.
  if (p.zrodlo37 && p.z == 2) {
    wyczysc(*p.zrodlo37, k37, true);
    for (FormularzDane* o : p.zrodloPitO) wyczysc(*o, kO, true);
  }
  if (p.zrodlo37 && p.z == 3) {
    // Her return's e-declaration goes with it (one sent would have kept the wizard closed).
    z.UsunEDeklaracje(*p.zrodlo37);
    const int kopii = z.nPit37PitO[2];
    for (int n = kopii; n >= 1; --n) z.OdlaczFormularz(2, kPitO, n, kPit37);
    z.OdlaczFormularz(2, kPit37);
    p.zrodloPitO.clear();
  }

  z.UstawSklada(p.na);
  if (tryb == 2) z.nOpcjaWspolnegoRozliczania = Liczba(1);
  if (tryb == 3) z.nOpcjaWspolnegoRozliczania = Liczba(2);

  if (p.zrodlo37 && p.z == 2 && p.na == 3) {
    if (!z.lPit37[2]) z.DodajFormularz(2, kPit37);
    if (FormularzDane* jej = z.ZnajdzFormularz(2, kPit37)) wpisz(*jej, k37, false, p.kolumna37);
    // Her PIT/O copies: as many as the joint return had, once any holds her figures or a
    // child is raised by her in some month (the relief is hers to deduct now).
    const bool dzieci = std::any_of(z.aDzieci.begin(), z.aDzieci.end(),
                                    [](const WierszDziecka& d) { return d.IleMiesiecy(2) > 0; });
    const bool kwoty = std::any_of(p.kolumnyPitO.begin(), p.kolumnyPitO.end(), [](const Kolumna& c) { return !puste(c); });
    if (!p.kolumnyPitO.empty() && (kwoty || dzieci)) {
      kopiePitO(z, 2, static_cast<int>(p.kolumnyPitO.size()));
      for (std::size_t n = 0; n < p.kolumnyPitO.size(); ++n)
        if (FormularzDane* o = z.ZnajdzFormularz(2, kPitO, static_cast<int>(n + 1), kPit37))
          wpisz(*o, kO, false, p.kolumnyPitO[n]);
    }
  }
  if (p.zrodlo37 && p.z == 3 && p.na == 2) {
    if (!z.lPit37[1]) z.DodajFormularz(1, kPit37);
    if (FormularzDane* jego = z.ZnajdzFormularz(1, kPit37)) wpisz(*jego, k37, true, p.kolumna37);
    const bool kwoty = std::any_of(p.kolumnyPitO.begin(), p.kolumnyPitO.end(), [](const Kolumna& c) { return !puste(c); });
    if (kwoty) {
      kopiePitO(z, 1, static_cast<int>(p.kolumnyPitO.size()));
      for (std::size_t n = 0; n < p.kolumnyPitO.size(); ++n)
        if (FormularzDane* o = z.ZnajdzFormularz(1, kPitO, static_cast<int>(n + 1), kPit37))
          wpisz(*o, kO, true, p.kolumnyPitO[n]);
    }
  }
  z.ObliczWszystko();
  return true;
}

}  // namespace qv
