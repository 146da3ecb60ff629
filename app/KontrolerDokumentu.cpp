/*
 * Answers document commands when no real controller is in place: those that need a set end in
 * FunkcjaNiepodlaczona with the command's name, and only the information switch does real work.
 */
#include "app/KontrolerDokumentu.h"

#include "app/StanProgramu.h"
#include "forms/engine/dane/StanSilnika.h"
#include "platform/core/Hak.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

void FunkcjaNiepodlaczona(const std::string& funkcja) { BrakPodlaczenia("funkcja \u201e" + funkcja + "\u201d"); }

void SerializatorNiepodlaczony::nowy() { FunkcjaNiepodlaczona("Nowy zestaw deklaracji"); }

// No return statement is needed in the bool commands, because FunkcjaNiepodlaczona is declared
// [[noreturn]]; that holds only while BrakPodlaczenia does not return.
bool SerializatorNiepodlaczony::otworz(const std::string&) { FunkcjaNiepodlaczona("Otwórz zestaw deklaracji"); }

bool SerializatorNiepodlaczony::zapisz() { FunkcjaNiepodlaczona("Zapisz"); }

bool SerializatorNiepodlaczony::zapiszJako(const std::optional<std::string>&, bool) {
  FunkcjaNiepodlaczona("Zapisz jako");
}

bool SerializatorNiepodlaczony::stworzZQ(const std::string&, const std::string&, const std::string&,
                                         const std::string&, const std::string&, const std::string&) {
  FunkcjaNiepodlaczona("Zestaw deklaracji powiązany z programem księgowym");
}

void SerializatorNiepodlaczony::drukuj() { FunkcjaNiepodlaczona("Drukuj"); }

// Works without a set, since the switch lives in the engine's state.
void SerializatorNiepodlaczony::przelaczPokazujInformacje() {
  STAN().UstawPOKAZUJ_INFORMACJE(!STAN().POKAZUJ_INFORMACJE());
}

}  // namespace qv
