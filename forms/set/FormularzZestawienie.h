#pragma once
// The return set: everything one taxpayer, or one married couple, files for the tax year:
// personal data, filing mode, which returns and attachments are filed (presence flags and
// copy counters per person), the data of every form, the e-declarations, the PIT-11
// information forms, the children and the working values of the child relief.
//
// Form modules read and write the flags, counters and personal data directly. Per-person
// values are NaOsobe: [1] the taxpayer, [2] the spouse. The five values the form data also
// read through ZestawienieFormularzy (filing mode, expert mode, who files PIT/D and where, the
// main return of PIT/ZG) are kept behind accessors so that their invariants hold.
//
// Headless: windows, printing, e-declarations and the accounting product are reached through
// UslugiZestawienia.

#include <array>
#include <bitset>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "edecl/DaneOsoboweZestawienia.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ZestawienieFormularzy.h"
#include "forms/set/EDeklaracjaZestawienia.h"
#include "forms/set/NaOsobe.h"
#include "forms/set/OfertyModulow.h"
#include "forms/set/WierszDziecka.h"
#include "platform/core/Liczba.h"
#include "platform/core/Wartosc.h"

namespace vivevodo {
class QVBinEksport;
}

namespace qv {

// The personal data of one person: 30 texts, item k at [k - 1] (the items: DanaOsoby).
using DaneOsoby = std::array<std::string, kDanychOsoby>;
inline std::string& Dana(DaneOsoby& o, DanaOsoby d) { return o[static_cast<std::size_t>(d) - 1]; }
inline const std::string& Dana(const DaneOsoby& o, DanaOsoby d) { return o[static_cast<std::size_t>(d) - 1]; }

// One PIT-11 information form as the PIT-11 wizard keeps it.
struct WpisPit11 {
  std::string cOpis = "Formularz PIT-11";
  Liczba nRodzaj = Liczba(1);
  Wartosc aDane3 = Wartosc::tablica();
  Wartosc aDane4 = Wartosc::tablica();
  friend bool operator==(const WpisPit11&, const WpisPit11&) = default;
};

// The subfolder of a year folder of the accounting data in which the linked set is saved
// automatically (Serializator:ZQPodkatalogYearender).
inline constexpr std::string_view kPodkatalogYearender = "Yearender";

// What the linked mode's import has to tell the user: why a return got nothing (the table,
// the record and the field where the company's files are at fault), and what the user should
// know of the imports that ran.
struct RaportImportuZQ {
  std::vector<std::string> niepowodzenia;
  std::vector<std::string> uwagi;
};

class FormularzZestawienie : public ZestawienieFormularzy, public DaneOsoboweZestawienia {
 public:
  static constexpr int kWersjaZawartosci = 26;

  // The personal data as the e-declarations read them: "" outside the persons and items.
  std::string DanaOsobowa(int osoba, DanaOsoby dana) const override;

  FormularzZestawienie();  // Init: Wyczysc
  ~FormularzZestawienie() override;
  FormularzZestawienie(const FormularzZestawienie&) = delete;
  FormularzZestawienie& operator=(const FormularzZestawienie&) = delete;

  // ===== The set as a whole =================================================================
  FormularzZestawienie& Wyczysc();
  FormularzZestawienie& WyczyscFormularze();
  bool Zainicjalizowany() const override { return !lInicjalizacja; }
  FormularzZestawienie& UstawTrybEksperta(bool tryb);
  FormularzZestawienie& PrzelaczDodatkoweSumatory();
  // Recomputes every form in up to `przebiegi` passes (1 for any number up to 1). Each pass runs
  // every form at its turn; a form asked for by other forms' calculations runs again in a
  // bounded number of their turns (FormularzDane::Oblicz). A pass that leaves the set exactly
  // as it found it ends the recompute: every further pass would start from the same state and
  // give it again.
  FormularzZestawienie& ObliczWszystko(int przebiegi = 3);
  // The whole set computed for an output (the print, the e-declarations): from what is typed
  // into the form on screen, and back into that form's pages, so that closing the form later
  // hands the new figures to the data, not the pages' old ones.
  FormularzZestawienie& ObliczWszystkoZEkranem();
  // The forms in the order the whole-set recompute takes them: every form after the forms its
  // calculation reads (the order and why: FormularzZestawienie.cpp). Worked out once after
  // the list of forms changed, not on every pass.
  const std::vector<FormularzDane*>& KolejnoscObliczania() const;
  // True while ObliczWszystko runs (a form's calculation may leave to the set's own turn of
  // another form what it would recompute itself).
  bool ObliczanyCaly() const { return obliczanie_ > 0; }
  // The passes of the whole recompute run on this set so far (up to three a recompute).
  unsigned long long PrzebiegiObliczen() const { return przebiegi_; }
  // The whole recomputes (ObliczWszystko) run on this set so far: what a step cost in them.
  unsigned long long PrzeliczeniaCalosci() const { return przeliczenia_; }
  PrzebiegObliczen BiezacyPrzebieg() const override { return przebieg_; }
  bool ObliczonyBezZmian() const override { return obliczonyBezZmian_; }
  void ZmienionoPoObliczeniu() override {
    obliczonyBezZmian_ = false;
    if (poZmianie) poZmianie();
  }
  // Called on every change of the set by the user: an edit, a change of its filing mode or of
  // its list of forms (the document controller marks the set unsaved and its title follows).
  std::function<void()> poZmianie;
  // An edit of a form's page wrote another name of a person into the set (the returns' pages
  // hold the persons' data): the document controller titles the set by them at once.
  std::function<void()> poZmianieOsob;
  // Spouses filing separately: the figures of each return carrying the child relief before
  // the edit (KwotyUlgiNaDzieci), and after it each other person's return recomputed and the
  // notice naming each of its figures the edit moved, with both figures.
  void PrzedEdycja() override;
  void PoEdycji(int osoba) override;
  // The figures of the return of `osoba` before the first of the other spouse's edits that
  // moved any of them since the set was read; nothing where none did.
  std::optional<KwotyUlgiNaDzieci> KwotyPrzedZmianaMalzonka(int osoba) const {
    return kwotyPrzedZmianaMalzonka_[osoba];
  }
  // What the other spouse's change did to the return of `osoba`, as the notices at the edit
  // and before signing name it: "zeznanie podatnika (PIT-37): " and each figure that differs
  // between `przed` and `po` ("podatek należny 1 376,00 zł → 26,00 zł"), then why it moved.
  std::string OpisZmianyZeznaniaMalzonka(int osoba, const KwotyUlgiNaDzieci& przed,
                                         const KwotyUlgiNaDzieci& po) const;
  bool ObliczanyZaChwile() const override { return obliczanyZaChwile_; }
  unsigned long long PrzekazanieStron() const override { return obliczanyZaChwile_ ? przekazania_ : 0; }
  bool CzySkladanyWspolnie(std::string_view kod) const override;
  static std::string DazozerNazweNaPrzyjazna(std::string_view kod);
  std::vector<std::string> PobierzTabliceIdFormularzy() const;
  void KopiujDaneAdresowePodatnikaDoMalzonka();

