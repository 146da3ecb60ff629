#pragma once
// The host's public variables that the library's business classes read, beyond the data
// folders and the booking year of the table layer (qv::DaneHosta): the company settings
// (oUstawieniaFirmy), the company (oFirma), the options (Opcje), the lump-sum switch (Ryczalt)
// and the decimals of warehouse prices (MagazynIMPP). The host fills them before it uses the
// library; a member the host has not declared stays absent. One part of the public state.

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lib/Eksport.h"
#include "platform/core/Data.h"
#include "platform/core/Liczba.h"
#include "platform/settings/OpcjeRdzenia.h"

namespace vivevodo {

// The members of oUstawieniaFirmy the library reads; a text member counts as set when it is
// not blank.
struct VIVEVODO_API UstawieniaFirmy {
  bool REJVBRT = false;    // the gross amount of a VAT-register document is net + VAT
  std::string KSEF;        // the company works with the national e-invoice system
  qv::Data KSEF_DATA;      // from which day it must
  std::string PZNWEAN;     // an e-invoice line finds goods by EAN code,
  std::string PZNWIND;     // by index,
  std::string PZNWNAZ;     // by name
  bool PKPIR_UKW = false;  // no rate remark in the book's remarks
  std::string KAUCJA;      // returnable deposits are charged
  std::string TNLLPP;      // the payment calendars reach back 5 years plus this many
  std::string T_ROZL_TYP;  // a calendar takes a book record by its own settlement type only
  bool TNKPUT = false;     // the invoice receivables calendar leaves out what is not yet due
  std::string PNIDAKJN;    // a document's own contractor fields answer only when not all empty
  int DW_PREFIKS = 0;      // full internal-evidence numbers: 0 "DW ", 1 "Dowód wewnętrzny nr "
  qv::Data ZAMK_DATA;      // the books are closed up to this day (included); empty: nothing closed
  // The criteria of duplicate detection, each on when not blank.
  std::string DUPL_KSEF, DUPL_NUM, DUPL_NUMD, DUPL_SKR, DUPL_NIP, DUPL_PNPN, DUPL_DD, DUPL_WA;
};

struct VIVEVODO_API WspolnikFirmy {
  std::string pesel;
  std::string nazwisko;
  std::string imie;
};

// The members of oFirma the library reads.
struct VIVEVODO_API FirmaHosta {
  std::string nip;
  bool gospodarkaMagazynowa = false;
  std::vector<WspolnikFirmy> aWspolnik;
  // The VAT that the buyer accounts for stays part of a settlement, for documents dated up to
  // the day given.
  bool vatPodlegaRozrachunkowi = false;
  qv::Data vatPodlegaRozrachunkowiDoDnia;
  // The number of sales representatives; absent: the firm has none.
  std::optional<int> iloscPrzedstawicieli;
  // How the firm keeps its books, and its number of partners.
  bool kartaPodatkowa = false;
  bool ryczalt = false;
  bool pkpir = false;
  int IloscWspolnikow = 0;
  // What the accounting documents read of the firm.
  bool CzyWVAT = false;         // a VAT payer now
  bool CzyWVATWogole = false;   // a VAT payer at all
  std::array<std::string, 12> MetodaKasowa{};                        // "T": cash-method VAT that month
  std::array<std::string, 12> MetodaKasowaNaPodstawieRozrachunkow{};  // "T": on the basis of settlements
  int rodzajPKPiR = 1;          // PobierzRodzajPKPiR: the kind of the book, 1 to 4
  int dataUzyskaniaPrzychodu = 1;  // 0 the event date, 1 the document date, 2 the booking date
  int dataSprzedazy = 0;           // a missing sale date: 0 the sale date, 1 the event date
  bool KPiRwedlugDatyDokumentu = false;           // costs booked by document date
  bool KPiRwedlugDatyDokumentuWczesniej = false;  // and so in earlier years
  bool powrotNaPkpir = false;   // the lump-sum firm went back to the book
  bool ewidencjaPrzychoduNaPotrzebyNajmuPrywatnego = false;  // a revenue register for private rental
  bool ksiegowanieAutomatyczne = false;  // automatic posting
  bool rozrachunkiAutomatyczne = false;  // automatic settlement
  // ZAWIESZONA: the months of the booking year in which the activity was suspended; all false:
  // the firm has no suspended month.
  std::array<bool, 12> ZAWIESZONA{};
};

struct VIVEVODO_API ZmienneHosta {
  std::optional<UstawieniaFirmy> oUstawieniaFirmy;
  std::optional<FirmaHosta> oFirma;
  // The host's options object; the core library's defaults while the host has set none.
  std::shared_ptr<const qv::OpcjeRdzenia> Opcje;
  bool Ryczalt = false;
  int MagazynIMPP = 2;
  // The short names of the special contractors; empty: the host has none.
  std::string cKontrahentIncydentalny;
  std::string cKontrahentAnonimowy;
  std::string cKontrahentBrak;
  // The option of the payment calendars; "nie" keeps unbooked warehouse documents out.
  std::string RozrachunkiTerminarzUwzgledniajNiezaksiegowaneDokumentyMagazynowe;
  // The host's VAT register class (EwidencjaVat), its method `metoda` for a document date;
  // absent while the host has not registered the class.
  std::function<int(const qv::Data&)> EwidencjaVatMetoda;
  // The suite's settings file Ustawienia.ini; empty: the one in the program's settings folder.
  std::filesystem::path plikUstawien;
  // The host's classes that the accounting documents name; absent while the host has not
  // registered them. EwidencjaVat's rokVat and miesiacVat of the current document on one side
  // ('Z' purchase, 'S' sales); EwidencjaPrzychodow's przychodZaOkres (first day, last day, 0 and
  // the two options); the year's revenue of DochodRocznyObliczenia (nPrzychod after przygotuj).
  std::function<std::pair<int, int>(char strona)> EwidencjaVatOkres;
  std::function<qv::Liczba(const qv::Data&, const qv::Data&, int, bool, bool)> EwidencjaPrzychodowPrzychodZaOkres;
  std::function<qv::Liczba(int rok)> DochodRocznyPrzychod;
  // What deleting and editing an accounting document needs of the host and its core library:
  // the network critical section (wejdz true: this workstation holds it), the question with
  // the check box "dla wszystkich kolejnych dokumentów" (the answer, and whether it was ticked),
  // EdycjaWpisu's usunZalaczniki and PortalApi's usunDokument for the current document,
  // NumerDowoduWewnetrznego's parsuj (year, month, number; none when the text is no such
  // number), and the edit window of a document (title, work area, record, end block; false:
  // none was made).
  std::function<bool(std::string_view nazwa)> SekcjaSieciowaWejdz;
  std::function<void(std::string_view nazwa)> SekcjaSieciowaOpusc;
  std::function<std::pair<bool, bool>(std::string_view pytanie, std::string_view podpis)> PytanieZZapamietaniem;
  std::function<void()> EdycjaWpisuUsunZalaczniki;
  std::function<void()> PortalApiUsunDokument;
  std::function<std::optional<std::array<int, 3>>(std::string_view numer)> NumerDowoduWewnetrznegoParsuj;
  std::function<bool(std::string_view tytul, int obszar, int rekord, std::function<void()> naKoniec)> EdycjaDokumentu;
  // The options window on a named page (OKNOEDYCJIOPCJI:Stworz), the refresh of the main window
  // (GOkno:Aktualizuj) and the register window (PlanEwidencjiKsiegowych).
  std::function<void(std::string_view strona)> OknoEdycjiOpcji;
  std::function<void()> GOknoAktualizuj;
  std::function<void()> PlanEwidencjiKsiegowych;
  // The host's browse windows by class name (PlanWpisow, PlanDziennika, PlanDokumentowMagazynu,
  // PlanFaktur): each opens its window in the main window and moves it to the record.
  std::map<std::string, std::function<void(int rekord)>> Przegladarki;

  const qv::OpcjeRdzenia& opcje() const;
  std::filesystem::path ustawienia() const;
};

VIVEVODO_API ZmienneHosta& Host();

}  // namespace vivevodo
