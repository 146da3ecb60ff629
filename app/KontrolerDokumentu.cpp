#include "app/KontrolerDokumentu.h"

#include <fstream>

#include "app/StanProgramu.h"
#include "forms/engine/dane/StanSilnika.h"
#include "platform/settings/Katalogi.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

void NiedostepneJeszcze(const std::string& funkcja) {
  POWIADOMIENIE("Funkcja \u201e" + funkcja + "\u201d nie jest jeszcze dostępna w tej wersji programu.");
}

void SerializatorNiedostepny::nowy() { NiedostepneJeszcze("Nowy zestaw deklaracji"); }

bool SerializatorNiedostepny::otworz(const std::string& plik) {
  if (plik.empty()) {
    NiedostepneJeszcze("Otwórz zestaw deklaracji");
    return false;
  }
  // A file that is not there or cannot be read gets the message it will always get; a
  // readable one is still not opened, and the user is told why.
  std::ifstream f(Sciezka(plik), std::ios::binary);
  if (!IstniejePlik(plik) || !f) {
    NIEPOWODZENIE("Wystąpił problem w trakcie wczytywania zestawienia " + plik);
    return false;
  }
  NiedostepneJeszcze("Otwieranie zestawu deklaracji z pliku");
  return false;
}

bool SerializatorNiedostepny::zapisz() {
  NiedostepneJeszcze("Zapisz");
  return false;
}

bool SerializatorNiedostepny::zapiszJako(const std::optional<std::string>&, bool) {
  NiedostepneJeszcze("Zapisz jako");
  return false;
}

bool SerializatorNiedostepny::stworzZQ(const std::string&, const std::string&, const std::string&,
                                       const std::string&, const std::string&, const std::string&) {
  NiedostepneJeszcze("Zestaw deklaracji powiązany z programem księgowym");
  return false;
}

void SerializatorNiedostepny::drukuj() { NiedostepneJeszcze("Drukuj"); }

void SerializatorNiedostepny::przelaczPokazujInformacje() {
  STAN().UstawPOKAZUJ_INFORMACJE(!STAN().POKAZUJ_INFORMACJE());
}

}  // namespace qv
