#pragma once
// One form of the return set held as data, independent of the screen: which form it is and
// for whom, its field table of FormularzDanePole entries addressed by (position, sub-index),
// and the hooks its form module installs (compute, open, detail-sheet option).
//
// The contract between form modules, wizards, import and e-declaration writers:
//  - positions are the form's official numbers 1..n (UstalLiczbePol), each a list of entries
//    whose place is the sub-index (1 for a single-line position);
//  - contents are text: numbers with "." and the entry's decimals, dates DDMMYYYY, months
//    MMYYYY, free text as typed; W reads a number with the entry's limit applied;
//  - an entry's binding says whether it is shown on a page (0), fed by summing sheet k (k > 0)
//    or held in the data only (-1).
// The form module is found by its form code in the module table (ModulyFormularzy.h).

#include <climits>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "forms/engine/dane/FormularzDanePole.h"
#include "platform/core/Data.h"
#include "platform/core/Liczba.h"
#include "platform/core/Wartosc.h"

namespace qv {

class ZestawienieFormularzy;
class ZadanieWydruku;
class EDeklaracjaFormularza;

// What the entries of one form held before they changed since the whole recompute's pass began
// (FormularzDane::ZapisujZmianyPrzebiegu): for each change, the entry and its texts just before
// it. Costs what the changes cost, not what the form holds. A table declared again or grown, or
// more changes than any pass makes, leave the state before unknown: no comparison then says
// the entries are as they were, and the recompute runs on as if they changed.
class ZmianyWpisowPrzebiegu {
 public:
  // Whether every entry changed holds the texts it held before its first change.
  bool TeSameCoPrzed() const;
  void NieznanePrzed() {
    nieznane_ = true;
    wpisy_.clear();
  }

 private:
  friend class FormularzDane;
  void Zapisz(const FormularzDanePole& w);
  struct Wpis {
    const FormularzDanePole* pole;
    FormularzDanePole::Teksty przed;
  };
  std::vector<Wpis> wpisy_;
  bool nieznane_ = false;
  // The record this one took the form over from, which takes its changes too.
  std::shared_ptr<ZmianyWpisowPrzebiegu> wczesniejsze_;
};

class FormularzDane {
 public:
  // Compute hook: (form data, position or 0 for the whole form, sub-index, impose limits:
  // false in expert mode).
  using HookOblicz = std::function<void(FormularzDane&, int pozycja, int sub, bool zOgraniczeniami)>;
  using HookUruchom = std::function<void(FormularzDane&)>;
  using HookDodatkoweSumatory = std::function<void(FormularzDane&, bool nowaWartosc)>;

  // Runs the module of the form code: it declares the positions and installs the hooks. An
  // unknown code (or one whose module is not in the table) shows "Nieobsługiwany formularz
  // <code> dla danych formularza" and leaves an empty table with no hooks.
  FormularzDane(ZestawienieFormularzy* zestawienie, std::optional<int> sklada, std::string formularz,
                std::optional<int> zalacznikNr = std::nullopt,
                std::optional<std::string> zalacznikDo = std::nullopt);
  ~FormularzDane();
  FormularzDane(const FormularzDane&) = delete;
  FormularzDane& operator=(const FormularzDane&) = delete;

  // --- Declaration (form modules) --------------------------------------------------------
  FormularzDane& UstalLiczbePol(int n);
  // Appends an entry to position `pozycja` (1..n; a run-time error outside).
  FormularzDane& DodajPole(int pozycja, int strona, int pole, std::optional<int> ilMPPrzecinku = std::nullopt,
                           std::optional<int> sumator = std::nullopt);
  // Appends `ile` entries to position `pozycja`, shown by fields `pole`, `pole` + 1, ... of page
  // `strona`: the position's list made that much longer at once, with no room to spare (a set
  // holds hundreds of forms, and a table is not grown after its declaration).
  FormularzDane& DodajPola(int pozycja, int strona, int pole, int ile);
  FormularzDane& KorzystajZ(HookOblicz oblicz, HookUruchom uruchom, HookDodatkoweSumatory dodatkowe = {});

