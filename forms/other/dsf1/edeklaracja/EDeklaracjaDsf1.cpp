#include "forms/other/dsf1/edeklaracja/EDeklaracjaDsf1.h"

#include <array>

#include "edecl/EDeklaracjaInterfejs.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/WyswietlanieLiczb.h"
#include "forms/other/dsf1/oblicz/PozycjeDsf1.h"

namespace qv {

namespace {

constexpr std::array<PrzestrzenDsf1, 6> kPrzestrzenie{{
    {"xmlns", "/wzor/2024/01/31/13222/"},
    {"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/"},
    {"xmlns:kk", "/xml/schematy/dziedzinowe/mf/2023/09/06/eD/KodyKrajow/"},
    {"xmlns:kusex", "/xml/schematy/dziedzinowe/mf/2021/12/23/eD/KodyUrzedowSkarbowychExWUS/"},
    {"xmlns:zzu", kPrzestrzenOrdZu},
    {"xmlns:tns", "/wzor/2024/01/31/13222/"},
}};

}  // namespace

std::span<const PrzestrzenDsf1> PrzestrzenieDsf1() { return kPrzestrzenie; }

// --- Header ---------------------------------------------------------------------------------

EDeklaracjaNaglowekDsf1::EDeklaracjaNaglowekDsf1(const FormularzDane& fd)
    : EDeklaracjaNaglowekZeznania(fd, {"DSF-1", kWariantDsf1, "DSF", "2-0E", kPozycjaCeluDsf1, "P_6", 4, 5}) {}

// --- Document -------------------------------------------------------------------------------

EDeklaracjaDsf1::EDeklaracjaDsf1(FormularzDane& fd) : EDeklaracjaWspolne(fd) { lPoczta = false; }

EDeklaracja& EDeklaracjaDsf1::Stworz() {
  if (!oNaglowek) {
    oNaglowek = NowyNaglowek(std::nullopt);
    oNaglowek->Stworz();
  }
  WymaganaWartoscNiezerowa(oNaglowek->cKodUrzedu, "Nie rozpoznano kodu Urzędu Skarbowego.");
  cPouczenia = "1";
  StworzPodmiot();
  if (oPodmiot) oPodmiot->cRola = "Składający";

  const FormularzDane& fd = *oFD;
  // The kind of correction, as the returns' schemas write it: the number of the first ticked
  // box; only a correction has one.
  if (fd.Pole(kPozycjaCeluDsf1, 1) == "2") {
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
  cKwotaPodatku.reset();
  if (fd.W(27) > Liczba(0)) cKwotaPodatku = MAGICZNALICZBAWYSWIETLANIA(fd.W(27), 2);
  return EDeklaracja::Stworz();
}

std::unique_ptr<EDeklaracjaNaglowek> EDeklaracjaDsf1::NowyNaglowek(const std::optional<std::string>& klasa) {
  if (!klasa || *klasa == "EDeklaracjaNaglowekDsf1") return std::make_unique<EDeklaracjaNaglowekDsf1>(*oFD);
  return EDeklaracjaWspolne::NowyNaglowek(klasa);
}

XmlElement EDeklaracjaDsf1::StworzXML(const XmlElement& rodzic) {
  XmlElement d = EDeklaracja::StworzXML(rodzic);
  for (const PrzestrzenDsf1& p : kPrzestrzenie) d.setAtribute(p.atrybut, PrzestrzenNazw(p.sciezka));
  return d;
}

// --- Preview ----------------------------------------------------------------------------------

EDeklaracja& EDeklaracjaDsf1::WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) {
  if (dynamic_cast<const EDeklaracjaNaglowekDsf1*>(oNaglowek.get()) != nullptr) {
    okno.NowyWierszOpisu().DodajOpis(20, "Rok").DodajOpis(180, "Urząd Skarbowy");
    okno.NowyWierszPola()
        .DodajPole(20, 50, oNaglowek->cRok)
        .DodajPole(180, 300, ZdekodujKodUrzedu(oNaglowek->cKodUrzedu), SprawdzKodUrzedu(oNaglowek->cKodUrzedu));
  }
  EDeklaracja::WypelnijWierszeInterfejsu(okno);
  if (cWyliczonyPodatek)
    okno.NowyWierszPola().DodajOpis(20, "Danina solidarnościowa").DodajPole(420, 120, *cWyliczonyPodatek);
  if (cKwotaPodatku)
    okno.NowyWierszPola()
        .DodajOpis(20, "Należna danina solidarnościowa - kwota do zapłaty")
        .DodajPole(420, 120, *cKwotaPodatku);
  return *this;
}

// --- Reference number -------------------------------------------------------------------------

EDeklaracja& EDeklaracjaDsf1::UzupelnijNumerReferencyjny() {
  WpiszNumerReferencyjnyDoFormularza(2, 3);
  return *this;
}

EDeklaracja& EDeklaracjaDsf1::UsunNumerReferencyjny() {
  WpiszNumerReferencyjnyDoFormularza(2, 3, true);
  return *this;
}

}  // namespace qv
