/*
 * Turns the data of PIT/D and PIT-2K into e-declaration attachments and joins them to the main
 * return. For each form Stworz makes the header, then the subjects, then the positions, and
 * StworzXML writes the result. PIT/D writes its deductions group by group, while PIT-2K first
 * checks its required entries and can withdraw itself with a remark. For a single filer the
 * spouse's data typed into PIT/D pass briefly through person 2 of the set.
 */
#include "forms/attachments/pitd/edeklaracja/EDeklaracjaPitD.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "forms/attachments/pitd/oblicz/Pit2K.h"
#include "forms/attachments/pitd/oblicz/PitD.h"
#include "forms/attachments/pitd/oblicz/UmieszczeniePitD.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

FormularzZestawienie* ZestawienieZ(const FormularzDane* fd) {
  return fd ? dynamic_cast<FormularzZestawienie*>(fd->Zestawienie()) : nullptr;
}

// Without data or without a set the answer is false, so such a form is handled as one filed by two
// persons.
bool Samotny(const FormularzDane* fd) {
  const auto* z = fd ? fd->Zestawienie() : nullptr;
  return z && z->nSklada() == 1;
}

}  // namespace

EDeklaracjaNaglowek& EDeklaracjaNaglowekPitD::Stworz() {
  // The variant is set first because the form code's text is built from it, and both are in place
  // before the base Stworz runs.
  cWariantFormularza = std::to_string(kWariantPitD);
  oKodFormularza.emplace().Stworz("PIT/D", "PIT/D (" + cWariantFormularza + ")", "PIT", {}, "1-0E");
  lCelZlozeniaWymagany = false;
  return EDeklaracjaNaglowek::Stworz();
}

std::unique_ptr<EDeklaracjaNaglowek> EDeklaracjaPitD::NowyNaglowek(const std::optional<std::string>& klasa) {
  if (!klasa || *klasa == "EDeklaracjaNaglowekPitD") return std::make_unique<EDeklaracjaNaglowekPitD>();
  return EDeklaracjaWspolne::NowyNaglowek(klasa);
}

EDeklaracja& EDeklaracjaPitD::Stworz() {
  if (!oNaglowek) {
    oNaglowek = NowyNaglowek(std::nullopt);
    oNaglowek->Stworz();
  }
  // With two filers the spouse is made together with the main subject. With one filer that is
  // switched off, and StworzDrugiPodmiot looks for a spouse typed into the attachment itself.
  const bool malzonek = !Samotny(oFD);
  StworzPodmioty({}, {}, true, {}, {}, malzonek);
  if (Samotny(oFD)) StworzDrugiPodmiot();
  // The four calls cover positions 10 to 35 without a gap: 10-16, 17-26, 27-28 and 29-35. The last
  // group is forced, so it is written even when it holds no amount.
  DodajOdliczenia(10);
  DodajOdliczeniaMieszkaniowe(17);
  DodajKwoty2(27, 28);
  DodajOdliczenia(29, true);
  return EDeklaracja::Stworz();
}

XmlElement EDeklaracjaPitD::StworzXML(const XmlElement& rodzic) {
  return StworzXMLZalacznika(rodzic, "Zalacznik_PIT_D", true, true);
}

EDeklaracja& EDeklaracjaPitD::WypelnijWierszeInterfejsu(EDeklaracjaInterfejs&) { return *this; }

EDeklaracjaPitD& EDeklaracjaPitD::DodajOdliczenia(int nPoz, bool lWymus) {
  if (lWymus || CzyJestJakasKwota(nPoz, nPoz + 6)) {
    DodajKwoty2(nPoz, nPoz + 2, true);
    DodajKwoty2(nPoz + 3, nPoz + 6);
  }
  return *this;
}

EDeklaracjaPitD& EDeklaracjaPitD::DodajOdliczeniaMieszkaniowe(int nPoz) {
  // Either an amount in the nine positions after nPoz or a text in nPoz itself is enough: for 17,
  // amounts in 18 to 26 are tested.
  if (CzyJestJakasKwota(nPoz + 1, nPoz + 9) || !Pusty(oFD->Pole(nPoz))) {
    DodajTekst(nPoz, true);
    DodajKwoty2(nPoz + 1, nPoz + 5, true);
    DodajKwoty2(nPoz + 6, nPoz + 9);
  }
  return *this;
}

