#pragma once
// What the schema check found, said to the user in Polish: libxml2 describes each problem in
// English with the element's namespace and the facet's name, which a taxpayer cannot act on.
// The kinds a return's document meets (too many digits, too long, not in the list, a
// pattern, a missing element, a value below the minimum...) become a sentence naming the
// form, the position ("poz. 77") and the value; a kind not recognised keeps libxml2's text.
// The raw text stays in the trace.

#include <string>
#include <vector>

namespace qv {

// One problem: `surowy` as the XML layer gives it ("wiersz 12: Element '{ns}P_77': ...").
std::string OpisBleduSchematu(const std::string& surowy, const std::string& formularz);

// Every problem, each element said once: libxml2 follows a facet's complaint with a second
// one about the same value ("is not a valid value of the atomic type"), which adds nothing.
std::vector<std::string> OpisyBledowSchematu(const std::vector<std::string>& surowe, const std::string& formularz);

}  // namespace qv
