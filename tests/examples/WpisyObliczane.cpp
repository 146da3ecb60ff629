#include "WpisyObliczane.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "ZestawyPrzykladowe.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/Serializator.h"

namespace qv::przyklady {

namespace {

constexpr std::string_view kMyslnik = "–";
constexpr std::string_view kNaglowek = "| form | entries | information text | written by the calculation";

std::string Przedzialy(const std::vector<int>& liczby) {
  std::string t;
  for (std::size_t i = 0; i < liczby.size();) {
    std::size_t j = i;
    while (j + 1 < liczby.size() && liczby[j + 1] == liczby[j] + 1) ++j;
    if (!t.empty()) t += ", ";
    t += std::to_string(liczby[i]);
    if (j > i) t += std::string(kMyslnik) + std::to_string(liczby[j]);
    i = j + 1;
  }
  return t;
}

std::vector<int> CzytajPrzedzialy(std::string_view t) {
  std::vector<int> w;
  while (!t.empty()) {
    const std::size_t przecinek = t.find(", ");
    std::string_view kawalek = t.substr(0, przecinek);
    t = przecinek == std::string_view::npos ? std::string_view() : t.substr(przecinek + 2);
    const std::size_t m = kawalek.find(kMyslnik);
    auto liczba = [](std::string_view s) {
      if (s.empty() || s.find_first_not_of("0123456789") != std::string_view::npos)
        throw std::invalid_argument("not a number: " + std::string(s));
      return std::stoi(std::string(s));
    };
    const int od = liczba(kawalek.substr(0, m));
    const int doN = m == std::string_view::npos ? od : liczba(kawalek.substr(m + kMyslnik.size()));
    if (doN < od) throw std::invalid_argument("a run backwards: " + std::string(kawalek));
    for (int n = od; n <= doN; ++n) w.push_back(n);
  }
  return w;
}

std::string_view Obetnij(std::string_view t) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return t;
}

std::vector<std::string_view> Komorki(std::string_view wiersz) {
  std::vector<std::string_view> k;
  if (wiersz.empty() || wiersz.front() != '|') return k;
  wiersz.remove_prefix(1);
  for (std::size_t i; (i = wiersz.find('|')) != std::string_view::npos; wiersz.remove_prefix(i + 1))
    k.push_back(Obetnij(wiersz.substr(0, i)));
  return k;
}

}  // namespace

std::string Zakresy(const WpisyFormularza& wpisy) {
  // Position by position its sub-indices, then runs of positions with the same
  // ones.
  std::map<int, std::vector<int>> poPozycji;
  for (const auto& [p, s] : wpisy) poPozycji[p].push_back(s);
  std::vector<std::pair<std::vector<int>, std::string>> runy;  // positions, their sub-indices
  for (const auto& [p, suby] : poPozycji) {
    const std::string opis = suby == std::vector<int>{1} ? std::string() : "sub " + Przedzialy(suby);
    if (!runy.empty() && runy.back().second == opis && runy.back().first.back() + 1 == p)
      runy.back().first.push_back(p);
    else
      runy.push_back({{p}, opis});
  }
  std::string t;
  for (const auto& [pozycje, opis] : runy) {
    if (!t.empty()) t += ", ";
    t += std::to_string(pozycje.front());
    if (pozycje.size() > 1) t += std::string(kMyslnik) + std::to_string(pozycje.back());
    if (!opis.empty()) t += " (" + opis + ")";
  }
  return t;
}

WpisyFormularza CzytajZakresy(std::string_view t) {
  WpisyFormularza w;
  t = Obetnij(t);
  while (!t.empty()) {
    // One run: positions, then its sub-indices in parentheses, if any.
    std::size_t koniec = 0;
    while (koniec < t.size() && t.substr(koniec, 2) != ", " && t[koniec] != '(') ++koniec;
    const std::vector<int> pozycje = CzytajPrzedzialy(Obetnij(t.substr(0, koniec)));
    std::vector<int> suby{1};
    if (koniec < t.size() && t[koniec] == '(') {
      const std::size_t zamkniecie = t.find(')', koniec);
      if (zamkniecie == std::string_view::npos || t.substr(koniec + 1, 4) != "sub ")
        throw std::invalid_argument("sub-indices not closed: " + std::string(t));
      suby = CzytajPrzedzialy(t.substr(koniec + 5, zamkniecie - koniec - 5));
      koniec = zamkniecie + 1;
    }
    for (int p : pozycje)
      for (int s : suby) w.insert({p, s});
    t = Obetnij(t.substr(koniec));
    if (t.substr(0, 1) == ",") t = Obetnij(t.substr(1));
  }
  return w;
}

