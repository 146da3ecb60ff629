#include "forms/attachments/pitm/edeklaracja/EDeklaracjaPitM.h"
#include "forms/edeklaracja/PrzestrzenieNazw.h"

#include "forms/attachments/pitm/oblicz/PozycjePitM.h"
#include "forms/engine/dane/FormularzDane.h"

namespace qv {

namespace {

// The namespace a document of its own declares, as the PIT-36 root does for the prefix "zm".
constexpr const char* kPrzestrzenPitM = kSciezkaPitM;

}  // namespace

EDeklaracjaNaglowek& EDeklaracjaNaglowekPitM::Stworz() {
  cWariantFormularza = std::to_string(kWariantPitM);
  oKodFormularza.emplace().Stworz("PIT/M", "PIT/M (" + cWariantFormularza + ")", {}, {}, "1-0E");
  lCelZlozeniaWymagany = false;
  return EDeklaracjaNaglowek::Stworz();
}

std::unique_ptr<EDeklaracjaNaglowek> EDeklaracjaPitM::NowyNaglowek(const std::optional<std::string>& klasa) {
  if (!klasa || *klasa == "EDeklaracjaNaglowekPitM") return std::make_unique<EDeklaracjaNaglowekPitM>();
  return EDeklaracjaWspolne::NowyNaglowek(klasa);
}

EDeklaracja& EDeklaracjaPitM::Stworz() {
  if (!oNaglowek) {
    oNaglowek = NowyNaglowek(std::nullopt);
    oNaglowek->Stworz();
  }
  StworzPodmiot({}, {}, false);
  if (oPodmiot) oPodmiot->cRola.clear();
  // Every amount of the attachment's schema is non-negative.
  cFormularzKwotNieujemnych = "PIT/M";

  // B.1: its rows only when they hold an amount; its totals close the section whenever a row
  // was written, since the schema wants them after any row.
  const bool b1 = CzyJestJakasKwota(6, 15);
  DodajKwoty2222C(6);
  DodajKwoty2222C(11);
  DodajKwoty222C(16, b1);
  // B.2 and B.3 always.
  DodajKwoty2222C(20);
  DodajKwoty2222C(25);
  DodajKwoty2(30, std::nullopt, true);
  DodajKwoty2(31);
  DodajKwoty2(32, std::nullopt, true);
  DodajKwoty2(34, std::nullopt, true);
  DodajKwotyC(33, std::nullopt, true);
  DodajKwoty2(35, std::nullopt, true);
  DodajKwoty2(36, 37, true);
  return EDeklaracja::Stworz();
}

XmlElement EDeklaracjaPitM::StworzXML(const XmlElement& rodzic) {
  XmlElement e = StworzXMLZalacznika(rodzic, "Zalacznik_PIT_M", true, true);
  if (!rodzic) DeklarujPrzestrzenZalacznika(e, cPrzedrostek, kPrzestrzenPitM, true);
  return e;
}

EDeklaracja& EDeklaracjaPitM::WypelnijWierszeInterfejsu(EDeklaracjaInterfejs&) { return *this; }

}  // namespace qv
