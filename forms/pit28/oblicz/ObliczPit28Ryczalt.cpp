// Sections G (the art. 17 line) to V of PIT-28: increases and decreases of revenue, earlier
// years' amounts, the base and the lump sum by rate, deductions from it, the amount due, the
// exemption, the amount to pay or overpaid, the monthly table, the 1.5 % amount and the
// attachments.
#include <array>
#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/pit28/oblicz/ObliczPit28.h"
#include "forms/pit28/oblicz/ObliczPit28Kroki.h"
#include "forms/pit28/oblicz/PozycjePit28.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/sections/dane/SprawdzeniaTozsamosci.h"
#include "forms/sections/dane/WniosekOPP.h"
#include "forms/sections/dane/ZalacznikPitO.h"
#include "forms/set/OfertyModulow.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

using namespace literaly;

// The apportioned columns (every one but the private rental) and, for each, its positions in
// H.1, H.2, I and J.2: the j-th apportioned column has 146 + j, 159 + j, 172 + j, 185 + j.
constexpr std::array<int, 10> kRozdzielane{1, 2, 3, 5, 6, 7, 9, 10, 11, 12};

Liczba Suma(const FormularzDane& fd, int od, int doPozycji) {
  Liczba s;
  for (int p = od; p <= doPozycji; ++p) s += fd.W(p);
  return s;
}

Liczba Udzial(const PodzialPrzychodowPit28& p, int kolumna) { return p.aUdzialy[static_cast<std::size_t>(kolumna - 1)]; }

// One amount by the share of every apportioned column, into positions od + 0 .. od + 9.
void Rozdziel(KontekstObliczenia& k, const PodzialPrzychodowPit28& p, const Liczba& kwota, int od) {
  for (std::size_t j = 0; j < kRozdzielane.size(); ++j)
    k.fd.P(od + static_cast<int>(j), ZAOKRAGLIJ(kwota * Udzial(p, kRozdzielane[j]) / Liczba(100), 2));
}

void Podstawa(KontekstObliczenia& k, const PodzialPrzychodowPit28& p) {
  FormularzDane& fd = k.fd;
  fd.P(144, p.nSuma + fd.W(143));
  Rozdziel(k, p, fd.W(145), 146);
  fd.P(157, Suma(fd, 146, 156));
  fd.Ogr(158, fd.W(144) + fd.W(145) - (fd.W(134) + fd.W(138)));
  Rozdziel(k, p, fd.W(158), 159);
  fd.P(170, Suma(fd, 159, 169));
  for (std::size_t j = 0; j < kRozdzielane.size(); ++j) {
    const int d = static_cast<int>(j);
    fd.P(172 + d, max(Liczba(), fd.W(130 + kRozdzielane[j]) + fd.W(146 + d) - fd.W(159 + d)));
  }
  fd.P(183, Suma(fd, 172, 182));
  fd.Ogr(184, fd.W(183));
  Rozdziel(k, p, fd.W(184), 185);
  // K: whole złoty, rounded before the clamp at 0; the private rental straight from G.
  for (std::size_t j = 0; j < kRozdzielane.size(); ++j) {
    const int d = static_cast<int>(j);
    fd.P(195 + kRozdzielane[j], max(Liczba(), ZAOKRAGLIJ(fd.W(172 + d) - fd.W(185 + d), 0)));
  }
  fd.P(199, max(Liczba(), ZAOKRAGLIJ(fd.W(134), 0)));
  fd.P(203, max(Liczba(), ZAOKRAGLIJ(fd.W(138), 0)));
}

