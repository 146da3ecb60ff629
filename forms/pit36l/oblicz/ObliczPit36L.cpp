// The order of the PIT-36L calculation, step by step.
#include "forms/pit36l/oblicz/ObliczPit36L.h"

#include <array>
#include <optional>
#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/pit36l/oblicz/PozycjePit36L.h"
#include "forms/pit36l/oblicz/ZalacznikiPit36L.h"
#include "forms/sections/dane/KontekstObliczenia.h"
#include "forms/sections/dane/OdliczeniePodatkuZagranicznego.h"
#include "forms/sections/dane/ParametryRoku.h"
#include "forms/sections/dane/SprawdzeniaTozsamosci.h"
#include "forms/sections/dane/UlgiDzialalnosci.h"
#include "forms/sections/dane/ZrodlaStrat.h"
#include "forms/sections/dane/WniosekOPP.h"
#include "forms/sections/dane/ZalacznikPitO.h"
#include "forms/sections/zagranica/dane/SumatoryZagraniczneDane.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/OfertyModulow.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/core/BladWykonania.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

using namespace literaly;

const Liczba kStawka = Liczba::z(ParametryRoku::kStawkaLiniowa);

Liczba Dodatnia(const Liczba& x) { return max(Liczba(), x); }

// Steps 4 to 6: the business row from PIT/B or PIT/Z and the PIT/ZG copies. Without any of
// them the revenue is the one typed: the additions of sheet 8 are counted into it once, the
// amount already counted being kept in 28.3.
void PrzychodyZZalacznikow(KontekstObliczenia& k) {
  FormularzDane& fd = k.fd;
  FormularzZestawienie& z = k.z;
  const int pitB = IlePitBPit36L(z, k.nKto);
  const bool pitZ = JestPitZPit36L(z, k.nKto);
  const KwotyPitZG zg = KwotyPitZGPit36L(z, k.nKto);
  const bool zPitZG = IlePitZGPit36L(z, k.nKto) > 0;
  if (pitB > 0) ObliczKopiePit36L(z, k.nKto, "PITB");
  if (pitZ) ObliczKopiePit36L(z, k.nKto, "PITZ");
  const Liczba dolicz = fd.WSub(28, 2);
  const bool zZalacznikow = pitZ || pitB > 0 || zPitZG;
  if (zZalacznikow) {
    std::array<Liczba, 4> s = pitZ ? SumyPitZPit36L(z, k.nKto) : SumyPitBPit36L(z, k.nKto);
    if (IlePitBRPit36L(z, k.nKto) > 0) ObliczKopiePit36L(z, k.nKto, "PITBR");
    if (!dolicz.zero()) {
      s[0] += dolicz;
      s[2] = Dodatnia(s[0] - s[1]);
      s[3] = Dodatnia(s[1] - s[0]);
    }
    fd.P(28, Dodatnia(s[0] + zg.przychod));
    fd.P(29, s[1] + zg.koszty);
    // The income of one PIT/B copy and the loss of another both stand. The result abroad is
    // taken on the attachments' income and loss, never on revenue less costs, which would lose
    // what PIT/Z adds to the income; it first meets the side it offsets (an income abroad the
    // loss, a loss abroad the income), and only what is left of it goes to its own side, so
    // that it is counted once.
    const Liczba zagranica = zg.przychod - zg.koszty;
    const Liczba naStrate = min(Dodatnia(zagranica), s[3]);
    const Liczba naDochod = min(Dodatnia(-zagranica), s[2]);
    fd.P(30, s[2] - naDochod + Dodatnia(zagranica) - naStrate);
    fd.P(31, s[3] - naStrate + Dodatnia(-zagranica) - naDochod);
    fd.PSub(28, 3, dolicz);
  } else {
    const Liczba policzone = fd.WSub(28, 3);
    if (dolicz != policzone) {
      fd.P(28, fd.W(28) - policzone + dolicz);
      fd.PSub(28, 3, dolicz);
    }
  }
  if (k.naEkranie) {
    // Typed straight in when it is the user's; with attachments typing opens the additions.
    fd.UstawBlokadeSumatora(28, 1, !zZalacznikow);
    fd.UstawEdycje(29, 1, !zZalacznikow);
    fd.UstawEdycje(30, 1, false);
    fd.UstawEdycje(31, 1, false);
  }

  // Step 7: special agricultural production from PIT/DS, taken on a whole update only. While
  // the set has PIT/DS copies that the program cannot read, the amounts stay as they are.
  if (IlePitDSPit36L(z, k.nKto) > 0) {
    if (fd.lUaktualniany) {
      const std::array<Liczba, 4> ds = SumyPitDSPit36L(z, k.nKto);
      for (int i = 0; i < 4; ++i) fd.P(33 + i, ds[static_cast<std::size_t>(i)]);
    }
  } else if (z.nPit36LPitDS[k.nKto] == 0) {
    for (int p = 33; p <= 36; ++p) fd.P(p, Liczba());
  }
}

