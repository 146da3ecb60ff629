/*
 * Reads typed fields from the current record and guards two pieces of shared state: the selected
 * work area and the booking year. The typed readers go through pole(), so they share its error for
 * a missing field. The two guard classes save a value when created and put it back when destroyed,
 * so they must live as long as the queries they cover, and nested ones unwind in reverse order.
 */
#include "lib/warehouse/MagazynWspolne.h"

#include "lib/warehouse/ZmienneMagazynu.h"
#include "platform/core/BladWykonania.h"
#include "platform/core/StanPubliczny.h"
#include "platform/core/Tekst.h"
#include "platform/tables/KontekstDanych.h"
#include "platform/tables/ObszaryRobocze.h"

namespace vivevodo {

ZmienneMagazynu& HostMagazynu() { return qv::StanPubliczny::Instancja().Czesc<ZmienneMagazynu>(); }

namespace magazyn {

qv::Wartosc pole(std::string_view n) {
  if (!qv::ISFIELDVAR(n)) qv::RAISEERROR("Brak pola " + std::string(n) + " w bieżącym rekordzie");
  // A field that exists but holds nothing gives an empty value, not an error.
  return qv::POLE(n).value_or(qv::Wartosc());
}
qv::Liczba liczba(std::string_view n) { return pole(n).jakoLiczba(); }
std::string tekst(std::string_view n) { return pole(n).jakoTekst(); }
qv::Data data(std::string_view n) { return pole(n).jakoData(); }
bool logiczne(std::string_view n) { return pole(n).jakoLogiczna(); }
qv::Wartosc poleJesli(std::string_view n) {
  return qv::ISFIELDVAR(n) ? qv::POLE(n).value_or(qv::Wartosc()) : qv::Wartosc();
}
std::string przyciete(std::string_view t) { return std::string(qv::Obetnij(t)); }

// This is a plain substring search, so symbols should come padded to three characters: "PZ"
// without its blank is also found inside "KPZ".
bool wZbiorze(std::string_view symbol, std::string_view zbior) {
  return !symbol.empty() && zbior.find(symbol) != std::string_view::npos;
}

Klucz kluczZRekordu(const qv::Wartosc& r, const qv::Wartosc& s, const qv::Wartosc& m, const qv::Wartosc& n) {
  auto albo = [](const qv::Wartosc& w, const char* p) { return w.brak() ? pole(p) : w; };
  return {albo(r, "ROK"), albo(s, "SYMBOL"), albo(m, "MIESIAC"), albo(n, "NUMER")};
}

void brakKursuDokumentu(const Klucz& d, std::string_view waluta) {
  auto numer = [](const qv::Wartosc& w) { return std::to_string(w.jakoLiczba().naInt64()); };
  qv::RAISEERROR("Dokument " + przyciete(d.symbol.jakoTekst()) + " " + numer(d.numer) + "/" + numer(d.miesiac) + "/" +
                 numer(d.rok) + " w walucie " + przyciete(waluta) +
                 " nie ma kursu: nie można przeliczyć jego ceny na złote");
}

ObszarZachowany::ObszarZachowany() : obszar_(qv::WYBRANYOBSZAR()) {}
ObszarZachowany::~ObszarZachowany() { qv::WYBIERZOBSZAR(obszar_); }

RokDanych::RokDanych(int rok) : przed_(qv::DaneHosta().rokKsiegowy) { qv::DaneHosta().rokKsiegowy = rok; }
RokDanych::RokDanych(const qv::Wartosc& rok) : przed_(qv::DaneHosta().rokKsiegowy) {
  // A missing, zero or negative year changes nothing, but przed_ is saved regardless, so the
  // destructor can restore it without a test.
  if (!rok.brak() && rok.jakoLiczba() > qv::Liczba(0)) qv::DaneHosta().rokKsiegowy = static_cast<int>(rok.jakoLiczba().naInt64());
}
RokDanych::~RokDanych() { qv::DaneHosta().rokKsiegowy = przed_; }

}  // namespace magazyn
}  // namespace vivevodo
