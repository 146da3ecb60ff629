// Building the model of a schema (ModelSchematu.h) from the schema files themselves, with
// libxml2's tree: run by the build, never by the program.
//
// What is modelled exactly: global and local element declarations (references included),
// sequences and choices with their occurrences, complex types of element, simple or empty
// content, extension of either, attributes (type, use, fixed), simple types restricted from
// string, normalizedString, token, decimal, integer, nonNegativeInteger, int, byte, boolean,
// date, dateTime and gYear by enumeration, pattern (the subset WzorzecObslugiwany reads),
// length, minLength, maxLength, the four bounds, totalDigits, fractionDigits and whiteSpace,
// unions of such types, and xsd:unique whose selector and fields are child paths. Everything
// else (xsd:any, anyAttribute, all, groups, attribute groups, mixed or abstract types, content
// models naming one element in two particles,
// restriction of a complex type, nillable or abstract elements, lists, key and keyref, other
// built-in types, other patterns) is marked "not modelled": a document that meets it is left
// to libxml2. Substitution groups, redefine, include, an import the catalog does not map or
// two files for one namespace refuse the whole schema.

#include <libxml/tree.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

#include "platform/xml/KatalogSchematow.h"
#include "platform/xml/ModelSchematu.h"
#include "platform/xml/XmlDokument.h"

namespace qv {

namespace fs = std::filesystem;

namespace {

constexpr const char* kXsd = "http://www.w3.org/2001/XMLSchema";

// Gives up on the whole schema: no handler inside Budowa takes it, so it reaches
// ZbudujModelSchematu, which returns its text as `powod`.
struct Odmowa : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// Thrown inside one type or declaration: that item is "not modelled", the rest goes on.
struct NieModelowane {};

// A null string reads as empty, so an absent attribute and an empty one look the same through
// Atrybut; MaAtrybut tells them apart.
std::string S(const xmlChar* s) { return s ? reinterpret_cast<const char*>(s) : ""; }
const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

bool JestXsd(xmlNodePtr w, const char* nazwa = nullptr) {
  return w && w->type == XML_ELEMENT_NODE && w->ns && S(w->ns->href) == kXsd && (!nazwa || S(w->name) == nazwa);
}
bool MaAtrybut(xmlNodePtr w, const char* a) { return xmlHasProp(w, X(a)) != nullptr; }
std::string Atrybut(xmlNodePtr w, const char* a) {
  xmlChar* v = xmlGetProp(w, X(a));
  std::string r = S(v);
  if (v) xmlFree(v);
  return r;
}
// The schema children of a node, annotations left out.
std::vector<xmlNodePtr> Dzieci(xmlNodePtr w) {
  std::vector<xmlNodePtr> r;
  for (xmlNodePtr c = w->children; c; c = c->next) {
    if (c->type != XML_ELEMENT_NODE) continue;
    if (!JestXsd(c)) throw NieModelowane{};
    if (S(c->name) != "annotation") r.push_back(c);
  }
  return r;
}

// One loaded schema file. The node pointers in the maps belong to the tree held by `dokument`, so
// they are good for as long as it lives.
struct Schemat {
  std::unique_ptr<XmlDokument> dokument;
  fs::path plik;
  std::string tns;
  bool elementyKwalifikowane = false;
  std::map<std::string, xmlNodePtr> typy, elementy;
};

// Turns the schema files into one ModelSchematu. wczytaj first loads the file and what it imports;
// then deklaracja, typZlozony, czastka and typProsty call one another from the root elements down
// and return indices into the vectors of m_, not pointers, as those vectors grow during the work.
// An object serves for one zbuduj, which moves m_ out.
class Budowa {
 public:
  explicit Budowa(const fs::path& korzen) : folder_(korzen.parent_path()) {
    for (auto& [adres, plik] : KatalogSchematow::odwzorowaniaPliku(folder_)) katalog_[adres] = plik;
  }

  ModelSchematu zbuduj(const fs::path& korzen) {
    // Loading must come first, since types and references are resolved among the files already in
    // schematy_. The roots are the global elements of this one file; those of imported files enter
    // the model when something refers to them.
    Schemat& g = wczytaj(korzen);
    dopiszKatalog();
    for (auto& [nazwa, w] : g.elementy) m_.korzenie.push_back(deklaracja(w, g));
    return std::move(m_);
  }

 private:
  static std::uint64_t RozmiarISkrot(const fs::path& p, std::uint64_t& skrot) {
    std::string t;
    std::FILE* f = std::fopen(p.c_str(), "rb");
    if (!f) throw Odmowa("nie można odczytać " + p.string());
    char b[65536];
    std::size_t n;
    while ((n = std::fread(b, 1, sizeof b, f)) > 0) t.append(b, n);
    std::fclose(f);
    skrot = ModelSchematu::Skrot(t);
    return t.size();
  }
  void zapiszPlik(const fs::path& p) {
    ModelSchematu::Plik f;
    f.nazwa = m_.zachowaj(p.filename().string());
    f.rozmiar = RozmiarISkrot(p, f.skrot);
    m_.pliki.push_back(f);
  }
  void dopiszKatalog() {
    std::error_code ec;
    const fs::path k = folder_ / KatalogSchematow::kNazwaPliku;
    if (fs::exists(k, ec)) zapiszPlik(k);
  }

