// Editing and deleting accounting documents with what hangs on them, the posting state of
// warehouse documents, record copy and move, VAT markings, notes and identifiers.

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "lib/accounting/DurazodKsiegowe.h"
#include "lib/accounting/RekordBiezacy.h"
#include "lib/basics/ZmienneHosta.h"
#include "lib/contractors/DaneRoczne.h"
#include "lib/settlements/DurazodRozliczenia.h"
#include "lib/warehouse/DurazodMagazynu.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/StanPubliczny.h"
#include "platform/core/Tekst.h"
#include "platform/tables/KontekstDanych.h"
#include "platform/tables/NazwyTabel.h"
#include "platform/tables/ObszaryRobocze.h"
#include "platform/tables/XQL.h"
#include "platform/ui/Komunikaty.h"

namespace vivevodo {

using qv::Data;
using qv::Liczba;
using qv::Wartosc;
using namespace rekord;

namespace {

// The same name is used to enter and to leave the network section, so both calls must keep using
// this constant.
constexpr std::string_view kSekcja = "Księgowanie dokumentów";
// The three keys under which batch answers are remembered. A new key must also be added to
// wyczyscPytaniaUsuwaniaWieluDokumentowKsiegowych, or its answer would carry over into the next
// batch.
constexpr const char* kKluczDowodu = "temp_usuwanieWieluDokumentowKsiegowych_zmienStanDowodu";
constexpr const char* kKluczKasy = "temp_usuwanieWieluDokumentowKsiegowych_usunDokumentKasowy";
constexpr const char* kKluczMagazynu =
    "temp_usuwanieWieluDokumentowKsiegowych_oznaczDokumentMagazynowyJakoNiezaksiegowany";
constexpr std::string_view kPodpis = "dla wszystkich kolejnych dokumentów";

// The answers the user gave once for a whole batch of deleted documents.
struct StanUsuwaniaDokumentow {
  // Question key to answer. A missing key means that the user has not yet answered for the rest of
  // the batch.
  std::map<std::string, bool> zapamietane;
};
StanUsuwaniaDokumentow& STAN() { return qv::StanPubliczny::Instancja().Czesc<StanUsuwaniaDokumentow>(); }

// A question of a batch may be answered for every following document.
bool pytaj(const std::string& tekst, const char* klucz, bool wsadowo) {
  // Outside a batch the remembered answers are neither read nor changed.
  if (!wsadowo) return qv::PYTANIE(tekst);
  auto& z = STAN().zapamietane;
  // A remembered "no" counts as much as a "yes": both are returned without asking again.
  if (auto it = z.find(klucz); it != z.end()) return it->second;
  if (!Host().PytanieZZapamietaniem) return qv::PYTANIE(tekst);
  auto [odpowiedz, zapamietaj] = Host().PytanieZZapamietaniem(tekst, kPodpis);
  // Only an answer with the box ticked is kept; otherwise the next document of the batch asks
  // again.
  if (zapamietaj) z[klucz] = odpowiedz;
  return odpowiedz;
}

// Only the two document tables may be named where a document is looked for by its UID.
bool tabelaDokumentow(std::string_view t) { return t == "DZIENNIK" || t == "WPISY"; }

std::string plikRoku(int rok, std::string_view tabela) {
  return (qv::DaneHosta().katalogRoku(rok) / std::string(tabela)).string();
}

// The host program decides whether documents can be edited from the library; one that gives
// no way to do it is named as the reason, not the library.
constexpr const char* kBrakEdycjiDokumentu =
    "Edycji dokumentu nie można otworzyć: program, w którym działa biblioteka, nie udostępnia edycji dokumentów.";

void brakHosta(std::string_view co) { qv::DIAGNOSTYKA().trace(std::string(co) + ": klasa programu nie jest dostępna"); }

// The record number of the document of the year with that UID; 0 (after the notice) when none.
int znajdzWgUID(std::string_view tabela, int rok, std::string_view uid, const char* brakTekst) {
  // The query year is set for the span of this function, because the year asked for may differ
  // from the booking year.
  qv::RokZapytan rokZapytan(rok);
  if (!tabelaDokumentow(tabela) || !qv::XQL("FROM " + std::string(tabela) + " WHERE ROK={1} AND UID={2}", rok,
                                             std::string(uid))) {
    qv::NIEPOWODZENIE(brakTekst);
    return 0;
  }
  // The record number is taken before the query closes. Callers use it to open the year's table
  // themselves and stand on the same record.
  int rekord = qv::XQLRECNO();
  qv::XQLCLOSE();
  return rekord;
}

// Opens the year's table on the record; its work area, or 0 (the caller's area selected again).
int otworzNaRekordzie(int rok, std::string_view tabela, int rekord, int obszar) {
  // On success the newly opened area stays selected, and the caller must close it.
  int obszarDok = qv::OTWORZZBIOR(plikRoku(rok, tabela));
  if (obszarDok <= 0) {
    qv::WYBIERZOBSZAR(obszar);
    return 0;
  }
  qv::XQLDBGOTO(rekord);
  return obszarDok;
}

}  // namespace

void DurazodKsiegowe::wyczyscPytaniaUsuwaniaWieluDokumentowKsiegowych() {
  for (const char* k : {kKluczDowodu, kKluczKasy, kKluczMagazynu}) STAN().zapamietane.erase(k);
}

void DurazodKsiegowe::edytujDokumentKsiegowyWgUID(std::string_view tabela, std::optional<int> rok, std::string_view uid,
                                                  std::function<void()> poEdycji) {
  // Said before anything is asked: the user is not asked to confirm what cannot be done.
  if (!Host().EdycjaDokumentu) {
    qv::NIEPOWODZENIE(kBrakEdycjiDokumentu);
    return;
  }
  // The caller's work area is remembered here and selected again on the ways out below.
  int obszar = qv::WYBRANYOBSZAR();
  int r = rok.value_or(qv::DaneHosta().rokKsiegowy);
  int rekord = znajdzWgUID(tabela, r, uid, "Nie odnaleziono dokumentu do edycji.");
  bool wpisy = tabela == "WPISY";
  // The question is asked only when the record was found; otherwise the notice from znajdzWgUID is
  // the last thing the user sees.
  if (rekord == 0 || !qv::PYTANIE(wpisy ? "Czy na pewno chcesz edytować wprowadzony dokument?"
                                        : "Czy na pewno chcesz edytować zaksięgowany dokument?")) {
    qv::WYBIERZOBSZAR(obszar);
    return;
  }
  int obszarDok = otworzNaRekordzie(r, tabela, rekord, obszar);
  if (obszarDok == 0) return;
  // The areas and the callback are captured by value, so the block stays valid if the host runs it
  // after this method has returned. It closes the document's table only if that area can still be
  // selected, then returns to the caller's area before running poEdycji.
  auto naKoniec = [obszarDok, obszar, poEdycji] {
    if (qv::WYBIERZOBSZAR(obszarDok)) qv::ZAMKNIJZBIOR();
    qv::WYBIERZOBSZAR(obszar);
    if (poEdycji) poEdycji();
  };
  const bool okno = Host().EdycjaDokumentu(wpisy ? "Edycja wprowadzanego dokumentu" : "Edycja zaksięgowanego dokumentu",
                                           obszarDok, qv::RECNO(), naKoniec);
  // When the host opened no window, the table is closed here and poEdycji is not run from this
  // branch.
  if (!okno) {
    qv::WYBIERZOBSZAR(obszarDok);
    qv::ZAMKNIJZBIOR();
  }
  qv::WYBIERZOBSZAR(obszar);
}

void DurazodKsiegowe::usunDokumentKsiegowyWgUID(std::string_view tabela, std::optional<int> rok, std::string_view uid,
                                                std::function<void()> poUsunieciu) {
  int obszar = qv::WYBRANYOBSZAR();
  int r = rok.value_or(qv::DaneHosta().rokKsiegowy);
  int rekord = znajdzWgUID(tabela, r, uid, "Nie odnaleziono dokumentu do usunięcia.");
  // A record number of 0 skips the opening, so a document not found and a table that would not
  // open leave by the same path.
  int obszarDok = rekord ? otworzNaRekordzie(r, tabela, rekord, obszar) : 0;
  if (obszarDok == 0) {
    qv::WYBIERZOBSZAR(obszar);
    return;
  }
  bool usuniety = false;
  // The number and the date in the question come from the record that otworzNaRekordzie has just
  // selected.
  if (qv::PYTANIE("Czy jesteś pewien, że chcesz usunąć zaznaczony dokument " +
                  std::string(qv::Obetnij(tekst("NUMER_DOK"))) + " z dnia " + tekstDaty(data("DATA")) +
                  ". Dane o tym dokumencie zostaną utracone bezpowrotnie?"))
    usuniety = usunDokumentKsiegowy(tabela, true, false, r);
  qv::WYBIERZOBSZAR(obszarDok);
  qv::ZAMKNIJZBIOR();
  // The document's table is already closed when the callback runs. The caller's area is selected
  // after it, so a callback that changes the selection does not disturb the caller.
  if (usuniety && poUsunieciu) poUsunieciu();
  qv::WYBIERZOBSZAR(obszar);
}

// Works in three stages: the record is deleted inside the network section, its payment,
// attachments and portal copy follow, and then, with the section left, the linked internal
// voucher, cash and warehouse documents are handled. True means that the record is gone, whatever
// the user answered about the linked ones.
bool DurazodKsiegowe::usunDokumentKsiegowy(std::string_view tabela, bool szukajMagazynowych, bool wsadowo,
                                           std::optional<int> rok) {
  int obszar = qv::WYBRANYOBSZAR();
  if (!qv::ZnanaTabela(tabela)) return false;
  // A host without the section function gets the same refusal as a busy section, with a trace to
  // tell them apart.
  if (!Host().SekcjaSieciowaWejdz || !Host().SekcjaSieciowaWejdz(kSekcja)) {
    if (!Host().SekcjaSieciowaWejdz) brakHosta("SekcjaSieciowa");
    return false;
  }
  // The document's own year: its dependents are looked for there, never in another year.
  int r = rok ? *rok : (qv::ISFIELDVAR("ROK") && calkowita("ROK") != 0 ? calkowita("ROK") : qv::DaneHosta().rokKsiegowy);
  // These values are read before the deletion because the look-ups of linked documents below still
  // need them afterwards.
  Wartosc nazwaSkr = pole("NAZWA_SKR"), numerDok = pole("NUMER_DOK");
  Data dataDok = data("DATA");
  bool storno = logiczna("STORNO");
  bool maNumer = !qv::Pusty(numerDok.jakoTekst());
  // The record goes first; nothing that hangs on it is touched unless it is gone.
  qv::WYBIERZOBSZAR(obszar);
  if (!qv::XQLDELETERECORD(tabela)) {
    // The section must be left on this path too, or it would stay taken after the failure.
    if (Host().SekcjaSieciowaOpusc) Host().SekcjaSieciowaOpusc(kSekcja);
    qv::WYBIERZOBSZAR(obszar);
    return false;
  }
  if (maNumer) DurazodRozliczenia::usunZaplateDoDokumentu(r);
  // The document's area is selected again between the steps, since each call may leave another one
  // selected.
  qv::WYBIERZOBSZAR(obszar);
  // A missing host function is only traced: the record is already deleted, so the remaining steps
  // go on.
  if (Host().EdycjaWpisuUsunZalaczniki) Host().EdycjaWpisuUsunZalaczniki(); else brakHosta("EdycjaWpisu");
  qv::WYBIERZOBSZAR(obszar);
  if (Host().PortalApiUsunDokument) Host().PortalApiUsunDokument(); else brakHosta("PortalApi");
  qv::WYBIERZOBSZAR(obszar);
  // The section is left before the questions below, so it is not held while the user makes up
  // their mind.
  if (Host().SekcjaSieciowaOpusc) Host().SekcjaSieciowaOpusc(kSekcja);

  // A STORNO document or one without a number has no linked documents looked up, but the change
  // stamp further down is still set.
  if (!storno && maNumer) {
    qv::RokZapytan rokZapytan(r);
    std::string numer = numerDok.jakoTekst();
    std::optional<std::array<int, 3>> dowod;
    if (Host().NumerDowoduWewnetrznegoParsuj) dowod = Host().NumerDowoduWewnetrznegoParsuj(numer); else brakHosta("NumerDowoduWewnetrznego");
    // The parsed number supplies year, month and number in that order; a number that does not
    // parse skips the voucher.
    if (dowod && qv::XQL("FROM DW WHERE ROK={1} AND MIESIAC={2} AND NUMER={3}", (*dowod)[0], (*dowod)[1], (*dowod)[2])) {
      // The lock is tried only after a "yes"; if it cannot be had, the voucher keeps its state.
      if (pytaj("Czy chcesz zmienić stan zaksięgowania powiązanego dowodu wewnętrznego?", kKluczDowodu, wsadowo) &&
          qv::RECLOCK()) {
        qv::ZAPISZPOLE("STAN", Wartosc(0));
        qv::RECUNLOCK();
      }
      qv::XQLCLOSE();
    }
    if (numer.find('\0') == std::string::npos) {
      // Every matching cash document is offered once; a declined one is not offered again.
      std::set<int> pominiete;
      // The query is opened afresh after each deletion and the loop ends after a pass without one.
      // With records 4, 7 and 9, deleting 4 starts a new pass; declining 7 and deleting 9 starts
      // another, which finds only 7, skips it and stops.
      for (bool dalej = true; dalej;) {
        dalej = false;
        if (!qv::XQL("FROM KASA WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3} AND DATA_DOK={4}", r, nazwaSkr, numerDok,
                     dataDok))
          break;
        while (qv::XQLNEXT()) {
          int rekord = qv::XQLRECNO();
          if (pominiete.count(rekord)) continue;
          // A record that was confirmed but could not be deleted joins the declined ones, which
          // keeps the loop from offering it forever.
          if (pytaj("Czy chcesz usunąć także powiązany dokument kasowy?", kKluczKasy, wsadowo) &&
              qv::XQLDELETERECORD("KASA")) {
            dalej = true;
          } else {
            pominiete.insert(rekord);
            continue;
          }
          break;
        }
        qv::XQLCLOSE();
      }
    }
    // The warehouse documents of the document's year (the year's folder is in force here).
    if (szukajMagazynowych) {
      // The search result goes to the confirmation together with the document's year, so the same
      // year's OBROTYD is opened there.
      auto lista = DurazodMagazynu::wyszukajDokumentMagazynowy(numer);
      if (!lista.empty()) potwierdzZmianeStanuZaksiegowaniaDokumentuMagazynowego(lista, wsadowo, r);
    }
    DurazodRozliczenia::aktualizujZaplacono(nazwaSkr, numerDok, dataDok, r);
  }
  zmianaWDokumentachKsiegowych();
  qv::WYBIERZOBSZAR(obszar);
  return true;
}

DurazodKsiegowe::OknoPotwierdzeniaMagazynu& DurazodKsiegowe::oknoPotwierdzeniaMagazynu() {
  // One shared slot for the whole program, empty until a window is assigned through the returned
  // reference.
  static OknoPotwierdzeniaMagazynu okno;
  return okno;
}

void DurazodKsiegowe::potwierdzZmianeStanuZaksiegowaniaDokumentuMagazynowego(const std::vector<DokumentMagazynowy>& lista,
                                                                              bool wsadowo, int rok) {
  if (lista.empty()) return;
  std::vector<WierszMagazynowy> wiersze;
  // Every entry of the list gets a row, left blank when it is not in OBROTYD or cannot be read.
  // The first row therefore exists and the total in the question equals the length of the list.
  for (const auto& [tabela, rekord] : lista) {
    WierszMagazynowy w;
    if (qv::WielkieLitery(tabela) == "OBROTYD" && qv::OTWORZZBIOR(plikRoku(rok, "OBROTYD")) > 0) {
      if (qv::XQLDBGOTO(rekord) && !qv::DBEOF())
        w = {DurazodMagazynu::numerDokumentu(), tekst("NAZWA_SKR"), data("DATA_FAKT"), data("DATA_DOK"), liczba("WARTOSC_F")};
      qv::ZAMKNIJZBIOR();
    }
    wiersze.push_back(std::move(w));
  }
  // The question describes the first document by its invoice date, or by its document date when
  // the invoice date is empty.
  const WierszMagazynowy& p = wiersze.front();
  // The amount keeps its grosze: a whole-number text would round it.
  std::string poczatek = "Czy chcesz oznaczyć dokument magazynowy jako niezaksięgowany " +
                         std::string(qv::Obetnij(p.numer)) + " z dnia " +
                         tekstDaty(p.dataFaktury.pusta() ? p.dataDokumentu : p.dataFaktury) + " na kwotę " +
                         qv::STRTRIM(p.wartosc, std::nullopt, 2) + " dla " + std::string(qv::Obetnij(p.kontrahent));
  // Three documents end the question with "i inne (łącznie: 3)?", where the total includes the one
  // described.
  std::string pytanie = wiersze.size() == 1 ? poczatek + "?"
                                            : poczatek + " i inne (łącznie: " + std::to_string(wiersze.size()) + ")?";
  // In a batch a single question covers the whole list, its answer may be remembered, and neither
  // answer brings a notice.
  if (wsadowo) {
    if (pytaj(pytanie, kKluczMagazynu, true)) oznaczDokumentMagazynowyJakoNiezaksiegowany(lista, true, rok);
    return;
  }
  if (wiersze.size() == 1) {
    if (qv::PYTANIE(pytanie))
      oznaczDokumentMagazynowyJakoNiezaksiegowany(lista, false, rok);
    else
      qv::POWIADOMIENIE("Dokument księgowy został usunięty. Żaden dokument magazynowy nie został oznaczony jako niezaksięgowany");
    return;
  }
  // The list and the year are copied into the block because the window returns at once and its OK
  // may come after this method has ended.
  auto oznacz = [lista, rok] { oznaczDokumentMagazynowyJakoNiezaksiegowany(lista, false, rok); };
  auto anuluj = [] {
    qv::POWIADOMIENIE("Dokument księgowy został usunięty. Żaden dokument magazynowy nie został oznaczony jako niezaksięgowany.");
  };
  if (oknoPotwierdzeniaMagazynu()) {
    oknoPotwierdzeniaMagazynu()(wiersze, oznacz, anuluj);
  } else if (qv::PYTANIE(pytanie)) {
    // Without the library's windows the several documents are confirmed by the question.
    oznacz();
  } else {
    anuluj();
  }
}

int DurazodKsiegowe::oznaczDokumentMagazynowyJakoNiezaksiegowany(const std::vector<DokumentMagazynowy>& lista, bool wsadowo,
                                                                 std::optional<int> rok) {
  int r = rok.value_or(qv::DaneHosta().rokKsiegowy);
  int zmienione = 0;
  for (const auto& [tabela, rekord] : lista) {
    // Entries from other tables are passed over without being counted; the case of the table name
    // does not matter.
    if (qv::WielkieLitery(tabela) != "OBROTYD") continue;
    if (qv::OTWORZZBIOR(plikRoku(r, "OBROTYD")) <= 0) continue;
    // Only a document with STAN 1 is touched, so of three documents with one already at 0 the
    // count is 2. The lock comes last in the chain, so it is asked for only when there is
    // something to write.
    if (qv::XQLDBGOTO(rekord) && !qv::DBEOF() && calkowita("STAN") == 1 && qv::FORCERECLOCK()) {
      // A failed write is not counted, so the notice below reports real changes only.
      if (qv::ZAPISZPOLE("STAN", Wartosc(0))) ++zmienione;
      qv::RECUNLOCK();
    }
    qv::ZAMKNIJZBIOR();
  }
  if (!wsadowo) {
    std::string tekst = "Dokument księgowy został usunięty.\r\n";
    if (zmienione > 1)
      tekst += "Zostały oznaczone jako niezaksięgowane " + std::to_string(zmienione) + " dokumenty magazynowe.";
    else if (zmienione == 1)
      tekst += "Został oznaczony jako niezaksięgowany jeden dokument magazynowy.";
    else
      tekst += "Żaden dokument magazynowy nie został oznaczony jako niezaksięgowany.";
    qv::POWIADOMIENIE(tekst);
  }
  return zmienione;
}

// ---- notes and descriptions: the data are DBF tables, so the current record holds them

namespace {
std::string poleTekstowe(const char* nazwa, std::optional<std::string> wartosc) {
  // An empty string is still a given value and clears the field; only an absent one reads it.
  if (wartosc) {
    qv::ZAPISZPOLE(nazwa, Wartosc(*wartosc));
    return *wartosc;
  }
  return tekst(nazwa);
}
}  // namespace

// The table name is not used: the field belongs to the current record of the selected area, which
// the caller must have positioned.
std::string DurazodKsiegowe::NOTATKI(std::optional<std::string> wartosc, std::string_view) {
  return poleTekstowe("NOTATKI", std::move(wartosc));
}
std::string DurazodKsiegowe::OPIS_KDBR(std::optional<std::string> wartosc, std::string_view) {
  return poleTekstowe("OPIS_KDBR", std::move(wartosc));
}

// ---- record copy and move

bool DurazodKsiegowe::copyRecord(std::string_view zrodlo, std::string_view cel, bool zamknij) {
  int obszarZ = qv::WYBRANYOBSZAR();
  int obszarC = qv::OTWORZZBIOR(cel);
  if (obszarC <= 0) {
    qv::WYBIERZOBSZAR(obszarZ);
    return false;
  }
  // Opening the target moved the selection, so the source is selected again before its notes are
  // read.
  qv::WYBIERZOBSZAR(obszarZ);
  std::string notatki = qv::ISFIELDVAR("NOTATKI") ? NOTATKI(std::nullopt, zrodlo) : "";
  std::string opis = qv::ISFIELDVAR("OPIS_KDBR") ? OPIS_KDBR(std::nullopt, zrodlo) : "";
  // The two text fields are left out of the general copy and written separately below, where a
  // failed write makes the whole copy fail.
  bool dobrze = qv::COPYRECORD(obszarZ, obszarC, {"NOTATKI", "OPIS_KDBR"});
  qv::WYBIERZOBSZAR(obszarC);
  if (dobrze && !notatki.empty()) dobrze = qv::ZAPISZPOLE("NOTATKI", Wartosc(notatki));
  if (dobrze && !opis.empty()) dobrze = qv::ZAPISZPOLE("OPIS_KDBR", Wartosc(opis));
  // A copy that was not made whole is not left behind.
  if (!dobrze && qv::RECNO() > 0 && !qv::DBEOF()) qv::USUNREKORD();
  // A failed copy closes the target even when the caller asked to keep it open. After success with
  // zamknij false, the target stays selected, open and locked on the new record, which moveRecord
  // relies on.
  if (zamknij || !dobrze) {
    qv::RECUNLOCK();
    qv::ZAMKNIJZBIOR();
    qv::WYBIERZOBSZAR(obszarZ);
  }
  return dobrze;
}

bool DurazodKsiegowe::moveRecord(std::string_view zrodlo, std::string_view cel) {
  int obszarZ = qv::WYBRANYOBSZAR();
  // On false the target is already closed and the source selected, so there is nothing to tidy up
  // here.
  if (!copyRecord(zrodlo, cel, false)) return false;
  // The copy is read back from the file before the source goes.
  int rekord = qv::RECNO();
  std::string notatki = qv::ISFIELDVAR("NOTATKI") ? tekst("NOTATKI") : "";
  // The lock is given up first, then the record is positioned anew, so that the comparison is made
  // on a fresh read.
  qv::RECUNLOCK();
  bool sprawdzony = qv::DBGOTO(rekord) && !qv::DBEOF() && (!qv::ISFIELDVAR("NOTATKI") || tekst("NOTATKI") == notatki);
  qv::ZAMKNIJZBIOR();
  qv::WYBIERZOBSZAR(obszarZ);
  // The notes are compared with the source as well, since the check above only sets the copy
  // against itself.
  if (qv::ISFIELDVAR("NOTATKI") && tekst("NOTATKI") != notatki) sprawdzony = false;
  if (!sprawdzony) return false;
  // Deleting the source is the last step; its result is the answer of the whole move.
  return qv::XQLDELETERECORD(zrodlo);
}

std::string DurazodKsiegowe::ov() {
  std::vector<std::string> t;
  if (std::string o(qv::Obetnij(tekst("OZN_VAT"))); !o.empty()) t.push_back(o);
  for (int i = 1; i <= 13; ++i) {
    // The number is padded to two places and a leading blank becomes a zero: 7 gives "07", read
    // from field GTU_07 and shown as GTU-07.
    std::string nr = qv::NaSzerokosc(i, 2);
    if (nr[0] == ' ') nr[0] = '0';
    if (logiczna("GTU_" + nr)) t.push_back("GTU-" + nr);
  }
  for (const char* n : {"SW", "EE", "WSTO_EE", "IED", "TP", "TT_WNT", "TT_D", "MR_T", "MR_UZ", "I_42", "I_63", "B_SPV",
                        "B_SPV_DOST", "B_MPV_PROW"})
    if (logiczna(n)) t.push_back(n);
  // The sign of BRUTTO picks the paragraph: a negative amount gives ust.1, zero or more gives
  // ust.4. A table without that field gets the text naming both.
  if (logiczna("ZLY_DLUG")) {
    if (!qv::ISFIELDVAR("BRUTTO"))
      t.push_back("korekta art. 89a ust.1/4");
    else
      t.push_back(liczba("BRUTTO").ujemna() ? "korekta art. 89a ust.1" : "korekta art. 89a ust.4");
  }
  if (qv::ISFIELDVAR("KAS_VAT") && logiczna("KAS_VAT")) t.push_back("KAS_VAT");
  std::string w;
  // The markings are joined in the order collected, for example "FP, GTU-07, TP"; a document with
  // none gives an empty text.
  for (const auto& s : t) w += (w.empty() ? "" : ", ") + s;
  return w;
}

std::string DurazodKsiegowe::warunekFP() {
  // This is the text of a filter expression, not a test made here. Year and month are joined at
  // fixed width, so text order equals time order: September 2020 gives "202009", which is less
  // than "202010". FP documents thus pass only for VAT months before October 2020.
  return "(AllTrim(OZN_VAT) # 'FP' .OR. StrZero(EwidencjaVat():rokVat(),4)+StrZero(EwidencjaVat():miesiacVat(),2) < "
         "'202010')";
}

// ---- identifiers

std::string DurazodKsiegowe::newUID() {
  // The generator is seeded once per thread and then kept, so threads do not share its state.
  static thread_local std::mt19937_64 los{std::random_device{}()};
  std::uniform_int_distribution<int> rozklad(0, 61);
  std::string uid;
  for (int i = 0; i < 10; ++i) {
    int n = rozklad(los);
    // The 62 values map to digits, capitals and small letters: 9 gives '9', 10 gives 'A', 35 gives
    // 'Z', 36 gives 'a' and 61 gives 'z'. Ten such characters are not checked for uniqueness here;
    // uzupelnijUIDJesliBrakuje does that.
    uid += static_cast<char>(n < 10 ? '0' + n : n < 36 ? 'A' + n - 10 : 'a' + n - 36);
  }
  return uid;
}

void DurazodKsiegowe::uzupelnijUIDJesliBrakuje() {
  // An existing identifier is kept, and the record is locked before the search so that it stays
  // held until the new one is written.
  if (!qv::Pusty(tekst("UID")) || !qv::RECLOCK()) return;
  // A drawn identifier is taken only when no document of the company holds it yet.
  int obszar = qv::WYBRANYOBSZAR();
  std::string uid = newUID();
  for (int proba = 0; proba < 100 && istniejeUID(uid); ++proba) uid = newUID();
  qv::WYBIERZOBSZAR(obszar);
  // The loop may also end because its 100 tries ran out, so the last draw is tested once more; if
  // it is taken, the record stays without an identifier.
  if (!istniejeUID(uid)) {
    qv::WYBIERZOBSZAR(obszar);
    qv::ZAPISZPOLE("UID", Wartosc(uid));
    // Tables that have UID_SYNC get it set to 0 together with the new identifier.
    if (qv::ISFIELDVAR("UID_SYNC")) qv::ZAPISZPOLE("UID_SYNC", Wartosc(0));
  }
  qv::WYBIERZOBSZAR(obszar);
  qv::RECUNLOCK();
}

bool DurazodKsiegowe::istniejeUID(std::string_view uid) {
  auto lata = DaneRoczne::dostepneLata();
  if (lata.empty()) return false;
  std::string u(uid);
  const int rokKs = qv::DaneHosta().rokKsiegowy;
  // Runs from the newest year to the oldest, which relies on dostepneLata giving the years in
  // ascending order.
  for (int r = lata.back(); r >= lata.front(); --r) {
    qv::RokZapytan rokZapytan(r);
    // IMPORT is queried without a year, so it is searched once, in the pass for the booking year.
    if (r == rokKs && qv::XQLEXISTS("FROM IMPORT WHERE UID={1}", u)) return true;
    for (const char* t : {"DZIENNIK", "WPISY", "OBROTYD"})
      if (qv::XQLEXISTS(std::string("FROM ") + t + " WHERE ROK={1} AND UID={2}", r, u)) return true;
  }
  return false;
}

bool DurazodKsiegowe::istniejeKsef(std::string_view ksef, std::vector<std::string>* miejsca) {
  auto lata = DaneRoczne::dostepneLata();
  if (lata.empty()) return false;
  std::string k = qv::FILL(ksef, 36);
  int rokKs = qv::DaneHosta().rokKsiegowy;
  // Returns true so that a hit can be recorded and answered in one statement. A place already in
  // the caller's list is not added twice, so one list can serve several calls.
  auto dodaj = [&](std::string m) {
    if (miejsca && std::find(miejsca->begin(), miejsca->end(), m) == miejsca->end()) miejsca->push_back(std::move(m));
    return true;
  };
  // Goes back no further than the year before the booking year: with data up to 2025 and booking
  // year 2024 it looks at 2025, 2024 and 2023. The first hit ends the search, so one call adds at
  // most one place.
  for (int r = lata.back(); r >= rokKs - 1; --r) {
    qv::RokZapytan rokZapytan(r);
    std::string rok = std::to_string(r);
    if (r == rokKs && qv::XQLEXISTS("FROM IMPORT WHERE KSEF_REF={1}", k)) return dodaj("W importowanych dokumentach.");
    if (qv::XQLEXISTS("FROM DZIENNIK WHERE ROK={1} AND KSEF_REF={2}", r, k))
      return dodaj("W zaksięgowanych dokumentach w roku " + rok + ".");
    if (qv::XQLEXISTS("FROM WPISY WHERE ROK={1} AND KSEF_REF={2}", r, k))
      return dodaj("W wprowadzonych dokumentach w roku " + rok + ".");
    if (qv::XQLEXISTS("FROM OBROTYD WHERE ROK={1} AND KSEF_REF={2}", r, k))
      return dodaj("W dokumentach magazynowych w roku " + rok + ".");
  }
  return false;
}

}  // namespace vivevodo