  // --- Field table and look-ups ---------------------------------------------------------
  int LiczbaPozycji() const { return static_cast<int>(aPole_.size()); }
  // Number of entries of the position; 0 outside 1..n.
  int PoleLiczbaSub(int pozycja) const {
    if (pozycja < 1 || pozycja > LiczbaPozycji()) return 0;
    return static_cast<int>(aPole_[static_cast<std::size_t>(pozycja - 1)].size());
  }
  // The entry, or nullptr outside the table. Inline: every value accessor starts here.
  FormularzDanePole* Wpis(int pozycja, int sub = 1) {
    if (sub < 1 || sub > PoleLiczbaSub(pozycja)) return nullptr;
    return &aPole_[static_cast<std::size_t>(pozycja - 1)][static_cast<std::size_t>(sub - 1)];
  }
  const FormularzDanePole* Wpis(int pozycja, int sub = 1) const {
    return const_cast<FormularzDane*>(this)->Wpis(pozycja, sub);
  }
  // The stored content (no limit); "" outside the table.
  std::string Pole(int pozycja, int sub = 1) const;
  // Every entry's trimmed content joined by single blanks; empty entries add nothing.
  std::string PoleWszystkie(int pozycja) const;
  // The first entry (positions ascending, entries in order, any binding) shown by (page, field).
  FormularzDanePole* ZnajdzPole(int strona, int pole);
  int ZnajdzNrPola(int strona, int pole) const;     // its position, 0 when none
  int ZnajdzNrSubPola(int strona, int pole) const;  // its sub-index, 0 when none
  // Swaps the contents of entries 1..min(count A, count B) of two positions (both 1..n; a
  // run-time error otherwise). Limits, decimals, bindings stay.
  void ZamienZawartosc(int pozycjaA, int pozycjaB);
  // Calls f(position, sub-index, entry) for every entry in table order.
  void DlaKazdegoPola(const std::function<void(int, int, FormularzDanePole&)>& f);
  void DlaKazdegoPola(const std::function<void(int, int, const FormularzDanePole&)>& f) const;
  // Calls f(position, sub-index, entry) for every entry shown by a page field (binding
  // kPoleStrony), in table order. The page exchange walks them each time a form is shown,
  // handed over or updated; entries on summing sheets and in the data only are many, so the
  // entries of the pages are listed once after the table changed (bindings never change after
  // an entry is declared) and only they are visited. f must not change the table.
  template <class F>
  void DlaKazdegoPolaStrony(F&& f) {
    for (const WpisStrony& w : wpisyStron()) f(w.pozycja, w.sub, *w.wpis);
  }
  // The list goes with the form leaving the screen (StanSilnika::UstawAktywnyFormularzDane):
  // a print of hundreds of copies shows each in turn and would otherwise keep a list for each.
  void ZwolnijWpisyStron() {
    std::vector<WpisStrony>().swap(wpisyStron_);
    wpisyStronAktualne_ = false;
  }

  // --- Value accessors (return exact decimals) -------------------------------------------
  // Reading never fails: outside the table it is 0. Writing outside the table is refused with
  // a run-time error and touches nothing.
  Liczba W(int pozycja) const { return WSub(pozycja, 1); }
  Liczba WSub(int pozycja, int sub) const;  // limit applied
  Liczba WNOgr(int pozycja) const { return WNOgrSub(pozycja, 1); }
  Liczba WNOgrSub(int pozycja, int sub) const;  // limit ignored
  void T(int pozycja, std::string wartosc) { TSub(pozycja, 1, std::move(wartosc)); }
  void T(int pozycja, const Data& data) { TSub(pozycja, 1, data); }
  void TSub(int pozycja, int sub, std::string wartosc);
  void TSub(int pozycja, int sub, const Data& data);  // DDMMYYYY
  void P(int pozycja, const Liczba& liczba) { PSub(pozycja, 1, liczba); }
  void PSub(int pozycja, int sub, const Liczba& liczba);  // with the entry's decimals
  FormularzDane& NZero(int pozycja, const Liczba& liczba) { return NZeroSub(pozycja, 1, liczba); }
  FormularzDane& NZeroSub(int pozycja, int sub, const Liczba& liczba);  // negative as 0
  FormularzDane& Ogr(int pozycja, const Liczba& limit) { return OgrSub(pozycja, 1, limit); }
  FormularzDane& OgrSub(int pozycja, int sub, const Liczba& limit);  // negative as 0
  FormularzDane& OgrInfo(int pozycja, const Liczba& limit, std::string_view komunikat) {
    return OgrInfoSub(pozycja, 1, limit, komunikat);
  }
  // Tells the user (when hints are on) that the entered value exceeds the limit; writes nothing.
  FormularzDane& OgrInfoSub(int pozycja, int sub, const Liczba& limit, std::string_view komunikat);

