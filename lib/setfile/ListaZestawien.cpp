/*
 * Turns the company's partners and the year's saved sets into one sorted list of entries and a
 * tree over it, then starts the program for a chosen node or deletes a saved set. ustawPozycje
 * sorts the list and has zbudujDrzewo derive the tree, whose nodes hold indexes into the list.
 * Both are therefore rebuilt together, and a node or index taken before a rebuild must not be used
 * after it. The field rodzaj steers the tree, the arguments and deletion: 1 is the general entry,
 * 2 a partner, 3 a saved set.
 */
#include "lib/setfile/ListaZestawien.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <random>

#include "platform/core/Tekst.h"
#include "platform/tables/ObszaryRobocze.h"

namespace vivevodo {

namespace {

std::string tekstPola(std::string_view nazwa) {
  auto w = qv::POLE(nazwa);
  return w ? std::string(qv::Obetnij(w->jakoTekst())) : std::string();
}

// The partners of the company, in the table's order; the caller's selected area stays selected.
std::vector<PozycjaZestawien> wspolnicy() {
  std::vector<PozycjaZestawien> w;
  int poprzedni = qv::WYBRANYOBSZAR();
  if (qv::OTWORZZBIOR("WSPOLNIK") > 0) {
    for (qv::DBGOTOP(); !qv::DBEOF(); qv::DBSKIP())
      w.push_back(PozycjaZestawien::wspolnik(tekstPola("IMIE"), tekstPola("NAZWISKO"), tekstPola("NIP"), tekstPola("PESEL")));
    qv::ZAMKNIJZBIOR();
  }
  qv::WYBIERZOBSZAR(poprzedni);
  return w;
}

}  // namespace

void ListaZestawien::uzupelnijPozycje() {
  std::vector<PozycjaZestawien> p = wspolnicy();
  for (auto& z : Yearender::WczytajInformacjeOZestawieniach(rok_, true)) p.push_back(std::move(z));
  ustawPozycje(std::move(p));
}

void ListaZestawien::ustawPozycje(std::vector<PozycjaZestawien> pozycje) {
  pozycje_.clear();
  pozycje_.push_back(PozycjaZestawien::ogolna());
  // General entries in the input are dropped, since one has just been added and a second would
  // give a second start item.
  for (auto& p : pozycje)
    if (p.rodzaj != 1) pozycje_.push_back(std::move(p));
  std::sort(pozycje_.begin(), pozycje_.end(), Yearender::SortPozycje);
  zbudujDrzewo();
}

// Walks the sorted entries once and compares each with the group and UID just before it, so the
// sort must keep equal names side by side and the copies of one set together. Otherwise a group or
// a set would show up twice.
void ListaZestawien::zbudujDrzewo() {
  drzewo_.clear();
  std::string grupa, ostatniUID;
  bool jestGrupa = false;
  for (std::size_t i = 0; i < pozycje_.size(); ++i) {
    const PozycjaZestawien& p = pozycje_[i];
    if (p.rodzaj == 1) {
      drzewo_.push_back({"Uruchom program Yearender " + std::to_string(rok_), i, {}});
      grupa.clear(), ostatniUID.clear(), jestGrupa = false;
      continue;
    }
    if (p.nazwaSortowania != grupa) {
      // A partner with no saved set stands alone; anything else gets a group item.
      auto ile = std::count_if(pozycje_.begin(), pozycje_.end(), [&](const PozycjaZestawien& q) {
        return (q.rodzaj == 2 || q.rodzaj == 3) && q.nazwaSortowania == p.nazwaSortowania;
      });
      // A partner without sets gives ile 1 and becomes a top-level item; with one saved copy under
      // the same nazwaSortowania ile is 2 and both go below a group item. A set whose partner is
      // not listed also has ile 1, but its kind is 3, so it still gets a group.
      if (ile == 1 && p.rodzaj == 2) {
        grupa.clear(), jestGrupa = false;
      } else {
        grupa = p.nazwaSortowania, jestGrupa = true;
        drzewo_.push_back({"Dla " + p.nazwaWyswietlana, std::nullopt, {}});
      }
      ostatniUID.clear();
    }
    if (p.rodzaj == 2) {
      if (jestGrupa)
        drzewo_.back().dzieci.push_back({"Dodaj nowe zeznanie", i, {}});
      else
        drzewo_.push_back({"Utwórz nowe zeznanie dla " + p.nazwaWyswietlana, i, {}});
      ostatniUID.clear();
    } else if (p.rodzaj == 3 && p.uid != ostatniUID) {
      // Of neighbouring copies with the same UID only the first gets a node; usun still reaches
      // the others through pozycje_.
      drzewo_.back().dzieci.push_back({p.opis + " (" + p.dataModyfikacji + ")", i, {}});
      ostatniUID = p.uid;
    }
  }
}

std::vector<ArgumentProgramu> ListaZestawien::argumentyUruchomienia(const PozycjaZestawien& p) {
  using Opcja = std::pair<std::string, std::string>;
  switch (p.rodzaj) {
    case 2:
      return {Opcja{"zquid", qv::BEZPOLSKICHZNAKOW(p.imie + " " + p.nazwisko + " " + utworzUID())},
              Opcja{"zqwimie", p.imie}, Opcja{"zqwnazwisko", p.nazwisko}, Opcja{"zqwnip", p.nip},
              Opcja{"zqwpesel", p.pesel}};
    case 3:
      return {std::filesystem::path(p.plik).lexically_normal().string()};
    default:
      return {};
  }
}

bool ListaZestawien::uruchom(const WezelListy* wezel) const {
  if (wezel && !wezel->pozycja) return false;
  std::vector<ArgumentProgramu> a;
  if (wezel) a = argumentyUruchomienia(pozycje_.at(*wezel->pozycja));
  Yearender::uruchom(rok_, a);
  return true;
}

bool ListaZestawien::usun(std::size_t pozycja) {
  if (pozycja >= pozycje_.size() || pozycje_[pozycja].rodzaj != 3) return false;
  const PozycjaZestawien wybrana = pozycje_[pozycja];
  std::error_code e;
  for (const PozycjaZestawien& p : pozycje_)
    if (p.rodzaj == 3 && p.uid == wybrana.uid) std::filesystem::remove(std::filesystem::path(p.plik).lexically_normal(), e);
  std::filesystem::remove(std::filesystem::path(wybrana.plik).lexically_normal(), e);
  uzupelnijPozycje();
  return true;
}

std::string ListaZestawien::utworzUID() {
  std::time_t teraz = std::time(nullptr);
  std::tm t{};
  localtime_r(&teraz, &t);
  static std::mt19937 los(std::random_device{}());
  char b[64];
  // The remainders keep each field at its width, so the result has 19 characters: 14 of local time
  // and 5 random ones, 42 being written as 00042.
  std::snprintf(b, sizeof b, "%04d%02d%02d%02d%02d%02d%05u", (t.tm_year + 1900) % 10000, (t.tm_mon + 1) % 100,
                t.tm_mday % 100, t.tm_hour % 100, t.tm_min % 100, t.tm_sec % 100, static_cast<unsigned>(los() % 100000));
  return b;
}

}  // namespace vivevodo
