// The signing module's side of PodpisXades.h: the signature and its check on xmlsec1 and
// OpenSSL. Built into libqv_podpis.so, which the program opens the first time it signs or
// verifies (ModulPodpisu.h); only its entry point is exported.
#include <libxml/tree.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <xmlsec/crypto.h>
#include <xmlsec/errors.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/openssl/app.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/openssl/x509.h>
#include <xmlsec/xmltree.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

#include "edecl/wysylka/DokumentXml.h"
#include "edecl/wysylka/ModulPodpisu.h"
#include "edecl/wysylka/OtwartyKlucz.h"
#include "platform/core/Base64.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

constexpr const char* kXades = "http://uri.etsi.org/01903/v1.3.2#";
constexpr const char* kTypWlasciwosci = "http://uri.etsi.org/01903#SignedProperties";
constexpr const char* kSha256 = "http://www.w3.org/2001/04/xmlenc#sha256";

const xmlChar* X(const char* t) { return reinterpret_cast<const xmlChar*>(t); }
const xmlChar* X(const std::string& t) { return reinterpret_cast<const xmlChar*>(t.c_str()); }

// xmlsec's own error lines go to the trace, not to the standard error stream.
void BladXmlsec(const char*, int, const char*, const char*, const char*, int reason, const char* msg) {
  DIAGNOSTYKA().trace("xmlsec", std::to_string(reason) + " " + (msg ? msg : ""));
}

// xmlsec is set up once for the process and stays for its life.
bool Zainicjuj(std::string* blad) {
  static std::once_flag raz;
  static bool gotowe = false;
  std::call_once(raz, [] {
    if (xmlSecInit() < 0) return;
    xmlSecErrorsSetCallback(BladXmlsec);
    if (xmlSecCheckVersion() != 1) return;
    if (xmlSecCryptoAppInit(nullptr) < 0) return;
    if (xmlSecCryptoInit() < 0) return;
    // Again once the crypto layer is up: its initialisation puts xmlsec's own printing to the
    // standard error stream back.
    xmlSecErrorsSetCallback(BladXmlsec);
    gotowe = true;
  });
  if (!gotowe && blad) *blad = "Biblioteka podpisu XML (xmlsec1 z OpenSSL) nie daje się uruchomić.";
  return gotowe;
}

std::string Identyfikator() {
  unsigned char b[8];
  RAND_bytes(b, sizeof b);
  char t[17];
  for (int i = 0; i < 8; ++i) std::snprintf(t + 2 * i, 3, "%02x", b[i]);
  return t;
}

std::string CzasUtc() {
  const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm u{};
  gmtime_r(&t, &u);
  char b[32];
  std::strftime(b, sizeof b, "%Y-%m-%dT%H:%M:%SZ", &u);
  return b;
}

std::string SkrotSha256Base64(const unsigned char* dane, std::size_t n) {
  unsigned char w[EVP_MAX_MD_SIZE];
  unsigned dl = 0;
  EVP_Digest(dane, n, w, &dl, EVP_sha256(), nullptr);
  return KodujBase64(std::string_view(reinterpret_cast<const char*>(w), dl));
}

struct Certyfikat {
  std::string der;    // Base64
  std::string skrot;  // SHA-256 of the DER form, Base64
  std::string wystawca;
  std::string numer;
};

Certyfikat OpiszCertyfikat(X509* cert) {
  Certyfikat c;
  unsigned char* der = nullptr;
  const int dl = i2d_X509(cert, &der);
  if (dl > 0) {
    c.der = KodujBase64(std::string_view(reinterpret_cast<const char*>(der), static_cast<std::size_t>(dl)));
    c.skrot = SkrotSha256Base64(der, static_cast<std::size_t>(dl));
  }
  OPENSSL_free(der);
  BIO* bio = BIO_new(BIO_s_mem());
  X509_NAME_print_ex(bio, X509_get_issuer_name(cert), 0, XN_FLAG_RFC2253);
  char* tekst = nullptr;
  const long n = BIO_get_mem_data(bio, &tekst);
  c.wystawca.assign(tekst, static_cast<std::size_t>(n));
  BIO_free(bio);
  BIGNUM* bn = ASN1_INTEGER_to_BN(X509_get_serialNumber(cert), nullptr);
  char* dec = BN_bn2dec(bn);
  c.numer = dec;
  OPENSSL_free(dec);
  BN_free(bn);
  return c;
}