  // --- Compute, open, print --------------------------------------------------------------
  // Position 0: the whole form (lUaktualniany held true meanwhile, then put back). The
  // compute flag is false in the set's expert mode.
  FormularzDane& Oblicz(int pozycja = 0, int sub = 1);
  // The calculation entered straight from another form's calculation or from a summing
  // sheet, with the compute flag the caller gives (true also in expert mode); lUaktualniany
  // is left as it is.
  FormularzDane& ObliczZ(int pozycja, int sub, bool zOgraniczeniami);
  // In a whole-set pass (ZestawienieFormularzy::BiezacyPrzebieg) a whole-form Oblicz asked for
  // by other forms' calculations runs in the turns of at most kObliczenNaZadanieWPrzebiegu
  // other forms per pass (every request within such a turn runs); requests in later turns are
  // left to the next pass, so that the pass grows linearly with the copies that each ask for
  // their main return (the diagnostic trace says so). The form's own turn always runs.
  static constexpr int kObliczenNaZadanieWPrzebiegu = 2;
  // Both are guarded against re-entry: while a calculation of these form data runs, a nested
  // one (a summing sheet or an attachment's calculation calling back into the return being
  // computed) is not run, and the diagnostic trace says so. The running calculation computes
  // every derived position anyway; entering it again would compute on half-written values
  // and could recurse without end.
  bool Obliczany() const { return obliczany_; }
  // The changes of the entries' content, caps and file texts so far: equal before and after a
  // step, the step changed none of them (the whole recompute stops on a pass that changed
  // nothing). Every writer of an entry's public texts that changes one calls ZmienionoWpisy.
  unsigned long long ZmianyWpisow() const { return zmianyWpisow_; }
  // Called by a writer just before it changes entry `w`, and just after (ZmienionoWpisy).
  void PrzedZmianaWpisu(const FormularzDanePole& w) {
    if (zmianyPrzebiegu_) [[unlikely]]
      zapiszPrzedZmiana(w);
  }
  // The same before a change of the table itself (declared again): no entry as it was can tell.
  void PrzedZmianaWpisow() {
    if (zmianyPrzebiegu_) [[unlikely]]
      nieznanePrzed();
  }
  void ZmienionoWpisy() { ++zmianyWpisow_; }
  // A cap is what the set's figures give now, never what an earlier state of the set gave: the
  // whole recompute opens each pass with a new mark (NowyPrzebiegOgraniczen) and at its end each
  // form drops every cap that no calculation has set since (UsunOgraniczeniaSprzed). A cap whose
  // reason has gone (a column a filing mode no longer computes, a limit no longer applied, a cap
  // the page handed back) would otherwise stay for good, where the same set computed from
  // nothing has none.
  static unsigned long long NowyPrzebiegOgraniczen() { return ++przebiegOgraniczen_; }
  void UsunOgraniczeniaSprzed(unsigned long long przebieg);
  // Writes `nowy` into the text `tekst` of entry `w` (its content or its cap) where it differs,
  // with the change told as above; true where it changed.
  bool ZmienTekstWpisu(FormularzDanePole& w, std::string FormularzDanePole::* tekst, std::string nowy) {
    if (w.*tekst == nowy) return false;
    PrzedZmianaWpisu(w);
    w.*tekst = std::move(nowy);
    ZmienionoWpisy();
    return true;
  }
  // From now on each entry's texts are kept in `cel` as they stand before the entry changes, so
  // that the whole recompute can tell after a pass whether the entries it changed hold what
  // they held before it (ZmianyWpisowPrzebiegu::TeSameCoPrzed). The record kept until now
  // keeps taking the changes too (a recompute started inside another one records for both);
  // ZakonczZmianyPrzebiegu(cel) gives it back.
  void ZapisujZmianyPrzebiegu(const std::shared_ptr<ZmianyWpisowPrzebiegu>& cel);
  void ZakonczZmianyPrzebiegu(const ZmianyWpisowPrzebiegu* cel);
  // Told of every entry whose content is written (T, P, NZero and their sub-index forms) while
  // it is installed; none by default. The set file's page lists, for each form, the entries
  // its calculation writes: the tests learn them from the calculations themselves through it.
  using ZapisWpisu = std::function<void(const FormularzDane&, int pozycja, int sub)>;
  static void UstawRejestratorZapisow(ZapisWpisu rejestrator);
  FormularzDane& Uruchom();
  FormularzDane& UruchomIDrukuj();
  // Opens the form and adds it to the job; false, adding nothing, when the form did not open
  // (its module has no launcher yet): the job must never take the page that was on screen.
  bool UruchomIDodajDoWydruku(ZadanieWydruku& zadanie);
  FormularzDane& ZmienionoDodatkoweSumatory(bool nowaWartosc);