  Schemat& wczytaj(const fs::path& plik) {
    std::error_code ec;
    // The canonical path makes two spellings of one file compare equal, so it is not loaded twice.
    fs::path p = fs::weakly_canonical(plik, ec);
    if (ec) p = plik;
    if (p.parent_path() != fs::weakly_canonical(folder_, ec)) throw Odmowa("plik spoza folderu: " + p.string());
    for (auto& s : schematy_)
      if (s->plik == p) return *s;
    auto s = std::make_unique<Schemat>();
    s->plik = p;
    s->dokument = std::make_unique<XmlDokument>();
    if (!s->dokument->load(p)) throw Odmowa("nie można odczytać " + p.string());
    xmlNodePtr korzen = xmlDocGetRootElement(s->dokument->doc());
    if (!JestXsd(korzen, "schema")) throw Odmowa("to nie schemat: " + p.string());
    s->tns = Atrybut(korzen, "targetNamespace");
    s->elementyKwalifikowane = Atrybut(korzen, "elementFormDefault") == "qualified";
    if (Atrybut(korzen, "attributeFormDefault") == "qualified") throw Odmowa("atrybuty kwalifikowane");
    if (MaAtrybut(korzen, "blockDefault") || MaAtrybut(korzen, "finalDefault")) throw Odmowa("blockDefault/finalDefault");
    // Lookup goes by namespace alone, so a second file of the same one could not be reached. Two
    // files without a targetNamespace clash here too.
    for (auto& inny : schematy_)
      if (inny->tns == s->tns) throw Odmowa("dwa pliki jednej przestrzeni nazw: " + s->tns);
    zapiszPlik(p);
    // schematy_ holds pointers, so this reference stays good while the imports below add to the
    // vector. The schema must be in the vector before they are followed: if A imports B and B
    // imports A, the second call for A finds it and returns.
    Schemat& wynik = *s;
    schematy_.push_back(std::move(s));
    std::vector<fs::path> importy;
    for (xmlNodePtr c = korzen->children; c; c = c->next) {
      if (c->type != XML_ELEMENT_NODE) continue;
      if (!JestXsd(c)) throw Odmowa("element spoza XSD w schemacie");
      const std::string n = S(c->name);
      if (n == "annotation") continue;
      if (n == "import") {
        const std::string adres = Atrybut(c, "schemaLocation");
        if (adres.empty()) throw Odmowa("import bez położenia");
        fs::path cel;
        // A web address must be mapped by the catalog. Anything else must be a bare file name:
        // "typy.xsd" becomes folder_/typy.xsd, while "../typy.xsd" is refused for its slash.
        if (adres.rfind("http://", 0) == 0 || adres.rfind("https://", 0) == 0) {
          auto it = katalog_.find(adres);
          if (it == katalog_.end()) throw Odmowa("katalog nie odwzorowuje " + adres);
          cel = it->second;
        } else {
          if (adres.find('/') != std::string::npos) throw Odmowa("import spoza folderu " + adres);
          cel = folder_ / adres;
        }
        importy.push_back(cel);
        continue;
      }
      const std::string nazwa = Atrybut(c, "name");
      if (n == "element") {
        if (MaAtrybut(c, "substitutionGroup")) throw Odmowa("grupa podstawienia");
        wynik.elementy[nazwa] = c;
      } else if (n == "simpleType" || n == "complexType") {
        wynik.typy[nazwa] = c;
      } else {
        // include, redefine, group, attributeGroup, global attributes, notation
        throw Odmowa("xsd:" + n + " w schemacie");
      }
    }
    for (const auto& cel : importy) {
      Schemat& im = wczytaj(cel);
      (void)im;
    }
    return wynik;
  }

  Schemat& schematPrzestrzeni(const std::string& ns) {
    for (auto& s : schematy_)
      if (s->tns == ns) return *s;
    throw Odmowa("brak schematu przestrzeni " + ns);
  }

  // Resolves the prefix with the namespace declarations in scope at `w`. "t:Kwota" gives the
  // namespace bound to t and "Kwota"; "Kwota" alone gives the default namespace, or an empty one
  // if none is declared.
  static std::pair<std::string, std::string> QName(xmlNodePtr w, const std::string& q) {
    const auto dwukropek = q.find(':');
    std::string prefiks = dwukropek == std::string::npos ? std::string() : q.substr(0, dwukropek);
    std::string lokalna = dwukropek == std::string::npos ? q : q.substr(dwukropek + 1);
    xmlNsPtr ns = xmlSearchNs(w->doc, w, prefiks.empty() ? nullptr : X(prefiks.c_str()));
    if (!ns && !prefiks.empty()) throw Odmowa("nieznany prefiks " + prefiks);
    return {ns ? S(ns->href) : std::string(), lokalna};
  }

  // -1 stands for "unbounded". A number may have up to six digits, so "999999" is read and
  // "1000000" makes the item not modelled; stoi cannot overflow.
  static int Wystapienia(xmlNodePtr w, const char* a, int domyslna) {
    if (!MaAtrybut(w, a)) return domyslna;
    const std::string v = Atrybut(w, a);
    if (v == "unbounded") return -1;
    if (v.empty() || v.size() > 6 || v.find_first_not_of("0123456789") != std::string::npos) throw NieModelowane{};
    return std::stoi(v);
  }

