#pragma once
// The official receipt (UPO) as the gateway returns it: UTF-8 XML whose element
// "Potwierdzenie" carries the reference number and the digests of the document received.
// It is parsed as the document it is and read by XPath; nothing is cut out of the text at
// fixed places.
//
// A receipt confirms a sending only when it names the reference number of that sending and
// its digest of the document received (SkrotZlozonejStruktury, the MD5 of the bytes as
// received) is the digest of the document the program sent.

#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "edecl/wysylka/PodpisXades.h"
#include "edecl/EDeklaracjaWysylka.h"
#include "edecl/wysylka/StanWysylki.h"

namespace qv {

class PotwierdzenieUPO {
 public:
  static PotwierdzenieUPO Czytaj(std::string_view upo);

  // The element "Potwierdzenie" was found.
  bool czytelne() const { return czytelne_; }
  // The text of the element's child of that name, "" when there is none.
  std::string Pole(const std::string& nazwa) const;
  std::string NumerReferencyjny() const;
  // SkrotZlozonejStruktury without one surrounding pair of square brackets.
  std::string SkrotZlozonejStruktury() const;
  // The first character of the attribute wersjaSchemy ("6" for version "6-0"); "6" for an
  // empty text.
  std::string WersjaSchemy() const { return wersja_; }
  // The receipt's own signing time (xades:SigningTime), "" when it carries none.
  std::string CzasPodpisu() const { return czasPodpisu_; }
  // "Przyjeto" is true (xsd:boolean: "true" or "1"). A receipt that says false, or says
  // nothing, is the gateway's refusal of the document, however well it is signed.
  bool Przyjeto() const;
  // The texts of every "Blad" element, in their order: why the document was not taken.
  const std::vector<std::string>& Bledy() const { return bledy_; }
  // The element "Potwierdzenie" against the gateway's schema of receipts (UPO_6_0.xsd in the
  // schema folder): "" when it conforms, otherwise why not; nullopt when no check can be made
  // (the schema is not installed).
  std::optional<std::string> BladSchematu() const;
  // The receipt's own time: its signing time, else the time the document arrived
  // (DataWplyniecia); nullopt when it gives neither.
  std::optional<std::time_t> CzasWlasny() const;

