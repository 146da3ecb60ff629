#pragma once
// The settlement functions of the accounting data (DurazodRozliczenia): for the record on
// which the caller stands (a book record of DZIENNIK or WPISY, a warehouse or sales document
// of OBROTYD) the amount to settle, its VAT part, what has been paid and what is still due,
// in złoty or in the record's own currency; the same summed over a whole document and over
// the corrections of an invoice; the payment calendars; the payments of ZAPLATK kept in step
// with the paid amounts of the documents; payment terms, delays and the settlement columns of
// browses.
//
// A record's kind is told by its fields: one with WARTOSC_F is a warehouse document, any
// other a book record. A conversion that needs a rate the record does not have raises a
// run-time error: a foreign-currency amount is never taken as złoty. A payment whose amount
// cannot be converted (no rate of its own and none of the document in its currency) is left
// out of every sum and reported.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/Eksport.h"
#include "platform/core/Data.h"
#include "platform/core/Liczba.h"
#include "platform/core/Wartosc.h"

namespace vivevodo {

// One row of a payment calendar: one open document.
struct VIVEVODO_API WierszTerminarza {
  int rok = 0;
  qv::Wartosc numer;  // NUMER_DOK, or the warehouse document's FAKTURA
  qv::Wartosc nazwaSkr, nazwaPel, adres, kod, miasto, nipKod, nip;
  qv::Data data;
  qv::Liczba wartosc;  // to settle, złoty
  qv::Liczba vat;
  qv::Wartosc formaPlatnosci;
  qv::Data termin;
  qv::Liczba zaplacono;  // złoty
  std::string uwagi;
  qv::Wartosc notatki;
  qv::Wartosc typTransakcji;
  int typRozliczenia = 0;
  qv::Wartosc waluta;
  qv::Liczba wartoscWWalucie, zaplaconoWWalucie, doZaplatyWWalucie;
  int rekordowWpisy = 0, rekordowDziennik = 0, rekordowObrotyd = 0;
  std::string przedstawiciel;
};

using Terminarz = std::vector<WierszTerminarza>;

// The background colour of a settlement row (red, green, blue).
struct VIVEVODO_API KolorRozliczenia {
  int r = 0, g = 0, b = 0;
  friend bool operator==(const KolorRozliczenia&, const KolorRozliczenia&) = default;
};

class VIVEVODO_API DurazodRozliczenia {
 public:
  // ---- the current record
  static qv::Liczba wartoscRozrachunku(bool wWalucie = false);
  static qv::Liczba wartoscRozrachunkuWWalucie() { return wartoscRozrachunku(true); }
  static qv::Liczba vatRozrachunku(bool wWalucie = false);
  // Without a day: as the record holds it. With a day: the payments of the record's document
  // in the year up to that day, in złoty.
  static qv::Liczba zaplacono(bool wWalucie = false, const qv::Data& doDnia = {}, std::optional<int> rok = std::nullopt);
  static qv::Liczba zaplaconoWWalucie() { return zaplacono(true); }
  static qv::Liczba doZaplaty();
  static qv::Liczba doZaplatyWWalucie();
  static bool niedoplata(const qv::Data& doDnia = {}, std::optional<int> rok = std::nullopt);
  static bool nadplata(const qv::Data& doDnia = {}, std::optional<int> rok = std::nullopt);
  static bool rozliczony(const qv::Data& doDnia = {}, std::optional<int> rok = std::nullopt);
  static bool nieRozliczony(const qv::Data& doDnia = {}, std::optional<int> rok = std::nullopt);
  // Adds the amount to the record's paid amount under its lock; the part left over (0).
  static qv::Liczba nadplataDlaDokumentu(const qv::Liczba& kwota);

  // ---- a whole book document (key: short name, number, date, year)
  static qv::Liczba doZaplatyDokument(const qv::Wartosc& nazwaSkr, const qv::Wartosc& numerDok, const qv::Data& data,
                                      int rok);
  static qv::Liczba wartoscRozrachunkuDokumentu(const qv::Wartosc& nazwaSkr, const qv::Wartosc& numerDok,
                                                const qv::Data& data, int rok, std::string* waluta = nullptr);
  static qv::Liczba wartoscRozrachunkuDokumentuWWalucie(const qv::Wartosc& nazwaSkr, const qv::Wartosc& numerDok,
                                                        const qv::Data& data, int rok);
  static qv::Liczba wartoscRozrachunkuDokumentuTylkoZaksiegowana(const qv::Wartosc& nazwaSkr,
                                                                 const qv::Wartosc& numerDok, const qv::Data& data,
                                                                 int rok, std::string* waluta = nullptr);
  static qv::Liczba wartoscRozrachunkuDokumentuTylkoZaksiegowanaWWalucie(const qv::Wartosc& nazwaSkr,
                                                                         const qv::Wartosc& numerDok,
                                                                         const qv::Data& data, int rok);
  // {net, gross} in the document's currency.
  static std::pair<qv::Liczba, qv::Liczba> wartoscNettoBruttoDokumentuWWalucie(const qv::Wartosc& nazwaSkr,
                                                                               const qv::Wartosc& numerDok,
                                                                               const qv::Data& data, int rok);
  static std::string walutaDokumentu(const qv::Wartosc& nazwaSkr, const qv::Wartosc& numerDok, const qv::Data& data,
                                     int rok);
  // The document's payments: in złoty, and in the document's currency.
  static qv::Liczba zaplaconoZaDokument(const qv::Wartosc& nazwaSkr, const qv::Wartosc& numerDok, const qv::Data& data,
                                        int rok);
  static qv::Liczba zaplaconoZaDokumentWWalucie(const qv::Wartosc& nazwaSkr, const qv::Wartosc& numerDok,
                                                const qv::Data& data, int rok);

