#pragma once
// The form window: the engine state shared by the pages of the open form on screen (the tab
// bar, the two scroll bars of the canvas, the keyboard action, the hooks of the open form) and
// its lifecycle: opening a form through its module's launcher, closing it with every page
// passed into the form data, opening the current form again by its type; and the showing of
// pages and fields on the canvas.
//
// Headless: the tab bar, the clipboard, the clock and the desktop are interfaces that the
// window side (OknoFormularzaQt) fills; tests fill them with fakes. A page's tab is named by
// its number `zz` (tab n shows page n of F); a summing sheet is shown on its main page's tab.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/Geometria.h"
#include "platform/draw/Kolor.h"

namespace qv {

class Formularz;
class Plotno;
struct PozycjaSprawdzenia;

// A scroll bar of the form canvas as the engine sees it: whether it is made, its range, its
// scroll box and its position, which it holds inside the range (a range whose upper bound is
// below its lower one keeps the position at the lower bound).
class SuwakModel {
 public:
  SuwakModel(int typ) : typ_(typ) {}
  int typ() const { return typ_; }  // 1 horizontal, 2 vertical
  bool utworzony = false;
  int rodzic = 0;  // the tab it stands on
  Prostokat geometria;
  bool widoczny = false;

  int pozycja() const { return pozycja_; }
  void ustawPozycje(double p);
  void ustawZakres(double od, double doWartosci);
  int zakresOd() const { return od_; }
  int zakresDo() const { return do_; }
  int rozmiarSuwaka = 0;
  // The bar's scroll action, given the notification code: 1, 2 line steps, 3 page back,
  // 4 page forward, 5 thumb dragging, 6 end of dragging, 7 end of scrolling.
  std::function<void(int kod)> naPrzewiniecie;
  void przewin(int kod) {
    if (naPrzewiniecie) naPrzewiniecie(kod);
  }

 private:
  int typ_;
  int od_ = 0, do_ = 0;
  int pozycja_ = 0;
};

// The form's tab bar: one tab per page, one of them shown.
class ZakladkiFormularza {
 public:
  virtual ~ZakladkiFormularza() = default;
  // The selected tab (1..liczba()), 0 when none.
  virtual int wybrana() const = 0;
  virtual int liczba() const = 0;
  // The size of the form area in pixels, as the last layout computed it.
  virtual Rozmiar realSize() const = 0;
  // Adds `stron` tabs titled with their numbers under the form's title; tab 1 is selected,
  // quietly (no focus callbacks: the launcher activates page 1 itself).
  virtual void formularz(const std::string& tytul, int stron) = 0;
  virtual void dostosuj() = 0;
  // Destroys every tab; no tab is selected afterwards.
  virtual void usunWszystkie() = 0;
  // Shows tab n and gives it the input focus; the window side then runs the focus callbacks
  // of both pages (OknoFormularza::UtrataFocusu, ZyskanieFocusu).
  virtual void UstawAktywna(int n) = 0;
  // Whether tab n has the application's input focus; gives it the focus quietly.
  virtual bool maFocus(int n) const = 0;
  virtual void dajFocus(int n) = 0;
  // The window surface changed: tab n is to be repainted from it.
  virtual void odswiez(int n) = 0;
  // The pointer over tab n: 0 the arrow, 4 the hand that drags the page.
  virtual void ustawWskaznik(int n, int wskaznik) = 0;
  // The copy navigator of an attachment on the strip: copy `nr` (from 0) of `ile`, with the
  // previous, next and new actions.
  virtual void deklaracja(int nr, int ile, std::function<void()> poprzedni, std::function<void()> nastepny,
                          std::function<void()> nowy) = 0;
};

// What a form module gives the launcher contract (OtworzFormularz).
struct OpisOtwarcia {
  int kto = 0;                               // KtoSklada: 0 taxpayer, 1 spouse
  std::string kod;                           // the form code of the data ("PIT37")
  std::optional<int> nrKopii;                // the attachment's copy from 0
  std::optional<std::string> kodGlowny;      // the main return of an attachment
  int typ = 0;                               // TypFormularza
  std::string tytul;                         // the tab bar's title ("PIT-37")
  int stron = 0;
  std::optional<Kolor> kolor;                // the form's own FormKolor
  // Builds page n (1..stron); the page is shown on tab n.
  std::function<std::shared_ptr<Formularz>(int n)> zrobStrone;
  // The fill-in: copies the form data into the pages.
  std::function<void()> uzupelnij;
  // Run after the fill-in: an attachment's copy navigation.
  std::function<void()> poUzupelnieniu;
  // The navigator of an attachment's copies: shown when `ileKopii` is set.
  std::optional<int> ileKopii;
  std::function<void()> poprzedniaKopia, nastepnaKopia, nowaKopia;
  // The form's check before printing (SprawdzFormularz); absent: the check that adds nothing.
  std::function<void(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>& lista)> sprawdz;
};

class OknoFormularza {
 public:
  // FORMULARZEINIT: the engine's public state at its start values; the window side's
  // installations (tab bar maker, surfaces, clipboard...) are kept.
  void FORMULARZEINIT();

