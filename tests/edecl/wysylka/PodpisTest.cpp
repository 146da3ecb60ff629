#include <gtest/gtest.h>

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <future>
#include <thread>
#include <tuple>

#include "edecl/wysylka/DaneAutoryzujace.h"
#include "edecl/wysylka/DokumentXml.h"
#include "edecl/wysylka/PodpisXades.h"
#include "platform/xml/XmlDokument.h"
#include "tests/edecl/wysylka/Pomocnicze.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

const std::vector<std::pair<std::string, std::string>> kNs = {
    {"ds", "http://www.w3.org/2000/09/xmldsig#"}, {"xades", "http://uri.etsi.org/01903/v1.3.2#"}};

class Podpis : public test::WysylkaTestBaza {
 protected:
  void SetUp() override {
    WysylkaTestBaza::SetUp();
    cert_ = std::make_unique<test::CertyfikatTestowy>(folder_ / "cert");
    ASSERT_TRUE(cert_->gotowy) << "openssl nie utworzył certyfikatów testowych";
    dokument_ = test::ZestawienieTestowe::NowyPit38()->TekstXML();
  }
  KluczPodpisu Klucz() const { return {cert_->p12, cert_->haslo}; }
  std::unique_ptr<test::CertyfikatTestowy> cert_;
  std::string dokument_;
};

TEST_F(Podpis, XadesOtaczanyWedlugProfiluBramki) {
  std::string blad;
  auto podpisany = PodpiszXades(dokument_, Klucz(), &blad);
  ASSERT_TRUE(podpisany) << blad;
  auto d = DokumentXml::Czytaj(*podpisany);
  ASSERT_TRUE(d);
  // The signature is the last child of the declaration; the document itself is unchanged.
  EXPECT_EQ(d->Wybierz("/*[local-name()='Deklaracja']/*[last()][self::ds:Signature]", kNs).size(), 1u);
  EXPECT_EQ(d->Wartosc("//ds:SignedInfo/ds:CanonicalizationMethod/@Algorithm", kNs),
            "http://www.w3.org/TR/2001/REC-xml-c14n-20010315");
  EXPECT_EQ(d->Wartosc("//ds:SignedInfo/ds:SignatureMethod/@Algorithm", kNs), "http://www.w3.org/2001/04/xmldsig-more#rsa-sha256");
  EXPECT_EQ(d->Wybierz("//ds:Reference[@URI='']/ds:Transforms/ds:Transform[@Algorithm='http://www.w3.org/2000/09/"
                       "xmldsig#enveloped-signature']", kNs).size(), 1u);
  EXPECT_EQ(d->Wybierz("//ds:Reference/ds:DigestMethod[@Algorithm='http://www.w3.org/2001/04/xmlenc#sha256']", kNs).size(), 2u);
  const std::string uri = d->Wartosc("//ds:Reference[@Type='http://uri.etsi.org/01903#SignedProperties']/@URI", kNs);
  ASSERT_FALSE(uri.empty());
  EXPECT_EQ("#" + d->Wartosc("//xades:SignedProperties/@Id", kNs), uri);
  EXPECT_FALSE(d->Wartosc("//ds:KeyInfo/ds:X509Data/ds:X509Certificate", kNs).empty());
  EXPECT_FALSE(d->Wartosc("//xades:SigningTime", kNs).empty());
  EXPECT_FALSE(d->Wartosc("//xades:SigningCertificate/xades:Cert/xades:CertDigest/ds:DigestValue", kNs).empty());
  EXPECT_EQ(d->Wartosc("//xades:IssuerSerial/ds:X509IssuerName", kNs), "CN=Testowe CA");

  EXPECT_TRUE(WeryfikujXades(*podpisany, cert_->ca).poprawny) << WeryfikujXades(*podpisany, cert_->ca).blad;
  EXPECT_FALSE(WeryfikujXades(*podpisany, cert_->obcyCa).poprawny);
}

