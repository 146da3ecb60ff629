/*
 * Reads the nine lump-sum rates of a year and translates between stored slot numbers, list places
 * and rates. The rates sit in the list by slot, STAWKAR1 at index 0. The formatting and lookup
 * functions fill an empty list through POBIERZSTAWKI, so a caller that passes the same list again
 * saves the reading.
 */
#include "lib/accounting/StawkiRyczaltu.h"

#include <string>

#include "lib/accounting/DurazodKsiegowe.h"
#include "lib/basics/ZmienneHosta.h"
#include "platform/tables/KontekstDanych.h"
#include "platform/tables/KontekstZbioru.h"
#include "platform/tables/NazwyTabel.h"
#include "platform/tables/ObszaryRobocze.h"
#include "platform/tables/XQL.h"

namespace vivevodo {

using qv::Liczba;
using qv::Wartosc;

namespace {

void czytajStawki(ListaStawek& lista) {
  for (int i = 1; i <= 9; ++i)
    lista[i - 1] = qv::POLE("STAWKAR" + std::to_string(i)).value_or(Wartosc()).jakoLiczba();
}

ListaStawek& wypelnij(ListaStawek* lista, ListaStawek& wlasna) {
  ListaStawek& l = lista ? *lista : wlasna;
  if (l.empty()) POBIERZSTAWKI(l);
  return l;
}

}  // namespace

int POBIERZSTAWKI(ListaStawek& lista, std::string_view tabela, std::optional<int> rok) {
  // The list gets its nine entries before any early return, so callers may index 0 to 8 even when
  // no rates were read.
  lista.assign(9, Liczba());
  bool najem = Host().oFirma && Host().oFirma->ewidencjaPrzychoduNaPotrzebyNajmuPrywatnego;
  if (!Host().Ryczalt && !najem) return 0;
  int r = rok ? *rok : qv::DaneHosta().rokKsiegowy;
  if (tabela.empty() || tabela == "ROK") {
    if (qv::XQL("FROM ROK WHERE ROK_KS={1}", r)) {
      czytajStawki(lista);
      qv::XQLCLOSE();
    }
  } else if (qv::PoprawnaNazwa(tabela)) {
    // The name only ever names a table of the year's folder, never another path.
    qv::KontekstZbioru kontekst;
    auto plik = qv::DaneHosta().katalogRoku(r) / std::string(tabela);
    if (kontekst.otworz(plik.string())) {
      czytajStawki(lista);
      kontekst.zamknij();
    }
  }
  int ile = 0;
  for (const Liczba& s : lista)
    if (!s.zero()) ++ile;
  return ile;
}

int STAWKARYCZALTUBAZADOCOMBO(int b) {
  // Stored 5 and anything outside 1..10 go to place 10; the numbers above 5 close the gap, so 6
  // becomes 5 and 10 becomes 9.
  if (b <= 0 || b == 5 || b > 10) return 10;
  return b > 5 ? b - 1 : b;
}

int STAWKARYCZALTUCOMBODOBAZA(int p) {
  // The inverse for 1..10: place 10 gives 5, place 5 gives 6 and place 9 gives 10.
  if (p == 10) return 5;
  return p >= 5 ? p + 1 : p;
}

std::vector<std::pair<std::string, Wartosc>> POBIERZSTRUKTURERYCZALTU() {
  int obszar = qv::WYBRANYOBSZAR();
  std::vector<std::pair<std::string, Wartosc>> wynik;
  if (qv::XQL("FROM ROK WHERE ROK_KS={1}", qv::DaneHosta().rokKsiegowy)) {
    for (int i = 1; i <= 9; ++i)
      for (const char* p : {"STAWKAR", "SUMAR"}) {
        std::string n = p + std::to_string(i);
        wynik.emplace_back(n, qv::POLE(n).value_or(Wartosc()));
      }
    qv::XQLCLOSE();
  }
  qv::WYBIERZOBSZAR(obszar);
  return wynik;
}

std::string STAWKARYCZALTUFORMATUJ(int zapisany, ListaStawek* lista) {
  ListaStawek wlasna;
  const ListaStawek& l = wypelnij(lista, wlasna);
  int p = STAWKARYCZALTUBAZADOCOMBO(zapisany);
  // Place 10 lies beyond the nine rates, so stored 5 gives an empty text.
  if (p <= 0 || p > static_cast<int>(l.size())) return "";
  return qv::STRTRIM(l[p - 1], std::nullopt, 1) + "%";
}

int OKRESLSTAWKERYCZALTUCOMBO(const Liczba& stawka, ListaStawek* lista) {
  ListaStawek wlasna;
  const ListaStawek& l = wypelnij(lista, wlasna);
  for (std::size_t i = 0; i < l.size(); ++i)
    if (l[i] == stawka) return static_cast<int>(i) + 1;
  return 5;
}

Liczba KWOTAPRZYCHODUOPODATKOWAWGSTAWKI(const Liczba& stawka) {
  auto struktura = POBIERZSTRUKTURERYCZALTU();
  ListaStawek stawki;
  POBIERZSTAWKI(stawki);
  for (const auto& [nazwa, wartosc] : struktura) {
    // Unset slots are skipped, so asking for rate 0 matches none and the answer is 0.
    if (wartosc.jakoLiczba().zero()) continue;
    int n = nazwa.back() - '0';
    // SUMAR pairs fail the name test. The first slot with the rate decides, and its number is
    // turned into the stored numbering: slot 5 reads column 6.
    if (nazwa.substr(0, nazwa.size() - 1) == "STAWKAR" && n >= 1 && n <= 9 && stawki[n - 1] == stawka)
      return DurazodKsiegowe::wartoscKsiegowa({.kolumna = STAWKARYCZALTUCOMBODOBAZA(n)});
  }
  return Liczba();
}

}  // namespace vivevodo
