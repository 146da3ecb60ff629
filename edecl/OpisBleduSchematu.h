#pragma once
// What the schema check found, said to the user in Polish: libxml2 describes each problem in
// English with the element's namespace and the facet's name, which a taxpayer cannot act on.
// The kinds a return's document meets (too many digits, too long, not in the list, a
// pattern, a missing element, a value below the minimum...) become a sentence naming the
// form, the position ("poz. 77") and the value; a kind not recognised keeps libxml2's text.
// The raw text stays in the trace.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// One problem: `surowy` as the XML layer gives it ("wiersz 12: Element '{ns}P_77': ...").
// `pozycja`, when given, names the place of the element instead of its own name (the form's
// position that shows it, "poz. 1").
std::string OpisBleduSchematu(const std::string& surowy, const std::string& formularz,
                              const std::optional<std::string>& pozycja = std::nullopt);

// Where a problem lies: the form that holds it and the place of its element on that form.
struct MiejsceBleduSchematu {
  std::string formularz;
  std::optional<std::string> pozycja;
};

// Every problem, each element said once: libxml2 follows a facet's complaint with a second
// one about the same value ("is not a valid value of the atomic type"), which adds nothing.
std::vector<std::string> OpisyBledowSchematu(const std::vector<std::string>& surowe, const std::string& formularz);
// The same with each problem's place given by its index in `surowe` and the local name of the
// element it names ("" for none): an attachment's error named by the attachment, not by the
// document that holds it.
std::vector<std::string> OpisyBledowSchematu(
    const std::vector<std::string>& surowe,
    const std::function<MiejsceBleduSchematu(std::size_t, std::string_view)>& miejsce);

}  // namespace qv