TEST_F(Podpis, ZmianaPoPodpisaniuNieWeryfikujeSie) {
  auto podpisany = PodpiszXades(dokument_, Klucz());
  ASSERT_TRUE(podpisany);
  const struct {
    std::string z, na;
  } zmiany[] = {
      {"<P_26>1000.00</P_26>", "<P_26>1001.00</P_26>"},  // an amount of the return
      {"<etd:ImiePierwsze>Jan</etd:ImiePierwsze>", "<etd:ImiePierwsze>Jas</etd:ImiePierwsze>"},
  };
  for (const auto& z : zmiany) {
    std::string t = *podpisany;
    const auto p = t.find(z.z);
    ASSERT_NE(p, std::string::npos) << z.z;
    t.replace(p, z.z.size(), z.na);
    EXPECT_FALSE(WeryfikujXades(t, cert_->ca).poprawny) << z.na;
  }
  // The signing time is a signed property as well.
  std::string t = *podpisany;
  const auto p = t.find("<xades:SigningTime>");
  t.replace(p + 19, 4, "1999");
  EXPECT_FALSE(WeryfikujXades(t, cert_->ca).poprawny);
}

// A listener on 127.0.0.1 that counts the connections made to it (each closed at once).
class NasluchTestowy {
 public:
  NasluchTestowy() {
    gniazdo_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    if (gniazdo_ < 0 || ::bind(gniazdo_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(gniazdo_, 8) != 0 ||
        ::getsockname(gniazdo_, reinterpret_cast<sockaddr*>(&a), &n) != 0)
      throw std::runtime_error("no listener on 127.0.0.1");
    port_ = ntohs(a.sin_port);
    watek_ = std::thread([this] {
      while (!koniec_) {
        pollfd p{gniazdo_, POLLIN, 0};
        if (::poll(&p, 1, 20) > 0) {
          const int k = ::accept(gniazdo_, nullptr, nullptr);
          if (k >= 0) ::close(k), ++polaczen_;
        }
      }
    });
  }
  ~NasluchTestowy() {
    koniec_ = true;
    watek_.join();
    ::close(gniazdo_);
  }
  std::string adres() const { return "http://127.0.0.1:" + std::to_string(port_) + "/klucz.xml"; }
  int polaczen() const { return polaczen_; }

 private:
  int gniazdo_ = -1, port_ = 0;
  std::atomic<bool> koniec_{false};
  std::atomic<int> polaczen_{0};
  std::thread watek_;
};

// Whether anything opened the file since the watch began.
class ObserwowanyPlik {
 public:
  explicit ObserwowanyPlik(const fs::path& p) : plik(p) {
    std::ofstream(p) << "<tajne>zawartość</tajne>\n";
    fd_ = ::inotify_init1(IN_NONBLOCK);
    if (fd_ < 0 || ::inotify_add_watch(fd_, p.c_str(), IN_OPEN) < 0) throw std::runtime_error("no inotify");
  }
  ~ObserwowanyPlik() { ::close(fd_); }
  bool otwarty() const {
    char bufor[4096];
    return ::read(fd_, bufor, sizeof bufor) > 0;
  }
  fs::path plik;

