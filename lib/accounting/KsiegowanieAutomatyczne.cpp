/*
 * Finds the posting rule for a document symbol in REGKS and answers its account, settlement or
 * description. Rules with a condition are tried first against the contractor's KLIENT row, and a
 * rule with a blank condition serves as the default. Each public lookup first makes sure that
 * settings still kept in Ustawienia.ini have been moved to REGKS, which is attempted once per
 * process. The three value methods then check the firm's switches before searching, whereas
 * wyszukaj itself ignores them.
 */
#include "lib/accounting/KsiegowanieAutomatyczne.h"

#include <algorithm>
#include <map>
#include <vector>

#include "lib/accounting/RekordBiezacy.h"
#include "lib/accounting/WarunekKsiegowania.h"
#include "lib/basics/ZmienneHosta.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/StanPubliczny.h"
#include "platform/core/Tekst.h"
#include "platform/settings/PlikINI.h"
#include "platform/tables/KontekstDanych.h"
#include "platform/tables/ObszaryRobocze.h"
#include "platform/tables/XQL.h"
#include "platform/ui/Komunikaty.h"

namespace vivevodo {

using qv::Liczba;
using qv::Wartosc;

namespace {

struct StanKsiegowaniaAutomatycznego {
  bool przeniesione = false;
};

void przeniesRaz() {
  auto& stan = qv::StanPubliczny::Instancja().Czesc<StanKsiegowaniaAutomatycznego>();
  if (stan.przeniesione) return;
  // Set before the call, so a failed transfer is not repeated on every lookup; it waits for the
  // next process.
  stan.przeniesione = true;
  KsiegowanieAutomatyczne::initClass();
}

// Without a firm object both switches count as off.
bool ksiegowanieWlaczone() { return Host().oFirma && Host().oFirma->ksiegowanieAutomatyczne; }
bool rozrachunkiWlaczone() { return Host().oFirma && Host().oFirma->rozrachunkiAutomatyczne; }

struct Regula {
  std::string warunek;
  RegulaKsiegowania wynik;
};

// The contractor's fields the condition names, read from its KLIENT row; none without a short
// name or a row, so that a condition naming them fails to evaluate.
std::map<std::string, Wartosc> poleKontrahenta(const std::string& warunek, std::string_view kontrahent) {
  std::map<std::string, Wartosc> pola;
  if (kontrahent.empty()) return pola;
  std::vector<std::string> nazwy = WarunekKsiegowania::odwolania(warunek);
  if (nazwy.empty()) return pola;
  if (!qv::XQL("FROM KLIENT WHERE NAZWA_SKR={1}", std::string(kontrahent))) return pola;
  // A field absent from KLIENT is left out of the map, so the condition naming it fails to
  // evaluate instead of reading a blank.
  for (const auto& n : nazwy)
    if (qv::ISFIELDVAR(n)) pola[n] = rekord::pole(n);
  qv::XQLCLOSE();
  return pola;
}

}  // namespace

std::optional<RegulaKsiegowania> KsiegowanieAutomatyczne::wyszukaj(std::string_view symbol, std::string_view kontrahent) {
  przeniesRaz();
  std::vector<Regula> reguly;
  if (!symbol.empty() && qv::XQL("FROM REGKS WHERE SYMBOL={1}", std::string(symbol))) {
    while (qv::XQLNEXT())
      reguly.push_back({std::string(qv::ObetnijPrawo(rekord::tekst("WARUNEK"))),
                        {rekord::liczba("KONTO"), rekord::liczba("ROZRACH"), rekord::tekst("OPIS")}});
    qv::XQLCLOSE();
  }
  // Descending order puts blank conditions last, since an empty text sorts before any other.
  // Ascending order would let the default win every time. Rules with equal conditions keep their
  // table order.
  std::stable_sort(reguly.begin(), reguly.end(), [](const Regula& a, const Regula& b) { return a.warunek > b.warunek; });
  for (const Regula& r : reguly) {
    if (qv::Pusty(r.warunek)) return r.wynik;
    // The rules were copied out and REGKS closed first, so this query on KLIENT does not disturb
    // their reading.
    auto pola = poleKontrahenta(r.warunek, kontrahent);
    auto wynik = WarunekKsiegowania::oblicz(r.warunek, [&](const std::string& n) -> std::optional<Wartosc> {
      auto it = pola.find(n);
      if (it == pola.end()) return std::nullopt;
      return it->second;
    });
    // A faulty condition is reported and skipped, so a later rule or the default can still apply.
    if (!wynik.poprawny) {
      qv::DIAGNOSTYKA().trace("Warunek księgowania automatycznego", r.warunek + ": " + wynik.blad);
      qv::NIEPOWODZENIE("Błąd w trakcie wykonywania warunku " + r.warunek);
      continue;
    }
    // Only a logical true matches; a number or text result counts as no match.
    if (wynik.wartosc.jestLogiczna() && wynik.wartosc.logiczna()) return r.wynik;
  }
  return std::nullopt;
}

Liczba KsiegowanieAutomatyczne::ksiegowanie(std::string_view symbol, std::string_view kontrahent) {
  przeniesRaz();
  if (!ksiegowanieWlaczone() || symbol.empty()) return Liczba();
  auto r = wyszukaj(symbol, kontrahent);
  // No rule and a rule with account 0 look the same to the caller.
  return r ? r->konto : Liczba();
}

Liczba KsiegowanieAutomatyczne::rozrachunki(std::string_view symbol, std::string_view kontrahent) {
  przeniesRaz();
  if (!rozrachunkiWlaczone() || symbol.empty()) return Liczba();
  auto r = wyszukaj(symbol, kontrahent);
  return r ? r->rozrachunek : Liczba();
}

std::string KsiegowanieAutomatyczne::opisZdarzenia(std::string_view symbol, std::string_view kontrahent) {
  przeniesRaz();
  // One switch is enough here, because the description serves both kinds of posting.
  if ((!ksiegowanieWlaczone() && !rozrachunkiWlaczone()) || symbol.empty()) return "";
  auto r = wyszukaj(symbol, kontrahent);
  return r ? r->opis : "";
}

void KsiegowanieAutomatyczne::initClass() {
  static const char* const kSymbole[] = {"WZ", "WZ+", "KWZ", "PZ", "KPZ", "FA", "FA+", "KFA",
                                         "FW", "KFW", "FZ",  "KFZ", "PA", "KPA", "RA", "KRA"};
  const char* kKsiegowanie = "Księgowanie automatyczne";
  const char* kRozrachunki = "Rozrachunki automatyczne";
  const char* kOpis = "Opis zdarzenia gospodarczego";
  qv::PlikINI ini(qv::DaneHosta().katalogKorzenia / "Ustawienia.ini");
  if (!ini.wczytaj()) return;
  bool zmieniony = false;
  for (const char* s : kSymbole) {
    Liczba konto = qv::WartoscLiczbowa(ini.czytaj(kKsiegowanie, s, ""));
    Liczba rozrach = qv::WartoscLiczbowa(ini.czytaj(kRozrachunki, s, ""));
    std::string opis = ini.czytaj(kOpis, s, "");
    // A description alone makes no rule: with both numbers zero, its key stays in the file.
    if (konto.zero() && rozrach.zero()) continue;
    // The keys go only once the row is in REGKS, so that a rule is never lost.
    int obszar = qv::OTWORZZBIOR("REGKS");
    if (obszar <= 0) continue;
    // The chain stops at the first failed write. The blank WARUNEK makes the moved row the
    // symbol's default rule.
    bool zapisany = qv::RECAPPEND() && qv::ZAPISZPOLE("SYMBOL", Wartosc(s)) && qv::ZAPISZPOLE("WARUNEK", Wartosc("")) &&
                    qv::ZAPISZPOLE("KONTO", Wartosc(konto)) && qv::ZAPISZPOLE("ROZRACH", Wartosc(rozrach)) &&
                    qv::ZAPISZPOLE("OPIS", Wartosc(opis));
    // Removes a half-written row. If no record could be added, the table may stand at its end,
    // where there is nothing to delete.
    if (!zapisany && !qv::DBEOF()) qv::USUNREKORD();
    qv::RECUNLOCK();
    qv::ZAMKNIJZBIOR(true);
    // The keys stay in the file, so the next process tries this symbol again.
    if (!zapisany) continue;
    ini.usun(kKsiegowanie, s);
    ini.usun(kRozrachunki, s);
    ini.usun(kOpis, s);
    zmieniony = true;
  }
  // Written once after the loop, and only if at least one symbol moved.
  if (zmieniony) ini.zapisz();
}

}  // namespace vivevodo
