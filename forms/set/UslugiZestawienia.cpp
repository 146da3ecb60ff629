#include "forms/set/UslugiZestawienia.h"

#include "forms/set/TabeleZQDBF.h"
#include "platform/settings/UruchomProgram.h"

namespace qv {

void UslugiZestawienia::Resetuj() {
  *this = UslugiZestawienia();
  uruchomProgram = [](const std::filesystem::path& program, const std::vector<std::string>& argumenty) {
    return UruchomProgram(program.string(), argumenty).has_value();
  };
  tabeleZQ = std::make_shared<TabeleZQDBF>();
}

UslugiZestawienia& USLUGI_ZESTAWIENIA() {
  static UslugiZestawienia uslugi = [] {
    UslugiZestawienia u;
    u.Resetuj();
    return u;
  }();
  return uslugi;
}

}  // namespace qv
