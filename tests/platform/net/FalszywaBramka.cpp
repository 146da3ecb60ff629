// A stand-in for the tax authority's e-declaration gateway, for tests: a small HTTP server on
// 127.0.0.1 that speaks the gateway's SOAP 1.1 interface (sendDocument, sendUnsignDocument,
// requestUPO), issues reference numbers and answers with scripted statuses. A receipt (UPO)
// is built here for the document received, with its MD5 digest.
//
//   falszywa_bramka [--port N] [--wysylka KROKI] [--upo KROKI] [--dziennik PLIK]
//                   [--numer NUMER] [--numer-upo NUMER]
//
// --port 0 (the default) takes a free port. The first line written to the standard output is
// "PORT <n>". KROKI is a comma-separated script, one step per request of that kind, the last
// step repeating: a status number, "czas" (no answer at all: the connection is held until the
// client gives up), "smiec" (an answer that is not a whole SOAP message) or "usterka"
// (HTTP 500 with a SOAP fault); a status followed by ":otwarte" is answered whole but with no
// length and the connection then held open, as if the body never ended. Defaults: --wysylka
// 301, --upo 200. A receipt is issued for
// a status from 200 to 299 unless the document does not fit the operation it came by (no
// signature for sendDocument: 403; no authorisation data as the last element for
// sendUnsignDocument: 409) or is not XML (408). An unknown reference number gets 300.
// --dziennik appends one line per request: the operation, its SOAPAction, the reference
// number, the MD5 of a received document and the step answered.
// --numer gives every document taken this reference number instead of a random one ("xN":
// N times the letter a, for numbers longer than a command line holds). --numer-upo writes
// another reference number into the receipts than the one asked for: a duplicate sent
// ("brak": the element is left out, "" an empty one).
// The receipts are signed as the gateway signs them (an enveloping XAdES signature, RSA-SHA256,
// the signer's certificate in KeyInfo) with a key and a self-signed certificate made at start,
// or with the key and certificate of --upo-klucz and --upo-certyfikat (PEM files);
// --upo-podpis brak leaves the receipt unsigned, "zmieniony" changes it after signing. A step of
// --upo may carry marks of its receipt: ":odmowa" (Przyjeto false, with Blad texts),
// ":innyskrot" (the digest of another document), ":bezupo" (no receipt at all),
// ":bezpodpisu" (unsigned) and ":bezprzyjeto" (no Przyjeto: not valid against UPO_6_0.xsd).

#include <arpa/inet.h>
#include <libxml/c14n.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <xmlsec/crypto.h>
#include <xmlsec/openssl/app.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr const char* kSoap = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr const char* kBramka = "https://bramka.e-deklaracje.mf.gov.pl/xsd";
constexpr const char* kPodpis = "http://www.w3.org/2000/09/xmldsig#";
constexpr const char* kDaneAutoryzujace = "http://e-deklaracje.mf.gov.pl/Repozytorium/Definicje/Podpis/";
constexpr std::size_t kMaksNaglowek = 64 * 1024;
constexpr std::size_t kMaksTresc = 64u << 20;
constexpr int kCzasOdczytuMs = 10000;

// ---- script -------------------------------------------------------------------------------

struct Krok {
  enum class Rodzaj { Status, Czas, Smiec, Usterka } rodzaj = Rodzaj::Status;
  int status = 0;
  bool otwarte = false;  // the whole answer, then the connection held open
  // The receipt of this step only (requestUPO 200-299): ":odmowa" says Przyjeto false with two
  // Blad texts, ":innyskrot" quotes the digest of another document, ":bezupo" gives none at
  // all, ":bezpodpisu" leaves it unsigned, ":bezprzyjeto" leaves Przyjeto out.
  bool odmowa = false, innySkrot = false, bezUpo = false, bezPodpisu = false, bezPrzyjeto = false;
  std::string tekst() const {
    switch (rodzaj) {
      case Rodzaj::Status:
        return std::to_string(status) + (otwarte ? ":otwarte" : "") + (odmowa ? ":odmowa" : "") +
               (innySkrot ? ":innyskrot" : "") + (bezUpo ? ":bezupo" : "") + (bezPodpisu ? ":bezpodpisu" : "") +
               (bezPrzyjeto ? ":bezprzyjeto" : "");
      case Rodzaj::Czas:
        return "czas";
      case Rodzaj::Smiec:
        return "smiec";
      case Rodzaj::Usterka:
        return "usterka";
    }
    return "";
  }
};