namespace {

// A sample opened as the program opens it, its forms not computed yet.
struct Otwarty {
  Serializator ser;
  explicit Otwarty(const std::string& plik) {
    if (!ser.Otworz(plik) || !ser.zestawienie()) throw std::runtime_error("sample not opened: " + plik);
  }
  ~Otwarty() { ser.UstawZestawienie(nullptr); }
  FormularzZestawienie& z() { return *ser.zestawienie(); }
};

// Everything the calculations may change: each entry's content and limit, each
// information text.
struct Stan {
  std::vector<std::vector<std::pair<std::string, std::string>>> wpisy;
  std::vector<std::string> info;
  bool operator==(const Stan&) const = default;
};

Stan Zapamietaj(const FormularzZestawienie& z) {
  Stan s;
  for (const auto& fd : z.aFormularzDane) {
    auto& w = s.wpisy.emplace_back();
    fd->DlaKazdegoPola([&w](int, int, const FormularzDanePole& e) { w.emplace_back(e.cZawartosc, e.cOgraniczenie); });
    s.info.push_back(fd->cInfo);
  }
  return s;
}

void Przywroc(FormularzZestawienie& z, const Stan& s) {
  for (std::size_t i = 0; i < z.aFormularzDane.size(); ++i) {
    std::size_t n = 0;
    z.aFormularzDane[i]->DlaKazdegoPola([&](int, int, FormularzDanePole& e) {
      e.cZawartosc = s.wpisy[i][n].first;
      e.cOgraniczenie = s.wpisy[i][n].second;
      ++n;
    });
    z.aFormularzDane[i]->cInfo = s.info[i];
  }
}

struct Kandydat {
  std::size_t formularz;
  Wpis wpis;
};

// Whether the computed set changes when the entries are given `tresc` before
// the recompute: then one of them at least is an input, however the calculation
// also writes it.
bool Zmienia(FormularzZestawienie& z, const Stan& policzony, const std::vector<Kandydat>& k) {
  for (const char* tresc : {"", "98765.43"}) {
    for (const Kandydat& c : k)
      if (FormularzDanePole* e = z.aFormularzDane[c.formularz]->Wpis(c.wpis.first, c.wpis.second))
        e->cZawartosc = tresc;
    z.ObliczWszystko();
    const bool zmiana = !(Zapamietaj(z) == policzony);
    Przywroc(z, policzony);
    if (zmiana) return true;
  }
  return false;
}

void SzukajWejsc(FormularzZestawienie& z, const Stan& policzony, const std::vector<Kandydat>& k,
                 std::map<std::string, WpisyFormularza>& wejscia) {
  if (k.empty() || !Zmienia(z, policzony, k)) return;
  if (k.size() == 1) {
    wejscia[z.aFormularzDane[k[0].formularz]->cFormularz].insert(k[0].wpis);
    return;
  }
  const auto polowa = k.begin() + static_cast<long>(k.size() / 2);
  SzukajWejsc(z, policzony, std::vector<Kandydat>(k.begin(), polowa), wejscia);
  SzukajWejsc(z, policzony, std::vector<Kandydat>(polowa, k.end()), wejscia);
}

}  // namespace