  // --- The screen, as the data see it -----------------------------------------------------
  // The data never touch the pages: the page layer (WymianaStron.h) copies values between
  // them. What a calculation decides for the screen it leaves here, and the page layer
  // applies it to the fields the next time it copies the data into the open pages.
  struct DecyzjaEkranu {
    enum class Rodzaj { Edytowalne, TylkoDoOdczytu, BlokujSumator, OdblokujSumator, ZablokujWszystkie };
    Rodzaj rodzaj;
    int pozycja = 0;
    int sub = 0;
    friend bool operator==(const DecyzjaEkranu&, const DecyzjaEkranu&) = default;
  };
  // Whether the user may change the field of (position, sub-index); it stays so for as long as
  // the page lives or until the calculation decides again.
  void UstawEdycje(int pozycja, int sub, bool edytowalne);
  void ZablokujEdycje(int pozycja, int sub = 1) { UstawEdycje(pozycja, sub, false); }
  // The field of (position, sub-index) takes typed input instead of opening its sheet (true).
  void UstawBlokadeSumatora(int pozycja, int sub, bool blokuj);
  // Every field of the form locked for good (a return that has been sent).
  void ZablokujWszystkiePola();
  // What the calculations decided since the last call (the page layer takes it).
  std::vector<DecyzjaEkranu> OdbierzDecyzjeEkranu();

  // The field the user has just left, as the page layer hands it to the calculation it
  // starts: its texts before the data took them over. Only while that calculation runs.
  struct PoleNaEkranie {
    int pozycja = 0;
    int sub = 0;
    std::string tresc;            // the text as held
    std::string trescWidoczna;    // the text shown (its limit when smaller)
    std::string poptresc;         // the text last drawn
    std::string poptrescWpisana;  // the text typed before
    bool blokujSumator = false;   // typed straight into a field that has a summing sheet
    // The program passed the field on (a form opened or printed, a sheet closed), not the user's
    // leaving it.
    bool wymuszone = false;
  };
  // The field just left, when it shows (position, sub-index); nullptr otherwise.
  const PoleNaEkranie* EdytowanePole(int pozycja, int sub = 1) const;
  void UstawEdytowanePole(std::optional<PoleNaEkranie> pole) { edytowane_ = std::move(pole); }
  // Whether the calculation running now was started by the program passing a field on (a form
  // opened or printed), not by the user's leaving it.
  bool PolePrzekazanePrzezProgram() const { return edytowane_ && edytowane_->wymuszone; }

