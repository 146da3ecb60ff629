// The set linked to the accounting product.
#include "tests/forms/set/ModulyTestowe.h"

namespace qv::test {
namespace {

// Runs a tax set's link to the accounting program against recording fakes, so no company tables
// are read. The import fake logs its calls in order and answers from public fields, and the tables
// fake returns whatever the test last stored. The fixture registers both as the set's services and
// keeps its own pointers, so a test can change an answer between two calls on the same set. The
// tests then follow the link from choosing returns, through refusal and filling, to identifiers,
// suggested names and the description text.
class ImportTestowy : public ImportZQ {
 public:
  // The partner's record that the lookup answers; 0 stands for a partner not found.
  int rekord = 3;
  std::vector<std::string> wywolania;
  // An empty text accepts the link; other text is the refusal that must reach the report
  // unchanged.
  std::string powod;
  std::vector<std::string> uwagiPowiazania;
  // Adds the notices before returning the reason, so a refused link delivers them as well.
  std::string sprawdzPowiazanie(const std::string& k, const std::string&, const std::string&, const std::string&,
                                const std::string&, std::vector<std::string>& u) override {
    wywolania.push_back("sprawdz " + k);
    u.insert(u.end(), uwagiPowiazania.begin(), uwagiPowiazania.end());
    return powod;
  }
  // Logs all five arguments joined by |, so swapped numbers show up: "znajdz
  // /dane|Jan|Kowalski|1|2" has the NIP before the PESEL.
  int znajdzWspolnika(const std::string& k, const std::string& i, const std::string& n, const std::string& nip,
                      const std::string& pesel) override {
    wywolania.push_back("znajdz " + k + "|" + i + "|" + n + "|" + nip + "|" + pesel);
    return rekord;
  }
  void przygotujDlaKatalogu(const std::string& k) override { wywolania.push_back("przygotuj " + k); }
  bool wczytajDaneFirmy() override {
    wywolania.push_back("wczytaj");
    return true;
  }
  // Always succeeds, since an empty text means no failure; only the KPIR import can be made to
  // fail, through powodKPIR.
  std::string importujRyczaltWg(int kto, const std::string&, int r, bool najemPrywatny) override {
    wywolania.push_back("ryczalt " + std::to_string(kto) + " " + std::to_string(r) + (najemPrywatny ? " najem prywatny" : ""));
    return {};
  }
  std::string importujKPIRWg(int kto, const std::string&, int r, int rodzaj) override {
    wywolania.push_back("kpir " + std::to_string(kto) + " " + std::to_string(r) + " " + std::to_string(rodzaj));
    return powodKPIR;
  }
  // Hands the notices over and leaves the list empty, so a test must set uwagi again before each
  // fill that should report some.
  std::vector<std::string> zabierzUwagi() override { return std::exchange(uwagi, {}); }
  std::string powodKPIR;
  std::vector<std::string> uwagi;
};

// Ignores the path and the record it is asked for. An empty firma stands for a company that could
// not be read, and an empty pit5l for a partner without that value.
class TabeleTestowe : public TabeleZQ {
 public:
  std::optional<Firma> firma;
  std::optional<int> pit5l;
  std::optional<Firma> CzytajFirme(const std::string&) override { return firma; }
  std::optional<int> PIT5LWspolnika(const std::string&, int) override { return pit5l; }
};

class ZestawZQ : public ZestawienieTest {
 protected:
  // The base set-up comes first and the fakes are put in after it. The services share ownership
  // with the fixture's members, so later changes through import and tabele are seen by the set.
  void SetUp() override {
    ZestawienieTest::SetUp();
    USLUGI_ZESTAWIENIA().importZQ = import;
    USLUGI_ZESTAWIENIA().tabeleZQ = tabele;
  }
  std::shared_ptr<ImportTestowy> import = std::make_shared<ImportTestowy>();
  std::shared_ptr<TabeleTestowe> tabele = std::make_shared<TabeleTestowe>();
};

TEST_F(ZestawZQ, WyborZeznaniaWedlugFirmy) {
  struct P {
    std::optional<TabeleZQ::Firma> firma;
    std::optional<int> pit5l;
    int rekord;
    bool pit28, pit36, pit36L;
  };
  // With record 3, a true first flag gives PIT-28 alone; false and true with pit5l 2 give PIT-28
  // and PIT-36L; two false flags, or no company at all, fall back to PIT-36. Record 0 chooses
  // nothing, whatever the company says. The bindings follow the order of P's members.
  for (const auto& [firma, pit5l, rekord, pit28, pit36, pit36L] : std::vector<P>{
           {TabeleZQ::Firma{true, true}, 2, 3, true, false, false},
           {TabeleZQ::Firma{false, true}, 2, 3, true, false, true},
           {TabeleZQ::Firma{false, false}, 1, 3, false, true, false},
           {std::nullopt, std::nullopt, 3, false, true, false},
           {TabeleZQ::Firma{true, false}, 2, 0, false, false, false},
       }) {
    tabele->firma = firma;
    tabele->pit5l = pit5l;
    import->rekord = rekord;
    FormularzZestawienie z;
    // Switched on beforehand so that the clearing can be seen, also in the row where the link
    // fails.
    z.lPit37[1] = true;
    EXPECT_EQ(z.ZainicjujZintegrowanyZZQ("UID", "/dane", " Jan", "Kowalski", "1", "2"), rekord != 0);
    EXPECT_FALSE(z.lPit37[1]);  // cleared first
    // The name is kept as it was passed, leading blank included.
    EXPECT_EQ(z.cZQWspolnikImie, " Jan");
    EXPECT_EQ(z.lPit28[1], pit28);
    EXPECT_EQ(z.lPit28ZQ[1], pit28);
    EXPECT_EQ(z.lPit36[1], pit36);
    EXPECT_EQ(z.lPit36LZQ[1], pit36L);
    // Holds for record 0 too: the set stays linked even when the partner was not found and the
    // call returned false.
    EXPECT_TRUE(z.CzyJestZQ());
  }
}

// A link that cannot be made chooses no return and says why in the report: the automatic
// files' folder or name refused (before the company is looked at), the company's tables
// refused by the import's check (before the partner is looked for), the partner not found.
// What the import says of the partner's numbers goes into the notices either way.
TEST_F(ZestawZQ, PowiazanieNieMozliweMowiDlaczego) {
  tabele->firma = TabeleZQ::Firma{false, false};
  struct P {
    const char *uid, *katalog, *powod;
    int rekord;
    std::vector<std::string> wywolania, niepowodzenia;
  };
  const std::string brak = "W danych wspólników firmy nie ma wspólnika Jan Kowalski.";
  // The expected call list shows how far each row gets: a bad path or identifier leaves it empty,
  // a refused table stops after "sprawdz", and only the last row reaches "znajdz".
  for (const auto& [uid, katalog, powod, rekord, wywolania, niepowodzenia] : std::vector<P>{
           {"UID", "dane", "", 3, {},
            {"Nie można utworzyć zestawienia: katalog danych firmy nie jest pełną ścieżką (dane)."}},
           {"UID", "/dane/../inne", "", 3, {},
            {"Nie można utworzyć zestawienia: niedozwolony katalog danych firmy (/dane/../inne)."}},
           {"../UID", "/dane", "", 3, {},
            {"Nie można utworzyć zestawienia: niedozwolony identyfikator zestawienia (../UID)."}},
           {"UID", "/dane", "Tabela WSPOLNIK.dbf: zła.", 3, {"sprawdz /dane"}, {"Tabela WSPOLNIK.dbf: zła."}},
           {"UID", "/dane", "", 0, {"sprawdz /dane", "znajdz /dane|Jan|Kowalski|1|2"}, {brak}},
       }) {
    import->powod = powod;
    import->rekord = rekord;
    import->uwagiPowiazania = {"Numer PESEL 2 jest zły."};
    import->wywolania.clear();
    FormularzZestawienie z;
    // A new report for each row, as failures left from an earlier row would break the exact
    // comparison.
    RaportImportuZQ raport;
    EXPECT_FALSE(z.ZainicjujZintegrowanyZZQ(uid, katalog, "Jan", "Kowalski", "1", "2", &raport)) << katalog;
    EXPECT_EQ(import->wywolania, wywolania) << katalog;
    EXPECT_EQ(raport.niepowodzenia, niepowodzenia) << katalog;
    EXPECT_FALSE(z.lPit28[1] || z.lPit36[1] || z.lPit36L[1]) << katalog;
    EXPECT_TRUE(komunikaty->wpisy().empty()) << "told by the caller";
  }
  // A link that can be made keeps the notices for the caller.
  import->powod.clear();
  import->rekord = 3;
  // The PESEL notice set in the loop's last pass is still in the fake, which is why it is expected
  // below without being set again.
  RaportImportuZQ raport;
  FormularzZestawienie z;
  EXPECT_TRUE(z.ZainicjujZintegrowanyZZQ("UID", "/dane", "Jan", "Kowalski", "1", "2", &raport));
  EXPECT_TRUE(raport.niepowodzenia.empty());
  EXPECT_EQ(raport.uwagi, std::vector<std::string>{"Numer PESEL 2 jest zły."});
  EXPECT_TRUE(z.lPit36[1]);
}

TEST_F(ZestawZQ, WypelnienieImportujeWlaczoneZeznania) {
  // This company with pit5l 2 turns on PIT-28 and PIT-36L, so the fill should call one flat-rate
  // import and one KPIR import.
  tabele->firma = TabeleZQ::Firma{false, true};
  tabele->pit5l = 2;
  int okna = 0;
  // Counts how often the waiting window is opened. An empty handle is enough, as the test looks
  // only at the text and the count.
  USLUGI_ZESTAWIENIA().oknoOczekiwania = [&](const std::string& t) {
    EXPECT_EQ(t, "Trwa importowanie danych z programu");
    ++okna;
    return std::shared_ptr<void>();
  };
  FormularzZestawienie z;
  z.ZainicjujZintegrowanyZZQ("UID", "/dane", "Jan", "Kowalski", "1", "2");
  z.StworzFormularze();
  import->wywolania.clear();
  EXPECT_TRUE(z.AutomatycznieWypelnijDlaZQ("UID", "/dane", "Jan", "Kowalski", "1", "2"));
  // The log was emptied after linking, so this is the fill alone: it looks the partner up again
  // but does not repeat "sprawdz". Record 3 from the lookup is passed to both imports.
  EXPECT_EQ(import->wywolania, (std::vector<std::string>{"znajdz /dane|Jan|Kowalski|1|2", "przygotuj /dane",
                                                         "wczytaj", "ryczalt 0 3 najem prywatny", "kpir 0 3 1"}));
  // One window covers both imports.
  EXPECT_EQ(okna, 1);
  EXPECT_TRUE(komunikaty->wpisy().empty());

  // What the imports say comes in one message at the end: the return that got nothing and why,
  // then the notices of what was imported.
  const std::string powod = "Tabela PKPIR, rekord 2, pole K_7: wartość nie jest liczbą. Nie zaimportowano żadnych danych.";
  import->powodKPIR = powod;
  import->uwagi = {"Uwaga pierwsza.", "Uwaga druga."};
  z.AutomatycznieWypelnijDlaZQ("UID", "/dane", "Jan", "Kowalski", "1", "2");
  ASSERT_EQ(komunikaty->wpisy().size(), 1u);
  // One failed return makes the whole message a failure, although the flat-rate import succeeded.
  EXPECT_EQ(komunikaty->wpisy()[0].rodzaj, KomunikatyNagrywane::Rodzaj::Niepowodzenie);
  EXPECT_EQ(komunikaty->wpisy()[0].tekst, "Nie zaimportowano danych z programu księgowego. PIT-36L: " + powod +
                                              "\r\n\r\nUwaga pierwsza.\r\nUwaga druga.");
  // Notices alone are a notice.
  import->powodKPIR.clear();
  import->uwagi = {"Uwaga pierwsza."};
  // The recorder keeps earlier messages, so without this the count of one below would fail.
  komunikaty->wyczysc();
  z.AutomatycznieWypelnijDlaZQ("UID", "/dane", "Jan", "Kowalski", "1", "2");
  ASSERT_EQ(komunikaty->wpisy().size(), 1u);
  EXPECT_EQ(komunikaty->wpisy()[0].rodzaj, KomunikatyNagrywane::Rodzaj::Powiadomienie);
  EXPECT_EQ(komunikaty->wpisy()[0].tekst, "Zaimportowano dane z programu księgowego.\r\n\r\nUwaga pierwsza.");
  // Given a report, the caller tells it later: nothing is said here.
  import->powodKPIR = powod;
  import->uwagi = {"Uwaga druga."};
  komunikaty->wyczysc();
  RaportImportuZQ raport;
  z.AutomatycznieWypelnijDlaZQ("UID", "/dane", "Jan", "Kowalski", "1", "2", &raport);
  EXPECT_TRUE(komunikaty->wpisy().empty());
  // The report holds the bare reason with the return's name; the lead-in sentence belongs only to
  // the message shown directly.
  EXPECT_EQ(raport.niepowodzenia, std::vector<std::string>{"PIT-36L: " + powod});
  EXPECT_EQ(raport.uwagi, std::vector<std::string>{"Uwaga druga."});
  import->powodKPIR.clear();

  // A partner not found: nothing is imported, no waiting window shows, and the user is told why.
  import->rekord = 0;
  import->wywolania.clear();
  komunikaty->wyczysc();
  // The earlier fills have raised the counter, so it starts again from zero to show that no window
  // opens.
  okna = 0;
  z.AutomatycznieWypelnijDlaZQ("UID", "/dane", "Jan", "Kowalski", "1", "2");
  // The single call is the lookup; neither the preparation nor the reading of company data follows
  // it.
  EXPECT_EQ(import->wywolania.size(), 1u);
  EXPECT_EQ(okna, 0);
  ASSERT_EQ(komunikaty->wpisy().size(), 1u);
  EXPECT_EQ(komunikaty->wpisy()[0].rodzaj, KomunikatyNagrywane::Rodzaj::Niepowodzenie);
  EXPECT_EQ(komunikaty->wpisy()[0].tekst,
            "Nie zaimportowano danych z programu księgowego. W danych wspólników firmy nie ma wspólnika Jan Kowalski.");
}

TEST_F(ZestawZQ, IdentyfikatorKatalogINazwa) {
  FormularzZestawienie z;
  // An unlinked set gets neither a number nor a data folder; an identifier of blanks alone also
  // counts as no link.
  z.NadajKolejnyZQUID();
  EXPECT_EQ(z.cZQUID, "");
  z.UaktualnijKatalogDanychDlaZQ("/x");
  EXPECT_EQ(z.cZQKatalogDanych, "");
  z.cZQUID = "   ";
  EXPECT_FALSE(z.CzyJestZQ());
  z.cZQUID = "ABC";
  z.NadajKolejnyZQUID();
  EXPECT_EQ(z.cZQUID, "ABC_1");
  // The suffix is raised as a number, so 9 becomes 10. A suffix that is not a number is replaced,
  // as ABC_x shows below.
  z.cZQUID = "ABC_9";
  z.NadajKolejnyZQUID();
  EXPECT_EQ(z.cZQUID, "ABC_10");
  z.cZQUID = "ABC_x";
  z.NadajKolejnyZQUID();
  EXPECT_EQ(z.cZQUID, "ABC_1");
  z.UaktualnijKatalogDanychDlaZQ("/x");
  EXPECT_EQ(z.cZQKatalogDanych, "/x");

  EXPECT_EQ(z.SugerowanaNazwa(), "Zestawienie roczne 2025");
  // In a joint set the spouse's name can stand alone while the taxpayer's is empty. Back in mode 1
  // the spouse's names are still stored but no longer used.
  z.UstawSklada(2);
  z.DaneOsobowe(2, DanaOsoby::Nazwisko) = "Nowak";
  z.DaneOsobowe(2, DanaOsoby::Imie) = "Anna";
  // No run of blanks where the taxpayer's names are not typed yet.
  EXPECT_EQ(z.SugerowanaNazwa(), "Nowak Anna 2025");
  z.DaneOsobowe(1, DanaOsoby::Nazwisko) = "Kowalski";
  z.DaneOsobowe(1, DanaOsoby::Imie) = "Jan";
  z.UstawSklada(1);
  EXPECT_EQ(z.SugerowanaNazwa(), "Kowalski Jan 2025");
}

TEST_F(ZestawZQ, OpisZestawu) {
  FormularzZestawienie z;
  z.OkreslInformacjeZQ();
  EXPECT_EQ(z.cZQKodInformacji, "000");
  EXPECT_EQ(z.cZQInformacjaSzczegolowa, "");

  z.UstawSklada(2);
  z.lPit37[1] = true;
  z.lPit38[2] = true;
  z.StworzFormularze();
  // Value 2 in position 7 is what adds "(korekta)" to PIT-37 in the description.
  z.ZnajdzFormularz(1, std::string("PIT37"))->T(7, "2");
  z.OkreslInformacjeZQ("050", " Stworzono wszystkie e-deklaracje ");
  EXPECT_EQ(z.cZQOpis, "Wspólnie z małżonkiem PIT-37 (korekta). Małżonek PIT-38.");
  EXPECT_EQ(z.cZQInformacjaSzczegolowa, "Stworzono wszystkie e-deklaracje");

  // Builds a declaration that has a sending record with the given status; one made without this
  // helper has no such record and counts as still to be sent.
  auto e = [](int status) {
    auto d = std::make_shared<EDeklaracjaTestowa>();
    d->wysylka = std::make_shared<EDeklaracjaTestowa::Wysylka>();
    d->wysylka->status = status;
    return d;
  };
  struct P {
    std::vector<std::shared_ptr<EDeklaracjaZestawienia>> lista;
    const char* koniec;
  };
  // The least advanced declaration decides the ending: 4 with 2 is only sent, 4 with 5 is
  // confirmed, and 2 with an unsent one is still to be sent. The number of declarations picks
  // singular or plural.
  for (const auto& [lista, koniec] : std::vector<P>{
           {{e(4), e(2)}, "Z wysłanymi e-deklaracjami."},
           {{e(5)}, "Z wysłaną i potwierdzoną e-deklaracją."},
           {{e(4), e(5)}, "Z wysłanymi i potwierdzonymi e-deklaracjami."},
           {{e(0)}, "Z e-deklaracją do wysyłki."},
           {{e(2), std::make_shared<EDeklaracjaTestowa>()}, "Z e-deklaracjami do wysyłki."},
       }) {
    z.aEDeklaracje = lista;
    // The description is built anew on each call, so the ending of the previous row does not pile
    // up.
    z.OkreslInformacjeZQ();
    EXPECT_EQ(z.cZQOpis, std::string("Wspólnie z małżonkiem PIT-37 (korekta). Małżonek PIT-38. ") + koniec);
  }

  FormularzZestawienie s;
  s.UstawSklada(3);
  // The flags alone are enough for the description, as no forms are built here. PIT-36 is listed
  // before PIT-28, so the order is not by number.
  s.lPit36[1] = s.lPit28[1] = s.lPit37[2] = true;
  s.OkreslInformacjeZQ();
  EXPECT_EQ(s.cZQOpis, "Indywidualnie PIT-36, PIT-28. Małżonek PIT-37.");
  // A new set is for one person, and its description has no lead-in word before the returns.
  FormularzZestawienie jeden;
  jeden.lPit36L[1] = jeden.lPit39[1] = true;
  jeden.lPit38[2] = true;  // not looked at for one person
  jeden.OkreslInformacjeZQ();
  EXPECT_EQ(jeden.cZQOpis, "PIT-36L, PIT-39.");
}

}  // namespace
}  // namespace qv::test
