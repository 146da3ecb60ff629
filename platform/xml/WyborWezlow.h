#pragma once
// Elements found by a path of names below a node (the core library's select and
// selectSingleNode): "/tabela_kursow/pozycja" from the document node, "/Platnosc/FormaPlatnosci"
// from an element. Each step takes the child elements of that name, in document order. With
// `nazwyLokalne` a step matches an element by its name without prefix, so the unprefixed paths
// of a service find its namespace-qualified elements.

#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/XmlElement.h"

namespace qv {

std::vector<XmlElement> WybierzWezly(const XmlElement& od, std::string_view sciezka, bool nazwyLokalne = false);
// The first of them, or no element.
XmlElement WybierzWezel(const XmlElement& od, std::string_view sciezka, bool nazwyLokalne = false);
// The text of the first of them; "" when there is none.
std::string WartoscWezla(const XmlElement& od, std::string_view sciezka, bool nazwyLokalne = false);

}  // namespace qv
