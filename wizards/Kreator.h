#pragma once
// The wizard frame: a window with a page area and the Back and Next buttons, and the page
// object (oKrok) that a wizard fills: identifier, re-entry block, text lines, a yes/no answer
// or fields, the forward block. Pressing Next files the page and its answer under the page's
// identifier, puts a fresh page object in place and runs the forward block of the page just
// left; Back rebuilds the previous page from its re-entry block and gives it back the answer
// it had (the kept values). A page's answer is visible to later pages (dozor) only while the
// page lies on the way from the first page to the current one.
//
// Headless: the window side watches the frame (pokazano, zamknieto) and turns the user's
// clicks into Odpowiedz, Dalej and Wstecz; tests do the same directly.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "forms/set/Serializator.h"

namespace qv {

class Liczba;

// A page's answer: none, yes/no, or the text of a field (the chosen item of a drop-down).
using OdpowiedzKroku = std::variant<std::monostate, bool, std::string>;

// A control placed on a page that also gives the page its answer.
class PoleKroku {
 public:
  virtual ~PoleKroku() = default;
  virtual OdpowiedzKroku getData() const = 0;
  virtual void setData(const OdpowiedzKroku& v) = 0;
};

// The drop-down list (PoleZwijane): items in the order added, one selected.
class PoleWyboru : public PoleKroku {
 public:
  void addItem(std::string tekst) { pozycje_.push_back(std::move(tekst)); }
  // Selects the item with that text; an unknown text selects nothing.
  void ustawDana(const std::string& tekst);
  // Selects item n (from 1); outside the items selects nothing.
  void ustawNumer(int n);
  const std::vector<std::string>& pozycje() const { return pozycje_; }
  std::optional<std::size_t> wybrana() const { return wybrana_; }
  OdpowiedzKroku getData() const override;
  void setData(const OdpowiedzKroku& v) override;

 private:
  std::vector<std::string> pozycje_;
  std::optional<std::size_t> wybrana_;
};

class Kreator;

// A control shown on a page whose window side the frame's window builds from its kind (the
// switch, the description field, the text field, the dictionary browser). Its state lives
// here; the window only mirrors it and reports the user's changes.
class ElementKroku {
 public:
  virtual ~ElementKroku() = default;
  bool widoczny = true;
  bool aktywny = true;
};

class KrokKreatora {
 public:
  struct TakNie {
    std::string tak = "&Tak";
    std::string nie = "&Nie";
    int klawiszTak = 'T';
    int klawiszNie = 'N';
  };

  explicit KrokKreatora(Kreator& k) : kreator_(k) {}

  void ustawID(std::string id) { id_ = std::move(id); }
  void ustawObecny(std::function<void()> blok) { obecny_ = std::move(blok); }
  void dodajLinie(std::string tekst) { linie_.push_back(std::move(tekst)); }
  // No arguments: the frame's own labels.
  void dodajTakNie() { takNie_ = TakNie{}; }
  void dodajTakNie(std::string tak, std::string nie, int klawiszTak, int klawiszNie) {
    takNie_ = TakNie{std::move(tak), std::move(nie), klawiszTak, klawiszNie};
  }
  void ustawNie() { odpowiedzTakNie_ = false; }
  void ustawDomyslnaOdpowiedz(bool tak) { odpowiedzTakNie_ = tak; }
  void dodajElement(std::shared_ptr<void> element) { elementy_.push_back(std::move(element)); }
  void dodajPole(std::shared_ptr<PoleKroku> pole) { pola_.push_back(std::move(pole)); }
  // An element the window shows, in the order added.
  void dodajWidok(std::shared_ptr<ElementKroku> e) { widoki_.push_back(std::move(e)); }
  // Next is refused while this says no (nothing to write from: no row marked); the window
  // greys the button out. The page tells the window to look again through the frame's
  // odswiezPrzyciski.
  void ustawDalejDozwolone(std::function<bool()> warunek) { dalejDozwolone_ = std::move(warunek); }
  // The same told by what Next waits for: the text the window shows beside the greyed button
  // (which field is still missing), empty once Next may go on.
  void ustawDalejCzeka(std::function<std::string()> naCo) { dalejCzeka_ = std::move(naCo); }
  std::string dalejCzeka() const { return dalejCzeka_ ? dalejCzeka_() : std::string(); }
  bool dalejDozwolone() const { return (!dalejDozwolone_ || dalejDozwolone_()) && dalejCzeka().empty(); }
  // Runs the page's Next as the button does (oKrok:dalej): a double click on a list row.
  bool dalej();
  void ustawKoniec() { koniec_ = true; }
  // The page's lines scroll inside the wizard's own size instead of growing the window, so
  // that a long list keeps the buttons where the pointer left them.
  void ustawLiniePrzewijane() { liniePrzewijane_ = true; }
  void ustawDalej(std::function<void(const OdpowiedzKroku&)> blok) { dalej_ = std::move(blok); }
  // Shows the page (gives it back its kept answer first, when it had one).
  void utworz();
  // The answer of an earlier page on the way here; none when it was not passed.
  OdpowiedzKroku dozor(const std::string& id) const;

