// The rules of how the program's folders depend on each other (docs/warstwy.md), checked on
// every source file: a file that breaks one fails the suite, with its line named.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "forms/KodyProgramu.h"

namespace {

namespace fs = std::filesystem;

struct Naruszenie {
  std::string plik;
  int linia;
  std::string tekst;
};

struct Regula {
  const char* opis;
  // Folders (from the repository root) whose files the rule covers, and the subfolders it
  // leaves out.
  std::vector<std::string> katalogi;
  std::vector<std::string> pominiete;
  // An include line the rule refuses; with kazdaLinia, any line that matches.
  std::regex zabronione;
  bool kazdaLinia = false;
  // Only the code of a line, its comment left out.
  bool bezKomentarza = false;
};

// The line up to its comment: a "//" outside a string literal.
std::string BezKomentarza(const std::string& linia) {
  bool wTekscie = false;
  for (std::size_t i = 0; i + 1 < linia.size(); ++i) {
    if (wTekscie && linia[i] == '\\') {
      ++i;
      continue;
    }
    if (linia[i] == '"') wTekscie = !wTekscie;
    if (!wTekscie && linia[i] == '/' && linia[i + 1] == '/') return linia.substr(0, i);
  }
  return linia;
}

bool WKatalogu(const std::string& sciezka, const std::string& katalog) {
  return sciezka == katalog || sciezka.rfind(katalog + "/", 0) == 0;
}

// Every include line of the covered files that the rule refuses.
std::vector<Naruszenie> Sprawdz(const fs::path& korzen, const Regula& r) {
  std::vector<Naruszenie> wynik;
  for (const auto& katalog : r.katalogi) {
    if (!fs::exists(korzen / katalog)) continue;
    for (const auto& wpis : fs::recursive_directory_iterator(korzen / katalog)) {
      if (!wpis.is_regular_file()) continue;
      const std::string ext = wpis.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      const std::string wzgledna = fs::relative(wpis.path(), korzen).generic_string();
      bool pominiety = false;
      for (const auto& p : r.pominiete) pominiety |= WKatalogu(wzgledna, p);
      if (pominiety) continue;
      std::ifstream f(wpis.path());
      std::string linia;
      for (int n = 1; std::getline(f, linia); ++n)
        if ((r.kazdaLinia || linia.rfind("#include", 0) == 0) &&
            std::regex_search(r.bezKomentarza ? BezKomentarza(linia) : linia, r.zabronione))
          wynik.push_back({wzgledna, n, linia});
    }
  }
  return wynik;
}

// Every folder under forms/ that holds form data, a calculation or an e-declaration, found by
// its name so that a new form's folders are covered the day they are made.
std::vector<std::string> KatalogiBezStron(const fs::path& korzen) {
  std::vector<std::string> wynik{"forms/set"};
  if (!fs::exists(korzen / "forms")) return wynik;
  for (const auto& wpis : fs::recursive_directory_iterator(korzen / "forms")) {
    if (!wpis.is_directory()) continue;
    const std::string nazwa = wpis.path().filename().string();
    if (nazwa == "oblicz" || nazwa == "edeklaracja" || nazwa == "dane")
      wynik.push_back(fs::relative(wpis.path(), korzen).generic_string());
  }
  std::sort(wynik.begin(), wynik.end());
  return wynik;
}

// Every calculation: each form's and attachment's oblicz/ folder, found by its name, and the
// rules the main returns share.
std::vector<std::string> KatalogiObliczen(const fs::path& korzen) {
  std::vector<std::string> wynik{"forms/sections/dane"};
  if (!fs::exists(korzen / "forms")) return wynik;
  for (const auto& wpis : fs::recursive_directory_iterator(korzen / "forms"))
    if (wpis.is_directory() && wpis.path().filename() == "oblicz")
      wynik.push_back(fs::relative(wpis.path(), korzen).generic_string());
  std::sort(wynik.begin(), wynik.end());
  return wynik;
}

// A string literal of any of the texts, as a pattern.
std::regex Literal(const std::vector<std::string>& teksty) {
  std::string wzor;
  for (const std::string& t : teksty) {
    if (!wzor.empty()) wzor += "|";
    for (char c : t) {
      if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) wzor += '\\';
      wzor += c;
    }
  }
  return std::regex("\"(" + wzor + ")\"");
}

