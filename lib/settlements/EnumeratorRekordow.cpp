/*
 * Walks the records of one table either through a single SQL statement or year by year, with one
 * yearly file open at a time. Otworz and Nastepny choose between the two by the same test: an SQL
 * table with a statement given. Set the statement and the years first, call Otworz, then Nastepny
 * until it returns false; Zamknij, which the destructor also runs, releases what is still open.
 */
#include "lib/settlements/EnumeratorRekordow.h"

#include "platform/tables/KontekstDanych.h"
#include "platform/tables/ObszaryRobocze.h"
#include "platform/tables/XDL.h"

namespace vivevodo {

EnumeratorRekordow::EnumeratorRekordow(std::string tabela, std::optional<int> porzadek)
    : tabela_(std::move(tabela)), porzadek_(porzadek) {}

EnumeratorRekordow::~EnumeratorRekordow() { Zamknij(); }

void EnumeratorRekordow::sql(std::string tekst, qv::WartosciZapytania wartosci) {
  sql_ = std::move(tekst);
  wartosci_ = std::move(wartosci);
}

void EnumeratorRekordow::seek(qv::Wartosc klucz) { klucz_ = std::move(klucz); }

void EnumeratorRekordow::Otworz() {
  Zamknij();
  otwarty_ = true;
  // One year early, because Nastepny increments before it opens: for 2020 to 2021 the value goes
  // 2019, 2020, 2021.
  rok_ = odRoku_ - 1;
  if (qv::XDLISSQLTABLE(tabela_) && !sql_.empty()) {
    zapytanie_ = qv::XQLTABLICA(sql_, wartosci_);
    pierwszy_ = true;
  }
}

bool EnumeratorRekordow::otworzRok(int rok) {
  auto sciezka = qv::DaneHosta().katalogRoku(rok) / tabela_;
  if (!qv::DaneHosta().znajdzTabele(sciezka.string())) return false;
  int przed = qv::WYBRANYOBSZAR();
  obszar_ = qv::OTWORZZBIOR(sciezka.string());
  if (obszar_ <= 0) {
    obszar_ = 0;
    qv::WYBIERZOBSZAR(przed);
    return false;
  }
  pierwszy_ = true;
  return true;
}

bool EnumeratorRekordow::Nastepny() {
  if (!otwarty_) return false;
  if (qv::XDLISSQLTABLE(tabela_) && !sql_.empty()) {
    if (!zapytanie_) return false;
    bool jest = qv::XQLNEXT();
    if (jest) rok_ = qv::POLE("ROK").value_or(qv::Wartosc()).jakoLiczba().naInt64();
    return jest;
  }
  for (;;) {
    if (obszar_ != 0) {
      qv::WYBIERZOBSZAR(obszar_);
      // A freshly opened area already stands on its first record, so a skip there would lose it.
      bool jest = pierwszy_ ? !qv::DBEOF() : (qv::DBSKIP(), !qv::DBEOF());
      pierwszy_ = false;
      if (jest) return true;
      qv::ZAMKNIJZBIOR(true);
      obszar_ = 0;
    }
    if (rok_ >= doRoku_) return false;
    ++rok_;
    // A year without a table leaves obszar_ at 0, and the loop goes on to the next year.
    otworzRok(rok_);
  }
}

void EnumeratorRekordow::Zamknij() {
  if (obszar_ != 0) {
    int przed = qv::WYBRANYOBSZAR();
    qv::WYBIERZOBSZAR(obszar_);
    qv::ZAMKNIJZBIOR(true);
    if (przed != obszar_) qv::WYBIERZOBSZAR(przed);
    obszar_ = 0;
  }
  if (zapytanie_) qv::XQLCLOSE();
  zapytanie_ = false;
  otwarty_ = false;
}

}  // namespace vivevodo
