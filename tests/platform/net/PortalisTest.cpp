#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <filesystem>
#include <random>

#include "platform/net/Portalis.h"
#include "platform/xml/XmlDokument.h"
#include "platform/xml/XmlElement.h"
#include "tests/platform/net/ProcesTestowy.h"

namespace qv {
namespace {

using test::FalszywaBramka;
using test::ProcesTestowy;

// A small e-declaration as the sending side hands it over: authorisation data as the last
// element of the root, or an enveloping signature around it.
const std::string kDeklaracja =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Deklaracja xmlns=\"http://crd.gov.pl/wzor/2025/10/03/13898/\" "
    "xmlns:etd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/\">"
    "<Naglowek><KodFormularza>PIT-37</KodFormularza><Rok>2025</Rok><KodUrzedu>1435</KodUrzedu></Naglowek>"
    "<Podmiot1><OsobaFizyczna><etd:PESEL>44051401359</etd:PESEL><etd:ImiePierwsze>JAN</etd:ImiePierwsze>"
    "</OsobaFizyczna></Podmiot1><PozycjeSzczegolowe><P_1>1234.56</P_1></PozycjeSzczegolowe>";
const std::string kZDanymiAutoryzujacymi =
    kDeklaracja +
    "<podp:DaneAutoryzujace xmlns:podp=\"http://e-deklaracje.mf.gov.pl/Repozytorium/Definicje/Podpis/\">"
    "<podp:Kwota>50000.00</podp:Kwota></podp:DaneAutoryzujace></Deklaracja>";
const std::string kPodpisana =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ds:Signature xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\">"
    "<ds:SignedInfo><ds:Reference URI=\"#Dokument\"><ds:DigestValue>c2tyb3Q=</ds:DigestValue></ds:Reference>"
    "</ds:SignedInfo><ds:Object Id=\"Dokument\">" +
    kDeklaracja.substr(kDeklaracja.find("<Deklaracja")) + "</Deklaracja></ds:Object></ds:Signature>";

std::string Base64(const std::string& dane) {
  std::string b64(4 * ((dane.size() + 2) / 3) + 1, '\0');
  const int dl = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(b64.data()),
                                 reinterpret_cast<const unsigned char*>(dane.data()), static_cast<int>(dane.size()));
  b64.resize(static_cast<std::size_t>(dl));
  return b64;
}

std::string Md5(const std::string& dane) {
  unsigned char w[EVP_MAX_MD_SIZE];
  unsigned n = 0;
  EVP_Digest(dane.data(), dane.size(), w, &n, EVP_md5(), nullptr);
  std::string hex;
  for (unsigned i = 0; i < n; ++i) {
    hex += "0123456789ABCDEF"[w[i] >> 4];
    hex += "0123456789ABCDEF"[w[i] & 15];
  }
  return hex;
}

UstawieniaBramki Testowe() {
  UstawieniaBramki u;
  u.dopuscHttpNaPetliZwrotnej = true;
  u.czasNawiazania = std::chrono::seconds(5);
  u.czasCalkowity = std::chrono::seconds(20);
  return u;
}

Portalis Klient(const FalszywaBramka& bramka, UstawieniaBramki u = Testowe()) {
  Portalis p(std::move(u));
  p.URL(bramka.adres());
  return p;
}

// The receipt itself: the element Potwierdzenie inside the gateway's enveloping signature.
std::string Potwierdzenie(const std::string& upo) {
  const auto a = upo.find("<Potwierdzenie");
  const auto b = upo.find("</Potwierdzenie>");
  if (a == std::string::npos || b == std::string::npos) return "";
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + upo.substr(a, b + 16 - a);
}

// The text of a child element of the receipt's Potwierdzenie.
std::string Pole(XmlDokument& upo, const std::string& nazwa) {
  for (const XmlElement& e : upo.elementGlowny().GetChildList())
    if (e.nazwaLokalna() == nazwa) return e.GetValue();
  return "<brak " + nazwa + ">";
}

// A failed call: no results, except that a gateway's own answer (a refusal, a status it does
// not use) stays readable in Status, Opis and RefID.
void OczekujNieudane(const Portalis& p, Portalis::RodzajBledu rodzaj) {
  EXPECT_EQ(p.rodzajBledu(), rodzaj) << p.Error();
  EXPECT_FALSE(p.Error().empty());
  if (rodzaj != Portalis::RodzajBledu::Nieprzyjety && rodzaj != Portalis::RodzajBledu::NieznanyStatus) {
    EXPECT_TRUE(p.RefID().empty());
    EXPECT_EQ(p.Status(), 0);
  }
  EXPECT_TRUE(p.UPO().empty());
  EXPECT_TRUE(p.Url().empty());
}

TEST(Portalis, AuthorisationDataDocumentIsSentThenConfirmedAfterProcessing) {
  FalszywaBramka bramka({"--upo", "301,200"});
  ASSERT_TRUE(bramka.uruchomiona());
  Portalis p = Klient(bramka);

  ASSERT_TRUE(p.SendDocument(Base64(kZDanymiAutoryzujacymi), true)) << p.Error();
  EXPECT_EQ(p.Url(), bramka.adres());
  EXPECT_EQ(p.RefID().size(), 32u);
  EXPECT_EQ(p.Status(), 301);
  EXPECT_FALSE(p.Opis().empty());
  EXPECT_TRUE(p.UPO().empty());
  const std::string ref = p.RefID();

  Portalis q = Klient(bramka);
  ASSERT_TRUE(q.RequestUpo(ref, 500)) << q.Error();
  EXPECT_EQ(q.Status(), 301);
  EXPECT_EQ(q.RefID(), ref);
  EXPECT_TRUE(q.UPO().empty());

  ASSERT_TRUE(q.RequestUpo(ref)) << q.Error();
  EXPECT_EQ(q.Status(), 200);
  EXPECT_EQ(q.RefID(), ref);
  XmlDokument upo;
  ASSERT_TRUE(upo.wczytajTekst(Potwierdzenie(q.UPO()))) << upo.ostatniBlad() << q.UPO();
  EXPECT_EQ(upo.elementGlowny().nazwaLokalna(), "Potwierdzenie");
  EXPECT_EQ(Pole(upo, "NumerReferencyjny"), ref);
  // The digest of the document as it was handed over, byte for byte.
  EXPECT_EQ(Pole(upo, "SkrotZlozonejStruktury"), Md5(kZDanymiAutoryzujacymi));
  EXPECT_EQ(Pole(upo, "PESEL1"), "44051401359");
  EXPECT_EQ(Pole(upo, "KodFormularza"), "PIT-37");
  const std::filesystem::path schemat = std::filesystem::path(QV_SHARED_XSD) / "UPO_6_0.xsd";
  ASSERT_TRUE(std::filesystem::exists(schemat)) << schemat;
  const WynikWalidacji w = upo.sprawdzSchemat(schemat);
  EXPECT_TRUE(w.zgodny()) << (w.bledy.empty() ? std::string("nie sprawdzono") : w.bledy.front());

  const auto dziennik = bramka.dziennik();
  ASSERT_EQ(dziennik.size(), 3u);
  EXPECT_EQ(dziennik[0].rfind("sendUnsignDocument soapaction=urn:sendUnsignDocument refid=" + ref, 0), 0u)
      << dziennik[0];
  EXPECT_EQ(dziennik[1].rfind("requestUPO soapaction=urn:requestUPO refid=" + ref, 0), 0u) << dziennik[1];
}

TEST(Portalis, SignedDocumentGoesBySendDocument) {
  FalszywaBramka bramka;
  ASSERT_TRUE(bramka.uruchomiona());
  Portalis p = Klient(bramka);
  ASSERT_TRUE(p.SendDocument(Base64(kPodpisana), false)) << p.Error();
  ASSERT_TRUE(p.RequestUpo(p.RefID())) << p.Error();
  EXPECT_EQ(p.Status(), 200);
  XmlDokument upo;
  ASSERT_TRUE(upo.wczytajTekst(Potwierdzenie(p.UPO())));
  EXPECT_EQ(Pole(upo, "SkrotZlozonejStruktury"), Md5(kPodpisana));
  EXPECT_EQ(Pole(upo, "SkrotDokumentu").rfind("c2tyb3Q= [", 0), 0u) << Pole(upo, "SkrotDokumentu");
  EXPECT_EQ(bramka.dziennik().at(0).rfind("sendDocument soapaction=urn:sendDocument ", 0), 0u);

  // The operation follows the flag: a document without a signature sent as signed is
  // rejected by the gateway, and that is a processing result, not a communication failure.
  ASSERT_TRUE(p.SendDocument(Base64(kZDanymiAutoryzujacymi), false)) << p.Error();
  ASSERT_TRUE(p.RequestUpo(p.RefID())) << p.Error();
  EXPECT_EQ(p.Status(), 403);
  EXPECT_TRUE(p.UPO().empty());
}

// Several megabytes go and come back whole (the body is read in many pieces on both sides).
TEST(Portalis, LargeDocumentArrivesWhole) {
  FalszywaBramka bramka;
  ASSERT_TRUE(bramka.uruchomiona());
  std::string duzy = kDeklaracja.substr(0, kDeklaracja.find("<PozycjeSzczegolowe>")) + "<PozycjeSzczegolowe>";
  for (int i = 0; duzy.size() < (3u << 20); ++i)
    duzy +=
        "<P_" + std::to_string(i % 900 + 1) + ">" + std::to_string(i) + ".00</P_" + std::to_string(i % 900 + 1) + ">";
  duzy +=
      "</PozycjeSzczegolowe><podp:DaneAutoryzujace "
      "xmlns:podp=\"http://e-deklaracje.mf.gov.pl/Repozytorium/Definicje/Podpis/\">"
      "<podp:Kwota>1.00</podp:Kwota></podp:DaneAutoryzujace></Deklaracja>";
  Portalis p = Klient(bramka);
  ASSERT_TRUE(p.SendDocument(Base64(duzy), true)) << p.Error();
  ASSERT_TRUE(p.RequestUpo(p.RefID())) << p.Error();
  ASSERT_EQ(p.Status(), 200);
  XmlDokument upo;
  ASSERT_TRUE(upo.wczytajTekst(Potwierdzenie(p.UPO())));
  EXPECT_EQ(Pole(upo, "SkrotZlozonejStruktury"), Md5(duzy));
}

TEST(Portalis, EveryGatewayStatusOfTheUpoRequestIsPassedOn) {
  for (const char* status : {"102", "101", "100", "302", "399", "400", "403", "299", "499"}) {
    FalszywaBramka bramka({"--upo", status});
    ASSERT_TRUE(bramka.uruchomiona());
    Portalis p = Klient(bramka);
    ASSERT_TRUE(p.SendDocument(Base64(kZDanymiAutoryzujacymi), true)) << p.Error();
    const std::string ref = p.RefID();
    ASSERT_TRUE(p.RequestUpo(ref)) << status << ": " << p.Error();
    EXPECT_EQ(p.Status(), std::stoi(status));
    EXPECT_EQ(p.RefID(), ref);
    EXPECT_FALSE(p.Opis().empty()) << status;
    EXPECT_EQ(p.UPO().empty(), p.Status() < 200 || p.Status() > 299) << status;
  }
}

TEST(Portalis, UnknownStatusIsAnErrorNotAResult) {
  for (const char* status : {"0", "-1", "500", "999"}) {
    FalszywaBramka bramka({"--upo", status});
    ASSERT_TRUE(bramka.uruchomiona());
    Portalis p = Klient(bramka);
    ASSERT_TRUE(p.SendDocument(Base64(kZDanymiAutoryzujacymi), true)) << p.Error();
    EXPECT_FALSE(p.RequestUpo(p.RefID())) << status;
    OczekujNieudane(p, Portalis::RodzajBledu::NieznanyStatus);
    EXPECT_NE(p.Error().find(status), std::string::npos) << p.Error();
  }
}

// Every status of the sending's table, one after another from one gateway: only a document
// being processed (301-399) with its reference number is taken; 100 (a faulty SOAP message),
// 101 (send it again) and 300 ("Brak dokumentu") are not, and the gateway's code, text and any
// reference number it gave stay readable for the record. Statuses the operation does not
// have (200, 401) are not a sending either.
TEST(Portalis, EveryStatusOfTheSendingTableIsReadAsTheTableSays) {
  const std::pair<int, bool> tabela[] = {{100, false}, {101, false}, {300, false}, {301, true}, {302, true},
                                         {303, true},  {306, true},  {399, true},  {200, false}, {401, false}};
  std::string skrypt;
  for (auto [status, przyjety] : tabela) skrypt += (skrypt.empty() ? "" : ",") + std::to_string(status);
  FalszywaBramka bramka({"--wysylka", skrypt});
  ASSERT_TRUE(bramka.uruchomiona());
  for (auto [status, przyjety] : tabela) {
    Portalis p = Klient(bramka);
    EXPECT_EQ(p.SendDocument(Base64(kZDanymiAutoryzujacymi), true), przyjety) << status << ": " << p.Error();
    EXPECT_EQ(p.Status(), status);
    EXPECT_FALSE(p.Opis().empty()) << status;
    EXPECT_EQ(CzyPrzyjetoDokument(status, "abc"), przyjety) << status;
    if (przyjety) {
      EXPECT_EQ(p.RefID().size(), 32u) << status;
      EXPECT_EQ(p.Url(), bramka.adres());
    } else {
      OczekujNieudane(p, Portalis::RodzajBledu::Nieprzyjety);
      EXPECT_NE(p.Error().find(std::to_string(status)), std::string::npos) << p.Error();
    }
  }
  // The stand-in gives 300 a reference number as well: it is kept, but it is no sending.
  EXPECT_FALSE(CzyPrzyjetoDokument(301, ""));
}

// A whole answer whose connection is never ended (no length, never closed) is the answer: the
// reference number it carries is taken as soon as the body is whole XML, long before any
// time-out.
TEST(Portalis, WholeAnswerOnAConnectionHeldOpenIsTaken) {
  FalszywaBramka bramka({"--wysylka", "301:otwarte", "--upo", "200:otwarte"});
  ASSERT_TRUE(bramka.uruchomiona());
  UstawieniaBramki u = Testowe();
  u.czasCalkowity = std::chrono::seconds(120);
  Portalis p = Klient(bramka, u);
  ASSERT_TRUE(p.SendDocument(Base64(kZDanymiAutoryzujacymi), true)) << p.Error();
  EXPECT_EQ(p.Status(), 301);
  EXPECT_EQ(p.RefID().size(), 32u);
  ASSERT_TRUE(p.RequestUpo(p.RefID())) << p.Error();
  EXPECT_EQ(p.Status(), 200);
  EXPECT_NE(p.UPO().find("<Potwierdzenie"), std::string::npos);
  EXPECT_EQ(bramka.dziennik().size(), 2u);
}

TEST(Portalis, SendingNotTakenByTheGatewayIsNeverSent) {
  struct Przypadek {
    const char* krok;
    Portalis::RodzajBledu rodzaj;
  };
  const Przypadek przypadki[] = {
      {"101", Portalis::RodzajBledu::Nieprzyjety}, {"100", Portalis::RodzajBledu::Nieprzyjety},
      {"408", Portalis::RodzajBledu::Nieprzyjety}, {"999", Portalis::RodzajBledu::NieznanyStatus},
      {"smiec", Portalis::RodzajBledu::Odpowiedz}, {"usterka", Portalis::RodzajBledu::Http},
  };
  for (const auto& c : przypadki) {
    FalszywaBramka bramka({"--wysylka", c.krok});
    ASSERT_TRUE(bramka.uruchomiona());
    Portalis p = Klient(bramka);
    EXPECT_FALSE(p.SendDocument(Base64(kZDanymiAutoryzujacymi), true)) << c.krok;
    OczekujNieudane(p, c.rodzaj);
  }
}

TEST(Portalis, GatewayThatGarblesOrFaultsGivesARetryableError) {
  FalszywaBramka bramka({"--upo", "smiec,usterka,200"});
  ASSERT_TRUE(bramka.uruchomiona());
  Portalis p = Klient(bramka);
  ASSERT_TRUE(p.SendDocument(Base64(kZDanymiAutoryzujacymi), true)) << p.Error();
  const std::string ref = p.RefID();

  EXPECT_FALSE(p.RequestUpo(ref));
  OczekujNieudane(p, Portalis::RodzajBledu::Odpowiedz);
  EXPECT_FALSE(p.RequestUpo(ref));
  OczekujNieudane(p, Portalis::RodzajBledu::Http);
  EXPECT_NE(p.Error().find("500"), std::string::npos) << p.Error();
  EXPECT_NE(p.Error().find("Wewnętrzny błąd fałszywej bramki"), std::string::npos) << p.Error();
  // The same request again, once the gateway recovers.
  ASSERT_TRUE(p.RequestUpo(ref)) << p.Error();
  EXPECT_EQ(p.Status(), 200);
}

TEST(Portalis, GatewayThatDoesNotAnswerTimesOut) {
  UstawieniaBramki u = Testowe();
  u.czasCalkowity = std::chrono::milliseconds(600);
  {
    FalszywaBramka bramka({"--wysylka", "czas"});
    ASSERT_TRUE(bramka.uruchomiona());
    Portalis p = Klient(bramka, u);
    EXPECT_FALSE(p.SendDocument(Base64(kZDanymiAutoryzujacymi), true));
    OczekujNieudane(p, Portalis::RodzajBledu::CzasMinal);
  }
  {
    // Only the receipt request is held to the short time-out: the sending before it and the
    // request after it are answered, however slowly a loaded machine runs them.
    FalszywaBramka bramka({"--upo", "czas,200"});
    ASSERT_TRUE(bramka.uruchomiona());
    Portalis wysylka = Klient(bramka);
    ASSERT_TRUE(wysylka.SendDocument(Base64(kZDanymiAutoryzujacymi), true)) << wysylka.Error();
    const std::string ref = wysylka.RefID();
    Portalis p = Klient(bramka, u);
    EXPECT_FALSE(p.RequestUpo(ref));
    OczekujNieudane(p, Portalis::RodzajBledu::CzasMinal);
    ASSERT_TRUE(wysylka.RequestUpo(ref)) << wysylka.Error();
    EXPECT_EQ(wysylka.Status(), 200);
  }
}

TEST(Portalis, NothingListeningAndWrongPathAreErrors) {
  Portalis p(Testowe());
  p.URL("http://127.0.0.1:" + std::to_string(test::WolnyPort()) + "/uslugi/dokumenty");
  EXPECT_FALSE(p.RequestUpo("40cf32ef75d875aed13300041abe21e2"));
  OczekujNieudane(p, Portalis::RodzajBledu::Polaczenie);
  // Said in Polish; the HTTP library's own words go to the trace only.
  EXPECT_EQ(p.Error(), "Nie udało się połączyć z bramką e-Deklaracji (serwer nie przyjmuje połączenia). Sprawdź "
                       "połączenie z internetem i spróbuj ponownie.");

  FalszywaBramka bramka;
  ASSERT_TRUE(bramka.uruchomiona());
  p.URL("http://127.0.0.1:" + std::to_string(bramka.port()) + "/uslugi/inne");
  EXPECT_FALSE(p.SendDocument(Base64(kZDanymiAutoryzujacymi), true));
  OczekujNieudane(p, Portalis::RodzajBledu::Http);
  EXPECT_NE(p.Error().find("404"), std::string::npos) << p.Error();
}

// A host name that does not resolve (".invalid" never does) is told as such, in Polish.
TEST(Portalis, UnknownHostIsSaidInPolish) {
  Portalis p(Testowe());
  p.URL("https://bramka.invalid/uslugi/dokumenty");
  EXPECT_FALSE(p.RequestUpo("40cf32ef75d875aed13300041abe21e2"));
  OczekujNieudane(p, Portalis::RodzajBledu::Polaczenie);
  EXPECT_EQ(p.Error(), "Nie udało się odnaleźć serwera bramki e-Deklaracji (nazwa serwera nie została rozpoznana). "
                       "Sprawdź połączenie z internetem i spróbuj ponownie.");
}

TEST(Portalis, FailureClearsTheResultsOfTheCallBefore) {
  FalszywaBramka bramka({"--wysylka", "301,101"});
  ASSERT_TRUE(bramka.uruchomiona());
  Portalis p = Klient(bramka);
  ASSERT_TRUE(p.SendDocument(Base64(kZDanymiAutoryzujacymi), true)) << p.Error();
  ASSERT_FALSE(p.RefID().empty());
  EXPECT_FALSE(p.SendDocument(Base64(kZDanymiAutoryzujacymi), true));
  OczekujNieudane(p, Portalis::RodzajBledu::Nieprzyjety);
}

TEST(Portalis, RefusesBeforeConnectingWhatCannotBeSent) {
  FalszywaBramka bramka;
  ASSERT_TRUE(bramka.uruchomiona());

  // Plain HTTP is not allowed by default, not even to this machine.
  Portalis domyslny;
  domyslny.URL(bramka.adres());
  EXPECT_FALSE(domyslny.SendDocument(Base64(kZDanymiAutoryzujacymi), true));
  OczekujNieudane(domyslny, Portalis::RodzajBledu::ZlyAdres);

  Portalis p = Klient(bramka);
  EXPECT_FALSE(p.SendDocument("", true));
  OczekujNieudane(p, Portalis::RodzajBledu::BrakDanych);
  EXPECT_FALSE(p.SendDocument("<Deklaracja/>", false));
  OczekujNieudane(p, Portalis::RodzajBledu::BrakDanych);
  EXPECT_FALSE(p.RequestUpo("  "));
  OczekujNieudane(p, Portalis::RodzajBledu::BrakDanych);
  p.URL("");
  EXPECT_FALSE(p.RequestUpo("40cf32ef75d875aed13300041abe21e2"));
  OczekujNieudane(p, Portalis::RodzajBledu::ZlyAdres);

  EXPECT_TRUE(bramka.dziennik().empty());
}

// Certificate checking is on: a TLS server with a certificate that no authority vouches for
// is refused.
TEST(Portalis, UnconfirmedServerCertificateIsRefused) {
  const char* openssl = "/usr/bin/openssl";
  if (!std::filesystem::exists(openssl)) GTEST_SKIP() << "no openssl program to run a TLS server";
  const auto katalog =
      std::filesystem::temp_directory_path() / ("portalis_tls_" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(katalog);
  const std::string klucz = (katalog / "klucz.pem").string(), cert = (katalog / "cert.pem").string();
  {
    ProcesTestowy req({openssl, "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-addext",
                       "subjectAltName=IP:127.0.0.1", "-days", "1", "-keyout", klucz, "-out", cert},
                      true);
    ASSERT_EQ(req.zakonczenie(std::chrono::seconds(30)), 0);
  }
  ProcesTestowy serwer({openssl, "s_server", "-accept", "127.0.0.1:0", "-cert", cert, "-key", klucz, "-www"}, true);
  int port = 0;
  for (int i = 0; i < 5 && port == 0; ++i) {
    auto l = serwer.linia(std::chrono::seconds(10));
    if (!l) break;
    if (auto p = l->rfind(':'); l->rfind("ACCEPT", 0) == 0 && p != std::string::npos)
      port = std::stoi(l->substr(p + 1));
  }
  ASSERT_GT(port, 0);

  Portalis p(Testowe());
  p.URL("https://127.0.0.1:" + std::to_string(port) + "/uslugi/dokumenty");
  EXPECT_FALSE(p.SendDocument(Base64(kPodpisana), false));
  OczekujNieudane(p, Portalis::RodzajBledu::Certyfikat);
  EXPECT_EQ(p.Error().rfind("Nie udało się nawiązać bezpiecznego połączenia z bramką e-Deklaracji: certyfikat serwera "
                            "nie został potwierdzony.",
                            0),
            0u)
      << p.Error();
  EXPECT_EQ(p.Error().find("SSL"), std::string::npos) << p.Error();
  serwer.zatrzymaj();
  std::filesystem::remove_all(katalog);
}

}  // namespace
}  // namespace qv
