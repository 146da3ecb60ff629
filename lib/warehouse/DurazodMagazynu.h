#pragma once
// The warehouse functions of the library (DurazodMagazynu): here the VAT procedures that a
// document's transaction type (TYP_FAKT) and VAT register (REJESTR) bring with them. An
// argument that is not a number is read from the current record (see Pole).

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "lib/Eksport.h"
#include "platform/core/Data.h"
#include "platform/core/Liczba.h"
#include "platform/core/Wartosc.h"

namespace vivevodo {

// One amount per VAT rate code, in the order of DurazodMagazynu::wszystkieStawki().
using TabelaStawek = std::vector<qv::Liczba>;

// A moment of a goods item's movement history: the end of a day, or the point at one movement
// line {date, record number}; none: before every movement.
using MomentStanu = std::variant<std::monostate, qv::Data, std::pair<qv::Data, int>>;

// A FIFO layer of stock: quantity, net unit price in złoty, the date it counts from and the
// record number of its receipt line (0 for stock no receipt explains).
struct VIVEVODO_API WarstwaFifo {
  qv::Liczba ilosc, cena;
  qv::Data data;
  int rekord = 0;
  friend bool operator==(const WarstwaFifo&, const WarstwaFifo&) = default;
};

// The lines that a document value counts: those of one warehouse and goods index; both empty:
// every line. Given with each call, so that one caller's limit never reaches another's values.
struct VIVEVODO_API ZakresWartosci {
  std::string magazyn, indeks;
};

// A document identity: year, symbol, month, number.
struct VIVEVODO_API IdentyfikatorDokumentu {
  qv::Wartosc rok, symbol, miesiac, numer;
  friend bool operator==(const IdentyfikatorDokumentu&, const IdentyfikatorDokumentu&) = default;
};

// One line as a correction carries it.
struct VIVEVODO_API DanePozycji {
  qv::Wartosc magazyn, indeks, nazwa, jm, stawka, cena, ilosc, cenaWaz, rabat, opis, sww, gtu;
};

// A price with its kind.
struct VIVEVODO_API CenaZRodzajem {
  qv::Liczba cena;
  bool brutto = false;
  friend bool operator==(const CenaZRodzajem&, const CenaZRodzajem&) = default;
};

class VIVEVODO_API DurazodMagazynu {
 public:
  using W = qv::Wartosc;

  // Every rate code, kept when the class is first used.
  static const std::vector<int>& wszystkieStawki();

  // The current record's LFAKT_SF as stored.
  static qv::Wartosc samofakturowanie();
  static bool importUslug(const W& nTyp = {});
  static bool importTowarow(const W& nTyp = {}, const W& nRejestr = {});
  static bool importTowarow33a(const W& nTyp = {});
  static bool odwrotneObciazenie(const W& nTyp = {});
  static bool mechanizmPodzielonejPlatnosci(const W& nTyp = {});
  static bool eksportTowarow(const W& nTyp = {}, const W& nRejestr = {});
  static bool wewnatrzwspolnotowaDostawaTowarow(const W& nTyp = {}, const W& nRejestr = {});
  static bool wewnatrzwspolnotoweNabycieTowarow(const W& nTyp = {}, const W& nRejestr = {});
  static bool wewnatrzwspolnotoweNabycieSrodkaTransportu(const W& nTyp = {}, const W& nRejestr = {});
  static bool wewnatrzwspolnotoweNabyciePaliwSilnikowych(const W& nTyp = {}, const W& nRejestr = {});
  static bool podatnikiemJestNabywca(const W& nTyp = {});
  static bool pozaTerytoriumKraju(const W& nTyp = {});
  static bool pozaTerytoriumKrajuBezOdwrotnegoObciazenia(const W& nTyp = {});
  static bool pozaTerytoriumKrajuArt100(const W& nTyp = {});
  static bool podatekNaleznySpisZNatury(const W& nTyp = {});
  static bool doWyliczeniaProporcji(const W& nTyp = {}, const W& nRejestr = {});
  static bool OneStopShopLubImportOneStopShop(const W& nTyp = {});
  static bool wewnatrzwspolnotowaSprzedazTowarowNaOdleglosc(const W& nTyp = {});
  static bool wewnatrzwspolnotoweSwiadczenieUslugNaOdleglosc(const W& nTyp = {});
  static bool OSS(const W& nTyp = {});
  static bool IOSS(const W& nTyp = {});
  static bool sprzedazNaOdlegloscTowarowImportowanych(const W& nTyp = {});
  static bool ktorakolwiekKrajowa(const W& nTyp = {});
  // The document's amounts are kept in its own currency: the one-stop-shop types 21, 22, 23.
  static bool wartosciDokumentuZapisaneWWalucieObcej(const W& nTyp = {});
  // Throws qv::BladWykonania "Nieobsługiwany typ transakcji N" for a type of neither list.
  static bool wymaganyKodPL(const W& nTyp = {});