// Step 9: an edit of an identification position goes into the set, any other run takes the
// set's values.
constexpr int kPozycjeOsoby[] = {1, 4, 5, 8, 9, 10, 195};

bool ZmianaDanychOsobowych(int p) {
  for (int q : kPozycjeOsoby)
    if (p == q) return true;
  return false;
}

void DaneOsobowe(KontekstObliczenia& k) {
  FormularzDane& fd = k.fd;
  FormularzZestawienie& z = k.z;
  struct Para {
    int pozycja;
    DanaOsoby dana;
  };
  constexpr Para kOsoba[] = {{1, DanaOsoby::NIP}, {8, DanaOsoby::Nazwisko}, {9, DanaOsoby::Imie},
                             {10, DanaOsoby::DataUrodzenia}, {195, DanaOsoby::OsobaPodpisujaca}};
  if (ZmianaDanychOsobowych(k.nPoz)) {
    for (const Para& p : kOsoba) z.DaneOsobowe(k.nKto, p.dana) = fd.Pole(p.pozycja);
    z.cRok = fd.Pole(4);
    z.DaneOsobowe(k.nPodatnik, DanaOsoby::UrzadSkarbowy) = fd.Pole(5);
  } else {
    for (const Para& p : kOsoba) fd.T(p.pozycja, z.DaneOsobowe(k.nKto, p.dana));
    fd.T(4, z.cRok);
    fd.T(5, z.DaneOsobowe(k.nPodatnik, DanaOsoby::UrzadSkarbowy));
  }
}

// Steps 14 and 15: box 11 decides the PIT/Z. Without the PIT/Z in the program there is nothing
// to attach: the box and the year stay as typed. A year is never invented: an empty one stays
// empty (the e-declaration leaves the pair out with a remark).
void PitZ(KontekstObliczenia& k) {
  FormularzDane& fd = k.fd;
  FormularzZestawienie& z = k.z;
  if (!JestModulPit36L("PITZ")) return;
  const std::string kod(kKodPit36L);
  if (!fd.lUaktualniany && k.nPoz == 11) {
    if (fd.W(11).zero() && z.lPit36LPitZ[k.nKto]) {
      z.OdlaczFormularz(k.nKto, std::string("PITZ"), std::nullopt, kod);
      k.odswiezDrzewo = true;
    } else if (!fd.W(11).zero() && !z.lPit36LPitZ[k.nKto]) {
      z.DodajFormularz(k.nKto, "PITZ", kod);
      k.odswiezDrzewo = true;
    }
  }
  if (z.lPit36LPitZ[k.nKto]) {
    fd.T(11, "1");
  } else {
    fd.T(11, "0");
    fd.T(21, std::string());
  }
}

void PrzychodyZwolnione(FormularzDane& fd) {
  fd.Ogr(23, kLimitPrzychodowZwolnionychPit36L);
  fd.Ogr(25, kLimitPrzychodowZwolnionychPit36L - fd.W(23));
  fd.Ogr(27, kLimitPrzychodowZwolnionychPit36L - fd.W(23) - fd.W(25));
  for (int p : {22, 24, 26}) fd.T(p, fd.W(p + 1).zero() ? "0" : "1");
}

// The income of the sources the loss text of 38 names, of the two this return has (business
// 30, special agricultural production 35; any other source named has none here); none when
// the text names no source (the loss is then held to the whole income). A loss of earlier
// years is deducted from the income of its own source only (art. 9 ust. 3).
std::optional<Liczba> DochodZrodelStraty(const FormularzDane& fd) {
  const std::vector<ZrodloPrzychodow> zrodla = ZrodlaWymienione(fd.Pole(38));
  if (zrodla.empty()) return std::nullopt;
  Liczba dochod;
  for (ZrodloPrzychodow zr : zrodla) {
    if (zr == ZrodloPrzychodow::Dzialalnosc) dochod += fd.W(30);
    if (zr == ZrodloPrzychodow::DzialySpecjalne) dochod += fd.W(35);
  }
  return dochod;
}

