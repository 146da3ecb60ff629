#pragma once
// The document controller: the one owner of the open return set's file. It creates, opens,
// saves, closes and prints; decides whether the set differs from its file by reading the file
// back (there is no change flag); keeps the automatic files of a set linked to the accounting
// product; keeps the main window's title; rebuilds the forms tree; and switches the set's
// working modes.
//
// Headless: windows, dialogs and the form window are reached through OtoczenieSerializatora.
// Files are written whole and atomically (PlikZestawu), so a failed save never destroys the
// previous file and is never reported as a success.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "forms/set/BlokadaZestawu.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/SerializatorOtoczenie.h"
#include "lib/setfile/PlikZestawu.h"
#include "lib/setfile/QVZestawFormularzy.h"
#include "platform/core/RokPodatkowy.h"

namespace qv {

class FormularzZestawienie;
struct RaportImportuZQ;
class WidokDrzewa;

// A name the set was read with, or given (`nazwa`), says whose set it is and how they file: once
// `co` changes ("dotychczasowy sposób rozliczania", "dotychczasowe osoby") it names another set,
// and the set leaves it for its persons' names. The line, one sentence, a wizard's last page or
// the notice of an edit names that with; none for a set without a name of its own.
std::vector<std::string> LinieNazwyZestawuOdchodzacej(const std::string& nazwa, const std::string& co);

class Serializator {
 public:
  static constexpr const char* kNazwaDomyslna = "Zestawienie roczne " QV_ROK_PODATKOWY;

  explicit Serializator(OtoczenieSerializatora otoczenie = {});
  ~Serializator();
  Serializator(const Serializator&) = delete;
  Serializator& operator=(const Serializator&) = delete;

  OtoczenieSerializatora& otoczenie() { return otoczenie_; }

  // ----- The open set -----------------------------------------------------------------------
  // oAktywneZestawienie: the open set, or nullptr.
  FormularzZestawienie* zestawienie() const { return zestaw_.get(); }
  const std::shared_ptr<FormularzZestawienie>& zestawieniePtr() const { return zestaw_; }
  // Publishes a set as the open one; nullptr: none is open.
  void UstawZestawienie(std::shared_ptr<FormularzZestawienie> z);
  // The new-set wizard's set, made to its end, takes the place of the set open now, which is
  // closed without a question: "Nowy" asked about saving it before the wizard opened.
  void ZastapZestawienie(std::shared_ptr<FormularzZestawienie> z);

  // ----- The descriptor and the names --------------------------------------------------------
  vivevodo::QVZestawFormularzy& Dane() { return opis_; }
  const std::optional<std::string>& cPlik() const { return plik_; }
  const std::optional<std::string>& cPlikAutoZQ() const { return plikAutoZQ_; }
  Serializator& zmienNazwe(const std::string& nazwa);
  // The title: the descriptor's name while it names the set as it is (else the name the set's
  // persons give), its file, and the mark of changes not yet saved.
  Serializator& ustawNazwe();
  // The set changed since it was opened or saved (an edit, a wizard's change): the title names
  // the set as it is now and shows the mark until the set is saved.
  void Zmieniono();
  // An edit of a form's page changed a person's name: Zmieniono, and the set's own name, which
  // names other persons now, goes with a notice saying so.
  void ZmienionoOsoby();
  bool Zmieniony() const { return zmieniony_; }
  // The set the last opening read stands as the opening's whole recompute left it: nothing
  // changed it since (an edit, a wizard, a change of its company folder each end this). What is
  // typed into the form on screen and not yet handed over is not known here: only the
  // unattended print, which has no screen, takes the set as computed by it.
  bool PrzeliczonyPoOtwarciu() const { return obliczonyPoOtwarciu_; }
  std::string wezNazwe() const;
  // The name proposed by "Zapisz jako".
  std::string plik(const std::optional<std::string>& cPlik = std::nullopt) const;