// The rows' own headers (forms/**/Modul<Form>.h), where each form says what it is.
std::vector<std::string> NaglowkiWierszy(const fs::path& korzen) {
  std::vector<std::string> wynik;
  if (!fs::exists(korzen / "forms")) return wynik;
  for (const auto& wpis : fs::recursive_directory_iterator(korzen / "forms")) {
    const std::string nazwa = wpis.path().filename().string();
    if (wpis.is_regular_file() && nazwa.rfind("Modul", 0) == 0 && wpis.path().extension() == ".h")
      wynik.push_back(fs::relative(wpis.path(), korzen).generic_string());
  }
  return wynik;
}

// A form's names are its row's: the display and tree names (those that are not also the name in
// messages) nowhere else, the name in messages nowhere in the layers that serve every form.
std::vector<Regula> RegulyNazw(const fs::path& korzen, const std::vector<qv::KodFormularza>& kody) {
  std::vector<std::string> przyjazne, wKomunikatach;
  for (const qv::KodFormularza& k : kody) {
    for (const std::string& n : {k.nazwaPrzyjazna, k.nazwaWDrzewie})
      if (!n.empty() && n != k.nazwa) przyjazne.push_back(n);
    wKomunikatach.push_back(k.nazwa);
  }
  return {
      {"a form's display and tree names stand only in its row",
       {"app", "edecl", "forms", "import", "lib", "platform", "wizards"}, NaglowkiWierszy(korzen), Literal(przyjazne),
       true, true},
      {"the layers that serve every form take a form's name from its row",
       {"app", "edecl", "import", "wizards", "forms/engine", "forms/set", "forms/edeklaracja", "forms/sections/dane"},
       NaglowkiWierszy(korzen), Literal(wKomunikatach), true, true},
  };
}

