#include "wizards/QVProstaPrzegladarka.h"

#include <algorithm>

#include "platform/core/MiejsceProgramu.h"
#include "platform/core/Tekst.h"
#include "platform/tables/KontekstDanych.h"
#include "platform/tables/ObszaryRobocze.h"


namespace qv {

// The dictionaries the build made, in the program's data folder (the build's or the install's).
std::filesystem::path KatalogSlownikowKreatorow() { return KatalogZasobowProgramu() / "Slowniki"; }

namespace {

// The keys that search: digits, the Latin and Polish letters (either case), the blank and
// the punctuation of the keyboard's main block.
constexpr std::u32string_view kLitery = U"1234567890qwertyuioplkjhgfdsazxcvbnm ęóąśńćżźł";
constexpr std::u32string_view kZnaki = U"\"'/.,';][=-\\?><:}{|+_!@#$%^&*()_+";
constexpr std::u32string_view kWielkiePolskie = U"ĘÓĄŚŃĆŻŹŁ";
constexpr std::u32string_view kMalePolskie = U"ęóąśńćżźł";

char32_t mala(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c - U'A' + U'a';
  if (auto i = kWielkiePolskie.find(c); i != std::u32string_view::npos) return kMalePolskie[i];
  return c;
}

}  // namespace

bool QVProstaPrzegladarka::klawiszWyszukiwania(char32_t k) {
  if (k == kBackspace || k == kEscape) return true;
  return kLitery.find(mala(k)) != std::u32string_view::npos || kZnaki.find(k) != std::u32string_view::npos;
}

bool QVProstaPrzegladarka::otworz(std::string_view tabela, const std::vector<std::string>& pola) {
  otwarta_ = false;
  blad_.clear();
  // The dictionaries the build made are looked for after any folder the host named.
  auto& katalogi = DaneHosta().katalogiSlownikow;
  if (std::find(katalogi.begin(), katalogi.end(), KatalogSlownikowKreatorow()) == katalogi.end())
    katalogi.push_back(KatalogSlownikowKreatorow());
  const int poprzedni = WYBRANYOBSZAR();
  if (OTWORZZBIOR(tabela) <= 0) {
    blad_ = "Nie można otworzyć słownika \u201e" + std::string(tabela) + "\u201d.";
    return false;
  }
  std::vector<std::vector<std::string>> wiersze;
  bool kompletna = true;
  for (const auto& p : pola)
    if (!ISFIELDVAR(p)) kompletna = false;
  if (kompletna) {
    for (DBGOTOP(); !DBEOF(); DBSKIP()) {
      std::vector<std::string> w;
      w.reserve(pola.size());
      for (const auto& p : pola) w.push_back(POLE(p).value_or(Wartosc()).jakoTekst());
      wiersze.push_back(std::move(w));
    }
  }
  ZAMKNIJZBIOR();
  WYBIERZOBSZAR(poprzedni);
  if (!kompletna) {
    blad_ = "Słownik \u201e" + std::string(tabela) + "\u201d nie ma wymaganych pól.";
    return false;
  }
  ustawWiersze(pola, std::move(wiersze));
  return true;
}

void QVProstaPrzegladarka::ustawWiersze(std::vector<std::string> pola, std::vector<std::vector<std::string>> wiersze) {
  pola_ = std::move(pola);
  wiersze_ = std::move(wiersze);
  for (auto& w : wiersze_) w.resize(pola_.size());
  otwarta_ = true;
  if (!szukaneUstawione_) {
    szukane_.clear();
    if (!pola_.empty()) szukane_.push_back(pola_.front());
  }
  ustawPolaSzukane(szukane_);
  szukaneUstawione_ = false;
  cScan_.clear();
  filtruj();
  oznaczPierwszy();
}

int QVProstaPrzegladarka::indeksPola(std::string_view nazwa) const {
  const std::string n = WielkieLitery(nazwa);
  for (std::size_t i = 0; i < pola_.size(); ++i)
    if (WielkieLitery(pola_[i]) == n) return static_cast<int>(i);
  return -1;
}

void QVProstaPrzegladarka::ustawPolaSzukane(std::vector<std::string> pola) {
  szukane_ = std::move(pola);
  szukaneUstawione_ = true;
  if (szukane_.empty()) szukane_.push_back("NAZWA");
  wielkie_.assign(wiersze_.size(), {});
  std::vector<int> indeksy;
  for (const auto& s : szukane_) indeksy.push_back(indeksPola(s));
  for (std::size_t r = 0; r < wiersze_.size(); ++r)
    for (int i : indeksy) wielkie_[r].push_back(i < 0 ? std::string{} : WielkieLitery(wiersze_[r][i]));
}

void QVProstaPrzegladarka::InformacjaNaFocusie(std::string naFocusie, std::string bezFocusu) {
  naFocusie_ = std::move(naFocusie);
  bezFocusu_ = std::move(bezFocusu);
  odswiez();
}

std::string QVProstaPrzegladarka::podpowiedz() const {
  if (szukanie_) return {};
  return maFocus_ ? naFocusie_ : bezFocusu_;
}

void QVProstaPrzegladarka::filtruj() {
  widoczne_.clear();
  if (cScan_.empty()) {
    widoczne_.resize(wiersze_.size());
    for (std::size_t i = 0; i < wiersze_.size(); ++i) widoczne_[i] = static_cast<int>(i);
    return;
  }
  // Containment anywhere in the value, both sides upper-cased; a row passes at its first
  // searched field that holds the text.
  const std::string szukany = WielkieLitery(cScan_);
  for (std::size_t r = 0; r < wielkie_.size(); ++r)
    if (std::any_of(wielkie_[r].begin(), wielkie_[r].end(),
                    [&](const std::string& v) { return v.find(szukany) != std::string::npos; }))
      widoczne_.push_back(static_cast<int>(r));
}

void QVProstaPrzegladarka::oznaczPierwszy() {
  if (widoczne_.empty())
    biezacy_.reset();
  else
    biezacy_ = 0;
  if (itemMarked) itemMarked();
  odswiez();
}

bool QVProstaPrzegladarka::keyboard(char32_t k) {
  if (!klawiszWyszukiwania(k)) return false;
  if (szukanie_) {
    if (k == kEscape) {
      // Escape empties the search and shows every row at once, the row found still marked.
      zakonczWyszukiwanie();
      cScan_.clear();
      return true;
    }
    if (k == kBackspace) {
      std::u32string z = NaZnaki(cScan_);
      if (!z.empty()) z.pop_back();
      cScan_ = ZZnakow(z);
    } else {
      cScan_ += ZZnakow(std::u32string(1, k));
    }
  } else {
    // Escape while no search runs finds every row shown already (a search that ended, by its
    // time or by Escape, showed them all again): it changes nothing, and the row the search
    // found stays marked. It may come a moment after the search ended by itself, the user
    // having typed and then waited, and must not take the row found away from under "Dalej".
    if (k == kEscape) {
      odswiez();
      return true;
    }
    // A new search starts from nothing.
    cScan_.clear();
    szukanie_ = true;
    if (k != kBackspace) cScan_ = ZZnakow(std::u32string(1, k));
  }
  filtruj();
  oznaczPierwszy();
  return true;
}

void QVProstaPrzegladarka::zakonczWyszukiwanie() {
  if (!szukanie_) {
    odswiez();
    return;
  }
  szukanie_ = false;
  // Every row shows again; the marked row stays the one it was.
  const std::optional<int> rekord = biezacy_ ? std::optional<int>(widoczne_[*biezacy_]) : std::nullopt;
  widoczne_.resize(wiersze_.size());
  for (std::size_t i = 0; i < wiersze_.size(); ++i) widoczne_[i] = static_cast<int>(i);
  biezacy_.reset();
  if (rekord)
    biezacy_ = *rekord;
  else if (!widoczne_.empty())
    biezacy_ = 0;
  if (itemMarked) itemMarked();
  odswiez();
}

void QVProstaPrzegladarka::koniecCzasu() {
  zakonczWyszukiwanie();
  cScan_.clear();
}

void QVProstaPrzegladarka::focus(bool ma) {
  maFocus_ = ma;
  if (!ma && szukanie_) {
    koniecCzasu();
    return;
  }
  odswiez();
}

int QVProstaPrzegladarka::RECNO() const { return biezacy_ ? widoczne_[*biezacy_] + 1 : 0; }

std::string QVProstaPrzegladarka::pole(std::string_view nazwa) const {
  if (!biezacy_) return {};
  const int i = indeksPola(nazwa);
  return i < 0 ? std::string{} : wiersze_[widoczne_[*biezacy_]][i];
}

void QVProstaPrzegladarka::idzDo(int n) {
  if (n < 0 || n >= static_cast<int>(widoczne_.size())) return;
  biezacy_ = n;
  if (itemMarked) itemMarked();
  odswiez();
}

void QVProstaPrzegladarka::wybierz() {
  if (biezacy_ && itemSelected) itemSelected();
}

}  // namespace qv
