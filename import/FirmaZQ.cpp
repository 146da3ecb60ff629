/*
 * Finds the accounting product's companies on disk and turns a chosen one into the shared
 * library's current company. The path of the main program file leads to the program folder, its
 * settings file decides which data folder is scanned, and a folder holding the year table counts
 * as a company. CzytajFirmeZQ then reads the chosen folder's settings into a DaneFirmyZQ without
 * touching shared state. UstawFirmeBiezaca takes that result and writes it into the process-wide
 * host variables, so it has to run after a successful read and before library code that depends on
 * the company.
 */
#include "import/FirmaZQ.h"

#include <algorithm>
#include <system_error>

#include "import/PolaTabeli.h"
#include "import/SprawdzenieTabel.h"
#include "lib/basics/ZmienneHosta.h"
#include "platform/core/Tekst.h"
#include "platform/settings/PlikINI.h"
#include "platform/settings/Rejestr.h"
#include "platform/tables/KontekstDanych.h"
#include "platform/tables/TabelaDBF.h"

namespace qv::import {

namespace fs = std::filesystem;

namespace {

// Both the name shown for the basic company and the mark by which UporzadkujFirmy recognises it,
// so the two uses must keep the same text.
constexpr const char* kPodstawowa = "Firma podstawowa";
constexpr const char* kKluczDeinstalacji = R"(SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Abacor)";
constexpr const char* kKluczOpcji = R"(SOFTWARE\Velmora\Abacor)";

// Folds only A to Z; other bytes, including those of Polish letters, stay as they are, so names
// differing in the case of such a letter do not match.
std::string MaleAscii(std::string_view t) {
  std::string w(t);
  for (char& c : w)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return w;
}

// The entry of the folder of that name, letter case ignored (the product's folders come from
// a file system that does not tell case apart).
std::optional<fs::path> Wpis(const fs::path& katalog, std::string_view nazwa) {
  std::error_code ec;
  // An exact match wins before the folder is scanned, so the scan matters only where the file
  // system tells case apart.
  if (fs::exists(katalog / nazwa, ec)) return katalog / nazwa;
  if (!fs::is_directory(katalog, ec)) return std::nullopt;
  const std::string szukana = MaleAscii(nazwa);
  for (const auto& w : fs::directory_iterator(katalog, ec))
    if (MaleAscii(w.path().filename().string()) == szukana) return w.path();
  return std::nullopt;
}

}  // namespace

bool sprawdzKatalogFirmy(const fs::path& katalog) {
  // File system errors go into ec instead of being thrown; an unreadable folder simply counts as
  // no company folder.
  std::error_code ec;
  if (!fs::is_directory(katalog, ec)) return false;
  auto tabele = Wpis(katalog, "Tabele");
  if (!tabele || !fs::is_directory(*tabele, ec)) return false;
  auto rok = Wpis(*tabele, "Rok.dbf");
  return rok && fs::is_regular_file(*rok, ec);
}

std::string ZNORMALIZOWANYKATALOG(std::string_view katalog) {
  // Slashes are turned first so that doubled ones are also caught by the next step:
  // "C:/Dane//Firma/" becomes "c:\dane\firma". The result is meant for comparing, not for opening
  // files.
  std::string t = Zamien(MaleAscii(katalog), "/", "\\");
  t = Zamien(t, "\\\\", "\\");
  while (!t.empty() && t.back() == '\\') t.pop_back();
  return t;
}

std::string KatalogProgramuZPliku(std::string_view plik) {
  auto p = plik.find_last_of("/\\");
  // The separator is kept: "C:\Abacor\Zq.exe" gives "C:\Abacor\".
  return p == std::string_view::npos ? std::string() : std::string(plik.substr(0, p + 1));
}

std::vector<FirmaNaLiscie> wyluskajFirmy(std::string_view plikProgramu, std::vector<std::string>* przeszukane) {
  // Line ends are removed before trimming, so a path taken from a text with a trailing line break
  // still works.
  const std::string plik(Obetnij(UsunZnak(UsunZnak(plikProgramu, '\r'), '\n')));
  const std::string program = KatalogProgramuZPliku(plik);
  // Relative to the current folder when the file was named without any folder.
  const fs::path katalogProgramu = program.empty() ? fs::path(".") : fs::path(program);
  fs::path dane = katalogProgramu / "Biuro";
  bool lokalnaKopia = false;
  if (auto ini = Wpis(katalogProgramu, "Zazor"))
    if (auto b = Wpis(*ini, "Biuro"))
      if (auto u = Wpis(*b, "Ustawienia"))
        if (auto p = Wpis(*u, "Ustawienia.ini")) {
          PlikINI ustawienia(*p);
          if (ustawienia.wczytaj()) {
            const std::string zdalny = ustawienia.czytaj("Inne", "ZdalnyKatalogDanych", "");
            // The remote folder needs both the switch, spelled exactly "tak", and a non-empty
            // path; otherwise "Biuro" stays.
            if (ustawienia.czytaj("Inne", "UzywajZdalnegoKatalogu", "") == "tak" && !zdalny.empty())
              dane = fs::path(zdalny);
            lokalnaKopia = ustawienia.czytaj("Inne", "PracujNaLokalnejKopiiDanych", "") == "tak";
          }
        }
  std::vector<FirmaNaLiscie> firmy;
  // Placed after the settings are read so that the local copy overrides a remote folder when both
  // are switched on.
  if (lokalnaKopia) dane = katalogProgramu / "BiuroLokalne";
  // Filled whether or not companies are found, and it names the data folder finally chosen.
  if (przeszukane) *przeszukane = {(katalogProgramu / "Dane").string(), dane.string()};
  if (sprawdzKatalogFirmy(katalogProgramu / "Dane")) firmy.push_back({kPodstawowa, (katalogProgramu / "Dane").string()});
  std::error_code ec;
  std::vector<std::string> nazwy;
  // A data folder that does not exist yields no entries here, leaving at most the basic company.
  for (const auto& w : fs::directory_iterator(dane, ec)) nazwy.push_back(w.path().filename().string());
  // Listing order is the file system's; sorted so the list does not change from run to run.
  std::sort(nazwy.begin(), nazwy.end());
  for (const auto& n : nazwy)
    if (sprawdzKatalogFirmy(dane / n)) firmy.push_back({n, (dane / n).string()});
  return firmy;
}

void UporzadkujFirmy(std::vector<FirmaNaLiscie>& firmy) {
  // Stable, so companies with equal names keep their order: a data subfolder also called "Firma
  // podstawowa" stays behind the real basic company that wyluskajFirmy put first.
  std::stable_sort(firmy.begin(), firmy.end(), [](const FirmaNaLiscie& a, const FirmaNaLiscie& b) {
    const bool pa = a.nazwa == kPodstawowa, pb = b.nazwa == kPodstawowa;
    if (pa != pb) return pa;
    return a.nazwa < b.nazwa;
  });
}

// Both sides are normalised, so case, slash direction and a trailing separator do not matter. The
// answer is 1 even for an empty list, so the caller must check that there is an item to select.
int WybranaFirma(const std::vector<FirmaNaLiscie>& firmy, std::string_view katalog) {
  if (katalog.empty()) return 1;
  const std::string szukany = ZNORMALIZOWANYKATALOG(katalog);
  for (std::size_t i = 0; i < firmy.size(); ++i)
    if (ZNORMALIZOWANYKATALOG(firmy[i].katalog) == szukany) return static_cast<int>(i) + 1;
  return 1;
}

bool Abacor::jestZainstalowana() {
  return QUERYREGISTRY(HKEY_LOCAL_MACHINE, kKluczDeinstalacji, "DisplayName") == "Abacor";
}

std::string Abacor::katalogProgramu() {
  const std::string polecenie = QUERYREGISTRY(HKEY_LOCAL_MACHINE, kKluczDeinstalacji, "UninstallString");
  auto p = polecenie.find_last_of('\\');
  if (p == std::string::npos || p < 1) return {};
  return std::string(Obetnij(std::string_view(polecenie).substr(1, p)));
}

std::string Abacor::pobierzOpcje(std::string_view nazwa) { return QUERYREGISTRY(HKEY_LOCAL_MACHINE, kKluczOpcji, nazwa); }

std::string Abacor::wersja() { return pobierzOpcje("Wersja"); }

std::string PoczatkowyPlikProgramu(std::string_view katalogProgramu) {
  // The registry folder already ends with a backslash, so joining gives a doubled one before the
  // file name, which is reduced to one here.
  auto zPlikiem = [](std::string_view katalog) { return Zamien(std::string(katalog) + "\\Zq.exe", "\\\\Zq.exe", "\\Zq.exe"); };
  std::error_code ec;
  if (!katalogProgramu.empty() && fs::exists(fs::path(katalogProgramu) / "Zq.exe", ec))
    return (fs::path(katalogProgramu) / "Zq.exe").string();
  // Only a file that is there: a folder the registry names for another system is no proposal.
  if (Abacor::jestZainstalowana()) {
    const std::string plik = zPlikiem(Abacor::katalogProgramu());
    if (fs::is_regular_file(fs::path(plik), ec)) return plik;
  }
  return {};
}

std::optional<DaneFirmyZQ> CzytajFirmeZQ(const fs::path& katalogFirmy, std::string* blad) {
  KontekstDanych k;
  // The root must be set before the year folder is asked for, as the table is looked up beneath
  // it.
  k.katalogKorzenia = katalogFirmy;
  auto plik = k.znajdzTabele((k.katalogRoku(kRokImportu) / "FIRMA").string());
  if (!plik) {
    if (blad) *blad = "brak tabeli FIRMA roku " + std::to_string(kRokImportu);
    return std::nullopt;
  }
  auto t = TabelaDBF::otworz(*plik, blad);
  if (!t) return std::nullopt;
  // The settings are read from record 1 alone, so a table without records cannot describe a
  // company.
  if (t->liczbaRekordow() < 1) {
    if (blad) *blad = "tabela FIRMA nie ma rekordu";
    return std::nullopt;
  }
  // A flag or name that cannot be read is no "no": the company's kind decides what is imported.
  if (auto b = UszkodzenieTabeli(*t, {"NAZWA", "NAZWAPELNA", "NIP", "FORMA"})) {
    if (blad) *blad = *b;
    return std::nullopt;
  }
  DaneFirmyZQ f;
  f.nazwaPelna = TekstPola(*t, 1, "NAZWAPELNA");
  // The short name stands in when the full one is blank, so later steps that write the company
  // name have one if either field is filled.
  if (f.nazwaPelna.empty()) f.nazwaPelna = TekstPola(*t, 1, "NAZWA");
  f.nip = TekstPola(*t, 1, "NIP");
  // Upper case, because the import compares this code with capital letters such as "P".
  f.formaPrawnaZnormalizowana = WielkieLitery(TekstPola(*t, 1, "FORMA"));
  f.ryczalt = LogicznePola(*t, 1, "RYCZALT");
  f.ryczaltNajem = LogicznePola(*t, 1, "RYCZALT_N");
  f.pkpir = LogicznePola(*t, 1, "PKPIR");
  f.kartaPodatkowa = LogicznePola(*t, 1, "KARTA");
  // Index q from 0 maps to fields RYCZALT_K1 to RYCZALT_K4, so q = 2 reads RYCZALT_K3, the third
  // quarter.
  for (int q = 0; q < 4; ++q) f.ryczaltKW[q] = LogicznePola(*t, 1, ("RYCZALT_K" + std::to_string(q + 1)).c_str());
  // Untrimmed: the place of a character is its month.
  const int iz = t->indeksPola("ZAWIESZONA");
  const std::string zawieszona = iz >= 0 ? t->czytaj(1, iz).jakoTekst() : std::string();
  // Index 0 is January: "FFT" marks only March as suspended. Months beyond the end of a shorter
  // text stay not suspended, and only a capital T counts.
  for (std::size_t m = 0; m < 12 && m < zawieszona.size(); ++m) f.zawieszona[m] = zawieszona[m] == 'T';
  f.kpirWgDatyDokumentu = LogicznePola(*t, 1, "KPIR_DATAD");
  // A table without this field leaves the count at its default of 0.
  if (int i = t->indeksPola("IL_WSPOLN"); i >= 0) f.iloscWspolnikow = static_cast<int>(t->czytaj(1, i).jakoLiczba().naInt64());
  return f;
}

// Overwrites the previously current company. The full name, the legal form and the quarterly
// lump-sum flags are not passed on; code needing them must use the DaneFirmyZQ itself.
void UstawFirmeBiezaca(const fs::path& katalogFirmy, const DaneFirmyZQ& firma) {
  auto& dh = DaneHosta();
  dh.katalogKorzenia = katalogFirmy;
  dh.katalogDanych = dh.katalogRoku(kRokImportu);
  dh.rokKsiegowy = kRokImportu;
  auto& h = vivevodo::Host();
  // Starts from a fresh object so that no field of the previous company survives in one that is
  // not assigned below.
  h.oFirma = vivevodo::FirmaHosta{};
  h.oFirma->nip = firma.nip;
  h.oFirma->ryczalt = firma.ryczalt;
  h.oFirma->pkpir = firma.pkpir;
  h.oFirma->kartaPodatkowa = firma.kartaPodatkowa;
  h.oFirma->IloscWspolnikow = firma.iloscWspolnikow;
  h.oFirma->ewidencjaPrzychoduNaPotrzebyNajmuPrywatnego = firma.ryczaltNajem;
  h.oFirma->ZAWIESZONA = firma.zawieszona;
  h.oFirma->KPiRwedlugDatyDokumentu = firma.kpirWgDatyDokumentu;
  h.oUstawieniaFirmy = vivevodo::UstawieniaFirmy{};
  // Without it the library's rate look-up answers nine zeros for every lump-sum company.
  h.Ryczalt = firma.ryczalt;
}

}  // namespace qv::import
