#include "forms/attachments/pitzg/edeklaracja/EDeklaracjaPitZG.h"

#include "forms/attachments/pitzg/oblicz/PozycjePitZG.h"
#include "forms/attachments/pitzg/oblicz/ZwrotyPitZG.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/FormularzZestawienie.h"

namespace qv {

EDeklaracjaNaglowek& EDeklaracjaNaglowekPitZG::Stworz() {
  cWariantFormularza = std::to_string(kWariantPitZG);
  oKodFormularza = EDeklaracjaNaglowekKodFormularza().Stworz("PIT/ZG", "PIT/ZG (" + cWariantFormularza + ")", {}, {}, "1-0E");
  lCelZlozeniaWymagany = false;
  return EDeklaracjaNaglowek::Stworz();
}

std::unique_ptr<EDeklaracjaNaglowek> EDeklaracjaPitZG::NowyNaglowek(const std::optional<std::string>& klasa) {
  if (!klasa || *klasa == "EDeklaracjaNaglowekPitZG") return std::make_unique<EDeklaracjaNaglowekPitZG>();
  return EDeklaracjaWspolne::NowyNaglowek(klasa);
}

int EDeklaracjaPitZG::wybor() const { return xParametryTworzenia.value_or(0); }

EDeklaracja& EDeklaracjaPitZG::Stworz() {
  if (!oNaglowek) {
    oNaglowek = NowyNaglowek(std::nullopt);
    oNaglowek->Stworz();
  }
  const int w = wybor();
  // Only the PIT-36 part names the filer: the identity alone, in the shared types' namespace.
  if (w == 0 || w == 1) {
    StworzPodmiot({}, {}, false);
    if (oPodmiot) {
      oPodmiot->cRola.clear();
      if (oPodmiot->oOsoba) {
        oPodmiot->oOsoba->lDziedziczPrzedrostek = false;
        oPodmiot->oOsoba->cPrzedrostek.clear();
        oPodmiot->oOsoba->cPrzedrostekDlaDzieci = "etd:";
      }
    }
  }
  // The code the copy shows (empty for a country that cannot be written: the document then
  // lacks it and the main return's remarks say why).
  DodajPozycje("P_7", oFD->Pole(kPozycjaKoduKrajuPitZG), true);
  if (w == 0 || w == 1)
    for (auto [od, doPoz] : {std::pair{8, 10}, {11, 14}, {15, 17}, {18, 20}, {21, 23}, {24, 26}}) DodajKwoty2(od, doPoz);
  if (w == 0 || w == 2) DodajKwoty2Wszystkie(27, 28);
  if (w == 0 || w == 3) {
    DodajKwoty2Wszystkie(29, 30);
    DodajKwoty2Wszystkie(31, 32);
  }
  if (w == 0 || w == 4) DodajKwoty2Wszystkie(33, 34);
  return EDeklaracja::Stworz();
}

XmlElement EDeklaracjaPitZG::StworzXML(const XmlElement& rodzic) {
  return StworzXMLZalacznika(rodzic, "Zalacznik_PIT_ZG", wybor() == 1, true);
}

EDeklaracja& EDeklaracjaPitZG::WypelnijWierszeInterfejsu(EDeklaracjaInterfejs&) { return *this; }

void DodajPitZGDoEDeklaracjiGlownej(EDeklaracjaWspolne& glowna, int osoba, int wybor, const std::string& przedrostek) {
  const auto* z = dynamic_cast<const FormularzZestawienie*>(glowna.oFD->Zestawienie());
  if (!z) return;
  for (FormularzDane* kopia : KopieDoEDeklaracjiPitZG(*z, osoba, wybor)) {
    // The code position would go empty, which the schema refuses: the remark stops the document.
    if (std::optional<std::string> uwaga = UwagaOKrajuPitZG(*kopia)) glowna.DodajBlokade(*uwaga);
    glowna.DodajJakoZalacznik(przedrostek, "", kopia, wybor);
  }
}

}  // namespace qv