  // ===== The composition ===================================================================
  // One place of a person's composition: the flag or the copy counter that stands for a form
  // (or a choice: nPit36Opcja, nPitZGGdzie), under the name the set file and the wizards'
  // assignments give it, with the form and the main return it stands for.
  struct MiejsceWSkladzie {
    const char* nazwa;                   // "nPit36PitMIT"
    const char* kod = nullptr;           // "PITMIT"; nullptr for a choice
    const char* zalacznikDo = nullptr;   // "PIT36"; nullptr for a form filed on its own
    NaOsobe<bool> FormularzZestawienie::*flaga = nullptr;
    NaOsobe<int> FormularzZestawienie::*licznik = nullptr;
    NaOsobe<Liczba> FormularzZestawienie::*liczba = nullptr;
  };
  // Every place, in the order of the set file's composition block.
  static std::span<const MiejsceWSkladzie> Sklad();
  // The place of a form: a form filed on its own by its code, an attachment by its code and its
  // main return; nullptr for none.
  static const MiejsceWSkladzie* MiejsceFormularza(std::string_view kod, std::string_view zalacznikDo);
  // The place of a name ("lPit36PitZ"), or nullptr.
  static const MiejsceWSkladzie* MiejsceNazwy(std::string_view nazwa);
  // How many of a form person `osoba` (1, 2) holds by the composition: its copy counter, or 1 for
  // a flag that is set; 0 for none and for a form without a place.
  int IleWSkladzie(int osoba, std::string_view kod, std::string_view zalacznikDo = {}) const;

  // ===== Forms of the set ==================================================================
  // One form the composition builds: its person, code, copy number (none for a form the set
  // holds one of) and main return ("" for a form filed on its own).
  struct PlanowanyFormularz {
    int sklada = 1;
    std::string kod;
    std::optional<int> nr;
    std::string zalacznikDo;
  };
  // The forms the composition builds, in the order they are built: what a step that builds
  // them names before it does.
  std::vector<PlanowanyFormularz> PlanFormularzy() const;
  // Builds the forms of the composition once; false (and nothing done) when already built.
  bool StworzFormularze();
  // The same with the forms of a plan the composition gave (PlanFormularzy), so that what was
  // named is what is built.
  bool StworzFormularze(const std::vector<PlanowanyFormularz>& plan);
  void StworzFormularz(int sklada = 1, std::string kod = {}, int zalacznikNr = 1, std::string zalacznikDo = {});
  FormularzDane* ZnajdzFormularz(std::optional<int> sklada, std::optional<std::string> kod,
                                 std::optional<int> zalacznikNr = std::nullopt,
                                 std::optional<std::string> zalacznikDo = std::nullopt) const override;
  std::vector<FormularzDane*> WybierzWszystkie(std::optional<int> sklada = std::nullopt,
                                               std::optional<std::string> kod = std::nullopt,
                                               std::optional<int> zalacznikNr = std::nullopt,
                                               std::optional<std::string> zalacznikDo = std::nullopt) const;
  int UstalKtoSkladaDlaZalacznika(int sklada, std::string_view zalacznikDo) const;
  // What bars the way the set taxes its scale return, as the user hears it (art. 6 ust. 8): a
  // spouse, or the single parent, who files PIT-36L (the linear rate) or a PIT-28 with lump-sum
  // revenue other than private rental may not be taxed jointly, nor as a single parent. The
  // returns all stay in the set; the text says what the user can do. Empty when nothing bars it.
  std::string SposobOpodatkowaniaWykluczony() const;
  // The scale's return (PIT-36 or PIT-37) of a joint set, or of a single parent, while that
  // bar holds.
  std::string NieDoZlozenia(const FormularzDane& fd) const override;
  std::string NapisNaWydruku(const FormularzDane& fd) const override;
  // Each return of the set that cannot be filed as it stands, with why (NieDoZlozenia).
  std::vector<std::string> ZeznaniaNieDoZlozenia() const;
  void AktywizujFormularz(std::optional<int> sklada = std::nullopt, std::optional<std::string> kod = std::nullopt,
                          std::optional<int> zalacznikNr = std::nullopt,
                          std::optional<std::string> zalacznikDo = std::nullopt);