  // ----- Document commands -------------------------------------------------------------------
  // Asks about saving the open set, as closing it does, and runs the new-set wizard. The open
  // set stays open, as it was and under its file, until the wizard is finished: the wizard
  // left without finishing returns to it.
  Serializator& Nowy();
  bool Otworz(const std::string& plik = {});
  bool Zapisz(const std::optional<std::string>& plik = std::nullopt, bool cicho = false);
  bool ZapiszJako(const std::optional<std::string>& plik = std::nullopt, bool cicho = false);
  // False only when the user cancelled, or when the save the user asked for failed: the set
  // then stays open as it was.
  bool Zamknij();
  Serializator& Drukuj();
  Serializator& otworzFormularze();

  // ----- Change test -------------------------------------------------------------------------
  bool saZmiany();
  bool saZmianyDlaPliku(const std::string& plik);

  // ----- Set linked to the accounting product -----------------------------------------------
  // The new linked set filled from the company's files; what the import has to say is told by
  // the next ZapiszZQ, once the automatic save has been made.
  bool StworzZQ(const std::string& uid = {}, const std::string& katalog = {}, const std::string& imie = {},
                const std::string& nazwisko = {}, const std::string& nip = {}, const std::string& pesel = {});
  bool ZapiszZQ(const std::string& kod = "000", const std::string& informacja = "Wersja robocza");
  // The company data folder given by the accounting product that started this run ("-f"),
  // told before the set it names is opened: the linked set opened next takes it, as the
  // start-up gives it, without a word about the folder its file named.
  Serializator& UstawKatalogZQUruchomienia(const std::string& katalog);
  Serializator& uaktualnijKatalogZQ(const std::string& katalog);
  static std::string ZQPodkatalogYearender();
  bool czyJestZQ() const;
  bool czyTylkoZQ() const;
  bool saZmianyZQ();

  // ----- Forms tree and switches -------------------------------------------------------------
  Serializator& stworzMenu();
  Serializator& usunMenu();
  bool AktywneMenu() const { return aktywneMenu_; }
  void wlacz(bool l = true);
  void przelaczPokazujInformacje();
  void przelaczTrybEksperta();
  void przelaczDodatkoweSumatory();
  void kopiujDaneAdresowe();

 private:
  // ustawNazwe without holding the name against the set: only right after nazwaWedlugZestawu.
  Serializator& ustawTytul();
  // `przyczyna`: why a write failed, as the user reads it.
  // `poZapisie`: run once the file is written, its text added to the save's notice.
  bool serializuj(const std::string& plik, bool cicho, bool automatyczny, std::string* przyczyna = nullptr,
                  const std::function<std::string()>& poZapisie = {});
  // The automatic copies the last ZapiszZQ wrote, as the save's notice says them ("" for none);
  // `obokZestawu`: written with the set's own file.
  std::string OpisKopiiZQ(bool obokZestawu = true) const;
  bool zapiszPlikiZQ(const std::string& kod, const std::string& informacja);
  // After a set was read: whether its link came with this run, else what the user is told of
  // the folder its file names.
  void powiedzOKataloguZQ(const std::string& plik);
  bool deserializuj(const std::string& plik);
  // The set as a save writes it; `koniecFormularzy` as Eksportuj gives it.
  vivevodo::StrukturaZestawu struktura(std::size_t* koniecFormularzy = nullptr) const;
  void zamknijFormularze();
  // Closing in two halves: the question whether to save the open set (false: the user
  // cancelled, or the save asked for failed), and the closing itself, which asks nothing. The
  // question says what happens to the set (closed now, or only once a new one is made).
  bool zapytajPrzedZamknieciem(
      const std::string& pytanie = "Czy przed zamknięciem zestawienia chcesz zapisać zmiany?");
  void zamknijBezPytania();
  bool saZmianyWzgledem(const std::string& plik, const vivevodo::QVZestawFormularzy& opis);
  std::string teraz() const;
  bool jestFormularz() const;
  void uruchomFormularzAktualny();
  // The set just opened holds returns its filing mode bars: said, and the change offered.
  void zaproponujZmianeSposobuRozliczenia();

  // The persons and the filing mode of the set, which a descriptor's name speaks of.
  std::string tozsamosc() const;
  // The descriptor's name forgotten where it no longer names the set (tozsamosc).
  void nazwaWedlugZestawu();

