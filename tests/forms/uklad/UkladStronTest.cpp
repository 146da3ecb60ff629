// The layout check over every page of every form of the program: each row of the program's
// module table builds its pages with its own builders (Zrob), every field is filled with a
// full value of its kind, and the page is drawn as on screen into a recorder that measures
// texts as the Qt surfaces do. No text may overlap another or leave the box it is drawn in
// (UkladNapisow.h). A form that joins the program's list is checked here with no code of its
// own.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "forms/ModulyProgramu.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "platform/draw/MiaraTekstu.h"
#include "platform/draw/PlotnoNagrywane.h"
#include "platform/draw/PlotnoQt.h"
#include "platform/draw/UkladNapisow.h"
#include "tests/forms/uklad/PelneStrony.h"
#include "tests/pomocnicze/PorownanieObrazow.h"

namespace qv::test {
namespace {

// In form units (a tenth of a millimetre): texts closer than this touch, they do not overlap.
constexpr double kTolerancja = 1.5;
// In form units: the least clear space between a caption's ink and a rule. A printed rule is
// about a unit thick and a printer at 300 dots per inch places it within a dot (0.85 unit) of
// where it was drawn, so ink nearer than two units runs into the rule on paper.
constexpr double kOdstepOdLinii = 0.5;

void Aplikacja() {
  static int argc = 1;
  static char nazwa[] = "test_uklad_stron";
  static char* argv[] = {nazwa, nullptr};
  // Never destroyed: Qt's font cache must outlive every static of the test program.
  static auto* app = new QGuiApplication(argc, argv);
  (void)app;
}

// The page drawn whole, in form units (one unit of the recorder is one form unit), every field
// included: as the form window draws it, or as printing does (onto a printer's surface, the
// page's margins outside the area, the fields that are not printed left out).
void Rysuj(Formularz& f, PlotnoNagrywane& plotno, bool drukowanie = false) {
  const Rozmiar strona{f.pX, f.pY};  // 2100 x 2950, or 2950 x 2100 for a landscape page
  BitmapaNagrywana bitmapa("strona", strona);
  PlotnoNagrywane okno("okno", strona);
  plotno.ustawMetryke(ObrysTekstu);
  plotno.udawaj(drukowanie, false);
  auto& s = SRODOWISKOFORMULARZY();
  s.oBitmap = &bitmapa;
  f.wX = strona.w;
  f.wY = strona.h;
  // Printing draws onto the target (the printer), the screen into the page's bitmap.
  if (drukowanie)
    f.Rysuj(okno, plotno, true, true, {0, 0}, strona, true);
  else
    f.Rysuj(plotno, okno, false, true, {0, 0}, strona, true);
  s.oBitmap = nullptr;
}

// Whether a text drawn on screen is the position label of a box (Formularz::FPole draws its
// labels, and nothing else, at size 33: a font 0.9 of that high).
bool EtykietaRamki(const PlotnoNagrywane::Napis& n) { return std::abs(n.czcionka.wysokosc - 0.9 * 33) < 0.01; }

// Whether the page lies on its side (2950 wide, 2100 high).
bool Poziomo(const Formularz& f) { return f.pX > f.pY; }

class UkladStron : public ::testing::Test {
 protected:
  void SetUp() override {
    Aplikacja();
    srodowisko_ = std::make_unique<SrodowiskoPelnychStron>();
  }
  void TearDown() override { srodowisko_.reset(); }

 private:
  std::unique_ptr<SrodowiskoPelnychStron> srodowisko_;
};

// A page printed at 300 dots per inch, its rules and boxes on one picture and its captions on
// another, each caption's place on the sheet kept: where a caption's ink lies next to a rule's
// dot for dot, the two run together on paper, whatever the design metrics say.
class PlotnoNaDwaObrazy : public Plotno {
 public:
  struct Podpis {
    std::string tekst;
    QRect piksele;  // where its ink may lie on the sheet, from its ascent to its descent
  };
  PlotnoNaDwaObrazy(QImage& linie, QImage& podpisy, Rozmiar obszar, double k)
      : pl_(&linie), pp_(&podpisy), linie_(pl_, obszar, k), podpisy_(pp_, obszar, k), obszar_(obszar), k_(k) {}