  // Index of a built-in type, made at first use. A name outside the table gets an entry too, one
  // not marked as modelled, so a reference to it still has an index while a restriction of it
  // throws in typProsty.
  int wbudowany(const std::string& nazwa) {
    auto it = wbudowane_.find(nazwa);
    if (it != wbudowane_.end()) return it->second;
    using B = ModelSchematu::Baza;
    static const std::map<std::string, B> znane = {
        {"string", B::String},   {"normalizedString", B::NormalizedString}, {"token", B::Token},
        {"decimal", B::Decimal}, {"integer", B::Integer}, {"nonNegativeInteger", B::NonNegativeInteger},
        {"int", B::Int},         {"byte", B::Byte},        {"boolean", B::Boolean},
        {"date", B::Date},       {"dateTime", B::DateTime}, {"gYear", B::GYear},
        {"anySimpleType", B::AnySimpleType}};
    ModelSchematu::TypProsty t;
    auto z = znane.find(nazwa);
    if (z != znane.end()) {
      t.modelowany = true;
      t.baza = z->second;
      t.biale = t.baza == B::String || t.baza == B::AnySimpleType ? ModelSchematu::Biale::Zachowaj
                : t.baza == B::NormalizedString                 ? ModelSchematu::Biale::Zamien
                                                                : ModelSchematu::Biale::Zwin;
    }
    const int id = static_cast<int>(m_.typyProste.size());
    m_.typyProste.push_back(t);
    wbudowane_[nazwa] = id;
    return id;
  }

  // A type by its name: (is complex, index).
  std::pair<bool, int> typPoNazwie(xmlNodePtr w, const std::string& q) {
    // The index counts in typyZlozone if the flag is true and in typyProste otherwise, so the two
    // must be kept together. A name the schema of its namespace does not define refuses the whole
    // schema.
    auto [ns, lokalna] = QName(w, q);
    if (ns == kXsd) {
      if (lokalna == "anyType") return {true, zlozonyNieModelowany()};
      return {false, wbudowany(lokalna)};
    }
    Schemat& s = schematPrzestrzeni(ns);
    auto it = s.typy.find(lokalna);
    if (it == s.typy.end()) throw Odmowa("brak typu " + q);
    if (S(it->second->name) == "complexType") return {true, typZlozony(it->second, s)};
    return {false, typProsty(it->second, s)};
  }
  int prostyPoNazwie(xmlNodePtr w, const std::string& q) {
    auto [zlozony, id] = typPoNazwie(w, q);
    if (zlozony) throw NieModelowane{};
    return id;
  }
  int zlozonyNieModelowany() {
    if (nieModelowanyZlozony_ < 0) {
      nieModelowanyZlozony_ = static_cast<int>(m_.typyZlozone.size());
      m_.typyZlozone.emplace_back();
    }
    return nieModelowanyZlozony_;
  }

  Schemat& schematWezla(xmlNodePtr w) {
    for (auto& s : schematy_)
      if (s->dokument->doc() == w->doc) return *s;
    throw Odmowa("węzeł spoza schematów");
  }

  // Narrower than XSD's own number syntax: "-12.5" and "7" pass, while "+7", ".5", "5." and
  // "1.2.3" do not. For "5." the dot is at 1 and nothing follows it. A bound refused here makes
  // its type not modelled.
  static bool LiteralLiczbowy(const std::string& v) {
    std::size_t i = v.size() > 0 && v[0] == '-' ? 1 : 0;
    std::size_t kropka = v.find('.');
    std::string cz = v.substr(i);
    if (cz.empty() || cz.find_first_not_of("0123456789.") != std::string::npos) return false;
    return kropka == std::string::npos || (kropka > i && kropka + 1 < v.size() && v.find('.', kropka + 1) == std::string::npos);
  }

