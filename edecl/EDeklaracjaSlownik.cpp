#include "edecl/EDeklaracjaSlownik.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>

#include "platform/core/Tekst.h"
#include "platform/core/Unikod.h"
#include "platform/xml/XmlDokument.h"

namespace qv {

namespace {

constexpr const char* kXsd = "http://www.w3.org/2001/XMLSchema";

// The schema's own elements, whatever prefix the file binds to the XSD namespace.
bool JestXsd(const XmlElement& e, std::string_view lokalna) {
  if (e.GetName() == "xsd:" + std::string(lokalna)) return true;
  return e.nazwaLokalna() == lokalna && e.przestrzenNazw() == kXsd;
}

// Letters and digits make words; everything else (ASCII punctuation, the no-break space and
// the signs of Latin-1, dashes and quotes of general punctuation) only separates them.
bool ZnakSlowa(char32_t c) {
  if (c < 0x80) return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  if (c >= 0xA0 && c <= 0xBF) return false;
  if (c == 0xD7 || c == 0xF7) return false;
  if (c >= 0x2000 && c <= 0x206F) return false;
  return true;
}

// The upper-case words of a text. Runs of single letters ("U.S.A.", "W. B.") are one word,
// so dots between letters do not matter.
std::vector<std::string> Slowa(std::string_view tekst) {
  std::vector<std::u32string> slowa;
  std::u32string biezace;
  for (char32_t c : NaZnaki(tekst)) {
    if (ZnakSlowa(c)) {
      biezace.push_back(c);
    } else if (!biezace.empty()) {
      slowa.push_back(std::move(biezace));
      biezace.clear();
    }
  }
  if (!biezace.empty()) slowa.push_back(std::move(biezace));
  std::vector<std::string> wynik;
  for (std::size_t i = 0; i < slowa.size();) {
    std::size_t j = i;
    while (j < slowa.size() && slowa[j].size() == 1) ++j;
    if (j - i >= 2) {
      std::u32string razem;
      for (std::size_t k = i; k < j; ++k) razem += slowa[k];
      wynik.push_back(WielkieLitery(ZZnakow(razem)));
      i = j;
    } else {
      wynik.push_back(WielkieLitery(ZZnakow(slowa[i])));
      ++i;
    }
  }
  return wynik;
}

// A word of the text comes near a word of an entry: the same without Polish letters, or (for
// words of three letters and more) both begin alike and differ only in an ending, as a
// declined form and its base do ("RADOM" and "RADOMIU", "BOLESŁAWIEC" and "BOLESŁAWCU").
bool Bliskie(const std::string& slowo, const std::string& slowoWpisu) {
  const std::u32string a = NaZnaki(BEZPOLSKICHZNAKOW(slowo));
  const std::u32string b = NaZnaki(BEZPOLSKICHZNAKOW(slowoWpisu));
  if (a == b) return true;
  if (a.size() < 3) return false;
  std::size_t p = 0;
  while (p < a.size() && p < b.size() && a[p] == b[p]) ++p;
  return p >= 3 && p + 3 >= a.size() && p + 4 >= b.size();
}

}  // namespace

std::string WynikNazwy::Opis() const {
  std::string t;
  switch (rodzaj) {
    case Rodzaj::Znaleziona:
    case Rodzaj::Pusta:
    case Rodzaj::Nieznana:  // "not recognised" says it all
      return {};
    case Rodzaj::ZaDluga:
      return "nazwa jest dłuższa niż każda nazwa ze słownika";
    case Rodzaj::Niejednoznaczna:
      t = "ta nazwa pasuje do kilku pozycji słownika";
      break;
    case Rodzaj::Czesciowa:
      t = "to nie jest pełna nazwa ze słownika";
      break;
  }
  if (aKandydaci.size() < nKandydatow) return t + "; podobnych pozycji jest " + std::to_string(nKandydatow);
  t += rodzaj == Rodzaj::Niejednoznaczna ? ": " : nKandydatow == 1 ? "; podobna pozycja: " : "; podobne pozycje: ";
  for (std::size_t i = 0; i < aKandydaci.size(); ++i) t += (i ? ", " : "") + aKandydaci[i];
  return t;
}

std::string WynikNazwy::WNawiasie() const {
  const std::string o = Opis();
  return o.empty() ? o : " (" + o + ")";
}

EDeklaracjaSlownik::EDeklaracjaSlownik(const std::filesystem::path& plik, std::optional<std::vector<std::string>> pomijaj)
    : aPomijaj(std::move(pomijaj)) {
  if (aPomijaj) {
    for (const std::string& p : *aPomijaj)
      for (std::string& s : Slowa(p)) aPomijaneSlowa.push_back(std::move(s));
    std::sort(aPomijaneSlowa.begin(), aPomijaneSlowa.end());
  }
  if (!CzytajKody(plik)) {
    XmlDokument doc;
    if (doc.load(plik)) PobierzKlucze(doc.GetRootElement(), aKrotki);
  }
  Dopisz();
}

namespace {

// The first line of a compact copy: what it was made from (a schema's entries or a names
// file's). The time in whole seconds: an installation keeps the files' times, but not their
// fractions.
std::optional<std::string> NaglowekKodow(const std::filesystem::path& zrodlo, const char* rodzaj = "qv-kody 2") {
  std::error_code e;
  const auto rozmiar = std::filesystem::file_size(zrodlo, e);
  if (e) return std::nullopt;
  const auto czas = std::filesystem::last_write_time(zrodlo, e);
  if (e) return std::nullopt;
  const auto sekundy = std::chrono::floor<std::chrono::seconds>(czas.time_since_epoch()).count();
  return std::string(rodzaj) + " " + std::to_string(rozmiar) + " " + std::to_string(sekundy);
}

constexpr const char* kNaglowekNazw = "qv-nazwy 1";

// The lines of a compact copy after its first, which must be the given one: nothing when the
// file cannot be read, begins otherwise or does not end its last line.
std::optional<std::vector<std::string_view>> LinieKopii(const std::filesystem::path& kopia, const std::string& naglowek,
                                                        std::string& tresc) {
  std::ifstream we(kopia, std::ios::binary | std::ios::ate);
  if (!we) return std::nullopt;
  const std::streamoff rozmiar = we.tellg();
  if (rozmiar < 0 || !we.seekg(0)) return std::nullopt;
  tresc.resize(static_cast<std::size_t>(rozmiar));
  if (!we.read(tresc.data(), rozmiar) || we.peek() != std::char_traits<char>::eof()) return std::nullopt;
  const std::string_view t = tresc;
  if (t.size() <= naglowek.size() || t.substr(0, naglowek.size()) != naglowek || t[naglowek.size()] != '\n')
    return std::nullopt;
  std::vector<std::string_view> linie;
  for (std::size_t p = naglowek.size() + 1; p < t.size();) {
    const std::size_t k = t.find('\n', p);
    if (k == std::string_view::npos) return std::nullopt;
    linie.push_back(t.substr(p, k - p));
    p = k + 1;
  }
  return linie;
}

// The tab-separated fields of a line, when there are exactly N of them.
template <std::size_t N>
std::optional<std::array<std::string_view, N>> Pola(std::string_view linia) {
  std::array<std::string_view, N> pola;
  std::size_t p = 0;
  for (std::size_t i = 0; i + 1 < N; ++i) {
    const std::size_t k = linia.find('\t', p);
    if (k == std::string_view::npos) return std::nullopt;
    pola[i] = linia.substr(p, k - p);
    p = k + 1;
  }
  pola[N - 1] = linia.substr(p);
  if (pola[N - 1].find('\t') != std::string_view::npos) return std::nullopt;
  return pola;
}

std::vector<std::string> SlowaKopii(std::string_view t) {
  std::vector<std::string> slowa;
  for (std::size_t p = 0; p < t.size();) {
    std::size_t k = t.find(' ', p);
    if (k == std::string_view::npos) k = t.size();
    slowa.emplace_back(t.substr(p, k - p));
    p = k + 1;
  }
  return slowa;
}

}  // namespace

std::filesystem::path EDeklaracjaSlownik::PlikKodow(const std::filesystem::path& schemat) {
  return schemat.string() + ".kody";
}

bool EDeklaracjaSlownik::CzytajKody(const std::filesystem::path& schemat) {
  if (schemat.extension() != ".xsd") return false;
  const std::optional<std::string> naglowek = NaglowekKodow(schemat);
  if (!naglowek) return false;
  std::string tresc;
  const auto linie = LinieKopii(PlikKodow(schemat), *naglowek, tresc);
  if (!linie) return false;
  std::vector<EDeklaracjaSlownikKrotka> krotki;
  std::vector<std::string> nazwy;
  krotki.reserve(linie->size());
  nazwy.reserve(linie->size());
  for (const std::string_view linia : *linie) {
    const auto pola = Pola<3>(linia);
    if (!pola) return false;
    krotki.push_back({std::string((*pola)[0]), std::string((*pola)[1]), {}});
    nazwy.emplace_back((*pola)[2]);
  }
  aKrotki = std::move(krotki);
  aNazwyKopii = std::move(nazwy);
  return true;
}

bool EDeklaracjaSlownik::CzytajKopieNazw(const std::filesystem::path& plik) {
  const std::optional<std::string> naglowek = NaglowekKodow(plik, kNaglowekNazw);
  if (!naglowek) return false;
  std::string tresc;
  const auto linie = LinieKopii(PlikKodow(plik), *naglowek, tresc);
  if (!linie) return false;
  std::vector<EDeklaracjaSlownikKrotka> potoczne;
  std::vector<std::string> nazwy;
  std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> odmiany;
  potoczne.reserve(linie->size());
  nazwy.reserve(linie->size());
  for (const std::string_view linia : *linie) {
    if (linia.starts_with("W\t")) {
      const auto pola = Pola<3>(linia.substr(2));
      if (!pola) return false;
      potoczne.push_back({std::string((*pola)[0]), std::string((*pola)[1]), {}});
      nazwy.emplace_back((*pola)[2]);
    } else if (linia.starts_with("O\t")) {
      const auto pola = Pola<2>(linia.substr(2));
      if (!pola) return false;
      odmiany.push_back({SlowaKopii((*pola)[0]), SlowaKopii((*pola)[1])});
    } else {
      return false;
    }
  }
  // Names the copy gives precomputed only while none is waiting to be filed without one.
  if (nDopisanychPotocznych != aPotoczne.size()) nazwy.clear();
  aNazwyPotocznychKopii = std::move(nazwy);
  aPotoczne.reserve(aPotoczne.size() + potoczne.size());
  for (auto& k : potoczne) aPotoczne.push_back(std::move(k));
  for (auto& o : odmiany) aOdmiany.push_back(std::move(o));
  return true;
}

bool EDeklaracjaSlownik::ZapiszKody(const std::filesystem::path& schemat) const {
  const std::filesystem::path plik = PlikKodow(schemat);
  std::error_code e;
  std::filesystem::remove(plik, e);
  const std::optional<std::string> naglowek = NaglowekKodow(schemat);
  if (!naglowek) return false;
  std::string tresc = *naglowek + "\n";
  for (const auto& k : aKrotki) {
    if ((k.cKlucz + k.cWartosc).find_first_of("\t\r\n") != std::string::npos) return false;
    tresc += k.cKlucz + "\t" + k.cWartosc + "\t" + NazwaJakZapisana(k.cWartosc) + "\n";
  }
  std::ofstream wy(plik, std::ios::binary | std::ios::trunc);
  wy << tresc;
  wy.close();
  if (wy) return true;
  std::filesystem::remove(plik, e);
  return false;
}

bool EDeklaracjaSlownik::ZapiszKopieNazw(const std::filesystem::path& plik) {
  const std::filesystem::path kopia = PlikKodow(plik);
  std::error_code e;
  std::filesystem::remove(kopia, e);
  EDeklaracjaSlownik s{std::filesystem::path()};
  if (!s.DodajNazwy(plik) || !s.aKrotki.empty()) return false;
  const std::optional<std::string> naglowek = NaglowekKodow(plik, kNaglowekNazw);
  if (!naglowek) return false;
  const auto zlacz = [](const std::vector<std::string>& slowa) {
    std::string t;
    for (const std::string& w : slowa) t += (t.empty() ? "" : " ") + w;
    return t;
  };
  std::string tresc = *naglowek + "\n";
  for (const auto& k : s.aPotoczne) {
    if ((k.cKlucz + k.cWartosc).find_first_of("\t\r\n") != std::string::npos) return false;
    tresc += "W\t" + k.cKlucz + "\t" + k.cWartosc + "\t" + NazwaJakZapisana(k.cWartosc) + "\n";
  }
  // A word never holds a blank, a tab or a line break (they separate words), nor is one empty.
  for (const auto& [odmiana, podstawa] : s.aOdmiany) tresc += "O\t" + zlacz(odmiana) + "\t" + zlacz(podstawa) + "\n";
  std::ofstream wy(kopia, std::ios::binary | std::ios::trunc);
  wy << tresc;
  wy.close();
  if (wy) return true;
  std::filesystem::remove(kopia, e);
  return false;
}

bool EDeklaracjaSlownik::DodajNazwy(const std::filesystem::path& plik) {
  if (CzytajKopieNazw(plik)) {
    Dopisz();
    return true;
  }
  XmlDokument doc;
  if (!doc.load(plik)) return false;
  PobierzKlucze(doc.GetRootElement(), aPotoczne);
  Dopisz();
  return true;
}

void EDeklaracjaSlownik::DodajNazwe(const std::string& klucz, const std::string& nazwa) {
  aPotoczne.push_back({klucz, nazwa, {}});
  Dopisz();
}

void EDeklaracjaSlownik::DodajNazwy(const std::vector<std::pair<std::string, std::string>>& nazwy) {
  for (const auto& [klucz, nazwa] : nazwy) aPotoczne.push_back({klucz, nazwa, {}});
  Dopisz();
}

std::string EDeklaracjaSlownik::NazwaJakZapisana(std::string_view nazwa) { return WielkieLitery(NFC(Obetnij(nazwa))); }

void EDeklaracjaSlownik::Dopisz() {
  // A name a compact copy gave is taken over: its list is cleared below.
  const auto dopisz = [&](const EDeklaracjaSlownikKrotka& k, std::string* zapisana) {
    if (Obetnij(k.cWartosc).empty()) return;
    nNajdluzsza = std::max(nNajdluzsza, k.cWartosc.size());
    std::vector<std::string>& kody = aNazwy[zapisana ? std::move(*zapisana) : NazwaJakZapisana(k.cWartosc)];
    if (std::find(kody.begin(), kody.end(), k.cKlucz) == kody.end()) kody.push_back(k.cKlucz);
  };
  aNazwy.reserve(aKrotki.size() + aPotoczne.size());
  for (; nDopisanychKrotek < aKrotki.size(); ++nDopisanychKrotek) {
    const std::size_t i = nDopisanychKrotek;
    dopisz(aKrotki[i], i < aNazwyKopii.size() ? &aNazwyKopii[i] : nullptr);
    aKody.try_emplace(aKrotki[i].cKlucz, i);
  }
  aNazwyKopii.clear();
  for (std::size_t j = 0; nDopisanychPotocznych < aPotoczne.size(); ++nDopisanychPotocznych, ++j)
    dopisz(aPotoczne[nDopisanychPotocznych], j < aNazwyPotocznychKopii.size() ? &aNazwyPotocznychKopii[j] : nullptr);
  aNazwyPotocznychKopii.clear();
  std::stable_sort(aOdmiany.begin(), aOdmiany.end(),
                   [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
  bZindeksowany = false;
}

const std::vector<EDeklaracjaSlownikKrotka>& EDeklaracjaSlownik::Krotki() const {
  Indeksuj();
  return aKrotki;
}

const std::vector<EDeklaracjaSlownikKrotka>& EDeklaracjaSlownik::NazwyPotoczne() const {
  Indeksuj();
  return aPotoczne;
}

std::vector<std::string> EDeklaracjaSlownik::Podziel(std::string_view tekst) const {
  std::vector<std::string> slowa = Slowa(tekst);
  if (!aPomijaneSlowa.empty())
    std::erase_if(slowa, [&](const std::string& s) {
      return std::binary_search(aPomijaneSlowa.begin(), aPomijaneSlowa.end(), s);
    });
  // Declined forms become their base, the longest run first (the list is kept that way).
  if (!aOdmiany.empty()) {
    std::vector<std::string> wynik;
    for (std::size_t i = 0; i < slowa.size();) {
      bool zamienione = false;
      for (const auto& [odmiana, podstawa] : aOdmiany) {
        if (odmiana.empty() || i + odmiana.size() > slowa.size()) continue;
        if (!std::equal(odmiana.begin(), odmiana.end(), slowa.begin() + static_cast<std::ptrdiff_t>(i))) continue;
        wynik.insert(wynik.end(), podstawa.begin(), podstawa.end());
        i += odmiana.size();
        zamienione = true;
        break;
      }
      if (!zamienione) wynik.push_back(slowa[i++]);
    }
    slowa = std::move(wynik);
  }
  return slowa;
}

std::string EDeklaracjaSlownik::Klucz(std::vector<std::string> slowa) const {
  std::sort(slowa.begin(), slowa.end());
  std::string k;
  for (const std::string& s : slowa) k += (k.empty() ? "" : " ") + s;
  return k;
}

void EDeklaracjaSlownik::PobierzKlucze(const XmlElement& element, std::vector<EDeklaracjaSlownikKrotka>& dokad) {
  if (!element) return;
  for (const XmlElement& d : element.GetChildList()) {
    if (JestXsd(d, "enumeration")) {
      PobierzWartosc(d, d.GetAtribute("value"));
    } else if (d.GetName() == "Wartosc") {
      dokad.push_back({d.GetAtribute("klucz"), d.GetValue(), {}});
    } else if (d.GetName() == "Odmiana") {
      aOdmiany.push_back({Slowa(d.GetValue()), Slowa(d.GetAtribute("podstawa"))});
    } else {
      PobierzKlucze(d, dokad);
    }
  }
}

void EDeklaracjaSlownik::PobierzWartosc(const XmlElement& element, const std::string& klucz) {
  if (!element) return;
  for (const XmlElement& d : element.GetChildList()) {
    if (JestXsd(d, "documentation")) {
      aKrotki.push_back({klucz, d.GetValue(), {}});
      return;
    }
    PobierzWartosc(d, klucz);
  }
}

void EDeklaracjaSlownik::Indeksuj() const {
  if (bZindeksowany) return;
  bZindeksowany = true;
  aIndeks.clear();
  nNajdluzszyKlucz = 0;
  for (auto* lista : {&aKrotki, &aPotoczne})
    for (EDeklaracjaSlownikKrotka& k : *lista) {
      k.aWartosci = Podziel(k.cWartosc);
      if (k.aWartosci.empty()) continue;
      const std::string klucz = Klucz(k.aWartosci);
      nNajdluzszyKlucz = std::max(nNajdluzszyKlucz, klucz.size());
      std::vector<std::string>& kody = aIndeks[klucz];
      if (std::find(kody.begin(), kody.end(), k.cKlucz) == kody.end()) kody.push_back(k.cKlucz);
    }
}

WynikNazwy EDeklaracjaSlownik::Szukaj(std::string_view tekst) const {
  WynikNazwy w;
  // A name pasted in decomposed form ("e" and a combining ogonek) is the same name as the
  // dictionary's composed one.
  const std::string zlozona = NFC(Obetnij(tekst));
  const std::string_view t = zlozona;
  if (t.empty()) return w;
  // A name longer than every name of the dictionary is none of them. A text many times longer
  // is not even read (blanks and the shared words aside, it could not become shorter).
  if (t.size() > 4 * nNajdluzsza + 64) {
    w.rodzaj = WynikNazwy::Rodzaj::ZaDluga;
    return w;
  }
  // A name as the dictionary writes it, or a usual name as written, of one code: no words
  // need comparing.
  if (auto it = aNazwy.find(NazwaJakZapisana(t)); it != aNazwy.end() && it->second.size() == 1) {
    w.rodzaj = WynikNazwy::Rodzaj::Znaleziona;
    w.kod = it->second.front();
    return w;
  }
  Indeksuj();
  const std::vector<std::string> slowa = Podziel(t);
  const std::string klucz = Klucz(slowa);
  if (klucz.size() > nNajdluzszyKlucz) {
    w.rodzaj = WynikNazwy::Rodzaj::ZaDluga;
    return w;
  }
  if (slowa.empty()) {
    w.rodzaj = WynikNazwy::Rodzaj::Nieznana;
    return w;
  }
  const auto nazwaKodu = [&](const std::string& kod) {
    std::string n = ZnajdzWartosc(kod);
    if (n.empty())
      for (const auto& k : aPotoczne)
        if (k.cKlucz == kod) {
          n = k.cWartosc;
          break;
        }
    return std::string(Obetnij(n));
  };
  std::vector<std::string> kody;
  if (auto it = aIndeks.find(klucz); it != aIndeks.end()) {
    if (it->second.size() == 1) {
      w.rodzaj = WynikNazwy::Rodzaj::Znaleziona;
      w.kod = it->second.front();
      return w;
    }
    w.rodzaj = WynikNazwy::Rodzaj::Niejednoznaczna;
    kody = it->second;
  } else {
    // Near: each typed word is a word of the entry; failing that, each comes near one (a
    // declined form); failing that, the entries whose every word was typed ("Niemcy albo
    // Francja").
    const auto dodaj = [&](const std::string& kod) {
      if (std::find(kody.begin(), kody.end(), kod) == kody.end()) kody.push_back(kod);
    };
    for (const bool dokladnie : {true, false}) {
      for (auto* lista : {&aKrotki, &aPotoczne})
        for (const EDeklaracjaSlownikKrotka& k : *lista) {
          const bool wszystkie = std::all_of(slowa.begin(), slowa.end(), [&](const std::string& s) {
            return std::any_of(k.aWartosci.begin(), k.aWartosci.end(),
                               [&](const std::string& u) { return dokladnie ? s == u : Bliskie(s, u); });
          });
          if (wszystkie && !k.aWartosci.empty()) dodaj(k.cKlucz);
        }
      if (!kody.empty()) break;
    }
    if (kody.empty())
      for (auto* lista : {&aKrotki, &aPotoczne})
        for (const EDeklaracjaSlownikKrotka& k : *lista) {
          const bool zawarte = !k.aWartosci.empty() && std::all_of(k.aWartosci.begin(), k.aWartosci.end(), [&](const std::string& u) {
            return std::find(slowa.begin(), slowa.end(), u) != slowa.end();
          });
          if (zawarte) dodaj(k.cKlucz);
        }
    w.rodzaj = kody.empty() ? WynikNazwy::Rodzaj::Nieznana : WynikNazwy::Rodzaj::Czesciowa;
  }
  w.nKandydatow = kody.size();
  if (kody.size() <= kNajwiecejKandydatow)
    for (const std::string& kod : kody) {
      w.aNazwyKandydatow.push_back(nazwaKodu(kod));
      w.aKandydaci.push_back(w.aNazwyKandydatow.back() + " (" + kod + ")");
    }
  return w;
}

std::string EDeklaracjaSlownik::ZnajdzKlucz(const std::string& tekst) const { return Szukaj(tekst).kod; }

std::string EDeklaracjaSlownik::ZnajdzWartosc(const std::string& klucz) const {
  const auto it = aKody.find(klucz);
  return it == aKody.end() ? std::string() : aKrotki[it->second].cWartosc;
}

bool EDeklaracjaSlownik::Zapisz(const std::filesystem::path& plik) const {
  if (aKrotki.empty()) return true;
  XmlDokument doc;
  XmlElement korzen = doc.GetRootElement();
  XmlElement slownik = korzen.addChild(XmlElement::nowy(korzen, "Slownik"));
  for (const auto& k : aKrotki) {
    XmlElement w = slownik.addChild(XmlElement::nowy(slownik, "Wartosc", k.cWartosc));
    w.setAtribute("klucz", k.cKlucz);
  }
  return doc.save(plik);
}

}  // namespace qv
