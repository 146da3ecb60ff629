// Stock of goods: available now, at a past moment (walking the movements back from the
// current stock), and that stock as FIFO layers with their net purchase prices.

#include <algorithm>
#include <cstdio>

#include "lib/basics/ZmienneHosta.h"
#include "lib/vat/Kursy.h"
#include "lib/warehouse/DurazodMagazynu.h"
#include "lib/warehouse/MagazynWspolne.h"
#include "lib/warehouse/ZmienneMagazynu.h"
#include "platform/tables/XQL.h"

namespace vivevodo {

using qv::Data;
using qv::Liczba;
using qv::Wartosc;
using namespace magazyn;

namespace {

constexpr std::string_view kPrzyjecia = "KPZ|PZ |PW |BO |MM+|PR |RR |KRR";
// Symbols in neither list count as issues in stan, so a new kind of receipt must be added to
// kPrzyjecia, and to the symbol list in stanFifo's query, or its quantity is undone with the wrong
// sign.
constexpr std::string_view kPomijane = "KFW|FW |FP |KFP|WZ+|FA+|FZ |KFZ";

const Data* dzienMomentu(const MomentStanu& m) {
  if (auto d = std::get_if<Data>(&m)) return d;
  if (auto p = std::get_if<std::pair<Data, int>>(&m)) return &p->first;
  return nullptr;
}

// Whether the movement line (its date and record number) lies after the moment.
bool poMomencie(const MomentStanu& m, const Data& dzien, int rekord, bool wlacznie) {
  // A plain date stands for the end of that day, so movements of the day itself are not after it.
  if (auto d = std::get_if<Data>(&m)) return dzien > *d;
  if (auto p = std::get_if<std::pair<Data, int>>(&m)) {
    if (dzien != p->first) return dzien > p->first;
    // For a moment at record 50, record 50 of the same day is not after it when `wlacznie` is true
    // (50 > 50 fails) and is after it when false, so the flag decides whether that movement
    // belongs to the stock.
    return wlacznie ? rekord > p->second : rekord >= p->second;
  }
  return true;
}

}  // namespace

Liczba DurazodMagazynu::dostepnyStan(const std::string& magazyn, const std::string& indeks) {
  Liczba wynik;
  if (!qv::XQL(kTowar, magazyn, indeks)) return wynik;
  // Reservations above the stock give 0: 5 in stock with 8 reserved is -3, raised to 0. Items not
  // marked TOWAR get a huge figure, as their stock sets no limit.
  if (logiczne("TOWAR"))
    wynik = qv::max(liczba("STAN") - liczba("REZERWA"), Liczba());
  else
    wynik = Liczba::z("100000000000000000000");
  qv::XQLCLOSE();
  return wynik;
}

// Starts from the current stock and undoes the later movements: with 10 now, a later receipt of 4
// and a later issue of 3, the result is 10 - 4 + 3 = 9.
Liczba DurazodMagazynu::stan(const std::string& magazyn, const std::string& indeks, const MomentStanu& moment,
                             std::optional<Liczba> biezacy, bool wlacznie) {
  if (!biezacy) {
    if (!qv::XQL(kTowar, magazyn, indeks)) return Liczba();
    biezacy = liczba("STAN");
    qv::XQLCLOSE();
  }
  Liczba s = *biezacy;
  const Data* dzien = dzienMomentu(moment);
  // The date bound keeps the moment's whole day in the rows, as poMomencie must still settle that
  // day's lines by record number.
  bool jest = dzien ? qv::XQL("SELECT * FROM OBROTYT WHERE MAGAZYN={1} AND [INDEX]={2} AND DATA_DOK>={3} "
                              "ORDER BY DATA_DOK DESC, ID DESC",
                              magazyn, indeks, *dzien)
                    : qv::XQL("SELECT * FROM OBROTYT WHERE MAGAZYN={1} AND [INDEX]={2} ORDER BY DATA_DOK DESC, ID DESC",
                              magazyn, indeks);
  if (jest) {
    while (qv::XQLNEXT()) {
      std::string symbol = tekst("SYMBOL");
      if (wZbiorze(symbol, kPomijane)) continue;
      if (!poMomencie(moment, data("DATA_DOK"), qv::XQLRECNO(), wlacznie)) continue;
      if (wZbiorze(symbol, kPrzyjecia))
        s -= liczba("ILOSC");
      else
        s += liczba("ILOSC");
    }
    qv::XQLCLOSE();
  }
  return qv::ZAOKRAGLIJ(s, HostMagazynu().IloscIMPP);
}

// Walks the receipts from the newest back until they cover the stock, then sorts the layers oldest
// first. Stock 12 with receipts of 5 (newest) and 10 gives layers of 7 and 5.
std::vector<WarstwaFifo> DurazodMagazynu::stanFifo(const std::string& magazyn, const std::string& indeks,
                                                   const MomentStanu& moment, bool wlacznie) {
  std::vector<WarstwaFifo> warstwy;
  if (!qv::XQL(kTowar, magazyn, indeks)) return warstwy;
  bool towar = logiczne("TOWAR");
  Liczba stanMagazynu = liczba("STAN");
  Liczba cenaReszty = liczba("CENA_ZAK");
  qv::XQLCLOSE();
  if (!towar) return warstwy;
  Liczba s = stan(magazyn, indeks, moment, stanMagazynu, wlacznie);

  // A price-only correction, held until the walk reaches the receipt it names, which a
  // newest-first walk meets after the correction.
  struct Notatka {
    Wartosc rok, symbol, miesiac, numer;
    Liczba nowa, stara, ilosc;
    Data dzien;
  };
  std::vector<Notatka> notatki;
  const int miejsca = Host().MagazynIMPP;
  if (s > Liczba() &&
      qv::XQL("SELECT * FROM OBROTYT WHERE MAGAZYN={1} AND [INDEX]={2} AND SYMBOL IN ('PW ', 'PZ ', 'BO ', 'MM+', "
              "'PR ', 'RR ', 'KPZ', 'KRR') ORDER BY DATA_DOK DESC, ID DESC",
              magazyn, indeks)) {
    while (s > Liczba() && qv::XQLNEXT()) {
      int rekord = qv::XQLRECNO();
      Data dzienLinii = data("DATA_DOK");
      if (!std::holds_alternative<std::monostate>(moment) && poMomencie(moment, dzienLinii, rekord, wlacznie)) continue;
      std::string symbol = tekst("SYMBOL");
      if (!wZbiorze(symbol, kPrzyjecia)) continue;
      int kod = static_cast<int>(liczba("STAWKAVAT").naInt64());
      Liczba ilosc = liczba("ILOSC");
      // A correction with a negative quantity gives a negative layer and raises `s`, so older
      // receipts cover more: stock 8 with a KPZ of -2 and a PZ of 10 gives layers of -2 and 10, in
      // total 8.
      Liczba q = qv::min(ilosc, s);
      if (symbol == "PR " && !(liczba("ILOSC_RZ") > Liczba())) q = Liczba();
      Liczba c = qv::ZAOKRAGLIJ(liczba("CENA") * (Liczba(1) - liczba("RABAT") / Liczba(100)), miejsca);
      Data dzien = dzienLinii;
      Liczba kurs;
      std::string waluta;
      bool brutto = false;
      Wartosc rok = pole("ROK"), sym = pole("SYMBOL"), mies = pole("MIESIAC"), num = pole("NUMER");
      bool zNaglowkiem = symbol == "PZ " || symbol == "KPZ";
      Wartosc kRok, kSym, kMies, kNum;
      Data dzienNaglowka;
      bool naglowek = false;
      if (zNaglowkiem && qv::XQL(kNaglowek, rok, sym, mies, num)) {
        kurs = liczba("KURS");
        waluta = tekst("WALUTA");
        brutto = logiczne("CENA_BRT");
        dzien = data("DATA_DOK");
        dzienNaglowka = dzien;
        kRok = poleJesli("KROK");
        kSym = poleJesli("KSYMBOL");
        kMies = poleJesli("KMIESIAC");
        kNum = poleJesli("KNUMER");
        naglowek = true;
        qv::XQLCLOSE();
      }
      if (brutto) c = cenaNetto(c, kod, dzien);
      const std::optional<Liczba> wZlotych = Kursy::przeliczCene(c, kurs, waluta);
      if (!wZlotych) {
        // The line query is closed before the error is reported. brakKursuDokumentu must not
        // return, as the next step dereferences the empty price.
        qv::XQLCLOSE();
        brakKursuDokumentu({rok, sym, mies, num}, waluta);
      }
      c = *wZlotych;
      // Remembers the price of the oldest receipt seen so far, which values any stock the receipts
      // do not cover; CENA_ZAK serves if none is met.
      cenaReszty = c;
      Liczba cena = liczba("CENA"), cenaRz = liczba("CENA_RZ");
      if ((symbol == "KPZ" || symbol == "KRR") && cena != cenaRz && q.zero()) {
        Liczba nowa = cena, stara = cenaRz;
        if (brutto) {
          nowa = cenaNetto(nowa, kod, dzien);
          stara = cenaNetto(stara, static_cast<int>(liczba("STAWKA_RZ").naInt64()), dzien);
        }
        Liczba iloscRz = liczba("ILOSC_RZ");
        if (naglowek || (!zNaglowkiem && qv::XQL(kNaglowek, rok, sym, mies, num))) {
          if (!naglowek) {
            kRok = poleJesli("KROK");
            kSym = poleJesli("KSYMBOL");
            kMies = poleJesli("KMIESIAC");
            kNum = poleJesli("KNUMER");
            dzienNaglowka = data("DATA_DOK");
            qv::XQLCLOSE();
          }
          notatki.push_back({kRok, kSym, kMies, kNum, nowa, stara, iloscRz, dzienNaglowka});
        }
        continue;
      }
      warstwy.push_back({q, c, dzien, rekord});
      s -= q;
      for (auto it = notatki.begin(); it != notatki.end();) {
        if (it->rok.jakoLiczba() == rok.jakoLiczba() && it->symbol.jakoTekst() == sym.jakoTekst() &&
            it->miesiac.jakoLiczba() == mies.jakoLiczba() && it->numer.jakoLiczba() == num.jakoLiczba()) {
          // The corrected quantity, at most what is taken from this receipt, moves from the old
          // price to the new one without changing the total: a layer of 10 with 6 corrected gives
          // 10, -6 and 6.
          Liczba k = qv::min(it->ilosc, q);
          warstwy.push_back({-k, it->stara, it->dzien, rekord});
          warstwy.push_back({k, it->nowa, it->dzien, rekord});
          it = notatki.erase(it);
        } else {
          ++it;
        }
      }
    }
    qv::XQLCLOSE();
  }
  if (s > Liczba()) warstwy.push_back({s, cenaReszty, Data::dzisiaj(), 0});
  auto klucz = [](const WarstwaFifo& w) {
    char nr[16];
    std::snprintf(nr, sizeof nr, "%010d", w.rekord);
    return w.data.RRRRMMDD() + nr;
  };
  // The record number is zero-filled in the key, so record 9 sorts before 10 on the same day. The
  // two layers of a price correction share date and record, and the stable sort keeps the old
  // price before the new one.
  std::stable_sort(warstwy.begin(), warstwy.end(),
                   [&](const WarstwaFifo& a, const WarstwaFifo& b) { return klucz(a) < klucz(b); });
  return warstwy;
}

}  // namespace vivevodo