  // Whether this form data is the form shown on screen.
  bool NaEkranie() const;
  void UstawTrybEksperta(bool tryb);
  int KtoSklada() const;
  ZestawienieFormularzy* Zestawienie() const { return oFormularzZestawienie; }
  bool CzySkladanyWspolnie() const;
  bool TrybEksperta() const;

  // --- Names and e-declaration ------------------------------------------------------------
  std::string PobierzNazweDeklaracjiPrzyjazna() const;
  std::string PobierzNazweDeklaracjiPrzyjaznaKrotka() const;
  std::string PobierzNazweIDEDeklaracji() const;
  // The e-declaration of this form, or nullptr (a message says why).
  std::shared_ptr<EDeklaracjaFormularza> StworzEDeklaracje();
  // The document the form gives as it stands, made also where something stops it from being
  // filed (a barred joint return, a tax office not known), and nothing said: what a filed
  // return's record is compared with. nullptr only where the form has no e-declaration class.
  std::shared_ptr<EDeklaracjaFormularza> StworzEDeklaracjeDoPorownania();

  // --- The form's block of the set file's value list --------------------------------------
  // Lista: any value list with Zapisz(Wartosc) (given a long long or a std::string as it is),
  // Czytaj() -> Wartosc (the next value, consumed whatever its kind) and CzyCosDoCzytania()
  // (false at the end of the list, or where the list's owner ends the section the block lies
  // in): the set file's QVBinEksport. A list with ZapiszTriade(position, sub-index, content)
  // takes each triple so, at once. The block: (position, sub-index, content) for every entry in
  // table order, then 0.
  template <class Lista>
  void EksportujDo(Lista& lista) const;
  // What reading a block met that it could not take as written, with the triple as written.
  struct UwagaOdczytu {
    enum class Rodzaj {
      BezPola,      // position and sub-index are numbers, but name no entry of the table
      ZlyNumer,     // the position or the sub-index is no number (a text, a logical, ...)
      TrescLiczba,  // the content is a number: taken as its exact decimal text
      ZlaTresc,     // the content is neither a text nor a number: the entry is left empty
      Powtorzony,   // the entry was given before in the block: the later content is taken
    };
    Rodzaj rodzaj;
    Wartosc pozycja, sub, tresc;
    std::string poprzednia;  // Powtorzony: the content given before, which the later replaced
  };
  // Reads one block: stores what fits the table; ends at a position that is the number 0 or
  // where nothing is left to read. A triple whose position or sub-index is no number, or names
  // no entry of the table (out of range, below 1, not whole), is not stored; a content of
  // another kind than a text is stored as the decimal text of a number, or else left empty.
  // Each such triple goes to `uwagi` as written, and the rest of the block is still read. An
  // entry given twice keeps the later content, and goes to `uwagi` with both.
  template <class Lista>
  void ImportujZ(Lista& lista, std::vector<UwagaOdczytu>* uwagi = nullptr);
  // Reads one block and discards it.
  template <class Lista>
  static void PustyImportZ(Lista& lista);
  // Empties every limit and content; the table's shape, decimals and bindings stay.
  void Wyczysc();
  // The set's filing mode changed: the module declares the table again for the new mode (a
  // joint return has the spouse's sheet lines that a single one lacks) and every content and
  // limit moves to the entry of the same kind in the new table: page fields, the lines of each
  // summing sheet and the values held in the data only, each kind in its order. What the new
  // table has no entry for is kept aside and comes back when a later change of mode gives it
  // an entry again; a position that gains sheet lines it never had gets its amount as line 1,
  // so that its lines add up to it.
  void PrzebudujWgSposobuRozliczenia();

