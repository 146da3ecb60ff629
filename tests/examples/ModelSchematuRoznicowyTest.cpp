// The schema model against libxml2, looked at from the side of a document made to catch it out:
// whenever the model calls a document valid, libxml2 with the compiled schema must call it valid
// too, or an invalid e-declaration would be printed and signed as valid.
//
// Two sources of documents:
// - the e-declarations the samples build, changed in many seeded ways: elements dropped,
//   doubled, moved into a sibling, out to the parent, to the front, renamed to a near name or to
//   a sibling's, put into another namespace of the document; attributes added (unknown,
//   namespaced, xml:, xsi:), dropped or given odd values; text put between elements, CDATA or a
//   comment in a value; every value replaced from a table of lexical forms chosen to sit on the
//   edge of what the types allow (signs, leading and trailing zeros, '.5' and '5.', exponents,
//   blanks of every kind, zones, year 0000, 24:00:00, leap days, digits of other scripts, values
//   at a length limit counted in characters against bytes), and several changes at once;
// - small schemas of our own, for constructs the model reads and the official schemas use
//   little or not at all, each with the documents that probe it.
#include <gtest/gtest.h>
#include <unistd.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DokumentyEDeklaracjiPrzykladow.h"
#include "platform/xml/ModelSchematu.h"
#include "platform/xml/XmlDokument.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using przyklady::DokumentEDeklaracji;

const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }
std::string S(const xmlChar* s) { return s ? reinterpret_cast<const char*>(s) : ""; }

using przyklady::Lisc;
constexpr auto Elementy = przyklady::ElementyDokumentu;
constexpr auto Sciezka = przyklady::SciezkaElementu;
constexpr auto Tresc = przyklady::TrescWezla;
bool MaRodzica(xmlNodePtr e) { return e->parent && e->parent->type == XML_ELEMENT_NODE; }
void UstawTekst(xmlNodePtr e, const std::string& v) {
  xmlNodeSetContent(e, nullptr);
  xmlNodeAddContent(e, X(v.c_str()));
}
std::string Powtorz(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

// Lexical forms on the edge of what the official types allow, each tried on every value.
const std::vector<std::string>& Wartosci() {
  static const std::vector<std::string> w = [] {
    std::vector<std::string> v = {
        "", " ", "  ", "\t", "\n", "\r\n", " 1", "1 ", "1\t", "\t1", "1\n", "1  2", "A B", "A  B", " A", "A ",
        // numbers
        "0", "1", "2", "3", "4", "5", "9", "10", "12", "13", "99", "100", "100.00", "100.01", "127", "128", "-128",
        "-129", "255", "-1", "-0", "+0", "+1", "+5", "-0.00", "0.00", "00", "01", "007", "0012", "0.5", ".5", "5.",
        "-.5", "1e2", "1E2", "1.0e1", "INF", "NaN", "0x10", "1,5", "12,50", "1.5", "1.50", "1.500", "0.10", "12.3",
        "12.34", "12.345", "12.340", "00000000000012.34", "-12.34", "99999999999999", "999999999999999",
        "9999999999999999", "99999999999999.99", "999999999999999.99", "12345678901234.56", "-99999999999999.99",
        "123456789012345678", "1234567890123456789", "0.000000000000000001", "2147483647", "2147483648",
        "-2147483648", "-2147483649", "00000000000000000000001", "1 000", "1_000",
        // booleans
        "true", "false", "TRUE", "True", "yes", " true",
        // dates, years, times
        "2025-01-01", "2025-1-1", "2025-01-1", "0000-01-01", "0001-01-01", "1899-12-31", "1900-01-01",
        "2100-12-31", "2101-01-01", "2024-02-29", "2025-02-29", "1900-02-29", "2000-02-29", "2100-02-29",
        "2025-13-01", "2025-00-10", "2025-01-00", "2025-01-32", "2025-04-31", "2025-01-01Z", "2025-01-01+01:00",
        "-2025-01-01", "+2025-01-01", "12025-01-01", "2025/01/01", "2025-01-01T00:00:00", " 2025-01-01",
        "2026-04-30T10:15:00", "2026-04-30T10:15:00Z", "2026-04-30T24:00:00", "2026-04-30T24:00:00Z",
        "2026-04-30T23:59:60Z", "2026-04-30T10:15:00.5Z", "2026-04-30T10:15:00.Z", "2026-04-30T10:15:00.1234567Z",
        "2026-04-30T10:15:00+14:00", "2026-04-30T10:15:00-14:00", "2026-04-30T10:15:00+13:59",
        "2026-04-30T10:15:00+14:01", "2026-04-30T10:15:00+00:60", "2026-04-30T10:15:00-00:00",
        "2026-04-30T10:15:00z", "2026-04-30T10:15", "2026-04-30 10:15:00", "2026-02-29T10:15:00Z",
        "0000-04-30T10:15:00Z", "2025", "0000", "0001", "1899", "1900", "2090", "2091", "02025", "2025Z", "-2025",
        "+2025", "999",
        // codes and identifiers of the official types
        "PL", "DE", "pl", "PLX", "P", "XK", "PN", "PM", "1435", "0202", "00-950", "00950", "0-950", "00-9500",
        "5261040828", "0261040828", "5201040828", "52610408281", "12345678901", "1234567890", "123456789",
        "12345678901234", "ABCDEFGH", "ABCDEFGH123", "ABCDEFGH12", "PL12345678901234567890", "a@b", "@", "a@", "@b",
        "a@b\n", "PIT-38", "PIT-36", "1-0E", "6-0", "1\xe2\x80\x8b" /* zero-width space */,
        // digits and blanks of other scripts
        "\xd9\xa1\xd9\xa2" /* Arabic-Indic 12 */, "\xef\xbc\x91\xef\xbc\x92" /* fullwidth 12 */, "\xc2\xb2",
        "\xdb\xb1\xdb\xb2\xdb\xb3\xdb\xb4\xdb\xb5\xdb\xb6\xdb\xb7\xdb\xb8\xdb\xb9\xdb\xb0\xdb\xb1" /* 11 digits */,
        "\xd9\xa0\xd9\xa0-950", "1\xc2\xa0" /* no-break space */, "\xc2\xa0", "A\xc2\x85" "B" /* NEL */,
        "A\xe2\x80\xa8" "B" /* line separator */, "\xc4\x85", "Zaż\xc3\xb3\xc5\x82\xc4\x87",
        "\xf0\x9f\x98\x80" /* outside the BMP */};
    // At the lengths the official types limit (1, 2, 8, 9, 10, 30, 36, 56, 65, 70, 81, 240, 255,
    // 3500) and one above: ASCII, two-byte and four-byte characters, the count in characters
    // the same, in bytes not.
    for (int n : {8, 9, 10, 11, 30, 31, 36, 37, 56, 57, 65, 66, 70, 71, 81, 82, 240, 241, 255, 256, 2000, 2001, 3500,
                  3501}) {
      v.push_back(std::string(static_cast<std::size_t>(n), 'A'));
      v.push_back(Powtorz("\xc4\x85", n));
      if (n <= 256) v.push_back(Powtorz("\xf0\x9f\x98\x80", n));
    }
    v.push_back(std::string(120, 'A') + "  " + std::string(119, 'A'));  // 241 as typed, 240 collapsed
    v.push_back(" " + std::string(240, 'A'));
    v.push_back(std::string(240, 'A') + "\t");
    return v;
  }();
  return w;
}

// A document, its schema's model and the check of one change.
class Roznicowy {
 public:
  explicit Roznicowy(const DokumentEDeklaracji& d) : d_(d), model_(ModelDlaSchematu(d.schemat)) {}
  bool maModel() const { return model_ != nullptr; }

  // The change applied to a fresh copy of the document; when the model calls the result
  // valid, libxml2 is asked too. (The tree is judged as the change leaves it: an element put
  // in no namespace stays there, where the program would bind it to the default one first.)
  void sprawdz(const std::string& opis, const std::function<bool(xmlDocPtr, std::vector<xmlNodePtr>&)>& zmiana) {
    XmlDokument x;
    ASSERT_TRUE(x.wczytajTekst(d_.tekst));
    std::vector<xmlNodePtr> el = Elementy(x.doc());
    if (!zmiana(x.doc(), el)) return;
    ocen(opis, x.doc());
  }
  // The same on the document given, changed in place by the caller and put back after.
  void ocen(const std::string& opis, xmlDocPtr doc) {
    if (model(doc) == OcenaModelu::Zgodny) libxml2(opis, doc);
  }
  OcenaModelu model(xmlDocPtr doc) {
    ++zmian;
    const OcenaModelu o = OcenWedlugModelu(*model_, doc);
    if (o == OcenaModelu::Niezgodny) ++niezgodnych;
    if (o == OcenaModelu::Zgodny) ++zgodnych;
    return o;
  }
  void libxml2(const std::string& opis, xmlDocPtr doc) {
    if (!przyklady::WaznyWedlugLibxml2(d_.schemat, doc)) {
      naruszenia.push_back(d_.opis + " [" + d_.schemat.filename().string() + "] " + opis);
      ADD_FAILURE() << "the model calls valid what libxml2 refuses: " << naruszenia.back();
    }
  }

  int zmian = 0, zgodnych = 0, niezgodnych = 0;
  std::vector<std::string> naruszenia;

 private:
  const DokumentEDeklaracji& d_;
  std::shared_ptr<const ModelSchematu> model_;
};

class ModelSchematuRoznicowy : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dokumenty_ = new std::vector<DokumentEDeklaracji>(przyklady::DokumentyEDeklaracjiPrzykladow());
  }
  static void TearDownTestSuite() {
    delete dokumenty_;
    dokumenty_ = nullptr;
  }
  static std::vector<DokumentEDeklaracji>* dokumenty_;

  // One document per schema and shape: the samples repeat many documents (PIT-37 and PIT/O of
  // several samples), and a change of one place of one schema is judged once.
  template <typename F>
  void kazdyDokument(F&& f) {
    ASSERT_GE(dokumenty_->size(), 20u);
    for (const DokumentEDeklaracji& d : *dokumenty_) {
      SCOPED_TRACE(d.opis);
      Roznicowy r(d);
      ASSERT_TRUE(r.maModel()) << d.schemat;
      f(d, r);
      zmian_ += r.zmian;
      zgodnych_ += r.zgodnych;
      niezgodnych_ += r.niezgodnych;
    }
  }
  bool pierwszy(const std::string& klucz) { return widziane_.insert(klucz).second; }
  std::set<std::string> widziane_;
  int zmian_ = 0, zgodnych_ = 0, niezgodnych_ = 0;
};
std::vector<DokumentEDeklaracji>* ModelSchematuRoznicowy::dokumenty_ = nullptr;

