#pragma once
// The operations of the e-declaration window on the current e-declaration, headless: signing
// (qualified signature, authorisation data, import and saving of signed files), sending,
// the receipt (UPO) request and check, and the manual changes of the sending state. The
// windows (PlanEDeklaracjiOkno and its dialogs) only collect the user's choices and call
// these; every message goes through the message-box interface.
//
// Calls into components that may fail at run time (signing, the gateway client, the log)
// run inside a trap: an exception becomes a failure notice and the record keeps what it
// held before, since every result is committed to the record in one step.

#include <atomic>
#include <filesystem>
#include <string_view>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "edecl/wysylka/DaneAutoryzujace.h"
#include "edecl/wysylka/PodpisXades.h"
#include "edecl/wysylka/PotwierdzenieUPO.h"
#include "edecl/wysylka/ZestawienieEDeklaracji.h"
#include "platform/net/Portalis.h"
#include "platform/net/UstawieniaBramki.h"

namespace qv {

class EDeklaracja;
class EDeklaracjaWysylka;

// Where the record of a sent e-declaration holds a document that is not the one the set's return
// builds now (the forms changed since, or another sending's record was placed in the set), the
// words the window and the printout say it with: the confirmation is of the document as signed.
// "" where they are the same, or where it cannot be told (a record never sent, no document).
std::string DokumentInnyNizZestaw(const EDeklaracja& e);
// Whether the gateway took `dokument` (a return's document as the set builds it now) as it
// stands. The gateway issues a receipt only for a document it accepted, and its acceptance
// includes the check against the same official schema; so the receipt vouches for the document
// where the program trusts it fully and it is bound to these very bytes: the record is
// "Potwierdzona" as the window and the printouts show it (PokazRekord: the receipt's signature
// and its signer's issuer checked, now or at its arrival as this program recorded it, its
// number and its digest those of the sending), the record holds the signed bytes whose digest
// the receipt quotes, and those bytes without their signature are `dokument`. A receipt whose
// issuer was not judged, a record that keeps only the digest (a signature with authorisation
// data), or a document the forms now build otherwise vouch for nothing.
// `werdykt` gives the record's verdict (PokazRekord, or the one a printout of its receipt reached).
bool DokumentPrzyjetyWedlugUPO(const EDeklaracjaWysylka& r, std::string_view dokument,
                               const std::function<WidokRekorduUPO()>& werdykt);

struct UstawieniaPlanu {
  UstawieniaBramki bramka;
  // KatalogProgramu: the sending log is kept in its folder "Raporty".
  std::filesystem::path katalogProgramu;
  // The key of the qualified signature: the window asks for a PKCS#12 file and its password,
  // or a card or token and its PIN. Nothing (or not installed): the user cancelled, nothing
  // is signed.
  std::function<std::optional<KluczPodpisu>()> wybierzKlucz;
  // With the diagnostics switch on: the gateway to send to, 0 production, 1 test, -1
  // cancelled. Not installed, or without the switch: the environment the settings name.
  std::function<int()> wybierzSrodowisko;
  // The gateway client of one action (tests count or replace it).
  std::function<std::unique_ptr<Portalis>(const UstawieniaBramki&)> nowyKlient;
  // The trusted certificates (a PEM file or a folder) that the certificates of imported
  // signed files must chain to; empty: the system's (kZaufaneSystemu).
  std::filesystem::path zaufaneCA;
  // PobierzKwote for the NIP in the dialog (KwotaAutoryzacji); not installed: 0.
  std::function<Liczba(const std::string& nip)> pobierzKwote;
  // Runs one gateway call (the sending, the UPO request) under the waiting window, so that
  // the user sees the program at work while the gateway takes its time (up to the time-out of
  // the settings); an exception of the call reaches the caller. The window's "Przerwij" sets
  // `przerwij`, which the gateway client reads to end the call. Not installed: the call runs
  // as it is.
  std::function<void(const std::string& tekst, const std::function<void()>& praca, std::atomic<bool>* przerwij)> czekaj;
  // The web site named in the description of a rejected signature.
  std::string adresInformacji = "https://www.podatki.gov.pl/e-deklaracje/";
};

// What the sending window shows (OknoWysylkiUstawWynik).
struct StanOknaWysylki {
  std::string stan;
  std::string kod;
  std::string refId;
  std::string url;
  std::string opis;
  std::string skrot;
  // A mark beside the digest, always with its words: the receipt's digest is not that of the
  // document sent, the receipt's signature does not hold (or its signer is refused), or it
  // says the document was not taken.
  bool ostrzezenie = false;
  std::string ostrzezenieTekst;
};

enum class WynikZapisuPliku { Zapisano, WybierzPonownie, Blad, Odmowa };

class PlanEDeklaracji {
 public:
  PlanEDeklaracji(std::shared_ptr<ZestawienieEDeklaracji> zestawienie, UstawieniaPlanu ustawienia);

