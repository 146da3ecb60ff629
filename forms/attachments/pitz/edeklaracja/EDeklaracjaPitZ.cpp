/*
 * Builds the PIT/Z part of an e-declaration and attaches it to the main return's.
 * DodajPitZDoEDeklaracji finds the filer's PIT/Z and passes a creation parameter; Stworz and
 * StworzXML both read that parameter, so the positions collected and the element written follow
 * the same main return.
 */
#include "forms/attachments/pitz/edeklaracja/EDeklaracjaPitZ.h"
#include "forms/edeklaracja/PrzestrzenieNazw.h"

#include <string>

#include "forms/attachments/pitz/oblicz/ObliczPitZ.h"
#include "forms/attachments/pitz/oblicz/PozycjePitZ.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/FormularzZestawienie.h"

namespace qv {

namespace {

constexpr int kDoPit36 = 1;
// The shared types, of the subject's elements.
constexpr const char* kPrzestrzenTypow = kSciezkaDefinicjeTypy;
// The namespaces of the PIT-36 part and of the PIT-36L part.
constexpr const char* kPrzestrzenZ36 = kSciezkaPitZ36;
constexpr const char* kPrzestrzenZ36LX = kSciezkaPitZ36LX;

}  // namespace

// The variant is set first because the form code's text is built from it, giving "PIT/Z (11)".
EDeklaracjaNaglowek& EDeklaracjaNaglowekPitZ::Stworz() {
  cWariantFormularza = std::to_string(kWariantPitZ);
  oKodFormularza.emplace().Stworz("PIT/Z", "PIT/Z (" + cWariantFormularza + ")", {}, {}, "2-0E");
  lCelZlozeniaWymagany = false;
  return EDeklaracjaNaglowek::Stworz();
}

// No class name or this form's own gives the PIT/Z header; other names are left to the base class.
std::unique_ptr<EDeklaracjaNaglowek> EDeklaracjaPitZ::NowyNaglowek(const std::optional<std::string>& klasa) {
  if (!klasa || *klasa == "EDeklaracjaNaglowekPitZ") return std::make_unique<EDeklaracjaNaglowekPitZ>();
  return EDeklaracjaWspolne::NowyNaglowek(klasa);
}

EDeklaracja& EDeklaracjaPitZ::Stworz() {
  if (!oNaglowek) {
    oNaglowek = NowyNaglowek(std::nullopt);
    oNaglowek->Stworz();
  }
  const FormularzDane& fd = *oFD;
  // An absent parameter counts as 0 and so gives the PIT-36L part, without subject and part B.
  if (xParametryTworzenia.value_or(0) == kDoPit36) {
    StworzPodmiot({}, "NIP", false);
    if (oPodmiot) oPodmiot->cRola.clear();
    DodajKwoty2Wszystkie(6, 9, true);
    DodajKwoty2Wszystkie(10, 13, true);
    DodajKwoty2Wszystkie(14, 17, true);
    DodajKwoty2(18, std::nullopt, true);
    DodajJednaKwote2Z(19, 20);
    DodajKwoty2(21, std::nullopt, true);
    DodajKwoty2Wszystkie(22, 26, true);
  }
  DodajKwoty2(27, 30, true);
  // The year and the 20 % go together; an empty year is never written as 0: both are left
  // out and the remark asks for the year.
  const bool rok = !fd.W(31).zero();
  // A year with an empty position 32 still sends both to the declaration; an amount of 100 without
  // a year sends neither and leaves the remark. With both empty nothing happens.
  if (rok || !fd.W(32).zero()) {
    if (rok) {
      DodajPozycjeRok("P_31", fd.W(31), true);
      DodajPozycjeKwote2Nieujemna("P_32", fd.W(32), true);
    } else {
      DodajUwage("PIT/Z: brak roku, w którym podatnik korzystał ze zwolnienia (poz. 31); "
                 "poz. 31 i 32 nie wpisano do deklaracji.");
    }
  }
  DodajKwoty2(33, 34);
  DodajKwoty2(35, std::nullopt, true);
  DodajKwoty2(36, 39, true);
  return EDeklaracja::Stworz();
}

XmlElement EDeklaracjaPitZ::StworzXML(const XmlElement& rodzic) {
  const bool doPit36 = xParametryTworzenia.value_or(0) == kDoPit36;
  XmlElement e = StworzXMLZalacznika(rodzic, "Zalacznik_PIT_Z", doPit36, true);
  // A document of its own declares the namespace its main return's root would.
  if (!rodzic) {
    // A prefix of "z36" gives "xmlns:z36"; an empty one declares the default namespace.
    const std::string deklaracja = cPrzedrostek.empty() ? std::string("xmlns") : "xmlns:" + cPrzedrostek;
    e.setAtribute(deklaracja, PrzestrzenNazw(doPit36 ? kPrzestrzenZ36 : kPrzestrzenZ36LX));
    // Only the PIT-36 part has the subject, whose elements use these shared types.
    if (doPit36) e.setAtribute("xmlns:etd", PrzestrzenNazw(kPrzestrzenTypow));
  }
  return e;
}

EDeklaracja& EDeklaracjaPitZ::WypelnijWierszeInterfejsu(EDeklaracjaInterfejs&) { return *this; }

// A filer without a PIT/Z for this return is passed over silently; the remark appears only when a
// PIT/Z exists but has no PIT/B beside it.
void DodajPitZDoEDeklaracji(EDeklaracjaWspolne& glowna, int osoba, std::string_view kod) {
  auto* z = dynamic_cast<FormularzZestawienie*>(glowna.oFD->Zestawienie());
  if (!z) return;
  FormularzDane* fd = z->ZnajdzFormularz(osoba, std::string(kKodPitZ), std::nullopt, std::string(kod));
  if (!fd) return;
  if (!MaPitBPitZ(*z, osoba, kod)) {
    glowna.DodajUwage(std::string("Załącznik PIT/Z ") + (osoba == 2 ? "małżonka" : "podatnika") +
                      " nie został dołączony do deklaracji: przyjmuje się go tylko razem z załącznikiem PIT/B.");
    return;
  }
  const bool do36 = kod == "PIT36";
  // The 2 only has to differ from `kDoPit36`.
  glowna.DodajJakoZalacznik(do36 ? "z36" : "z36lx", do36 ? "Zalacznik_PIT_Z" : "", fd, do36 ? kDoPit36 : 2);
}

}  // namespace qv
