#include "edecl/wysylka/PotwierdzenieUPO.h"

#include <libxml/tree.h>

#include <algorithm>
#include <cctype>

#include "edecl/EDeklaracjaWysylka.h"
#include "edecl/wysylka/DokumentXml.h"
#include "platform/core/Base64.h"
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

// The gateway quotes the MD5 as hex; a receipt quoting it in Base64 is accepted as well.
bool TenSamSkrot(const std::string& zUpo, std::string_view skrotHex) {
  const std::string s(Obetnij(zUpo));
  const std::string hex = Wielkie(std::string(Obetnij(skrotHex)));
  if (s.empty() || hex.size() != 32) return false;
  if (Wielkie(s) == hex) return true;
  std::string surowy;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    auto cyfra = [](char c) { return c <= '9' ? c - '0' : c - 'A' + 10; };
    if (!std::isxdigit(static_cast<unsigned char>(hex[i])) || !std::isxdigit(static_cast<unsigned char>(hex[i + 1]))) return false;
    surowy += static_cast<char>(cyfra(hex[i]) * 16 + cyfra(hex[i + 1]));
  }
  return s == KodujBase64(surowy);
}

}  // namespace

ZgodnoscUPO SprawdzUPO(const PotwierdzenieUPO& upo, std::string_view numerReferencyjny, std::string_view wyslane) {
  return SprawdzUPOSkrotem(upo, numerReferencyjny, SkrotMD5(wyslane));
}

ZgodnoscUPO SprawdzUPOSkrotem(const PotwierdzenieUPO& upo, std::string_view numerReferencyjny, std::string_view skrotMD5) {
  if (!upo.czytelne()) return ZgodnoscUPO::Nieczytelne;
  if (!TenSamSkrot(upo.SkrotZlozonejStruktury(), skrotMD5)) return ZgodnoscUPO::InnySkrot;
  const std::string numer = upo.NumerReferencyjny();
  if (numer.empty() || LiczbaZnakow(numer) > kMaksZnakowNumeruReferencyjnego) return ZgodnoscUPO::BezNumeru;
  if (numer != Obetnij(numerReferencyjny)) return ZgodnoscUPO::InnyNumer;
  return ZgodnoscUPO::Zgodne;
}

}  // namespace qv