std::string Nazwa(const X509_NAME* n) {
  BIO* bio = BIO_new(BIO_s_mem());
  // UTF-8 as it stands: the owner's name is Polish.
  X509_NAME_print_ex(bio, n, 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB);
  char* tekst = nullptr;
  const long dl = BIO_get_mem_data(bio, &tekst);
  std::string t(tekst, static_cast<std::size_t>(dl));
  BIO_free(bio);
  return t;
}

std::string Czas(const ASN1_TIME* t) {
  std::tm tm{};
  if (!ASN1_TIME_to_tm(t, &tm)) return "?";
  char bufor[32];
  std::strftime(bufor, sizeof bufor, "%d.%m.%Y %H:%M UTC", &tm);
  return bufor;
}

OpisCertyfikatuPodpisu OpisCertyfikatu(const X509* c) {
  OpisCertyfikatuPodpisu o;
  o.podmiot = Nazwa(X509_get_subject_name(c));
  o.wystawca = Nazwa(X509_get_issuer_name(c));
  o.waznyOd = Czas(X509_get0_notBefore(c));
  o.waznyDo = Czas(X509_get0_notAfter(c));
  o.niewazny = X509_cmp_current_time(X509_get0_notBefore(c)) >= 0 || X509_cmp_current_time(X509_get0_notAfter(c)) <= 0;
  o.kwalifikowany = X509_get_ext_by_NID(c, NID_qcStatements, -1) >= 0;
  return o;
}

std::optional<OpisCertyfikatuPodpisu> CertyfikatKlucza(const KluczPodpisu& klucz, std::string* blad) {
  if (!Zainicjuj(blad)) return std::nullopt;
  auto otwarty = OtworzKlucz(klucz, blad);
  if (!otwarty) return std::nullopt;
  return OpisCertyfikatu(otwarty->certyfikat.get());
}

// The private key as xmlsec's key; xmlsec takes the EVP key over and frees it with the key.
xmlSecKeyPtr KluczXmlsec(OtwartyKlucz& o) {
  xmlSecKeyPtr k = xmlSecKeyCreate();
  if (!k) return nullptr;
  xmlSecKeyDataPtr dane = xmlSecOpenSSLEvpKeyAdopt(o.klucz.get());
  if (!dane) {
    xmlSecKeyDestroy(k);
    return nullptr;
  }
  o.klucz.release();
  if (xmlSecKeySetValue(k, dane) < 0) {
    xmlSecKeyDataDestroy(dane);
    xmlSecKeyDestroy(k);
    return nullptr;
  }
  return k;
}

xmlNodePtr Dodaj(xmlNodePtr rodzic, xmlNsPtr ns, const char* nazwa, const std::string& tekst = {}) {
  xmlNodePtr c = xmlNewDocNode(rodzic->doc, ns, X(nazwa), nullptr);
  // The certificate's names come from outside: only what XML can hold goes in.
  if (!tekst.empty()) xmlNodeAddContent(c, X(TekstXml(tekst)));
  xmlAddChild(rodzic, c);
  return c;
}

WynikWeryfikacji WeryfikujZ(std::string_view dokument, const std::filesystem::path& zaufane);

