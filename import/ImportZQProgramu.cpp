/*
 * Checks the identity and company folder handed over by the accounting program, then runs the
 * lump-sum or book import into the set that is open at that moment. The folder goes in through
 * przygotujDlaKatalogu and is loaded by wczytajDaneFirmy; both imports depend on that state, held
 * in import_. Their notices gather in uwagi_ until zabierzUwagi hands them over and empties the
 * list.
 */
#include "import/ImportZQProgramu.h"

#include <algorithm>
#include <filesystem>
#include <tuple>

#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/FormularzZestawienie.h"
#include "import/DaneWspolnika.h"
#include "import/FirmaZQ.h"
#include "import/SprawdzenieTabel.h"
#include "import/WspolnicyZQ.h"
#include "platform/tables/KontekstDanych.h"

namespace qv::import {

namespace {

namespace fs = std::filesystem;

// The set the linked mode fills is the open one.
FormularzZestawienie* Zestaw() { return dynamic_cast<FormularzZestawienie*>(STAN().oAktywneZestawienie()); }

// Turns "no reason" into an empty string, which callers read as a completed import.
std::string Powod(const std::optional<std::string>& powod) { return powod.value_or(std::string()); }

const char* kBrakZestawu = "Nie ma otwartego zestawienia.";

}  // namespace

std::string ImportZQProgramu::sprawdzPowiazanie(const std::string& katalog, const std::string& imie,
                                                const std::string& nazwisko, const std::string& nip,
                                                const std::string& pesel, std::vector<std::string>& uwagi) {
  const std::string wspolnik = imie + " " + nazwisko;
  // A remark about either number is only collected; it does not stop the check. The tuples hold
  // pointers to the parameters, so the strings are not copied.
  for (const auto& [rodzaj, numer, opcja] : {std::tuple{"NIP", &nip, "(-zqwnip)"}, std::tuple{"PESEL", &pesel, "(-zqwpesel)"}})
    if (auto u = UwagaONumerzeWspolnika(rodzaj, *numer, wspolnik, std::string("przekazany przez program księgowy ") + opcja))
      uwagi.push_back(std::move(*u));
  std::error_code e;
  // The error_code overloads report a file system error as false instead of throwing, so an
  // unreadable path also ends in a message.
  if (!fs::is_directory(katalog, e))
    return "Katalog danych firmy " + katalog + (fs::exists(katalog, e) ? " nie jest folderem." : " nie istnieje.");
  std::string blad;
  if (!CzytajFirmeZQ(katalog, &blad)) {
    // Ends the reason with a full stop only where it lacks one, so "x" and "x." both give "x.".
    if (!blad.empty() && blad.back() != '.') blad += '.';
    return "Nie można odczytać danych firmy z katalogu " + katalog + ": " + blad;
  }
  // The partner is looked up in the whole table: a count the header gets wrong, or a value that
  // cannot be read, would make the look-up miss the partner or find another.
  KontekstDanych k;
  k.katalogKorzenia = katalog;
  auto t = OtworzWspolnikow(k, k.katalogRoku(kRokImportu), blad);
  if (!t) return blad;
  if (auto b = UszkodzenieTabeli(*t, PolaDanychWspolnika())) return *b;
  return {};
}

int ImportZQProgramu::znajdzWspolnika(const std::string& katalog, const std::string& imie, const std::string& nazwisko,
                                      const std::string& nip, const std::string& pesel) {
  return qv::import::znajdzWspolnika(katalog, imie, nazwisko, nip, pesel);
}

void ImportZQProgramu::przygotujDlaKatalogu(const std::string& katalog) { import_.przygotujDlaKatalogu(katalog); }

bool ImportZQProgramu::wczytajDaneFirmy() { return import_.wczytajDaneFirmy(); }

// The folder argument is ignored: the import uses the folder last given to przygotujDlaKatalogu,
// and returns a reason if its company has not been loaded.
std::string ImportZQProgramu::importujRyczaltWg(int kto, const std::string&, int rekord, bool tylkoNajemPrywatny) {
  FormularzZestawienie* z = Zestaw();
  if (!z) return kBrakZestawu;
  return Powod(import_.importujRyczaltWg(
      *z, {.kto = kto, .rekordWspolnika = rekord, .tylkoNajemPrywatny = tylkoNajemPrywatny}, nullptr, &uwagi_));
}

std::string ImportZQProgramu::importujKPIRWg(int kto, const std::string&, int rekord, int rodzaj) {
  FormularzZestawienie* z = Zestaw();
  if (!z) return kBrakZestawu;
  WynikImportuKPIR wynik;
  const std::string powod =
      Powod(import_.importujKPIRWg(*z, {.kto = kto, .rekordWspolnika = rekord, .pit = rodzaj == 0 ? 0 : 1}, &wynik));
  uwagi_.insert(uwagi_.end(), wynik.uwagi.begin(), wynik.uwagi.end());
  return powod;
}

std::vector<std::string> ImportZQProgramu::zabierzUwagi() {
  // A firm imported into two returns says what its files lack once.
  std::vector<std::string> uwagi;
  // Keeps the first occurrence of each notice, in the order they arrived.
  for (std::string& u : uwagi_)
    if (std::find(uwagi.begin(), uwagi.end(), u) == uwagi.end()) uwagi.push_back(std::move(u));
  uwagi_.clear();
  return uwagi;
}

}  // namespace qv::import