class Skrypt {
 public:
  static std::optional<Skrypt> z(const std::string& tekst) {
    Skrypt s;
    std::size_t poczatek = 0;
    while (poczatek <= tekst.size()) {
      std::size_t koniec = tekst.find(',', poczatek);
      if (koniec == std::string::npos) koniec = tekst.size();
      std::string t = tekst.substr(poczatek, koniec - poczatek);
      Krok k;
      for (std::size_t dwukropek; (dwukropek = t.rfind(':')) != std::string::npos && dwukropek > 0;) {
        const std::string znacznik = t.substr(dwukropek + 1);
        bool* flaga = znacznik == "otwarte"      ? &k.otwarte
                      : znacznik == "odmowa"     ? &k.odmowa
                      : znacznik == "innyskrot"  ? &k.innySkrot
                      : znacznik == "bezupo"     ? &k.bezUpo
                      : znacznik == "bezpodpisu" ? &k.bezPodpisu
                      : znacznik == "bezprzyjeto" ? &k.bezPrzyjeto
                                                 : nullptr;
        if (!flaga) return std::nullopt;
        *flaga = true;
        t.resize(dwukropek);
      }
      if (t == "czas")
        k.rodzaj = Krok::Rodzaj::Czas;
      else if (t == "smiec")
        k.rodzaj = Krok::Rodzaj::Smiec;
      else if (t == "usterka")
        k.rodzaj = Krok::Rodzaj::Usterka;
      else {
        char* reszta = nullptr;
        const long n = std::strtol(t.c_str(), &reszta, 10);
        if (t.empty() || *reszta != '\0' || n < -99999 || n > 99999) return std::nullopt;
        k.status = static_cast<int>(n);
      }
      s.kroki_.push_back(k);
      poczatek = koniec + 1;
    }
    if (s.kroki_.empty()) return std::nullopt;
    return s;
  }
  Krok nastepny() {
    const Krok k = kroki_[std::min(i_, kroki_.size() - 1)];
    if (i_ < kroki_.size()) ++i_;
    return k;
  }

 private:
  std::vector<Krok> kroki_;
  std::size_t i_ = 0;
};

// ---- small helpers ------------------------------------------------------------------------

std::string Hex(const unsigned char* d, unsigned n) {
  static const char* cyfry = "0123456789ABCDEF";
  std::string w;
  for (unsigned i = 0; i < n; ++i) {
    w += cyfry[d[i] >> 4];
    w += cyfry[d[i] & 15];
  }
  return w;
}

std::string Skrot(const EVP_MD* rodzaj, const std::string& dane, bool hex) {
  unsigned char wynik[EVP_MAX_MD_SIZE];
  unsigned n = 0;
  EVP_Digest(dane.data(), dane.size(), wynik, &n, rodzaj, nullptr);
  if (hex) return Hex(wynik, n);
  std::string b64(4 * ((n + 2) / 3) + 1, '\0');
  const int dl = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(b64.data()), wynik, static_cast<int>(n));
  b64.resize(static_cast<std::size_t>(dl));
  return b64;
}

std::string Base64(const std::string& dane) {
  std::string b64(4 * ((dane.size() + 2) / 3) + 1, '\0');
  const int dl = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(b64.data()),
                                 reinterpret_cast<const unsigned char*>(dane.data()), static_cast<int>(dane.size()));
  b64.resize(static_cast<std::size_t>(dl));
  return b64;
}

std::optional<std::string> ZBase64(const std::string& tekst) {
  std::string czysty;
  for (char z : tekst)
    if (z != '\r' && z != '\n' && z != ' ' && z != '\t') czysty += z;
  if (czysty.empty() || czysty.size() % 4 != 0) return std::nullopt;
  std::string wynik(czysty.size() / 4 * 3, '\0');
  const int dl =
      EVP_DecodeBlock(reinterpret_cast<unsigned char*>(wynik.data()),
                      reinterpret_cast<const unsigned char*>(czysty.data()), static_cast<int>(czysty.size()));
  if (dl < 0) return std::nullopt;
  std::size_t n = static_cast<std::size_t>(dl);
  if (czysty.back() == '=') --n;
  if (czysty[czysty.size() - 2] == '=') --n;
  wynik.resize(n);
  return wynik;
}

std::string Male(std::string t) {
  for (char& z : t) z = static_cast<char>(std::tolower(static_cast<unsigned char>(z)));
  return t;
}

std::string Obetnij(const std::string& t) {
  const auto a = t.find_first_not_of(" \t\r\n\"");
  if (a == std::string::npos) return {};
  const auto b = t.find_last_not_of(" \t\r\n\"");
  return t.substr(a, b - a + 1);
}

std::string NowyNumer() {
  static std::mt19937_64 los{std::random_device{}()};
  unsigned char b[16];
  for (auto& x : b) x = static_cast<unsigned char>(los());
  return Male(Hex(b, 16));
}

std::string TerazUtc(bool zPrzesunieciem) {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char bufor[40];
  std::strftime(bufor, sizeof bufor, zPrzesunieciem ? "%Y-%m-%dT%H:%M:%SZ" : "%Y%m%d%H%M%S", &tm);
  return bufor;
}

// ---- XML ----------------------------------------------------------------------------------

struct Dok {
  xmlDocPtr d = nullptr;
  explicit Dok(const std::string& tekst) {
    d = xmlReadMemory(tekst.data(), static_cast<int>(tekst.size()), nullptr, nullptr,
                      XML_PARSE_NONET | XML_PARSE_NOWARNING | XML_PARSE_NOERROR);
    if (d != nullptr && (d->intSubset != nullptr || xmlDocGetRootElement(d) == nullptr)) {
      xmlFreeDoc(d);
      d = nullptr;
    }
  }
  ~Dok() {
    if (d) xmlFreeDoc(d);
  }
  Dok(const Dok&) = delete;
  Dok& operator=(const Dok&) = delete;
  xmlNodePtr korzen() const { return d ? xmlDocGetRootElement(d) : nullptr; }
};

