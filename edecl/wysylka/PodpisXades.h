#pragma once
// The qualified electronic signature of an e-declaration: an enveloped XAdES-BES signature
// (xmlsec1 on OpenSSL) as the gateway's profile asks: canonical XML 1.0, RSA-SHA256 and
// SHA-256 digests, the signer's certificate in KeyInfo and the qualifying properties
// (signing time, signing certificate) referenced from the signed info. The key and the
// certificate come from a PKCS#12 file.
//
// Verification checks the signature value and both references, that the document
// reference covers the whole document (so nothing may be changed after signing), and that
// the signing-certificate property names the certificate that signed.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

struct KluczPodpisu {
  std::filesystem::path plikPkcs12;
  std::string haslo;  // never written anywhere
};

// The signed document (UTF-8 XML), or nullopt with the reason in `blad`.
std::optional<std::string> PodpiszXades(std::string_view dokument, const KluczPodpisu& klucz, std::string* blad = nullptr);

struct WynikWeryfikacji {
  bool poprawny = false;
  std::string blad;
};

// With a CA file (PEM) the signer's certificate must chain to it; without one only the
// signature itself is checked, with the certificate the document carries.
WynikWeryfikacji WeryfikujXades(std::string_view dokument, const std::filesystem::path& zaufaneCA = {});

// The document carries an XML signature anywhere in it.
bool MaPodpisXml(std::string_view dokument);

}  // namespace qv
