#include "edecl/wysylka/PotwierdzenieUPO.h"

#include <libxml/tree.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <mutex>

#include "edecl/EDeklaracja.h"
#include "edecl/EDeklaracjaWysylka.h"
#include "edecl/OpisBleduSchematu.h"
#include "edecl/wysylka/DokumentXml.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/Pliki.h"
#include "platform/core/Tekst.h"
#include "platform/net/KopertaSoap.h"
#include "platform/settings/CzynnosciProgramu.h"
#include "platform/xml/XmlDokument.h"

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
  // The element on its own, for the schema check (the receipt comes inside its signature).
  if (xmlDocPtr sam = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"))) {
    xmlNodePtr kopia = xmlDocCopyNode(potw, sam, 1);
    if (kopia) {
      xmlDocSetRootElement(sam, kopia);
      xmlReconciliateNs(sam, kopia);
      xmlChar* bufor = nullptr;
      int dl = 0;
      xmlDocDumpMemoryEnc(sam, &bufor, &dl, "UTF-8");
      if (bufor) p.element_.assign(reinterpret_cast<const char*>(bufor), static_cast<std::size_t>(dl));
      xmlFree(bufor);
    }
    xmlFreeDoc(sam);
  }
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
  // The field's text is held here: a view of what Pole returns would outlive it.
  const std::string pole = Pole("Przyjeto");
  const std::string_view w = Obetnij(pole);
  return w == "true" || w == "1";
}

std::optional<std::string> PotwierdzenieUPO::BladSchematu() const {
  if (!czytelne_) return "UPO nie zawiera elementu Potwierdzenie.";
  const std::filesystem::path schemat = EDeklaracja::KatalogSchematow() / "UPO_6_0.xsd";
  std::error_code e;
  if (!std::filesystem::exists(schemat, e)) return std::nullopt;
  XmlDokument d;
  if (!d.wczytajTekst(element_)) return "UPO nie daje się odczytać: " + d.ostatniBlad();
  const WynikWalidacji w = d.sprawdzSchemat(schemat);
  if (w.stan == WynikWalidacji::Stan::NieMoznaSprawdzic) return std::nullopt;
  if (w.zgodny()) return std::string();
  if (w.bledy.empty()) return std::string("niezgodne ze schematem");
  // Said in Polish; libxml2's own words stay in the trace.
  DIAGNOSTYKA().trace("UPO niezgodne ze schematem", w.bledy.front());
  return OpisBleduSchematu(std::string(Obetnij(w.bledy.front())), "UPO");
}

std::optional<std::time_t> PotwierdzenieUPO::CzasWlasny() const {
  if (auto t = CzasXsd(czasPodpisu_)) return t;
  return CzasXsd(Pole("DataWplyniecia"));
}

namespace {

// A UTC date and time given by its fields, as seconds since 1970.
std::time_t CzasZPol(int rok, int miesiac, int dzien, int godzina, int minuta, int sekunda) {
  std::tm tm{};
  tm.tm_year = rok - 1900;
  tm.tm_mon = miesiac - 1;
  tm.tm_mday = dzien;
  tm.tm_hour = godzina;
  tm.tm_min = minuta;
  tm.tm_sec = sekunda;
  return timegm(&tm);
}

}  // namespace

namespace {
std::atomic<std::time_t (*)()> ZEGAR{nullptr};
}  // namespace

std::time_t TerazDlaUPO() {
  const auto z = ZEGAR.load();
  return z ? z() : std::time(nullptr);
}

void UstawZegarUPO(std::time_t (*zegar)()) { ZEGAR.store(zegar); }

std::optional<std::time_t> CzasXsd(std::string_view tekst) {
  const std::string t(Obetnij(tekst));
  int r = 0, mi = 0, d = 0, g = 0, m = 0, s = 0, n = 0;
  if (std::sscanf(t.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &r, &mi, &d, &g, &m, &s, &n) != 6 || n != 19) return std::nullopt;
  if (mi < 1 || mi > 12 || d < 1 || d > 31 || g > 24 || m > 59 || s > 60) return std::nullopt;
  std::size_t i = 19;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
  }
  long przesuniecie = 0;
  if (i < t.size() && t[i] == 'Z') {
    ++i;
  } else if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    int pg = 0, pm = 0, k = 0;
    if (std::sscanf(t.c_str() + i + 1, "%2d:%2d%n", &pg, &pm, &k) != 2 || k != 5) return std::nullopt;
    przesuniecie = (t[i] == '-' ? -1 : 1) * (pg * 3600L + pm * 60L);
    i += 6;
  }
  if (i != t.size()) return std::nullopt;
  return CzasZPol(r, mi, d, g, m, s) - przesuniecie;
}

