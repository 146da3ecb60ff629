#include "forms/attachments/pitbr/edeklaracja/EDeklaracjaPitBR.h"
#include "forms/edeklaracja/PrzestrzenieNazw.h"

#include <string>
#include <vector>

#include "forms/attachments/pitbr/oblicz/PozycjePitBR.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

constexpr int kDoPit36 = 1;
// The shared types, of the subject's elements.
constexpr const char* kPrzestrzenTypow = kSciezkaDefinicjeTypy;
constexpr const char* kPrzestrzenZ36 = kSciezkaPitBR36;
constexpr const char* kPrzestrzenZ36X = kSciezkaPitBR36X;
// The earliest year of costs the schema takes.
const Liczba kPierwszyRok(2017);
// The earliest day of the research centre's status the schema takes.
constexpr const char* kPierwszyDzienStatusu = "2023-01-01";

}  // namespace

EDeklaracjaNaglowek& EDeklaracjaNaglowekPitBR::Stworz() {
  cWariantFormularza = std::to_string(kWariantPitBR);
  oKodFormularza.emplace().Stworz("PIT/BR", "PITBR (" + cWariantFormularza + ")", {}, {}, "1-0E");
  lCelZlozeniaWymagany = false;
  return EDeklaracjaNaglowek::Stworz();
}

std::unique_ptr<EDeklaracjaNaglowek> EDeklaracjaPitBR::NowyNaglowek(const std::optional<std::string>& klasa) {
  if (!klasa || *klasa == "EDeklaracjaNaglowekPitBR") return std::make_unique<EDeklaracjaNaglowekPitBR>();
  return EDeklaracjaWspolne::NowyNaglowek(klasa);
}

EDeklaracja& EDeklaracjaPitBR::Stworz() {
  if (!oNaglowek) {
    oNaglowek = NowyNaglowek(std::nullopt);
    oNaglowek->Stworz();
  }
  StworzPodmiot({}, "NIP", false);
  if (oPodmiot) oPodmiot->cRola.clear();
  const FormularzDane& fd = *oFD;

  DodajPozycjeWybor2("P_9", fd.W(9));
  if (fd.W(9) == Liczba(1)) {
    const std::string od = PrzygotujDate(fd.Pole(10)), doDnia = PrzygotujDate(fd.Pole(11));
    // The two dates stand or fall together in the schema: a day before its first (a typo, the
    // status period lies in the tax year) leaves both out, said, instead of a refused document.
    const auto zaWczesnie = [](const std::string& d) { return !d.empty() && d < kPierwszyDzienStatusu; };
    if (zaWczesnie(od) || zaWczesnie(doDnia)) {
      DodajUwage(std::string("PIT/BR: okres statusu centrum badawczo-rozwojowego (poz. 10 i 11) nie został wykazany w "
                             "deklaracji, bo data jest wcześniejsza niż ") +
                 kPierwszyDzienStatusu + ".");
    } else {
      DodajPozycje("P_10", od, true);
      DodajPozycje("P_11", doDnia, true);
    }
  }
  DodajPozycjeWybor2("P_12", fd.W(12));
  DodajKwoty2(13, 32);
  if (CzyJestJakasKwota(33, 37)) {
    DodajKwoty2(33, 36);
    DodajKwoty2(37, std::nullopt, true);
  }
  DodajKwoty2(38, 39);
  for (int rok = 40; rok <= 62; rok += 2) {
    if (fd.W(rok).zero() && fd.W(rok + 1).zero()) continue;
    // The schema takes no year before its first: such an amount is left out and said.
    if (fd.W(rok) < kPierwszyRok) {
      DodajUwage("PIT/BR: kwota z poz. " + std::to_string(rok + 1) + " nie została wykazana w deklaracji, bo rok w poz. " +
                 std::to_string(rok) + " nie jest wpisany lub jest wcześniejszy niż " + kPierwszyRok.tekst() + ".");
      continue;
    }
    DodajPozycjeRok(Nazwa(rok), fd.W(rok), true);
    DodajPozycjeKwote2(Nazwa(rok + 1), fd.W(rok + 1), true);
  }
  DodajKwoty2(64, std::nullopt, true);
  DodajKwoty2(65);
  DodajKwoty2(66, std::nullopt, true);
  DodajKwoty2(67);
  DodajKwoty2(68, 71);
  const bool spolka = !Pusty(fd.Pole(72));
  if (spolka) {
    DodajPozycje("P_72", std::string(Obetnij(fd.PoleWszystkie(72))), true);
    DodajPozycje("P_73", PrzygotujNIP(fd.Pole(73)), true);
    DodajPozycjeWybor2("P_74", fd.W(74));
    DodajKwoty2(75, 78);
  } else if (CzyJestJakasKwota(75, 78)) {
    // The schema takes the partnership's deductions only with the partnership.
    DodajUwage("PIT/BR: odliczenia spółki (poz. 75-78) bez nazwy spółki (poz. 72) nie zostały wykazane w deklaracji.");
  }
  DodajPozycjeWybor2("P_79", fd.W(79));
  DodajPozycjeWybor2("P_80", fd.W(80));
  DodajPozycjeWybor("P_81_1", fd.WSub(81, 1));
  DodajPozycjeWybor("P_81_2", fd.WSub(81, 2));
  if (fd.WSub(81, 1) == Liczba(1) || fd.WSub(81, 2) == Liczba(1)) DodajJednostki();
  return EDeklaracja::Stworz();
}

