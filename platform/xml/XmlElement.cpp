/*
 * Builds and reads elements through a bare node pointer and its document. An element is either
 * unbound, with any prefix inside its stored name, or bound, with a namespace node and only the
 * local name. nowy and setPrefix leave elements unbound; reading a file, or writing or checking
 * the document, binds those that a declaration applies to. The name getters read both states
 * alike, while przestrzenNazw has an answer only for the bound one. Handles do not keep the
 * document alive, so it must outlive them.
 */
#include "platform/xml/XmlElement.h"

#include <libxml/tree.h>

#include <string>

#include "platform/core/BladWykonania.h"
#include "platform/core/Tekst.h"
#include "platform/xml/XmlDokument.h"

namespace qv {

namespace {

const xmlChar* X(const std::string& s) { return reinterpret_cast<const xmlChar*>(s.c_str()); }

std::string Tekst(const xmlChar* s) { return s ? std::string(reinterpret_cast<const char*>(s)) : std::string(); }

bool MaWlasnyPrzedrostek(xmlNodePtr w) {
  if (w->ns != nullptr) return w->ns->prefix != nullptr;
  return xmlStrchr(w->name, ':') != nullptr;
}

void NadajPrzedrostek(xmlNodePtr w, const std::string& przedrostek) {
  if (w->type != XML_ELEMENT_NODE) return;
  if (!MaWlasnyPrzedrostek(w)) {
    // Unbound again: the prefix is resolved where the element stands when it is written.
    std::string nazwa = przedrostek.empty() ? Tekst(w->name) : przedrostek + ":" + Tekst(w->name);
    w->ns = nullptr;
    xmlNodeSetName(w, X(nazwa));
  }
  // Descends past elements with their own prefix too: with "etd", a child "x:A" keeps its name but
  // "B" below it becomes "etd:B". A second setPrefix therefore does not rename what an earlier one
  // prefixed.
  for (xmlNodePtr d = w->children; d != nullptr; d = d->next) NadajPrzedrostek(d, przedrostek);
}

}  // namespace

XmlElement XmlElement::nowy(const XmlElement& kontekst, std::string_view nazwa, std::optional<std::string_view> tekst) {
  if (kontekst.dokument_ == nullptr) RAISEERROR("XMLOBJECT: brak dokumentu dla elementu " + std::string(nazwa));
  std::string n(nazwa);
  if (n.empty() || xmlValidateQName(X(n), 0) != 0) RAISEERROR("XMLOBJECT: nieprawidłowa nazwa elementu \"" + n + "\"");
  // The prefix stays in the name because the element has no place yet from which a declaration
  // could be found. No content is passed, since xmlNewDocNode would read entity references in it.
  xmlNodePtr w = xmlNewDocNode(kontekst.dokument_->doc(), nullptr, X(n), nullptr);
  if (w == nullptr) RAISEERROR("XMLOBJECT: brak pamięci");
  // A text node holds the text as it is and libxml2 escapes it when writing; what XML 1.0
  // cannot hold at all (a control character, a malformed byte) is not stored, since no
  // escape could write it and the document would not be well-formed.
  const std::string t = tekst ? TekstXml(*tekst) : std::string();
  if (!t.empty()) {
    xmlAddChild(w, xmlNewDocTextLen(kontekst.dokument_->doc(), X(t), static_cast<int>(t.size())));
  }
  kontekst.dokument_->zapamietajLuzny(w);
  return XmlElement(w, kontekst.dokument_);
}

XmlElement XmlElement::addChild(const XmlElement& dziecko) const {
  if (wezel_ == nullptr || dziecko.wezel_ == nullptr) RAISEERROR("XMLOBJECT:addChild bez elementu");
  if (dziecko.dokument_ != dokument_) RAISEERROR("XMLOBJECT:addChild: element innego dokumentu");
  // Having a parent counts as being in a tree, even when that parent is itself still detached.
  // Linking sets the parent, which also tells the document not to free the child separately.
  if (dziecko.wezel_->parent != nullptr) RAISEERROR("XMLOBJECT:addChild: element jest już w drzewie");
  if (wezel_->type == XML_DOCUMENT_NODE && xmlDocGetRootElement(dokument_->doc()) != nullptr)
    RAISEERROR("XMLOBJECT:addChild: dokument ma już element główny");
  xmlAddChild(wezel_, dziecko.wezel_);
  return dziecko;
}

bool PoprawnyPrzedrostekPrzestrzeni(std::string_view przedrostek) {
  if (przedrostek.empty()) return true;
  const auto litera = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
  const auto cyfra = [](char c) { return (c >= '0' && c <= '9') || c == '-' || c == '.'; };
  if (!litera(przedrostek.front())) return false;
  for (char c : przedrostek)
    if (!litera(c) && !cyfra(c)) return false;
  // Every prefix beginning with "xml", in any letter case, is reserved by the namespaces rules.
  if (przedrostek.size() >= 3) {
    std::string poczatek(przedrostek.substr(0, 3));
    // Only ASCII letters, digits, "-", "." and "_" get this far, so setting this bit lowers
    // letters and turns no other character into "x", "m" or "l": "XmLa" is refused.
    for (char& c : poczatek) c = static_cast<char>(c | 0x20);
    if (poczatek == "xml") return false;
  }
  return true;
}

void XmlElement::setAtribute(std::string_view nazwa, std::string_view wartosc) const {
  if (wezel_ == nullptr || wezel_->type != XML_ELEMENT_NODE) RAISEERROR("XMLOBJECT:setAtribute bez elementu");
  std::string n(nazwa), v(TekstXml(wartosc));
  if (n == "xmlns" || n.rfind("xmlns:", 0) == 0) {
    std::string przedrostek = n == "xmlns" ? std::string() : n.substr(6);
    if (!PoprawnyPrzedrostekPrzestrzeni(przedrostek))
      RAISEERROR("XMLOBJECT:setAtribute: nieprawidłowy przedrostek przestrzeni nazw \"" + przedrostek + "\"");
    // xmlNewNs refuses a prefix already declared on the node, so a repeated declaration replaces
    // the address in place, and elements bound to it follow.
    for (xmlNsPtr ns = wezel_->nsDef; ns != nullptr; ns = ns->next) {
      if (Tekst(ns->prefix) == przedrostek) {
        xmlFree(const_cast<xmlChar*>(ns->href));
        ns->href = xmlStrdup(X(v));
        return;
      }
    }
    if (xmlNewNs(wezel_, X(v), przedrostek.empty() ? nullptr : X(przedrostek)) == nullptr)
      RAISEERROR("XMLOBJECT:setAtribute: nieprawidłowa deklaracja przestrzeni nazw " + n);
    return;
  }
  if (n.empty() || xmlValidateQName(X(n), 0) != 0) RAISEERROR("XMLOBJECT: nieprawidłowa nazwa atrybutu \"" + n + "\"");
  // A prefix declared in reach by now is bound at once; otherwise the whole name is stored and
  // resolved when the document is written or checked. Setting the attribute again changes its
  // value and keeps its place.
  xmlSetProp(wezel_, X(n), X(v));
}

void XmlElement::setPrefix(std::string_view przedrostek) const {
  if (wezel_ == nullptr) return;
  NadajPrzedrostek(wezel_, std::string(przedrostek));
}

std::vector<XmlElement> XmlElement::GetChildList() const {
  std::vector<XmlElement> dzieci;
  if (wezel_ == nullptr) return dzieci;
  for (xmlNodePtr d = wezel_->children; d != nullptr; d = d->next)
    if (d->type == XML_ELEMENT_NODE) dzieci.push_back(XmlElement(d, dokument_));
  return dzieci;
}

std::string XmlElement::GetName() const {
  if (wezel_ == nullptr || wezel_->type != XML_ELEMENT_NODE) return {};
  if (wezel_->ns != nullptr && wezel_->ns->prefix != nullptr) return Tekst(wezel_->ns->prefix) + ":" + Tekst(wezel_->name);
  return Tekst(wezel_->name);
}

std::string XmlElement::nazwaLokalna() const {
  std::string n = GetName();
  auto p = n.find(':');
  return p == std::string::npos ? n : n.substr(p + 1);
}

std::string XmlElement::przestrzenNazw() const {
  // An element just built gives "" here even under a declaration, until a write or check binds it.
  if (wezel_ == nullptr || wezel_->ns == nullptr) return {};
  return Tekst(wezel_->ns->href);
}

std::string XmlElement::GetAtribute(std::string_view nazwa) const {
  if (wezel_ == nullptr || wezel_->type != XML_ELEMENT_NODE) return {};
  std::string n(nazwa);
  // xmlGetProp hands over a copy that must be freed, or null for a missing attribute, which Tekst
  // turns into "".
  xmlChar* v = xmlGetProp(wezel_, X(n));
  std::string wynik = Tekst(v);
  xmlFree(v);
  return wynik;
}

bool XmlElement::maAtrybut(std::string_view nazwa) const {
  if (wezel_ == nullptr || wezel_->type != XML_ELEMENT_NODE) return false;
  std::string n(nazwa);
  return xmlHasProp(wezel_, X(n)) != nullptr;
}

bool XmlElement::zawiera(const _xmlNode* wezel) const {
  if (!wezel_) return false;
  // Climbs from the node through its parents, so a null `wezel`, as kept for a message without a
  // node, gives false.
  for (const _xmlNode* w = wezel; w; w = w->parent)
    if (w == wezel_) return true;
  return false;
}

std::string XmlElement::GetValue() const {
  if (wezel_ == nullptr) return {};
  xmlChar* v = xmlNodeGetContent(wezel_);
  std::string wynik = Tekst(v);
  xmlFree(v);
  return wynik;
}

std::vector<std::pair<std::string, std::string>> XmlElement::deklaracjePrzestrzeniNazw() const {
  std::vector<std::pair<std::string, std::string>> wynik;
  if (wezel_ == nullptr || wezel_->type != XML_ELEMENT_NODE) return wynik;
  for (xmlNsPtr ns = wezel_->nsDef; ns != nullptr; ns = ns->next) wynik.emplace_back(Tekst(ns->prefix), Tekst(ns->href));
  return wynik;
}

}  // namespace qv
