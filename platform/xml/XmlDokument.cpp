/*
 * Owns a libxml2 tree and takes it through reading, writing and schema checking. Both readers end
 * in przyjmij, which swaps the tree only once a new one was parsed. New elements start outside the
 * tree and are tracked in luzne_, so that those still detached can be freed with the document.
 * Prefixes set while building stay in the names as text; save and sprawdzSchemat turn them into
 * real namespace bindings, which changes the tree. An undeclared prefix makes save throw, while a
 * check with a compiled schema reports it as Niezgodny.
 */
#include "platform/xml/XmlDokument.h"

#include <fcntl.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>
#include <libxml/xmlschemas.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/core/BladWykonania.h"
#include "platform/core/Pliki.h"
#include "platform/xml/KatalogSchematow.h"
#include "platform/xml/Libxml2Wewnetrzne.h"
#include "platform/xml/ModelSchematu.h"

namespace qv {

namespace {

std::atomic<bool> gSprawdzaj{true};

const xmlChar* X(const std::string& s) { return reinterpret_cast<const xmlChar*>(s.c_str()); }
std::string Tekst(const xmlChar* s) { return s ? std::string(reinterpret_cast<const char*>(s)) : std::string(); }

// Binds every element (and prefixed attribute) below `w` to the namespace its prefix names
// where it stands. Elements already bound keep their binding.
void Zwiaz(xmlDocPtr doc, xmlNodePtr w) {
  // The loop covers siblings and the recursion at its end goes down, so a parent is bound before
  // its children. If an undeclared prefix throws, what was bound so far stays bound and a later
  // call passes over it.
  for (; w != nullptr; w = w->next) {
    if (w->type != XML_ELEMENT_NODE) continue;
    if (w->ns == nullptr) {
      // A copy is needed because xmlNodeSetName releases the old name. For "etd:NIP" p is 3: "etd"
      // is looked up from this element upwards and the name left on the node is "NIP".
      std::string nazwa = Tekst(w->name);
      auto p = nazwa.find(':');
      if (p != std::string::npos) {
        std::string przedrostek = nazwa.substr(0, p);
        xmlNsPtr ns = xmlSearchNs(doc, w, X(przedrostek));
        if (ns == nullptr)
          RAISEERROR("Dokument XML: przedrostek \"" + przedrostek + "\" elementu " + nazwa +
                     " nie ma zadeklarowanej przestrzeni nazw");
        xmlSetNs(w, ns);
        xmlNodeSetName(w, X(nazwa.substr(p + 1)));
      } else if (xmlNsPtr ns = xmlSearchNs(doc, w, nullptr); ns != nullptr) {
        xmlSetNs(w, ns);
      }
    }
    for (xmlAttrPtr a = w->properties; a != nullptr; a = a->next) {
      if (a->ns != nullptr) continue;
      std::string nazwa = Tekst(a->name);
      auto p = nazwa.find(':');
      // An attribute without a prefix is in no namespace, the default one included, so it stays
      // unbound.
      if (p == std::string::npos) continue;
      std::string przedrostek = nazwa.substr(0, p);
      xmlNsPtr ns = xmlSearchNs(doc, w, X(przedrostek));
      if (ns == nullptr)
        RAISEERROR("Dokument XML: przedrostek \"" + przedrostek + "\" atrybutu " + nazwa +
                   " nie ma zadeklarowanej przestrzeni nazw");
      a->ns = ns;
      xmlNodeSetName(reinterpret_cast<xmlNodePtr>(a), X(nazwa.substr(p + 1)));
    }
    Zwiaz(doc, w->children);
  }
}

}  // namespace

bool SprawdzajPoprawnoscDokumentowXml() { return gSprawdzaj.load(); }
void UstawSprawdzajPoprawnoscDokumentowXml(bool sprawdzaj) { gSprawdzaj.store(sprawdzaj); }

XmlDokument::XmlDokument() {
  doc_ = xmlNewDoc(BAD_CAST "1.0");
  if (doc_ == nullptr) RAISEERROR("XMLDOCUMENT: brak pamięci");
}

XmlDokument::~XmlDokument() {
  // Elements that were made but never added to the tree belong to nobody else: free them,
  // first finding them all, since freeing one frees whatever was added below it.
  std::vector<xmlNodePtr> doZwolnienia;
  for (xmlNodePtr w : luzne_)
    if (w->parent == nullptr) doZwolnienia.push_back(w);
  // Detached nodes go before the document, because xmlFreeNode consults the document's string
  // dictionary to tell which names it may free.
  for (xmlNodePtr w : doZwolnienia) xmlFreeNode(w);
  xmlFreeDoc(doc_);
}

void XmlDokument::zapamietajLuzny(xmlNodePtr wezel) {
  // Keep the list short: whatever has been added to a tree since needs no tracking.
  if (luzne_.size() > 64) {
    std::erase_if(luzne_, [](xmlNodePtr w) { return w->parent != nullptr; });
  }
  luzne_.push_back(wezel);
}

// xmlDoc and xmlNode begin with the same fields, type, children and parent among them, so the
// document can pass as a node; code that needs a real element must test the type.
XmlElement XmlDokument::GetRootElement() { return XmlElement(reinterpret_cast<xmlNodePtr>(doc_), this); }

XmlElement XmlDokument::elementGlowny() {
  xmlNodePtr w = xmlDocGetRootElement(doc_);
  return w ? XmlElement(w, this) : XmlElement();
}

// Takes ownership of `nowy`. On null the old tree stays, and a message already set by the reader
// wins over the general one. On success the old tree is freed, so XmlElement handles taken from it
// must not be used again.
bool XmlDokument::przyjmij(xmlDocPtr nowy, std::string_view zrodlo) {
  if (nowy == nullptr) {
    if (ostatniBlad_.empty()) ostatniBlad_ = "Nie można odczytać dokumentu XML " + std::string(zrodlo);
    return false;
  }
  std::vector<xmlNodePtr> doZwolnienia;
  for (xmlNodePtr w : luzne_)
    if (w->parent == nullptr) doZwolnienia.push_back(w);
  for (xmlNodePtr w : doZwolnienia) xmlFreeNode(w);
  // Without this the destructor would visit nodes already freed here.
  luzne_.clear();
  xmlFreeDoc(doc_);
  doc_ = nowy;
  ostatniBlad_.clear();
  return true;
}

bool XmlDokument::load(const std::filesystem::path& plik) {
  ostatniBlad_.clear();
  std::ifstream we(plik, std::ios::binary);
  if (!we) {
    ostatniBlad_ = "Nie można otworzyć pliku " + plik.string();
    return false;
  }
  std::ostringstream bufor;
  // An empty file sets the fail bit on `bufor`, not on `we`, so it goes on to the parser as an
  // empty text.
  bufor << we.rdbuf();
  if (we.bad()) {
    ostatniBlad_ = "Błąd odczytu pliku " + plik.string();
    return false;
  }
  std::string url = plik.string();
  return przyjmij(xmlwewn::CzytajBezpiecznie(bufor.str(), url.c_str(), ostatniBlad_), url);
}

bool XmlDokument::wczytajTekst(std::string_view tekst) {
  ostatniBlad_.clear();
  return przyjmij(xmlwewn::CzytajBezpiecznie(tekst, nullptr, ostatniBlad_), "z tekstu");
}

void XmlDokument::zwiazPrzestrzenieNazw() { Zwiaz(doc_, doc_->children); }

std::string XmlDokument::save() {
  zwiazPrzestrzenieNazw();
  xmlBufferPtr bufor = xmlBufferCreate();
  if (bufor == nullptr) RAISEERROR("XMLDOCUMENT:save: brak pamięci");
  xmlSaveCtxtPtr ctx = xmlSaveToBuffer(bufor, "UTF-8", XML_SAVE_FORMAT);
  if (ctx == nullptr) {
    xmlBufferFree(bufor);
    RAISEERROR("XMLDOCUMENT:save: nie można zapisać dokumentu");
  }
  xmlSaveDoc(ctx, doc_);
  // Closing the context flushes it into the buffer; read earlier, the text could be cut short.
  xmlSaveClose(ctx);
  std::string wynik(reinterpret_cast<const char*>(xmlBufferContent(bufor)), static_cast<std::size_t>(xmlBufferLength(bufor)));
  xmlBufferFree(bufor);
  return wynik;
}

bool XmlDokument::save(const std::filesystem::path& plik) {
  ostatniBlad_.clear();
  std::string powod;
  // save() runs before the file function is called, so an undeclared prefix throws out of here
  // with the file untouched.
  if (ZapiszPlikAtomowo(plik, save(), &powod)) return true;
  ostatniBlad_ = "Nie można zapisać pliku " + plik.string() + ": " + powod;
  return false;
}

WynikWalidacji XmlDokument::schemaValidate(const std::filesystem::path& schemat) {
  if (!SprawdzajPoprawnoscDokumentowXml()) {
    WynikWalidacji w;
    w.stan = WynikWalidacji::Stan::Wylaczone;
    return w;
  }
  return sprawdzSchemat(schemat);
}

WynikWalidacji XmlDokument::sprawdzSchemat(const std::filesystem::path& schemat) {
  WynikWalidacji wynik;
  // Compiling an official schema costs far more than the rest of a printout (PIT-36: some 370
  // million instructions). Unless this process has it compiled already, the schema's model
  // made by the build judges first, and only its "valid" is taken: anything else, and a
  // folder whose schemas are not those the model was made from, goes to libxml2 below, so
  // every error and every state is libxml2's own.
  if (!KatalogSchematow::skompilowany(schemat)) {
    if (std::shared_ptr<const ModelSchematu> model = ModelDlaSchematu(schemat)) {
      bool zwiazane = true;
      try {
        zwiazPrzestrzenieNazw();
      } catch (const BladWykonania&) {
        // Not reported here: the path below binds again and turns the same failure into a message.
        zwiazane = false;
      }
      if (zwiazane && OcenWedlugModelu(*model, doc_) == OcenaModelu::Zgodny) {
        wynik.stan = WynikWalidacji::Stan::Zgodny;
        return wynik;
      }
    }
  }
  std::shared_ptr<xmlSchema> skompilowany = KatalogSchematow::skompiluj(schemat, wynik.bledy);
  if (!skompilowany) {
    wynik.stan = WynikWalidacji::Stan::NieMoznaSprawdzic;
    return wynik;
  }
  try {
    zwiazPrzestrzenieNazw();
  } catch (const BladWykonania& e) {
    wynik.stan = WynikWalidacji::Stan::Niezgodny;
    wynik.bledy.push_back(e.what());
    return wynik;
  }
  xmlwewn::ZbieraczBledow zbieracz;
  xmlSchemaValidCtxtPtr ctx = xmlSchemaNewValidCtxt(skompilowany.get());
  if (ctx == nullptr) {
    wynik.stan = WynikWalidacji::Stan::NieMoznaSprawdzic;
    wynik.bledy.push_back("Brak pamięci do sprawdzenia dokumentu");
    return wynik;
  }
  int rc = xmlSchemaValidateDoc(ctx, doc_);
  xmlSchemaFreeValidCtxt(ctx);
  // Messages left by compiling concern no node of this document. With two of them and three from
  // validation, wezly gets two nulls before its three nodes, so equal indexes belong together.
  wynik.wezly.resize(wynik.bledy.size(), nullptr);
  wynik.bledy.insert(wynik.bledy.end(), zbieracz.bledy.begin(), zbieracz.bledy.end());
  for (void* w : zbieracz.wezly) wynik.wezly.push_back(static_cast<_xmlNode*>(w));
  // libxml2 returns 0 for valid, a positive error code for invalid and a negative one for an
  // internal failure, which says nothing about the document.
  if (rc == 0) {
    wynik.stan = WynikWalidacji::Stan::Zgodny;
  } else if (rc > 0) {
    wynik.stan = WynikWalidacji::Stan::Niezgodny;
    if (wynik.bledy.empty()) wynik.bledy.push_back("Dokument nie jest zgodny ze schematem");
  } else {
    wynik.stan = WynikWalidacji::Stan::NieMoznaSprawdzic;
    wynik.bledy.push_back("Wewnętrzny błąd sprawdzania schematu");
  }
  return wynik;
}

}  // namespace qv