  OtoczenieSerializatora otoczenie_;
  std::shared_ptr<FormularzZestawienie> zestaw_;
  bool zmieniony_ = false;
  // What the set was when its descriptor's name was read or given (tozsamosc): the name
  // describes that set, not one whose persons or filing mode changed since.
  std::string nazwaOpisuje_;
  vivevodo::QVZestawFormularzy opis_;
  std::optional<std::string> plik_;
  std::optional<std::string> plikAutoZQ_;
  // The moment stored in the automatic files by their last write: the set in memory keeps its
  // own, so the change test against the automatic file compares with this one.
  std::optional<std::string> dataModyfikacjiZQ_;
  // The file an older set (only its personal data taken) was read from: saving over it asks
  // with a warning of its own.
  std::optional<std::string> plikStarszegoZestawu_;
  // What the linked set's import has still to tell (StworzZQ).
  std::shared_ptr<RaportImportuZQ> raportZQ_;
  bool aktywneMenu_ = false;
  // The set the last opening read was recomputed whole right after
  // (FormularzZestawienie::ObliczPoOtwarciu) and has not changed since (PrzeliczonyPoOtwarciu).
  bool obliczonyPoOtwarciu_ = false;
  // The file the opening read, as it read it, until the opening has compared the set with it
  // (zmieniony_): that comparison takes it as read, not read and decoded a second time.
  std::optional<std::pair<std::string, vivevodo::StrukturaZestawu>> przeczytany_;
  // Where the open linked set's company data folder came from. A folder this run linked (a set
  // created by the accounting product's start, the folder of "-f") takes the automatic files
  // without a question; one named only by the file the set was read from was told when it was
  // opened, is asked about before anything is written there, and is never created.
  enum class ZgodaZQ { Uruchomienie, Zapytac, Udzielona, Odmowiona };
  ZgodaZQ zgodaZQ_ = ZgodaZQ::Uruchomienie;
  std::optional<std::string> katalogZQUruchomienia_;
  std::vector<std::filesystem::path> zapisaneKopieZQ_;
  // What the program's own record said of those copies (not recorded, and why; entries that went
  // at its limit): said with them.
  std::vector<std::string> uwagiKopiiZQ_;
  // An automatic file opened through a link (the file, or its folder as named, is one): not
  // where it lies, so not the set's automatic file. Nothing is written through it or beside it:
  // the set's first save asks where it goes. `opis` is the descriptor as the file holds it, for
  // the change test.
  struct OtwartyPrzezDowiazanie {
    std::string plik;
    vivevodo::QVZestawFormularzy opis;
  };
  std::optional<OtwartyPrzezDowiazanie> przezDowiazanie_;
  // Two windows on one file: the record that this window has the set's file open, and the file
  // as this window last read or wrote it (a save over a file changed since asks first).
  std::unique_ptr<BlokadaZestawu> blokada_;
  std::optional<StanPlikuNaDysku> stanPliku_;
  // What can never be made again in the set's own file as this window last read or wrote it
  // (the file then in the state stanPliku_ holds): a save over that file, unchanged on disk since,
  // counts the file's by this instead of reading it back.
  std::optional<FormularzZestawienie::Niezastapione> niezastapioneWPliku_;
  // The file the open set was read from with damage, its bytes as read and the copy its first
  // save over it writes beside it (named when it was opened).
  struct KopiaOdczytu {
    std::string plik;
    std::string kopia;
    std::string bajty;
  };
  std::optional<KopiaOdczytu> kopiaOdczytu_;
  // What the user agreed a save may write fewer of than the file it replaces (sorted): the
  // automatic copies of the same save are not asked about again.
  std::vector<std::string> zgodaNaUtrate_;
  // What can never be made again that the open set held as it was opened (nothing for a set made
  // here): what the user removed since is the user's act, not a loss a save asks about.
  FormularzZestawienie::Niezastapione otwarte_;
  // Counts otwarte_ and niezastapioneWPliku_ once the opening has set the mark, before the
  // content read is let go.
  void policzNiezastapionePoOtwarciu();
};

}  // namespace qv