std::string CzasUtc(std::time_t t) {
  std::tm u{};
  gmtime_r(&t, &u);
  char b[32];
  std::strftime(b, sizeof b, "%Y-%m-%dT%H:%M:%SZ", &u);
  return b;
}

std::string CzasDoPokazania(std::string_view czasUtc) {
  const auto t = CzasXsd(czasUtc);
  if (!t) return std::string(czasUtc);
  std::tm u{};
  gmtime_r(&*t, &u);
  char b[40];
  std::strftime(b, sizeof b, "%d.%m.%Y %H:%M:%S UTC", &u);
  return b;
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

namespace {

// What the receipt's content gives the sending, its signature judged already: the state and why
// it does not confirm.
void OcenTresc(OcenaUPO& o, bool zWysylka, const std::filesystem::path& wystawcy) {
  o.stan = kWyslana;
  o.powod.clear();
  // What refuses the receipt before its content is read.
  if (!o.podpis.wazny) {
    o.powod = std::string(kUpoBezPodpisu) + ": " + o.podpis.blad;
  } else if (o.zgodnosc == ZgodnoscUPO::Nieczytelne) {
    o.powod = "UPO nie zawiera potwierdzenia (elementu Potwierdzenie).";
  } else if (o.zgodnosc == ZgodnoscUPO::BezNumeru) {
    o.powod = "UPO nie podaje numeru referencyjnego wysłanego dokumentu.";
  } else if (o.zgodnosc == ZgodnoscUPO::InnySkrot) {
    o.powod = "UPO nie potwierdza wysłanego dokumentu: skrót dokumentu w UPO różni się od skrótu wysłanego dokumentu.";
  }
  // The receipt's schema is the gateway's word on what a receipt is: one that does not conform
  // (Przyjeto missing, say) says nothing of the document, neither accepted nor refused. It is
  // judged only where it can decide: a receipt refused above stays refused whatever its schema
  // says, and compiling the gateway's schema for it would only make every view and print of
  // such a record dearer.
  const bool rozstrzyga = o.powod.empty();
  const std::optional<std::string> schemat = rozstrzyga ? o.upo.BladSchematu() : std::nullopt;
  const std::string przyjeto(Obetnij(o.upo.Pole("Przyjeto")));
  const bool przyjetoJest = przyjeto == "true" || przyjeto == "1" || przyjeto == "false" || przyjeto == "0";
  o.sprawdzono = "podpis UPO, " +
                 (wystawcy.empty() ? std::string(kWystawcyNieSprawdzono) + " (nie wskazano zaufanych wystawców UPO)"
                                   : "wystawcę certyfikatu podpisu wobec zaufanych wystawców UPO z pliku " + wystawcy.string()) +
                 (zWysylka ? ", numer referencyjny i skrót wysłanego dokumentu" : std::string()) +
                 (!rozstrzyga ? std::string()
                  : schemat   ? ", zgodność ze schematem UPO_6_0.xsd"
                              : ", bez schematu UPO_6_0.xsd (brak pliku schematu)") +
                 ", pole Przyjeto";
  if (!rozstrzyga) return;
  if (!przyjetoJest || (schemat && !schemat->empty())) {
    // A missing Przyjeto is said in words of its own, not in the schema checker's.
    o.powod = Zdania("UPO jest nieprawidłowe (niezgodne ze schematem UPO_6_0.xsd): " +
                         (!przyjetoJest ? std::string("brak pola Przyjeto, które mówi, czy dokument przyjęto") : *schemat),
                     "Nie jest ani potwierdzeniem, ani odmową przyjęcia dokumentu; o potwierdzenie można poprosić ponownie.");
  } else if (!o.upo.Przyjeto()) {
    o.stan = kBladPrzetwarzania;
    o.powod = "Według UPO system e-Deklaracji nie przyjął dokumentu (Przyjeto: " + przyjeto + ").";
    std::string bledy;
    for (const std::string& b : o.upo.Bledy())
      if (!b.empty()) bledy += (bledy.empty() ? "" : "; ") + b;
    if (!bledy.empty()) o.powod += " Błędy: " + bledy + (bledy.back() == '.' ? "" : ".");
  } else {
    o.stan = kPotwierdzona;
  }
}

}  // namespace

namespace {

// "DD.MM.RRRR GG:MM UTC", as the signing module gives a certificate's validity.
std::optional<std::time_t> CzasCertyfikatu(std::string_view t) {
  int d = 0, mi = 0, r = 0, g = 0, m = 0, n = 0;
  const std::string s(Obetnij(t));
  if (std::sscanf(s.c_str(), "%2d.%2d.%4d %2d:%2d UTC%n", &d, &mi, &r, &g, &m, &n) != 5 || n != static_cast<int>(s.size()))
    return std::nullopt;
  return CzasZPol(r, mi, d, g, m, 0);
}

// The issuer file holds a certificate to judge by (a file that cannot be read or holds none
// judges nothing).
bool PlikWystawcowZCertyfikatem(const std::filesystem::path& wystawcy) {
  const auto tresc = CzytajPlik(wystawcy, 16u << 20);
  return tresc && tresc->find("-----BEGIN CERTIFICATE-----") != std::string::npos;
}

// How far the signer's issuer was judged by the issuer file named.
enum class Wystawca {
  Zaufany,        // the file vouches for it
  NieSprawdzono,  // no file named
  NieMoznaTeraz,  // the file named is missing or holds no certificate (judged again later)
  Odrzucony,      // the file named was read and does not trust it
  Nieistotny,     // the signature itself does not hold (unsigned, broken, its signer out of validity)
};

struct Sprawdzenie {
  WeryfikacjaUPO podpis;
  Wystawca wystawca = Wystawca::Nieistotny;
};

// The receipt's signature at `czas`: its integrity, its signer's validity then (whether or not
// an issuer file is named: a certificate that had run out, or had not begun, signs nothing), and
// the signer's issuer against the file named. `pozniej`: a later check, where an issuer file that
// is missing or holds no certificate leaves an intact receipt unjudged rather than refused.
Sprawdzenie SprawdzPodpis(std::string_view upo, const std::filesystem::path& wystawcy, std::time_t czas, bool pozniej) {
  Sprawdzenie s;
  s.podpis = WeryfikujPodpisUPO(upo, wystawcy, czas);
  if (s.podpis.wazny) {
    s.wystawca = s.podpis.zaufany ? Wystawca::Zaufany : Wystawca::NieSprawdzono;
  } else if (s.podpis.podpisany && !wystawcy.empty()) {
    // Signed, and not valid against the issuers: is it intact on its own?
    WeryfikacjaUPO sam = WeryfikujPodpisUPO(upo, {}, czas);
    if (!sam.wazny || !sam.certyfikat) {
      s.podpis = sam;
    } else if (!PlikWystawcowZCertyfikatem(wystawcy)) {
      if (pozniej) {
        sam.blad = s.podpis.blad.empty() ? "Plik zaufanych wystawców UPO " + wystawcy.string() + " nie zawiera certyfikatu."
                                         : s.podpis.blad;
        s.podpis = sam;
        s.wystawca = Wystawca::NieMoznaTeraz;
      } else {
        s.podpis.certyfikat = sam.certyfikat;
      }
    } else {
      sam.wazny = false;
      sam.blad = "Plik zaufanych wystawców UPO " + wystawcy.string() +
                 " nie uznaje wystawcy certyfikatu podpisu UPO (" + sam.certyfikat->podmiot + ", wystawca " +
                 sam.certyfikat->wystawca + ").";
      s.podpis = sam;
      s.wystawca = Wystawca::Odrzucony;
    }
  }
  if (s.podpis.certyfikat && (s.podpis.wazny || s.wystawca == Wystawca::Odrzucony)) {
    const OpisCertyfikatuPodpisu& c = *s.podpis.certyfikat;
    const auto od = CzasCertyfikatu(c.waznyOd), ko = CzasCertyfikatu(c.waznyDo);
    // (Shown to the minute: its last minute counts whole.)
    if (od && ko && (czas < *od || czas > *ko + 59)) {
      s.podpis.wazny = s.podpis.zaufany = false;
      s.podpis.blad = "Certyfikat podpisu UPO (" + c.podmiot + ") nie był ważny na chwilę " +
                      CzasDoPokazania(CzasUtc(czas)) + ": jest ważny od " + c.waznyOd + " do " + c.waznyDo + ".";
      s.wystawca = Wystawca::Nieistotny;
    }
  }
  return s;
}

}  // namespace

OcenaUPO OcenUPO(std::string_view upo, std::string_view numerReferencyjny, std::string_view skrotMD5,
                 const std::filesystem::path& wystawcy, std::optional<std::time_t> czas) {
  OcenaUPO o;
  o.czasWeryfikacji = czas.value_or(TerazDlaUPO());
  o.upo = PotwierdzenieUPO::Czytaj(upo);
  o.podpis = SprawdzPodpis(upo, wystawcy, o.czasWeryfikacji, false).podpis;
  const bool zWysylka = !Obetnij(skrotMD5).empty();
  o.zgodnosc = zWysylka ? SprawdzUPOSkrotem(o.upo, numerReferencyjny, skrotMD5)
                        : (o.upo.czytelne() ? ZgodnoscUPO::Zgodne : ZgodnoscUPO::Nieczytelne);
  OcenTresc(o, zWysylka, wystawcy);
  return o;
}

namespace {

// The content of the issuer file, to tell later that it changed; "" when none is named or it
// cannot be read.
std::string SkrotPliku(const std::filesystem::path& plik) {
  if (plik.empty()) return {};
  const auto tresc = CzytajPlik(plik, 16u << 20);
  return tresc ? SkrotMD5(*tresc) : std::string();
}

int PoziomPodpisu(const WeryfikacjaUPO& p) { return !p.wazny ? 0 : p.zaufany ? 2 : 1; }

}  // namespace

OcenaUPOZachowana ZachowajOcene(const OcenaUPO& o, std::string_view upo, const std::filesystem::path& wystawcy,
                                std::time_t czasOceny, std::string_view numer) {
  OcenaUPOZachowana z;
  z.cNumer = std::string(Obetnij(numer));
  z.nStan = o.stan;
  z.cSkrotUPO = SkrotMD5(upo);
  z.nPodpis = PoziomPodpisu(o.podpis);
  z.cBladPodpisu = o.podpis.blad;
  z.cPowod = o.powod;
  if (o.podpis.certyfikat) {
    z.cPodpisal = o.podpis.certyfikat->podmiot;
    z.cWystawcaCertyfikatu = o.podpis.certyfikat->wystawca;
    z.cWaznyOd = o.podpis.certyfikat->waznyOd;
    z.cWaznyDo = o.podpis.certyfikat->waznyDo;
  }
  z.cWystawcy = wystawcy.string();
  z.cSkrotWystawcow = SkrotPliku(wystawcy);
  z.cSprawdzono = o.sprawdzono;
  z.cCzasOceny = CzasUtc(czasOceny);
  z.cCzasWeryfikacji = CzasUtc(o.czasWeryfikacji);
  return z;
}

WeryfikacjaUPO PodpisZOceny(const OcenaUPOZachowana& o) {
  // (Whether a receipt that is not valid carried a signature at all is not kept: only its reason.)
  WeryfikacjaUPO w;
  w.podpisany = o.nPodpis > 0;
  w.wazny = o.nPodpis > 0;
  w.zaufany = o.nPodpis == 2;
  w.blad = o.cBladPodpisu;
  if (w.wazny) {
    OpisCertyfikatuPodpisu c;
    c.podmiot = o.cPodpisal;
    c.wystawca = o.cWystawcaCertyfikatu;
    c.waznyOd = o.cWaznyOd;
    c.waznyDo = o.cWaznyDo;
    w.certyfikat = c;
  }
  return w;
}

namespace {

std::string Wystawcy(const std::filesystem::path& wystawcy, const OcenaUPOZachowana* zachowana) {
  if (wystawcy.empty()) return "bez wskazanych zaufanych wystawców";
  return "wobec zaufanych wystawców UPO z pliku " + wystawcy.string() +
         (zachowana && (SkrotPliku(wystawcy) != zachowana->cSkrotWystawcow || wystawcy.string() != zachowana->cWystawcy)
              ? ", zmienionego od oceny UPO"
              : "");
}

}  // namespace

namespace {

// The record's value: one "name=value" line per field, '%' and line ends as %XX.
std::string Pole(const std::string& nazwa, const std::string& wartosc) {
  std::string w = nazwa + "=";
  for (char c : wartosc) {
    if (c == '%' || c == '\n' || c == '\r') {
      char b[4];
      std::snprintf(b, sizeof b, "%%%02X", static_cast<unsigned char>(c));
      w += b;
    } else {
      w += c;
    }
  }
  return w + "\n";
}

std::optional<std::string> Odkoduj(std::string_view t) {
  std::string w;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] != '%') {
      w += t[i];
      continue;
    }
    if (i + 2 >= t.size() || !std::isxdigit(static_cast<unsigned char>(t[i + 1])) ||
        !std::isxdigit(static_cast<unsigned char>(t[i + 2])))
      return std::nullopt;
    w += static_cast<char>(std::stoi(std::string(t.substr(i + 1, 2)), nullptr, 16));
    i += 2;
  }
  return w;
}

}  // namespace

