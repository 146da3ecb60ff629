#pragma once
// The warehouse document an accounting document was booked from (WyszukajDokumentMagazynowy):
// found through the accounting document's number and shown in the host's list of warehouse
// documents (of invoices, for a firm without warehouse keeping); with several documents the
// user chooses one first.

#include <string>
#include <vector>

#include "lib/Eksport.h"
#include "lib/accounting/WyszukajDokument.h"
#include "lib/warehouse/DurazodMagazynu.h"
#include "platform/core/Data.h"
#include "platform/core/Hak.h"
#include "platform/core/Liczba.h"

namespace vivevodo {

// A row of the choice: the document's contractor, own number, invoice number, its date and value.
struct VIVEVODO_API WierszDokumentuMagazynowego {
  std::string kontrahent, numer, faktura;
  qv::Data dataFaktury;
  qv::Liczba wartosc;
};

class VIVEVODO_API WyszukajDokumentMagazynowy : public WyszukajDokument {
 public:
  using Odwolanie = DurazodMagazynu::Odwolanie;
  static constexpr const char* kTytulWyboru = "Wybierz dokument magazynowy";
  static constexpr const char* kBrak = "Nie można odnaleźć powiązanego dokumentu magazynowego.";

  WyszukajDokumentMagazynowy() = default;
  explicit WyszukajDokumentMagazynowy(std::vector<Odwolanie> odwolania) : odwolania_(std::move(odwolania)) {}

  // On the current accounting document (of DZIENNIK or WPISY): the warehouse documents its
  // NUMER_DOK denotes, of every symbol. None: a failure notice and false. One is shown at once;
  // several are offered for a choice.
  bool wyszukaj() override;
  // The choice window among the documents found (or given).
  void wybierz() override;
  const std::vector<Odwolanie>& odwolania() const { return odwolania_; }

  static std::vector<WierszDokumentuMagazynowego> wiersze(const std::vector<Odwolanie>& odwolania);
  using WyszukajDokument::pokaz;
  static void pokaz(const Odwolanie& o) { pokaz(o.tabela, o.rekord); }
  // The choice window, installed by the library's windows.
  static qv::Hak<void(std::vector<Odwolanie>)>& oknoWyboru();

 private:
  std::vector<Odwolanie> odwolania_;
};

}  // namespace vivevodo
