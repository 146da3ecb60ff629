// The PIT/O calculation up to part B: the order of one run, the identification kept in step
// with the set, the identifier and duplicate checks, and the part B limits and totals.
#include "forms/attachments/pito/oblicz/ObliczPitO.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "forms/engine/dane/WyswietlanieLiczb.h"
#include "forms/attachments/pito/oblicz/LimityOsoby.h"
#include "forms/attachments/pito/oblicz/ObliczPitOKroki.h"
#include "forms/attachments/pito/oblicz/PozycjePitO.h"
#include "forms/attachments/pito/oblicz/OdliczeniaPitO.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/sections/dane/SprawdzeniaTozsamosci.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Tekst.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

std::string ZLOTY(const Liczba& kwota) { return KwotaDoOdczytu(kwota) + " "; }

Liczba Odliczenie(const FormularzDane& fd, int pozycja) { return max(Liczba(), fd.W(pozycja)); }

namespace {

const std::string kPitO(kKodPitO);
constexpr std::string_view kWylaczInformacje = "\r\n\r\nInformację tę możesz wyłączyć w menu Opcje.";

// A position of the spouse column (KolumnyOsobPitO).
bool kolumnaMalzonka(int p) {
  static const std::vector<std::pair<int, int>> kolumny = KolumnyOsobPitO();
  return std::any_of(kolumny.begin(), kolumny.end(), [p](const auto& k) { return k.second == p; });
}

// The positions closed for a PIT/O attached to PIT-36L.
constexpr std::array<int, 10> kZamknietePit36L{11, 13, 15, 19, 23, 25, 27, 33, 44, 46};
// PIT-28 takes no row 10 (art. 26hc, shares acquired): the lump-sum act's art. 11 does not
// list it among the deductions from revenue, and the form's PIT-28 variant has no such row.
constexpr std::array<int, 1> kZamknietePit28{37};

// The positions the main return `kod` does not take, with the return's name as the notices
// give it; none for the others.
struct Zamkniete {
  std::span<const int> pozycje;
  const char* zeznanie = "";
};
Zamkniete ZamknieteDla(std::string_view kod) {
  if (kod == "PIT36L") return {kZamknietePit36L, "PIT-36L"};
  if (kod == "PIT28") return {kZamknietePit28, "PIT-28"};
  return {};
}

bool pusty(const std::string& t) { return Pusty(t); }
bool rowne(const Liczba& a, int b) { return (a <=> Liczba(b)) == 0; }

// Step 4: which fields of the copy on screen may be edited.
void UstalEdytowalnosc(KontekstPitO& k) {
  FormularzDane& fd = k.obl.fd;
  if (!fd.NaEkranie()) return;
  const bool kopia1 = fd.nZalacznikNr.value_or(1) == 1;
  for (int p = 11; p <= 56; ++p) {
    if (p == 42 || p == 43) continue;
    const std::span<const int> zamkniete = ZamknieteDla(k.kod).pozycje;
    const bool edytowalne = kopia1 && (!kolumnaMalzonka(p) || k.kolumnaMalzonka) &&
                            std::find(zamkniete.begin(), zamkniete.end(), p) == zamkniete.end();
    for (int s = 1; s <= fd.PoleLiczbaSub(p); ++s) {
      const FormularzDanePole* w = fd.Wpis(p, s);
      if (!w || w->nSumator == kTylkoDane) continue;
      fd.UstawEdycje(p, s, edytowalne);
    }
  }
  // A child row's spouse column (the months and the 4+ tick) is typed into only where the
  // spouse column is computed: elsewhere nothing would keep what was typed there.
  for (int p = kPierwszeDziecko; p < kPierwszeDziecko + kDzieciNaKopie; ++p)
    for (int s : {6, 10}) fd.UstawEdycje(p, s, k.kolumnaMalzonka);
}

bool RodzajPesel(const FormularzDane& fd, int p) { return rowne(WartoscLiczbowa(fd.Pole(p, 1)), 1); }

// Step 5: the identification of the copy and the set's personal data, each way.
void Identyfikacja(KontekstPitO& k) {
  FormularzDane& fd = k.obl.fd;
  FormularzZestawienie& z = k.obl.z;
  const int p = k.obl.nPoz;
  if (p == 2 && k.obl.nSub == 3) PRZEPISZDATEZPESELU(fd, 2, 3, 10);

  if (p == 1 || p == 2 || p == 3 || (p >= 5 && p <= 10)) {
    if (p == 1 && RodzajPesel(fd, 1) && !pusty(fd.Pole(1, 3)))
      PRZEPISZDATEZPESELU(fd, 1, 3, 7);
    if (p == 2 && RodzajPesel(fd, 2) && !pusty(fd.Pole(2, 3)))
      PRZEPISZDATEZPESELU(fd, 2, 3, 10);
    z.DaneOsobowe(k.obl.nKto, DanaOsoby::Identyfikator) = fd.Pole(1, 1);
    z.DaneOsobowe(k.obl.nKto, DanaOsoby::NIP) = fd.Pole(1, 2);
    z.DaneOsobowe(k.obl.nKto, DanaOsoby::PESEL) = fd.Pole(1, 3);
    if (k.obieOsoby && p == 2) {
      z.DaneOsobowe(k.obl.nDrugi, DanaOsoby::Identyfikator) = fd.Pole(2, 1);
      z.DaneOsobowe(k.obl.nDrugi, DanaOsoby::NIP) = fd.Pole(2, 2);
      z.DaneOsobowe(k.obl.nDrugi, DanaOsoby::PESEL) = fd.Pole(2, 3);
    }
    z.cRok = fd.Pole(3);
    z.DaneOsobowe(k.obl.nKto, DanaOsoby::Nazwisko) = fd.Pole(5);
    z.DaneOsobowe(k.obl.nKto, DanaOsoby::Imie) = fd.Pole(6);
    z.DaneOsobowe(k.obl.nKto, DanaOsoby::DataUrodzenia) = fd.Pole(7);
    // A spouse's PESEL just entered brings its birth date; it is kept in the set, or the
    // step below would put the old date back over it.
    if (k.obieOsoby && p == 2 && RodzajPesel(fd, 2) && !pusty(fd.Pole(2, 3)))
      z.DaneOsobowe(k.obl.nDrugi, DanaOsoby::DataUrodzenia) = fd.Pole(10);
    if (k.obieOsoby && p >= 8 && p <= 10) {
      z.DaneOsobowe(k.obl.nDrugi, DanaOsoby::Nazwisko) = fd.Pole(8);
      z.DaneOsobowe(k.obl.nDrugi, DanaOsoby::Imie) = fd.Pole(9);
      z.DaneOsobowe(k.obl.nDrugi, DanaOsoby::DataUrodzenia) = fd.Pole(10);
    }
  }

  fd.TSub(1, 1, z.DaneOsobowe(k.obl.nKto, DanaOsoby::Identyfikator));
  fd.TSub(1, 2, z.DaneOsobowe(k.obl.nKto, DanaOsoby::NIP));
  fd.TSub(1, 3, z.DaneOsobowe(k.obl.nKto, DanaOsoby::PESEL));
  fd.TSub(2, 1, k.obieOsoby ? z.DaneOsobowe(k.obl.nDrugi, DanaOsoby::Identyfikator) : std::string());
  fd.TSub(2, 2, k.obieOsoby ? z.DaneOsobowe(k.obl.nDrugi, DanaOsoby::NIP) : std::string());
  fd.TSub(2, 3, k.obieOsoby ? z.DaneOsobowe(k.obl.nDrugi, DanaOsoby::PESEL) : std::string());
  fd.T(3, z.cRok);
  fd.T(5, z.DaneOsobowe(k.obl.nKto, DanaOsoby::Nazwisko));
  fd.T(6, z.DaneOsobowe(k.obl.nKto, DanaOsoby::Imie));
  fd.T(7, z.DaneOsobowe(k.obl.nKto, DanaOsoby::DataUrodzenia));
  fd.T(8, k.obieOsoby ? z.DaneOsobowe(k.obl.nDrugi, DanaOsoby::Nazwisko) : std::string());
  fd.T(9, k.obieOsoby ? z.DaneOsobowe(k.obl.nDrugi, DanaOsoby::Imie) : std::string());
  fd.T(10, k.obieOsoby ? z.DaneOsobowe(k.obl.nDrugi, DanaOsoby::DataUrodzenia) : std::string());
}

// Step 8: the identifier just entered; the checks only tell.
void SprawdzIdentyfikatory(KontekstPitO& k) {
  const FormularzDane& fd = k.obl.fd;
  if (k.obl.nPoz == 1) {
    if (RodzajPesel(fd, 1))
      FORMULARZDANESPRAWDZPESEL(fd, 7, 1, 1, 3);
    else if (WartoscLiczbowa(fd.Pole(1, 1)).zero())
      FORMULARZDANESPRAWDZNIP(fd, 1, 2);
  } else if (k.obl.nPoz == 2 && k.obieOsoby) {
    if (RodzajPesel(fd, 2))
      FORMULARZDANESPRAWDZPESEL(fd, 10, 2, 1, 3);
    else if (WartoscLiczbowa(fd.Pole(2, 1)).zero())
      FORMULARZDANESPRAWDZNIP(fd, 2, 2);
  }
}

// Step 9: the same deduction in the filer's PIT/O of another main return.
void SprawdzPodwojne(KontekstPitO& k) {
  if (k.obl.nPoz < 11 || k.obl.nPoz > 58 || k.obl.fd.W(k.obl.nPoz).zero()) return;
  const auto ile = std::count_if(k.inne.begin(), k.inne.end(), [&](const FormularzDane* o) { return !o->W(k.obl.nPoz).zero(); });
  if (ile == 0) return;
  POWIADOMIENIE(
      "Odliczenie w tej pozycji zostało już wprowadzone w innym PIT/O.\r\n\r\n"
      "Te same wydatki nie powinny być odliczane podwójnie, aczkolwiek mogą być rozbite i wprowadzone w osobnych PIT/O.");
}

struct Podstawy {
  Liczba dochod;
  Liczba pozostaly;
};

// The income of the column (base of the 6 % cap) and the remaining income the running limit
// starts from, read from the main return.
Podstawy PodstawyKolumny(const KontekstPitO& k, int kolumna) {
  const FormularzDane& g = *k.glowny;
  auto W = [&](int p) { return g.W(p); };
  if (k.kod == "PIT36")
    return kolumna == 1 ? Podstawy{W(137) + W(201), W(210)} : Podstawy{W(199) + W(202), W(211)};
  if (k.kod == "PIT37") return kolumna == 1 ? Podstawy{W(87), W(87) - W(126)} : Podstawy{W(124), W(124) - W(127)};
  if (k.kod == "PIT36L") {
    const Liczba d = W(30) + W(35);
    return {d, d - W(39) - W(40)};
  }
  if (k.kod == "PIT28") {
    const Liczba d = W(63) + W(74);
    return {d, d - W(97) - W(98)};
  }
  return {};
}

// The notice of a per-person cap: the amount typed is above what the cap leaves after the
// person's PIT/O of his other returns.
void InformacjaOLimicie(const KontekstPitO& k, int p, const Liczba& limit, const UzyteWInnychPitO& uzyte,
                        std::string_view opis) {
  if (k.obl.nPoz != p || !PokazujInformacje() || !(k.obl.fd.WNOgr(p) > limit - uzyte.kwota)) return;
  POWIADOMIENIE("Kwota z poz." + std::to_string(p) + std::string(opis) + "\r\n" + ZLOTY(limit) + "zł." +
                OpisUzytychWInnychPitO(uzyte, ZLOTY(uzyte.kwota) + "zł") + std::string(kWylaczInformacje));
}

// Part B of one column: every row limited in the order of the form, then the total.
void CzescB(KontekstPitO& k, int kolumna) {
  FormularzDane& fd = k.obl.fd;
  const int d = kolumna - 1;
  const Podstawy podstawy = PodstawyKolumny(k, kolumna);
  Liczba pozostaly = podstawy.pozostaly;
  auto wgBiezacegoLimitu = [&](int p) {
    fd.Ogr(p, pozostaly);
    pozostaly -= Odliczenie(fd, p);
  };

  // Row 1: the five kinds of donations share one 6 % cap, the earlier kinds first.
  const Liczba szescProcent = ZAOKRAGLIJ(podstawy.dochod * Liczba::z("0.06"), 2);
  Liczba darowizny;
  for (int p : {11, 13, 15, 17, 19}) {
    p += d;
    const Liczba limitDarowizn = szescProcent - darowizny;
    if (p == k.obl.nPoz)
      fd.OgrInfo(p, limitDarowizn,
                 "Łączna kwota z tytułu darowizn nie może przekroczyć w roku podatkowym 6% dochodu czyli " +
                     ZLOTY(szescProcent) + "zł.");
    fd.Ogr(p, min(limitDarowizn, pozostaly));
    darowizny += Odliczenie(fd, p);
    pozostaly -= Odliczenie(fd, p);
  }
  for (int p : {21, 23, 25}) wgBiezacegoLimitu(p + d);

  // Rows 5 to 7 are the person's, not the return's: the person of this column has one cap for
  // each across all of his PIT/O in the set.
  const int osoba = kolumna == 1 ? k.obl.nKto : 3 - k.obl.nKto;
  auto uzyteGdzieIndziej = [&](int wiersz) { return UzyteWInnychPitOOsoby(k.obl.z, fd, osoba, wiersz); };

  // Row 5: the internet relief.
  {
    const int p = 27 + d;
    const std::string para(Obetnij(fd.Pole(27, kSubInternetPary)));
    if (!para.empty()) {
      const Liczba kwota = WartoscLiczbowa(para);
      fd.P(p, kolumna == 1 ? kwota : kwota - fd.W(27));
    }
    const UzyteWInnychPitO uzyte = uzyteGdzieIndziej(27);
    const Liczba limitInternetu = Liczba::z(kLimitInternetu) - uzyte.kwota;
    if (p == k.obl.nPoz)
      fd.OgrInfo(p, limitInternetu,
                 "Łączna kwota z tytułu użytkowania sieci Internet nie może przekroczyć w roku podatkowym " +
                     std::string(kLimitInternetu) + " zł." + OpisUzytychWInnychPitO(uzyte, ZLOTY(uzyte.kwota) + "zł"));
    fd.Ogr(p, min(pozostaly, limitInternetu));
    pozostaly -= Odliczenie(fd, p);
  }

  // Row 6: thermo-modernisation, one cap for all of the person's undertakings.
  {
    const int p = 29 + d;
    const Liczba limit = Liczba::z(kLimitTermomodernizacji);
    const UzyteWInnychPitO uzyte = uzyteGdzieIndziej(29);
    InformacjaOLimicie(k, p, limit, uzyte,
                       " stanowiąca odliczenie z wydatków na realizację przedsięwzięcia termomodernizacyjnego "
                       "przekracza limit ");
    fd.Ogr(p, min(limit - uzyte.kwota, pozostaly));
    pozostaly -= Odliczenie(fd, p);
  }

  // Row 7: IKZE payments, one cap for the saver's year, the higher one when he runs a business.
  {
    const int p = 31 + d;
    const Liczba limit =
        Liczba::z(ProwadziDzialalnoscGospodarcza(k.obl.z, osoba) ? kLimitIKZEDzialalnosc : kLimitIKZE);
    const UzyteWInnychPitO uzyte = uzyteGdzieIndziej(31);
    InformacjaOLimicie(k, p, limit, uzyte, " stanowiąca odliczenie z tytułu wysokości wpłat na IKZE przekracza limit ");
    fd.Ogr(p, limit - uzyte.kwota);
    pozostaly -= Odliczenie(fd, p);
  }

  for (int p : {33, 35, 37, 40}) wgBiezacegoLimitu(p + d);

  Liczba razem;
  for (int p : {11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 40}) razem += Odliczenie(fd, p + d);
  fd.P(42 + d, razem);
}

// The positions of parts B and C that the user fills in (not the totals, the child count and
// tick or the child relief, which the calculation writes).
bool WpisywanaKwotaBC(int p) {
  return (p >= 11 && p <= 41) || (p >= 44 && p <= 47) || (p >= 52 && p <= 56);
}

// Parts B and C count in copy 1 only. A value typed into a later copy is refused at once and
// the user is told where it belongs, expert mode included, since no return would read it.
void OdrzucWpisDalszejKopii(KontekstPitO& k) {
  FormularzDane& fd = k.obl.fd;
  if (fd.nZalacznikNr.value_or(1) == 1 || !fd.NaEkranie() || !WpisywanaKwotaBC(k.obl.nPoz)) return;
  if (Pusty(fd.Pole(k.obl.nPoz, k.obl.nSub))) return;
  fd.TSub(k.obl.nPoz, k.obl.nSub, "");
  POWIADOMIENIE("Odliczenia z części B i C wpisuje się w pierwszym załączniku PIT/O; kolejne załączniki zawierają "
                "tylko darowizny i dzieci, które nie zmieściły się w pierwszym.\r\n\r\nKwoty w poz. " +
                std::to_string(k.obl.nPoz) + " nie zapisano w załączniku nr " + std::to_string(fd.nZalacznikNr.value_or(1)) +
                ": wpisz ją w załączniku nr 1.");
}

// What a later copy holds of parts B and C otherwise (a set written elsewhere, an import) is
// carried into copy 1 before the copy is emptied, an amount added to the one there, a text
// taken where copy 1 has none, so that nothing is dropped unseen.
void PrzeniesDoKopii1(KontekstPitO& k) {
  FormularzDane& fd = k.obl.fd;
  FormularzDane* pierwsza = k.obl.z.ZnajdzFormularz(k.obl.nKto, kPitO, 1, k.kod);
  if (!pierwsza || pierwsza == &fd) return;
  bool przeniesiono = false;
  for (int p = 11; p <= 56; ++p) {
    if (!WpisywanaKwotaBC(p)) continue;
    for (int s = 1; s <= fd.PoleLiczbaSub(p) && s <= pierwsza->PoleLiczbaSub(p); ++s) {
      const std::string tresc(Obetnij(fd.Pole(p, s)));
      if (tresc.empty()) continue;
      const FormularzDanePole* w = fd.Wpis(p, s);
      const bool kwota = w && w->nIlMPPrzecinku > 0 && !WartoscLiczbowa(tresc).zero();
      if (kwota)
        pierwsza->PSub(p, s, pierwsza->WSub(p, s) + WartoscLiczbowa(tresc));
      else if (Pusty(pierwsza->Pole(p, s)))
        pierwsza->TSub(p, s, tresc);
      przeniesiono = true;
    }
  }
  if (przeniesiono && !pierwsza->lUaktualniany) pierwsza->Oblicz();
}

// A PIT/O computes for the return it belongs to: a position that return closes holds nothing.
// An amount left there from another return (the copy moved, a set written elsewhere) would be
// counted into the totals and written into a document the return's schema refuses; it is
// dropped, and the user is told which.
void UsunZamknietePozycje(KontekstPitO& k) {
  const Zamkniete zamkniete = ZamknieteDla(k.kod);
  FormularzDane& fd = k.obl.fd;
  for (int p : zamkniete.pozycje) {
    const Liczba kwota = fd.WNOgr(p);
    bool cos = false;
    // Every sub-field: the internet row keeps the amount of the pair of copies in one.
    for (int sub = 1; sub <= fd.PoleLiczbaSub(p); ++sub) {
      if (Pusty(fd.Pole(p, sub))) continue;
      fd.TSub(p, sub, "");
      cos = true;
    }
    if (!cos || kwota.zero()) continue;
    POWIADOMIENIE("Kwota " + ZLOTY(kwota) + "zł z poz. " + std::to_string(p) +
                  " załącznika PIT/O nie przysługuje do odliczenia w zeznaniu " + zamkniete.zeznanie +
                  " i została usunięta.");
  }
}

}  // namespace

