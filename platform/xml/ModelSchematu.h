#pragma once
// The compact model of an official schema, made by the build from the schema and everything
// it imports and kept beside it as "modele/<schema>.xsd.model" (see docs/model-schematu.md).
//
// It holds what validity turns on: every element declaration (name, type, fixed value,
// uniqueness constraints), every content model (sequences and choices of particles with their
// occurrences), the attributes of each complex type, and each simple type flattened into its
// built-in base and the facets of every restriction step. What the builder cannot model
// exactly is marked "not modelled", and the model also names, with size and content digest,
// each file it was made from.
//
// The one promise: where `OcenWedlugModelu` answers Zgodny, libxml2 with the compiled schema
// answers valid too. It answers Zgodny only where it is sure; anything unusual (a value whose
// blanks the type would collapse, a character outside ASCII in a patterned value, an xsi:
// attribute, a comment, a construct not modelled) is Niepewny. libxml2 stays the authority
// for everything else: every error a user reads is libxml2's own.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct _xmlDoc;

namespace qv {

struct WzorzecXsd;  // a compiled pattern facet (ModelSchematu.cpp)

struct ModelSchematu {
  static constexpr const char* kNaglowek = "qv-model-schematu 2";
  static constexpr const char* kFolder = "modele";  // beside the schemas

  enum class Baza : std::uint8_t {
    Brak, String, NormalizedString, Token, Decimal, Integer, NonNegativeInteger, Int, Byte, Boolean,
    Date, DateTime, GYear, AnySimpleType, Unia
  };
  enum class Biale : std::uint8_t { Zachowaj, Zamien, Zwin };
  enum class RodzajGranicy : std::uint8_t { MinInclusive, MinExclusive, MaxInclusive, MaxExclusive };
  struct Granica {
    RodzajGranicy rodzaj = RodzajGranicy::MinInclusive;
    std::string_view wartosc;
  };
  // A simple type with the facets of every restriction step on the way from its built-in
  // base: a value must satisfy each step (the enumerations and patterns of one step are
  // alternatives).
  struct TypProsty {
    bool modelowany = false;
    Baza baza = Baza::Brak;
    Biale biale = Biale::Zachowaj;
    long long minDlugosc = -1, maxDlugosc = -1;  // in characters; -1 none
    int cyfry = -1, cyfryUlamka = -1;            // totalDigits, fractionDigits; -1 none
    std::vector<std::vector<std::string_view>> wyliczenia;  // each step sorted
    std::vector<std::vector<std::string_view>> wzorce;
    std::vector<Granica> granice;
    std::vector<int> czlonkowie;  // of a union
    std::vector<std::vector<std::shared_ptr<const WzorzecXsd>>> skompilowane;  // made on reading
  };
  struct Atrybut {
    std::string_view ns, nazwa;
    int typ = -1;
    bool wymagany = false;
    bool maStala = false;
    std::string_view stala;
  };
  enum class Tresc : std::uint8_t { Pusta, Elementy, Prosta };
  struct TypZlozony {
    bool modelowany = false;
    Tresc tresc = Tresc::Pusta;
    int typProsty = -1;  // of simple content
    int czastka = -1;    // of element content
    std::vector<Atrybut> atrybuty;
  };
  enum class RodzajCzastki : std::uint8_t { Element, Sekwencja, Wybor };
  struct Czastka {
    RodzajCzastki rodzaj = RodzajCzastki::Element;
    int min = 1, max = 1;  // max -1: unbounded
    int deklaracja = -1;
    std::vector<int> dzieci;
  };
  // A path of a uniqueness constraint: child steps, a step "*" (namespace "*") any element.
  using Sciezka = std::vector<std::pair<std::string_view, std::string_view>>;
  struct Unikalnosc {
    std::vector<Sciezka> selektor, pole;
  };
  struct Deklaracja {
    bool modelowana = false;
    std::string_view ns, nazwa;
    bool zlozona = false;
    int typ = -1;
    bool maStala = false;
    std::string_view stala;
    // Declared with a default: an empty element takes that value in libxml2's check (in a
    // key as well), which the model does not follow.
    bool maDomyslna = false;
    std::vector<Unikalnosc> unikalnosci;
  };
  struct Plik {
    std::string_view nazwa;
    std::uint64_t rozmiar = 0;
    std::uint64_t skrot = 0;
  };

  std::vector<Plik> pliki;  // the root schema first, then what it imports, then the catalog
  std::vector<int> korzenie;
  std::vector<TypProsty> typyProste;
  std::vector<TypZlozony> typyZlozone;
  std::vector<Czastka> czastki;
  std::vector<Deklaracja> deklaracje;
  // Holds every text the fields above view: the model file as read, and what had to be
  // unescaped. Its elements never move.
  std::shared_ptr<std::deque<std::string>> napisy = std::make_shared<std::deque<std::string>>();

  std::string_view zachowaj(std::string t) { return napisy->emplace_back(std::move(t)); }

  std::string zapisz() const;
  // Null on any damage: a model that cannot be read whole is no model.
  static std::optional<ModelSchematu> odczytaj(std::string tekst);

  // The cheap content digest the model records for each file.
  static std::uint64_t Skrot(std::string_view tresc);
  static std::filesystem::path PlikModelu(const std::filesystem::path& schemat);
  // Whether the pattern is one this model reads exactly (the builder marks the rest).
  static bool WzorzecObslugiwany(const std::string& wzorzec);
};

enum class OcenaModelu { Zgodny, Niezgodny, Niepewny };

// The document judged by the model; `powod` (may be null) says where it stopped.
OcenaModelu OcenWedlugModelu(const ModelSchematu& model, _xmlDoc* dokument, std::string* powod = nullptr);

// The model beside the schema, read once per version of its file, when every file it names is
// in the schema's folder with the same size and digest; null otherwise.
std::shared_ptr<const ModelSchematu> ModelDlaSchematu(const std::filesystem::path& schemat);

// Builds the model of a schema file and what it imports through the folder's catalog. Null and
// the reason when the schema as a whole cannot be modelled (it does not compile, an import the
// catalog does not map, two files for one namespace, substitution groups, ...).
std::optional<ModelSchematu> ZbudujModelSchematu(const std::filesystem::path& schemat, std::string& powod);

}  // namespace qv