  // ---- what a settlement adds to or takes from a warehouse document's value. A missing key
  // argument is the current record's ROK, SYMBOL, MIESIAC, NUMER.
  // The promotion-fund deduction: 0 unless the description (the current record's OPIS when
  // none is given) holds "%funduszPromocji%"; then the document's net value, summed over its
  // lines, times the rate (0.001 when none is given), rounded to 2 decimals.
  static qv::Liczba funduszPromocji(const W& nRok = {}, const W& cSymbol = {}, const W& nMiesiac = {},
                                    const W& nNumer = {}, const W& cOpis = {}, const W& nStawka = {});
  // Charges less deductions of the settlement section of the document's e-invoice data
  // (KSEF_EX): 0 when the document is not found or its data are empty.
  static qv::Liczba wartoscZWezlaRozliczen(const W& nRok = {}, const W& cSymbol = {}, const W& nMiesiac = {},
                                           const W& nNumer = {});
  // The returnable deposits of the document's lines, when the company charges them.
  static qv::Liczba kaucja(const W& nRok = {}, const W& cSymbol = {}, const W& nMiesiac = {}, const W& nNumer = {});

  // ---- VAT rates and net and gross prices
  static TabelaStawek tabela();
  // The position (from 1) of a rate code in a per-rate table; a code not listed counts as -2.
  static int stawkaVATwTabeli(int kod);
  static std::string stawkaVAT(int kod, const qv::Data& data = {}, int typ = 0, const std::string& kraj = {});
  static std::string stawkaVATdruk(int kod, const qv::Data& data = {}, int typ = 0, const std::string& kraj = {});
  static qv::Liczba stawkaVATwartosc(int kod, const qv::Data& data = {}, int typ = 0, const std::string& kraj = {});
  static qv::Liczba cenaNetto(const qv::Liczba& brutto, int kod, const qv::Data& data = {}, int typ = 0,
                              const std::string& kraj = {});
  static qv::Liczba cenaBrutto(const qv::Liczba& netto, int kod, const qv::Data& data = {}, int typ = 0,
                               const std::string& kraj = {});

  // ---- stock
  // STAN less REZERWA, at least 0; a service 1e20; goods not found 0.
  static qv::Liczba dostepnyStan(const std::string& magazyn, const std::string& indeks);
  // The stock at the moment, walking the movements back from the current stock (the goods'
  // STAN when none is given); rounded to IloscIMPP.
  static qv::Liczba stan(const std::string& magazyn, const std::string& indeks, const MomentStanu& moment = {},
                         std::optional<qv::Liczba> biezacy = std::nullopt, bool wlacznie = true);
  // The stock at the moment as FIFO layers, oldest first.
  static std::vector<WarstwaFifo> stanFifo(const std::string& magazyn, const std::string& indeks,
                                           const MomentStanu& moment = {}, bool wlacznie = true);