  // ===== Attaching and detaching ===========================================================
  // `sklada` is 1 or 2 (ignored for PIT/D and PIT-2K).
  void DodajFormularz(int sklada, std::string_view kod, std::string_view zalacznikDo = {});
  void OdlaczFormularz(std::optional<int> sklada, std::optional<std::string> kod,
                       std::optional<int> zalacznikNr = std::nullopt,
                       std::optional<std::string> zalacznikDo = std::nullopt);
  void OdlaczFormularzWskazany(const FormularzDane& fd);
  FormularzZestawienie& UsunNiemozliweFormularze();

  // ===== Set content =======================================================================
  // The value list of the set (format version 26); `koniecFormularzy`, where given, takes the
  // index of the marker that ends the forms' records.
  TablicaPtr Eksportuj(std::size_t* koniecFormularzy = nullptr) const;
  // A value list as Eksportuj writes it, without the e-declarations that hold nothing but what
  // their forms give (TylkoZFormularza): two sets equal but for such documents are the same.
  static Wartosc ZawartoscBezEDeklaracjiZFormularzy(const Wartosc& zawartosc);
  // Two value lists as Eksportuj writes them hold the same set: equal, or equal but for such
  // documents.
  static bool TaSamaZawartosc(const Wartosc& a, const Wartosc& b);
  // TaSamaZawartosc(zawartosc, Eksportuj()), the same answer: the set's values are compared
  // one by one with the list's as they are written, with nothing built, and only a difference
  // there makes the export to be compared as a whole.
  bool TaSamaZawartoscCo(const Wartosc& zawartosc) const;
  // Fills this set, just made, from a stored value list; `plik` is the set file's full path
  // or "". The set must be the active set of the engine. A damaged byte text inside the list
  // raises a run-time error (BladWykonania), which the caller turns into its own message.
  bool Importuj(const Wartosc& lista, const std::string& plik);
  // The opening's recompute of a set just read: every cap an entry takes is what the
  // calculations derive from the set's own figures, never what the file says, so the forms
  // open within them. What the file's section "@ Ograniczenia" (an earlier version's) says
  // that the recompute does not give is told among aUszkodzeniaImportu. A calculation that
  // fails leaves the set as read (traced; false): printing and the e-declarations recompute it
  // again.
  bool ObliczPoOtwarciu();
  // Runs `krok` on the set as computed and unchanged (ObliczonyBezZmian): the forms it opens
  // right after the recompute take its figures without a recompute of each.
  template <class Krok>
  void JakoObliczony(Krok&& krok) {
    struct Przywroc {
      bool& flaga;
      bool przed;
      ~Przywroc() { flaga = przed; }
    } przywroc{obliczonyBezZmian_, obliczonyBezZmian_};
    obliczonyBezZmian_ = true;
    krok();
  }
  // True after Importuj handed the set to another year's program and asked this one to end.
  bool PrzekazanoDoInnegoRoku() const { return przekazano_; }
  // `naprawione`: where each item whose text had to be repaired goes (none: not told);
  // `uszkodzenia`: each item that is no text, as written (a number is taken as its decimal
  // text, anything else as an empty one).
  static void CzytajDaneOsobowe(vivevodo::QVBinEksport& lista, const Liczba& wersja, NaOsobe<DaneOsoby>& osoby,
                                std::vector<std::string>* naprawione = nullptr,
                                std::vector<std::string>* uszkodzenia = nullptr);
  // Item `nr` of person `p` as a set takes it from a file (the set's own or another's, either
  // layout): by the one rule of a set's texts, and with what was removed, a NIP the office
  // would refuse and a text longer than the e-declaration takes named in `uszkodzenia`.
  static std::string PrzyjmijDanaOsoby(int p, int nr, const std::string& t, std::vector<std::string>* uszkodzenia);
  struct OsobyIDzieci {
    std::vector<DaneOsoby> osoby;  // one or two persons; empty for a list of a newer version
    WierszeDzieci dzieci;
    // What was taken otherwise than the file holds it (a control character removed from a
    // name, a value of another kind), one line each, for the import to tell.
    std::vector<std::string> uwagi;
    std::vector<std::string> uwagiDzieci;  // the same of the children
  };
  static OsobyIDzieci ImportujDaneOsobowe(const Wartosc& lista);