std::vector<std::string> Przestrzenie(xmlDocPtr doc) {
  std::set<std::string> s;
  for (xmlNodePtr e : Elementy(doc))
    for (xmlNsPtr n = e->nsDef; n; n = n->next) s.insert(S(n->href));
  s.insert("http://example.test/obca/");
  return {s.begin(), s.end()};
}

// A near name: the first letter's case turned, the last letter dropped or doubled, a digit
// changed; and the name of a sibling (a declared name in the wrong place).
std::vector<std::string> BliskieNazwy(xmlNodePtr e) {
  const std::string n = S(e->name);
  std::vector<std::string> r;
  std::string a = n;
  a[0] = static_cast<char>(std::isupper(static_cast<unsigned char>(a[0])) ? std::tolower(a[0]) : std::toupper(a[0]));
  r.push_back(a);
  if (n.size() > 1) r.push_back(n.substr(0, n.size() - 1));
  r.push_back(n + n.back());
  std::string c = n;
  for (char& z : c)
    if (z >= '0' && z <= '9') {
      z = z == '9' ? '0' : static_cast<char>(z + 1);
      break;
    }
  if (c != n) r.push_back(c);
  for (xmlNodePtr s : {xmlPreviousElementSibling(e), xmlNextElementSibling(e)})
    if (s && S(s->name) != n) r.push_back(S(s->name));
  return r;
}

using ZmianaElementu = std::function<bool(xmlDocPtr, xmlNodePtr)>;

