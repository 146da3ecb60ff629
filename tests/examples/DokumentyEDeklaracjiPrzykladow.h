#pragma once
// The e-declarations the samples of examples/ and the receipt set build, each main return and
// each attachment as a document of its own with the official schema it is checked against,
// and libxml2's own verdict on a document: what the schema model's tests hold the model to;
// with the few walks of a document's tree those tests change it by.

#include <filesystem>
#include <string>
#include <vector>

struct _xmlDoc;
struct _xmlNode;

namespace qv::przyklady {

struct DokumentEDeklaracji {
  std::string opis, tekst;
  std::filesystem::path schemat;
};

std::vector<DokumentEDeklaracji> DokumentyEDeklaracjiPrzykladow();

// libxml2 with the compiled schema, whatever the model says.
bool WaznyWedlugLibxml2(const std::filesystem::path& schemat, _xmlDoc* doc);

// The elements of a document in document order, root first.
std::vector<_xmlNode*> ElementyDokumentu(_xmlDoc* doc);
// Whether the element holds no element.
bool Lisc(_xmlNode* e);
// "/Deklaracja/Podmiot1/..." of the element.
std::string SciezkaElementu(_xmlNode* e);
// The text of a node and all below it.
std::string TrescWezla(_xmlNode* w);

}  // namespace qv::przyklady
