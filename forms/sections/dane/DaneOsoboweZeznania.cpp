/*
 * Copies identification data between a form and the set, in both directions, by pairing form
 * positions with items of the set's personal data. The two DaneOsobowe functions serve a main
 * return through one shared layout, one function for each direction; the two Wymien functions
 * serve attachments and take the direction as a flag. Values meet their items by index, so the
 * order of the item tables has to follow the order of the positions.
 */
#include "forms/sections/dane/DaneOsoboweZeznania.h"

#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/sections/dane/PozycjeDanychOsoby.h"
#include "forms/sections/dane/SprawdzeniaTozsamosci.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Tekst.h"

namespace qv {

void DaneOsoboweDoZestawienia(const FormularzDane& fd, FormularzZestawienie& z, const UkladDanychOsobowych& u,
                              int kto, int malz, int podatnik, int zmieniona) {
  for (int i = 0; i < 3; ++i) z.DaneOsobowe(kto, kIdentyfikatorOsoby[i]) = fd.Pole(u.identyfikator, i + 1);
  // The malz test also covers a return of one person, where both zmieniona and the spouse's
  // identifier position may be 0 and would compare equal.
  if (malz != 0 && zmieniona == u.identyfikatorMalzonka)
    for (int i = 0; i < 3; ++i) z.DaneOsobowe(malz, kIdentyfikatorOsoby[i]) = fd.Pole(u.identyfikatorMalzonka, i + 1);
  if (!u.rokTylkoZZestawienia) z.cRok = fd.Pole(u.rok);
  z.DaneOsobowe(podatnik, DanaOsoby::UrzadSkarbowy) = fd.Pole(u.urzad);
  // A return that shows no post office leaves the set's one as it is, unless the address it
  // belongs to was changed on the return: then it no longer fits, and goes.
  const auto osobaDoZestawienia = [&](int osoba, int od) {
    bool innyAdres = false;
    for (int i = 0; i < 12; ++i) {
      std::string& w = z.DaneOsobowe(osoba, kDaneOsobyZeznania[i]);
      const std::string naZeznaniu = fd.Pole(od + i);
      // The comparison has to come before the assignment below, which overwrites the set's old
      // value. A changed surname (index 0) does not count; a changed street (index 7) does.
      if (i >= kPierwszaDanaAdresu && w != naZeznaniu) innyAdres = true;
      w = naZeznaniu;
    }
    if (u.bezPoczty && innyAdres) z.DaneOsobowe(osoba, DanaOsoby::Poczta).clear();
  };
  osobaDoZestawienia(kto, u.osoba);
  // The twelve items are a run of positions: with malzonek at 20, a change in 20 to 31 counts as
  // the spouse's.
  if (malz != 0 && zmieniona >= u.malzonek && zmieniona < u.malzonek + 12) osobaDoZestawienia(malz, u.malzonek);
  z.DaneOsobowe(kto, DanaOsoby::OsobaPodpisujaca) = fd.Pole(u.podpisujacy);
}

void DaneOsoboweZZestawienia(FormularzDane& fd, const FormularzZestawienie& z, const UkladDanychOsobowych& u, int kto,
                             int malz, int podatnik) {
  for (int i = 0; i < 3; ++i) {
    fd.TSub(u.identyfikator, i + 1, z.DaneOsobowe(kto, kIdentyfikatorOsoby[i]));
    // Two different zeros: position 0 means the layout has no spouse fields to write, while malz 0
    // means the fields exist but must be emptied.
    if (u.identyfikatorMalzonka != 0)
      fd.TSub(u.identyfikatorMalzonka, i + 1, malz != 0 ? z.DaneOsobowe(malz, kIdentyfikatorOsoby[i]) : std::string());
  }
  // Written whatever rokTylkoZZestawienia says; that flag blocks just the way back into the set.
  fd.T(u.rok, z.cRok);
  fd.T(u.urzad, z.DaneOsobowe(podatnik, DanaOsoby::UrzadSkarbowy));
  for (int i = 0; i < 12; ++i) {
    fd.T(u.osoba + i, z.DaneOsobowe(kto, kDaneOsobyZeznania[i]));
    if (u.malzonek != 0) fd.T(u.malzonek + i, malz != 0 ? z.DaneOsobowe(malz, kDaneOsobyZeznania[i]) : std::string());
  }
  fd.T(u.podpisujacy, z.DaneOsobowe(kto, DanaOsoby::OsobaPodpisujaca));
}

}  // namespace qv

namespace qv {

void WymienIdentyfikacjeKrotka(FormularzDane& fd, FormularzZestawienie& z, int kto,
                               const UkladIdentyfikacjiKrotkiej& u, bool doZestawienia) {
  const std::pair<int, DanaOsoby> dane[] = {{u.nip, DanaOsoby::NIP},
                                            {u.nazwisko, DanaOsoby::Nazwisko},
                                            {u.imie, DanaOsoby::Imie},
                                            {u.dataUrodzenia, DanaOsoby::DataUrodzenia}};
  for (const auto& [poz, dana] : dane) {
    if (poz == 0) continue;
    if (doZestawienia)
      z.DaneOsobowe(kto, dana) = fd.Pole(poz);
    else
      fd.T(poz, z.DaneOsobowe(kto, dana));
  }
  // The year is a field of the set itself, not of a person, so it stays outside the table.
  if (u.rok == 0) return;
  if (doZestawienia)
    z.cRok = fd.Pole(u.rok);
  else
    fd.T(u.rok, z.cRok);
}

void WymienIdentyfikacjeZalacznika(FormularzDane& fd, FormularzZestawienie& z, int kto, int nazwisko, int rok,
                                   bool doZestawienia, bool identyfikator) {
  const auto pozycje = IdentyfikacjaZalacznika(nazwisko);
  if (!doZestawienia) {
    PozycjeZDanychOsobowych(fd, z, kto, pozycje);
    fd.T(rok, z.cRok);
    return;
  }
  // Position nazwisko + 2 is the birth date. It is filled before the copy below, or the set would
  // receive the old date; an empty PESEL leaves the date as it stands.
  if (identyfikator && fd.WSub(1, 1) == Liczba(1) && !Pusty(fd.Pole(1, 3))) PRZEPISZDATEZPESELU(fd, 1, 3, nazwisko + 2);
  PozycjeDoDanychOsobowych(fd, z, kto, pozycje);
  z.cRok = fd.Pole(rok);
}

}  // namespace qv
