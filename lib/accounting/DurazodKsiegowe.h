#pragma once
// The accounting documents of a small firm as they stand in the document tables of the
// accounting product (DZIENNIK: posted, WPISY: entered), and the suite's other tables with the
// same fields. Every record operation reads the current record of the selected table; the
// caller selects and positions it. The class keeps one piece of state, the stamp of the last
// change of documents, in the library's public state.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lib/Eksport.h"
#include "lib/warehouse/DurazodMagazynu.h"
#include "platform/core/Data.h"
#include "platform/core/Liczba.h"
#include "platform/core/Wartosc.h"

namespace vivevodo {

// Opens a query on the book document (DZIENNIK, else WPISY; with a date, that day's only):
// true when one opened, which then stands on its first record until the caller's XQLCLOSE.
VIVEVODO_API bool XQLDOKUMENTKSIEGOWY(const qv::Wartosc& rok, const qv::Wartosc& nazwaSkr, const qv::Wartosc& numerDok,
                                      const qv::Data& data = {});

// The arguments of UWAGI; each one given replaces what the record holds.
struct VIVEVODO_API ArgumentyUwag {
  std::optional<std::string> uwagi;
  std::optional<std::string> waluta;
  std::optional<qv::Liczba> kurs;
  std::optional<std::string> tabela;
  std::optional<qv::Data> tabelaData;
};

// The host's booking context: the year object a caller may hand to the booking dates.
struct VIVEVODO_API KontekstKsiegowania {
  int Rok = 0;
};
using Kontekst = std::optional<KontekstKsiegowania>;

// The arguments of the book values: the column (stored column number, or stored rate number in
// the lump-sum register; absent or 0: the whole document), the three leave-out flags of the net
// total (without deduction, not subject to VAT, exempt) and whether column 16 stays out.
struct VIVEVODO_API ArgumentyWartosci {
  std::optional<int> kolumna;
  bool bezOdliczenia = false;
  bool niePodlega = false;
  bool zwolnione = false;
  bool pomin16 = true;
};

// The image shown beside a document; the host maps each to its picture.
enum class IkonaDokumentu { KsefSpinacz, Ksef, KsefOffline, Spinacz, Brak };

class VIVEVODO_API DurazodKsiegowe {
 public:
  // ---- keys, numbers and the cash method
  static std::string KluczDokumentu(std::string_view numer);
  static std::string KluczDowoduWewnetrznego(int miesiac, int numer);
  static std::string KluczNotyKsiegowej(int miesiac, int numer);
  // An absent year is RokKsiegowy, an absent month or number the record's MIESIAC or NUMER.
  static std::string pelenNumerDowoduWewnetrznego(std::optional<int> rok = std::nullopt,
                                                  std::optional<int> miesiac = std::nullopt,
                                                  std::optional<int> numer = std::nullopt, bool zPrefiksem = false);
  static std::string pelenNumerNotyKsiegowej(std::optional<int> rok = std::nullopt,
                                             std::optional<int> miesiac = std::nullopt,
                                             std::optional<int> numer = std::nullopt);
  static bool MoznaZastosowacKasowyPIT();
  // Without a date (or an empty one) the record's FAKTURA_MP.
  static bool MetodaKasowa(const qv::Data& data = {});
  static bool MetodaKasowaNaPodstawieRozrachunkow(const qv::Data& data);

