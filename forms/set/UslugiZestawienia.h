#pragma once
// The services that the return set calls in other parts of the program, in one object the
// program fills at start-up and tests replace (USLUGI_ZESTAWIENIA(), Resetuj()). Each is a
// narrow seam: the set stays headless, and the window, printing, e-declaration and import
// sides plug in here. A hook (Hak) that is called while not installed is an internal fault;
// the program installs every one of them in its wiring.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/EDeklaracjaZestawienia.h"
#include "forms/set/TabeleZQ.h"
#include "platform/core/Hak.h"
#include "platform/core/Liczba.h"

namespace qv {

class FormularzZestawienie;

// One print job over form pages (FormularzWydruk): the set starts it, hands it to each form
// (FormularzDane::UruchomIDodajDoWydruku, which calls DrukujFormularz), lets the UPO printout
// start its pages in it and ends it.
class WydrukZestawienia : public ZadanieWydruku {
 public:
  // With true the printer chosen before is used and nothing is asked; false when not started.
  virtual bool Rozpocznij(bool pomijajDrukarke) = 0;
  // Starts the next sheet of the job; false when the printing library skips the page.
  virtual bool NastepnaStrona() = 0;
  virtual bool Zakoncz() = 0;
  // Abandons the started job: nothing is printed, no file is written (the user stopped it).
  virtual void Przerwij() = 0;
};

// The printing library (Drukarka) as far as printing the whole set uses it.
class DrukowanieZestawienia {
 public:
  virtual ~DrukowanieZestawienia() = default;
  // PROPONOWANANAZWAWYDRUKU.
  virtual void ProponujNazweWydruku(const std::string& nazwa) = 0;
  // WYBORDRUKARKI(false, true, nil, nil, true): false when the user cancelled. While a PDF
  // file is forced (below) it asks nothing: it sets the job up for that file.
  virtual bool WybierzDrukarke() = 0;
  // The PDF file the job is forced into (the public WymusWydrukDoPlikuPDF of the unattended
  // mode), or none for a normal print.
  virtual std::optional<std::string> WymusWydrukDoPlikuPDF() const = 0;
  // A new print object (FormularzWydruk), not started.
  virtual std::unique_ptr<WydrukZestawienia> NowyWydruk() = 0;
  // What the e-declaration window and its "Drukuj UPO" say of a filed return whose forms now
  // build another document than the one signed and sent (DokumentInnyNizZestaw of the sending
  // layer); "" where they build the same one. The set marks the change first
  // (OznaczZmienioneWyslane).
  virtual std::string InnyNizWyslany(const EDeklaracjaZestawienia& e) = 0;
  // WYDRUKUPOEDEKLARACJI: lays the UPO out on pages of the started job, calling
  // `nastepnaStrona` at the start of every page; `innyDokument` (InnyNizWyslany) is said on
  // the receipt's page, "" nothing.
  virtual void DrukujUPO(const WysylkaEDeklaracji& wysylka, const std::string& innyDokument,
                         const std::function<bool()>& nastepnaStrona) = 0;
};

// The import from the accounting product (Importowanie, subsystem 33).
class ImportZQ {
 public:
  virtual ~ImportZQ() = default;
  // Before anything is linked: why the company's folder and the tables the link reads (the
  // company's and the partners') cannot be used, with the import's own table check ("" when they
  // can); what the user should know of the partner's numbers the accounting product passed (a
  // PESEL or NIP that is not one) goes into `uwagi`.
  virtual std::string sprawdzPowiazanie(const std::string& katalog, const std::string& imie,
                                        const std::string& nazwisko, const std::string& nip, const std::string& pesel,
                                        std::vector<std::string>& uwagi) = 0;
  virtual int znajdzWspolnika(const std::string& katalog, const std::string& imie, const std::string& nazwisko,
                              const std::string& nip, const std::string& pesel) = 0;
  virtual void przygotujDlaKatalogu(const std::string& katalog) = 0;
  virtual bool wczytajDaneFirmy() = 0;
  // Each gives why nothing was imported (naming the table, the record and the field where the
  // company's files are at fault), "" when the import ran; it tells the user nothing itself.
  virtual std::string importujRyczaltWg(int kto, const std::string& katalog, int rekord, bool tylkoNajemPrywatny) = 0;
  // rodzaj 0: PIT-36, otherwise PIT-36L.
  virtual std::string importujKPIRWg(int kto, const std::string& katalog, int rekord, int rodzaj) = 0;
  // What the user should know of the imports that ran since the last call (data the company's
  // files lack, a partner's number that fails its check), each once.
  virtual std::vector<std::string> zabierzUwagi() = 0;
};

struct UslugiZestawienia {
  // KatalogProgramu: the folder of this program's executable, where the programs of other
  // years are looked for.
  std::filesystem::path katalogProgramu;
  // Starts a program with an argument list (never through a shell); false when it did not
  // start. Default: the platform's starter.
  std::function<bool(const std::filesystem::path& program, const std::vector<std::string>& argumenty)> uruchomProgram;
  // APPQUIT: asks the program to end as soon as control returns to its loop.
  Hak<void()> zakonczProgram{"USLUGI_ZESTAWIENIA.zakonczProgram"};

  // Serializator:WezNazwe, the name of the open set.
  Hak<std::string()> nazwaZestawienia{"USLUGI_ZESTAWIENIA.nazwaZestawienia"};
  // Serializator:stworzMenu: the forms tree rebuilt from the set's composition (after a PIT/D
  // moved to another return, a PIT/O copy was added, a correction justification attached).
  Hak<void()> odswiezDrzewo{"USLUGI_ZESTAWIENIA.odswiezDrzewo"};

  // The printing library. Not installed: printing the whole set tells the user it is not
  // available yet.
  std::shared_ptr<DrukowanieZestawienia> drukowanie;
  // The e-declaration model. Not installed: e-declarations are built through
  // FormularzDane::StworzEDeklaracje when its result implements EDeklaracjaZestawienia, and
  // stored ones are kept as their texts.
  std::shared_ptr<SerwisEDeklaracji> edeklaracje;

  // The import from the accounting product and its tables. Not installed: an internal fault
  // (the program installs the import, or one that tells the user it is not available yet).
  std::shared_ptr<ImportZQ> importZQ;
  std::shared_ptr<TabeleZQ> tabeleZQ;

  // OknoOczekiwania: shows the text while the returned object lives.
  Hak<std::shared_ptr<void>(const std::string& tekst)> oknoOczekiwania{"USLUGI_ZESTAWIENIA.oknoOczekiwania"};

  // Back to the defaults above.
  void Resetuj();
};

UslugiZestawienia& USLUGI_ZESTAWIENIA();


}  // namespace qv
