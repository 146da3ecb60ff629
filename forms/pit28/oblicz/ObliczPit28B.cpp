// The PIT-28/B calculation, the transfer of its rate totals into PIT-28, and the balancing of
// the shares of the rates.
#include <array>
#include <string>
#include <vector>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/pit28/oblicz/ObliczPit28.h"
#include "forms/pit28/oblicz/PozycjePit28.h"
#include "forms/sections/dane/SprawdzeniaTozsamosci.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/BladWykonania.h"

namespace qv {

namespace {

// Positions 1 to 5 of PIT-28/B and the items of the person's data they mirror (2 is the year).
constexpr std::array<std::pair<int, DanaOsoby>, 4> kDaneOsoby{
    {{1, DanaOsoby::NIP}, {3, DanaOsoby::Nazwisko}, {4, DanaOsoby::Imie}, {5, DanaOsoby::DataUrodzenia}}};

}  // namespace

void ObliczFormularzDanePIT28B(FormularzDane& oFD, int nPoz, int /*nSub*/, bool lLicz) {
  auto* z = dynamic_cast<FormularzZestawienie*>(oFD.Zestawienie());
  if (!z) RAISEERROR("PIT-28/B poza zestawieniem formularzy");
  const int nKto = oFD.KtoSklada();

  if (nPoz >= 1 && nPoz <= 5) {
    for (const auto& [poz, dana] : kDaneOsoby) z->DaneOsobowe(nKto, dana) = oFD.Pole(poz);
    z->cRok = oFD.Pole(2);
  } else {
    for (const auto& [poz, dana] : kDaneOsoby) oFD.T(poz, z->DaneOsobowe(nKto, dana));
    oFD.T(2, z->cRok);
  }
  oFD.UwzglednijNumerReferencyjny();
  if (!lLicz) return;
  if (nPoz == 1) FORMULARZDANESPRAWDZNIP(oFD, 1);

  oFD.T(6, STRTRIM(Liczba(z->nPit28Pit28B[nKto]), 2, 0));
  for (int s = 1; s <= 2; ++s) {
    Liczba przychod;
    for (int p = 11; p <= 28; ++p) przychod += oFD.WSub(p, s);
    oFD.PSub(10, s, przychod);
    oFD.PSub(29, s, oFD.WSub(10, s) * oFD.WSub(9, s) / Liczba(100));
  }
  for (int j = 0; j <= 17; ++j) oFD.P(48 + j, oFD.WSub(30 + j, 1) + oFD.WSub(30 + j, 2));

  // Part D of the person's copies: the totals on the last copy, zeros on the others.
  const std::vector<FormularzDane*> kopie = z->WybierzWszystkie(oFD.nSklada, std::string(kKodPit28B), std::nullopt,
                                                               oFD.cZalacznikDo);
  std::array<Liczba, 18> sumy{};
  for (FormularzDane* kopia : kopie)
    for (int j = 0; j <= 17; ++j) sumy[static_cast<std::size_t>(j)] += kopia->WSub(30 + j, 1) + kopia->WSub(30 + j, 2);
  for (std::size_t n = 0; n < kopie.size(); ++n)
    for (int j = 0; j <= 17; ++j) kopie[n]->P(48 + j, n + 1 == kopie.size() ? sumy[static_cast<std::size_t>(j)] : Liczba());
}

void UzupelnijPit28ZZalacznikowPit28B(FormularzZestawienie& z, int osoba) {
  if (z.lTrybEksperta()) return;
  FormularzDane* pit28 = z.ZnajdzFormularz(osoba, std::string(kKodPit28));
  if (!pit28 || osoba < 1 || osoba > 2) return;
  std::array<Liczba, 9> wiersz1{}, wiersz2{};
  const bool saKopie = z.nPit28Pit28B[osoba] > 0;
  if (saKopie) {
    // Every copy the set holds, whatever its number: a set with a gap in its copies loses none.
    for (FormularzDane* kopia : z.WybierzWszystkie(osoba, std::string(kKodPit28B)))
      for (int i = 0; i < 9; ++i) {
        wiersz1[static_cast<std::size_t>(i)] += kopia->W(48 + i);
        wiersz2[static_cast<std::size_t>(i)] += kopia->W(57 + i);
      }
    for (int i = 0; i < 9; ++i) pit28->P(36 + i, wiersz1[static_cast<std::size_t>(i)]);
  }
  // Row 6 holds the user's own art. 17 revenue as well: only the part the copies carried is
  // replaced (none when the person has no copy left).
  for (int i = 0; i < 9; ++i) {
    const int p = 65 + i;
    const Liczba dotad = pit28->WNOgrSub(p, kSubPrzeniesioneArt17);
    const Liczba teraz = wiersz2[static_cast<std::size_t>(i)];
    if ((dotad - teraz).zero()) continue;
    pit28->P(p, pit28->WNOgr(p) - dotad + teraz);
    pit28->PSub(p, kSubPrzeniesioneArt17, teraz);
  }
}

void OBLICZBALONPROPORCJI(std::vector<Liczba>& udzialy) {
  Liczba suma;
  for (const Liczba& u : udzialy) suma += u;
  suma = ZAOKRAGLIJ(suma, 2);
  if (suma.zero() || (suma - Liczba(100)).zero()) return;
  Liczba roznica = suma - Liczba(100);
  auto jedyny = [&](std::size_t i) {
    for (std::size_t j = 0; j < udzialy.size(); ++j)
      if (j != i && (udzialy[j] - udzialy[i]).zero()) return false;
    return true;
  };
  for (bool zBlizniakami : {false, true}) {
    for (std::size_t n = udzialy.size(); n-- > 0 && !roznica.zero();) {
      Liczba& u = udzialy[n];
      if (u.zero() || (!zBlizniakami && !jedyny(n))) continue;
      if (u >= roznica) {
        u -= roznica;
        roznica = Liczba();
      } else {
        roznica -= u;
        u = Liczba();
      }
    }
    if (roznica.zero()) return;
  }
}

}  // namespace qv
