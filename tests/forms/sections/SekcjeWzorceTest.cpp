// Each section drawn to the recorder and declared, against its golden log: the boxes, lines
// and texts in form units (each text with the font it is written in) and every field the
// builder makes with its rectangles, kind, length and switches. The logs were made once by the
// code and checked against the printed layout; they guard it against change.
//
// QV_ODSWIEZ_WZORCE=1 writes the golden files anew (check them by eye before committing).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "PomocTestowSekcji.h"
#include "forms/sections/SeparatorySekcji.h"
#include "forms/sections/SekcjaRamkaZMiesiacami.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

const fs::path kWzorce = fs::path(QV_SEKCJE_WZORCE);

bool Odswiez() {
  const char* e = std::getenv("QV_ODSWIEZ_WZORCE");
  return e != nullptr && std::string(e) == "1";
}

std::string L(double v) { return PlotnoNagrywane::liczba(v); }
std::string Para(ParaFormy p) { return L(p.x) + "," + L(p.y); }

// The drawing, without the colour switches; each text with the font it is written in (the
// narrowing of a long text tries many fonts, the last one counts).
std::string Rysunek(const PlotnoNagrywane& plotno) {
  std::string wynik, czcionka;
  for (const std::string& linia : plotno.log()) {
    if (linia.rfind("czcionka ", 0) == 0)
      czcionka = linia.substr(9);
    else if (linia.rfind("tekst ", 0) == 0)
      wynik += linia + " [" + czcionka + "]\n";
    else if (linia.rfind("kolory ", 0) != 0)
      wynik += linia + "\n";
  }
  return wynik;
}

std::string Pola(const Formularz& strona, int od, int doPola) {
  std::ostringstream o;
  for (int i = od; i < doPola; ++i) {
    const CPole* p = strona.Pole(i);
    if (p == nullptr) {
      o << "pole " << i << " brak\n";
      continue;
    }
    o << "pole " << i << " typ " << static_cast<int>(p->typ) << " dl " << p->dl << " pos " << Para(p->pos) << " size "
      << Para(p->size) << " _pos " << Para(p->_pos) << " _size " << Para(p->_size) << " tresc \"" << p->tresc << "\""
      << (p->pola ? " pola" : "") << (p->editable ? "" : " nieedytowalne") << (p->bWykonaj ? " akcja" : "");
    if (p->aNiepotrzebneSkreslic) {
      o << " skreslic";
      for (const std::string& s : *p->aNiepotrzebneSkreslic) o << " [" << s << "]";
    }
    o << "\n";
  }
  return o.str();
}

std::string Wczytaj(const fs::path& plik) {
  std::ifstream we(plik, std::ios::binary);
  std::ostringstream o;
  o << we.rdbuf();
  return o.str();
}

class Wzorce : public SekcjeTest {
 protected:
  void Porownaj(const std::string& rodzina, const std::string& tekst) {
    const fs::path plik = kWzorce / (rodzina + ".log");
    if (Odswiez()) {
      fs::create_directories(kWzorce);
      std::ofstream(plik, std::ios::binary) << tekst;
      return;
    }
    ASSERT_TRUE(fs::exists(plik)) << plik << " is missing (QV_ODSWIEZ_WZORCE=1 writes it)";
    const std::string wzorzec = Wczytaj(plik);
    if (wzorzec != tekst) {
      const fs::path nowy = fs::temp_directory_path() / ("sekcje_" + rodzina + ".log");
      std::ofstream(nowy, std::ios::binary) << tekst;
      ADD_FAILURE() << rodzina << " differs from its golden log; this run's log is in " << nowy;
    }
  }
};

TEST_F(Wzorce, KazdaSekcjaJakWzorzec) {
  std::map<std::string, std::string> rodziny;
  for (const PrzypadekSekcji& p : PrzypadkiSekcji()) {
    plotno.wyczysc();
    auto strona = Strona();
    double y = 2735;
    int nPoz = 8, nPole = 1;
    p.rysuj(*strona, y, nPoz);
    std::string& t = rodziny[p.rodzina];
    t += "== " + p.nazwa + "\n" + Rysunek(plotno) + "nY " + L(y) + " nPoz " + std::to_string(nPoz) + "\n";
    y = 2735;
    p.pola(*strona, y, nPole);
    t += Pola(*strona, 1, nPole) + "nY " + L(y) + " nPole " + std::to_string(nPole) + "\n\n";
  }
  // The separators and the page-layout help, which make no fields.
  {
    plotno.wyczysc();
    auto strona = Strona();
    double y = 2735;
    FORMULARZWYSWIETLSEPARATORSEKCJI(*strona, y);
    FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(*strona, y);
    FORMULARZWYSWIETLPRZ(*strona, 2735);
    rodziny["separatory"] = Rysunek(plotno) + "nY " + L(y) + "\n";
  }
  for (const auto& [rodzina, tekst] : rodziny) {
    SCOPED_TRACE(rodzina);
    Porownaj(rodzina, tekst);
  }
}

}  // namespace
}  // namespace qv::test
