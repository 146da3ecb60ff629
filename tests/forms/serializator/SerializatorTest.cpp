// The file commands of the document controller: save and open, the change test, the close
// question and its answers, failed saves, bad files, older sets, names and the switches.
#include <sys/stat.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/core/Hak.h"
#include "lib/setfile/PlikZestawu.h"
#include "lib/setfile/QVBinEksport.h"
#include "forms/set/OfertyModulow.h"
#include "tests/forms/serializator/SerializatorFixture.h"
#include "tests/pomocnicze/PelnyDysk.h"

namespace qv::test {
namespace {

using R = KomunikatyNagrywane::Rodzaj;
const std::string kBladZapisu = "Wystąpił problem w trakcie zapisywania formularzy do pliku ";

TEST_F(SerializatorTest, ZapisanyIOtwartyZestawZamykaSieBezPytania) {
  const fs::path plik = katalog / "a.pit";
  zapisanyIOtwarty(plik);
  EXPECT_EQ(ser->cPlik(), plik.string());
  EXPECT_FALSE(ser->saZmiany());
  EXPECT_EQ(n_.zmieniony, false);
  EXPECT_EQ(ser->zestawienie()->DaneOsobowe(1, DanaOsoby::Nazwisko), "Jan");
  EXPECT_TRUE(ser->AktywneMenu());
  EXPECT_EQ(n_.przyciski, true);
  // Opening a set shows its first main return.
  EXPECT_EQ(n_.uruchomione, (std::vector<std::string>{"PIT37(0)"}));

  // An amount typed into a form is a change; typing it back is none.
  FormularzDane* pit37 = ser->zestawienie()->ZnajdzFormularz(1, "PIT37");
  ASSERT_NE(pit37, nullptr);
  const std::string bylo = pit37->Pole(2, 1);
  pit37->T(2, "1234.56");
  EXPECT_TRUE(ser->saZmiany());
  pit37->T(2, bylo);
  EXPECT_FALSE(ser->saZmiany());
  // A damaged file counts as changed, so closing would ask.
  const std::string bajty = Czytaj(plik);
  Zapisz(plik, bajty.substr(0, bajty.size() / 2));
  EXPECT_TRUE(ser->saZmiany());
  Zapisz(plik, bajty);

  EXPECT_TRUE(ser->Zamknij());
  EXPECT_EQ(n_.pytaniaTNA, 0);
  EXPECT_EQ(ser->zestawienie(), nullptr);
  EXPECT_EQ(STAN().oAktywneZestawienie(), nullptr);
  EXPECT_FALSE(ser->cPlik());
  EXPECT_FALSE(ser->AktywneMenu());
  EXPECT_EQ(n_.przyciski, false);
  EXPECT_TRUE(komunikaty->wpisy().empty());
}

// The set is compared with its file value by value as it is written: a difference is seen
// wherever it lies (the last form's last entry), whatever its kind (a number written as a
// text), and a file that holds more or fewer values than the set writes is no longer the set,
// but for the caps an earlier version wrote after the children's summary, which no save writes
// and the opening takes none of. The opening's mark and the closing's comparison, which reads
// the file again, say the same.
TEST_F(SerializatorTest, RoznicaZPlikiemWidocznaGdziekolwiekLezy) {
  const fs::path plik = katalog / "c.pit";
  // A set made by "Korekta": its list ends with that marker, after the children's summary.
  FormularzZestawienie& z = nowyZestaw();
  z.DodajFormularz(1, "PITO", "PIT37");
  z.lZKorekty = true;
  ASSERT_TRUE(ser->Zapisz(plik.string()));
  const auto zapisany = vivevodo::PlikZestawu::czytaj(plik);
  ASSERT_TRUE(zapisany);
  const Tablica lista = *zapisany->zawartosc;
  ASSERT_GE(lista.size(), 3u);
  ASSERT_EQ(lista[lista.size() - 3], Wartosc("@ DzieciUZ"));
  ASSERT_EQ(lista.back(), Wartosc("@ Korekta"));
  const auto koniecFD = static_cast<std::size_t>(std::find(lista.begin(), lista.end(), Wartosc("Koniec FD")) - lista.begin());
  // The last form's block ends with its last triple (position, sub-index, content) and 0.
  ASSERT_LT(koniecFD, lista.size());
  ASSERT_EQ(lista[koniecFD - 1], Wartosc(0));
  const std::size_t tresc = koniecFD - 2, pozycja = koniecFD - 4;
  ASSERT_TRUE(lista[tresc].jestTekst());
  ASSERT_TRUE(lista[pozycja].jestLiczba());
  auto zapiszZ = [&](const std::function<void(Tablica&)>& zmien) {
    Tablica t = lista;
    zmien(t);
    ASSERT_TRUE(vivevodo::PlikZestawu::zapisz(plik, zapisany->opis, std::make_shared<Tablica>(std::move(t))));
  };
  struct Przypadek {
    const char* co;
    std::function<void(Tablica&)> zmien;
    bool zmieniony;
  };
  const Przypadek przypadki[] = {
      {"as saved", [](Tablica&) {}, false},
      {"the last form's last entry", [&](Tablica& t) { t[tresc] = Wartosc(t[tresc].tekst() + "1"); }, true},
      {"its position as a text", [&](Tablica& t) { t[pozycja] = Wartosc(t[pozycja].liczba().tekst()); }, true},
      {"a value more at the end", [](Tablica& t) { t.push_back(Wartosc("x")); }, true},
      {"the last value missing", [](Tablica& t) { t.pop_back(); }, true},
      {"an earlier version's caps after the children's summary",
       [](Tablica& t) { t.insert(t.end() - 1, {Wartosc("@ Ograniczenia"), Wartosc("[]")}); }, false},
      {"the caps after the correction's marker",
       [](Tablica& t) { t.insert(t.end(), {Wartosc("@ Ograniczenia"), Wartosc("[]")}); }, true},
  };
  ASSERT_TRUE(ser->Otworz(plik.string()));
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.co);
    zapiszZ(p.zmien);
    EXPECT_EQ(ser->saZmiany(), p.zmieniony);
  }

