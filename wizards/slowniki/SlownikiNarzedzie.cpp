// Writes the wizards' dictionary tables, run by the build:
//   qv_slowniki kodus <schema of tax-office codes> <kodus.dbf>
//     every office of the tax authority's dictionary (the list PIT returns accept): KOD, WARTOSC
//   qv_slowniki opp <list.csv> <opp.dbf>
//     public-benefit organisations from a UTF-8 text file of "KRS;name" lines: NR_KRS, NAZWA
//   qv_slowniki ds <schema of special agricultural branch codes> <ds.dbf>
//     the branches of the tax authority's dictionary with the unit each is measured in: DZIAL,
//     NAZWA, JM
// The user imports the official list of organisations the same way (see the README).

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "edecl/EDeklaracjaSlownik.h"
#include "platform/core/Tekst.h"
#include "platform/tables/TabelaDBF.h"

namespace {

using Wiersz = std::pair<std::string, std::string>;
using Wiersze = std::vector<std::vector<std::string>>;

int dlugosc(const std::string& t) { return static_cast<int>(qv::NaZnaki(t).size()); }

bool zapisz(const std::filesystem::path& plik, const std::vector<std::string>& pola, const Wiersze& wiersze) {
  std::vector<int> szerokosc(pola.size(), 1);
  for (const auto& w : wiersze)
    for (std::size_t i = 0; i < pola.size(); ++i) szerokosc[i] = std::max(szerokosc[i], dlugosc(w.at(i)));
  if (std::any_of(szerokosc.begin(), szerokosc.end(), [](int s) { return s > 254; })) {
    std::cerr << "Tekst dłuższy niż pole tabeli (254 znaki)\n";
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(plik.parent_path(), ec);
  const std::filesystem::path tymczasowy = plik.parent_path() / (plik.stem().string() + "-nowy.dbf");
  std::string blad;
  std::vector<qv::OpisPola> opis;
  for (std::size_t i = 0; i < pola.size(); ++i) opis.push_back({pola[i], qv::TypPolaDBF::Tekst, szerokosc[i], 0});
  if (!qv::TabelaDBF::utworz(tymczasowy, opis, &blad)) {
    std::cerr << blad << "\n";
    return false;
  }
  {
    auto t = qv::TabelaDBF::otworz(tymczasowy, &blad);
    if (!t || !t->otworzDoZapisu()) {
      std::cerr << "Nie można zapisać " << tymczasowy << ": " << blad << "\n";
      return false;
    }
    for (const auto& w : wiersze) {
      const int r = t->dopisz();
      bool dobrze = r != 0;
      for (std::size_t i = 0; dobrze && i < pola.size(); ++i)
        dobrze = t->zapisz(r, static_cast<int>(i), qv::Wartosc(w[i]), &blad);
      if (!dobrze) {
        std::cerr << "Nie można zapisać rekordu " << w.front() << ": " << blad << "\n";
        return false;
      }
    }
    t->odblokujWszystkie();
  }
  // The finished table replaces the old one whole: a program reading it never sees half a table.
  std::filesystem::rename(tymczasowy, plik, ec);
  if (ec) {
    std::cerr << "Nie można zapisać " << plik << ": " << ec.message() << "\n";
    return false;
  }
  return true;
}

bool zapisz(const std::filesystem::path& plik, const std::string& pole1, const std::string& pole2,
            const std::vector<Wiersz>& wiersze) {
  Wiersze w;
  for (const auto& [a, b] : wiersze) w.push_back({a, b});
  return zapisz(plik, {pole1, pole2}, w);
}

// The unit of measure of a branch, as the form's list of branches gives it.
std::string jednostka(int dzial) {
  if ((dzial >= 1 && dzial <= 8) || dzial == 82) return "m2";
  if (dzial == 80 || dzial == 83) return "dm3";
  if (dzial == 81) return "rodzina (-ny)";
  return "szt.";
}

Wiersze dzialy(const std::filesystem::path& xsd) {
  Wiersze w;
  const qv::EDeklaracjaSlownik slownik(xsd);
  for (const auto& k : slownik.Krotki()) w.push_back({k.cKlucz, k.cWartosc, jednostka(std::atoi(k.cKlucz.c_str()))});
  return w;
}

std::vector<Wiersz> urzedy(const std::filesystem::path& xsd) {
  std::vector<Wiersz> w;
  const qv::EDeklaracjaSlownik slownik(xsd);
  for (const auto& k : slownik.Krotki()) w.emplace_back(k.cKlucz, k.cWartosc);
  return w;
}

std::vector<Wiersz> organizacje(const std::filesystem::path& csv, bool& dobry) {
  std::vector<Wiersz> w;
  std::ifstream we(csv, std::ios::binary);
  dobry = static_cast<bool>(we);
  std::string linia;
  int nr = 0;
  while (std::getline(we, linia)) {
    ++nr;
    if (!linia.empty() && linia.back() == '\r') linia.pop_back();
    if (nr == 1 && linia.starts_with("\xEF\xBB\xBF")) linia.erase(0, 3);
    if (std::string(qv::Obetnij(linia)).empty() || linia.starts_with("#")) continue;
    const auto sr = linia.find(';');
    std::string krs = sr == std::string::npos ? std::string{} : std::string(qv::Obetnij(linia.substr(0, sr)));
    std::string nazwa = sr == std::string::npos ? std::string{} : std::string(qv::Obetnij(linia.substr(sr + 1)));
    // The heading line of an exported list, and lines that are no organisation, are skipped.
    if (krs.empty() || !std::all_of(krs.begin(), krs.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
    // The register's numbers have ten digits; lists often drop the leading zeros.
    if (krs.size() < 10) krs.insert(0, 10 - krs.size(), '0');
    if (nazwa.size() >= 2 && nazwa.front() == '"' && nazwa.back() == '"') nazwa = nazwa.substr(1, nazwa.size() - 2);
    w.emplace_back(std::move(krs), std::move(nazwa));
  }
  return w;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string rodzaj = argc == 4 ? argv[1] : "";
  if (rodzaj != "kodus" && rodzaj != "opp" && rodzaj != "ds") {
    std::cerr << "użycie: " << argv[0] << " kodus <KodyUrzedowSkarbowych...xsd> <kodus.dbf>\n"
              << "        " << argv[0] << " opp <lista.csv: KRS;nazwa> <opp.dbf>\n"
              << "        " << argv[0] << " ds <KodyDzialowSpecjalnychProdukcjiRolnej...xsd> <ds.dbf>\n";
    return 2;
  }
  if (rodzaj == "kodus") {
    const auto w = urzedy(argv[2]);
    if (w.empty()) {
      std::cerr << "Brak urzędów w " << argv[2] << "\n";
      return 1;
    }
    return zapisz(argv[3], "KOD", "WARTOSC", w) ? 0 : 1;
  }
  if (rodzaj == "ds") {
    const auto w = dzialy(argv[2]);
    if (w.empty()) {
      std::cerr << "Brak działów w " << argv[2] << "\n";
      return 1;
    }
    return zapisz(argv[3], {"DZIAL", "NAZWA", "JM"}, w) ? 0 : 1;
  }
  bool dobry = false;
  const auto w = organizacje(argv[2], dobry);
  if (!dobry) {
    std::cerr << "Nie można odczytać " << argv[2] << "\n";
    return 1;
  }
  return zapisz(argv[3], "NR_KRS", "NAZWA", w) ? 0 : 1;
}
