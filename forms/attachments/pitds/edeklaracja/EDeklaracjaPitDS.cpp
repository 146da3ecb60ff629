#include "forms/attachments/pitds/edeklaracja/EDeklaracjaPitDS.h"
#include "forms/edeklaracja/PrzestrzenieNazw.h"

#include <array>
#include <string>
#include <vector>

#include "forms/attachments/pitds/oblicz/DzialyPitDS.h"
#include "forms/attachments/pitds/oblicz/ObliczPitDS.h"
#include "forms/attachments/pitds/oblicz/PozycjePitDS.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

constexpr int kDoPit36 = 1;
// The shared types, of the subject's elements.
constexpr const char* kPrzestrzenTypow = kSciezkaDefinicjeTypy;
// The namespaces of the PIT-36 part and of the PIT-36L part.
constexpr const char* kPrzestrzenZ36 = kSciezkaPitDS36;
constexpr const char* kPrzestrzenZ36L = kSciezkaPitDS36L;

std::string Element(const char* przedrostek, int pozycja) { return przedrostek + std::to_string(pozycja); }

}  // namespace

EDeklaracjaNaglowek& EDeklaracjaNaglowekPitDS::Stworz() {
  cWariantFormularza = std::to_string(kWariantPitDS);
  oKodFormularza.emplace().Stworz("PIT/DS", "PIT/DS (" + cWariantFormularza + ")", {}, {}, "2-0E");
  lCelZlozeniaWymagany = false;
  return EDeklaracjaNaglowek::Stworz();
}

std::unique_ptr<EDeklaracjaNaglowek> EDeklaracjaPitDS::NowyNaglowek(const std::optional<std::string>& klasa) {
  if (!klasa || *klasa == "EDeklaracjaNaglowekPitDS") return std::make_unique<EDeklaracjaNaglowekPitDS>();
  return EDeklaracjaWspolne::NowyNaglowek(klasa);
}

void EDeklaracjaPitDS::DodajWiersz(const FormularzDane& k, int w, bool czescC) {
  // B: place, kind, number, size, revenue, costs, income; C adds the share after the size and
  // the taxpayer's parts after each total.
  const int p0 = czescC ? 14 : 7, pOst = czescC ? 24 : 13;
  const char* e = czescC ? "P_C" : "P_B";
  bool cos = false;
  for (int p = p0; p <= p0 + 2; ++p) cos = cos || !Pusty(k.Pole(p, w));
  for (int p = p0 + 3; p <= pOst; ++p) cos = cos || !k.WSub(p, w).zero();
  if (!cos) return;

  // The schema takes only a branch of the official list, a size above 0 and (in C) a share
  // above 0: such a row is not written, and the remark sends the user back to it.
  const std::string dzial(Obetnij(k.Pole(p0 + 2, w)));
  const Liczba rozmiar = k.WSub(p0 + 3, w).zaokraglij(0);
  std::vector<std::string> bledy;
  if (!JestDzialemPitDS(dzial))
    bledy.push_back(dzial.empty() ? "brak numeru działu" : "numer działu \"" + dzial + "\" spoza wykazu działów");
  if (rozmiar <= Liczba(0)) bledy.emplace_back("rozmiar działu musi być większy od zera");
  if (czescC && k.WSub(18, w) <= Liczba(0)) bledy.emplace_back("udział podatnika musi być większy od zera");
  if (!bledy.empty()) {
    std::string uwaga = "PIT/DS nr " + std::to_string(k.nZalacznikNr.value_or(1)) + ", część " +
                        (czescC ? "C." : "B.") + std::to_string(w) + ": ";
    for (std::size_t i = 0; i < bledy.size(); ++i) uwaga += (i ? ", " : "") + bledy[i];
    DodajUwage(uwaga + ". Dział nie został ujęty w e-deklaracji; popraw go w załączniku.");
    return;
  }

  DodajZbiornik(e).DodajAtrybut("typ", "G");
  for (int p = p0; p <= p0 + 2; ++p) DodajPozycje(Element(e, p), std::string(Obetnij(k.Pole(p, w))), true);
  DodajPozycjeKwoteC(Element(e, p0 + 3), k.WSub(p0 + 3, w), true);
  int p = p0 + 4;
  if (czescC) DodajPozycjeUdzial(Element(e, p++), k.WSub(18, w), true);
  // The amounts: those of revenue and costs only when non-zero, the income or loss always.
  const int dochody = czescC ? 23 : 13;
  for (; p < dochody; ++p) DodajPozycjeKwote2(Element(e, p), k.WSub(p, w));
  for (; p <= pOst; ++p) DodajPozycjeKwote2(Element(e, p), k.WSub(p, w), true);
  ZamknijZbiornik();
}

EDeklaracja& EDeklaracjaPitDS::Stworz() {
  if (!oNaglowek) {
    oNaglowek = NowyNaglowek(std::nullopt);
    oNaglowek->Stworz();
  }
  StworzPodmiot({}, "NIP", false);
  if (oPodmiot) oPodmiot->cRola.clear();

  auto* z = dynamic_cast<FormularzZestawienie*>(oFD->Zestawienie());
  const int kto = oFD->nSklada.value_or(1);
  const std::string kod = oFD->cZalacznikDo.value_or("");
  // The schema's sequence holds every part B row before any part C row: the rows of all the
  // copies are gathered part by part, copy after copy within each part.
  if (z) {
    const std::vector<FormularzDane*> kopie = KopiePitDS(*z, kto, kod);
    for (const bool czescC : {false, true})
      for (const FormularzDane* k : kopie)
        for (int w = 1; w <= kWierszyPitDS; ++w) DodajWiersz(*k, w, czescC);
  }
  // D from the copies themselves, not from what copy 1 last stored.
  const std::array<Liczba, 4> d = z ? OBLICZSUMYPITDS(*z, kto, kod) : std::array<Liczba, 4>{};
  DodajPozycjeKwote2("P_25", d[0], true);
  DodajPozycjeKwote2("P_26", d[1], true);
  if (!d[3].zero())
    DodajPozycjeKwote2("P_28", d[3], true);
  else
    DodajPozycjeKwote2("P_27", d[2], true);
  return EDeklaracja::Stworz();
}

XmlElement EDeklaracjaPitDS::StworzXML(const XmlElement& rodzic) {
  const bool doPit36 = xParametryTworzenia.value_or(0) == kDoPit36;
  XmlElement e = StworzXMLZalacznika(rodzic, "Zalacznik_PIT_DS", doPit36, true);
  // A document of its own declares the namespace its main return's root would.
  if (!rodzic) {
    const std::string deklaracja = cPrzedrostek.empty() ? std::string("xmlns") : "xmlns:" + cPrzedrostek;
    e.setAtribute(deklaracja, PrzestrzenNazw(doPit36 ? kPrzestrzenZ36 : kPrzestrzenZ36L));
    if (doPit36) e.setAtribute("xmlns:etd", PrzestrzenNazw(kPrzestrzenTypow));
  }
  return e;
}

EDeklaracja& EDeklaracjaPitDS::WypelnijWierszeInterfejsu(EDeklaracjaInterfejs&) { return *this; }

}  // namespace qv
