#include "lib/accounting/DurazodKsiegowe.h"

#include "lib/basics/Waluta.h"
#include "lib/basics/ZmienneHosta.h"
#include "lib/vat/Kursy.h"
#include "platform/core/Tekst.h"
#include "platform/tables/ObszaryRobocze.h"
#include "platform/tables/XQL.h"

namespace vivevodo {

using qv::Wartosc;

bool XQLDOKUMENTKSIEGOWY(const Wartosc& rok, const Wartosc& nazwaSkr, const Wartosc& numerDok, const qv::Data& data) {
  if (data.pusta())
    return qv::XQL("FROM DZIENNIK WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3}", rok, nazwaSkr, numerDok) ||
           qv::XQL("FROM WPISY WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3}", rok, nazwaSkr, numerDok);
  return qv::XQL("FROM DZIENNIK WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3} AND DATA={4}", rok, nazwaSkr, numerDok,
                 data) ||
         qv::XQL("FROM WPISY WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3} AND DATA={4}", rok, nazwaSkr, numerDok, data);
}

std::string DurazodKsiegowe::UWAGI(const ArgumentyUwag& a) {
  auto pole = [](const char* n) { return qv::POLE(n).value_or(Wartosc()); };
  std::string uwagi = a.uwagi ? *a.uwagi : pole("UWAGI").jakoTekst();
  const auto& ustawienia = Host().oUstawieniaFirmy;
  bool bezKursu = ustawienia && ustawienia->PKPIR_UKW;
  bool maPola = qv::ISFIELDVAR("WALUTA") && qv::ISFIELDVAR("KURS") && qv::ISFIELDVAR("TABELA") &&
                qv::ISFIELDVAR("TABELA_D");
  if (!bezKursu && (maPola || (a.waluta && a.kurs && a.tabela && a.tabelaData))) {
    std::string waluta = a.waluta ? *a.waluta : pole("WALUTA").jakoTekst();
    if (Waluta::obca(waluta)) {
      std::string kurs = Kursy::zastosowanoKurs(a.kurs ? *a.kurs : pole("KURS").jakoLiczba(), waluta,
                                                a.tabela ? *a.tabela : pole("TABELA").jakoTekst(),
                                                a.tabelaData ? *a.tabelaData : pole("TABELA_D").jakoData());
      if (qv::Pusty(uwagi))
        uwagi = kurs;
      else if (uwagi.find(kurs) == std::string::npos)
        uwagi = std::string(qv::ObetnijPrawo(uwagi)) + " " + kurs;
    }
  }
  if (qv::ISFIELDVAR("PESEL") && Host().oFirma) {
    std::string pesel(qv::Obetnij(pole("PESEL").jakoTekst()));
    if (!pesel.empty())
      for (const auto& w : Host().oFirma->aWspolnik)
        if (qv::Obetnij(w.pesel) == pesel) {
          uwagi += " " + std::string(qv::Obetnij(w.nazwisko)) + " " + std::string(qv::Obetnij(w.imie));
          break;
        }
  }
  return uwagi;
}

}  // namespace vivevodo