  // ---- installed by the window side (or a test) ----------------------------------------
  std::function<std::shared_ptr<ZakladkiFormularza>()> TworzZakladki;
  // The surface of the form area, made at every opening and released at every close.
  std::function<Plotno*()> UtworzPSForm;
  std::function<void()> ZniszczPSForm;
  // The off-screen bitmaps, made when a form is first shown (STWORZBITMAPYFORMULARZY; never
  // in the unattended print) and released by ZAKONCZENIEFORMULARZAALL.
  std::function<void(double szerokosc, double wysokosc, double szerokoscSum, double wysokoscSum)> UtworzBitmapy;
  std::function<void()> ZniszczBitmapy;
  std::function<void()> UaktualnijTlo;
  std::function<std::string()> SchowekCzytaj;
  std::function<void(const std::string&)> SchowekPisz;
  // The time of day in seconds since midnight, with fractions.
  std::function<double()> Zegar;
  // The desktop's width in pixels and the DPI factor.
  double SzerokoscPulpitu = 1280;
  double nScale = 1.0;

  // ---- the engine's public state ----------------------------------------------------------
  bool TylkoUstawFocus = false;
  double OstatniMyszkaKlik = 0;
  // The page and field of the previous click handling: a double click opens a summing sheet
  // only on the field both clicks hit (the interval alone counts between any two clicks).
  const void* OstatniaStronaKlik = nullptr;
  int OstatniePoleKlik = 0;
  // The keyboard action of the page that has the keys; gets every key code.
  std::function<int(int kod)> ObslugaKlawiatury;
  std::function<int()> ZakonczIZapiszForm;
  std::shared_ptr<ZakladkiFormularza> ZFormularz;
  std::shared_ptr<SuwakModel> oScrH, oScrV;
  // What the window remembers of the last opening of a form, by its code: the main return an
  // attachment was opened for (its launcher's number for that return) and, per filer (0, 1),
  // the copy shown. A form's launcher writes its own; reopening the form on screen
  // (UruchomFormularzAktualny) reads it back for any form the same way.
  struct PamiecFormularza {
    std::optional<int> doKtoregoSklada;
    std::array<int, 2> ktorySklada{1, 1};
  };
  PamiecFormularza& Pamiec(std::string_view kod);
  // Of a form not opened since the window began: nothing remembered, the first copy.
  const PamiecFormularza& Pamiec(std::string_view kod) const;