EDeklaracjaPitD& EDeklaracjaPitD::StworzDrugiPodmiot() {
  FormularzZestawienie* z = ZestawienieZ(oFD);
  if (!z) return *this;
  const std::vector<FormularzDane*> pitD =
      z->WybierzWszystkie(oFD->nSklada, std::string(kKodPitD), std::nullopt, oFD->cZalacznikDo);
  if (z->nSklada() != 1) return *this;
  for (FormularzDane* fd : pitD) {
    // Sub-position 1 chooses the identifier: "0" looks at the NIP, "1" at the PESEL. A number
    // typed under the kind not chosen does not count, so with the name, first name and birth date
    // also empty the copy is passed over.
    const bool dane = (fd->Pole(2, 1) == "0" && !fd->Pole(2, 2).empty()) ||
                      (fd->Pole(2, 1) == "1" && !fd->Pole(2, 3).empty()) || !fd->Pole(7).empty() ||
                      !fd->Pole(8).empty() || !fd->Pole(9).empty();
    if (!dane) continue;
    // The spouse typed into the PIT/D stands in person 2's data only while the subject is
    // made; the set's own person 2 is put back whatever happens.
    std::array<std::string, 6> kopia;
    for (std::size_t i = 0; i < kIdentyfikacjaOsoby.size(); ++i) kopia[i] = z->DaneOsobowe(2, kIdentyfikacjaOsoby[i]);
    // The destructor restores the data on the break as well as on an exception. It holds a
    // reference to kopia, so kopia must be declared first in order to outlive it, and a field
    // overwritten below must be listed in kIdentyfikacjaOsoby to be put back.
    struct Przywroc {
      FormularzZestawienie& z;
      std::array<std::string, 6>& kopia;
      ~Przywroc() {
        for (std::size_t i = 0; i < kIdentyfikacjaOsoby.size(); ++i)
          z.DaneOsobowe(2, kIdentyfikacjaOsoby[i]) = kopia[i];
      }
    } przywroc{*z, kopia};
    z->DaneOsobowe(2, DanaOsoby::Identyfikator) = fd->Pole(2, 1);
    z->DaneOsobowe(2, DanaOsoby::NIP) = fd->Pole(2, 2);
    z->DaneOsobowe(2, DanaOsoby::PESEL) = fd->Pole(2, 3);
    z->DaneOsobowe(2, DanaOsoby::Nazwisko) = fd->Pole(7);
    z->DaneOsobowe(2, DanaOsoby::Imie) = fd->Pole(8);
    z->DaneOsobowe(2, DanaOsoby::DataUrodzenia) = fd->Pole(9);
    StworzPodmiotMalzonek();
    // The first PIT/D with a spouse's data settles the subject; later ones are not read.
    break;
  }
  return *this;
}

EDeklaracjaNaglowek& EDeklaracjaNaglowekPit2K::Stworz() {
  cWariantFormularza = std::to_string(kWariantPit2K);
  oKodFormularza.emplace().Stworz("PIT-2K", "PIT-2K (" + cWariantFormularza + ")", "PIT", {}, "2-0E");
  lCelZlozeniaWymagany = false;
  return EDeklaracjaNaglowek::Stworz();
}

std::unique_ptr<EDeklaracjaNaglowek> EDeklaracjaPit2K::NowyNaglowek(const std::optional<std::string>& klasa) {
  if (!klasa || *klasa == "EDeklaracjaNaglowekPit2K") return std::make_unique<EDeklaracjaNaglowekPit2K>();
  return EDeklaracjaWspolne::NowyNaglowek(klasa);
}