bool Jest(xmlNodePtr w, const char* nazwa, const char* przestrzen) {
  if (w == nullptr || w->type != XML_ELEMENT_NODE || std::strcmp(reinterpret_cast<const char*>(w->name), nazwa) != 0)
    return false;
  if (przestrzen == nullptr) return true;
  return w->ns != nullptr && std::strcmp(reinterpret_cast<const char*>(w->ns->href), przestrzen) == 0;
}

std::vector<xmlNodePtr> Dzieci(xmlNodePtr w) {
  std::vector<xmlNodePtr> d;
  for (xmlNodePtr c = w ? w->children : nullptr; c; c = c->next)
    if (c->type == XML_ELEMENT_NODE) d.push_back(c);
  return d;
}

xmlNodePtr Znajdz(xmlNodePtr w, const char* nazwa, const char* przestrzen = nullptr) {
  if (w == nullptr) return nullptr;
  if (Jest(w, nazwa, przestrzen)) return w;
  for (xmlNodePtr c : Dzieci(w))
    if (xmlNodePtr z = Znajdz(c, nazwa, przestrzen)) return z;
  return nullptr;
}

std::string Tresc(xmlNodePtr w) {
  if (w == nullptr) return {};
  xmlChar* t = xmlNodeGetContent(w);
  std::string wynik = t ? reinterpret_cast<const char*>(t) : "";
  xmlFree(t);
  return wynik;
}

std::string Zapisz(xmlDocPtr d) {
  xmlChar* bufor = nullptr;
  int dl = 0;
  xmlDocDumpMemoryEnc(d, &bufor, &dl, "UTF-8");
  std::string wynik(reinterpret_cast<const char*>(bufor), static_cast<std::size_t>(dl));
  xmlFree(bufor);
  return wynik;
}

xmlNodePtr Dodaj(xmlNodePtr rodzic, xmlNsPtr ns, const char* nazwa, const std::string& tekst) {
  xmlNodePtr w = xmlNewChild(rodzic, ns, reinterpret_cast<const xmlChar*>(nazwa), nullptr);
  xmlNodeAddContent(w, reinterpret_cast<const xmlChar*>(tekst.c_str()));
  return w;
}

// ---- the gateway --------------------------------------------------------------------------

struct Przyjety {
  bool wysylkaPodpisana = true;  // sendDocument, else sendUnsignDocument
  std::string bajty;
};

std::string OpisStatusu(int s) {
  if (s == 100) return "Niepoprawny komunikat SOAP";
  if (s == 101) return "Prześlij dokument ponownie";
  if (s == 102) return "Ponów żądanie UPO";
  if (s >= 200 && s <= 299) return "Przetwarzanie zakończone poprawnie, UPO jest dostępne";
  if (s == 300) return "Nie ma dokumentu o tym numerze referencyjnym";
  if (s >= 301 && s <= 399) return "Dokument jest przetwarzany, sprawdź wynik później";
  if (s == 403) return "Podpis dokumentu jest niepoprawny";
  if (s == 408) return "Dokumentu nie można przetworzyć";
  if (s == 409) return "Dokument ma niewłaściwe elementy";
  if (s >= 400 && s <= 499) return "Dokument odrzucony";
  return "Status fałszywej bramki " + std::to_string(s);
}

struct Odpowiedz {
  int kodHttp = 200;
  std::string tresc;
  bool bezOdpowiedzi = false;
  bool otwarte = false;
};

Odpowiedz Usterka(const std::string& opis) {
  xmlDocPtr d = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
  xmlNodePtr env = xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("Envelope"));
  xmlDocSetRootElement(d, env);
  xmlNsPtr s = xmlNewNs(env, reinterpret_cast<const xmlChar*>(kSoap), reinterpret_cast<const xmlChar*>("soapenv"));
  xmlSetNs(env, s);
  xmlNodePtr body = xmlNewChild(env, s, reinterpret_cast<const xmlChar*>("Body"), nullptr);
  xmlNodePtr fault = xmlNewChild(body, s, reinterpret_cast<const xmlChar*>("Fault"), nullptr);
  Dodaj(fault, nullptr, "faultcode", "soapenv:Server");
  Dodaj(fault, nullptr, "faultstring", opis);
  Odpowiedz o{500, Zapisz(d), false};
  xmlFreeDoc(d);
  return o;
}

Odpowiedz Smiec(const std::string& operacja) {
  return {200,
          std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><soapenv:Envelope xmlns:soapenv=\"") + kSoap +
              "\"><soapenv:Body><ns:" + operacja + "Response xmlns:ns=\"" + kBramka + "\"><ns:status>20",
          false};
}

