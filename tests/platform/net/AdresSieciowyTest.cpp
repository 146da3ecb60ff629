#include <gtest/gtest.h>

#include "platform/net/AdresSieciowy.h"
#include "platform/net/UstawieniaBramki.h"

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
      "CzasNawiazaniaMs=1500\nCzasCalkowityMs=-4\nHttpNaPetliZwrotnej=1\n");
  const UstawieniaBramki u = UstawieniaBramki::zINI(ini);
  EXPECT_EQ(u.adresProdukcyjny, "https://inna.example/uslugi/dokumenty");
  EXPECT_EQ(u.adresTestowy, d.adresTestowy);  // empty keeps the default
  EXPECT_EQ(u.czasNawiazania.count(), 1500);
  EXPECT_EQ(u.czasCalkowity, d.czasCalkowity);  // not a sensible number
  EXPECT_TRUE(u.dopuscHttpNaPetliZwrotnej);
}

}  // namespace
}  // namespace qv