  // The marked row of the list, counted from 0 (nothing: no row marked).
  void Zaznacz(std::optional<std::size_t> wiersz) { wiersz_ = wiersz; }
  std::optional<std::size_t> Zaznaczony() const { return wiersz_; }
  bool WybierzBiezacaEDeklaracje();
  EDeklaracja* oWybranaEDeklaracja() const { return wybrana_.get(); }

  // --- the window's own operations -------------------------------------------------------
  void stworzEDeklaracje();
  void StworzEDeklaracjeWszystkie();
  // Opening the window: builds all e-declarations of a set that has none (with its notice),
  // or finds the changed and new forms (with their notice). Returns whether they were just
  // built; `zmiana` gets the change code (0 nothing found).
  bool PrzygotujOtwarcie(int* zmiana = nullptr);
  // pokazUwagiJezeliSa: the remarks of the first e-declaration that has any.
  void pokazUwagiJezeliSa();
  bool CzyMoznaWyslac();
  // Caption of the multi-function button for the current state.
  std::string PodpisPrzyciskuWielofunkcyjnego();

  // --- signing ---------------------------------------------------------------------------
  // "qualified" or "external".
  void podpiszPodpisem(const std::string& cTryb = "qualified");
  void PorazkaPodpisywania();
  // Before the authorisation-data dialog opens: false when it must not (state, refused
  // re-signing).
  bool MoznaOtworzycPodpisDanymi();
  // The fields the dialog starts with: the identifier in the field of its kind (the PESEL
  // never in the NIP field), no amount (the caller looks it up with PobierzKwote; none found,
  // the user must enter it).
  DaneAutoryzujace DanePoczatkowe();
  bool PodpiszDanymi(const DaneAutoryzujace& dane, const std::function<void()>& bZrob = {});
  // After signing: whether to go on to the sending window (asks when the state is 1).
  bool ZaproponujWysylke();
  WynikZapisuPliku zapiszPodpisana(std::filesystem::path plik);
  // A signed document from a file, accepted only when it is this e-declaration and its
  // signature (when it has one) verifies.
  bool importujPodpisana(const std::filesystem::path& plik);

  // --- sending and the receipt -----------------------------------------------------------
  std::string UstalAdresWysylki();
  void wyslij();
  void sprawdz(int oczekiwanie = 0);
  std::string pobierzUpoHash();
  static std::string obliczHash(std::string_view dokument);
  StanOknaWysylki OknoWysylkiUstawWynik();
  // The state the list of e-declarations shows for this one: the record's state, with the
  // verdict on its receipt that the sending window shows ("" for a record never signed).
  std::string StatusDoListy(const EDeklaracja& e) const;

  // --- manual state ----------------------------------------------------------------------
  void zmienStanWyslania();
  // Whether the reference-number dialog opens: an e-declaration is chosen (the question comes
  // once the number is typed).
  bool zmienNumerReferencyjny();
  // True when stored (the dialog closes); false leaves the dialog open.
  bool zmienNumerReferencyjnyNa(const std::string& cNumer);

  const UstawieniaPlanu& ustawienia() const { return u_; }

 private:
  // Before the chosen e-declaration is signed: what the set says its figures leave out, a
  // field that holds characters nobody sees, or the replacement character (a character the set
  // file held malformed), is named, and the user decides (no by default).
  bool podpisacMimoZnakowZastepczych();
  std::string Nazwa() const;
  // The verdict on a receipt just arrived, recorded by the program in the user's own data folder
  // (ZapiszPrzybycieUPO); a record that cannot be written is said.
  void ZapiszPrzybycie(const EDeklaracjaWysylka& nowy);
  EDeklaracjaWysylka& Rekord();
  void Odswiez();
  std::unique_ptr<Portalis> Klient();
  void Czekaj(const std::string& tekst, const std::function<void()>& praca, std::atomic<bool>* przerwij);

  std::shared_ptr<ZestawienieEDeklaracji> z_;
  UstawieniaPlanu u_;
  std::optional<std::size_t> wiersz_;
  std::shared_ptr<EDeklaracja> wybrana_;
};

}  // namespace qv
