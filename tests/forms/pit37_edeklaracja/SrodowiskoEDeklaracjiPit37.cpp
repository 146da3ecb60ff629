/*
 * Prepares the global state and the set that the PIT-37 e-declaration tests work on, then turns
 * the set's forms into documents. SetUp registers modules and opens an empty set; a test then
 * fills in the persons, sets the attachment flags, makes the forms and only then builds the
 * e-declaration. The module registry, STAN() and the service table are shared by the whole
 * process, so setup and teardown must stay matched. The second fixture adds a folder on disk,
 * where a set is exported to a file and imported into another set.
 */
#include "SrodowiskoEDeklaracjiPit37.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <unistd.h>

#include "forms/edeklaracja/EDeklaracjaWspolne.h"
#include "forms/edeklaracja/SerwisEDeklaracjiModelu.h"
#include "forms/engine/dane/EDeklaracjaFormularza.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/pit37/oblicz/PozycjePit37.h"
#include "forms/pit37/ModulPit37.h"
#include "platform/core/StanPubliczny.h"
#include "tests/pomocnicze/ModulyZastepcze.h"
#include "forms/set/UslugiZestawienia.h"
#include "lib/setfile/PlikZestawu.h"
#include "tests/pomocnicze/WierszZastepczy.h"

namespace qv::test {
namespace {

// An attachment as its own module would write it: the header its official schema fixes and,
// for ORD-ZU, the justification of position 13.
class ZalacznikTestowy : public EDeklaracjaWspolne {
 public:
  struct Opis {
    const char* element;
    const char* kod;
    const char* kodSystemowy;
    const char* kodPodatku;
    const char* wersja;
    const char* wariant;
    const char* nazwa;
  };
  ZalacznikTestowy(FormularzDane& fd, Opis opis) : EDeklaracjaWspolne(fd), opis_(opis) {}
  EDeklaracja& Stworz() override {
    oNaglowek = std::make_unique<EDeklaracjaNaglowek>();
    oNaglowek->oKodFormularza.emplace().Stworz(opis_.kod, opis_.kodSystemowy, opis_.kodPodatku, "", opis_.wersja);
    oNaglowek->cWariantFormularza = opis_.wariant;
    if (oFD->cFormularz == "ORDZU") DodajPozycje("P_13", oFD->PoleWszystkie(13), true);
    return EDeklaracja::Stworz();
  }
  XmlElement StworzXML(const XmlElement& rodzic = XmlElement()) override { return StworzXMLZalacznika(rodzic, opis_.element); }

