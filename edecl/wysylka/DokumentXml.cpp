/*
 * Owns a libxml2 document tree and offers parsing, XPath lookup and serialisation over it. A tree
 * enters only through the parsing step, which guarantees a root element, and is freed once, by its
 * last owner. Nodes handed out are borrowed from the tree and must not be used after the owning
 * object is gone.
 */
#include "edecl/wysylka/DokumentXml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

namespace qv {

namespace {
const xmlChar* X(const std::string& t) { return reinterpret_cast<const xmlChar*>(t.c_str()); }
}  // namespace

std::optional<DokumentXml> DokumentXml::Czytaj(std::string_view tekst) {
  // The limit is 64 MiB (67108864 bytes), which also keeps the size within the int that the parser
  // takes.
  if (tekst.empty() || tekst.size() > (64u << 20)) return std::nullopt;
  // Entity substitution is not requested, and parser messages are silenced because failure shows
  // as a null document.
  xmlDocPtr d = xmlReadMemory(tekst.data(), static_cast<int>(tekst.size()), nullptr, nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!d) return std::nullopt;
  // The tree has no owner object yet, so this refusal must free it by hand.
  if (d->intSubset || d->extSubset || !xmlDocGetRootElement(d)) {
    xmlFreeDoc(d);
    return std::nullopt;
  }
  return DokumentXml(d);
}

// The source is left null, so its destructor frees nothing and the tree keeps a single owner.
DokumentXml::DokumentXml(DokumentXml&& o) noexcept : doc_(std::exchange(o.doc_, nullptr)) {}
DokumentXml& DokumentXml::operator=(DokumentXml&& o) noexcept {
  if (this != &o) {
    if (doc_) xmlFreeDoc(doc_);
    doc_ = std::exchange(o.doc_, nullptr);
  }
  return *this;
}
DokumentXml::~DokumentXml() {
  if (doc_) xmlFreeDoc(doc_);
}

_xmlNode* DokumentXml::korzen() const { return xmlDocGetRootElement(doc_); }

// An expression that fails to evaluate, or yields a number or string such as "count(//a)", gives
// an empty list, the same as no match.
std::vector<_xmlNode*> DokumentXml::Wybierz(const std::string& wyrazenie,
                                            const std::vector<std::pair<std::string, std::string>>& przestrzenie) const {
  std::vector<_xmlNode*> wynik;
  xmlXPathContextPtr k = xmlXPathNewContext(doc_);
  if (!k) return wynik;
  for (const auto& [przedrostek, uri] : przestrzenie) xmlXPathRegisterNs(k, X(przedrostek), X(uri));
  xmlXPathObjectPtr o = xmlXPathEvalExpression(X(wyrazenie), k);
  if (o && o->type == XPATH_NODESET && o->nodesetval)
    for (int i = 0; i < o->nodesetval->nodeNr; ++i) wynik.push_back(o->nodesetval->nodeTab[i]);
  // This releases the result set, not the tree's elements, so the copied pointers stay usable.
  if (o) xmlXPathFreeObject(o);
  xmlXPathFreeContext(k);
  return wynik;
}

std::string DokumentXml::Wartosc(const std::string& wyrazenie,
                                 const std::vector<std::pair<std::string, std::string>>& przestrzenie) const {
  auto w = Wybierz(wyrazenie, przestrzenie);
  return w.empty() ? std::string() : TekstWezla(w.front());
}

std::string DokumentXml::Tekst() const {
  xmlChar* bufor = nullptr;
  int dl = 0;
  xmlDocDumpMemoryEnc(doc_, &bufor, &dl, "UTF-8");
  std::string t(reinterpret_cast<const char*>(bufor), static_cast<std::size_t>(dl > 0 ? dl : 0));
  xmlFree(bufor);
  return t;
}

// Text of all descendants is joined: an element holding "1" and a child holding "2" gives "12".
// libxml2 returns an allocated copy, hence the xmlFree; a null node gives "".
std::string TekstWezla(_xmlNode* wezel) {
  if (!wezel) return {};
  xmlChar* t = xmlNodeGetContent(wezel);
  std::string w = t ? reinterpret_cast<const char*>(t) : "";
  xmlFree(t);
  return w;
}

}  // namespace qv
