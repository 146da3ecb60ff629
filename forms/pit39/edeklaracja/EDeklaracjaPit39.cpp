#include "forms/pit39/edeklaracja/EDeklaracjaPit39.h"
#include "forms/edeklaracja/PrzestrzenieNazw.h"

#include <array>
#include <vector>

#include "edecl/EDeklaracjaPozycja.h"

#include "edecl/EDeklaracjaInterfejs.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/WyswietlanieLiczb.h"
#include "forms/pit39/oblicz/PozycjePit39.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/OfertyModulow.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

// The form's own namespace, declared as the default and as "tns".
constexpr const char* kWzor = "/wzor/2023/10/23/12946/";

constexpr std::array<PrzestrzenNazwDokumentu, 7> kPrzestrzenie{{
    {"xmlns", kWzor},
    {"xmlns:etd", kSciezkaDefinicjeTypy},
    {"xmlns:kk", kSciezkaKodyKrajow2022},
    {"xmlns:kusex", kSciezkaKodyUrzedow},
    {"xmlns:tns", kWzor},
    {"xmlns:zg39", "/xml/schematy/dziedzinowe/mf/2023/10/18/eD/PITZGZ39/"},
    {"xmlns:zzu", kPrzestrzenOrdZu},
}};

// The one-line texts of the schema's shared type (etd:TZnakowy).
constexpr std::size_t kTekstJednejLinii = 240;

}  // namespace

// --- Description ----------------------------------------------------------------------------

const OpisZeznania& OpisZeznaniaPit39() {
  static constexpr OpisZeznania kOpis{
      .klasa = "EDeklaracjaPit39", .klasaNaglowka = "EDeklaracjaNaglowekPit39", .kod = "PIT-39",
      .wariant = kWariantPit39, .kodPodatku = "PPR", .wersjaSchemy = "2-0E", .pozycjaCelu = kPozycjaCeluPit39,
      .przestrzenie = kPrzestrzenie, .pozycjaKRS = 48};
  return kOpis;
}

// --- Document -------------------------------------------------------------------------------

EDeklaracjaPit39::EDeklaracjaPit39(FormularzDane& fd) : EDeklaracjaZeznania(fd, OpisZeznaniaPit39()) { lPoczta = false; }

EDeklaracja& EDeklaracjaPit39::Stworz() {
  const int kto = oFD->nSklada.value_or(1);
  if (!oNaglowek) {
    oNaglowek = NowyNaglowek(std::nullopt);
    oNaglowek->Stworz();
  }
  UwagiOUrzedzie(oFD->Pole(5));
  lNajpierwOswiadczeniePotemPouczenie = true;
  cPouczenia = "1";
  StworzPodmiot();

  DodajPozycjePit39();

  // The PIT/ZG copies of PIT-39, then the correction's justification.
  if (const auto* z = dynamic_cast<const FormularzZestawienie*>(oFD->Zestawienie())) {
    for (const std::string& brak : BrakiEDeklaracjiPitZG(*z, kto, kWyborPitZGPit39)) DodajUwage(brak);
    if (const std::optional<std::string> uwaga = UwagaKredytuWLiniach(*oFD, kKredytPit39)) DodajUwage(*uwaga);
    DodajPitZGDoEDeklaracji(*this, kto, kWyborPitZGPit39, "zg39");
  }
  DodajZalacznikOrdZu();

  const Liczba doZaplaty = oFD->W(34);
  cKwotaPodatku.reset();
  cNadwyzkaPodatku.reset();
  if (doZaplaty > Liczba(0)) cKwotaPodatku = MAGICZNALICZBAWYSWIETLANIA(doZaplaty, 2);
  if (doZaplaty < Liczba(0)) cNadwyzkaPodatku = MAGICZNALICZBAWYSWIETLANIA(-doZaplaty, 2);
  return EDeklaracja::Stworz();
}

void EDeklaracjaPit39::DodajPozycjePit39() {
  const FormularzDane& fd = *oFD;
  // The kind of correction, as the schema's double choice writes it: the number of the box
  // ticked (the first when both are); only a correction has one.
  if (fd.Pole(kPozycjaCeluPit39) == "2") {
    const Liczba rodzaj = !fd.WSub(7, 1).zero() ? Liczba(1) : (!fd.WSub(7, 2).zero() ? Liczba(2) : Liczba(0));
    DodajPozycjeWybor2("P_7", rodzaj);
  }
  // Section C: revenue and income always once any of the row is there.
  if (CzyJestJakasKwota(20, 24)) {
    DodajKwoty2(20, std::nullopt, true);
    DodajKwoty2(21, 22);
    DodajKwoty2(23, std::nullopt, true);
    DodajKwoty2(24);
  }
  DodajKwoty2(25);
  DodajKwotyC(26, std::nullopt, true);
  DodajKwoty2(27, std::nullopt, true);
  DodajKwoty2(28);
  DodajKwotyC(29, std::nullopt, true);
  DodajKwoty2(30);
  DodajKwoty2(31, 33);
  DodajKwoty2(34, std::nullopt, true);
  DodajKwotyC(35, 46);
  DodajKwoty2(47);
  DodajOPP(Opis().pozycjaKRS);
  // The purpose of the 1.5 %, written by the request as it is: a text too long for the schema
  // is taken out again, with a remark.
  if (LiczbaZnakow(fd.Pole(50)) > kTekstJednejLinii) {
    std::erase_if(aPozycje, [](const auto& p) {
      const auto* q = dynamic_cast<const EDeklaracjaPozycja*>(p.get());
      return q && q->cNazwa == "P_50";
    });
    UwagaODlugosci(50, kTekstJednejLinii);
  }
  DodajTekstOgraniczony(52, kTekstJednejLinii);
  DodajPozycjeNaturalna("P_53", fd.W(53));
}

void EDeklaracjaPit39::UwagaODlugosci(int pozycja, std::size_t dlugosc) {
  DodajUwage("Tekst w poz. " + std::to_string(pozycja) + " ma więcej niż " + std::to_string(dlugosc) +
             " znaków: nie wpisano go do deklaracji.");
}

void EDeklaracjaPit39::DodajTekstOgraniczony(int pozycja, std::size_t dlugosc) {
  const std::string tekst = oFD->PoleWszystkie(pozycja);
  if (LiczbaZnakow(tekst) > dlugosc) {
    UwagaODlugosci(pozycja, dlugosc);
    return;
  }
  DodajPozycje(Nazwa(pozycja), tekst);
}

}  // namespace qv
