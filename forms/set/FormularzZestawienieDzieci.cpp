// The children of the set and the child relief: the layout of the summary, sizing the list,
// and the split of each child's relief between the parents and their returns' tax. The child
// rows and their stored layout: WierszDziecka. What an edit of one spouse's return changes in
// the other's figures of the relief, said when it happens.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "forms/set/FormularzZestawienie.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/NazwyFormularzy.h"
#include "forms/engine/dane/WyswietlanieLiczb.h"
#include "forms/set/EDeklaracjaZestawienia.h"
#include "forms/set/OfertyModulow.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/core/Tekst.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

namespace {

using namespace literaly;

// A summary of the stored layout; one of another shape is rebuilt before it is written.
void zapewnijPodsumowanie(Wartosc& uz) {
  bool dobre = uz.jestTablica() && uz.elementy().size() >= 7;
  for (std::size_t i = 0; dobre && i < 6; ++i) {
    const Wartosc& para = uz.elementy()[i];
    dobre = para.jestTablica() && para.elementy().size() >= 2;
  }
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

namespace {

// Each child's months counted for each person (WierszDziecka::MiesiaceLiczone), the months its
// birth date leaves found once for both persons.
std::vector<NaOsobe<WierszDziecka::Miesiace>> miesiaceLiczone(const WierszeDzieci& dzieci) {
  std::vector<NaOsobe<WierszDziecka::Miesiace>> liczone(dzieci.size());
  for (std::size_t d = 0; d < dzieci.size(); ++d) {
    const WierszDziecka::Miesiace mozliwe = dzieci[d].MiesiaceMozliwe();
    for (int p = 1; p <= 2; ++p)
      for (std::size_t m = 0; m < 12; ++m) liczone[d][p][m] = mozliwe[m] && dzieci[d].miesiace[p][m];
  }
  return liczone;
}

// The order in which the children take their rank in a month: the eldest first. A child
// without a birth date keeps its place in the list, and the children with one are put in
// order of age in the places they hold, so that the list's order decides only where a date
// is missing.
std::vector<std::size_t> kolejnoscWiekiem(const WierszeDzieci& dzieci) {
  std::vector<std::size_t> kolejnosc(dzieci.size());
  for (std::size_t d = 0; d < dzieci.size(); ++d) kolejnosc[d] = d;
  if (dzieci.size() < 2) return kolejnosc;
  // Each date read once, not again in every comparison of the sort.
  std::vector<Data> daty(dzieci.size());
  std::vector<std::size_t> zData;
  for (std::size_t d = 0; d < dzieci.size(); ++d) {
    daty[d] = dzieci[d].DataUrodzeniaDziecka();
    if (!daty[d].pusta()) zData.push_back(d);
  }
  if (zData.size() < 2) return kolejnosc;
  std::vector<std::size_t> wiekiem = zData;
  std::stable_sort(wiekiem.begin(), wiekiem.end(),
                   [&](std::size_t a, std::size_t b) { return daty[a] < daty[b]; });
  for (std::size_t i = 0; i < zData.size(); ++i) kolejnosc[zData[i]] = wiekiem[i];
  return kolejnosc;
}

// The persons the income limit concerns at all: a child without a disability certificate
// counts for them and in no month of the year are two children who count raised in the family.
// Art. 27f ust. 2b gives the relief for two or more children to the taxpayer who raised more
// than one child on at least one day of the year, and the ministry's notes to PIT/O say the
// income condition does not apply "gdy w roku podatkowym – w tym przez jego część – miałeś co
// najmniej dwoje dzieci": one month in which two children who count are ticked lifts the limit
// for the whole year. For spouses the children are the couple's: the relief "przysługuje
// łącznie obojgu rodzicom" and they deduct it from either's tax or both "w dowolnej
// proporcji" (art. 27f), so a tick names who deducts a child, not who raises it, and a month
// counts the children ticked for either of them.
NaOsobe<bool> wLimicie(int ileOsob, const WierszeDzieci& dzieci,
                       const std::vector<NaOsobe<WierszDziecka::Miesiace>>& liczone) {
  NaOsobe<bool> ograniczone;
  for (std::size_t m = 0; m < 12; ++m) {
    int wychowywane = 0;
    for (std::size_t d = 0; d < dzieci.size() && wychowywane < 2; ++d) {
      bool ktos = false;
      for (int p = 1; p <= ileOsob; ++p) ktos = ktos || liczone[d][p][m];
      if (ktos) ++wychowywane;
    }
    if (wychowywane >= 2) return ograniczone;
  }
  for (std::size_t d = 0; d < dzieci.size(); ++d) {
    if (dzieci[d].orzeczenie) continue;
    for (int p = 1; p <= ileOsob; ++p)
      for (std::size_t m = 0; m < 12 && !ograniczone[p]; ++m) ograniczone[p] = liczone[d][p][m];
  }
  return ograniczone;
}

// Whether the set's child `dziecko` is the child `zlozone` of a filed return's document: by its
// PESEL where the document names it, else by its name and birth date.
bool toSamoDziecko(const WierszDziecka& dziecko, const UlgaNaDzieciZlozona::Dziecko& zlozone) {
  if (!zlozone.pesel.empty()) return Obetnij(dziecko.pesel) == zlozone.pesel;
  return Obetnij(dziecko.imie) == zlozone.imie && Obetnij(dziecko.nazwisko) == zlozone.nazwisko &&
         dziecko.DataUrodzeniaDziecka() == zlozone.urodzenie;
}

// What the filed return of `osoba` gave for each of the set's children: the relief assigned
// to the filer and the part of it deducted from the return's tax (the relief the return
// deducted, taken child by child in the document's order). A child the document does not name
// was given nothing by it.
void zlozonaUlgaDzieci(const WierszeDzieci& dzieci, const UlgaNaDzieciZlozona& ulga, int osoba,
                       std::vector<NaOsobe<Liczba>>& przydzielone, std::vector<NaOsobe<Liczba>>& odliczone) {
  przydzielone.resize(dzieci.size());
  odliczone.resize(dzieci.size());
  std::vector<Liczba> odliczoneWDokumencie(ulga.dzieci.size());
  Liczba doOdliczenia = max(Liczba(), ulga.odliczona);
  for (std::size_t i = 0; i < ulga.dzieci.size(); ++i) {
    odliczoneWDokumencie[i] = max(Liczba(), min(ulga.dzieci[i].kwota, doOdliczenia));
    doOdliczenia -= odliczoneWDokumencie[i];
  }
  std::vector<bool> dopasowane(ulga.dzieci.size());
  for (std::size_t d = 0; d < dzieci.size(); ++d) {
    przydzielone[d][osoba] = odliczone[d][osoba] = Liczba();
    for (std::size_t i = 0; i < ulga.dzieci.size(); ++i) {
      if (dopasowane[i] || !toSamoDziecko(dzieci[d], ulga.dzieci[i])) continue;
      dopasowane[i] = true;
      przydzielone[d][osoba] = ulga.dzieci[i].kwota;
      odliczone[d][osoba] = odliczoneWDokumencie[i];
      break;
    }
  }
}

}  // namespace

bool FormularzZestawienie::PodzialDzieci::TenSam(int osob, bool zOsobna, const NaOsobe<Liczba>& limit,
                                                 const NaOsobe<Liczba>& wpisaneTeraz, const NaOsobe<bool>& ponad,
                                                 const WierszeDzieci& dzieci) const {
  if (ileOsob != osob || osobno != zOsobna || wiersze.size() != dzieci.size() || limitPodatku != limit ||
      wpisane != wpisaneTeraz || ponadLimitem != ponad)
    return false;
  for (std::size_t d = 0; d < dzieci.size(); ++d)
    if (!wiersze[d].TeSameDane(dzieci[d])) return false;
  return true;
}

NaOsobe<bool> FormularzZestawienie::OsobyJednegoDzieckaPonadLimitem(const WierszeDzieci& dzieci) {
  const std::vector<NaOsobe<WierszDziecka::Miesiace>> liczone = miesiaceLiczone(dzieci);
  return osobyPonadLimitem(wLimicie(sklada_ == 1 ? 1 : 2, dzieci, liczone));
}

NaOsobe<bool> FormularzZestawienie::osobyPonadLimitem(const NaOsobe<bool>& ograniczone) {
  NaOsobe<bool> osoby;
  // The income is the couple's where they are spouses, however they file.
  if (!ograniczone[1] && !ograniczone[2]) return osoby;
  // The income is asked only of a set whose return carries the relief on a PIT/O: a return of
  // either spouse where they file separately.
  bool zPitO = false;
  for (int p = 1; p <= (sklada_ == 3 ? 2 : 1) && !zPitO; ++p) {
    const std::string kod = ZeznanieUlgiNaDzieci(p);
    zPitO = !kod.empty() && ZnajdzFormularz(p, std::string("PITO"), 1, kod);
  }
  if (!zPitO || !OFERTA<OfertaPitO>("PITO").JednoDzieckoPonadLimit(*this)) return osoby;
  return ograniczone;
}

int FormularzZestawienie::MiesiaceUlgiDziecka(const WierszDziecka& dziecko, int osoba) const {
  if (osobyPonadLimitem_[osoba] && !dziecko.orzeczenie) return 0;
  return dziecko.IleMiesiecyLiczonych(osoba);
}

const std::optional<UlgaNaDzieciZlozona>* FormularzZestawienie::zlozonaUlga(int osoba, const std::string& kod) {
  const FormularzDane* fd = kod.empty() ? nullptr : ZnajdzFormularz(osoba, kod);
  const std::shared_ptr<EDeklaracjaZestawienia> e = fd ? ZnajdzEDeklaracje(*fd) : nullptr;
  if (!e || !e->oWysylka() || !e->oWysylka()->CzyWyslana()) return nullptr;
  // A filed document does not change: it is read once, not on every computation of the relief.
  ZlozonaUlga& pamiec = zlozonaUlga_[osoba];
  std::string dokument = e->TekstXML();
  if (!pamiec.dokument || *pamiec.dokument != dokument) {
    pamiec.ulga = OFERTA<OfertaPitO>("PITO").ZlozonaUlgaNaDzieci(dokument);
    pamiec.dokument = std::move(dokument);
  }
  return &pamiec.ulga;
}

NaOsobe<std::string> FormularzZestawienie::zeznaniaUlgiNaDzieci() const {
  NaOsobe<std::string> zeznanie;
  for (int p = 1; p <= 2; ++p) zeznanie[p] = ZeznanieUlgiNaDzieci(sklada_ == 3 ? p : 1);
  return zeznanie;
}

template <class ZPitO>
NaOsobe<Liczba> FormularzZestawienie::wpisaneOdliczeniaDzieci(const NaOsobe<std::string>& zeznanie, ZPitO&& zPitO) {
  // The PIT/O readers of the child relief, through the PIT/O module's row. A return without a
  // PIT/O copy leaves nothing to read: 0, and no module is asked.
  static const std::string kPitO("PITO");
  NaOsobe<Liczba> wpisane;
  for (int p = 1; p <= (sklada_ == 1 ? 1 : 2); ++p) {
    if (zeznanie[p].empty() || !ZnajdzFormularz(std::nullopt, kPitO, 1, zeznanie[p])) continue;
    const OfertaPitO& pitO = OFERTA<OfertaPitO>("PITO");
    zPitO(p, pitO);
    wpisane[p] = pitO.WpisaneOdliczenieDzieci(*this, p, zeznanie[p]);
  }
  return wpisane;
}

FormularzZestawienie& FormularzZestawienie::UaktualnijUlgeNieodliczonaDzieci() {
  // Row 3 is row 6 (the relief assigned) less the relief the PIT/O enters, never below 0: the
  // rest of the last computation is as it was.
  zapewnijPodsumowanie(aDzieciUZ);
  const NaOsobe<Liczba> wpisane = wpisaneOdliczeniaDzieci(zeznaniaUlgiNaDzieci(), [](int, const OfertaPitO&) {});
  for (std::size_t p = 0; p < 2; ++p) {
    auto& nieodliczona = aDzieciUZ.elementy()[2].elementy();
    const Liczba przydzielona = aDzieciUZ.elementy()[5].elementy()[p].jakoLiczba();
    nieodliczona[p] = Wartosc(max(Liczba(), przydzielona - wpisane[static_cast<int>(p) + 1]));
  }
  return *this;
}

void FormularzZestawienie::obliczDzieci(WierszeDzieci& dzieci, Wartosc* uz) {
  const int ileOsob = sklada_ == 1 ? 1 : 2;
  const bool osobno = sklada_ == 3;
  if (uz) zapewnijPodsumowanie(*uz);
  auto uzPara = [&](int wiersz) -> Wartosc& { return uz->elementy()[static_cast<std::size_t>(wiersz - 1)]; };
  auto uzUstaw = [&](int wiersz, int p, const Liczba& n) { uzPara(wiersz).elementy()[static_cast<std::size_t>(p - 1)] = Wartosc(n); };
  auto uzCzytaj = [&](int wiersz, int p) { return uzPara(wiersz).elementy()[static_cast<std::size_t>(p - 1)].jakoLiczba(); };

  if (dzieci.empty()) {
    if (uz) {
      jednoDzieckoPonadLimitem_ = limitBezDochodowMalzonka_ = limitJednegoDziecka_ = false;
      osobyPonadLimitem_ = {};
    }
    if (uz)
      for (int w = 1; w <= 6; ++w)
        for (int p = 1; p <= 2; ++p)
          uzPara(w).elementy()[static_cast<std::size_t>(p - 1)] = (w == 2 || w == 5) ? Wartosc() : Wartosc(0);
    return;
  }

  const NaOsobe<std::string> zeznanie = zeznaniaUlgiNaDzieci();
  NaOsobe<Liczba> limitPodatku, zapisanyLimit;
  const NaOsobe<Liczba> wpisane = wpisaneOdliczeniaDzieci(zeznanie, [&](int p, const OfertaPitO& pitO) {
    // Only spouses filing separately draw on the spouse's own tax: elsewhere person 2 draws
    // on the return's one tax, limit 1.
    if (osobno || p == 1) limitPodatku[p] = pitO.LimitNaDzieci(*this, p, zeznanie[p]);
    zapisanyLimit[p] = limitPodatku[p];
  });
  const std::vector<NaOsobe<WierszDziecka::Miesiace>> liczone = miesiaceLiczone(dzieci);
  // Above the income limit a person who never raised two children in the year has no relief
  // for a child without a disability certificate. Who the limit concerns at all is found once,
  // for the relief and for the notice of a spouse's return the set does not hold.
  const NaOsobe<bool> ograniczone = wLimicie(ileOsob, dzieci, liczone);
  const NaOsobe<bool> ponadLimitem = osobyPonadLimitem(ograniczone);
  if (uz) {
    jednoDzieckoPonadLimitem_ = ponadLimitem[1] || ponadLimitem[2];
    limitJednegoDziecka_ = ograniczone[1] || ograniczone[2];
    osobyPonadLimitem_ = ponadLimitem;
    limitBezDochodowMalzonka_ =
        osobno && (ograniczone[1] || ograniczone[2]) && OFERTA<OfertaPitO>("PITO").DochodyMalzonkaPozaZestawem(*this);
  }
  auto bezUlgi = [&](std::size_t d, int p) { return ponadLimitem[p] && !dzieci[d].orzeczenie; };

  // A filed return of spouses filing separately is held whole as it was filed: its relief for
  // each child, and with it its tax and its refund, whatever the other spouse's correction adds
  // or re-ranks. Asked only of a set that holds an e-declaration at all.
  NaOsobe<bool> zlozone;
  std::vector<NaOsobe<Liczba>> zlozonePrzydzielone, zlozoneOdliczone;
  if (osobno && uz && !aEDeklaracje.empty() && ZnajdzFormularz(std::nullopt, std::string("PITO")))
    for (int p = 1; p <= 2; ++p) {
      const std::optional<UlgaNaDzieciZlozona>* ulga = zlozonaUlga(p, zeznanie[p]);
      if (!ulga || !*ulga) continue;
      zlozone[p] = true;
      zlozonaUlgaDzieci(dzieci, **ulga, p, zlozonePrzydzielone, zlozoneOdliczone);
    }

  // The split of the set's own children as it was last worked out stands while the rows and
  // the figures read above are as they were then; a filed return's figures are read anew.
  const bool wlasne = &dzieci == &aDzieci && uz == &aDzieciUZ && !zlozone[1] && !zlozone[2];
  if (wlasne && podzialDzieci_ && podzialDzieci_->TenSam(ileOsob, osobno, zapisanyLimit, wpisane, ponadLimitem, dzieci)) {
    for (WierszDziecka& wiersz : dzieci) wiersz.ZapisanoObliczenie(ileOsob);
    for (int w : {1, 3, 4, 6})
      for (int p = 1; p <= 2; ++p) uzUstaw(w, p, podzialDzieci_->podsumowanie[static_cast<std::size_t>(w - 1)][p]);
    return;
  }
  if (&dzieci == &aDzieci) podzialDzieci_.reset();

  // Person p draws on tax limit 1 unless the spouses file separately.
  auto zrodlo = [&](int p) { return osobno ? p : 1; };

  // The monthly rate of each child in each month. In every month the children raised in it
  // (by either parent, in months their birth date leaves) are ranked by age among themselves,
  // the eldest first: the first and the second take 1/12 of 1 112.04, the third 1/12 of
  // 2 000.04, the fourth and every further one 1/12 of 2 700.00. A child not raised in a month
  // takes no rank in it, so a child raised part of the year leaves the later children their
  // own rank.
  // A child's monthly rates add up to the rate times the months it holds, so what is kept of a
  // month is the number of its rate (1 to 3, 0 in a month the child takes no rank), and the sums
  // are read from a table of each rate times 0 to 12 months.
  static const std::array<std::uint8_t, 4> kStawkaRangi{1, 1, 2, 3};
  // A half, read from its text once, not for every child of every run.
  static const Liczba kPol = 0.5_d;
  static const std::array<std::array<Liczba, 13>, 4> kSumyStawek = [] {
    const std::array<Liczba, 4> stawka{Liczba(), 92.67_d, 166.67_d, 225_d};
    std::array<std::array<Liczba, 13>, 4> sumy{};
    for (std::size_t s = 0; s < 4; ++s)
      for (std::size_t n = 1; n <= 12; ++n) sumy[s][n] = sumy[s][n - 1] + stawka[s];
    return sumy;
  }();
  std::vector<std::array<std::uint8_t, 12>> stawki(dzieci.size());
  const std::vector<std::size_t> kolejnosc = kolejnoscWiekiem(dzieci);
  for (std::size_t m = 0; m < 12; ++m) {
    std::size_t ranga = 0;
    for (std::size_t d : kolejnosc) {
      bool ktos = false;
      for (int p = 1; p <= ileOsob; ++p) ktos = ktos || liczone[d][p][m];
      if (ktos) stawki[d][m] = kStawkaRangi[std::min<std::size_t>(ranga++, kStawkaRangi.size() - 1)];
    }
  }
  // The sum of the rates of the months counted, from how many months hold each rate.
  const auto suma = [&](const std::array<int, 4>& ile) {
    Liczba s;
    for (std::size_t r = 1; r < 4; ++r)
      if (ile[r] > 0) s += kSumyStawek[r][static_cast<std::size_t>(ile[r])];
    return s;
  };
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
      std::array<int, 4> ktokolwiek{};
      NaOsobe<std::array<int, 4>> osoby({}, {});
      for (std::size_t m = 0; m < 12; ++m) {
        bool ktos = false;
        for (int p = 1; p <= ileOsob; ++p) {
          if (!liczone[d][p][m] || bezUlgi(d, p)) continue;
          ktos = true;
          ++osoby[p][stawki[d][m]];
        }
        if (ktos) ++ktokolwiek[stawki[d][m]];
      }
      for (int p = 1; p <= ileOsob; ++p) wiersz.limitOsoby[p].proponowany = suma(osoby[p]);
      wiersz.limit.proponowany = suma(ktokolwiek);
      wiersz.ZapisanoObliczenie(ileOsob);

      // The relief the income limit or a month the birth date took away is not brought back by an
      // entered limit: where one was taken, the entered limit counts up to the proposed one.
      bool odebrane = false;
      NaOsobe<bool> odebraneOsoby;
      for (std::size_t m = 0; m < 12; ++m)
        for (int p = 1; p <= ileOsob; ++p)
          if (wiersz.miesiace[p][m] && (bezUlgi(d, p) || !liczone[d][p][m])) odebrane = odebraneOsoby[p] = true;
      const auto wMocy = [](const LimitDziecka& l, bool ograniczony) {
        return ograniczony ? min(l.wMocy(), l.proponowany) : l.wMocy();
      };
      const Liczba limitDziecka = wMocy(wiersz.limit, odebrane);
      NaOsobe<Liczba> limitOsoby(wMocy(wiersz.limitOsoby[1], odebraneOsoby[1]),
                                 wMocy(wiersz.limitOsoby[2], odebraneOsoby[2]));
      const Liczba dostepne = osobno ? max(Liczba(), min(limitPodatku[1] + limitPodatku[2], limitDziecka))
                                     : max(Liczba(), min(limitPodatku[1], limitDziecka));

      const Liczba nadwyzka = ileOsob == 1 ? Liczba() : min(Liczba(), limitDziecka - (limitOsoby[1] + limitOsoby[2]));
      // The shares weigh only an excess, which is most often none: they are not divided out then.
      NaOsobe<Liczba> udzial(Liczba(1), Liczba(1));
      if (ileOsob == 2 && !nadwyzka.zero()) {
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
          if (limitOsoby[1] == limitOsoby[2] && !t.zero()) {
            // Equal parts are halves, as the quotients would be, without dividing.
            udzial[1] = udzial[2] = kPol;
          } else if (!t.zero()) {
            udzial[1] = limitOsoby[1] / t;
            udzial[2] = limitOsoby[2] / t;
          } else {
            udzial[1] = udzial[2] = kPol;
          }
        }
      }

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
        // Half of an amount of fewer decimals than a quotient carries is exact as a product.
        const Liczba polowa =
            ZAOKRAGLIJ(reszta.miejsca() < Liczba::kMaksMiejsc ? reszta * kPol : reszta / Liczba(2), 2);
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
      // The filed return keeps its figures for the child; the other spouse's return takes what
      // the child's relief leaves beside them, within its own limit for the child and its tax.
      for (int f = 1; f <= 2; ++f) {
        if (!zlozone[f]) continue;
        wiersz.przydzielone[f] = zlozonePrzydzielone[d][f];
        wiersz.odliczone[f] = zlozoneOdliczone[d][f];
        const int inna = 3 - f;
        if (zlozone[inna]) continue;
        wiersz.przydzielone[inna] = min(limitOsoby[inna], max(Liczba(), limitDziecka - zlozonePrzydzielone[d][f]));
        wiersz.odliczone[inna] = min(wiersz.przydzielone[inna], limitPodatku[zrodlo(inna)]);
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
  if (wlasne) {
    PodzialDzieci podzial{ileOsob, osobno, zapisanyLimit, wpisane, ponadLimitem, dzieci, {}};
    for (int w : {1, 3, 4, 6})
      for (int p = 1; p <= 2; ++p) podzial.podsumowanie[static_cast<std::size_t>(w - 1)][p] = uzCzytaj(w, p);
    podzialDzieci_ = std::move(podzial);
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

std::optional<std::string> FormularzZestawienie::UwagaODochodachPozaZestawem() const {
  if (!limitBezDochodowMalzonka_) return std::nullopt;
  return "Limit dochodu odliczenia na jedno dziecko porównano z dochodami zeznań, które zawiera zestawienie: nie "
         "zawiera ono zeznania małżonka.";
}

std::vector<std::string> FormularzZestawienie::UwagiOUldzeNaDzieci() const {
  std::vector<std::string> uwagi;
  if (auto u = UwagaOMiesiacachWykluczonychDzieci()) uwagi.push_back(std::move(*u));
  if (auto u = UwagaODochodachPozaZestawem()) uwagi.push_back(std::move(*u));
  // A widow's joint return whose relief for one child hangs on when the spouse died.
  if (limitJednegoDziecka_ && sklada_ == 2 && ZnajdzFormularz(1, std::string("PITO"), 1, ZeznanieUlgiNaDzieci(1)))
    if (const auto wdowy = OFERTA<OfertaPitO>("PITO").UwagaOLimicieWdowy)
      if (auto u = wdowy(*this)) uwagi.push_back(std::move(*u));
  if (sklada_ == 3 && ZnajdzFormularz(std::nullopt, std::string("PITO")))
    if (auto u = OFERTA<OfertaPitO>("PITO").UwagaOSkladkachMalzonkow(*this)) uwagi.push_back(std::move(*u));
  return uwagi;
}

void FormularzZestawienie::PrzedEdycja() {
  osobyPrzedEdycja_ = SugerowanaNazwa();
  kwotyPrzedEdycja_ = {};
  if (sklada_ != 3 || !ZnajdzFormularz(std::nullopt, std::string("PITO"))) return;
  const OfertaPitO& o = OFERTA<OfertaPitO>("PITO");
  for (int osoba : {1, 2}) kwotyPrzedEdycja_[osoba] = o.KwotyUlgiNaDzieciOsobno(*this, osoba);
}

std::string FormularzZestawienie::OpisZmianyZeznaniaMalzonka(int osoba, const KwotyUlgiNaDzieci& przed,
                                                             const KwotyUlgiNaDzieci& po) const {
  const std::string kogo = osoba == 1 ? "podatnika" : "małżonka";
  std::string lista;
  const auto dodaj = [&](const char* nazwa, const Liczba& a, const Liczba& b) {
    if (a == b) return;
    lista += std::string(lista.empty() ? "" : ", ") + nazwa + " " + KwotaDoOdczytu(a) + " zł → " + KwotaDoOdczytu(b) +
             " zł";
  };
  dodaj("odliczenia od podatku", przed.odliczenia, po.odliczenia);
  dodaj("podatek należny", przed.podatek, po.podatek);
  dodaj("dodatkowy zwrot ulgi na dzieci", przed.zwrot, po.zwrot);
  // The couple's relief for a child is split between their returns by each one's tax, and
  // their refunds share the couple's contributions: a return not filed follows both.
  const bool ulga = przed.odliczenia != po.odliczenia || przed.podatek != po.podatek;
  const std::string dlaczego =
      ulga ? "Ulgę na dzieci dzieli się między zeznania obojga małżonków, a ich zwroty ogranicza wspólny limit "
             "składek; zeznanie " + kogo + " nie jest złożone, więc jego kwoty zmieniają się z tym podziałem."
           : "Zwroty zeznań obojga małżonków ogranicza wspólny limit ich składek, a zeznanie " + kogo +
                 " nie jest złożone, więc jego zwrot zmienia się z tym limitem.";
  return "zeznanie " + kogo + " (" + NazwaFormularza(ZeznanieUlgiNaDzieci(osoba)) + "): " + lista + ". " + dlaczego;
}

void FormularzZestawienie::PoEdycji(int osoba) {
  if (SugerowanaNazwa() != osobyPrzedEdycja_ && poZmianieOsob) poZmianieOsob();
  const NaOsobe<std::optional<KwotyUlgiNaDzieci>> przed = kwotyPrzedEdycja_;
  kwotyPrzedEdycja_ = {};
  if (sklada_ != 3 || (!przed[1] && !przed[2])) return;
  const OfertaPitO& o = OFERTA<OfertaPitO>("PITO");
  // A return not filed follows the split of the couple's relief and their cap, so both returns
  // are recomputed and each figure the edit moved on the other one is named now, before either
  // is signed. The split weighs each return's share by both their taxes: an edit outside the
  // returns (their PIT/D) moves both taxes, and a return computed before the other has its
  // new tax shares by the old one. So they are computed again until neither moves; the taxes
  // do not depend on the split, so the second round settles it.
  NaOsobe<std::optional<KwotyUlgiNaDzieci>> po;
  for (int runda = 0; runda < 3; ++runda) {
    bool zmiana = false;
    for (int p : {1, 2}) {
      if (!przed[p]) continue;
      if (FormularzDane* fd = ZnajdzFormularz(p, ZeznanieUlgiNaDzieci(p))) fd->Oblicz();
      std::optional<KwotyUlgiNaDzieci> teraz = o.KwotyUlgiNaDzieciOsobno(*this, p);
      if (teraz != po[p]) zmiana = true;
      po[p] = std::move(teraz);
    }
    if (runda > 0 && !zmiana) break;
  }
  for (int inna : {1, 2}) {
    if (inna == osoba || !przed[inna]) continue;
    if (!po[inna] || *po[inna] == *przed[inna]) continue;
    if (!kwotyPrzedZmianaMalzonka_[inna]) kwotyPrzedZmianaMalzonka_[inna] = przed[inna];
    POWIADOMIENIE("Ta zmiana zmienia też " + OpisZmianyZeznaniaMalzonka(inna, *przed[inna], *po[inna]));
  }
}

Liczba FormularzZestawienie::UlgaNaDzieciNieodliczona(int osoba) const {
  const Wartosc& uz = aDzieciUZ;
  if (osoba < 1 || !uz.jestTablica() || uz.elementy().size() < 3) return Liczba();
  const Wartosc& wiersz = uz.elementy()[2];
  if (!wiersz.jestTablica() || wiersz.elementy().size() < static_cast<std::size_t>(osoba)) return Liczba();
  return wiersz.elementy()[static_cast<std::size_t>(osoba - 1)].jakoLiczba();
}

}  // namespace qv