  // ---- preferred sale price and price lists
  // The price `numer` (1 to 4; 0: the contractor's preferred one) after the contractor's group
  // and own price lists; all four with `wszystkie`.
  static std::array<qv::Liczba, 4> preferowaneCeny(const W& kontrahent, int numer, const std::string& magazyn,
                                                   const std::string& indeks, bool bezWlasnegoCennika = false,
                                                   std::optional<std::array<qv::Liczba, 4>> ceny = std::nullopt,
                                                   int* wybrana = nullptr);
  static qv::Liczba preferowanaCena(const W& kontrahent, int numer, const std::string& magazyn,
                                    const std::string& indeks, bool bezWlasnegoCennika = false,
                                    std::optional<std::array<qv::Liczba, 4>> ceny = std::nullopt);
  static qv::Liczba preferowanaCenaCached(const W& kontrahent, int numer, const std::string& magazyn,
                                          const std::string& indeks, bool bezWlasnegoCennika = false);
  static void uwzglednijCennik(std::array<qv::Liczba, 4>& ceny, const std::array<qv::Liczba, 4>& wartosci,
                               const std::array<std::string, 4>& typy);

  // ---- posting schemes and lump-sum rates
  static std::string schematKsiegowaniaTowaru(const std::string& magazyn, const std::string& indeks);
  static std::string schematKsiegowaniaMagazynu(const std::string& magazyn);
  static qv::Liczba stawkaRyczaltuTowaru(const std::string& magazyn, const std::string& indeks);
  static qv::Liczba stawkaRyczaltuMagazynu(const std::string& magazyn);

  // ---- line value and unit price, of the current line record. The discount switch false
  // counts every discount as 0.
  static qv::Liczba UwzgledniajRabat(bool rabat = true);
  static qv::Liczba UwzgledniajRabatRz(bool rabat = true);
  static qv::Liczba wartosc(const W& cSymbol = {}, bool rabat = true);
  static qv::Liczba wartoscPrzedKorekta(const W& cSymbol = {}, bool rabat = true);
  static qv::Liczba wartoscPoKorekcie(const W& cSymbol = {}, bool rabat = true);
  static qv::Liczba cenaJednostkowa(const W& cSymbol = {}, bool rabat = true);
  static qv::Liczba cenaJednostkowaPrzedKorekta(const W& cSymbol = {}, bool rabat = true);
  static qv::Liczba cenaJednostkowaPoKorekcie(const W& cSymbol = {}, bool rabat = true);