  // A text the opening empties (a control character) in the last form's last entry: the set
  // opened is not what its file holds, and its mark says so, as closing would.
  zapiszZ([](Tablica&) {});
  ASSERT_TRUE(ser->Zamknij());
  zapiszZ([&](Tablica& t) { t[tresc] = Wartosc("a\tb"); });
  ASSERT_TRUE(ser->Otworz(plik.string()));
  EXPECT_EQ(n_.zmieniony, std::optional<bool>(true));
  EXPECT_TRUE(ser->saZmiany());
  zapiszZ([](Tablica&) {});
  ASSERT_TRUE(ser->Otworz(plik.string()));
  EXPECT_EQ(n_.zmieniony, std::optional<bool>(false));
  komunikaty->wyczysc();
}

// Each answer to the close question after an edit, with or without a form window open.
TEST_F(SerializatorTest, OdpowiedziNaPytaniePrzyZamykaniu) {
  struct Przypadek {
    OdpowiedzTNA odp;
    bool formularz;
    bool zamkniety;
    const char* wPliku;  // the name the file holds afterwards
  };
  const Przypadek przypadki[] = {
      {OdpowiedzTNA::Tak, true, true, "Adam"},    {OdpowiedzTNA::Tak, false, true, "Adam"},
      {OdpowiedzTNA::Nie, true, true, "Jan"},     {OdpowiedzTNA::Nie, false, true, "Jan"},
      {OdpowiedzTNA::Anuluj, true, false, "Jan"}, {OdpowiedzTNA::Anuluj, false, false, "Jan"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(static_cast<int>(p.odp) * 10 + p.formularz);
    const fs::path plik = katalog / "b.pit";
    zapisanyIOtwarty(plik);
    ser->zestawienie()->DaneOsobowe(1, DanaOsoby::Nazwisko) = "Adam";
    n_.jestFormularz = p.formularz;
    EXPECT_TRUE(ser->saZmiany());
    n_.odpowiedzi.push_back(p.odp);
    const int pytania = n_.pytaniaTNA;
    EXPECT_EQ(ser->Zamknij(), p.zamkniety);
    EXPECT_EQ(n_.pytaniaTNA, pytania + 1);
    EXPECT_EQ(ser->zestawienie() == nullptr, p.zamkniety);
    auto s = vivevodo::PlikZestawu::czytaj(plik);
    ASSERT_TRUE(s);
    auto z = FormularzZestawienie::ImportujDaneOsobowe(Wartosc(s->zawartosc));
    ASSERT_FALSE(z.osoby.empty());
    EXPECT_EQ(Dana(z.osoby[0], DanaOsoby::Nazwisko), p.wPliku);
    if (!p.zamkniety) {
      // Cancel leaves the set, its file and its state as they were.
      EXPECT_EQ(ser->cPlik(), plik.string());
      EXPECT_EQ(ser->zestawienie()->DaneOsobowe(1, DanaOsoby::Nazwisko), "Adam");
      EXPECT_TRUE(ser->AktywneMenu());
      n_.odpowiedzi.push_back(OdpowiedzTNA::Nie);
      EXPECT_TRUE(ser->Zamknij());
    }
    fs::remove(plik);
  }
}

// The first save of a new set proposes a name made from the taxpayer's name and the year; a
// set named by the user keeps its own name.
TEST_F(SerializatorTest, PierwszyZapisProponujeNazweZPodatnika) {
  FormularzZestawienie& z = nowyZestaw("Wiśniewski");
  z.DaneOsobowe(1, DanaOsoby::Imie) = "Tomasz";
  n_.doZapisu = {std::nullopt};
  EXPECT_FALSE(ser->Zapisz());
  EXPECT_EQ(n_.proponowane, (std::vector<std::string>{"Wiśniewski Tomasz 2025"}));
  ser->zmienNazwe("Rozliczenie mamy");
  n_.doZapisu = {std::nullopt};
  EXPECT_FALSE(ser->ZapiszJako());
  EXPECT_EQ(n_.proponowane.back(), "Rozliczenie mamy");
}

// A new set: Yes saves through "Zapisz jako"; leaving that dialog, or a save that fails,
// keeps the set open instead of dropping it.
TEST_F(SerializatorTest, TakZNieudanymZapisemNieZamykaZestawu) {
  nowyZestaw();
  n_.odpowiedzi = {OdpowiedzTNA::Tak};
  n_.doZapisu = {std::nullopt};
  EXPECT_FALSE(ser->Zamknij());
  ASSERT_NE(ser->zestawienie(), nullptr);
  // The first save proposes the taxpayer's name and the year.
  EXPECT_EQ(n_.proponowane, (std::vector<std::string>{"Jan Kowalski 2025"}));

  // A folder that does not exist cannot be written to.
  n_.odpowiedzi = {OdpowiedzTNA::Tak};
  n_.doZapisu = {(katalog / "brak" / "x.pit").string()};
  EXPECT_FALSE(ser->Zamknij());
  ASSERT_NE(ser->zestawienie(), nullptr);
  // The reason is said with the message, not kept in the trace only.
  EXPECT_EQ(bledy(), (std::vector<std::string>{kBladZapisu + (katalog / "brak" / "x.pit").string() +
                                               "\r\rPrzyczyna: nie można utworzyć pliku w folderze " +
                                               (katalog / "brak").string() + ": plik lub folder nie istnieje."}));

  n_.odpowiedzi = {OdpowiedzTNA::Tak};
  n_.doZapisu = {(katalog / "x.pit").string()};
  EXPECT_TRUE(ser->Zamknij());
  EXPECT_TRUE(fs::exists(katalog / "x.pit"));
  EXPECT_EQ(ser->zestawienie(), nullptr);
}

// The write breaks off while the temporary file is being written (the file-size limit stops
// it): the previous file stays byte for byte, no temporary file is left, the failure is
// reported and the set keeps its file.
TEST_F(SerializatorTest, PrzerwanyZapisZostawiaPoprzedniPlik) {
  const fs::path plik = katalog / "c.pit";
  zapisanyIOtwarty(plik);
  const std::string przed = Czytaj(plik);
  ser->zestawienie()->DaneOsobowe(1, DanaOsoby::Nazwisko) = std::string(200000, 'x');

  auto poprzedniSygnal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit stary{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &stary), 0);
  rlimit nowy = stary;
  nowy.rlim_cur = przed.size() + 1000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &nowy), 0);
  const bool wynik = ser->Zapisz();
  ::setrlimit(RLIMIT_FSIZE, &stary);
  std::signal(SIGXFSZ, poprzedniSygnal);

  EXPECT_FALSE(wynik);
  EXPECT_EQ(Czytaj(plik), przed);
  EXPECT_EQ(pliki(katalog), (std::vector<std::string>{"c.pit", "xdg"}));
  EXPECT_EQ(bledy(), (std::vector<std::string>{kBladZapisu + plik.string() +
                                               "\r\rPrzyczyna: nie można zapisać pliku: plik przekracza dopuszczalną wielkość."}));
  EXPECT_TRUE(powiadomienia().empty());
  EXPECT_EQ(ser->cPlik(), plik.string());
  // The set still differs from its file, so closing asks.
  EXPECT_TRUE(ser->saZmiany());
  n_.odpowiedzi = {OdpowiedzTNA::Anuluj};
  EXPECT_FALSE(ser->Zamknij());
}

