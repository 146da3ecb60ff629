/*
 * Turns the filled PIT/O copies into containers, positions and remarks of an e-declaration, with a
 * header chosen by the main return. Stworz drives the build: header first, then the subjects, then
 * the amounts, so the order of its calls is the order in which the content is added. Amounts are
 * read from the form data object itself, while donees and children are collected over all copies
 * that kopie() finds in the set. The three row predicates decide what is worth writing, and the
 * section writers use the same two row tests as the check for a whole copy. For a one-person set
 * the personal data of person 2 are borrowed for a moment and then restored.
 */
#include "forms/attachments/pito/edeklaracja/EDeklaracjaPitO.h"

#include <array>
#include <memory>

#include "forms/attachments/pito/oblicz/PozycjePitO.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

const std::string kPitO(kKodPitO);

// Fills what the three headers share; only the system code differs. The variant must be set before
// the form code, which quotes it: variant 30 with "PIT/OD" gives "PIT/OD (30)".
void NaglowekPitO(EDeklaracjaNaglowek& n, const char* kodSystemowy) {
  n.cWariantFormularza = std::to_string(kWariantPitO);
  n.oKodFormularza = EDeklaracjaNaglowekKodFormularza().Stworz(
      "PIT/O", std::string(kodSystemowy) + " (" + n.cWariantFormularza + ")", {}, {}, "1-0E");
  n.lCelZlozeniaWymagany = false;
}

bool pusty(const std::string& t) { return Pusty(t); }

// Gives nullptr when the form has no set of this type, so each caller tests the result before
// using it.
FormularzZestawienie* zestawienie(const FormularzDane& fd) { return dynamic_cast<FormularzZestawienie*>(fd.Zestawienie()); }

// Item 6 of the set's child-relief summary: one amount per filer.
Liczba ulgaZestawienia(const FormularzZestawienie& z, int kto) {
  // A summary that is no table, is too short, or has no entry for this filer counts as zero
  // relief. Filers count from 1 and the entries from 0, so filer 2 reads entry 1.
  const Wartosc& uz = z.aDzieciUZ;
  if (!uz.jestTablica() || uz.elementy().size() < 6) return Liczba();
  const Wartosc& para = uz.elementy()[5];
  if (!para.jestTablica() || para.elementy().size() < static_cast<std::size_t>(kto) || kto < 1) return Liczba();
  return para.elementy()[static_cast<std::size_t>(kto - 1)].jakoLiczba();
}

}  // namespace

EDeklaracjaNaglowek& EDeklaracjaNaglowekPitO3x::Stworz() {
  NaglowekPitO(*this, "PIT/OD");
  return EDeklaracjaNaglowek::Stworz();
}
EDeklaracjaNaglowek& EDeklaracjaNaglowekPitO36Lx::Stworz() {
  NaglowekPitO(*this, "PPL/OD");
  return EDeklaracjaNaglowek::Stworz();
}
EDeklaracjaNaglowek& EDeklaracjaNaglowekPitO28::Stworz() {
  NaglowekPitO(*this, "PPE/OD");
  return EDeklaracjaNaglowek::Stworz();
}

// An amount alone makes the row count, even with no donee named, so a half-filled row reaches the
// document instead of vanishing. A typed zero does not count.
bool ObdarowanyWDeklaracjiPitO(const FormularzDane& kopia, int w) {
  return !pusty(kopia.Pole(w, 1)) || !pusty(kopia.Pole(w, 2)) || !kopia.WSub(w, 3).zero() || !kopia.WSub(w, 4).zero() ||
         !kopia.WSub(w, 5).zero();
}

// Only the four identifying fields count: a row holding just months, amounts or ticks is not
// written.
bool DzieckoWDeklaracjiPitO(const FormularzDane& kopia, int w) {
  for (int s = 1; s <= 4; ++s)
    if (!pusty(kopia.Pole(w, s))) return true;
  return false;
}

