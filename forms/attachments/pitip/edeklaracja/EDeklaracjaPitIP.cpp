#include "forms/attachments/pitip/edeklaracja/EDeklaracjaPitIP.h"
#include "forms/edeklaracja/PrzestrzenieNazw.h"

#include <string>

#include "forms/attachments/pitip/oblicz/PozycjePitIP.h"
#include "forms/engine/dane/FormularzDane.h"

namespace qv {

namespace {

// The shared types, of the subject's elements.
constexpr const char* kPrzestrzenTypow = kSciezkaDefinicjeTypy;
// The namespaces of the PIT-36 part and of the PIT-36L part.
constexpr const char* kPrzestrzenZ36 = kSciezkaPitIP36;
constexpr const char* kPrzestrzenZ36X = kSciezkaPitIP36X;

bool DoPit36(const FormularzDane& fd) { return fd.cZalacznikDo.value_or("") == "PIT36"; }

bool RokZwolnienia(const Liczba& rok) {
  return rok.calkowita() && rok >= Liczba(EDeklaracjaPitIp::kPierwszyRokZwolnienia) &&
         rok <= Liczba(EDeklaracjaPitIp::kOstatniRokZwolnienia);
}

}  // namespace

EDeklaracjaNaglowek& EDeklaracjaNaglowekPitIp::Stworz() {
  cWariantFormularza = std::to_string(kWariantPitIP);
  oKodFormularza.emplace().Stworz("PIT/IP", "PIT/IP (" + cWariantFormularza + ")", {}, {}, "1-0E");
  lCelZlozeniaWymagany = false;
  return EDeklaracjaNaglowek::Stworz();
}

std::unique_ptr<EDeklaracjaNaglowek> EDeklaracjaPitIp::NowyNaglowek(const std::optional<std::string>& klasa) {
  if (!klasa || *klasa == "EDeklaracjaNaglowekPitIp") return std::make_unique<EDeklaracjaNaglowekPitIp>();
  return EDeklaracjaWspolne::NowyNaglowek(klasa);
}

EDeklaracja& EDeklaracjaPitIp::Stworz() {
  oNaglowek = NowyNaglowek(std::nullopt);
  oNaglowek->Stworz();
  const FormularzDane& fd = *oFD;
  const bool doPit36 = DoPit36(fd);
  if (doPit36) {
    StworzPodmiot({}, "NIP", false);
    if (oPodmiot) oPodmiot->cRola.clear();
    // The part of PIT-36 names its filer by the NIP only, never by the PESEL.
    WymaganaTresc(1, "NIP w załączniku PIT/IP wymaga uzupełnienia: załącznik wskazuje podatnika tylko przez NIP.");
  }

  for (int p = 6; p <= 14; ++p) DodajPozycjeKwoteCNieujemna(Nazwa(p), fd.W(p));
  DodajPozycjeWybor("P_15", fd.W(15));
  for (int p = 16; p <= 22; ++p) DodajPozycjeKwote2Nieujemna(Nazwa(p), fd.W(p), true);
  for (int p = 23; p <= 24; ++p) DodajPozycjeKwote2Nieujemna(Nazwa(p), fd.W(p));
  // D.2 is one group in the schema: the year (from 2018), the 20 % of that year's income and
  // then at most one of the loss or the income after the add-back; neither of those stands
  // outside it. A group without a year the schema takes is left out, and the user told why.
  if (!fd.W(25).zero() || !fd.W(26).zero()) {
    if (RokZwolnienia(fd.W(25))) {
      DodajPozycjeRok("P_25", fd.W(25), true);
      DodajPozycjeKwote2Nieujemna("P_26", fd.W(26), true);
      for (int p = 27; p <= 28; ++p) DodajPozycjeKwote2Nieujemna(Nazwa(p), fd.W(p));
    } else {
      DodajUwage("PIT/IP: w poz. 25 należy wpisać rok zwolnienia (od " + std::to_string(kPierwszyRokZwolnienia) +
                 " r.); bez niego część D.2 (poz. 25-28) pominięto w e-deklaracji.");
    }
  }
  DodajPozycjeKwoteCNieujemna("P_29", fd.W(29), true);
  for (int p = 30; p <= 34; ++p) DodajPozycjeKwote2Nieujemna(Nazwa(p), fd.W(p));
  DodajPozycjeKwote2Nieujemna("P_35", fd.W(35), true);
  for (int p = 36; p <= 37; ++p) DodajPozycjeKwote2Nieujemna(Nazwa(p), fd.W(p));
  DodajPozycjeKwote2Nieujemna("P_38", fd.W(38), true);
  DodajPozycjeKwote2Nieujemna("P_39", fd.W(39));
  DodajPozycjeKwoteCNieujemna("P_40", fd.W(40), true);
  DodajPozycjeKwoteCNieujemna("P_41", fd.W(41), true);
  for (int p = 42; p <= 43; ++p) DodajPozycjeKwote2Nieujemna(Nazwa(p), fd.W(p));
  DodajPozycjeKwoteCNieujemna("P_44", fd.W(44), true);

  EDeklaracja::Stworz();
  // The schema of the PIT-36L part has no subject; the root class supplies one when none is.
  if (!doPit36) oPodmiot.reset();
  return *this;
}

XmlElement EDeklaracjaPitIp::StworzXML(const XmlElement& rodzic) {
  const bool doPit36 = DoPit36(*oFD);
  XmlElement e = StworzXMLZalacznika(rodzic, "Zalacznik_PIT_IP", true, true);
  // A document of its own declares the namespace its main return's root would.
  if (!rodzic) {
    const std::string deklaracja = cPrzedrostek.empty() ? std::string("xmlns") : "xmlns:" + cPrzedrostek;
    e.setAtribute(deklaracja, PrzestrzenNazw(doPit36 ? kPrzestrzenZ36 : kPrzestrzenZ36X));
    if (doPit36) e.setAtribute("xmlns:etd", PrzestrzenNazw(kPrzestrzenTypow));
  }
  return e;
}

EDeklaracja& EDeklaracjaPitIp::WypelnijWierszeInterfejsu(EDeklaracjaInterfejs&) { return *this; }

}  // namespace qv
