// Values of document lines and of whole documents: the unit price after discount rounded to
// the price decimals, the line value rounded to grosze, corrective lines as the state after
// the correction less the state before it, and the per-rate tables summed into net or gross
// totals at the rates of the document's day.

#include <algorithm>
#include <functional>

#include "lib/basics/Waluta.h"
#include "lib/basics/ZmienneHosta.h"
#include "lib/contractors/Kontrahent.h"
#include "lib/vat/Kursy.h"
#include "lib/vat/StawkiVAT.h"
#include "lib/warehouse/DurazodMagazynu.h"
#include "lib/warehouse/MagazynWspolne.h"
#include "lib/warehouse/ZmienneMagazynu.h"
#include "platform/core/Tekst.h"
#include "platform/tables/ObszaryRobocze.h"
#include "platform/tables/XQL.h"

namespace vivevodo {

using qv::Data;
using qv::Liczba;
using qv::Wartosc;
using namespace magazyn;

namespace {

// RABAT and RABAT_RZ hold percentages, so 12.5 has to become 0.125 before P or V sees it. With two
// price decimals, 9.99 less 12.5% is 8.74125, rounded to 8.74, and 1000 pieces give 8740.00, not
// the 8741.25 of an unrounded price.
const Liczba kSto(100);

// The unit price after a discount given as a fraction, rounded to the price decimals.
Liczba P(const Liczba& c, const Liczba& d) { return qv::ZAOKRAGLIJ(c * (Liczba(1) - d), Host().MagazynIMPP); }
// The line value: the rounded unit price times the quantity, rounded to grosze.
Liczba V(const Liczba& q, const Liczba& c, const Liczba& d) { return qv::ZAOKRAGLIJ(q * P(c, d), 2); }

int kod(std::string_view pole) { return static_cast<int>(liczba(pole).naInt64()); }

// The corrective line's parts, read once.
struct LiniaKorekty {
  // The _RZ members hold the state before the correction. ilosc and rabat are changes that are
  // added to it, while cena is the full new price: 10 pieces corrected to 8 have iloscRz 10 and
  // ilosc -2.
  Liczba ilosc, iloscRz, cena, cenaRz, rabat, rabatRz;
  int stawka, stawkaRz;
  // All three old values must be zero, because a zero old quantity or a zero old rate code alone
  // does not prove that the line is new.
  bool dodana() const { return iloscRz.zero() && stawkaRz == 0 && cenaRz.zero(); }
  bool zmianaStawki() const { return stawka != stawkaRz; }
};

// Reads the current record through pole(), which raises an error for a missing field, so it is
// called only after the symbol has proved to be a corrective one.
LiniaKorekty liniaKorekty() {
  return {liczba("ILOSC"), liczba("ILOSC_RZ"), liczba("CENA"),      liczba("CENA_RZ"),
          liczba("RABAT"), liczba("RABAT_RZ"), kod("STAWKAVAT"),    kod("STAWKA_RZ")};
}

}  // namespace

// With rabat false the result is zero and the field is not read at all, so the same formulas then
// give the value before discount.
Liczba DurazodMagazynu::UwzgledniajRabat(bool rabat) { return rabat ? liczba("RABAT") / kSto : Liczba(); }
Liczba DurazodMagazynu::UwzgledniajRabatRz(bool rabat) { return rabat ? liczba("RABAT_RZ") / kSto : Liczba(); }

// Values the current line record. A corrective line is worth its state after the correction less
// its state before it: 10 pieces at 5.00 with ILOSC -2 give 40.00 - 50.00 = -10.00. A symbol that
// is not text gives zero.
Liczba DurazodMagazynu::wartosc(const Wartosc& cSymbol, bool rabat) {
  Wartosc s = cSymbol.brak() ? pole("SYMBOL") : cSymbol;
  if (!s.jestTekst()) return Liczba();
  // With rabat true, RABAT_RZ is read before the symbol is tested, so ordinary line records need
  // that field too.
  Liczba r = UwzgledniajRabat(rabat), rz = UwzgledniajRabatRz(rabat);
  if (!wZbiorze(s.tekst(), kKorygujace)) return V(liczba("ILOSC"), liczba("CENA"), r);
  LiniaKorekty k = liniaKorekty();
  Liczba przed = V(k.iloscRz, k.cenaRz, rz);
  // A new line has no earlier state to subtract. A new line with a discount goes on to the last
  // case instead, where the earlier state is worth zero, so it comes out at its full value as
  // well.
  if (k.dodana() && k.rabat.zero()) return V(k.ilosc, k.cena, r);
  Liczba w;
  // The cases test the RABAT field itself, not r, so the choice of case does not depend on the
  // rabat argument. Here only the price can have changed.
  if (k.ilosc.zero() && !k.zmianaStawki() && k.rabat.zero())
    w = V(k.iloscRz, k.cena, rz) - przed;
  else if (k.zmianaStawki() && k.rabat.zero())
    w = V(k.iloscRz + k.ilosc, k.cena, rz);
  else if (k.rabat.zero())
    w = V(k.iloscRz + k.ilosc, k.cena, rz) - przed;
  else  // a change of discount: the state after it less the state before it
    w = V(k.iloscRz + k.ilosc, k.cena, r + rz) - (k.zmianaStawki() ? Liczba() : przed);
  // The two cases that allow a rate change left the earlier state in w, so it is subtracted here,
  // once for each path. Subtracting it in those cases as well would count it twice.
  if (k.zmianaStawki()) w -= przed;
  return w;
}

// The symbol is ignored: the _RZ fields alone describe the earlier state, so the record must be
// one that has them.
Liczba DurazodMagazynu::wartoscPrzedKorekta(const Wartosc&, bool rabat) {
  return V(liczba("ILOSC_RZ"), liczba("CENA_RZ"), UwzgledniajRabatRz(rabat));
}

// Quantity and discount are sums of the old value and the change, but CENA is already the new
// price. For 10 pieces at 100.00 with RABAT_RZ 5 and RABAT 5 the result is 900.00. For a line that
// existed before the correction, this less wartoscPrzedKorekta equals wartosc(), so the formulas
// must change together.
Liczba DurazodMagazynu::wartoscPoKorekcie(const Wartosc&, bool rabat) {
  return V(liczba("ILOSC_RZ") + liczba("ILOSC"), liczba("CENA"), UwzgledniajRabat(rabat) + UwzgledniajRabatRz(rabat));
}

// Without a symbol the record's own one decides, as for the line value.
Liczba DurazodMagazynu::cenaJednostkowa(const Wartosc& cSymbol, bool rabat) {
  Wartosc s = cSymbol.brak() ? pole("SYMBOL") : cSymbol;
  if (!s.jestTekst()) return Liczba();
  Liczba r = UwzgledniajRabat(rabat), rz = UwzgledniajRabatRz(rabat);
  // An ordinary line gives its discounted price, while a corrective line gives a difference of
  // prices, which may be negative.
  if (!wZbiorze(s.tekst(), kKorygujace)) return P(liczba("CENA"), r);
  LiniaKorekty k = liniaKorekty();
  Liczba przed = P(k.cenaRz, rz);
  if (k.dodana() && k.rabat.zero()) return P(k.cena, r);
  Liczba c;
  // With the quantity, rate and discount unchanged, the result is the new price less the old one:
  // 5.00 corrected to 4.50 gives -0.50. Both prices carry the old discount, as it still applies.
  if (k.ilosc.zero() && !k.zmianaStawki() && k.rabat.zero())
    c = P(k.cena, rz) - przed;
  else if (k.rabat.zero())
    c = Liczba();
  else
    c = P(k.cena, r + rz) - (k.zmianaStawki() ? Liczba() : przed);
  if (k.zmianaStawki()) c -= przed;
  return c;
}

Liczba DurazodMagazynu::cenaJednostkowaPrzedKorekta(const Wartosc&, bool rabat) {
  return P(liczba("CENA_RZ"), UwzgledniajRabatRz(rabat));
}

// The old discount and its change are added before the price is rounded. Rounding after each
// discount in turn would give another price.
Liczba DurazodMagazynu::cenaJednostkowaPoKorekcie(const Wartosc&, bool rabat) {
  return P(liczba("CENA"), UwzgledniajRabat(rabat) + UwzgledniajRabatRz(rabat));
}

// ---- document values

TabelaStawek DurazodMagazynu::wartoscDokumentuKwoty(const Wartosc& nRok, const Wartosc& cSymbol,
                                                    const Wartosc& nMiesiac, const Wartosc& nNumer,
                                                    const std::string& kontekst,
                                                    const std::optional<std::string>& schemat,
                                                    const std::optional<Liczba>& ryczalt, const ZakresWartosci& zakres) {
  TabelaStawek t = tabela();
  // The queries below select other work areas, so the caller's area is put back on every return,
  // including the early one for a document without lines.
  ObszarZachowany o;
  const bool ksiegowanieMarzy = kontekst == kKsiegowanieMarzy;
  // Margin booking forces the margin split. In other contexts the header decides, and a document
  // whose header is not found is treated as an ordinary one.
  bool marza = ksiegowanieMarzy;
  std::string waluta;
  Liczba kurs(1);
  if (qv::XQL(kNaglowek, nRok, cSymbol, nMiesiac, nNumer)) {
    if (!ksiegowanieMarzy) marza = fakturaMarza();
    if (marza) {
      // Currency and rate are header fields and have to be taken before the header query is
      // closed, as the loop below stands on line records.
      waluta = tekst("WALUTA");
      kurs = liczba("KURS");
    }
    qv::XQLCLOSE();
  }
  if (!qv::XQL(kPozycje, nRok, cSymbol, nMiesiac, nNumer)) return t;
  const bool korygujacy = wZbiorze(cSymbol.jakoTekst(), kKorygujace);
  // Once either part of the range is given, both must match the line. Trailing blanks are cut on
  // both sides, so that padded codes compare equal to unpadded ones.
  const bool zakresJest = !zakres.magazyn.empty() || !zakres.indeks.empty();
  // The template and flat-rate filters work only when the matching host setting is on. Otherwise
  // the argument is ignored and the lines are not narrowed by it.
  const bool schematy = schemat && HostMagazynu().KsiegujPrzyUzyciuSchematowKsiegowych;
  const bool ryczalty = ryczalt && Host().Ryczalt;
  // The slot for rate code -2 takes the purchase cost of margin lines, apart from the taxed
  // margin.
  const int niePodlega = stawkaVATwTabeli(-2) - 1;
  while (qv::XQLNEXT()) {
    std::string magazyn = tekst("MAGAZYN"), indeks = tekst("INDEX");
    if (zakresJest && (qv::ObetnijPrawo(magazyn) != qv::ObetnijPrawo(zakres.magazyn) ||
                       qv::ObetnijPrawo(indeks) != qv::ObetnijPrawo(zakres.indeks)))
      continue;
    if (schematy && schematKsiegowaniaTowaru(magazyn, indeks) != *schemat) continue;
    if (ryczalty && stawkaRyczaltuTowaru(magazyn, indeks) != *ryczalt) continue;
    const int p = stawkaVATwTabeli(kod("STAWKAVAT")) - 1;
    // Follows the same cases as wartosc(), but each state goes to the slot of its own rate, so a
    // change in the rules has to be made in both places.
    if (korygujacy) {
      LiniaKorekty k = liniaKorekty();
      Liczba rabatRz = k.rabatRz / kSto;
      Liczba przed = V(k.iloscRz, k.cenaRz, rabatRz);
      if (k.dodana() && k.rabat.zero()) {
        t[p] += V(k.ilosc, k.cena, k.rabat / kSto);
        continue;
      }
      // Each case is the state after the correction less the state before it, so that a
      // change of quantity together with price or rate keeps both.
      if (k.ilosc.zero() && !k.zmianaStawki() && k.rabat.zero())
        t[p] += V(k.iloscRz, k.cena, rabatRz) - przed;
      else if (k.zmianaStawki() && k.rabat.zero())
        t[p] += V(k.iloscRz + k.ilosc, k.cena, rabatRz);
      else if (k.rabat.zero())
        t[p] += V(k.iloscRz + k.ilosc, k.cena, rabatRz) - przed;
      else
        t[p] += V(k.iloscRz + k.ilosc, k.cena, (k.rabatRz + k.rabat) / kSto) - (k.zmianaStawki() ? Liczba() : przed);
      // The earlier state leaves the slot of the old rate, not that of the new one. For 10 pieces
      // at 5.00 with only the rate corrected, the new slot gets 50.00 and the old one -50.00, so
      // the sum is zero while the tax base moves.
      if (k.zmianaStawki()) t[stawkaVATwTabeli(k.stawkaRz) - 1] -= przed;
    } else if (marza) {
      // A margin line is split in two: the margin goes to the line's rate and the cost to
      // niePodlega. Two pieces sold at 150.00 and bought at 100.00 add 100.00 and 200.00, together
      // the sale value of 300.00.
      Liczba ilosc = liczba("ILOSC"), cena = liczba("CENA"), rabat = liczba("RABAT") / kSto;
      Liczba z = liczba("CENA_ZAK");
      Liczba c = cena;
      // Price and cost must be in one currency before they are subtracted. Booking brings a
      // foreign price to złoty; otherwise the cost is converted at the document's rate and the
      // price stays as it is.
      if (ksiegowanieMarzy) {
        if (!Waluta::krajowa(waluta)) {
          const std::optional<Liczba> wZlotych = Kursy::przelicz(cena, kurs, waluta);
          if (!wZlotych) {
            // brakKursuDokumentu does not return, so the XQLCLOSE after the loop would not be
            // reached from here.
            qv::XQLCLOSE();
            brakKursuDokumentu({nRok, cSymbol, nMiesiac, nNumer}, waluta);
          }
          c = *wZlotych;
        }
      } else {
        z = Kursy::przeliczOdwrotnieCene(z, kurs, waluta).value_or(z);
      }
      // Only the price carries the discount, rounded to the price decimals as on ordinary lines.
      // Margin and cost are then rounded to grosze separately, as they land in different slots.
      t[p] += qv::ZAOKRAGLIJ(ilosc * (P(c, rabat) - z), 2);
      t[niePodlega] += qv::ZAOKRAGLIJ(ilosc * z, 2);
    } else {
      t[p] += V(liczba("ILOSC"), liczba("CENA"), liczba("RABAT") / kSto);
    }
  }
  qv::XQLCLOSE();
  return t;
}

// Turns per-rate amounts into net or gross ones, and either sums them or writes them back into t.
// VAT is worked out on the total of a rate, not line by line: three lines of 0.03 at a factor of
// 1.23 give 0.09 and then 0.11, whereas rounding each line would give 0.12.
Liczba DurazodMagazynu::sumujWartosc(TabelaStawek& t, const ArgumentySumy& a) {
  bool dodajVAT = a.dodajVAT;
  // A firm that is not a VAT payer adds no VAT, except on the symbols listed here or on a type
  // that OSS accepts. Taking net out of gross amounts is not affected by this switch.
  if (!HostMagazynu().CzyWVAT && !wZbiorze(a.symbol, "FW |KFW") && !OSS(Wartosc(a.typ))) dodajVAT = false;
  const auto& kody = wszystkieStawki();
  ArgumentyStawek s;
  s.data = a.data;
  s.rodzajDokumentu = a.typ;
  s.kraj = a.kraj;
  Liczba suma;
  // Slot i of the table belongs to code i of wszystkieStawki, so both must keep the same order;
  // the loop stops at the shorter one.
  for (std::size_t i = 0; i < kody.size() && i < t.size(); ++i) {
    // Skipped rates add nothing to the sum. When t is being rewritten they keep their unconverted
    // amounts.
    if (a.stawka && *a.stawka != kody[i]) continue;
    Liczba kwota = t[i];
    if (a.kwotyBrutto || dodajVAT) {
      Liczba g = StawkiVAT::wartoscBrutto(kody[i], s);
      // kwotyBrutto wins over dodajVAT. The VAT is rounded first and then taken off, so that net
      // and VAT add up to the gross exactly: 100.00 at 1.23 holds 18.70 of VAT and leaves 81.30.
      if (a.kwotyBrutto)
        kwota = qv::ZAOKRAGLIJ(kwota - qv::ZAOKRAGLIJ(kwota * (Liczba(1) - Liczba(1) / g), 2), 2);
      else
        kwota = qv::ZAOKRAGLIJ(kwota * g, 2);
    }
    // Without a.suma the result is in t and the returned number is zero.
    if (a.suma)
      suma += kwota;
    else
      t[i] = kwota;
  }
  return suma;
}

namespace {

struct NaglowekWartosci {
  Data data;
  int typ = 0;
  std::string kraj;
  bool cenyBrutto = false;
};

// Collects what the choice of rates needs from the document header. A header that is not found
// gives the default values, not an error.
NaglowekWartosci naglowekWartosci(const Wartosc& r, const Wartosc& s, const Wartosc& m, const Wartosc& n) {
  NaglowekWartosci h;
  ObszarZachowany o;
  if (!qv::XQL(kNaglowek, r, s, m, n)) return h;
  h.data = data("DATA_DOK");
  h.typ = static_cast<int>(liczba("TYP_FAKT").naInt64());
  h.kraj = Kontrahent::kraj();
  h.cenyBrutto = logiczne("CENA_BRT");
  // The link to the corrected document is read with poleJesli, as a header may lack these fields,
  // and before the query is closed.
  Wartosc kr = poleJesli("KROK"), ks = poleJesli("KSYMBOL"), km = poleJesli("KMIESIAC"), kn = poleJesli("KNUMER");
  qv::XQLCLOSE();
  // A correction is valued at the rates of the document it corrects.
  if (wZbiorze(s.jakoTekst(), kKorygujace) && !kr.brak()) {
    // The corrected document may lie in another year, so the booking year is switched until the
    // end of this block. Only the date is taken over; type and country stay those of the
    // correction. The link is followed one step, even if that document is a correction too.
    RokDanych rok(kr);
    if (qv::XQL(kNaglowek, kr, ks, km, kn)) {
      h.data = data("DATA_DOK");
      qv::XQLCLOSE();
    }
  }
  return h;
}

}  // namespace

// Joins the two halves: the header supplies date, type and country, the lines supply the amounts,
// and sumujWartosc converts them. wynik, if given, receives the table as sumujWartosc left it.
Liczba DurazodMagazynu::wartoscDokumentu(const Wartosc& nRok, const Wartosc& cSymbol, const Wartosc& nMiesiac,
                                         const Wartosc& nNumer, const ArgumentyWartosci& a, TabelaStawek* wynik) {
  NaglowekWartosci h = naglowekWartosci(nRok, cSymbol, nMiesiac, nNumer);
  // A table supplied by the caller saves reading the lines again. It is copied, so the conversion
  // leaves the caller's table unchanged and it can serve a second call.
  TabelaStawek t = a.tabela ? *a.tabela
                            : wartoscDokumentuKwoty(nRok, cSymbol, nMiesiac, nNumer, a.kontekst, a.schemat, a.ryczalt,
                                                    a.zakres);
  ArgumentySumy s;
  s.dodajVAT = a.dodajVAT;
  s.suma = a.suma;
  s.kwotyBrutto = a.kwotyBrutto;
  s.data = h.data;
  s.stawka = a.stawka;
  // Three blanks stand for a missing symbol and match none of the symbol sets used here.
  s.symbol = cSymbol.jestTekst() ? cSymbol.tekst() : "   ";
  s.typ = h.typ;
  s.kraj = h.kraj;
  Liczba suma = sumujWartosc(t, s);
  if (wynik) *wynik = std::move(t);
  return suma;
}

namespace {
// A flag given by the caller saves the header query. A document that is not found counts as having
// net prices.
bool cenyBruttoDokumentu(std::optional<bool> flaga, const Wartosc& r, const Wartosc& s, const Wartosc& m,
                         const Wartosc& n) {
  if (flaga) return *flaga;
  ObszarZachowany o;
  bool b = false;
  if (qv::XQL(kNaglowek, r, s, m, n)) {
    b = logiczne("CENA_BRT");
    qv::XQLCLOSE();
  }
  return b;
}
}  // namespace

Liczba DurazodMagazynu::wartoscDokumentuNetto(const Wartosc& nRok, const Wartosc& cSymbol, const Wartosc& nMiesiac,
                                              const Wartosc& nNumer, std::optional<bool> cenyBrutto,
                                              std::optional<int> stawka, const std::string& kontekst,
                                              const std::optional<Liczba>& ryczalt, const ZakresWartosci& zakres) {
  ArgumentyWartosci a;
  // Net amounts need work only when the prices are gross; net-priced amounts are summed as they
  // are.
  a.kwotyBrutto = cenyBruttoDokumentu(cenyBrutto, nRok, cSymbol, nMiesiac, nNumer);
  a.stawka = stawka;
  a.kontekst = kontekst;
  a.ryczalt = ryczalt;
  a.zakres = zakres;
  return wartoscDokumentu(nRok, cSymbol, nMiesiac, nNumer, a);
}

Liczba DurazodMagazynu::wartoscDokumentuBrutto(const Wartosc& nRok, const Wartosc& cSymbol, const Wartosc& nMiesiac,
                                               const Wartosc& nNumer, std::optional<bool> cenyBrutto,
                                               std::optional<int> stawka, const std::string& kontekst,
                                               const std::optional<Liczba>& ryczalt, const ZakresWartosci& zakres) {
  ArgumentyWartosci a;
  // The reverse of the net variant: VAT is added only to net prices, as gross-priced amounts
  // already contain it.
  a.dodajVAT = !cenyBruttoDokumentu(cenyBrutto, nRok, cSymbol, nMiesiac, nNumer);
  a.stawka = stawka;
  a.kontekst = kontekst;
  a.ryczalt = ryczalt;
  a.zakres = zakres;
  return wartoscDokumentu(nRok, cSymbol, nMiesiac, nNumer, a);
}

// Gives the net table first and the gross one second, both from a single reading of the lines. For
// a gross-priced document with 123.00 at a factor of 1.23 they hold 100.00 and 123.00.
std::array<TabelaStawek, 2> DurazodMagazynu::wartoscDokumentuNettoIBruttoKwoty(const Wartosc& nRok,
                                                                               const Wartosc& cSymbol,
                                                                               const Wartosc& nMiesiac,
                                                                               const Wartosc& nNumer,
                                                                               std::optional<bool> cenyBrutto,
                                                                               const ZakresWartosci& zakres) {
  bool b = cenyBruttoDokumentu(cenyBrutto, nRok, cSymbol, nMiesiac, nNumer);
  TabelaStawek t = wartoscDokumentuKwoty(nRok, cSymbol, nMiesiac, nNumer, {}, std::nullopt, std::nullopt, zakres);
  std::array<TabelaStawek, 2> w;
  ArgumentyWartosci a;
  // The per-rate amounts are wanted, so the sums are switched off and the tables come back through
  // the last argument.
  a.suma = false;
  a.tabela = t;
  a.kwotyBrutto = b;
  wartoscDokumentu(nRok, cSymbol, nMiesiac, nNumer, a, &w[0]);
  // Must be cleared before the second pass: sumujWartosc prefers it to dodajVAT and would take the
  // net out again. For gross prices both flags are then false and the amounts pass through
  // unchanged.
  a.kwotyBrutto = false;
  a.dodajVAT = !b;
  wartoscDokumentu(nRok, cSymbol, nMiesiac, nNumer, a, &w[1]);
  return w;
}

// Same two passes over one table as in the per-rate variant, but returning the totals, net first.
std::array<Liczba, 2> DurazodMagazynu::wartoscDokumentuNettoIBrutto(const Wartosc& nRok, const Wartosc& cSymbol,
                                                                    const Wartosc& nMiesiac, const Wartosc& nNumer,
                                                                    std::optional<bool> cenyBrutto,
                                                                    const ZakresWartosci& zakres) {
  bool b = cenyBruttoDokumentu(cenyBrutto, nRok, cSymbol, nMiesiac, nNumer);
  TabelaStawek t = wartoscDokumentuKwoty(nRok, cSymbol, nMiesiac, nNumer, {}, std::nullopt, std::nullopt, zakres);
  ArgumentyWartosci a;
  a.tabela = t;
  a.kwotyBrutto = b;
  Liczba netto = wartoscDokumentu(nRok, cSymbol, nMiesiac, nNumer, a);
  a.kwotyBrutto = false;
  a.dodajVAT = !b;
  Liczba brutto = wartoscDokumentu(nRok, cSymbol, nMiesiac, nNumer, a);
  return {netto, brutto};
}

// Lists each template once, in the order of its first line. wartoscDokumentuKwoty filters by the
// same look-up, so valuing the document once per listed template covers each line once.
std::vector<std::string> DurazodMagazynu::schematyKsiegowaniaDokumentu(const Wartosc& nRok, const Wartosc& cSymbol,
                                                                       const Wartosc& nMiesiac, const Wartosc& nNumer) {
  std::vector<std::string> w;
  if (!HostMagazynu().KsiegujPrzyUzyciuSchematowKsiegowych) return w;
  ObszarZachowany o;
  if (!qv::XQL(kPozycje, nRok, cSymbol, nMiesiac, nNumer)) return w;
  while (qv::XQLNEXT()) {
    std::string s = schematKsiegowaniaTowaru(tekst("MAGAZYN"), tekst("INDEX"));
    if (std::find(w.begin(), w.end(), s) == w.end()) w.push_back(s);
  }
  qv::XQLCLOSE();
  return w;
}

// ---- templates, orders and offers

namespace {

// Values lines without corrective cases, for templates, orders and offers. It leaves another work
// area selected, so callers hold an ObszarZachowany. cena, if given, replaces the CENA field and
// is called while the line is the current record; the line's RABAT still applies to its result.
TabelaStawek kwotyLinii(std::string_view zapytanie, const qv::WartosciZapytania& klucz,
                        const std::function<Liczba()>& cena = {}) {
  TabelaStawek t = DurazodMagazynu::tabela();
  if (!qv::XQLTABLICA(zapytanie, klucz)) return t;
  while (qv::XQLNEXT()) {
    Liczba c = cena ? cena() : liczba("CENA");
    t[DurazodMagazynu::stawkaVATwTabeli(kod("STAWKAVAT")) - 1] += V(liczba("ILOSC"), c, liczba("RABAT") / kSto);
  }
  qv::XQLCLOSE();
  return t;
}

std::string_view zapytanieNaglowka(bool oferta) {
  return oferta ? "FROM OFERTAD WHERE ROK={1} AND SYMBOL={2} AND MIESIAC={3} AND NUMER={4}"
                : "FROM ZAMOWD WHERE ROK={1} AND SYMBOL={2} AND MIESIAC={3} AND NUMER={4}";
}
std::string_view zapytanieLinii(bool oferta) {
  return oferta ? "FROM OFERTAT WHERE ROK={1} AND SYMBOL={2} AND MIESIAC={3} AND NUMER={4}"
                : "FROM ZAMOWT WHERE ROK={1} AND SYMBOL={2} AND MIESIAC={3} AND NUMER={4}";
}

// Shared by orders and offers, which differ in their tables. A header that is not found does not
// stop the valuation: the lines are still summed, with default date, type and country.
Liczba wartoscZamowieniaLubOferty(bool oferta, const qv::WartosciZapytania& klucz, std::optional<bool> dodajVAT,
                                  bool suma, bool kwotyBrutto, std::optional<TabelaStawek> t, TabelaStawek* wynik) {
  ObszarZachowany o;
  DurazodMagazynu::ArgumentySumy s;
  s.symbol = "";
  if (qv::XQLTABLICA(zapytanieNaglowka(oferta), klucz)) {
    s.data = data("DATA_DOK");
    s.typ = static_cast<int>(liczba("TYP_FAKT").naInt64());
    s.kraj = Kontrahent::kraj();
    if (!dodajVAT && logiczne("CENA_BRT")) dodajVAT = false;
    qv::XQLCLOSE();
  }
  // An offer reads its lines even when a table is passed in; only an order can reuse one.
  if (!t || oferta) t = kwotyLinii(zapytanieLinii(oferta), klucz);
  s.dodajVAT = dodajVAT.value_or(false);
  s.suma = suma;
  s.kwotyBrutto = kwotyBrutto;
  Liczba w = DurazodMagazynu::sumujWartosc(*t, s);
  // sumujWartosc works on *t in place, so with suma false this hands over the converted amounts.
  if (wynik) *wynik = std::move(*t);
  return w;
}

bool cenyBruttoNaglowka(std::string_view zapytanie, const qv::WartosciZapytania& klucz) {
  ObszarZachowany o;
  bool b = false;
  if (qv::XQLTABLICA(zapytanie, klucz)) {
    b = logiczne("CENA_BRT");
    qv::XQLCLOSE();
  }
  return b;
}

}  // namespace

Liczba DurazodMagazynu::wartoscSzablonu(const std::string& nazwa, std::optional<bool> dodajVAT, bool suma,
                                        bool kwotyBrutto, const std::string& kontrahent) {
  ObszarZachowany o;
  if (!dodajVAT && cenyBruttoNaglowka("FROM SZABLONF WHERE NAZWA_SZ={1}", {Wartosc(nazwa)})) dodajVAT = false;
  bool vat = dodajVAT.value_or(false);
  std::function<Liczba()> cena;
  if (!qv::Pusty(kontrahent) && HostMagazynu().NOCWSZ) {
    // kwotyLinii calls this for each line, so MAGAZYN and INDEX are those of the line being
    // valued. The capture by reference holds because the function is used only within this call.
    cena = [&] { return preferowanaCena(Wartosc(kontrahent), 0, tekst("MAGAZYN"), tekst("INDEX")); };
    vat = HostMagazynu().CenyBrutto;
  }
  TabelaStawek t = kwotyLinii("FROM SZABLONT WHERE NAZWA_SZ={1}", {Wartosc(nazwa)}, cena);
  // Date, type, country and symbol are not set for a template, so the rates are looked up with the
  // defaults of ArgumentySumy.
  ArgumentySumy s;
  s.dodajVAT = vat;
  s.suma = suma;
  s.kwotyBrutto = kwotyBrutto;
  return sumujWartosc(t, s);
}

Liczba DurazodMagazynu::wartoscSzablonuNetto(const std::string& nazwa, std::optional<bool> cenyBrutto) {
  bool b = cenyBrutto ? *cenyBrutto : cenyBruttoNaglowka("FROM SZABLONF WHERE NAZWA_SZ={1}", {Wartosc(nazwa)});
  return wartoscSzablonu(nazwa, std::nullopt, true, b);
}

Liczba DurazodMagazynu::wartoscSzablonuBrutto(const std::string& nazwa, std::optional<bool> cenyBrutto) {
  bool b = cenyBrutto ? *cenyBrutto : cenyBruttoNaglowka("FROM SZABLONF WHERE NAZWA_SZ={1}", {Wartosc(nazwa)});
  return wartoscSzablonu(nazwa, !b);
}

TabelaStawek DurazodMagazynu::wartoscZamowieniaKwoty(const W& r, const W& s, const W& m, const W& n) {
  // kwotyLinii does not restore the work area itself, so it is kept here for direct callers.
  ObszarZachowany o;
  return kwotyLinii(zapytanieLinii(false), {r, s, m, n});
}

Liczba DurazodMagazynu::wartoscZamowienia(const W& r, const W& s, const W& m, const W& n,
                                          std::optional<bool> dodajVAT, bool suma, bool kwotyBrutto,
                                          std::optional<TabelaStawek> t, TabelaStawek* wynik) {
  return wartoscZamowieniaLubOferty(false, {r, s, m, n}, dodajVAT, suma, kwotyBrutto, std::move(t), wynik);
}

Liczba DurazodMagazynu::wartoscZamowieniaNetto(const W& r, const W& s, const W& m, const W& n,
                                               std::optional<bool> cenyBrutto) {
  bool b = cenyBrutto ? *cenyBrutto : cenyBruttoNaglowka(zapytanieNaglowka(false), {r, s, m, n});
  return wartoscZamowienia(r, s, m, n, std::nullopt, true, b);
}

Liczba DurazodMagazynu::wartoscZamowieniaBrutto(const W& r, const W& s, const W& m, const W& n,
                                                std::optional<bool> cenyBrutto) {
  bool b = cenyBrutto ? *cenyBrutto : cenyBruttoNaglowka(zapytanieNaglowka(false), {r, s, m, n});
  return wartoscZamowienia(r, s, m, n, !b);
}

std::array<Liczba, 2> DurazodMagazynu::wartoscZamowieniaNettoIBrutto(const W& r, const W& s, const W& m, const W& n,
                                                                     std::optional<bool> cenyBrutto) {
  bool b = cenyBrutto ? *cenyBrutto : cenyBruttoNaglowka(zapytanieNaglowka(false), {r, s, m, n});
  TabelaStawek t = wartoscZamowieniaKwoty(r, s, m, n);
  // The table is passed by value, so each call converts its own copy and the net pass cannot spoil
  // the amounts for the gross one. The lines are read once.
  return {wartoscZamowienia(r, s, m, n, std::nullopt, true, b, t), wartoscZamowienia(r, s, m, n, !b, true, false, t)};
}

Liczba DurazodMagazynu::wartoscOferty(const W& r, const W& s, const W& m, const W& n, std::optional<bool> dodajVAT,
                                      bool suma, bool kwotyBrutto) {
  return wartoscZamowieniaLubOferty(true, {r, s, m, n}, dodajVAT, suma, kwotyBrutto, std::nullopt, nullptr);
}

Liczba DurazodMagazynu::wartoscOfertyNetto(const W& r, const W& s, const W& m, const W& n,
                                           std::optional<bool> cenyBrutto) {
  bool b = cenyBrutto ? *cenyBrutto : cenyBruttoNaglowka(zapytanieNaglowka(true), {r, s, m, n});
  return wartoscOferty(r, s, m, n, std::nullopt, true, b);
}

Liczba DurazodMagazynu::wartoscOfertyBrutto(const W& r, const W& s, const W& m, const W& n,
                                            std::optional<bool> cenyBrutto) {
  bool b = cenyBrutto ? *cenyBrutto : cenyBruttoNaglowka(zapytanieNaglowka(true), {r, s, m, n});
  return wartoscOferty(r, s, m, n, !b);
}

}  // namespace vivevodo