  // ----- what the frame and the window side read and set -----------------------------------
  const std::string& id() const { return id_; }
  const std::vector<std::string>& linie() const { return linie_; }
  const std::optional<TakNie>& takNie() const { return takNie_; }
  std::optional<bool> odpowiedzTakNie() const { return odpowiedzTakNie_; }
  // The user's choice on a yes/no page.
  void Odpowiedz(bool tak) { odpowiedzTakNie_ = tak; }
  const std::vector<std::shared_ptr<PoleKroku>>& pola() const { return pola_; }
  const std::vector<std::shared_ptr<void>>& elementy() const { return elementy_; }
  const std::vector<std::shared_ptr<ElementKroku>>& widoki() const { return widoki_; }
  bool koniec() const { return koniec_; }
  bool liniePrzewijane() const { return liniePrzewijane_; }
  bool utworzony() const { return utworzony_; }
  // The page's answer as Next takes it; none on a yes/no page not answered yet.
  std::optional<OdpowiedzKroku> odpowiedz() const;

 private:
  friend class Kreator;
  Kreator& kreator_;
  std::string id_;
  std::function<void()> obecny_;
  std::vector<std::string> linie_;
  std::optional<TakNie> takNie_;
  std::optional<bool> odpowiedzTakNie_;
  std::vector<std::shared_ptr<void>> elementy_;
  std::vector<std::shared_ptr<PoleKroku>> pola_;
  std::vector<std::shared_ptr<ElementKroku>> widoki_;
  std::function<bool()> dalejDozwolone_;
  std::function<std::string()> dalejCzeka_;
  bool koniec_ = false;
  bool liniePrzewijane_ = false;
  bool utworzony_ = false;
  std::function<void(const OdpowiedzKroku&)> dalej_;
};

class Kreator {
 public:
  struct Rozmiar {
    int szerokosc = 0;
    int wysokosc = 0;
  };

  Kreator();
  virtual ~Kreator();
  Kreator(const Kreator&) = delete;
  Kreator& operator=(const Kreator&) = delete;

  void init(std::string tytul, Rozmiar rozmiar, std::string naglowek);

  KrokKreatora& oKrok() { return *krok_; }
  const std::string& tytul() const { return tytul_; }
  const std::string& naglowek() const { return naglowek_; }
  Rozmiar currentSize() const { return rozmiar_; }
  void ustawRozmiar(Rozmiar r) { rozmiar_ = r; }

