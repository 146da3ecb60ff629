// The schema model the build writes beside each official schema, against libxml2 with the
// compiled schema, on every e-declaration the samples of examples/ and the receipt set build
// (each main return and each attachment as a document of its own): each one is valid by both,
// and of thousands of changed copies of them (an element dropped, doubled, moved, renamed or
// in another namespace; a value made empty, padded, too long, negative, a bad date or number;
// an attribute dropped, changed or added) none the model calls valid is refused by libxml2.
#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DokumentyEDeklaracjiPrzykladow.h"
#include "platform/xml/KatalogSchematow.h"
#include "platform/xml/ModelSchematu.h"
#include "platform/xml/XmlDokument.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using Dokument = przyklady::DokumentEDeklaracji;
using przyklady::Lisc;
using przyklady::WaznyWedlugLibxml2;
constexpr auto Elementy = przyklady::ElementyDokumentu;
constexpr auto Sciezka = przyklady::SciezkaElementu;
constexpr auto Tresc = przyklady::TrescWezla;

std::string Tekst(const fs::path& p) {
  std::ifstream we(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(we), std::istreambuf_iterator<char>()};
}

const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

// A change of one element of a document; false where it does not apply.
using Zmiana = std::function<bool(xmlDocPtr, xmlNodePtr)>;

bool UstawTekst(xmlNodePtr e, const std::string& v) {
  if (!Lisc(e)) return false;
  xmlNodeSetContent(e, nullptr);
  xmlNodeAddContent(e, X(v.c_str()));
  return true;
}