std::optional<std::string> Podpisz(std::string_view dokument, const KluczPodpisu& klucz, std::string* blad) {
  if (!Zainicjuj(blad)) return std::nullopt;
  auto d = DokumentXml::Czytaj(dokument);
  if (!d) {
    if (blad) *blad = "Dokument nie jest poprawnym dokumentem XML.";
    return std::nullopt;
  }
  // Held to the end: a key on a token is usable only while its engine is loaded.
  auto otwarty = OtworzKlucz(klucz, blad);
  if (!otwarty) return std::nullopt;
  const Certyfikat cert = OpiszCertyfikat(otwarty->certyfikat.get());
  xmlSecKeyPtr k = KluczXmlsec(*otwarty);
  if (!k) {
    if (blad) *blad = "Nie udało się przygotować klucza prywatnego do podpisu.";
    return std::nullopt;
  }

  const std::string id = Identyfikator();
  const std::string idPodpisu = "Signature-" + id;
  const std::string idWlasciwosci = "SignedProperties-" + id;
  xmlDocPtr doc = d->doc();
  xmlNodePtr podpis = xmlSecTmplSignatureCreateNsPref(doc, xmlSecTransformInclC14NId, xmlSecTransformRsaSha256Id,
                                                      X(idPodpisu), X("ds"));
  xmlAddChild(d->korzen(), podpis);
  xmlNodePtr ref = xmlSecTmplSignatureAddReference(podpis, xmlSecTransformSha256Id, X("Reference-" + id), X(""), nullptr);
  xmlSecTmplReferenceAddTransform(ref, xmlSecTransformEnvelopedId);
  xmlSecTmplReferenceAddTransform(ref, xmlSecTransformInclC14NId);
  xmlNodePtr refW = xmlSecTmplSignatureAddReference(podpis, xmlSecTransformSha256Id, nullptr,
                                                    X("#" + idWlasciwosci), X(kTypWlasciwosci));
  xmlSecTmplReferenceAddTransform(refW, xmlSecTransformInclC14NId);
  // KeyInfo gets the signer's certificate only, after signing (it is not a signed part).
  xmlNodePtr keyInfo = xmlSecTmplSignatureEnsureKeyInfo(podpis, nullptr);
  xmlNodePtr obiekt = xmlSecTmplSignatureAddObject(podpis, nullptr, nullptr, nullptr);

  xmlNsPtr ds = xmlSearchNsByHref(doc, podpis, xmlSecDSigNs);
  xmlNodePtr qp = xmlNewDocNode(doc, nullptr, X("QualifyingProperties"), nullptr);
  xmlNsPtr xa = xmlNewNs(qp, X(kXades), X("xades"));
  xmlSetNs(qp, xa);
  xmlNewProp(qp, X("Target"), X("#" + idPodpisu));
  xmlAddChild(obiekt, qp);
  xmlNodePtr sp = Dodaj(qp, xa, "SignedProperties");
  xmlAttrPtr atrybutId = xmlNewProp(sp, X("Id"), X(idWlasciwosci));
  xmlNodePtr ssp = Dodaj(sp, xa, "SignedSignatureProperties");
  Dodaj(ssp, xa, "SigningTime", CzasUtc());
  xmlNodePtr c = Dodaj(Dodaj(ssp, xa, "SigningCertificate"), xa, "Cert");
  xmlNodePtr cd = Dodaj(c, xa, "CertDigest");
  xmlNodePtr dm = Dodaj(cd, ds, "DigestMethod");
  xmlNewProp(dm, X("Algorithm"), X(kSha256));
  Dodaj(cd, ds, "DigestValue", cert.skrot);
  xmlNodePtr is = Dodaj(c, xa, "IssuerSerial");
  Dodaj(is, ds, "X509IssuerName", cert.wystawca);
  Dodaj(is, ds, "X509SerialNumber", cert.numer);
  // The reference to the signed properties goes by their Id, which no DTD declares.
  xmlAddID(nullptr, doc, X(idWlasciwosci), atrybutId);

  xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(nullptr);
  ctx->signKey = k;  // the context frees it
  ctx->enabledReferenceUris = static_cast<xmlSecTransformUriType>(xmlSecTransformUriTypeEmpty | xmlSecTransformUriTypeSameDocument);
  const int wynik = xmlSecDSigCtxSign(ctx, podpis);
  xmlSecDSigCtxDestroy(ctx);
  if (wynik < 0) {
    if (blad) *blad = "Podpisanie dokumentu nie powiodło się.";
    return std::nullopt;
  }
  Dodaj(Dodaj(keyInfo, ds, "X509Data"), ds, "X509Certificate", cert.der);
  // A card signs by itself, out of sight: what it gave must verify with the certificate
  // before it is handed on as signed.
  std::string tekst = d->Tekst();
  if (!WeryfikujZ(tekst, {}).nienaruszony) {
    if (blad) *blad = "Złożony podpis nie daje się zweryfikować certyfikatem podpisu.";
    return std::nullopt;
  }
  return tekst;
}

