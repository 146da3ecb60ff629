#include "platform/ui/Komunikaty.h"

#include <iostream>
#include <mutex>

#include "platform/core/Diagnostyka.h"

namespace qv {

namespace {
std::mutex& blokada() {
  static std::mutex m;
  return m;
}
std::shared_ptr<Komunikaty>& aktywne() {
  static std::shared_ptr<Komunikaty> k;
  return k;
}
std::shared_ptr<Komunikaty> biezace() {
  std::lock_guard lock(blokada());
  if (!aktywne()) aktywne() = std::make_shared<KomunikatyWsadowe>();
  return aktywne();
}
}  // namespace

Komunikaty& AktywneKomunikaty() { return *biezace(); }

std::shared_ptr<Komunikaty> UstawKomunikaty(std::shared_ptr<Komunikaty> k) {
  std::lock_guard lock(blokada());
  auto poprzednie = aktywne();
  aktywne() = std::move(k);
  return poprzednie;
}

// Each call holds its own reference, so a box may install another implementation safely.
void NIEPOWODZENIE(std::string_view tekst) { biezace()->niepowodzenie(tekst); }
void POWIADOMIENIE(std::string_view tekst) { biezace()->powiadomienie(tekst); }
bool PYTANIE(std::string_view tekst) { return biezace()->pytanie(tekst); }

void KomunikatyNagrywane::niepowodzenie(std::string_view tekst) {
  wpisy_.push_back({Rodzaj::Niepowodzenie, std::string(tekst)});
}

void KomunikatyNagrywane::powiadomienie(std::string_view tekst) {
  wpisy_.push_back({Rodzaj::Powiadomienie, std::string(tekst)});
}

bool KomunikatyNagrywane::pytanie(std::string_view tekst) {
  bool odpowiedz = false;
  if (odpowiedzi_.empty()) {
    ++bezOdpowiedzi_;
  } else {
    odpowiedz = odpowiedzi_.front();
    odpowiedzi_.pop_front();
  }
  wpisy_.push_back({Rodzaj::Pytanie, std::string(tekst), odpowiedz});
  return odpowiedz;
}

void KomunikatyNagrywane::wyczysc() {
  wpisy_.clear();
  odpowiedzi_.clear();
  bezOdpowiedzi_ = 0;
}

void KomunikatyWsadowe::zapisz(std::string_view rodzaj, std::string_view tekst) {
  std::string linia(rodzaj);
  linia += ": ";
  linia += tekst;
  DIAGNOSTYKA().trace(linia);
  std::cerr << linia << '\n';
}

void KomunikatyWsadowe::niepowodzenie(std::string_view tekst) { zapisz("NIEPOWODZENIE", tekst); }
void KomunikatyWsadowe::powiadomienie(std::string_view tekst) { zapisz("POWIADOMIENIE", tekst); }

bool KomunikatyWsadowe::pytanie(std::string_view tekst) {
  zapisz(odpowiedz_ ? "PYTANIE (tak)" : "PYTANIE (nie)", tekst);
  return odpowiedz_;
}

}  // namespace qv
