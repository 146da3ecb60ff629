#include "app/Okno.h"

#include <QCloseEvent>
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QScreen>
#include <QToolButton>

#include "app/QVGrupaZakladek.h"
#include "app/StanProgramu.h"
#include "platform/gui/Bitmapa.h"
#include "platform/gui/DpiScale.h"
#include "platform/settings/UruchomProgram.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

namespace {
constexpr int kWysokoscWstazki = 100;  // logical units kept above the form area

// A page opened in the user's browser through the desktop's opener; where there is none (or
// it cannot be started), the user learns the address instead of nothing happening.
void OtworzStrone(const std::string& adresBezSchematu) {
  if (OPENWEB(adresBezSchematu)) return;
  NIEPOWODZENIE("Nie udało się otworzyć strony " + AdresDoOtwarcia(adresBezSchematu) +
                " w przeglądarce (brak programu xdg-open lub nie dał się uruchomić).\r\n\r\n"
                "Otwórz ten adres w przeglądarce samodzielnie.");
}
constexpr int kSzerokoscPanelu = 200;
constexpr int kSzerokoscPaska = 12;  // pixels
constexpr int kWysokoscLogo = 110;
}  // namespace

Okno::Okno(std::optional<QSize> rozmiar) : QVGlowneOkno(rozmiar) {
  setTitle(QString::fromStdString(Stan().NazwaProgramu));
  setObjectName(QStringLiteral("GOkno"));
}

Okno::~Okno() {
  if (Stan().GOkno == this) Stan().GOkno = nullptr;
}

void Okno::StworzMenu() {
  // This window has no menu bar; only its title is set.
  setTitle(QString::fromStdString(Stan().NazwaProgramu));
}

Okno& Okno::create(bool lShow) {
  QVGlowneOkno::create(false);
  QWidget* obszar = drawingArea();
  const int wysObszaru = height() - ScaleSize(kWysokoscWstazki);

  oSplitBar = new PasekPodzialu(this);
  oSplitBar->setGeometry(ScaleSize(kSzerokoscPanelu), ScaleSize(kWysokoscWstazki), kSzerokoscPaska, wysObszaru);

  oPanel = new QWidget(this);
  oPanel->setObjectName(QStringLiteral("oPanel"));
  oPanel->setGeometry(0, ScaleSize(kWysokoscWstazki), ScaleSize(kSzerokoscPanelu), wysObszaru);
  oPanel->setAutoFillBackground(true);

  oMenu = new QTreeWidget(oPanel);
  oMenu->setObjectName(QStringLiteral("MenuFormularzy"));
  oMenu->setHeaderHidden(true);
  oMenu->setRootIsDecorated(true);
  oMenu->setFocusPolicy(Qt::ClickFocus);
  // Colours and fonts by palette, not by style sheet: the first style sheet makes Qt set up its
  // style sheet style for the whole application, a cost the start-up pays before its window.
  QPalette tlo = oMenu->palette();
  tlo.setColor(QPalette::Base, QColor(249, 248, 246));
  oMenu->setPalette(tlo);

  // Disabled until a set is open: their enabled pictures are drawn only then.
  aPrzycisk[0] = new PrzyciskGrafika(oPanel, {0, 0}, {100, 78}, [](bool w) { return ZasobBitmapy(w ? 13 : 11); }, false);
  aPrzycisk[0]->activate = [] { Stan().punkty.DolaczFormularz(); };
  aPrzycisk[1] = new PrzyciskGrafika(oPanel, {0, 0}, {100, 78}, [](bool w) { return ZasobBitmapy(w ? 14 : 12); }, false);
  aPrzycisk[1]->activate = [] { Stan().punkty.OdlaczFormularz(); };

  oSponsor = new StatycznySkalowalny(oPanel);
  oSponsor->setObjectName(QStringLiteral("oSponsor"));
  oSponsor->setPosAndSize(0, 0, 200, kWysokoscLogo);
  oSponsor->setCaption([] { return ZasobBitmapy(121); });
  oSponsor->setCursor(Qt::PointingHandCursor);
  oSponsor->lbClick = [] { OtworzStrone(adresFundacji()); };

  oSplitBar->setPredecessor(oPanel);
  oSplitBar->setSuccessor(obszar);

  nFrameSize = 0;  // Qt gives the client area; the frame is the window manager's
  obszar->setGeometry(ScaleSize(kSzerokoscPanelu) + kSzerokoscPaska, ScaleSize(kWysokoscWstazki),
                      width() - ScaleSize(kSzerokoscPanelu) - kSzerokoscPaska - nFrameSize, wysObszaru);
  obszar->setAutoFillBackground(true);
  QPalette p = obszar->palette();
  p.setColor(QPalette::Window, QColor(128, 128, 128));
  obszar->setPalette(p);

  pustyObszar = new QLabel(obszar);
  pustyObszar->setObjectName(QStringLiteral("PustyObszar"));
  pustyObszar->setAlignment(Qt::AlignCenter);
  pustyObszar->setWordWrap(true);
  QPalette napis = pustyObszar->palette();
  napis.setColor(QPalette::WindowText, QColor(235, 235, 235));
  pustyObszar->setPalette(napis);
  QFont czcionka = pustyObszar->font();
  czcionka.setPixelSize(15);
  pustyObszar->setFont(czcionka);
  pustyObszar->setText(QStringLiteral("Brak otwartego formularza."));

  oSplitBar->moved = [this] { splitterMoved(); };

  if (lShow) {
    setFrameState(2);
    activateWindow();
  }
  Stan().GOkno = this;
  return *this;
}