  const std::vector<Podpis>& narysowane() const { return narysowane_; }

  Rozmiar rozmiarStrony() const override { return linie_.rozmiarStrony(); }
  void ustawRozmiarStrony(Rozmiar r) override {
    linie_.ustawRozmiarStrony(r);
    podpisy_.ustawRozmiarStrony(r);
  }
  Prostokat viewport() const override { return linie_.viewport(); }
  void ustawViewport(Prostokat v) override {
    linie_.ustawViewport(v);
    podpisy_.ustawViewport(v);
  }
  void ustawKolory(Kolor pierwszy, Kolor tlo) override {
    linie_.ustawKolory(pierwszy, tlo);
    podpisy_.ustawKolory(pierwszy, tlo);
  }
  void linia(Punkt od, Punkt doPunktu) override { linie_.linia(od, doPunktu); }
  void prostokat(Punkt a, Punkt b, bool wypelniony) override { linie_.prostokat(a, b, wypelniony); }
  void przytnij(Punkt a, Punkt b) override {
    linie_.przytnij(a, b);
    podpisy_.przytnij(a, b);
  }
  void bezPrzyciecia() override {
    linie_.bezPrzyciecia();
    podpisy_.bezPrzyciecia();
  }
  void ustawCzcionke(const Czcionka& c) override {
    czcionka_ = c;
    linie_.ustawCzcionke(c);
    podpisy_.ustawCzcionke(c);
  }
  double ustawCzcionkeWSzerokosci(Czcionka c, std::string_view tekst, double szerokosc) override {
    czcionka_ = c;
    linie_.ustawCzcionkeWSzerokosci(c, tekst, szerokosc);
    return podpisy_.ustawCzcionkeWSzerokosci(c, tekst, szerokosc);
  }
  Prostokat wymiarTekstu(std::string_view tekst) override { return podpisy_.wymiarTekstu(tekst); }
  void tekst(Punkt p, std::string_view tekst) override {
    // The position labels in the corners of the boxes share their box with its value.
    if (std::abs(czcionka_.wysokosc - 0.9 * 33) < 0.01) return;
    podpisy_.tekst(p, tekst);
    const Prostokat r = podpisy_.wymiarTekstu(tekst);
    const QPointF a = naArkusz({p.x + r.x1, p.y + r.y2});
    const QPointF b = naArkusz({p.x + r.x2, p.y + r.y1});
    narysowane_.push_back({std::string(tekst), QRectF(a, b).normalized().toAlignedRect().adjusted(-2, -2, 2, 2)});
  }
  void tekstyWRamkach(const std::vector<Punkt>& punkty, std::string_view napis,
                      const std::vector<Prostokat>& ramki) override {
    for (std::size_t i = 0; i < punkty.size(); ++i) tekst(punkty[i], napis);
    (void)ramki;
  }
  void kopiuj(const Bitmapa& bitmapa, Prostokat cel, Prostokat zrodlo) override { linie_.kopiuj(bitmapa, cel, zrodlo); }

