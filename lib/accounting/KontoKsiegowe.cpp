/*
 * Answers questions about accounts in KONTA for the current booking year, taking the current
 * record's KONTO when no account is given. Structure and name are queried each time, while the
 * flags go through one helper that looks in a process-wide map first and queries only on a miss.
 * After an account is edited, its kept flags must be dropped with `wyczysc`, or the old answers
 * remain.
 */
#include "lib/accounting/KontoKsiegowe.h"

#include <cstdio>
#include <functional>
#include <map>

#include "lib/accounting/DurazodKsiegowe.h"
#include "lib/accounting/RekordBiezacy.h"
#include "lib/basics/ZmienneHosta.h"
#include "platform/core/StanPubliczny.h"
#include "platform/core/Tekst.h"
#include "platform/tables/KontekstDanych.h"
#include "platform/tables/XQL.h"

namespace vivevodo {

using qv::Wartosc;
using namespace rekord;

namespace {

struct StanKontKsiegowych {
  std::map<std::string, bool> najemPrywatny, najem, przychody;
};
StanKontKsiegowych& STAN() { return qv::StanPubliczny::Instancja().Czesc<StanKontKsiegowych>(); }

int rokKsiegowy() { return qv::DaneHosta().rokKsiegowy; }

// NAJEM_TYP is empty: 0, blanks or nothing, whichever type the table gives it.
bool bezNajmu() {
  Wartosc t = pole("NAJEM_TYP");
  return t.jestLiczba() ? t.liczba().zero() : qv::Pusty(t.jakoTekst());
}

std::string klucz(int konto, std::string_view litera = {}) {
  char b[32];
  // Year 2024, account 401 and letter "a" give "20240401a:" plus the root folder, so years and
  // data folders never share an answer.
  std::snprintf(b, sizeof b, "%04d%04d", rokKsiegowy(), konto);
  return b + std::string(litera) + ":" + qv::DaneHosta().katalogKorzenia.string();
}

std::optional<Wartosc> poleKonta(std::optional<int> konto, const char* nazwa) {
  int k = konto ? *konto : calkowita("KONTO");
  if (!qv::XQL("FROM KONTA WHERE ROK={1} AND KONTO={2}", rokKsiegowy(), k)) return std::nullopt;
  // The field is read before the query is closed, while its row is still the current one.
  Wartosc w = pole(nazwa);
  qv::XQLCLOSE();
  return w;
}

std::optional<bool> flaga(std::map<std::string, bool>& pamiec, std::optional<int> konto, std::string_view litera,
                          bool wyczysc, const std::function<bool()>& zWiersza) {
  int k = konto ? *konto : calkowita("KONTO");
  std::string kl = klucz(k, litera);
  // Only the one key is dropped; other letters of the same account stay kept.
  if (wyczysc) {
    pamiec.erase(kl);
    return std::nullopt;
  }
  if (auto it = pamiec.find(kl); it != pamiec.end()) return it->second;
  bool wartosc = false;
  if (qv::XQL("FROM KONTA WHERE ROK={1} AND KONTO={2}", rokKsiegowy(), k)) {
    wartosc = zWiersza();
    qv::XQLCLOSE();
  }
  // An account missing from the year is kept as false too, so one added later is seen only after
  // its key is dropped.
  pamiec[kl] = wartosc;
  return wartosc;
}

}  // namespace

std::optional<Wartosc> KontoKsiegowe::struktura(std::optional<int> konto) { return poleKonta(konto, "STRUKTURA"); }
std::optional<Wartosc> KontoKsiegowe::nazwa(std::optional<int> konto) { return poleKonta(konto, "NAZWA"); }

bool KontoKsiegowe::odpowiada(int kolumna, int rejestr, int typ) {
  if (!Host().Ryczalt && kolumna >= 0) {
    int ksiega = calkowita("KSIEGA");
    // Needed besides the next test because a stored number without a book column also maps to 0
    // and would pass as unbooked.
    if (kolumna == 0 && ksiega != 0) return false;
    if (kolumna != DurazodKsiegowe::kolumnaKsiazki(ksiega)) return false;
  }
  if (rejestr >= 0 && rejestr != calkowita("REJESTR")) return false;
  if (typ >= 0 && typ != calkowita("TYP_FAKT")) return false;
  return true;
}

std::optional<bool> KontoKsiegowe::najemPrywatny(std::optional<int> konto, bool wyczysc) {
  // A table lacking the field answers false instead of failing on the read.
  return flaga(STAN().najemPrywatny, konto, {}, wyczysc,
               [] { return qv::ISFIELDVAR("NAJEM_PRYW") && logiczna("NAJEM_PRYW"); });
}

std::optional<bool> KontoKsiegowe::najem(std::optional<int> konto, bool wyczysc) {
  return flaga(STAN().najem, konto, {}, wyczysc, [] { return !bezNajmu(); });
}

bool KontoKsiegowe::czyWystepujeNajem() {
  bool wynik = false;
  if (qv::XQL("FROM KONTA WHERE ROK={1}", rokKsiegowy())) {
    while (qv::XQLNEXT()) {
      wynik = !bezNajmu();
      // Leaves by break, not return, so that the query is still closed.
      if (wynik) break;
    }
    qv::XQLCLOSE();
  }
  return wynik;
}

std::optional<bool> KontoKsiegowe::przychodyOKtorychMowaWArt24Ust1Pkt1Lit(std::optional<int> konto, std::string litera,
                                                                         bool wyczysc) {
  return flaga(STAN().przychody, konto, litera, wyczysc, [&] {
    // Both sides are upper-cased, which makes the search ignore case; the phrase may stand
    // anywhere in the name.
    std::string fraza = qv::WielkieLitery("art. 24 ust. 1 pkt 1 lit. " + litera);
    return qv::WielkieLitery(tekst("NAZWA")).find(fraza) != std::string::npos;
  });
}

}  // namespace vivevodo