Okno& Okno::ustawNazwe(const std::string& cNazwa) {
  std::string n(cNazwa);
  auto a = n.find_first_not_of(" \t\r\n");
  auto b = n.find_last_not_of(" \t\r\n");
  n = a == std::string::npos ? std::string() : n.substr(a, b - a + 1);
  const std::string& program = Stan().NazwaProgramu;
  // "[*]": where the mark of unsaved changes goes (setWindowModified).
  setTitle(QString::fromStdString(n.empty() ? program : n + "[*] - " + program));
  return *this;
}

double Okno::DpiScale(std::optional<double> wartosc) {
  if (wartosc) qv::DpiScale::ustawNScale(*wartosc);
  return qv::DpiScale::nScale();
}

bool Okno::DpiScaleUseSystemSettings(std::optional<bool> wartosc) {
  if (wartosc) qv::DpiScale::ustawUseSystemSettings(*wartosc);
  return qv::DpiScale::lUseSystemSettings();
}

void Okno::resizeEvent(QResizeEvent* e) {
  QVGlowneOkno::resizeEvent(e);
  if (oPanel) resize();
}

Okno& Okno::resize() {
  if (!oPanel) return *this;
  QWidget* obszar = drawingArea();
  const int gora = ScaleSize(kWysokoscWstazki);
  const int wys = std::max(0, height() - gora);
  if (!oRibbon) zbudujWstazke();
  const int szerPanelu = oPanel->width();

  // Every change without repainting; the window repaints once at the end.
  setUpdatesEnabled(false);
  oRibbon->ustawSzerokoscWidoczna(width());
  oRibbon->move(0, 0);
  // As wide as the desktop from the start; a window made wider still takes it along.
  if (oRibbon->width() < width()) oRibbon->resize(width(), oRibbon->height());
  oRibbon->layOut();
  obszar->setGeometry(szerPanelu + kSzerokoscPaska, gora, std::max(0, width() - szerPanelu - kSzerokoscPaska), wys);
  oPanel->setGeometry(0, gora, szerPanelu, wys);
  const int wysPrzycisku = aPrzycisk[0]->height();
  oMenu->setGeometry(0, ScaleSize(kWysokoscLogo) + wysPrzycisku, szerPanelu,
                     std::max(0, wys - ScaleSize(kWysokoscLogo) - wysPrzycisku));
  oSplitBar->setGeometry(szerPanelu, gora, kSzerokoscPaska, wys);
  UaktualnijTlo();
  const int srodek = szerPanelu / 2;
  oSponsor->move(srodek - oSponsor->width() / 2, 0);
  aPrzycisk[0]->move(srodek - aPrzycisk[0]->width(), ScaleSize(kWysokoscLogo));
  aPrzycisk[1]->move(srodek, ScaleSize(kWysokoscLogo));
  // The empty state lies under everything the tab bar puts into the area, so an open form
  // covers it and a closed one uncovers it without anybody switching it.
  pustyObszar->setGeometry(0, 0, obszar->width(), obszar->height());
  if (auto& z = Stan().formularz.ZFormularz) z->dostosuj();
  setUpdatesEnabled(true);
  update();
  return *this;
}

Okno& Okno::splitterMoved() {
  QWidget* obszar = drawingArea();
  // The split bar has resized the panel; the form area takes the rest.
  obszar->resize(std::max(0, width() - oPanel->width() - kSzerokoscPaska - nFrameSize), obszar->height());
  return resize();
}

void Okno::closeEvent(QCloseEvent* e) {
  // The window goes only when the document controller has closed the set.
  if (Stan().Serializator && !Stan().Serializator->zamknij()) {
    e->ignore();
    return;
  }
  e->accept();
}

std::string Okno::adresFundacji() {
  return Stan().Opcje ? Stan().Opcje->otworzINI().czytaj("Adresy", "Fundacja", "www.fundacja.example.org") : "";
}