Odpowiedz Wynik(const std::string& operacja, const std::string& refId, int status, const std::string& upo,
                bool otwarte = false) {
  xmlDocPtr d = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
  xmlNodePtr env = xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("Envelope"));
  xmlDocSetRootElement(d, env);
  xmlNsPtr s = xmlNewNs(env, reinterpret_cast<const xmlChar*>(kSoap), reinterpret_cast<const xmlChar*>("soapenv"));
  xmlSetNs(env, s);
  xmlNodePtr body = xmlNewChild(env, s, reinterpret_cast<const xmlChar*>("Body"), nullptr);
  const std::string nazwa = operacja + "Response";
  xmlNodePtr odp = xmlNewChild(body, nullptr, reinterpret_cast<const xmlChar*>(nazwa.c_str()), nullptr);
  xmlNsPtr ns = xmlNewNs(odp, reinterpret_cast<const xmlChar*>(kBramka), reinterpret_cast<const xmlChar*>("ns"));
  xmlSetNs(odp, ns);
  if (!upo.empty()) {
    xmlNodePtr u = xmlNewChild(odp, ns, reinterpret_cast<const xmlChar*>("upo"), nullptr);
    xmlAddChild(u, xmlNewCDataBlock(d, reinterpret_cast<const xmlChar*>(upo.data()), static_cast<int>(upo.size())));
  }
  if (!refId.empty()) Dodaj(odp, ns, "refId", refId);
  Dodaj(odp, ns, "status", std::to_string(status));
  Dodaj(odp, ns, "statusOpis", OpisStatusu(status));
  Odpowiedz o{200, Zapisz(d), false, otwarte};
  xmlFreeDoc(d);
  return o;
}

// The receipt for a document taken: the schema's elements in their order, the identifier,
// office and form code taken from the document itself.
std::string ZbudujUpo(const std::string& refId, const std::optional<std::string>& numerUpo, const std::string& bajty,
                      xmlDocPtr dokument, const Krok& krok) {
  xmlNodePtr korzen = xmlDocGetRootElement(dokument);
  std::string pierwotny;
  if (xmlNodePtr skrot = Znajdz(korzen, "DigestValue", kPodpis)) pierwotny = Obetnij(Tresc(skrot));
  if (pierwotny.empty()) pierwotny = Skrot(EVP_sha256(), bajty, false);
  std::string normalny;
  xmlChar* c14n = nullptr;
  const int dl = xmlC14NDocDumpMemory(dokument, nullptr, XML_C14N_1_0, nullptr, 0, &c14n);
  if (dl >= 0) normalny.assign(reinterpret_cast<const char*>(c14n), static_cast<std::size_t>(dl));
  xmlFree(c14n);

  xmlNodePtr naglowek = Znajdz(korzen, "Naglowek");
  xmlNodePtr podmiot = Znajdz(korzen, "Podmiot1");
  std::string kodFormularza = Obetnij(Tresc(Znajdz(naglowek, "KodFormularza")));
  if (kodFormularza.empty()) kodFormularza = reinterpret_cast<const char*>(korzen->name);
  std::string kodUrzedu = Obetnij(Tresc(Znajdz(naglowek, "KodUrzedu")));
  if (kodUrzedu.size() != 4) kodUrzedu = "0000";
  std::string struktura = korzen->ns ? std::string(reinterpret_cast<const char*>(korzen->ns->href)) + "schemat.xsd"
                                     : std::string("brak przestrzeni nazw");

  xmlDocPtr d = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
  xmlNodePtr p = xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("Potwierdzenie"));
  xmlDocSetRootElement(d, p);
  xmlNewProp(p, reinterpret_cast<const xmlChar*>("wersjaSchemy"), reinterpret_cast<const xmlChar*>("6-0"));
  Dodaj(p, nullptr, "NazwaPodmiotuPrzyjmujacego", "Ministerstwo Finansów");
  if (!numerUpo)
    Dodaj(p, nullptr, "NumerReferencyjny", refId);
  else if (*numerUpo != "brak")
    Dodaj(p, nullptr, "NumerReferencyjny", *numerUpo);
  Dodaj(p, nullptr, "SkrotDokumentu", pierwotny + " [" + Skrot(EVP_md5(), normalny, true) + "]");
  Dodaj(p, nullptr, "SkrotZlozonejStruktury", Skrot(EVP_md5(), krok.innySkrot ? bajty + " " : bajty, true));
  Dodaj(p, nullptr, "NazwaStrukturyLogicznej", struktura);
  Dodaj(p, nullptr, "DataWplyniecia", TerazUtc(true));
  Dodaj(p, nullptr, "StempelCzasu", Base64(TerazUtc(false)));
  if (xmlNodePtr nip = Znajdz(podmiot, "NIP"))
    Dodaj(p, nullptr, "NIP1", Obetnij(Tresc(nip)));
  else if (xmlNodePtr pesel = Znajdz(podmiot, "PESEL"))
    Dodaj(p, nullptr, "PESEL1", Obetnij(Tresc(pesel)));
  else
    Dodaj(p, nullptr, "NumerIdentyfikacyjny", "");
  Dodaj(p, nullptr, "KodUrzedu", kodUrzedu);
  Dodaj(p, nullptr, "KodFormularza", kodFormularza);
  if (!krok.bezPrzyjeto) Dodaj(p, nullptr, "Przyjeto", krok.odmowa ? "false" : "true");
  if (krok.odmowa) {
    Dodaj(p, nullptr, "Blad", "Niezgodność danych w części A z danymi w rejestrze");
    Dodaj(p, nullptr, "Blad", "Brak wymaganego załącznika");
  }
  std::string wynik = Zapisz(d);
  xmlFreeDoc(d);
  return wynik;
}

