/*
 * Reads the register list from EWID, turns register values into labels, and keeps the user's
 * working and shown registers in the public state. The table is read anew on each call that needs
 * it, while the current register's label comes from the state. Throughout, 0 and an absent value
 * are different answers: no register against all of them. Changing the choice goes through
 * Wybierz, whose callback writes number, shown number and description together so that they stay
 * in step.
 */
#include "lib/accounting/Ewidencje.h"

#include <algorithm>
#include <cstdio>

#include "lib/accounting/RekordBiezacy.h"
#include "lib/basics/ZmienneHosta.h"
#include "platform/core/StanPubliczny.h"
#include "platform/core/Tekst.h"
#include "platform/tables/ObszaryRobocze.h"
#include "platform/ui/Komunikaty.h"

namespace vivevodo {

namespace {

// The rows of EWID in the order of register numbers (rows of one number as they stand).
std::vector<WpisEwidencji> wierszeEWID() {
  std::vector<WpisEwidencji> w;
  // The caller's work area is remembered and selected again at the end, whether or not EWID
  // opened, so its current record is not swapped under it.
  int obszar = qv::WYBRANYOBSZAR();
  if (qv::OTWORZZBIOR("EWID") > 0) {
    for (qv::DBGOTOP(); !qv::DBEOF(); qv::DBSKIP()) {
      int n = rekord::calkowita("NR_EWID");
      w.push_back({n, n, rekord::logiczna("DOMYSLNA"), rekord::tekst("OPIS")});
    }
    qv::ZAMKNIJZBIOR();
  }
  qv::WYBIERZOBSZAR(obszar);
  std::stable_sort(w.begin(), w.end(), [](const WpisEwidencji& a, const WpisEwidencji& b) { return a.numer < b.numer; });
  return w;
}

std::string bezOdstepow(int n) { return std::to_string(n); }

}  // namespace

StanEwidencji& Ewidencje::stan() { return qv::StanPubliczny::Instancja().Czesc<StanEwidencji>(); }

std::vector<WpisEwidencji> Ewidencje::OdczytajEwidencje(bool zBrakiem, bool zWszystkimi) {
  std::vector<WpisEwidencji> lista;
  if (!stan().EwidencjeAktywne) return {{0, std::nullopt, false, "<Brak ewidencji/Wszystkie ewidencje>"}};
  if (zBrakiem) lista.push_back({0, 0, false, "<Brak ewidencji>"});
  // The entry for all registers needs both flags; zWszystkimi alone adds nothing.
  if (zBrakiem && zWszystkimi) lista.push_back({0, std::nullopt, false, "<Wszystkie ewidencje>"});
  for (auto& w : wierszeEWID()) lista.push_back(std::move(w));
  return lista;
}

int Ewidencje::FaktycznyNumerEwidencji(std::optional<WartoscEwidencji> v) {
  // The nested optional separates two cases: no argument means the working register, while an
  // argument holding no value means all registers and ends as 0, as do negative numbers.
  WartoscEwidencji w = v ? *v : WartoscEwidencji(stan().NumerEwidencji);
  return w && *w > 0 ? *w : 0;
}

bool Ewidencje::CzyPowinienPokazacNumer(WartoscEwidencji v) { return stan().EwidencjeAktywne && v.has_value(); }

std::string Ewidencje::PelenNumer(WartoscEwidencji v) {
  if (!v) return "<Wszystkie ewidencje>";
  if (*v == 0) return "<Brak ewidencji>";
  // Must follow the test for 0, since the working register may itself be 0. A match spares the
  // table read.
  if (*v == stan().NumerEwidencji) return bezOdstepow(*v) + " - " + std::string(qv::Obetnij(stan().OpisEwidencji));
  for (const auto& w : wierszeEWID())
    if (w.numer == *v) return bezOdstepow(w.numer) + " - " + std::string(qv::Obetnij(w.opis));
  return bezOdstepow(*v) + " - <Nieznana ewidencja>";
}

std::string Ewidencje::KrotkiNumer(WartoscEwidencji v) {
  if (!stan().EwidencjeAktywne || !v) return "";
  char b[16];
  // Pads to three digits, 7 giving "007"; longer numbers are not cut.
  std::snprintf(b, sizeof b, "%03d", *v);
  return b;
}

void Ewidencje::Zmien(bool pokazywana) {
  Wybierz(pokazywana ? stan().PokazNumerEwidencji : WartoscEwidencji(stan().NumerEwidencji), pokazywana,
          [](int numer, WartoscEwidencji pokaz, const std::string& opis) {
            stan().NumerEwidencji = numer;
            stan().PokazNumerEwidencji = pokaz;
            stan().OpisEwidencji = opis;
          });
}

void Ewidencje::AktywujEwidencje() {
  if (!qv::PYTANIE("Funkcjonalność ta będzie dostępna dopiero wtedy, gdy zostanie włączona opcja prowadzenia wielu "
                   "ewidencji.\r\n\r\nCzy chcesz to zrobić teraz?"))
    return;
  if (Host().OknoEdycjiOpcji)
    Host().OknoEdycjiOpcji("Ewidencje");
  else
    qv::NIEPOWODZENIE("Okno opcji nie jest dostępne w tym programie.");
}

int Ewidencje::DomyslnaEwidencja() {
  for (const auto& w : wierszeEWID())
    if (w.domyslna) return w.numer;
  return 0;
}

bool Ewidencje::CzyZgadzaSieEwidencja(WartoscEwidencji wybrana, WartoscEwidencji dokumentu) {
  // All registers accept even a document without a value; the other two choices require one, so a
  // missing value is not taken for 0.
  if (!wybrana) return true;
  if (*wybrana == 0) return dokumentu && *dokumentu == 0;
  return dokumentu && *dokumentu == *wybrana;
}

}  // namespace vivevodo