 private:
  Opis opis_;
};

struct Zalacznik {
  const char* kod;
  const char* klasa;
  ZalacznikTestowy::Opis opis;
};
constexpr Zalacznik kZalaczniki[] = {
    {"PITO", "EDeklaracjaPitO3x", {"Zalacznik_PIT_O", "PIT/O", "PIT/OD (30)", "", "1-0E", "30", "Pit/O"}},
    {"PITD", "EDeklaracjaPitD", {"Zalacznik_PIT_D", "PIT/D", "PIT/D (31)", "", "1-0E", "31", "Pit/D"}},
    {"PIT2K", "EDeklaracjaPit2K", {"Zalacznik_PIT-2K", "PIT-2K", "PIT-2K (9)", "PIT", "2-0E", "9", "Pit-2K"}},
    {"ORDZU", "EDeklaracjaOrdZU", {"Zalacznik_ORD-ZU", "ORD-ZU", "ORD-ZU (3)", "", "10-0E", "3", "Ord-ZU"}},
};

// The attachment forms' positions as far as these tests use them: one field each, and the
// nine justification lines of ORD-ZU position 13.
void PozycjeZalacznika(FormularzDane& fd) {
  fd.UstalLiczbePol(60);
  for (int p = 1; p <= 60; ++p) fd.DodajPole(p, 1, p);
  // The extra lines take the numbers 62 (k = 2) to 69 (k = 9), clear of the 1 to 60 used above;
  // with the field from p = 13 they make nine.
  if (fd.cFormularz == "ORDZU")
    for (int k = 2; k <= 9; ++k) fd.DodajPole(13, 1, 60 + k);
}

}  // namespace

void EDeklaracjaPit37Test::SetUp() {
  EDeklaracjaTestBaza::SetUp();
  STAN().Resetuj();
  EDeklaracja::ZapomnijSlowniki();
  if (!RejestrModulow::Instancja().Znajdz("PIT37")) RejestrModulow::Instancja().Zarejestruj(ModulPit37());
  // The attachments a test has not put in with their own modules: stand-ins that write the
  // header their official schema fixes and answer PIT-37's questions with nothing.
  for (const Zalacznik& zal : kZalaczniki) {
    // A module registered before this loop wins, so a test that wants a real attachment has to
    // register it before calling this SetUp.
    if (RejestrModulow::Instancja().Znajdz(zal.kod)) continue;
    ModulFormularza m = qv::test::WierszZastepczy(zal.kod, &PozycjeZalacznika);
    // The lambda below outlives this loop pass, so it captures a copy of the description; the
    // copied pointers refer to string literals, which last as long as the program.
    const ZalacznikTestowy::Opis opis = zal.opis;
    m.eDeklaracje = {{zal.klasa, false, "",
                      [opis](FormularzDane& fd) { return std::make_shared<ZalacznikTestowy>(fd, opis); }}};
    m.oferta = OfertaZastepcza(zal.kod);
    RejestrModulow::Instancja().Zarejestruj(std::move(m));
  }
  ZASTEPCZE() = {};
  STAN().UaktualnijFormularzNaEkranie = [] {};  // no pages in these tests
  z = std::make_unique<FormularzZestawienie>();
  // STAN() gets a plain pointer while the fixture keeps ownership, so whoever replaces z must set
  // the active set again.
  STAN().UstawAktywneZestawienie(z.get());
}

void EDeklaracjaPit37Test::TearDown() {
  // Undone in reverse: the set goes first, then the public state, and the base fixture last.
  z.reset();
  ResetujStanPubliczny();
  EDeklaracjaTestBaza::TearDown();
}

// Fills both persons whatever sklada is, and makes no forms, so the caller can still set flags
// before StworzFormularze.
void EDeklaracjaPit37Test::Zestaw(int sklada) {
  z->UstawSklada(sklada);
  z->lPit37[1] = true;
  z->cRok = "2025";
  const char* dane[2][10] = {
      {"5260250274", "Kowalski", "Jan", "15031980", "MAZOWIECKIE", "Warszawa", "Warszawa", "Marszałkowska", "10", "00-590"},
      {"", "Kowalska", "Anna", "02071982", "MAZOWIECKIE", "Warszawa", "Warszawa", "Marszałkowska", "10", "00-590"},
  };
  for (int o : {1, 2}) {
    // Persons count from 1 and rows from 0: o = 2 reads dane[1].
    const auto& d = dane[o - 1];
    z->DaneOsobowe(o, DanaOsoby::NIP) = d[0];
    z->DaneOsobowe(o, DanaOsoby::UrzadSkarbowy) = kUrzad;
    z->DaneOsobowe(o, DanaOsoby::Nazwisko) = d[1];
    z->DaneOsobowe(o, DanaOsoby::Imie) = d[2];
    z->DaneOsobowe(o, DanaOsoby::DataUrodzenia) = d[3];
    // Each person has one identifier: the first a NIP with Identyfikator "0", the second a PESEL
    // with "1". A PESEL opens with the date of birth, so it has to change together with the date
    // in dane.
    z->DaneOsobowe(o, DanaOsoby::PESEL) = o == 1 ? "" : "82070212345";
    z->DaneOsobowe(o, DanaOsoby::Identyfikator) = o == 1 ? "0" : "1";
    z->DaneOsobowe(o, DanaOsoby::Wojewodztwo) = d[4];
    z->DaneOsobowe(o, DanaOsoby::Powiat) = d[5];
    z->DaneOsobowe(o, DanaOsoby::Gmina) = d[6];
    z->DaneOsobowe(o, DanaOsoby::Ulica) = d[7];
    z->DaneOsobowe(o, DanaOsoby::NrDomu) = d[8];
    z->DaneOsobowe(o, DanaOsoby::NrLokalu) = o == 1 ? "4" : "";
    z->DaneOsobowe(o, DanaOsoby::Miejscowosc) = "Warszawa";
    z->DaneOsobowe(o, DanaOsoby::KodPocztowy) = d[9];
    z->DaneOsobowe(o, DanaOsoby::Poczta) = "Warszawa";
  }
}

void EDeklaracjaPit37Test::ZeWszystkimiZalacznikami() {
  z->nPit37PitO[1] = 1;
  z->lPitD = true;
  z->lPit2K = true;
  z->lPit37OrdZU[1] = true;
  z->UstawPitDKogo(1);
  // With 1 as the person and 3 as the place, the PIT/D goes with the taxpayer's PIT-37; place 1
  // would put it on the PIT-28, and the document would carry neither it nor the PIT-2K.
  z->UstawPitDGdzie(3);
  // Comes last because a flag set afterwards has no form behind it.
  if (!z->StworzFormularze()) throw std::logic_error("formularze zestawu testu były już utworzone");
}

// Throws when the form is missing, so callers can use the reference unchecked. zalacznikDo names
// the form an attachment belongs to, such as "PIT37" for an ORDZU.
FormularzDane& EDeklaracjaPit37Test::Formularz(int kto, const char* kod, std::optional<std::string> zalacznikDo) {
  FormularzDane* fd = z->ZnajdzFormularz(kto, std::string(kod), std::nullopt, std::move(zalacznikDo));
  if (!fd) throw std::logic_error(std::string("brak formularza w zestawieniu testu: ") + kod);
  return *fd;
}

FormularzDane& EDeklaracjaPit37Test::Pit37(int kto) { return Formularz(kto, "PIT37"); }

std::shared_ptr<EDeklaracjaPit37> EDeklaracjaPit37Test::Zbuduj(int kto) {
  // The cast gives null both for no e-declaration and for one of another class, and either ends
  // the test here.
  auto e = std::dynamic_pointer_cast<EDeklaracjaPit37>(Pit37(kto).StworzEDeklaracje());
  if (!e) throw std::logic_error("PIT-37 nie dał e-deklaracji");
  return e;
}

std::vector<std::string> EDeklaracjaPit37Test::Zalaczniki(EDeklaracja& e) {
  std::vector<std::string> nazwy;
  XmlDokument d;
  // Text that does not parse gives the same empty list as a document without attachments.
  if (!d.wczytajTekst(e.TekstXML())) return nazwy;
  // The container is matched by local name, whatever its prefix, but the names returned keep
  // theirs, as in "zd:Zalacznik_PIT_D".
  for (const XmlElement& el : d.elementGlowny().GetChildList())
    if (el.nazwaLokalna() == "Zalaczniki")
      for (const XmlElement& zal : el.GetChildList()) nazwy.push_back(zal.GetName());
  return nazwy;
}

void EDeklaracjaPit37WPliku::SetUp() {
  EDeklaracjaPit37Test::SetUp();
  USLUGI_ZESTAWIENIA().edeklaracje = std::make_shared<SerwisEDeklaracjiModelu>();
  // The process id and test name keep test processes running side by side out of each other's
  // folders; the removal below clears what an earlier run with the same id may have left.
  katalog_ = std::filesystem::temp_directory_path() /
             ("qv_pit37_plik_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(katalog_);
  std::filesystem::create_directories(katalog_);
}

void EDeklaracjaPit37WPliku::TearDown() {
  // The set read back is destroyed while the service and the base fixture's state are still in
  // place.
  wczytany_.reset();
  USLUGI_ZESTAWIENIA().edeklaracje.reset();
  std::filesystem::remove_all(katalog_);
  EDeklaracjaPit37Test::TearDown();
}

// The reference belongs to the set's first entry and is valid only while that entry lives. An
// empty list throws from at(0).
EDeklaracja& EDeklaracjaPit37WPliku::EDek(FormularzZestawienie& zest) {
  auto* w = dynamic_cast<EDeklaracjaWZestawieniu*>(zest.aEDeklaracje.at(0).get());
  if (!w) throw std::logic_error("e-deklaracja zestawienia nie jest modelu programu");
  return *w->EDek();
}

std::string EDeklaracjaPit37WPliku::Zapisz(const FormularzZestawienie& zest, const std::string& nazwa) {
  const std::filesystem::path plik = katalog_ / nazwa;
  if (!vivevodo::PlikZestawu::zapisz(plik, vivevodo::QVZestawFormularzy{}, zest.Eksportuj()))
    throw std::runtime_error("zapis zestawienia nie powiódł się");
  // Read back from disk, so that comparisons see the bytes really stored.
  return CzytajBajty(plik);
}

FormularzZestawienie& EDeklaracjaPit37WPliku::Wczytaj(const std::string& nazwa) {
  const std::filesystem::path plik = katalog_ / nazwa;
  auto odczyt = vivevodo::PlikZestawu::czytaj(plik);
  if (!odczyt) throw std::runtime_error("odczyt zestawienia nie powiódł się");
  // Destroys the set of an earlier Wczytaj, along with any references taken from it; z stays alive
  // but is no longer the active set.
  wczytany_ = std::make_unique<FormularzZestawienie>();
  // The new set is made active before the import, so code that asks STAN() during it finds this
  // set and not z.
  STAN().UstawAktywneZestawienie(wczytany_.get());
  if (!wczytany_->Importuj(Wartosc::tablica(*odczyt->zawartosc), plik.string()))
    throw std::runtime_error("import zestawienia nie powiódł się: " + wczytany_->cInfoImportowania);
  return *wczytany_;
}

std::string EDeklaracjaPit37WPliku::CzytajBajty(const std::filesystem::path& p) {
  // Binary mode keeps line ends untranslated, which byte comparisons need. A file that cannot be
  // opened gives an empty string.
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

}  // namespace qv::test