  // ===== Set linked to the accounting product ==============================================
  // Links the set and chooses its returns. False when nothing can be linked (the automatic
  // files' folder or name refused, the company's tables missing or damaged, the partner not in
  // them): the reason goes into `raport`'s failures, and remarks on the partner's numbers into
  // its notices; nothing is told here.
  bool ZainicjujZintegrowanyZZQ(const std::string& uid, const std::string& katalog, const std::string& imie,
                                const std::string& nazwisko, const std::string& nip, const std::string& pesel,
                                RaportImportuZQ* raport = nullptr);
  // Fills the returns the link chose from the company's files. What the import has to say goes
  // into `raport` for the caller to tell once the set is saved, or, without one, is told at
  // the end, in one message.
  bool AutomatycznieWypelnijDlaZQ(const std::string& uid, const std::string& katalog, const std::string& imie,
                                  const std::string& nazwisko, const std::string& nip, const std::string& pesel,
                                  RaportImportuZQ* raport = nullptr);
  // The report in one message: a failure when a return got nothing, else a notice.
  static void PowiedzRaportImportuZQ(const RaportImportuZQ& raport);
  FormularzZestawienie& UaktualnijKatalogDanychDlaZQ(const std::string& katalog);
  FormularzZestawienie& OkreslInformacjeZQ(std::string kod = "000", std::string szczegoly = {});
  FormularzZestawienie& NadajKolejnyZQUID();
  bool CzyJestZQ() const;
  std::string SugerowanaNazwa() const;

  // ===== E-declarations ====================================================================
  void StworzEDeklaracjeWszystkie(bool usunNumery = true);
  FormularzZestawienie& StworzEDeklaracje(FormularzDane* fd);
  std::shared_ptr<EDeklaracjaZestawienia> ZnajdzEDeklaracje(const FormularzDane& fd) const;
  std::shared_ptr<EDeklaracjaZestawienia> ZnajdzEDeklaracje(const std::string& nazwaID) const;
  FormularzDane* ZnajdzFormularzEDeklaracji(const std::string& nazwaID) const override;
  void UsunEDeklaracje(const FormularzDane& fd);
  void UsunEDeklaracje(const std::string& nazwaID);
  // 0 nothing changed, 1 changes found, 2 e-declarations added, 3 both.
  int SprawdzZmianyWEDeklaracjachIDodajBrakujace();
  // The change mark of each filed return's record (lWykrytoZmiane) worked out as the check
  // above works it out, from its form as the set holds it now, and nothing else: no record is
  // added, built anew or dropped.
  void OznaczZmienioneWyslane();
  bool CzySaUPO() const;
  bool JestNumerReferencyjny() const;
  // The main returns a record kept as stored holds as sent (ZeznanieJakoWyslane): the return its
  // text names; where it names none, every main return without a record of its own the model
  // read (the record may be any of theirs); none where it names a return the set does not hold.
  std::vector<const FormularzDane*> ZeznaniaTrzymaneJakoWyslane(const EDeklaracjaZestawienia& e) const;
  bool ZeznanieTrzymaneJakoWyslane(const FormularzDane& zwrot) const override;

  // ===== Printing and the main return ======================================================
  // `przeliczony`: the caller vouches that the set stands as its last whole recompute left it
  // and that no form is on screen to hand anything over (the unattended print right after the
  // opening's recompute, Serializator::PrzeliczonyPoOtwarciu): the print recomputes nothing.
  void DrukujWszystkieFormularze(bool drukujUPO = false, bool przeliczony = false);
  void UruchomPodstawowy();
  // What the last print of the whole set left out of its job (a form of the composition whose
  // window did not open, or that the print does not reach) or printed though no return of the
  // set takes it, one sentence each, in the set's order; empty after a print of the whole set.
  // The print says them itself, but into a PDF file forced by the unattended mode it leaves
  // them to its caller, which tells them with its exit status.
  const std::vector<std::string>& BrakiWydruku() const { return brakiWydruku_; }
  // The last print of the whole set was stopped by the user: nothing of it was printed.
  bool WydrukPrzerwany() const { return przerwanyWydruk_; }
  // Each filed return of the last print with its receipts whose forms now build another
  // document than the one signed and sent, named with what its receipt's page says of it, in
  // the set's order; the printed figures are not the ones filed. Left to the unattended
  // print's caller as BrakiWydruku is.
  const std::vector<std::string>& WyslaneInneNizWydruk() const { return wyslaneInne_; }

  // ===== What the set holds but cannot file as it holds it =================================
  // Whether the composition holds the form data (its flag, or a copy counter reaching its
  // number, for a person of the set).
  bool WSkladzie(const FormularzDane& fd) const;
  // The sentence naming an attachment that no return the set holds of its owner can take
  // (what it is, which return takes it, what the user can do: add or change to that return, or
  // detach it); none for an attachment a return takes, or any other form.
  std::optional<std::string> ZalacznikBezZeznania(const FormularzDane& fd) const;
  // Every such attachment of the composition, in the set's order.
  std::vector<std::string> ZalacznikiBezZeznania() const;
  // What the user hears of the composition when the set opens: the attachments above, then each
  // PIT/ZG copy whose own filled section gives it to another return than the set's choice for
  // the person's copies (nPitZGGdzie), where the person files the return chosen.
  std::vector<std::string> UwagiOSkladzie() const;
  // Each person whose incomes of art. 30h pass 1 000 000 zł with no DSF-1 of that person in the
  // set, named with the income and the levy due (DSF-1's module adds them up): said at opening,
  // after printing and before signing.
  std::vector<std::string> UwagiODaninie() const;
  // Each income of a person's PIT/ZG copies of PIT-36 that the return does not declare, which
  // therefore credits no tax paid abroad (PIT-36's module names them), and each copy of a
  // person's PIT-38 or PIT-39 whose tax paid abroad stands without an income abroad (PIT/ZG's
  // module), and each state more than one copy of a person's return names (the form asks one
  // PIT/ZG per state): said at opening, before printing and before signing. With `kod`, those
  // of that return alone.
  std::vector<std::string> UwagiOKredycieZagranicznym(std::optional<std::string_view> kod = std::nullopt) const;
  // The sentences as one message.
  static std::string TekstUwag(const std::vector<std::string>& uwagi);
  // A form as messages name it: "PIT/ZG nr 2 małżonka" ("PIT/M" in a set of one person).
  std::string OpisFormularza(const FormularzDane& fd) const;

