// Saving an e-declaration to a file chosen by the user, checking it against the schema of
// its form and variant, and rebuilding it after it was restored from the set file.

#include <dirent.h>

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

#include "edecl/EDeklaracja.h"
#include "edecl/NarzedziaEDeklaracji.h"
#include "edecl/OpisBleduSchematu.h"
#include "edecl/WyborPlikuZapisu.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/Tekst.h"
#include "platform/ui/Komunikaty.h"
#include "platform/xml/XmlDokument.h"

namespace qv {

namespace fs = std::filesystem;

namespace {

// Every official schema the build copies into the data folder, and so every one an install
// holds unless it was damaged; the last, empty name only closes the list.
constexpr std::string_view kSchematyInstalowane[] = {
#include "SchematyInstalowane.inc"
    ""};

// The form's code an official schema fixes ("PIT-38 (18)", "PIT36L (21)" in KodFormularza's
// kodSystemowy attribute), as the schema spells it; empty where it fixes none.
std::string KodFormularzaSchematu(const XmlElement& e) {
  for (const XmlElement& d : e.GetChildList()) {
    if (d.nazwaLokalna() == "attribute" && d.GetAtribute("name") == "kodSystemowy") return d.GetAtribute("fixed");
    if (std::string kod = KodFormularzaSchematu(d); !kod.empty()) return kod;
  }
  return {};
}

// The form's code the document gives itself: its header's KodFormularza, whose kodSystemowy
// is written as the form's own schema spells it. Empty where the document names none.
std::string KodFormularzaDokumentu(const XmlElement& glowny) {
  for (const XmlElement& n : glowny.GetChildList()) {
    if (n.nazwaLokalna() != "Naglowek") continue;
    for (const XmlElement& k : n.GetChildList())
      if (k.nazwaLokalna() == "KodFormularza") return k.GetAtribute("kodSystemowy");
  }
  return {};
}

}  // namespace

// Another form's schema copied or linked over this one's refuses every document of the form for
// its top element alone, where the gateway, with the right schema, would take it: a schema that
// cannot check the document, not a faulty one. The schema is judged by the one thing it says of
// itself, the form code it fixes, against the code the document carries, each as written: the
// official schemas spell their codes their own way ("PIT36L (21)", "PPE/OD (30)"), not as the
// program prints the form's name. Asked of the schema's text only when it refused the document.
WynikWalidacji EDeklaracja::SprawdzZeSchematemFormularza(XmlDokument& dokument, const fs::path& schemat) {
  WynikWalidacji wynik = dokument.schemaValidate(schemat);
  if (wynik.stan != WynikWalidacji::Stan::Niezgodny) return wynik;
  XmlDokument plik;
  if (!plik.load(schemat)) return wynik;
  const std::string kod = KodFormularzaSchematu(plik.elementGlowny());
  const std::string wlasny = KodFormularzaDokumentu(dokument.elementGlowny());
  if (kod.empty() || wlasny.empty() || kod == wlasny) return wynik;
  wynik.stan = WynikWalidacji::Stan::NieMoznaSprawdzic;
  wynik.bledy = {"Plik " + schemat.filename().string() + " jest schematem formularza " + kod + ", a nie " + wlasny +
                 "; zainstaluj program ponownie."};
  return wynik;
}

namespace {

// The first problems libxml2 found, for the user to see below the message.
std::string Szczegoly(const std::vector<std::string>& bledy) {
  std::string t;
  std::size_t ile = 0;
  for (const auto& b : bledy) {
    if (++ile > 5) {
      t += "\r\n...";
      break;
    }
    t += "\r\n" + b;
  }
  return t.empty() ? t : "\r\n" + t;
}

}  // namespace

bool EDeklaracja::Zablokowana(const std::string& czynnosc) const {
  const std::string nazwa(Obetnij(PobierzNazweDoWyswietlenia()));
  if (!aBlokady.empty()) {
    std::string t = "Nie można " + czynnosc + " e-deklaracji " + nazwa + ".";
    for (const std::string& b : aBlokady) t += "\r\n\r\n" + b;
    NIEPOWODZENIE(t);
    return true;
  }
  // A document its own official schema refuses is never signed, written or sent without its
  // errors named: the gateway refuses it too. The user hears them and decides; without anybody
  // to answer (the unattended modes) it stays.
  if (!oXMLDocument) return false;
  const std::string typ = PobierzTyp() + " (" + PobierzWariant() + ")";
  const fs::path schemat = ZnajdzSchemat(typ, KatalogSchematow());
  std::error_code ec;
  if (schemat.empty() || !fs::is_regular_file(schemat, ec)) return false;
  WynikWalidacji wynik;
  try {
    wynik = SprawdzZeSchematemFormularza(*oXMLDocument, schemat);
  } catch (const std::exception& e) {
    DIAGNOSTYKA().trace("Zablokowana", e.what());
    return false;
  }
  if (wynik.stan != WynikWalidacji::Stan::Niezgodny) return false;
  return !PYTANIE("E-deklaracja " + nazwa + " nie jest zgodna z oficjalnym schematem dokumentu " + typ + "." +
                  Szczegoly(OpisyBledow(wynik)) +
                  "\r\n\r\nSystem e-Deklaracji odrzuci taki dokument. Popraw formularz i utwórz e-deklarację "
                  "ponownie.\r\n\r\nCzy mimo to chcesz " + czynnosc + " e-deklarację " + nazwa + "?");
}

EDeklaracja& EDeklaracja::ZapiszDoPliku() {
  if (!oXMLDocument) StworzXML();
  if (Zablokowana("zapisać")) return *this;
  const WyborPlikuZapisu& wybor = AktywnyWyborPlikuZapisu();
  if (!wybor) {
    NIEPOWODZENIE("Zapis e-deklaracji do pliku wymaga okna wyboru pliku, niedostępnego w tym trybie pracy.");
    return *this;
  }
  DialogZapisuPliku dialog{"Zapis e-deklaracji", "Plik XML (*.xml)", "*.xml", "xml",
                           NORMALIZUJNAZWEPLIKU(PobierzKodNazwe())};
  for (;;) {
    std::optional<fs::path> wybrany = wybor(dialog);
    if (!wybrany) return *this;
    fs::path plik = *wybrany;
    std::string nazwa = plik.filename().string();
    if (ENDSWITH(nazwa, ".pit")) {
      // Never over the set file: only the file's own name is changed, not its folder.
      plik.replace_filename(Zamien(nazwa, ".pit", ".xml"));
      NIEPOWODZENIE(
          "Próbujesz nadpisać plik z zestawieniem rocznym. Jeśli chcesz zapisać zestawienie, zamknij okno "
          "e-deklaracji i skorzystaj z przycisku Zapisz z górnego paska.\r\n\r\nE-deklaracja zostanie zapisana do pliku " +
          plik.string());
    }
    std::error_code ec;
    if (fs::exists(plik, ec) && !PYTANIE("Taki plik już istnieje, nadpisać?")) continue;
    bool zapisany = false;
    try {
      zapisany = oXMLDocument->save(plik);
    } catch (const std::exception& e) {
      DIAGNOSTYKA().trace("ZapiszDoPliku", e.what());
    }
    if (!zapisany)
      NIEPOWODZENIE("Nie udało się zapisać e-deklaracji do pliku " + plik.string() + "\r\n" + oXMLDocument->ostatniBlad());
    return *this;
  }
}

fs::path EDeklaracja::ZnajdzSchemat(const std::string& typ, const fs::path& folder) {
  const std::string poczatek = Zamien(UsunZnak(typ, ' '), "/", "_");
  // The folder's names read as they stand: the folder holds every schema and dictionary, it is
  // searched for every document checked, and a path made of each name would cost more than
  // the search.
  std::vector<std::string> pasujace;
  if (DIR* katalog = ::opendir(folder.c_str())) {
    while (const dirent* w = ::readdir(katalog)) {
      const std::string_view n = w->d_name;
      if (STARTSWITH(n, poczatek) && ENDSWITH(n, ".xsd")) pasujace.emplace_back(n);
    }
    ::closedir(katalog);
  }
  if (pasujace.empty()) return {};
  // Listed in name order, so of an older and a newer version the newer one wins.
  std::sort(pasujace.begin(), pasujace.end());
  return folder / pasujace.back();
}

bool EDeklaracja::SaSchematy() {
  std::error_code ec;
  for (fs::directory_iterator it(KatalogSchematow(), ec), koniec; !ec && it != koniec; it.increment(ec))
    if (it->path().extension() == ".xsd") return true;
  return false;
}

bool EDeklaracja::MaSchemat() const {
  return !ZnajdzSchemat(PobierzTyp() + " (" + PobierzWariant() + ")", KatalogSchematow()).empty();
}

bool EDeklaracja::SchematUsuniety() const {
  const std::string typ = PobierzTyp() + " (" + PobierzWariant() + ")";
  std::error_code ec;
  // A folder (or anything else that is no file) under the schema's name is no schema either.
  if (const fs::path schemat = ZnajdzSchemat(typ, KatalogSchematow());
      !schemat.empty() && fs::is_regular_file(schemat, ec))
    return false;
  const std::string poczatek = Zamien(UsunZnak(typ, ' '), "/", "_");
  return std::any_of(std::begin(kSchematyInstalowane), std::end(kSchematyInstalowane), [&](std::string_view n) {
    return STARTSWITH(n, poczatek) && ENDSWITH(n, ".xsd");
  });
}

WynikSchematu EDeklaracja::SprawdzSchemat(TrybSprawdzenia tryb) {
  const bool cicho = tryb == TrybSprawdzenia::Cicho;
  const auto niepowodzenie = [&](const std::string& t) {
    if (!cicho) NIEPOWODZENIE(t);
  };
  schematNieczytelny_ = false;
  const std::string typ = PobierzTyp() + " (" + PobierzWariant() + ")";
  const fs::path schemat = ZnajdzSchemat(typ, KatalogSchematow());
  if (schemat.empty()) {
    // A form whose schema is not installed is a document nobody checked, not a faulty one:
    // said when the user checks; before signing the user hears, once and plainly, what that
    // means for the sending, and decides.
    if (tryb == TrybSprawdzenia::NaZadanie)
      POWIADOMIENIE("Brak zdefiniowanej struktury dokumentu XML dla typu dokumentu o kodzie " + typ);
    if (tryb == TrybSprawdzenia::PrzedPodpisem &&
        !PYTANIE("E-deklaracji nie można sprawdzić z oficjalnym schematem dokumentu, bo program nie ma schematu "
                 "formularza " + typ + ".\r\rJeśli e-deklaracja ma błąd, system e-Deklaracji może ją odrzucić.\r\r"
                 "Czy mimo to chcesz ją podpisać i wysłać?"))
      return WynikSchematu::Przerwana;
    return WynikSchematu::NieSprawdzona;
  }
  std::error_code ec;
  if (!fs::is_regular_file(schemat, ec)) {
    schematNieczytelny_ = true;
    niepowodzenie("Brak pliku \"" + schemat.filename().string() +
                  "\" struktury dokumentu XML dla typu dokumentu o kodzie " + typ);
    return WynikSchematu::Nieprawidlowa;
  }
  WynikWalidacji wynik;
  try {
    if (!oXMLDocument) StworzXML();
    wynik = SprawdzZeSchematemFormularza(*oXMLDocument, schemat);
  } catch (const std::exception& e) {
    wynik.stan = WynikWalidacji::Stan::NieMoznaSprawdzic;
    wynik.bledy.push_back(e.what());
  }
  for (const auto& b : wynik.bledy)
    if (DIAGNOSTYKA().wlaczona()) DIAGNOSTYKA().trace("SprawdzSchemat " + cNazwaID, b);
  switch (wynik.stan) {
    case WynikWalidacji::Stan::Zgodny:
      if (!cicho && tryb != TrybSprawdzenia::PrzedPodpisem)
        POWIADOMIENIEZMOZLIWOSCIAUKRYCIA("Struktura pliku XML jest prawidłowa");
      return WynikSchematu::Prawidlowa;
    case WynikWalidacji::Stan::Wylaczone:
      if (!cicho)
        POWIADOMIENIEZMOZLIWOSCIAUKRYCIA(
            "Wyłączono sprawdzanie poprawności schematu w Administracja\\Ustawienia\\Opcje -> "
            "Administracja\\Ogólne\\Sprawdzaj poprawność dokumentów XML");
      return WynikSchematu::NieSprawdzona;
    case WynikWalidacji::Stan::Niezgodny:
      niepowodzenie("Struktura pliku XML nie jest prawidłowa." + Szczegoly(OpisyBledow(wynik)));
      return WynikSchematu::Nieprawidlowa;
    case WynikWalidacji::Stan::NieMoznaSprawdzic:
      schematNieczytelny_ = true;
      break;
  }
  niepowodzenie("Struktura nie może być sprawdzona." + Szczegoly(wynik.bledy));
  return WynikSchematu::Nieprawidlowa;
}

std::vector<std::string> EDeklaracja::OpisyBledow(const WynikWalidacji& wynik) const {
  // The innermost document whose element holds the node: an attachment is written inside its
  // main return's element, so its own element is asked before the main one's.
  const std::function<const EDeklaracja*(const EDeklaracja&, const _xmlNode*)> wewnetrzna =
      [&](const EDeklaracja& e, const _xmlNode* w) -> const EDeklaracja* {
    for (const auto& z : e.aZalaczniki)
      if (z && z->oXMLDeklaracja.zawiera(w)) return wewnetrzna(*z, w);
    return &e;
  };
  return OpisyBledowSchematu(wynik.bledy, [&](std::size_t i, std::string_view element) {
    const _xmlNode* w = i < wynik.wezly.size() ? wynik.wezly[i] : nullptr;
    const EDeklaracja& e = w ? *wewnetrzna(*this, w) : *this;
    return MiejsceBleduSchematu{e.FormularzWBledzie(), element.empty() ? std::nullopt : e.PozycjaElementu(element)};
  });
}

std::unique_ptr<EDeklaracjaNaglowek> EDeklaracja::NowyNaglowek(const std::optional<std::string>& klasa) {
  if (!klasa || *klasa == "EDeklaracjaNaglowek") return std::make_unique<EDeklaracjaNaglowek>();
  return nullptr;
}

EDeklaracja& EDeklaracja::PoDeserializacji() {
  StworzXML();
  oWysylka->UstawDlaEDeklaracji(this);
  for (auto& z : aZalaczniki) z->oGlownaEDeklaracja = oGlownaEDeklaracja;
  return *this;
}

}  // namespace qv