void ObliczFormularzDanePITO(FormularzDane& fd, int nPoz, int nSub, bool lNieEkspert) {
  auto* z = dynamic_cast<FormularzZestawienie*>(fd.Zestawienie());
  if (!z) return;
  const std::string kod = fd.cZalacznikDo.value_or("");

  // Steps 1 and 2.
  const int kto = fd.KtoSklada();
  std::vector<FormularzDane*> inne;
  for (const char* c : {"PIT28", "PIT36", "PIT36L", "PIT37"}) {
    if (kod == c) continue;
    if (FormularzDane* o = z->ZnajdzFormularz(kto, kPitO, 1, std::string(c))) inne.push_back(o);
  }

  // Step 3: the main return first when the copy is computed as a whole.
  if (!z->lTrybEksperta() && fd.lUaktualniany) pito::PODLICZGLOWNYDLAPITO(*z, fd.nSklada.value_or(1), kod);

  KontekstObliczenia obl(fd, *z, nPoz, nSub);
  // The spouse column belongs to the couple's joint return; a copy of a spouse's own return
  // holds her amounts in the first column, as for spouses filing separately.
  KontekstPitO k{obl, nullptr, z->nSklada() != 1, z->ZeznanieWspolne(kod), kod, std::move(inne), {}};

  UstalEdytowalnosc(k);   // 4
  Identyfikacja(k);       // 5
  fd.UwzglednijNumerReferencyjny();  // 6
  OdrzucWpisDalszejKopii(k);
  if (!lNieEkspert) return;          // 7
  if (nPoz != 0) {
    SprawdzIdentyfikatory(k);  // 8
    SprawdzPodwojne(k);        // 9
  }
  fd.T(4, NaSzerokosc(fd.nZalacznikNr.value_or(1), 2));  // 10
  WpisWWierszuDziecka(k);

  k.glowny = z->ZnajdzFormularz(kto, kod);  // 11
  if (!k.glowny) return;

  if (fd.nZalacznikNr.value_or(1) != 1) {  // 12
    PrzeniesDoKopii1(k);
    for (int p = 11; p <= 58; ++p)
      for (int s = 1; s <= fd.PoleLiczbaSub(p); ++s) fd.TSub(p, s, "");
    WierszeDzieciDalszejKopii(k);
    return;
  }

  UsunZamknietePozycje(k);
  // Only copy 1 fills child rows (part C), of the copies that hold children: those are
  // gathered here, not every copy for each copy.
  pito::ZBIERZZALICZNIKIPITO(fd, k.kopie, KopiiZDziecmi(*z));
  CzescB(k, 1);  // 13
  if (k.kolumnaMalzonka && kod != "PIT36L" && kod != "PIT28") CzescB(k, 2);
  ObliczCzescCPitO(k);  // 14 to 25
}

}  // namespace qv
