#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/net/AdresSieciowy.h"
#include "platform/net/KlientHttp.h"
#include "platform/net/UstawieniaBramki.h"
#include "tests/pomocnicze/BezBiblioteki.h"
#include "tests/pomocnicze/TymczasowyKatalog.h"

namespace qv {
namespace {

TEST(AdresSieciowy, HttpsAlwaysPlainHttpOnlyToLiteralLoopbackWhenAllowed) {
  struct Przypadek {
    const char* url;
    bool dopuscHttp;
    bool dozwolony;
  };
  const Przypadek przypadki[] = {
      {"https://bramka.e-deklaracje.mf.gov.pl/uslugi/dokumenty", false, true},
      {"HTTPS://bramka.e-deklaracje.mf.gov.pl/uslugi/dokumenty", false, true},
      {"http://bramka.e-deklaracje.mf.gov.pl/uslugi/dokumenty", false, false},
      {"http://bramka.e-deklaracje.mf.gov.pl/uslugi/dokumenty", true, false},
      {"http://127.0.0.1:8080/uslugi/dokumenty", true, true},
      {"http://127.0.0.1:8080/uslugi/dokumenty", false, false},
      {"http://127.45.6.7/uslugi/dokumenty", true, true},
      {"http://[::1]:8080/uslugi/dokumenty", true, true},
      {"http://localhost:8080/uslugi/dokumenty", true, false},
      {"http://128.0.0.1/uslugi/dokumenty", true, false},
      {"http://127.0.0.1.example.com/uslugi/dokumenty", true, false},
      {"http://10.0.0.1/uslugi/dokumenty", true, false},
      {"ftp://127.0.0.1/uslugi/dokumenty", true, false},
      {"https://uzytkownik:haslo@bramka.e-deklaracje.mf.gov.pl/uslugi/dokumenty", false, false},
      {"bramka.e-deklaracje.mf.gov.pl/uslugi/dokumenty", false, false},
      {"https://", false, false},
      {"https://bramka .e-deklaracje.mf.gov.pl/", false, false},
      {"", true, false},
  };
  for (const auto& p : przypadki) {
    const std::string powod = SprawdzAdresUslugi(p.url, p.dopuscHttp);
    EXPECT_EQ(powod.empty(), p.dozwolony) << p.url << " (http " << p.dopuscHttp << "): " << powod;
  }
}

TEST(UstawieniaBramki, DefaultsAreTheHttpsGatewaysAndTheIniOverridesThem) {
  const UstawieniaBramki d = UstawieniaBramki::zINI(PlikINI{});
  for (const std::string& a : {d.adresProdukcyjny, d.adresTestowy}) {
    EXPECT_TRUE(SprawdzAdresUslugi(a, false).empty()) << a;
    EXPECT_TRUE(a.ends_with("/uslugi/dokumenty")) << a;
  }
  // The sending question tells the two apart by the word "test".
  EXPECT_EQ(d.adresProdukcyjny.find("test"), std::string::npos);
  EXPECT_NE(d.adresTestowy.find("test"), std::string::npos);
  EXPECT_FALSE(d.dopuscHttpNaPetliZwrotnej);

  PlikINI ini;
  ini.zTekstu(
      "[Bramka]\nAdresProdukcyjny= https://inna.example/uslugi/dokumenty \nAdresTestowy=\n"
      "CzasNawiazaniaMs=1500\nCzasCalkowityMs=-4\nHttpNaPetliZwrotnej=1\nWystawcyUPO= /etc/qv/upo.pem \n");
  const UstawieniaBramki u = UstawieniaBramki::zINI(ini);
  EXPECT_EQ(u.adresProdukcyjny, "https://inna.example/uslugi/dokumenty");
  EXPECT_EQ(u.adresTestowy, d.adresTestowy);  // empty keeps the default
  EXPECT_EQ(u.czasNawiazania.count(), 1500);
  EXPECT_EQ(u.czasCalkowity, d.czasCalkowity);  // not a sensible number
  EXPECT_TRUE(u.dopuscHttpNaPetliZwrotnej);
  EXPECT_EQ(u.wystawcyUpo, "/etc/qv/upo.pem");
  EXPECT_TRUE(d.wystawcyUpo.empty());  // no issuer judged unless one is named
  EXPECT_FALSE(u.srodowiskoTestowe);
  EXPECT_EQ(u.adresWysylki(), u.adresProdukcyjny);

  // The environment: "testowe" only; anything else is the real system.
  for (const auto& [tekst, testowe] : {std::pair{"testowe", true}, {" testowe ", true}, {"produkcyjne", false}, {"1", false}}) {
    PlikINI i;
    i.zTekstu(std::string("[Bramka]\nSrodowisko=") + tekst + "\n");
    const UstawieniaBramki t = UstawieniaBramki::zINI(i);
    EXPECT_EQ(t.srodowiskoTestowe, testowe) << tekst;
    EXPECT_EQ(t.adresWysylki(), testowe ? t.adresTestowy : t.adresProdukcyjny) << tekst;
  }
}

// Without libcurl, which is opened when the network is first used, the gateway's address check
// and a request say why; nothing passes for checked or sent.
TEST(AdresSieciowy, BezBibliotekiSieciowejAdresIZapytanieMowiaDlaczego) {
  if (test::BrakujacaBiblioteka()) {
    const std::string powod = "nie można załadować biblioteki " QV_CURL_SONAME;
    const std::string adres = "https://bramka.e-deklaracje.mf.gov.pl/uslugi/dokumenty";
    const std::string s = SprawdzAdresUslugi(adres, false);
    EXPECT_EQ(s.rfind("Nie można sprawdzić adresu bramki e-Deklaracji: " + powod, 0), 0u) << s;
    EXPECT_THROW(RozbierzAdres(adres), std::runtime_error);
    ZapytanieHttp z;
    z.url = "http://127.0.0.1:1/uslugi/dokumenty";
    for (const OdpowiedzHttp& o : {WyslijPost(z), WyslijGet(z)}) {
      EXPECT_EQ(o.wynik, OdpowiedzHttp::Wynik::Przerwana);
      EXPECT_EQ(o.blad.rfind(powod, 0), 0u) << o.blad;
    }
    return;
  }
  TymczasowyKatalog tmp;
  const auto w = test::UruchomBezBiblioteki(QV_CURL_SONAME, "AdresSieciowy.BezBibliotekiSieciowejAdresIZapytanieMowiaDlaczego",
                                            tmp.sciezka);
  EXPECT_TRUE(w.zakonczony) << w.wyjscie;
}

}  // namespace
}  // namespace qv