// A disk that fills up while the set is written: the previous file stays byte for byte, no
// temporary file is left, and the failure says why.
TEST_F(SerializatorTest, PelnyDyskZostawiaPoprzedniPlikIMowiDlaczego) {
  PelnyDysk dysk(katalog / "maly", 64 * 1024);
  if (!dysk.gotowy) GTEST_SKIP() << dysk.powod;
  const fs::path plik = dysk.folder / "c.pit";
  zapisanyIOtwarty(plik);
  const std::string przed = Czytaj(plik);
  ser->zestawienie()->DaneOsobowe(1, DanaOsoby::Nazwisko) = std::string(200000, 'x');
  EXPECT_FALSE(ser->Zapisz());
  EXPECT_EQ(Czytaj(plik), przed);
  EXPECT_EQ(pliki(dysk.folder), (std::vector<std::string>{"c.pit"}));
  EXPECT_EQ(bledy(), (std::vector<std::string>{kBladZapisu + plik.string() +
                                               "\r\rPrzyczyna: nie można zapisać pliku: brak miejsca na dysku."}));
  EXPECT_TRUE(ser->saZmiany());
}

// A name of 255 bytes, the most a file name may have (125 Polish letters and ".pit"): the set
// is saved under it, read back, and saved again, and nothing is left beside it.
TEST_F(SerializatorTest, NazwaPlikuNa255Bajtow) {
  std::string nazwa;
  for (int i = 0; i < 125; ++i) nazwa += "ż";
  nazwa += "a.pit";
  ASSERT_EQ(nazwa.size(), 255u);
  const fs::path plik = katalog / nazwa;
  zapisanyIOtwarty(plik);
  EXPECT_TRUE(bledy().empty()) << bledy().front();
  EXPECT_EQ(ser->zestawienie()->DaneOsobowe(1, DanaOsoby::Nazwisko), "Jan");
  ser->zestawienie()->DaneOsobowe(1, DanaOsoby::Nazwisko) = "Nowak";
  ASSERT_TRUE(ser->Zapisz());
  EXPECT_TRUE(bledy().empty()) << bledy().front();
  ASSERT_TRUE(ser->Otworz(plik.string()));
  EXPECT_EQ(ser->zestawienie()->DaneOsobowe(1, DanaOsoby::Nazwisko), "Nowak");
  EXPECT_EQ(pliki(katalog), (std::vector<std::string>{"xdg", nazwa}));
}

