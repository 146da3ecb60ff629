/*
 * Signs a PIT-38 with a key held on a PKCS#11 token, then checks the signature, the refusals and
 * what the user is told. For each test the fixture makes fresh certificates, sets up a software
 * token with them and builds the document's XML. Two tests call PodpiszXades directly with
 * variations of that token's key; the last drives PlanEDeklaracji, which asks for the key through
 * a callback. Where the token packages are absent, the tests are skipped rather than failed.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "edecl/wysylka/DokumentXml.h"
#include "edecl/wysylka/PlanEDeklaracji.h"
#include "edecl/wysylka/PodpisXades.h"
#include "edecl/wysylka/StanWysylki.h"
#include "tests/edecl/wysylka/Pomocnicze.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

class Token : public test::WysylkaTestBaza {
 protected:
  void SetUp() override {
    WysylkaTestBaza::SetUp();
    // The certificates come first because the token is built from them.
    cert_ = std::make_unique<test::CertyfikatTestowy>(folder_ / "cert");
    ASSERT_TRUE(cert_->gotowy) << "openssl nie utworzył certyfikatów testowych";
    token_ = std::make_unique<test::TokenTestowy>(folder_ / "token", *cert_);
    // This check has to precede the one on gotowy: a machine without the packages then skips,
    // while one that has them and still can't prepare a token fails.
    if (!token_->brakujace.empty())
      GTEST_SKIP() << "Brak pakietów:" << token_->brakujace << " (scripts/setup.sh); podpis kartą nie jest sprawdzany";
    ASSERT_TRUE(token_->gotowy) << "softhsm2-util albo pkcs11-tool nie przygotował tokenu";
    dokument_ = test::ZestawienieTestowe::NowyPit38()->TekstXML();
  }
  void TearDown() override {
    // The token is released while the base fixture's set-up still stands, since it was made inside
    // folder_.
    token_.reset();
    WysylkaTestBaza::TearDown();
  }
  static KluczPodpisu Klucz(const KluczTokena& k) {
    KluczPodpisu p;
    p.token = k;
    return p;
  }

  std::unique_ptr<test::CertyfikatTestowy> cert_;
  std::unique_ptr<test::TokenTestowy> token_;
  std::string dokument_;
};

TEST_F(Token, PodpisKartaWeryfikujeSieNarzedziemXmlsec1) {
  // The same key is named in three ways: by label, by identifier alone, and with no token name,
  // which is enough while there is a single token.
  KluczTokena poId = token_->Klucz();
  poId.etykieta.clear();
  poId.id = "01";
  KluczTokena jedynyToken = token_->Klucz();
  jedynyToken.token.clear();
  for (const KluczTokena& k : {token_->Klucz(), poId, jedynyToken}) {
    std::string blad;
    auto podpisany = PodpiszXades(dokument_, Klucz(k), &blad);
    ASSERT_TRUE(podpisany) << blad;
    // The certificate in the signature is the token's, issued by the test CA.
    auto d = DokumentXml::Czytaj(*podpisany);
    // XPath has no default prefixes, so "ds" must be bound to the signature namespace for the
    // query to match.
    const std::vector<std::pair<std::string, std::string>> ns = {{"ds", "http://www.w3.org/2000/09/xmldsig#"}};
    EXPECT_EQ(d->Wartosc("//ds:X509IssuerName", ns), "CN=Testowe CA");
    EXPECT_TRUE(WeryfikujXades(*podpisany, cert_->ca).poprawny) << WeryfikujXades(*podpisany, cert_->ca).blad;
  }

  // The skip sits after the loop, so WeryfikujXades has already checked all three signatures on a
  // machine without xmlsec1.
  if (!test::JestXmlsec1()) GTEST_SKIP() << "xmlsec1 (scripts/setup.sh) nie jest zainstalowany";
  auto podpisany = PodpiszXades(dokument_, Klucz(token_->Klucz()));
  ASSERT_TRUE(podpisany);
  const std::string zmieniony = test::ZmienionyPoPodpisie(*podpisany);
  EXPECT_TRUE(test::WeryfikujeXmlsec1(*podpisany, cert_->ca, folder_, "podpisany.xml"));
  // The altered copy shows that the tool really compares digests: a verifier that accepted
  // everything would pass the line above.
  EXPECT_FALSE(test::WeryfikujeXmlsec1(zmieniony, cert_->ca, folder_, "zmieniony.xml"));
  EXPECT_FALSE(WeryfikujXades(zmieniony, cert_->ca).poprawny);
}

TEST_F(Token, BledyKartyNieDajaPodpisu) {
  // The temporary stream closes at the end of the statement, so the file is complete before a case
  // loads it. It exists but is no library, which must give a different message from a missing
  // module.
  std::ofstream(folder_ / "nie-modul.so") << "to nie jest biblioteka";
  struct Przypadek {
    const char* opis;
    std::function<void(KluczTokena&)> zmien;
    const char* blad;
  } przypadki[] = {
      {"błędny PIN", [](KluczTokena& k) { k.pin = "9999"; }, "Błędny PIN"},
      {"bez PIN-u", [](KluczTokena& k) { k.pin.clear(); }, "Nie podano PIN-u"},
      {"bez modułu", [](KluczTokena& k) { k.modul.clear(); }, "Nie wskazano modułu PKCS#11"},
      {"brak modułu", [&](KluczTokena& k) { k.modul = folder_ / "brak.so"; }, "Nie znaleziono modułu PKCS#11"},
      {"nie moduł", [&](KluczTokena& k) { k.modul = folder_ / "nie-modul.so"; }, "nie daje się załadować"},
      {"inna etykieta klucza", [](KluczTokena& k) { k.etykieta = "inny"; }, "Nie znaleziono klucza prywatnego"},
      {"inny identyfikator", [](KluczTokena& k) { k.id = "02"; }, "Nie znaleziono klucza prywatnego"},
      {"inny token", [](KluczTokena& k) { k.token = "Inna karta"; },
       "Nie znaleziono karty ani tokenu o etykiecie „Inna karta” (są: „Karta testowa”)."},
      {"zły identyfikator", [](KluczTokena& k) { k.id = "zz"; }, "Identyfikator klucza"},
  };
  for (const auto& p : przypadki) {
    // Each case starts from a fresh copy, so one case's change does not reach the next.
    KluczTokena k = token_->Klucz();
    p.zmien(k);
    std::string blad;
    EXPECT_FALSE(PodpiszXades(dokument_, Klucz(k), &blad)) << p.opis;
    EXPECT_NE(blad.find(p.blad), std::string::npos) << p.opis << ": " << blad;
    // The PIN must not leak into the message. An empty PIN is left out because find("") returns 0,
    // not npos, and would fail the check.
    if (!k.pin.empty()) {
      EXPECT_EQ(blad.find(k.pin), std::string::npos) << p.opis;
    }
  }
  // After the failures the card still signs: a wrong PIN left nothing behind.
  EXPECT_TRUE(PodpiszXades(dokument_, Klucz(token_->Klucz())));

  // With two tokens there, the PIN goes to the one named, never to a guess.
  ASSERT_TRUE(token_->DodajToken("Druga karta"));
  // The empty token name accepted in the previous test is now ambiguous, so signing must stop and
  // list both labels.
  KluczTokena bezEtykiety = token_->Klucz();
  bezEtykiety.token.clear();
  std::string blad;
  EXPECT_FALSE(PodpiszXades(dokument_, Klucz(bezEtykiety), &blad));
  EXPECT_EQ(blad.rfind("Kart lub tokenów jest kilka (", 0), 0u) << blad;
  EXPECT_NE(blad.find("„Karta testowa”"), std::string::npos) << blad;
  EXPECT_NE(blad.find("„Druga karta”"), std::string::npos) << blad;
  EXPECT_TRUE(PodpiszXades(dokument_, Klucz(token_->Klucz()), &blad)) << blad;
}

TEST_F(Token, OknoPodpisujeKartaAlboMowiDlaczegoNie) {
  auto z = std::make_shared<test::ZestawienieTestowe>();
  z->lista.push_back(test::ZestawienieTestowe::NowyPit38());
  KluczTokena k = token_->Klucz();
  UstawieniaPlanu u;
  // The callback captures k by reference, so each later change of k.pin reaches the plan at its
  // next signing.
  u.wybierzKlucz = [&] { return std::optional<KluczPodpisu>(Klucz(k)); };
  PlanEDeklaracji p(z, u);
  p.Zaznacz(0);
  auto& r = *z->lista.front()->oWysylka;

  k.pin = "9999";
  p.podpiszPodpisem("qualified");
  // A failed signing leaves the record unsigned, which lets the same plan try again below with the
  // right PIN.
  EXPECT_EQ(r.nStatus, 0);
  EXPECT_TRUE(r.cDokumentPodpisany.empty());
  EXPECT_EQ(komunikaty().back().rodzaj, KomunikatyNagrywane::Rodzaj::Niepowodzenie);
  EXPECT_NE(ostatni().find("Błąd w czasie podpisywania.\r\rBłędny PIN karty lub tokenu."), std::string::npos) << ostatni();
  EXPECT_EQ(ostatni().find("9999"), std::string::npos);

  k.pin = token_->pin;
  komunikaty_->odpowiadaj(true);  // sign with the certificate shown
  p.podpiszPodpisem("qualified");
  ASSERT_EQ(r.nStatus, kPodpisana) << wszystkie();
  EXPECT_EQ(r.nRodzajPodpisu, kPodpisKwalifikowany);
  EXPECT_EQ(ostatni(), "Podpisano e-deklarację Pit-38.");
}

}  // namespace
}  // namespace qv