// ---- the receipt's signature --------------------------------------------------------------

enum class PodpisUpo { Dobry, Brak, Zmieniony };

struct KluczUpo {
  EVP_PKEY* klucz = nullptr;
  std::string certDer;
};

std::string Der(X509* c) {
  unsigned char* der = nullptr;
  const int dl = i2d_X509(c, &der);
  std::string wynik(reinterpret_cast<const char*>(der), static_cast<std::size_t>(dl > 0 ? dl : 0));
  OPENSSL_free(der);
  return wynik;
}

// A key and a self-signed certificate of the stand-in's own, made once at start.
KluczUpo NowyKluczUpo() {
  KluczUpo k;
  k.klucz = EVP_RSA_gen(2048);
  X509* c = X509_new();
  X509_set_version(c, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(c), 20251);
  X509_gmtime_adj(X509_getm_notBefore(c), -3600);
  X509_gmtime_adj(X509_getm_notAfter(c), 3600L * 24 * 365);
  X509_set_pubkey(c, k.klucz);
  X509_NAME* n = X509_get_subject_name(c);
  X509_NAME_add_entry_by_txt(n, "C", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>("PL"), -1, -1, 0);
  X509_NAME_add_entry_by_txt(n, "O", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>("Fałszywa bramka"), -1, -1, 0);
  X509_NAME_add_entry_by_txt(n, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>("e-Deklaracje test"), -1, -1, 0);
  X509_set_issuer_name(c, n);
  X509_sign(c, k.klucz, EVP_sha256());
  k.certDer = Der(c);
  X509_free(c);
  return k;
}

// A key and its certificate from PEM files (a certificate of a test CA's issue); nullopt when
// either cannot be read.
std::optional<KluczUpo> KluczUpoZPlikow(const std::string& plikKlucza, const std::string& plikCertyfikatu) {
  KluczUpo k;
  if (FILE* f = std::fopen(plikKlucza.c_str(), "r")) {
    k.klucz = PEM_read_PrivateKey(f, nullptr, nullptr, nullptr);
    std::fclose(f);
  }
  X509* c = nullptr;
  if (FILE* f = std::fopen(plikCertyfikatu.c_str(), "r")) {
    c = PEM_read_X509(f, nullptr, nullptr, nullptr);
    std::fclose(f);
  }
  if (!k.klucz || !c) {
    EVP_PKEY_free(k.klucz);
    X509_free(c);
    return std::nullopt;
  }
  k.certDer = Der(c);
  X509_free(c);
  return k;
}

// The receipt inside an enveloping signature, as the gateway gives it: ds:Signature is the
// root, the receipt its ds:Object "o-id-1", which the one reference covers.
std::string PodpiszUpo(const std::string& upo, const KluczUpo& k, PodpisUpo tryb) {
  if (tryb == PodpisUpo::Brak) return upo;
  Dok potwierdzenie(upo);
  xmlDocPtr d = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
  xmlNodePtr sig = xmlSecTmplSignatureCreateNsPref(d, xmlSecTransformInclC14NId, xmlSecTransformRsaSha256Id,
                                                   reinterpret_cast<const xmlChar*>("id-upo"),
                                                   reinterpret_cast<const xmlChar*>("ds"));
  xmlDocSetRootElement(d, sig);
  xmlNodePtr ref = xmlSecTmplSignatureAddReference(sig, xmlSecTransformSha256Id, reinterpret_cast<const xmlChar*>("r-id-1"),
                                                   reinterpret_cast<const xmlChar*>("#o-id-1"),
                                                   reinterpret_cast<const xmlChar*>("http://www.w3.org/2000/09/xmldsig#Object"));
  xmlSecTmplReferenceAddTransform(ref, xmlSecTransformInclC14NId);
  xmlNodePtr x509 = xmlSecTmplKeyInfoAddX509Data(xmlSecTmplSignatureEnsureKeyInfo(sig, nullptr));
  xmlSecTmplX509DataAddCertificate(x509);
  xmlNodePtr obiekt = xmlSecTmplSignatureAddObject(sig, reinterpret_cast<const xmlChar*>("o-id-1"), nullptr, nullptr);
  xmlAddChild(obiekt, xmlDocCopyNode(potwierdzenie.korzen(), d, 1));
  xmlAddID(nullptr, d, reinterpret_cast<const xmlChar*>("o-id-1"), xmlHasProp(obiekt, reinterpret_cast<const xmlChar*>("Id")));

  EVP_PKEY_up_ref(k.klucz);
  xmlSecKeyPtr klucz = xmlSecKeyCreate();
  xmlSecKeySetValue(klucz, xmlSecOpenSSLEvpKeyAdopt(k.klucz));
  xmlSecOpenSSLAppKeyCertLoadMemory(klucz, reinterpret_cast<const xmlSecByte*>(k.certDer.data()),
                                    static_cast<xmlSecSize>(k.certDer.size()), xmlSecKeyDataFormatCertDer);
  xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(nullptr);
  ctx->signKey = klucz;
  const bool podpisano = xmlSecDSigCtxSign(ctx, sig) >= 0;
  xmlSecDSigCtxDestroy(ctx);
  if (!podpisano) std::cerr << "falszywa_bramka: nie udało się podpisać UPO\n";
  if (tryb == PodpisUpo::Zmieniony)
    if (xmlNodePtr urzad = Znajdz(sig, "KodUrzedu")) xmlNodeSetContent(urzad, reinterpret_cast<const xmlChar*>("9999"));
  std::string wynik = Zapisz(d);
  xmlFreeDoc(d);
  return wynik;
}