const std::vector<std::pair<std::string, Zmiana>>& Zmiany() {
  static const std::vector<std::pair<std::string, Zmiana>> z = {
      {"usuniety", [](xmlDocPtr, xmlNodePtr e) {
         if (!e->parent || e->parent->type != XML_ELEMENT_NODE) return false;
         xmlUnlinkNode(e);
         xmlFreeNode(e);
         return true;
       }},
      {"podwojony", [](xmlDocPtr, xmlNodePtr e) {
         if (!e->parent || e->parent->type != XML_ELEMENT_NODE) return false;
         xmlAddNextSibling(e, xmlCopyNode(e, 1));
         return true;
       }},
      {"zamieniony z nastepnym", [](xmlDocPtr, xmlNodePtr e) {
         xmlNodePtr n = xmlNextElementSibling(e);
         if (!n) return false;
         xmlUnlinkNode(n);
         xmlAddPrevSibling(e, n);
         return true;
       }},
      {"inna nazwa", [](xmlDocPtr, xmlNodePtr e) {
         xmlNodeSetName(e, X((std::string(reinterpret_cast<const char*>(e->name)) + "X").c_str()));
         return true;
       }},
      {"inna przestrzen", [](xmlDocPtr, xmlNodePtr e) {
         xmlSetNs(e, xmlNewNs(e, X("http://example.test/inna/"), X("inna")));
         return true;
       }},
      {"bez przestrzeni", [](xmlDocPtr, xmlNodePtr e) {
         if (!e->ns) return false;
         xmlSetNs(e, nullptr);
         return true;
       }},
      {"element w wartosci", [](xmlDocPtr, xmlNodePtr e) {
         if (!Lisc(e)) return false;
         xmlNewChild(e, e->ns, X("Obcy"), X("1"));
         return true;
       }},
      {"tekst miedzy elementami", [](xmlDocPtr, xmlNodePtr e) {
         if (Lisc(e)) return false;
         xmlAddChild(e, xmlNewText(X("x")));
         return true;
       }},
      {"komentarz", [](xmlDocPtr, xmlNodePtr e) {
         xmlAddChild(e, xmlNewComment(X("c")));
         return true;
       }},
      {"pusta", [](xmlDocPtr, xmlNodePtr e) { return UstawTekst(e, ""); }},
      {"spacja z przodu", [](xmlDocPtr, xmlNodePtr e) { return Lisc(e) && UstawTekst(e, " " + Tresc(e)); }},
      {"spacja z tylu", [](xmlDocPtr, xmlNodePtr e) { return Lisc(e) && UstawTekst(e, Tresc(e) + " "); }},
      {"podwojna spacja", [](xmlDocPtr, xmlNodePtr e) { return Lisc(e) && UstawTekst(e, "A  B"); }},
      {"tabulator", [](xmlDocPtr, xmlNodePtr e) { return Lisc(e) && UstawTekst(e, "A\tB"); }},
      {"litera", [](xmlDocPtr, xmlNodePtr e) { return UstawTekst(e, "x"); }},
      {"litera na koncu", [](xmlDocPtr, xmlNodePtr e) { return Lisc(e) && UstawTekst(e, Tresc(e) + "A"); }},
      {"cyfra na koncu", [](xmlDocPtr, xmlNodePtr e) { return Lisc(e) && UstawTekst(e, Tresc(e) + "0"); }},
      {"zero z przodu", [](xmlDocPtr, xmlNodePtr e) { return Lisc(e) && UstawTekst(e, "0" + Tresc(e)); }},
      {"ujemna", [](xmlDocPtr, xmlNodePtr e) { return UstawTekst(e, "-1"); }},
      {"zero", [](xmlDocPtr, xmlNodePtr e) { return UstawTekst(e, "0"); }},
      {"trzy", [](xmlDocPtr, xmlNodePtr e) { return UstawTekst(e, "3"); }},
      {"ulamek", [](xmlDocPtr, xmlNodePtr e) { return UstawTekst(e, "12.345"); }},
      {"jedno miejsce", [](xmlDocPtr, xmlNodePtr e) { return UstawTekst(e, "12.3"); }},
      {"wielka", [](xmlDocPtr, xmlNodePtr e) { return UstawTekst(e, "123456789012345678.00"); }},
      {"duza calkowita", [](xmlDocPtr, xmlNodePtr e) { return UstawTekst(e, "99999999999999"); }},
      {"przecinek", [](xmlDocPtr, xmlNodePtr e) { return UstawTekst(e, "12,50"); }},
      {"plus", [](xmlDocPtr, xmlNodePtr e) { return UstawTekst(e, "+5"); }},
      {"zla data", [](xmlDocPtr, xmlNodePtr e) { return UstawTekst(e, "2025-02-30"); }},
      {"data przestepna", [](xmlDocPtr, xmlNodePtr e) { return UstawTekst(e, "2024-02-29"); }},
      {"data spoza zakresu", [](xmlDocPtr, xmlNodePtr e) { return UstawTekst(e, "1899-12-31"); }},
      {"rok", [](xmlDocPtr, xmlNodePtr e) { return UstawTekst(e, "2024"); }},
      {"czas w strefie", [](xmlDocPtr, xmlNodePtr e) { return UstawTekst(e, "2026-04-30T10:15:00+02:00"); }},
      {"czas poza strefami", [](xmlDocPtr, xmlNodePtr e) { return UstawTekst(e, "2026-04-30T10:15:00+15:00"); }},
      {"godzina 24", [](xmlDocPtr, xmlNodePtr e) { return UstawTekst(e, "2026-04-30T24:15:00Z"); }},
      {"kod pocztowy bez kreski", [](xmlDocPtr, xmlNodePtr e) { return UstawTekst(e, "00950"); }},
      {"kod kraju PL", [](xmlDocPtr, xmlNodePtr e) { return UstawTekst(e, "PL"); }},
      {"znak spoza ASCII", [](xmlDocPtr, xmlNodePtr e) { return Lisc(e) && UstawTekst(e, Tresc(e) + "\xc4\x85"); }},
      {"dluga", [](xmlDocPtr, xmlNodePtr e) { return UstawTekst(e, std::string(300, 'A')); }},
      {"bez atrybutu", [](xmlDocPtr, xmlNodePtr e) {
         if (!e->properties) return false;
         xmlRemoveProp(e->properties);
         return true;
       }},
      {"inny atrybut", [](xmlDocPtr, xmlNodePtr e) {
         if (!e->properties) return false;
         xmlChar* v = xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(e->properties));
         std::string s = std::string(v ? reinterpret_cast<const char*>(v) : "") + "X";
         xmlFree(v);
         xmlSetProp(e, e->properties->name, X(s.c_str()));
         return true;
       }},
      {"obcy atrybut", [](xmlDocPtr, xmlNodePtr e) {
         xmlSetProp(e, X("obcy"), X("1"));
         return true;
       }},
      {"xsi:nil", [](xmlDocPtr, xmlNodePtr e) {
         xmlSetNsProp(e, xmlNewNs(e, X("http://www.w3.org/2001/XMLSchema-instance"), X("xsi")), X("nil"), X("true"));
         return true;
       }},
  };
  return z;
}

