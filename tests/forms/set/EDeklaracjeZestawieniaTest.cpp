// The set's list of e-declarations.
#include "tests/forms/set/ModulyTestowe.h"

namespace qv::test {
namespace {

class ZestawEDeklaracje : public ZestawienieTest {
 protected:
  void SetUp() override {
    ZestawienieTest::SetUp();
    USLUGI_ZESTAWIENIA().edeklaracje = serwis;
    UstawUruchamianieTestowe([this](std::string_view kod, int kto) {
      otwarte.push_back(std::string(kod) + " " + std::to_string(kto));
      return true;
    });
  }
  static std::vector<std::string> Id(const FormularzZestawienie& z) {
    std::vector<std::string> w;
    for (const auto& e : z.aEDeklaracje) w.push_back(e->cNazwaID());
    return w;
  }
  static EDeklaracjaTestowa& T(const std::shared_ptr<EDeklaracjaZestawienia>& e) {
    return static_cast<EDeklaracjaTestowa&>(*e);
  }
  std::shared_ptr<SerwisTestowy> serwis = std::make_shared<SerwisTestowy>();
  std::vector<std::string> otwarte;
};

TEST_F(ZestawEDeklaracje, JednaNaZeznanieWKolejnosciBudowania) {
  for (int sklada : {2, 3}) {
    FormularzZestawienie z;
    z.UstawSklada(sklada);
    z.lPit37[1] = z.lPit37[2] = true;
    z.StworzFormularze();
    z.StworzEDeklaracjeWszystkie();
    EXPECT_EQ(z.aEDeklaracje.size(), sklada == 2 ? 1u : 2u);
  }
  FormularzZestawienie z;
  z.UstawSklada(2);
  z.lPit36[1] = true;
  z.lPit38[1] = z.lPit38[2] = true;
  z.StworzFormularze();
  otwarte.clear();
  z.StworzEDeklaracjeWszystkie();
  EXPECT_EQ(Id(z), (std::vector<std::string>{"PIT36 1", "PIT38 1", "PIT38 2"}));
  EXPECT_EQ(otwarte, std::vector<std::string>{"PIT36 0"});
  // A flagged return whose data are missing adds nothing.
  z.lDsf1[2] = true;
  z.StworzEDeklaracjeWszystkie();
  EXPECT_EQ(z.aEDeklaracje.size(), 3u);
}

TEST_F(ZestawEDeklaracje, PrzebudowanieJednejZachowujeMiejsce) {
  FormularzZestawienie z;
  z.UstawSklada(3);
  z.lPit37[1] = z.lPit37[2] = true;
  z.StworzFormularze();
  z.StworzEDeklaracjeWszystkie();
  auto stara = z.aEDeklaracje[0];
  z.StworzEDeklaracje(z.ZnajdzFormularz(1, std::string("PIT37")));
  EXPECT_EQ(Id(z), (std::vector<std::string>{"PIT37 1", "PIT37 2"}));
  EXPECT_NE(z.aEDeklaracje[0], stara);
  EXPECT_EQ(T(stara).usunieteNumery, 1);
  z.DodajFormularz(1, "PIT38");
  z.StworzEDeklaracje(z.ZnajdzFormularz(1, std::string("PIT38")));
  EXPECT_EQ(Id(z).back(), "PIT38 1");
  z.StworzEDeklaracje(nullptr);
  EXPECT_EQ(z.aEDeklaracje.size(), 3u);

  EXPECT_EQ(z.ZnajdzEDeklaracje(std::string("PIT37 2")), z.aEDeklaracje[1]);
  EXPECT_EQ(z.ZnajdzEDeklaracje(*z.ZnajdzFormularz(1, std::string("PIT38"))), z.aEDeklaracje[2]);
  EXPECT_EQ(z.ZnajdzEDeklaracje(std::string("PIT37")), nullptr);
  EXPECT_EQ(z.ZnajdzFormularzEDeklaracji("PIT37 2"), z.ZnajdzFormularz(2, std::string("PIT37")));
  EXPECT_EQ(z.ZnajdzFormularzEDeklaracji("PIT39 1"), nullptr);
}

TEST_F(ZestawEDeklaracje, UsuwanieWszystkichOTymSamymId) {
  FormularzZestawienie z;
  auto e = [](const char* id) {
    auto d = std::make_shared<EDeklaracjaTestowa>();
    d->id = id;
    return d;
  };
  auto a = e("PIT37 1"), b = e("PIT37 1");
  z.aEDeklaracje = {e("PIT36 1"), a, b, e("PIT38 1")};
  z.UsunEDeklaracje(std::string("PIT37 1"));
  EXPECT_EQ(Id(z), (std::vector<std::string>{"PIT36 1", "PIT38 1"}));
  EXPECT_EQ(a->usunieteNumery + b->usunieteNumery, 2);
}

TEST_F(ZestawEDeklaracje, UaktualnienieListy) {
  FormularzZestawienie z;
  z.lPit37[1] = true;
  z.StworzFormularze();
  z.StworzEDeklaracjeWszystkie();
  auto pierwsza = z.aEDeklaracje[0];
  T(pierwsza).wysylka->status = 2;
  EXPECT_EQ(z.SprawdzZmianyWEDeklaracjachIDodajBrakujace(), 0);
  ASSERT_EQ(z.aEDeklaracje.size(), 1u);
  EXPECT_EQ(z.aEDeklaracje[0], pierwsza);
  EXPECT_FALSE(pierwsza->lWykrytoZmiane());

  z.DodajFormularz(1, "PIT38");
  EXPECT_EQ(z.SprawdzZmianyWEDeklaracjachIDodajBrakujace(), 2);
  EXPECT_EQ(Id(z), (std::vector<std::string>{"PIT37 1", "PIT38 1"}));

  // The sent one whose form changed is marked, but that is no change to build anew (a sent
  // return changes by a correction); an unsent one is.
  z.ZnajdzFormularz(1, std::string("PIT37"))->T(1, "zmiana");
  z.DodajFormularz(1, "PIT39");
  EXPECT_EQ(z.SprawdzZmianyWEDeklaracjachIDodajBrakujace(), 2);
  EXPECT_TRUE(pierwsza->lWykrytoZmiane());
  z.ZnajdzFormularz(1, std::string("PIT38"))->T(1, "zmiana");
  EXPECT_EQ(z.SprawdzZmianyWEDeklaracjachIDodajBrakujace(), 1);
  EXPECT_TRUE(z.aEDeklaracje[1]->lWykrytoZmiane());
  EXPECT_EQ(z.aEDeklaracje[0], pierwsza);
  EXPECT_EQ(T(pierwsza).wysylka->status, 2);

  // A detached return keeps its e-declaration, unmarked.
  z.OdlaczFormularz(1, std::string("PIT39"));
  EXPECT_EQ(z.SprawdzZmianyWEDeklaracjachIDodajBrakujace(), 1);  // the PIT-38's change
  EXPECT_EQ(z.aEDeklaracje.size(), 3u);
  EXPECT_FALSE(z.aEDeklaracje[2]->lWykrytoZmiane());
}

TEST_F(ZestawEDeklaracje, UPOiNumerReferencyjny) {
  FormularzZestawienie z;
  EXPECT_FALSE(z.CzySaUPO());
  EXPECT_FALSE(z.JestNumerReferencyjny());
  auto bez = std::make_shared<EDeklaracjaTestowa>();
  auto pusta = std::make_shared<EDeklaracjaTestowa>();
  pusta->wysylka = std::make_shared<EDeklaracjaTestowa::Wysylka>();
  z.aEDeklaracje = {bez, pusta};
  EXPECT_FALSE(z.CzySaUPO());
  auto z_upo = std::make_shared<EDeklaracjaTestowa>();
  z_upo->wysylka = std::make_shared<EDeklaracjaTestowa::Wysylka>();
  z_upo->wysylka->upo = "<Potwierdzenie/>";
  z.aEDeklaracje.push_back(z_upo);
  EXPECT_TRUE(z.CzySaUPO());

  z.lPit37[1] = true;
  z.nPit37PitO[1] = 1;
  z.StworzFormularze();
  EXPECT_FALSE(z.JestNumerReferencyjny());
  z.ZnajdzFormularz(1, std::string("PIT37"))->T(3, "REF123");
  EXPECT_TRUE(z.JestNumerReferencyjny());
}

TEST_F(ZestawEDeklaracje, BezModeluNicNiePowstaje) {
  USLUGI_ZESTAWIENIA().edeklaracje.reset();
  FormularzZestawienie z;
  z.lPit37[1] = true;
  z.StworzFormularze();
  z.StworzEDeklaracjeWszystkie();
  EXPECT_TRUE(z.aEDeklaracje.empty());
  // The form data told the user why.
  EXPECT_FALSE(komunikaty->wpisy().empty());
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
namespace {

// A model that counts the e-declarations it reads back from their stored text.
class SerwisLiczacyOdczyty : public SerwisTestowy {
 public:
  std::shared_ptr<EDeklaracjaZestawienia> Deserializuj(const std::string& tekst) override {
    ++odczytane;
    return SerwisTestowy::Deserializuj(tekst);
  }
  int odczytane = 0;
};

// The set compared with a list as its file holds it (the unsaved mark after opening, after a
// wizard's step or a save): the same answer as the comparison as a whole, and the e-declarations
// are read back from their texts (the whole comparison leaves out those that hold only what
// their forms give) only where the list parts from the set no earlier than they begin. A list
// that parts from the set in its forms, as a file an earlier version wrote whose amounts the
// opening's recompute mends, is another set whatever its e-declarations hold.
TEST_F(ZestawEDeklaracje, PorownanieZListaCzytaEDeklaracjeTylkoPrzyRoznicyWNichLubPoNich) {
  auto serwisLiczacy = std::make_shared<SerwisLiczacyOdczyty>();
  USLUGI_ZESTAWIENIA().edeklaracje = serwisLiczacy;
  FormularzZestawienie z;
  z.lPit37[1] = true;
  z.StworzFormularze();
  FormularzDane& pit37 = *z.ZnajdzFormularz(1, std::string("PIT37"));
  pit37.T(1, "Nowak");
  z.StworzEDeklaracjeWszystkie();
  ASSERT_EQ(z.aEDeklaracje.size(), 1u);
  const Tablica lista = *z.Eksportuj();
  const auto miejsce = [&lista](const char* znacznik) {
    for (std::size_t i = 0; i < lista.size(); ++i)
      if (lista[i].jestTekst() && lista[i].tekst() == znacznik) return i;
    ADD_FAILURE() << znacznik;
    return std::size_t{0};
  };
  const std::size_t eDeklaracja = miejsce("E-Deklaracje") + 1, dzieci = miejsce("@ Dzieci") + 1;
  const struct {
    const char* nazwa;
    std::function<void(Tablica&)> zmien;
    bool taSama, czytaEDeklaracje;
  } przypadki[] = {
      {"ta sama lista", [](Tablica&) {}, true, false},
      {"inne nazwisko w formularzu",
       [&](Tablica& l) {
         for (std::size_t i = 0; i + 1 < eDeklaracja; ++i)
           if (l[i].jestTekst() && l[i].tekst() == "Nowak") l[i] = Wartosc("Kowalski");
       },
       false, false},
      {"formularz więcej w liście", [&](Tablica& l) { l.insert(l.begin() + static_cast<long>(eDeklaracja) - 2, Wartosc("PIT38")); },
       false, false},
      {"inna e-deklaracja",
       [&](Tablica& l) { l[eDeklaracja] = Wartosc(std::string("<e id=\"PIT37 1\" status=\"2\" upo=\"\">PIT37:Nowak</e>")); },
       false, true},
      {"inna liczba dzieci", [&](Tablica& l) { l[dzieci] = Wartosc(1); }, false, true},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    Tablica l = lista;
    p.zmien(l);
    ASSERT_EQ(l == lista, p.taSama) << "the case changes the list as it says";
    serwisLiczacy->odczytane = 0;
    const Wartosc w = Wartosc::tablica(l);
    EXPECT_EQ(z.TaSamaZawartoscCo(w), p.taSama);
    EXPECT_EQ(z.TaSamaZawartoscCo(w), FormularzZestawienie::TaSamaZawartosc(w, Wartosc(z.Eksportuj())));
    serwisLiczacy->odczytane = 0;
    z.TaSamaZawartoscCo(w);
    EXPECT_EQ(serwisLiczacy->odczytane > 0, p.czytaEDeklaracje);
  }
}

}  // namespace
}  // namespace qv::test
