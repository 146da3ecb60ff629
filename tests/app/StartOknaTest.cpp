// The start-up as the user sees it: the loading indicator from the start of the initialisation
// until the main window is ready (none in the unattended PDF print), and Qt's own dialogs in
// Polish.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSplashScreen>

#include "AplikacjaTestowa.h"
#include "Atrapy.h"
#include "app/ObrazLadowania.h"
#include "app/Okno.h"
#include "app/Start.h"
#include "app/StanProgramu.h"
#include "app/TlumaczeniaQt.h"
#include "app/WersjaProgramu.h"
#include "app/WskaznikLadowania.h"
#include "platform/ui/Komunikaty.h"
#include "tests/pomocnicze/TymczasowyKatalog.h"

using namespace qv;

namespace {

// What the user sees of the start-up: windows shown and hidden, in order.
struct Widziane : QObject {
  std::vector<std::string> zdarzenia;
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || !w->isWindow() || (e->type() != QEvent::Show && e->type() != QEvent::Hide)) return false;
    const char* co = e->type() == QEvent::Show ? " pokazane" : " ukryte";
    if (w->objectName() == QStringLiteral("WskaznikLadowania"))
      zdarzenia.push_back(std::string("ładowanie") + co);
    else if (dynamic_cast<Okno*>(w) && e->type() == QEvent::Show)
      zdarzenia.push_back(std::string("okno") + co);
    return false;
  }
};

int uruchom(std::vector<std::string> argumenty, const PolaczenieCzesci& polacz) {
  argumenty.insert(argumenty.begin(), "qv2025");
  std::vector<char*> argv;
  for (auto& a : argumenty) argv.push_back(a.data());
  argv.push_back(nullptr);
  return MAIN(static_cast<int>(argumenty.size()), argv.data(), polacz);
}

struct StartOkna : ::testing::Test {
  TymczasowyKatalog katalog;
  Widziane widziane;
  void SetUp() override {
    AplikacjaTestowa();
    qApp->installEventFilter(&widziane);
  }
  void TearDown() override {
    qApp->removeEventFilter(&widziane);
    ResetujStan();
    UstawKomunikaty(nullptr);
  }
};

}  // namespace

TEST_F(StartOkna, WskaznikLadowaniaPokazanyIZdjety) {
  WskaznikLadowania w;
  w.ZakonczLadowanie();  // none shown: nothing happens
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  w.RozpocznijLadowanie("Yearender 2025", "2026.7.3.5286");
  QWidget* okno = w.okno();
  ASSERT_NE(okno, nullptr);
  EXPECT_TRUE(okno->isVisible());
  EXPECT_TRUE(okno->isWindow());
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  w.RozpocznijLadowanie("Yearender 2025", "2026.7.3.5286");  // still the one indicator
  EXPECT_EQ(w.okno(), okno);
  w.ZakonczLadowanie();
  EXPECT_EQ(w.okno(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(widziane.zdarzenia, (std::vector<std::string>{"ładowanie pokazane", "ładowanie ukryte"}));
}

// The program's own name and version show the picture the build drew, the same as the
// indicator draws for any other name: a stale or wrongly written built picture differs here.
TEST_F(StartOkna, WskaznikLadowaniaPokazujeObrazZbudowanyJakRysowany) {
  auto pokazany = [](const std::string& nazwa, const std::string& wersja) {
    WskaznikLadowania w;
    w.RozpocznijLadowanie(nazwa, wersja);
    auto* ekran = qobject_cast<QSplashScreen*>(w.okno());
    return ekran ? ekran->pixmap().toImage().convertToFormat(QImage::Format_RGB32) : QImage();
  };
  const QImage wlasny = pokazany(QV_NAZWA_PROGRAMU, QV_WERSJA_PROGRAMU);
  ASSERT_EQ(wlasny.size(), QSize(kSzerokoscObrazuLadowania, kWysokoscObrazuLadowania));
  EXPECT_EQ(wlasny, RysujObrazLadowania(QStringLiteral(QV_NAZWA_PROGRAMU), QStringLiteral(QV_WERSJA_PROGRAMU)));
  const QImage inny = pokazany("Inny program", "1.0");
  EXPECT_EQ(inny, RysujObrazLadowania(QStringLiteral("Inny program"), QStringLiteral("1.0")));
  EXPECT_NE(inny, wlasny);
}

// The indicator is up from before the initialisation until the main window is made and ready,
// and gone before the set is chosen; Qt's texts are Polish by then.
TEST_F(StartOkna, ProgramPokazujeLadowanieDoGotowosciOkna) {
  std::vector<std::string> przyPolaczeniu;
  QString anuluj;
  const int kod = uruchom({}, [&](StanProgramu&, Okno&) {
    przyPolaczeniu = widziane.zdarzenia;
    anuluj = QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text();
  });
  EXPECT_EQ(kod, 0);
  EXPECT_EQ(przyPolaczeniu, (std::vector<std::string>{"ładowanie pokazane", "okno pokazane", "ładowanie ukryte"}));
  EXPECT_EQ(anuluj, QStringLiteral("Anuluj"));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(StartOkna, WydrukDoPdfBezWskaznika) {
  bool polaczono = false;
  uruchom({"-pdf", katalog / "x.pdf", katalog / "nie-ma.pit"}, [&](StanProgramu& s, Okno&) {
    s.Serializator = std::make_shared<AtrapaSerializatora>();
    polaczono = true;
  });
  EXPECT_TRUE(polaczono);
  EXPECT_EQ(widziane.zdarzenia, std::vector<std::string>{});
}

TEST_F(StartOkna, TlumaczeniaQtPoPolsku) {
  EXPECT_EQ(QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text(),
            QStringLiteral("Cancel"));
  const auto t = TlumaczeniaQt();
  ASSERT_NE(t, nullptr) << "Qt's translations (qt6-translations-l10n) are not installed";
  QCoreApplication::installTranslator(t.get());
  QDialogButtonBox przyciski(QDialogButtonBox::Open | QDialogButtonBox::Save | QDialogButtonBox::Cancel |
                             QDialogButtonBox::Yes | QDialogButtonBox::No);
  std::vector<std::string> teksty;
  for (auto b : {QDialogButtonBox::Open, QDialogButtonBox::Save, QDialogButtonBox::Cancel, QDialogButtonBox::Yes,
                 QDialogButtonBox::No})
    teksty.push_back(przyciski.button(b)->text().toStdString());
  QCoreApplication::removeTranslator(t.get());
  EXPECT_EQ(teksty, (std::vector<std::string>{"Otwórz", "Zachowaj", "Anuluj", "&Tak", "&Nie"}));
}