  // ===== Children ==========================================================================
  static WierszDziecka PustyWierszDzieci();
  FormularzZestawienie& UstalLiczbeDzieci(int n);
  // With no list: the set's children and summary. With a list and no summary: the summary
  // steps are skipped.
  FormularzZestawienie& ObliczOdliczeniaDzieci();
  FormularzZestawienie& ObliczOdliczeniaDzieci(WierszeDzieci& dzieci, Wartosc* podsumowanie = nullptr);
  static Wartosc PustePodsumowanieDzieci();
  // After a PIT/O changed the child relief it enters (its 50 and 51), and nothing else the
  // relief reads: row 3 of the summary again, the relief assigned less the relief entered, the
  // rest of the last ObliczOdliczeniaDzieci as it was.
  FormularzZestawienie& UaktualnijUlgeNieodliczonaDzieci();
  // Row 3 of the summary: the child relief due to person `osoba` (1, 2; 0 for none) that the
  // person's PIT/O does not deduct, as ObliczOdliczeniaDzieci left it.
  Liczba UlgaNaDzieciNieodliczona(int osoba) const;
  // True when the last computation of the set's children took the relief for one child away,
  // the income being above its limit.
  bool JednoDzieckoPonadLimitem() const { return jednoDzieckoPonadLimitem_; }
  // The persons (1, 2) whose relief for a child without a disability certificate `dzieci`
  // give none: the set's income is above the limit of the relief for one child, and in no
  // month of the year are two children or more who count for the relief ticked (for spouses,
  // for either of them: the couple's children). One such month lifts the limit for the whole
  // year (art. 27f ust. 2b). None where the income is within the limit.
  NaOsobe<bool> OsobyJednegoDzieckaPonadLimitem(const WierszeDzieci& dzieci);
  // The months of the set's child `dziecko` that person `osoba` is given the relief for, as
  // the last computation of the set's children gave it: its counted months, none where the
  // income limit took the person's relief for it.
  int MiesiaceUlgiDziecka(const WierszDziecka& dziecko, int osoba) const;
  // The notice naming the children whose ticked months their birth date rules out (before the
  // birth, or past the month a child without the certificate turned 25), which the relief does
  // not count; nothing where there are none or no return carries the relief. Printing and
  // signing say it.
  std::optional<std::string> UwagaOMiesiacachWykluczonychDzieci() const;
  // Where spouses file separately, the set holds no return of the spouse and the income limit
  // of the relief for one child was in question at the last computation of the set's
  // children: the limit was held against the incomes of the returns the set holds.
  std::optional<std::string> UwagaODochodachPozaZestawem() const;
  // What printing, -pdf and signing say of the child relief: the months the birth dates rule
  // out, the limit held against the incomes the set holds, and separate spouses' returns
  // naming contradicting contributions.
  std::vector<std::string> UwagiOUldzeNaDzieci() const;
  // The return of `osoba` that carries the child relief: "PIT36" or "PIT37", or "" where the
  // person files neither. (The income its limit counts is that of every return of the set.)
  std::string ZeznanieUlgiNaDzieci(int osoba) const {
    return lPit36[osoba] ? "PIT36" : lPit37[osoba] ? "PIT37" : "";
  }

  // ===== ZestawienieFormularzy =============================================================
  bool lTrybEksperta() const override { return trybEksperta_; }
  int nSklada() const override { return sklada_; }
  // The single parent's way of settling the tax applies: the new-set wizard's answer, in a set
  // of one person. Spouses, joint or separate, never settle so; the answer stays stored while
  // they do and holds again when the set is one person's. Every rule of that way asks here.
  bool WychowujeSamotnieDzieci() const { return sklada_ == 1 && lWychowujeSamotnieDzieci; }
  std::optional<int> nPitDKogo() const override { return pitDKogo_; }
  std::optional<int> nPitDGdzie() const override { return pitDGdzie_; }
  std::optional<int> nPitZGGdzie(int osoba) const override;
  // Setters of the five; a value outside its range raises a run-time error.
  void UstawSklada(int sklada);          // 1, 2, 3
  void UstawPitDKogo(int kto);           // 1, 2
  void UstawPitDGdzie(int gdzie);        // 1 PIT-28, 2 PIT-36, 3 PIT-37
  void UstawPitZGGdzie(int osoba, int gdzie);  // 0 PIT-36L, 1 PIT-38, 2 PIT-39

  // Item `dana` of person `osoba` (1..2).
  std::string& DaneOsobowe(int osoba, DanaOsoby dana);
  const std::string& DaneOsobowe(int osoba, DanaOsoby dana) const;

