/*
 * SetUp lays out the program folder and points the hooks in `o` at lambdas that answer from the
 * fixture's own members or append a line to `zdarzenia`, so a test can check both which hooks ran
 * and in what order. Firma then writes one company's tables for 2025, and FirmaKsiegowa calls it
 * first and reworks the result into a company with a book. Both return the company's folder, and
 * both take their partner rows from Wspolnik.
 */
#pragma once
// The import wizards' fixture: a return set of the program's own modules (the PIT-28 tests'
// set) and an installation of the accounting product in a temporary folder, its main program
// file and a company folder per call, each with its year's FIRMA, WSPOLNIK and lump-sum
// register, and the wizards' environment recording which form it opened.

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "SrodowiskoPit28.h"
#include "platform/tables/ObszaryRobocze.h"
#include "tests/lib/accounting/FiksturaKsiegowa.h"
#include "wizards/OtoczenieImportu.h"

namespace qv::test {

class InstalacjaZQ : public Pit28Test {
 protected:
  using Wiersz = std::map<std::string, Wartosc>;
  void SetUp() override {
    Pit28Test::SetUp();
    program = tmp.sciezka() / "ZQ";
    std::filesystem::create_directories(program / "Biuro");
    std::ofstream(program / "Zq.exe") << "";
    // The lambda reads `z` when the hook is called, not here, so a set assigned later in the test
    // is the one returned.
    o.kreatory.aktywneZestawienie = [this] { return z.get(); };
    o.kreatory.jestFormularz = [this] { return formularzOtwarty; };
    o.kreatory.zakonczenieFormularza = [this] {
      formularzOtwarty = false;
      zdarzenia.push_back("zamknięty formularz");
    };
    o.kreatory.usunZakladki = [this] { zdarzenia.push_back("usunięte zakładki"); };
    // The form's code and its arguments are joined with spaces: code "X" with arguments 1 and 2 is
    // recorded as "uruchom X 1 2". The true result tells the caller that the form was opened.
    o.kreatory.uruchom = [this](const WywolanieFormularza& w) {
      std::string t = "uruchom " + w.kod;
      for (int a : w.argumenty) t += " " + std::to_string(a);
      zdarzenia.push_back(t);
      return true;
    };
    o.wyzerujHakiFormularza = [this] { zdarzenia.push_back("haki"); };
    o.uruchomFormularzAktualny = [this] { zdarzenia.push_back("formularz aktualny"); };
  }
  // Runs before the members are destroyed, so the temporary folder in `tmp` still exists while
  // ZAMKNIJWSZYSTKIE works.
  void TearDown() override {
    ZAMKNIJWSZYSTKIE();
    Pit28Test::TearDown();
  }
  std::string PlikProgramu() const { return (program / "Zq.exe").string(); }