  // ---- lifecycle ------------------------------------------------------------------------
  void STWORZBITMAPYFORMULARZY();
  bool InicjalizacjaFormularza();
  void TWORZGRUPEZAKLADEK();
  void ZakonczenieFormularza();
  // What the pages of the form on screen hold (a field still being typed included) goes into
  // its data through each page's change block; the form stays open. Nothing without a form.
  void PrzekazStrony();
  void ZAKONCZENIEFORMULARZAALL();
  // Closes the form window as every caller does it: ZakonczenieFormularza, then the tabs go.
  void ZamknijOkno();
  // The form on screen opened again through its module's row (by TypFormularza).
  void UruchomFormularzAktualny();
  void DRUKUJFORMULARZ(bool bezWyboruDrukarki = false);
  void ODRYSUJBIEAZACYFORMULARZ();
  // The tab bar's share of opening: F made with `stron` empty slots, the page colours set.
  void formularz(const std::string& tytul, int stron);
  // Every page numbered (nr, nrmin, nrmax) and the scroll positions taken from page 1.
  void utworzono();
  // The launcher contract, steps 1 to 12; false where the contract stops.
  bool OtworzFormularz(const OpisOtwarcia& opis);
  // The tab's callbacks on page `zz` (bPrzerysujPole among them); OtworzFormularz does it.
  void PodlaczStrone(Formularz& strona, int zz);

  // ---- the page's window callbacks (the window side forwards its events here) ------------
  void ZyskanieFocusu(int zz);
  void UtrataFocusu(int zz);
  // Mouse events at a window position (pixels of the tab, origin at its lower left).
  void LewyKlik(int zz, Punkt poz);
  void LewyWcisniety(int zz, Punkt poz);
  void PrawyWcisniety(int zz);
  void Ruch(int zz, Punkt poz);
  void LewyPuszczony(int zz, Punkt poz);
  void Zmieniono(int zz);
  void Odmaluj(int zz);
  // A key as the main event loop hands it over: to ObslugaKlawiatury while a form is open.
  void Klawisz(int kod);

  // ---- helpers --------------------------------------------------------------------------
  bool CzyWybrana(int zz) const { return ZFormularz && zz >= 1 && ZFormularz->wybrana() == zz; }
  Rozmiar RealSize() const { return ZFormularz ? ZFormularz->realSize() : Rozmiar{}; }
  // Page n of the open form, or nullptr.
  static Formularz* Strona(int n);
  double Teraz() const;

 private:
  void klawiaturaStrony(int zz);
  std::map<std::string, PamiecFormularza, std::less<>> pamiec_;
};

OknoFormularza& OKNO();

// The engine state's two hooks between the set's data and the pages of the open form: data
// changed behind the user's back (the gateway's reference number) reach the pages, and the
// pages hand what was typed to the data before a whole recompute. Pages left stale would
// write their old values back when the form's window closes.
void PolaczStronyZDanymi();

struct ModulFormularza;
// What a module's row gives the launcher contract: the code, type, pages (built with the
// open set's filing mode and the tab bar's width), completion and check. The launcher adds
// the filer, the title, the colour and an attachment's copy.
OpisOtwarcia OpisOtwarciaModulu(const ModulFormularza& modul);

// ---- showing and scrolling (the selected tab only) ------------------------------------------
void pokaz(Formularz& strona, int zz, bool pelne);
void pokazpole(Formularz& strona, int zz, int n, bool aktywne);
void scrolle(Formularz& strona, int zz);
void scrolleustaw(Formularz& strona);
void scrollh(int kod, Formularz& strona);
void scrollv(int kod, Formularz& strona);
void pokazczekanie(int zz);
// The page's view offsets from the scroll bars.
void WidokZSuwakow(Formularz& strona);
// Activates a page shown on tab zz (Aktywuj).
void Aktywuj(Formularz& strona, int zz);

// A tab bar switched from tab `stara` to `nowa`: the focus callbacks of both pages run whether
// or not the window system moved the focus. `fokus` is the tab bar's own note of the page
// that holds the focus.
void ZmianaStronyZakladek(int& fokus, int stara, int nowa);

}  // namespace qv
