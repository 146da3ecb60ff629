#pragma once
// The form window's tab bar as the engine drives it, for the tests of a form's launcher and of
// the engine: it adds the pages it is given (as the program's tab group does), records the
// title, every opening and ending, and keeps the copy navigator's buttons so a test can press
// them; selecting a page moves the focus through the form window as a click would.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "forms/engine/okno/OknoFormularza.h"

namespace qv::test {

class ZakladkiNagrywane : public ZakladkiFormularza {
 public:
  int wybrana() const override { return wybrana_; }
  int liczba() const override { return liczba_; }
  Rozmiar realSize() const override { return rozmiar; }
  void formularz(const std::string& t, int stron) override {
    tytul = t;
    wywolania.push_back(t + " " + std::to_string(stron));
    liczba_ += stron;
    if (wybrana_ == 0 && liczba_ > 0) wybrana_ = fokus_ = 1;
  }
  void dostosuj() override {}
  void usunWszystkie() override {
    wywolania.push_back("usun");
    ++zakonczen;
    liczba_ = wybrana_ = fokus_ = 0;
  }
  void UstawAktywna(int n) override {
    if (n == wybrana_ || n < 1 || n > liczba_) return;
    const int stara = wybrana_;
    wybrana_ = n;
    if (fokus_ == stara && stara != 0) OKNO().UtrataFocusu(stara);
    fokus_ = n;
    OKNO().ZyskanieFocusu(n);
  }
  bool maFocus(int n) const override { return fokus_ == n; }
  void dajFocus(int n) override {
    const int stara = fokus_;
    fokus_ = n;
    if (stara != 0 && stara != n) OKNO().UtrataFocusu(stara);
    OKNO().ZyskanieFocusu(n);
  }
  void odswiez(int) override { ++odswiezenia; }
  void ustawWskaznik(int, int w) override { wskaznik = w; }
  void deklaracja(int n, int ile, std::function<void()> p, std::function<void()> d, std::function<void()> nw) override {
    kopia = {n, ile};
    poprzedni = std::move(p);
    nastepny = std::move(d);
    nowy = std::move(nw);
  }

  Rozmiar rozmiar{1000, 900};
  std::string tytul;
  std::vector<std::string> wywolania;  // "<title> <pages>" per opening, "usun" per ending
  int zakonczen = 0, odswiezenia = 0, wskaznik = 0;
  std::pair<int, int> kopia{-1, -1};  // the navigator: copy shown (from 0), copies
  std::function<void()> poprzedni, nastepny, nowy;

 private:
  int wybrana_ = 0, liczba_ = 0, fokus_ = 0;
};

}  // namespace qv::test