  int typProsty(xmlNodePtr st, Schemat& s) {
    auto it = proste_.find(st);
    if (it != proste_.end()) return it->second;
    // The index is taken and cached before the type is read, so a reference met meanwhile has a
    // valid one. The result is built in `t` and stored by index at the end, because nested calls
    // may reallocate typyProste.
    const int id = static_cast<int>(m_.typyProste.size());
    m_.typyProste.emplace_back();
    proste_[st] = id;
    ModelSchematu::TypProsty t;
    try {
      std::vector<xmlNodePtr> dz = Dzieci(st);
      if (dz.size() != 1) throw NieModelowane{};
      xmlNodePtr r = dz.front();
      const std::string n = S(r->name);
      if (n == "union") {
        t.modelowany = true;
        t.baza = ModelSchematu::Baza::Unia;
        std::string czlonkowie = Atrybut(r, "memberTypes");
        std::size_t p = 0;
        // Split on whitespace; the test k > p drops empty pieces, so two blanks between names add
        // no member. Named members come before the inline ones, which is their order in XSD.
        while (p < czlonkowie.size()) {
          std::size_t k = czlonkowie.find_first_of(" \t\n\r", p);
          if (k == std::string::npos) k = czlonkowie.size();
          if (k > p) t.czlonkowie.push_back(prostyPoNazwie(r, czlonkowie.substr(p, k - p)));
          p = k + 1;
        }
        for (xmlNodePtr c : Dzieci(r)) {
          if (S(c->name) != "simpleType") throw NieModelowane{};
          t.czlonkowie.push_back(typProsty(c, s));
        }
        if (t.czlonkowie.empty()) throw NieModelowane{};
      } else if (n == "restriction") {
        int baza = -1;
        std::vector<xmlNodePtr> fasety = Dzieci(r);
        if (MaAtrybut(r, "base")) {
          baza = prostyPoNazwie(r, Atrybut(r, "base"));
        } else if (!fasety.empty() && S(fasety.front()->name) == "simpleType") {
          baza = typProsty(fasety.front(), s);
          fasety.erase(fasety.begin());
        } else {
          throw NieModelowane{};
        }
        // Starts from a copy of the base with its limits, so the facets below add to them or
        // tighten them. A base that is not modelled makes this type not modelled too.
        t = m_.typyProste[static_cast<std::size_t>(baza)];
        if (!t.modelowany) throw NieModelowane{};
        using B = ModelSchematu::Baza;
        if (t.baza == B::Unia || t.baza == B::AnySimpleType) {
          if (!fasety.empty()) throw NieModelowane{};
        }
        const bool tekstowy = t.baza == B::String || t.baza == B::NormalizedString || t.baza == B::Token;
        const bool liczbowy = t.baza == B::Decimal || t.baza == B::Integer || t.baza == B::NonNegativeInteger ||
                              t.baza == B::Int || t.baza == B::Byte;
        // dateTime is not in this list, so a bound on it makes the type not modelled.
        const bool porzadek = liczbowy || t.baza == B::Date || t.baza == B::GYear;
        std::vector<std::string> wyliczenia, wzorce;
        // Nine digits at most, so the value also fits the int it is cast to for totalDigits and
        // fractionDigits.
        auto nieujemna = [](const std::string& v) -> long long {
          if (v.empty() || v.size() > 9 || v.find_first_not_of("0123456789") != std::string::npos) throw NieModelowane{};
          return std::stoll(v);
        };
        for (xmlNodePtr f : fasety) {
          const std::string fn = S(f->name);
          const std::string v = Atrybut(f, "value");
          if (fn == "enumeration") {
            wyliczenia.push_back(v);
          } else if (fn == "pattern") {
            if (!ModelSchematu::WzorzecObslugiwany(v)) throw NieModelowane{};
            wzorce.push_back(v);
          } else if (fn == "length" || fn == "minLength" || fn == "maxLength") {
            if (!tekstowy) throw NieModelowane{};
            const long long d = nieujemna(v);
            // The lower limit can only rise and the upper one only fall; a negative maxDlugosc
            // means none is set. With 1 to 40 from the base, maxLength 60 leaves 40, maxLength 20
            // gives 20, and length 10 sets both to 10.
            if (fn != "maxLength" && d > t.minDlugosc) t.minDlugosc = d;
            if (fn != "minLength" && (t.maxDlugosc < 0 || d < t.maxDlugosc)) t.maxDlugosc = d;
          } else if (fn == "totalDigits" || fn == "fractionDigits") {
            if (!liczbowy) throw NieModelowane{};
            const int d = static_cast<int>(nieujemna(v));
            int& cel = fn == "totalDigits" ? t.cyfry : t.cyfryUlamka;
            if (cel < 0 || d < cel) cel = d;
          } else if (fn == "minInclusive" || fn == "minExclusive" || fn == "maxInclusive" || fn == "maxExclusive") {
            if (!porzadek) throw NieModelowane{};
            if (liczbowy && !LiteralLiczbowy(v)) throw NieModelowane{};
            // Bounds are accepted in one plain shape: "2024-01-31" passes, while "2024-01-31Z" has
            // eleven characters and does not; for gYear "2024" passes and "-2024" does not.
            if (t.baza == B::Date && (v.size() != 10 || v[4] != '-' || v[7] != '-')) throw NieModelowane{};
            if (t.baza == B::GYear && (v.size() != 4 || v.find_first_not_of("0123456789") != std::string::npos))
              throw NieModelowane{};
            using R = ModelSchematu::RodzajGranicy;
            R rodzaj = fn == "minInclusive" ? R::MinInclusive : fn == "minExclusive" ? R::MinExclusive
                       : fn == "maxInclusive" ? R::MaxInclusive : R::MaxExclusive;
            t.granice.push_back({rodzaj, m_.zachowaj(v)});
          } else if (fn == "whiteSpace") {
            using W = ModelSchematu::Biale;
            W b = v == "preserve" ? W::Zachowaj : v == "replace" ? W::Zamien : v == "collapse" ? W::Zwin : throw NieModelowane{};
            // The new mode is taken only where it compares greater than the base's, so this leans
            // on the order of the enumerators of Biale.
            if (b > t.biale) t.biale = b;
          } else {
            throw NieModelowane{};
          }
        }
        auto widoki = [&](const std::vector<std::string>& l) {
          std::vector<std::string_view> w;
          for (const auto& v : l) w.push_back(m_.zachowaj(v));
          return w;
        };
        // Each restriction step adds its own list beside the base's. In XSD the patterns of one
        // step are alternatives, but every step must be met: a base with pattern P1 and a step
        // with P2 and P3 give the lists {P1} and {P2, P3}.
        if (!wyliczenia.empty()) t.wyliczenia.push_back(widoki(wyliczenia));
        if (!wzorce.empty()) t.wzorce.push_back(widoki(wzorce));
        t.skompilowane.clear();
      } else {
        throw NieModelowane{};  // list
      }
    } catch (const NieModelowane&) {
      // Drops whatever was read so far, so a half-read type is not left looking modelled. Odmowa
      // is not caught here and goes on up.
      t = {};
    }
    m_.typyProste[static_cast<std::size_t>(id)] = t;
    return id;
  }