  // ---- dates
  static qv::Data dataZdarzeniaGospodarczego(const Kontekst& k = std::nullopt);
  static qv::Data dataUzyskaniaPrzychodu(const Kontekst& k = std::nullopt);
  static qv::Data dataSprzedazy();
  // No value when the document is outside the VAT sales register and not forced.
  static std::optional<qv::Data> dataSprzedazyDlaEwidencjiSprzedazyVAT(bool wymus = false);
  static std::string dataSprzedazyDlaIndeksowania(bool wymus = false);
  static qv::Data dataOtrzymania();
  static qv::Data dataWplywu();
  static std::optional<qv::Data> dataOtrzymaniaDlaEwidencjiSprzedazyVAT();
  static qv::Data dataObowiazkuPodatkowego();
  static bool uwzgledniajWEwidencjiVATSprzedazy();
  static bool krajOpodatkowaniaPozaPolska(std::optional<int> typFakt = std::nullopt,
                                          std::optional<int> rejestr = std::nullopt);
  // The stamp of the last change of documents: date in the host's format, a blank, hh:mm:ss.
  static std::string dataOstatniejModyfikacji();
  static void zmianaWDokumentachKsiegowych(std::string_view tabela = {});
  static void migracjaWpisu() {}

  // ---- booking period and booking date
  static qv::Data dataKsiegowania(const Kontekst& k = std::nullopt);
  static int dzienKsiegowania(const Kontekst& k = std::nullopt);
  static int miesiacKsiegowania(const Kontekst& k = std::nullopt);
  static int rokKsiegowania(const Kontekst& k = std::nullopt);
  static qv::Data dataKsiegowaniaWprowadzona(const Kontekst& k = std::nullopt);

  // ---- book columns (the two optional arguments of the host's book kind are not used by it)
  static int kolumnaKsiazki(int zapisana);
  static int kolumnaKsiazkiDoBd(int kolumna);
  static int kolumnaKsiazkiBd2Pole(int zapisana);
  static int kolumnaKsiazkiPole2Bd(int pozycja);

  // ---- book values and the lump sum
  static qv::Liczba wartoscKsiegowa(const ArgumentyWartosci& a = {});
  static qv::Liczba wartoscKsiegowaCalkowita(const ArgumentyWartosci& a = {});
  static qv::Liczba bazaWartosciKolumnCala(bool bezOdliczenia = false, bool niePodlega = false, bool zwolnione = false);
  static bool ryczalt();
  static bool ewidencjaPrzychoduNaPotrzebyNajmuPrywatnego();

  // ---- remarks
  // The remarks of the current book record, with the remark of the rate of a foreign-currency
  // record (unless the company switches it off) and the name of the partner whose PESEL the
  // record carries.
  static std::string UWAGI(const ArgumentyUwag& a = {});

  // ---- VAT correction periods, year revenue, the return to the book
  static bool korektaVIIDO();
  static int korektaVIIDOrok();
  static int korektaVIIDOmiesiac();
  static bool korektaVIUDO();
  static int korektaVIUDOrok();
  static int korektaVIUDOkwartal();
  // No value (after a failure notice) when the year has no data or no FIRMA row, or the host
  // has not registered the class that computes it.
  static std::optional<qv::Liczba> przychodRoku(int rok, bool opcja1 = true, bool opcja2 = true);
  static qv::Data DataPowrotuNaPKPiR();

  // ---- closed and suspended periods
  static bool dotyczyOkresuZamknietego();
  static bool dotyczyOkresuZawieszonego();

  // ---- bad-debt relief
  static bool ulgaNaZleDlugi();
  static qv::Liczba wartoscZobowiazanIWierzytelnosciZmniejszajacychPodstawe();
  static qv::Liczba wartoscZobowiazanIWierzytelnosciZwiekszajacychPodstawe();
  static bool ulgaNaZleDlugiWRyczalcie();
  static qv::Liczba wartoscZobowiazanIWierzytelnosciZmniejszajacychPrzychod();
  static qv::Liczba wartoscZobowiazanIWierzytelnosciZwiekszajacychPrzychod();