std::vector<std::pair<std::string, ZmianaElementu>> ZmianyElementu(xmlNodePtr wzor, const std::vector<std::string>& ns) {
  std::vector<std::pair<std::string, ZmianaElementu>> z = {
      {"usuniety", [](xmlDocPtr, xmlNodePtr e) {
         if (!MaRodzica(e)) return false;
         xmlUnlinkNode(e);
         xmlFreeNode(e);
         return true;
       }},
      {"podwojony", [](xmlDocPtr, xmlNodePtr e) {
         if (!MaRodzica(e)) return false;
         xmlAddNextSibling(e, xmlCopyNode(e, 1));
         return true;
       }},
      {"potrojony", [](xmlDocPtr, xmlNodePtr e) {
         if (!MaRodzica(e)) return false;
         xmlAddNextSibling(e, xmlCopyNode(e, 1));
         xmlAddNextSibling(e, xmlCopyNode(e, 1));
         return true;
       }},
      {"za nastepnym", [](xmlDocPtr, xmlNodePtr e) {
         xmlNodePtr n = xmlNextElementSibling(e);
         if (!n) return false;
         xmlUnlinkNode(e);
         xmlAddNextSibling(n, e);
         return true;
       }},
      {"na koniec rodzica", [](xmlDocPtr, xmlNodePtr e) {
         if (!MaRodzica(e) || !xmlNextElementSibling(e)) return false;
         xmlNodePtr r = e->parent;
         xmlUnlinkNode(e);
         xmlAddChild(r, e);
         return true;
       }},
      {"na poczatek rodzica", [](xmlDocPtr, xmlNodePtr e) {
         if (!MaRodzica(e) || !xmlPreviousElementSibling(e)) return false;
         xmlNodePtr r = e->parent;
         xmlUnlinkNode(e);
         xmlAddPrevSibling(xmlFirstElementChild(r), e);
         return true;
       }},
      {"do poprzedniego", [](xmlDocPtr, xmlNodePtr e) {
         xmlNodePtr p = xmlPreviousElementSibling(e);
         if (!p) return false;
         xmlUnlinkNode(e);
         xmlAddChild(p, e);
         return true;
       }},
      {"do rodzica wyzej", [](xmlDocPtr, xmlNodePtr e) {
         if (!MaRodzica(e) || !MaRodzica(e->parent)) return false;
         xmlNodePtr r = e->parent;
         xmlUnlinkNode(e);
         xmlAddNextSibling(r, e);
         return true;
       }},
      {"opakowany", [](xmlDocPtr, xmlNodePtr e) {
         if (!MaRodzica(e)) return false;
         xmlNodePtr k = xmlCopyNode(e, 1);
         xmlNodeSetContent(e, nullptr);
         xmlAddChild(e, k);
         return true;
       }},
      {"bez tresci", [](xmlDocPtr, xmlNodePtr e) {
         xmlNodeSetContent(e, nullptr);
         return true;
       }},
      {"tekst miedzy elementami", [](xmlDocPtr, xmlNodePtr e) {
         if (Lisc(e)) return false;
         xmlAddChild(e, xmlNewText(X("0")));
         return true;
       }},
      {"odstepy miedzy elementami", [](xmlDocPtr, xmlNodePtr e) {
         if (Lisc(e)) return false;
         xmlAddPrevSibling(xmlFirstElementChild(e), xmlNewText(X("\n\t \r\n")));
         return true;
       }},
      {"nbsp miedzy elementami", [](xmlDocPtr, xmlNodePtr e) {
         if (Lisc(e)) return false;
         xmlAddChild(e, xmlNewText(X("\xc2\xa0")));
         return true;
       }},
      {"odstep w pustym", [](xmlDocPtr, xmlNodePtr e) {
         if (e->children) return false;
         xmlAddChild(e, xmlNewText(X(" ")));
         return true;
       }},
      {"CDATA", [](xmlDocPtr d, xmlNodePtr e) {
         if (!Lisc(e)) return false;
         const std::string t = Tresc(e);
         xmlNodeSetContent(e, nullptr);
         xmlAddChild(e, xmlNewCDataBlock(d, X(t.c_str()), static_cast<int>(t.size())));
         return true;
       }},
      {"tekst w dwoch wezlach", [](xmlDocPtr, xmlNodePtr e) {
         if (!Lisc(e)) return false;
         const std::string t = Tresc(e);
         if (t.size() < 2) return false;
         xmlNodeSetContent(e, nullptr);
         xmlNodePtr a = xmlNewText(X(t.substr(0, 1).c_str()));
         xmlAddChild(e, a);
         a->next = xmlNewText(X(t.substr(1).c_str()));  // two nodes, as a tree built in code may hold them
         a->next->parent = e;
         a->next->prev = a;
         a->next->doc = e->doc;
         e->last = a->next;
         return true;
       }},
      {"komentarz w wartosci", [](xmlDocPtr, xmlNodePtr e) {
         if (!Lisc(e)) return false;
         xmlAddChild(e, xmlNewComment(X("c")));
         return true;
       }},
      {"instrukcja", [](xmlDocPtr d, xmlNodePtr e) {
         xmlAddChild(e, xmlNewDocPI(d, X("pi"), X("x")));
         return true;
       }},
      {"encja", [](xmlDocPtr d, xmlNodePtr e) {
         if (!Lisc(e)) return false;
         xmlAddChild(e, xmlNewReference(d, X("&amp;")));
         return true;
       }},
      {"pusty element w wartosci", [](xmlDocPtr, xmlNodePtr e) {
         if (!Lisc(e) || !e->children) return false;
         xmlNewChild(e, e->ns, e->name, nullptr);
         return true;
       }},
      {"atrybut obcy", [](xmlDocPtr, xmlNodePtr e) {
         xmlSetProp(e, X("wersjaSchemy"), X("1-0E"));
         return true;
       }},
      {"atrybut w przestrzeni elementu", [](xmlDocPtr, xmlNodePtr e) {
         if (!e->ns) return false;
         xmlSetNsProp(e, e->ns, X("kodSystemowy"), X("x"));
         return true;
       }},
      {"atrybut przestrzeni xml", [](xmlDocPtr, xmlNodePtr e) {
         xmlNodeSetLang(e, X("pl"));
         return true;
       }},
      {"atrybut xmlns jako zwykly", [](xmlDocPtr, xmlNodePtr e) {
         xmlNewProp(e, X("xmlnsx"), X("http://example.test/"));
         return true;
       }},
      {"xsi:type", [](xmlDocPtr, xmlNodePtr e) {
         xmlSetNsProp(e, xmlNewNs(e, X("http://www.w3.org/2001/XMLSchema-instance"), X("xsi")), X("type"), X("x"));
         return true;
       }},
      {"xsi:schemaLocation", [](xmlDocPtr, xmlNodePtr e) {
         xmlSetNsProp(e, xmlNewNs(e, X("http://www.w3.org/2001/XMLSchema-instance"), X("xsi")),
                      X("noNamespaceSchemaLocation"), X("x.xsd"));
         return true;
       }},
      {"bez atrybutow", [](xmlDocPtr, xmlNodePtr e) {
         if (!e->properties) return false;
         while (e->properties) xmlRemoveProp(e->properties);
         return true;
       }},
      {"atrybuty rodzica", [](xmlDocPtr, xmlNodePtr e) {
         if (!MaRodzica(e) || !e->parent->properties) return false;
         for (xmlAttrPtr a = e->parent->properties; a; a = a->next) xmlSetNsProp(e, a->ns, a->name, X(Tresc(reinterpret_cast<xmlNodePtr>(a)).c_str()));
         return true;
       }},
      {"wartosc rodzenstwa", [](xmlDocPtr, xmlNodePtr e) {
         xmlNodePtr s = xmlNextElementSibling(e);
         if (!Lisc(e) || !s || !Lisc(s)) return false;
         UstawTekst(e, Tresc(s));
         return true;
       }},
      {"wartosc innego o tej nazwie", [](xmlDocPtr d, xmlNodePtr e) {  // a key repeated (NIP, PESEL)
         if (!Lisc(e)) return false;
         for (xmlNodePtr o : Elementy(d))
           if (o != e && Lisc(o) && S(o->name) == S(e->name) && Tresc(o) != Tresc(e)) {
             UstawTekst(e, Tresc(o));
             return true;
           }
         return false;
       }},
      {"przedrostek z ta sama przestrzenia", [](xmlDocPtr, xmlNodePtr e) {
         if (!e->ns) return false;
         xmlSetNs(e, xmlNewNs(e, e->ns->href, X("inny")));
         return true;
       }},
  };
  for (const std::string& n : BliskieNazwy(wzor))
    z.emplace_back("nazwa " + n, [n](xmlDocPtr, xmlNodePtr e) {
      xmlNodeSetName(e, X(n.c_str()));
      return true;
    });
  for (const std::string& u : ns)
    z.emplace_back("przestrzen " + u, [u](xmlDocPtr, xmlNodePtr e) {
      if (e->ns && S(e->ns->href) == u) return false;
      xmlSetNs(e, xmlNewNs(e, X(u.c_str()), X("q")));
      return true;
    });
  z.emplace_back("bez przestrzeni", [](xmlDocPtr, xmlNodePtr e) {
    if (!e->ns) return false;
    xmlNsPtr pusta = xmlNewNs(e, X(""), nullptr);  // xmlns="": no namespace even under a default one
    (void)pusta;
    xmlSetNs(e, nullptr);
    return true;
  });
  return z;
}

TEST_F(ModelSchematuRoznicowy, ZmianyUkladuElementowIAtrybutow) {
  kazdyDokument([&](const DokumentEDeklaracji& d, Roznicowy& r) {
    XmlDokument wzor;
    ASSERT_TRUE(wzor.wczytajTekst(d.tekst));
    const std::vector<xmlNodePtr> el = Elementy(wzor.doc());
    const std::vector<std::string> ns = Przestrzenie(wzor.doc());
    for (std::size_t i = 0; i < el.size(); ++i) {
      // A place by its name and its parent's: the blocks the schemas repeat (an address, a
      // person) are changed once.
      const std::string miejsce = d.schemat.filename().string() + " " + S(el[i]->name) + " w " +
                                  (MaRodzica(el[i]) ? S(el[i]->parent->name) : std::string());
      for (const auto& [nazwa, zmiana] : ZmianyElementu(el[i], ns)) {
        if (!pierwszy(miejsce + " " + nazwa)) continue;
        r.sprawdz(Sciezka(el[i]) + ": " + nazwa,
                  [&, i](xmlDocPtr doc, std::vector<xmlNodePtr>& e) { return zmiana(doc, e[i]); });
      }
    }
  });
  // Changes the model is sure of, both ways: it is not a check that always steps aside.
  EXPECT_GT(zmian_, 5000);
  EXPECT_GT(zgodnych_, 200);
  EXPECT_GT(niezgodnych_ * 2, zmian_) << niezgodnych_ << " of " << zmian_;
}

