/*
 * Carries the options between the public members and section [Opcje] of the options file. Each
 * load, save or otworzINI call builds a new PlikINI, so no file content is held between calls.
 * What lasts is nieczytelny_: a failed load sets it, and it blocks zapisz until a later load
 * succeeds.
 */
#include "platform/settings/OpcjeRdzenia.h"

#include "platform/settings/Katalogi.h"

namespace qv {

namespace {
constexpr const char* kSekcja = "Opcje";

bool dobrySeparator(const std::string& s) {
  if (s.size() != 1) return false;
  char c = s[0];
  // Leaves printable ASCII other than digits and the blank. The cast rejects bytes from 0x7f up
  // where char is unsigned; a letter such as "ą" already fails the size test, being two bytes in
  // UTF-8.
  return !(c >= '0' && c <= '9') && c != ' ' && c > ' ' && static_cast<unsigned char>(c) < 0x7f;
}
}  // namespace

std::filesystem::path OpcjeRdzenia::plik() const {
  return plik_.empty() ? KatalogKonfiguracjiProgramu() / "Opcje.ini" : plik_;
}

PlikINI OpcjeRdzenia::otworzINI() const {
  PlikINI ini(plik());
  ini.wczytaj();
  return ini;
}

bool OpcjeRdzenia::wczytaj() {
  PlikINI ini(plik());
  nieczytelny_ = !ini.wczytaj();
  if (nieczytelny_) return false;
  // The member's present value is the fallback, here and below, so a key absent from the file
  // leaves the member as it was, also on a second load.
  std::string sep = ini.czytaj(kSekcja, "separatorDaty", separatorDaty);
  if (dobrySeparator(sep)) separatorDaty = sep;
  UzywajSystemowegoKataloguPlikowTymczasowychDlaIndeksow = ini.czytajLogiczna(
      kSekcja, "UzywajSystemowegoKataloguPlikowTymczasowychDlaIndeksow",
      UzywajSystemowegoKataloguPlikowTymczasowychDlaIndeksow);
  // The key's spelling differs from the member's and must match the one in zapisz; changing it
  // would lose the setting in files already stored.
  sprawdzajPoprawnoscDokumentowXml =
      ini.czytajLogiczna(kSekcja, "spradzajPoprawnoscDokumentowXml", sprawdzajPoprawnoscDokumentowXml);
  darkMode = ini.czytajLogiczna(kSekcja, "darkMode", darkMode);
  KsiegowoscWprowadzanieDokumentowZmieniajKSeF = ini.czytajLogiczna(
      kSekcja, "KsiegowoscWprowadzanieDokumentowZmieniajKSeF", KsiegowoscWprowadzanieDokumentowZmieniajKSeF);
  AktualizacjaKursyZrodlo = ini.czytaj(kSekcja, "AktualizacjaKursyZrodlo", AktualizacjaKursyZrodlo);
  return true;
}

bool OpcjeRdzenia::zapisz(std::string* blad) {
  PlikINI ini(plik());
  // The file is read again before the values are set, so other sections and lines written since
  // the load survive.
  if (nieczytelny_ || !ini.wczytaj()) {
    if (blad) *blad = "Plik opcji " + plik().string() + " nie dał się odczytać; nie zostanie nadpisany.";
    return false;
  }
  ini.ustaw(kSekcja, "separatorDaty", separatorDaty);
  ini.ustawLogiczna(kSekcja, "UzywajSystemowegoKataloguPlikowTymczasowychDlaIndeksow",
                    UzywajSystemowegoKataloguPlikowTymczasowychDlaIndeksow);
  ini.ustawLogiczna(kSekcja, "spradzajPoprawnoscDokumentowXml", sprawdzajPoprawnoscDokumentowXml);
  ini.ustawLogiczna(kSekcja, "darkMode", darkMode);
  ini.ustawLogiczna(kSekcja, "KsiegowoscWprowadzanieDokumentowZmieniajKSeF",
                    KsiegowoscWprowadzanieDokumentowZmieniajKSeF);
  ini.ustaw(kSekcja, "AktualizacjaKursyZrodlo", AktualizacjaKursyZrodlo);
  return ini.zapisz(blad);
}

}  // namespace qv