  // Adds one attribute declaration to `lista`. It has no handler of its own: a throw here reaches
  // typZlozony and makes the whole complex type not modelled.
  void atrybut(xmlNodePtr a, std::vector<ModelSchematu::Atrybut>& lista) {
    if (!JestXsd(a, "attribute") || MaAtrybut(a, "ref") || MaAtrybut(a, "form")) throw NieModelowane{};
    ModelSchematu::Atrybut d;
    d.nazwa = m_.zachowaj(Atrybut(a, "name"));
    const std::string use = Atrybut(a, "use");
    if (use == "prohibited") throw NieModelowane{};
    d.wymagany = use == "required";
    if (MaAtrybut(a, "default")) throw NieModelowane{};
    std::vector<xmlNodePtr> dz = Dzieci(a);
    if (MaAtrybut(a, "type")) {
      if (!dz.empty()) throw NieModelowane{};
      d.typ = prostyPoNazwie(a, Atrybut(a, "type"));
    } else if (dz.size() == 1 && S(dz.front()->name) == "simpleType") {
      d.typ = typProsty(dz.front(), schematWezla(a));
    } else if (dz.empty()) {
      // No type at all means anySimpleType in XSD. It is kept only with a fixed value; without one
      // the test below throws.
      d.typ = wbudowany("anySimpleType");
    } else {
      throw NieModelowane{};
    }
    if (MaAtrybut(a, "fixed")) {
      d.maStala = true;
      d.stala = m_.zachowaj(Atrybut(a, "fixed"));
    } else if (m_.typyProste[static_cast<std::size_t>(d.typ)].baza == ModelSchematu::Baza::AnySimpleType) {
      throw NieModelowane{};
    }
    // The list may already hold attributes copied from a base type, so this also catches a name
    // repeated by an extension.
    for (const auto& inny : lista)
      if (inny.nazwa == d.nazwa) throw NieModelowane{};
    lista.push_back(d);
  }

  // Whether one round of the group matches the empty sequence of elements.
  bool RundaMozeBycPusta(const ModelSchematu::Czastka& c) const {
    // A sequence can be empty if all its parts can, a choice if one of them can. Take a sequence
    // of a? and a choice of b and c?: a has min 0 and the choice passes through c?, so the round
    // can be empty.
    const auto pusta = [&](int i) {
      const ModelSchematu::Czastka& d = m_.czastki[static_cast<std::size_t>(i)];
      return d.min == 0 || (d.rodzaj != ModelSchematu::RodzajCzastki::Element && RundaMozeBycPusta(d));
    };
    return c.rodzaj == ModelSchematu::RodzajCzastki::Sekwencja ? std::all_of(c.dzieci.begin(), c.dzieci.end(), pusta)
                                                                : std::any_of(c.dzieci.begin(), c.dzieci.end(), pusta);
  }

  bool ZawieraElement(const ModelSchematu::Czastka& c) const {
    if (c.rodzaj == ModelSchematu::RodzajCzastki::Element) return true;
    return std::any_of(c.dzieci.begin(), c.dzieci.end(),
                       [&](int i) { return ZawieraElement(m_.czastki[static_cast<std::size_t>(i)]); });
  }

