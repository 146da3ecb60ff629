/*
 * Builds, takes apart and keys the numbers of fixed-asset documents by handing one constant format
 * and one dialect to the shared FormatNumeru routines. The reading methods first pass through
 * numerIFormat, which fills in whatever argument was left out, then ask FormatNumeru for a single
 * part. A call without a number, or indeks without a year, therefore depends on the record the
 * current work area stands on, so the caller must position it first.
 */
#include "lib/fixedassets/NumerDokumentuSrodkaTrwalego.h"

#include "lib/sales/FormatNumeru.h"
#include "lib/sales/NumerFaktury.h"
#include "platform/core/Tekst.h"
#include "platform/tables/ObszaryRobocze.h"
#include "platform/ui/Komunikaty.h"

namespace vivevodo {

namespace {

// Shared by building, reading and validating, so a number made by zrob is read back under the
// rules it was built with.
constexpr DialektNumeru kDialekt{true, false};

std::string tekstPola(const char* n) { return qv::POLE(n).value_or(qv::Wartosc()).jakoTekst(); }

// Number and format fall back independently of each other. An empty string that was passed in
// counts as given and is not replaced by FAKTURA or kFormat.
std::pair<std::string, std::string> numerIFormat(const std::optional<std::string>& numer,
                                                 const std::optional<std::string>& format) {
  return {numer ? *numer : tekstPola("FAKTURA"), format ? *format : std::string(NumerDokumentuSrodkaTrwalego::kFormat)};
}

}  // namespace

std::string NumerDokumentuSrodkaTrwalego::format(std::optional<int>) { return kFormat; }
bool NumerDokumentuSrodkaTrwalego::formatZawieraMiesiac(std::optional<int>) {
  return FormatNumeru::zawieraMiesiac(kFormat);
}
long long NumerDokumentuSrodkaTrwalego::preferowanaNumeracja(std::optional<int>) { return 0; }

std::string NumerDokumentuSrodkaTrwalego::zrob(int rok, int miesiac, long long numer, const std::string& trzeci,
                                               const std::optional<std::string>& f) {
  return FormatNumeru::zrob(f ? *f : std::string(kFormat), {rok, miesiac, numer, trzeci}, kDialekt);
}

long long NumerDokumentuSrodkaTrwalego::numer(const std::optional<std::string>& n, const std::optional<std::string>& f) {
  auto [nr, fmt] = numerIFormat(n, f);
  return FormatNumeru::liczba(nr, 'N', fmt, kDialekt);
}
long long NumerDokumentuSrodkaTrwalego::miesiac(const std::optional<std::string>& n,
                                                const std::optional<std::string>& f) {
  auto [nr, fmt] = numerIFormat(n, f);
  return FormatNumeru::liczba(nr, 'M', fmt, kDialekt);
}
long long NumerDokumentuSrodkaTrwalego::rok(const std::optional<std::string>& n, const std::optional<std::string>& f) {
  auto [nr, fmt] = numerIFormat(n, f);
  return FormatNumeru::liczba(nr, 'R', fmt, kDialekt);
}
std::string NumerDokumentuSrodkaTrwalego::trzeciCzlon(const std::optional<std::string>& n,
                                                      const std::optional<std::string>& f) {
  auto [nr, fmt] = numerIFormat(n, f);
  return FormatNumeru::tekst(nr, fmt, kDialekt);
}

// With a year, n goes into the key as given. Without one, n is ignored too, since both year and
// number are then read from NUMER_DOK.
std::string NumerDokumentuSrodkaTrwalego::indeks(std::optional<int> r, std::optional<int>,
                                                 std::optional<long long> n) {
  // Yearly numbering in every year: the month of a key is always 00.
  if (r) return FormatNumeru::indeks(*r, 0, n);
  const std::string numerDok = tekstPola("NUMER_DOK");
  // A blank document number is answered here, before FormatNumeru would have to parse it.
  if (qv::Pusty(numerDok)) return "00000000000";
  return FormatNumeru::indeks(FormatNumeru::liczba(numerDok, 'R', kFormat, kDialekt), 0,
                              FormatNumeru::liczba(numerDok, 'N', kFormat, kDialekt));
}

std::string NumerDokumentuSrodkaTrwalego::doWyszukiwania(const std::string& numer) {
  return NumerFaktury::doWyszukiwania(numer);
}

// Besides answering false, a bad format is reported to the user at once, so the caller need not
// show a message of its own.
bool NumerDokumentuSrodkaTrwalego::walidujFormat(const std::string& f, int preferowana) {
  if (auto b = FormatNumeru::blad(f, preferowana, kDialekt)) {
    qv::NIEPOWODZENIE(*b);
    return false;
  }
  return true;
}

}  // namespace vivevodo
