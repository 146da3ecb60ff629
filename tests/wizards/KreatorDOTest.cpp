// The personal data wizard on a set with PIT-37: the pages filled as the user fills them, the
// set's personal data and the return's identification read back.
#include <algorithm>

#include <gtest/gtest.h>

#include "forms/engine/dane/StanSilnika.h"
#include "tests/forms/pit37/SrodowiskoPit37.h"
#include "platform/core/Tekst.h"
#include "wizards/KreatorDO.h"

namespace qv {
namespace {

class KreatorDOTest : public test::Pit37Test {
 protected:
  OtoczenieKreatorow otoczenie() {
    OtoczenieKreatorow o;
    o.aktywneZestawienie = [this] { return z.get(); };
    o.formularzNaEkranie = [] { return STAN().oAktywnyFormularzDane(); };
    // The form on screen takes the set's data as the program's refresh recomputes it.
    o.odswiezFormularz = [] { STAN().oAktywnyFormularzDane()->Oblicz(); };
    o.oddajFocus = [] {};
    return o;
  }
  std::string dana(int osoba, DanaOsoby d) { return z->DaneOsobowe(osoba, d); }
  // "Dalej" on a person's page filled where the test left it blank (the page must be whole).
  static bool Dalej(KreatorDO& k) {
    const std::string id = k.oKrok().id();
    if (id == "DanePodatnika" || id == "DaneMalzonka") {
      KreatorDO::Strona& s = *k.strona(id == "DanePodatnika" ? 1 : 2);
      const auto uzupelnij = [](PoleTekstowe& p, const char* t) {
        if (Obetnij(p.pobierzDana()).empty()) p.wpisano(t);
      };
      if (Obetnij(s.nip->pobierzDana()).empty() && Obetnij(s.pesel->pobierzDana()).empty()) s.nip->wpisano("5260250274");
      uzupelnij(*s.imie, "Jan");
      uzupelnij(*s.nazwisko, "Nowak");
      if (!s.kopiujDaneAdresowe || !s.kopiujDaneAdresowe->wlaczone) {
        if (s.wojewodztwo->pobierzDana().empty()) s.wojewodztwo->ustawDana("mazowieckie");
        uzupelnij(*s.powiat, "Warszawa");
        uzupelnij(*s.gmina, "Warszawa");
        uzupelnij(*s.nrDomu, "1");
        uzupelnij(*s.miejscowosc, "Warszawa");
        uzupelnij(*s.kodPocztowy, "00-001");
      }
    }
    return k.Dalej();
  }
};

// A person's page goes on only when whole: an address without district, commune, house number
// and postcode, or with a voivodeship not from the list ("MAOPOLSKIE"), keeps "Dalej" back.
TEST_F(KreatorDOTest, DalejTylkoZPelnaStrona) {
  Zestaw(1);
  ZbudujStrony();
  KreatorDO k(otoczenie());
  KreatorDO::Strona& s = *k.strona(1);
  s.nip->wpisano("5260250274");
  s.imie->wpisano("Jan");
  s.nazwisko->wpisano("Nowak");
  s.wojewodztwo->ustawDana("małopolskie");
  s.miejscowosc->wpisano("Kraków");
  EXPECT_FALSE(k.moznaDalej());
  EXPECT_FALSE(k.Dalej());
  EXPECT_EQ(k.oKrok().id(), "DanePodatnika");
  // What "Dalej" waits for is named, the first missing field of the page first.
  EXPECT_EQ(k.oKrok().dalejCzeka(), "Aby przejść dalej, proszę wypełnić pole „Powiat”.");
  s.powiat->wpisano("Kraków");
  s.gmina->wpisano("Kraków");
  EXPECT_EQ(k.oKrok().dalejCzeka(), "Aby przejść dalej, proszę wypełnić pole „Nr domu”.");
  s.nrDomu->wpisano("5");
  EXPECT_EQ(k.oKrok().dalejCzeka(), "Aby przejść dalej, proszę wypełnić pole „Kod pocztowy”.");
  s.kodPocztowy->wpisano("30-001");
  s.wojewodztwo->ustawDana("MAOPOLSKIE");
  EXPECT_FALSE(k.moznaDalej());
  EXPECT_EQ(k.oKrok().dalejCzeka(), "Aby przejść dalej, proszę wybrać województwo z listy.");
  s.nip->wpisano("");
  EXPECT_EQ(k.oKrok().dalejCzeka(), "Aby przejść dalej, proszę wpisać NIP lub PESEL.");
  s.pesel->wpisano("85030712345");
  s.wojewodztwo->ustawDana("MAŁOPOLSKIE");  // a stored one in capitals is the list's
  EXPECT_TRUE(k.moznaDalej());
  EXPECT_EQ(k.oKrok().dalejCzeka(), "");
  // Abroad the town is the address.
  s.kraj->wpisano("Czechy");
  s.wojewodztwo->ustawDana("");
  s.powiat->wpisano("");
  EXPECT_TRUE(k.moznaDalej());
  ASSERT_TRUE(Dalej(k));
  EXPECT_EQ(k.oKrok().id(), "Koniec");
}

TEST_F(KreatorDOTest, PodatnikDoZestawuIZeznania) {
  Zestaw(1);
  ZbudujStrony();
  z->DaneOsobowe(1, DanaOsoby::Identyfikator) = "0";
  KreatorDO k(otoczenie());
  ASSERT_TRUE(k.otwarty());
  EXPECT_EQ(k.oKrok().id(), "DanePodatnika");
  KreatorDO::Strona& s = *k.strona(1);
  // A blank country is Poland, with its provinces.
  EXPECT_EQ(s.kraj->pobierzDana(), "Polska");
  EXPECT_EQ(s.wojewodztwo->pozycje.size(), 16u);
  EXPECT_EQ(s.kopiujDaneAdresowe, nullptr);
  s.nip->wpisano("12a3-4");  // only digits and hyphens
  EXPECT_EQ(s.nip->pobierzDana(), "123-4");
  s.nip->wpisano("");
  // The birth date follows the PESEL as it is typed.
  s.pesel->zmieniono("85030712345");
  EXPECT_EQ(s.dataUrodzenia->pobierzDana(), Data::utworz(1985, 3, 7));
  s.imie->wpisano("  Jan ");
  // Pasted with a no-break space, which the set's texts do not keep.
  s.nazwisko->wpisano("Kowalski\u00A0");
  s.wojewodztwo->ustawDana("mazowieckie");
  s.miejscowosc->wpisano("Warszawa");
  ASSERT_TRUE(Dalej(k));
  EXPECT_EQ(k.oKrok().id(), "Koniec");
  EXPECT_EQ(k.oKrok().linie().at(0),
            "Po naciśnięciu przycisku „Zakończ” dane osobowe zostaną wpisane do zestawienia formularzy.");
  // The page names the surname as the set will take it, in capitals, as the line of the change
  // above it does.
  const auto& linie = k.oKrok().linie();
  const auto usuniete = std::find_if(linie.begin(), linie.end(),
                                     [](const std::string& l) { return l.rfind("Podatnik, Nazwisko: ", 0) == 0; });
  ASSERT_NE(usuniete, linie.end());
  EXPECT_NE(usuniete->find("przyjęto „KOWALSKI”"), std::string::npos) << *usuniete;
  EXPECT_TRUE(k.moznaWstecz());
  // Written on "Zakończ" only; "Anuluj" here would leave the set as it was.
  EXPECT_EQ(dana(1, DanaOsoby::Imie), "");
  ASSERT_TRUE(Dalej(k));
  // In capitals, as the return asks its personal data to be written.
  EXPECT_EQ(dana(1, DanaOsoby::Imie), "JAN");
  EXPECT_EQ(dana(1, DanaOsoby::PESEL), "85030712345");
  EXPECT_EQ(dana(1, DanaOsoby::DataUrodzenia), "07031985");
  EXPECT_EQ(dana(1, DanaOsoby::Identyfikator), "1");
  EXPECT_EQ(dana(1, DanaOsoby::Kraj), "POLSKA");
  EXPECT_EQ(dana(1, DanaOsoby::Wojewodztwo), "MAZOWIECKIE");
  // The return on screen shows them, in capitals under its "WYPEŁNIĆ DUŻYMI DRUKOWANYMI
  // LITERAMI": surname, first name, birth date, province, town.
  EXPECT_EQ(Pole(10), "KOWALSKI");
  EXPECT_EQ(Pole(11), "JAN");
  EXPECT_EQ(Pole(12), "07031985");
  EXPECT_EQ(Pole(14), "MAZOWIECKIE");
  EXPECT_EQ(Pole(20), "WARSZAWA");
  // The spouse's data are not touched.
  EXPECT_EQ(dana(2, DanaOsoby::Kraj), "");
}

TEST_F(KreatorDOTest, DataZPolaIIdentyfikator) {
  Zestaw(1);
  struct Przypadek {
    const char* data;
    Data pokazana;
    const char* nip;
    const char* pesel;
    const char* poprzedni;
    const char* identyfikator;
  };
  const Przypadek przypadki[] = {
      {"07031985", Data::utworz(1985, 3, 7), "1234563218", "85030712345", "1", "0"},
      {"7031985", Data(), "", "85030712345", "0", "1"},
  };
  for (const auto& p : przypadki) {
    z->DaneOsobowe(1, DanaOsoby::DataUrodzenia) = p.data;
    z->DaneOsobowe(1, DanaOsoby::NIP) = p.nip;
    z->DaneOsobowe(1, DanaOsoby::PESEL) = p.pesel;
    z->DaneOsobowe(1, DanaOsoby::Identyfikator) = p.poprzedni;
    KreatorDO k(otoczenie());
    EXPECT_EQ(k.strona(1)->dataUrodzenia->pobierzDana(), p.pokazana) << p.data;
    ASSERT_TRUE(Dalej(k));
    ASSERT_TRUE(Dalej(k));  // "Zakończ"
    EXPECT_EQ(dana(1, DanaOsoby::Identyfikator), p.identyfikator) << p.nip << "/" << p.pesel;
  }
}

TEST_F(KreatorDOTest, KrajIWojewodztwa) {
  Zestaw(1);
  z->DaneOsobowe(1, DanaOsoby::Kraj) = "  POLska ";
  z->DaneOsobowe(1, DanaOsoby::Wojewodztwo) = "Bawaria";
  KreatorDO k(otoczenie());
  KreatorDO::Strona& s = *k.strona(1);
  EXPECT_EQ(s.wojewodztwo->pozycje, KreatorDO::Wojewodztwa());
  EXPECT_EQ(s.wojewodztwo->pozycje.front(), "dolnośląskie");
  s.kraj->zmieniono("Niemcy");
  EXPECT_TRUE(s.wojewodztwo->pozycje.empty());
  EXPECT_EQ(s.wojewodztwo->pobierzDana(), "Bawaria");
}

TEST_F(KreatorDOTest, MalzonekKopiujeAdresPodatnika) {
  Zestaw(2);
  for (int o : {1, 2}) z->DaneOsobowe(o, DanaOsoby::Poczta) = o == 1 ? "Poczta A" : "Poczta B";
  KreatorDO k(otoczenie());
  k.strona(1)->miejscowosc->wpisano("Kraków");
  k.strona(1)->ulica->wpisano("Długa");
  ASSERT_TRUE(Dalej(k));
  EXPECT_EQ(k.oKrok().id(), "DaneMalzonka");
  KreatorDO::Strona& m = *k.strona(2);
  // The same stored address (none at all): copied, and the address entries off.
  ASSERT_NE(m.kopiujDaneAdresowe, nullptr);
  EXPECT_TRUE(m.kopiujDaneAdresowe->wlaczone);
  EXPECT_FALSE(m.miejscowosc->aktywny);
  // The greyed entries show what will be copied: the taxpayer's page as typed.
  EXPECT_EQ(m.miejscowosc->pobierzDana(), "Kraków");
  EXPECT_EQ(m.ulica->pobierzDana(), "Długa");
  EXPECT_EQ(m.wojewodztwo->pobierzDana(), "mazowieckie");
  EXPECT_EQ(m.kodPocztowy->pobierzDana(), "00-001");
  // Back to the taxpayer's page and a change there: the spouse's page follows it.
  ASSERT_TRUE(k.Wstecz());
  k.strona(1)->ulica->wpisano("Krótka");
  ASSERT_TRUE(Dalej(k));
  EXPECT_EQ(k.strona(2)->ulica->pobierzDana(), "Krótka");
  m.miejscowosc->wpisano("Gdańsk");  // shown on the spouse's page, not written
  m.imie->wpisano("Anna");
  ASSERT_TRUE(Dalej(k));
  ASSERT_TRUE(Dalej(k));  // "Zakończ"
  EXPECT_EQ(dana(2, DanaOsoby::Imie), "ANNA");
  EXPECT_EQ(dana(2, DanaOsoby::Miejscowosc), "KRAKÓW");
  EXPECT_EQ(dana(2, DanaOsoby::Ulica), "KRÓTKA");
  // Post offices are not the wizard's.
  EXPECT_EQ(dana(2, DanaOsoby::Poczta), "Poczta B");
}

TEST_F(KreatorDOTest, WlasnyAdresMalzonkaIPorzucenie) {
  Zestaw(3);
  z->DaneOsobowe(2, DanaOsoby::Miejscowosc) = "Gdańsk";
  {
    KreatorDO k(otoczenie());
    k.strona(1)->imie->wpisano("Jan");
    ASSERT_TRUE(Dalej(k));
    KreatorDO::Strona& m = *k.strona(2);
    EXPECT_FALSE(m.kopiujDaneAdresowe->wlaczone);
    EXPECT_EQ(m.miejscowosc->pobierzDana(), "Gdańsk");
    m.imie->wpisano("Anna");
    // Closed on the spouse's page: nothing is written for either person.
    k.destroy();
  }
  EXPECT_EQ(dana(1, DanaOsoby::Imie), "");
  EXPECT_EQ(dana(2, DanaOsoby::Imie), "");
  KreatorDO k(otoczenie());
  ASSERT_TRUE(Dalej(k));
  k.strona(2)->kopiujDaneAdresowe->kliknieto();
  EXPECT_FALSE(k.strona(2)->miejscowosc->aktywny);
  k.strona(2)->kopiujDaneAdresowe->kliknieto();
  EXPECT_TRUE(k.strona(2)->miejscowosc->aktywny);
  k.strona(2)->miejscowosc->wpisano("Sopot");
  ASSERT_TRUE(Dalej(k));
  ASSERT_TRUE(Dalej(k));  // "Zakończ"
  EXPECT_EQ(dana(2, DanaOsoby::Miejscowosc), "SOPOT");
  EXPECT_NE(dana(1, DanaOsoby::Miejscowosc), "SOPOT");
}

// A text field of the wizard takes its own characters only, as its keys do, and then a text
// longer than it not at all: twelve digits pasted as a PESEL are refused whole, said with what
// the field holds, never cut to the first eleven (another person's number); the same digits
// with a space and dashes between them are taken. The voivodeship's box holds to its length so.
TEST_F(KreatorDOTest, PoleTekstoweDluzszeOdrzucone) {
  Zestaw(1);
  ZbudujStrony();
  KreatorDO k(otoczenie());
  PoleTekstowe& pesel = *k.strona(1)->pesel;
  pesel.wpisano("85030712344");
  komunikaty->wyczysc();
  pesel.wpisano("850307123456");
  EXPECT_EQ(pesel.pobierzDana(), "85030712344");
  ASSERT_EQ(komunikaty->wpisy().size(), 1u);
  EXPECT_EQ(komunikaty->wpisy()[0].tekst,
            "Tekst \u201e850307123456\u201d (PESEL) ma 12 znaków, a mieści się tu najwyżej 11; nie wpisano go, w polu "
            "zostało \u201e85030712344\u201d.");
  komunikaty->wyczysc();
  pesel.zmieniono("850 307-123-45");
  EXPECT_EQ(pesel.pobierzDana(), "85030712345");
  EXPECT_TRUE(komunikaty->wpisy().empty());
  // The voivodeship typed for an address abroad: its box holds 100 characters.
  PoleZwijaneEdytowalne& wojewodztwo = *k.strona(1)->wojewodztwo;
  wojewodztwo.wpisano("Bayern");
  wojewodztwo.wpisano(std::string(101, 'x'));
  EXPECT_EQ(wojewodztwo.pobierzDana(), "Bayern");
  ASSERT_EQ(komunikaty->wpisy().size(), 1u);
  EXPECT_EQ(komunikaty->wpisy()[0].tekst, "Tekst \u201e" + std::string(40, 'x') +
                                              "\u2026\u201d (Województwo) ma 101 znaków, a mieści się tu najwyżej 100; nie "
                                              "wpisano go, w polu zostało \u201eBayern\u201d.");
  wojewodztwo.wpisano(std::string(100, 'x'));
  EXPECT_EQ(wojewodztwo.pobierzDana(), std::string(100, 'x'));
}

}  // namespace
}  // namespace qv