namespace {

// A verdict's words as the record keeps them: bounded (the record's values are), cut at a
// character.
std::string Krotko(const std::string& t) {
  constexpr std::size_t kMaks = 4000;
  if (t.size() <= kMaks) return t;
  std::size_t n = kMaks;
  while (n > 0 && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) --n;
  return t.substr(0, n) + "…";
}

// Receipts whose arrival this process could not record, and why: right after such a sending the
// window gives that reason, not what a set moved to another account would show.
struct Niezapisane {
  std::mutex m;
  std::map<std::string, std::string> powody;
};
Niezapisane& NIEZAPISANE() {
  static Niezapisane n;
  return n;
}

}  // namespace

bool ZapiszPrzybycieUPO(std::string_view upo, const OcenaUPOZachowana& o, std::string* uwaga) {
  const std::string wartosc = Pole("nStan", std::to_string(o.nStan)) + Pole("nPodpis", std::to_string(o.nPodpis)) +
                              Pole("cPodpisal", o.cPodpisal) + Pole("cWystawcaCertyfikatu", o.cWystawcaCertyfikatu) +
                              Pole("cWaznyOd", o.cWaznyOd) + Pole("cWaznyDo", o.cWaznyDo) +
                              Pole("cWystawcy", o.cWystawcy) + Pole("cSkrotWystawcow", o.cSkrotWystawcow) +
                              Pole("cSprawdzono", o.cSprawdzono) + Pole("cCzasOceny", o.cCzasOceny) +
                              Pole("cCzasWeryfikacji", o.cCzasWeryfikacji) + Pole("cNumer", o.cNumer) +
                              Pole("cBladPodpisu", Krotko(o.cBladPodpisu)) + Pole("cPowod", Krotko(o.cPowod));
  const std::string klucz = KluczTresciCzynnosci(upo);
  std::string u;
  const bool zapisano = ZapiszCzynnosc(kCzynnoscUPO, klucz, wartosc, &u);
  {
    Niezapisane& n = NIEZAPISANE();
    std::lock_guard<std::mutex> l(n.m);
    if (zapisano)
      n.powody.erase(klucz);
    else
      n.powody[klucz] = u;
  }
  if (uwaga) *uwaga = u;
  return zapisano;
}

