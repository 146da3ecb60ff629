#pragma once
// The loading indicator's picture: the program's name, its version and the word of loading on
// the indicator's background. Drawing text loads the font database and a font engine, which
// the start-up would otherwise pay before its first window; so the build draws the picture of
// the program's own name and version (ObrazLadowaniaNarzedzie) into the program, and only
// another name or version is drawn at run time.

#include <QImage>
#include <QString>

namespace qv {

inline constexpr int kSzerokoscObrazuLadowania = 380;
inline constexpr int kWysokoscObrazuLadowania = 130;

// Draws the picture (a QGuiApplication must exist), in the forms' font.
QImage RysujObrazLadowania(const QString& nazwa, const QString& wersja);

}  // namespace qv
