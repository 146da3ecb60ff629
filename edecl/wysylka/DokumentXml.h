#pragma once
// The XML documents that signing and sending read and change directly on libxml2: signed e-declarations,
// imported files and receipts (UPO). Reading never touches the network, expands no entity
// and refuses any document type declaration; values are found by XPath.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct _xmlDoc;
struct _xmlNode;

namespace qv {

class DokumentXml {
 public:
  // nullopt when the text is not well-formed XML or carries a document type declaration.
  static std::optional<DokumentXml> Czytaj(std::string_view tekst);

  DokumentXml(DokumentXml&&) noexcept;
  DokumentXml& operator=(DokumentXml&&) noexcept;
  ~DokumentXml();

  _xmlDoc* doc() const { return doc_; }
  _xmlNode* korzen() const;
  // The nodes the expression selects, with prefixes bound as given.
  std::vector<_xmlNode*> Wybierz(const std::string& wyrazenie,
                                 const std::vector<std::pair<std::string, std::string>>& przestrzenie = {}) const;
  // The text of the first node selected, or "" when none.
  std::string Wartosc(const std::string& wyrazenie,
                      const std::vector<std::pair<std::string, std::string>>& przestrzenie = {}) const;
  // The document as UTF-8 bytes, exactly as libxml2 writes it.
  std::string Tekst() const;

 private:
  explicit DokumentXml(_xmlDoc* doc) : doc_(doc) {}
  _xmlDoc* doc_ = nullptr;
};

// The inner text of a node.
std::string TekstWezla(_xmlNode* wezel);

}  // namespace qv