  // ---- document values
  static inline const std::string kKsiegowanieMarzy = "Księgowanie faktury marża";
  static TabelaStawek wartoscDokumentuKwoty(const W& nRok, const W& cSymbol, const W& nMiesiac, const W& nNumer,
                                            const std::string& kontekst = {},
                                            const std::optional<std::string>& schemat = std::nullopt,
                                            const std::optional<qv::Liczba>& ryczalt = std::nullopt,
                                            const ZakresWartosci& zakres = {});
  // The total (with `suma`) or the table converted in place: gross amounts made net, or net
  // amounts given their VAT, per rate at the rates of the day.
  struct ArgumentySumy {
    bool dodajVAT = false;
    bool suma = true;
    bool kwotyBrutto = false;
    qv::Data data;
    std::optional<int> stawka;
    std::string symbol = "   ";
    int typ = 0;
    std::string kraj;
  };
  static qv::Liczba sumujWartosc(TabelaStawek& tabela, const ArgumentySumy& a);
  struct ArgumentyWartosci {
    bool dodajVAT = false;
    bool suma = true;
    bool kwotyBrutto = false;
    std::string kontekst;
    std::optional<std::string> schemat;
    std::optional<int> stawka;
    std::optional<TabelaStawek> tabela;
    std::optional<qv::Liczba> ryczalt;
    ZakresWartosci zakres;
  };
  // The total, or with `suma` false the converted per-rate table in `*tabela`.
  static qv::Liczba wartoscDokumentu(const W& nRok, const W& cSymbol, const W& nMiesiac, const W& nNumer,
                                     const ArgumentyWartosci& a, TabelaStawek* tabela = nullptr);
  static qv::Liczba wartoscDokumentuNetto(const W& nRok, const W& cSymbol, const W& nMiesiac, const W& nNumer,
                                          std::optional<bool> cenyBrutto = std::nullopt,
                                          std::optional<int> stawka = std::nullopt, const std::string& kontekst = {},
                                          const std::optional<qv::Liczba>& ryczalt = std::nullopt,
                                          const ZakresWartosci& zakres = {});
  static qv::Liczba wartoscDokumentuBrutto(const W& nRok, const W& cSymbol, const W& nMiesiac, const W& nNumer,
                                           std::optional<bool> cenyBrutto = std::nullopt,
                                           std::optional<int> stawka = std::nullopt, const std::string& kontekst = {},
                                           const std::optional<qv::Liczba>& ryczalt = std::nullopt,
                                           const ZakresWartosci& zakres = {});
  // Net and gross from one reading of the lines.
  static std::array<qv::Liczba, 2> wartoscDokumentuNettoIBrutto(const W& nRok, const W& cSymbol, const W& nMiesiac,
                                                                const W& nNumer,
                                                                std::optional<bool> cenyBrutto = std::nullopt,
                                                                const ZakresWartosci& zakres = {});
  // Net and gross per rate.
  static std::array<TabelaStawek, 2> wartoscDokumentuNettoIBruttoKwoty(const W& nRok, const W& cSymbol,
                                                                       const W& nMiesiac, const W& nNumer,
                                                                       std::optional<bool> cenyBrutto = std::nullopt,
                                                                       const ZakresWartosci& zakres = {});
  static std::vector<std::string> schematyKsiegowaniaDokumentu(const W& nRok, const W& cSymbol, const W& nMiesiac,
                                                               const W& nNumer);

  // ---- templates, orders and offers. A switch left out takes the header's price basis.
  static qv::Liczba wartoscSzablonu(const std::string& nazwa, std::optional<bool> dodajVAT = std::nullopt,
                                    bool suma = true, bool kwotyBrutto = false, const std::string& kontrahent = {});
  static qv::Liczba wartoscSzablonuNetto(const std::string& nazwa, std::optional<bool> cenyBrutto = std::nullopt);
  static qv::Liczba wartoscSzablonuBrutto(const std::string& nazwa, std::optional<bool> cenyBrutto = std::nullopt);
  static TabelaStawek wartoscZamowieniaKwoty(const W& nRok, const W& cSymbol, const W& nMiesiac, const W& nNumer);
  static qv::Liczba wartoscZamowienia(const W& nRok, const W& cSymbol, const W& nMiesiac, const W& nNumer,
                                      std::optional<bool> dodajVAT = std::nullopt, bool suma = true,
                                      bool kwotyBrutto = false, std::optional<TabelaStawek> tabela = std::nullopt,
                                      TabelaStawek* wynik = nullptr);
  static qv::Liczba wartoscZamowieniaNetto(const W& nRok, const W& cSymbol, const W& nMiesiac, const W& nNumer,
                                           std::optional<bool> cenyBrutto = std::nullopt);
  static qv::Liczba wartoscZamowieniaBrutto(const W& nRok, const W& cSymbol, const W& nMiesiac, const W& nNumer,
                                            std::optional<bool> cenyBrutto = std::nullopt);
  static std::array<qv::Liczba, 2> wartoscZamowieniaNettoIBrutto(const W& nRok, const W& cSymbol, const W& nMiesiac,
                                                                 const W& nNumer,
                                                                 std::optional<bool> cenyBrutto = std::nullopt);
  static qv::Liczba wartoscOferty(const W& nRok, const W& cSymbol, const W& nMiesiac, const W& nNumer,
                                  std::optional<bool> dodajVAT = std::nullopt, bool suma = true,
                                  bool kwotyBrutto = false);
  static qv::Liczba wartoscOfertyNetto(const W& nRok, const W& cSymbol, const W& nMiesiac, const W& nNumer,
                                       std::optional<bool> cenyBrutto = std::nullopt);
  static qv::Liczba wartoscOfertyBrutto(const W& nRok, const W& cSymbol, const W& nMiesiac, const W& nNumer,
                                        std::optional<bool> cenyBrutto = std::nullopt);

