#pragma once
// The accounting product's contractors (Kontrahent), table KLIENT, keyed by the short name
// NAZWA_SKR: the getters of one field or a fixed combination of fields in display form, read
// from the caller's current record when it is the contractor's own and may answer, else from
// KLIENT through a one-contractor query cache; the three special contractors; the contractor
// data record moved between records and objects; copying a contractor's data into a document.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/Eksport.h"
#include "platform/core/Wartosc.h"
#include "platform/core/XUnit.h"

namespace vivevodo {

// Full name, street line, postal code, town, tax-number prefix, tax number, country, internal
// identifier.
using DaneKontrahenta = std::array<std::string, 8>;

// An object of the host that gives and takes a contractor's data record.
class VIVEVODO_API ObiektDanychKontrahenta {
 public:
  virtual ~ObiektDanychKontrahenta() = default;
  virtual DaneKontrahenta pobierzDaneKontrahenta() = 0;
  virtual void ustawDaneKontrahenta(const DaneKontrahenta& dane) = 0;
};

// One address block of a contractor.
struct VIVEVODO_API AdresKontrahenta {
  std::string nazwa, adres, kod, miejscowosc, kraj, identyfikatorWewnetrzny;
};

class VIVEVODO_API Kontrahent {
 public:
  using Skr = std::optional<std::string>;

  AdresKontrahenta pola;
  void init() { pola = {}; }

  // ---- the special contractors (the host's short names; an empty one is no contractor)
  static bool czyIncydentalny(std::string_view nazwaSkr);
  static bool czyAnonimowy(std::string_view nazwaSkr);
  static bool czyBrak(std::string_view nazwaSkr);

  // ---- the data record
  static DaneKontrahenta pusteDane();
  // From the object, or from the current record when none is given.
  static DaneKontrahenta kopiuj(ObiektDanychKontrahenta* zrodlo = nullptr);
  // Into the object, or into the current record (locked by the caller) when none is given.
  static void wklej(const DaneKontrahenta& dane, ObiektDanychKontrahenta* cel = nullptr);
  // The contractor's data from KLIENT; an empty record when KLIENT does not hold it.
  static DaneKontrahenta kopiujZKartoteki(std::string_view nazwaSkr);
  // Copies the contractor's data from KLIENT into the current record (locked by the caller):
  // names, address, country, internal identifier, and the tax number when asked (by default
  // for the incidental contractor). Writes nothing when KLIENT does not hold the contractor.
  // False when nothing was written.
  static bool wstawDane(Skr nazwaSkr = std::nullopt, std::optional<bool> kopiujNip = std::nullopt);

  // ---- getters: a short name not given is the loaded contractor's, else the current
  // record's NAZWA_SKR; `zTabeli` forces the read from KLIENT; `zeZnakami` keeps "#" marks.
  static std::string NIPnazwaIAdres(Skr s = std::nullopt, bool zTabeli = false, bool zeZnakami = false);
  static std::string nazwaIAdres(Skr s = std::nullopt, bool zTabeli = false, bool zeZnakami = false);
  static std::string nazwa(Skr s = std::nullopt, bool zTabeli = false, bool zeZnakami = false);
  static std::string iln(Skr s = std::nullopt);
  static std::string dln(Skr s = std::nullopt);
  static std::string nazwaSkrocona(Skr s = std::nullopt);
  static std::string nazwaPelna(Skr s = std::nullopt, bool zTabeli = false, bool zeZnakami = false);
  static std::string nazwaMozliwieKrotka(Skr s = std::nullopt, bool zTabeli = false, bool zeZnakami = false);
  static std::string adres(Skr s = std::nullopt, bool zTabeli = false);
  static std::string ulica(Skr s = std::nullopt, bool zTabeli = false);
  static std::string kodIMiejscowosc(Skr s = std::nullopt, bool zTabeli = false);
  static std::string kod(Skr s = std::nullopt, bool zTabeli = false);
  static std::string miejscowosc(Skr s = std::nullopt, bool zTabeli = false);
  static std::string kraj(Skr s = std::nullopt, bool zTabeli = false);
  static std::string identyfikatorWewnetrzny(Skr s = std::nullopt, bool zTabeli = false);
  static std::string nip(Skr s = std::nullopt, bool zTabeli = false);
  static std::string nipBezKodu(Skr s = std::nullopt, bool zTabeli = false);
  static std::string nipKod(Skr s = std::nullopt, bool zTabeli = false);
  static std::string pesel(Skr s = std::nullopt, bool zTabeli = false);
  static std::string telefon(Skr s = std::nullopt, bool zTabeli = false);
  static std::string email(Skr s = std::nullopt, bool zTabeli = false);
  static bool powiazany(Skr s = std::nullopt);

