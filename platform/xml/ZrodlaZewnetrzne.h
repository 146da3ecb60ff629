#pragma once
// What libxml2 may read besides the text it was handed (inner piece of platform/xml).
//
// libxml2 asks one process-wide loader for every outside resource (a DTD, an entity, an
// imported schema). While a Blokada lives, that loader is ours: it answers only addresses
// that the given catalog maps to a local file and local files inside the given folder, and
// refuses everything else, the network above all. Without a Blokada the previous loader is
// in force again.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <libxml/parser.h>

namespace qv::xmlwewn {

class ZrodlaZewnetrzne {
 public:
  struct Zakres {
    const std::map<std::string, std::filesystem::path>* katalog = nullptr;  // address -> file
    std::filesystem::path folder;  // empty: no local file either
    static Zakres Nic() { return {}; }
  };

  class Blokada {
   public:
    explicit Blokada(Zakres zakres);
    ~Blokada();
    Blokada(const Blokada&) = delete;
    Blokada& operator=(const Blokada&) = delete;
    // The addresses refused while it lived.
    const std::vector<std::string>& odmowy() const { return odmowy_; }
    // The files the catalog maps an address to that were asked for but are not there.
    const std::vector<std::filesystem::path>& brakujace() const { return brakujace_; }

   private:
    friend class ZrodlaZewnetrzne;
    Zakres zakres_;
    std::vector<std::string> odmowy_;
    std::vector<std::filesystem::path> brakujace_;
    Blokada* poprzednia_;
    xmlExternalEntityLoader poprzedniLoader_;
  };

 private:
  static xmlParserInputPtr Laduj(const char* url, const char* id, xmlParserCtxtPtr ctx);
};

}  // namespace qv::xmlwewn