 private:
  int fd_ = -1;
};

std::string Wstaw(std::string t, const std::string& przed, const std::string& co) {
  const auto p = t.find(przed);
  if (p == std::string::npos) throw std::logic_error("not in the signed document: " + przed);
  return t.insert(p, co);
}

// Signs again with the xmlsec1 command whatever SignedInfo the document has now (its digests
// and signature value made anew), with the test's signing key and certificate.
std::optional<std::string> PodpisanyPonownie(const std::string& t, const test::CertyfikatTestowy& c, const fs::path& folder) {
  const fs::path we = folder / "szablon.xml", wy = folder / "ponownie.xml";
  std::ofstream(we, std::ios::binary) << t;
  const std::string polecenie = "xmlsec1 --sign --privkey-pem '" + (c.folder / "p.key").string() + "," +
                                (c.folder / "p.pem").string() +
                                "' --id-attr:Id 'http://uri.etsi.org/01903/v1.3.2#:SignedProperties' --output '" + wy.string() +
                                "' '" + we.string() + "' >/dev/null 2>&1";
  if (std::system(polecenie.c_str()) != 0) return std::nullopt;
  std::ifstream f(wy, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Signatures made to steer the check: each gets its verdict, and none makes the check connect
// anywhere or open a file it names.
TEST_F(Podpis, SpreparowanePodpisyNieSterujaWeryfikacja) {
  auto podpisany = PodpiszXades(dokument_, Klucz());
  ASSERT_TRUE(podpisany);
  NasluchTestowy nasluch;
  ObserwowanyPlik plik(folder_ / "obserwowany.xml");
  const std::string uriPliku = "file://" + plik.plik.string();
  // Harmless, and properly signed: that it runs at all is the fault (any program would).
  const std::string xslt = "<ds:Transform Algorithm=\"http://www.w3.org/TR/1999/REC-xslt-19991116\"><xsl:stylesheet version=\"1.0\" "
                           "xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\"><xsl:template match=\"/\"><xsl:copy-of "
                           "select=\".\"/></xsl:template></xsl:stylesheet></ds:Transform>";
  const std::string c14n = "<ds:Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>\n</ds:Transforms>";
  const std::string przedKluczem = "<ds:X509Data>";
  auto pobranie = [](const std::string& uri) {
    return "<ds:RetrievalMethod URI=\"" + uri + "\" Type=\"http://www.w3.org/2000/09/xmldsig#X509Data\"/>";
  };

  struct Przypadek {
    std::string nazwa, tekst;
    fs::path ca;
    bool poprawny, nienaruszony;
    std::string powod;
  };
  std::vector<Przypadek> przypadki = {
      {"zaufany wystawca", *podpisany, cert_->ca, true, true, ""},
      {"wystawca spoza zaufanych systemu", *podpisany, {}, false, true, "certyfikat podpisu nie jest zaufany"},
      {"inny zaufany wystawca", *podpisany, cert_->obcyCa, false, true, "certyfikat podpisu nie jest zaufany"},
      {"pobranie klucza z sieci", Wstaw(*podpisany, przedKluczem, pobranie(nasluch.adres())), cert_->ca, false, false, "nieprawidłowy"},
      {"pobranie klucza z pliku", Wstaw(*podpisany, przedKluczem, pobranie(uriPliku)), cert_->ca, false, false, "nieprawidłowy"},
  };
  // Signed again with the xmlsec1 command after the change: a filter that leaves an amount out
  // of the digest (the amount changed after signing), and XSLT after canonicalisation.
  if (test::JestXmlsec1()) {
    auto filtr = PodpisanyPonownie(
        Wstaw(*podpisany, c14n,
              "<ds:Transform Algorithm=\"http://www.w3.org/TR/1999/REC-xpath-19991116\"><ds:XPath>not(ancestor-or-self::*[local-name()='P_26'])"
              "</ds:XPath></ds:Transform>"),
        *cert_, folder_);
    auto xsltDokumentu = PodpisanyPonownie(Wstaw(*podpisany, "\n</ds:Transforms>", xslt), *cert_, folder_);
    std::string t = *podpisany;
    const auto p = t.find("\n</ds:Transforms>", t.find("Type=\"http://uri.etsi.org/01903#SignedProperties\""));
    ASSERT_NE(p, std::string::npos);
    auto xsltWlasciwosci = PodpisanyPonownie(t.insert(p, xslt), *cert_, folder_);
    ASSERT_TRUE(filtr && xsltDokumentu && xsltWlasciwosci);
    przypadki.push_back({"filtr XPath pomija kwotę", test::ZmienionyPoPodpisie(*filtr), cert_->ca, false, false,
                         "nie obejmuje całego dokumentu"});
    przypadki.push_back({"XSLT w odwołaniu do dokumentu", *xsltDokumentu, cert_->ca, false, false, "nie obejmuje całego dokumentu"});
    przypadki.push_back({"XSLT w odwołaniu do właściwości", *xsltWlasciwosci, cert_->ca, false, false, "nieprawidłowy"});
  }
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    const WynikWeryfikacji w = WeryfikujXades(p.tekst, p.ca);
    EXPECT_EQ(w.poprawny, p.poprawny) << w.blad;
    EXPECT_EQ(w.nienaruszony, p.nienaruszony) << w.blad;
    EXPECT_NE(w.blad.find(p.powod), std::string::npos) << w.blad;
    EXPECT_EQ(nasluch.polaczen(), 0);
    EXPECT_FALSE(plik.otwarty());
  }
}

TEST_F(Podpis, ZleHasloIBrakPliku) {
  std::string blad;
  EXPECT_FALSE(PodpiszXades(dokument_, {cert_->p12, "zle"}, &blad));
  EXPECT_FALSE(blad.empty());
  EXPECT_EQ(blad.find("zle"), std::string::npos);
  EXPECT_FALSE(PodpiszXades(dokument_, {folder_ / "brak.p12", "x"}, &blad));
  EXPECT_FALSE(PodpiszXades("nie xml", Klucz(), &blad));
}

// The key file as the user's system may hand it over. A named pipe is refused at once, with the
// reason, both by the check before the password is asked and by the signing itself (never
// waited on until somebody writes into it); a file whose header claims 2 GB is refused by its
// size before anything is read; one whose header claims it but that is small is no PKCS#12.
TEST_F(Podpis, PlikKluczaPotokIDlugoscZNaglowka) {
  const fs::path potok = folder_ / "potok.p12";
  ASSERT_EQ(::mkfifo(potok.c_str(), 0600), 0);
  // SEQUENCE with a four-byte length of 2^31 - 1: the start of a PKCS#12 file that claims 2 GB.
  const std::string naglowek("\x30\x84\x7f\xff\xff\xff\x02\x01\x03", 9);
  const fs::path olbrzymi = folder_ / "olbrzymi.p12", krotki = folder_ / "krotki.p12";
  std::ofstream(olbrzymi, std::ios::binary) << naglowek;
  std::ofstream(krotki, std::ios::binary) << naglowek;
  fs::resize_file(olbrzymi, (std::uintmax_t{1} << 31) + 16);  // sparse: takes no room on the disk
  struct Przypadek {
    fs::path plik;
    std::string sprawdzenie, podpis;  // the reasons said before the password, and by the signing
  };
  for (const auto& [plik, sprawdzenie, podpis] :
       {Przypadek{potok, "nie jest zwykłym plikiem (to potok nazwany)", "nie jest zwykłym plikiem (to potok nazwany)"},
        Przypadek{olbrzymi, "plik jest za duży (2147483664 bajtów", "plik jest za duży (2147483664 bajtów"},
        Przypadek{krotki, "", "Plik nie jest plikiem PKCS#12."}}) {
    SCOPED_TRACE(plik);
    auto wynik = std::async(std::launch::async, [&, plik = plik] {
      std::string blad;
      const std::optional<std::string> przed = BladPlikuKlucza({plik, cert_->haslo});
      const bool podpisany = PodpiszXades(dokument_, {plik, cert_->haslo}, &blad).has_value();
      return std::tuple(przed.value_or(""), podpisany, blad);
    });
    if (wynik.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
      // Let every blocked opening go (each one waits for a writer of its own), then fail.
      for (int i = 0; i < 100 && wynik.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready; ++i) {
        const int fd = ::open(potok.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
      }
      FAIL() << "otwarcie pliku klucza czeka";
    }
    const auto [przed, podpisany, blad] = wynik.get();
    if (sprawdzenie.empty())
      EXPECT_EQ(przed, "");
    else
      EXPECT_NE(przed.find(sprawdzenie), std::string::npos) << przed;
    EXPECT_FALSE(podpisany);
    EXPECT_NE(blad.find(podpis), std::string::npos) << blad;
  }
}

// A PKCS#12 file with the old RC2-40 encryption (what older exports of a certificate write),
// made here with OpenSSL's legacy export: with its right password it opens and signs; where
// OpenSSL's legacy provider is not there, the reason says that the file uses an old encryption,
// not that the password is wrong.
class PodpisStarySzyfr : public Podpis {
 protected:
  void SetUp() override {
    Podpis::SetUp();
    stary_ = cert_->folder / "stary.p12";
    const std::string d = "'" + cert_->folder.string() + "/";
    if (std::system(("openssl pkcs12 -export -legacy -inkey " + d + "p.key' -in " + d + "p.pem' -out " + d +
                     "stary.p12' -passout pass:" + cert_->haslo + " >/dev/null 2>&1")
                        .c_str()) != 0)
      GTEST_SKIP() << "openssl nie zapisuje plików RC2-40 (brak dostawcy legacy w tym systemie)";
    std::string info;
    FILE* p = ::popen(("openssl pkcs12 -info -noout -legacy -in " + d + "stary.p12' -passin pass:" + cert_->haslo + " 2>&1").c_str(), "r");
    ASSERT_NE(p, nullptr);
    char bufor[512];
    while (std::fgets(bufor, sizeof bufor, p)) info += bufor;
    ::pclose(p);
    ASSERT_NE(info.find("pbeWithSHA1And40BitRC2-CBC"), std::string::npos) << info;
  }
  fs::path stary_;
};

TEST_F(PodpisStarySzyfr, OtwieraSieZPrawidlowymHaslem) {
  std::string blad;
  EXPECT_EQ(BladPlikuKlucza({stary_, cert_->haslo}), std::nullopt);
  const auto opis = CertyfikatPodpisu({stary_, cert_->haslo}, &blad);
  ASSERT_TRUE(opis) << blad;
  EXPECT_NE(opis->podmiot.find("Jan Testowy"), std::string::npos) << opis->podmiot;
  const auto podpisany = PodpiszXades(dokument_, {stary_, cert_->haslo}, &blad);
  ASSERT_TRUE(podpisany) << blad;
  EXPECT_TRUE(WeryfikujXades(*podpisany, cert_->ca).poprawny);
  // A wrong password is still told as one.
  EXPECT_FALSE(CertyfikatPodpisu({stary_, "zle"}, &blad));
  EXPECT_NE(blad.find("błędne hasło"), std::string::npos) << blad;
}

TEST_F(PodpisStarySzyfr, BezDostawcyLegacyPowodemStareSzyfrowanie) {
  // A process of its own, in which OpenSSL finds no provider modules at all: the legacy
  // provider of this system cannot be loaded there.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const fs::path pusty = folder_ / "bez-modulow";
  fs::create_directories(pusty);
  EXPECT_EXIT(
      {
        ::setenv("OPENSSL_MODULES", pusty.c_str(), 1);
        std::string blad;
        const bool otwarty = CertyfikatPodpisu({stary_, cert_->haslo}, &blad).has_value();
        std::fprintf(stderr, "%s\n", blad.c_str());
        std::error_code ec;
        fs::remove_all(folder_, ec);
        std::_Exit(otwarty ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "Plik certyfikatu używa starego szyfrowania \\(RC2-40-CBC\\)");
}

// A module that cannot be opened, or is not the program's, makes signing and verifying fail
// with the reason; the module the build made works again after it.
TEST_F(Podpis, BezModuluPodpisuBladNieSukces) {
  auto podpisany = PodpiszXades(dokument_, Klucz());
  ASSERT_TRUE(podpisany);
  std::ofstream(folder_ / "nie-biblioteka.so") << "to nie jest biblioteka\n";
  const struct {
    fs::path plik;
    std::string powod;
  } przypadki[] = {
      {folder_ / "brak" / "libqv_podpis.so", "nie daje się załadować modułu podpisu"},
      {folder_ / "nie-biblioteka.so", "nie daje się załadować modułu podpisu"},
      {QV_BIBLIOTEKA_BEZ_MODULU, "nie jest modułem podpisu programu"},
  };
  for (const auto& p : przypadki) {
    test::InnyModulPodpisu inny(p.plik);
    std::string blad;
    EXPECT_FALSE(PodpiszXades(dokument_, Klucz(), &blad)) << p.plik;
    EXPECT_NE(blad.find(p.powod), std::string::npos) << blad;
    EXPECT_NE(blad.find(p.plik.string()), std::string::npos) << blad;
    const WynikWeryfikacji w = WeryfikujXades(*podpisany, cert_->ca);
    EXPECT_FALSE(w.poprawny) << p.plik;
    EXPECT_NE(w.blad.find(p.powod), std::string::npos) << w.blad;
    // Whether a document is signed needs no module.
    EXPECT_TRUE(MaPodpisXml(*podpisany));
  }
  EXPECT_TRUE(WeryfikujXades(*podpisany, cert_->ca).poprawny);
}

TEST_F(Podpis, NarzedzieXmlsec1) {
  if (!test::JestXmlsec1()) GTEST_SKIP() << "xmlsec1 (scripts/setup.sh) nie jest zainstalowany";
  auto podpisany = PodpiszXades(dokument_, Klucz());
  ASSERT_TRUE(podpisany);
  const std::string zmieniony = test::ZmienionyPoPodpisie(*podpisany);
  EXPECT_TRUE(test::WeryfikujeXmlsec1(*podpisany, cert_->ca, folder_, "podpisany.xml"));
  EXPECT_FALSE(test::WeryfikujeXmlsec1(zmieniony, cert_->ca, folder_, "zmieniony.xml"));
}

TEST_F(Podpis, DaneAutoryzujaceZgodneZeSchematemPodpisu) {
  DaneAutoryzujace dane;
  dane.lNIP = false;
  dane.cNIP = "1234567890";
  dane.cPESEL = " 85020112345 ";
  dane.cImiePierwsze = " Jan ";
  dane.cNazwisko = "Żółć-Kowalska";
  dane.cDataUrodzenia = "1985-02-01";
  dane.nKwota = Liczba::z("1234.5");
  auto t = DodajDaneAutoryzujace(dokument_, dane);
  ASSERT_TRUE(t);
  auto d = DokumentXml::Czytaj(*t);
  const std::vector<std::pair<std::string, std::string>> ns = {{"podp", AdresDefinicjiPodpisu()}};
  ASSERT_EQ(d->Wybierz("/*[local-name()='Deklaracja']/*[last()][self::podp:DaneAutoryzujace]", ns).size(), 1u);
  EXPECT_EQ(d->Wartosc("//podp:PESEL", ns), "85020112345");
  EXPECT_TRUE(d->Wybierz("//podp:NIP", ns).empty());
  EXPECT_EQ(d->Wartosc("//podp:Kwota", ns), "1234.50");

  // The element alone, against the tax authority's schema of signature definitions.
  const std::string element = t->substr(t->find("<podp:DaneAutoryzujace"));
  XmlDokument x;
  ASSERT_TRUE(x.wczytajTekst(element.substr(0, element.find("</podp:DaneAutoryzujace>") + 24)));
  auto w = x.sprawdzSchemat(fs::path(QV_SHARED_XSD) / "SIG-2008_v2-0.xsd");
  EXPECT_TRUE(w.zgodny()) << (w.bledy.empty() ? "" : w.bledy.front());

  dane.nKwota = Liczba::z("100");
  EXPECT_NE(DodajDaneAutoryzujace(dokument_, dane)->find("<podp:Kwota>100.00</podp:Kwota>"), std::string::npos);
  EXPECT_FALSE(DodajDaneAutoryzujace("<Inny/>", dane));
  EXPECT_FALSE(DodajDaneAutoryzujace("nie xml", dane));
}

}  // namespace
}  // namespace qv
