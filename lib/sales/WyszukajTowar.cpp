#include "lib/sales/WyszukajTowar.h"

#include "lib/sales/HostSprzedazy.h"
#include "platform/core/Tekst.h"
#include "platform/tables/KontekstZbioru.h"
#include "platform/tables/ObszaryRobocze.h"
#include "platform/tables/XQL.h"

namespace vivevodo {

namespace {

qv::Wartosc pole(const char* n) { return qv::POLE(n).value_or(qv::Wartosc()); }

}  // namespace

std::vector<WierszTowaru> WyszukajTowar::wiersze(const std::vector<OdwolanieDoRekordu>& odwolania) {
  std::vector<WierszTowaru> w;
  for (const OdwolanieDoRekordu& o : odwolania) {
    qv::KontekstZbioru kontekst;
    if (!kontekst.otworz(o.tabela) || !qv::DBGOTO(o.rekord)) {
      w.push_back({});
      continue;
    }
    w.push_back({pole("MAGAZYN").jakoTekst(), pole("INDEX").jakoTekst(), pole("NAZWA").jakoTekst()});
  }
  return w;
}

void WyszukajTowar::pokaz(const std::string& magazyn, const OdwolanieDoRekordu& odwolanie) {
  const int wybrany = qv::WYBRANYOBSZAR();
  HostSprzedazy& h = HostSprzed();
  if (magazyn != h.cDomyslnyMagazyn && qv::XQL("FROM MAGAZYN WHERE MAGAZYN={1}", magazyn)) {
    h.cDomyslnyMagazyn = pole("MAGAZYN").jakoTekst();
    h.cDomyslnyMagazynNazwa = std::string(qv::Obetnij(pole("OPIS").jakoTekst()));
    h.nDomyslnyMagazynTyp = pole("TYP").jakoLiczba().naInt64();
    qv::XQLCLOSE();
    h.aktualizujOkno();
  }
  if (qv::WielkieLitery(odwolanie.tabela) == "TOWAR") {
    h.pokazKartotekeTowarow(odwolanie.rekord);
    qv::WYBIERZOBSZAR(wybrany);
  }
}

}  // namespace vivevodo