// The check runs on a file from outside, which must not steer it: nothing is fetched for the
// key (a RetrievalMethod naming a web address or a local file would be followed by libxml2,
// past every rule of the gateway client), and only the transforms a signature of a whole
// declaration needs run (an XSLT one runs whatever program the file brings, before the
// signature value is even compared).
void OgraniczWeryfikacje(xmlSecDSigCtxPtr ctx) {
  ctx->enabledReferenceUris = static_cast<xmlSecTransformUriType>(xmlSecTransformUriTypeEmpty | xmlSecTransformUriTypeSameDocument);
  ctx->keyInfoReadCtx.maxRetrievalMethodLevel = 0;
  ctx->keyInfoReadCtx.retrievalMethodCtx.enabledUris = xmlSecTransformUriTypeNone;
  ctx->keyInfoReadCtx.maxEncryptedKeyLevel = 0;
  const xmlSecTransformId kanonizacje[] = {xmlSecTransformInclC14NId, xmlSecTransformInclC14NWithCommentsId,
                                           xmlSecTransformExclC14NId, xmlSecTransformExclC14NWithCommentsId};
  for (xmlSecTransformId t : kanonizacje) {
    xmlSecDSigCtxEnableReferenceTransform(ctx, t);
    xmlSecDSigCtxEnableSignatureTransform(ctx, t);
  }
  for (xmlSecTransformId t : {xmlSecTransformEnvelopedId, xmlSecTransformSha256Id, xmlSecTransformSha384Id, xmlSecTransformSha512Id})
    xmlSecDSigCtxEnableReferenceTransform(ctx, t);
  for (xmlSecTransformId t : {xmlSecTransformRsaSha256Id, xmlSecTransformRsaSha384Id, xmlSecTransformRsaSha512Id,
                              xmlSecTransformEcdsaSha256Id, xmlSecTransformEcdsaSha384Id, xmlSecTransformEcdsaSha512Id})
    xmlSecDSigCtxEnableSignatureTransform(ctx, t);
}

bool Kanonizacja(const std::string& algorytm) {
  return algorytm == reinterpret_cast<const char*>(xmlSecHrefC14N) ||
         algorytm == reinterpret_cast<const char*>(xmlSecHrefC14NWithComments) ||
         algorytm == reinterpret_cast<const char*>(xmlSecHrefExcC14N) ||
         algorytm == reinterpret_cast<const char*>(xmlSecHrefExcC14NWithComments);
}

// The signature covers the whole declaration: one reference to the document itself, whose
// transforms are the enveloped signature and at most a canonicalisation. Any other (an XPath
// filter above all) may leave out of the digest the very amounts the declaration states.
bool ObejmujeCalyDokument(DokumentXml& d, const std::vector<std::pair<std::string, std::string>>& ns) {
  const auto odwolania = d.Wybierz("/*/ds:Signature/ds:SignedInfo/ds:Reference[@URI='']", ns);
  if (odwolania.size() != 1) return false;
  std::vector<std::string> algorytmy;
  for (xmlNodePtr t : d.Wybierz("/*/ds:Signature/ds:SignedInfo/ds:Reference[@URI='']/ds:Transforms/*", ns)) {
    xmlChar* a = xmlGetProp(t, X("Algorithm"));
    const bool transform = t->ns && xmlStrEqual(t->ns->href, xmlSecDSigNs) && xmlStrEqual(t->name, X("Transform"));
    algorytmy.push_back(transform && a ? reinterpret_cast<const char*>(a) : "");
    xmlFree(a);
  }
  return (algorytmy.size() == 1 || (algorytmy.size() == 2 && Kanonizacja(algorytmy[1]))) &&
         algorytmy[0] == reinterpret_cast<const char*>(xmlSecHrefEnveloped);
}