  // ---- editing and deleting documents, warehouse posting state
  // A warehouse document linked to an accounting document: its table and record number, as the
  // warehouse look-up answers it.
  using DokumentMagazynowy = DurazodMagazynu::Odwolanie;
  static void wyczyscPytaniaUsuwaniaWieluDokumentowKsiegowych();
  // The table is DZIENNIK or WPISY; the year RokKsiegowy when absent.
  static void edytujDokumentKsiegowyWgUID(std::string_view tabela, std::optional<int> rok, std::string_view uid,
                                          std::function<void()> poEdycji = {});
  // The after-delete block runs only when the document was deleted.
  static void usunDokumentKsiegowyWgUID(std::string_view tabela, std::optional<int> rok, std::string_view uid,
                                        std::function<void()> poUsunieciu = {});
  // Deletes the current document of the selected table and then what hangs on it, in the
  // document's own year (its ROK; absent: RokKsiegowy). False when the network section is busy
  // or the record could not be deleted: nothing else is touched then.
  static bool usunDokumentKsiegowy(std::string_view tabela = "DZIENNIK", bool szukajMagazynowych = true,
                                   bool wsadowo = false, std::optional<int> rok = std::nullopt);
  // Marks the listed warehouse documents of the year not posted, each under its record lock;
  // the notice counts the documents whose state it changed. Answers that count.
  static int oznaczDokumentMagazynowyJakoNiezaksiegowany(const std::vector<DokumentMagazynowy>& lista,
                                                         bool wsadowo = false, std::optional<int> rok = std::nullopt);

  // One row of the confirmation of several warehouse documents.
  struct WierszMagazynowy {
    std::string numer, kontrahent;
    qv::Data dataFaktury, dataDokumentu;
    qv::Liczba wartosc;
  };
  // The window that lists several warehouse documents to confirm (installed by the library's
  // window code): it shows the rows and returns at once; its OK runs `oznacz`, its Anuluj
  // `anuluj`.
  using OknoPotwierdzeniaMagazynu =
      std::function<void(const std::vector<WierszMagazynowy>&, std::function<void()> oznacz, std::function<void()> anuluj)>;
  static OknoPotwierdzeniaMagazynu& oknoPotwierdzeniaMagazynu();

  // ---- record copy and move, VAT markings
  // Copies the current record of the selected source table into the target table (a new,
  // locked record); `zamknij` closes the target again and selects the source. False when the
  // target cannot be opened or the copy was not made.
  static bool copyRecord(std::string_view zrodlo, std::string_view cel, bool zamknij = true);
  // Deletes the source record only after its copy was made and reads back the same.
  static bool moveRecord(std::string_view zrodlo, std::string_view cel);
  static std::string ov();
  static std::string warunekFP();
  static std::string NOTATKI(std::optional<std::string> wartosc = std::nullopt, std::string_view tabela = "DZIENNIK");
  static std::string OPIS_KDBR(std::optional<std::string> wartosc = std::nullopt, std::string_view tabela = "DZIENNIK");

  // ---- identifiers
  static std::string newUID();
  // Gives the current record a new identifier, unused in the company's data, when it has none.
  static void uzupelnijUIDJesliBrakuje();
  static bool istniejeUID(std::string_view uid);
  static bool istniejeKsef(std::string_view ksef, std::vector<std::string>* miejsca = nullptr);

  // ---- kind, icon, due dates, KGW, display
  static bool dokumentSprzedazowy();
  static bool dokumentZakupowy();
  static std::string typDokumentu();
  static IkonaDokumentu ikona();
  static qv::Data terminPodatku(std::string_view kod, int rok, int miesiac);
  static qv::Liczba WartoscKsiegowaKgw(int kolumna, std::string_view litera = {});
  static std::string stawkaRyczaltuDlaDokumentuFormatuj(std::vector<qv::Liczba>* stawki = nullptr);
  static std::string kolumnaKsiazkiDlaDokumentuFormatuj();

 private:
  static bool OkresKsiegowaniaPKPiRZDatyDokumentu(const Kontekst& k);
  static bool zDatyDokumentu(const Kontekst& k);
  static qv::Data dataNaPotrzebyVIxDO();
  static void potwierdzZmianeStanuZaksiegowaniaDokumentuMagazynowego(const std::vector<DokumentMagazynowy>& lista,
                                                                      bool wsadowo, int rok);
};

}  // namespace vivevodo
