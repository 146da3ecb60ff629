/*
 * Builds document keys, looks up sale data on an asset's documents, and tells whether assets in
 * neighbouring years block an operation. The two checks on years run no query: they rely on values
 * already present in the shared HostSrodkow, and true means blocked.
 */
#include "lib/fixedassets/DurazodSrodkowTrwalych.h"

#include "lib/fixedassets/HostSrodkow.h"
#include "lib/fixedassets/NumerDokumentuSrodkaTrwalego.h"
#include "platform/core/Tekst.h"
#include "platform/tables/KontekstDanych.h"
#include "platform/tables/ObszaryRobocze.h"
#include "platform/tables/XQL.h"
#include "platform/ui/Komunikaty.h"

namespace vivevodo {

std::string DurazodSrodkowTrwalych::kluczDokumentu(std::optional<int> rok, const std::string& prefiks,
                                                   std::optional<int> miesiac, std::optional<long long> numer) {
  return prefiks + NumerDokumentuSrodkaTrwalego::indeks(rok, miesiac, numer);
}

DaneSprzedazySrodka DurazodSrodkowTrwalych::informacjeODokumencieSprzedazy(const std::string& nrInw,
                                                                          std::optional<int> rok) {
  // Comes back with its default values if the asset has no documents, or none of type "LT", in the
  // year.
  DaneSprzedazySrodka d;
  if (!qv::XQL("FROM DOKUMENT WHERE ROK={1} AND NR_INWEN={2}", rok.value_or(qv::DaneHosta().rokKsiegowy), nrInw))
    return d;
  while (qv::XQLNEXT()) {
    // Only the right-trimmed symbol "LT" counts; with several such documents the last one read
    // wins.
    if (qv::ObetnijPrawo(qv::POLE("DOKUMENT").value_or(qv::Wartosc()).jakoTekst()) != "LT") continue;
    d.ksefTyp = qv::POLE("KSEF_TYP").value_or(qv::Wartosc()).jakoTekst();
    d.ksefRef = qv::POLE("KSEF_REF").value_or(qv::Wartosc()).jakoTekst();
  }
  qv::XQLCLOSE();
  return d;
}

bool DurazodSrodkowTrwalych::istniejaSrodkiTrwaleWPoprzednichLatach(bool komunikat) {
  const HostSrodkow& h = HostST();
  // A non-empty ST_IIL disables this check and the one for later years.
  if (!qv::Pusty(h.ST_IIL)) return false;
  // No earlier year with assets, or a last such year marked as liquidated, does not block. Past
  // this test the optional holds a year, so it can be dereferenced.
  if (!h.srodkiTrwaleWPoprzednichLatach || h.srodkiTrwaleWOstatnimRokuWystepowaniaZlikwidowane) return false;
  if (komunikat)
    qv::NIEPOWODZENIE(
        "Nie można skorzystać z tej funkcji, ponieważ w poprzednich latach wprowadzono środki trwałe: \r\n\r\n"
        "Ostatnim rokiem w którym znajdują się środki trwałe jest " +
        std::to_string(*h.srodkiTrwaleWPoprzednichLatach) +
        ".\r\n\r\nPrzejdź do tego roku i utwórz bilans otwarcia na następny rok.");
  return true;
}

bool DurazodSrodkowTrwalych::istniejaSrodkiTrwaleWNastepnychLatach() {
  const HostSrodkow& h = HostST();
  if (!qv::Pusty(h.ST_IIL)) return false;
  if (!h.srodkiTrwaleWNastepnychLatach) return false;
  // Unlike the check on earlier years, this one cannot be asked silently.
  qv::NIEPOWODZENIE(
      "Nie można skorzystać z tej funkcji, ponieważ w kolejnych latach wprowadzono środki trwałe.\r\n\r\n"
      "Pierwszym rokiem, w którym znajdują się środki trwałe, jest " +
      std::to_string(*h.srodkiTrwaleWNastepnychLatach) +
      ".\r\n\r\nAby skorzystać z tej funkcji, przejdź do tego roku i wycofaj naliczone odpisy amortyzacyjne.");
  return true;
}

}  // namespace vivevodo