// Steps 21 and 23: each deduction keeps at most the income left after those served before it,
// `pierwsza` being served first; the health contribution, the prototype relief (art. 26ga: "nie
// może w roku podatkowym przekroczyć 10% dochodu ... z pozarolniczej działalności
// gospodarczej") and the expansion relief (art. 26gb: at most 1 000 000 zł a year) at most
// their caps as well. With `powiadom` the user who has just typed a relief above its cap hears
// of it.
void LimityOdliczen(FormularzDane& fd, int pierwsza, bool powiadom = false) {
  Liczba reszta = fd.W(30) + fd.W(35);
  auto obsluz = [&](int p) {
    const bool edytowana = powiadom && p == pierwsza;
    if (p == 39) {
      const std::optional<Liczba> zeZrodel = DochodZrodelStraty(fd);
      const Liczba limit = zeZrodel ? min(reszta, *zeZrodel) : reszta;
      if (edytowana && zeZrodel) fd.OgrInfo(p, limit, UwagaOStracieZeZrodla(limit));
      fd.Ogr(p, limit);
    } else if (p == 44)
      OgraniczUlgeNaPrototyp(fd, p, fd.W(30), reszta, edytowana);
    else if (p == 45)
      OgraniczUlgeNaEkspansje(fd, p, reszta, edytowana);
    else
      fd.Ogr(p, p == 41 ? min(reszta, kLimitSkladkiZdrowotnejPit36L) : reszta);
    reszta -= fd.W(p);
  };
  if (pierwsza >= 39 && pierwsza <= 49) obsluz(pierwsza);
  for (int p = 39; p <= 49; ++p)
    if (p != pierwsza) obsluz(p);
}

void PodstawaIPodatek(KontekstObliczenia& k) {
  FormularzDane& fd = k.fd;
  // Step 17: the typed business row; steps 18 and 19.
  if (!JestPitZPit36L(k.z, k.nKto) && IlePitBPit36L(k.z, k.nKto) == 0 && IlePitZGPit36L(k.z, k.nKto) == 0) {
    const Liczba d = fd.W(28) - fd.W(29);
    fd.P(30, Dodatnia(d));
    fd.P(31, Dodatnia(-d));
  }
  const Liczba d = fd.W(33) - fd.W(34);
  fd.P(35, Dodatnia(d));
  fd.P(36, Dodatnia(-d));
  fd.P(32, ZAOKRAGLIJ(fd.W(32), 0));
  fd.P(37, ZAOKRAGLIJ(fd.W(37), 0));

  // Steps 20 to 25: the deductions limited by the income.
  fd.Ogr(41, kLimitSkladkiZdrowotnejPit36L);
  LimityOdliczen(fd, k.nPoz, k.naEkranie);
  // The WOT deduction needs the PIT/WOT the set cannot hold: said as it is typed.
  PowiadomOBrakuPitWOT(fd, 48, k.nPoz == 48);
  fd.P(42, OdliczeniaPitOPit36L(k.z, k.nKto, 0));
  LimityOdliczen(fd, 40);
  fd.P(43, OdliczeniaPitBRPit36L(k.z, k.nKto));
  // The research relief just taken holds at most the income the deductions before it left, and
  // the deductions after it see what it took.
  LimityOdliczen(fd, 40);
  Liczba odliczenia;
  for (int p = 39; p <= 49; ++p) odliczenia += fd.W(p);
  fd.P(50, Dodatnia(fd.W(30) + fd.W(35) - odliczenia));

  // Steps 26 to 33: the losses, the base and the tax at 19 %.
  fd.P(58, Dodatnia(fd.W(55) + fd.W(57)));
  if (fd.W(59) - fd.W(58) > Liczba()) {
    fd.P(60, Liczba());
    fd.P(61, fd.W(59) - fd.W(58));
  } else {
    fd.P(60, Dodatnia(fd.W(58) - fd.W(59)));
    fd.P(61, Liczba());
  }
  fd.P(63, Dodatnia(fd.W(56) + fd.W(62)));
  fd.P(65, Dodatnia(fd.W(63) - fd.W(64)));
  fd.P(66, Dodatnia(fd.W(64) - fd.W(63)));
  fd.P(67, Dodatnia(fd.W(50) + fd.W(52) + fd.W(61) + fd.W(66)));
  fd.P(70, Dodatnia(fd.W(67) + fd.W(68) - fd.W(69)));
  fd.Ogr(71, fd.W(70));
  fd.P(72, Dodatnia(fd.W(70) - fd.W(71)));
  fd.P(73, ZAOKRAGLIJ(fd.W(72), 0));
  fd.P(74, ZAOKRAGLIJ(fd.W(73) * kStawka, 2));

  // Steps 34 to 38.
  OBLICZPOLASUMATORAPIT36LPODATEKZAGRANICAPROG(fd, k.naEkranie && fd.EdytowanePole(k.nPoz, k.nSub));
  fd.P(78, Dodatnia(fd.W(74) + fd.W(76) - fd.W(77)));
  fd.P(79, OdliczeniaPitOPit36L(k.z, k.nKto, 1));
  fd.Ogr(79, fd.W(78));
  fd.P(80, fd.W(78) - fd.W(79));
  fd.P(81, ZAOKRAGLIJ(fd.W(80), 0));
  fd.P(82, fd.W(32) + fd.W(37));
  if (fd.W(81) - fd.W(82) > Liczba()) {
    fd.P(83, fd.W(81) - fd.W(82));
    fd.P(84, Liczba());
  } else {
    fd.P(83, Liczba());
    fd.P(84, Dodatnia(fd.W(82) - fd.W(81)));
  }
}