std::map<std::string, ObliczaneFormularza> ObliczaneWPrzykladach(const std::string& katalog) {
  // 1. What each sample's recompute writes, form code by form code.
  std::map<std::string, ObliczaneFormularza> wynik;
  std::map<std::string, bool> pierwszy;  // the code met for the first time
  for (const Przyklad& p : Przyklady()) {
    Otwarty o((std::filesystem::path(katalog) / p.plik).string());
    FormularzZestawienie& z = o.z();
    std::map<std::string, WpisyFormularza> zapisane;
    FormularzDane::UstawRejestratorZapisow([&zapisane](const FormularzDane& fd, int pozycja, int sub) {
      zapisane[fd.cFormularz].insert({pozycja, sub});
    });
    try {
      z.ObliczWszystko();
    } catch (...) {
      FormularzDane::UstawRejestratorZapisow(nullptr);
      throw;
    }
    FormularzDane::UstawRejestratorZapisow(nullptr);
    // An entry the calculation writes for one set and leaves alone in another
    // is not its own: only what it writes in every sample of the form counts.
    for (auto& [kod, wpisy] : zapisane) {
      ObliczaneFormularza& f = wynik[kod];
      if (!pierwszy.count(kod)) {
        pierwszy[kod] = true;
        f.obliczane = wpisy;
      } else {
        WpisyFormularza wspolne;
        for (const Wpis& w : f.obliczane)
          if (wpisy.count(w)) wspolne.insert(w);
        f.obliczane = std::move(wspolne);
      }
    }
    // The information text: one the calculation makes replaces whatever the
    // record held.
    const Stan policzony = Zapamietaj(z);
    for (const auto& fd : z.aFormularzDane) fd->cInfo = "?";
    z.ObliczWszystko();
    for (const auto& fd : z.aFormularzDane) {
      ObliczaneFormularza& f = wynik[fd->cFormularz];
      if (fd->cInfo != "?") f.info = true;
      int wpisow = 0;
      fd->DlaKazdegoPola([&wpisow](int, int, const FormularzDanePole&) { ++wpisow; });
      // The table of one person: a joint return's table has the spouse's sheet
      // lines as well.
      if (z.nSklada() == 1 || f.wpisow == 0) f.wpisow = wpisow;
    }
    Przywroc(z, policzony);
  }
  // 2. Of those, the entries that are inputs all the same: the user's, which
  // the calculation only brings to their written form or within a limit (a KRS
  // number, a 1.5 % amount). An entry is the calculation's own when neither
  // clearing it nor a wrong figure in it changes anything of the computed set.
  std::map<std::string, WpisyFormularza> wejscia;
  for (const Przyklad& p : Przyklady()) {
    Otwarty o((std::filesystem::path(katalog) / p.plik).string());
    FormularzZestawienie& z = o.z();
    z.ObliczWszystko();
    const Stan policzony = Zapamietaj(z);
    std::vector<Kandydat> k;
    for (std::size_t i = 0; i < z.aFormularzDane.size(); ++i)
      for (const Wpis& w : wynik[z.aFormularzDane[i]->cFormularz].obliczane) k.push_back({i, w});
    SzukajWejsc(z, policzony, k, wejscia);
  }
  for (const auto& [kod, wpisy] : wejscia)
    for (const Wpis& w : wpisy) wynik[kod].obliczane.erase(w);
  return wynik;
}

std::map<std::string, ObliczaneFormularza> TabelaDokumentacji(const std::string& plik) {
  std::ifstream f(plik, std::ios::binary);
  std::map<std::string, ObliczaneFormularza> tabela;
  bool wTabeli = false;
  for (std::string wiersz; std::getline(f, wiersz);) {
    if (wiersz.rfind(kNaglowek, 0) == 0) {
      wTabeli = true;
      std::getline(f, wiersz);  // the rule under the header
      continue;
    }
    if (!wTabeli) continue;
    const std::vector<std::string_view> k = Komorki(wiersz);
    if (k.size() != 4) break;
    ObliczaneFormularza o;
    o.wpisow = std::stoi(std::string(k[1]));
    o.info = k[2] == "computed";
    o.obliczane = CzytajZakresy(k[3]);
    tabela[std::string(k[0])] = std::move(o);
  }
  return tabela;
}

std::string ZTabela(const std::string& tekstStrony, const std::map<std::string, ObliczaneFormularza>& tabela) {
  std::istringstream wejscie(tekstStrony);
  std::string wynik;
  bool wTabeli = false, zapisana = false;
  for (std::string wiersz; std::getline(wejscie, wiersz);) {
    if (wTabeli && !wiersz.empty() && wiersz.front() == '|') continue;
    wTabeli = false;
    wynik += wiersz + "\n";
    if (!zapisana && wiersz.rfind(kNaglowek, 0) == 0) {
      std::getline(wejscie, wiersz);
      wynik += wiersz + "\n";
      for (const auto& [kod, o] : tabela)
        wynik += "| " + kod + " | " + std::to_string(o.wpisow) + " | " + (o.info ? "computed" : "input") + " | " +
                 Zakresy(o.obliczane) + " |\n";
      wTabeli = zapisana = true;
    }
  }
  return wynik;
}

}  // namespace qv::przyklady
