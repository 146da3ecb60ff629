#pragma once
// The font of the printed forms. The forms are laid out for Arial; Liberation Sans has the
// same metrics and is what every surface of ours draws with. It is loaded from its file, not
// looked up among the system's fonts, so that a machine without it fails loudly instead of
// quietly drawing the forms in some other font.

#include <filesystem>
#include <string>

namespace qv {

// Loads the font once (a QGuiApplication must exist) and gives its family name. Throws
// std::runtime_error when the font file is missing or unreadable. The folder may be set
// with QV_KATALOG_CZCIONEK; otherwise Debian's fonts-liberation2 folder is used.
const std::string& RodzinaCzcionkiFormularzy();

// Loads a font file into the application and gives its family; throws std::runtime_error
// when the file is missing or is not a font. RodzinaCzcionkiFormularzy uses it.
std::string WczytajCzcionke(const std::filesystem::path& plik);

// For a process that draws in no font but the forms' own (the unattended print): gives fontconfig
// an empty configuration, of no font folders and no rules, so that the first text reads none of
// the system's configuration files and each size of the font is matched against no rules.
// Nothing when FONTCONFIG_FILE is set (the caller's configuration is kept). To be called before
// the first font is used; gives whether it set it.
bool TylkoCzcionkaFormularzy();

// The average character width of Arial (its OS/2 xAvgCharWidth, 904 of 2048 units per em):
// a font asked for with an average width w is scaled horizontally by w / (em * this).
inline constexpr double kSredniaSzerokoscZnaku = 904.0 / 2048.0;

}  // namespace qv
