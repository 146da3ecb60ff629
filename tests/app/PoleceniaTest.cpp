/*
 * Exercises the window's menus and its correction command by what they call, not by what they show
 * on screen. Each test makes a window, usually opens a set in the fixture, builds a menu and
 * compares its labels, then triggers actions. The calls that result are read back from two
 * records, ser->wywolania for the serializer and zestaw->wywolania for the set, while questions
 * and notices land in komunikaty. A menu reflects the state at the moment it is built, so tests
 * build it again after changing the set or the list of recent files.
 */
#include <QAction>
#include <QMenu>
#include <sys/time.h>

#include <fstream>

#include "SrodowiskoOkna.h"
#include "app/OstatniePliki.h"

using namespace qv;

namespace {

using Polecenia = SrodowiskoOkna;

// A separator takes a place of its own as "-", so an index in this list is also the index in
// m.actions() that the tests trigger by.
QStringList pozycje(QMenu& m) {
  QStringList w;
  for (QAction* a : m.actions()) w << (a->isSeparator() ? QString("-") : a->text());
  return w;
}

// Recent files come from a plain vector, so a test can swap the list between two menus built by
// the same window.
struct Ostatnie : OstatniePliki {
  std::vector<std::string> lista;
  std::vector<std::string> sciezki() const override { return lista; }
};

// Sets access and modification time alike. Files written one right after another would otherwise
// have times too close to give a known order.
void ustawCzas(const std::string& p, time_t t) {
  struct timeval tv[2] = {{t, 0}, {t, 0}};
  ::utimes(p.c_str(), tv);
}

}  // namespace

TEST_F(Polecenia, MenuOpcjiBezZestawuIZZestawem) {
  auto o = okno(false);
  auto m = o->menuOpcje();
  EXPECT_EQ(pozycje(*m), (QStringList{"Pokazuj informacje o ograniczeniach", "-", "Tryb eksperta", "Dodatkowe sumatory",
                                      "-", "Wyczyść formularze", "Kopiuj dane adresowe podatnika do małżonka", "-",
                                      "Zmiana typu rozliczenia (dodaj/usuń małżonka)", "-",
                                      "Bramka e-Deklaracji (system lub środowisko testowe)"}));
  auto a = m->actions();
  EXPECT_TRUE(a[0]->isChecked());  // POKAZUJ_INFORMACJE is true at every start
  // Places 1, 4, 7 and 9 are separators; 5 and 6, clearing the forms and copying the address, are
  // the two items that need an open set.
  for (int i : {0, 2, 3, 8, 10}) EXPECT_TRUE(a[i]->isEnabled()) << i;
  for (int i : {5, 6}) EXPECT_FALSE(a[i]->isEnabled()) << i;
  EXPECT_FALSE(a[2]->isChecked());
  EXPECT_FALSE(a[3]->isChecked());

  otworzZestaw();
  zestaw->ekspert = true;
  m = o->menuOpcje();
  // The actions are fetched again because those held in a belong to the previous menu.
  a = m->actions();
  EXPECT_TRUE(a[2]->isChecked());
  EXPECT_FALSE(a[3]->isChecked());
  EXPECT_TRUE(a[5]->isEnabled());
  a[0]->trigger();
  a[2]->trigger();
  a[3]->trigger();
  a[6]->trigger();
  EXPECT_EQ(ser->wywolania, (std::vector<std::string>{"przelaczPokazujInformacje", "przelaczTrybEksperta",
                                                       "przelaczDodatkoweSumatory", "kopiujDaneAdresowe"}));
  // "Wyczyść formularze": close the form, empty the tab bar, empty the set, reopen; no question.
  std::vector<std::string> kolejnosc;
  Stan().punkty.ZakonczenieFormularza = [&] { kolejnosc.push_back("Zakonczenie"); };
  // Copies the set's calls at the moment of reopening. "WyczyscFormularze" after "Uruchom" in the
  // list therefore proves the set was emptied before the form was reopened; emptied later, it
  // would be absent.
  Stan().punkty.UruchomFormularzAktualny = [&] {
    kolejnosc.push_back("Uruchom");
    kolejnosc.insert(kolejnosc.end(), zestaw->wywolania.begin(), zestaw->wywolania.end());
  };
  a[5]->trigger();
  EXPECT_EQ(kolejnosc, (std::vector<std::string>{"Zakonczenie", "Uruchom", "WyczyscFormularze"}));
  EXPECT_TRUE(komunikaty->wpisy().empty());
}