EDeklaracja& EDeklaracjaPit2K::Stworz() {
  if (!oNaglowek) {
    oNaglowek = NowyNaglowek(std::nullopt);
    oNaglowek->Stworz();
  }
  cPouczenie = "1";
  StworzPodmioty();
  const FormularzDane& fd = *oFD;
  // The statement's schema wants one kind of investment, the expenses and the credit above 0
  // and the year of the credit of the relief's years: without them the statement cannot be
  // filed, and the return goes without it, the remark saying what to fill in.
  std::vector<std::string> braki;
  // Collects the ticked kinds in rising order, so front() is the lowest: with 2 and 4 ticked, 2 is
  // written.
  std::vector<int> rodzaje;
  for (int k = 1; k <= 4; ++k)
    if (fd.WSub(9, k) == Liczba(1)) rodzaje.push_back(k);
  if (rodzaje.empty()) braki.emplace_back("nie zaznaczono rodzaju inwestycji (poz. 9)");
  for (int p : {10, 11, 15})
    if (fd.W(p) <= Liczba(0)) braki.push_back("kwota w poz. " + std::to_string(p) + " musi być większa od zera");
  const Liczba rokKredytu = fd.W(14);
  // Comparing with the rounded value rejects a year with a fraction; both end years of the range
  // are accepted.
  if (rokKredytu != ZAOKRAGLIJ(rokKredytu, 0) || rokKredytu < Liczba(kPierwszyRokKredytuPit2K) ||
      rokKredytu > Liczba(kOstatniRokKredytuPit2K))
    braki.push_back("w poz. 14 należy wpisać rok udzielenia kredytu (" + std::to_string(kPierwszyRokKredytuPit2K) +
                    "-" + std::to_string(kOstatniRokKredytuPit2K) + ")");
  if (!braki.empty()) {
    std::string uwaga = "Oświadczenia PIT-2K nie dołączono do e-deklaracji: ";
    for (std::size_t i = 0; i < braki.size(); ++i) uwaga += (i ? ", " : "") + braki[i];
    DodajUwage(uwaga + ".");
    // The flag and the remark are set before any P_ position is added, so a withdrawn statement
    // carries none of them.
    lNieDolaczac = true;
    return EDeklaracja::Stworz();
  }
  // The page lets one kind be ticked; more can come only from data written elsewhere.
  if (rodzaje.size() > 1)
    DodajUwage("PIT-2K: w poz. 9 zaznaczono więcej niż jeden rodzaj inwestycji; do e-deklaracji wpisano rodzaj nr " +
               std::to_string(rodzaje.front()) + ".");
  DodajPozycje("P_9", std::to_string(rodzaje.front()), true);
  DodajKwoty2(10, 11, true);
  // The years of the investment are optional: one the schema refuses is left out, said.
  for (const auto& [p, od] : {std::pair{12, kPierwszyRokRozpoczeciaPit2K}, std::pair{13, kPierwszyRokZakonczeniaPit2K}}) {
    const Liczba rok = fd.W(p);
    // Zero counts as not filled in and is skipped without a remark, unlike a year that is present
    // but refused.
    if (rok.zero()) continue;
    if (rok != ZAOKRAGLIJ(rok, 0) || rok < Liczba(od)) {
      DodajUwage("PIT-2K: rok w poz. " + std::to_string(p) + " (" + fd.Pole(p) + ") nie został wykazany w e-deklaracji: " +
                 "schemat przyjmuje rok " + std::to_string(od) + " lub późniejszy.");
      continue;
    }
    DodajPozycjeRok(Nazwa(p), rok);
  }
  DodajPozycjeRok("P_14", rokKredytu, true);
  DodajKwoty2(15, 15, true);
  return EDeklaracja::Stworz();
}

XmlElement EDeklaracjaPit2K::StworzXML(const XmlElement& rodzic) {
  return StworzXMLZalacznika(rodzic, "Zalacznik_PIT-2K", true, true);
}

EDeklaracja& EDeklaracjaPit2K::WypelnijWierszeInterfejsu(EDeklaracjaInterfejs&) { return *this; }

bool NiesiePitD(const FormularzZestawienie& z, const FormularzDane& glowny) {
  // An unset person or return counts as 1, so a PIT/D with neither chosen belongs to filer 1 and
  // return code 1.
  return z.lPitD && z.nPitDKogo().value_or(1) == glowny.KtoSklada() &&
         z.nPitDGdzie().value_or(1) == KodZeznaniaPitD(glowny);
}

bool DolaczPitDIPit2K(EDeklaracjaWspolne& glowna, const FormularzZestawienie& z) {
  // PIT-2K follows only when PIT/D was attached. The "zd" prefix must match the one declared in
  // ZadeklarujPrzestrzeniePitD.
  if (!glowna.DodajJakoZalacznik("zd", {}, z.ZnajdzFormularz(1, std::string(kKodPitD)))) return false;
  glowna.DodajZalacznikPit2K();
  return true;
}

void ZadeklarujPrzestrzeniePitD(XmlElement& korzen) {
  korzen.setAtribute("xmlns:zd", EDeklaracja::PrzestrzenNazw(kSciezkaPitD));
  korzen.setAtribute("xmlns:z2k", EDeklaracja::PrzestrzenNazw(kSciezkaPit2K));
}

}  // namespace qv