 private:
  bool czytelne_ = false;
  std::string element_;  // "Potwierdzenie" alone, as a document of its own
  std::map<std::string, std::string> pola_;
  std::vector<std::string> bledy_;
  std::string wersja_ = "6";
  std::string czasPodpisu_;
};

// What a receipt whose signature does not hold is stored and shown with.
inline constexpr const char* kUpoBezPodpisu = "UPO bez ważnego podpisu";
// What a receipt whose signer's issuer was not judged (no trusted issuer named) is said with,
// wherever it is said: the state, the notice, the printout's head.
inline constexpr const char* kWystawcyNieSprawdzono = "wystawcy certyfikatu nie sprawdzono";
// What an intact receipt is said with whose signer's issuer cannot be judged now (the issuer
// file named is gone or does not hold it) and no sound verdict of its arrival says otherwise.
inline constexpr const char* kWystawcyNieMoznaSprawdzic = "wystawcy nie można teraz sprawdzić";

// "Now" for the receipts' judgment (a receipt judged as it arrives, one that gives no time of its
// own, the moment a verdict is reached): the system's clock, or the one UstawZegarUPO set
// (nullptr: the system's again), so that a test of a certificate run out since needs no waiting
// and depends on no machine's speed.
std::time_t TerazDlaUPO();
void UstawZegarUPO(std::time_t (*zegar)());

// An xsd:dateTime ("2025-04-30T10:00:01Z"; fractions and a zone offset allowed, none taken as
// UTC) as seconds since 1970; nullopt when it is not one.
std::optional<std::time_t> CzasXsd(std::string_view tekst);
// "RRRR-MM-DDTGG:MM:SSZ", and the same as the program shows it ("DD.MM.RRRR GG:MM:SS UTC").
std::string CzasUtc(std::time_t t);
std::string CzasDoPokazania(std::string_view czasUtc);

// The digest of a document as the receipt quotes it: MD5 of the bytes, upper-case hex.
std::string SkrotMD5(std::string_view bajty);

// The one rule for the receipt's digest: SkrotZlozonejStruktury (one pair of brackets round it
// allowed) is the MD5 of the bytes sent, as 32 hex digits, in either case. No other form (the
// MD5 in Base64, a text that merely contains it) confirms anything.
bool SkrotZgodny(std::string_view skrotZUpo, std::string_view skrotMD5);

// Removes one leading "[" and one trailing "]", each when present.
std::string BezNawiasow(std::string s);

enum class ZgodnoscUPO {
  Zgodne,       // reference number and digest are those of the sending
  InnyNumer,    // the digest matches, the reference number is another one (a duplicate sent)
  BezNumeru,    // the digest matches, but the receipt names no reference number (or one longer
                // than the gateway gives): it is no receipt of this sending
  InnySkrot,    // the digest is not that of the document sent (or is missing)
  Nieczytelne,  // no "Potwierdzenie" element
};

// Compares the receipt with the sending: the stored reference number and the document bytes
// as sent (the decoded signed document).
ZgodnoscUPO SprawdzUPO(const PotwierdzenieUPO& upo, std::string_view numerReferencyjny, std::string_view wyslane);
// The same against the stored digest of the document sent (MD5, hex), for a record that no
// longer holds the document itself; an empty digest confirms nothing.
ZgodnoscUPO SprawdzUPOSkrotem(const PotwierdzenieUPO& upo, std::string_view numerReferencyjny, std::string_view skrotMD5);

// What a receipt means for the sending it came for, by the one rule the request, the window
// and the printout share. It confirms only when its signature holds (with its signer judged
// against the trusted issuers, when they are named), it quotes the digest of the document sent
// under the sending's number (another number: a duplicate, confirmed all the same) and it says
// Przyjeto true. One that says false is the gateway's refusal with its Blad texts.
struct OcenaUPO {
  PotwierdzenieUPO upo;
  WeryfikacjaUPO podpis;
  ZgodnoscUPO zgodnosc = ZgodnoscUPO::Nieczytelne;
  // The state it gives the sending: 4 confirmed, 3 refused by the gateway, or 2 (sent, not
  // confirmed) when it is not a valid receipt of this sending (unsigned, of another document,
  // unreadable or not valid against the receipts' schema, Przyjeto missing among them).
  int stan = kWyslana;
  // Why it does not confirm, in Polish; "" when it does.
  std::string powod;
  // What was checked, in words, and the moment the certificates were judged at.
  std::string sprawdzono;
  std::time_t czasWeryfikacji = 0;
};
// `skrotMD5`: the digest of the document sent (empty when not known: only the signature,
// the schema and Przyjeto are judged, as in a printout of the receipt alone). `czas`: the
// moment the signer's certificates are judged at (none: now).
OcenaUPO OcenUPO(std::string_view upo, std::string_view numerReferencyjny, std::string_view skrotMD5,
                 const std::filesystem::path& wystawcy, std::optional<std::time_t> czas = std::nullopt);

// The verdict as the record keeps it with the receipt, reached at `czasOceny` under the
// record's reference number `numer`.
OcenaUPOZachowana ZachowajOcene(const OcenaUPO& o, std::string_view upo, const std::filesystem::path& wystawcy,
                                std::time_t czasOceny, std::string_view numer);
// The signature as the kept verdict describes it (for OpisPodpisuUPO).
WeryfikacjaUPO PodpisZOceny(const OcenaUPOZachowana& o);

// What this program itself recorded when a receipt arrived, kept in the user's own data folder
// (CzynnosciProgramu, kind "UPO", keyed by the SHA-256 of the receipt's bytes), where no set file
// can write: the only word on the receipt's signer's issuer and the certificate's validity at
// arrival that the program takes besides the receipt itself and the issuer file named now. A set
// file's kept verdict (OcenaUPOZachowana in the record) may lower what a receipt shows, never
// raise it. Recorded for every receipt that arrives; `uwaga` says why it could not be (""
// else, or what the user should hear of the record itself). A recording that fails is remembered
// for the rest of the run, so that the window right after the sending gives its reason.
bool ZapiszPrzybycieUPO(std::string_view upo, const OcenaUPOZachowana& ocena, std::string* uwaga = nullptr);
// The verdict recorded at the receipt's arrival (only the fields the record keeps: nStan,
// nPodpis, the signer, the issuer file and its digest, the times, cNumer, cSprawdzono, and the
// words cBladPodpisu and cPowod where the entry keeps them); nullopt when this program did not
// record one for this user, its record cannot be used or the entry is damaged, or the recording
// failed in this run (then `uwaga` says why, in words that follow "cannot be confirmed here:").
std::optional<OcenaUPOZachowana> PrzybycieUPO(std::string_view upo, std::string* uwaga = nullptr);

// What the window, the list and the printouts show of a stored receipt. It is judged again
// every time from its own content, at its own time (CzasWlasny; else the moment of arrival this
// program recorded; else now): its signature's integrity, its signer's certificate's validity
// then, its reference number and digest against the record's, its schema and Przyjeto. The
// signer's issuer is trusted only where the issuer file named now vouches for it, or where this
// program recorded at the receipt's arrival that the file named then did (PrzybycieUPO), which
// counts only where that file is not the one named now, unchanged (an entry saying so is damage).
// What the program recorded then lowers what the receipt shows now, never the other way. A file
// named now that is read and does not trust the signer makes the receipt no confirmation, unless
// that record vouches for it; "cannot be judged now" (kWystawcyNieMoznaSprawdzic) is said only
// where the file is missing or holds no certificate. A receipt naming another reference number
// confirms only where that record says it was taken under the record's number (a duplicate the
// user kept the first number for). A verdict the set file keeps (for this very receipt, sound)
// may lower what that shows, never raise it. With `ponownie` a later check of the signature
// that finds otherwise is said beside the recorded verdict.
struct WidokUPO {
  PotwierdzenieUPO upo;
  OcenaUPOZachowana ocena;
  bool zachowana = false;   // the set file keeps a sound verdict of this receipt
  bool przybycie = false;   // this program recorded the receipt's arrival for this user
  // Why this program's record gives nothing for this receipt, in words that follow "cannot be
  // confirmed here:" (the record cannot be used, its entry is damaged, or the arrival could not
  // be recorded); "" else.
  std::string uwagaZapisu;
  // The set keeps a sound verdict, but of other bytes: this receipt was changed or damaged.
  bool ocenaInnegoUpo = false;
  std::string ponowne;      // the later check's words when it finds otherwise; "" else
  std::string uszkodzenie;  // why the verdict the record held was set aside; "" none
};
WidokUPO PokazOcene(std::string_view upo, const OcenaUPOZachowana& zachowana, std::string_view numerReferencyjny,
                    std::string_view skrotMD5, const std::filesystem::path& wystawcy, bool ponownie);
// How far the signer's issuer was judged, in the words the state, the list and the printout
// share: "" for a signer of a trusted issuer (or a signature that is not valid),
// kWystawcyNieSprawdzono while none is named, kWystawcyNieMoznaSprawdzic when it cannot be now.
std::string OpisWystawcy(const OcenaUPOZachowana& o);

// A record's receipt as the window, the list and both printouts show it: the receipt's verdict
// (PokazOcene) and the state the record is shown in. A record that says confirmed (state 4)
// without a receipt that confirms is shown as not confirmed, with the contradiction named.
struct WidokRekorduUPO {
  std::optional<WidokUPO> widok;  // none: the record holds no receipt
  int stan = 0;                   // the state shown
  std::string sprzecznosc;        // the record's state against its receipt, in words; "" none
};
WidokRekorduUPO PokazRekord(const EDeklaracjaWysylka& r, const std::filesystem::path& wystawcy);
// The same from the receipt's verdict already reached for this record (PokazOcene with the
// record's receipt, kept verdict, number and digest, as a printout of it reaches it).
WidokRekorduUPO PokazRekord(const EDeklaracjaWysylka& r, std::optional<WidokUPO> widok);
// The contradiction of a record in state `stanRekordu` with its receipt's verdict (none: no
// receipt), in words; "" when there is none.
std::string SprzecznoscStanu(int stanRekordu, const WidokUPO* widok);

// The description's own part (WlasnyOpis) is the program's verdict on a receipt, in the words
// the receipt check gives (OcenaUPO::powod), not the gateway's answer.
bool SlowaOcenyUPO(std::string_view opis);

// When, against what and how far the receipt was judged, as one paragraph.
std::string OpisOceny(const WidokUPO& w);

}  // namespace qv