void Rozliczenie(KontekstObliczenia& k) {
  FormularzDane& fd = k.fd;
  // Step 39: the totals of the monthly table, months I-VI and VII-XII of each row.
  for (int r = 0; r < 4; ++r) {
    Liczba suma;
    for (int j = 0; j < 6; ++j) suma += fd.W(85 + 6 * r + j) + fd.W(109 + 7 * r + j);
    fd.P(115 + 7 * r, suma);
  }
  fd.P(137, fd.W(129) + fd.W(136));
  fd.P(138, Dodatnia(fd.W(122) - fd.W(81)));
  fd.P(139, PodatekPitX1(fd, 139));
  fd.Ogr(141, fd.W(140));
  fd.P(142, PodatekPoOdliczeniuPitX2(fd, 140, 1));
  fd.P(143, PodatekPitIPPit36L(k.z, k.nKto));
  const Liczba s = fd.W(81) + fd.W(138) + fd.W(139) + fd.W(142) + fd.W(143) + fd.W(144) - fd.W(137);
  fd.P(145, Dodatnia(s));
  fd.P(146, Dodatnia(-s));

  // Step 45: the 1.5 % request.
  ObliczWniosekOPP(fd, 172, fd.W(81));

  // Step 46: the numbers of attachments.
  const FormularzZestawienie& z = k.z;
  auto liczba = [&](int p, int n) { fd.T(p, std::to_string(n)); };
  liczba(178, IlePitBPit36L(z, k.nKto));
  liczba(179, JestPitIPPit36L(z, k.nKto) ? 1 : 0);
  liczba(180, IlePitZGPit36L(z, k.nKto));
  liczba(181, IlePitBRPit36L(z, k.nKto));
  liczba(182, IlePitDSPit36L(z, k.nKto));
  liczba(183, JestPitZPit36L(z, k.nKto) ? 1 : 0);
  liczba(185, IlePitOPit36L(z, k.nKto) > 0 ? LiczbaZalacznikowPitO(z, k.nKto, kKodPit36L) : 0);
  liczba(187, IlePitMITPit36L(z, k.nKto));
}

}  // namespace

OdliczenieZagraniczne OBLICZPOLASUMATORAPIT36LPODATEKZAGRANICAPROG(FormularzDane& oFD, bool zmiana) {
  const auto* z = dynamic_cast<const FormularzZestawienie*>(oFD.Zestawienie());
  if (!z) return {};
  // The sheet has no line the user types: without copies every line and the credit are 0.
  constexpr KredytWLiniach kKredyt{
      77, kKodPit36L, {.dochod = 2, .lacznie = 3, .zaplacony = 4, .limit = 5, .kwota = 6}, 2, std::nullopt};
  return ObliczKredytWLiniach(oFD, *z, kKredyt, oFD.KtoSklada(), oFD.W(74), oFD.W(30) + oFD.W(35), zmiana);
}

void ObliczFormularzDanePIT36L(FormularzDane& oFD, int nPoz, int nSub, bool lNieEkspert) {
  auto* z = dynamic_cast<FormularzZestawienie*>(oFD.Zestawienie());
  if (!z) RAISEERROR("PIT-36L poza zestawieniem formularzy");
  KontekstObliczenia k(oFD, *z, nPoz, nSub);

  if (oFD.Pole(6) != "2") oFD.T(6, "1");
  oFD.UwzglednijNumerReferencyjny();
  if (!z->lTrybEksperta()) PrzychodyZZalacznikow(k);
  if (nPoz == 6) OFERTA<OfertaOrdZu>("ORDZU").Skladanie(oFD, 6, std::nullopt);
  DaneOsobowe(k);
  ZapamietajKwoteWnioskuOPP(oFD, nPoz, 172);
  if (k.naEkranie) oFD.UstawEdycje(21, 1, oFD.W(11) == Liczba(1));

  if (lNieEkspert) {
    if (nPoz == 1) FORMULARZDANESPRAWDZNIP(oFD, 1, 1);
    FORMULARZDANESPRAWDZRACHUNEK(oFD, kRachunekZwrotuPit36L);
    PitZ(k);
    PrzychodyZwolnione(oFD);
    PodstawaIPodatek(k);
    Rozliczenie(k);
  }
  if (k.odswiezDrzewo) USLUGI_ZESTAWIENIA().odswiezDrzewo();
}

}  // namespace qv