// Every value of the document (element text and attribute) replaced by each form of the table,
// one at a time, the document put back after each.
TEST_F(ModelSchematuRoznicowy, WartosciNaKrawedziTypow) {
  std::map<std::string, int> miejscTypu;
  kazdyDokument([&](const DokumentEDeklaracji& d, Roznicowy& r) {
    XmlDokument x;
    ASSERT_TRUE(x.wczytajTekst(d.tekst));
    for (xmlNodePtr e : Elementy(x.doc())) {
      const std::string miejsce = d.schemat.filename().string() + Sciezka(e);
      // Each value set, the model asked; libxml2 asked where the model calls it valid, once
      // for the values of places the model judges alike. The official documents hold hundreds
      // of amounts of a few types: every tenth value of the table tells the places of one type,
      // and the whole table is tried on the first place of each.
      auto probuj = [&](const std::string& opis, const std::function<void(const std::string&)>& ustaw) {
        std::string probka;
        for (std::size_t k = 0; k < Wartosci().size(); k += 10) {
          ustaw(Wartosci()[k]);
          probka += static_cast<char>('0' + static_cast<int>(r.model(x.doc())));
        }
        const bool calosc = ++miejscTypu[d.schemat.string() + " " + probka] == 1;
        std::string podpis;
        std::vector<std::size_t> zgodne;
        for (std::size_t k = 0; k < Wartosci().size(); ++k) {
          if (!calosc && k % 10 != 0) continue;
          ustaw(Wartosci()[k]);
          const OcenaModelu o = r.model(x.doc());
          podpis += static_cast<char>('0' + static_cast<int>(o));
          if (o == OcenaModelu::Zgodny) zgodne.push_back(k);
        }
        for (std::size_t k : zgodne)
          if (pierwszy(d.schemat.string() + " " + podpis + " " + std::to_string(k))) {
            ustaw(Wartosci()[k]);
            r.libxml2(opis + " = \"" + Wartosci()[k] + "\"", x.doc());
          }
      };
      if (Lisc(e) && pierwszy(miejsce)) {
        const std::string dawna = Tresc(e);
        probuj(Sciezka(e), [&](const std::string& v) { UstawTekst(e, v); });
        UstawTekst(e, dawna);
      }
      for (xmlAttrPtr a = e->properties; a; a = a->next) {
        if (!pierwszy(miejsce + " @" + S(a->name))) continue;
        const std::string dawna = Tresc(reinterpret_cast<xmlNodePtr>(a));
        probuj(Sciezka(e) + " @" + S(a->name), [&](const std::string& v) {
          xmlNodeSetContent(reinterpret_cast<xmlNodePtr>(a), nullptr);
          xmlNodeAddContent(reinterpret_cast<xmlNodePtr>(a), X(v.c_str()));
        });
        xmlNodeSetContent(reinterpret_cast<xmlNodePtr>(a), X(dawna.c_str()));
      }
    }
  });
  EXPECT_GT(zmian_, 20000);
  EXPECT_GT(zgodnych_, 1000);
  EXPECT_GT(niezgodnych_ * 2, zmian_) << niezgodnych_ << " of " << zmian_;
}

// Bytes that are no UTF-8, as a tree built in code from text of another encoding would hold
// them. The model counts the characters of a value by its bytes that do not continue one, and
// called such a value valid where it fits the lengths; libxml2 cannot count it and refuses it.
// The model now leaves a value that is no UTF-8 to libxml2.
TEST_F(ModelSchematuRoznicowy, WartosciNieUtf8) {
  kazdyDokument([&](const DokumentEDeklaracji& d, Roznicowy& r) {
    XmlDokument x;
    ASSERT_TRUE(x.wczytajTekst(d.tekst));
    for (xmlNodePtr e : Elementy(x.doc())) {
      if (!Lisc(e) || !pierwszy(d.schemat.filename().string() + Sciezka(e))) continue;
      const std::string dawna = Tresc(e);
      for (const char* v : {"\xb1", "Za\xbf\xf3\xb3\xe6" /* Latin-2 */, "A\xff", "\xc4", "\xed\xa0\x80" /* a surrogate */,
                            "\xc0\xb1" /* overlong */}) {
        UstawTekst(e, v);
        r.ocen(Sciezka(e) + " = bytes \"" + v + "\"", x.doc());
      }
      UstawTekst(e, dawna);
    }
  });
}

// Several changes at once, chosen by a seeded generator: a document wrong in two places, or
// put right in one by a second change, is judged whole.
TEST_F(ModelSchematuRoznicowy, KilkaZmianNaraz) {
  std::mt19937_64 los(20251228);
  auto z = [&](std::size_t n) { return static_cast<std::size_t>(los() % n); };
  kazdyDokument([&](const DokumentEDeklaracji& d, Roznicowy& r) {
    if (!pierwszy(d.schemat.string() + std::to_string(d.tekst.size()))) return;
    XmlDokument wzor;
    ASSERT_TRUE(wzor.wczytajTekst(d.tekst));
    const std::vector<xmlNodePtr> el = Elementy(wzor.doc());
    const std::vector<std::string> ns = Przestrzenie(wzor.doc());
    for (int proba = 0; proba < 150; ++proba) {
      // Each step names its element by index into the copy as changed so far.
      std::vector<std::pair<std::size_t, std::size_t>> kroki;  // (element, change; change >= n: a value)
      const std::size_t ile = 2 + z(2);
      for (std::size_t k = 0; k < ile; ++k) kroki.emplace_back(z(el.size()), z(64));
      std::string opis;
      r.sprawdz("kilka zmian", [&](xmlDocPtr doc, std::vector<xmlNodePtr>&) {
        for (const auto& [i, c] : kroki) {
          std::vector<xmlNodePtr> teraz = Elementy(doc);
          xmlNodePtr e = teraz[i % teraz.size()];
          auto zmiany = ZmianyElementu(e, ns);
          if (c < 32) {
            const auto& [nazwa, zmiana] = zmiany[c % zmiany.size()];
            if (zmiana(doc, e)) opis += " " + Sciezka(e) + ": " + nazwa + ";";
          } else if (Lisc(e)) {
            const std::string& v = Wartosci()[(c * 7919 + i) % Wartosci().size()];
            UstawTekst(e, v);
            opis += " " + Sciezka(e) + " = \"" + v + "\";";
          }
        }
        return !opis.empty();
      });
    }
  });
  EXPECT_GT(zmian_, 1000);
}

// ---------------------------------------------------------------------------------------------
// Small schemas of our own: the model built from each as the build builds it, each document
// judged by it and by libxml2.

struct Przypadek {
  const char* opis;
  const char* schemat;  // the body of xsd:schema, target namespace urn:t, prefix t
  std::vector<const char*> dokumenty;  // children of <r> in the default namespace urn:t, or a whole <r ...>
};

std::string Schemat(const char* tresc) {
  return std::string("<?xml version=\"1.0\"?>\n<xsd:schema xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                     "xmlns:t=\"urn:t\" targetNamespace=\"urn:t\" elementFormDefault=\"qualified\">\n") +
         tresc + "\n</xsd:schema>\n";
}

