#pragma once
// The firm's partners (Wspolnik), table WSPOLNIK of the year folder: one partner's data read
// from a record into an object, the identity reported to the social-insurance institution,
// the taxation form, the partner identifier and the look-up by it; the partner's share on a
// day from the month's start share and its changes, the December stock-taking setting, and
// the exemption periods that travel as an XML text.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lib/Eksport.h"
#include "platform/core/Data.h"
#include "platform/core/Liczba.h"

namespace vivevodo {

// NIP without hyphens and blanks, PESEL, "SURNAME FIRST NAME" without Polish letters.
struct VIVEVODO_API IdentyfikatorWspolnika {
  std::string nip;
  std::string pesel;
  std::string nazwa;
  friend bool operator==(const IdentyfikatorWspolnika&, const IdentyfikatorWspolnika&) = default;
};

// One change of a share within a month: the day and the new share.
struct VIVEVODO_API ZmianaUdzialu {
  int dzien = 0;
  qv::Data data;  // the day's date, when asked for
  qv::Liczba udzial;
  friend bool operator==(const ZmianaUdzialu&, const ZmianaUdzialu&) = default;
};

struct VIVEVODO_API OkresZwolnienia {
  std::string powod;  // "L4" or "Inny"
  qv::Data od;
  qv::Data doDnia;
  int kod = 0;
  friend bool operator==(const OkresZwolnienia&, const OkresZwolnienia&) = default;
};

class VIVEVODO_API Wspolnik {
 public:
  std::string imie;
  std::string nazwisko;
  qv::Data dataUrodzenia;
  std::string kodTytuluUbezpieczen;
  std::string nip;
  std::string pesel;
  std::string zusPesel;
  qv::Liczba zusTypIdentyfikatora;
  std::string zusIdentyfikator;
  std::string urzadSkarbowy;
  std::string ulica;
  std::string nrDomu;
  std::string nrLokalu;
  std::string kod;
  std::string miejscowosc;
  bool lUlgaDlaPracujacychSeniorow = false;
  bool lUlgaDlaRodzin4plus = false;
  bool lUlgaNaPowrot = false;
  std::string mikroRachunek;
  std::string numerRachunkuSkladkowego;
  qv::Liczba podOkres;

  Wspolnik& init();
  // Every field from the current record of the partner table.
  Wspolnik& wczytaj();
  std::string _ZusTypIdentyfikatora() const;
  std::string _ZusIdentyfikator() const;

  // ---- the current record
  static std::string Z_NAZWISKO();
  static std::string Z_IMIE();
  static std::string Z_PESEL();
  static std::string Z_RDOK();
  static std::string Z_DOKUMENT();
  static std::string D1FORMA();
  static std::string D2FORMA();
  static IdentyfikatorWspolnika IdentyfikatorWspolnikaRekordu();

  // Opens the partner table of the folder and year (the current firm's by default) on the
  // partner; with `jedyny`, a table of one partner gives that one whatever its identifier.
  // True: the table is open, current and on the record, the caller closes it.
  static bool otworzZbiorWspolnikaPoIdentyfikatorze(const std::string& katalog, std::optional<int> rok,
                                                     const IdentyfikatorWspolnika& id, bool jedyny = false);
  static std::optional<int> znajdzNumerWspolnikaPoIdentyfikatorze(const std::string& katalog, std::optional<int> rok,
                                                                  const IdentyfikatorWspolnika& id, bool jedyny = false);

  // ---- shares
  // "15=40;20=60": with 'N' the days, with 'D' their dates in the month of the booking year;
  // any other kind gives nothing. Pieces that are not one day=share pair are left out.
  static std::vector<ZmianaUdzialu> ParsujZmiany(std::string_view zmiany, char rodzaj = 'N', int miesiac = 0);
  static std::vector<std::string> przeczytajZmianyZDBDoTablicy();
  // The share on the day: the month's start share, changed by every change dated on or
  // before the day, taken in the order of their days whatever order they are written in.
  static qv::Liczba udzialNaDzien(const qv::Data& dzien, std::string_view zmiany, const qv::Liczba& udzialPoczatkowy);
  static qv::Liczba maksymalnyUdzial(std::string_view zmiany, const qv::Liczba& udzialPoczatkowy);
  static int liczbaWspolnikow();
  static bool wPodatkuDochodowymUwzgledniajInwentaryzacjeKoncowaGrudnia(std::optional<bool> nowa = std::nullopt);
  static bool wPodatkuDochodowymUwzgledniajInwentaryzacjeKoncowaGrudniaDostepne();

  // ---- exemption periods: ISO dates in the XML; reading also takes day-first dates.
  static std::vector<OkresZwolnienia> okresyZwolnieniaZXML(std::string_view xml);
  static std::string okresyZwolnieniaDoXML(const std::vector<OkresZwolnienia>& okresy);
  static std::string powodOkresuZwolnieniaPelen(std::string_view powod);
};

}  // namespace vivevodo