class ModelSchematuPrzykladow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { dokumenty_ = new std::vector<Dokument>(przyklady::DokumentyEDeklaracjiPrzykladow()); }
  static void TearDownTestSuite() {
    delete dokumenty_;
    dokumenty_ = nullptr;
  }
  static std::vector<Dokument>* dokumenty_;
};
std::vector<Dokument>* ModelSchematuPrzykladow::dokumenty_ = nullptr;

TEST_F(ModelSchematuPrzykladow, KazdyDokumentPrzykladuZgodnyWedlugModeluILibxml2) {
  ASSERT_GE(dokumenty_->size(), 20u);
  std::set<std::string> schematy;
  for (const Dokument& d : *dokumenty_) {
    SCOPED_TRACE(d.opis);
    auto model = ModelDlaSchematu(d.schemat);
    ASSERT_NE(model, nullptr) << d.schemat;
    XmlDokument x;
    ASSERT_TRUE(x.wczytajTekst(d.tekst));
    std::string powod;
    EXPECT_EQ(OcenWedlugModelu(*model, x.doc(), &powod), OcenaModelu::Zgodny) << powod << "\n" << d.tekst;
    EXPECT_TRUE(WaznyWedlugLibxml2(d.schemat, x.doc()));
    schematy.insert(d.schemat.filename().string());
  }
  // The four main returns with a schema, each sample's and the receipt set's, and a receipt.
  for (const char* s :
       {"PIT-36(32)_v1-0E.xsd", "PIT-36L(21)_v1-0E.xsd", "PIT-28(27)_v1-1E.xsd", "PIT-38(18)_v1-0E.xsd", "UPO_6_0.xsd"})
    EXPECT_TRUE(schematy.count(s)) << s;
}

TEST_F(ModelSchematuPrzykladow, ZmienionyDokumentNigdyZgodnyWedlugModeluGdyLibxml2GoOdrzuca) {
  std::set<std::string> sprawdzone;  // a change of one place of one schema is made once
  std::map<std::string, int> odrzucone, wykryte;
  for (const Dokument& d : *dokumenty_) {
    SCOPED_TRACE(d.opis);
    auto model = ModelDlaSchematu(d.schemat);
    ASSERT_NE(model, nullptr);
    XmlDokument wzor;
    ASSERT_TRUE(wzor.wczytajTekst(d.tekst));
    const std::size_t ile = Elementy(wzor.doc()).size();
    for (std::size_t i = 0; i < ile; ++i) {
      const std::string miejsce = d.schemat.filename().string() + Sciezka(Elementy(wzor.doc())[i]);
      for (const auto& [nazwa, zmiana] : Zmiany()) {
        if (!sprawdzone.insert(miejsce + " " + nazwa).second) continue;
        XmlDokument x;
        ASSERT_TRUE(x.wczytajTekst(d.tekst));
        if (!zmiana(x.doc(), Elementy(x.doc())[i])) continue;
        std::string powod;
        const OcenaModelu o = OcenWedlugModelu(*model, x.doc(), &powod);
        const bool wazny = WaznyWedlugLibxml2(d.schemat, x.doc());
        if (!wazny) {
          ++odrzucone[nazwa];
          if (o == OcenaModelu::Niezgodny) ++wykryte[nazwa];
          EXPECT_NE(o, OcenaModelu::Zgodny) << miejsce << ": " << nazwa;
        }
      }
    }
  }
  // The changes libxml2 refuses are many, and the model itself finds most of them invalid
  // (not merely "not sure"): it is not a check that always steps aside.
  int razem = 0, wykrytych = 0;
  for (const auto& [nazwa, n] : odrzucone) {
    razem += n;
    wykrytych += wykryte[nazwa];
  }
  EXPECT_GT(razem, 2000);
  EXPECT_GT(wykrytych * 10, razem * 8) << wykrytych << " of " << razem;
  // Each kind of fault the model finds itself: the structure (a required element dropped, a
  // single one doubled, two swapped, a wrong name or namespace), an enumeration ("trzy"), a
  // pattern (the postcode, the foreign country code), a bound ("ujemna", a date before 1900), a
  // length ("dluga", "pusta"), fractionDigits and totalDigits ("jedno miejsce", "wielka"), a
  // date off the calendar, a number written otherwise, a fixed attribute, a required one.
  for (const char* n : {"usuniety", "podwojony", "zamieniony z nastepnym", "inna nazwa", "inna przestrzen", "trzy",
                        "kod pocztowy bez kreski", "kod kraju PL", "ujemna", "data spoza zakresu", "dluga", "pusta",
                        "jedno miejsce", "ulamek", "wielka", "duza calkowita", "zla data", "godzina 24",
                        "czas poza strefami", "przecinek", "plus", "bez atrybutu", "inny atrybut", "obcy atrybut",
                        "element w wartosci", "tekst miedzy elementami"})
    EXPECT_GT(wykryte[n], 0) << n;
}