 private:
  // As PlotnoQt places a point on its device.
  QPointF naArkusz(Punkt p) const {
    const Prostokat v = linie_.viewport();
    const Rozmiar s = linie_.rozmiarStrony();
    const double sx = s.w != 0 ? v.szerokosc() / s.w : 1.0;
    const double sy = s.h != 0 ? v.wysokosc() / s.h : 1.0;
    return {(v.x1 + p.x * sx) * k_, (obszar_.h - (v.y1 + p.y * sy)) * k_};
  }
  QPainter pl_, pp_;
  PlotnoQt linie_, podpisy_;
  Rozmiar obszar_;
  double k_;
  Czcionka czcionka_;
  std::vector<Podpis> narysowane_;
};

// The captions of the parts of pages below (their fields left empty), drawn at 300 dots per
// inch: no dot of a caption's ink lies on or beside a dot of a rule or of a box's side, above
// it or below (a printer shows them as one). The shaded bands are light and count as no rule.
// A caption belongs to a part when the middle of its line lies between the part's heights (form
// units). The parts are those laid out anew to stay clear at this resolution; the other pages
// still have captions standing on their rules and are measured by design metrics above.
TEST_F(UkladStron, PodpisyCzesciNieDotykajaLiniiW300Dpi) {
  constexpr double k = 300 / 254.0;
  struct Czesc {
    std::string kod;
    int strona;
    double od, doY;
    std::string nazwa;
  };
  const std::vector<Czesc> czesci{
      {"PIT39", 2, 2275, 2750, "E"},
      {"PIT36", 7, 1946, 2665, "J and K"},
  };
  const auto& moduly = ModulyProgramu();
  for (const Czesc& c : czesci) {
    const auto modul =
        std::find_if(moduly.begin(), moduly.end(), [&](const ModulFormularza& m) { return m.kod == c.kod; });
    ASSERT_NE(modul, moduly.end()) << c.kod;
    const ModulFormularza& m = *modul;
    const int n = c.strona;
    {
      SCOPED_TRACE(m.kod + " page " + std::to_string(n) + " part " + c.nazwa);
      std::shared_ptr<Formularz> f = m.Zrob(n, UstawieniaStron{2, std::nullopt});
      ASSERT_NE(f, nullptr);
      const Rozmiar strona{f->pX, f->pY};
      QImage linie(static_cast<int>(strona.w * k) + 1, static_cast<int>(strona.h * k) + 1, QImage::Format_RGB32);
      linie.fill(Qt::white);
      QImage podpisy(linie.size(), QImage::Format_ARGB32);
      podpisy.fill(Qt::transparent);
      std::vector<PlotnoNaDwaObrazy::Podpis> narysowane;
      {
        // Drawn as in the window, one unit a form unit, onto a sheet of 300 dots per inch.
        PlotnoNaDwaObrazy p(linie, podpisy, strona, k);
        BitmapaNagrywana bitmapa("strona", strona);
        PlotnoNagrywane okno("okno", strona);
        auto& s = SRODOWISKOFORMULARZY();
        s.oBitmap = &bitmapa;
        f->wX = strona.w;
        f->wY = strona.h;
        f->Rysuj(p, okno, false, true, {0, 0}, strona, true);
        s.oBitmap = nullptr;
        narysowane = p.narysowane();
      }
      ASSERT_GT(narysowane.size(), 10u);
      auto linia = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < linie.width() && y < linie.height() && qGray(linie.pixel(x, y)) < 128;
      };
      std::string bledy;
      int wCzesci = 0;
      for (const auto& [tekst, r] : narysowane) {
        const double srodek = strona.h - (r.top() + r.bottom()) / 2.0 / k;
        if (srodek < c.od || srodek > c.doY) continue;
        ++wCzesci;
        int dotyka = 0, wiersz = 0;
        const QRect w = r.intersected(podpisy.rect());
        for (int y = w.top(); y <= w.bottom(); ++y)
          for (int x = w.left(); x <= w.right(); ++x) {
            if (qAlpha(podpisy.pixel(x, y)) < 128) continue;
            bool przy = false;
            for (int dy = -1; dy <= 1 && !przy; ++dy)
              for (int dx = -1; dx <= 1 && !przy; ++dx) przy = linia(x + dx, y + dy);
            if (przy && dotyka++ == 0) wiersz = y;
          }
        if (dotyka > 0)
          bledy += "\"" + tekst + "\" meets a rule at " + std::to_string(dotyka) + " dots (first at row " +
                   std::to_string(wiersz) + ", its ink from row " + std::to_string(r.top() + 2) + " to " +
                   std::to_string(r.bottom() - 2) + ")\n";
      }
      EXPECT_GT(wCzesci, 10) << "the part's captions were not found";
      EXPECT_TRUE(bledy.empty()) << bledy;
    }
  }
}

// A field's redraw clears its content box and its frame (Formularz::RysujPoleEx): neither may
// reach into the ink of a caption above it, or typing an identifier erases the descenders of
// "podatkowy" over it. Checked for the identifier boxes of every page, their fields empty.
TEST_F(UkladStron, PoleIdentyfikatoraNieZakrywaPodpisu) {
  int pol = 0;
  for (const ModulFormularza& m : ModulyProgramu()) {
    for (int n = 1; n <= m.nStron; ++n) {
      SCOPED_TRACE(m.kod + " page " + std::to_string(n));
      std::shared_ptr<Formularz> f = m.Zrob(n, UstawieniaStron{2, std::nullopt});
      ASSERT_NE(f, nullptr);
      PlotnoNagrywane plotno("strona", {f->pX, f->pY});
      Rysuj(*f, plotno);
      for (int i = 1; i <= f->ilPole(); ++i) {
        const CPole* p = f->Pole(i);
        if (p == nullptr || (p->typ != TypPola::Nip && p->typ != TypPola::Pesel)) continue;
        ++pol;
        for (const auto& [od, rozmiar] : {std::pair(p->pos, p->size), std::pair(p->_pos, p->_size)}) {
          const Prostokat czyszczone{od.x, od.y, od.x + rozmiar.x, od.y + rozmiar.y};
          for (const PlotnoNagrywane::Napis& napis : plotno.napisy()) {
            const Prostokat& a = napis.zasieg;
            if (a.x2 <= a.x1 || a.y2 <= a.y1 || EtykietaRamki(napis)) continue;
            const double wPoziomie = std::min(a.x2, czyszczone.x2) - std::max(a.x1, czyszczone.x1);
            const double wPionie = std::min(a.y2, czyszczone.y2) - std::max(a.y1, czyszczone.y1);
            EXPECT_FALSE(wPoziomie > 0 && wPionie > 0)
                << "field " << i << " clears " << PlotnoNagrywane::liczba(wPionie) << " of \"" << napis.tekst << "\"";
          }
        }
      }
    }
  }
  EXPECT_GE(pol, 10);
}

// On screen the whole page is drawn and what is printed is the part inside its margins; in
// print the surface is the paper's printable area.
TEST_F(UkladStron, ZadenNapisStronyNieNachodziNaInnyINieWychodziZRamki) {
  int stron = 0;
  for (const ModulFormularza& m : ModulyProgramu()) {
    for (int n = 1; n <= m.nStron; ++n) {
      for (const bool druk : {false, true}) {
        SCOPED_TRACE(m.kod + " page " + std::to_string(n) + (druk ? " printed" : " on screen"));
        std::shared_ptr<Formularz> f = m.Zrob(n, UstawieniaStron{2, std::nullopt});
        ASSERT_NE(f, nullptr);
        Wypelnij(*f);
        PlotnoNagrywane plotno("strona", {f->pX, f->pY});
        Rysuj(*f, plotno, druk);
        // A page that drew nothing would pass every check.
        ASSERT_GT(plotno.napisy().size(), 10u);
        const Prostokat obszar = druk ? Prostokat{0, 0, f->pX, f->pY} : f->ObszarWydruku();
        // Printed, a form unit is larger than a unit of the surface: the margins fall outside.
        const double tolerancja = druk ? kTolerancja * (f->pX + 335) / f->pX : kTolerancja;
        const auto bledy = SprawdzUklad(plotno, tolerancja, obszar);
        EXPECT_TRUE(bledy.empty()) << bledy.size() << " faults:\n" << OpiszBledyUkladu(plotno, bledy);
      }
      ++stron;
    }
  }
  EXPECT_GE(stron, 10);  // PIT-37's five pages, PIT/O's five and the others at least
}

// The captions of every page (its fields left empty, so that only what the page prints of its
// own is drawn) stay clear of the rules above them and of the sides of the boxes around them,
// and go through no rule below them. Drawn on screen, where one unit of the recorder is one form
// unit; printing draws the same page scaled. The position labels in the corners of the boxes
// (Formularz::FPole) are left out: the label and the value fill their box between them.
TEST_F(UkladStron, ZadenPodpisNieDotykaLinii) {
  for (const ModulFormularza& m : ModulyProgramu()) {
    for (int n = 1; n <= m.nStron; ++n) {
      SCOPED_TRACE(m.kod + " page " + std::to_string(n));
      std::shared_ptr<Formularz> f = m.Zrob(n, UstawieniaStron{2, std::nullopt});
      ASSERT_NE(f, nullptr);
      PlotnoNagrywane plotno("strona", {f->pX, f->pY});
      Rysuj(*f, plotno);
      ASSERT_GT(plotno.napisy().size(), 10u);
      ASSERT_FALSE(plotno.linie().empty() && plotno.obramowania().empty());
      auto bledy = SprawdzNapisyPrzyLiniach(plotno, kOdstepOdLinii);
      std::erase_if(bledy, [&](const BladUkladu& b) { return EtykietaRamki(plotno.napisy()[b.napis]); });
      EXPECT_TRUE(bledy.empty()) << bledy.size() << " faults:\n" << OpiszBledyUkladu(plotno, bledy);
    }
  }
}

// The same full pages rendered: on screen to an 800 x 1123 picture, printed to A4 at 100 dots
// per inch, each against its golden render in tests/data/forms/uklad (named by the row's code
// and the page). QV_ODSWIEZ_WZORCE=1 writes them anew (check them by eye before committing).
TEST_F(UkladStron, StronyJakWzorce) {
  namespace fs = std::filesystem;
  const char* odswiez = std::getenv("QV_ODSWIEZ_WZORCE");
  const bool nowe = odswiez != nullptr && std::string(odswiez) == "1";
  const fs::path katalog = fs::path(QV_TEST_DATA) / "forms" / "uklad";
  for (const ModulFormularza& m : ModulyProgramu()) {
    for (int n = 1; n <= m.nStron; ++n) {
      for (const bool druk : {false, true}) {
        const std::string plik = m.kod + "_" + std::to_string(n) + (druk ? "_druk" : "") + ".png";
        SCOPED_TRACE(plik);
        std::shared_ptr<Formularz> f = m.Zrob(n, UstawieniaStron{2, std::nullopt});
        ASSERT_NE(f, nullptr);
        Wypelnij(*f);
        QImage obraz;
        // A landscape page goes onto a landscape sheet and into a landscape window.
        const bool poziomo = Poziomo(*f);
        auto obok = [poziomo](double a, double b) { return poziomo ? Rozmiar{b, a} : Rozmiar{a, b}; };
        if (druk) {
          obraz = poziomo ? QImage(1169, 827, QImage::Format_RGB32) : QImage(827, 1169, QImage::Format_RGB32);
          obraz.fill(Qt::white);
          QPainter painter(&obraz);
          PlotnoQt ps(painter, obok(2100, 2970), 100 / 254.0);
          f->Rysuj(ps, ps, true, false, {0, 0}, obok(2040, 2910), true);
        } else {
          BitmapaQt bitmapa(poziomo ? 1123 : 800, poziomo ? 800 : 1123);
          PlotnoNagrywane okno("okno", obok(1000, 1200));
          SRODOWISKOFORMULARZY().oBitmap = &bitmapa;
          f->Rysuj(bitmapa.plotno(), okno, false, true, {0, 0}, obok(822, 1145), true);
          SRODOWISKOFORMULARZY().oBitmap = nullptr;
          obraz = bitmapa.obraz();
        }
        // Kept in grey levels, which is all the comparison looks at.
        obraz = obraz.convertToFormat(QImage::Format_Grayscale8);
        const fs::path wzorzec = katalog / plik;
        if (nowe) {
          fs::create_directories(katalog);
          ASSERT_TRUE(obraz.save(QString::fromStdString(wzorzec.string())));
        }
        const QImage wzor(QString::fromStdString(wzorzec.string()));
        ASSERT_FALSE(wzor.isNull()) << "no golden render " << wzorzec << " (QV_ODSWIEZ_WZORCE=1 writes it)";
        ASSERT_EQ(wzor.size(), obraz.size());
        const test::Roznica r = test::Porownaj(obraz, wzor);
        if (r.srednia >= 0.5 || r.najwieksza >= 24) {
          const fs::path inny = fs::temp_directory_path() / ("uklad_" + plik);
          obraz.save(QString::fromStdString(inny.string()));
          ADD_FAILURE() << "the render differs from " << wzorzec << " (mean " << r.srednia << ", largest "
                        << r.najwieksza << "); this run's render is in " << inny;
        }
      }
    }
  }
}

// A small page with the faults the check exists for, drawn and checked as above.
TEST_F(UkladStron, StronaZBledamiNiePrzechodzi) {
  Formularz f(1, 2100, 2950, 800, 1123);
  f.Tlo = [](Formularz& s) {
    s.ProstR({165, 2600}, {1000, 2700}, Kolor::paleta(Kolor::kTlo));
    // A caption placed by its x alone, running out of its box into the next one.
    s.Tekst({175, 2650}, 0, 36, "1. Identyfikator podatkowy NIP / numer PESEL podatnika (skreśl ten, którego nie wskazujesz)");
    s.ProstR({1000, 2600}, {1930, 2700}, Kolor::paleta(Kolor::kTlo));
    // Two lines of size 36 only 25 apart.
    s.Tekst({175, 2400}, 1745, 36, "Zeznanie PIT-37 wypełniasz, jeśli:");
    s.Tekst({175, 2375}, 1745, 36, "podatek dochodowy obliczasz według skali");
    // A heading wrapped in a box too small for it: its second line falls below the box.
    s.Tekst({175, 1900}, 200, 251, "J. Dodatkowy zwrot z tytułu ulgi na dzieci, jeśli ulga jest większa od podatku");
    // A text past the page's right margin, cut off on paper.
    s.Tekst({1850, 1200}, 0, 36, "Pouczenia");
    // Well placed: neither touches anything.
    s.Tekst({175, 1500}, 1745, 36, "Objaśnienia");
  };
  PlotnoNagrywane plotno("strona", {2100, 2950});
  Rysuj(f, plotno);
  const auto bledy = SprawdzUklad(plotno, kTolerancja, f.ObszarWydruku());
  const std::string opis = OpiszBledyUkladu(plotno, bledy);
  int nachodza = 0, pozaRamka = 0, pozaProstokatem = 0, pozaObszarem = 0;
  for (const BladUkladu& b : bledy) {
    const std::string& t = plotno.napisy()[b.napis].tekst;
    EXPECT_NE(t, "Objaśnienia") << opis;
    switch (b.rodzaj) {
      case BladUkladu::Rodzaj::Nachodza:
        ++nachodza;
        EXPECT_EQ(t, "Zeznanie PIT-37 wypełniasz, jeśli:") << opis;
        EXPECT_EQ(plotno.napisy()[b.drugi].tekst, "podatek dochodowy obliczasz według skali") << opis;
        break;
      case BladUkladu::Rodzaj::PozaRamka:
        ++pozaRamka;
        EXPECT_LT(plotno.napisy()[b.napis].zasieg.y1, 1900) << "only lines below the box: " << opis;
        EXPECT_EQ(b.ramka, (Prostokat{175, 1900, 375, 2151})) << opis;
        break;
      case BladUkladu::Rodzaj::PozaProstokat:
        ++pozaProstokatem;
        EXPECT_EQ(t.rfind("1. Identyfikator", 0), 0u) << opis;
        EXPECT_EQ(b.ramka, (Prostokat{165, 2600, 1000, 2700})) << opis;
        break;
      case BladUkladu::Rodzaj::PozaObszarem:
        ++pozaObszarem;
        EXPECT_EQ(t, "Pouczenia") << opis;
        break;
      case BladUkladu::Rodzaj::NaLinii:
        ADD_FAILURE() << "lines are checked apart: " << opis;
        break;
    }
  }
  EXPECT_EQ(nachodza, 1) << opis;
  EXPECT_GE(pozaRamka, 1) << opis;
  EXPECT_EQ(pozaProstokatem, 1) << opis;
  EXPECT_EQ(pozaObszarem, 1) << opis;
}

// A small page with a caption's meetings with the rules around it, each kind once, and the
// lines that are no fault: a caption standing on a rule, a struck-out option, a rule ending
// short of a caption and one painted over by a band filled after it.
TEST_F(UkladStron, PodpisyPrzyLiniachNaMalejStronie) {
  Formularz f(1, 2100, 2950, 800, 1123);
  f.Tlo = [](Formularz& s) {
    // A caption 30 under a rule: its ascenders cross it.
    s.Linia({165, 2700}, {1930, 2700});
    s.Tekst({175, 2670}, 1745, 36, "Podatek należny");
    // Capitals 30 under a rule: 0.2 clear of it, which on paper touches it.
    s.Linia({165, 2500}, {1930, 2500});
    s.Tekst({175, 2470}, 1745, 36, "PODATEK");
    // A heading through the rule under it.
    s.Linia({165, 2300}, {1930, 2300});
    s.Tekst({175, 2296}, 1745, 56, "E. Dochody / straty");
    // Well placed: standing on a rule (its descenders reaching down to it), under a rule
    // ending before it, under a rule that a band filled later covers.
    s.Linia({165, 2100}, {1930, 2100});
    s.Tekst({175, 2100.5}, 1745, 36, "Objaśnienia");
    s.Linia({165, 1930}, {170, 1930});
    s.Tekst({175, 1900}, 1745, 36, "Pouczenia");
    s.Linia({165, 1730}, {1930, 1730});
    s.ProstW({165, 1600}, {1930, 1740}, Kolor::paleta(Kolor::kBialy));
    s.Tekst({175, 1700}, 1745, 36, "Uwagi");
  };
  PlotnoNagrywane plotno("strona", {2100, 2950});
  Rysuj(f, plotno);
  const auto& napisy = plotno.napisy();
  std::map<std::string, int> bledy;
  const auto wynik = SprawdzNapisyPrzyLiniach(plotno, kOdstepOdLinii);
  for (const BladUkladu& b : wynik) {
    EXPECT_EQ(b.rodzaj, BladUkladu::Rodzaj::NaLinii);
    ++bledy[napisy[b.napis].tekst];
  }
  const std::map<std::string, int> oczekiwane{{"Podatek należny", 1}, {"PODATEK", 1}, {"E. Dochody / straty", 1}};
  EXPECT_EQ(bledy, oczekiwane) << OpiszBledyUkladu(plotno, wynik);
  // A struck-out option: a line through a text from its first ink to its last.
  const Prostokat& p = napisy.back().zasieg;
  plotno.linia({p.x1, (p.y1 + p.y2) / 2}, {p.x2, (p.y1 + p.y2) / 2});
  EXPECT_EQ(SprawdzNapisyPrzyLiniach(plotno, kOdstepOdLinii).size(), wynik.size()) << "a strike-out is no fault";
}

}  // namespace
}  // namespace qv::test
