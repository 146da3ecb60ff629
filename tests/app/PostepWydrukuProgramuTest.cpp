// The print of a large set from the program's window (offscreen), as the user meets it: the
// print menu's "Zestawienie formularzy", Qt's print dialog printing to a file, then a progress
// window with the forms done of all and "Anuluj". Stopped, the print leaves no file (nor half of
// one) under the name chosen, and says so.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SrodowiskoProgramu.h"
#include "app/PetlaZdarzen.h"
#include "forms/attachments/pito/oblicz/PozycjePitO.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "platform/draw/DrukarkaQt.h"
#include "platform/ui/PostepPracyQt.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

struct Widziane {
  int wartosc, najwiecej;
  std::string opis;
};

class PostepWydruku : public ::testing::Test {
 protected:
  void SetUp() override {
    qApp->installEventFilter(&filtr);
    z = NowyZestawWOknieProgramu(okno);
    // A couple's PIT-37 with 200 copies of PIT/O, each naming a donee of its own (a copy that
    // adds nothing to the PIT/O sent is not printed): 201 forms to print.
    z->UstawSklada(2);
    z->lPit37[1] = true;
    z->nPit37PitO[1] = 200;
    ASSERT_TRUE(z->StworzFormularze());
    for (int n = 2; n <= 200; ++n) {
      FormularzDane* kopia = z->ZnajdzFormularz(1, std::string("PITO"), n, std::string("PIT37"));
      ASSERT_NE(kopia, nullptr) << n;
      kopia->TSub(kPierwszyObdarowany, 1, "Fundacja " + std::to_string(n));
    }
    okno.showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    // The window's progress as the program installs it, shown from the first form on.
    UstawPostepPracy(PostepPracyQt([this] { return static_cast<QWidget*>(&okno); }, 0));
    // The window's printer prints to a file of the user's.
    auto* drukarka = dynamic_cast<DrukarkaQt*>(SRODOWISKOFORMULARZY().drukarka);
    ASSERT_NE(drukarka, nullptr);
    drukarka->drukarka()->setOutputFormat(QPrinter::PdfFormat);
    drukarka->drukarka()->setOutputFileName(QString::fromStdString(pdf));
  }
  void TearDown() override {
    UstawPostepPracy({});
    Stan().GOkno = nullptr;
    qApp->removeEventFilter(&filtr);
    KoniecProgramu();
  }
  // The print menu's "Zestawienie formularzy" with the print dialog accepted as it comes; the
  // progress window, each time it is seen, recorded, and stopped once it has shown `anuluj`
  // forms done: its "Anuluj" clicked, or Escape pressed in it.
  std::vector<Widziane> Drukuj(int anuluj, bool escape) {
    std::vector<Widziane> w;
    QTimer obserwator;
    QObject::connect(&obserwator, &QTimer::timeout, [&] {
      if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) dialog->accept();
      for (QWidget* okno : QApplication::topLevelWidgets())
        if (auto* postep = qobject_cast<QProgressDialog*>(okno); postep && postep->isVisible()) {
          w.push_back({postep->value(), postep->maximum(), postep->labelText().toStdString()});
          if (postep->value() < anuluj) continue;
          if (escape) QTest::keyClick(postep, Qt::Key_Escape);
          for (QPushButton* b : postep->findChildren<QPushButton*>())
            if (!escape && b->text() == QStringLiteral("Anuluj")) b->click();
        }
    });
    obserwator.start(5);
    std::unique_ptr<QMenu> menu = okno.menuDrukuj();
    for (QAction* a : menu->actions())
      if (a->text().contains(QStringLiteral("Zestawienie formularzy"))) a->trigger();
    return w;
  }
  TymczasowyKatalog t;
  const std::string pdf = t / "zestaw.pdf";
  std::shared_ptr<KomunikatyNagrywane> komunikaty = PrzygotujProgram();
  FiltrZdarzen filtr;
  Okno okno{QSize(1000, 700)};
  std::shared_ptr<FormularzZestawienie> z;
};

TEST_F(PostepWydruku, AnulujPrzerywaWydrukBezPlikuIMowiOTym) {
  for (const bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "Escape" : "Anuluj");
    komunikaty->wyczysc();
    // What the file held before stays, and nothing is left beside it.
    { std::ofstream(pdf) << "poprzedni wydruk"; }
    const std::vector<Widziane> w = Drukuj(3, escape);
    ASSERT_FALSE(w.empty()) << "no progress window";
    EXPECT_EQ(w.front().najwiecej, 201);
    // Each form named as it goes, with how many of all.
    for (const Widziane& x : w) {
      EXPECT_EQ(x.opis.rfind("Drukowanie: ", 0), 0u) << x.opis;
      EXPECT_NE(x.opis.find(" (" + std::to_string(x.wartosc + 1) + " z 201)"), std::string::npos) << x.opis;
    }
    // Stopped right after the third form was laid out: the rest never made.
    EXPECT_LT(w.back().wartosc, 10);
    EXPECT_TRUE(z->WydrukPrzerwany());
    std::ifstream we(pdf);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(we), {}), "poprzedni wydruk");
    EXPECT_EQ(std::distance(fs::directory_iterator(t.sciezka), fs::directory_iterator()), 1);
    bool powiedziano = false;
    for (const auto& k : komunikaty->wpisy())
      if (k.tekst.rfind("Wydruk zestawienia przerwano po 3 z 201 formularzy. Nic nie wysłano do drukarki ani nie "
                        "zapisano do pliku.",
                        0) == 0)
        powiedziano = true;
    EXPECT_TRUE(powiedziano);
    // The window is the user's again: no progress window left.
    for (QWidget* o : QApplication::topLevelWidgets()) EXPECT_FALSE(qobject_cast<QProgressDialog*>(o) && o->isVisible());
  }
}

}  // namespace
}  // namespace qv
