/*
 * Walks a slash-separated path one name at a time, replacing the current set of elements with
 * their matching children; the single-element and text lookups both run the full walk and take its
 * first result.
 */
#include "platform/xml/WyborWezlow.h"

namespace qv {

std::vector<XmlElement> WybierzWezly(const XmlElement& od, std::string_view sciezka, bool nazwyLokalne) {
  std::vector<XmlElement> biezace;
  if (od.pusty()) return biezace;
  biezace.push_back(od);
  // Slashes only separate names, so a leading, doubled or trailing one changes nothing, and "" or
  // "/" gives back `od` itself.
  while (!sciezka.empty()) {
    if (sciezka.front() == '/') {
      sciezka.remove_prefix(1);
      continue;
    }
    std::size_t k = sciezka.find('/');
    std::string_view nazwa = sciezka.substr(0, k);
    sciezka = k == std::string_view::npos ? std::string_view() : sciezka.substr(k);
    std::vector<XmlElement> nastepne;
    for (const XmlElement& e : biezace)
      for (const XmlElement& d : e.GetChildList())
        if ((nazwyLokalne ? d.nazwaLokalna() : d.GetName()) == nazwa) nastepne.push_back(d);
    biezace = std::move(nastepne);
    if (biezace.empty()) break;
  }
  return biezace;
}

XmlElement WybierzWezel(const XmlElement& od, std::string_view sciezka, bool nazwyLokalne) {
  auto w = WybierzWezly(od, sciezka, nazwyLokalne);
  return w.empty() ? XmlElement() : w.front();
}

std::string WartoscWezla(const XmlElement& od, std::string_view sciezka, bool nazwyLokalne) {
  XmlElement e = WybierzWezel(od, sciezka, nazwyLokalne);
  return e.pusty() ? std::string() : e.GetValue();
}

}  // namespace qv
