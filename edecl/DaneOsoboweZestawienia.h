#pragma once
// What the form-bound e-declarations read of the return set besides ZestawienieFormularzy:
// the personal data of the taxpayer and the spouse. The return set implements it next to
// ZestawienieFormularzy; the e-declaration finds it on the form data's set.

#include <array>
#include <string>

namespace qv {

// The items of one person's personal data, each a text. The values are the items' places in
// the stored list of 30 (item k at [k - 1]) and must not change. The items without a name
// (5 to 7, 9 to 12, 27 to 30) have no use but are kept, saved and read with the set.
enum class DanaOsoby : int {
  NIP = 1,
  UrzadSkarbowy = 2,  // the text of the office chosen in the tax-office wizard
  Nazwisko = 3,
  Imie = 4,           // the first name
  DataUrodzenia = 8,  // eight digits: day, month, year
  PESEL = 13,
  Identyfikator = 14,  // which one the person uses: "0" the NIP, "1" the PESEL
  Wojewodztwo = 15,
  Powiat = 16,
  Gmina = 17,
  Ulica = 18,
  NrDomu = 19,
  NrLokalu = 20,
  Miejscowosc = 21,
  KodPocztowy = 22,
  Poczta = 23,
  Kraj = 24,
  DoAdresu = 25,          // kept with the address, copied with it
  OsobaPodpisujaca = 26,  // the name of the person entitled to sign for the filer
};
inline constexpr int kDanychOsoby = 30;

// The address, in order: what the taxpayer's address copied to the spouse consists of.
inline constexpr std::array<DanaOsoby, 11> kAdresOsoby = {
    DanaOsoby::Wojewodztwo, DanaOsoby::Powiat,   DanaOsoby::Gmina,       DanaOsoby::Ulica,
    DanaOsoby::NrDomu,      DanaOsoby::NrLokalu, DanaOsoby::Miejscowosc, DanaOsoby::KodPocztowy,
    DanaOsoby::Poczta,      DanaOsoby::Kraj,     DanaOsoby::DoAdresu};

// The identifier as the forms' identifier fields hold it in sub-fields 1 to 3: which one,
// the NIP, the PESEL.
inline constexpr std::array<DanaOsoby, 3> kIdentyfikatorOsoby = {DanaOsoby::Identyfikator, DanaOsoby::NIP,
                                                                 DanaOsoby::PESEL};
// What identifies a person in an e-declaration's subject: the identifier, the names and the
// birth date.
inline constexpr std::array<DanaOsoby, 6> kIdentyfikacjaOsoby = {DanaOsoby::Identyfikator, DanaOsoby::NIP,
                                                                 DanaOsoby::PESEL,         DanaOsoby::Nazwisko,
                                                                 DanaOsoby::Imie,          DanaOsoby::DataUrodzenia};

// The most characters the tax authority's schema takes for an item, and the element of an
// e-declaration that carries it. A longer value is never cut: the user is told.
struct GranicaDanejOsoby {
  DanaOsoby dana;
  const char* element;
  int znakow;
};
inline constexpr std::array<GranicaDanejOsoby, 10> kGraniceDanychOsoby{{
    {DanaOsoby::Nazwisko, "Nazwisko", 81},
    {DanaOsoby::Imie, "ImiePierwsze", 30},
    {DanaOsoby::Wojewodztwo, "Wojewodztwo", 36},
    {DanaOsoby::Powiat, "Powiat", 36},
    {DanaOsoby::Gmina, "Gmina", 36},
    {DanaOsoby::Ulica, "Ulica", 65},
    {DanaOsoby::NrDomu, "NrDomu", 9},
    {DanaOsoby::NrLokalu, "NrLokalu", 10},
    {DanaOsoby::Miejscowosc, "Miejscowosc", 56},
    {DanaOsoby::KodPocztowy, "KodPocztowy", 8},
}};

class DaneOsoboweZestawienia {
 public:
  virtual ~DaneOsoboweZestawienia() = default;
  // Item `dana` of person `osoba` (1 taxpayer, 2 spouse) as the set keeps it; "" for an item
  // that is not set.
  virtual std::string DanaOsobowa(int osoba, DanaOsoby dana) const = 0;
};

}  // namespace qv
