#pragma once
// The table of form modules: one row per form of the program, through which the engine, the
// forms tree, the wizards, the document controller and the set's e-declarations find
// everything of a form. Every form has a fixed code and type number (KodFormularza below);
// its module defines its row once, in its own file (forms/<form>/Modul<Form>.cpp), and the
// program installs every row at start-up in one place. No form is looked up by a function or
// class name held as text: a class name the set file stores is mapped through the rows.
//
// A row holds plain functions of the form-module protocol. Its members belong to different
// layers (the data, the pages, the window, the e-declaration) and are only called through the
// row, so the data layer that holds the table depends on none of them.

#include <any>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/engine/dane/GranicaKwoty.h"
#include "platform/core/Hak.h"
#include "platform/core/Liczba.h"

namespace qv {

class EDeklaracjaFormularza;
class Formularz;
class FormularzDane;
struct PozycjaSprawdzenia;

// How the one main return that takes an attachment is chosen among the returns that can.
enum class WyborZeznania {
  Jedyne,          // the attachment has one return (PIT/M: PIT-36)
  ZalacznikDo,     // its form data name it (cZalacznikDo: a PIT/O of PIT-28)
  TrescKopii,      // the copy's information text, from the section that holds amounts (PIT/ZG)
  NaglowekZestawu  // the set's head, counting the returns in their order (PIT/D: nPitDGdzie)
};

// What a form is: its code, its type number, how its data are told apart in the set and the
// names people see. Each form states it once, beside its row (Kod<Form>() in its Modul<Form>.h,
// so that a test's stand-in row can take it without the module), and the row carries it: no
// table outside the rows names a form.
struct KodFormularza {
  std::string kod{};                           // "PIT37"
  int nTyp = 0;                                // TypFormularza: 2 for PIT-37
  bool maNumerZalacznika = false;              // nZalacznikNr := copy number
  bool maZalacznikDo = false;                  // cZalacznikDo := main return
  bool bezSkladajacego = false;                // nSklada := none (PIT-2K, PIT/D)
  bool zalacznikDoPrzedInicjalizacja = false;  // cZalacznikDo set before the initialiser runs (ORD-ZU)
  // The display name ("Pit-37", "Pit/O"): the forms tree's caption (DazozerNazweNaPrzyjazna).
  std::string nazwaPrzyjazna{};
  // The name in the program's words ("PIT-37", "PIT/O"; NazwaFormularza): messages, lists, the
  // e-declarations' names, the print title.
  std::string nazwa{};
  // The caption in the forms tree where it is not the display name (DSF-1: "Dsf-1").
  std::string nazwaWDrzewie{};
  // The main returns that take the form as their attachment, and how the one that takes given
  // form data is chosen among them; none for a form filed on its own (a return, DSF-1). The
  // one rule of which return takes which attachment: the lock of a sent return, the set's
  // notice of an attachment no return takes, its print and docs/plik-zestawu.md follow it.
  std::vector<std::string> zeznania{};
  WyborZeznania wyborZeznania = WyborZeznania::Jedyne;
};

// The identity of an attachment: `k` with the returns that take it.
inline KodFormularza Zalacznik(KodFormularza k, std::vector<std::string> zeznania,
                               WyborZeznania wybor = WyborZeznania::Jedyne) {
  k.zeznania = std::move(zeznania);
  k.wyborZeznania = wybor;
  return k;
}

// The row of the registered module of the code, or nullptr for a code no row has ("pit36",
// "PIT36 ", "PIT40").
const KodFormularza* ZnajdzKodFormularza(std::string_view kod);
// The row of a type number, or nullptr.
const KodFormularza* ZnajdzTypFormularza(int typ);
// The code of every registered module, in code order.
std::vector<std::string_view> WszystkieKodyFormularzy();

// One e-declaration class of a form.
struct KlasaEDeklaracjiFormularza {
  std::string nazwa;     // "EDeklaracjaPitO28": the name the set file stores
  bool calyDokument;     // a main return's whole document; an attachment is only named
  // The main return the class is for (PIT/O on PIT-28); empty: any other.
  std::string dlaZalacznikaDo;
  std::function<std::shared_ptr<EDeklaracjaFormularza>(FormularzDane&)> stworz;
};

// A namespace the root of a form's document declares: the attribute ("xmlns:zzu") and the path
// on the schema repository, whose address precedes it in the document.
struct PrzestrzenNazwDokumentu {
  const char* atrybut;
  const char* sciezka;
};

// A main return's e-declaration as data: what the shell every main return shares takes from
// the return's schema and its form. Each return defines its one description beside its
// e-declaration and its row holds it, so that a new year changes a return's variant, schema
// version and namespaces in that one place.
struct OpisZeznania {
  const char* klasa;          // "EDeklaracjaPit38": the document's class as the set file stores it
  const char* klasaNaglowka;  // "EDeklaracjaNaglowekPit38": the header's, likewise
  const char* kod;            // "PIT-38"
  int wariant;                // 18
  const char* kodPodatku;     // "PPW"
  const char* wersjaSchemy;   // "1-0E"
  int pozycjaCelu;            // the purpose of filing
  // The root's namespaces, in the order the document declares them.
  std::span<const PrzestrzenNazwDokumentu> przestrzenie;
  // What most returns share; a return names only where it differs.
  const char* kodSystemowy = nullptr;  // the system code before " (18)" when not the form code
  const char* elementCelu = "P_6";
  // The purpose is the number of the box ticked at pozycjaCelu (sub-fields 1 and 2), not the
  // position's text.
  bool celZeZnacznikow = false;
  int pozycjaRoku = 4;
  int pozycjaUrzedu = 5;
  // Where the gateway's reference number and status go back into the form.
  int pozycjaNumeru = 2;
  int pozycjaStatusu = 3;
  // The preview's rows: the tax computed, the amount to pay, the overpayment (nullptr: none).
  std::array<const char*, 3> etykiety{"Wyliczony podatek", "Kwota podatku podlegająca wpłacie do urzędu skarbowego",
                                      "Nadpłata"};
  // The KRS number of the request for 1.5 % of the tax; the request is it and the three
  // positions after (amount, purpose, consent). 0: the return has none.
  int pozycjaKRS = 0;
};

// What a main return offers its attachments, by name, from its own data: an attachment reads
// these instead of the return's position numbers, so that a position renumbered stays inside
// its form.
struct KwotyDlaZalacznikow {
  // The tax the PIT/O reliefs from tax may reduce (a return that takes a PIT/O).
  std::function<Liczba(const FormularzDane& zeznanie)> podatekDoUlg;
};

// The turns of the whole-set recompute (ModulFormularza::kolej): 0 to kTurObliczania - 1.
inline constexpr int kTurObliczania = 5;

// What the page builders of a form are told.
struct UstawieniaStron {
  int nSklada = 1;                          // the set: 1 one person, 2 joint, 3 separately
  std::optional<double> szerokoscZakladek;  // the width of the tab bar the pages open in
};

struct ModulFormularza : KodFormularza {
  // A row names only what its module has: every member left out of a row's initialiser is
  // empty (Braki() says what a row of the program still lacks). What the form is comes first.
  ModulFormularza() = default;
  explicit ModulFormularza(KodFormularza tozsamosc) : KodFormularza(std::move(tozsamosc)) {}

