// The sample e-declarations and libxml2's verdict, shared by the schema model's tests.
#include "DokumentyEDeklaracjiPrzykladow.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <regex>

#include "ZestawyPrzykladowe.h"
#include "edecl/EDeklaracja.h"
#include "edecl/EDeklaracjaInterfejs.h"
#include "forms/edeklaracja/EDeklaracjaWspolne.h"
#include "forms/edeklaracja/SerwisEDeklaracjiModelu.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/Serializator.h"
#include "forms/set/SerializatorOtoczenie.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/core/StanPubliczny.h"
#include "platform/ui/Komunikaty.h"
#include "platform/xml/KatalogSchematow.h"
#include "platform/xml/XmlDokument.h"

namespace qv::przyklady {

namespace fs = std::filesystem;

namespace {

// Opened in binary so the bytes arrive unchanged. A file that can't be opened gives an empty
// string, not an error.
std::string Tekst(const fs::path& p) {
  std::ifstream we(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(we), std::istreambuf_iterator<char>()};
}

// Keyed by the first targetNamespace="..." found in the raw text, without parsing the schema. A
// file with no match is left out, and of two files with one namespace the first visited stays,
// since emplace doesn't overwrite.
std::map<std::string, fs::path> SchematyWedlugPrzestrzeni() {
  std::map<std::string, fs::path> m;
  const std::regex cel("targetNamespace=\"([^\"]+)\"");
  for (const auto& plik : fs::directory_iterator(QV_KATALOG_EDEKLARACJI)) {
    if (plik.path().extension() != ".xsd") continue;
    const std::string t = Tekst(plik.path());
    std::smatch s;
    if (std::regex_search(t, s, cel)) m.emplace(s[1].str(), plik.path());
  }
  return m;
}

}  // namespace

// Every document the samples build, as the tests of the samples' e-declarations make them.
std::vector<DokumentEDeklaracji> DokumentyEDeklaracjiPrzykladow() {
  ResetujStanPubliczny();
  ZarejestrujModulyBezOkien();
  auto komunikaty = std::make_shared<KomunikatyNagrywane>();
  UstawKomunikaty(komunikaty);
  EDeklaracja::UstawKatalogSchematow(QV_KATALOG_EDEKLARACJI);
  USLUGI_ZESTAWIENIA().edeklaracje = std::make_shared<SerwisEDeklaracjiModelu>();
  const auto schematy = SchematyWedlugPrzestrzeni();
  std::vector<fs::path> pliki{QV_ZESTAW_Z_UPO};
  for (const auto& plik : fs::directory_iterator(QV_KATALOG_PRZYKLADOW))
    if (plik.path().extension() == ".pit") pliki.push_back(plik.path());
  // Directory iteration has no specified order; sorting keeps the documents in the same order from
  // run to run.
  std::sort(pliki.begin(), pliki.end());
  std::vector<DokumentEDeklaracji> wynik;
  for (const fs::path& plik : pliki) {
    OtoczenieSerializatora otoczenie;
    // Any yes/no/cancel question is answered No, so a set opens with nobody at the screen.
    otoczenie.pytanieTakNieAnuluj = [](const std::string&, const std::string&) { return OdpowiedzTNA::Nie; };
    Serializator ser(std::move(otoczenie));
    // A set that won't open fails the calling test but doesn't stop it: the remaining sets still
    // give their documents.
    if (!ser.Otworz(plik.string())) {
      ADD_FAILURE() << plik;
      continue;
    }
    FormularzZestawienie* z = ser.zestawienie();
    z->ObliczWszystko();
    z->StworzEDeklaracjeWszystkie();
    for (const auto& wz : z->aEDeklaracje) {
      // The cast is to a reference, so an entry of another type throws std::bad_cast instead of
      // giving a null pointer.
      EDeklaracja& e = *dynamic_cast<EDeklaracjaWZestawieniu&>(*wz).EDek();
      XmlDokument d;
      const std::string tekst = e.TekstXML();
      if (!d.wczytajTekst(tekst)) continue;
      const XmlElement korzen = d.elementGlowny();
      auto s = schematy.find(korzen.przestrzenNazw());
      // A main return without a matching schema is left out, yet its attachments are still looked
      // at below.
      if (s != schematy.end()) wynik.push_back({plik.stem().string() + " " + e.cNazwaID, tekst, s->second});
      std::map<std::string, std::string> przestrzenie;
      // An attachment knows only its prefix; the root's declarations turn that into the URI by
      // which its schema is found.
      for (const auto& [przedrostek, uri] : korzen.deklaracjePrzestrzeniNazw()) przestrzenie[przedrostek] = uri;
      for (const auto& zal : e.aZalaczniki) {
        const auto uri = przestrzenie.find(zal->cPrzedrostek);
        if (uri == przestrzenie.end()) continue;
        const auto zs = schematy.find(uri->second);
        if (zs == schematy.end()) continue;
        XmlElement wlasny = zal->StworzXML();
        // Standing alone, the attachment no longer has the main root above it to declare its
        // prefix, so the declaration is put on its own element.
        wlasny.setAtribute("xmlns:" + zal->cPrzedrostek, uri->second);
        // The count check keeps operator[] from adding an empty URI for a prefix the root never
        // declared.
        if (przestrzenie.count("etd")) wlasny.setAtribute("xmlns:etd", przestrzenie["etd"]);
        wynik.push_back({plik.stem().string() + " " + e.cNazwaID + " " + zal->cZalacznik, zal->TekstXML(), zs->second});
      }
    }
    ser.Zamknij();
  }
  // A receipt as the gateway writes it: checked against the receipts' schema before it is shown.
  wynik.push_back({"UPO",
                   "<Potwierdzenie wersjaSchemy=\"6-0\"><NazwaPodmiotuPrzyjmujacego>Ministerstwo Finans\xc3\xb3w"
                   "</NazwaPodmiotuPrzyjmujacego><NumerReferencyjny>2f3c8a1b9d0e4f5a6b7c8d9e0f1a2b3c</NumerReferencyjny>"
                   "<SkrotDokumentu>qvbHw0h0NkwQk8f9JcSU1Q== [qvbHw0h0NkwQk8f9JcSU1Q==]</SkrotDokumentu>"
                   "<SkrotZlozonejStruktury>5sm9n1eL3q4pY0m1ZxvTfw==</SkrotZlozonejStruktury>"
                   "<NazwaStrukturyLogicznej>http://crd.gov.pl/wzor/2025/10/09/13914/schemat.xsd</NazwaStrukturyLogicznej>"
                   "<DataWplyniecia>2026-04-30T10:15:00Z</DataWplyniecia><StempelCzasu>MjAyNjA0MzAxMDE1MDA=</StempelCzasu>"
                   "<NIP1>5261040828</NIP1><KodUrzedu>1435</KodUrzedu><KodFormularza>PIT-38</KodFormularza>"
                   "<Przyjeto>true</Przyjeto></Potwierdzenie>",
                   fs::path(QV_KATALOG_EDEKLARACJI) / "UPO_6_0.xsd"});
  UstawKomunikaty(nullptr);
  ResetujStanPubliczny();
  return wynik;
}

bool WaznyWedlugLibxml2(const fs::path& schemat, xmlDocPtr doc) {
  // Kept per file for the test's run: the tests ask tens of thousands of times, and the files
  // they ask about are not changed under them.
  static std::map<fs::path, std::shared_ptr<_xmlSchema>> skompilowane;
  // A reference into the map, so the assignment below fills the cache. A schema that fails to
  // compile leaves a null entry and is tried again on the next call.
  std::shared_ptr<_xmlSchema>& s = skompilowane[schemat];
  std::vector<std::string> bledy;
  if (!s) s = KatalogSchematow::skompiluj(schemat, bledy);
  EXPECT_NE(s, nullptr) << schemat;
  if (!s) return false;
  xmlSchemaValidCtxtPtr ctx = xmlSchemaNewValidCtxt(s.get());
  // The empty handler keeps libxml2 from printing each violation; the verdict comes from the
  // return code alone.
  xmlSchemaSetValidStructuredErrors(ctx, [](void*, xmlErrorPtr) {}, nullptr);
  const int rc = xmlSchemaValidateDoc(ctx, doc);
  xmlSchemaFreeValidCtxt(ctx);
  // Zero means valid; a positive code (invalid) and -1 (internal error) both count as not valid.
  return rc == 0;
}

// Preorder: for <a><b><c/></b><d/></a> the result is a, b, c, d. The pointers belong to the
// document and last only as long as its nodes do.
std::vector<xmlNodePtr> ElementyDokumentu(xmlDocPtr doc) {
  std::vector<xmlNodePtr> w;
  std::function<void(xmlNodePtr)> idz = [&](xmlNodePtr n) {
    for (; n; n = n->next)
      if (n->type == XML_ELEMENT_NODE) {
        w.push_back(n);
        idz(n->children);
      }
  };
  idz(xmlDocGetRootElement(doc));
  return w;
}

// Text and comments don't count, so an empty element is a leaf too.
bool Lisc(xmlNodePtr e) {
  for (xmlNodePtr c = e->children; c; c = c->next)
    if (c->type == XML_ELEMENT_NODE) return false;
  return true;
}

// Built from the element upwards, each parent's name put in front: "/c", "/b/c", "/a/b/c". The
// document node ends the climb. Names carry no prefix or index, so siblings of one name share a
// path.
std::string SciezkaElementu(xmlNodePtr e) {
  std::string s;
  for (; e && e->type == XML_ELEMENT_NODE; e = e->parent) s = "/" + std::string(reinterpret_cast<const char*>(e->name)) + s;
  return s;
}

std::string TrescWezla(xmlNodePtr w) {
  xmlChar* t = xmlNodeGetContent(w);
  std::string s = t ? reinterpret_cast<const char*>(t) : "";
  // xmlNodeGetContent returns a copy the caller owns, freed here once the string has its own.
  xmlFree(t);
  return s;
}

}  // namespace qv::przyklady
