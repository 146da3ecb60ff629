#pragma once
// An XML document on libxml2 (the core library's XMLDOCUMENT).
//
// Reading never touches the network and never loads anything from outside the file: no
// external DTD or entity is fetched, and a document that carries a document type
// declaration at all is refused (no e-declaration, schema or dictionary has one).
//
// Writing is byte-stable: the same tree always gives the same bytes, UTF-8 with the XML
// declaration, two-blank indentation, attributes in the order they were set.
//
// Checking against an XSD resolves the schema's imports through the XML catalog of the
// schema's folder (see KatalogSchematow) and refuses any address the catalog does not map,
// so a check never needs the network.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/XmlElement.h"

struct _xmlDoc;
struct _xmlNode;

namespace qv {

// The outcome of a schema check: conforming, not conforming, not checked because checking
// is switched off in the options, or no check could be made (the schema is missing or does
// not compile). Only Zgodny means the document was found valid.
struct WynikWalidacji {
  enum class Stan { Zgodny, Niezgodny, Wylaczone, NieMoznaSprawdzic };
  Stan stan = Stan::NieMoznaSprawdzic;
  std::vector<std::string> bledy;  // libxml2's messages, one per problem
  // The node of the checked document each message concerns, in their order; nullptr where it
  // names none (XmlElement::zawiera tells in which element of the document it lies).
  std::vector<_xmlNode*> wezly;

  bool zgodny() const { return stan == Stan::Zgodny; }
};

// The options' switch "check XML documents against their schemas"; on by default. The
// options object sets it; schemaValidate consults it.
bool SprawdzajPoprawnoscDokumentowXml();
void UstawSprawdzajPoprawnoscDokumentowXml(bool sprawdzaj);

class XmlDokument {
 public:
  XmlDokument();
  ~XmlDokument();
  XmlDokument(const XmlDokument&) = delete;
  XmlDokument& operator=(const XmlDokument&) = delete;

  // The document node above the top element: a writer adds its top element to it with
  // addChild; after load the file's top element is among its children.
  XmlElement GetRootElement();
  // The top element, or no element.
  XmlElement elementGlowny();

  // Reads a file or a text, replacing the content. False (and ostatniBlad) when the text is
  // not well-formed XML, carries a document type declaration, or cannot be read.
  bool load(const std::filesystem::path& plik);
  bool wczytajTekst(std::string_view tekst);
  const std::string& ostatniBlad() const { return ostatniBlad_; }

  // The document as text. Throws BladWykonania when an element's prefix is declared nowhere
  // above it: such a document would not be namespace-well-formed.
  std::string save();
  // Writes the text to the file atomically (temporary file, flush, rename); false and
  // ostatniBlad when it could not be written, and the previous file is then unchanged.
  bool save(const std::filesystem::path& plik);

  // Checks the document against the schema file (see WynikWalidacji).
  WynikWalidacji schemaValidate(const std::filesystem::path& schemat);
  // The same without consulting the options' switch.
  WynikWalidacji sprawdzSchemat(const std::filesystem::path& schemat);

  _xmlDoc* doc() const { return doc_; }

 private:
  friend class XmlElement;
  void zapamietajLuzny(_xmlNode* wezel);
  void zwiazPrzestrzenieNazw();
  bool przyjmij(_xmlDoc* nowy, std::string_view zrodlo);

  _xmlDoc* doc_ = nullptr;
  std::vector<_xmlNode*> luzne_;  // elements made but maybe never added to the tree
  std::string ostatniBlad_;
};

}  // namespace qv