  // Parts are pushed before the group that holds them, so a group's children have lower indices
  // and the recursive walks over particles end. A type that contains itself does so through a
  // declaration, which those walks do not enter.
  int czastka(xmlNodePtr w, Schemat& s) {
    const std::string n = S(w->name);
    ModelSchematu::Czastka c;
    c.min = Wystapienia(w, "minOccurs", 1);
    c.max = Wystapienia(w, "maxOccurs", 1);
    // -1 is unbounded and skips the test. maxOccurs="0" alone leaves min at 1 and ends here.
    if (c.max >= 0 && c.max < c.min) throw NieModelowane{};
    if (n == "element") {
      c.rodzaj = ModelSchematu::RodzajCzastki::Element;
      // A reference is read in the schema that declares the element, so the declaration takes its
      // namespace from there and shares one index with other references to it.
      if (MaAtrybut(w, "ref")) {
        auto [ns, lokalna] = QName(w, Atrybut(w, "ref"));
        Schemat& cel = schematPrzestrzeni(ns);
        auto it = cel.elementy.find(lokalna);
        if (it == cel.elementy.end()) throw Odmowa("brak elementu " + lokalna);
        c.deklaracja = deklaracja(it->second, cel);
      } else {
        c.deklaracja = deklaracja(w, s);
      }
    } else if (n == "sequence" || n == "choice") {
      c.rodzaj = n == "sequence" ? ModelSchematu::RodzajCzastki::Sekwencja : ModelSchematu::RodzajCzastki::Wybor;
      for (xmlNodePtr d : Dzieci(w)) c.dzieci.push_back(czastka(d, s));
      if (c.rodzaj == ModelSchematu::RodzajCzastki::Wybor && c.dzieci.empty()) throw NieModelowane{};
      // A repeated group whose round can match nothing is left to libxml2: its automaton
      // counts such rounds otherwise than the schema's words do ("b b a b" of two rounds of
      // (b? b?)(a? a?) refused). No official schema repeats a group of that kind.
      if (c.max != 1 && RundaMozeBycPusta(c)) throw NieModelowane{};
      // A group that holds no element anywhere makes libxml2 take the type as empty, blanks
      // refused; left to it rather than read as element content that allows blanks.
      if (!ZawieraElement(c)) throw NieModelowane{};
    } else {
      throw NieModelowane{};  // any, group, all
    }
    m_.czastki.push_back(c);
    return static_cast<int>(m_.czastki.size()) - 1;
  }

  int typZlozony(xmlNodePtr ct, Schemat& s) {
    auto it = zlozone_.find(ct);
    if (it != zlozone_.end()) return it->second;
    // The index is reserved before the content is read because types may be recursive: an element
    // inside type T may itself have type T, and the second call returns this index. The entry
    // holds default values until the end of the method fills it.
    const int id = static_cast<int>(m_.typyZlozone.size());
    m_.typyZlozone.emplace_back();
    zlozone_[ct] = id;
    ModelSchematu::TypZlozony t;
    try {
      if (Atrybut(ct, "mixed") == "true" || Atrybut(ct, "abstract") == "true") throw NieModelowane{};
      t.modelowany = true;
      t.tresc = ModelSchematu::Tresc::Pusta;
      std::vector<xmlNodePtr> dz = Dzieci(ct);
      std::size_t i = 0;
      // atrybut throws on anything but an attribute, so xsd:all, group, attributeGroup and
      // anyAttribute end here as not modelled, with no test of their own.
      auto atrybutyOd = [&](const std::vector<xmlNodePtr>& lista, std::size_t od) {
        for (std::size_t k = od; k < lista.size(); ++k) atrybut(lista[k], t.atrybuty);
      };
      if (i < dz.size() && (S(dz[i]->name) == "sequence" || S(dz[i]->name) == "choice")) {
        t.tresc = ModelSchematu::Tresc::Elementy;
        t.czastka = czastka(dz[i], s);
        ++i;
        atrybutyOd(dz, i);
      } else if (i < dz.size() && (S(dz[i]->name) == "simpleContent" || S(dz[i]->name) == "complexContent")) {
        if (dz.size() != 1) throw NieModelowane{};
        const bool prosta = S(dz[i]->name) == "simpleContent";
        if (!prosta && Atrybut(dz[i], "mixed") == "true") throw NieModelowane{};
        std::vector<xmlNodePtr> ext = Dzieci(dz[i]);
        if (ext.size() != 1 || S(ext.front()->name) != "extension") throw NieModelowane{};
        xmlNodePtr e = ext.front();
        auto [zlozonaBaza, baza] = typPoNazwie(e, Atrybut(e, "base"));
        std::vector<xmlNodePtr> cz = Dzieci(e);
        std::size_t k = 0;
        if (prosta) {
          t.tresc = ModelSchematu::Tresc::Prosta;
          if (zlozonaBaza) {
            const ModelSchematu::TypZlozony b = m_.typyZlozone[static_cast<std::size_t>(baza)];
            if (!b.modelowany || b.tresc != ModelSchematu::Tresc::Prosta) throw NieModelowane{};
            t.typProsty = b.typProsty;
            t.atrybuty = b.atrybuty;
          } else {
            t.typProsty = baza;
          }
        } else {
          if (!zlozonaBaza) throw NieModelowane{};
          // A copy, not a reference: reading the own particle below can add complex types and move
          // the vector's entries. A base still being read shows its unfilled entry here, so if A
          // holds an element of type B and B extends A, B is not modelled when reading began with
          // A.
          const ModelSchematu::TypZlozony b = m_.typyZlozone[static_cast<std::size_t>(baza)];
          if (!b.modelowany || b.tresc == ModelSchematu::Tresc::Prosta) throw NieModelowane{};
          t.atrybuty = b.atrybuty;
          int wlasna = -1;
          if (k < cz.size() && (S(cz[k]->name) == "sequence" || S(cz[k]->name) == "choice")) wlasna = czastka(cz[k++], s);
          // An extension puts its own content after the base's: base (a, b) with own (c) becomes a
          // new sequence of two groups. The base's particle is shared by index and not changed, so
          // the base keeps its own content model.
          if (b.czastka >= 0 && wlasna >= 0) {
            ModelSchematu::Czastka sek;
            sek.rodzaj = ModelSchematu::RodzajCzastki::Sekwencja;
            sek.dzieci = {b.czastka, wlasna};
            m_.czastki.push_back(sek);
            t.czastka = static_cast<int>(m_.czastki.size()) - 1;
          } else {
            // At most one side has content here; with neither, this stays -1 and the content is
            // empty.
            t.czastka = b.czastka >= 0 ? b.czastka : wlasna;
          }
          t.tresc = t.czastka >= 0 ? ModelSchematu::Tresc::Elementy : ModelSchematu::Tresc::Pusta;
        }
        atrybutyOd(cz, k);
      } else {
        atrybutyOd(dz, i);
      }
    } catch (const NieModelowane&) {
      t = {};
    }
    m_.typyZlozone[static_cast<std::size_t>(id)] = t;
    return id;
  }