  // ===== Data (Wyczysc gives every one its default) ========================================
  std::string cRok;
  std::string cZQUID;
  std::string cZQKodInformacji;
  std::string cZQOpis;
  std::string cZQInformacjaSzczegolowa;
  std::string cZQKatalogDanych;
  std::string cZQWspolnikImie;
  std::string cZQWspolnikNazwisko;
  std::string cZQWspolnikNIP;
  std::string cZQWspolnikPESEL;
  std::string cInfoImportowania;
  // What the set file held damaged and the set opened without (each entry names the form or
  // section, the place and the text), for the user to hear when the set opens; empty when the
  // file was whole.
  std::vector<std::string> aUszkodzeniaImportu;
  // The spouse's forms a set of one person holds because the change of the filing mode kept them
  // ("PIT/B nr 1 (do PIT-36)"): kept on purpose, no damage; the last reading's.
  std::vector<std::string> aFormularzeMalzonkaZachowane;
  // The opening's notice of them; "" where there are none.
  std::string UwagaOFormularzachMalzonka() const;
  // The texts the reading had to repair (malformed UTF-8, whose bytes became U+FFFD), one per
  // text: which form and position, or which section and place; empty when every text was whole.
  std::vector<std::string> aNaprawioneTeksty;
  // What the last reading dropped, changed or refused of the file's values (a damaged entry left
  // empty, a value no section holds, a record kept apart, a text repaired), one entry each: the
  // entries of aUszkodzeniaImportu that only say where something stood or that it was taken,
  // and the texts merely cleaned, are none of it. Empty when the set holds all the file held.
  std::vector<std::string> StratyOdczytu() const;
  // The last reading met damage of any kind (its losses, or a value out of its place it read
  // all the same): not merely texts cleaned, nor values read as they are that the office would
  // refuse.
  bool OdczytanyZUszkodzeniami() const;
  // What can never be made again that a set's content holds after its forms, by each value's own
  // shape wherever it stands: the sending records of its e-declarations and their receipts (UPO),
  // the PIT-11 entries, the children's rows and the mark of a correction, each named as the user
  // knows it.
  struct Niezastapione {
    std::vector<std::string> wysylki, upo, pit11, dzieci;
    bool korekta = false;
  };
  // `koniecFormularzy`: where Eksportuj said the forms end in a content it has just written,
  // which is then not walked record by record to find it.
  static Niezastapione NiezastapioneWZawartosci(const TablicaPtr& zawartosc,
                                                std::optional<std::size_t> koniecFormularzy = std::nullopt);
  // What `zapis` holds fewer of than `plik`, one line per kind naming them; empty when it holds
  // as many of each. `otwarte`: what the set held as it was opened, so that what the user removed
  // since (a child the children's wizard took out, the records "Korekta" clears) is no loss the
  // save must ask about; what the reading itself did not take always is.
  static std::vector<std::string> Utracone(const Niezastapione& plik, const Niezastapione& zapis,
                                           const Niezastapione& otwarte);
  bool lWczytanyZStarszychLat = false;
  bool lDodatkoweSumatory = false;
  // The set was made by "Korekta" (a correction of a return filed): signing one of its returns
  // that still says it is an original asks first. Kept in the set file, linked set or not; a
  // file can only add the question, never take a signature's check away.
  bool lZKorekty = false;
  NaOsobe<DaneOsoby> aDaneOsobowe;
  Liczba nOpcjaWspolnegoRozliczania;
  // The answer as given and stored, whatever the mode; what applies is WychowujeSamotnieDzieci().
  bool lWychowujeSamotnieDzieci = false;
  bool lPitD = false;
  bool lPit2K = false;
  NaOsobe<bool> lPit28, lPit36, lPit36L, lPit37;
  NaOsobe<bool> lPit28ZQ, lPit36ZQ, lPit36LZQ;
  NaOsobe<int> nPit36PitB, nPit36LPitB, nPit36PitBR, nPit36LPitBR, nPit36PitMIT, nPit36LPitMIT, nPit36PitDS,
      nPit36LPitDS;
  NaOsobe<bool> lPit36PitZ, lPit36LPitZ;
  NaOsobe<int> nPit36PitO, nPit36LPitO, nPit37PitO, nPit28PitO;
  NaOsobe<bool> lPit36PitIP, lPit36LPitIP, lPitM;
  NaOsobe<int> nPit28Pit28B;
  NaOsobe<Liczba> nPit36Opcja;
  NaOsobe<bool> lPit38, lPit39;
  NaOsobe<int> nPitZG;
  NaOsobe<bool> lPit28OrdZU, lPit36OrdZU, lPit36LOrdZU, lPit37OrdZU, lPit38OrdZU, lPit39OrdZU, lDsf1OrdZU;
  NaOsobe<bool> lDsf1;
  // The set owns its form data; their addresses stay valid while they are in the list.
  std::vector<std::unique_ptr<FormularzDane>> aFormularzDane;
  std::vector<std::shared_ptr<EDeklaracjaZestawienia>> aEDeklaracje;
  NaOsobe<std::vector<WpisPit11>> aPit11;
  WierszeDzieci aDzieci;
  // The 7-element child-relief summary.
  Wartosc aDzieciUZ;
  bool lInicjalizacja = true;