bool KopiaPitOWDeklaracji(const FormularzDane& kopia) {
  // A copy without a number is taken as copy 1, and copy 1 belongs to the document even when it is
  // empty.
  if (kopia.nZalacznikNr.value_or(1) == 1) return true;
  for (int w = kPierwszyObdarowany; w < kPierwszyObdarowany + kObdarowanychNaKopie; ++w)
    if (ObdarowanyWDeklaracjiPitO(kopia, w)) return true;
  for (int w = kPierwszeDziecko; w < kPierwszeDziecko + kDzieciNaKopie; ++w)
    if (DzieckoWDeklaracjiPitO(kopia, w)) return true;
  return false;
}

std::vector<FormularzDane*> EDeklaracjaPitO::kopie() const {
  const FormularzZestawienie* z = zestawienie(*oFD);
  if (!z) return {};
  // No copy number is given, so the search is not narrowed to one copy; filer and main return
  // still have to match.
  return z->WybierzWszystkie(oFD->nSklada, kPitO, std::nullopt, oFD->cZalacznikDo.value_or(""));
}

std::unique_ptr<EDeklaracjaNaglowek> EDeklaracjaPitO::NowyNaglowek(const std::optional<std::string>& klasa) {
  std::string k;
  if (klasa) {
    k = *klasa;
  } else {
    const std::string kod = oFD->cZalacznikDo.value_or("");
    // Any code other than PIT28 and PIT36L, a missing one included, gets the 3x header.
    k = kod == "PIT28" ? "EDeklaracjaNaglowekPitO28" : kod == "PIT36L" ? "EDeklaracjaNaglowekPitO36Lx" : "EDeklaracjaNaglowekPitO3x";
  }
  if (k == "EDeklaracjaNaglowekPitO28") return std::make_unique<EDeklaracjaNaglowekPitO28>();
  if (k == "EDeklaracjaNaglowekPitO36Lx") return std::make_unique<EDeklaracjaNaglowekPitO36Lx>();
  if (k == "EDeklaracjaNaglowekPitO3x") return std::make_unique<EDeklaracjaNaglowekPitO3x>();
  return EDeklaracjaWspolne::NowyNaglowek(klasa);
}

EDeklaracja& EDeklaracjaPitO::Stworz() {
  const std::string kod = oFD->cZalacznikDo.value_or("");
  // A header already set by the caller is kept and is not built again here.
  if (!oNaglowek) {
    oNaglowek = NowyNaglowek(std::nullopt);
    oNaglowek->Stworz();
  }

  const FormularzZestawienie* z = zestawienie(*oFD);
  const bool dwieOsoby = z && z->nSklada() != 1;
  StworzPodmioty({}, {}, true, {}, {}, dwieOsoby, true);
  // Runs only when the set does not supply two persons itself; otherwise the spouse subject could
  // come from two sources.
  if (!dwieOsoby) stworzDrugiPodmiot();

  DodajKwoty2(11, 22);
  const std::vector<FormularzDane*> wszystkie = kopie();
  sekcja_P_D(wszystkie);
  // PIT-28's variant ends part B's numbered rows at row 9 (35): it has no row 10 (37, 38).
  DodajKwoty2(23, kod == "PIT28" ? 35 : 38);
  // Either the description or an amount is enough to write the row, so a description without an
  // amount is passed on too.
  if (!pusty(oFD->Pole(39, 1)) || CzyJestJakasKwota(40, 41)) {
    DodajTekst(39, true);
    DodajKwoty2(40, 41);
  }
  DodajKwoty2(42);
  DodajKwoty2(43);
  DodajKwoty2(44, 47);
  wierszUlgiNaDzieci();
  if (kod != "PIT36L") sekcja_P_E(wszystkie);
  DodajKwoty2(52, 53);
  if (!pusty(oFD->Pole(54, 1)) || CzyJestJakasKwota(55, 56)) {
    DodajTekst(54, true);
    DodajKwoty2(55, 56);
  }
  DodajKwoty2(57, 57, true);
  DodajKwoty2(58);
  if (kod == "PIT36L") sekcja_P_E(wszystkie);
  return EDeklaracja::Stworz();
}

