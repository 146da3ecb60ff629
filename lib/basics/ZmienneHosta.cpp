/*
 * Gives access to the one host state kept in StanPubliczny, and supplies default options and the
 * default settings path while the host has set neither.
 */
#include "lib/basics/ZmienneHosta.h"

#include "platform/core/StanPubliczny.h"
#include "platform/settings/Katalogi.h"

namespace vivevodo {

const qv::OpcjeRdzenia& ZmienneHosta::opcje() const {
  static const qv::OpcjeRdzenia domyslne;
  return Opcje ? *Opcje : domyslne;
}

std::filesystem::path ZmienneHosta::ustawienia() const {
  return plikUstawien.empty() ? qv::KatalogKonfiguracjiProgramu() / "Ustawienia.ini" : plikUstawien;
}

ZmienneHosta& Host() { return qv::StanPubliczny::Instancja().Czesc<ZmienneHosta>(); }

}  // namespace vivevodo