// The cases the model and libxml2 agree on (or the model leaves to libxml2).
const std::vector<Przypadek>& Przypadki() {
  static const std::vector<Przypadek> p = {
      {"choice z wystapieniami w sekwencji z wystapieniami",
       R"X(<xsd:element name="r"><xsd:complexType><xsd:sequence minOccurs="0" maxOccurs="2">
            <xsd:element name="a" type="xsd:string"/>
            <xsd:choice minOccurs="1" maxOccurs="3"><xsd:element name="b" type="xsd:string"/><xsd:element name="c" type="xsd:string"/></xsd:choice>
            <xsd:sequence minOccurs="0"><xsd:element name="d" type="xsd:string"/><xsd:element name="e" type="xsd:string" minOccurs="0"/></xsd:sequence>
          </xsd:sequence></xsd:complexType></xsd:element>)X",
       {"", "<a/>", "<a/><b/>", "<a/><b/><c/><b/>", "<a/><b/><c/><b/><c/>", "<a/><b/><d/>", "<a/><b/><d/><e/>",
        "<a/><b/><e/>", "<a/><b/><a/><c/>", "<a/><b/><a/><c/><a/><c/>", "<a/><b/><d/><a/><c/><d/><e/>", "<b/>",
        "<a/><d/>", "<a/><b/><d/><e/><e/>", " <a/> <b/> "}},
      {"rozszerzenie: najpierw tresc bazy, potem wlasna; atrybuty obu",
       R"X(<xsd:complexType name="B"><xsd:sequence><xsd:element name="a" type="xsd:string"/></xsd:sequence>
            <xsd:attribute name="x" type="xsd:string" use="required"/></xsd:complexType>
          <xsd:complexType name="E"><xsd:complexContent><xsd:extension base="t:B"><xsd:sequence>
            <xsd:element name="b" type="xsd:string"/></xsd:sequence><xsd:attribute name="y" type="xsd:byte"/></xsd:extension></xsd:complexContent></xsd:complexType>
          <xsd:element name="r"><xsd:complexType><xsd:sequence><xsd:element name="e" type="t:E"/></xsd:sequence></xsd:complexType></xsd:element>)X",
       {"<e x=\"1\"><a/><b/></e>", "<e><a/><b/></e>", "<e x=\"1\"><b/><a/></e>", "<e x=\"1\" y=\"1\"><a/><b/></e>",
        "<e x=\"1\" y=\"128\"><a/><b/></e>", "<e x=\"1\" y=\" 1\"><a/><b/></e>", "<e x=\"1\"><a/></e>",
        "<e x=\"1\" z=\"1\"><a/><b/></e>", "<e x=\"1\" t:x=\"1\" xmlns:t=\"urn:t\"><a/><b/></e>"}},
      {"tresc prosta z atrybutem, rozszerzenie typu prostego",
       R"X(<xsd:simpleType name="K"><xsd:restriction base="xsd:decimal"><xsd:totalDigits value="4"/><xsd:fractionDigits value="2"/></xsd:restriction></xsd:simpleType>
          <xsd:complexType name="P"><xsd:simpleContent><xsd:extension base="t:K"><xsd:attribute name="w" type="xsd:string" fixed="PLN"/></xsd:extension></xsd:simpleContent></xsd:complexType>
          <xsd:element name="r"><xsd:complexType><xsd:sequence><xsd:element name="p" type="t:P" maxOccurs="9"/></xsd:sequence></xsd:complexType></xsd:element>)X",
       {"<p>12.34</p>", "<p w=\"PLN\">12.34</p>", "<p w=\"EUR\">1</p>", "<p w=\" PLN\">1</p>", "<p>123.45</p>",
        "<p>0012.340</p>", "<p>-0</p>", "<p>1.</p>", "<p><x/></p>", "<p>1<!--c-->2</p>"}},
      {"forma elementu lokalnego inna niz domyslna",
       R"X(<xsd:element name="r"><xsd:complexType><xsd:sequence>
            <xsd:element name="n" type="xsd:string" form="unqualified"/><xsd:element name="q" type="xsd:string"/>
          </xsd:sequence></xsd:complexType></xsd:element>)X",
       {"<n xmlns=\"\"/><q/>", "<n/><q/>", "<n xmlns=\"\"/><q xmlns=\"\"/>"}},
      {"wartosci stale elementu i atrybutu",
       R"X(<xsd:element name="r"><xsd:complexType><xsd:sequence>
            <xsd:element name="s" type="xsd:token" fixed="A B"/>
            <xsd:element name="d" type="xsd:decimal" fixed="1.0" minOccurs="0"/>
          </xsd:sequence><xsd:attribute name="k" type="xsd:token" fixed="X"/></xsd:complexType></xsd:element>)X",
       {"<s>A B</s>", "<s>A  B</s>", "<s> A B</s>", "<s/>", "<s>A B</s><d>1.0</d>", "<s>A B</s><d>1</d>",
        "<s>A B</s><d>1.00</d>"}},
      {"biale znaki typu i fasety dlugosci",
       R"X(<xsd:simpleType name="T"><xsd:restriction base="xsd:token"><xsd:minLength value="3"/><xsd:maxLength value="3"/></xsd:restriction></xsd:simpleType>
          <xsd:simpleType name="N"><xsd:restriction base="xsd:normalizedString"><xsd:minLength value="3"/></xsd:restriction></xsd:simpleType>
          <xsd:simpleType name="C"><xsd:restriction base="xsd:string"><xsd:whiteSpace value="collapse"/><xsd:maxLength value="2"/></xsd:restriction></xsd:simpleType>
          <xsd:simpleType name="U"><xsd:restriction base="xsd:string"><xsd:length value="2"/></xsd:restriction></xsd:simpleType>
          <xsd:element name="r"><xsd:complexType><xsd:choice maxOccurs="unbounded">
            <xsd:element name="t" type="t:T"/><xsd:element name="n" type="t:N"/><xsd:element name="c" type="t:C"/><xsd:element name="u" type="t:U"/>
          </xsd:choice></xsd:complexType></xsd:element>)X",
       {"<t>A B</t>", "<t> AB</t>", "<t>A  B</t>", "<t>AB </t>", "<t>\xc4\x85\xc4\x85\xc4\x85</t>", "<t>\xc4\x85\xc4\x85</t>",
        "<n>A&#9;B</n>", "<n>A B</n>", "<n>  </n>", "<c> A </c>", "<c>AB</c>", "<c>A&#10;</c>", "<u>\xf0\x9f\x98\x80\xf0\x9f\x98\x80</u>",
        "<u>\xf0\x9f\x98\x80</u>", "<u>A&#13;</u>", "<u>&#13;&#10;</u>"}},
      {"wzorce: zakotwiczenie, kropka, \\d, puste powtorzenie, pusta galaz",
       R"X(<xsd:simpleType name="W"><xsd:restriction base="xsd:string"><xsd:pattern value="a.b"/><xsd:pattern value="\d{2}"/></xsd:restriction></xsd:simpleType>
          <xsd:simpleType name="Z"><xsd:restriction base="xsd:string"><xsd:pattern value="(ab){0}x|q{0,0}|(c|)"/></xsd:restriction></xsd:simpleType>
          <xsd:simpleType name="K"><xsd:restriction base="t:W"><xsd:pattern value="[0-9a]+"/></xsd:restriction></xsd:simpleType>
          <xsd:element name="r"><xsd:complexType><xsd:choice maxOccurs="unbounded">
            <xsd:element name="w" type="t:W"/><xsd:element name="z" type="t:Z"/><xsd:element name="k" type="t:K"/>
          </xsd:choice></xsd:complexType></xsd:element>)X",
       {"<w>a-b</w>", "<w>a&#10;b</w>", "<w>a&#13;b</w>", "<w>12</w>", "<w>123</w>", "<w>xa-bx</w>", "<w>\xd9\xa1\xd9\xa2</w>",
        "<w>a\xc4\x85" "b</w>", "<z></z>", "<z>x</z>", "<z>c</z>", "<z>abx</z>", "<z>q</z>", "<k>12</k>", "<k>a1b</k>", "<k>aab</k>"}},
      {"liczby, daty i lata z granicami",
       R"X(<xsd:simpleType name="D"><xsd:restriction base="xsd:date"><xsd:minInclusive value="1900-01-01"/><xsd:maxExclusive value="2101-01-01"/></xsd:restriction></xsd:simpleType>
          <xsd:simpleType name="Y"><xsd:restriction base="xsd:gYear"><xsd:minExclusive value="1899"/></xsd:restriction></xsd:simpleType>
          <xsd:simpleType name="I"><xsd:restriction base="xsd:integer"><xsd:minInclusive value="-5"/><xsd:maxInclusive value="5"/></xsd:restriction></xsd:simpleType>
          <xsd:simpleType name="M"><xsd:restriction base="xsd:decimal"><xsd:minExclusive value="-0.5"/><xsd:totalDigits value="3"/></xsd:restriction></xsd:simpleType>
          <xsd:element name="r"><xsd:complexType><xsd:choice maxOccurs="unbounded">
            <xsd:element name="d" type="t:D"/><xsd:element name="y" type="t:Y"/><xsd:element name="i" type="t:I"/>
            <xsd:element name="m" type="t:M"/><xsd:element name="t" type="xsd:dateTime"/><xsd:element name="b" type="xsd:boolean"/>
            <xsd:element name="n" type="xsd:nonNegativeInteger"/>
          </xsd:choice></xsd:complexType></xsd:element>)X",
       {"<d>1900-01-01</d>", "<d>2100-12-31</d>", "<d>2101-01-01</d>", "<d>1899-12-31</d>", "<d>2000-02-29</d>",
        "<d>1900-02-29</d>", "<d>2025-01-01Z</d>", "<y>1899</y>", "<y>1900</y>", "<y>0000</y>", "<i>5</i>", "<i>6</i>",
        "<i>-5</i>", "<i>-6</i>", "<i>005</i>", "<i>-0</i>", "<m>-0.4</m>", "<m>-0.5</m>", "<m>999</m>", "<m>99.95</m>",
        "<m>0.000</m>", "<m>-0.50</m>", "<t>2026-04-30T10:15:00.123456+13:59</t>", "<t>2026-04-30T24:00:00</t>",
        "<b>1</b>", "<b>0</b>", "<b>TRUE</b>", "<n>0</n>", "<n>-0</n>", "<n>+0</n>"}},
      {"unikalnosc pola tekstowego",
       R"X(<xsd:element name="r"><xsd:complexType><xsd:sequence>
            <xsd:element name="w" minOccurs="0" maxOccurs="unbounded"><xsd:complexType><xsd:sequence>
              <xsd:element name="k" type="xsd:token" minOccurs="0"/></xsd:sequence></xsd:complexType></xsd:element>
          </xsd:sequence></xsd:complexType>
          <xsd:unique name="u"><xsd:selector xpath="t:w"/><xsd:field xpath="t:k"/></xsd:unique></xsd:element>)X",
       {"<w><k>A</k></w><w><k>B</k></w>", "<w><k>A</k></w><w><k>A</k></w>", "<w><k>A</k></w><w><k> A</k></w>",
        "<w><k>A</k></w><w/>", "<w/><w/>", "<w><k/></w><w><k/></w>"}},
      {"pusta sekwencja zagniezdzona, wybor pustej sekwencji, element o maxOccurs 0: tresc elementow",
       R"X(<xsd:complexType name="A"><xsd:sequence><xsd:sequence/></xsd:sequence></xsd:complexType>
          <xsd:complexType name="B"><xsd:choice minOccurs="0"><xsd:sequence/></xsd:choice></xsd:complexType>
          <xsd:complexType name="C"><xsd:sequence><xsd:element name="x" type="xsd:string" minOccurs="0" maxOccurs="0"/></xsd:sequence></xsd:complexType>
          <xsd:element name="r"><xsd:complexType><xsd:sequence><xsd:element name="a" type="t:A" minOccurs="0"/>
            <xsd:element name="b" type="t:B" minOccurs="0"/><xsd:element name="c" type="t:C" minOccurs="0"/></xsd:sequence></xsd:complexType></xsd:element>)X",
       {"<a> </a>", "<a/>", "<b> </b>", "<c> </c>", "<c><x/></c>", "<a><x/></a>"}},
      {"unia, wyliczenia w krokach, wyliczenie tokenu",
       R"X(<xsd:simpleType name="S4"><xsd:restriction base="xsd:string"><xsd:minLength value="4"/></xsd:restriction></xsd:simpleType>
          <xsd:simpleType name="U"><xsd:union memberTypes="t:S4 xsd:decimal"/></xsd:simpleType>
          <xsd:simpleType name="E1"><xsd:restriction base="xsd:token"><xsd:enumeration value="A B"/><xsd:enumeration value="C"/><xsd:enumeration value="D"/></xsd:restriction></xsd:simpleType>
          <xsd:simpleType name="E2"><xsd:restriction base="t:E1"><xsd:enumeration value="C"/><xsd:enumeration value="A B"/></xsd:restriction></xsd:simpleType>
          <xsd:simpleType name="ED"><xsd:restriction base="xsd:decimal"><xsd:enumeration value="1.0"/></xsd:restriction></xsd:simpleType>
          <xsd:element name="r"><xsd:complexType><xsd:choice maxOccurs="unbounded">
            <xsd:element name="u" type="t:U"/><xsd:element name="e" type="t:E2"/><xsd:element name="d" type="t:ED"/>
          </xsd:choice><xsd:attribute name="a" type="t:U"/></xsd:complexType></xsd:element>)X",
       {"<u>ABCD</u>", "<u> AB </u>", "<u>  12</u>", "<u>12</u>", "<u>ABC</u>", "<u>\xc4\x85\xc4\x85\xc4\x85\xc4\x85</u>",
        "<e>A B</e>", "<e>A  B</e>", "<e>C</e>", "<e>D</e>", "<e> C</e>", "<d>1.0</d>", "<d>1</d>", "<d>1.00</d>"}},
      {"pusta tresc",
       R"X(<xsd:complexType name="P"><xsd:attribute name="a" type="xsd:string"/></xsd:complexType>
          <xsd:element name="r"><xsd:complexType><xsd:sequence><xsd:element name="p" type="t:P"/></xsd:sequence></xsd:complexType></xsd:element>)X",
       {"<p/>", "<p> </p>", "<p>x</p>", "<p><p/></p>", "<p a=\"\"/>"}},
  };
  return p;
}

