#pragma once
// The preview of an e-declaration ("E-Deklaracja" window) as data: rows of captions and
// read-only value fields at fixed horizontal places, each value marked when it failed its
// check. The model classes fill it (WypelnijWierszeInterfejsu); the window is made from it by
// the installed window implementation (the Qt one lives in its own target).
//
// Units are those of the program's windows: origin at the bottom-left corner of the parent,
// y growing upward; halves are kept (a slack of 15 centres a caption 7.5 lower).

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace qv {

class EDeklaracja;

struct EDeklaracjaInterfejsPole {
  double nX = 0;
  double nSzer = 100;
  std::string cWartosc;
  bool lOK = true;
};

struct EDeklaracjaInterfejsOpis {
  double nX = 0;
  std::string cWartosc;
};

struct EDeklaracjaInterfejsWiersz {
  double nWysokosc = 30;
  std::vector<std::variant<EDeklaracjaInterfejsPole, EDeklaracjaInterfejsOpis>> aPola;

  void DodajPole(double x, double szer, std::string wartosc, bool ok = true);
  void DodajOpis(double x, std::string wartosc);
};

// Where everything of the window goes, worked out from the rows (window units).
struct UkladInterfejsu {
  struct Prostokat {
    double x = 0, y = 0, w = 0, h = 0;  // bottom-left corner and size
  };
  struct Komorka {
    Prostokat miejsce;  // in the inner panel
    bool pole = false;  // value field (else caption)
    std::string tekst;
    bool oznaczone = false;
  };
  double szerokosc = 600, wysokosc = 600;  // drawing area
  std::vector<std::pair<Prostokat, std::string>> wstep;  // introduction lines (in the window)
  Prostokat zewnetrze;  // outer panel (in the window)
  Prostokat wnetrze;    // inner panel (in the outer panel, at the start of the scroll range)
  std::optional<Prostokat> pasek;  // vertical scroll bar (in the outer panel)
  double zakresOd = 0, zakresDo = 0;  // scroll range
  std::vector<Komorka> komorki;
  Prostokat przyciskZamknij;  // in the window

  // The inner panel's y for a scroll-bar position: outer height − inner height + position.
  double yWnetrza(double pozycja) const { return zewnetrze.h - wnetrze.h + pozycja; }
};

class EDeklaracjaInterfejs {
 public:
  // The window that shows a filled EDeklaracjaInterfejs and returns when it is closed.
  using Okno = std::function<void(EDeklaracjaInterfejs&)>;
  // Installs the window implementation (the program installs the Qt one); returns the old.
  static Okno UstawOkno(Okno okno);

  explicit EDeklaracjaInterfejs(EDeklaracja& edeklaracja, bool uwagi = false);

  EDeklaracjaInterfejs& NowyWiersz(double wysokosc = 30);
  // A field row: 20, plus 10 of spacing unless asked without.
  EDeklaracjaInterfejs& NowyWierszPola(bool odstep = true);
  // A caption row: 15, plus 10 of spacing when asked.
  EDeklaracjaInterfejs& NowyWierszOpisu(bool odstep = false);
  // Cells go to the last row; the first one makes a row of its kind.
  EDeklaracjaInterfejs& DodajPole(double x, double szer, std::string wartosc, bool ok = true);
  EDeklaracjaInterfejs& DodajOpis(double x, std::string wartosc);

  // The e-declaration adds its rows.
  EDeklaracjaInterfejs& Wypelnij();
  // Shows the window until it is closed. Without a window implementation (a batch run) the
  // user is told that the preview cannot be shown.
  EDeklaracjaInterfejs& Uruchom();
  EDeklaracjaInterfejs& WypelnijIUruchom();

  // How much room a text takes, as the window's font draws it (window units).
  struct PomiarTekstu {
    std::function<double(const std::string&)> szerokosc;                // on one line
    std::function<double(const std::string&, double szerokosc)> wysokosc;  // wrapped to the width
  };
  // The layout of the window for a drawing area of the given size. With a measure, a caption
  // that does not fit its row's width wraps and its row grows to hold it, and the last value
  // field of a row widens, up to the row's end, to show its whole value.
  UkladInterfejsu Uklad(double szerokosc, double wysokosc, const PomiarTekstu& pomiar = {}) const;
  // The window's first (and least) size: 600 × 600, in the remarks mode 600 × 300.
  double SzerokoscOkna() const { return 600; }
  double WysokoscOkna() const { return lUwagi ? 300 : 600; }
  const std::vector<std::string>& LinieWstepu() const;

  EDeklaracja* oEDeklaracja;
  bool lUwagi;
  const std::vector<EDeklaracjaInterfejsWiersz>& Wiersze() const { return aWiersze; }

 private:
  std::vector<EDeklaracjaInterfejsWiersz> aWiersze;
};

}  // namespace qv