  // ---- a warehouse document (key: year, symbol, month, number)
  static qv::Liczba wartoscRozrachunkuDokumentuMagazynowego(const qv::Wartosc& rok, const qv::Wartosc& symbol,
                                                            const qv::Wartosc& miesiac, const qv::Wartosc& numer);
  // The corrected invoice and its corrections issued before the given correction (earlier
  // invoice date; on the same day, a smaller key), whatever order they are stored in.
  static qv::Liczba wartoscRozrachunkuZPoprzednichFaktur(const qv::Wartosc& rok, const qv::Wartosc& symbol,
                                                         const qv::Wartosc& miesiac, const qv::Wartosc& numer);
  static qv::Liczba zaplaconoZPoprzednichFaktur(const qv::Wartosc& rok, const qv::Wartosc& symbol,
                                                const qv::Wartosc& miesiac, const qv::Wartosc& numer);

  // ---- payment calendars
  static std::vector<int> wybierzLataDoPrzygotowania(std::optional<int> rok = std::nullopt);
  static Terminarz przygotujTerminarzZobowiazanWPamieci(const qv::Wartosc& kontrahent = {}, const qv::Data& data = {});
  static Terminarz przygotujTerminarzNaleznosciWPamieci(const qv::Wartosc& kontrahent = {}, const qv::Data& data = {},
                                                        std::string_view rodzaj = "");
  static std::string PrzedstawicielHandlowy(const qv::Wartosc& kontrahent);
  static bool uwzglednijWTerminarzuZobowiazan(const qv::Data& data, std::optional<int> rok);
  static bool uwzglednijWTerminarzuNaleznosci(const qv::Data& data, std::optional<int> rok,
                                              std::string_view rodzaj = "");
  // Merges a row into the calendar (same key: amounts added), and removes the paid rows.
  static void dodajDoTerminarza(Terminarz& terminarz, const WierszTerminarza& wiersz);
  static void usunZerowe(Terminarz& terminarz);

  // ---- payments
  static qv::Data ustalDateZaplatyWedlugDokumentu(std::optional<qv::Data> data = std::nullopt,
                                                  std::optional<qv::Data> dataDostawy = std::nullopt,
                                                  std::optional<int> rejestr = std::nullopt);
  // Records the current book record's paid amount as one payment; false (with a notice) when
  // it could not be written.
  static bool wprowadzZaplateDoDokumentu(std::optional<int> rok = std::nullopt);
  static void usunZaplateDoDokumentu(std::optional<int> rok = std::nullopt);
  static void aktualizujZaplacono(const qv::Wartosc& nazwaSkr, const qv::Wartosc& numerDok, const qv::Data& data,
                                  int rok);
  static qv::Liczba aktualizujZaplaconoDlaDokumentu(const qv::Liczba& kwota);
  static void aktualizujZaplaconoWszystkichDokumentow();

  // ---- terms, delays, columns
  static qv::Data obliczTerminZaplaty(const qv::Data& od, std::string_view formaPlatnosci);
  static qv::Data obliczTerminZaplaty(const qv::Data& od, int metoda, int termin);
  static qv::Data dataZaplaty(const qv::Wartosc& nazwaSkr, const qv::Wartosc& numerDok, const qv::Data& data, int rok);
  static int opoznienie(const qv::Wartosc& nazwaSkr, const qv::Wartosc& numerDok, const qv::Data& data, int rok);
  static int typRozliczeniaDokumentu(const qv::Wartosc& nazwaSkr, const qv::Wartosc& numerDok, const qv::Data& data,
                                     int rok);
  static std::string walutaKonta(std::string_view konto);
  static std::optional<KolorRozliczenia> colorBlock();
};

// The value block of a computed settlement column of a browse, evaluated on the browsed
// table's current record. A name that is neither a settlement column nor a plain field name
// has no block: the column is refused, never evaluated as expression text.
using BlokKolumny = std::function<qv::Wartosc()>;
VIVEVODO_API std::optional<BlokKolumny> BlokPolaR(std::string_view kolumna, std::string_view typ = "C");

}  // namespace vivevodo
