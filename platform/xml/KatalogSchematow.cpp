#include "platform/xml/KatalogSchematow.h"

#include <libxml/tree.h>
#include <libxml/uri.h>
#include <libxml/xmlschemas.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "platform/xml/Libxml2Wewnetrzne.h"
#include "platform/xml/XmlDokument.h"
#include "platform/xml/ZrodlaZewnetrzne.h"

namespace qv {

namespace fs = std::filesystem;

namespace {

constexpr const char* kXsd = "http://www.w3.org/2001/XMLSchema";
constexpr const char* kKatalogNs = "urn:oasis:names:tc:entity:xmlns:xml:catalog";

using Mapa = std::map<std::string, fs::path>;

bool JestAdresemZdalnym(const std::string& s) { return s.rfind("http://", 0) == 0 || s.rfind("https://", 0) == 0; }

std::string Ostatni(const std::string& adres) {
  auto p = adres.find_last_of('/');
  return p == std::string::npos ? adres : adres.substr(p + 1);
}

bool Wczytaj(const fs::path& plik, XmlDokument& doc) { return doc.load(plik); }

void ZbierzOdwolania(const XmlElement& e, std::vector<std::string>& adresy) {
  for (const XmlElement& d : e.GetChildList()) {
    std::string n = d.nazwaLokalna();
    if (d.przestrzenNazw() == kXsd && (n == "import" || n == "include" || n == "redefine")) {
      std::string adres = d.GetAtribute("schemaLocation");
      if (!adres.empty()) adresy.push_back(adres);
    }
    ZbierzOdwolania(d, adresy);
  }
}

std::vector<fs::path> PlikiXsd(const fs::path& folder) {
  std::vector<fs::path> pliki;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), koniec; !ec && it != koniec; it.increment(ec)) {
    if (it->is_regular_file(ec) && it->path().extension() == ".xsd") pliki.push_back(it->path());
  }
  std::sort(pliki.begin(), pliki.end());
  return pliki;
}

// A text that changes whenever a schema or the catalog file of the folder changes.
std::string Sygnatura(const fs::path& folder) {
  std::ostringstream s;
  std::error_code ec;
  auto dodaj = [&](const fs::path& p) {
    auto t = fs::last_write_time(p, ec);
    auto r = fs::file_size(p, ec);
    s << p.filename().string() << '|' << t.time_since_epoch().count() << '|' << r << ';';
  };
  for (const auto& p : PlikiXsd(folder)) dodaj(p);
  fs::path katalog = folder / KatalogSchematow::kNazwaPliku;
  if (fs::exists(katalog, ec)) dodaj(katalog);
  return s.str();
}

// The mappings of the folder's catalog file, relative references taken from the folder.
Mapa ZPlikuKatalogu(const fs::path& plik) {
  Mapa mapa;
  XmlDokument doc;
  if (!Wczytaj(plik, doc)) return mapa;
  XmlElement korzen = doc.elementGlowny();
  if (!korzen || korzen.przestrzenNazw() != kKatalogNs) return mapa;
  for (const XmlElement& e : korzen.GetChildList()) {
    std::string n = e.nazwaLokalna();
    std::string adres = n == "system" ? e.GetAtribute("systemId") : n == "uri" ? e.GetAtribute("name") : std::string();
    std::string cel = e.GetAtribute("uri");
    if (adres.empty() || cel.empty()) continue;
    if (cel.rfind("file://", 0) == 0) cel = cel.substr(7);
    char* r = xmlURIUnescapeString(cel.c_str(), 0, nullptr);
    fs::path sciezka = r ? fs::path(r) : fs::path(cel);
    if (r) xmlFree(r);
    if (sciezka.is_relative()) sciezka = plik.parent_path() / sciezka;
    mapa[adres] = sciezka;
  }
  return mapa;
}

struct KatalogFolderu {
  std::string sygnatura;
  Mapa zPliku;         // the folder's catalog file
  Mapa pelna;          // the catalog file, then the addresses read from the schemas themselves
  bool pelnaGotowa = false;
};

std::mutex gMutex;

// The folder's catalog, read again whenever a schema or the catalog changes. With `pelna` the
// addresses the catalog file does not know (a schema added to the folder later) are mapped
// from the schemas themselves; that reads every schema of the folder, so it is done only when a
// compile asks for an address the catalog file leaves out.
const Mapa& MapaFolderu(const fs::path& folder, const std::string& sygnatura, bool pelna) {
  static std::map<fs::path, KatalogFolderu> katalogi;
  auto& k = katalogi[folder];
  if (k.sygnatura != sygnatura || (k.zPliku.empty() && sygnatura.empty())) {
    k = {};
    k.sygnatura = sygnatura;
    fs::path plik = folder / KatalogSchematow::kNazwaPliku;
    std::error_code ec;
    if (fs::exists(plik, ec)) k.zPliku = ZPlikuKatalogu(plik);
  }
  if (!pelna) return k.zPliku;
  if (!k.pelnaGotowa) {
    k.pelna = k.zPliku;
    for (auto& [adres, sciezka] : KatalogSchematow::odwzorowania(folder)) k.pelna.emplace(adres, sciezka);
    k.pelnaGotowa = true;
  }
  return k.pelna;
}

struct SkompilowanySchemat {
  std::string klucz;
  std::shared_ptr<xmlSchema> schemat;
};

// Kept until the process ends, never torn down at its exit: freeing a compiled schema walks
// every type, facet and content model again (PIT-36 with its attachments: 10 million
// instructions), where the system takes the memory back at once. A schema replaced by a new
// version of its file is freed as before. Under gMutex.
std::map<fs::path, SkompilowanySchemat>& Pamiec() {
  static auto& pamiec = *new std::map<fs::path, SkompilowanySchemat>;
  return pamiec;
}

}  // namespace

