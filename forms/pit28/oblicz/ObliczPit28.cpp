// The order of the PIT-28 calculation, the identification that the return shares with the
// set's personal data, and sections C to G: the revenue by rate, its shares and the
// deductions from revenue apportioned over the rates.
#include "forms/pit28/oblicz/ObliczPit28.h"

#include <array>
#include <string>
#include <utility>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/pit28/oblicz/ObliczPit28Kroki.h"
#include "forms/pit28/oblicz/PozycjePit28.h"
#include "forms/sections/dane/ParametryRoku.h"
#include "forms/sections/dane/SprawdzeniaTozsamosci.h"
#include "forms/sections/dane/WniosekOPP.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/OfertyModulow.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/core/BladWykonania.h"
#include "platform/core/Tekst.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

namespace {

// Positions 8 to 19 and the items of the person's data they show, in order.
constexpr std::array<std::pair<int, DanaOsoby>, 12> kDaneOsoby{{{8, DanaOsoby::Nazwisko},
                                                                {9, DanaOsoby::Imie},
                                                                {10, DanaOsoby::DataUrodzenia},
                                                                {11, DanaOsoby::Kraj},
                                                                {12, DanaOsoby::Wojewodztwo},
                                                                {13, DanaOsoby::Powiat},
                                                                {14, DanaOsoby::Gmina},
                                                                {15, DanaOsoby::Ulica},
                                                                {16, DanaOsoby::NrDomu},
                                                                {17, DanaOsoby::NrLokalu},
                                                                {18, DanaOsoby::Miejscowosc},
                                                                {19, DanaOsoby::KodPocztowy}}};

// The positions whose change is copied from the return into the set.
bool ZmianaDanychOsobowych(int nPoz) {
  return nPoz == 1 || nPoz == 4 || nPoz == 5 || (nPoz >= 8 && nPoz <= 19) || nPoz == 273;
}

void ZwrotDoZestawienia(KontekstObliczenia& k) {
  FormularzDane& fd = k.fd;
  FormularzZestawienie& z = k.z;
  if (k.nPoz == 1 && !fd.WSub(1, 1).zero() && !Pusty(fd.Pole(1, 3))) PRZEPISZDATEZPESELU(fd, 1, 3, 10);
  for (int i = 0; i < 3; ++i) z.DaneOsobowe(k.nKto, kIdentyfikatorOsoby[static_cast<std::size_t>(i)]) = fd.Pole(1, i + 1);
  z.cRok = fd.Pole(4);
  z.DaneOsobowe(k.nPodatnik, DanaOsoby::UrzadSkarbowy) = fd.Pole(5);
  for (const auto& [poz, dana] : kDaneOsoby) z.DaneOsobowe(k.nKto, dana) = fd.Pole(poz);
  z.DaneOsobowe(k.nKto, DanaOsoby::OsobaPodpisujaca) = fd.Pole(273);
}

void ZestawienieDoZwrotu(KontekstObliczenia& k) {
  FormularzDane& fd = k.fd;
  const FormularzZestawienie& z = k.z;
  for (int i = 0; i < 3; ++i) fd.TSub(1, i + 1, z.DaneOsobowe(k.nKto, kIdentyfikatorOsoby[static_cast<std::size_t>(i)]));
  fd.T(4, z.cRok);
  fd.T(5, z.DaneOsobowe(k.nPodatnik, DanaOsoby::UrzadSkarbowy));
  for (const auto& [poz, dana] : kDaneOsoby) fd.T(poz, z.DaneOsobowe(k.nKto, dana));
  fd.T(273, z.DaneOsobowe(k.nKto, DanaOsoby::OsobaPodpisujaca));
}

void SprawdzIdentyfikatory(KontekstObliczenia& k) {
  const bool pesel = !k.fd.WSub(1, 1).zero();
  if (k.nPoz == 1 && !pesel) FORMULARZDANESPRAWDZNIP(k.fd, 1, 2);
  if ((k.nPoz == 1 || k.nPoz == 10) && pesel) FORMULARZDANESPRAWDZPESEL(k.fd, 10, 1, 1, 3);
  FORMULARZDANESPRAWDZRACHUNEK(k.fd, kRachunekZwrotuPit28);
}

// Section C. The limit is one for the sum of the three reliefs, so each amount is held to what
// the amounts before it leave.
void PrzychodyZwolnione(KontekstObliczenia& k) {
  FormularzDane& fd = k.fd;
  static const std::string kKomunikat =
      "Suma przychodów zwolnionych z poz. 21, 23 i 25 nie może przekroczyć kwoty " +
      ParametryRoku::Zlote(kLimitZwolnienPit28) +
      " zł. Do tego limitu wlicza się także przychody zwolnione wykazane w innych zeznaniach za ten rok podatkowy.";
  Liczba pozostalo(kLimitZwolnienPit28);
  for (int p : {21, 23, 25}) {
    fd.Ogr(p, pozostalo);
    if (k.nPoz == p && k.naEkranie) fd.OgrInfo(p, max(pozostalo, Liczba()), kKomunikat);
    pozostalo = max(Liczba(), pozostalo - fd.W(p));
  }
}

Liczba Suma(const FormularzDane& fd, int od, int doPozycji) {
  Liczba s;
  for (int p = od; p <= doPozycji; ++p) s += fd.W(p);
  return s;
}

// Row 3: private rental revenue is taxed at the lower rental rate up to the threshold and at
// the higher one above it, whichever column the user typed it in: the split follows from the
// return's rental total on every run, and the user is told what moved.
void NajemPonadProg(KontekstObliczenia& k) {
  FormularzDane& fd = k.fd;
  const Liczba prog(ParametryRoku::kProgNajmuPrywatnego);
  const Liczba nizsza = min(fd.W(46) + fd.W(47), prog);
  const Liczba przeniesione = fd.W(46) - nizsza;
  if (przeniesione.zero()) return;
  fd.P(47, fd.W(47) + przeniesione);
  fd.P(46, nizsza);
  const std::string progTekst = ParametryRoku::Zlote(ParametryRoku::kProgNajmuPrywatnego);
  if (przeniesione > Liczba())
    POWIADOMIENIE("Przychód z najmu prywatnego ponad " + progTekst + " zł opodatkowany jest stawką 12,5%: kwotę " +
                  STRTRIM(przeniesione, std::nullopt, 2) + " zł przeniesiono z poz. 46 do poz. 47.");
  else
    POWIADOMIENIE("Przychód z najmu prywatnego do " + progTekst + " zł opodatkowany jest stawką 8,5%: kwotę " +
                  STRTRIM(-przeniesione, std::nullopt, 2) + " zł przeniesiono z poz. 47 do poz. 46.");
}

void SumyCzesciD(FormularzDane& fd) {
  fd.P(35, Suma(fd, 26, 34));
  fd.P(45, Suma(fd, 36, 44));
  fd.P(48, fd.W(46) + fd.W(47));
  fd.P(50, fd.W(49));
  // Row 5: each column's total over rows 1 to 4.
  fd.P(51, fd.W(49));
  fd.P(52, fd.W(26) + fd.W(36));
  fd.P(53, fd.W(27) + fd.W(37));
  fd.P(54, fd.W(46));
  fd.P(55, fd.W(28) + fd.W(38));
  fd.P(56, fd.W(29) + fd.W(39));
  fd.P(57, fd.W(30) + fd.W(40));
  fd.P(58, fd.W(47));
  fd.P(59, fd.W(31) + fd.W(41));
  fd.P(60, fd.W(32) + fd.W(42));
  fd.P(61, fd.W(33) + fd.W(43));
  fd.P(62, fd.W(34) + fd.W(44));
  fd.P(63, Suma(fd, 51, 62));
  fd.P(74, Suma(fd, 64, 73));
}

Liczba R2(const Liczba& x) { return ZAOKRAGLIJ(x, 2); }

std::string TekstUdzialu(const Liczba& u) { return STRTRIM(u, std::nullopt, 2) + "%"; }

// The cells of rows 5 and 6 in one list: the twelve columns, then the ten art. 17 cells.
std::vector<Liczba> KomorkiPrzychodu(const FormularzDane& fd) {
  std::vector<Liczba> c(22);
  for (int i = 1; i <= 12; ++i) c[static_cast<std::size_t>(i - 1)] = fd.W(50 + i);
  for (int i = 1; i <= 10; ++i) c[static_cast<std::size_t>(11 + i)] = fd.W(63 + i);
  return c;
}

// Each cell's share in their sum, balanced to 100 as one list.
std::vector<Liczba> UdzialyKomorek(const std::vector<Liczba>& komorki) {
  Liczba suma;
  for (const Liczba& c : komorki) suma += c;
  std::vector<Liczba> u(komorki.size());
  if (!suma.zero())
    for (std::size_t i = 0; i < komorki.size(); ++i) u[i] = R2(komorki[i] * Liczba(100) / suma);
  OBLICZBALONPROPORCJI(u);
  return u;
}

// Rows 7 and 8: the share of every cell of rows 5 and 6 in the total revenue. Both rows are
// parts of one 100 %, so they are balanced together as one list of 22 cells.
void UdzialyWPrzychodzie(FormularzDane& fd) {
  const std::vector<Liczba> u = UdzialyKomorek(KomorkiPrzychodu(fd));
  for (int i = 1; i <= 12; ++i) fd.T(74 + i, TekstUdzialu(u[static_cast<std::size_t>(i - 1)]));
  for (int i = 1; i <= 10; ++i) fd.T(86 + i, TekstUdzialu(u[static_cast<std::size_t>(11 + i)]));
}

// The shares of the columns `w` (those not listed stay 0) and of the art. 17 revenue `art17`
// in `podstawa`, balanced to 100.
std::vector<Liczba> Udzialy(const FormularzDane& fd, const Liczba& podstawa, bool (*w)(int), const Liczba& art17) {
  std::vector<Liczba> u(13);
  if (podstawa.zero()) return u;
  for (int i = 1; i <= 12; ++i)
    if (w(i)) u[static_cast<std::size_t>(i - 1)] = R2(fd.W(50 + i) / podstawa * Liczba(100));
  u[12] = R2(art17 / podstawa * Liczba(100));
  OBLICZBALONPROPORCJI(u);
  return u;
}

bool Dzialalnosc(int i) { return KolumnaDzialalnosci(i); }
bool Rozdzielana(int i) { return !NajemPrywatny(i); }

// The revenue of the business columns of row 5: a business loss of earlier years reduces
// nothing else.
Liczba PrzychodDzialalnosci(const FormularzDane& fd) {
  Liczba s;
  for (int i = 1; i <= 12; ++i)
    if (KolumnaDzialalnosci(i)) s += fd.W(50 + i);
  return s;
}

void Odliczenia(KontekstObliczenia& k) {
  FormularzDane& fd = k.fd;
  const Liczba r = fd.W(63) + fd.W(74);
  fd.Ogr(97, min(r, PrzychodDzialalnosci(fd)));
  fd.Ogr(98, r - fd.W(97));
  fd.P(99, OFERTA<OfertaPitO>("PITO").Odliczenia(k.z, k.nKto, 0, kKodPit28));
  fd.Ogr(99, r - (fd.W(97) + fd.W(98)));
  fd.P(100, r - (fd.W(97) + fd.W(98) + fd.W(99)));
  const auto& pitD = OFERTA<OfertaPitD>("PITD");
  fd.P(101, pitD.Odliczenia(k.z, k.nKto, 0, 2));
  fd.Ogr(101, fd.W(100));
  fd.P(102, fd.W(100) - fd.W(101));
  fd.P(103, pitD.Odliczenia(k.z, k.nKto, 1, 2));
  fd.Ogr(103, fd.W(102));
  fd.P(104, fd.W(97) + fd.W(98) + fd.W(99) + fd.W(101) + fd.W(103));
}

}  // namespace

