#include "forms/set/UslugiZestawienia.h"

#ifdef QV_SET_URUCHAMIANIE
#include "platform/settings/UruchomProgram.h"
#endif
#ifdef QV_SET_TABELE_DBF
#include "forms/set/TabeleZQDBF.h"
#endif

namespace qv {

void UslugiZestawienia::Resetuj() {
  *this = UslugiZestawienia();
#ifdef QV_SET_URUCHAMIANIE
  uruchomProgram = [](const std::filesystem::path& program, const std::vector<std::string>& argumenty) {
    return UruchomProgram(program.string(), argumenty).has_value();
  };
#endif
#ifdef QV_SET_TABELE_DBF
  tabeleZQ = std::make_shared<TabeleZQDBF>();
#endif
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
