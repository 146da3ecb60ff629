#pragma once
// Whether an accounting document was entered already: one instance per examined document
// (a row of DZIENNIK or WPISY) searches its year and the year before, in both tables, by KSeF
// reference or by the criteria the firm's settings switch on (DUPL_* of oUstawieniaFirmy).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/Eksport.h"
#include "platform/core/Data.h"
#include "platform/core/Liczba.h"

namespace vivevodo {

class VIVEVODO_API SprawdzDuplikat {
 public:
  struct Identyfikator {
    int rok = 0;
    std::string tabela;
    int rekord = 0;
    std::string uid;
    friend bool operator==(const Identyfikator&, const Identyfikator&) = default;
  };

  SprawdzDuplikat();

  // From the current row; an absent year is RokKsiegowy, table DZIENNIK, record the current.
  SprawdzDuplikat& uzpelnijZDB(std::optional<int> rok = std::nullopt, std::string_view tabela = "DZIENNIK",
                               std::optional<int> rekord = std::nullopt);
  // The descriptions of the duplicates found (at most ten, then "i więcej...").
  const std::vector<std::string>& sprawdz();
  static Identyfikator identyfikatorDuplikatu(int rok, std::string tabela, int rekord, std::string uid) {
    return {rok, std::move(tabela), rekord, std::move(uid)};
  }

  int nRok;
  std::string cTabela;
  int nRekord = 0;
  std::string cUID;
  std::string cNumerDokumentu;
  std::string cNumerKSeF;
  qv::Data dDataDokumentu;
  std::string cKontrahent;
  std::string cKontrahentNazwaPelna;
  std::string cNIP;
  std::string cNIPKod;
  qv::Liczba nRazem;
  std::vector<std::string> aPowtorzony;
  std::vector<Identyfikator> aDuplikaty;

 private:
  void sprawdzWRokuITabeli(int rok, const std::string& tabela);
  void petla(int rok, const std::string& tabela, bool zapytanie, bool kryteria);
  bool tenSamDokument() const;
  bool dodajPowtorzony(int rok, const std::string& tabela, int rekord, const std::string& uid);
  int rokHosta_ = 0;  // RokKsiegowy while the check runs
};

}  // namespace vivevodo