class Bramka {
 public:
  Bramka(Skrypt wysylka, Skrypt upo, std::string dziennik, std::optional<std::string> numer,
         std::optional<std::string> numerUpo, PodpisUpo podpis, KluczUpo klucz)
      : wysylka_(std::move(wysylka)),
        upo_(std::move(upo)),
        dziennik_(std::move(dziennik)),
        numer_(std::move(numer)),
        numerUpo_(std::move(numerUpo)),
        podpis_(podpis),
        klucz_(std::move(klucz)) {}

  Odpowiedz obsluz(const std::string& soapAction, const std::string& tresc) {
    Dok koperta(tresc);
    xmlNodePtr env = koperta.korzen();
    if (!Jest(env, "Envelope", kSoap))
      return zapisane("?", soapAction, "", "", Usterka("To nie jest komunikat SOAP 1.1"));
    xmlNodePtr body = nullptr;
    for (xmlNodePtr c : Dzieci(env))
      if (Jest(c, "Body", kSoap)) body = c;
    const auto wBody = Dzieci(body);
    if (wBody.empty() || wBody.front()->ns == nullptr ||
        std::strcmp(reinterpret_cast<const char*>(wBody.front()->ns->href), kBramka) != 0)
      return zapisane("?", soapAction, "", "", Usterka("Brak operacji bramki w treści komunikatu"));
    xmlNodePtr op = wBody.front();
    const std::string operacja = reinterpret_cast<const char*>(op->name);
    if (soapAction != "urn:" + operacja)
      return zapisane(operacja, soapAction, "", "", Usterka("SOAPAction nie odpowiada operacji " + operacja));

    if (operacja == "sendDocument" || operacja == "sendUnsignDocument") {
      std::optional<std::string> bajty;
      for (xmlNodePtr c : Dzieci(op))
        if (Jest(c, "document", kBramka)) bajty = ZBase64(Tresc(c));
      if (!bajty) return zapisane(operacja, soapAction, "", "", Wynik(operacja, "", 100, ""));
      const std::string md5 = Skrot(EVP_md5(), *bajty, true);
      const Krok k = wysylka_.nastepny();
      if (k.rodzaj != Krok::Rodzaj::Status)
        return zapisane(operacja, soapAction, "", md5 + " " + k.tekst(), poKroku(k, operacja));
      std::string refId;
      if (k.status >= 200 && k.status <= 399) {
        refId = numer_ ? *numer_ : NowyNumer();
        dokumenty_[refId] = Przyjety{operacja == "sendDocument", std::move(*bajty)};
      }
      return zapisane(operacja, soapAction, refId, md5 + " " + k.tekst(), Wynik(operacja, refId, k.status, "", k.otwarte));
    }
    if (operacja == "requestUPO") {
      std::string refId;
      for (xmlNodePtr c : Dzieci(op))
        if (Jest(c, "refId", kBramka)) refId = Obetnij(Tresc(c));
      auto it = dokumenty_.find(refId);
      if (it == dokumenty_.end()) return zapisane(operacja, soapAction, refId, "300", Wynik(operacja, "", 300, ""));
      const Krok k = upo_.nastepny();
      if (k.rodzaj != Krok::Rodzaj::Status)
        return zapisane(operacja, soapAction, refId, k.tekst(), poKroku(k, operacja));
      int status = k.status;
      std::string upo;
      if (status >= 200 && status <= 299) {
        Dok dokument(it->second.bajty);
        xmlNodePtr korzen = dokument.korzen();
        if (korzen == nullptr)
          status = 408;
        else if (it->second.wysylkaPodpisana && Znajdz(korzen, "Signature", kPodpis) == nullptr)
          status = 403;
        else if (!it->second.wysylkaPodpisana &&
                 (Dzieci(korzen).empty() || !Jest(Dzieci(korzen).back(), "DaneAutoryzujace", kDaneAutoryzujace)))
          status = 409;
        else if (!k.bezUpo)
          upo = PodpiszUpo(ZbudujUpo(refId, numerUpo_, it->second.bajty, dokument.d, k), klucz_,
                           k.bezPodpisu ? PodpisUpo::Brak : podpis_);
      }
      return zapisane(operacja, soapAction, refId, std::to_string(status) + (k.otwarte ? ":otwarte" : ""),
                      Wynik(operacja, "", status, upo, k.otwarte));
    }
    return zapisane(operacja, soapAction, "", "", Usterka("Nieznana operacja " + operacja));
  }