std::optional<OcenaUPOZachowana> PrzybycieUPO(std::string_view upo, std::string* uwaga) {
  std::string u;
  const std::string klucz = KluczTresciCzynnosci(upo);
  const std::optional<std::string> wartosc = OdczytajCzynnosc(kCzynnoscUPO, klucz, &u);
  if (!u.empty()) u = "zapisu czynności programu nie użyto, bo " + u;
  if (!wartosc) {
    Niezapisane& n = NIEZAPISANE();
    std::lock_guard<std::mutex> l(n.m);
    if (const auto it = n.powody.find(klucz); it != n.powody.end())
      u = "przy otrzymaniu UPO program nie zapisał jego oceny w zapisie czynności programu, bo " + it->second;
  }
  if (uwaga) *uwaga = u;
  if (!wartosc) return std::nullopt;
  std::map<std::string, std::string> pola;
  std::size_t i = 0;
  while (i < wartosc->size()) {
    const std::size_t koniec = wartosc->find('\n', i);
    const std::string_view linia = std::string_view(*wartosc).substr(i, koniec == std::string::npos ? std::string::npos : koniec - i);
    i = koniec == std::string::npos ? wartosc->size() : koniec + 1;
    const std::size_t rowna = linia.find('=');
    const auto tekst = rowna == std::string_view::npos ? std::nullopt : Odkoduj(linia.substr(rowna + 1));
    if (!tekst) {
      pola.clear();
      break;
    }
    pola[std::string(linia.substr(0, rowna))] = *tekst;
  }
  OcenaUPOZachowana o;
  const auto liczba = [&](const char* nazwa, int& cel, int od, int ko) {
    const std::string& t = pola[nazwa];
    if (t.size() != 1 || t[0] < '0' + od || t[0] > '0' + ko) return false;
    cel = t[0] - '0';
    return true;
  };
  // (An entry of an earlier version keeps no words of the verdict.)
  const bool slowa = pola.contains("cBladPodpisu") && pola.contains("cPowod");
  const bool dobry = pola.size() == (slowa ? 14u : 12u) && liczba("nStan", o.nStan, 2, 4) &&
                     liczba("nPodpis", o.nPodpis, 0, 2) && CzasXsd(pola["cCzasOceny"]) && CzasXsd(pola["cCzasWeryfikacji"]);
  if (!dobry) {
    if (uwaga) *uwaga = "wpis oceny tego UPO w pliku " + PlikCzynnosciProgramu().string() + " jest uszkodzony";
    return std::nullopt;
  }
  o.cBladPodpisu = pola["cBladPodpisu"];
  o.cPowod = pola["cPowod"];
  o.cSkrotUPO = SkrotMD5(upo);
  o.cPodpisal = pola["cPodpisal"];
  o.cWystawcaCertyfikatu = pola["cWystawcaCertyfikatu"];
  o.cWaznyOd = pola["cWaznyOd"];
  o.cWaznyDo = pola["cWaznyDo"];
  o.cWystawcy = pola["cWystawcy"];
  o.cSkrotWystawcow = pola["cSkrotWystawcow"];
  o.cSprawdzono = pola["cSprawdzono"];
  o.cCzasOceny = pola["cCzasOceny"];
  o.cCzasWeryfikacji = pola["cCzasWeryfikacji"];
  o.cNumer = pola["cNumer"];
  return o;
}