  // --- Reference numbers and radio groups -------------------------------------------------
  bool JestNumerReferencyjny() const;
  void UwzglednijNumerReferencyjny();
  // The gateway's reference number a main return's entries hold ("" none), and those entries (the
  // number and the status after it) emptied: only the return's own sending record fills them.
  std::string NumerReferencyjnyWFormularzu() const;
  void UsunNumerReferencyjnyZFormularza();
  void RadioButton(int grupa, int pozycja = 0, int sub = 0, std::optional<int> ile = std::nullopt);

  // --- State ------------------------------------------------------------------------------
  std::optional<int> nSklada;  // 1 taxpayer, 2 spouse; none for PIT-2K and PIT/D
  std::string cFormularz;
  std::optional<int> nZalacznikNr;
  std::optional<std::string> cZalacznikDo;
  std::string cInfo;
  HookOblicz bOblicz;
  HookDodatkoweSumatory bZmienionoDodatkoweSumatory;
  HookUruchom bUruchom;
  ZestawienieFormularzy* oFormularzZestawienie = nullptr;  // not owning
  bool lUaktualniany = false;
  // The hand-over of the pages before a whole recompute (ZestawienieFormularzy::PrzekazanieStron)
  // in which every page of the form was taken into its data already.
  unsigned long long nStronyPrzekazane = 0;

 private:
  // StworzEDeklaracje, and with `doPorownania` StworzEDeklaracjeDoPorownania.
  std::shared_ptr<EDeklaracjaFormularza> Stworz(bool doPorownania);
  // The entry a writer writes; a run-time error outside the table. wpisDoZapisu also tells
  // the installed registrar (UstawRejestratorZapisow) that its content is written.
  FormularzDanePole& wpisWTabeli(int pozycja, int sub, const char* co);
  FormularzDanePole& wpisDoZapisu(int pozycja, int sub, const char* co);
  std::string sformatuj(const FormularzDanePole& w, const Liczba& liczba) const;
  // Whether a whole-form calculation is left to the next pass of the set (see Oblicz); counts
  // the run when it is not.
  bool pominietyWPrzebiegu();
  // (position, sub-index) of the first entry shown by (page, field): the index of ZnajdzPole,
  // made again on the first look-up after the table changed.
  std::pair<int, int> znajdzWpis(int strona, int pole) const;
  // (position, sub-index) of every entry shown by a page field, in table order
  // (DlaKazdegoPolaStrony), made again on the first walk after the table changed.
  struct WpisStrony {
    int pozycja, sub;
    FormularzDanePole* wpis;  // the table's own: made again whenever the table changes
  };
  const std::vector<WpisStrony>& wpisyStron();
  void zmienionoTabele() {
    indeksPolAktualny_ = false;
    wpisyStronAktualne_ = false;
    // The entries recorded may have moved: what they held before can no longer be compared.
    if (zmianyPrzebiegu_) [[unlikely]]
      nieznanePrzed();
  }
  // The entry after (pozycja, sub) in table order, as the block is written; (0, 0) after the last.
  std::pair<int, int> nastepnyWpis(int pozycja, int sub) const {
    if (sub < PoleLiczbaSub(pozycja)) return {pozycja, sub + 1};
    for (int p = pozycja + 1; p <= LiczbaPozycji(); ++p)
      if (PoleLiczbaSub(p) > 0) return {p, 1};
    return {0, 0};
  }