  // ---- the query cache: one KLIENT query serves every read of the loaded contractor
  static void wczytaj(std::string_view nazwaSkr);
  static void zakoncz();

  // The display form of a full name: "#" marks become blanks, "&hash;" a "#".
  static std::string usunHashe(std::string_view nazwaPelna);
  // The tables that name a contractor: all, those with the short name only, those that also
  // copy its name, address and tax number.
  static std::vector<std::string> tabele();
  static std::vector<std::string> tabeleTylkoNazwaSkr();
  static std::vector<std::string> tabeleNieTylkoNazwaSkr();

  // ---- search, short-name change, document subjects
  // Every record that names the old contractor, in every dependent table of every year,
  // moves to the new short name; the copies of its data are emptied (`wyczysc`) or, where
  // empty, filled from the old contractor. Nothing happens when the names are equal; the
  // change stops (false) at a record that cannot be written.
  static bool zmienNaSpecjalnego(std::string_view stara, std::string_view nowa, bool wyczysc,
                                 bool pokazPostep = true);
  // The address block the current record uses (main, correspondence or other).
  static Kontrahent odczytaj();
  // The short name, as KLIENT stores it, of the contractor with the location number, tax
  // number, e-mail or full name; "" when none.
  static std::string znajdz(std::string_view nip, std::string_view nazwaPelna, std::string_view email,
                            std::string_view iln);
  static bool czySprawdzacCzyCzynnyPodatnikVAT(Skr s = std::nullopt);
  // GRUPA_VAT and JST of the contractor (25 blanks when none), kept per company; with
  // `zapomnij` the entry is dropped and nothing is given.
  static std::optional<std::string> grupaVAT(Skr s = std::nullopt, bool zapomnij = false);
  static std::optional<std::string> jednostkaSamorzaduTerytorialnego(Skr s = std::nullopt, bool zapomnij = false);
  using Wart = std::optional<qv::Wartosc>;
  static void skopiujPodmiotyDoDokumentuMagazynowego(const qv::Wartosc& rok, const qv::Wartosc& symbol,
                                                     const qv::Wartosc& miesiac, const qv::Wartosc& numer,
                                                     const qv::Wartosc& doRoku, const qv::Wartosc& doSymbolu,
                                                     const qv::Wartosc& doMiesiaca, const qv::Wartosc& doNumeru);
  static void wstawPodmiotyDoDokumentuMagazynowego(Wart nazwaSkr = std::nullopt, Wart rok = std::nullopt,
                                                   Wart symbol = std::nullopt, Wart miesiac = std::nullopt,
                                                   Wart numer = std::nullopt);

  // ---- address and short-name rules (texts only)
  static std::string zbudujAdres(std::string_view ulica = "", std::string_view nrDomu = "",
                                 std::string_view nrLokalu = "", std::string_view kod = "",
                                 std::string_view miejscowosc = "", std::string_view kraj = "");
  // {street, house number, flat number}
  static std::array<std::string, 3> parsujAdres(std::string_view linia);
  static std::string uproscNazweSkrocona(std::string_view nazwa);

 private:
  friend class KontrahentOdczyt;
  static bool XqlOpen(std::string_view nazwaSkr);
  static void XqlClose();
  static bool mozePobrac(std::initializer_list<const char*> pola);
  static bool jestPole(std::initializer_list<const char*> pola);
};

class VIVEVODO_API KontrahentXUnit : public qv::XUnit {
 public:
  std::string nazwa() const override { return "KontrahentXUnit"; }
  std::vector<Metoda> metody() override;
  bool parsujAdres();
  bool uproscNazweSkrocona();
};

}  // namespace vivevodo