  // ---- keys
  static std::string kluczDokumentu(int rok, std::string_view symbol, int miesiac, int numer);
  static std::string indeksDokumentu(int rok, std::string_view symbol, int miesiac, int numer);
  static std::string kluczZamowienia(int rok, std::string_view symbol, int miesiac, int numer);
  static std::string kluczOferty(int rok, std::string_view symbol, int miesiac, int numer);
  static std::string kluczSzablonu(std::string_view nazwa);
  // The invoice index key of the invoice numbering (NumerFaktury::indeks), the three handed on
  // as they come: no year gives the key of the current record's FAKTURA.
  static std::string kluczFaktury(std::optional<int> rok = std::nullopt, std::optional<int> miesiac = std::nullopt,
                                  std::optional<long long> numer = std::nullopt);
  static std::string kluczTowaru(std::string_view magazyn, std::string_view indeks);
  static std::string kluczProdukcji(std::string_view magazyn, std::string_view indeks);
  static std::string kluczNormProdukcji(std::string_view magazyn, std::string_view indeks,
                                        std::string_view magazynSkladnika, std::string_view indeksSkladnika);
  // The name without outer blanks; "" for goods not found or arguments that are not text.
  static std::string nazwaTowaru(const W& magazyn, const W& indeks);

  // ---- document numbers
  static std::string pelenNumer(const W& nRok, const W& cSymbol, const W& nMiesiac, const W& nNumer);
  static std::string numerZamowienia(const W& nRok, const W& cSymbol, const W& nMiesiac, const W& nNumer);
  static std::string numerOferty(const W& nRok, const W& cSymbol, const W& nMiesiac, const W& nNumer);
  static std::string numerDokumentu(const W& nRok = {}, const W& cSymbol = {}, const W& nMiesiac = {},
                                    const W& nNumer = {}, const W& cFaktura = {});
  static std::string numerDokumentuDoSortowania();
  static std::string numerDokumentuKorygowanego();
  static std::string uproszczonyNumer(const W& nRok, const W& nMiesiac, const W& nNumer);

  // ---- invoice and receipt numbers, document type and copy caption
  static std::string numerFaktury(const W& cFaktura = {}, const W& cSymbol = {}, const W& lBezSymbolu = {});
  static std::string numerFakturyKSeF(const W& cRef = {});
  static std::string numerFakturyKorygowanej(const W& nRok = {}, const W& cSymbol = {}, const W& nMiesiac = {},
                                             const W& nNumer = {});
  static qv::Data dataFakturyKorygowanej(const W& nRok = {}, const W& cSymbol = {}, const W& nMiesiac = {},
                                         const W& nNumer = {});
  static std::string numerParagonu(const W& cParagon = {});
  static qv::Data dataParagonu(const W& dParagon = {});
  static std::string typDokumentu();
  static std::string oryginalKopia(int kopia = 1);

  // ---- invoice kinds and icon
  static bool korekta(const W& cSymbol = {});
  static bool fakturaMarza();
  static bool fakturaKoncowa(const W& nRok = {}, const W& cSymbol = {}, const W& nMiesiac = {}, const W& nNumer = {});
  static bool fakturaUproszczona(const W& nRok = {}, const W& cSymbol = {}, const W& nMiesiac = {},
                                 const W& nNumer = {});
  static int ikona();

