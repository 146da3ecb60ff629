#pragma once
// The XML catalog of a folder of schema files: it maps the addresses under which the
// schemas import one another (absolute http addresses of the tax authority's repository)
// to the local copies in the folder, whose names are the last path segment of the address.
//
// A folder may carry its catalog as the file "katalog.xml" (OASIS XML catalog, usable by
// xmllint as well); what it does not map is mapped from the folder's schemas when the folder
// is first used, so a schema added later still finds its local imports. While a schema is compiled, only what the catalog maps and files inside the
// schema's folder may be read: any other address is refused and reported, so compiling a
// schema never reaches the network.

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct _xmlSchema;

namespace qv {

class KatalogSchematow {
 public:
  static constexpr const char* kNazwaPliku = "katalog.xml";

  // (address, local file) for every absolute address that a schema of the folder imports,
  // includes or redefines and that a file of the folder answers; sorted by address.
  static std::vector<std::pair<std::string, std::filesystem::path>> odwzorowania(
      const std::filesystem::path& folder);
  // The mappings the folder's catalog file itself holds (none without the file).
  static std::vector<std::pair<std::string, std::filesystem::path>> odwzorowaniaPliku(
      const std::filesystem::path& folder);
  // The OASIS catalog of those mappings ("system" and "uri" entries), as text.
  static std::string tekstKatalogu(const std::filesystem::path& folder);

  // The compiled schema of a file, compiled once per file version and then shared. Null,
  // with the reasons in `bledy`, when it is missing or does not compile.
  static std::shared_ptr<_xmlSchema> skompiluj(const std::filesystem::path& schemat,
                                               std::vector<std::string>& bledy);
  // Whether this process already compiled the file (any version of it): checking against it
  // then costs less than anything else.
  static bool skompilowany(const std::filesystem::path& schemat);
};

}  // namespace qv