// The user's own read-only set file is replaced only when the user says so; a quiet save
// never replaces one.
TEST_F(SerializatorTest, PlikTylkoDoOdczytuZastepowanyPoPotwierdzeniu) {
  const fs::path plik = katalog / "r.pit";
  zapisanyIOtwarty(plik);
  ASSERT_EQ(::chmod(plik.c_str(), 0444), 0);
  const std::string przed = Czytaj(plik);
  ser->zestawienie()->DaneOsobowe(1, DanaOsoby::Nazwisko) = "Nowak";
  komunikaty->wyczysc();
  EXPECT_FALSE(ser->Zapisz(std::nullopt, true));
  EXPECT_EQ(Czytaj(plik), przed);
  komunikaty->odpowiadaj(false);
  EXPECT_FALSE(ser->Zapisz());
  EXPECT_EQ(Czytaj(plik), przed);
  ASSERT_FALSE(komunikaty->wpisy().empty());
  EXPECT_EQ(komunikaty->wpisy().front().tekst,
            "Plik " + plik.string() + " jest tylko do odczytu. Czy zastąpić go zapisywanym zestawieniem?");
  EXPECT_TRUE(bledy().empty());
  komunikaty->odpowiadaj(true);
  EXPECT_TRUE(ser->Zapisz());
  EXPECT_NE(Czytaj(plik), przed);
  struct stat st {};
  ASSERT_EQ(::stat(plik.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0444u);
}

TEST_F(SerializatorTest, UdanyZapisPowiadamiaUstawiaTytulIDodajeDoOstatnich) {
  nowyZestaw();
  ser->zmienNazwe("Rodzina");
  EXPECT_EQ(n_.tytul, "Rodzina");
  const fs::path plik = katalog / "d.pit";
  ASSERT_TRUE(ser->Zapisz(plik.string()));
  EXPECT_EQ(powiadomienia(), (std::vector<std::string>{"Pomyślnie zapisano zestaw deklaracji podatkowych."}));
  EXPECT_EQ(n_.tytul, "Rodzina (" + plik.string() + ")");
  EXPECT_EQ(ser->Dane().Plik, plik.string());
  EXPECT_EQ(ser->Dane().dataModyfikacji, "2025.03.01 10:00:00");
  EXPECT_EQ(ostatnie, (std::vector<std::string>{plik.string()}));
  // A quiet save shows nothing; a failed one adds no recent entry.
  komunikaty->wyczysc();
  EXPECT_TRUE(ser->Zapisz(std::nullopt, true));
  EXPECT_TRUE(komunikaty->wpisy().empty());
  EXPECT_FALSE(ser->Zapisz((katalog / "nie" / "ma.pit").string(), true));
  EXPECT_TRUE(komunikaty->wpisy().empty());
  EXPECT_EQ(ostatnie.size(), 2u);
  EXPECT_EQ(ser->cPlik(), plik.string());
}

// An e-declaration signed with authorisation data and not sent: the set file will keep it
// unsigned, and the save says so at once.
TEST_F(SerializatorTest, ZapisUprzedzaOPodpisieDanymiKtoryNiePrzetrwa) {
  struct Podpisana : EDeklaracjaZestawienia, WysylkaEDeklaracji {
    bool bezPodpisu = true;
    std::string cNazwaID() const override { return "PIT37 1"; }
    bool lWykrytoZmiane() const override { return false; }
    void UstawWykrytoZmiane(bool) override {}
    std::string TekstXML() const override { return "<Deklaracja/>"; }
    const WysylkaEDeklaracji* oWysylka() const override { return this; }
    void UsunNumerReferencyjny() override {}
    void UzupelnijNumerReferencyjny() override {}
    std::string Serializuj() const override { return "<e/>"; }
    std::string cPV_UPO() const override { return {}; }
    bool CzyWyslana() const override { return false; }
    bool CzyWyslanaIPotwierdzona() const override { return false; }
    bool PodpisNieZostanieZapisany() const override { return bezPodpisu; }
    const EDeklaracjaWysylka* Rekord() const override { return nullptr; }
  };
  nowyZestaw();
  auto e = std::make_shared<Podpisana>();
  ser->zestawienie()->aEDeklaracje.push_back(e);
  const fs::path plik = katalog / "podpisana.pit";
  ASSERT_TRUE(ser->Zapisz(plik.string()));
  ASSERT_EQ(powiadomienia().size(), 1u);
  EXPECT_EQ(powiadomienia()[0].rfind("Pomyślnie zapisano zestaw deklaracji podatkowych.\r\rPodpis e-deklaracji danymi "
                                     "autoryzującymi nie jest zapisywany w zestawieniu",
                                     0),
            0u)
      << powiadomienia()[0];
  EXPECT_NE(powiadomienia()[0].find("trzeba ją podpisać jeszcze raz"), std::string::npos);
  komunikaty->wyczysc();
  e->bezPodpisu = false;
  ASSERT_TRUE(ser->Zapisz(plik.string()));
  EXPECT_EQ(powiadomienia(), (std::vector<std::string>{"Pomyślnie zapisano zestaw deklaracji podatkowych."}));
}

TEST_F(SerializatorTest, ZapiszJakoPytaONadpisanie) {
  const fs::path plik = katalog / "e.pit";
  Zapisz(plik, "cudzy plik");
  nowyZestaw();
  n_.doZapisu = {plik.string()};
  komunikaty->odpowiadaj(false);
  EXPECT_FALSE(ser->Zapisz());
  EXPECT_EQ(teksty(R::Pytanie),
            (std::vector<std::string>{"Plik " + plik.string() + " już istnieje.\r\n\r\nCzy chcesz go zastąpić?"}));
  EXPECT_EQ(Czytaj(plik), "cudzy plik");
  EXPECT_FALSE(ser->cPlik());

  n_.doZapisu = {plik.string()};
  komunikaty->odpowiadaj(true);
  EXPECT_TRUE(ser->ZapiszJako());
  EXPECT_EQ(n_.proponowane.back(), "Jan Kowalski 2025");
  EXPECT_EQ(ser->cPlik(), plik.string());
  EXPECT_TRUE(vivevodo::PlikZestawu::czytaj(plik));
}

// Files that are not sets, or sets this program cannot read, are refused with their message;
// no set is left open, no tree, the panel stays disabled.
TEST_F(SerializatorTest, ZlyPlikNieZostawiaOtwartegoZestawu) {
  auto zestawZ = [](Tablica zawartosc) {
    return vivevodo::PlikZestawu::kodujStrukture(vivevodo::QVZestawFormularzy{},
                                                 std::make_shared<Tablica>(std::move(zawartosc)));
  };
  const std::string ogolny = "Wystąpił problem w trakcie otwierania zestawienia deklaracji podatkowych z pliku ";
  struct Przypadek {
    const char* nazwa;
    std::string bajty;
    std::string komunikat;  // "Przyczyna: ...": the general message with the path and this reason
  };
  std::string nowszeKodowanie = zestawZ({"Wersja", 26, "2025"});
  nowszeKodowanie.replace(nowszeKodowanie.find("\"kodowanie\":1"), 13, "\"kodowanie\":2");
  const Przypadek przypadki[] = {
      {"tekst.pit", "to nie jest zestaw", "Przyczyna: to nie jest plik zestawu formularzy (bajt 0)."},
      {"pusty.pit", "", "Przyczyna: to nie jest plik zestawu formularzy (bajt 0)."},
      {"obciety.pit", zestawZ({"Wersja", 26, "2025"}).substr(0, 40), "Przyczyna: brak wersji kodowania (bajt 40)."},
      {"kodowanie.pit", nowszeKodowanie, "Przyczyna: plik zapisany nowszą wersją programu (bajt 53)."},
      {"format.pit", zestawZ({"Inny", 26, "2025"}), "Nieobsługiwany format."},
      {"nowszy.pit", zestawZ({"Wersja", 27, "2025"}), "Próba wczytania zestawienia z nowszej wersji programu."},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    komunikaty->wyczysc();
    const fs::path plik = katalog / p.nazwa;
    Zapisz(plik, p.bajty);
    EXPECT_FALSE(ser->Otworz(plik.string()));
    EXPECT_EQ(bledy(), (std::vector<std::string>{p.komunikat.starts_with("Przyczyna: ")
                                                     ? ogolny + plik.string() + "\r\r" + p.komunikat
                                                     : p.komunikat}));
    EXPECT_EQ(ser->zestawienie(), nullptr);
    EXPECT_EQ(STAN().oAktywneZestawienie(), nullptr);
    EXPECT_FALSE(ser->cPlik());
    EXPECT_FALSE(ser->AktywneMenu());
    EXPECT_NE(n_.przyciski, true);
    EXPECT_EQ(Czytaj(plik), p.bajty);
  }
  komunikaty->wyczysc();
  EXPECT_FALSE(ser->Otworz((katalog / "nie-ma.pit").string()));
  EXPECT_EQ(bledy(), (std::vector<std::string>{ogolny + (katalog / "nie-ma.pit").string() +
                                               "\r\rPrzyczyna: plik lub folder nie istnieje."}));
  // A named pipe given as the set is refused at once, not waited on.
  komunikaty->wyczysc();
  const fs::path potok = katalog / "potok.pit";
  ASSERT_EQ(::mkfifo(potok.c_str(), 0600), 0);
  EXPECT_FALSE(ser->Otworz(potok.string()));
  EXPECT_EQ(bledy(), (std::vector<std::string>{ogolny + potok.string() + "\r\rPrzyczyna: to nie jest zwykły plik."}));
  EXPECT_TRUE(ostatnie.empty());
}

TEST_F(SerializatorTest, OtworzBezNazwyPytaOPlik) {
  const fs::path plik = katalog / "f.pit";
  zapisanyIOtwarty(plik);
  // The open set closes before the dialog; leaving the dialog leaves the program closed.
  EXPECT_FALSE(ser->Otworz());
  EXPECT_EQ(n_.dialogiOtwarcia, 1);
  EXPECT_EQ(ser->zestawienie(), nullptr);
  n_.doOtwarcia = {plik.string()};
  EXPECT_TRUE(ser->Otworz(""));
  EXPECT_EQ(n_.dialogiOtwarcia, 2);
  EXPECT_EQ(ser->cPlik(), plik.string());
  EXPECT_EQ(ostatnie.back(), plik.string());
  // A cancelled close stops the open.
  ser->zestawienie()->DaneOsobowe(1, DanaOsoby::Nazwisko) = "Ewa";
  n_.odpowiedzi = {OdpowiedzTNA::Anuluj};
  EXPECT_FALSE(ser->Otworz(plik.string()));
  EXPECT_EQ(ser->zestawienie()->DaneOsobowe(1, DanaOsoby::Nazwisko), "Ewa");
}

// A set of an older year: only the personal data are taken; it has no file, so the next save
// asks for a name, and saving over the file it came from warns of what would be lost.
TEST_F(SerializatorTest, StarszyZestawNieZapisujeSieNaSwojPlik) {
  nowyZestaw("Ola");
  Tablica lista = *ser->zestawienie()->Eksportuj();
  ASSERT_TRUE(ser->Zapisz((katalog / "tmp.pit").string(), true));
  lista[2] = "2024";
  const fs::path plik = katalog / "2024.pit";
  auto opis = ser->Dane();
  opis.Nazwa = "Stary";
  ASSERT_TRUE(vivevodo::PlikZestawu::zapisz(plik, opis, std::make_shared<Tablica>(lista)));
  const std::string przed = Czytaj(plik);
  n_.odpowiedzi = {OdpowiedzTNA::Nie};
  komunikaty->wyczysc();

  ASSERT_TRUE(ser->Otworz(plik.string()));
  EXPECT_TRUE(ser->zestawienie()->lWczytanyZStarszychLat);
  EXPECT_EQ(powiadomienia(), (std::vector<std::string>{ser->zestawienie()->cInfoImportowania}));
  EXPECT_FALSE(ser->cPlik());
  EXPECT_EQ(n_.tytul, "Stary");
  EXPECT_EQ(ser->zestawienie()->DaneOsobowe(1, DanaOsoby::Nazwisko), "Ola");

  n_.doZapisu = {plik.string()};
  komunikaty->odpowiadaj(false);
  EXPECT_FALSE(ser->Zapisz());
  ASSERT_EQ(teksty(R::Pytanie).size(), 1u);
  EXPECT_NE(teksty(R::Pytanie)[0].find("wczytano jedynie dane osobowe"), std::string::npos);
  EXPECT_EQ(Czytaj(plik), przed);
}

TEST_F(SerializatorTest, BezZestawuPoleceniaNicNieRobia) {
  EXPECT_FALSE(ser->Zapisz());
  EXPECT_FALSE(ser->ZapiszJako());
  EXPECT_TRUE(ser->Zamknij());
  ser->Drukuj();
  ser->przelaczTrybEksperta();
  ser->przelaczDodatkoweSumatory();
  ser->kopiujDaneAdresowe();
  EXPECT_TRUE(komunikaty->wpisy().empty());
  EXPECT_EQ(n_.pytaniaTNA, 0);
  EXPECT_TRUE(n_.proponowane.empty());
  EXPECT_EQ(n_.wydruki, 0);
}

// The form shown prints from the set computed as a whole: its pages take the new figures
// before the print, and the form is opened again after it.
TEST_F(SerializatorTest, DrukujTylkoOtwartyFormularz) {
  std::vector<std::string> ekran;
  STAN().PrzekazFormularzNaEkranie = [&] { ekran.push_back("przekaż"); };
  STAN().UaktualnijFormularzNaEkranie = [&] {
    EXPECT_EQ(n_.wydruki, 0) << "the pages take the figures before the print";
    ekran.push_back("odśwież");
  };
  nowyZestaw();
  ser->Drukuj();
  EXPECT_EQ(n_.wydruki, 0);
  n_.jestFormularz = true;
  ser->Drukuj();
  EXPECT_EQ(n_.wydruki, 1);
  EXPECT_EQ(ekran, (std::vector<std::string>{"przekaż", "odśwież"}));
  EXPECT_EQ(n_.ponowneOtwarcia, 1);
}

// The return carrying the child relief printed alone, with a child whose birth date rules out
// months ticked for it: the print says which after it; with a date that rules out none, nothing.
TEST_F(SerializatorTest, DrukZeznaniaNazywaMiesiacePrzedUrodzeniemDziecka) {
  STAN().PrzekazFormularzNaEkranie = [] {};
  STAN().UaktualnijFormularzNaEkranie = [] {};
  FormularzZestawienie& z = nowyZestaw();
  z.UstalLiczbeDzieci(1);
  z.aDzieci[0].imie = "Ala";
  z.aDzieci[0].dataUrodzenia = "10052025";
  FormularzDane* pit37 = z.ZnajdzFormularz(1, std::string("PIT37"));
  ASSERT_NE(pit37, nullptr);
  STAN().UstawAktywnyFormularzDane(pit37);
  n_.jestFormularz = true;
  komunikaty->wyczysc();
  ser->Drukuj();
  EXPECT_EQ(teksty(KomunikatyNagrywane::Rodzaj::Uwaga),
            std::vector<std::string>{"Odliczenie z tytułu wychowywania dzieci nie obejmuje zaznaczonych miesięcy, "
                                     "które wyklucza data urodzenia dziecka: Ala: styczeń, luty, marzec, kwiecień "
                                     "(przed urodzeniem)."});
  z.aDzieci[0].dataUrodzenia = "10052015";
  komunikaty->wyczysc();
  ser->Drukuj();
  EXPECT_EQ(n_.wydruki, 2);
  EXPECT_TRUE(teksty(KomunikatyNagrywane::Rodzaj::Uwaga).empty());
  STAN().UstawAktywnyFormularzDane(nullptr);
}

// A PIT-36 printed alone, or its PIT/ZG copy, while a copy's income abroad is not on the return:
// the print says so before its pages go out, since the printed credit leaves that income out.
// Another return of the same person printed says nothing of it.
TEST_F(SerializatorTest, DrukPit36NazywaDochodZagranicznyPozaZeznaniemPrzedWydrukiem) {
  static const std::string kUwaga = "PIT/ZG nr 1: dochód, którego zeznanie nie obejmuje.";
  ModulFormularza m = *RejestrModulow::Instancja().Znajdz("PIT36");
  m.oferta = OfertaPit36{[](const FormularzZestawienie&) { return std::vector<std::string>{kUwaga}; }};
  RejestrModulow::Instancja().Wyrejestruj("PIT36");
  RejestrModulow::Instancja().Zarejestruj(std::move(m));
  std::vector<std::string> przyWydruku;
  OtoczenieSerializatora o = otoczenie();
  o.drukujFormularz = [&] {
    ++n_.wydruki;
    przyWydruku = teksty(KomunikatyNagrywane::Rodzaj::Uwaga);
  };
  ser = std::make_unique<Serializator>(o);
  auto z = std::make_shared<FormularzZestawienie>();
  ser->UstawZestawienie(z);
  z->lPit36[1] = true;
  z->lPit28[1] = true;
  z->nPitZG[1] = 1;
  z->DaneOsobowe(1, DanaOsoby::Nazwisko) = "Jan";
  ASSERT_TRUE(z->StworzFormularze());
  ser->wlacz(true);
  n_.jestFormularz = true;
  for (const auto& [kod, uwagi] : {std::pair{"PIT36", std::vector<std::string>{kUwaga}},
                                   std::pair{"PITZG", std::vector<std::string>{kUwaga}},
                                   std::pair{"PIT28", std::vector<std::string>{}}}) {
    SCOPED_TRACE(kod);
    FormularzDane* fd = z->ZnajdzFormularz(1, std::string(kod));
    ASSERT_NE(fd, nullptr);
    STAN().UstawAktywnyFormularzDane(fd);
    komunikaty->wyczysc();
    przyWydruku = {"?"};
    ser->Drukuj();
    EXPECT_EQ(przyWydruku, uwagi);
    EXPECT_EQ(teksty(KomunikatyNagrywane::Rodzaj::Uwaga), uwagi);
  }
  EXPECT_EQ(n_.wydruki, 3);
  STAN().UstawAktywnyFormularzDane(nullptr);
}

TEST_F(SerializatorTest, NowyZamykaIUruchamiaKreator) {
  const fs::path plik = katalog / "g.pit";
  zapisanyIOtwarty(plik);
  ser->zestawienie()->DaneOsobowe(1, DanaOsoby::Nazwisko) = "Zmiana";
  n_.odpowiedzi = {OdpowiedzTNA::Anuluj};
  ser->Nowy();
  EXPECT_EQ(n_.kreator, 0);
  // The set is not closed here: the question says so.
  EXPECT_EQ(n_.pytanie, "Czy przed utworzeniem nowego zestawienia chcesz zapisać zmiany w bieżącym?\r\n\r\n"
                        "Bieżące zestawienie zostanie zamknięte dopiero wtedy, gdy kreator utworzy nowe.");
  n_.odpowiedzi = {OdpowiedzTNA::Nie};
  ser->Nowy();
  EXPECT_EQ(n_.kreator, 1);
  ASSERT_NE(ser->zestawienie(), nullptr);
  EXPECT_TRUE(ser->zestawienie()->Zainicjalizowany());
  EXPECT_TRUE(ser->AktywneMenu());
  EXPECT_FALSE(ser->cPlik());
  // A new set has no file: it always counts as changed, and the title marks it so.
  EXPECT_TRUE(ser->saZmiany());
  EXPECT_EQ(n_.zmieniony, true);
  // The title names neither the last set's file nor its descriptor; the new set, without a
  // name of its own, is titled by its persons, and follows them when they change.
  EXPECT_EQ(ser->Dane().Plik, "");
  EXPECT_EQ(n_.tytul, "Zestawienie roczne 2025");
  ser->zestawienie()->DaneOsobowe(1, DanaOsoby::Nazwisko) = "Nowak";
  ser->zestawienie()->DaneOsobowe(1, DanaOsoby::Imie) = "Ewa";
  ser->ustawNazwe();
  EXPECT_EQ(n_.tytul, "Nowak Ewa 2025");
  n_.odpowiedzi = {OdpowiedzTNA::Nie};
  ASSERT_TRUE(ser->Zamknij());
  EXPECT_EQ(n_.pytanie, "Czy przed zamknięciem zestawienia chcesz zapisać zmiany?");
  EXPECT_EQ(n_.tytul, "");
  EXPECT_EQ(n_.zmieniony, false);
}

TEST_F(SerializatorTest, NazwyProponowane) {
  EXPECT_EQ(ser->plik(), "Zestaw formularzy podatkowych");
  ser->zmienNazwe("");
  EXPECT_EQ(ser->plik(), "Zestawienie roczne 2025");
  EXPECT_EQ(ser->wezNazwe(), "Zestawienie roczne 2025");
  EXPECT_EQ(n_.tytul, "");
  nowyZestaw("Anna");
  EXPECT_EQ(ser->plik(), "Anna Kowalski 2025");
  EXPECT_EQ(ser->wezNazwe(), "Anna Kowalski 2025");
  EXPECT_EQ(ser->plik("/a/x.PIT"), "/a/x");
  ASSERT_TRUE(ser->Zapisz((katalog / "y.pit").string(), true));
  EXPECT_EQ(ser->plik() + " - korekta", (katalog / "y").string() + " - korekta");
  ser->zmienNazwe("Mój");
  EXPECT_EQ(ser->wezNazwe(), "Mój");
}

// The form opened after loading a set: the taxpayer's first main return in the fixed order,
// PIT-36L when none is flagged; a launcher that is not there is an internal fault.
TEST_F(SerializatorTest, OtworzFormularzePierwszyZwrot) {
  auto& z = nowyZestaw();
  z.lPit37[1] = false;
  z.lPit38[1] = z.lPit28[1] = true;
  z.lPit36[2] = true;
  ser->otworzFormularze();
  z.lPit28[1] = z.lPit38[1] = false;
  ser->otworzFormularze();
  EXPECT_EQ(n_.uruchomione, (std::vector<std::string>{"PIT28(0)", "PIT36L(0)"}));
  BezUruchomienia("PIT36L");
  EXPECT_THROW(ser->otworzFormularze(), BladWewnetrzny);
}

TEST_F(SerializatorTest, PrzelacznikiPytajaPrzedZmiana) {
  auto& z = nowyZestaw();
  komunikaty->odpowiadaj(false);
  ser->przelaczTrybEksperta();
  EXPECT_FALSE(z.lTrybEksperta());
  EXPECT_EQ(n_.ponowneOtwarcia, 0);
  komunikaty->odpowiadaj(true);
  ser->przelaczTrybEksperta();
  EXPECT_TRUE(z.lTrybEksperta());
  EXPECT_EQ(n_.ponowneOtwarcia, 1);
  komunikaty->odpowiadaj(true);
  ser->przelaczTrybEksperta();
  EXPECT_FALSE(z.lTrybEksperta());
  auto q = teksty(R::Pytanie);
  ASSERT_EQ(q.size(), 3u);
  EXPECT_EQ(q[0].rfind("Uwaga! Zamierzasz właśnie włączyć tryb eksperta!\r\n", 0), 0u);
  EXPECT_EQ(q[2].rfind("Uwaga! Zamierzasz właśnie wyłączyć tryb eksperta.\r\n", 0), 0u);

  komunikaty->wyczysc();
  komunikaty->odpowiadaj(false);
  ser->przelaczDodatkoweSumatory();
  EXPECT_FALSE(z.lDodatkoweSumatory);
  komunikaty->odpowiadaj(true);
  ser->przelaczDodatkoweSumatory();
  EXPECT_TRUE(z.lDodatkoweSumatory);
  EXPECT_EQ(teksty(R::Pytanie)[0],
            "Uwaga! Zamierzasz właśnie włączyć dodatkowe sumatory.\r\nWłącznie dodatkowych sumatorów spowodować może "
            "zmianę wartości obecnie wpisanych.\r\nCzy jesteś pewien, że chcesz kontynuować?");

  // The address copy: nothing for one filer; for a couple, only after Yes.
  komunikaty->wyczysc();
  z.DaneOsobowe(1, DanaOsoby::Wojewodztwo) = "Polska";
  ser->kopiujDaneAdresowe();
  EXPECT_TRUE(komunikaty->wpisy().empty());
  z.UstawSklada(3);
  komunikaty->odpowiadaj(false);
  ser->kopiujDaneAdresowe();
  EXPECT_EQ(z.DaneOsobowe(2, DanaOsoby::Wojewodztwo), "");
  komunikaty->odpowiadaj(true);
  ser->kopiujDaneAdresowe();
  EXPECT_EQ(z.DaneOsobowe(2, DanaOsoby::Wojewodztwo), "Polska");

  const bool byl = STAN().POKAZUJ_INFORMACJE();
  ser->przelaczPokazujInformacje();
  EXPECT_EQ(STAN().POKAZUJ_INFORMACJE(), !byl);
}

// A couple filing jointly whose spouse files PIT-36L, which bars a joint filing: the set opens
// with every return it holds (her PIT-36L too, and it stays at the next save), the bar is named
// with what to do, and answering yes runs the filing-mode change; answered no, the set stays.
TEST_F(SerializatorTest, Pit36LMalzonkaPrzyWspolnymNazywaWykluczenie) {
  const fs::path plik = katalog / "wspolny.pit";
  FormularzZestawienie& z = nowyZestaw();
  z.UstawSklada(2);
  z.DodajFormularz(2, "PIT36L", "");
  ASSERT_TRUE(ser->Zapisz(plik.string()));
  ASSERT_TRUE(ser->Zamknij());
  const std::string wykluczenie =
      "Małżonkowie nie mogą rozliczyć się wspólnie: małżonek składa zeznanie PIT-36L (podatek liniowy), a art. 6 "
      "ust. 8 ustawy o podatku dochodowym od osób fizycznych wyklucza wtedy wspólne opodatkowanie. Wspólne zeznanie "
      "PIT-37 nie może zostać złożone w tej postaci. Zeznanie PIT-36L pozostaje w zestawieniu, jest drukowane i ma "
      "własną e-deklarację. Zmień sposób rozliczenia na \"Małżeństwo osobno\" (menu Opcje, \"Zmiana typu rozliczenia "
      "(dodaj/usuń małżonka)\").\r\n\r\nCzy zmienić sposób rozliczenia teraz?";
  for (const bool tak : {false, true}) {
    komunikaty->wyczysc();
    komunikaty->odpowiadaj(tak);
    ASSERT_TRUE(ser->Otworz(plik.string()));
    ASSERT_EQ(teksty(KomunikatyNagrywane::Rodzaj::Pytanie), std::vector<std::string>{wykluczenie});
    EXPECT_EQ(n_.zmianySposobu, tak ? 1 : 0);
    ASSERT_NE(ser->zestawienie()->ZnajdzFormularz(2, std::string("PIT36L")), nullptr);
    EXPECT_TRUE(ser->zestawienie()->lPit36L[2]);
    ASSERT_TRUE(ser->Zapisz());
    ASSERT_TRUE(ser->Zamknij());
  }
}

}  // namespace
}  // namespace qv::test
