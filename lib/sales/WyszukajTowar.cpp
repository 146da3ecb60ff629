/*
 * Finds goods records by warehouse and index and shows one in the host's goods list, asking
 * through a hook when there are several. Showing a record may first change the host's current
 * warehouse, which is shared state that outlasts the call.
 */
#include "lib/sales/WyszukajTowar.h"

#include "lib/sales/HostSprzedazy.h"
#include "lib/sales/OdczytOdwolan.h"
#include "platform/core/Tekst.h"
#include "platform/tables/ObszaryRobocze.h"
#include "platform/tables/XQL.h"
#include "platform/ui/Komunikaty.h"

namespace vivevodo {

namespace {

qv::Wartosc pole(const char* n) { return qv::POLE(n).value_or(qv::Wartosc()); }

}  // namespace

std::vector<WierszTowaru> WyszukajTowar::wiersze(const std::vector<OdwolanieDoRekordu>& odwolania) {
  return CzytajOdwolania<WierszTowaru>(odwolania, [] {
    return WierszTowaru{pole("MAGAZYN").jakoTekst(), pole("INDEX").jakoTekst(), pole("NAZWA").jakoTekst()};
  });
}

bool WyszukajTowar::wyszukaj(const std::optional<std::string>& magazyn, const std::optional<std::string>& indeks) {
  const std::string m = magazyn ? *magazyn : pole("MAGAZYN").jakoTekst();
  const std::string i = indeks ? *indeks : pole("INDEX").jakoTekst();
  const std::vector<OdwolanieDoRekordu> odwolania = DurazodMagazynu::wyszukajTowar(m, i);
  if (odwolania.empty()) {
    qv::NIEPOWODZENIE(kBrak);
    return false;
  }
  // A single record is shown under the warehouse searched for; with several, the window gets only
  // the references, and the warehouse is not passed along.
  if (odwolania.size() == 1)
    pokaz(m, odwolania.front());
  else
    wybierz(odwolania);
  return true;
}

qv::Hak<void(std::vector<OdwolanieDoRekordu>)>& WyszukajTowar::oknoWyboru() {
  static qv::Hak<void(std::vector<OdwolanieDoRekordu>)> okno{"WyszukajTowar.oknoWyboru"};
  return okno;
}

void WyszukajTowar::wybierz(const std::vector<OdwolanieDoRekordu>& odwolania) { oknoWyboru()(odwolania); }

void WyszukajTowar::pokaz(const std::string& magazyn, const OdwolanieDoRekordu& odwolanie) {
  // Noted before the query and the goods list can change the selected area, so that it can be
  // selected again after the list is shown.
  const int wybrany = qv::WYBRANYOBSZAR();
  HostSprzedazy& h = HostSprzed();
  // The query runs only when the warehouse differs. Code, name and type are all taken from the row
  // found before XQLCLOSE, and the window is refreshed once they agree.
  if (magazyn != h.cDomyslnyMagazyn && qv::XQL("FROM MAGAZYN WHERE MAGAZYN={1}", magazyn)) {
    h.cDomyslnyMagazyn = pole("MAGAZYN").jakoTekst();
    h.cDomyslnyMagazynNazwa = std::string(qv::Obetnij(pole("OPIS").jakoTekst()));
    h.nDomyslnyMagazynTyp = pole("TYP").jakoLiczba().naInt64();
    qv::XQLCLOSE();
    h.aktualizujOkno();
  }
  // The name is compared in upper case, so "towar" is accepted as well.
  if (qv::WielkieLitery(odwolanie.tabela) == "TOWAR") {
    h.pokazKartotekeTowarow(odwolanie.rekord);
    qv::WYBIERZOBSZAR(wybrany);
  }
}

}  // namespace vivevodo
