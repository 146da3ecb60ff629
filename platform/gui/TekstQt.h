#pragma once
// A widget's text as the program's headless code takes it: UTF-8.

#include <QString>
#include <string>

namespace qv {

// The text in UTF-8. A lone surrogate (half of a character, as another program may put on the
// clipboard) becomes U+FFFD rather than Qt's "?", which would pass for a character typed: the
// headless rules see bytes that were no text and refuse them (OdmowaBajtowNieTekstu).
std::string TekstUtf8(const QString& t);

}  // namespace qv