// The scientific units of every copy of the filer's for the return, in the set's order, each
// block that holds any text.
void EDeklaracjaPitBR::DodajJednostki() {
  const auto* z = dynamic_cast<const FormularzZestawienie*>(oFD->Zestawienie());
  if (!z) return;
  for (const FormularzDane* k : z->WybierzWszystkie(oFD->nSklada, std::string(kKodPitBR), std::nullopt, oFD->cZalacznikDo))
    for (int u = 1; u <= kJednostekPitBR; ++u) {
      bool cos = false;
      for (int p = 82; p <= 91; ++p) cos = cos || !Pusty(k->Pole(p, u));
      if (!cos) continue;
      auto tekst = [&](int p) { return std::string(Obetnij(k->Pole(p, u))); };
      DodajZbiornik("P_F").DodajAtrybut("typ", "G");
      DodajPozycje("P_F82", tekst(82), true);
      DodajPozycje("P_F83A", KodKrajuDoDokumentu(tekst(83), "jednostka " + std::to_string(u) + ", poz. 83"), true);
      for (int p = 84; p <= 89; ++p) DodajPozycje("P_F" + std::to_string(p), tekst(p));
      DodajPozycje("P_F90", tekst(90), true);
      DodajPozycje("P_F91", tekst(91));
      ZamknijZbiornik();
    }
}

XmlElement EDeklaracjaPitBR::StworzXML(const XmlElement& rodzic) {
  const bool doPit36 = xParametryTworzenia.value_or(0) == kDoPit36;
  XmlElement e = StworzXMLZalacznika(rodzic, "Zalacznik_PIT_BR", doPit36, true);
  if (!rodzic) {
    const std::string deklaracja = cPrzedrostek.empty() ? std::string("xmlns") : "xmlns:" + cPrzedrostek;
    e.setAtribute(deklaracja, PrzestrzenNazw(doPit36 ? kPrzestrzenZ36 : kPrzestrzenZ36X));
    if (doPit36) e.setAtribute("xmlns:etd", PrzestrzenNazw(kPrzestrzenTypow));
  }
  return e;
}

EDeklaracja& EDeklaracjaPitBR::WypelnijWierszeInterfejsu(EDeklaracjaInterfejs&) { return *this; }

}  // namespace qv
