#pragma once
// The program's public state in one object: what the suite's code keeps as public variables
// (the program's name, the options, the folders, the accounting year, the open set, the open
// form...). One instance lives for the run; tests build it afresh with ResetujStan().

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/KontrolerDokumentu.h"
#include "app/OpcjeQV.h"
#include "app/PunktyWejscia.h"
#include "app/SilnikFormularzy.h"
#include "app/WersjaProgramu.h"
#include "app/Zestawienie.h"
#include "edecl/wysylka/PotwierdzenieUPO.h"
#include "platform/core/RokPodatkowy.h"

namespace qv {

class Okno;
class OstatniePliki;

// What the unattended print into the PDF file did, as the printing records it while
// WymusWydrukDoPlikuPDF is set: whether the job started, how many pages went into it, whether
// the file was written, and the reason when it was not.
struct WydrukDoPDF {
  bool rozpoczety = false;
  int stron = 0;
  bool zapisany = false;
  std::string blad;
};

// A sending record's receipt as the unattended print printed it: the verdict, and the receipt
// it was reached for.
struct OcenaUPOWydruku {
  std::string cUPO;
  WidokRekorduUPO widok;
};

struct StanProgramu {
  StanProgramu();

  // The application.
  std::string NazwaProgramu = QV_NAZWA_PROGRAMU;
  std::string WersjaAplikacji = QV_WERSJA_PROGRAMU;
  std::vector<std::string> aParametry;
  std::string cKatalogZDanymiFirmy;
  std::string WymusWydrukDoPlikuPDF;
  WydrukDoPDF wydrukPDF;
  // Each sending record whose receipt the unattended print printed, with the verdict printed:
  // what the print's end judges by again is not judged twice (EDeklaracjeDoOceny).
  std::map<const EDeklaracjaWysylka*, OcenaUPOWydruku> ocenyUPOWydruku;
  std::unique_ptr<OpcjeQV> Opcje;
  // The program-wide date picture, "dd" + s + "mm" + s + "yyyy" (s: Opcje->separatorDaty).
  std::string ObrazDaty = "dd.mm.yyyy";
  Okno* GOkno = nullptr;
  std::shared_ptr<KontrolerDokumentu> Serializator;
  std::shared_ptr<Zestawienie> oAktywneZestawienie;
  std::shared_ptr<OstatniePliki> ostatniePliki;
  PunktyWejscia punkty = PunktyWejscia::domyslne();
  StanFormularza formularz;

  // Names.
  std::vector<std::string> Miesiace;
  std::vector<std::string> KWARTALY;
  std::vector<std::string> POLOWY_ROKU;
  std::vector<std::string> LICZBY_RZYMSKIE;

  // Folders; an unset one has no value until it is derived.
  std::string KatalogProgramu;
  std::optional<std::string> KatalogBiura;
  std::optional<std::string> KatalogKorzenia;
  std::optional<std::string> KatalogRdzenia;
  std::optional<std::string> KatalogDanych;
  // The base of the derived folders: the user's data folder of the program (the program
  // folder itself is usually not writable on Linux).
  std::string KatalogDanychUzytkownika;
  bool BiuroNaLokalnejKopiiDanych = false;

  // Settings of the run.
  int MiesiacKsiegowy = 1;
  int RokKsiegowy = kRokPodatkowy;
  bool Ryczalt = false;
  bool WVat = true;
  std::vector<bool> aWVat;
  bool RejestryNVat = false;
  std::array<bool, 4> Vat_Kw{};
  std::array<bool, 4> Vat_UE_Kw{};
  std::array<bool, 4> Ryczalt_KW{};
  std::string cDomyslnyMagazyn;
  std::string cDomyslnyMagazynNazwa;
  int nDomyslnyMagazynTyp = 0;
  bool IgnorujOgraniczeniaDrukarki = false;

  // True when a set is open and initialised (a set still being set up counts as none).
  bool zestawOtwarty() const;
};

StanProgramu& Stan();
// A fresh state (options made anew); for tests and for the start of the program.
void ResetujStan();

}  // namespace qv