// The elements the expression selects are referenced by their Id, which no DTD declares.
void ZarejestrujId(DokumentXml& d, const std::string& wyrazenie, const std::vector<std::pair<std::string, std::string>>& ns) {
  for (xmlNodePtr n : d.Wybierz(wyrazenie, ns)) {
    xmlAttrPtr a = xmlHasProp(n, X("Id"));
    xmlChar* v = xmlNodeListGetString(d.doc(), a->children, 1);
    if (v && !xmlGetID(d.doc(), v)) xmlAddID(nullptr, d.doc(), v, a);
    xmlFree(v);
  }
}

// The keys manager of one check; null with the reason in `blad`.
xmlSecKeysMngrPtr NowyMenedzerKluczy(std::string& blad) {
  xmlSecKeysMngrPtr mngr = xmlSecKeysMngrCreate();
  if (!mngr || xmlSecCryptoAppDefaultKeysMngrInit(mngr) < 0) {
    if (mngr) xmlSecKeysMngrDestroy(mngr);
    blad = "Nie udało się przygotować weryfikacji podpisu.";
    return nullptr;
  }
  return mngr;
}

// `zaufane`: the certificates (a PEM file, or a folder of them as the system keeps its own)
// that the signer's certificate must chain to; empty: the certificate is not checked, only
// that the document is what was signed.
WynikWeryfikacji WeryfikujZ(std::string_view dokument, const std::filesystem::path& zaufane) {
  WynikWeryfikacji w;
  if (!Zainicjuj(&w.blad)) return w;
  auto d = DokumentXml::Czytaj(dokument);
  if (!d) {
    w.blad = "Dokument nie jest poprawnym dokumentem XML.";
    return w;
  }
  const std::vector<std::pair<std::string, std::string>> ns = {
      {"ds", reinterpret_cast<const char*>(xmlSecDSigNs)}, {"xades", kXades}};
  auto podpisy = d->Wybierz("//ds:Signature", ns);
  if (podpisy.size() != 1) {
    w.blad = podpisy.empty() ? "Dokument nie zawiera podpisu." : "Dokument zawiera więcej niż jeden podpis.";
    return w;
  }
  xmlNodePtr podpis = podpisy.front();
  if (podpis->parent != d->korzen()) {
    w.blad = "Podpis nie jest podpisem otaczanym dokumentu.";
    return w;
  }
  if (!ObejmujeCalyDokument(*d, ns)) {
    w.blad = "Podpis nie obejmuje całego dokumentu i jego właściwości XAdES.";
    return w;
  }
  ZarejestrujId(*d, "//xades:SignedProperties[@Id]", ns);

  xmlSecKeysMngrPtr mngr = NowyMenedzerKluczy(w.blad);
  if (!mngr) return w;
  std::error_code e;
  if (!zaufane.empty() &&
      (std::filesystem::is_directory(zaufane, e) ? xmlSecOpenSSLAppKeysMngrAddCertsPath(mngr, zaufane.c_str())
                                                 : xmlSecOpenSSLAppKeysMngrAddCertsFile(mngr, zaufane.c_str())) < 0) {
    xmlSecKeysMngrDestroy(mngr);
    w.blad = "Nie udało się wczytać zaufanych certyfikatów z " + zaufane.string() + ".";
    return w;
  }
  // One pass of xmlsec; `zCertyfikatem`: the signer's certificate must chain to the trusted ones.
  bool wlasciwosci = false;
  auto sprawdz = [&](bool zCertyfikatem) {
    xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(mngr);
    if (!ctx) return false;
    if (!zCertyfikatem) ctx->keyInfoReadCtx.flags |= XMLSEC_KEYINFO_FLAGS_X509DATA_DONT_VERIFY_CERTS;
    OgraniczWeryfikacje(ctx);
    const bool ok = xmlSecDSigCtxVerify(ctx, podpis) >= 0 && ctx->status == xmlSecDSigStatusSucceeded;
    if (ok) {
      const xmlSecSize n = xmlSecPtrListGetSize(&ctx->signedInfoReferences);
      for (xmlSecSize i = 0; i < n; ++i) {
        auto* r = static_cast<xmlSecDSigReferenceCtxPtr>(xmlSecPtrListGetItem(&ctx->signedInfoReferences, i));
        if (r && r->status == xmlSecDSigStatusSucceeded && r->type && kTypWlasciwosci == std::string_view(reinterpret_cast<const char*>(r->type)))
          wlasciwosci = true;
      }
    }
    xmlSecDSigCtxDestroy(ctx);
    return ok;
  };
  const bool zaufany = !zaufane.empty() && sprawdz(true);
  const bool nienaruszony = zaufany || sprawdz(false);
  xmlSecKeysMngrDestroy(mngr);
  if (!nienaruszony) {
    w.blad = "Podpis dokumentu jest nieprawidłowy (dokument zmieniono po podpisaniu albo podpis nie daje się sprawdzić).";
    return w;
  }
  if (!wlasciwosci) {
    w.blad = "Podpis nie obejmuje całego dokumentu i jego właściwości XAdES.";
    return w;
  }
  // The signing-certificate property must name the certificate that signed.
  const std::string certB64 = d->Wartosc("//ds:Signature/ds:KeyInfo/ds:X509Data/ds:X509Certificate", ns);
  const std::string skrot = d->Wartosc("//xades:SigningCertificate/xades:Cert/xades:CertDigest/ds:DigestValue", ns);
  auto der = DekodujBase64(certB64);
  if (!der || skrot.empty() ||
      SkrotSha256Base64(reinterpret_cast<const unsigned char*>(der->data()), der->size()) != skrot) {
    w.blad = "Właściwość SigningCertificate nie odpowiada certyfikatowi podpisu.";
    return w;
  }
  w.nienaruszony = true;
  if (zaufane.empty()) return w;
  if (!zaufany) {
    w.blad = "Integralność dokumentu jest zachowana, ale certyfikat podpisu nie jest zaufany (nie pochodzi od zaufanego "
             "wystawcy albo stracił ważność).";
    return w;
  }
  w.poprawny = true;
  return w;
}