void EDeklaracjaPitO::sekcja_P_D(const std::vector<FormularzDane*>& wszystkie) {
  int obdarowanych = 0;
  for (const FormularzDane* kopia : wszystkie) {
    for (int w = kPierwszyObdarowany; w < kPierwszyObdarowany + kObdarowanychNaKopie; ++w) {
      if (!ObdarowanyWDeklaracjiPitO(*kopia, w)) continue;
      const Liczba podatnik = kopia->WSub(w, 4), malzonek = kopia->WSub(w, 5);
      // Counts filled rows across all copies, for the country code's description: after two donees
      // in copy 1, the first one in copy 2 is number 3.
      ++obdarowanych;
      DodajZbiornik("P_D").DodajAtrybut("typ", "G");
      DodajPozycje("P_D1", kopia->Pole(w, 1), true);
      DodajPozycje("P_D3", KodKrajuDoDokumentu(kopia->Pole(w, 2), "kopia " + std::to_string(kopia->nZalacznikNr.value_or(1)) +
                                                                      ", obdarowany " + std::to_string(obdarowanych)),
                   true);
      if (podatnik.zero() && malzonek.zero()) {
        DodajUwage("Brak wypełnionego pola D4 i/lub D5 w formularzu PIT/O.");
        DodajUwage(
            " (zostały wypełnione pola D1 i D2 w część związanej z darowiznami, uzupełnij D4 i/lub D5 lub wyczyść D1 i D2)");
      }
      // One flag serves both columns: taxpayer 0 and spouse 200 set it for P_D4 and P_D5 alike,
      // taxpayer 300 and spouse 0 leave it unset for both.
      const bool obaObowiazkowe = !malzonek.zero();
      DodajPozycjeKwote2Nieujemna("P_D4", podatnik, obaObowiazkowe);
      DodajPozycjeKwote2Nieujemna("P_D5", malzonek, obaObowiazkowe);
      ZamknijZbiornik();
    }
  }
  if (obdarowanych == 0 && CzyJestJakasKwota(11, 22)) DodajUwage("Nie wypełniono sekcji D formularza PIT/O");
}

void EDeklaracjaPitO::wierszUlgiNaDzieci() {
  // Copy 1's own positions decide: if 48 to 51 hold no amount, nothing is written, even when the
  // set's summary has a relief.
  if (!CzyJestJakasKwota(48, 51)) return;
  const FormularzZestawienie* z = zestawienie(*oFD);
  const int kto = oFD->nSklada.value_or(1);
  DodajPozycjeNaturalna("P_48", oFD->W(48), true);
  DodajPozycjeWybor("P_49", oFD->W(49));
  const Liczba ulga = z ? ulgaZestawienia(*z, kto) : Liczba();
  // The summary's amount and the amount entered go out as a pair as soon as one of them is not
  // zero, so an entered 0 still stands beside an available relief.
  if (!oFD->W(50).zero() || !ulga.zero()) {
    DodajPozycjeKwote2("P_48A", ulga, true);
    DodajKwoty2(50, 50, true);
  }
  if (z && oFD->cZalacznikDo && z->ZeznanieWspolne(*oFD->cZalacznikDo)) {
    // 3 - kto is the other filer: 1 gives 2, and 2 gives 1.
    const Liczba ulgaInnego = ulgaZestawienia(*z, 3 - kto);
    if (!oFD->W(51).zero() || !ulgaInnego.zero()) {
      DodajPozycjeKwote2("P_48B", ulgaInnego, true);
      DodajKwoty2(51, 51, true);
    }
  }
}