  // A path of an identity constraint: child steps by name or "*", unions of them.
  std::vector<ModelSchematu::Sciezka> Sciezki(xmlNodePtr w, const std::string& xpath) {
    std::vector<ModelSchematu::Sciezka> r;
    std::size_t p = 0;
    // With <=, a text ending in "|" gives one more, empty path and throws, as does an empty xpath;
    // the inner loop treats a trailing "/" the same way. "a/b | t:c" gives two paths, the first of
    // the steps a and b, the second of c in the namespace of t.
    while (p <= xpath.size()) {
      std::size_t k = xpath.find('|', p);
      if (k == std::string::npos) k = xpath.size();
      std::string alt = xpath.substr(p, k - p);
      while (!alt.empty() && alt.front() == ' ') alt.erase(alt.begin());
      while (!alt.empty() && alt.back() == ' ') alt.pop_back();
      if (alt.empty()) throw NieModelowane{};
      ModelSchematu::Sciezka s;
      std::size_t q = 0;
      while (q <= alt.size()) {
        std::size_t z = alt.find('/', q);
        if (z == std::string::npos) z = alt.size();
        const std::string krok = alt.substr(q, z - q);
        const auto d = krok.find(':');
        // Refuses what is more than a child step: ".", "@x", predicates, and the empty step that
        // "//" leaves. "child::a" is split at its first colon and ":a" then fails on the second.
        auto nazwa = [](const std::string& t) {
          return !t.empty() && t != "." && t != ".." && t.find_first_of(" @*()[]/:|") == std::string::npos;
        };
        if (krok == "*") {
          s.emplace_back("*", "*");
        } else if (d == std::string::npos) {
          if (!nazwa(krok)) throw NieModelowane{};
          s.emplace_back("", m_.zachowaj(krok));  // in a path an unprefixed name is in no namespace
        } else {
          const std::string prefiks = krok.substr(0, d), lokalna = krok.substr(d + 1);
          if (!nazwa(prefiks) || !nazwa(lokalna)) throw NieModelowane{};
          xmlNsPtr ns = xmlSearchNs(w->doc, w, X(prefiks.c_str()));
          if (!ns) throw NieModelowane{};
          s.emplace_back(m_.zachowaj(S(ns->href)), m_.zachowaj(lokalna));
        }
        q = z + 1;
      }
      r.push_back(s);
      p = k + 1;
    }
    return r;
  }

  int deklaracja(xmlNodePtr el, Schemat& s) {
    auto it = deklaracje_.find(el);
    if (it != deklaracje_.end()) return it->second;
    // Reserved first, as in typZlozony, since the element's type may lead back to this element.
    // Name and namespace are set outside the try block, so a declaration that is not modelled
    // still has them for JedenElementJednaCzastka to compare.
    const int id = static_cast<int>(m_.deklaracje.size());
    m_.deklaracje.emplace_back();
    deklaracje_[el] = id;
    const bool globalny = el->parent && JestXsd(el->parent, "schema");
    ModelSchematu::Deklaracja d;
    d.nazwa = m_.zachowaj(Atrybut(el, "name"));
    const std::string forma = Atrybut(el, "form");
    // A global element is in the target namespace whatever the defaults. A local one is there with
    // form="qualified", or with no form if elementFormDefault is "qualified"; form="unqualified"
    // in such a schema gives an empty namespace.
    d.ns = globalny || forma == "qualified" || (forma.empty() && s.elementyKwalifikowane) ? m_.zachowaj(s.tns)
                                                                                            : std::string_view();
    try {
      if (Atrybut(el, "nillable") == "true" || Atrybut(el, "abstract") == "true" || MaAtrybut(el, "substitutionGroup"))
        throw NieModelowane{};
      std::vector<xmlNodePtr> dz = Dzieci(el);
      xmlNodePtr typWewnetrzny = nullptr;
      for (xmlNodePtr c : dz) {
        const std::string n = S(c->name);
        if (n == "simpleType" || n == "complexType") {
          if (typWewnetrzny) throw NieModelowane{};
          typWewnetrzny = c;
        } else if (n == "unique") {
          ModelSchematu::Unikalnosc u;
          for (xmlNodePtr k : Dzieci(c)) {
            if (S(k->name) == "selector") {
              if (!u.selektor.empty()) throw NieModelowane{};
              u.selektor = Sciezki(k, Atrybut(k, "xpath"));
            } else if (S(k->name) == "field") {
              if (!u.pole.empty()) throw NieModelowane{};  // one field each: a key of one value
              u.pole = Sciezki(k, Atrybut(k, "xpath"));
            } else {
              throw NieModelowane{};
            }
          }
          if (u.selektor.empty() || u.pole.empty()) throw NieModelowane{};
          d.unikalnosci.push_back(u);
        } else {
          throw NieModelowane{};  // key, keyref
        }
      }
      if (MaAtrybut(el, "type")) {
        if (typWewnetrzny) throw NieModelowane{};
        // A type that is not modelled need not throw here: the declaration then counts as modelled
        // and the type's own entry carries the mark.
        auto [zlozony, typ] = typPoNazwie(el, Atrybut(el, "type"));
        d.zlozona = zlozony;
        d.typ = typ;
      } else if (typWewnetrzny) {
        d.zlozona = S(typWewnetrzny->name) == "complexType";
        d.typ = d.zlozona ? typZlozony(typWewnetrzny, s) : typProsty(typWewnetrzny, s);
      } else {
        throw NieModelowane{};  // anyType
      }
      if (MaAtrybut(el, "fixed")) {
        d.maStala = true;
        d.stala = m_.zachowaj(Atrybut(el, "fixed"));
      }
      d.maDomyslna = MaAtrybut(el, "default");
      d.modelowana = true;
    } catch (const NieModelowane&) {
      d.modelowana = false;
      // -1 is no index, so `typ` must not be used while `modelowana` is false. Constraints read
      // before the throw are dropped with it.
      d.typ = -1;
      d.unikalnosci.clear();
    }
    m_.deklaracje[static_cast<std::size_t>(id)] = d;
    return id;
  }