// The receipt's enveloping signature. The receipt read elsewhere (its reference number and
// digests) is the one "Potwierdzenie" of the document, and it must lie in the ds:Object that
// a verified reference covers; a receipt beside the signature, or a second one, is refused.
// `czas`: the moment the signer's chain is judged at (0: now), given to OpenSSL's verification
// through xmlsec (X509_VERIFY_PARAM_set_time): a receipt checked again later is judged at its
// own time, not against a certificate that has since run out.
WeryfikacjaUPO WeryfikujUpo(std::string_view upo, const std::filesystem::path& wystawcy, std::int64_t czas) {
  WeryfikacjaUPO w;
  w.podpisany = true;
  if (!Zainicjuj(&w.blad)) return w;
  auto d = DokumentXml::Czytaj(upo);
  if (!d) {
    w.blad = "UPO nie jest poprawnym dokumentem XML.";
    return w;
  }
  const std::vector<std::pair<std::string, std::string>> ns = {{"ds", reinterpret_cast<const char*>(xmlSecDSigNs)}};
  const auto podpisy = d->Wybierz("//ds:Signature", ns);
  const auto potwierdzenia = d->Wybierz("//*[local-name()='Potwierdzenie']");
  if (podpisy.size() != 1 || podpisy.front() != d->korzen()) {
    w.blad = "Podpis UPO nie jest jednym podpisem otaczającym (enveloping) cały dokument.";
    return w;
  }
  if (potwierdzenia.size() != 1) {
    w.blad = "UPO musi zawierać dokładnie jeden element Potwierdzenie.";
    return w;
  }
  xmlNodePtr obiekt = potwierdzenia.front()->parent;
  if (!obiekt || obiekt->parent != d->korzen() || !obiekt->ns || !xmlStrEqual(obiekt->ns->href, xmlSecDSigNs) ||
      !xmlStrEqual(obiekt->name, X("Object"))) {
    w.blad = "Potwierdzenie nie leży w podpisanym obiekcie podpisu UPO.";
    return w;
  }
  ZarejestrujId(*d, "//*[@Id]", {});
  xmlChar* idObiektu = xmlGetProp(obiekt, X("Id"));
  const std::string uriObiektu = idObiektu ? "#" + std::string(reinterpret_cast<const char*>(idObiektu)) : "";
  xmlFree(idObiektu);

  // The trusted issuers are the named file's certificates and nothing else. xmlsec's own keys
  // manager also trusts every CA the system trusts (it sets OpenSSL's default paths), and a
  // certificate any public CA gave would then confirm a receipt as the gateway's. So xmlsec
  // only checks that the receipt is what its certificate signed, and the chain is judged here
  // against an OpenSSL store holding just that file; the system's bundle is never read.
  struct Magazyn {
    X509_STORE* s = X509_STORE_new();
    ~Magazyn() { X509_STORE_free(s); }
  } wystawcyUpo;
  // A file named and not read is no judgement: the receipt is refused with the reason rather
  // than taken as unchecked.
  if (!wystawcy.empty() && (!wystawcyUpo.s || X509_STORE_load_file(wystawcyUpo.s, wystawcy.c_str()) != 1)) {
    w.blad = "Nie udało się wczytać zaufanych wystawców UPO z pliku " + wystawcy.string() + ".";
    return w;
  }
  // The certificates the signature carries: the signer's and any issuer between it and the
  // trusted ones.
  struct Certyfikaty {
    STACK_OF(X509)* s = sk_X509_new_null();
    ~Certyfikaty() { sk_X509_pop_free(s, X509_free); }
  } niesprawdzone;
  std::vector<std::string> derCertyfikatow;
  for (xmlNodePtr n : d->Wybierz("/ds:Signature/ds:KeyInfo/ds:X509Data/ds:X509Certificate", ns)) {
    xmlChar* t = xmlNodeGetContent(n);
    std::string b64 = t ? reinterpret_cast<const char*>(t) : "";
    xmlFree(t);
    std::erase_if(b64, [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; });
    auto der = DekodujBase64(b64);
    if (!der || der->empty()) continue;
    const auto* p = reinterpret_cast<const unsigned char*>(der->data());
    if (X509* c = d2i_X509(nullptr, &p, static_cast<long>(der->size()))) {
      sk_X509_push(niesprawdzone.s, c);
      derCertyfikatow.push_back(std::move(*der));
    }
  }
  if (derCertyfikatow.empty()) {
    w.blad = "Podpis UPO nie zawiera certyfikatu podpisującego.";
    return w;
  }
  // One pass of xmlsec with the key of one certificate the signature carries: no keys manager,
  // so nothing of the KeyInfo is followed and no store is consulted.
  bool obejmuje = false;
  X509* podpisujacy = nullptr;
  for (std::size_t i = 0; i < derCertyfikatow.size() && !podpisujacy; ++i) {
    BIO* bio = BIO_new_mem_buf(derCertyfikatow[i].data(), static_cast<int>(derCertyfikatow[i].size()));
    xmlSecKeyPtr klucz = bio ? xmlSecOpenSSLAppKeyFromCertLoadBIO(bio, xmlSecKeyDataFormatCertDer) : nullptr;
    BIO_free(bio);
    if (!klucz) continue;
    xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(nullptr);
    if (!ctx) {
      xmlSecKeyDestroy(klucz);
      continue;
    }
    ctx->signKey = klucz;  // the context owns it from here
    OgraniczWeryfikacje(ctx);
    if (xmlSecDSigCtxVerify(ctx, d->korzen()) >= 0 && ctx->status == xmlSecDSigStatusSucceeded) {
      podpisujacy = sk_X509_value(niesprawdzone.s, static_cast<int>(i));
      const xmlSecSize n = xmlSecPtrListGetSize(&ctx->signedInfoReferences);
      for (xmlSecSize r = 0; r < n; ++r) {
        auto* ref = static_cast<xmlSecDSigReferenceCtxPtr>(xmlSecPtrListGetItem(&ctx->signedInfoReferences, r));
        if (ref && ref->status == xmlSecDSigStatusSucceeded && ref->uri && !uriObiektu.empty() &&
            uriObiektu == reinterpret_cast<const char*>(ref->uri))
          obejmuje = true;
      }
      w.certyfikat = OpisCertyfikatu(podpisujacy);
    }
    xmlSecDSigCtxDestroy(ctx);
  }
  const bool ok = podpisujacy != nullptr;
  // The signer's chain to the named issuers, at the receipt's own moment where one is given.
  bool zaufany = false;
  if (ok && !wystawcy.empty()) {
    X509_STORE_CTX* sc = X509_STORE_CTX_new();
    if (sc && X509_STORE_CTX_init(sc, wystawcyUpo.s, podpisujacy, niesprawdzone.s) == 1) {
      X509_VERIFY_PARAM* param = X509_STORE_CTX_get0_param(sc);
      // An issuer named in the file is trusted as named, also one that is not a root.
      X509_VERIFY_PARAM_set_flags(param, X509_V_FLAG_PARTIAL_CHAIN);
      X509_VERIFY_PARAM_set_depth(param, 9);
      if (czas > 0) X509_VERIFY_PARAM_set_time(param, static_cast<time_t>(czas));
      zaufany = X509_verify_cert(sc) == 1;
    }
    X509_STORE_CTX_free(sc);
  }
  if (!ok) {
    w.blad = "Podpis UPO jest nieprawidłowy: UPO zmieniono po podpisaniu albo podpisu nie da się sprawdzić.";
    w.certyfikat.reset();
    return w;
  }
  if (!obejmuje) {
    w.blad = "Podpis UPO nie obejmuje potwierdzenia.";
    w.certyfikat.reset();
    return w;
  }
  if (!w.certyfikat) {
    w.blad = "Podpis UPO nie zawiera certyfikatu podpisującego.";
    return w;
  }
  if (!wystawcy.empty() && !zaufany) {
    // Intact, but signed by a certificate none of the trusted issuers gave (or no longer valid):
    // anyone can sign a receipt with a certificate of their own making.
    w.blad = "Certyfikat podpisu UPO (" + w.certyfikat->podmiot + ", wystawca " + w.certyfikat->wystawca +
             ") nie pochodzi od zaufanego wystawcy UPO albo stracił ważność.";
    return w;
  }
  w.zaufany = zaufany;
  w.wazny = true;
  return w;
}

WynikWeryfikacji Weryfikuj(std::string_view dokument, const std::filesystem::path& zaufaneCA) {
  return WeryfikujZ(dokument, zaufaneCA.empty() ? std::filesystem::path(kZaufaneSystemu) : zaufaneCA);
}

}  // namespace

}  // namespace qv

static_assert(std::string_view(qv::kWejscieModuluPodpisu) == "qv_modul_podpisu");
extern "C" __attribute__((visibility("default"))) const qv::FunkcjeModuluPodpisu* qv_modul_podpisu() {
  static const qv::FunkcjeModuluPodpisu f{qv::kWersjaModuluPodpisu, &qv::Podpisz, &qv::Weryfikuj, &qv::CertyfikatKlucza,
                                          &qv::WeryfikujUpo};
  return &f;
}
