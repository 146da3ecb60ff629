#pragma once
// What the sales and goods classes need of the host program: the numbering classes of its
// sequences, its options editor, its internet-shop goods list and the few settings it keeps
// in public variables. The host installs the hooks when it starts; a hook called while not
// installed is an internal fault (qv::Hak), never a silent answer. One part of the public state.

#include <string>

#include "lib/Eksport.h"
#include "platform/core/Hak.h"
#include "platform/core/Liczba.h"

namespace vivevodo {

// The sequences whose numbers a continuity check asks about (the host's numbering classes).
enum class CiagNumeracji { Faktur, FakturRR, Paragonow, Rachunkow };

struct VIVEVODO_API HostSprzedazy {
  // <sequence>:wolny(year, symbol, month, number, third member): true when no document uses
  // that number of the sequence.
  qv::Hak<bool(CiagNumeracji, int, const std::string&, int, long long, const std::string&)> wolny{
      "HostSprzedazy.wolny"};
  // OknoEdycjiOpcji:Stworz(page): the options editor opened on a page.
  qv::Hak<void(const std::string&)> otworzOpcje{"HostSprzedazy.otworzOpcje"};
  // KartotekaTowarowInternetowychZmien:zmienStanAutomatycznie(warehouse, index, EAN-13, the
  // record's flag, stock available).
  qv::Hak<void(const std::string&, const std::string&, const std::string&, bool, const qv::Liczba&)>
      zmienStanAutomatycznie{"HostSprzedazy.zmienStanAutomatycznie"};
  // zmienCeneAutomatycznie and zmienCene2Automatycznie (warehouse, index, EAN-13, the record's
  // flag, gross price, VAT rate code): the first or the second price of a goods record.
  qv::Hak<void(const std::string&, const std::string&, const std::string&, bool, const qv::Liczba&, int)>
      zmienCeneAutomatycznie{"HostSprzedazy.zmienCeneAutomatycznie"};
  qv::Hak<void(const std::string&, const std::string&, const std::string&, bool, const qv::Liczba&, int)>
      zmienCene2Automatycznie{"HostSprzedazy.zmienCene2Automatycznie"};

  // GOkno:Aktualizuj(): the main window refreshes itself (after the current warehouse changed).
  qv::Hak<void()> aktualizujOkno{"HostSprzedazy.aktualizujOkno"};
  // KartotekaTowarow():new, then its browser's idzDoPozycji(record): the host's goods list
  // opened and put on the goods record (where it opened, when the list cannot be found).
  qv::Hak<void(int)> pokazKartotekeTowarow{"HostSprzedazy.pokazKartotekeTowarow"};

  // The host's current warehouse: cDomyslnyMagazyn, cDomyslnyMagazynNazwa, nDomyslnyMagazynTyp.
  std::string cDomyslnyMagazyn;
  std::string cDomyslnyMagazynNazwa;
  long long nDomyslnyMagazynTyp = 0;

  // oUstawieniaFirmy:KTISST: stock is passed to the internet shop when not blank.
  std::string KTISST;
  // oUstawieniaFirmy:KTISCN: prices are passed to the internet shop when not blank.
  std::string KTISCN;
  // oFirma:CzyWVAT: the firm is a VAT payer.
  bool CzyWVAT = true;
};

VIVEVODO_API HostSprzedazy& HostSprzed();

}  // namespace vivevodo
