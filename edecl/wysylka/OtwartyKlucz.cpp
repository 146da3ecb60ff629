// A key on a card is an RSA key with the card's own RSA method (libp11); marking it private
// for xmlsec takes OpenSSL's RSA interface, which OpenSSL 3 calls deprecated.
#define OPENSSL_SUPPRESS_DEPRECATED

#include "edecl/wysylka/OtwartyKlucz.h"

#include <dlfcn.h>
#include <libp11.h>
#include <openssl/err.h>
#include <openssl/evperr.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/rsa.h>

#include <cctype>
#include <string_view>
#include <vector>

#include "edecl/wysylka/PlikKlucza.h"

namespace qv {

namespace fs = std::filesystem;

namespace {

// ---- a PKCS#12 file -------------------------------------------------------------------------

// The algorithm named by an "unsupported" error in the queue (the queue emptied), or nullopt
// when no such error is there; "" when it is, but names none.
std::optional<std::string> NieobslugiwanyAlgorytm() {
  std::optional<std::string> algorytm;
  const char* dane = nullptr;
  int flagi = 0;
  unsigned long e;
  while ((e = ERR_get_error_all(nullptr, nullptr, nullptr, &dane, &flagi)) != 0) {
    const int powod = ERR_GET_REASON(e);
    if (powod != ERR_R_UNSUPPORTED && !(ERR_GET_LIB(e) == ERR_LIB_EVP && powod == EVP_R_UNSUPPORTED_ALGORITHM)) continue;
    if (!algorytm) algorytm = "";
    // OpenSSL says which one: "…, Algorithm (RC2-40-CBC : 0), Properties ()".
    if (algorytm->empty() && dane && (flagi & ERR_TXT_STRING)) {
      const std::string_view t(dane);
      const std::size_t od = t.find("Algorithm (");
      const std::size_t dokad = od == std::string_view::npos ? od : t.find(" :", od);
      if (dokad != std::string_view::npos) algorytm = std::string(t.substr(od + 11, dokad - od - 11));
    }
  }
  return algorytm;
}

// OpenSSL 3's default algorithms lack the old ciphers (RC2-40, what older exports of a
// certificate write); its "legacy" provider has them. Loaded once, the first time a key file
// needs it, into the process's library context beside the default provider, which would no
// longer be loaded by itself once another one is. False when the system has no such provider.
bool ZaladujDawneSzyfrowanie() {
  // Held for the process's life and given back at its end, before OpenSSL's own clean-up
  // (registered earlier, so run later), which would otherwise leave them unreferenced.
  struct Dostawcy {
    // Never the legacy provider alone: every other algorithm of the process would go with it.
    Dostawcy() : domyslny(OSSL_PROVIDER_load(nullptr, "default")) {
      if (domyslny) dawny = OSSL_PROVIDER_load(nullptr, "legacy");
      ERR_clear_error();
    }
    ~Dostawcy() {
      if (dawny) OSSL_PROVIDER_unload(dawny);
      if (domyslny) OSSL_PROVIDER_unload(domyslny);
    }
    Dostawcy(const Dostawcy&) = delete;
    Dostawcy& operator=(const Dostawcy&) = delete;
    OSSL_PROVIDER* domyslny = nullptr;
    OSSL_PROVIDER* dawny = nullptr;
  };
  static const Dostawcy dostawcy;
  return dostawcy.domyslny && dostawcy.dawny;
}

std::optional<OtwartyKlucz> ZPliku(const fs::path& plik, const std::string& haslo, std::string* blad) {
  // Read whole, as the program reads every file given from outside, and parsed from memory: a
  // named pipe is refused at once, and a length its header claims reads nothing more.
  const std::optional<std::string> bajty = CzytajPlikKlucza(plik, blad);
  if (!bajty) return std::nullopt;
  const auto* p = reinterpret_cast<const unsigned char*>(bajty->data());
  std::unique_ptr<PKCS12, decltype(&PKCS12_free)> p12(d2i_PKCS12(nullptr, &p, static_cast<long>(bajty->size())),
                                                      &PKCS12_free);
  if (!p12) {
    ERR_clear_error();
    if (blad) *blad = "Plik nie jest plikiem PKCS#12.";
    return std::nullopt;
  }
  EVP_PKEY* k = nullptr;
  X509* cert = nullptr;
  STACK_OF(X509)* ca = nullptr;
  int ok = PKCS12_parse(p12.get(), haslo.c_str(), &k, &cert, &ca);
  // The password was right (the file's MAC checks before anything is decrypted), but the file
  // is encrypted with an algorithm the default provider does not have.
  std::optional<std::string> dawny = ok ? std::nullopt : NieobslugiwanyAlgorytm();
  const bool zDostawcaDawnych = dawny && ZaladujDawneSzyfrowanie();
  if (zDostawcaDawnych) {
    ok = PKCS12_parse(p12.get(), haslo.c_str(), &k, &cert, &ca);
    dawny = ok ? std::nullopt : NieobslugiwanyAlgorytm();
  }
  sk_X509_pop_free(ca, X509_free);
  OtwartyKlucz o;
  o.klucz.reset(k);
  o.certyfikat.reset(cert);
  ERR_clear_error();
  if (dawny) {
    const std::string jakie = dawny->empty() ? std::string() : " (" + *dawny + ")";
    if (blad)
      *blad = zDostawcaDawnych
                  ? "Plik certyfikatu jest zaszyfrowany algorytmem" + jakie +
                        ", którego biblioteka OpenSSL w tym systemie nie obsługuje. Proszę wyeksportować certyfikat "
                        "ponownie z szyfrowaniem AES-256."
                  : "Plik certyfikatu używa starego szyfrowania" + jakie +
                        ", które zapisują starsze programy przy eksporcie certyfikatu; biblioteka OpenSSL w tym systemie "
                        "nie ma dostawcy „legacy”, który je odczytuje. Proszę wyeksportować certyfikat ponownie z "
                        "nowszym szyfrowaniem (np. AES-256) albo zainstalować dostawcę „legacy” biblioteki OpenSSL.";
    return std::nullopt;
  }
  if (!ok || !o.certyfikat) {
    if (blad) *blad = "Nie udało się odczytać certyfikatu (błędne hasło albo brak certyfikatu w pliku).";
    return std::nullopt;
  }
  if (!o.klucz) {
    if (blad) *blad = "Nie udało się odczytać klucza prywatnego z pliku PKCS#12.";
    return std::nullopt;
  }
  return o;
}

// ---- a card or token ------------------------------------------------------------------------

// The id's bytes from hex digits; blanks and colons between them are allowed.
std::optional<std::string> BajtyId(std::string_view t) {
  std::string cyfry;
  for (char c : t) {
    if (c == ' ' || c == ':') continue;
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    cyfry += c;
  }
  if (cyfry.empty() || cyfry.size() % 2 != 0) return std::nullopt;
  std::string b;
  for (std::size_t i = 0; i < cyfry.size(); i += 2) b += static_cast<char>(std::stoi(cyfry.substr(i, 2), nullptr, 16));
  return b;
}

// The module must be a file that loads and has the PKCS#11 entry point, so that a wrong
// setting is told as such rather than as a card that is not there.
bool SprawdzModul(const fs::path& modul, std::string* blad) {
  if (modul.empty()) {
    if (blad) *blad = "Nie wskazano modułu PKCS#11 karty lub tokenu.";
    return false;
  }
  std::error_code ec;
  if (!fs::is_regular_file(modul, ec)) {
    if (blad) *blad = "Nie znaleziono modułu PKCS#11 karty lub tokenu: " + modul.string() + ".";
    return false;
  }
  void* h = dlopen(modul.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!h) {
    if (blad) *blad = "Moduł PKCS#11 " + modul.string() + " nie daje się załadować.";
    return false;
  }
  const bool ok = dlsym(h, "C_GetFunctionList") != nullptr;
  dlclose(h);
  if (!ok && blad) *blad = "Plik " + modul.string() + " nie jest modułem PKCS#11.";
  return ok;
}

// The module loaded for one signature, with its readers; released (and the module
// finalised) when the last key or certificate taken from it is gone.
struct SesjaPkcs11 {
  PKCS11_CTX* ctx = PKCS11_CTX_new();
  bool zaladowany = false;
  PKCS11_SLOT* sloty = nullptr;
  unsigned liczba = 0;
  ~SesjaPkcs11() {
    if (sloty) PKCS11_release_all_slots(ctx, sloty, liczba);
    if (zaladowany) PKCS11_CTX_unload(ctx);
    if (ctx) PKCS11_CTX_free(ctx);
  }
};

// xmlsec 1.2 on OpenSSL 3 takes an RSA key for a private one only when it shows its private
// exponent, which a key on a card never does, and refuses to sign with it. The key gets a
// placeholder exponent that nothing uses: the card's RSA method does every private
// operation, and the signature is checked against the certificate after signing.
bool OznaczJakoPrywatny(EVP_PKEY* k) {
  RSA* rsa = EVP_PKEY_get1_RSA(k);
  if (!rsa) return false;
  const BIGNUM* d = nullptr;
  RSA_get0_key(rsa, nullptr, nullptr, &d);
  bool ok = true;
  if (!d) {
    // Only for a key whose private operations are the card's: OpenSSL's own would use it.
    ok = RSA_get_method(rsa) != RSA_PKCS1_OpenSSL();
    BIGNUM* zastepczy = ok ? BN_new() : nullptr;
    ok = zastepczy && BN_one(zastepczy) && RSA_set0_key(rsa, nullptr, nullptr, zastepczy) == 1;
    if (!ok) BN_free(zastepczy);
  }
  RSA_free(rsa);
  return ok;
}

// The card's answer (CKR_…) to a refused login when it concerns the PIN; 0 otherwise.
unsigned long BladPinu() {
  unsigned long kod = 0, c;
  while ((c = ERR_get_error()) != 0) {
    const unsigned long r = ERR_GET_REASON(c);
    // CKR_PIN_INCORRECT … CKR_PIN_LOCKED
    if (static_cast<int>(ERR_GET_LIB(c)) == ERR_get_CKR_code() && r >= 0xA0 && r <= 0xA4) kod = r;
  }
  return kod;
}

std::string Lista(const std::vector<std::string>& etykiety) {
  std::string t;
  for (const auto& e : etykiety) t += (t.empty() ? "„" : ", „") + e + "”";
  return t;
}

std::optional<OtwartyKlucz> ZTokena(const KluczTokena& k, std::string* blad) {
  auto zle = [blad](std::string t) {
    ERR_clear_error();
    if (blad) *blad = std::move(t);
    return std::nullopt;
  };
  std::optional<std::string> id;
  if (!k.id.empty() && !(id = BajtyId(k.id)))
    return zle("Identyfikator klucza musi składać się z par cyfr szesnastkowych (na przykład 01 albo 4a3f).");
  std::error_code ec;
  const fs::path modul = k.modul.empty() ? k.modul : fs::absolute(k.modul, ec);
  if (!SprawdzModul(modul, blad)) return std::nullopt;

  auto sesja = std::make_shared<SesjaPkcs11>();
  if (!sesja->ctx) return zle("Nie udało się przygotować obsługi kart i tokenów.");
  if (PKCS11_CTX_load(sesja->ctx, modul.c_str()) != 0)
    return zle("Moduł PKCS#11 " + modul.string() + " nie daje się uruchomić.");
  sesja->zaladowany = true;
  if (PKCS11_enumerate_slots(sesja->ctx, &sesja->sloty, &sesja->liczba) != 0)
    return zle("Nie udało się odczytać czytników kart i tokenów.");

  // The token: by its label, or the only one there. The PIN is tried on one token only.
  std::vector<PKCS11_SLOT*> tokeny;
  std::vector<std::string> etykiety;
  for (unsigned i = 0; i < sesja->liczba; ++i) {
    PKCS11_TOKEN* t = sesja->sloty[i].token;
    if (!t || !t->initialized) continue;
    const std::string etykieta = t->label ? t->label : "";
    etykiety.push_back(etykieta);
    if (k.token.empty() || etykieta == k.token) tokeny.push_back(&sesja->sloty[i]);
  }
  if (tokeny.empty())
    return zle(k.token.empty() ? "Nie znaleziono karty ani tokenu (sprawdź, czy karta jest w czytniku)."
                               : "Nie znaleziono karty ani tokenu o etykiecie „" + k.token + "”" +
                                     (etykiety.empty() ? std::string(".") : " (są: " + Lista(etykiety) + ")."));
  if (tokeny.size() > 1 && k.token.empty())
    return zle("Kart lub tokenów jest kilka (" + Lista(etykiety) + "); podaj etykietę tokenu.");
  PKCS11_SLOT* slot = tokeny.front();
  PKCS11_TOKEN* token = slot->token;

  if (token->loginRequired) {
    if (token->userPinLocked) return zle("PIN karty lub tokenu jest zablokowany.");
    // Without a PIN only a reader with its own PIN pad can log in; the card is never tried
    // with an empty PIN.
    if (k.pin.empty() && !token->secureLogin) return zle("Nie podano PIN-u karty lub tokenu.");
    ERR_clear_error();
    if (PKCS11_login(slot, 0, k.pin.empty() ? nullptr : k.pin.c_str()) != 0) {
      const unsigned long pin = BladPinu();
      if (pin == 0xA4) return zle("PIN karty lub tokenu jest zablokowany.");
      if (pin == 0xA3) return zle("PIN karty lub tokenu wygasł i trzeba go zmienić.");
      if (pin != 0) return zle("Błędny PIN karty lub tokenu. Uwaga: po kilku błędnych próbach karta blokuje PIN.");
      return zle("Karta lub token odmówiła zalogowania.");
    }
  }

  PKCS11_KEY* klucze = nullptr;
  unsigned liczbaKluczy = 0;
  if (PKCS11_enumerate_keys(token, &klucze, &liczbaKluczy) != 0) return zle("Nie udało się odczytać kluczy z karty lub tokenu.");
  std::vector<PKCS11_KEY*> pasujace;
  std::vector<std::string> nazwyKluczy;
  for (unsigned i = 0; i < liczbaKluczy; ++i) {
    PKCS11_KEY* x = &klucze[i];
    const std::string etykieta = x->label ? x->label : "";
    nazwyKluczy.push_back(etykieta);
    const std::string idKlucza(reinterpret_cast<const char*>(x->id), x->id ? x->id_len : 0);
    if ((k.etykieta.empty() || etykieta == k.etykieta) && (!id || idKlucza == *id)) pasujace.push_back(x);
  }
  if (pasujace.empty())
    return zle("Nie znaleziono klucza prywatnego na karcie lub tokenie (sprawdź etykietę lub identyfikator klucza).");
  if (pasujace.size() > 1 && k.etykieta.empty() && !id)
    return zle("Kluczy na karcie lub tokenie jest kilka (" + Lista(nazwyKluczy) + "); podaj etykietę lub identyfikator klucza.");
  PKCS11_KEY* klucz = pasujace.front();

  // The certificate of the key: the one with its id, else the one with its label.
  PKCS11_CERT* cert = PKCS11_find_certificate(klucz);
  if (!cert && klucz->label) {
    PKCS11_CERT* certy = nullptr;
    unsigned liczbaCertow = 0;
    if (PKCS11_enumerate_certs(token, &certy, &liczbaCertow) == 0)
      for (unsigned i = 0; i < liczbaCertow && !cert; ++i)
        if (certy[i].label && std::string_view(certy[i].label) == klucz->label) cert = &certy[i];
  }
  if (!cert || !cert->x509) return zle("Nie znaleziono na karcie lub tokenie certyfikatu do klucza prywatnego.");

  OtwartyKlucz o;
  o.sesja = sesja;
  o.certyfikat.reset(X509_dup(cert->x509));
  o.klucz.reset(PKCS11_get_private_key(klucz));
  if (!o.klucz || !o.certyfikat) return zle("Nie udało się odczytać klucza prywatnego z karty lub tokenu.");
  if (EVP_PKEY_base_id(o.klucz.get()) == EVP_PKEY_RSA && !OznaczJakoPrywatny(o.klucz.get()))
    return zle("Nie udało się przygotować klucza z karty lub tokenu do podpisu.");
  ERR_clear_error();
  return o;
}

}  // namespace

std::optional<OtwartyKlucz> OtworzKlucz(const KluczPodpisu& klucz, std::string* blad) {
  auto o = klucz.token ? ZTokena(*klucz.token, blad) : ZPliku(klucz.plikPkcs12, klucz.haslo, blad);
  if (!o) return std::nullopt;
  // A key and a certificate found on a token by label or id may not belong together; a
  // signature with them would never verify.
  if (X509_check_private_key(o->certyfikat.get(), o->klucz.get()) != 1) {
    ERR_clear_error();
    if (blad) *blad = "Certyfikat nie odpowiada kluczowi prywatnemu.";
    return std::nullopt;
  }
  if (EVP_PKEY_base_id(o->klucz.get()) != EVP_PKEY_RSA) {
    if (blad) *blad = "Program podpisuje tylko kluczem RSA, a wybrany klucz nim nie jest.";
    return std::nullopt;
  }
  return o;
}

}  // namespace qv
