/*
 * Holds the one shared services object, kept as a part of the public state and given its defaults
 * when that part is made.
 */
#include "forms/set/UslugiZestawienia.h"

#include "forms/set/TabeleZQDBF.h"
#include "platform/core/StanPubliczny.h"
#include "platform/settings/UruchomProgram.h"

namespace qv {

void UslugiZestawienia::Resetuj() {
  *this = UslugiZestawienia();
  // The assignment above drops every installed hook and service, so these two defaults must be set
  // after it.
  uruchomProgram = [](const std::filesystem::path& program, const std::vector<std::string>& argumenty) {
    return UruchomProgram(program.string(), argumenty).has_value();
  };
  tabeleZQ = std::make_shared<TabeleZQDBF>();
}

namespace {
// The part of the public state: made with the defaults above.
struct UslugiZestawieniaStanu {
  UslugiZestawieniaStanu() { u.Resetuj(); }
  UslugiZestawienia u;
};
}  // namespace

UslugiZestawienia& USLUGI_ZESTAWIENIA() { return StanPubliczny::Instancja().Czesc<UslugiZestawieniaStanu>().u; }

}  // namespace qv