void ObliczPrzychodyPit28(KontekstObliczenia& k, PodzialPrzychodowPit28& p) {
  FormularzDane& fd = k.fd;
  PrzychodyZwolnione(k);
  NajemPonadProg(k);
  SumyCzesciD(fd);
  UdzialyWPrzychodzie(fd);

  // The divisors as the form's notes give them: F.2 the business revenue with the art. 17
  // revenue of the business columns; H.1, H.2 and J.2 every apportioned revenue.
  const Liczba art17 = fd.W(74);
  const std::vector<Liczba> udzialyF2 =
      Udzialy(fd, fd.W(35) + fd.W(45) + art17 - fd.W(64), &Dzialalnosc, art17 - fd.W(64));
  p.aUdzialy = Udzialy(fd, fd.W(35) + fd.W(45) + fd.W(50) + art17, &Rozdzielana, art17);

  Odliczenia(k);

  // F.1: the loss of earlier years (97) by the shares of the business columns alone; the other
  // deductions of E.1 and E.2 reduce any revenue, so they go by each cell's share of what the
  // loss left (with no loss, the shares of rows 7 and 8). No column is then asked for more than
  // it holds, and the columns take together exactly their part of 104.
  const Liczba strata = fd.W(97);
  const Liczba pozostale = fd.W(104) - strata;
  const Liczba dzialalnosc = PrzychodDzialalnosci(fd);
  std::vector<Liczba> poStracie = KomorkiPrzychodu(fd);
  std::array<Liczba, 12> naStrate{};
  for (int i = 1; i <= 12; ++i) {
    const auto c = static_cast<std::size_t>(i - 1);
    if (KolumnaDzialalnosci(i) && dzialalnosc > Liczba()) naStrate[c] = strata * fd.W(50 + i) / dzialalnosc;
    poStracie[c] -= naStrate[c];
  }
  const std::vector<Liczba> udzialyF1 = UdzialyKomorek(poStracie);
  Liczba udzialKolumn, rozdzielone;
  for (int i = 1; i <= 12; ++i) {
    const auto c = static_cast<std::size_t>(i - 1);
    udzialKolumn += udzialyF1[c];
    fd.P(107 + i, R2(pozostale * udzialyF1[c] / Liczba(100) + naStrate[c]));
    fd.Ogr(107 + i, fd.W(50 + i));
    rozdzielone += fd.W(107 + i);
  }
  // The grosz the rounding of the parts left over or took twice goes to the largest part that
  // can take it.
  const Liczba reszta = R2(pozostale * udzialKolumn / Liczba(100)) + (dzialalnosc > Liczba() ? strata : Liczba()) - rozdzielone;
  if (!reszta.zero()) {
    int najwieksza = 0;
    for (int i = 1; i <= 12; ++i) {
      const Liczba po = fd.W(107 + i) + reszta;
      if (po < Liczba() || po > fd.W(50 + i)) continue;
      if (najwieksza == 0 || fd.W(107 + i) > fd.W(107 + najwieksza)) najwieksza = i;
    }
    if (najwieksza != 0) fd.P(107 + najwieksza, fd.W(107 + najwieksza) + reszta);
  }
  // E.4 reduces business revenue only: each deduction shows what the business columns left
  // after F.1 can take, the amount used.
  Liczba pozostalo;
  for (int i = 1; i <= 12; ++i)
    if (KolumnaDzialalnosci(i)) pozostalo += fd.W(50 + i) - fd.W(107 + i);
  fd.Ogr(105, min(fd.W(102) - fd.W(103), pozostalo));
  fd.Ogr(106, min(fd.W(102) - fd.W(103) - fd.W(105), pozostalo - fd.W(105)));
  fd.P(107, fd.W(105) + fd.W(106));
  // F.2: the deductions of E.4 over the business columns, each at most what F.1 left of it.
  int kk = 0;
  for (int i = 1; i <= 12; ++i) {
    if (!KolumnaDzialalnosci(i)) continue;
    ++kk;
    fd.P(120 + kk, R2(fd.W(107) * udzialyF2[static_cast<std::size_t>(i - 1)] / Liczba(100)));
    fd.Ogr(120 + kk, fd.W(50 + i) - fd.W(107 + i));
  }
  // G: revenue after deductions.
  p.nSuma = Liczba();
  kk = 0;
  for (int i = 1; i <= 12; ++i) {
    Liczba g = fd.W(50 + i) - fd.W(107 + i);
    if (KolumnaDzialalnosci(i)) g -= fd.W(120 + ++kk);
    fd.P(130 + i, R2(g));
    p.nSuma += fd.W(130 + i);
  }
}

