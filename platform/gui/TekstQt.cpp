/*
 * Converts well-formed text directly; otherwise rebuilds it first, keeping surrogate pairs and
 * replacing each lone half.
 */
#include "platform/gui/TekstQt.h"

namespace qv {

std::string TekstUtf8(const QString& t) {
  if (t.isValidUtf16()) return t.toStdString();
  QString w;
  w.reserve(t.size());
  for (qsizetype i = 0; i < t.size(); ++i) {
    const QChar c = t[i];
    if (c.isHighSurrogate() && i + 1 < t.size() && t[i + 1].isLowSurrogate()) {
      w += c;
      // The increment steps over the low half just copied.
      w += t[++i];
    } else {
      w += c.isSurrogate() ? QChar(QChar::ReplacementCharacter) : c;
    }
  }
  return w.toStdString();
}

}  // namespace qv