std::vector<Regula> Reguly(const fs::path& korzen) {
  // Qt's class headers (<QWidget>, <QImage>...) and its Gui and Widgets modules; the Core
  // module's own headers (<QtCore/...>) stay allowed.
  const std::regex qtOkienny(R"(#include\s*<(Q[A-Z]|QtGui/|QtWidgets/|QtPrintSupport/))");
  return {
      {"the e-declaration model knows no form", {"edecl"}, {}, std::regex(R"(#include\s*"forms/)")},
      {"the return set knows no program window", {"forms/set"}, {}, std::regex(R"(#include\s*"app/)")},
      {"headless folders include no Qt GUI or Widgets header",
       {"platform/core", "platform/xml", "platform/net", "platform/tables", "platform/settings", "lib", "forms",
        "edecl", "wizards", "import"},
       {"lib/okno", "edecl/okno", "edecl/wysylka/okno", "wizards/okno"},
       qtOkienny},
      {"the form data and the calculations see no page", KatalogiBezStron(korzen), {},
       std::regex(R"(#include\s*"forms/(engine/(strona|okno)/|sections/([A-Z]|zagranica/[A-Z])|[a-z0-9/]*strony/))")},
      // The engine's state holds the form and the set on screen: a result that read it would
      // depend on the window, so a calculation neither includes it nor calls it through
      // another header.
      {"the calculations read no screen state", KatalogiObliczen(korzen), {},
       std::regex(R"((#include\s*"forms/engine/dane/StanSilnika\.h"|\bSTAN\(\)))"), true},
  };
}

TEST(Struktura, FolderyTrzymajaSieSwoichWarstw) {
  const fs::path korzen = QV_KATALOG_ZRODEL;
  ASSERT_TRUE(fs::exists(korzen / "forms/engine/dane")) << korzen;
  for (const Regula& r : Reguly(korzen))
    for (const Naruszenie& n : Sprawdz(korzen, r))
      ADD_FAILURE() << r.opis << ": " << n.plik << ":" << n.linia << ": " << n.tekst;
}

TEST(Struktura, NazwyFormularzaTylkoWJegoWierszu) {
  const fs::path korzen = QV_KATALOG_ZRODEL;
  ASSERT_TRUE(fs::exists(korzen / "forms/engine/dane")) << korzen;
  for (const Regula& r : RegulyNazw(korzen, qv::KodyProgramu()))
    for (const Naruszenie& n : Sprawdz(korzen, r))
      ADD_FAILURE() << r.opis << ": " << n.plik << ":" << n.linia << ": " << n.tekst;
}

// A table of names of its own is found, in a shared layer and in a form's folder alike, while
// the row's header, a comment and a form's own page naming a form in messages are not.
TEST(Struktura, TabelaNazwPozaWierszemJestZnajdowana) {
  const fs::path korzen = fs::temp_directory_path() / "qv_struktura_nazwy";
  fs::remove_all(korzen);
  fs::create_directories(korzen / "forms/attachments/pitnowy/strony");
  fs::create_directories(korzen / "wizards");
  qv::KodFormularza nowy{"PITNOWY", 99, true, true, false, false, "Pit/NOWY", "PIT/NOWY"};
  std::ofstream(korzen / "forms/attachments/pitnowy/ModulPitNowy.h")
      << "return {\"PITNOWY\", 99, true, true, false, false, \"Pit/NOWY\", \"PIT/NOWY\"};\n";
  std::ofstream(korzen / "forms/attachments/pitnowy/strony/Strona.cpp")
      << "Napis(\"PIT/NOWY\");\n  // \"Pit/NOWY\" on the tab\nstd::string t = \"Pit/NOWY\";\n";
  std::ofstream(korzen / "wizards/Lista.cpp") << "{\"PITNOWY\", \"PIT/NOWY\"},  // \"Pit/NOWY\"\nurl(\"a//b\"); \"PIT/NOWY\";\n";
  std::vector<std::string> znalezione;
  for (const Regula& r : RegulyNazw(korzen, {nowy}))
    for (const Naruszenie& n : Sprawdz(korzen, r)) znalezione.push_back(n.plik + ":" + std::to_string(n.linia));
  fs::remove_all(korzen);
  EXPECT_EQ(znalezione, (std::vector<std::string>{"forms/attachments/pitnowy/strony/Strona.cpp:3",
                                                  "wizards/Lista.cpp:1", "wizards/Lista.cpp:2"}));
}

// The check itself: a file that breaks a rule in a folder of the test's own is found, also in
// the folders of a form the program does not have yet, while its pages may see pages and the
// engine's state.
TEST(Struktura, NaruszenieJestZnajdowane) {
  const fs::path korzen = fs::temp_directory_path() / "qv_struktura_test";
  fs::remove_all(korzen);
  fs::create_directories(korzen / "edecl/okno");
  fs::create_directories(korzen / "forms/pit37/oblicz");
  fs::create_directories(korzen / "forms/attachments/pitnowy/edeklaracja");
  fs::create_directories(korzen / "forms/attachments/pitnowy/strony");
  fs::create_directories(korzen / "forms/attachments/pitnowy/oblicz");
  std::ofstream(korzen / "edecl/Zly.cpp") << "#include <QWidget>\n#include \"forms/engine/dane/FormularzDane.h\"\n";
  std::ofstream(korzen / "edecl/okno/Okno.cpp") << "#include <QWidget>\n";
  std::ofstream(korzen / "forms/pit37/oblicz/Zly.cpp") << "#include \"forms/engine/strona/CPole.h\"\n"
                                                          "#include <QtCore/qnamespace.h>\n";
  std::ofstream(korzen / "forms/attachments/pitnowy/edeklaracja/Zly.h")
      << "#include \"forms/attachments/pitnowy/strony/StronaNowa.h\"\n";
  std::ofstream(korzen / "forms/attachments/pitnowy/strony/StronaNowa.cpp")
      << "#include \"forms/engine/strona/CPole.h\"\n#include \"forms/engine/dane/StanSilnika.h\"\n";
  std::ofstream(korzen / "forms/attachments/pitnowy/oblicz/Ekran.cpp")
      << "#include \"forms/engine/dane/StanSilnika.h\"\n\n  if (STAN().oAktywnyFormularzDane() == &fd) return;\n";
  std::vector<std::string> znalezione;
  for (const Regula& r : Reguly(korzen))
    for (const Naruszenie& n : Sprawdz(korzen, r)) znalezione.push_back(n.plik + ":" + std::to_string(n.linia));
  fs::remove_all(korzen);
  EXPECT_EQ(znalezione, (std::vector<std::string>{"edecl/Zly.cpp:2", "edecl/Zly.cpp:1",
                                                  "forms/attachments/pitnowy/edeklaracja/Zly.h:1",
                                                  "forms/pit37/oblicz/Zly.cpp:1",
                                                  "forms/attachments/pitnowy/oblicz/Ekran.cpp:1",
                                                  "forms/attachments/pitnowy/oblicz/Ekran.cpp:3"}));
}

}  // namespace