std::string Okno::adresWyszukiwarkiOPP() {
  std::string host = Stan().Opcje ? Stan().Opcje->otworzINI().czytaj("Adresy", "PortalPodatkowy", "www.podatki.gov.pl")
                                  : "www.podatki.gov.pl";
  return host + "/pp/wyszukiwarki/wyszukiwarka-opp";
}

void Okno::zbudujWstazke() {
  QScreen* ekran = QGuiApplication::primaryScreen();
  const int pulpit = ekran ? ekran->geometry().width() : width();
  oRibbon = new Ribbon(this);
  oRibbon->setObjectName(QStringLiteral("oRibbon"));
  oRibbon->setGeometry(0, 0, std::max(drawingArea()->width(), pulpit), ScaleSize(kWysokoscWstazki));
  RibbonTab& tab = oRibbon->addTab();

  auto zestaw = [] { return Stan().zestawOtwarty(); };
  auto wyslany = [] { return Stan().zestawOtwarty() && Stan().oAktywneZestawienie->JestNumerReferencyjny(); };
  auto niewyslany = [] { return Stan().zestawOtwarty() && !Stan().oAktywneZestawienie->JestNumerReferencyjny(); };
  auto punkt = [](std::function<void()> PunktyWejscia::*p) {
    return [p](RibbonButton&) {
      if (auto& f = Stan().punkty.*p) f();
    };
  };

  RibbonSection& plik = tab.addSection(QStringLiteral("Plik"));
  // The four commands the window also takes by key from anywhere (the event loop's shortcuts)
  // name their key in their tooltips.
  plik.addButton(QStringLiteral("Nowy"), 6, std::nullopt, [](RibbonButton&) { Stan().Serializator->nowy(); }).skrot =
      QStringLiteral("Ctrl+N");
  plik.addButton(QStringLiteral("Otwórz"), 170, std::nullopt, [this](RibbonButton& b) { Otworz(b.widget()); }).skrot =
      QStringLiteral("Ctrl+O");
  plik.addButton(QStringLiteral("Zapisz"), 48, 173, [this](RibbonButton& b) { Zapisz(b.widget()); }, zestaw).skrot =
      QStringLiteral("Ctrl+S");
  plik.addButton(QStringLiteral("Drukuj"), 4, 174, [this](RibbonButton& b) { Drukuj(b.widget()); }, zestaw).skrot =
      QStringLiteral("Ctrl+P");
  plik.addButton(QStringLiteral("Korekta"), 163, 132, [this](RibbonButton&) { Korekta(); }, wyslany);
  plik.addButton(QStringLiteral("Opcje"), 157, std::nullopt, [this](RibbonButton& b) { Opcje(b.widget()); });

  RibbonSection& dane = tab.addSection(QStringLiteral("Dane"), true);
  dane.addButton(QStringLiteral("Dane osobowe"), 79, 175, punkt(&PunktyWejscia::KreatorDO), niewyslany);
  dane.addButton(QStringLiteral("Urzędy skarbowe"), 121, 176, punkt(&PunktyWejscia::KreatorUS), niewyslany);
  dane.addButton(QStringLiteral("PIT-11, PIT-40A/11A"), 50, 177, punkt(&PunktyWejscia::KreatorPit11), niewyslany);
  dane.addButton(QStringLiteral("Importuj"), 23, 178, punkt(&PunktyWejscia::ImportowanieWybor), niewyslany);
  dane.addButton(QStringLiteral("Dzieci"), 172, 184, punkt(&PunktyWejscia::KreatorDzieci), niewyslany);

  RibbonSection& opp = tab.addSection(QStringLiteral("1,5% podatku"), true);
  opp.addButton(QStringLiteral("Wybierz"), 171, 181, punkt(&PunktyWejscia::KreatorOPP), niewyslany);
  opp.addButton(QStringLiteral("Wyszukaj"), 182, std::nullopt, [](RibbonButton&) { OtworzStrone(adresWyszukiwarkiOPP()); });

  RibbonSection& edek = tab.addSection(QStringLiteral("E-Deklaracje"), false);
  edek.addButton(QStringLiteral("Zestawienie e-deklaracji"), 116, 183, punkt(&PunktyWejscia::PlanEDeklaracji), zestaw);

  // F10 hands the keyboard to the ribbon; Escape, or a command pressed there, hands it back to
  // the open form's page (else to the window).
  oRibbon->wyjdz = [this] {
    StanFormularza& f = Stan().formularz;
    if (f.JestFormularz && f.ZFormularz)
      if (KontenerStrony* strona = f.ZFormularz->Wybrana()) {
        f.TylkoUstawFocus = true;
        strona->setFocus(Qt::OtherFocusReason);
        return;
      }
    setFocus(Qt::OtherFocusReason);
  };
  oRibbon->create();
  oRibbon->show();
}

}  // namespace qv
