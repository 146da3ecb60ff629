#include "import/ImportZQProgramu.h"

#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/FormularzZestawienie.h"
#include "import/WspolnicyZQ.h"
#include "platform/ui/Komunikaty.h"

namespace qv::import {

namespace {

// The set the linked mode fills is the open one.
FormularzZestawienie* Zestaw() { return dynamic_cast<FormularzZestawienie*>(STAN().oAktywneZestawienie()); }

std::string Powiedz(const std::optional<std::string>& powod) {
  if (!powod) return {};
  NIEPOWODZENIE("Nie zaimportowano danych z programu księgowego. " + *powod);
  return *powod;
}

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
  if (!z) return Powiedz(std::string(kBrakZestawu));
  return Powiedz(import_.importujRyczaltWg(*z, {.kto = kto, .rekordWspolnika = rekord, .tylkoNajemPrywatny = tylkoNajemPrywatny}));
}

std::string ImportZQProgramu::importujKPIRWg(int kto, const std::string&, int rekord, int rodzaj) {
  FormularzZestawienie* z = Zestaw();
  if (!z) return Powiedz(std::string(kBrakZestawu));
  return Powiedz(import_.importujKPIRWg(*z, {.kto = kto, .rekordWspolnika = rekord, .pit = rodzaj == 0 ? 0 : 1}));
}

}  // namespace qv::import