void Ryczalt(KontekstObliczenia& k) {
  FormularzDane& fd = k.fd;
  for (int i = 1; i <= 12; ++i)
    fd.P(210 + i, ZAOKRAGLIJ(fd.W(195 + i) * Liczba(kStawkiPit28[static_cast<std::size_t>(i - 1)]) / Liczba(1000), 2));
  fd.P(224, Suma(fd, 211, 223));
  fd.Ogr(226, fd.W(225));
  fd.P(228, max(Liczba(), fd.W(224) + fd.W(225) - fd.W(227)));
  fd.P(229, OFERTA<OfertaPitO>("PITO").Odliczenia(k.z, k.nKto, 1, kKodPit28));
  fd.Ogr(229, fd.W(228));
  fd.P(230, fd.W(228) - fd.W(229));
  fd.P(231, OFERTA<OfertaPitD>("PITD").Odliczenia(k.z, k.nKto, 2, 2));
  fd.Ogr(231, fd.W(230));
  fd.P(232, ZAOKRAGLIJ(fd.W(230) - fd.W(231), 0));
}

void DoZaplaty(KontekstObliczenia& k) {
  FormularzDane& fd = k.fd;
  const std::string zwolnienie(Obetnij(fd.Pole(235)));
  if (zwolnienie != "1" && zwolnienie != "2") fd.T(235, "3");
  const bool calosc = Obetnij(fd.Pole(235)) == "1";
  const Liczba d = calosc ? Liczba() : fd.W(232) + fd.W(234) - fd.W(236);
  fd.P(237, max(Liczba(), d));
  fd.P(238, max(Liczba(), -d));
  // Q: the lump sum of each month, none while the whole revenue is exempt.
  for (int p = 239; p <= 250; ++p) {
    if (calosc)
      fd.T(p, std::string());
    else
      fd.P(p, ZAOKRAGLIJ(fd.W(p), 0));
    if (k.naEkranie) fd.UstawEdycje(p, 1, !calosc);
  }
}

void WyczyscMiejscePitD(FormularzDane& fd) {
  fd.T(263, std::string());
  fd.T(264, std::string());
  for (int s = 1; s <= fd.PoleLiczbaSub(265); ++s) fd.TSub(265, s, std::string());
}

void DolaczeniePitD(KontekstObliczenia& k) {
  FormularzDane& fd = k.fd;
  if (k.z.lPitD) {
    OFERTA<OfertaPitD>("PITD").PolaDolaczeniaFormularza(fd, k.nKto, 263, 264, 265, k.naEkranie);
    // Carried by this return: 260 and 261 say so, and nothing says it went elsewhere (the
    // schema takes one of the two groups only).
    if (PitDZPit28(k.z, k.nKto)) WyczyscMiejscePitD(fd);
  } else if (k.naEkranie) {
    // No PIT/D in this set: what the user typed says where a PIT/D filed with a return of
    // another set went, and stays as typed.
    for (int s = 1; s <= fd.PoleLiczbaSub(265); ++s) fd.UstawEdycje(265, s, true);
  }
  // 263 and 264 take input: with the set's PIT/D an edit of them moves it to the return or the
  // person chosen (which the calculation's entry handles), without one they are the user's.
  if (k.naEkranie) {
    fd.UstawEdycje(263, 1, true);
    fd.UstawEdycje(264, 1, true);
  }
}

void Zalaczniki(KontekstObliczenia& k) {
  FormularzDane& fd = k.fd;
  const FormularzZestawienie& z = k.z;
  fd.T(259, STRTRIM(Liczba(LiczbaZalacznikowPitO(z, k.nKto, kKodPit28))));
  const bool pitD = PitDZPit28(z, k.nKto);
  fd.T(260, pitD ? "1" : "0");
  fd.T(261, pitD && z.lPit2K ? "1" : "0");
  // PIT-28 is each spouse's own return, also beside a joint one: it counts its filer's copies.
  fd.T(262, STRTRIM(Liczba(z.nPit28Pit28B[k.nKto])));
  DolaczeniePitD(k);
}

}  // namespace

void ObliczRyczaltPit28(KontekstObliczenia& k, const PodzialPrzychodowPit28& p) {
  Podstawa(k, p);
  Ryczalt(k);
  DoZaplaty(k);
  ObliczWniosekOPP(k.fd, 253, k.fd.W(232));
  Zalaczniki(k);
}

}  // namespace qv