// The model of a folder whose schema has changed is no model: the check is libxml2's.
TEST_F(ModelSchematuPrzykladow, ZmienionySchematWFolderzeToModelNieaktualny) {
  const fs::path kopia = fs::path(::testing::TempDir()) / "schematy-modelu";
  fs::remove_all(kopia);
  fs::copy(QV_KATALOG_EDEKLARACJI, kopia, fs::copy_options::recursive);
  const Dokument* pit38 = nullptr;
  for (const Dokument& d : *dokumenty_)
    if (d.schemat.filename() == "PIT-38(18)_v1-0E.xsd") pit38 = &d;
  ASSERT_NE(pit38, nullptr);
  const fs::path schemat = kopia / "PIT-38(18)_v1-0E.xsd";
  // A copy of the folder is judged by its model, and nothing is compiled for it.
  ASSERT_NE(ModelDlaSchematu(schemat), nullptr);
  XmlDokument x;
  ASSERT_TRUE(x.wczytajTekst(pit38->tekst));
  EXPECT_EQ(x.sprawdzSchemat(schemat).stan, WynikWalidacji::Stan::Zgodny);
  EXPECT_FALSE(KatalogSchematow::skompilowany(schemat));
  // One imported file edited (a blank at its end): the model no longer holds; the check
  // compiles the schema and gives libxml2's verdict.
  { std::ofstream(kopia / "StrukturyDanych_v12-0E.xsd", std::ios::app) << " "; }
  EXPECT_EQ(ModelDlaSchematu(schemat), nullptr);
  EXPECT_EQ(x.sprawdzSchemat(schemat).stan, WynikWalidacji::Stan::Zgodny);
  EXPECT_TRUE(KatalogSchematow::skompilowany(schemat));
  // A damaged model, and a missing one, are no model either.
  const fs::path pit28 = kopia / "PIT-28(27)_v1-1E.xsd";
  std::string tekst = Tekst(ModelSchematu::PlikModelu(pit28));
  ASSERT_TRUE(ModelSchematu::odczytaj(tekst).has_value());
  EXPECT_FALSE(ModelSchematu::odczytaj(tekst.substr(0, tekst.size() / 2)).has_value());
  // Any one byte changed, the model is no model: its last line is the digest of the rest.
  for (std::size_t i = 0; i < tekst.size(); i += 61) {
    std::string zmieniony = tekst;
    zmieniony[i] = zmieniony[i] == '1' ? '2' : '1';
    EXPECT_FALSE(ModelSchematu::odczytaj(zmieniony).has_value()) << i;
  }
  // A group naming itself among its particles would have the check recurse without end, even
  // in a model whose digest was written anew.
  {
    std::istringstream we(tekst);
    std::string linia, zmieniony;
    int indeks = 0;
    bool zmieniona = false;
    while (std::getline(we, linia)) {
      const bool czastka = linia.rfind("P\t", 0) == 0;
      // "P", kind 1 (a sequence), min, max, no declaration, the count, then the particles.
      if (czastka && !zmieniona && linia.rfind("P\t1\t", 0) == 0 &&
          std::count(linia.begin(), linia.end(), '\t') > 5) {
        linia = linia.substr(0, linia.rfind('\t') + 1) + std::to_string(indeks);
        zmieniona = true;
      }
      indeks += czastka ? 1 : 0;
      zmieniony += linia + "\n";
    }
    ASSERT_TRUE(zmieniona);
    ASSERT_NE(zmieniony, tekst);
    const std::size_t k = zmieniony.rfind("\nK\t");
    ASSERT_NE(k, std::string::npos);
    zmieniony = zmieniony.substr(0, k + 1);
    zmieniony += "K\t" + std::to_string(ModelSchematu::Skrot(zmieniony)) + "\n";
    EXPECT_FALSE(ModelSchematu::odczytaj(zmieniony).has_value());
  }
  fs::remove(ModelSchematu::PlikModelu(pit28));
  EXPECT_EQ(ModelDlaSchematu(pit28), nullptr);
  fs::remove_all(kopia);
}

}  // namespace
}  // namespace qv