// Schemas whose documents the model once called valid where libxml2 does not. The model now
// leaves each construct to libxml2 (answers "not sure"), and the test below holds it so.
const std::vector<Przypadek>& Naruszenia() {
  static const std::vector<Przypadek> p = {
      // A complex type of an empty sequence has empty content for libxml2: a blank between
      // its tags is "Character content is not allowed, because the content type is empty".
      // The model reads it as element content, where blanks are allowed.
      {"NARUSZENIE: pusta sekwencja i odstep",
       R"X(<xsd:complexType name="P"><xsd:sequence/></xsd:complexType>
          <xsd:element name="r"><xsd:complexType><xsd:sequence><xsd:element name="p" type="t:P"/></xsd:sequence></xsd:complexType></xsd:element>)X",
       {"<p> </p>", "<p>\n</p>"}},
      // The same where the empty sequence comes by extension: of a type of attributes only, and
      // of a type of an empty sequence.
      {"NARUSZENIE: pusta sekwencja przez rozszerzenie",
       R"X(<xsd:complexType name="B"><xsd:attribute name="x" type="xsd:string"/></xsd:complexType>
          <xsd:complexType name="E"><xsd:complexContent><xsd:extension base="t:B"><xsd:sequence/></xsd:extension></xsd:complexContent></xsd:complexType>
          <xsd:complexType name="B2"><xsd:sequence minOccurs="0"/></xsd:complexType>
          <xsd:complexType name="E2"><xsd:complexContent><xsd:extension base="t:B2"><xsd:attribute name="y" type="xsd:string"/></xsd:extension></xsd:complexContent></xsd:complexType>
          <xsd:element name="r"><xsd:complexType><xsd:sequence><xsd:element name="e" type="t:E" minOccurs="0"/><xsd:element name="f" type="t:E2" minOccurs="0"/></xsd:sequence></xsd:complexType></xsd:element>)X",
       {"<e> </e>", "<f> </f>"}},
      // libxml2 miscounts a repeated group around an optional element: "b b a b" is two rounds
      // of (b? b?)(a? a?) and valid, yet libxml2 refuses it; the model, matching exactly,
      // calls it valid. The schema is deterministic; the official ones repeat no group today.
      {"NARUSZENIE: powtarzana grupa wokol elementu opcjonalnego",
       R"X(<xsd:element name="r"><xsd:complexType><xsd:sequence maxOccurs="2">
            <xsd:choice maxOccurs="2"><xsd:element name="b" type="xsd:string" minOccurs="0"/></xsd:choice>
            <xsd:choice maxOccurs="2"><xsd:element name="a" type="xsd:string" minOccurs="0"/></xsd:choice>
          </xsd:sequence></xsd:complexType></xsd:element>)X",
       {"<b/><b/><a/><b/>"}},
      // Two declarations of one name in a choice, one of them counted: libxml2 compiles it (its
      // determinism check misses it) and validates every "a" against the first, fixed "X"; the
      // model takes the last particle that reached the child, with no fixed value.
      {"NARUSZENIE: dwie deklaracje jednej nazwy w wyborze",
       R"X(<xsd:element name="r"><xsd:complexType><xsd:choice>
            <xsd:element name="a" type="xsd:string" fixed="X"/><xsd:element name="a" type="xsd:string" maxOccurs="2"/>
          </xsd:choice></xsd:complexType></xsd:element>)X",
       {"<a>Q</a>"}},
      // An empty element with a default value takes that value, in a key too: libxml2 finds
      // "Duplicate key-sequence ['X']". The model compares the texts, "" and "X".
      {"NARUSZENIE: wartosc domyslna w polu unikalnosci",
       R"X(<xsd:element name="r"><xsd:complexType><xsd:sequence>
            <xsd:element name="w" minOccurs="0" maxOccurs="unbounded"><xsd:complexType><xsd:sequence>
              <xsd:element name="k" type="xsd:string" default="X" minOccurs="0"/></xsd:sequence></xsd:complexType></xsd:element>
          </xsd:sequence></xsd:complexType>
          <xsd:unique name="u"><xsd:selector xpath="t:w"/><xsd:field xpath="t:k"/></xsd:unique></xsd:element>)X",
       {"<w><k/></w><w><k>X</k></w>"}},
  };
  return p;
}