TEST_F(Polecenia, MenuDrukowaniaMaTrzeciaPozycjeTylkoZUPO) {
  auto o = okno(false);
  otworzZestaw();
  auto m = o->menuDrukuj();
  EXPECT_EQ(pozycje(*m), (QStringList{"Wybrany formularz\tCtrl+P", "Zestawienie formularzy"}));
  zestaw->upo = true;
  m = o->menuDrukuj();
  EXPECT_EQ(pozycje(*m), (QStringList{"Wybrany formularz\tCtrl+P", "Zestawienie formularzy", "Zestawienie formularzy oraz UPO"}));
  for (QAction* a : m->actions()) a->trigger();
  // The first item goes to the serializer, the other two to the set, where T marks the print that
  // includes the UPO.
  EXPECT_EQ(ser->wywolania, (std::vector<std::string>{"drukuj"}));
  EXPECT_EQ(zestaw->wywolania,
            (std::vector<std::string>{"DrukujWszystkieFormularze(F)", "DrukujWszystkieFormularze(T)"}));
}

TEST_F(Polecenia, MenuZapisu) {
  auto o = okno(false);
  auto m = o->menuZapisz();
  EXPECT_EQ(pozycje(*m), (QStringList{"&Zapisz\tCtrl+S", "Z&apisz jako..."}));
  for (QAction* a : m->actions()) a->trigger();
  // An ordinary "save as" passes no name and F, whereas a correction passes a proposed name and T.
  EXPECT_EQ(ser->wywolania, (std::vector<std::string>{"zapisz", "zapiszJako(,F)"}));
}

TEST_F(Polecenia, OtworzBezOstatnichPlikowOdRazuPytaOPlik) {
  auto o = okno(false);
  EXPECT_EQ(o->menuOtworz(), nullptr);
  o->Otworz(nullptr);
  EXPECT_EQ(ser->wywolania, (std::vector<std::string>{"otworz()"}));
}

TEST_F(Polecenia, OstatniePlikiNajnowszePierwszeBezNieistniejacych) {
  auto ost = std::make_shared<Ostatnie>();
  Stan().ostatniePliki = ost;
  auto o = okno(false);
  const std::string a = katalog / "stary.pit", b = katalog / "nowy & lepszy.pit", c = katalog / "sredni.pit";
  for (const auto& p : {a, b, c}) std::ofstream(p) << "x";
  // The times rank b, c, a from newest to oldest, unlike the order a, b, c in which the list gives
  // them.
  ustawCzas(a, 1700000000);
  ustawCzas(b, 1760000000);
  ustawCzas(c, 1730000000);
  // Only missing targets: the menu holds just the first item and the separator.
  ost->lista = {katalog / "nie-ma.pit"};
  auto m = o->menuOtworz();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(pozycje(*m), (QStringList{"&Otwórz\tCtrl+O", "-"}));

  ost->lista = {a, katalog / "nie-ma.pit", b, c};
  m = o->menuOtworz();
  // The ampersand is doubled because Qt reads a single one in a menu text as a shortcut mark.
  EXPECT_EQ(pozycje(*m), (QStringList{"&Otwórz\tCtrl+O", "-", "nowy && lepszy.pit", "sredni.pit", "stary.pit"}));
  // Index 3 is sredni.pit: the open item, the separator and the newest file come before it.
  m->actions()[3]->trigger();
  m->actions()[0]->trigger();
  EXPECT_EQ(ser->wywolania, (std::vector<std::string>{"otworz(" + c + ")", "otworz()"}));

  auto w = WierszeOstatnich(ost->lista);
  // Four paths, one of them missing, give three file rows, plus the rows for the open item and the
  // separator.
  ASSERT_EQ(w.size(), 5u);
  // Compared as text, this stamp is greater than one starting with a present-day year, such as
  // "2025".
  EXPECT_EQ(w[0].stempel, "99999999");
  EXPECT_EQ(w[1].cel, "");
  EXPECT_EQ(w[2].stempel.size(), 17u);  // "YYYYMMDD HH:MM:SS"
}

