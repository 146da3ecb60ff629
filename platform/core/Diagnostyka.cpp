#include "platform/core/Diagnostyka.h"

#include <iostream>

namespace qv {

bool Diagnostyka::wlaczona() const {
  std::lock_guard lock(mutex_);
  return wlaczona_;
}

void Diagnostyka::wlacz(bool wlacz) {
  std::lock_guard lock(mutex_);
  wlaczona_ = wlacz;
}

void Diagnostyka::ustawPlik(const std::filesystem::path& plik) {
  std::lock_guard lock(mutex_);
  if (strumien_.is_open()) strumien_.close();
  plik_ = plik;
}

std::filesystem::path Diagnostyka::plik() const {
  std::lock_guard lock(mutex_);
  return plik_;
}

void Diagnostyka::trace(std::string_view tekst) {
  std::lock_guard lock(mutex_);
  if (!wlaczona_) return;
  std::string linia(tekst);
  for (char& c : linia)
    if (c == '\r' || c == '\n') c = ' ';
  if (plik_.empty()) {
    std::cerr << linia << '\n';
    return;
  }
  if (!strumien_.is_open()) strumien_.open(plik_, std::ios::app | std::ios::binary);
  if (!strumien_) {
    // A trace that cannot be written must not take the program down with it.
    std::cerr << linia << '\n';
    strumien_.clear();
    return;
  }
  strumien_ << linia << '\n';
  strumien_.flush();
}

void Diagnostyka::trace(std::string_view nazwa, std::string_view wartosc) {
  std::string linia(nazwa);
  linia += ": ";
  linia += wartosc;
  trace(linia);
}

Diagnostyka& DIAGNOSTYKA() {
  static Diagnostyka d;
  return d;
}

}  // namespace qv