WidokUPO PokazOcene(std::string_view upo, const OcenaUPOZachowana& zachowana, std::string_view numerReferencyjny,
                    std::string_view skrotMD5, const std::filesystem::path& wystawcy, bool ponownie) {
  WidokUPO w;
  w.upo = PotwierdzenieUPO::Czytaj(upo);
  const std::time_t teraz = TerazDlaUPO();
  w.uszkodzenie = !zachowana.cUszkodzenie.empty() ? zachowana.cUszkodzenie : UszkodzenieOceny(zachowana);
  // The set file's verdict counts only for the receipt it names and only while it is sound, and
  // then only to lower what the receipt shows.
  const bool jestZachowana = w.uszkodzenie.empty() && OcenaDotyczy(zachowana, upo);
  // A sound verdict the set keeps for other bytes than these: the receipt was changed or damaged.
  w.ocenaInnegoUpo = w.uszkodzenie.empty() && zachowana.nStan != 0 && !jestZachowana;
  // What this program recorded itself when the receipt arrived, for this user.
  std::optional<OcenaUPOZachowana> przybycie = PrzybycieUPO(upo, &w.uwagaZapisu);
  // The receipt is judged again, always, at its own time: its signing time, or the moment it
  // arrived (as this program recorded it), else now.
  const std::optional<std::time_t> wlasny = w.upo.CzasWlasny();
  const std::time_t czas =
      wlasny ? *wlasny : (przybycie ? CzasXsd(przybycie->cCzasWeryfikacji).value_or(teraz) : teraz);
  OcenaUPO o;
  o.czasWeryfikacji = czas;
  o.upo = w.upo;
  const Sprawdzenie sprawdzenie = SprawdzPodpis(upo, wystawcy, czas, true);
  o.podpis = sprawdzenie.podpis;
  const bool zWysylka = !Obetnij(skrotMD5).empty();
  o.zgodnosc = zWysylka ? SprawdzUPOSkrotem(o.upo, numerReferencyjny, skrotMD5)
                        : (o.upo.czytelne() ? ZgodnoscUPO::Zgodne : ZgodnoscUPO::Nieczytelne);
  const std::string numer(Obetnij(numerReferencyjny));
  // The signer's issuer as this program found it at arrival, where the file named now does not
  // vouch for it: the receipt's bytes are those recorded, so is its signer. Only another issuer
  // file than the one named now (another name, or its content since changed) can have vouched
  // then: an entry saying the very file that rejects the signer now vouched for it is damage.
  const bool wystawcaZPrzybycia =
      przybycie && przybycie->nPodpis == 2 && o.podpis.certyfikat && przybycie->cPodpisal == o.podpis.certyfikat->podmiot &&
      (sprawdzenie.wystawca == Wystawca::NieSprawdzono || sprawdzenie.wystawca == Wystawca::NieMoznaTeraz ||
       sprawdzenie.wystawca == Wystawca::Odrzucony);
  if (wystawcaZPrzybycia && przybycie->cWystawcy == wystawcy.string() &&
      przybycie->cSkrotWystawcow == SkrotPliku(wystawcy)) {
    w.uwagaZapisu = "wpis oceny tego UPO w pliku " + PlikCzynnosciProgramu().string() +
                    " jest uszkodzony: podaje, że plik zaufanych wystawców UPO " + wystawcy.string() +
                    " uznał wystawcę certyfikatu podpisu UPO, a ten sam, niezmieniony plik go nie uznaje";
    przybycie.reset();
  }
  const bool zPrzybycia = wystawcaZPrzybycia && przybycie;
  if (zPrzybycia) {
    if (ponownie)
      w.ponowne = "Ponowne sprawdzenie podpisu UPO (" + Wystawcy(wystawcy, &*przybycie) + ", na chwilę " +
                  CzasDoPokazania(CzasUtc(czas)) + "): " +
                  Zdania(o.podpis.wazny ? OpisPodpisuUPO(o.podpis, " ") : o.podpis.blad,
                         "Wystawcę certyfikatu przyjęto z oceny, którą program zapisał przy otrzymaniu UPO.");
    o.podpis.wazny = o.podpis.zaufany = true;
    o.podpis.blad.clear();
  }
  // A receipt of another number (a duplicate's) confirms only under the number this program
  // recorded at its arrival (the user's choice then), never on the set file's word.
  const bool innyNumer =
      o.zgodnosc == ZgodnoscUPO::InnyNumer && !(przybycie && przybycie->nStan == kPotwierdzona && przybycie->cNumer == numer);
  if (innyNumer) o.zgodnosc = ZgodnoscUPO::BezNumeru;
  OcenTresc(o, zWysylka, wystawcy);
  if (innyNumer && o.podpis.wazny)
    o.powod = "UPO potwierdza dokument o numerze referencyjnym " + o.upo.NumerReferencyjny() +
              ", a zapis wysyłki podaje numer " + numer + ".";
  w.ocena = ZachowajOcene(o, upo, wystawcy, teraz, numer);
  if (przybycie) {
    w.przybycie = true;
    // The verdict stands as reached then: when, against what, and how far.
    w.ocena.cCzasOceny = przybycie->cCzasOceny;
    w.ocena.cCzasWeryfikacji = przybycie->cCzasWeryfikacji;
    if (zPrzybycia) {
      w.ocena.cWystawcy = przybycie->cWystawcy;
      w.ocena.cSkrotWystawcow = przybycie->cSkrotWystawcow;
      w.ocena.cSprawdzono = przybycie->cSprawdzono;
    } else if (ponownie && przybycie->nPodpis != w.ocena.nPodpis && przybycie->nPodpis > 0 && w.ocena.nPodpis > 0) {
      w.ponowne = "Ponowne sprawdzenie podpisu UPO (" + Wystawcy(wystawcy, &*przybycie) + ", na chwilę " +
                  CzasDoPokazania(CzasUtc(czas)) + "): " + OpisPodpisuUPO(o.podpis, " ");
    }
    // What the program itself found then may lower what the receipt shows now, never be raised
    // by it: a signature it found not valid (its issuer rejected, say) stays so when the issuer
    // setting is emptied later, quoted as it was reached.
    const std::string zapisana = "Według oceny z chwili otrzymania UPO zapisanej przez program: ";
    if (przybycie->nPodpis == 0 && w.ocena.nPodpis > 0) {
      w.ocena.nPodpis = 0;
      w.ocena.cBladPodpisu =
          !przybycie->cBladPodpisu.empty()
              ? przybycie->cBladPodpisu
              : "Program ocenił podpis UPO przy jego otrzymaniu jako nieważny (sprawdzono " + przybycie->cSprawdzono + ").";
      w.ocena.cWystawcy = przybycie->cWystawcy;
      w.ocena.cSkrotWystawcow = przybycie->cSkrotWystawcow;
      w.ocena.cSprawdzono = przybycie->cSprawdzono;
      w.ocena.cPodpisal = przybycie->cPodpisal;
      w.ocena.cWystawcaCertyfikatu = przybycie->cWystawcaCertyfikatu;
      w.ocena.cWaznyOd = przybycie->cWaznyOd;
      w.ocena.cWaznyDo = przybycie->cWaznyDo;
      // (A receipt without a valid signature says nothing, neither confirmation nor refusal.)
      w.ocena.nStan = kWyslana;
      w.ocena.cPowod = std::string(kUpoBezPodpisu) + ": " + w.ocena.cBladPodpisu;
    }
    if (przybycie->nStan < w.ocena.nStan) {
      w.ocena.nStan = przybycie->nStan;
      w.ocena.cPowod = zapisana + (!przybycie->cPowod.empty() ? przybycie->cPowod
                                                               : "UPO nie potwierdzało złożenia (sprawdzono " +
                                                                     przybycie->cSprawdzono + ").");
      w.ocena.cSprawdzono = przybycie->cSprawdzono;
    }
  }
  if (jestZachowana) {
    w.zachowana = true;
    // The kept verdict may lower what the receipt shows, never raise it.
    if (zachowana.nStan < w.ocena.nStan) {
      w.ocena.nStan = zachowana.nStan;
      w.ocena.cPowod = "Według oceny z chwili otrzymania UPO zapisanej w zestawie: " + zachowana.cPowod;
    }
    if (zachowana.nPodpis == 0 && w.ocena.nPodpis > 0) {
      w.ocena.nPodpis = 0;
      w.ocena.cBladPodpisu = zachowana.cBladPodpisu;
      if (w.ocena.nStan == kPotwierdzona) {
        w.ocena.nStan = kWyslana;
        w.ocena.cPowod = std::string(kUpoBezPodpisu) + ": " + zachowana.cBladPodpisu;
      }
    }
  }
  return w;
}

