#include "wizards/ZmianaSposobuRozliczania.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "forms/attachments/pito/oblicz/PozycjePitO.h"
#include "forms/engine/dane/NazwyFormularzy.h"
#include "forms/engine/dane/WyswietlanieLiczb.h"
#include "forms/pit36/oblicz/PozycjePit36.h"
#include "forms/pit37/oblicz/PozycjePit37.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Liczba.h"
#include "platform/core/Tekst.h"
#include "wizards/Kreator.h"

namespace qv {

namespace {

using Kolumny = std::vector<std::pair<int, int>>;

// One form's table of the two persons' values: pairs of positions, and pairs of sub-values of
// one position.
struct Tabela {
  Kolumny kolumny;
  std::vector<PodpoleOsob> podpola;
};

// The kind of main return the change moves figures on: its code, its table and the set's
// flag of the return and counter of its PIT/O copies.
struct Glowne {
  std::string kod;
  Tabela tabela;
  NaOsobe<bool> FormularzZestawienie::*jest;
  NaOsobe<int> FormularzZestawienie::*pitO;
};

const Glowne& Pit37() {
  static const Glowne g{std::string(kKodPit37), {KolumnyOsobPit37(), {}}, &FormularzZestawienie::lPit37,
                        &FormularzZestawienie::nPit37PitO};
  return g;
}
const Glowne& Pit36() {
  static const Glowne g{std::string(kKodPit36),
                        {KolumnyOsobPit36(), {kPodpolaOsobPit36.begin(), kPodpolaOsobPit36.end()}},
                        &FormularzZestawienie::lPit36, &FormularzZestawienie::nPit36PitO};
  return g;
}
const Tabela& TabelaPitO() {
  static const Tabela t{KolumnyOsobPitO(), {}};
  return t;
}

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
  // The sub-value pairs' values: the pair of the table and the text.
  std::vector<std::pair<std::size_t, std::string>> podpola;
  std::vector<Obdarowany> obdarowani;
};

bool zero(const std::string& t) { return Pusty(t) || WartoscLiczbowa(t).zero(); }
// A sub-value of a pair holds a box, a year or a text: an unticked box is empty too.
bool pustePodpole(const std::string& t) { return Pusty(t) || t == "0"; }

int pozycja(const Kolumny& k, std::size_t para, bool malzonka) { return malzonka ? k[para].second : k[para].first; }

int podpole(const PodpoleOsob& p, bool malzonka) { return malzonka ? p.malzonka : p.podatnika; }

Kolumna czytaj(const FormularzDane& fd, const Tabela& t, bool malzonka) {
  const Kolumny& k = t.kolumny;
  Kolumna c;
  for (std::size_t i = 0; i < t.podpola.size(); ++i)
    if (std::string v = fd.Pole(t.podpola[i].pozycja, podpole(t.podpola[i], malzonka)); !Pusty(v))
      c.podpola.emplace_back(i, std::move(v));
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

void wyczysc(FormularzDane& fd, const Tabela& t, bool malzonka) {
  const Kolumny& k = t.kolumny;
  for (const PodpoleOsob& p : t.podpola) fd.TSub(p.pozycja, podpole(p, malzonka), std::string());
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

void wpisz(FormularzDane& fd, const Tabela& t, bool malzonka, const Kolumna& c) {
  const Kolumny& k = t.kolumny;
  for (const auto& [i, v] : c.podpola) {
    const PodpoleOsob& p = t.podpola[i];
    if (podpole(p, malzonka) <= fd.PoleLiczbaSub(p.pozycja)) fd.TSub(p.pozycja, podpole(p, malzonka), v);
  }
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
         std::all_of(c.podpola.begin(), c.podpola.end(), [](const auto& p) { return pustePodpole(p.second); }) &&
         c.obdarowani.empty();
}

std::string tekstWartosci(const std::string& t) {
  return t.find('.') != std::string::npos ? KwotaDoOdczytu(WartoscLiczbowa(t)) : (t == "1" ? "zaznaczone" : t);
}

// The lines naming the column's values: "poz. 89 → poz. 52: 46 200,00" when they move, "poz. 89:
// 46 200,00" when they go.
std::vector<std::string> opis(const Kolumna& c, const Tabela& t, bool zMalzonka, bool przenoszone) {
  const Kolumny& k = t.kolumny;
  std::vector<std::string> l;
  // A line of both persons in one position: "poz. 58 (małżonek) → poz. 58 (podatnik): 2019".
  const auto czyja = [](bool m) { return std::string(m ? " (małżonek)" : " (podatnik)"); };
  for (const auto& [i, v] : c.podpola) {
    if (pustePodpole(v)) continue;
    const std::string poz = "poz. " + std::to_string(t.podpola[i].pozycja);
    std::string s = "    " + poz + (przenoszone ? czyja(zMalzonka) + " \u2192 " + poz + czyja(!zMalzonka) : "");
    l.push_back(s + ": " + (v == "1" ? std::string("zaznaczone") : v));
  }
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
  // The kind of main return (PIT-37 or PIT-36) whose figures move; null when none does.
  const Glowne* g = nullptr;
  // The main return and its PIT/O copies the values come from, and whose column.
  FormularzDane* zrodlo = nullptr;
  std::vector<FormularzDane*> zrodloPitO;
  Kolumna kolumna;
  std::vector<Kolumna> kolumnyPitO;
  PlanZmianySposobu plan;
};

const std::string kPitO(kKodPitO);

// The other kind of main return than `g`.
const Glowne& inne(const Glowne& g) { return &g == &Pit36() ? Pit37() : Pit36(); }

Przebieg zaplanuj(const FormularzZestawienie& z, int tryb) {
  Przebieg p;
  p.z = z.nSklada();
  p.na = skladaDlaTrybu(tryb);
  auto& linie = p.plan.linie;
  const std::string pitO = NazwaFormularza(kPitO);
  const Tabela& kO = TabelaPitO();
  const auto ma = [&](const Glowne& g, int kto) { return (z.*g.jest)[kto]; };

  const auto czytajPitO = [&](int kto, bool malzonka) {
    for (int n = 1; n <= (z.*p.g->pitO)[kto]; ++n)
      if (FormularzDane* o = z.ZnajdzFormularz(kto, kPitO, n, p.g->kod)) {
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
  // Figures move only between returns of one kind. One line each, as the page shows them.
  const auto mieszane = [&](const std::string& wstep) {
    p.plan.przeszkoda = wstep + "\nKreator nie przenosi kwot między zeznaniami " + NazwaFormularza(Pit36().kod) +
                        " i " + NazwaFormularza(Pit37().kod) +
                        ",\nwięc sposób rozliczania nie zostanie zmieniony.\nAby rozliczyć się w ten sposób, "
                        "utwórz nowe zestawienie formularzy\ni przepisz do niego kwoty.";
  };

  if (p.z == 2 && p.na != 2) {
    // The joint return's spouse column leaves it.
    if (ma(Pit36(), 1) && ma(Pit37(), 1)) {
      mieszane("W zestawieniu są wspólne zeznania " + NazwaFormularza(Pit36().kod) + " i " +
               NazwaFormularza(Pit37().kod) + ".");
      return p;
    }
    p.g = ma(Pit36(), 1) ? &Pit36() : ma(Pit37(), 1) ? &Pit37() : nullptr;
    if (!p.g) return p;
    const Glowne& g = *p.g;
    if (p.na == 3 && ma(inne(g), 2)) {
      mieszane("Małżonek ma w zestawieniu zeznanie " + NazwaFormularza(inne(g).kod) + ".");
      return p;
    }
    const std::string nazwa = NazwaFormularza(g.kod);
    p.zrodlo = z.ZnajdzFormularz(1, g.kod);
    if (!p.zrodlo) return p;
    p.kolumna = czytaj(*p.zrodlo, g.tabela, true);
    czytajPitO(1, true);
    if (p.na == 3) {
      linie.push_back("Wspólne zeznanie " + nazwa + " zostanie zeznaniem " + osoba(z, 1) + ".");
      linie.push_back(std::string(ma(g, 2) ? "Zeznaniem " : "Powstanie zeznanie ") + nazwa + " " + osoba(z, 2) +
                      (ma(g, 2) ? " pozostanie jego własne zeznanie." : "."));
      if (!puste(p.kolumna)) linie.push_back("Zostaną do niego przeniesione kwoty z kolumny małżonka:");
      for (std::string& s : opis(p.kolumna, g.tabela, true, true)) linie.push_back(std::move(s));
      const std::vector<std::string> o = opisPitO(true, true);
      if (!o.empty()) {
        linie.push_back("Do załącznika " + pitO + " małżonka zostaną przeniesione jego kwoty z " + pitO + ":");
        linie.insert(linie.end(), o.begin(), o.end());
      }
    } else {
      if (puste(p.kolumna) && opisPitO(true, false).empty()) {
        linie.push_back("Kolumna małżonka zeznania " + nazwa + " jest pusta: nic nie zostanie usunięte.");
      } else {
        linie.push_back("Z zeznania " + nazwa + " zostaną usunięte kwoty " + osoba(z, 2) + ":");
        for (std::string& s : opis(p.kolumna, g.tabela, true, false)) linie.push_back(std::move(s));
        if (const std::vector<std::string> o = opisPitO(true, false); !o.empty()) {
          linie.push_back("Z załącznika " + pitO + " zostaną usunięte kwoty małżonka:");
          linie.insert(linie.end(), o.begin(), o.end());
        }
      }
    }
    return p;
  }

  if (p.z == 3 && p.na == 2) {
    // The spouse's own return comes into the joint return's spouse column; both returns must
    // be of one kind.
    if (ma(Pit36(), 2) && ma(Pit37(), 2)) {
      mieszane("Małżonek ma w zestawieniu zeznania " + NazwaFormularza(Pit36().kod) + " i " +
               NazwaFormularza(Pit37().kod) + ".");
      return p;
    }
    p.g = ma(Pit36(), 2) ? &Pit36() : ma(Pit37(), 2) ? &Pit37() : nullptr;
    if (!p.g) return p;
    const Glowne& g = *p.g;
    if (ma(inne(g), 1)) {
      mieszane("Podatnik ma zeznanie " + NazwaFormularza(inne(g).kod) + ", a małżonek " + NazwaFormularza(g.kod) +
               ".");
      return p;
    }
    const std::string nazwa = NazwaFormularza(g.kod);
    p.zrodlo = z.ZnajdzFormularz(2, g.kod);
    if (!p.zrodlo) return p;
    p.kolumna = czytaj(*p.zrodlo, g.tabela, false);
    czytajPitO(2, false);
    linie.push_back(ma(g, 1) ? "Zeznanie " + nazwa + " " + osoba(z, 1) + " stanie się wspólne."
                             : "Powstanie wspólne zeznanie " + nazwa + " " + osoba(z, 1) + ".");
    linie.push_back("Zeznanie " + nazwa + " " + osoba(z, 2) + " zostanie usunięte.");
    if (z.ZnajdzEDeklaracje(*p.zrodlo)) linie.push_back("Usunięta zostanie też jego e-deklaracja.");
    if (!puste(p.kolumna)) linie.push_back("Jego kwoty zostaną przeniesione do kolumny małżonka:");
    for (std::string& s : opis(p.kolumna, g.tabela, false, true)) linie.push_back(std::move(s));
    if (!p.zrodloPitO.empty()) {
      const std::vector<std::string> o = opisPitO(false, true);
      linie.push_back("Załącznik " + pitO + " małżonka zostanie usunięty.");
      if (!o.empty()) linie.push_back("Jego kwoty zostaną przeniesione do kolumny małżonka w " + pitO + ":");
      linie.insert(linie.end(), o.begin(), o.end());
    }
  }
  return p;
}

// Makes person `kto` hold at least `ile` PIT/O copies of the main return.
void kopiePitO(FormularzZestawienie& z, const Glowne& g, int kto, int ile) {
  while ((z.*g.pitO)[kto] < ile) z.DodajFormularz(kto, kPitO, g.kod);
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
  const Tabela& kO = TabelaPitO();

  // Out of the old returns first, in the old shape of their tables: a value left in a line the
  // new shape lacks would be kept aside and come back with a later change.
  if (p.zrodlo && p.z == 2) {
    wyczysc(*p.zrodlo, p.g->tabela, true);
    for (FormularzDane* o : p.zrodloPitO) wyczysc(*o, kO, true);
  }
  if (p.zrodlo && p.z == 3) {
    // Her return's e-declaration goes with it (one sent would have kept the wizard closed).
    z.UsunEDeklaracje(*p.zrodlo);
    const int kopii = (z.*p.g->pitO)[2];
    for (int n = kopii; n >= 1; --n) z.OdlaczFormularz(2, kPitO, n, p.g->kod);
    z.OdlaczFormularz(2, p.g->kod);
    p.zrodloPitO.clear();
  }

  z.UstawSklada(p.na);
  if (tryb == 2) z.nOpcjaWspolnegoRozliczania = Liczba(1);
  if (tryb == 3) z.nOpcjaWspolnegoRozliczania = Liczba(2);

  const auto kwoty = [&] {
    return std::any_of(p.kolumnyPitO.begin(), p.kolumnyPitO.end(), [](const Kolumna& c) { return !puste(c); });
  };
  if (p.zrodlo && p.z == 2 && p.na == 3) {
    const Glowne& g = *p.g;
    if (!(z.*g.jest)[2]) z.DodajFormularz(2, g.kod);
    if (FormularzDane* jej = z.ZnajdzFormularz(2, g.kod)) wpisz(*jej, g.tabela, false, p.kolumna);
    // Her PIT/O copies: as many as the joint return had, once any holds her figures or a
    // child is raised by her in some month (the relief is hers to deduct now).
    const bool dzieci = std::any_of(z.aDzieci.begin(), z.aDzieci.end(),
                                    [](const WierszDziecka& d) { return d.IleMiesiecy(2) > 0; });
    if (!p.kolumnyPitO.empty() && (kwoty() || dzieci)) {
      kopiePitO(z, g, 2, static_cast<int>(p.kolumnyPitO.size()));
      for (std::size_t n = 0; n < p.kolumnyPitO.size(); ++n)
        if (FormularzDane* o = z.ZnajdzFormularz(2, kPitO, static_cast<int>(n + 1), g.kod))
          wpisz(*o, kO, false, p.kolumnyPitO[n]);
    }
  }
  if (p.zrodlo && p.z == 3 && p.na == 2) {
    const Glowne& g = *p.g;
    if (!(z.*g.jest)[1]) z.DodajFormularz(1, g.kod);
    if (FormularzDane* jego = z.ZnajdzFormularz(1, g.kod)) wpisz(*jego, g.tabela, true, p.kolumna);
    if (kwoty()) {
      kopiePitO(z, g, 1, static_cast<int>(p.kolumnyPitO.size()));
      for (std::size_t n = 0; n < p.kolumnyPitO.size(); ++n)
        if (FormularzDane* o = z.ZnajdzFormularz(1, kPitO, static_cast<int>(n + 1), g.kod))
          wpisz(*o, kO, true, p.kolumnyPitO[n]);
    }
  }
  z.ObliczWszystko();
  return true;
}

}  // namespace qv
