// The children of the set and the child relief: the layout of the summary, sizing the list,
// and the split of each child's relief between the parents and their returns' tax. The child
// rows and their stored layout: WierszDziecka.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "forms/set/FormularzZestawienie.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/set/OfertyModulow.h"
#include "forms/set/UslugiZestawienia.h"

namespace qv {

namespace {

using namespace literaly;

Wartosc element(const Wartosc& w, int i) {
  if (!w.jestTablica() || i < 1 || static_cast<std::size_t>(i) > w.elementy().size()) return Wartosc();
  return w.elementy()[static_cast<std::size_t>(i - 1)];
}

// A summary of the stored layout; one of another shape is rebuilt before it is written.
void zapewnijPodsumowanie(Wartosc& uz) {
  bool dobre = uz.jestTablica() && uz.elementy().size() >= 7;
  for (int i = 1; dobre && i <= 6; ++i) dobre = element(uz, i).jestTablica() && element(uz, i).elementy().size() >= 2;
  if (!dobre) uz = FormularzZestawienie::PustePodsumowanieDzieci();
}

}  // namespace

WierszDziecka FormularzZestawienie::PustyWierszDzieci() { return WierszDziecka(); }

Wartosc FormularzZestawienie::PustePodsumowanieDzieci() {
  auto zera = [] { return Wartosc::tablica({Wartosc(0), Wartosc(0)}); };
  auto brak = [] { return Wartosc::tablica({Wartosc(), Wartosc()}); };
  return Wartosc::tablica({zera(), brak(), zera(), zera(), brak(), zera(), Wartosc()});
}

FormularzZestawienie& FormularzZestawienie::UstalLiczbeDzieci(int n) {
  if (n < 0) n = 0;
  if (aDzieci.size() > static_cast<std::size_t>(n)) aDzieci.resize(static_cast<std::size_t>(n));
  while (aDzieci.size() < static_cast<std::size_t>(n)) aDzieci.push_back(PustyWierszDzieci());
  return *this;
}

FormularzZestawienie& FormularzZestawienie::ObliczOdliczeniaDzieci() {
  obliczDzieci(aDzieci, &aDzieciUZ);
  return *this;
}

FormularzZestawienie& FormularzZestawienie::ObliczOdliczeniaDzieci(WierszeDzieci& dzieci, Wartosc* podsumowanie) {
  obliczDzieci(dzieci, podsumowanie);
  return *this;
}

// The PIT/O readers of the child relief, through the PIT/O module's row. A return without a
// PIT/O copy leaves nothing to read: 0, and no module is asked.
namespace {

Liczba LimitNaDzieci(FormularzZestawienie& z, int osoba, const std::string& kod) {
  if (!z.ZnajdzFormularz(std::nullopt, std::string("PITO"), 1, kod)) return Liczba();
  return OFERTA<OfertaPitO>("PITO").LimitNaDzieci(z, osoba, kod);
}

Liczba WpisaneOdliczenieDzieci(FormularzZestawienie& z, int osoba, const std::string& kod) {
  if (!z.ZnajdzFormularz(std::nullopt, std::string("PITO"), 1, kod)) return Liczba();
  return OFERTA<OfertaPitO>("PITO").WpisaneOdliczenieDzieci(z, osoba, kod);
}

}  // namespace

FormularzZestawienie::MiesiaceDzieci FormularzZestawienie::MiesiaceJednegoDzieckaPonadLimitem(const WierszeDzieci& dzieci) {
  MiesiaceDzieci miesiace;
  const int ileOsob = sklada_ == 1 ? 1 : 2;
  // The relief for one child is due only within the income limit; for two or more children,
  // and for a child with a disability certificate, there is none. It is reckoned month by
  // month: a month counts the children either spouse raises in it (the limit is the couple's
  // too), and it is one child's month when exactly one is raised and has no certificate. Only
  // the months a child's birth date leaves count: a child not yet born makes no month one of
  // two children.
  std::array<int, 12> wychowywane{};
  MiesiaceDzieci zOrzeczeniem;
  for (const WierszDziecka& w : dzieci) {
    const NaOsobe<WierszDziecka::Miesiace> liczone(w.MiesiaceLiczone(1), w.MiesiaceLiczone(2));
    for (std::size_t m = 0; m < 12; ++m) {
      if (!liczone[1][m] && !(ileOsob == 2 && liczone[2][m])) continue;
      ++wychowywane[m];
      if (w.orzeczenie) zOrzeczeniem[m] = true;
    }
  }
  for (std::size_t m = 0; m < 12; ++m) miesiace[m] = wychowywane[m] == 1 && !zOrzeczeniem[m];
  if (miesiace.none()) return miesiace;
  // The income is asked only of a set whose return carries the relief on a PIT/O: a return of
  // either spouse where they file separately.
  bool zPitO = false;
  for (int p = 1; p <= (sklada_ == 3 ? 2 : 1) && !zPitO; ++p) {
    const std::string kod = ZeznanieUlgiNaDzieci(p);
    zPitO = !kod.empty() && ZnajdzFormularz(p, std::string("PITO"), 1, kod);
  }
  if (!zPitO || !OFERTA<OfertaPitO>("PITO").JednoDzieckoPonadLimit(*this)) miesiace.reset();
  return miesiace;
}

void FormularzZestawienie::obliczDzieci(WierszeDzieci& dzieci, Wartosc* uz) {
  const int ileOsob = sklada_ == 1 ? 1 : 2;
  const bool osobno = sklada_ == 3;
  if (uz) zapewnijPodsumowanie(*uz);
  auto uzPara = [&](int wiersz) -> Wartosc& { return uz->elementy()[static_cast<std::size_t>(wiersz - 1)]; };
  auto uzUstaw = [&](int wiersz, int p, const Liczba& n) { uzPara(wiersz).elementy()[static_cast<std::size_t>(p - 1)] = Wartosc(n); };
  auto uzCzytaj = [&](int wiersz, int p) { return uzPara(wiersz).elementy()[static_cast<std::size_t>(p - 1)].jakoLiczba(); };

  if (dzieci.empty()) {
    if (uz) jednoDzieckoPonadLimitem_ = false;
    if (uz)
      for (int w = 1; w <= 6; ++w)
        for (int p = 1; p <= 2; ++p)
          uzPara(w).elementy()[static_cast<std::size_t>(p - 1)] = (w == 2 || w == 5) ? Wartosc() : Wartosc(0);
    return;
  }

  // The return that carries each person's child relief.
  NaOsobe<std::string> zeznanie;
  for (int p = 1; p <= 2; ++p) {
    const int kto = osobno ? p : 1;
    zeznanie[p] = ZeznanieUlgiNaDzieci(kto);
  }
  NaOsobe<Liczba> limitPodatku, wpisane, zapisanyLimit;
  for (int p = 1; p <= 2; ++p) {
    if (zeznanie[p].empty()) continue;
    limitPodatku[p] = LimitNaDzieci(*this, p, zeznanie[p]);
    wpisane[p] = WpisaneOdliczenieDzieci(*this, p, zeznanie[p]);
    zapisanyLimit[p] = limitPodatku[p];
  }
  // Above the income limit the months in which one child alone is raised carry no relief.
  const MiesiaceDzieci bezUlgi = MiesiaceJednegoDzieckaPonadLimitem(dzieci);
  if (uz) jednoDzieckoPonadLimitem_ = bezUlgi.any();

  // Person p draws on tax limit 1 unless the spouses file separately.
  auto zrodlo = [&](int p) { return osobno ? p : 1; };

  // The monthly rate of each child in each month. In every month the children raised in it
  // (by either parent, in months their birth date leaves) are ranked in list order among
  // themselves: the first and the second take 1/12 of 1 112.04, the third 1/12 of 2 000.04,
  // the fourth and every further one 1/12 of 2 700.00. A child not raised in a month takes no
  // rank in it, so a child raised part of the year leaves the later children their own rank.
  static const std::array<Liczba, 4> kStawki{92.67_d, 92.67_d, 166.67_d, 225_d};
  std::vector<NaOsobe<WierszDziecka::Miesiace>> liczone(dzieci.size());
  std::vector<std::array<Liczba, 12>> stawki(dzieci.size());
  for (std::size_t d = 0; d < dzieci.size(); ++d)
    for (int p = 1; p <= 2; ++p) liczone[d][p] = dzieci[d].MiesiaceLiczone(p);
  for (std::size_t m = 0; m < 12; ++m) {
    std::size_t ranga = 0;
    for (std::size_t d = 0; d < dzieci.size(); ++d) {
      bool ktos = false;
      for (int p = 1; p <= ileOsob; ++p) ktos = ktos || liczone[d][p][m];
      if (ktos) stawki[d][m] = kStawki[std::min<std::size_t>(ranga++, kStawki.size() - 1)];
    }
  }
  NaOsobe<Liczba> nieokryte;
  for (int przebieg = 1; przebieg <= 2; ++przebieg) {
    if (uz)
      for (int p = 1; p <= 2; ++p) {
        uzUstaw(3, p, Liczba());
        uzUstaw(6, p, Liczba());
      }
    limitPodatku = zapisanyLimit;
    NaOsobe<Liczba> poprzednieNieokryte = nieokryte;
    nieokryte = {};

    for (std::size_t d = 0; d < dzieci.size(); ++d) {
      WierszDziecka& wiersz = dzieci[d];
      Liczba ktokolwiek;
      NaOsobe<Liczba> osoby;
      for (std::size_t m = 0; m < 12; ++m) {
        if (bezUlgi[m]) continue;
        bool ktos = false;
        for (int p = 1; p <= ileOsob; ++p) {
          if (!liczone[d][p][m]) continue;
          ktos = true;
          osoby[p] += stawki[d][m];
        }
        if (ktos) ktokolwiek += stawki[d][m];
      }
      for (int p = 1; p <= ileOsob; ++p) wiersz.limitOsoby[p].proponowany = osoby[p];
      wiersz.limit.proponowany = ktokolwiek;
      wiersz.ZapisanoObliczenie(ileOsob);

      // A month the income limit or the birth date took away is not brought back by an
      // entered limit: where one was taken, the entered limit counts up to the proposed one.
      bool odebrane = false;
      NaOsobe<bool> odebraneOsoby;
      for (std::size_t m = 0; m < 12; ++m)
        for (int p = 1; p <= ileOsob; ++p)
          if (wiersz.miesiace[p][m] && (bezUlgi[m] || !liczone[d][p][m])) odebrane = odebraneOsoby[p] = true;
      const auto wMocy = [](const LimitDziecka& l, bool ograniczony) {
        return ograniczony ? min(l.wMocy(), l.proponowany) : l.wMocy();
      };
      const Liczba limitDziecka = wMocy(wiersz.limit, odebrane);
      NaOsobe<Liczba> limitOsoby(wMocy(wiersz.limitOsoby[1], odebraneOsoby[1]),
                                 wMocy(wiersz.limitOsoby[2], odebraneOsoby[2]));
      const Liczba dostepne = osobno ? max(Liczba(), min(limitPodatku[1] + limitPodatku[2], limitDziecka))
                                     : max(Liczba(), min(limitPodatku[1], limitDziecka));

      NaOsobe<Liczba> udzial(Liczba(1), Liczba(1));
      if (ileOsob == 2) {
        bool wspolnie = true;
        if (osobno) {
          const Liczba s = limitPodatku[1] + limitPodatku[2] + poprzednieNieokryte[1] + poprzednieNieokryte[2];
          if (!s.zero()) {
            udzial[1] = (limitPodatku[1] + poprzednieNieokryte[2]) / s;
            udzial[2] = (limitPodatku[2] + poprzednieNieokryte[1]) / s;
            wspolnie = false;
          }
        }
        if (wspolnie) {
          const Liczba t = limitOsoby[1] + limitOsoby[2];
          if (!t.zero()) {
            udzial[1] = limitOsoby[1] / t;
            udzial[2] = limitOsoby[2] / t;
          } else {
            udzial[1] = udzial[2] = 0.5_d;
          }
        }
      }
      const Liczba nadwyzka = ileOsob == 1 ? Liczba() : min(Liczba(), limitDziecka - (limitOsoby[1] + limitOsoby[2]));

      // Each parent's part of the child is an amount in grosze: the taxpayer's rounded, the
      // spouse's the rest of the two, so that the parts add up to the child's relief and no
      // half grosz of each is left over as relief not deducted.
      NaOsobe<Liczba> kandydat, przydzielone, pulap;
      const Liczba czesc1 = limitOsoby[1] + nadwyzka * (Liczba(1) - udzial[1]);
      const Liczba czesc1WGroszach = ZAOKRAGLIJ(czesc1, 2);
      kandydat[1] = max(Liczba(), czesc1WGroszach);
      if (ileOsob == 2)
        kandydat[2] = max(Liczba(), ZAOKRAGLIJ(czesc1 + limitOsoby[2] + nadwyzka * (Liczba(1) - udzial[2]), 2) - czesc1WGroszach);
      for (int p = 1; p <= ileOsob; ++p) {
        const int inna = 3 - p;
        przydzielone[p] = kandydat[p];
        kandydat[p] = kandydat[p] + poprzednieNieokryte[inna] - poprzednieNieokryte[p];
        pulap[p] = min(limitOsoby[p], min(limitPodatku[zrodlo(p)], dostepne));
      }
      if (osobno && !(kandydat[1] > pulap[1] && kandydat[2] > pulap[2])) {
        if (kandydat[1] > pulap[1]) kandydat[2] += kandydat[1] - pulap[1];
        if (kandydat[2] > pulap[2]) kandydat[1] += kandydat[2] - pulap[2];
      }
      for (int p = 1; p <= ileOsob; ++p) {
        kandydat[p] = min(kandydat[p], pulap[p]);
        przydzielone[p] = min(przydzielone[p], pulap[p]);
      }
      for (int p = 1; p <= ileOsob; ++p) {
        poprzednieNieokryte[3 - p] -= kandydat[p] - przydzielone[p];
        wiersz.odliczone[p] = kandydat[p];
      }

      if (ileOsob == 2) {
        Liczba e10 = wiersz.odliczone[1], e11 = wiersz.odliczone[2];
        const Liczba reszta = limitDziecka - (e10 + e11);
        const Liczba polowa = ZAOKRAGLIJ(reszta / Liczba(2), 2);
        e10 += polowa;
        e11 += reszta - polowa;
        if (e10 > limitOsoby[1]) {
          e11 += e10 - limitOsoby[1];
          e10 = limitOsoby[1];
          e11 = min(e11, limitOsoby[2]);
        } else if (e11 > limitOsoby[2]) {
          e10 += e11 - limitOsoby[2];
          e11 = limitOsoby[2];
          e10 = min(e10, limitOsoby[1]);
        }
        wiersz.przydzielone[1] = e10;
        wiersz.przydzielone[2] = e11;
      } else {
        wiersz.przydzielone[1] = limitOsoby[1];
        wiersz.przydzielone[2] = limitOsoby[2];
      }

      for (int p = 1; p <= ileOsob; ++p) {
        const Liczba przydzial = wiersz.przydzielone[p];
        const Liczba odliczone = wiersz.odliczone[p];
        if (uz) {
          uzUstaw(3, p, uzCzytaj(3, p) + przydzial);
          uzUstaw(6, p, uzCzytaj(6, p) + przydzial);
        }
        limitPodatku[zrodlo(p)] = max(Liczba(), limitPodatku[zrodlo(p)] - odliczone);
        nieokryte[p] += przydzial - odliczone;
      }
    }

    if (uz)
      for (int p = 1; p <= ileOsob; ++p) uzUstaw(3, p, max(Liczba(), uzCzytaj(3, p) - wpisane[p]));
    const bool drugi = osobno && !(limitPodatku[1] + limitPodatku[2]).zero() && !(nieokryte[1] + nieokryte[2]).zero();
    if (!drugi) break;
  }
  if (uz)
    for (int p = 1; p <= 2; ++p) {
      uzUstaw(1, p, Liczba());
      uzUstaw(4, p, Liczba());
    }
}

std::optional<std::string> FormularzZestawienie::UwagaOMiesiacachWykluczonychDzieci() const {
  if (ZeznanieUlgiNaDzieci(1).empty() && (sklada_ != 3 || ZeznanieUlgiNaDzieci(2).empty())) return std::nullopt;
  std::string lista;
  for (std::size_t i = 0; i < aDzieci.size(); ++i) {
    const std::string opis = aDzieci[i].OpisMiesiecyWykluczonych(sklada_ == 1 ? 1 : 2);
    if (!opis.empty()) lista += (lista.empty() ? "" : "; ") + aDzieci[i].Nazwa(i + 1) + ": " + opis;
  }
  if (lista.empty()) return std::nullopt;
  return "Odliczenie z tytułu wychowywania dzieci nie obejmuje zaznaczonych miesięcy, które wyklucza data urodzenia "
         "dziecka: " + lista + ".";
}

Liczba FormularzZestawienie::UlgaNaDzieciNieodliczona(int osoba) const {
  const Wartosc& uz = aDzieciUZ;
  if (osoba < 1 || !uz.jestTablica() || uz.elementy().size() < 3) return Liczba();
  const Wartosc& wiersz = uz.elementy()[2];
  if (!wiersz.jestTablica() || wiersz.elementy().size() < static_cast<std::size_t>(osoba)) return Liczba();
  return wiersz.elementy()[static_cast<std::size_t>(osoba - 1)].jakoLiczba();
}

}  // namespace qv
