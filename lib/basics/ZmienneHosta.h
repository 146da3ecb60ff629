#pragma once
// The host's public variables that the library's business classes read, beyond the data
// folders and the booking year of the table layer (qv::DaneHosta): the company settings
// (oUstawieniaFirmy), the company (oFirma), the options (Opcje), the lump-sum switch (Ryczalt)
// and the decimals of warehouse prices (MagazynIMPP). The host fills them before it uses the
// library; a member the host has not declared stays absent. One part of the public state.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lib/Eksport.h"
#include "platform/core/Data.h"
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

  const qv::OpcjeRdzenia& opcje() const;
  std::filesystem::path ustawienia() const;
};

VIVEVODO_API ZmienneHosta& Host();

}  // namespace vivevodo
