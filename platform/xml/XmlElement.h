#pragma once
// One element of an XmlDokument (the core library's XMLOBJECT): a light handle onto a node
// of the document, cheap to copy; the document owns the node.
//
// Names are given as they will read: "Naglowek", "etd:NIP". A prefix is not kept as text:
// when the document is written or checked, every element is bound to the namespace that
// its prefix (or, without one, the default namespace) is declared for where it stands.
// Namespace declarations are made like attributes ("xmlns", "xmlns:etd") and become real
// namespace nodes. Texts and attribute values are stored as they are and escaped by libxml2
// when written, so "&", "<", quotes and Polish letters round-trip unchanged. What XML 1.0
// cannot hold (control characters other than tab and line ends, malformed UTF-8) never
// enters the tree: such a character is dropped and a malformed byte becomes U+FFFD, so the
// document written is always well-formed.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct _xmlNode;

namespace qv {

class XmlDokument;

// Whether `przedrostek` may name a namespace in a document any XML parser reads: empty (the
// default namespace) or an ASCII name without a colon (a letter or "_", then letters, digits,
// "-", "_" and "."), not beginning with "xml" in any letter case (reserved).
bool PoprawnyPrzedrostekPrzestrzeni(std::string_view przedrostek);

class XmlElement {
 public:
  // No element.
  XmlElement() = default;

  // A new element, in no tree until an addChild takes it. The context is the document node
  // (XmlDokument::GetRootElement) or an element of the same document.
  static XmlElement nowy(const XmlElement& kontekst, std::string_view nazwa,
                         std::optional<std::string_view> tekst = std::nullopt);

  bool pusty() const { return wezel_ == nullptr; }
  explicit operator bool() const { return wezel_ != nullptr; }

  // Appends the element as the last child; children are written in call order. The child
  // must belong to the same document and be in no tree yet. Returns the child.
  XmlElement addChild(const XmlElement& dziecko) const;

  // Sets an attribute; attributes are written in the order they were first set. "xmlns" and
  // "xmlns:p" declare namespaces on this element instead.
  void setAtribute(std::string_view nazwa, std::string_view wartosc) const;
  void SetAtribute(std::string_view nazwa, std::string_view wartosc) const { setAtribute(nazwa, wartosc); }

  // The element, and every element below it whose name has no prefix of its own, is written
  // with this prefix (given without colon).
  void setPrefix(std::string_view przedrostek) const;

  // Child elements in document order (text and comments are skipped).
  std::vector<XmlElement> GetChildList() const;
  // The qualified name, prefix included ("xsd:enumeration").
  std::string GetName() const;
  // The name without its prefix and the namespace it is bound to ("" when none).
  std::string nazwaLokalna() const;
  std::string przestrzenNazw() const;
  // The attribute's text; "" when there is none (see maAtrybut).
  std::string GetAtribute(std::string_view nazwa) const;
  bool maAtrybut(std::string_view nazwa) const;
  // The text content of the element and everything below it.
  std::string GetValue() const;
  // The namespaces declared on this element, in declaration order: (prefix or "", name).
  std::vector<std::pair<std::string, std::string>> deklaracjePrzestrzeniNazw() const;

  // Whether the node is this element or lies below it.
  bool zawiera(const _xmlNode* wezel) const;
  XmlDokument* dokument() const { return dokument_; }
  _xmlNode* wezel() const { return wezel_; }

  friend bool operator==(const XmlElement& a, const XmlElement& b) { return a.wezel_ == b.wezel_; }

 private:
  friend class XmlDokument;
  XmlElement(_xmlNode* wezel, XmlDokument* dokument) : wezel_(wezel), dokument_(dokument) {}

  _xmlNode* wezel_ = nullptr;
  XmlDokument* dokument_ = nullptr;
};

}  // namespace qv
