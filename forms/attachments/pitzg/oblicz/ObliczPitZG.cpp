#include "forms/attachments/pitzg/oblicz/ObliczPitZG.h"

#include <array>
#include <string>

#include "edecl/EDeklaracja.h"
#include "forms/attachments/pitzg/oblicz/PozycjePitZG.h"
#include "forms/attachments/pitzg/oblicz/ZwrotyPitZG.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/sections/dane/PozycjeDanychOsoby.h"
#include "forms/sections/dane/SprawdzeniaTozsamosci.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/BladWykonania.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

// Positions 1 and 3 to 5 and the items of the personal data they show. The tax year (position
// 2) is the set's and is only shown: a copy never changes the set's year.
constexpr std::array<DanaPozycji, 6> kDaneOsoby{{
    {1, 1, DanaOsoby::Identyfikator},
    {1, 2, DanaOsoby::NIP},
    {1, 3, DanaOsoby::PESEL},
    {3, 1, DanaOsoby::Nazwisko},
    {4, 1, DanaOsoby::Imie},
    {5, 1, DanaOsoby::DataUrodzenia},
}};
constexpr int kPozycjaDaty = 5;

bool PeselWybrany(const FormularzDane& fd) { return fd.WSub(1, 1) == Liczba(1); }

void Identyfikacja(FormularzDane& fd, FormularzZestawienie& z, int kto, int nPoz) {
  if (nPoz >= 1 && nPoz <= 5) {
    if (nPoz == 1 && PeselWybrany(fd) && !Pusty(fd.Pole(1, 3))) PRZEPISZDATEZPESELU(fd, 1, 3, kPozycjaDaty);
    PozycjeDoDanychOsobowych(fd, z, kto, kDaneOsoby);
  } else {
    PozycjeZDanychOsobowych(fd, z, kto, kDaneOsoby);
  }
  fd.T(2, z.cRok);
}

void SprawdzIdentyfikator(const FormularzDane& fd, int nPoz) {
  if (nPoz == 1 && fd.WSub(1, 1).zero()) FORMULARZDANESPRAWDZNIP(fd, 1, 2);
  if ((nPoz == 1 || nPoz == kPozycjaDaty) && PeselWybrany(fd)) FORMULARZDANESPRAWDZPESEL(fd, kPozycjaDaty, 1, 1, 3);
}

// Section C.1: the tax paid abroad in each row is held to the row's income (never below 0),
// then the columns are totalled. Each amount is read once: a row's limit changes only its own
// tax, which is read again under it.
void SekcjaC1(FormularzDane& fd) {
  struct Wiersz {
    int podatek, od, doPoz;
  };
  std::array<Liczba, 24> w{};  // positions 8 to 23, by number
  for (const Wiersz r : {Wiersz{10, 8, 9}, Wiersz{14, 11, 13}, Wiersz{17, 15, 16}, Wiersz{20, 18, 19},
                         Wiersz{23, 21, 22}}) {
    Liczba suma;
    for (int p = r.od; p <= r.doPoz; ++p) suma += (w[p] = fd.W(p));
    fd.Ogr(r.podatek, max(suma, Liczba()));
    w[r.podatek] = fd.W(r.podatek);
  }
  const auto suma = [&](std::initializer_list<int> pozycje) {
    Liczba s;
    for (int p : pozycje) s += w[p];
    return s;
  };
  // Column c takes row 2's income (position 12), not its revenue.
  fd.P(24, suma({8, 12, 15, 18, 21}));
  fd.P(25, suma({9, 13, 16, 19, 22}));
  fd.P(26, suma({10, 14, 17, 20, 23}));
}

void DochodyArkuszy(FormularzDane& fd) {
  for (int p : kPozycjeArkuszaPitZG)
    fd.P(p, max(fd.WSub(p, kSubPrzychodPitZG) - fd.WSub(p, kSubKosztPitZG), Liczba()));
}

bool CosNiezerowe(const FormularzDane& fd, int od, int doPoz) {
  for (int p = od; p <= doPoz; ++p)
    if (!fd.W(p).zero()) return true;
  return false;
}

// Whether the income-abroad sheet of position p holds a revenue or a cost.
bool ArkuszNiepusty(const FormularzDane& fd, int p) {
  return !fd.WSub(p, kSubPrzychodPitZG).zero() || !fd.WSub(p, kSubKosztPitZG).zero();
}

// The later rule wins: PIT-36 over PIT-36L over PIT-38 over PIT-39, so they are asked in that
// order and the first that holds decides. A revenue or a cost typed into a return's sheet ties
// the copy to that return even when the costs take the whole income: a sale at a loss is among
// the year's sales the return sums.
std::string ZwrotKopii(const FormularzDane& fd) {
  if (CosNiezerowe(fd, 8, 26)) return "PIT36";
  if (CosNiezerowe(fd, 27, 28) || ArkuszNiepusty(fd, 27)) return "PIT36L";
  if (CosNiezerowe(fd, 29, 32) || ArkuszNiepusty(fd, 29) || ArkuszNiepusty(fd, 31)) return "PIT38";
  if (CosNiezerowe(fd, 33, 34) || ArkuszNiepusty(fd, 33)) return "PIT39";
  return {};
}

void PrzeliczPit36(FormularzZestawienie& z, int kto) {
  if (FormularzDane* pit36 = z.ZnajdzFormularz(kto, std::string("PIT36"))) pit36->ObliczZ(79, 1, true);
}

}  // namespace

std::optional<std::string> KodKrajuPitZG(const std::string& kraj) {
  if (Pusty(kraj)) return std::nullopt;
  const std::string kod = EDeklaracja::PrzygotujKodKraju(std::string(Obetnij(kraj)));
  if (kod == "PL" || !EDeklaracja::SprawdzKodKraju(kod)) return std::nullopt;
  return kod;
}

void ObliczFormularzDanePITZG(FormularzDane& oFD, int nPozycja, int nPodpole, bool lPelne) {
  auto* z = dynamic_cast<FormularzZestawienie*>(oFD.Zestawienie());
  if (!z) RAISEERROR("PIT/ZG poza zestawieniem formularzy");
  const int kto = oFD.KtoSklada();
  const int ktoPit36 = z->nSklada() == 2 ? 1 : kto;

  oFD.UwzglednijNumerReferencyjny();
  // The PIT-36 is recomputed first, from the copies as they stand; a recompute of the whole set
  // takes every PIT/ZG before the returns that read it (FormularzZestawienie::KolejnoscObliczania).
  if (!z->ObliczanyCaly()) PrzeliczPit36(*z, ktoPit36);

  if (nPozycja == 1 && nPodpole == 3 && !Pusty(oFD.Pole(1, 3))) PRZEPISZDATEZPESELU(oFD, 1, 3, kPozycjaDaty);
  Identyfikacja(oFD, *z, kto, nPozycja);

  if (lPelne) {
    SprawdzIdentyfikator(oFD, nPozycja);
    oFD.T(kPozycjaKoduKrajuPitZG, KodKrajuPitZG(oFD.Pole(kPozycjaKrajuPitZG)).value_or(std::string()));
    SekcjaC1(oFD);
    DochodyArkuszy(oFD);
    oFD.cInfo = ZwrotKopii(oFD);
  }

}

}  // namespace qv