  // Next: false when the page cannot be left yet (a yes/no page without an answer) or the
  // wizard is closed.
  bool Dalej();
  // Back: false when there is no earlier page or the first button is disabled.
  bool Wstecz();
  bool moznaWstecz() const { return !zamkniety_ && wsteczWlaczony_ && !historia_.empty(); }
  bool moznaDalej() const { return !zamkniety_ && krok_->dalejDozwolone(); }
  // A page's state changed what the buttons may do.
  void odswiezPrzyciski() {
    if (zmienionoPrzyciski) zmienionoPrzyciski();
  }
  // aPrzycisk[1]:disable.
  void wylaczPierwszyPrzycisk() {
    wsteczWlaczony_ = false;
    if (zmienionoPrzyciski) zmienionoPrzyciski();
  }
  virtual void destroy();
  bool zamkniety() const { return zamkniety_; }

  // The window side: a page was shown; the wizard was closed.
  std::function<void()> pokazano;
  std::function<void()> zamknieto;
  std::function<void()> zmienionoPrzyciski;

 private:
  friend class KrokKreatora;
  struct Przebyty {
    std::string id;
    std::function<void()> obecny;
    OdpowiedzKroku odpowiedz;
  };
  void pokazanoKrok(KrokKreatora& k);

  std::string tytul_, naglowek_;
  Rozmiar rozmiar_;
  std::unique_ptr<KrokKreatora> krok_;
  // Pages left with Next, first to last; the way to the current page.
  std::vector<Przebyty> historia_;
  // The last answer given on each page, by identifier, restored when the page is built again.
  std::map<std::string, OdpowiedzKroku> zachowane_;
  bool wsteczWlaczony_ = true;
  bool zamkniety_ = false;
};

// The last page of a wizard that writes on "Zakończ" only, so that "Anuluj" there still leaves
// everything as it was: with something to write the page says what "Zakończ" will write
// (`zapowiedz`, then the lines of `szczegoly`); "Zakończ" writes, closes the wizard and only
// then tells the outcome, `sukces` or `porazka`. With nothing to write the page says `porazka`
// and "Zakończ" only closes. Back stays: nothing is written before "Zakończ", so the user may
// still go back and change what the page announces. The page's identifier and kind (ustawID,
// ustawKoniec) are the caller's.
struct ZapisNaKoniec {
  bool mozna = false;
  std::string zapowiedz;
  std::vector<std::string> szczegoly;
  std::function<bool()> zapis;
  std::string sukces;
  std::string porazka;
  // Why the writing did nothing, said after `porazka` (empty: nothing more to say).
  std::function<std::string()> powod = {};
  // The lines scroll in the wizard's size (KrokKreatora::ustawLiniePrzewijane): a change that
  // may name many values.
  bool przewijane = false;
};
void StronaZapisuNaKoniec(Kreator& kreator, ZapisNaKoniec z);
// The "Zakończ" of such a page built by its wizard: writes, closes the wizard, then tells
// `sukces` or `porazka`, and then why, where `powod` gives a reason.
void ZapisPrzyZakonczeniu(Kreator& kreator, std::function<bool()> zapis, std::string sukces, std::string porazka,
                          std::function<std::string()> powod = {});

// One value "Zakończ" will replace, as the last page names it: "co: przed → po", an empty
// value read as `pusta`.
std::string OpisZmiany(const std::string& co, const std::string& przed, const std::string& po,
                       const std::string& pusta = "(puste)");
// The lines of the last page that name what "Zakończ" will replace: `naglowek` and each change
// below it, indented, or `bezZmian` alone when nothing changes. Every wizard that writes over
// what the user or a file put into the set names its changes with these.
std::vector<std::string> LinieZmian(const std::string& naglowek, const std::vector<std::string>& zmiany,
                                    const std::string& bezZmian);
// LinieNazwyZestawuOdchodzacej: forms/set/Serializator.h.

// A page of text lines and a drop-down of the items, item `numer` (from 1) chosen, whose chosen
// text is the page's answer handed to `dalej`.
void StronaZLista(KrokKreatora& k, std::string id, std::function<void()> obecny, const std::vector<std::string>& linie,
                  const std::vector<std::string>& pozycje, int numer, std::function<void(const std::string&)> dalej);

}  // namespace qv