std::string OpisOceny(const WidokUPO& w) {
  const OcenaUPOZachowana& o = w.ocena;
  const std::string naChwile = w.upo.CzasWlasny() ? "podaną w UPO" : "obecną";
  const std::string pominieta =
      w.uszkodzenie.empty() ? std::string() : "; ocenę zapisaną w zestawie pominięto jako uszkodzoną (" + w.uszkodzenie + ")";
  std::string t =
      w.przybycie
          ? "Ocena UPO z chwili jego otrzymania (" + CzasDoPokazania(o.cCzasOceny) +
                "), zapisana przez program w folderze danych użytkownika, a treść UPO sprawdzona ponownie na chwilę " +
                std::string(w.upo.CzasWlasny() ? "podaną w UPO" : "jego otrzymania") + pominieta
      // A receipt cut or changed since: no verdict of its arrival can be of these bytes.
      : !w.upo.czytelne() || w.ocenaInnegoUpo
          ? "UPO jest zmienione albo uszkodzone (" +
                std::string(w.ocenaInnegoUpo ? "różni się od UPO, którego ocenę zapisano w zestawie" : "") +
                (w.ocenaInnegoUpo && !w.upo.czytelne() ? "; " : "") +
                (!w.upo.czytelne() ? "nie jest czytelnym dokumentem UPO, na przykład zostało ucięte" : "") +
                "): program nie zapisał oceny takiego UPO przy jego otrzymaniu" + pominieta +
                (!w.uwagaZapisu.empty() ? " (" + w.uwagaZapisu + ")" : "") + ". Oceniono je teraz, na chwilę " + naChwile
      // Why the program's own record gives nothing here, first: it is the reason, whatever the set says.
      : !w.uwagaZapisu.empty()
          ? "Oceny UPO z chwili jego otrzymania nie można tu potwierdzić: " + w.uwagaZapisu + pominieta +
                (w.zachowana ? "; ocena zapisana w zestawie może wynik tylko obniżyć" : "") +
                ". UPO oceniono teraz, na chwilę " + naChwile
      : !w.uszkodzenie.empty()
          ? "Zapisana ocena UPO jest uszkodzona (" + w.uszkodzenie + ") i jej nie uwzględniono: UPO oceniono teraz, na chwilę " +
                naChwile
      : w.zachowana
          ? "Oceny UPO z chwili jego otrzymania nie można tu potwierdzić: program nie zapisał jej dla tego użytkownika "
            "(zestaw zapisano na innym koncie lub komputerze albo zmieniono jego zapis), a ocena zapisana w zestawie może "
            "wynik tylko obniżyć. UPO oceniono teraz, na chwilę " + naChwile
          : "UPO zapisano bez oceny z chwili jego otrzymania (wcześniejsza wersja programu albo ocena pominięta jako "
            "uszkodzona): oceniono je teraz, na chwilę " +
                naChwile;
  t += ": sprawdzono " + o.cSprawdzono + "; certyfikat oceniono na chwilę " + CzasDoPokazania(o.cCzasWeryfikacji) + ".";
  if (!w.ponowne.empty()) t += " " + w.ponowne;
  return t;
}

