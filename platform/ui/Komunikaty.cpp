/*
 * Passes each message to the implementation installed at that moment, making a batch one when
 * there is none. One mutex guards three pieces of shared state: the implementation, the store of
 * hidden notices and the set of texts hidden in this run. It is released before a box or a store
 * is called, since either may call back in here and the mutex is not recursive. A notice that can
 * be hidden passes the set, then the store, then the box, and the user's choice travels back into
 * store and set.
 */
#include "platform/ui/Komunikaty.h"

#include <iostream>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "platform/core/Diagnostyka.h"

namespace qv {

namespace {
// Function-local statics are built on first use, so a message sent while other files' globals are
// still being constructed finds them ready.
std::mutex& blokada() {
  static std::mutex m;
  return m;
}
std::shared_ptr<Komunikaty>& aktywne() {
  static std::shared_ptr<Komunikaty> k;
  return k;
}
// The texts the user asked not to see again.
std::set<std::string, std::less<>>& ukryte() {
  // The transparent comparator lets a string_view be looked up without building a string.
  static std::set<std::string, std::less<>> u;
  return u;
}
std::shared_ptr<PamiecUkrytychPowiadomien>& pamiec() {
  static std::shared_ptr<PamiecUkrytychPowiadomien> p;
  return p;
}
// The copied pointer keeps the store alive for the caller even if another is installed meanwhile.
std::shared_ptr<PamiecUkrytychPowiadomien> biezacaPamiec() {
  std::lock_guard lock(blokada());
  return pamiec();
}
std::shared_ptr<Komunikaty> biezace() {
  std::lock_guard lock(blokada());
  // Also runs after UstawKomunikaty(nullptr), so the next message makes a fresh default that
  // answers no.
  if (!aktywne()) aktywne() = std::make_shared<KomunikatyWsadowe>();
  return aktywne();
}
}  // namespace

// The reference stays valid only while something, normally the installation, still owns the
// implementation.
Komunikaty& AktywneKomunikaty() { return *biezace(); }

std::shared_ptr<PamiecUkrytychPowiadomien> UstawPamiecUkrytychPowiadomien(std::shared_ptr<PamiecUkrytychPowiadomien> p) {
  std::lock_guard lock(blokada());
  auto poprzednia = pamiec();
  pamiec() = std::move(p);
  return poprzednia;
}

// Gives back null when nothing was installed or used yet; passing that null in again restores the
// default.
std::shared_ptr<Komunikaty> UstawKomunikaty(std::shared_ptr<Komunikaty> k) {
  std::lock_guard lock(blokada());
  auto poprzednie = aktywne();
  aktywne() = std::move(k);
  return poprzednie;
}

// Each call holds its own reference, so a box may install another implementation safely.
void NIEPOWODZENIE(std::string_view tekst, std::string_view tytul) { biezace()->niepowodzenie(tekst, tytul); }
void POWIADOMIENIE(std::string_view tekst) { biezace()->powiadomienie(tekst); }
bool PYTANIE(std::string_view tekst) { return biezace()->pytanie(tekst); }
void UWAGA(std::string_view tekst) { biezace()->uwaga(tekst); }

void POWIADOMIENIEZMOZLIWOSCIAUKRYCIA(std::string_view tekst) {
  {
    // The scope must end before biezacaPamiec(), which locks the same mutex.
    std::lock_guard lock(blokada());
    if (ukryte().contains(tekst)) return;
  }
  // The store is asked outside the lock (it reads a file). One that fails never keeps the
  // notice from the user.
  const auto p = biezacaPamiec();
  bool zapamietane = false;
  if (p) {
    try {
      zapamietane = p->czyUkryte(tekst);
    } catch (const std::exception& e) {
      DIAGNOSTYKA().trace("Nie odczytano ukrytych powiadomień", e.what());
    } catch (...) {
      DIAGNOSTYKA().trace("Nie odczytano ukrytych powiadomień");
    }
  }
  // A text the store remembers skips the box and goes into the set, so later calls in this run do
  // not ask the store.
  if (!zapamietane) {
    // The box runs outside the lock: it may install another implementation or show a box.
    if (!biezace()->powiadomienieZMozliwosciaUkrycia(tekst)) return;
    // Reached only after a choice to hide; if writing fails, the text still enters the set below.
    if (p) {
      try {
        p->ukryj(tekst);
      } catch (const std::exception& e) {
        DIAGNOSTYKA().trace("Nie zapamiętano ukrytego powiadomienia", e.what());
      } catch (...) {
        DIAGNOSTYKA().trace("Nie zapamiętano ukrytego powiadomienia");
      }
    }
  }
  std::lock_guard lock(blokada());
  ukryte().emplace(tekst);
}

void PokazujUkrytePowiadomienia() {
  std::lock_guard lock(blokada());
  ukryte().clear();
}

void KomunikatyNagrywane::niepowodzenie(std::string_view tekst, std::string_view tytul) {
  wpisy_.push_back({Rodzaj::Niepowodzenie, std::string(tekst), false, std::string(tytul)});
}

void KomunikatyNagrywane::powiadomienie(std::string_view tekst) {
  wpisy_.push_back({Rodzaj::Powiadomienie, std::string(tekst), false, std::string()});
}

void KomunikatyNagrywane::uwaga(std::string_view tekst) { wpisy_.push_back({Rodzaj::Uwaga, std::string(tekst), false, {}}); }

// After one odpowiadaj(true), two questions return true then false, and bezOdpowiedzi_ becomes 1.
bool KomunikatyNagrywane::pytanie(std::string_view tekst) {
  bool odpowiedz = false;
  if (odpowiedzi_.empty()) {
    ++bezOdpowiedzi_;
  } else {
    odpowiedz = odpowiedzi_.front();
    odpowiedzi_.pop_front();
  }
  wpisy_.push_back({Rodzaj::Pytanie, std::string(tekst), odpowiedz, std::string()});
  return odpowiedz;
}

bool KomunikatyNagrywane::powiadomienieZMozliwosciaUkrycia(std::string_view tekst) {
  bool ukryj = false;
  if (!ukrycia_.empty()) {
    ukryj = ukrycia_.front();
    ukrycia_.pop_front();
  }
  wpisy_.push_back({Rodzaj::PowiadomienieZUkryciem, std::string(tekst), ukryj, std::string()});
  return ukryj;
}

// Drops unused scripted answers too, so a script has to be set after this call.
void KomunikatyNagrywane::wyczysc() {
  wpisy_.clear();
  odpowiedzi_.clear();
  ukrycia_.clear();
  bezOdpowiedzi_ = 0;
}

// "Brak pliku\r\n  Koniec: \n\ntak" becomes "Brak pliku. Koniec: tak".
std::string JedenWiersz(std::string_view tekst) {
  std::string wynik, wiersz;
  auto dodaj = [&] {
    const std::size_t a = wiersz.find_first_not_of(" \t");
    const std::size_t b = wiersz.find_last_not_of(" \t");
    if (a != std::string::npos) {
      if (!wynik.empty()) wynik += std::string_view(".:;!?,").find(wynik.back()) == std::string_view::npos ? ". " : " ";
      wynik += wiersz.substr(a, b - a + 1);
    }
    // Cleared for blank lines too, or their spaces would run into the next line.
    wiersz.clear();
  };
  for (char c : tekst) {
    if (c == '\r' || c == '\n')
      dodaj();
    else
      wiersz += c;
  }
  // The last line has no break after it to trigger this.
  dodaj();
  return wynik;
}

std::vector<std::string> KomunikatyWsadowe::ZabierzOdlozone() { return std::exchange(odlozone_, {}); }

void KomunikatyWsadowe::zapisz(std::string_view rodzaj, std::string_view tekst) {
  if (jedenWiersz_) {
    const std::string linia = std::string(rodzaj) + ": " + JedenWiersz(tekst);
    DIAGNOSTYKA().trace(linia);
    // A prefix test, because a title may follow the kind. The held text carries neither kind nor
    // title.
    if (rodzaj.starts_with("NIEPOWODZENIE"))
      odlozone_.push_back(JedenWiersz(tekst));
    else
      std::cerr << linia << '\n';
    return;
  }
  std::string linia(rodzaj);
  linia += ": ";
  // The boxes' line breaks ("\r\r", "\r\n") are the windows' own: on a terminal a bare
  // carriage return sends the next line over the one before.
  for (std::size_t i = 0; i < tekst.size(); ++i) {
    if (tekst[i] != '\r') {
      linia += tekst[i];
      continue;
    }
    linia += '\n';
    // "\r\n" gives one line break, while "\r\r" gives two and so an empty line.
    if (i + 1 < tekst.size() && tekst[i + 1] == '\n') ++i;
  }
  DIAGNOSTYKA().trace(linia);
  std::cerr << linia << '\n';
}

void KomunikatyWsadowe::niepowodzenie(std::string_view tekst, std::string_view tytul) {
  zapisz(tytul.empty() ? std::string("NIEPOWODZENIE") : "NIEPOWODZENIE [" + std::string(tytul) + "]", tekst);
}
void KomunikatyWsadowe::powiadomienie(std::string_view tekst) { zapisz("POWIADOMIENIE", tekst); }
void KomunikatyWsadowe::uwaga(std::string_view tekst) { zapisz("UWAGA", tekst); }

bool KomunikatyWsadowe::powiadomienieZMozliwosciaUkrycia(std::string_view tekst) {
  zapisz("POWIADOMIENIE", tekst);
  // With false, POWIADOMIENIEZMOZLIWOSCIAUKRYCIA stores nothing, so a batch run hides no notice
  // from later runs.
  return false;
}

bool KomunikatyWsadowe::pytanie(std::string_view tekst) {
  zapisz(odpowiedz_ ? "PYTANIE (tak)" : "PYTANIE (nie)", tekst);
  return odpowiedz_;
}

}  // namespace qv
