#pragma once
// The program's folders on Linux and the one helper that turns the suite's backslash paths
// into real ones. The program folder is where the executable lies; what the program writes
// (data, reports, the core library's settings) lives under the user's XDG data folder, and
// the settings files under the user's XDG configuration folder.

#include <filesystem>
#include <string>
#include <string_view>

namespace qv {

// "C:\P\\Zazor\QV\" style text, as the suite's code joins folders by plain concatenation:
// every backslash becomes "/" and repeated separators collapse into one. A trailing
// separator stays, so that "P" + "\Dane\" keeps meaning a folder.
std::string SciezkaRzeczywista(std::string_view sciezka);
std::filesystem::path Sciezka(std::string_view sciezka);

// $XDG_CONFIG_HOME (else ~/.config) and $XDG_DATA_HOME (else ~/.local/share); a relative
// value is ignored, as the XDG rules say.
std::filesystem::path XdgKonfiguracja();
std::filesystem::path XdgDane();

// The program's own folders inside them ("yearender2025").
std::filesystem::path KatalogKonfiguracjiProgramu();
std::filesystem::path KatalogDanychProgramu();

// The folder of the running executable, with a trailing "/".
std::string KatalogPlikuWykonywalnego();

// The working directory with a trailing "/" (the suite's CURDIREX gives it without one and
// callers append a separator; doubled separators are accepted everywhere).
std::string CURDIREX();
// Changes the working directory to the folder named by the text; false when that fails.
bool ZmienKatalogRoboczy(std::string_view katalog);

bool IstniejeKatalog(std::string_view sciezka);
bool IstniejePlik(std::string_view sciezka);
// Creates the folder (and its parents); a folder that exists or cannot be made is passed over.
void UtworzKatalogPoCichu(std::string_view sciezka);

}  // namespace qv
