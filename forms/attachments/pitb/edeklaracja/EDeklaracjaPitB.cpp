#include "forms/attachments/pitb/edeklaracja/EDeklaracjaPitB.h"
#include "forms/edeklaracja/PrzestrzenieNazw.h"

#include <string>
#include <vector>

#include "forms/attachments/pitb/oblicz/PozycjePitB.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

constexpr int kDoPit36 = 1;
// The shared types, of the subject's elements.
constexpr const char* kPrzestrzenTypow = kSciezkaDefinicjeTypy;
// The namespaces of the PIT-36 part and of the PIT-36L part.
constexpr const char* kPrzestrzenZ36 = kSciezkaPitB36;
constexpr const char* kPrzestrzenZ36X = kSciezkaPitB36X;

}  // namespace

EDeklaracjaNaglowek& EDeklaracjaNaglowekPitB::Stworz() {
  cWariantFormularza = std::to_string(kWariantPitB);
  oKodFormularza.emplace().Stworz("PIT/B", "PIT/B (" + cWariantFormularza + ")", {}, {}, "1-0E");
  lCelZlozeniaWymagany = false;
  return EDeklaracjaNaglowek::Stworz();
}

std::unique_ptr<EDeklaracjaNaglowek> EDeklaracjaPitB::NowyNaglowek(const std::optional<std::string>& klasa) {
  if (!klasa || *klasa == "EDeklaracjaNaglowekPitB") return std::make_unique<EDeklaracjaNaglowekPitB>();
  return EDeklaracjaWspolne::NowyNaglowek(klasa);
}

EDeklaracja& EDeklaracjaPitB::Stworz() {
  if (!oNaglowek) {
    oNaglowek = NowyNaglowek(std::nullopt);
    oNaglowek->Stworz();
  }
  // Only the PIT-36 part has a subject (Z36); the PIT-36L part (Z36X) has none.
  if (xParametryTworzenia.value_or(0) == kDoPit36) {
    StworzPodmiot({}, "NIP", false);
    if (oPodmiot) oPodmiot->cRola.clear();
  }

  std::vector<FormularzDane*> kopie;
  if (const auto* z = dynamic_cast<const FormularzZestawienie*>(oFD->Zestawienie()))
    kopie = z->WybierzWszystkie(oFD->nSklada, std::string(kKodPitB), std::nullopt, oFD->cZalacznikDo);

  // B over every copy: the income or the loss of the totals, whatever each copy shows.
  Liczba przychod, koszty;
  for (const FormularzDane* k : kopie) {
    przychod += k->W(7);
    koszty += k->W(8);
  }
  DodajPozycjeKwote2("P_7", przychod, true);
  DodajPozycjeKwote2("P_8", koszty, true);
  if (przychod >= koszty)
    DodajPozycjeKwote2("P_9", przychod - koszty, true);
  else
    DodajPozycjeKwote2("P_10", koszty - przychod, true);

  // C: every named partnership of every copy, in the set's order and block 1 before 2.
  for (const FormularzDane* k : kopie)
    for (int s = 1; s <= 2; ++s) {
      const std::string nazwa(Obetnij(k->Pole(11, s)));
      if (nazwa.empty()) continue;
      DodajZbiornik("P_C").DodajAtrybut("typ", "G");
      DodajPozycje("P_C11", nazwa, true);
      DodajPozycjeUdzial("P_C12", k->WSub(12, s), true);
      DodajPozycje("P_C13", PrzygotujNIP(k->Pole(13, s)));
      for (int p = 14; p <= 17; ++p) DodajPozycjeKwote2("P_C" + std::to_string(p), k->WSub(p, s), true);
      WymaganaTresc(k->Pole(13, s), "NIP w polu PIT/B wymaga uzupełnienia w przypadku spółek posiadających polski NIP.");
      for (int p : {18, 20})
        if (!k->WSub(p, s).zero() || !k->WSub(p + 1, s).zero()) {
          DodajPozycjeKwote2("P_C" + std::to_string(p), k->WSub(p, s), true);
          DodajPozycjeKwote2("P_C" + std::to_string(p + 1), k->WSub(p + 1, s), true);
        }
      ZamknijZbiornik();
    }

  // D to G of copy 1, in the schema's order.
  DodajKwoty2(22, 23, true);
  DodajJednaKwote2Z(24, 25);
  DodajKwoty2(26, std::nullopt, true);
  DodajJednaKwote2Z(27, 28);
  DodajKwoty2(29);
  DodajKwoty2(30, std::nullopt, true);
  DodajKwoty2(34);
  DodajKwoty2(36);
  DodajKwoty2(31, std::nullopt, true);
  DodajKwoty2(35);
  DodajKwoty2(37, 38);
  DodajJednaKwote2Z(32, 33);
  // H as one line.
  DodajPozycje("P_39", UsunZnak(Zamien(oFD->PoleWszystkie(39), "\r", " "), '\n'));
  return EDeklaracja::Stworz();
}

XmlElement EDeklaracjaPitB::StworzXML(const XmlElement& rodzic) {
  const bool doPit36 = xParametryTworzenia.value_or(0) == kDoPit36;
  XmlElement e = StworzXMLZalacznika(rodzic, "Zalacznik_PIT_B", doPit36, true);
  // A document of its own declares the namespace its main return's root would.
  if (!rodzic) {
    const std::string deklaracja = cPrzedrostek.empty() ? std::string("xmlns") : "xmlns:" + cPrzedrostek;
    e.setAtribute(deklaracja, PrzestrzenNazw(doPit36 ? kPrzestrzenZ36 : kPrzestrzenZ36X));
    if (doPit36) e.setAtribute("xmlns:etd", PrzestrzenNazw(kPrzestrzenTypow));
  }
  return e;
}

EDeklaracja& EDeklaracjaPitB::WypelnijWierszeInterfejsu(EDeklaracjaInterfejs&) { return *this; }

}  // namespace qv
