#include "import/ImportZQProgramu.h"

#include <algorithm>

#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/FormularzZestawienie.h"
#include "import/WspolnicyZQ.h"

namespace qv::import {

namespace {

// The set the linked mode fills is the open one.
FormularzZestawienie* Zestaw() { return dynamic_cast<FormularzZestawienie*>(STAN().oAktywneZestawienie()); }

std::string Powod(const std::optional<std::string>& powod) { return powod.value_or(std::string()); }

const char* kBrakZestawu = "Nie ma otwartego zestawienia.";

}  // namespace

int ImportZQProgramu::znajdzWspolnika(const std::string& katalog, const std::string& imie, const std::string& nazwisko,
                                      const std::string& nip, const std::string& pesel) {
  return qv::import::znajdzWspolnika(katalog, imie, nazwisko, nip, pesel);
}

void ImportZQProgramu::przygotujDlaKatalogu(const std::string& katalog) { import_.przygotujDlaKatalogu(katalog); }

bool ImportZQProgramu::wczytajDaneFirmy() { return import_.wczytajDaneFirmy(); }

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
  for (std::string& u : uwagi_)
    if (std::find(uwagi.begin(), uwagi.end(), u) == uwagi.end()) uwagi.push_back(std::move(u));
  uwagi_.clear();
  return uwagi;
}

}  // namespace qv::import
