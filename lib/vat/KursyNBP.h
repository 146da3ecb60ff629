#pragma once
// The central bank's rates (KursyNBP), the default source of Kursy::pobierz: the average rate
// of one currency on one day, from the bank's web API (JSON or XML, one rate per request) or
// from its static files (a listing per year names each table's file; a table file holds every
// currency of one table on one day). The address root in use is the options' setting
// AktualizacjaKursyZrodlo when it is one of the three roots, else the web API's.
//
// Every rate answered is złoty for as many units as the currency's multiplier (Waluta), the
// unit of the table KURS: the web API quotes one unit, a static table its own count of units.

#include <mutex>

#include "lib/vat/Kursy.h"

namespace vivevodo {

class VIVEVODO_API KursyNBP : public Kursy {
 public:
  KursyNBP();
  static void INITCLASS();

  OdpowiedzZrodla Pobierz(std::string_view kod, const qv::Data& dzien, OknoPobierania* okno) override;

  // "A" or "B": the bank's table of the currency.
  static std::string tabelaWaluty(std::string_view kod);
  // The address root in use.
  std::string baseUrl() const;
  bool webApi() const;
  // How many yearly listings are kept.
  std::size_t listingow() const;

 protected:
  std::optional<std::string> Url(const std::string& kod, const qv::Data& dzien, const std::string& tabela) override;

 private:
  struct Listing {
    int rok = 0;
    std::string tabela;
    std::string ostatniDzien;  // yymmdd of the newest table listed
    qv::Data pobranoDnia;
    std::string pobranoGodzina;  // "hh"
    std::vector<std::string> linie;
  };
  // Read and written by the workers: guarded.
  mutable std::mutex mutexDirs_;
  std::vector<Listing> aDirs;
};

}  // namespace vivevodo
