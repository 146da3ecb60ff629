// The e-declaration operations over the program's own return set, document controller and
// settings, without a window: a real PIT-37 answered by the gateway stand-in on 127.0.0.1
// (its address and time-outs taken from the options file). What the PIT-37 adds to the
// gateway's status table: the reference number and status that reach its form, and never a
// number in the form of a document the gateway did not take.
#include <gtest/gtest.h>

#include "SrodowiskoEDeklaracji.h"
#include "forms/ModulyProgramu.h"
#include "app/ZestawienieEDeklaracjiProgramu.h"
#include "edecl/EDeklaracja.h"
#include "forms/edeklaracja/SerwisEDeklaracjiModelu.h"
#include "edecl/wysylka/PlanEDeklaracji.h"
#include "forms/attachments/pito/edeklaracja/EDeklaracjaPitO.h"
#include "forms/attachments/pito/oblicz/PozycjePitO.h"
#include "forms/attachments/pito/oblicz/OdliczeniaPitO.h"
#include "forms/pit37/edeklaracja/EDeklaracjaPit37.h"
#include "forms/pit37/oblicz/PozycjePit37.h"
#include "forms/set/UslugiZestawienia.h"
#include "tests/platform/net/ProcesTestowy.h"

namespace qv {
namespace {

class ZestawienieEDeklaracjiProgramuTest : public test::SrodowiskoEDeklaracji {
 protected:
  void SetUp() override {
    SrodowiskoEDeklaracji::SetUp();
    ZarejestrujModulyProgramu();
    USLUGI_ZESTAWIENIA().edeklaracje = std::make_shared<SerwisEDeklaracjiModelu>();
    ser = std::make_shared<Serializator>();
    ZapiszZestawPit37(*ser, katalog / "kowalski.pit");
    ASSERT_TRUE(ser->Otworz(katalog / "kowalski.pit"));
    zestawienie = std::make_shared<ZestawienieEDeklaracjiProgramu>(ser, ser->zestawieniePtr());
  }
  void TearDown() override {
    ser->UstawZestawienie(nullptr);
    USLUGI_ZESTAWIENIA().Resetuj();
    SrodowiskoEDeklaracji::TearDown();
  }
  FormularzZestawienie& Z() { return *ser->zestawienie(); }

  // The e-declarations built as the window's opening builds them, the first one marked.
  std::unique_ptr<PlanEDeklaracji> Plan() {
    auto p = std::make_unique<PlanEDeklaracji>(zestawienie, UstawieniaPlanuProgramu(Stan()));
    p->PrzygotujOtwarcie();
    p->Zaznacz(0);
    return p;
  }
  // Signed with the form's own data and sent: yes to sending, no to saving the set.
  void PodpiszIWyslij(PlanEDeklaracji& p) {
    auto d = p.DanePoczatkowe();
    d.nKwota = Liczba::z("48000.00");
    ASSERT_TRUE(p.PodpiszDanymi(d)) << wszystkie();
    komunikaty->odpowiadaj(true);
    komunikaty->odpowiadaj(false);
    p.wyslij();
  }

