#include "forms/sections/KreatorySekcji.h"

#include "edecl/EDeklaracja.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "platform/core/StanPubliczny.h"
#include "platform/core/Tekst.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

KreatorySekcji& KREATORYSEKCJI() { return StanPubliczny::Instancja().Czesc<KreatorySekcji>(); }

CPole::Akcja AkcjaKreatorUS() {
  return [](int, int, int) { KREATORYSEKCJI().KreatorUS(); };
}

CPole::Akcja AkcjaKreatorOPP() {
  return [](int, int, int) { KREATORYSEKCJI().KreatorOPP(); };
}

CPole::Akcja AkcjaKreatorDzieci() {
  return [](int, int, int) { KREATORYSEKCJI().KreatorDzieci(); };
}

CPole::Akcja AkcjaWyborKraju() {
  return [](int strona, int, int pole) {
    FormularzDane* fd = STAN().oAktywnyFormularzDane();
    if (!fd) return;
    const int pozycja = fd->ZnajdzNrPola(strona, pole);
    const int sub = fd->ZnajdzNrSubPola(strona, pole);
    if (pozycja == 0 || sub == 0) return;
    const std::optional<std::string> wybrany =
        KREATORYSEKCJI().WyborZListy(EDeklaracja::NazwyKrajow(), "Wybierz państwo", fd->Pole(pozycja, sub));
    if (!wybrany || *wybrany == fd->Pole(pozycja, sub)) return;
    fd->TSub(pozycja, sub, *wybrany);
    fd->Oblicz(pozycja, sub);
    STAN().UaktualnijFormularzNaEkranie();
  };
}

namespace {

// The form data's position of a page field, or nothing.
std::optional<std::pair<int, int>> PozycjaPola(const FormularzDane& fd, int strona, int pole) {
  const int pozycja = fd.ZnajdzNrPola(strona, pole);
  const int sub = fd.ZnajdzNrSubPola(strona, pole);
  if (pozycja == 0 || sub == 0) return std::nullopt;
  return std::pair{pozycja, sub};
}

// A name the set holds (typed in an earlier year, brought by an import) that names no entry:
// the pick list of the entries it came near, or `pelna` when it came near none or too many;
// the pick goes into the field as its change.
// `bezPolski`: the field names a foreign country, so that a name of Poland, which has its code,
// cannot go into the e-declaration either.
void PoprawNazwe(int strona, int pole, const std::function<WynikNazwy(const std::string&)>& rozpoznaj,
                 const std::function<std::vector<std::string>()>& pelna, const std::string& coWybrac,
                 const std::string& coNieRozpoznane, bool bezPolski = false) {
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  if (!fd) return;
  const auto gdzie = PozycjaPola(*fd, strona, pole);
  if (!gdzie) return;
  const std::string nazwa(Obetnij(fd->Pole(gdzie->first, gdzie->second)));
  if (nazwa.empty()) return;
  const WynikNazwy wynik = rozpoznaj(nazwa);
  const bool polska = bezPolski && wynik.Jest() && wynik.kod == "PL";
  if (wynik.Jest() && !polska) return;
  // Nobody sees the unattended print and nobody can pick: its printout is right all the same,
  // but whoever runs it hears that this form's e-declaration cannot be built as it stands.
  // Near names are not looked for.
  if (SRODOWISKOFORMULARZY().bezEkranu) {
    const std::string linia = std::string(Obetnij(fd->PobierzNazweDeklaracjiPrzyjazna())) + ": " + coNieRozpoznane +
                              " „" + nazwa +
                              (polska ? "” nie jest państwem uzyskania dochodu z zagranicy"
                                      : "” nie ma kodu w słowniku") +
                              "; e-deklaracji tego formularza nie można utworzyć.";
    if (KREATORYSEKCJI().powiedzianeBezEkranu.insert(linia).second) UWAGA(linia);
    return;
  }
  const std::vector<std::string> lista = wynik.aNazwyKandydatow.empty() ? pelna() : wynik.aNazwyKandydatow;
  const std::optional<std::string> wybrany =
      KREATORYSEKCJI().WyborZListy(lista, coWybrac + " zamiast „" + nazwa + "”", "");
  if (!wybrany || *wybrany == nazwa) return;
  fd->TSub(gdzie->first, gdzie->second, *wybrany);
  fd->Oblicz(gdzie->first, gdzie->second);
  STAN().UaktualnijFormularzNaEkranie();
}

std::vector<std::string> NazwyUrzedow() {
  EDeklaracja::UpewnijSieZeSaUrzedy();
  std::vector<std::string> nazwy;
  if (EDeklaracja::oSlownikUrzedow)
    for (const EDeklaracjaSlownikKrotka& k : EDeklaracja::oSlownikUrzedow->Krotki()) nazwy.emplace_back(Obetnij(k.cWartosc));
  return nazwy;
}

}  // namespace

CPole::Akcja AkcjaSprawdzKraju() {
  return [](int strona, int, int pole) {
    PoprawNazwe(strona, pole, EDeklaracja::RozpoznajKraj, EDeklaracja::NazwyKrajow, "Wybierz państwo", "państwo");
  };
}

CPole::Akcja AkcjaSprawdzUrzedu() {
  return [](int strona, int, int pole) {
    PoprawNazwe(strona, pole, EDeklaracja::RozpoznajUrzad, NazwyUrzedow, "Wybierz urząd skarbowy", "urząd skarbowy");
  };
}

CPole& PoleKraju(CPole& pole) {
  if (!pole.editable) return pole;  // a field the page shows only stays so
  pole.bWykonaj = AkcjaWyborKraju();
  pole.tylkoZListy = true;
  pole.poOtwarciu = AkcjaSprawdzKraju();
  return pole;
}

CPole& PoleKrajuZagranicznego(CPole& pole) {
  if (!PoleKraju(pole).editable) return pole;
  pole.poOtwarciu = [](int strona, int, int pole) {
    PoprawNazwe(strona, pole, EDeklaracja::RozpoznajKraj, EDeklaracja::NazwyKrajow, "Wybierz państwo", "państwo",
                true);
  };
  return pole;
}

CPole& PoleUrzedu(CPole& pole) {
  pole.bWykonaj = AkcjaKreatorUS();
  pole.tylkoZListy = true;
  pole.poOtwarciu = AkcjaSprawdzUrzedu();
  return pole;
}

CPole::Akcja AkcjaKreatorDS(int strona, int poleDzialu) {
  return [strona, poleDzialu](int, int, int) { KREATORYSEKCJI().KreatorDS(strona, poleDzialu); };
}

}  // namespace qv
