// The steps of the ribbon and the menus in the program's own window, with a value still being
// typed into the form on screen: each step starts from what the user typed (the ribbon's
// buttons take no focus, so the field has not been left), its last page is read off it,
// "Zakończ" keeps it, and the saved file opened again holds it. A step whose set changed under
// its last page acts only where the change still gives what the page named. The PIT-11 wizard's
// last page is the difference of the result it keeps, and the 1.5 % wizard passed through keeps
// the organisation the set holds. The options menu's copy of the address takes the street typed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "KreatoryWOknie.h"
#include "SrodowiskoProgramu.h"
#include "app/Okno.h"
#include "app/PetlaZdarzen.h"
#include "app/SerializatorAplikacji.h"
#include "app/StanProgramu.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/Serializator.h"
#include "edecl/DaneOsoboweZestawienia.h"
#include "platform/core/Liczba.h"
#include "platform/core/Tekst.h"
#include "wizards/KreatorDodajUsunMalzonka.h"
#include "wizards/okno/OknoKreatora.h"
#include "tests/pomocnicze/TymczasowyKatalog.h"

namespace qv {
namespace {

// The program as a user runs it: its state fresh, its event loop's filter in place (keys and
// focus for the page), a folder of its own and the main window shown.
struct Program {
  Program() : komunikaty(PrzygotujProgram()) { qApp->installEventFilter(&filtr); }
  ~Program() {
    if (Stan().Serializator) Stan().Serializator->zamknij();
    Stan().GOkno = nullptr;
    qApp->removeEventFilter(&filtr);
    KoniecProgramu();
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Serializator& ser() { return static_cast<SerializatorAplikacji&>(*Stan().Serializator).serializator(); }
  FormularzZestawienie& zestaw() { return *ser().zestawienie(); }
  FormularzDane& pit37() { return *zestaw().ZnajdzFormularz(1, std::string("PIT37")); }
  std::vector<std::string> teksty() {
    std::vector<std::string> t;
    for (const auto& w : komunikaty->wpisy()) t.push_back(w.tekst);
    return t;
  }

  TymczasowyKatalog katalog;
  std::shared_ptr<KomunikatyNagrywane> komunikaty;
  FiltrZdarzen filtr;
  Okno okno{QSize(1000, 700)};
};

QWidget* celKlawisza(QWidget& okno) {
  QWidget* w = QApplication::focusWidget();
  return w ? w : &okno;
}

void nacisnij(QWidget& okno, Qt::Key k) {
  QTest::keyClick(celKlawisza(okno), k);
  QApplication::processEvents();
}

Formularz& strona(int n) {
  Formularz* f = OknoFormularza::Strona(n);
  if (!f) throw std::logic_error("page " + std::to_string(n) + " is not built");
  return *f;
}

// The field that shows position `poz` of the form on screen made active with Tab on its page,
// and `tekst` typed into it without leaving it (`zastap`: over the whole text the field holds).
void WpiszBezOpuszczenia(QWidget& okno, int poz, const char* tekst, bool zastap = false) {
  auto& o = OKNO();
  FormularzDane* dane = STAN().oAktywnyFormularzDane();
  ASSERT_TRUE(o.ZFormularz);
  ASSERT_NE(dane, nullptr);
  const FormularzDanePole* wpis = dane->Wpis(poz);
  ASSERT_NE(wpis, nullptr);
  for (int i = 0; i < 5 && o.ZFormularz->wybrana() < wpis->nStrona; ++i) nacisnij(okno, Qt::Key_PageDown);
  ASSERT_EQ(o.ZFormularz->wybrana(), wpis->nStrona);
  for (int i = 0; i < 200 && strona(wpis->nStrona).aktPole != wpis->nPole; ++i) nacisnij(okno, Qt::Key_Tab);
  ASSERT_EQ(strona(wpis->nStrona).aktPole, wpis->nPole) << "poz. " << poz;
  if (zastap) QTest::keyClick(celKlawisza(okno), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(celKlawisza(okno), tekst);
}

// What the page of the form on screen shows for position `poz`.
std::string NaStronie(int poz) {
  const FormularzDane* dane = STAN().oAktywnyFormularzDane();
  const FormularzDanePole* wpis = dane ? dane->Wpis(poz) : nullptr;
  const Formularz* f = wpis ? OknoFormularza::Strona(wpis->nStrona) : nullptr;
  const CPole* pole = f ? f->Pole(wpis->nPole) : nullptr;
  return pole ? pole->trescwidoczna() : std::string("(brak)");
}

// The wizard started by `uruchom` driven by `prowadz` in its own loop; true when `prowadz` ran.
bool Prowadz(const std::function<void()>& uruchom, const std::function<void(OknoKreatora&)>& prowadz) {
  bool przeszedl = false;
  QTimer::singleShot(0, [&] {
    ZamknijOkna zamknij;
    OknoKreatora* k = biezacyKreator();
    ASSERT_NE(k, nullptr);
    prowadz(*k);
    przeszedl = true;
  });
  uruchom();
  return przeszedl;
}

// "Dalej" until the last page; a yes/no page not answered yet gets "Tak".
void DoOstatniej(OknoKreatora& k) {
  for (int i = 0; i < 10 && k.przyciskDalej()->text() != "Zakończ"; ++i) {
    auto* tak = k.findChild<QRadioButton*>("Tak");
    auto* nie = k.findChild<QRadioButton*>("Nie");
    if (tak && !tak->isChecked() && !(nie && nie->isChecked())) tak->click();
    dalej(k);
  }
  ASSERT_EQ(k.przyciskDalej()->text(), "Zakończ");
}

bool maTekst(const std::vector<std::string>& l, const std::string& t) { return std::find(l.begin(), l.end(), t) != l.end(); }

// ----- A value still being typed when a step starts ---------------------------------------

// A one-person PIT-37, saved; opened in the window, and 50000 typed into position 52 (page 2)
// without leaving the field. Each step is started from the ribbon or the menu as the user
// starts it, and ended with "Zakończ". The last page is read off the 50 000, whose tax is
// 50 000 x 12 % - 3 600 = 2 400 (the child's relief of 1 112,04 leaves 1 287,96 of it; its 1.5 %
// is 36,00; filed jointly with a spouse of no income it is 0; the PIT-11 wizard finds 50 000 in
// 52 that no slip gave), the step does what it named, the page and the set hold 50 000 after
// it, and so does the saved file opened again.
TEST(KrokiZEkranemProgramu, WartoscWpisywanaPrzechodziPrzezKazdyKrok) {
  struct Przypadek {
    const char* nazwa;
    std::function<void()> uruchom;
    std::function<void(OknoKreatora&, std::vector<std::string>&)> prowadz;
    std::string komunikat;  // what the user reads after "Zakończ"
    std::function<void(Program&)> sprawdz;
  };
  const Przypadek przypadki[] = {
      {"dzieci", [] { Stan().punkty.KreatorDzieci(); },
       [](OknoKreatora& k, std::vector<std::string>& ostatnia) {
         for (int i = 0; i < 10 && !k.findChild<QSpinBox*>("PoleObrotowe"); ++i) dalej(k);
         auto* liczba = k.findChild<QSpinBox*>("PoleObrotowe");
         ASSERT_NE(liczba, nullptr);
         liczba->setValue(1);
         dalej(k);
         auto* t = k.findChild<QTableWidget*>("Siatka");
         ASSERT_NE(t, nullptr);
         ASSERT_EQ(t->rowCount(), 1);
         for (auto [kolumna, tekst] : {std::pair{1, "Jan"}, {2, "Nowak"}, {3, "21250512345"}}) {
           ASSERT_NE(t->item(0, kolumna), nullptr);
           t->item(0, kolumna)->setText(QString::fromUtf8(tekst));
         }
         ASSERT_NO_FATAL_FAILURE(DoOstatniej(k));
         ostatnia = linieStrony(k);
         // The child's relief taken from the tax of the 50 000 typed: 2 400,00 - 1 112,04.
         EXPECT_TRUE(maLinie(k, "    poz. 139: 2 400,00 → 1 287,96")) << ::testing::PrintToString(ostatnia);
       },
       "Pomyślnie wpisano dane dzieci do zestawienia.",
       [](Program& p) { EXPECT_EQ(p.zestaw().aDzieci.size(), 1u); }},
      {"1,5 %", [] { Stan().punkty.KreatorOPP(); },
       [](OknoKreatora& k, std::vector<std::string>& ostatnia) {
         ASSERT_NO_FATAL_FAILURE(DoOstatniej(k));
         ostatnia = linieStrony(k);
         EXPECT_TRUE(maLinie(k, "    poz. 152: 0,00 → 36,00")) << ::testing::PrintToString(ostatnia);
       },
       "Pomyślnie wpisano dane o Organizacji Pożytku Publicznego do formularza podatkowego.",
       [](Program& p) {
         EXPECT_FALSE(std::string(Obetnij(p.pit37().Pole(151))).empty());
         EXPECT_EQ(p.pit37().W(152), Liczba(36));
       }},
      {"urząd", [] { Stan().punkty.KreatorUS(); },
       [](OknoKreatora& k, std::vector<std::string>& ostatnia) {
         ASSERT_NO_FATAL_FAILURE(DoOstatniej(k));
         ostatnia = linieStrony(k);
       },
       "Pomyślnie wpisano dane o Urzędzie Skarbowym do zestawienia formularzy.",
       [](Program& p) { EXPECT_FALSE(p.zestaw().DaneOsobowe(1, DanaOsoby::UrzadSkarbowy).empty()); }},
      {"PIT-11", [] { Stan().punkty.KreatorPit11(); },
       [](OknoKreatora& k, std::vector<std::string>& ostatnia) {
         // The amount typed is one no slip gave: the wizard asks about it first.
         EXPECT_TRUE(maLinie(k, "    poz. 52: 50 000,00")) << ::testing::PrintToString(linieStrony(k));
         ASSERT_NO_FATAL_FAILURE(DoOstatniej(k));
         ostatnia = linieStrony(k);
       },
       "Pomyślnie wpisano dane do zestawienia formularzy.",
       [](Program& p) { EXPECT_EQ(p.zestaw().aPit11[1].size(), 1u); }},
      {"sposób rozliczania", [] { Stan().punkty.KreatorDodajUsunMalzonka(); },
       [](OknoKreatora& k, std::vector<std::string>& ostatnia) {
         auto* lista = k.findChild<QComboBox*>("PoleZwijane");
         ASSERT_NE(lista, nullptr);
         lista->setCurrentText(QString::fromStdString(KreatorDodajUsunMalzonka::typSposobuRozliczania(2)));
         ASSERT_NO_FATAL_FAILURE(DoOstatniej(k));
         ostatnia = linieStrony(k);
         // The joint tax of the 50 000 typed: half of it each, under the tax-free amount.
         EXPECT_TRUE(maLinie(k, "    poz. 134: 2 400,00 → 0,00")) << ::testing::PrintToString(ostatnia);
       },
       "Zmieniono sposób rozliczania na: " + KreatorDodajUsunMalzonka::typSposobuRozliczania(2),
       [](Program& p) { EXPECT_EQ(p.zestaw().nSklada(), 2); }},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    Program p;
    const std::string plik = p.katalog / "nowak.pit";
    ASSERT_TRUE(PokazOknoProgramu(p.okno));
    {
      auto z = std::make_shared<FormularzZestawienie>();
      p.ser().UstawZestawienie(z);
      z->lPit37[1] = true;
      ASSERT_TRUE(z->StworzFormularze());
      DaneOsobyZNIP(*z);
      p.ser().zmienNazwe("Nowak");
      ASSERT_TRUE(p.ser().Zapisz(plik, true));
      ASSERT_TRUE(p.ser().Zamknij());
    }
    ASSERT_TRUE(Stan().Serializator->otworz(plik));
    ASSERT_NO_FATAL_FAILURE(WpiszBezOpuszczenia(p.okno, 52, "50000"));
    ASSERT_TRUE(p.pit37().Pole(52).empty() || p.pit37().W(52).zero()) << "the field is still being typed into";
    p.komunikaty->wyczysc();
    std::vector<std::string> ostatnia;
    ASSERT_TRUE(Prowadz(c.uruchom, [&](OknoKreatora& k) {
      c.prowadz(k, ostatnia);
      dalej(k);  // "Zakończ"
    }));
    EXPECT_EQ(biezacyKreator(), nullptr);
    EXPECT_TRUE(maTekst(p.teksty(), c.komunikat)) << ::testing::PrintToString(p.teksty());
    c.sprawdz(p);
    EXPECT_EQ(p.pit37().W(52), Liczba(50000));
    ASSERT_TRUE(STAN().JestFormularz());
    ASSERT_EQ(STAN().oAktywnyFormularzDane(), &p.pit37());
    EXPECT_EQ(WartoscLiczbowa(NaStronie(52)), Liczba(50000)) << NaStronie(52);
    ASSERT_TRUE(Stan().Serializator->zapisz());
    ASSERT_TRUE(Stan().Serializator->zamknij());
    ASSERT_TRUE(Stan().Serializator->otworz(plik));
    EXPECT_EQ(p.pit37().W(52), Liczba(50000));
    c.sprawdz(p);
  }
}

// The taxpayer's surname typed over "Wójcik" on the couple's PIT-37 page, not left, and the
// personal-data wizard started from the ribbon: it opens on the surname typed, and "Zakończ"
// keeps it in the set, on the page and in the saved file.
TEST(KrokiZEkranemProgramu, NazwiskoWpisywaneWKreatorzeDanychOsobowych) {
  Program p;
  const std::string plik = p.katalog / "para.pit";
  std::filesystem::copy_file(std::string(QV_PRZYKLADY) + "/pit37-malzonkowie.pit", plik);
  ASSERT_TRUE(PokazOknoProgramu(p.okno));
  ASSERT_TRUE(Stan().Serializator->otworz(plik));
  ASSERT_EQ(p.zestaw().DaneOsobowe(1, DanaOsoby::Nazwisko), "Wójcik");
  // The taxpayer's surname: the first position of page 1 that holds it.
  int poz = 0;
  p.pit37().DlaKazdegoPola([&](int n, int sub, const FormularzDanePole& e) {
    if (!poz && sub == 1 && e.nStrona == 1 && WielkieLitery(std::string(Obetnij(e.ZawartoscWidoczna()))) == "WÓJCIK") poz = n;
  });
  ASSERT_GT(poz, 0);
  ASSERT_NO_FATAL_FAILURE(WpiszBezOpuszczenia(p.okno, poz, "Kowalczyk", true));
  std::vector<std::string> pola;
  ASSERT_TRUE(Prowadz([] { Stan().punkty.KreatorDO(); }, [&](OknoKreatora& k) {
    for (QLineEdit* l : k.findChildren<QLineEdit*>()) pola.push_back(l->text().toStdString());
    ASSERT_NO_FATAL_FAILURE(DoOstatniej(k));
    dalej(k);
  }));
  EXPECT_TRUE(std::any_of(pola.begin(), pola.end(), [](const std::string& t) { return WielkieLitery(t) == "KOWALCZYK"; }))
      << ::testing::PrintToString(pola);
  EXPECT_EQ(WielkieLitery(p.zestaw().DaneOsobowe(1, DanaOsoby::Nazwisko)), "KOWALCZYK");
  ASSERT_TRUE(Stan().Serializator->zapisz());
  ASSERT_TRUE(Stan().Serializator->zamknij());
  ASSERT_TRUE(Stan().Serializator->otworz(plik));
  EXPECT_EQ(WielkieLitery(p.zestaw().DaneOsobowe(1, DanaOsoby::Nazwisko)), "KOWALCZYK");
}

// ----- "Zakończ" on a set that changed under the last page ---------------------------------

// The children wizard on the couple's sample, a second child added, and the set changed while
// its last page stands (as another path into the set would change it). A change the page's
// lines do not depend on (who signs for the taxpayer) leaves the step to act, on the set as it
// now is, with both changes kept. A change they do depend on (the taxpayer's revenue, which
// moves the relief the second child gives) makes "Zakończ" change nothing and say why, beside
// the failure, in words for the user.
TEST(KrokiZEkranemProgramu, ZakonczNaZmienionymZestawieDzialaTylkoGdyStronaAktualna) {
  struct Przypadek {
    const char* nazwa;
    std::function<void(Program&)> zmien;
    bool dziala;
  };
  const Przypadek przypadki[] = {
      {"podpisujący", [](Program& p) {
         p.zestaw().DaneOsobowe(1, DanaOsoby::OsobaPodpisujaca) = "Jan Nowak";
         p.zestaw().ObliczWszystko();
       }, true},
      {"przychód", [](Program& p) {
         p.pit37().T(52, "90000.00");
         p.zestaw().ObliczWszystko();
       }, false},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    Program p;
    const std::string plik = p.katalog / "para.pit";
    std::filesystem::copy_file(std::string(QV_PRZYKLADY) + "/pit37-malzonkowie.pit", plik);
    ASSERT_TRUE(PokazOknoProgramu(p.okno));
    ASSERT_TRUE(Stan().Serializator->otworz(plik));
    ASSERT_EQ(p.zestaw().aDzieci.size(), 1u);
    p.komunikaty->wyczysc();
    ASSERT_TRUE(Prowadz([] { Stan().punkty.KreatorDzieci(); }, [&](OknoKreatora& k) {
      for (int i = 0; i < 10 && !k.findChild<QSpinBox*>("PoleObrotowe"); ++i) dalej(k);
      auto* liczba = k.findChild<QSpinBox*>("PoleObrotowe");
      ASSERT_NE(liczba, nullptr);
      liczba->setValue(2);
      dalej(k);
      auto* t = k.findChild<QTableWidget*>("Siatka");
      ASSERT_NE(t, nullptr);
      ASSERT_EQ(t->rowCount(), 2);
      for (auto [kolumna, tekst] : {std::pair{1, "Jan"}, {2, "Wójcik"}, {3, "21250512345"}}) {
        ASSERT_NE(t->item(1, kolumna), nullptr);
        t->item(1, kolumna)->setText(QString::fromUtf8(tekst));
      }
      ASSERT_NO_FATAL_FAILURE(DoOstatniej(k));
      c.zmien(p);
      dalej(k);
    }));
    EXPECT_EQ(biezacyKreator(), nullptr);
    const std::vector<std::string> t = p.teksty();
    if (c.dziala) {
      EXPECT_EQ(t, std::vector<std::string>{"Pomyślnie wpisano dane dzieci do zestawienia."});
      EXPECT_EQ(p.zestaw().aDzieci.size(), 2u);
      EXPECT_EQ(p.zestaw().DaneOsobowe(1, DanaOsoby::OsobaPodpisujaca), "Jan Nowak");
    } else {
      ASSERT_EQ(t.size(), 1u) << ::testing::PrintToString(t);
      EXPECT_EQ(t[0].rfind("Nie udało się wprowadzić danych dzieci do zestawienia. Zestawienie zmieniło się", 0), 0u)
          << t[0];
      EXPECT_EQ(p.zestaw().aDzieci.size(), 1u);
      EXPECT_EQ(p.pit37().W(52), Liczba(90000));
    }
  }
}

// ----- The PIT-11 wizard's last page is the difference of its result -----------------------

// The positions of the form on its pages with the values they hold.
std::map<std::pair<int, int>, std::string> naStronach(const FormularzDane& fd) {
  std::map<std::pair<int, int>, std::string> w;
  fd.DlaKazdegoPola([&](int poz, int sub, const FormularzDanePole& e) {
    if (e.nSumator == kPoleStrony) w[{poz, sub}] = e.ZawartoscWidoczna();
  });
  return w;
}

// The couple's PIT-37 amounts taken into slips by "Przenieś kwoty": for the taxpayer with a
// second slip of 10 000,00 revenue typed in its window, for the spouse alone.
// Each last page names the slips the set gains, never says that nothing changes, and names
// every position of the joint PIT-37 whose value the saved file then holds otherwise, with that
// value: the tax and the refund move with the slips' sums, not only the positions the sums are
// written into. The amounts taken alone move none.
TEST(KrokiZEkranemProgramu, KreatorPit11NazywaFormularzeIKazdaPozycje) {
  Program p;
  const std::string plik = p.katalog / "para.pit";
  std::filesystem::copy_file(std::string(QV_PRZYKLADY) + "/pit37-malzonkowie.pit", plik);
  ASSERT_TRUE(PokazOknoProgramu(p.okno));
  ASSERT_TRUE(Stan().Serializator->otworz(plik));
  struct Przypadek {
    bool podatnik;
    std::vector<std::string> formularze;
  };
  const Przypadek przypadki[] = {
      {true,
       {"Zapisany zostanie formularz PIT-11 nr 1 podatnika (Piotr Wójcik): Kwoty przeniesione z PIT-37.",
        "Zapisany zostanie formularz PIT-11 nr 2 podatnika (Piotr Wójcik): Formularz PIT-11."}},
      {false, {"Zapisany zostanie formularz PIT-11 nr 1 małżonka (Magdalena Wójcik): Kwoty przeniesione z PIT-37."}},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.podatnik);
    const std::map<std::pair<int, int>, std::string> przed = naStronach(p.pit37());
    std::vector<std::string> ostatnia;
    ASSERT_TRUE(Prowadz([] { Stan().punkty.KreatorPit11(); }, [&](OknoKreatora& k) {
      ASSERT_NO_FATAL_FAILURE(odpowiedz(k, c.podatnik ? "Tak" : "Nie"));  // "Podatnika" / "Małżonka"
      auto* przenies = k.findChild<QRadioButton*>("Tak");
      ASSERT_NE(przenies, nullptr);
      EXPECT_TRUE(przenies->isChecked()) << "the amounts are taken into a slip";
      dalej(k);
      auto* liczba = k.findChild<QSpinBox*>("PoleObrotowe");
      ASSERT_NE(liczba, nullptr);
      liczba->setValue(static_cast<int>(c.formularze.size()));
      dalej(k);
      if (c.formularze.size() > 1) {
        auto* tabela = k.findChild<QTableWidget*>("Siatka");
        ASSERT_NE(tabela, nullptr);
        ASSERT_EQ(tabela->rowCount(), 2);
        ASSERT_TRUE(WpiszWOknieEdycji(qobject_cast<QPushButton*>(tabela->cellWidget(1, 3)), "1.1.1", "10000"));
      }
      ASSERT_NO_FATAL_FAILURE(DoOstatniej(k));
      ostatnia = linieStrony(k);
      dalej(k);
    }));
    for (const std::string& f : c.formularze) EXPECT_TRUE(maTekst(ostatnia, f)) << f << ::testing::PrintToString(ostatnia);
    for (const std::string& l : ostatnia) EXPECT_EQ(l.find("nie zmieni wartości"), std::string::npos) << l;
    ASSERT_TRUE(Stan().Serializator->zapisz());
    ASSERT_TRUE(Stan().Serializator->zamknij());
    ASSERT_TRUE(Stan().Serializator->otworz(plik));
    EXPECT_EQ(p.zestaw().aPit11[c.podatnik ? 1 : 2].size(), c.formularze.size());
    const std::map<std::pair<int, int>, std::string> po = naStronach(p.pit37());
    std::vector<int> zmienione;
    for (const auto& [klucz, wartosc] : po) {
      const auto b = przed.find(klucz);
      const std::string bylo = b == przed.end() ? std::string() : b->second;
      if (WartoscLiczbowa(bylo) == WartoscLiczbowa(wartosc)) continue;
      zmienione.push_back(klucz.first);
      const std::optional<Liczba> nazwana = WartoscNaStronie(ostatnia, "Zmienią się pozycje formularza PIT-37:", klucz.first);
      EXPECT_TRUE(nazwana) << "poz. " << klucz.first << " " << bylo << " -> " << wartosc << ::testing::PrintToString(ostatnia);
      if (nazwana) {
        EXPECT_EQ(*nazwana, WartoscLiczbowa(wartosc)) << "poz. " << klucz.first;
      }
    }
    if (c.formularze.size() > 1) {
      // The revenue, the tax and the refund among them.
      for (int poz : {52, 141, 143})
        EXPECT_NE(std::find(zmienione.begin(), zmienione.end(), poz), zmienione.end()) << "poz. " << poz;
    } else {
      EXPECT_EQ(zmienione, std::vector<int>{});
    }
  }
}

// ----- A wizard passed through keeps what the set holds -----------------------------------

// The couple's sample holds an organisation (KRS 0000654321) the dictionary's list lacks: the
// 1.5 % wizard passed through to "Zakończ" says nothing changes, and the set, its page and the
// saved file keep the organisation and its purpose.
TEST(KrokiZEkranemProgramu, KreatorOppPrzechodzonyZostawiaOrganizacjeZestawu) {
  Program p;
  const std::string plik = p.katalog / "para.pit";
  std::filesystem::copy_file(std::string(QV_PRZYKLADY) + "/pit37-malzonkowie.pit", plik);
  ASSERT_TRUE(PokazOknoProgramu(p.okno));
  ASSERT_TRUE(Stan().Serializator->otworz(plik));
  ASSERT_EQ(Obetnij(p.pit37().Pole(151)), "0000654321");
  const std::string cel = p.pit37().Pole(153);
  const Liczba kwota = p.pit37().W(152);
  std::vector<std::string> ostatnia;
  ASSERT_TRUE(Prowadz([] { Stan().punkty.KreatorOPP(); }, [&](OknoKreatora& k) {
    ASSERT_NO_FATAL_FAILURE(DoOstatniej(k));
    ostatnia = linieStrony(k);
    dalej(k);
  }));
  EXPECT_TRUE(maTekst(ostatnia, "Żadna pozycja formularza podatkowego nie zmieni wartości."))
      << ::testing::PrintToString(ostatnia);
  EXPECT_EQ(Obetnij(p.pit37().Pole(151)), "0000654321");
  EXPECT_EQ(Obetnij(NaStronie(151)), "0000654321");
  ASSERT_TRUE(Stan().Serializator->zapisz());
  ASSERT_TRUE(Stan().Serializator->zamknij());
  ASSERT_TRUE(Stan().Serializator->otworz(plik));
  EXPECT_EQ(Obetnij(p.pit37().Pole(151)), "0000654321");
  EXPECT_EQ(p.pit37().Pole(153), cel);
  EXPECT_EQ(p.pit37().W(152), kwota);
}

// The taxpayer's street typed anew on the couple's PIT-37 page, the field not left, and the
// taxpayer's address copied to the spouse from the options menu: the spouse gets the street
// typed, in the set, on the page and in the saved file.
TEST(KrokiZEkranemProgramu, AdresKopiowanyZUlicaWpisywana) {
  Program p;
  const std::string plik = p.katalog / "para.pit";
  std::filesystem::copy_file(std::string(QV_PRZYKLADY) + "/pit37-malzonkowie.pit", plik);
  ASSERT_TRUE(PokazOknoProgramu(p.okno));
  ASSERT_TRUE(Stan().Serializator->otworz(plik));
  const std::string ulica = p.zestaw().DaneOsobowe(1, DanaOsoby::Ulica);
  ASSERT_FALSE(ulica.empty());
  int poz = 0;
  p.pit37().DlaKazdegoPola([&](int n, int sub, const FormularzDanePole& e) {
    if (!poz && sub == 1 && e.nSumator == kPoleStrony && Obetnij(e.ZawartoscWidoczna()) == Obetnij(ulica)) poz = n;
  });
  ASSERT_GT(poz, 0);
  ASSERT_NO_FATAL_FAILURE(WpiszBezOpuszczenia(p.okno, poz, "POLNA", true));
  p.komunikaty->odpowiadaj(true);
  Stan().Serializator->kopiujDaneAdresowe();
  EXPECT_EQ(p.zestaw().DaneOsobowe(1, DanaOsoby::Ulica), "POLNA");
  EXPECT_EQ(p.zestaw().DaneOsobowe(2, DanaOsoby::Ulica), "POLNA");
  ASSERT_TRUE(Stan().Serializator->zapisz());
  ASSERT_TRUE(Stan().Serializator->zamknij());
  ASSERT_TRUE(Stan().Serializator->otworz(plik));
  EXPECT_EQ(p.zestaw().DaneOsobowe(1, DanaOsoby::Ulica), "POLNA");
  EXPECT_EQ(p.zestaw().DaneOsobowe(2, DanaOsoby::Ulica), "POLNA");
}

}  // namespace
}  // namespace qv