 private:
  // The flag or counter that stands for an attached form, by code and main return.
  bool* flagaFormularza(int sklada, std::string_view kod, std::string_view zalacznikDo);
  int* licznikFormularza(int sklada, std::string_view kod, std::string_view zalacznikDo);
  bool usunZListy(const FormularzDane* fd);
  void UsunFormularz(const FormularzDane* fd, bool& flaga);
  void UsunFormularzZ(const FormularzDane* fd, int& licznik);
  bool czytajZawartosc(vivevodo::QVBinEksport& lista, const std::string& plik);
  // The value list of Eksportuj written to any list with Zapisz (see FormularzDane::EksportujDo);
  // without the forms' entries where `zPolami` is false.
  template <class Lista>
  void eksportujDo(Lista& lista, bool zPolami = true, std::size_t* koniecFormularzy = nullptr) const;
  // The main returns whose e-declarations the set builds, in building order.
  std::vector<FormularzDane*> zeznaniaZEDeklaracja() const;
  // The caps an earlier version kept in the set file (the section "@ Ograniczenia"): a group a
  // form, [filer, code, copy, main return, [position, sub-index, cap, ...]]. They are kept
  // aside to be compared with the opening's recompute, and cap nothing.
  void czytajOgraniczenia(const Wartosc& zapisane);
  // The sections after the forms, each read where it stands; the reason the set is refused, or ""
  // when it is read.
  std::string czytajSekcjePoFormularzach(vivevodo::QVBinEksport& lista,
                                         const std::function<void(const std::string&)>& naEDeklaracje);
  void sprawdzOgraniczeniaZPliku();
  struct OgraniczenieZPliku {
    std::optional<int> sklada;
    std::string kod;
    std::optional<int> nr;
    std::optional<std::string> zalacznikDo;
    int pozycja = 0, sub = 0;
    Liczba kwota;
  };
  std::vector<OgraniczenieZPliku> ograniczeniaZPliku_;
  // The entries of aUszkodzeniaImportu (by their place) that lose nothing: a section or an entry
  // read where it stands, a copy taken once, what the recompute gives again.
  std::vector<std::size_t> bezStratyOdczytu_;
  // Those that tell of no damage at all (a record the model read but keeps as stored).
  std::vector<std::size_t> uwagiOdczytu_;
  void uwagaBezStraty(std::string uwaga);
  bool przekazDoInnegoRoku(const std::string& plik);
  void obliczDzieci(WierszeDzieci& dzieci, Wartosc* uz);
  // The last split of the set's own children (aDzieci into aDzieciUZ): what it read beside
  // the rows, the rows as it left them, and the rows of the summary it wrote. The split reads
  // nothing else, and a row it left gives the same split again, so while all of it is as it
  // was the split is not worked out again: the opening asks for it on every run of a PIT/O.
  struct PodzialDzieci {
    int ileOsob = 0;
    bool osobno = false;
    NaOsobe<Liczba> limitPodatku, wpisane;
    NaOsobe<bool> ponadLimitem;
    WierszeDzieci wiersze;
    std::array<NaOsobe<Liczba>, 6> podsumowanie;  // rows 1, 3, 4 and 6 of aDzieciUZ
    // Whether the rows `dzieci` and the figures read beside them give this split: every item
    // of each row as the split left it (those it writes included, as a row another hand
    // changed is worked out again), and every figure it read.
    bool TenSam(int osob, bool zOsobna, const NaOsobe<Liczba>& limit, const NaOsobe<Liczba>& wpisaneTeraz,
                const NaOsobe<bool>& ponad, const WierszeDzieci& dzieci) const;
  };
  std::optional<PodzialDzieci> podzialDzieci_;
  // The return carrying each person's child relief (person 2's is the taxpayer's but where
  // spouses file separately).
  NaOsobe<std::string> zeznaniaUlgiNaDzieci() const;
  // The child relief the filed return `kod` of `osoba` gave, as its e-declaration holds it
  // (OfertaPitO::ZlozonaUlgaNaDzieci); no pointer where that return is not filed.
  const std::optional<UlgaNaDzieciZlozona>* zlozonaUlga(int osoba, const std::string& kod);
  // The child relief each person's PIT/O enters; `zPitO(p, offer)` is called for each person
  // whose return has a PIT/O.
  template <class ZPitO>
  NaOsobe<Liczba> wpisaneOdliczeniaDzieci(const NaOsobe<std::string>& zeznanie, ZPitO&& zPitO);
  // Of the persons the income limit concerns (`ograniczone`), those whose set is above it.
  NaOsobe<bool> osobyPonadLimitem(const NaOsobe<bool>& ograniczone);

