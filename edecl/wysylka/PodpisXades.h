#pragma once
// The qualified electronic signature of an e-declaration: an enveloped XAdES-BES signature
// (xmlsec1 on OpenSSL) as the gateway's profile asks: canonical XML 1.0, RSA-SHA256 and
// SHA-256 digests, the signer's certificate in KeyInfo and the qualifying properties
// (signing time, signing certificate) referenced from the signed info. The key and the
// certificate come from a PKCS#12 file or from a smart card or token (PKCS#11).
//
// Verification checks the signature value and both references, that the document
// reference covers the whole document (so nothing may be changed after signing), and that
// the signing-certificate property names the certificate that signed.

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// A key and its certificate on a smart card or token, reached through the card's own
// PKCS#11 module (with libp11, which gives OpenSSL a key whose private operations are the
// card's). The key never leaves the card: the card signs.
struct KluczTokena {
  std::filesystem::path modul;  // the PKCS#11 module of the card or token (a setting)
  std::string token;            // the token's label; empty: the only token there is
  std::string etykieta;         // the key's label; empty: any label
  std::string id;               // the key's id as hex digits ("01", "4a:3f"); empty: any id
  // (with neither a label nor an id the token must hold one key only).
  // Never written anywhere. Empty: only a reader with its own PIN pad can sign; the card
  // is never tried with an empty PIN.
  std::string pin;
};

struct KluczPodpisu {
  std::filesystem::path plikPkcs12;
  std::string haslo;  // never written anywhere
  // Set: the key and certificate are on a card or token; the file and password are unused.
  std::optional<KluczTokena> token = std::nullopt;
};

// Held while the process holds a password or PIN: no core image of the process is written
// (one would carry the secret to a file) and no other process of the user may attach to it;
// at the end the secret is overwritten and the process's previous state is restored.
class OchronaSekretu {
 public:
  explicit OchronaSekretu(std::optional<KluczPodpisu>& klucz);
  ~OchronaSekretu();
  OchronaSekretu(const OchronaSekretu&) = delete;
  OchronaSekretu& operator=(const OchronaSekretu&) = delete;

 private:
  std::optional<KluczPodpisu>& klucz_;
  int poprzednio_;
};

// What the user must see of the certificate before signing with it.
struct OpisCertyfikatuPodpisu {
  std::string podmiot;   // whom it was issued to (RFC 2253, UTF-8)
  std::string wystawca;  // who issued it
  std::string waznyOd, waznyDo;  // "DD.MM.RRRR GG:MM UTC"
  bool niewazny = false;         // now outside its validity
  // It carries the QCStatements extension, which a qualified certificate has; the gateway
  // takes a signature as qualified only with such a certificate.
  bool kwalifikowany = false;
};

// Why the key's PKCS#12 file cannot be read (it is not there, it is a folder, it may not be
// read), naming the file; nullopt when it can, or when the key is on a card or token. A path
// typed wrong is told as such, before any password is tried on it.
std::optional<std::string> BladPlikuKlucza(const KluczPodpisu& klucz);

// The certificate of the key (opening the key, as signing does: a card asks for its PIN), or
// nullopt with the reason in `blad`.
std::optional<OpisCertyfikatuPodpisu> CertyfikatPodpisu(const KluczPodpisu& klucz, std::string* blad = nullptr);

// The signed document (UTF-8 XML), or nullopt with the reason in `blad`.
std::optional<std::string> PodpiszXades(std::string_view dokument, const KluczPodpisu& klucz, std::string* blad = nullptr);

struct WynikWeryfikacji {
  // The document is what was signed, and the signer's certificate chains to a trusted one.
  bool poprawny = false;
  // The document is what was signed, whatever the certificate (`blad` then says that the
  // certificate is not trusted, when it is not).
  bool nienaruszony = false;
  std::string blad;
};

// The system's trusted certificates, which a signer's certificate chains to when no others are
// named.
inline constexpr const char* kZaufaneSystemu = "/etc/ssl/certs";

// The signer's certificate must chain to `zaufaneCA` (a PEM file of one or more certificates,
// or a folder of them as the system keeps its own; empty: kZaufaneSystemu). Only the signature
// forms of a whole signed declaration are accepted, and the check fetches and opens nothing the
// document names.
WynikWeryfikacji WeryfikujXades(std::string_view dokument, const std::filesystem::path& zaufaneCA = {});

// The check of an official receipt (UPO): the gateway signs it with an enveloping signature,
// ds:Signature being the root and the receipt its ds:Object. Intact when the signature value
// and every reference hold, one reference covers the object that holds the receipt's
// "Potwierdzenie" (the only one in the document), and the signer's certificate is the one in
// KeyInfo. The signer is then judged against `wystawcy`, the trusted issuers of the gateway's
// receipts (a PEM file, a setting): with none named the certificate's chain is not judged at
// all, and the receipt is said to be intact with its issuer unchecked, never plainly valid.
struct WeryfikacjaUPO {
  bool podpisany = false;  // it carries an XML signature
  // The signature holds and covers the receipt, and its signer is not refused: with trusted
  // issuers named its chain verifies against them, with none it was not judged.
  bool wazny = false;
  // The signer's chain verified against the trusted issuers (false while none are named).
  bool zaufany = false;
  std::optional<OpisCertyfikatuPodpisu> certyfikat;  // the signer's, when the signature holds
  std::string blad;        // why it is not valid, in Polish
};
// `czas`: the moment the signer's certificates are judged at (the receipt's own time when it is
// checked again later: a receipt outlives its signer's certificate); none: now.
WeryfikacjaUPO WeryfikujPodpisUPO(std::string_view upo, const std::filesystem::path& wystawcy = {},
                                  std::optional<std::time_t> czas = std::nullopt);

// Whose certificate signed the receipt and how far it was judged, as the window, the messages
// and the printout say it: "Podpis UPO jest prawidłowy" only for a signer of a trusted issuer,
// "podpis UPO nienaruszony; wystawcy certyfikatu nie sprawdzono" while none is named; lines
// joined with `koniecLinii`. For a receipt that is not valid: "UPO bez ważnego podpisu" and why.
std::string OpisPodpisuUPO(const WeryfikacjaUPO& w, const std::string& koniecLinii = "\r");

// The document carries an XML signature anywhere in it.
bool MaPodpisXml(std::string_view dokument);

}  // namespace qv
