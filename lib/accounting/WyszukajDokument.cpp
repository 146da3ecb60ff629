/*
 * Turns a document table's name into the name of a host browse class and runs the opener the host
 * registered for it.
 */
#include "lib/accounting/WyszukajDokument.h"

#include "lib/basics/ZmienneHosta.h"
#include "platform/core/Tekst.h"
#include "platform/tables/ObszaryRobocze.h"
#include "platform/ui/Komunikaty.h"

namespace vivevodo {

std::string WyszukajDokument::klasaPrzegladarki(std::string_view tabela) {
  // The runtime's plain equality: a longer name that begins with a listed one selects it too.
  if (qv::STARTSWITH(tabela, "WPISY")) return "PlanWpisow";
  if (qv::STARTSWITH(tabela, "DZIENNIK")) return "PlanDziennika";
  // Without a firm object the stock setting cannot be read, and the answer is PlanFaktur.
  if (qv::STARTSWITH(tabela, "OBROTYD"))
    return Host().oFirma && Host().oFirma->gospodarkaMagazynowa ? "PlanDokumentowMagazynu" : "PlanFaktur";
  return "";
}

void WyszukajDokument::pokaz(std::string_view tabela, int rekord) {
  std::string klasa = klasaPrzegladarki(tabela);
  if (klasa.empty()) return;
  // Remembered here and selected again at the end, so the caller keeps its work area whatever the
  // opener selects.
  int obszar = qv::WYBRANYOBSZAR();
  auto it = Host().Przegladarki.find(klasa);
  // An entry without a callable opener is reported like a missing one.
  if (it == Host().Przegladarki.end() || !it->second)
    qv::NIEPOWODZENIE("Przeglądanie dokumentów (" + klasa + ") nie jest dostępne w tym programie.");
  else
    it->second(rekord);
  qv::WYBIERZOBSZAR(obszar);
}

}  // namespace vivevodo