 private:
  static Odpowiedz poKroku(const Krok& k, const std::string& operacja) {
    if (k.rodzaj == Krok::Rodzaj::Czas) return {0, "", true};
    if (k.rodzaj == Krok::Rodzaj::Smiec) return Smiec(operacja);
    return Usterka("Wewnętrzny błąd fałszywej bramki");
  }

  Odpowiedz zapisane(const std::string& operacja, const std::string& soapAction, const std::string& refId,
                     const std::string& wynik, Odpowiedz o) {
    if (!dziennik_.empty()) {
      std::ofstream f(dziennik_, std::ios::app);
      f << operacja << " soapaction=" << soapAction << " refid=" << (refId.empty() ? "-" : refId)
        << " wynik=" << (wynik.empty() ? std::to_string(o.kodHttp) : wynik) << "\n";
    }
    return o;
  }

  Skrypt wysylka_;
  Skrypt upo_;
  std::string dziennik_;
  std::optional<std::string> numer_;
  std::optional<std::string> numerUpo_;
  PodpisUpo podpis_;
  KluczUpo klucz_;
  std::map<std::string, Przyjety> dokumenty_;
};

// ---- HTTP ---------------------------------------------------------------------------------

const pid_t kRodzic = getppid();

bool Czekaj(int gniazdo, int ms) {
  pollfd p{gniazdo, POLLIN, 0};
  return poll(&p, 1, ms) > 0;
}

bool WyslijWszystko(int gniazdo, const std::string& dane) {
  std::size_t wyslane = 0;
  while (wyslane < dane.size()) {
    const ssize_t n = send(gniazdo, dane.data() + wyslane, dane.size() - wyslane, MSG_NOSIGNAL);
    if (n <= 0) return false;
    wyslane += static_cast<std::size_t>(n);
  }
  return true;
}

void OdpowiedzHttp(int gniazdo, int kod, const std::string& tresc, const char* typ = "text/xml; charset=UTF-8") {
  const char* opis = kod == 200   ? "OK"
                     : kod == 404 ? "Not Found"
                     : kod == 405 ? "Method Not Allowed"
                     : kod == 411 ? "Length Required"
                     : kod == 413 ? "Payload Too Large"
                     : kod == 400 ? "Bad Request"
                                  : "Internal Server Error";
  std::string r = "HTTP/1.1 " + std::to_string(kod) + " " + opis + "\r\nContent-Type: " + typ +
                  "\r\nContent-Length: " + std::to_string(tresc.size()) + "\r\nConnection: close\r\n\r\n" + tresc;
  WyslijWszystko(gniazdo, r);
}

void ObsluzPolaczenie(int gniazdo, Bramka& bramka) {
  std::string dane;
  char bufor[65536];
  std::size_t koniecNaglowka;
  while ((koniecNaglowka = dane.find("\r\n\r\n")) == std::string::npos) {
    if (dane.size() > kMaksNaglowek || !Czekaj(gniazdo, kCzasOdczytuMs)) return;
    const ssize_t n = recv(gniazdo, bufor, sizeof bufor, 0);
    if (n <= 0) return;
    dane.append(bufor, static_cast<std::size_t>(n));
  }
  const std::string naglowek = dane.substr(0, koniecNaglowka);
  std::string tresc = dane.substr(koniecNaglowka + 4);

  const std::size_t koniecLinii = naglowek.find("\r\n");
  const std::string linia = naglowek.substr(0, koniecLinii);
  std::map<std::string, std::string> pola;
  for (std::size_t p = koniecLinii; p != std::string::npos && p < naglowek.size();) {
    const std::size_t a = p + 2;
    const std::size_t b = naglowek.find("\r\n", a);
    const std::string l = naglowek.substr(a, b == std::string::npos ? std::string::npos : b - a);
    const std::size_t dwukropek = l.find(':');
    if (dwukropek != std::string::npos) pola[Male(Obetnij(l.substr(0, dwukropek)))] = Obetnij(l.substr(dwukropek + 1));
    p = b;
  }
  if (linia.rfind("POST ", 0) != 0) return OdpowiedzHttp(gniazdo, 405, "", "text/plain");
  const std::size_t spacja = linia.find(' ', 5);
  const std::string sciezka = linia.substr(5, spacja == std::string::npos ? std::string::npos : spacja - 5);
  if (sciezka != "/uslugi/dokumenty") return OdpowiedzHttp(gniazdo, 404, "", "text/plain");
  if (!pola.count("content-length")) return OdpowiedzHttp(gniazdo, 411, "", "text/plain");
  char* reszta = nullptr;
  const unsigned long long dlugosc = std::strtoull(pola["content-length"].c_str(), &reszta, 10);
  if (*reszta != '\0') return OdpowiedzHttp(gniazdo, 400, "", "text/plain");
  if (dlugosc > kMaksTresc) return OdpowiedzHttp(gniazdo, 413, "", "text/plain");
  if (Male(pola["expect"]) == "100-continue") WyslijWszystko(gniazdo, "HTTP/1.1 100 Continue\r\n\r\n");
  while (tresc.size() < dlugosc) {
    if (!Czekaj(gniazdo, kCzasOdczytuMs)) return;
    const ssize_t n = recv(gniazdo, bufor, sizeof bufor, 0);
    if (n <= 0) return;
    tresc.append(bufor, static_cast<std::size_t>(n));
  }
  tresc.resize(dlugosc);

  const Odpowiedz o = bramka.obsluz(Obetnij(pola["soapaction"]), tresc);
  if (o.bezOdpowiedzi) {
    // Hold the connection without a word until the client hangs up (or a minute passes).
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < koniec && getppid() == kRodzic) {
      if (Czekaj(gniazdo, 200) && recv(gniazdo, bufor, sizeof bufor, 0) <= 0) return;
    }
    return;
  }
  if (o.otwarte) {
    // The whole answer, with no length to tell where it ends, and the connection never closed
    // (until the client hangs up, or a minute passes).
    WyslijWszystko(gniazdo, "HTTP/1.1 " + std::to_string(o.kodHttp) +
                                " OK\r\nContent-Type: text/xml; charset=UTF-8\r\n\r\n" + o.tresc);
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < koniec && getppid() == kRodzic) {
      if (Czekaj(gniazdo, 200) && recv(gniazdo, bufor, sizeof bufor, 0) <= 0) return;
    }
    return;
  }
  OdpowiedzHttp(gniazdo, o.kodHttp, o.tresc);
}

}  // namespace

