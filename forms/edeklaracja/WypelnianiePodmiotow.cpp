/*
 * Copies a person's identity and address from the personal data of the form's set into the
 * e-declaration's objects. Each value is looked up by person number and item, the number being
 * worked out from who files the form and whether the spouse is asked for. Gaps do not stop the
 * filling: the field stays empty and the declaration object collects the remarks. The address
 * filler also chooses between the Polish and the foreign address type and tells its caller whether
 * there was anything to fill in. The spouse variants run the same code with the person switched.
 */
#include "forms/edeklaracja/WypelnianiePodmiotow.h"

#include <algorithm>
#include <array>

#include "edecl/DaneOsoboweZestawienia.h"
#include "forms/edeklaracja/EDeklaracjaWspolne.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ZestawienieFormularzy.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

// Persons are numbered 1 and 2, so 3 - n gives the other one: when person 2 files, the spouse is
// person 1. This holds only while KtoSklada gives 1 or 2.
int Osoba(const FormularzDane& fd, bool malzonek) {
  int n = fd.KtoSklada();
  return malzonek ? 3 - n : n;
}

// An item of the person's data; "" when the set keeps no personal data.
std::string Dana(const FormularzDane& fd, int osoba, DanaOsoby dana) {
  // The cast gives null for a form without a set as well, so that case also ends in an empty text.
  const auto* dane = dynamic_cast<const DaneOsoboweZestawienia*>(fd.Zestawienie());
  return dane ? dane->DanaOsobowa(osoba, dana) : std::string();
}

std::string Przycieta(const FormularzDane& fd, int osoba, DanaOsoby dana) {
  return std::string(Obetnij(Dana(fd, osoba, dana)));
}

}  // namespace

// An identyfikator of "NIP" or "PESEL" settles the choice; with any other text the person's stored
// choice decides. Both numbers are filled in either way, and the choice governs which missing one
// is reported.
void EDEKUTILS_WYPELNIJPODMIOTOSOBA(EDeklaracjaWspolne& e, EDeklaracjaIdentyfikatorOsobyFizycznej& o,
                                    const FormularzDane& fd, const std::string& identyfikator, bool malzonek) {
  const int n = Osoba(fd, malzonek);
  if (identyfikator == "NIP")
    o.nWyborNIPPESEL = 0;
  else if (identyfikator == "PESEL")
    o.nWyborNIPPESEL = 1;
  else {
    // Any number other than 0 means the PESEL; one too large for a choice is such a number.
    Liczba wybor = WartoscLiczbowa(Dana(fd, n, DanaOsoby::Identyfikator));
    // The size is tested before the conversion, so that naInt64 and the narrowing to int only meet
    // values from -1000 to 1000; 5000 becomes 1 without being converted.
    o.nWyborNIPPESEL = wybor.abs() > Liczba(1000) ? 1 : static_cast<int>(wybor.naInt64());
  }
  o.cNIP = EDeklaracja::PrzygotujNIP(Dana(fd, n, DanaOsoby::NIP));
  o.cNazwisko = Przycieta(fd, n, DanaOsoby::Nazwisko);
  o.cImiePierwsze = Przycieta(fd, n, DanaOsoby::Imie);
  // A birth date that cannot be brought to the schema's form is left empty, and so reported.
  o.cDataUrodzenia = EDeklaracja::PrzygotujDate(Przycieta(fd, n, DanaOsoby::DataUrodzenia));
  o.cPESEL = Przycieta(fd, n, DanaOsoby::PESEL);
  if (o.nWyborNIPPESEL == 0 && Pusty(o.cNIP)) e.DodajUwage("Brak NIP");
  if (o.nWyborNIPPESEL == 1 && Pusty(o.cPESEL)) e.DodajUwage("Brak PESEL");
  if (Pusty(o.cNazwisko)) e.DodajUwage("Brak nazwiska");
  if (Pusty(o.cDataUrodzenia)) e.DodajUwage("Brak daty urodzenia");
  if (Pusty(o.cImiePierwsze)) e.DodajUwage("Brak pierwszego imienia");
}

