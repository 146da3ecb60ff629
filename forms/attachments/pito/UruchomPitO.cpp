/*
 * Opens a PIT/O copy on screen: settles the filer, the main return and the copy, makes that copy
 * active, builds the five pages, fills them and only then shows the window. The window is reached
 * through USLUGI_PITO().okno, and the current choice is kept in STAN_PITO. A constant initialised
 * at the end of the code registers the launcher in USLUGI_PITO, through which it can be called.
 */
#include "forms/attachments/pito/UruchomPitO.h"

#include "forms/attachments/pito/PozycjePitO.h"
#include "forms/attachments/pito/StronaPitO1.h"
#include "forms/attachments/pito/StronaPitO2.h"
#include "forms/attachments/pito/StronyPitO3do5.h"
#include "forms/attachments/pito/UslugiPitO.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/sections/SekcjaNipPesel.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Liczba.h"

namespace qv {

// Created on first use, so it is ready even for code that runs during static initialisation.
StanPitO& STAN_PITO() {
  static StanPitO stan;
  return stan;
}

namespace {

// The arrays are indexed by filer 1 or 2. Any main return other than 1 to 3, 0 included, reads the
// PIT-36L counter.
int Licznik(const FormularzZestawienie& z, int glowny, int kto) {
  switch (glowny) {
    case 1: return z.nPit36PitO[kto];
    case 2: return z.nPit37PitO[kto];
    case 3: return z.nPit28PitO[kto];
    default: return z.nPit36LPitO[kto];
  }
}

// Uses the same numbering of main returns as Licznik; the search in UruchomPitO runs over both and
// needs them to agree.
bool Sklada(const FormularzZestawienie& z, int glowny, int kto) {
  switch (glowny) {
    case 1: return z.lPit36[kto];
    case 2: return z.lPit37[kto];
    case 3: return z.lPit28[kto];
    default: return z.lPit36L[kto];
  }
}

}  // namespace

namespace pito {

bool UruchomPitO(int nKto, int nGlowny, int nNr, bool lNowy) {
  const std::shared_ptr<OknoPitO> okno = USLUGI_PITO().okno;
  if (STAN().JestFormularz() && okno) okno->ZakonczPoprzedni();
  FormularzZestawienie* z = ZestawieniePitO();
  if (!z || !z->Zainicjalizowany()) return false;
  if (nKto != 0 && nKto != 1) return false;
  const int kto = nKto + 1;

  STAN().UstawKtoSklada(nKto);
  // Existing copies win over the returns filed.
  if (nGlowny == 0)
    for (int g = 1; g <= 4 && nGlowny == 0; ++g)
      if (Licznik(*z, g, kto) > 0) nGlowny = g;
  // Reached with 0 only when the filer has no PIT/O copy at all. The lowest number wins: with
  // PIT-37 and PIT-36L both filed the choice is 2. With neither a copy nor a return it stays 0.
  if (nGlowny == 0)
    for (int g = 1; g <= 4 && nGlowny == 0; ++g)
      if (Sklada(*z, g, kto)) nGlowny = g;

  StanPitO& stan = STAN_PITO();
  stan.DoKtoregoSkladaO = nGlowny;
  stan.KtorySkladaO[static_cast<std::size_t>(nKto)] = nNr;
  if (nNr < 0) nNr = 0;

  const std::string kod(KodGlownegoPitO(nGlowny));
  // With 2 copies present and index 4 asked for, lNowy adds one copy and opens index 2; without
  // lNowy the last existing one, index 1, is opened.
  if (!kod.empty() && nNr + 1 > Licznik(*z, nGlowny, kto)) {
    if (lNowy) z->DodajFormularz(kto, kKodPitO, kod);
    nNr = Licznik(*z, nGlowny, kto) - 1;
  }
  // The set numbers copies from 1, hence nNr + 1.
  z->AktywizujFormularz(kto, std::string(kKodPitO), nNr + 1, kod);
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  if (!fd || !okno || !okno->Inicjalizuj()) return false;

  STAN().UstawTypFormularza(kTypPitO);
  okno->UtworzZakladki("PIT/O (" + kod + ")", kStronPitO);
  STRONY().UstawFilosc(kStronPitO);
  const bool obieOsoby = z->nSklada() != 1;
  const std::optional<double> szerokosc = okno->SzerokoscZakladek();
  STRONY().UstawStrone(1, ZrobPitO(szerokosc, obieOsoby));
  STRONY().UstawStrone(2, ZrobPitO_2(szerokosc, obieOsoby));
  STRONY().UstawStrone(3, ZrobPitO_3(szerokosc, obieOsoby));
  STRONY().UstawStrone(4, ZrobPitO_4(szerokosc));
  STRONY().UstawStrone(5, ZrobPitO_5(szerokosc));
  for (int s = 1; s <= kStronPitO; ++s) STRONY().F(s)->nr = s;
  okno->Utworzono();
  // Stored a second time because the index may have been moved since the first, to the new copy or
  // to the last existing one.
  stan.KtorySkladaO[static_cast<std::size_t>(nKto)] = nNr;
  UZUPELNIJPITO();

  // Each action keeps the numbers of the moment the navigator was built.
  const int ilosc = Licznik(*z, stan.DoKtoregoSkladaO, kto);
  // The actions run after this function has returned, so they capture plain values and no
  // reference to its variables.
  const int glowny = nGlowny, nr = nNr;
  okno->Deklaracja(
      nNr, ilosc, [nKto, glowny, nr] { qv::UruchomPitO(nKto, glowny, nr - 1, false); },
      [nKto, glowny, nr] { qv::UruchomPitO(nKto, glowny, nr + 1, false); },
      [nKto, glowny, ilosc] { qv::UruchomPitO(nKto, glowny, ilosc + 1); });
  okno->UstawSprawdzenie(&SprawdzFormularzPitO);
  okno->Pokaz();
  return true;
}

}  // namespace pito

// Recalculates first, so that the pages are filled from current data, then forces the change path
// of field 1 on each of the five pages. Without active data nothing happens.
void UZUPELNIJPITO() {
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  if (!fd) return;
  UaktualnijFormularz(*fd);
  if (auto* s1 = dynamic_cast<Formularz*>(STRONY().F(1))) UZUPELNIJFORMULARZNIPPESEL_2(*s1);
  ZmianaPitO(1, 1, true);
  ZmianaPitO_2(2, 1, true);
  ZmianaPitO_3(3, 1, true);
  ZmianaPitO_4(4, 1, true);
  ZmianaPitO_5(5, 1, true);
}

void SprawdzFormularzPitO() {}

void ZainstalujUruchomPitO() {
  USLUGI_PITO().uruchom = [](int kto, int glowny, int nr, bool nowy) { return pito::UruchomPitO(kto, glowny, nr, nowy); };
}

namespace {
// Exists for its initialiser alone: the comma expression installs the launcher and then yields
// true.
[[maybe_unused]] const bool kZainstalowany = (ZainstalujUruchomPitO(), true);
}  // namespace

}  // namespace qv