struct Werdykty {
  std::vector<std::string> naruszenia;
  int zgodnych = 0, niezgodnych = 0;
};

Werdykty Sprawdz(const Przypadek& p, bool mozeNieMiecModelu = false) {
  Werdykty w;
  // A folder of its own each time: the compiled schemas are kept per file. Its name holds the
  // process, as ctest runs this binary's tests side by side, each in a process of its own.
  static int nr = 0;
  const fs::path folder = fs::path(::testing::TempDir()) /
                          ("model-roznicowy-" + std::to_string(::getpid()) + "-" + std::to_string(++nr));
  fs::remove_all(folder);
  fs::create_directories(folder);
  // Gone however the case ends (a schema the model leaves to libxml2 returns early).
  struct Sprzatanie {
    fs::path folder;
    ~Sprzatanie() {
      std::error_code e;
      fs::remove_all(folder, e);
    }
  } sprzatanie{folder};
  const fs::path plik = folder / "t.xsd";
  { std::ofstream(plik) << Schemat(p.schemat); }
  std::string powod;
  const std::optional<ModelSchematu> model = ZbudujModelSchematu(plik, powod);
  if (!mozeNieMiecModelu) {
    EXPECT_TRUE(model.has_value()) << p.opis << ": " << powod;
  }
  if (!model) return w;
  for (const char* tresc : p.dokumenty) {
    XmlDokument x;
    // The children of the root, or (beginning "<r ") the whole document.
    const std::string tekst =
        std::string(tresc).rfind("<r ", 0) == 0 ? std::string(tresc) : std::string("<r xmlns=\"urn:t\">") + tresc + "</r>";
    EXPECT_TRUE(x.wczytajTekst(tekst)) << tekst;
    std::string gdzie;
    const OcenaModelu o = OcenWedlugModelu(*model, x.doc(), &gdzie);
    w.niezgodnych += o == OcenaModelu::Niezgodny;
    if (o != OcenaModelu::Zgodny) continue;
    ++w.zgodnych;
    if (!przyklady::WaznyWedlugLibxml2(plik, x.doc())) w.naruszenia.push_back(std::string(p.opis) + ": " + tekst);
  }
  return w;
}

// The generated schemas' tally: each schema with its documents judged by both, every breach
// a failure, and enough of them modelled and judged either way for the run to mean something.
struct Losowe {
  int modeli = 0, zgodnych = 0, niezgodnych = 0;
  void sprawdz(const std::string& opis, const std::string& schemat, const std::vector<std::string>& teksty) {
    std::vector<const char*> d;
    for (const auto& t : teksty) d.push_back(t.c_str());
    const Werdykty w = Sprawdz({opis.c_str(), schemat.c_str(), d}, /*mozeNieMiecModelu=*/true);
    modeli += w.zgodnych + w.niezgodnych > 0;
    for (const std::string& n : w.naruszenia) ADD_FAILURE() << "the model calls valid what libxml2 refuses: " << n;
    zgodnych += w.zgodnych;
    niezgodnych += w.niezgodnych;
  }
  void wymagaj(int kazdego) const {
    EXPECT_GT(modeli, 100);
    EXPECT_GT(zgodnych, kazdego);
    EXPECT_GT(niezgodnych, kazdego);
  }
};

TEST(ModelSchematuWlasnychSchematow, ZgodnyWedlugModeluToZgodnyWedlugLibxml2) {
  int zgodnych = 0, niezgodnych = 0;
  for (const Przypadek& p : Przypadki()) {
    const Werdykty w = Sprawdz(p);
    for (const std::string& n : w.naruszenia) ADD_FAILURE() << "the model calls valid what libxml2 refuses: " << n;
    zgodnych += w.zgodnych;
    niezgodnych += w.niezgodnych;
  }
  EXPECT_GT(zgodnych, 30);
  EXPECT_GT(niezgodnych, 30);
}

// Content models drawn by a seeded generator: sequences and choices to two levels, with
// occurrences, over elements of two names. Those libxml2 does not compile (not deterministic)
// have no model and are left out; of the rest, each drawn document is judged by both.
struct Losowanie {
  bool licznikiGrup = false;  // a sequence or choice of maxOccurs above one
  bool stale = false;         // declarations of one name differing in their fixed values
};

std::string LosowaCzastka(std::mt19937_64& los, const Losowanie& l, int glebokosc) {
  auto z = [&](int n) { return static_cast<int>(los() % static_cast<std::uint64_t>(n)); };
  static const char* const kWystapienia[] = {"", " minOccurs=\"0\"", " maxOccurs=\"2\"", " minOccurs=\"0\" maxOccurs=\"2\"",
                                             " minOccurs=\"2\" maxOccurs=\"3\"", " minOccurs=\"0\" maxOccurs=\"unbounded\""};
  std::string w = kWystapienia[z(6)];
  if (glebokosc >= 2 || z(3) == 0) {
    static const char* const kStale[] = {"", " fixed=\"X\"", " fixed=\"Y\""};
    const char* stala = kStale[z(3)];
    return std::string("<xsd:element name=\"") + (z(2) ? "a" : "b") + "\" type=\"xsd:string\"" + (l.stale ? stala : "") +
           w + "/>";
  }
  const char* rodzaj = z(2) ? "sequence" : "choice";
  if (!l.licznikiGrup && w.find("maxOccurs") != std::string::npos) w = w.find("minOccurs=\"0\"") != std::string::npos ? " minOccurs=\"0\"" : "";
  std::string r = std::string("<xsd:") + rodzaj + w + ">";
  for (int i = 0, n = 1 + z(3); i < n; ++i) r += LosowaCzastka(los, l, glebokosc + 1);
  return r + "</xsd:" + rodzaj + ">";
}