  // --- The data -----------------------------------------------------------------------------
  // Declares the positions (UstalLiczbePol first, DodajPole per entry).
  std::function<void(FormularzDane&)> Inicjalizuj{};
  // The compute function (ObliczFormularzDane…): every derived field, no screen work.
  std::function<void(FormularzDane&, int pozycja, int sub, bool zOgraniczeniami)> Oblicz{};
  // The extra summing sheets were switched on or off (PIT-36 and PIT-37 only).
  std::function<void(FormularzDane&, bool nowaWartosc)> ZmienionoDodatkoweSumatory{};

  // --- The window ---------------------------------------------------------------------------
  // The launcher (Uruchom…) with the arguments the forms tree passes; true when on screen.
  std::function<bool(const std::vector<int>& argumenty)> Uruchom{};
  // The launcher for these form data (their open block).
  std::function<bool(FormularzDane&)> UruchomDane{};
  // The form opened again by its type (after a save, a switch of filer...): the filer, the
  // main return of an attachment and its copy number, as the window keeps them.
  std::function<bool(int kto, std::optional<int> doKtorego, std::optional<int> ktory)> UruchomAktualny{};
  // The completion of freshly built pages (Uzupelnij…), also run after a wizard wrote data.
  std::function<void()> Uzupelnij{};
  // The check before printing (SprawdzFormularz…).
  std::function<void(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>& lista)> Sprawdz{};
  // The summing sheets: registered with the summing-sheet driver when the rows are installed.
  std::function<void()> ZarejestrujSumatory{};

