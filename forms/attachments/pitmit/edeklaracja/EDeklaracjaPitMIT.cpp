/*
 * Turns a filer's PIT/MIT copies into the e-declaration attachment in two steps. Stworz collects
 * positions from the data, one P_B container for each complete asset block and then the twelve
 * monthly amounts. StworzXML writes the part out and looks at those containers to decide whether
 * it belongs in the main return, so the positions have to be in place before it runs.
 */
#include "forms/attachments/pitmit/edeklaracja/EDeklaracjaPitMIT.h"
#include "forms/edeklaracja/PrzestrzenieNazw.h"

#include <string>
#include <vector>

#include "edecl/EDeklaracjaPozycja.h"
#include "forms/attachments/pitmit/oblicz/PozycjePitMIT.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

constexpr int kDoPit36 = 1;
constexpr const char* kPrzestrzenZ36 = kSciezkaPitMIT36;
constexpr const char* kPrzestrzenZ36X = kSciezkaPitMIT36X;

// Copy 2, block 3 is named "PIT/MIT nr 2, blok B.3" in the remarks.
std::string Blok(int kopia, int blok) {
  return "PIT/MIT nr " + std::to_string(kopia) + ", blok B." + std::to_string(blok);
}

}  // namespace

EDeklaracjaNaglowek& EDeklaracjaNaglowekPitMIT::Stworz() {
  // The variant comes first because the form code's text is built from it: variant 2 gives "PITMIT
  // (2)".
  cWariantFormularza = std::to_string(kWariantPitMIT);
  oKodFormularza.emplace().Stworz("PIT/MIT", "PITMIT (" + cWariantFormularza + ")", {}, {}, "5-0E");
  lCelZlozeniaWymagany = false;
  return EDeklaracjaNaglowek::Stworz();
}

std::unique_ptr<EDeklaracjaNaglowek> EDeklaracjaPitMIT::NowyNaglowek(const std::optional<std::string>& klasa) {
  // No class name asks for this part's own header; any foreign name is left to the base class.
  if (!klasa || *klasa == "EDeklaracjaNaglowekPitMIT") return std::make_unique<EDeklaracjaNaglowekPitMIT>();
  return EDeklaracjaWspolne::NowyNaglowek(klasa);
}

EDeklaracja& EDeklaracjaPitMIT::Stworz() {
  if (!oNaglowek) {
    oNaglowek = NowyNaglowek(std::nullopt);
    oNaglowek->Stworz();
  }
  // Whatever identifier the filer chose, the part names the filer by the NIP.
  StworzPodmiot({}, "NIP", false);
  if (oPodmiot) oPodmiot->cRola.clear();

  std::vector<FormularzDane*> kopie;
  // Outside a FormularzZestawienie the cast gives null, the list stays empty and the part ends
  // with the remark about having no block.
  if (const auto* z = dynamic_cast<const FormularzZestawienie*>(oFD->Zestawienie()))
    kopie = z->WybierzWszystkie(oFD->nSklada, std::string(kKodPitMIT), std::nullopt, oFD->cZalacznikDo);

  // B: the blocks of every copy, in the set's order and block 1 to 5 within a copy.
  int blokow = 0;
  for (const FormularzDane* k : kopie)
    for (int s = 1; s <= kBlokowPitMIT; ++s) {
      const std::string nazwa(Obetnij(k->Pole(9, s)));
      // A block with neither name nor number is simply unused and passes without a remark. One
      // filled by half goes on to the two checks below, which report it.
      if (nazwa.empty() && Pusty(k->Pole(10, s))) continue;
      const int nr = k->nZalacznikNr.value_or(1);
      if (nazwa.empty()) {
        DodajUwage(Blok(nr, s) + ": brak nazwy środka trwałego; blok nie został ujęty w e-deklaracji.");
        continue;
      }
      if (k->WSub(10, s) <= Liczba()) {
        DodajUwage(Blok(nr, s) + ": liczba środków trwałych musi być większa od zera; blok nie został ujęty w "
                                 "e-deklaracji.");
        continue;
      }
      // The container is opened only after both checks, since MaBlok takes its mere presence as
      // proof of a complete block. Both positions are added before it is closed.
      DodajZbiornik("P_B").DodajAtrybut("typ", "G");
      DodajPozycje("P_B9", nazwa, true);
      DodajPozycjeKwote2Nieujemna("P_B10", k->WSub(10, s), true);
      ZamknijZbiornik();
      ++blokow;
    }
  if (blokow == 0)
    DodajUwage("PIT/MIT nie ma żadnego wypełnionego bloku części B (nazwa i liczba środków trwałych większa od "
               "zera): załącznik PIT/MIT nie został dołączony do e-deklaracji.");

  // C: the monthly bases of copy 1.
  for (int p = 11; p <= 22; ++p) DodajPozycjeKwoteCNieujemna(Nazwa(p), oFD->W(p));
  return EDeklaracja::Stworz();
}

// The demand for a block holds only under a parent. Written on its own, the part appears even
// without blocks and declares its namespace itself.
XmlElement EDeklaracjaPitMIT::StworzXML(const XmlElement& rodzic) {
  // The schema wants at least one block: without any the main return goes without the part.
  if (rodzic && !MaBlok()) return XmlElement();
  // An absent parameter reads as 0, so only an explicit 1 selects the PIT-36 namespace.
  const bool doPit36 = xParametryTworzenia.value_or(0) == kDoPit36;
  XmlElement e = StworzXMLZalacznika(rodzic, "Zalacznik_PIT_MIT", doPit36, true);
  if (!rodzic) DeklarujPrzestrzenZalacznika(e, cPrzedrostek, doPit36 ? kPrzestrzenZ36 : kPrzestrzenZ36X, doPit36);
  return e;
}

// Stworz opens containers for complete blocks alone, so the first one found settles the answer
// without looking inside.
bool EDeklaracjaPitMIT::MaBlok() const {
  for (const auto& p : aPozycje)
    if (dynamic_cast<const EDeklaracjaPozycjaZbiornik*>(p.get())) return true;
  return false;
}

EDeklaracja& EDeklaracjaPitMIT::WypelnijWierszeInterfejsu(EDeklaracjaInterfejs&) { return *this; }

}  // namespace qv