  // ---- last prices and price conversion
  static std::optional<CenaZRodzajem> ostatniaCenaZakupu(const std::string& kontrahent, const std::string& magazyn,
                                                         const std::string& indeks);
  static std::optional<CenaZRodzajem> ostatniaCenaSprzedazy(const std::string& kontrahent,
                                                            const std::string& magazyn, const std::string& indeks);
  static qv::Liczba konwertujCeneNettoBrutto(const qv::Liczba& cena, bool jestBrutto, bool brutto, int kod,
                                             const qv::Data& data = {});
  static qv::Liczba konwertujCene(const qv::Liczba& cena = {}, const std::string& waluta = "PLN",
                                  const qv::Liczba& kurs = {}, const std::string& walutaDocelowa = "PLN",
                                  const qv::Liczba& kursDocelowy = {});
  static qv::Liczba cenaSprzedazy(const W& kontrahent, const W& magazyn = {}, const W& indeks = {},
                                  const W& stawka = {}, bool brutto = false, const qv::Data& data = {});
  // No value for goods that are not found.
  static std::optional<qv::Liczba> cenaZakupu(const W& kontrahent, const std::string& magazyn,
                                              const std::string& indeks, int stawka, bool brutto = false,
                                              const qv::Data& data = {});

  // ---- corrective documents
  static void sprawdzDokumentKorygujacy(const W& nRok = {}, const W& cSymbol = {}, const W& nMiesiac = {},
                                        const W& nNumer = {});
  static std::optional<IdentyfikatorDokumentu> ustalDokumentDlaKorygowanejPozycjiWOryginalnymDokumencie(
      int pozycja, const IdentyfikatorDokumentu& korygujacy);
  static bool czyPozycjaBylaKorygowanaWWczesniejszychDokumentach(int pozycja,
                                                                 const IdentyfikatorDokumentu& korygujacy);
  static DanePozycji danePozycjiDoKorekty(bool przedKorekta = true);
  // Writes the state of every line after all corrections as the lines of the new correction.
  // Throws qv::BladWykonania when the lines table cannot be opened or a record appended.
  static std::vector<DanePozycji> dodajPozycjeKorygowane(const IdentyfikatorDokumentu& nowy,
                                                         const IdentyfikatorDokumentu& korygowany,
                                                         const qv::Data& data);
  static bool czyDokumentBylKorygowany(const IdentyfikatorDokumentu& dokument);
  // The document itself, then every correcting document, in issue order.
  static std::vector<IdentyfikatorDokumentu> ustalDokumentyDlaKorekty(const IdentyfikatorDokumentu& dokument);

  // ---- line and document texts of the current record: a text value writes the field and is
  // given back, any other value reads it. On a table of the SQL server a read fetches the
  // field by the record's key; its errors go to the diagnostic trace and give "".
  static std::string OPIS(const W& wartosc = {}, const std::string& tabela = "OBROTYT", bool zmienne = false);
  static std::string POWOD_K(const W& wartosc = {});
  static std::string PODZWO_F(const W& wartosc = {});
  static std::string OPIS_RZ(const W& wartosc = {});
  static std::string NAZWA(const W& wartosc = {});
  static std::string NAZWA_RZ(const W& wartosc = {});
  static std::string SWW(const W& wartosc = {});
  static std::string SWW_RZ(const W& wartosc = {});

  // ---- order-number parsing and correction type
  // "12/2025 z dnia 03.03.2025" -> {"12/2025", 3 March 2025}; without " z dnia " the text whole.
  static std::pair<std::string, qv::Data> parsujNumerZamowienia(const std::string& tekst);
  static std::string typKorekty(const W& nTyp = {});

