#include "platform/tables/KontekstZbioru.h"

#include "platform/tables/ObszaryRobocze.h"
#include "platform/tables/PrzestrzenRobocza.h"

namespace qv {

bool KontekstZbioru::otworz(std::string_view tabela) {
  int przed = WYBRANYOBSZAR();
  int n = OTWORZZBIOR(tabela);
  if (n < 0) return false;
  otwarte_.push_back({n, tabele::Przestrzen().obszary.at(n).id, przed});
  return true;
}

void KontekstZbioru::zamknij() {
  if (otwarte_.empty()) return;
  Otwarty o = otwarte_.back();
  otwarte_.pop_back();
  auto& p = tabele::Przestrzen();
  // A table closed meanwhile by someone else is not this context's any more, even when its
  // number has been given to another table since.
  if (!p.obszar(o.obszar, o.id)) return;
  p.zamknij(o.obszar);
  p.wybrany = p.obszary.count(o.wybranyPrzed) ? o.wybranyPrzed : 0;
}

void KontekstZbioru::zamknijWszystkie() {
  while (!otwarte_.empty()) zamknij();
}

void KontekstWatku::zamknijWszystkie() { ZAMKNIJWSZYSTKIE(); }

KontekstWatku KONTEKSTZBIORU() { return {}; }

}  // namespace qv