  // " podatnika", " małżonka"; nothing in a set of one person.
  std::string KogoFormularz(int osoba) const;
  std::vector<std::string> brakiWydruku_;
  bool przerwanyWydruk_ = false;
  std::vector<std::string> wyslaneInne_;
  bool trybEksperta_ = false;
  bool jednoDzieckoPonadLimitem_ = false;
  NaOsobe<bool> osobyPonadLimitem_;  // of the set's children, as obliczDzieci left them
  bool limitBezDochodowMalzonka_ = false;  // the limit was in question, the spouse's return not held
  bool limitJednegoDziecka_ = false;       // the limit of the relief for one child was in question
  int sklada_ = 1;
  int pitDKogo_ = 1;
  int pitDGdzie_ = 1;
  NaOsobe<int> pitZGGdzie_;
  bool przekazano_ = false;
  // While the set is recomputed, forms detached by a calculation wait here until it ends.
  int obliczanie_ = 0;
  bool obliczonyBezZmian_ = false;  // computed and unchanged since (ObliczonyBezZmian)
  bool obliczanyZaChwile_ = false;  // ObliczWszystkoZEkranem: the pages hand their values over
  unsigned long long przekazania_ = 0;  // the hand-overs so far (PrzekazanieStron)
  NaOsobe<std::optional<KwotyUlgiNaDzieci>> kwotyPrzedEdycja_;          // PrzedEdycja
  std::string osobyPrzedEdycja_;                                         // PrzedEdycja: SugerowanaNazwa
  NaOsobe<std::optional<KwotyUlgiNaDzieci>> kwotyPrzedZmianaMalzonka_;  // KwotyPrzedZmianaMalzonka
  struct ZlozonaUlga {
    std::optional<std::string> dokument;  // the filed document last read
    std::optional<UlgaNaDzieciZlozona> ulga;
  };
  NaOsobe<ZlozonaUlga> zlozonaUlga_;  // zlozonaUlga
  PrzebiegObliczen przebieg_;
  unsigned long long przebiegi_ = 0;  // passes run so far: each new one gets the next number
  unsigned long long przeliczenia_ = 0;  // PrzeliczeniaCalosci
  // What a pass of the whole recompute reads and leaves to the next one: the set as Eksportuj
  // lists it but for the forms' entries, copied; for each form the count of its entries'
  // changes (FormularzDane::ZmianyWpisow) and, for a form whose entries do change, what each
  // entry changed held before (FormularzDane::ZapisujZmianyPrzebiegu), so that a form changed and
  // changed back is compared, not counted; the version of the list of forms (a form attached
  // and detached again in one pass is a change); and what the child relief keeps in the set
  // between its computations. A pass from a state to an equal one changed nothing, and the
  // next would start where it did.
  struct ObrazFormularza {
    const FormularzDane* fd = nullptr;
    unsigned long long zmiany = 0;
    std::shared_ptr<ZmianyWpisowPrzebiegu> przedZmiana;
  };
  // The set's own data: Eksportuj's list without the forms' entries, as one string of values
  // with their kinds, and the dates and objects it holds beside it.
  struct ObrazDanych {
    std::string ciag;
    Tablica inne;
    bool operator==(const ObrazDanych&) const = default;
  };
  ObrazDanych obrazDanych() const;
  struct StanPrzebiegu {
    ObrazDanych dane;
    std::vector<ObrazFormularza> formularze;
    unsigned long long wersjaListy = 0;
    std::array<bool, 3> ulgaNaDzieci{};
    NaOsobe<bool> osobyPonadLimitem;
  };
  // The state now, each form recording from now on what its entries hold before they change.
  StanPrzebiegu stanPrzebiegu();
  // Whether the set is as it was in `przed` (the forms record for it no more after it).
  bool bezZmian(const StanPrzebiegu& przed);
  // The forms' records of `stan` ended (each form back to the record it kept before).
  void bezObrazow(const StanPrzebiegu& stan);
  // ObliczWszystko; `odPierwszego` false where the first pass is known to change the set: the
  // state before it is not kept, and the earliest stop is after the second pass.
  FormularzZestawienie& obliczWszystko(int przebiegi, bool odPierwszego);
  // The forms by code, each group in list order, with the place in the list: ZnajdzFormularz
  // goes straight to the forms of one code and copy number. Made again on the first look-up
  // after the list changed (zmienionoListe, or a list of another length).
  struct Miejsce {
    std::size_t nr;
    FormularzDane* fd;
  };
  struct FormularzeKodu {
    std::vector<Miejsce> wszystkie;
    std::unordered_map<int, std::vector<Miejsce>> poNumerze;
    std::vector<Miejsce> bezNumeru;
  };
  const std::unordered_map<std::string, FormularzeKodu>& indeks() const;
  void zmienionoListe() {
    indeksAktualny_ = false;
    ++wersjaListy_;
    if (poZmianie) poZmianie();
  }
  mutable std::unordered_map<std::string, FormularzeKodu> indeks_;
  mutable std::size_t indeksDlugosc_ = 0;
  mutable bool indeksAktualny_ = false;
  // The whole-set order (KolejnoscObliczania) of the list as it was at change wersjaListy_
  // (counted by zmienionoListe); a pass holds its own reference, so a calculation that
  // changes the list mid-pass leaves the pass's order whole.
  std::shared_ptr<const std::vector<FormularzDane*>> kolejnosc() const;
  unsigned long long wersjaListy_ = 0;
  mutable std::shared_ptr<const std::vector<FormularzDane*>> kolejnosc_;
  mutable unsigned long long kolejnoscWersja_ = 0;
  std::vector<std::unique_ptr<FormularzDane>> usuniete_;
  // Positions stored for a form whose module declares none (not installed yet): kept and
  // written back as they were, so the set loses nothing of them.
  std::vector<std::pair<const FormularzDane*, Tablica>> zachowaneTriady_;
  // Form records that fill no form of the set (their code names no form of this version, or
  // the composition holds no form they fit), each as read (its five head values and its
  // triples, without the closing 0): the user is told of them each time the set is read, and
  // every save writes them back as they were, after the forms.
  std::vector<Tablica> zachowaneRekordy_;
  // A form just built takes back the kept record the reader would have given it (with the
  // damage it holds named), which then is no longer kept apart.
  void odzyskajRekord(FormularzDane& fd);
  friend class ZawartoscZestawienia;
};

}  // namespace qv
