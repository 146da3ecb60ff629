/*
 * Builds the DSF-1 e-declaration from the form data. A constant description names the schema, the
 * namespaces and the summary labels, and the base class receives it in the constructor. Stworz
 * then fills the document in order: header, filer, positions and the ORD-ZU attachment, and leaves
 * the final building to the base class. Amounts are read as the calculation left them; nothing is
 * recomputed here.
 */
#include "forms/other/dsf1/edeklaracja/EDeklaracjaDsf1.h"
#include "forms/edeklaracja/PrzestrzenieNazw.h"

#include <array>

#include "edecl/EDeklaracjaInterfejs.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/WyswietlanieLiczb.h"
#include "forms/other/dsf1/oblicz/PozycjeDsf1.h"

namespace qv {

namespace {

// The form's own namespace, declared as the default and as "tns".
constexpr const char* kWzor = "/wzor/2024/01/31/13222/";

constexpr std::array<PrzestrzenNazwDokumentu, 6> kPrzestrzenie{{
    {"xmlns", kWzor},
    {"xmlns:etd", kSciezkaDefinicjeTypy},
    {"xmlns:kk", kSciezkaKodyKrajow},
    {"xmlns:kusex", kSciezkaKodyUrzedow},
    {"xmlns:zzu", kPrzestrzenOrdZu},
    {"xmlns:tns", kWzor},
}};

}  // namespace

// --- Description ----------------------------------------------------------------------------

const OpisZeznania& OpisZeznaniaDsf1() {
  // Static, because the function returns a reference and the document and the module row both use
  // the description after the call.
  static constexpr OpisZeznania kOpis{
      .klasa = "EDeklaracjaDsf1", .klasaNaglowka = "EDeklaracjaNaglowekDsf1", .kod = "DSF-1",
      .wariant = kWariantDsf1, .kodPodatku = "DSF", .wersjaSchemy = "2-0E", .pozycjaCelu = kPozycjaCeluDsf1,
      .przestrzenie = kPrzestrzenie,
      .etykiety = {"Danina solidarnościowa", "Należna danina solidarnościowa - kwota do zapłaty", nullptr}};
  return kOpis;
}

// --- Document -------------------------------------------------------------------------------

EDeklaracjaDsf1::EDeklaracjaDsf1(FormularzDane& fd) : EDeklaracjaZeznania(fd, OpisZeznaniaDsf1()) { lPoczta = false; }

EDeklaracja& EDeklaracjaDsf1::Stworz() {
  // A header that is already there is kept, so calling Stworz again does not make a second one.
  if (!oNaglowek) {
    oNaglowek = NowyNaglowek(std::nullopt);
    oNaglowek->Stworz();
  }
  UwagiOUrzedzie(oFD->Pole(Opis().pozycjaUrzedu));
  cPouczenia = "1";
  StworzPodmiot();
  if (oPodmiot) oPodmiot->cRola = "Składający";

  const FormularzDane& fd = *oFD;
  // The kind of correction, as the returns' schemas write it: the number of the first ticked
  // box; only a correction has one.
  if (fd.Pole(kPozycjaCeluDsf1, 1) == "2") {
    // With both boxes ticked the first wins and the kind is 1; with the second alone it is 2, with
    // neither 0.
    const Liczba rodzaj = !fd.WSub(7, 1).zero() ? Liczba(1) : (!fd.WSub(7, 2).zero() ? Liczba(2) : Liczba(0));
    DodajPozycjeWybor2("P_7", rodzaj);
  }
  DodajPozycjeKwote2Nieujemna("P_20", fd.W(20), true);
  DodajPozycjeKwote2Nieujemna("P_21", fd.W(21));
  DodajPozycjeKwote2Nieujemna("P_22", fd.W(22));
  DodajPozycjeKwote2Nieujemna("P_23", fd.W(23), true);
  DodajPozycjeKwoteCNieujemna("P_24", fd.W(24), true);
  DodajPozycjeKwote2Nieujemna("P_25", fd.W(25), true);
  DodajPozycjeKwote2Nieujemna("P_26", fd.W(26));
  DodajPozycjeKwoteCNieujemna("P_27", fd.W(27), true);

  // A correction carries its justification, as every other return does.
  DodajZalacznikOrdZu();

  cWyliczonyPodatek = MAGICZNALICZBAWYSWIETLANIA(fd.W(25), 2);
  // Cleared first, so that a rebuild after position 27 has dropped to 0 does not keep the earlier
  // amount due.
  cKwotaPodatku.reset();
  if (fd.W(27) > Liczba(0)) cKwotaPodatku = MAGICZNALICZBAWYSWIETLANIA(fd.W(27), 2);
  return EDeklaracja::Stworz();
}

}  // namespace qv