int main(int argc, char** argv) {
  signal(SIGPIPE, SIG_IGN);
  int port = 0;
  std::string wysylka = "301", upo = "200", dziennik;
  std::optional<std::string> numer, numerUpo;
  PodpisUpo podpis = PodpisUpo::Dobry;
  std::string plikKlucza, plikCertyfikatu;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) {
      std::cerr << "falszywa_bramka: brak wartości dla " << a << "\n";
      return 2;
    }
    const std::string w = argv[++i];
    if (a == "--port")
      port = std::atoi(w.c_str());
    else if (a == "--wysylka")
      wysylka = w;
    else if (a == "--upo")
      upo = w;
    else if (a == "--dziennik")
      dziennik = w;
    else if (a == "--numer")
      numer = w.size() > 1 && w[0] == 'x' && std::isdigit(static_cast<unsigned char>(w[1]))
                  ? std::string(std::strtoul(w.c_str() + 1, nullptr, 10), 'a')
                  : w;
    else if (a == "--numer-upo")
      numerUpo = w;
    else if (a == "--upo-klucz")
      plikKlucza = w;
    else if (a == "--upo-certyfikat")
      plikCertyfikatu = w;
    else if (a == "--upo-podpis" && (w == "dobry" || w == "brak" || w == "zmieniony"))
      podpis = w == "brak" ? PodpisUpo::Brak : w == "zmieniony" ? PodpisUpo::Zmieniony : PodpisUpo::Dobry;
    else {
      std::cerr << "falszywa_bramka: nieznana opcja " << a << "\n";
      return 2;
    }
  }
  auto skryptWysylki = Skrypt::z(wysylka);
  auto skryptUpo = Skrypt::z(upo);
  if (!skryptWysylki || !skryptUpo || port < 0 || port > 65535) {
    std::cerr << "falszywa_bramka: niepoprawny skrypt lub port\n";
    return 2;
  }

  const int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int tak = 1;
  setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &tak, sizeof tak);
  sockaddr_in adres{};
  adres.sin_family = AF_INET;
  adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  adres.sin_port = htons(static_cast<uint16_t>(port));
  if (s < 0 || bind(s, reinterpret_cast<sockaddr*>(&adres), sizeof adres) != 0 || listen(s, 16) != 0) {
    std::perror("falszywa_bramka");
    return 1;
  }
  socklen_t dl = sizeof adres;
  getsockname(s, reinterpret_cast<sockaddr*>(&adres), &dl);
  std::cout << "PORT " << ntohs(adres.sin_port) << std::endl;

  if (xmlSecInit() < 0 || xmlSecCryptoAppInit(nullptr) < 0 || xmlSecCryptoInit() < 0) {
    std::cerr << "falszywa_bramka: xmlsec nie daje się uruchomić\n";
    return 1;
  }
  std::optional<KluczUpo> klucz = NowyKluczUpo();
  if (!plikKlucza.empty() || !plikCertyfikatu.empty()) klucz = KluczUpoZPlikow(plikKlucza, plikCertyfikatu);
  if (!klucz) {
    std::cerr << "falszywa_bramka: nie można wczytać klucza lub certyfikatu UPO\n";
    return 2;
  }
  Bramka bramka(std::move(*skryptWysylki), std::move(*skryptUpo), dziennik, std::move(numer), std::move(numerUpo), podpis,
                std::move(*klucz));
  for (;;) {
    // A test that dies without stopping this process must not leave it behind.
    if (getppid() != kRodzic) return 0;
    if (!Czekaj(s, 500)) continue;
    const int k = accept4(s, nullptr, nullptr, SOCK_CLOEXEC);
    if (k < 0) continue;
    ObsluzPolaczenie(k, bramka);
    close(k);
  }
}
