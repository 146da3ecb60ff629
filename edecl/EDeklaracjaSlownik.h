#pragma once
// A code dictionary of the e-declaration layer: pairs of code and name read from an XML
// Schema's enumerations (value and documentation text, as the tax authority's dictionaries
// of tax offices, countries and currencies carry them) or from its own small file
// ("Slownik" with "Wartosc klucz=..." elements), which it can also write.
//
// A typed name designates a code only when, after normalising, it is the name of entries that
// all carry that one code: case, spaces, punctuation and word order do not count, nor do the
// words every name shares (the skip list), and declined forms given in the file's "Odmiana"
// elements count as their base form ("KRAKOWIE" as "KRAKÓW"). Usual names of an entry ("USA")
// are added beside the dictionary's own; they find a code but are not entries. A name that
// only comes near entries gives no code, only the entries it came near (Szukaj).
//
// Reading the file makes only a hash of the names as written (case and the blanks around them
// aside): a name typed as the dictionary or a usual name has it finds its code there. The
// normalised index over every entry's words is made the first time a name is not found so,
// or the entries' words are asked for.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>
#include "platform/core/Tekst.h"

namespace qv {

class XmlElement;

struct EDeklaracjaSlownikKrotka {
  std::string cKlucz;
  std::string cWartosc;
  std::vector<std::string> aWartosci;  // the value's words, normalised and in order
};

// What a typed name gave. Only `Znaleziona` carries a code.
struct WynikNazwy {
  enum class Rodzaj {
    Pusta,            // nothing typed
    Znaleziona,       // exactly one code
    Niejednoznaczna,  // the name of entries with several codes
    Czesciowa,        // no entry has this name; it comes near the candidates
    Nieznana,         // no entry has it and none comes near
    ZaDluga,          // longer than any name of the dictionary: refused unread
  };
  Rodzaj rodzaj = Rodzaj::Pusta;
  std::string kod;
  // The entries the name came near (or, when ambiguous, those it names), as "NAME (CODE)",
  // at most kNajwiecejKandydatow of them; nKandydatow counts them all.
  std::vector<std::string> aKandydaci;
  std::vector<std::string> aNazwyKandydatow;  // the same names without their codes, for a pick list
  std::size_t nKandydatow = 0;

  bool Jest() const { return rodzaj == Rodzaj::Znaleziona; }
  // Why nothing was found and what was near, for the remarks ("" when a code was found).
  std::string Opis() const;
  // The same between parentheses after a blank, or "" (for the end of a remark's first part).
  std::string WNawiasie() const;
};

class EDeklaracjaSlownik {
 public:
  static constexpr std::size_t kNajwiecejKandydatow = 15;

  // Reads the file at once; a file that gives no document leaves the dictionary empty.
  explicit EDeklaracjaSlownik(const std::filesystem::path& plik,
                              std::optional<std::vector<std::string>> pomijaj = std::nullopt);

  // Usual names and declined forms from a file of the dictionary's own format ("Wartosc"
  // elements are usual names of their "klucz", "Odmiana" elements a declined form and its
  // "podstawa"). False when the file gave no document.
  bool DodajNazwy(const std::filesystem::path& plik);
  // One usual name of a code.
  void DodajNazwe(const std::string& klucz, const std::string& nazwa);
  // Many usual names, each as {code, name}, indexed once.
  void DodajNazwy(const std::vector<std::pair<std::string, std::string>>& nazwy);

  WynikNazwy Szukaj(std::string_view tekst) const;
  // The code of Szukaj, or "" when it found none.
  std::string ZnajdzKlucz(const std::string& tekst) const;
  std::string ZnajdzWartosc(const std::string& klucz) const;
  // Writes the dictionary file; nothing when there are no entries. False when it could not
  // be written.
  bool Zapisz(const std::filesystem::path& plik) const;

  // The compact copy of a schema's entries that the build writes beside the schema ("name.xsd"
  // gets "name.xsd.kody"): a first line with the schema's size and time, then one line
  // "code<TAB>name<TAB>name as written" per entry (NazwaJakZapisana, made by the build). Reading a dictionary takes it instead of the schema while both
  // still match; a schema replaced since (another size or time) is read itself.
  static std::filesystem::path PlikKodow(const std::filesystem::path& schemat);
  // False when an entry cannot be written so (a tab or line break in it) or the file could
  // not be written; no file is left then.
  bool ZapiszKody(const std::filesystem::path& schemat) const;
  // The same for a file of usual names and declined forms ("NazwyKrajow.xml" gets
  // "NazwyKrajow.xml.kody"): one line "W<TAB>code<TAB>name<TAB>name as written" per usual name
  // and "O<TAB>words of the form<TAB>words of the base" per declined form, as DodajNazwy reads
  // them from the file. DodajNazwy takes the copy while it still matches the file. False, and
  // no copy left, when the file gives no document or holds anything else, or a name cannot be
  // written so.
  static bool ZapiszKopieNazw(const std::filesystem::path& plik);

  bool Pusty() const { return aKrotki.empty(); }
  // The entries with their words (the index is made first, if it was not yet).
  const std::vector<EDeklaracjaSlownikKrotka>& Krotki() const;
  const std::vector<EDeklaracjaSlownikKrotka>& NazwyPotoczne() const;
  // The normalised words of a name, in order.
  std::vector<std::string> Podziel(std::string_view tekst) const;

 private:
  bool CzytajKody(const std::filesystem::path& schemat);
  bool CzytajKopieNazw(const std::filesystem::path& plik);
  // The form of a name the hash of names as written holds: trimmed, in upper case.
  static std::string NazwaJakZapisana(std::string_view nazwa);
  void PobierzKlucze(const XmlElement& element, std::vector<EDeklaracjaSlownikKrotka>& dokad);
  void PobierzWartosc(const XmlElement& element, const std::string& klucz);
  // Files the entries added since the last call in the hash of names as written and marks the
  // normalised index as out of date.
  void Dopisz();
  void Indeksuj() const;
  std::string Klucz(std::vector<std::string> slowa) const;

  // Filled by Indeksuj (their words) only when the index is made.
  mutable std::vector<EDeklaracjaSlownikKrotka> aKrotki;
  mutable std::vector<EDeklaracjaSlownikKrotka> aPotoczne;
  std::optional<std::vector<std::string>> aPomijaj;
  std::vector<std::string> aPomijaneSlowa;  // the skip list's words, sorted
  // Declined forms (as word runs) and the base forms they stand for.
  std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> aOdmiany;
  // A name as written (trimmed, upper case) -> the codes of the entries and usual names that
  // have it; a code -> its first entry's place in aKrotki.
  std::unordered_map<std::string, std::vector<std::string>> aNazwy;
  std::unordered_map<std::string, std::size_t> aKody;
  // The names as written of the entries a compact copy gave, until they are in the hash.
  std::vector<std::string> aNazwyKopii;
  // The same for the usual names a compact copy gave, from aPotoczne[nDopisanychPotocznych] on.
  std::vector<std::string> aNazwyPotocznychKopii;
  std::size_t nDopisanychKrotek = 0;
  std::size_t nDopisanychPotocznych = 0;
  std::size_t nNajdluzsza = 0;
  // Normalised name -> the codes of the entries and usual names that have it.
  mutable std::unordered_map<std::string, std::vector<std::string>> aIndeks;
  mutable bool bZindeksowany = false;
  mutable std::size_t nNajdluzszyKlucz = 0;
};

}  // namespace qv