bool PrzychodPit28PozaNajmemPrywatnym(const FormularzDane& fd) {
  // The entered positions, not their totals: the answer holds before the return is computed.
  const Liczba przychod = fd.W(21) + fd.W(23) + fd.W(25) + fd.W(49) + Suma(fd, 26, 34) + Suma(fd, 36, 44) + Suma(fd, 64, 73);
  return przychod > Liczba();
}

void ObliczFormularzDanePIT28(FormularzDane& oFD, int nPoz, int nSub, bool lLicz) {
  auto* z = dynamic_cast<FormularzZestawienie*>(oFD.Zestawienie());
  if (!z) RAISEERROR("PIT-28 poza zestawieniem formularzy");

  KontekstObliczenia k(oFD, *z, nPoz, nSub);

  if (!z->lTrybEksperta() && oFD.lUaktualniany) UzupelnijPit28ZZalacznikowPit28B(*z, oFD.nSklada.value_or(1));
  if (nPoz == 6) OFERTA<OfertaOrdZu>("ORDZU").Skladanie(oFD, 6, std::nullopt);
  if (nPoz == 1 && nSub == 3 && !Pusty(oFD.Pole(1, 3))) PRZEPISZDATEZPESELU(oFD, 1, 3, 10);

  if (ZmianaDanychOsobowych(nPoz))
    ZwrotDoZestawienia(k);
  else
    ZestawienieDoZwrotu(k);

  if (oFD.Pole(6, 1) != "2") oFD.TSub(6, 1, "1");
  ZapamietajKwoteWnioskuOPP(oFD, nPoz, 253);
  oFD.UwzglednijNumerReferencyjny();

  if (lLicz) {
    SprawdzIdentyfikatory(k);
    if (!oFD.lUaktualniany)
      k.odswiezDrzewo = OFERTA<OfertaPitD>("PITD").ZmianaPolDolaczenia(oFD, k.nKto, nPoz, 263, 264);
    PodzialPrzychodowPit28 p;
    ObliczPrzychodyPit28(k, p);
    ObliczRyczaltPit28(k, p);
  }
  // The PIT/D moved to another return: the forms tree shows it under its new return.
  if (k.odswiezDrzewo) USLUGI_ZESTAWIENIA().odswiezDrzewo();
}

bool PitDZPit28(const FormularzZestawienie& z, int osoba) {
  if (!z.lPitD || z.nPitDGdzie().value_or(1) != 1) return false;
  return z.nSklada() == 2 || z.nPitDKogo().value_or(1) == osoba;
}

}  // namespace qv
