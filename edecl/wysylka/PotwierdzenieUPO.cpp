#include "edecl/wysylka/PotwierdzenieUPO.h"

#include <libxml/tree.h>

#include <algorithm>
#include <cctype>

#include "edecl/EDeklaracjaWysylka.h"
#include "edecl/wysylka/DokumentXml.h"
#include "platform/core/Tekst.h"
#include "platform/net/KopertaSoap.h"

namespace qv {

PotwierdzenieUPO PotwierdzenieUPO::Czytaj(std::string_view upo) {
  PotwierdzenieUPO p;
  if (Obetnij(upo).empty()) return p;
  auto d = DokumentXml::Czytaj(upo);
  if (!d) return p;
  auto wezly = d->Wybierz("//*[local-name()='Potwierdzenie']");
  if (wezly.empty()) return p;
  xmlNodePtr potw = wezly.front();
  p.czytelne_ = true;
  for (xmlNodePtr c = potw->children; c; c = c->next) {
    if (c->type != XML_ELEMENT_NODE) continue;
    const std::string nazwa = reinterpret_cast<const char*>(c->name);
    if (!p.pola_.contains(nazwa)) p.pola_[nazwa] = TekstWezla(c);
    if (nazwa == "Blad") p.bledy_.push_back(std::string(Obetnij(TekstWezla(c))));
  }
  if (xmlChar* w = xmlGetProp(potw, reinterpret_cast<const xmlChar*>("wersjaSchemy"))) {
    const std::string wersja = reinterpret_cast<const char*>(w);
    xmlFree(w);
    if (!wersja.empty()) p.wersja_ = wersja.substr(0, 1);
  }
  p.czasPodpisu_ = d->Wartosc("//*[local-name()='SigningTime']");
  return p;
}

std::string PotwierdzenieUPO::Pole(const std::string& nazwa) const {
  auto it = pola_.find(nazwa);
  return it == pola_.end() ? std::string() : it->second;
}

bool PotwierdzenieUPO::Przyjeto() const {
  const std::string_view w = Obetnij(Pole("Przyjeto"));
  return w == "true" || w == "1";
}

std::string PotwierdzenieUPO::NumerReferencyjny() const { return std::string(Obetnij(Pole("NumerReferencyjny"))); }

std::string PotwierdzenieUPO::SkrotZlozonejStruktury() const {
  return BezNawiasow(std::string(Obetnij(Pole("SkrotZlozonejStruktury"))));
}

std::string BezNawiasow(std::string s) {
  if (!s.empty() && s.front() == '[') s.erase(0, 1);
  if (!s.empty() && s.back() == ']') s.pop_back();
  return s;
}

std::string SkrotMD5(std::string_view bajty) { return SkrotDokumentuMD5(bajty); }

namespace {

std::string Wielkie(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

bool Hex32(const std::string& s) {
  return s.size() == 32 && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

}  // namespace

bool SkrotZgodny(std::string_view skrotZUpo, std::string_view skrotMD5) {
  const std::string zUpo = Wielkie(std::string(Obetnij(BezNawiasow(std::string(Obetnij(skrotZUpo))))));
  const std::string wyslany = Wielkie(std::string(Obetnij(skrotMD5)));
  return Hex32(zUpo) && zUpo == wyslany;
}

ZgodnoscUPO SprawdzUPO(const PotwierdzenieUPO& upo, std::string_view numerReferencyjny, std::string_view wyslane) {
  return SprawdzUPOSkrotem(upo, numerReferencyjny, SkrotMD5(wyslane));
}

ZgodnoscUPO SprawdzUPOSkrotem(const PotwierdzenieUPO& upo, std::string_view numerReferencyjny, std::string_view skrotMD5) {
  if (!upo.czytelne()) return ZgodnoscUPO::Nieczytelne;
  if (!SkrotZgodny(upo.SkrotZlozonejStruktury(), skrotMD5)) return ZgodnoscUPO::InnySkrot;
  const std::string numer = upo.NumerReferencyjny();
  if (numer.empty() || LiczbaZnakow(numer) > kMaksZnakowNumeruReferencyjnego) return ZgodnoscUPO::BezNumeru;
  if (numer != Obetnij(numerReferencyjny)) return ZgodnoscUPO::InnyNumer;
  return ZgodnoscUPO::Zgodne;
}

OcenaUPO OcenUPO(std::string_view upo, std::string_view numerReferencyjny, std::string_view skrotMD5,
                 const std::filesystem::path& wystawcy) {
  OcenaUPO o;
  o.upo = PotwierdzenieUPO::Czytaj(upo);
  o.podpis = WeryfikujPodpisUPO(upo, wystawcy);
  const bool zWysylka = !Obetnij(skrotMD5).empty();
  o.zgodnosc = zWysylka ? SprawdzUPOSkrotem(o.upo, numerReferencyjny, skrotMD5)
                        : (o.upo.czytelne() ? ZgodnoscUPO::Zgodne : ZgodnoscUPO::Nieczytelne);
  if (!o.podpis.wazny) {
    o.powod = std::string(kUpoBezPodpisu) + ": " + o.podpis.blad;
  } else if (o.zgodnosc == ZgodnoscUPO::Nieczytelne) {
    o.powod = "UPO nie zawiera potwierdzenia (elementu Potwierdzenie).";
  } else if (o.zgodnosc == ZgodnoscUPO::BezNumeru) {
    o.powod = "UPO nie podaje numeru referencyjnego wysłanego dokumentu.";
  } else if (o.zgodnosc == ZgodnoscUPO::InnySkrot) {
    o.powod = "UPO nie potwierdza wysłanego dokumentu: skrót dokumentu w UPO różni się od skrótu wysłanego dokumentu.";
  } else if (!o.upo.Przyjeto()) {
    o.stan = kBladPrzetwarzania;
    o.powod = "Według UPO system e-Deklaracji nie przyjął dokumentu (Przyjeto: " +
              (Obetnij(o.upo.Pole("Przyjeto")).empty() ? std::string("brak") : std::string(Obetnij(o.upo.Pole("Przyjeto")))) +
              ").";
    std::string bledy;
    for (const std::string& b : o.upo.Bledy())
      if (!b.empty()) bledy += (bledy.empty() ? "" : "; ") + b;
    if (!bledy.empty()) o.powod += " Błędy: " + bledy + (bledy.back() == '.' ? "" : ".");
  } else {
    o.stan = kPotwierdzona;
  }
  return o;
}

}  // namespace qv
