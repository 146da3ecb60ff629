/*
 * Decides which local file, if one, answers libxml2's request for an outside resource. A Blokada
 * installs Laduj as the loader and names itself the current one of its thread; Laduj reads its
 * scope and records refusals and missing files in it. Blokada objects nest like a stack, so they
 * must end in reverse order on the thread that made them.
 */
#include "platform/xml/ZrodlaZewnetrzne.h"

#include <libxml/parserInternals.h>
#include <libxml/uri.h>
#include <libxml/xmlmemory.h>

#include <algorithm>
#include <system_error>

namespace qv::xmlwewn {

namespace {

thread_local ZrodlaZewnetrzne::Blokada* tBiezaca = nullptr;

std::string Odescape(const std::string& s) {
  char* r = xmlURIUnescapeString(s.c_str(), 0, nullptr);
  if (r == nullptr) return s;
  std::string wynik(r);
  xmlFree(r);
  return wynik;
}

// A local file path for a reference that names one ("/x", "file:///x"); empty otherwise.
std::filesystem::path SciezkaLokalna(const std::string& ref) {
  if (ref.rfind("file://", 0) == 0) {
    std::string reszta = ref.substr(7);
    if (reszta.rfind("localhost/", 0) == 0) reszta = reszta.substr(9);
    if (reszta.empty() || reszta[0] != '/') return {};
    return Odescape(reszta);
  }
  if (ref.find("://") != std::string::npos) return {};
  if (ref.size() > 1 && ref.find(':') != std::string::npos && ref.find(':') < ref.find('/')) return {};  // other schemes
  return ref;
}

bool WFolderze(const std::filesystem::path& plik, const std::filesystem::path& folder) {
  std::error_code ec;
  auto p = std::filesystem::weakly_canonical(plik, ec);
  if (ec) return false;
  auto f = std::filesystem::weakly_canonical(folder, ec);
  if (ec) return false;
  // Compares whole components of resolved paths: "/a/bc" does not lie in "/a/b", nor does
  // "/a/b/../c".
  auto [fi, pi] = std::mismatch(f.begin(), f.end(), p.begin(), p.end());
  return fi == f.end();
}

}  // namespace

// The catalog is held by pointer, so the map must outlive this object.
ZrodlaZewnetrzne::Blokada::Blokada(Zakres zakres)
    : zakres_(std::move(zakres)), poprzednia_(tBiezaca), poprzedniLoader_(xmlGetExternalEntityLoader()) {
  tBiezaca = this;
  xmlSetExternalEntityLoader(&ZrodlaZewnetrzne::Laduj);
}

ZrodlaZewnetrzne::Blokada::~Blokada() {
  tBiezaca = poprzednia_;
  xmlSetExternalEntityLoader(poprzedniLoader_);
}

xmlParserInputPtr ZrodlaZewnetrzne::Laduj(const char* url, const char* id, xmlParserCtxtPtr ctx) {
  Blokada* b = tBiezaca;
  if (b == nullptr || url == nullptr) return nullptr;
  std::string adres(url);
  std::filesystem::path plik;
  if (b->zakres_.katalog != nullptr) {
    auto it = b->zakres_.katalog->find(adres);
    if (it == b->zakres_.katalog->end() && id != nullptr) it = b->zakres_.katalog->find(id);
    // A mapped file is taken wherever it lies; the folder test is for unmapped addresses.
    if (it != b->zakres_.katalog->end()) plik = it->second;
  }
  if (plik.empty() && !b->zakres_.folder.empty()) {
    std::filesystem::path lokalna = SciezkaLokalna(adres);
    if (!lokalna.empty()) {
      std::error_code ec;
      // A reference may carry escapes: when "a%20b.xsd" does not exist as written, "a b.xsd" is
      // tried.
      if (!std::filesystem::exists(lokalna, ec)) lokalna = Odescape(lokalna.string());
      if (WFolderze(lokalna, b->zakres_.folder)) plik = lokalna;
    }
  }
  if (plik.empty()) {
    b->odmowy_.push_back(adres);
    return nullptr;
  }
  std::error_code ec;
  if (!std::filesystem::is_regular_file(plik, ec)) {
    if (std::find(b->brakujace_.begin(), b->brakujace_.end(), plik) == b->brakujace_.end())
      b->brakujace_.push_back(plik);
    return nullptr;
  }
  return xmlNewInputFromFile(ctx, plik.c_str());
}

}  // namespace qv::xmlwewn
