#pragma once
// The signer's private key and certificate as OpenSSL objects, opened from a PKCS#12 file or
// from a card or token. A key on a card stays usable only while the card's module is loaded,
// so the module's session is held here and released after the key and the certificate.

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <optional>
#include <string>

#include "edecl/wysylka/PodpisXades.h"

namespace qv {

struct OtwartyKlucz {
  // Declared first, so released last.
  std::shared_ptr<void> sesja;
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> klucz{nullptr, &EVP_PKEY_free};
  std::unique_ptr<X509, decltype(&X509_free)> certyfikat{nullptr, &X509_free};
};

// The key and certificate the signature is made with; nullopt with the reason in `blad`
// (never naming the password or the PIN).
std::optional<OtwartyKlucz> OtworzKlucz(const KluczPodpisu& klucz, std::string* blad);

}  // namespace qv