  // --- The pages ----------------------------------------------------------------------------
  int nStron = 0;
  // Page n (1..nStron) as its builder (Zrob…) makes it.
  std::function<std::shared_ptr<Formularz>(int nrStrony, const UstawieniaStron& ustawienia)> Zrob{};
  // The rules of the pages' amount fields by (page, field), for a way of filing (nSklada as
  // above), made from Zrob the first time they are asked for and kept: the set's reader checks
  // every amount a file gives against them. UstawStrony (forms/engine/strona/StronyModulu.h)
  // sets it with nStron and Zrob.
  std::function<std::shared_ptr<const RegulyKwot>(int nSklada)> Kwoty{};
  // A form whose pages are not built yet has none (nStron 0, no Zrob): this says so, and its
  // launcher tells the user the same instead of opening anything.
  std::string stronyNiezbudowane{};

  // --- The e-declaration --------------------------------------------------------------------
  std::vector<KlasaEDeklaracjiFormularza> eDeklaracje{};
  // A main return's description of its document (nullptr for the other forms).
  const OpisZeznania* zeznanie = nullptr;
  // The positions the pages show that the form's e-declaration, as the form data stand, does
  // not send (a request for 1.5 % of no tax): the printout leaves them out, so that it holds
  // what is sent. Empty: every position it shows.
  std::function<std::vector<int>(const FormularzDane&)> PozaEDeklaracja{};

  // --- What the form offers the other forms (deductions, amounts), of the module's own type.
  std::any oferta{};
  // What a main return offers its attachments by name (empty for the other forms).
  KwotyDlaZalacznikow dlaZalacznikow{};

  // --- The whole-set recompute --------------------------------------------------------------
  // The form's turn: a form comes after the forms whose figures it reads, so that one pass
  // already gives it figures from up-to-date forms and further passes only settle the loops (a
  // PIT/O limited by the tax of the return that reads it back). 0: it reads no other form's
  // figures; a main return after its attachments; within a turn the set's order holds.
  int kolej = 0;
  // The turn of copy 1 where it differs from the other copies' (the copy that carries the
  // totals over all of them).
  std::optional<int> kolejKopii1{};

  // The class of these form data's e-declaration (by its main return); nullptr for none.
  const KlasaEDeklaracjiFormularza* KlasaDla(std::string_view zalacznikDo) const;
  // What a row of the program lacks (empty: complete). A row of a main return, an attachment
  // and a form without pages need different members; see the table's Brakujace.
  std::vector<std::string> Braki() const;
};

class RejestrModulow {
 public:
  static RejestrModulow& Instancja();

  // Registers a module; a row without a code, a type number or its names, or whose code or type
  // number is already registered, is refused with a run-time error.
  void Zarejestruj(ModulFormularza modul);
  // The module of the code, or nullptr when none is registered.
  const ModulFormularza* Znajdz(std::string_view kod) const;
  // The module of the form with that type number (TypFormularza), or nullptr.
  const ModulFormularza* ZnajdzTyp(int typ) const;
  // The module whose e-declaration class has that name (as the set file stores it), and the
  // class; {nullptr, nullptr} for a name no row knows.
  std::pair<const ModulFormularza*, const KlasaEDeklaracjiFormularza*> ZnajdzKlaseEDeklaracji(
      std::string_view nazwa) const;
  // The registered modules, by code.
  std::vector<const ModulFormularza*> Wszystkie() const;
  // For tests: removes the module of the code (nothing when none).
  void Wyrejestruj(std::string_view kod);

 private:
  std::map<std::string, ModulFormularza, std::less<>> moduly_;
};

// The module of the code; a code without a registered module is an internal fault (the
// program's wiring left the form out), never an empty answer.
const ModulFormularza& MODUL(std::string_view kod);

// What the module of `kod` offers, of type T; an internal fault when the module is not there
// or offers something else.
template <class T>
const T& OFERTA(std::string_view kod) {
  const ModulFormularza& m = MODUL(kod);
  const T* o = std::any_cast<T>(&m.oferta);
  if (!o) throw BladWewnetrzny("Moduł formularza " + m.kod + " nie udostępnia wymaganych wartości");
  return *o;
}

}  // namespace qv
