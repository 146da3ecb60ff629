/*
 * Copies one partner's record from a DBF table into the personal data of the taxpayer or spouse,
 * and words the remarks the user should see. Texts are trimmed on the way, the birth date is
 * turned into digits, and the tax office is matched against the dictionary. The checks of NIP and
 * PESEL are separate functions that change nothing in the set, so the numbers are copied as they
 * stand, good or bad.
 */
#include "import/DaneWspolnika.h"

#include "edecl/EDeklaracja.h"
#include "forms/sections/dane/SprawdzeniaTozsamosci.h"
#include "forms/set/FormularzZestawienie.h"
#include "import/PolaTabeli.h"
#include "platform/core/Tekst.h"

#include <cstdio>

namespace qv::import {

namespace {

// Day, month and year run together with leading zeros; eight zeros for no date.
std::string DataOsmiuCyfr(const Data& d) {
  // An empty date is caught first, so it is never formatted from its parts. For 5 March 1980 the
  // result is "05031980".
  if (d.pusta()) return "00000000";
  char bufor[16];
  std::snprintf(bufor, sizeof bufor, "%02d%02d%04d", d.dzien(), d.miesiac(), d.rok());
  return bufor;
}

}  // namespace

// The names must match the table's columns exactly; DBF field names hold at most ten characters,
// hence "MIEJSCOWOS". DATAURODZE is not listed because it is read as a date, not as text.
const std::vector<std::string>& PolaDanychWspolnika() {
  static const std::vector<std::string> p = {"NIP",    "URZADSKARB", "NAZWISKO", "IMIE",       "PESEL",
                                             "WOJEWODZTW", "POWIAT", "GMINA",    "ULICA",      "NRDOMU",
                                             "NRLOKALU", "MIEJSCOWOS", "KOD",    "KRAJ"};
  return p;
}

std::optional<std::string> WpiszDaneWspolnika(FormularzZestawienie& z, int osoba, TabelaDBF& t, int rekord) {
  // A table lacking the column yields an empty value instead of a read at a negative index, so
  // tables with fewer fields can still be imported.
  auto pole = [&](const char* nazwa) -> Wartosc {
    int i = t.indeksPola(nazwa);
    return i >= 0 ? t.czytaj(rekord, i) : Wartosc();
  };
  auto tekst = [&](const char* nazwa) { return std::string(Obetnij(pole(nazwa).jakoTekst())); };
  using D = DanaOsoby;
  z.DaneOsobowe(osoba, D::NIP) = tekst("NIP");
  // The accounting product keeps the office as free text ("URZĄD SKARBOWY W RADOMIU"): the
  // office it names goes into the set under the dictionary's name; a text that names no one
  // office stays as it was, for the user to pick the office, and is named in the remarks.
  std::optional<std::string> uwaga;
  const std::string urzad = tekst("URZADSKARB");
  const WynikNazwy znaleziony = EDeklaracja::RozpoznajUrzad(urzad);
  if (znaleziony.Jest()) {
    z.DaneOsobowe(osoba, D::UrzadSkarbowy) = std::string(Obetnij(EDeklaracja::ZdekodujKodUrzedu(znaleziony.kod)));
  } else {
    z.DaneOsobowe(osoba, D::UrzadSkarbowy) = urzad;
    // An empty office is stored without a remark; only a text that was present and not recognised
    // is reported.
    if (!urzad.empty())
      uwaga = std::string(osoba == 2 ? "Małżonek" : "Podatnik") + ": nie rozpoznano urzędu skarbowego \"" + urzad +
              "\" z danych wspólnika" + znaleziony.WNawiasie() + ". Wybierz urząd z listy urzędów skarbowych.";
  }
  z.DaneOsobowe(osoba, D::Nazwisko) = tekst("NAZWISKO");
  z.DaneOsobowe(osoba, D::Imie) = tekst("IMIE");
  z.DaneOsobowe(osoba, D::PESEL) = tekst("PESEL");
  // Looks at the NIP just stored in the set, so this must come after that assignment. The
  // identifier item becomes "1" without a NIP and "0" with one.
  const bool bezNIP = z.DaneOsobowe(osoba, D::NIP).empty();
  z.DaneOsobowe(osoba, D::Identyfikator) = std::string(bezNIP ? "1" : "0");
  z.DaneOsobowe(osoba, D::DataUrodzenia) = DataOsmiuCyfr(pole("DATAURODZE").jakoData());
  const std::pair<D, const char*> adres[] = {{D::Wojewodztwo, "WOJEWODZTW"}, {D::Powiat, "POWIAT"},
                                             {D::Gmina, "GMINA"},           {D::Ulica, "ULICA"},
                                             {D::NrDomu, "NRDOMU"},         {D::NrLokalu, "NRLOKALU"},
                                             {D::Miejscowosc, "MIEJSCOWOS"}, {D::KodPocztowy, "KOD"},
                                             {D::Kraj, "KRAJ"}};
  // Each item is overwritten, also by an empty text, so no part of a previous address is left
  // mixed with the partner's.
  for (const auto& [d, nazwa] : adres) z.DaneOsobowe(osoba, d) = tekst(nazwa);
  return uwaga;
}

std::optional<std::string> UwagaONumerzeWspolnika(std::string_view rodzaj, const std::string& numer,
                                                  const std::string& wspolnik, std::string_view skad) {
  // A result that tests true means a bad number. Any kind other than "PESEL" is checked as a NIP,
  // so callers must pass one of the two.
  if (!(rodzaj == "PESEL" ? BladPESEL(numer) : BladNIP(numer))) return std::nullopt;
  return "Numer " + std::string(rodzaj) + " " + numer + " wspólnika " + wspolnik + " " + std::string(skad) +
         " jest nieprawidłowy (zła cyfra kontrolna lub liczba cyfr). Popraw go przed wysłaniem zeznania.";
}

std::vector<std::string> UwagiONumerachWspolnika(TabelaDBF& t, int rekord) {
  const std::string kto = TekstPola(t, rekord, "IMIE") + " " + TekstPola(t, rekord, "NAZWISKO");
  std::vector<std::string> uwagi;
  // The kind doubles as the column name and as the word in the message. NIP comes first, so with
  // both numbers bad its remark leads.
  for (const char* rodzaj : {"NIP", "PESEL"})
    if (auto u = UwagaONumerzeWspolnika(rodzaj, TekstPola(t, rekord, rodzaj), kto, "w danych programu księgowego"))
      uwagi.push_back(std::move(*u));
  return uwagi;
}

}  // namespace qv::import