  std::vector<std::vector<FormularzDanePole>> aPole_;
  std::vector<DecyzjaEkranu> decyzje_;
  std::optional<PoleNaEkranie> edytowane_;
  bool obliczany_ = false;
  unsigned long long zmianyWpisow_ = 0;
  std::shared_ptr<ZmianyWpisowPrzebiegu> zmianyPrzebiegu_;
  // The entry's content is the program's now: the file's text it kept, if any, goes, a change.
  void zapisanaPrzezProgram(FormularzDanePole& w) {
    if (!w.MaTekstZPliku()) [[likely]]
      return;
    PrzedZmianaWpisu(w);
    w.ZapisanaPrzezProgram();
    ZmienionoWpisy();
  }
  void zapiszPrzedZmiana(const FormularzDanePole& w);
  // Every record of the chain (a recompute started inside another records into both), as
  // zapiszPrzedZmiana writes into every one: none may keep entries the table no longer holds.
  void nieznanePrzed();
  unsigned long long przebieg_ = 0;  // the last turn of the set's pass it ran in on request
  int obliczenWPrzebiegu_ = 0;
  mutable std::unordered_map<long long, std::pair<int, int>> indeksPol_;
  mutable bool indeksPolAktualny_ = false;
  std::vector<WpisStrony> wpisyStron_;
  bool wpisyStronAktualne_ = false;
  // Entries the table of the current filing mode has no place for (PrzebudujWgSposobuRozliczenia):
  // (position, binding, n-th entry of that binding) -> content and limit.
  struct Odlozone {
    int pozycja, sumator, ktory;
    std::string zawartosc, ograniczenie;
  };
  std::vector<Odlozone> odlozone_;
  // The mark of the pass of the whole recompute running or last begun (process-wide: the marks
  // of every set's passes only grow), and for each entry whose cap OgrSub set, the mark it was
  // last set under: (position << 32 | sub-index) -> mark. Few entries of a form take caps.
  static inline unsigned long long przebiegOgraniczen_ = 0;
  std::unordered_map<long long, unsigned long long> ograniczoneW_;
};

template <class Lista>
void FormularzDane::EksportujDo(Lista& lista) const {
  for (std::size_t p = 0; p < aPole_.size(); ++p)
    for (std::size_t s = 0; s < aPole_[p].size(); ++s) {
      // The values as they are, not made into Wartosc here: a list that only compares them
      // (the set's comparison with its file) then makes nothing for them.
      const auto pozycja = static_cast<long long>(p + 1), sub = static_cast<long long>(s + 1);
      if constexpr (requires { lista.ZapiszTriade(pozycja, sub, aPole_[p][s].cZawartosc); }) {
        lista.ZapiszTriade(pozycja, sub, aPole_[p][s].cZawartosc);
      } else {
        lista.Zapisz(pozycja);
        lista.Zapisz(sub);
        lista.Zapisz(aPole_[p][s].cZawartosc);
      }
    }
  lista.Zapisz(Wartosc(0));
}

// Whether the hints on limits are shown (the Options menu's switch, on at every start). A
// calculation asks this, never the engine's state, which also holds the form on screen.
bool PokazujInformacje();

namespace detail {
// A position or sub-index read from the list: its whole value when it is a whole number from 1
// that fits, else INT_MAX, which names no entry (only a 0 in the place of a position ends a
// block).
inline int NumerZListy(const Liczba& n) {
  // A whole value is its mantissa (the form is canonical): compared as it stands, as every
  // position and sub-index of a set is.
  if (!n.calkowita() || n.mantysa() < 1 || n.mantysa() > INT_MAX) return INT_MAX;
  return static_cast<int>(n.mantysa());
}

// A value read where a text belongs: a text as it is, a number as its exact decimal text (an
// amount written as 96000 is "96000"), anything else empty. Whoever reads so tells the user
// of every value that was no text.
inline std::string TekstZListy(const Wartosc& w) {
  return w.jestTekst() ? w.tekst() : w.jestLiczba() ? w.liczba().tekst() : std::string();
}

// The next value of a list, consumed: lent in its place by a list that can (Wez), else copied
// into `kopia`. A set holds some hundred thousand of them, read once each.
template <class Lista>
const Wartosc& NastepnaZListy(Lista& lista, Wartosc& kopia) {
  if constexpr (requires {
                  { lista.Wez() } -> std::same_as<const Wartosc&>;
                })
    return lista.Wez();
  else
    return kopia = lista.Czytaj();
}

// One triple of a block as read: its values where the list holds them (or in `kopie`), valid
// until the list is written to or the next triple is read.
struct Triada {
  const Wartosc* pozycja = nullptr;
  const Wartosc* sub = nullptr;
  const Wartosc* tresc = nullptr;
  Wartosc kopie[3];
};

// The next triple of a block, as written, whatever the kinds of its values; false at the
// block's end: a position that is the number 0, or nothing left to read. The one rule of where
// a block ends, for every reader of blocks.
template <class Lista>
bool CzytajTriade(Lista& lista, Triada& t) {
  if (!lista.CzyCosDoCzytania()) return false;
  t.pozycja = &NastepnaZListy(lista, t.kopie[0]);
  if (t.pozycja->jestLiczba() && t.pozycja->liczba().zero()) return false;
  t.sub = &NastepnaZListy(lista, t.kopie[1]);
  t.tresc = &NastepnaZListy(lista, t.kopie[2]);
  return true;
}
template <class Lista>
bool CzytajTriade(Lista& lista, Wartosc& pozycja, Wartosc& sub, Wartosc& tresc) {
  Triada t;
  if (!CzytajTriade(lista, t)) return false;
  pozycja = *t.pozycja;
  sub = *t.sub;
  tresc = *t.tresc;
  return true;
}
}  // namespace detail

template <class Lista>
void FormularzDane::ImportujZ(Lista& lista, std::vector<UwagaOdczytu>* uwagi) {
  using R = UwagaOdczytu::Rodzaj;
  detail::Triada triada;
  // Whether an entry was given before in the block. A block as the program writes it gives
  // every entry of the table once, in table order: while the entries come so, each is the one
  // after the last read, hence new, and those read are the run from the first to the last, so
  // nothing needs keeping. The first entry out of that order turns the check into a look-up of
  // every entry read.
  const auto klucz = [](int p, int s) { return (static_cast<long long>(p) << 32) | s; };
  int pierwszaP = 0, pierwszaS = 0, ostatniaP = 0, ostatniaS = 0;  // the run read in table order
  bool wKolejnosci = true;
  std::unordered_set<long long> wczytane;
  while (detail::CzytajTriade(lista, triada)) {
    const Wartosc &pozycja = *triada.pozycja, &sub = *triada.sub, &tresc = *triada.tresc;
    const auto uwaga = [&](R rodzaj, std::string poprzednia = {}) {
      if (uwagi) uwagi->push_back({rodzaj, pozycja, sub, tresc, std::move(poprzednia)});
    };
    if (!pozycja.jestLiczba() || !sub.jestLiczba()) {
      uwaga(R::ZlyNumer);
      continue;
    }
    const int p = detail::NumerZListy(pozycja.liczba()), s = detail::NumerZListy(sub.liczba());
    FormularzDanePole* w = Wpis(p, s);
    if (!w) {
      uwaga(R::BezPola);
      continue;
    }
    bool powtorzony = false;
    if (wKolejnosci && (ostatniaP == 0 || nastepnyWpis(ostatniaP, ostatniaS) == std::pair{p, s})) {
      if (ostatniaP == 0) pierwszaP = p, pierwszaS = s;
      ostatniaP = p, ostatniaS = s;
    } else {
      if (wKolejnosci) {
        for (auto k = std::pair{pierwszaP, pierwszaS}; ostatniaP != 0; k = nastepnyWpis(k.first, k.second)) {
          wczytane.insert(klucz(k.first, k.second));
          if (k == std::pair{ostatniaP, ostatniaS}) break;
        }
        wKolejnosci = false;
      }
      powtorzony = !wczytane.insert(klucz(p, s)).second;
    }
    if (powtorzony) [[unlikely]] {
      std::string poprzednia = w->cZawartosc;
      w->UstawZPliku(detail::TekstZListy(tresc));
      uwaga(R::Powtorzony, std::move(poprzednia));
    } else {
      w->UstawZPliku(detail::TekstZListy(tresc));
    }
    if (tresc.jestLiczba())
      uwaga(R::TrescLiczba);
    else if (!tresc.jestTekst())
      uwaga(R::ZlaTresc);
  }
}

template <class Lista>
void FormularzDane::PustyImportZ(Lista& lista) {
  detail::Triada triada;
  while (detail::CzytajTriade(lista, triada)) {
  }
}

}  // namespace qv
