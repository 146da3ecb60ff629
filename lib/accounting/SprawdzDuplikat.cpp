/*
 * Copies the examined document's fields out of the current row, then walks other rows and compares
 * them with that copy. The copy must be filled before sprawdz, because the search moves to other
 * tables and records. For each year and table one way of finding candidates is chosen, petla goes
 * through them, tenSamDokument applies the criteria and dodajPowtorzony records a hit from the row
 * that is current at that moment.
 */
#include "lib/accounting/SprawdzDuplikat.h"

#include <filesystem>

#include "lib/accounting/NumerDokumentu.h"
#include "lib/accounting/RekordBiezacy.h"
#include "lib/basics/NIP.h"
#include "lib/basics/ZmienneHosta.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/Tekst.h"
#include "platform/tables/KontekstDanych.h"
#include "platform/tables/ObszaryRobocze.h"
#include "platform/tables/XQL.h"

namespace vivevodo {

using qv::Liczba;
using namespace rekord;

namespace {

// A DUPL_ option of the firm's settings counts as on when it is not empty.
bool opcja(std::string UstawieniaFirmy::*pole) {
  // Missing settings count as off. For DUPL_KSEF, DUPL_NUM and DUPL_SKR, off means that the
  // comparison is made, since their users negate the answer.
  return Host().oUstawieniaFirmy && !qv::Pusty((*Host().oUstawieniaFirmy).*pole);
}
std::string obciety(std::string_view pole) { return std::string(qv::Obetnij(tekst(pole))); }

}  // namespace

SprawdzDuplikat::SprawdzDuplikat() : nRok(qv::DaneHosta().rokKsiegowy) {}

SprawdzDuplikat& SprawdzDuplikat::uzpelnijZDB(std::optional<int> rok, std::string_view tabela, std::optional<int> rekord) {
  nRok = rok.value_or(qv::DaneHosta().rokKsiegowy);
  cTabela = std::string(tabela);
  nRekord = rekord.value_or(qv::XQLRECNO());
  cUID = tekst("UID");
  cNumerDokumentu = obciety("NUMER_DOK");
  cNumerKSeF = obciety("KSEF_REF");
  cKontrahent = obciety("NAZWA_SKR");
  cKontrahentNazwaPelna = obciety("NAZWA_PEL");
  cNIP = obciety("NIP");
  cNIPKod = obciety("NIP_KOD");
  dDataDokumentu = data("DATA");
  nRazem = liczba("BRUTTO");
  return *this;
}

const std::vector<std::string>& SprawdzDuplikat::sprawdz() {
  // Both lists start empty, so one instance can be checked again without keeping earlier hits.
  aPowtorzony.clear();
  aDuplikaty.clear();
  rokHosta_ = qv::DaneHosta().rokKsiegowy;
  for (int rok : {nRok, nRok - 1})
    for (const char* t : {"DZIENNIK", "WPISY"}) sprawdzWRokuITabeli(rok, t);
  return aPowtorzony;
}

void SprawdzDuplikat::sprawdzWRokuITabeli(int rok, const std::string& tabela) {
  // Only the two document tables are ever named in the query texts.
  if (tabela != "DZIENNIK" && tabela != "WPISY") return;
  int obszar = qv::WYBRANYOBSZAR();
  {
    qv::RokZapytan rokZapytan(rok);
    // A matching KSeF reference is enough, so its hits skip the other criteria. When this query
    // answers false, the chain goes on to the number, then the NIP, then a reading of the whole
    // table.
    if (!opcja(&UstawieniaFirmy::DUPL_KSEF) && !cNumerKSeF.empty() &&
        qv::XQL("FROM " + tabela + " WHERE ROK={1} AND KSEF_REF={2}", rok, qv::FILL(cNumerKSeF, 36))) {
      petla(rok, tabela, true, false);
      qv::XQLCLOSE();
    } else if (!opcja(&UstawieniaFirmy::DUPL_NUM)) {
      if (qv::XQL("FROM " + tabela + " WHERE ROK={1} AND NUMER_DOK={2} IMPORTANT_SIGN", rok, cNumerDokumentu)) {
        petla(rok, tabela, true, true);
        qv::XQLCLOSE();
      }
    } else if (opcja(&UstawieniaFirmy::DUPL_NIP)) {
      if (qv::XQL("FROM " + tabela + " WHERE ROK={1} AND NIP_KOD={2} AND NIP={3}", rok, cNIPKod, cNIP)) {
        petla(rok, tabela, true, true);
        qv::XQLCLOSE();
      }
    } else if (opcja(&UstawieniaFirmy::DUPL_DD) || opcja(&UstawieniaFirmy::DUPL_WA)) {
      // With neither number nor NIP to ask for, the year's table is opened directly and
      // tenSamDokument filters its rows.
      auto plik = qv::DaneHosta().katalogRoku(rok) / (tabela + ".dbf");
      if (std::filesystem::exists(plik) && qv::OTWORZZBIOR((plik.parent_path() / tabela).string()) > 0) {
        petla(rok, tabela, false, true);
        qv::ZAMKNIJZBIOR();
      } else if (qv::DIAGNOSTYKA().wlaczona()) {
        qv::DIAGNOSTYKA().trace("Nie istnieje " + plik.string());
      }
    }
  }
  qv::WYBIERZOBSZAR(obszar);
}

void SprawdzDuplikat::petla(int rok, const std::string& tabela, bool zapytanie, bool kryteria) {
  // XQLNEXT moves to the next row itself; a directly opened table needs the DBSKIP at the end of
  // the loop.
  auto nastepny = [&] { return zapytanie ? qv::XQLNEXT() : !qv::DBEOF(); };
  while (nastepny()) {
    int rekord = zapytanie ? qv::XQLRECNO() : qv::RECNO();
    // The document must not be its own duplicate. Record 0 means there is no row to leave out.
    bool samDokument = rok == nRok && tabela == cTabela && nRekord != 0 && rekord == nRekord;
    if (!samDokument && (!kryteria || tenSamDokument()) && !dodajPowtorzony(rok, tabela, rekord, tekst("UID"))) return;
    if (!zapytanie) qv::DBSKIP();
  }
}

// Each criterion can only reject a row; with every one switched off, any candidate passes.
bool SprawdzDuplikat::tenSamDokument() const {
  if (!opcja(&UstawieniaFirmy::DUPL_NUM)) {
    bool rowne = opcja(&UstawieniaFirmy::DUPL_NUMD)
                     ? obciety("NUMER_DOK") == qv::Obetnij(cNumerDokumentu)
                     : NumerDokumentu::normalizuj(tekst("NUMER_DOK")) == NumerDokumentu::normalizuj(cNumerDokumentu);
    if (!rowne) return false;
  }
  if (!opcja(&UstawieniaFirmy::DUPL_SKR) && obciety("NAZWA_SKR") != qv::Obetnij(cKontrahent)) return false;
  if (opcja(&UstawieniaFirmy::DUPL_NIP)) {
    if (NIP::normalizuj(obciety("NIP_KOD") + obciety("NIP"), true) !=
        NIP::normalizuj(std::string(qv::Obetnij(cNIPKod)) + std::string(qv::Obetnij(cNIP)), true))
      return false;
    // Two documents without a NIP have passed the comparison above, so DUPL_PNPN lets the full
    // names decide.
    if (obciety("NIP").empty() && opcja(&UstawieniaFirmy::DUPL_PNPN) &&
        obciety("NAZWA_PEL") != qv::Obetnij(cKontrahentNazwaPelna))
      return false;
  }
  if (opcja(&UstawieniaFirmy::DUPL_DD) && data("DATA") != dDataDokumentu) return false;
  if (opcja(&UstawieniaFirmy::DUPL_WA) && qv::ZAOKRAGLIJ(liczba("BRUTTO"), 2) != qv::ZAOKRAGLIJ(nRazem, 2)) return false;
  return true;
}

bool SprawdzDuplikat::dodajPowtorzony(int rok, const std::string& tabela, int rekord, const std::string& uid) {
  // The first identifier is the examined document itself, so the hits start at index 1.
  if (aDuplikaty.empty()) aDuplikaty.push_back(identyfikatorDuplikatu(nRok, cTabela, nRekord, cUID));
  aDuplikaty.push_back(identyfikatorDuplikatu(rok, tabela, rekord, uid));
  // The eleventh hit still gets its identifier but no description. The false answer ends the walk
  // through this table, while sprawdz goes on to the remaining ones.
  if (aPowtorzony.size() >= 10) {
    // One closing entry, also when a later place finds more.
    if (aPowtorzony.back() != "i więcej...") aPowtorzony.push_back("i więcej...");
    return false;
  }
  std::string opis = obciety("NUMER_DOK");
  if (std::string ksef = obciety("KSEF_REF"); !ksef.empty()) opis += " o numerze KSeF " + ksef;
  opis += " dla " + obciety("NAZWA_SKR") + " " + obciety("NIP_KOD") + obciety("NIP");
  opis += " z dnia " + tekstDaty(data("DATA"));
  opis += " na kwotę " + qv::STRTRIM(liczba("BRUTTO"), std::nullopt, 2);
  if (rok != rokHosta_) opis += " (zaksięgowany w roku " + std::to_string(rok) + ")";
  aPowtorzony.push_back(opis);
  return true;
}

}  // namespace vivevodo