// The result is true for any foreign address, even a blank one, and for a Polish one with at least
// one of its eight items filled. adres.oAdres is set in every case, so a false result does not
// mean a null address.
bool EDEKUTILS_WYPELNIJPODMIOTADRES(EDeklaracjaWspolne& e, EDeklaracjaAdres& adres, const FormularzDane& fd, bool malzonek) {
  const int n = Osoba(fd, malzonek);
  const std::string kto = n == 1 ? "podatnika" : "małżonka";
  const std::string kraj = e.KodKrajuDoDokumentu(Dana(fd, n, DanaOsoby::Kraj), "adres zamieszkania " + kto);
  // The code returned by KodKrajuDoDokumentu decides the type, not the country text as stored.
  if (kraj != "PL") {
    auto a = std::make_unique<EDeklaracjaAdresZagraniczny>();
    a->cKodKraju = kraj;
    a->cKodPocztowy = Przycieta(fd, n, DanaOsoby::KodPocztowy);
    a->cMiejscowosc = Przycieta(fd, n, DanaOsoby::Miejscowosc);
    a->cUlica = Przycieta(fd, n, DanaOsoby::Ulica);
    a->cNrDomu = Przycieta(fd, n, DanaOsoby::NrDomu);
    a->cNrLokalu = Przycieta(fd, n, DanaOsoby::NrLokalu);
    adres.oAdres = std::move(a);
    return true;
  }
  auto a = std::make_unique<EDeklaracjaAdresPolski>();
  a->cKodKraju = kraj;
  a->cWojewodztwo = Przycieta(fd, n, DanaOsoby::Wojewodztwo);
  a->cPowiat = Przycieta(fd, n, DanaOsoby::Powiat);
  a->cGmina = Przycieta(fd, n, DanaOsoby::Gmina);
  a->cUlica = Przycieta(fd, n, DanaOsoby::Ulica);
  a->cNrDomu = Przycieta(fd, n, DanaOsoby::NrDomu);
  a->cNrLokalu = Przycieta(fd, n, DanaOsoby::NrLokalu);
  a->cMiejscowosc = Przycieta(fd, n, DanaOsoby::Miejscowosc);
  a->cKodPocztowy = Przycieta(fd, n, DanaOsoby::KodPocztowy);
  if (e.lPoczta) a->cPoczta = Przycieta(fd, n, DanaOsoby::Poczta);
  // Country and post office are left out of this test, so an address holding only those counts as
  // empty.
  bool pusty = true;
  for (DanaOsoby d : {DanaOsoby::Wojewodztwo, DanaOsoby::Powiat, DanaOsoby::Gmina, DanaOsoby::Ulica, DanaOsoby::NrDomu,
                      DanaOsoby::NrLokalu, DanaOsoby::Miejscowosc, DanaOsoby::KodPocztowy})
    pusty = pusty && Pusty(Dana(fd, n, d));
  static const std::array<std::string_view, 5> kGlowne = {"PIT28", "PIT36", "PIT37", "PIT38", "PIT39"};
  const bool glowny = std::find(kGlowne.begin(), kGlowne.end(), fd.cFormularz) != kGlowne.end();
  // Only a wholly blank address of person 2 escapes the checks. Person 1 is checked even when
  // blank, and person 2 as soon as one item, say the street, is filled.
  if (glowny && !(pusty && n != 1)) {
    const std::string koniec = kto + " wymaga uzupełnienia.";
    e.WymaganaTresc(a->cWojewodztwo, "Pole województwa dla danych adresowych " + koniec);
    e.WymaganaTresc(a->cPowiat, "Pole powiatu dla danych adresowych " + koniec);
    e.WymaganaTresc(a->cGmina, "Pole gminy dla danych adresowych " + koniec);
    e.WymaganaTresc(a->cNrDomu, "Pole numeru domu dla danych adresowych " + koniec);
    e.WymaganaTresc(a->cKodPocztowy, "Pole kodu pocztowego dla danych adresowych " + koniec);
  }
  adres.oAdres = std::move(a);
  return !pusty;
}

void EDEKUTILS_WYPELNIJPODMIOTOSOBA_MALZONEK(EDeklaracjaWspolne& e, EDeklaracjaIdentyfikatorOsobyFizycznej& o,
                                             const FormularzDane& fd, const std::string& identyfikator) {
  EDEKUTILS_WYPELNIJPODMIOTOSOBA(e, o, fd, identyfikator, true);
}

bool EDEKUTILS_WYPELNIJPODMIOTADRES_MALZONEK(EDeklaracjaWspolne& e, EDeklaracjaAdres& adres, const FormularzDane& fd) {
  return EDEKUTILS_WYPELNIJPODMIOTADRES(e, adres, fd, true);
}

}  // namespace qv