std::vector<std::pair<std::string, fs::path>> KatalogSchematow::odwzorowania(const fs::path& folder) {
  std::map<std::string, fs::path> mapa;
  std::map<std::string, fs::path> lokalne;
  auto pliki = PlikiXsd(folder);
  for (const auto& p : pliki) lokalne[p.filename().string()] = p;
  for (const auto& p : pliki) {
    XmlDokument doc;
    if (!Wczytaj(p, doc)) continue;
    std::vector<std::string> adresy;
    ZbierzOdwolania(doc.GetRootElement(), adresy);
    for (const auto& adres : adresy) {
      if (!JestAdresemZdalnym(adres)) continue;
      auto it = lokalne.find(Ostatni(adres));
      if (it != lokalne.end()) mapa[adres] = it->second;
    }
  }
  return {mapa.begin(), mapa.end()};
}

std::vector<std::pair<std::string, fs::path>> KatalogSchematow::odwzorowaniaPliku(const fs::path& folder) {
  std::error_code ec;
  const fs::path plik = folder / kNazwaPliku;
  if (!fs::exists(plik, ec)) return {};
  Mapa mapa = ZPlikuKatalogu(plik);
  return {mapa.begin(), mapa.end()};
}

std::string KatalogSchematow::tekstKatalogu(const fs::path& folder) {
  XmlDokument doc;
  XmlElement katalog = XmlElement::nowy(doc.GetRootElement(), "catalog");
  doc.GetRootElement().addChild(katalog);
  katalog.setAtribute("xmlns", kKatalogNs);
  for (const auto& [adres, plik] : odwzorowania(folder)) {
    // Relative to the catalog, so the folder can be moved or installed elsewhere.
    xmlChar* cel = xmlURIEscapeStr(reinterpret_cast<const xmlChar*>(plik.filename().c_str()), reinterpret_cast<const xmlChar*>("()"));
    std::string uri = cel ? reinterpret_cast<const char*>(cel) : plik.filename().string();
    if (cel) xmlFree(cel);
    XmlElement s = katalog.addChild(XmlElement::nowy(katalog, "system"));
    s.setAtribute("systemId", adres);
    s.setAtribute("uri", uri);
    XmlElement u = katalog.addChild(XmlElement::nowy(katalog, "uri"));
    u.setAtribute("name", adres);
    u.setAtribute("uri", uri);
  }
  return doc.save();
}

bool KatalogSchematow::skompilowany(const fs::path& schemat) {
  std::error_code ec;
  fs::path plik = fs::weakly_canonical(schemat, ec);
  if (ec) plik = schemat;
  std::lock_guard<std::mutex> blokadaCache(gMutex);
  auto it = Pamiec().find(plik);
  return it != Pamiec().end() && it->second.schemat != nullptr;
}

std::shared_ptr<xmlSchema> KatalogSchematow::skompiluj(const fs::path& schemat, std::vector<std::string>& bledy) {
  std::error_code ec;
  if (!fs::is_regular_file(schemat, ec)) {
    bledy.push_back("Brak pliku schematu " + schemat.string());
    return nullptr;
  }
  fs::path plik = fs::weakly_canonical(schemat, ec);
  if (ec) plik = schemat;
  fs::path folder = plik.parent_path();

  std::lock_guard<std::mutex> blokadaCache(gMutex);
  const std::string sygnatura = Sygnatura(folder);
  std::ostringstream klucz;
  klucz << fs::last_write_time(plik, ec).time_since_epoch().count() << '|' << fs::file_size(plik, ec) << '|'
        << sygnatura;
  auto& wpis = Pamiec()[plik];
  if (wpis.schemat && wpis.klucz == klucz.str()) return wpis.schemat;
  wpis = {};
  // The catalog file alone first; only when the schema asks for an address it does not map is
  // the compile made again with the addresses of every schema of the folder, so the outcome
  // (the schema or its errors) is the one the whole mapping gives.
  xmlSchemaPtr s = nullptr;
  for (bool pelna : {false, true}) {
    const Mapa& mapa = MapaFolderu(folder, sygnatura, pelna);
    xmlwewn::ZrodlaZewnetrzne::Blokada dostep({&mapa, folder});
    xmlwewn::ZbieraczBledow zbieracz;
    xmlSchemaParserCtxtPtr ctx = xmlSchemaNewParserCtxt(plik.c_str());
    if (ctx == nullptr) {
      bledy.push_back("Brak pamięci do odczytu schematu " + plik.string());
      return nullptr;
    }
    s = xmlSchemaParse(ctx);
    xmlSchemaFreeParserCtxt(ctx);
    if (!pelna && !dostep.odmowy().empty()) {
      if (s != nullptr) xmlSchemaFree(s);
      s = nullptr;
      continue;
    }
    if (s == nullptr || !zbieracz.bledy.empty()) {
      if (s != nullptr) xmlSchemaFree(s);
      bledy.push_back("Schemat " + plik.filename().string() + " nie daje się odczytać");
      // Named first: what libxml2 says then is only what the missing file would have defined.
      for (const fs::path& brak : dostep.brakujace())
        bledy.push_back("Brak pliku " + brak.filename().string() + ", który schemat importuje, w folderze " +
                        brak.parent_path().string());
      for (const auto& adres : dostep.odmowy()) bledy.push_back("Brak lokalnej kopii schematu " + adres);
      bledy.insert(bledy.end(), zbieracz.bledy.begin(), zbieracz.bledy.end());
      return nullptr;
    }
    break;
  }
  wpis.klucz = klucz.str();
  wpis.schemat = std::shared_ptr<xmlSchema>(s, [](xmlSchemaPtr p) { xmlSchemaFree(p); });
  return wpis.schemat;
}

}  // namespace qv