  std::shared_ptr<Serializator> ser;
  std::shared_ptr<ZestawienieEDeklaracjiProgramu> zestawienie;
};

// A child whose birth date rules out months ticked for it: the return's signing names the
// child and the months first, and "no" signs nothing; with a birth date that rules out none it
// says nothing.
TEST_F(ZestawienieEDeklaracjiProgramuTest, MiesiaceDzieckaNazwanePrzedPodpisem) {
  Z().UstalLiczbeDzieci(1);
  Z().aDzieci[0].imie = "Ala";
  Z().aDzieci[0].nazwisko = "Kowalska";
  Z().aDzieci[0].dataUrodzenia = "10052025";
  auto p = Plan();
  const std::string id = zestawienie->aEDeklaracje().at(0)->cNazwaID;
  const std::string uwaga =
      "Odliczenie z tytułu wychowywania dzieci nie obejmuje zaznaczonych miesięcy, które wyklucza data urodzenia "
      "dziecka: Ala Kowalska: styczeń, luty, marzec, kwiecień (przed urodzeniem).";
  EXPECT_EQ(zestawienie->UwagiPrzedPodpisem(id), std::vector<std::string>{uwaga});
  komunikaty->odpowiadaj(false);
  EXPECT_FALSE(p->MoznaOtworzycPodpisDanymi());
  ASSERT_FALSE(komunikaty->wpisy().empty());
  const std::string pytanie = komunikaty->wpisy().back().tekst;
  EXPECT_EQ(pytanie.rfind("E-deklaracja ", 0), 0u) << pytanie;
  EXPECT_TRUE(pytanie.ends_with(": " + uwaga + "\r\rCzy mimo to chcesz ją podpisać?")) << pytanie;
  Z().aDzieci[0].dataUrodzenia = "10052015";
  EXPECT_TRUE(zestawienie->UwagiPrzedPodpisem(id).empty());
}

// The taxpayer's income on PIT-37 past 1 000 000 zł with no DSF-1 in the set: signing the return
// names the levy due first, and "no" signs nothing; within 1 000 000 zł it says nothing.
TEST_F(ZestawienieEDeklaracjiProgramuTest, DaninaBezDsf1NazwanaPrzedPodpisem) {
  auto p = Plan();
  const std::string id = zestawienie->aEDeklaracje().at(0)->cNazwaID;
  FormularzDane* pit37 = Z().ZnajdzFormularz(1, std::string("PIT37"));
  ASSERT_NE(pit37, nullptr);
  pit37->T(52, "1500000.00");
  Z().ObliczWszystko();
  const std::vector<std::string> uwagi = zestawienie->UwagiPrzedPodpisem(id);
  ASSERT_EQ(uwagi.size(), 1u);
  EXPECT_NE(uwagi[0].find("należy się danina solidarnościowa"), std::string::npos) << uwagi[0];
  EXPECT_NE(uwagi[0].find("Zestawienie nie zawiera deklaracji DSF-1"), std::string::npos) << uwagi[0];
  komunikaty->odpowiadaj(false);
  EXPECT_FALSE(p->MoznaOtworzycPodpisDanymi());
  ASSERT_FALSE(komunikaty->wpisy().empty());
  EXPECT_NE(komunikaty->wpisy().back().tekst.find(uwagi[0]), std::string::npos) << komunikaty->wpisy().back().tekst;
  pit37->T(52, "50000.00");
  Z().ObliczWszystko();
  EXPECT_TRUE(zestawienie->UwagiPrzedPodpisem(id).empty());
}

// A PIT-36 whose PIT/ZG shows 40 000 of employment abroad while the return declares none (its
// 100 000 are of other sources): the credit is 0 (art. 27 ust. 9 credits the tax on an income the
// return sums), and the copy's income is named as the set opens and before the return is signed;
// with the employment declared nothing is said.
TEST_F(ZestawienieEDeklaracjiProgramuTest, DochodZagranicznyPozaZeznaniemNazwanyPrzyOtwarciuIPodpisie) {
  const std::string uwaga =
      "PIT/ZG nr 1: dochód ze stosunku pracy uzyskany za granicą (poz. 9) 40 000,00 zł przekracza dochód z tego "
      "źródła, który wykazuje zeznanie PIT-36 (poz. 79: 0,00 zł). Od 40 000,00 zł, których zeznanie nie obejmuje, "
      "nie odlicza się podatku zapłaconego za granicą (art. 27 ust. 9 i 9a ustawy). Wpisz ten dochód w zeznaniu "
      "albo popraw PIT/ZG.";
  {
    auto z = std::make_shared<FormularzZestawienie>();
    ser->UstawZestawienie(z);
    z->lPit36[1] = true;
    z->nPitZG[1] = 1;
    z->cRok = "2025";
    DaneOsobyZNIP(*z);
    ASSERT_TRUE(z->StworzFormularze());
    FormularzDane& f = *z->ZnajdzFormularz(1, std::string("PIT36"));
    f.T(124, "100000.00");
    FormularzDane& zg = *z->ZnajdzFormularz(1, std::string("PITZG"), 1);
    zg.T(6, "Niemcy");
    zg.T(9, "40000.00");
    zg.T(10, "5000.00");
    z->ObliczWszystko();
    ASSERT_TRUE(ser->Zapisz(katalog / "zagranica.pit", true));
    ASSERT_TRUE(ser->Zamknij());
  }
  komunikaty->wyczysc();
  ASSERT_TRUE(ser->Otworz(katalog / "zagranica.pit"));
  bool powiedziano = false;
  for (const auto& w : komunikaty->wpisy()) powiedziano = powiedziano || w.tekst.find(uwaga) != std::string::npos;
  EXPECT_TRUE(powiedziano) << wszystkie();
  FormularzDane* pit36 = Z().ZnajdzFormularz(1, std::string("PIT36"));
  ASSERT_NE(pit36, nullptr);
  EXPECT_TRUE(pit36->W(299).zero());
  EXPECT_EQ(pit36->W(301), Liczba::z("8400"));

  // The e-declarations of the set now open.
  zestawienie = std::make_shared<ZestawienieEDeklaracjiProgramu>(ser, ser->zestawieniePtr());
  const std::string id = pit36->PobierzNazweIDEDeklaracji();
  ASSERT_EQ(Z().ZnajdzFormularzEDeklaracji(id), pit36);
  EXPECT_EQ(zestawienie->UwagiPrzedPodpisem(id), std::vector<std::string>{uwaga});
  pit36->T(77, "40000.00");
  Z().ObliczWszystko();
  EXPECT_TRUE(zestawienie->UwagiPrzedPodpisem(id).empty());
}

TEST_F(ZestawienieEDeklaracjiProgramuTest, ListaZbiorZestawieniaIOdbudowa) {
  EXPECT_TRUE(zestawienie->aEDeklaracje().empty());
  auto p = Plan();
  auto lista = zestawienie->aEDeklaracje();
  ASSERT_EQ(lista.size(), 1u);
  EXPECT_NE(dynamic_cast<EDeklaracjaPit37*>(lista[0].get()), nullptr);
  EXPECT_EQ(lista[0]->cNazwaPelna, "PIT-37 + PIT/O");
  const std::string id = lista[0]->cNazwaID;
  EXPECT_TRUE(zestawienie->MaFormularzEDeklaracji(id));
  EXPECT_FALSE(zestawienie->MaFormularzEDeklaracji("PIT36 1"));

  // A filed one stays as it is; one not sent (a signature goes) is rebuilt in its place with a
  // fresh record; removed; all built again.
  lista[0]->oWysylka->nStatus = 4;
  zestawienie->StworzEDeklaracje(id);
  ASSERT_EQ(zestawienie->aEDeklaracje().size(), 1u);
  EXPECT_EQ(zestawienie->aEDeklaracje()[0], lista[0]);
  lista[0]->oWysylka->nStatus = 1;
  zestawienie->StworzEDeklaracje(id);
  ASSERT_EQ(zestawienie->aEDeklaracje().size(), 1u);
  EXPECT_NE(zestawienie->aEDeklaracje()[0], lista[0]);
  EXPECT_EQ(zestawienie->aEDeklaracje()[0]->oWysylka->nStatus, 0);
  zestawienie->UsunEDeklaracje(id);
  EXPECT_TRUE(zestawienie->aEDeklaracje().empty());
  zestawienie->StworzEDeklaracjeWszystkie();
  EXPECT_EQ(zestawienie->aEDeklaracje().size(), 1u);
  // A changed form is found by the change check, and the kept e-declaration stays.
  const auto kept = zestawienie->aEDeklaracje()[0];
  // Written to the data as a wizard writes it, then shown on the open form's pages.
  Pit37().T(52, "51000.00");
  STAN().UaktualnijFormularzNaEkranie();
  zestawienie->ObliczWszystko();
  EXPECT_EQ(zestawienie->SprawdzZmianyWEDeklaracjachIDodajBrakujace(), 1);
  EXPECT_EQ(zestawienie->aEDeklaracje()[0], kept);
  EXPECT_TRUE(kept->lWykrytoZmiane);
  // A set that exists as its own file only.
  EXPECT_FALSE(zestawienie->czyTylkoZQ());

  // With the set closed there is nothing to work on, and nothing fails.
  ASSERT_TRUE(ser->Zapisz(std::nullopt, true));
  ASSERT_TRUE(ser->Zamknij());
  EXPECT_TRUE(zestawienie->aEDeklaracje().empty());
  EXPECT_EQ(zestawienie->SprawdzZmianyWEDeklaracjachIDodajBrakujace(), 0);
  EXPECT_FALSE(zestawienie->MaFormularzEDeklaracji(id));
  EXPECT_FALSE(zestawienie->Zapisz());
  zestawienie->StworzEDeklaracjeWszystkie();
  zestawienie->ObliczWszystko();
  // The set opened again is another one: the view made for the closed one stays empty.
  ASSERT_TRUE(ser->Otworz(katalog / "kowalski.pit"));
  ASSERT_EQ(Z().aEDeklaracje.size(), 1u);
  EXPECT_TRUE(zestawienie->aEDeklaracje().empty());
  EXPECT_TRUE(ZestawienieEDeklaracjiProgramu(ser, ser->zestawieniePtr()).MaFormularzEDeklaracji(id));
}

TEST_F(ZestawienieEDeklaracjiProgramuTest, UstawieniaZOpcjiIKatalogowProgramu) {
  const UstawieniaPlanu domyslne = UstawieniaPlanuProgramu(Stan());
  EXPECT_EQ(domyslne.bramka.adresProdukcyjny, UstawieniaBramki::kAdresProdukcyjny);
  EXPECT_FALSE(domyslne.bramka.dopuscHttpNaPetliZwrotnej);
  EXPECT_EQ(domyslne.katalogProgramu / "Raporty", katalog.sciezka / "Raporty");
  ASSERT_TRUE(domyslne.pobierzKwote);
  EXPECT_EQ(domyslne.pobierzKwote("526-025-02-74"), Liczba());  // no accounting data

  UstawBramke("http://127.0.0.1:1/uslugi/dokumenty", 2000);
  const UstawieniaPlanu u = UstawieniaPlanuProgramu(Stan());
  EXPECT_EQ(u.bramka.adresProdukcyjny, "http://127.0.0.1:1/uslugi/dokumenty");
  EXPECT_EQ(u.bramka.adresTestowy, "http://127.0.0.1:1/uslugi/dokumenty/test");
  EXPECT_TRUE(u.bramka.dopuscHttpNaPetliZwrotnej);
  EXPECT_EQ(u.bramka.czasCalkowity, std::chrono::milliseconds(2000));
}

TEST_F(ZestawienieEDeklaracjiProgramuTest, OdpowiedziBramkiWFormularzuPit37) {
  struct Przypadek {
    const char* wysylka;
    const char* upo;
    int stan;
    bool numer;          // the gateway's reference number reached the form
    const char* status;  // field 4 of the form
    const char* komunikat;
    // The gateway stays silent: for the sending itself, or for a receipt asked again after
    // it. Only that call is held to a short time-out, so none that must be answered shares it.
    enum { Nie, Wysylka, PonowneUpo } cisza = Nie;
  };
  const Przypadek przypadki[] = {
      {"301", "301", 2, true, "301", "E-deklaracja PIT-37 jest w trakcie przetwarzania."},
      {"301", "300", 2, true, "300", "System e-Deklaracji nie ma dokumentu o numerze referencyjnym "},
      {"301", "102", 2, true, "102", "Spróbuj ponownie wysłać żądanie potwierdzenia dla e-deklaracji PIT-37."},
      {"301", "101", 2, true, "101", "Bramka e-Deklaracji nie przetworzyła żądania potwierdzenia dla e-deklaracji PIT-37 (status 101)."},
      {"301", "403", 3, true, "403", "Błąd w czasie przetwarzania e-deklaracji PIT-37."},
      {"301", "301,czas", 2, true, "301", "Niepowodzenie podczas żądania potwierdzenia dla e-deklaracji PIT-37.",
       Przypadek::PonowneUpo},
      {"301", "smiec", 2, true, "301", "Niepowodzenie podczas żądania potwierdzenia dla e-deklaracji PIT-37."},
      {"301", "999", 2, true, "999", "Bramka e-Deklaracji nie przekazała potwierdzenia dla e-deklaracji PIT-37."},
      // A receipt that confirms nothing stays in the record for the window, never as the set's;
      // a refusal is the gateway's verdict, and the set's.
      {"301", "200:bezpodpisu", 2, true, "200", "Otrzymane UPO e-deklaracji PIT-37 nie ma ważnego podpisu."},
      {"301", "200:odmowa", 3, true, "200", "System e-Deklaracji nie przyjął e-deklaracji PIT-37."},
      {"czas", "200", 1, false, "", "Nie udało się wysłać e-deklaracji PIT-37.", Przypadek::Wysylka},
      {"smiec", "200", 1, false, "", "Nie udało się wysłać e-deklaracji PIT-37."},
      {"999", "200", 1, false, "", "Nie udało się wysłać e-deklaracji PIT-37."},
  };
  constexpr int kKrotko = 2000;
  for (const auto& c : przypadki) {
    SCOPED_TRACE(std::string(c.wysylka) + " / " + c.upo);
    test::FalszywaBramka bramka({"--wysylka", c.wysylka, "--upo", c.upo});
    ASSERT_TRUE(bramka.uruchomiona());
    if (c.cisza == Przypadek::Wysylka)
      UstawBramke(bramka.adres(), kKrotko);
    else
      UstawBramke(bramka.adres());
    // A fresh e-declaration, the form's number removed: the last case's record is dropped first,
    // as a sent one is never built anew.
    for (const auto& e : zestawienie->aEDeklaracje()) zestawienie->UsunEDeklaracje(e->cNazwaID);
    zestawienie->StworzEDeklaracjeWszystkie();
    ASSERT_EQ(zestawienie->aEDeklaracje().at(0)->oWysylka->nStatus, 0);
    komunikaty->wyczysc();
    auto p = Plan();
    PodpiszIWyslij(*p);
    if (c.cisza == Przypadek::PonowneUpo) {
      ASSERT_EQ(zestawienie->aEDeklaracje().at(0)->oWysylka->nStatus, 2) << wszystkie();
      UstawBramke(bramka.adres(), kKrotko);
      komunikaty->wyczysc();
      Plan()->sprawdz();
    }
    const EDeklaracjaWysylka& r = *zestawienie->aEDeklaracje().at(0)->oWysylka;
    EXPECT_EQ(r.nStatus, c.stan) << wszystkie();
    EXPECT_TRUE(byl(c.komunikat)) << wszystkie();
    EXPECT_EQ(komunikaty->bezOdpowiedzi(), 0) << wszystkie();
    const bool zUpo = std::string(c.upo).rfind("200:", 0) == 0;
    EXPECT_EQ(r.cUPO.empty(), !zUpo);
    EXPECT_EQ(Z().CzySaUPO(), zUpo && c.stan == 3);
    EXPECT_EQ(r.cPV_RefID.empty(), !c.numer);
    EXPECT_EQ(Pit37().Pole(3), r.cPV_RefID);
    EXPECT_EQ(Pit37().Pole(4), c.status);
    EXPECT_EQ(Z().JestNumerReferencyjny(), c.numer);
  }
}

}  // namespace
}  // namespace qv