bool SlowaOcenyUPO(std::string_view opis) {
  const std::string wlasny = WlasnyOpis(opis);
  for (const char* p : {kUpoBezPodpisu, "UPO nie zawiera potwierdzenia", "UPO nie podaje numeru referencyjnego",
                        "UPO nie potwierdza wysłanego dokumentu", "UPO jest nieprawidłowe",
                        "Według UPO system e-Deklaracji nie przyjął", "UPO potwierdza dokument o numerze referencyjnym",
                        "Według oceny z chwili otrzymania UPO"})
    if (wlasny.rfind(p, 0) == 0) return true;
  return false;
}

std::string OpisWystawcy(const OcenaUPOZachowana& o) {
  if (o.nPodpis != 1) return {};
  return o.cBladPodpisu.empty() ? kWystawcyNieSprawdzono : kWystawcyNieMoznaSprawdzic;
}

std::string SprzecznoscStanu(int stanRekordu, const WidokUPO* widok) {
  if (stanRekordu != kPotwierdzona) return {};
  if (!widok)
    return "Zapis wysyłki podaje stan \u201epotwierdzona\u201d, ale nie zawiera UPO, które by to potwierdzało: "
           "e-deklaracja nie jest potwierdzona. O potwierdzenie można poprosić ponownie.";
  if (widok->ocena.nStan == kPotwierdzona) return {};
  return "Zapis wysyłki podaje stan \u201epotwierdzona\u201d, ale jego UPO tego nie potwierdza: " +
         Zdania(widok->ocena.nPodpis > 0 ? widok->ocena.cPowod : std::string(kUpoBezPodpisu) + ": " + widok->ocena.cBladPodpisu,
                "");
}

WidokRekorduUPO PokazRekord(const EDeklaracjaWysylka& r, const std::filesystem::path& wystawcy) {
  return PokazRekord(r, Obetnij(r.cUPO).empty() ? std::nullopt
                                                : std::optional<WidokUPO>(PokazOcene(r.cUPO, r.oOcenaUPO, r.cPV_RefID,
                                                                                     SkrotWyslanego(r), wystawcy, true)));
}

WidokRekorduUPO PokazRekord(const EDeklaracjaWysylka& r, std::optional<WidokUPO> widok) {
  WidokRekorduUPO w;
  w.stan = r.nStatus;
  if (!Obetnij(r.cUPO).empty()) w.widok = std::move(widok);
  w.sprzecznosc = SprzecznoscStanu(r.nStatus, w.widok ? &*w.widok : nullptr);
  if (!w.sprzecznosc.empty()) w.stan = w.widok ? w.widok->ocena.nStan : kWyslana;
  return w;
}

}  // namespace qv