  fs::path folder_;
  std::map<std::string, fs::path> katalog_;
  // Held through pointers so that a Schemat& stays valid as more files load. They keep the trees
  // alive, whose nodes are the keys of the maps below.
  std::vector<std::unique_ptr<Schemat>> schematy_;
  ModelSchematu m_;
  std::map<std::string, int> wbudowane_;
  // From a schema node to its index in the matching vector of m_, so that two uses of one type
  // share an entry and recursion stops.
  std::map<xmlNodePtr, int> proste_, zlozone_, deklaracje_;
  int nieModelowanyZlozony_ = -1;
};

// A content model naming one element in two particles is one whose matching turns on which of
// them takes it, where libxml2's automaton (with its counters for bounded repetitions) is the
// only authority: such a type is left to libxml2. With every name in one particle, each child
// has one particle that can take it, and the set of positions the model follows is the match.
void JedenElementJednaCzastka(ModelSchematu& m) {
  for (auto& t : m.typyZlozone) {
    if (!t.modelowany || t.czastka < 0) continue;
    std::set<std::pair<std::string_view, std::string_view>> nazwy;
    // Particles still to visit, starting at the top one. The walk covers the type's own content
    // and does not enter the types of its child elements.
    std::vector<int> doZbadania{t.czastka};
    bool powtorzona = false;
    while (!doZbadania.empty() && !powtorzona) {
      const ModelSchematu::Czastka& c = m.czastki[static_cast<std::size_t>(doZbadania.back())];
      doZbadania.pop_back();
      if (c.rodzaj == ModelSchematu::RodzajCzastki::Element) {
        const auto& d = m.deklaracje[static_cast<std::size_t>(c.deklaracja)];
        // emplace reports false for a name already in the set. In (a, b, a) two names go in and
        // the third fails; the same local name in another namespace counts as another element.
        powtorzona = !nazwy.emplace(d.ns, d.nazwa).second;
      } else {
        doZbadania.insert(doZbadania.end(), c.dzieci.begin(), c.dzieci.end());
      }
    }
    // Resets this type alone. If a base holds (a) and its extension adds a second a, the base
    // stays modelled and the extension, whose particle holds both, does not.
    if (powtorzona) t = {};
  }
}

}  // namespace

// Returns the model, or nothing with the reason in `powod`; on success `powod` is left as it was.
// Exceptions other than the two caught below pass to the caller.
std::optional<ModelSchematu> ZbudujModelSchematu(const fs::path& schemat, std::string& powod) {
  // Only a schema libxml2 compiles has a model: where it fails, the program must say so.
  std::vector<std::string> bledy;
  if (!KatalogSchematow::skompiluj(schemat, bledy)) {
    powod = bledy.empty() ? "schemat się nie kompiluje" : bledy.front();
    return std::nullopt;
  }
  try {
    // The Budowa and the trees it loaded are gone after this statement, so the model must hold
    // nothing that points into them.
    ModelSchematu m = Budowa(schemat).zbuduj(schemat);
    JedenElementJednaCzastka(m);
    // The model as the program will read it: what does not read back is no model.
    auto odczytany = ModelSchematu::odczytaj(m.zapisz());
    if (!odczytany) {
      powod = "model nie daje się odczytać";
      return std::nullopt;
    }
    return odczytany;
  } catch (const Odmowa& e) {
    powod = e.what();
  } catch (const NieModelowane&) {
    powod = "konstrukcja poza modelem w nagłówku schematu";
  }
  return std::nullopt;
}

}  // namespace qv