TEST_F(Polecenia, KorektaBezZestawuIOdmowa) {
  auto o = okno(false);
  EXPECT_FALSE(o->Korekta());
  ASSERT_EQ(komunikaty->wpisy().size(), 1u);
  EXPECT_EQ(komunikaty->wpisy()[0].rodzaj, KomunikatyNagrywane::Rodzaj::Niepowodzenie);
  EXPECT_EQ(komunikaty->wpisy()[0].tekst, "Nie można dokonać korekty");
  // Cleared so that entry 0 below is the question, not the failure notice from the call without a
  // set.
  komunikaty->wyczysc();
  otworzZestaw(true);
  komunikaty->odpowiadaj(false);
  EXPECT_FALSE(o->Korekta());
  EXPECT_EQ(komunikaty->wpisy()[0].tekst, "Czy chcesz rozpocząć proces tworzenia korekty zeznania?");
  EXPECT_TRUE(ser->wywolania.empty());
  EXPECT_TRUE(zestaw->wywolania.empty());
}

TEST_F(Polecenia, KorektaZestawuZWlasnymPlikiem) {
  auto o = okno(false);
  otworzZestaw(true);
  komunikaty->odpowiadaj(true);
  EXPECT_TRUE(o->Korekta());
  // The serializer's and the set's calls are recorded apart, so these two expectations fix the
  // order within each list but not between them.
  EXPECT_EQ(ser->wywolania, (std::vector<std::string>{"zapiszJako(Kowalski 2025.pit - korekta,T)", "zapisz",
                                                       "zapiszZQ", "otworzFormularze"}));
  EXPECT_EQ(zestaw->wywolania,
            (std::vector<std::string>{"UsunNumeryReferencyjne", "WyczyscEDeklaracje", "NadajKolejnyZQUID",
                                      "OznaczJakoKorekte"}));
  EXPECT_EQ(komunikaty->wpisy().back().tekst,
            "Jeżeli to konieczne pamiętaj o oznaczeniu celu złożenia deklaracji jako korekta zeznania.");
  // The sent set is now a correction: "Korekta" off, the data buttons on again.
  EXPECT_FALSE(zestaw->numerReferencyjny);
}

TEST_F(Polecenia, KorektaAnulowanaWZapisieJakoNiczegoNieZmienia) {
  auto o = okno(false);
  otworzZestaw(true);
  // Stands for the user cancelling "save as": the correction stops there, before the set's
  // reference number or e-declarations are touched.
  ser->zapiszJakoOdpowiedz = false;
  komunikaty->odpowiadaj(true);
  EXPECT_FALSE(o->Korekta());
  EXPECT_TRUE(zestaw->wywolania.empty());
  EXPECT_TRUE(zestaw->numerReferencyjny);
  EXPECT_EQ(komunikaty->wpisy().size(), 1u);  // only the question
}

TEST_F(Polecenia, KorektaKopiiAutomatycznejBezZapisuJako) {
  auto o = okno(false);
  otworzZestaw(true);
  // With this flag set neither zapiszJako nor zapisz is called, only zapiszZQ, while the set goes
  // through the same four steps as in a correction with its own file.
  ser->tylkoZQ = true;
  komunikaty->odpowiadaj(true);
  EXPECT_TRUE(o->Korekta());
  EXPECT_EQ(ser->wywolania, (std::vector<std::string>{"zapiszZQ", "otworzFormularze"}));
  EXPECT_EQ(zestaw->wywolania, (std::vector<std::string>{"UsunNumeryReferencyjne", "WyczyscEDeklaracje",
                                                          "NadajKolejnyZQUID", "OznaczJakoKorekte"}));
}
