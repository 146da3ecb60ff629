#pragma once
// Exchange rates (Kursy): conversion between a currency and złoty with the currency's unit
// multiplier, the remark naming the rate applied, and the rate of a currency on a day. The
// look-up reads the rate table KURS, and while on-line updating is on it downloads the rate
// from a source (the central bank by default, KursyNBP; or the ECB, KursyEBC) on a worker
// thread behind a cancellable waiting window, storing central-bank rates in KURS. A day
// without a rate steps back one day at a time, at most seven days.
//
// "No rate" is never the rate 0: a conversion that needs a rate it does not have gives no
// value, and a look-up that finds none gives a result without a rate.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/Eksport.h"
#include "platform/core/Data.h"
#include "platform/core/Liczba.h"

namespace vivevodo {

class OknoPobierania;

// The result of a look-up: the rate (none when none was found), the number of the central
// bank's table it comes from ("" when none) and the day of the rate (or the last day tried).
struct VIVEVODO_API WynikKursu {
  std::optional<qv::Liczba> kurs;
  std::string tabela;
  qv::Data dzien;
  friend bool operator==(const WynikKursu&, const WynikKursu&) = default;
};

// What a source answers for one day.
struct VIVEVODO_API OdpowiedzZrodla {
  enum class Rodzaj {
    Blad,        // the download failed: the look-up reports it and stops
    BrakKursu,   // the reply has no rate for the currency and day: the look-up steps back
    Kurs,        // the rate, with the table number when the source gives one
    Anulowano,   // the user cancelled the download: the look-up ends
    JeszczeNie,  // the rate of the day is not published yet: the look-up ends without one
  };
  Rodzaj rodzaj = Rodzaj::Blad;
  qv::Liczba kurs;
  std::string tabela;
};

// The outcome of one download.
struct VIVEVODO_API WynikPobrania {
  enum class Rodzaj { Tekst, Blad, Anulowano, CzasMinal };
  Rodzaj rodzaj = Rodzaj::Blad;
  std::string tekst;  // the reply; "" also when the source found nothing for the day
};

// Where the sources are, how long a download may take and whether rates are updated: the
// suite's file Ustawienia.ini, sections [Kursy] and [Aktualizacja].
struct VIVEVODO_API UstawieniaKursow {
  std::string adresNBPApi = "https://api.nbp.pl";
  std::string adresNBPPliki = "https://static.nbp.pl";
  std::string adresNBPStrona = "https://www.nbp.pl";
  std::string adresEBC = "https://data-api.ecb.europa.eu/service/";
  std::chrono::milliseconds czasPolaczenia{std::chrono::seconds(10)};
  std::chrono::milliseconds czasPobierania{std::chrono::seconds(30)};
  bool aktualizuj = true;

  static UstawieniaKursow wczytaj();
};

class VIVEVODO_API Kursy : public std::enable_shared_from_this<Kursy> {
 public:
  virtual ~Kursy();

  // ---- conversions: amount in the currency to złoty and back
  static std::optional<qv::Liczba> przeliczBezZaokraglenia(const qv::Liczba& kwota, const qv::Liczba& kurs,
                                                          std::string_view kod);
  static std::optional<qv::Liczba> przelicz(const qv::Liczba& kwota, const qv::Liczba& kurs, std::string_view kod);
  static std::optional<qv::Liczba> przeliczCene(const qv::Liczba& kwota, const qv::Liczba& kurs, std::string_view kod);
  static std::optional<qv::Liczba> przeliczOdwrotnieBezZaokraglenia(const qv::Liczba& kwota, const qv::Liczba& kurs,
                                                                   std::string_view kod);
  static std::optional<qv::Liczba> przeliczOdwrotnie(const qv::Liczba& kwota, const qv::Liczba& kurs,
                                                     std::string_view kod);
  static std::optional<qv::Liczba> przeliczOdwrotnieCene(const qv::Liczba& kwota, const qv::Liczba& kurs,
                                                         std::string_view kod);
  // "Zastosowano kurs 1 USD = 4.1012 PLN (Tabela 001/A/NBP/2025 z dnia 02.01.2025)"
  static std::string zastosowanoKurs(const qv::Liczba& kurs, std::string_view kod, std::string_view tabela,
                                     const qv::Data& dzien);

  // ---- look-up
  static bool AktualizujZInternetu();
  // The rate of the currency on the day (today when empty), from `zrodlo` (the default source
  // when none), at most `proby` days tried.
  static WynikKursu pobierz(std::string_view kod, qv::Data dzien = {}, OknoPobierania* okno = nullptr, int proby = 30,
                            std::shared_ptr<Kursy> zrodlo = nullptr);
  // The default source of the process (a KursyNBP), made on first use.
  static std::shared_ptr<Kursy> oKursy();
  // Puts a fresh default source in force.
  static void initClass();

  // ---- a source
  virtual OdpowiedzZrodla Pobierz(std::string_view kod, const qv::Data& dzien, OknoPobierania* okno) = 0;
  const std::string& nazwa() const { return cNazwa; }
  // How many replies the download cache holds now.
  std::size_t wpisowCache() const { return aCache.size(); }

 protected:
  Kursy() = default;
  // One download, run on the worker thread: the reply, "" when the source has nothing for the
  // day, no value when the transfer failed.
  virtual std::optional<std::string> Url(const std::string& kod, const qv::Data& dzien, const std::string& xParam) = 0;
  // The download with the cache (day and parameter), the worker and the waiting window.
  WynikPobrania pobierzHTML(std::string_view kod, const qv::Data& dzien, OknoPobierania* okno,
                            const std::string& xParam = {}, bool cache = true);
  // A GET of the address with the settings' time-outs: the reply of a 2xx answer, "" for
  // 404 (the service has nothing for the day), no value for anything else. Worker thread.
  static std::optional<std::string> pobierzAdres(const std::string& adres);

  std::string cNazwa;

 private:
  struct WpisCache {
    qv::Data dzien;
    std::string parametr;
    std::string tekst;
  };
  std::vector<WpisCache> aCache;
};

}  // namespace vivevodo