  // ---- linked documents and goods look-up. A reference: {table name, record number}.
  struct Odwolanie {
    std::string tabela;
    int rekord = 0;
    friend bool operator==(const Odwolanie&, const Odwolanie&) = default;
  };
  // The warehouse documents an accounting document's number denotes: through their invoice
  // number (never "FP "), and as a warehouse number "SYMBOL number[/month]/year ".
  static std::vector<Odwolanie> wyszukajDokumentMagazynowy(const std::string& numer, const std::string& symbole = {});
  static std::vector<IdentyfikatorDokumentu> wyszukajKluczeDokumentuMagazynowego(const std::string& numer,
                                                                                  const std::string& symbole = {});
  static std::vector<Odwolanie> wyszukajDokumentKsiegowy(const std::string& numer, const qv::Data& data = {},
                                                         bool powtorzenie = false);
  static std::vector<Odwolanie> wyszukajDokumentKsiegowyDlaBiezacegoDokumentu();
  static void ustawKSeFWZaksiegowanymDokumencie(const W& nRok = {}, const W& cSymbol = {}, const W& nMiesiac = {},
                                                const W& nNumer = {});
  static std::vector<Odwolanie> wyszukajTowar(const std::string& magazyn, const std::string& indeks);

  // ---- invoice extras
  static std::vector<std::string> GTU(const W& nRok = {}, const W& cSymbol = {}, const W& nMiesiac = {},
                                      const W& nNumer = {});
  static bool drukujInformacjeORabacie(const W& nRok = {}, const W& cSymbol = {}, const W& nMiesiac = {},
                                       const W& nNumer = {});
  static std::string przedstawicielHandlowy(const W& cPrzedHand = {});

  // ---- margin, mark-up and price colour; a purchase price left out is the record's CENA_ZAK
  static std::optional<qv::Liczba> marza(const std::optional<qv::Liczba>& cena,
                                         const std::optional<qv::Liczba>& cenaZakupu = std::nullopt);
  static qv::Liczba marzaOdwrotna(const qv::Liczba& marza, const std::optional<qv::Liczba>& cenaZakupu = std::nullopt);
  static std::optional<qv::Liczba> marzaPLN(const std::optional<qv::Liczba>& cena,
                                            const std::optional<qv::Liczba>& cenaZakupu = std::nullopt);
  static std::optional<qv::Liczba> narzut(const qv::Liczba& cena,
                                          const std::optional<qv::Liczba>& cenaZakupu = std::nullopt);
  // The colour (the runtime's RGB number) of a price whose margin is not positive (red) or
  // under the minimum (orange); none when it is neither or the minimum is not watched.
  static std::optional<std::int64_t> kolorCeny(const std::optional<qv::Liczba>& cena,
                                               const std::optional<qv::Liczba>& cenaZakupu = std::nullopt,
                                               const std::string& waluta = {}, const qv::Liczba& kurs = {});

  // ---- bank accounts printed on invoices; each entry: number[, bank][, SWIFT]
  using KontaFaktury = std::vector<std::vector<std::string>>;
  static void DodajKontoBankowe(KontaFaktury& konta, const std::string& druk, const std::string& konto,
                                const std::string& bank = {}, const std::string& swift = {});
  static void DodajDomyslneKontaBankoweDlaFaktury(KontaFaktury& konta, const std::optional<std::string>& waluta,
                                                  const std::string& druk = {}, const std::string& konto = {});
  static void DodajKontoBankoweDlaFaktury(KontaFaktury& konta, const std::string& druk, const std::string& konto,
                                          const std::optional<std::string>& bank = std::nullopt,
                                          const std::optional<std::string>& swift = std::nullopt);
  static bool SprawdzCzyKontoBankoweDodaneDlaFaktury(const KontaFaktury& konta, const std::string& konto);
};

// The host's e-invoice extension (its class KSeFEX): the amounts of the entries of one node
// ("RozliczenieObciazenia", "RozliczenieOdliczenia") of a document's stored extension data.
using CzytnikWezlaKSeF = std::function<std::vector<qv::Liczba>(const std::string& wezel, const qv::Wartosc& ksefEx)>;
// Installs the reader, giving back the one before it.
VIVEVODO_API CzytnikWezlaKSeF UstawCzytnikWezlaKSeF(CzytnikWezlaKSeF czytnik);

}  // namespace vivevodo
