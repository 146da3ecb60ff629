#include "edecl/EDeklaracjaSlownik.h"

#include <cstdlib>

#include "platform/core/Tekst.h"
#include "platform/xml/XmlDokument.h"

namespace qv {

namespace {

constexpr const char* kXsd = "http://www.w3.org/2001/XMLSchema";

// The schema's own elements, whatever prefix the file binds to the XSD namespace.
bool JestXsd(const XmlElement& e, std::string_view lokalna) {
  if (e.GetName() == "xsd:" + std::string(lokalna)) return true;
  return e.nazwaLokalna() == lokalna && e.przestrzenNazw() == kXsd;
}

}  // namespace

EDeklaracjaSlownik::EDeklaracjaSlownik(const std::filesystem::path& plik, std::optional<std::vector<std::string>> pomijaj)
    : aPomijaj(std::move(pomijaj)) {
  XmlDokument doc;
  if (doc.load(plik)) PobierzKlucze(doc.GetRootElement());
}

std::string EDeklaracjaSlownik::Pomin(const std::string& tekst) const {
  if (!aPomijaj) return tekst;
  std::string t(Obetnij(WielkieLitery(tekst)));
  for (const auto& s : *aPomijaj) t = std::string(Obetnij(Zamien(t, WielkieLitery(s), " ")));
  return t;
}

std::vector<std::string> EDeklaracjaSlownik::Podziel(const std::string& tekst) const {
  std::vector<std::string> slowa;
  std::string t(Obetnij(Pomin(tekst)));
  while (!t.empty()) {
    auto p = t.find(' ');
    if (p == std::string::npos) {
      slowa.push_back(WielkieLitery(t));
      break;
    }
    slowa.push_back(WielkieLitery(Obetnij(std::string_view(t).substr(0, p))));
    t = std::string(Obetnij(std::string_view(t).substr(p + 1)));
  }
  return slowa;
}

void EDeklaracjaSlownik::PobierzKlucze(const XmlElement& element) {
  if (!element) return;
  for (const XmlElement& d : element.GetChildList()) {
    if (JestXsd(d, "enumeration")) {
      PobierzWartosc(d, d.GetAtribute("value"));
    } else if (d.GetName() == "Wartosc") {
      std::string wartosc = d.GetValue();
      aKrotki.push_back({d.GetAtribute("klucz"), wartosc, Podziel(wartosc)});
    } else {
      PobierzKlucze(d);
    }
  }
}

void EDeklaracjaSlownik::PobierzWartosc(const XmlElement& element, const std::string& klucz) {
  if (!element) return;
  for (const XmlElement& d : element.GetChildList()) {
    if (JestXsd(d, "documentation")) {
      std::string wartosc = d.GetValue();
      aKrotki.push_back({klucz, wartosc, Podziel(wartosc)});
      return;
    }
    PobierzWartosc(d, klucz);
  }
}

std::string EDeklaracjaSlownik::ZnajdzKlucz(const std::string& tekst) const {
  const std::string szukany = WielkieLitery(Obetnij(Pomin(tekst)));
  const std::vector<std::string> slowa = Podziel(szukany);
  if (slowa.empty()) return {};
  const std::string wSzukanym = " " + szukany + " ";
  std::size_t najlepsze = 0;
  std::size_t najmniejszaRoznica = 99;
  std::string wynik;
  for (const auto& k : aKrotki) {
    const std::string porownywana = " " + WielkieLitery(Obetnij(Pomin(k.cWartosc))) + " ";
    std::size_t znalezioneSzukane = 0, znalezioneWpisu = 0;
    for (const auto& w : slowa) znalezioneSzukane += porownywana.find(" " + w + " ") != std::string::npos;
    for (const auto& u : k.aWartosci) znalezioneWpisu += wSzukanym.find(" " + u + " ") != std::string::npos;
    const bool wszystkieSzukane = znalezioneSzukane == slowa.size();
    const bool wszystkieWpisu = znalezioneWpisu == k.aWartosci.size();
    if (wszystkieSzukane && wszystkieWpisu) return k.cKlucz;
    const std::size_t roznica = (slowa.size() - znalezioneSzukane) + (k.aWartosci.size() - znalezioneWpisu);
    if (wszystkieSzukane && najlepsze <= znalezioneSzukane && najmniejszaRoznica > roznica) {
      najlepsze = znalezioneSzukane;
      najmniejszaRoznica = roznica;
      wynik = k.cKlucz;
    }
    if (wszystkieWpisu && najlepsze <= znalezioneWpisu && najmniejszaRoznica > roznica) {
      najlepsze = znalezioneWpisu;
      najmniejszaRoznica = roznica;
      wynik = k.cKlucz;
    }
  }
  return wynik;
}

std::string EDeklaracjaSlownik::ZnajdzWartosc(const std::string& klucz) const {
  for (const auto& k : aKrotki)
    if (k.cKlucz == klucz) return k.cWartosc;
  return {};
}

bool EDeklaracjaSlownik::Zapisz(const std::filesystem::path& plik) const {
  if (aKrotki.empty()) return true;
  XmlDokument doc;
  XmlElement korzen = doc.GetRootElement();
  XmlElement slownik = korzen.addChild(XmlElement::nowy(korzen, "Slownik"));
  for (const auto& k : aKrotki) {
    XmlElement w = slownik.addChild(XmlElement::nowy(slownik, "Wartosc", k.cWartosc));
    w.setAtribute("klucz", k.cKlucz);
  }
  return doc.save(plik);
}

}  // namespace qv