  static Wiersz Wspolnik(const char* nazwisko, const char* imie, const char* pesel = "", int udzial = 100) {
    Wiersz w = {{"NAZWISKO", Wartosc(nazwisko)}, {"IMIE", Wartosc(imie)}, {"PESEL", Wartosc(pesel)},
                {"MIEJSCOWOS", Wartosc("Radom")}, {"KRAJ", Wartosc("Polska")}};
    // The same share goes into all twelve months, UDZIAL01 to UDZIAL12. A share of 0 also makes
    // each ZUS_SP amount 0 instead of 1000. A test that needs a change during the year overwrites
    // single months in the returned row.
    for (int m = 1; m <= 12; ++m) {
      w[Miesiac("UDZIAL", m)] = Wartosc(udzial);
      w[Miesiac("ZUS_SP", m)] = Wartosc(udzial ? 1000 : 0);
    }
    return w;
  }
  // A company folder under "Biuro" (or at `katalog`): a sole trader's lump-sum register with
  // 10000 zł at 17 % in January and 20000 zł at 3 % in February, unless `firma` says otherwise.
  std::filesystem::path Firma(const std::string& nazwa, Wiersz firma = {},
                              std::vector<Wiersz> wspolnicy = {Wspolnik("Nowak", "Ewa", "70050312349")},
                              std::filesystem::path katalog = {}) {
    namespace fs = std::filesystem;
    // A given `katalog` replaces the whole path, while `nazwa` still supplies the default NAZWA.
    const fs::path c = katalog.empty() ? program / "Biuro" / nazwa : katalog;
    fs::create_directories(c / "Tabele");
    fs::create_directories(c / "2025");
    std::vector<OpisPola> pola = {testy::N("ROK_KS", 4)};
    Wiersz rok = {{"ROK_KS", Wartosc(2025)}};
    const char* stawki[] = {"17", "15", "14", "12.5", "12", "10", "8.5", "5.5", "3"};
    // Fields count from 1 and the array from 0, so STAWKAR4 holds 12.5 and STAWKAR9 holds 3.
    for (int i = 1; i <= 9; ++i) {
      pola.push_back(testy::N("STAWKAR" + std::to_string(i), 5, 2));
      rok["STAWKAR" + std::to_string(i)] = Wartosc(Liczba::z(stawki[i - 1]));
    }
    testy::Tabela(c / "Tabele" / "Rok.dbf", pola, {rok});
    testy::Tabela(c / "ROK.dbf", pola, {rok});
    // emplace leaves an existing key alone, so whatever the caller put in `firma` wins over these
    // defaults.
    firma.emplace("NAZWA", Wartosc(nazwa));
    firma.emplace("FORMA", Wartosc("F"));
    firma.emplace("RYCZALT", Wartosc(true));
    testy::Tabela(c / "2025" / "FIRMA.dbf",
                  {testy::C("NAZWA", 40), testy::C("NIP", 13), testy::C("FORMA", 2), testy::L("RYCZALT"),
                   testy::L("RYCZALT_N")},
                  {firma});
    std::vector<OpisPola> pw = {testy::C("NAZWISKO", 30), testy::C("IMIE", 30), testy::C("PESEL", 11),
                                testy::C("MIEJSCOWOS", 30), testy::C("KRAJ", 30)};
    for (int m = 1; m <= 12; ++m) {
      pw.push_back(testy::N(Miesiac("UDZIAL", m), 6, 2));
      pw.push_back(testy::N(Miesiac("ZUS_SP", m), 10, 2));
    }
    pw.push_back(testy::L("ULGA_POW"));
    testy::Tabela(c / "2025" / "WSPOLNIK.dbf", pw, wspolnicy);
    auto pd = vivevodo::testy::polaDokumentu();
    // The column number is not padded, unlike the month in Miesiac: (1, 7, "10000.00") fills
    // MIES_KS with 1 and K_7 with 10000.
    const auto przychod = [](int m, int k, const char* kwota) {
      return Wiersz{{"ROK_KS", Wartosc(2025)}, {"MIES_KS", Wartosc(m)}, {"K_" + std::to_string(k), Wartosc(Liczba::z(kwota))}};
    };
    testy::Tabela(c / "2025" / "DOKUMENT.dbf", pd, {przychod(1, 7, "10000.00"), przychod(2, 15, "20000.00")});
    return c;
  }
  // A sole trader's company keeping the book: 10000 zł of sales in February and 1000 zł of
  // salaries in March, the partner's share 100 all year.
  std::filesystem::path FirmaKsiegowa(const std::string& nazwa, Wiersz firma = {},
                                      std::vector<Wiersz> wspolnicy = {Wspolnik("Nowak", "Ewa", "70050312349")}) {
    // Must be set before Firma is called, whose own emplace would otherwise make RYCZALT true.
    firma.emplace("RYCZALT", Wartosc(false));
    const std::filesystem::path c = Firma(nazwa, firma, std::move(wspolnicy));
    // Written over the narrower FIRMA.dbf that Firma has just made, to add NAZWAPELNA and PKPIR.
    testy::Tabela(c / "2025" / "FIRMA.dbf",
                  {testy::C("NAZWA", 40), testy::C("NAZWAPELNA", 60), testy::C("NIP", 13), testy::C("FORMA", 2),
                   testy::L("RYCZALT"), testy::L("RYCZALT_N"), testy::L("PKPIR")},
                  {[&] {
                    // Firma got its own copy of the row, so its defaults for NAZWA and FORMA are
                    // not in `firma` and are supplied again here.
                    Wiersz w = firma;
                    w.emplace("NAZWA", Wartosc(nazwa));
                    w.emplace("NAZWAPELNA", Wartosc(nazwa + " s.c."));
                    w.emplace("NIP", Wartosc("7771234567"));
                    w.emplace("FORMA", Wartosc("F"));
                    w.emplace("PKPIR", Wartosc(true));
                    return w;
                  }()});
    auto pola = vivevodo::testy::polaDokumentu();
    pola.push_back(testy::C("PESEL", 11));
    pola.push_back(testy::L("N_ZDROW"));
    // The column number goes into KSIEGA as well: (3, 13, "1000") gives month 3, day 10, KSIEGA 13
    // and K_13 of 1000.
    const auto wpis = [](int m, int k, const char* kwota) {
      return Wiersz{{"ROK_KS", Wartosc(2025)}, {"MIES_KS", Wartosc(m)}, {"DZIEN", Wartosc(10)},
                    {"KSIEGA", Wartosc(k)}, {"K_" + std::to_string(k), Wartosc(Liczba::z(kwota))}};
    };
    testy::Tabela(c / "2025" / "PKPIR.dbf", pola, {wpis(2, 7, "10000"), wpis(3, 13, "1000")});
    // Firma always writes the lump-sum register, so it is removed to leave PKPIR.dbf as this
    // company's only register.
    std::filesystem::remove(c / "2025" / "DOKUMENT.dbf");
    return c;
  }
  // Pads the month to two digits: ("UDZIAL", 3) gives "UDZIAL03" and ("UDZIAL", 12) gives
  // "UDZIAL12".
  static std::string Miesiac(const char* prefiks, int m) {
    return prefiks + std::string(m < 10 ? "0" : "") + std::to_string(m);
  }

  testy::KatalogTymczasowy tmp;
  std::filesystem::path program;
  OtoczenieImportu o;
  // Starts as open and turns false once the closing hook runs; a test without a form on screen
  // clears it first.
  bool formularzOtwarty = true;
  std::vector<std::string> zdarzenia;
};

}  // namespace qv::test