void EDeklaracjaPitO::sekcja_P_E(const std::vector<FormularzDane*>& wszystkie) {
  const std::string kod = oFD->cZalacznikDo.value_or("");
  for (const FormularzDane* kopia : wszystkie) {
    for (int w = kPierwszeDziecko; w < kPierwszeDziecko + kDzieciNaKopie; ++w) {
      if (!DzieckoWDeklaracjiPitO(*kopia, w)) continue;
      DodajZbiornik("P_E").DodajAtrybut("typ", "G");
      // The first field takes precedence: when it is filled, fields 2 to 4 are left out even if
      // they hold something.
      if (!pusty(kopia->Pole(w, 1))) {
        DodajPozycje("P_E1", kopia->Pole(w, 1), true);
      } else {
        DodajPozycje("P_E2", kopia->Pole(w, 2), true);
        DodajPozycje("P_E3", kopia->Pole(w, 3), true);
        DodajPozycje("P_E4", PrzygotujDate(kopia->Pole(w, 4)), true);
      }
      // The PIT-28 and PIT-36L schemas hold no months or amounts in a child's row (the
      // calculation leaves them empty for those returns).
      if (kod != "PIT28" && kod != "PIT36L") {
        // The months decide for each column: without them the amount in field 7 or 8 is not
        // written either.
        if (!kopia->WSub(w, 5).zero()) {
          DodajPozycjeNaturalna("P_E5", kopia->WSub(w, 5));
          DodajPozycje("P_E7", kopia->Pole(w, 7), true);
        }
        if (!kopia->WSub(w, 6).zero()) {
          DodajPozycjeNaturalna("P_E6", kopia->WSub(w, 6));
          DodajPozycje("P_E8", kopia->Pole(w, 8), true);
        }
      }
      DodajPozycjeWybor("P_E9", kopia->WSub(w, 9));
      DodajPozycjeWybor("P_E10", kopia->WSub(w, 10));
      if (kod == "PIT36" || kod == "PIT37") DodajPozycje("P_E11", "1", true);
      ZamknijZbiornik();
    }
  }
}

void EDeklaracjaPitO::stworzDrugiPodmiot() {
  FormularzZestawienie* z = zestawienie(*oFD);
  if (!z || z->nSklada() != 1) return;
  const FormularzDane* zMalzonkiem = nullptr;
  for (const FormularzDane* kopia : kopie()) {
    const std::string wybor(Obetnij(kopia->Pole(2, 1)));
    // The kind chosen must have its own identifier filled: "0" needs field 2, "1" needs field 3.
    // Failing that, any of positions 8 to 10 is enough. The first copy that qualifies is used and
    // later ones are not merged in.
    if ((wybor == "0" && !pusty(kopia->Pole(2, 2))) || (wybor == "1" && !pusty(kopia->Pole(2, 3))) ||
        !pusty(kopia->Pole(8)) || !pusty(kopia->Pole(9)) || !pusty(kopia->Pole(10))) {
      zMalzonkiem = kopia;
      break;
    }
  }
  if (!zMalzonkiem) return;

  // Person 2 holds the copy's spouse data only while the subject is built; they are put back
  // however the build ends.
  struct Przywroc {
    FormularzZestawienie& z;
    std::array<std::string, 6> dane;
    ~Przywroc() {
      for (std::size_t i = 0; i < kIdentyfikacjaOsoby.size(); ++i) z.DaneOsobowe(2, kIdentyfikacjaOsoby[i]) = dane[i];
    }
  } przywroc{*z, {}};
  for (std::size_t i = 0; i < kIdentyfikacjaOsoby.size(); ++i)
    przywroc.dane[i] = z->DaneOsobowe(2, kIdentyfikacjaOsoby[i]);
  // The order must match kIdentyfikacjaOsoby, because the values are assigned by index; a swapped
  // pair would put one datum in another's place.
  const std::array<std::string, 6> zKopii{zMalzonkiem->Pole(2, 1), zMalzonkiem->Pole(2, 2), zMalzonkiem->Pole(2, 3),
                                          zMalzonkiem->Pole(8),    zMalzonkiem->Pole(9),    zMalzonkiem->Pole(10)};
  for (std::size_t i = 0; i < kIdentyfikacjaOsoby.size(); ++i) z->DaneOsobowe(2, kIdentyfikacjaOsoby[i]) = zKopii[i];
  // Has to run before the method returns, since przywroc puts the set's own data back at that
  // point.
  StworzPodmiotMalzonek();
}

XmlElement EDeklaracjaPitO::StworzXML(const XmlElement& rodzic) {
  return StworzXMLZalacznika(rodzic, "Zalacznik_PIT_O", true, true);
}

EDeklaracja& EDeklaracjaPitO::WypelnijWierszeInterfejsu(EDeklaracjaInterfejs&) { return *this; }

}  // namespace qv