void LosoweModele(const Losowanie& l) {
  std::mt19937_64 los(1051);
  auto z = [&](int n) { return static_cast<int>(los() % static_cast<std::uint64_t>(n)); };
  Losowe wynik;
  for (int i = 0; i < 400; ++i) {
    std::string cz = LosowaCzastka(los, l, 0);
    if (cz.rfind("<xsd:element", 0) == 0) cz = "<xsd:sequence>" + cz + "</xsd:sequence>";
    const std::string schemat = "<xsd:element name=\"r\"><xsd:complexType>" + cz + "</xsd:complexType></xsd:element>";
    std::vector<std::string> teksty;
    for (int k = 0; k < 40; ++k) {
      std::string t;
      for (int j = 0, n = z(6); j < n; ++j) {
        static const char* const kWartosci[] = {"X", "Y", "Q"};
        const char* nazwa = z(2) ? "a" : "b";
        t += std::string("<") + nazwa + ">" + kWartosci[z(3)] + "</" + nazwa + ">";
      }
      teksty.push_back(t);
    }
    wynik.sprawdz("losowy " + std::to_string(i) + ": " + schemat, schemat, teksty);
  }
  wynik.wymagaj(500);
}

// Occurrences on elements only, as the official schemas have them, and one declaration per name
// in effect: the model matches content as libxml2 does.
TEST(ModelSchematuWlasnychSchematow, LosoweModeleTresci) { LosoweModele({}); }

// With occurrences on sequences and choices, and declarations of one name that differ: where
// the model once called valid what libxml2 refuses (see ZnaneNaruszenia for the smallest
// cases), it now leaves the document to libxml2.
TEST(ModelSchematuWlasnychSchematow, LosoweModeleTresciZLicznikamiGrupIStalymi) {
  LosoweModele({.licznikiGrup = true, .stale = true});
}

// Simple types drawn by a seeded generator: a built-in base the model reads, one or two steps of
// facets fitting the base (lengths, patterns, enumerations, bounds, digits, whiteSpace), or a
// union of two; each type given to an element and an attribute, and every value of the table,
// with short values of every kind, judged by the model and by libxml2.
std::string LosowyTypProsty(std::mt19937_64& los, int glebokosc) {
  auto z = [&](int n) { return static_cast<int>(los() % static_cast<std::uint64_t>(n)); };
  if (glebokosc == 0 && z(5) == 0)
    return "<xsd:simpleType><xsd:union>" + LosowyTypProsty(los, 1) + LosowyTypProsty(los, 1) + "</xsd:union></xsd:simpleType>";
  static const char* const kBazy[] = {"string", "normalizedString", "token", "decimal", "integer", "nonNegativeInteger",
                                      "int", "byte", "boolean", "date", "dateTime", "gYear"};
  const std::string baza = kBazy[z(12)];
  const bool tekst = baza == "string" || baza == "normalizedString" || baza == "token";
  const bool liczba = baza == "decimal" || baza.find("nteger") != std::string::npos || baza == "int" || baza == "byte";
  auto krok = [&](const std::string& od) {
    std::string f;
    auto fas = [&](const char* n, const std::string& v) { f += std::string("<xsd:") + n + " value=\"" + v + "\"/>"; };
    for (int i = 0, n = 1 + z(3); i < n; ++i) {
      const int r = z(6);
      if (r == 0) {
        static const char* const kE[] = {"1", "01", "1.0", "-1", "A", "A B", "true", "1", "2025-01-01", "2025", "0", " 1", "12"};
        for (int k = 0, m = 1 + z(3); k < m; ++k) fas("enumeration", kE[z(13)]);
      } else if (r == 1) {
        static const char* const kW[] = {"\\d{2}", "[A-Z]{2}", "(.)+@(.)+", "\\d+(\\.\\d{2})?", "-?[0-9]+", "[0-9]{4}-[0-9]{2}-[0-9]{2}",
                                         "((\\d{2})-(\\d{3}))", "true|1", "([A-Za-z0-9\\+\\*]{1,15}|\\d{0})", ".{0,3}", "\\d*"};
        fas("pattern", kW[z(11)]);
      } else if (r == 2 && tekst) {
        static const char* const kL[] = {"length", "minLength", "maxLength"};
        fas(kL[z(3)], std::to_string(z(5)));
      } else if (r == 2 && liczba) {
        fas(z(2) ? "totalDigits" : "fractionDigits", std::to_string(z(2) ? 1 + z(4) : z(3)));
      } else if (r == 3 && (liczba || baza == "date" || baza == "gYear" || baza == "dateTime")) {
        static const char* const kG[] = {"minInclusive", "minExclusive", "maxInclusive", "maxExclusive"};
        static const char* const kLiczby[] = {"0", "-0.5", "1", "12", "100", "-5", "0.00"};
        static const char* const kDaty[] = {"1900-01-01", "2025-01-01", "2100-12-31"};
        static const char* const kLata[] = {"1900", "2025", "2090"};
        fas(kG[z(4)], liczba ? kLiczby[z(7)] : baza == "date" ? kDaty[z(3)] : baza == "gYear" ? kLata[z(3)] : "2025-01-01T00:00:00");
      } else if (r == 4 && tekst) {
        static const char* const kB[] = {"preserve", "replace", "collapse"};
        fas("whiteSpace", kB[z(3)]);
      }
    }
    return "<xsd:simpleType><xsd:restriction base=\"" + od + "\">" + f + "</xsd:restriction></xsd:simpleType>";
  };
  std::string t = krok("xsd:" + baza);
  if (z(2)) {  // a second step over the first, by an inner type
    std::string drugi = krok("X");
    const std::string od = "<xsd:restriction base=\"X\">";
    t = "<xsd:simpleType><xsd:restriction>" + t + drugi.substr(drugi.find(od) + od.size());
  }
  return t;
}

TEST(ModelSchematuWlasnychSchematow, LosoweTypyProste) {
  std::mt19937_64 los(2025);
  std::vector<std::string> wartosci = Wartosci();
  for (const char* v : {"1", "01", "1.0", "-1", "A", "A B", "AB", "ABC", "ABCD", "ABCDE", "12", "123", "12-345", "a@b",
                        "1.00", "1.005", "0.5", "12.34", "2025-01-01", "2025", "true", "1"})
    wartosci.push_back(v);
  Losowe wynik;
  for (int i = 0; i < 300; ++i) {
    const std::string typ = LosowyTypProsty(los, 0);
    const std::string schemat = "<xsd:element name=\"r\"><xsd:complexType><xsd:sequence><xsd:element name=\"v\" minOccurs=\"0\">" +
                                typ + "</xsd:element></xsd:sequence><xsd:attribute name=\"a\">" + typ +
                                "</xsd:attribute></xsd:complexType></xsd:element>";
    std::vector<std::string> teksty;
    for (const std::string& v : wartosci) {
      std::string e;  // the value escaped for the document, its blanks kept as they are
      for (char c : v) e += c == '<' ? "&lt;" : c == '&' ? "&amp;" : c == '\t' ? "&#9;" : c == '\n' ? "&#10;" : c == '\r' ? "&#13;" : std::string(1, c);
      teksty.push_back("<v>" + e + "</v>");
      std::string a;
      for (char c : e) a += c == '"' ? std::string("&quot;") : std::string(1, c);
      teksty.push_back("<r xmlns=\"urn:t\" a=\"" + a + "\"/>");
    }
    wynik.sprawdz("typ losowy " + std::to_string(i) + ": " + typ, schemat, teksty);
  }
  wynik.wymagaj(1000);
}

TEST(ModelSchematuWlasnychSchematow, ZnaneNaruszenia) {
  for (const Przypadek& p : Naruszenia())
    for (const std::string& n : Sprawdz(p).naruszenia) ADD_FAILURE() << "the model calls valid what libxml2 refuses: " << n;
}

}  // namespace
}  // namespace qv
