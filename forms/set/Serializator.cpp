#include "forms/set/Serializator.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <exception>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/DrzewoFormularzy.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/ZeznaniaDaniny.h"
#include "forms/set/SciezkiZQ.h"
#include "forms/set/UruchomieniaFormularzy.h"
#include "forms/set/WlasnePlikiZQ.h"
#include "platform/core/BladWykonania.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/Pliki.h"
#include "platform/core/Tekst.h"
#include "platform/core/Unikod.h"
#include "platform/core/Hak.h"
#include "platform/settings/CzynnosciProgramu.h"
#include "platform/settings/Katalogi.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

std::vector<std::string> OtoczenieSerializatora::Braki() const {
  std::vector<std::string> braki;
  const auto wymagaj = [&](bool jest, const char* nazwa) {
    if (!jest) braki.push_back(std::string("OtoczenieSerializatora.") + nazwa);
  };
  wymagaj(static_cast<bool>(wybierzPlikDoOtwarcia), "wybierzPlikDoOtwarcia");
  wymagaj(static_cast<bool>(wybierzPlikDoZapisu), "wybierzPlikDoZapisu");
  wymagaj(static_cast<bool>(pytanieTakNieAnuluj), "pytanieTakNieAnuluj");
  wymagaj(static_cast<bool>(ustawTytul), "ustawTytul");
  wymagaj(static_cast<bool>(oznaczZmiany), "oznaczZmiany");
  wymagaj(static_cast<bool>(uaktualnijTlo), "uaktualnijTlo");
  wymagaj(static_cast<bool>(przyciskiPanelu), "przyciskiPanelu");
  wymagaj(static_cast<bool>(widokDrzewa), "widokDrzewa");
  wymagaj(static_cast<bool>(jestFormularz), "jestFormularz");
  wymagaj(static_cast<bool>(zakonczenieFormularza), "zakonczenieFormularza");
  wymagaj(static_cast<bool>(usunZakladki), "usunZakladki");
  wymagaj(static_cast<bool>(drukujFormularz), "drukujFormularz");
  wymagaj(static_cast<bool>(uruchomFormularzAktualny), "uruchomFormularzAktualny");
  wymagaj(static_cast<bool>(ustawPierwszeKopieZalacznikow), "ustawPierwszeKopieZalacznikow");
  wymagaj(static_cast<bool>(oknoNowegoZestawu), "oknoNowegoZestawu");
  wymagaj(static_cast<bool>(zmianaSposobuRozliczenia), "zmianaSposobuRozliczenia");
  wymagaj(static_cast<bool>(opublikujZestawienie), "opublikujZestawienie");
  wymagaj(static_cast<bool>(dodajDoOstatnich), "dodajDoOstatnich");
  return braki;
}

namespace fs = std::filesystem;

namespace {

constexpr const char* CRLF = "\r\n";

// What the file a save replaces holds that can never be made again and the set about to be
// written (`zapis`) holds fewer of (FormularzZestawienie::Utracone); nothing where no set file
// lies there. `znanePliku`: what the file holds, known without reading it back (the file as this
// window last read or wrote it, unchanged on disk since).
std::vector<std::string> UtraconeWzgledemPliku(const std::string& plik, const FormularzZestawienie::Niezastapione& zapis,
                                               const FormularzZestawienie::Niezastapione& otwarte,
                                               const FormularzZestawienie::Niezastapione* znanePliku) {
  std::error_code e;
  if (!fs::is_regular_file(plik, e)) return {};
  if (znanePliku) return FormularzZestawienie::Utracone(*znanePliku, zapis, otwarte);
  const std::optional<std::string> bajty = CzytajPlik(plik, vivevodo::PlikZestawu::kMaksBajtow);
  const auto stary = bajty ? vivevodo::PlikZestawu::dekodujStrukture(*bajty) : std::nullopt;
  if (!stary || !stary->zawartosc) return {};
  return FormularzZestawienie::Utracone(FormularzZestawienie::NiezastapioneWZawartosci(stary->zawartosc), zapis,
                                        otwarte);
}

// Where a file read with damage is kept as it was read, beside it: "zestaw.pit" gives
// "zestaw.uszkodzony.pit", or the first of "zestaw.uszkodzony-2.pit", ... not yet taken.
std::string NazwaKopiiOdczytu(const std::string& plik) {
  const fs::path p(plik);
  const std::string rdzen = (p.parent_path() / p.stem()).string() + ".uszkodzony";
  const std::string rozszerzenie = p.has_extension() ? p.extension().string() : std::string(".pit");
  std::error_code e;
  for (int n = 1;; ++n) {
    const std::string kandydat = rdzen + (n == 1 ? std::string() : "-" + std::to_string(n)) + rozszerzenie;
    if (!fs::exists(fs::symlink_status(kandydat, e)) || n >= 1000) return kandydat;
  }
}

std::string przytnij(const std::string& s) {
  const auto a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return {};
  const auto b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

void sladBledu(std::string_view gdzie, const std::exception* e) {
  DIAGNOSTYKA().trace(gdzie, e ? e->what() : "nieznany błąd");
}

// A file that cannot be read or written: the reason goes to the user with the failure message.
struct BladPliku : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The reason of a failure as the user reads it: the file's own reason, the program's run-time
// errors (their texts are the program's Polish ones), else an internal fault, told plainly.
std::string Przyczyna(const std::exception* e) {
  if (e && dynamic_cast<const BladPliku*>(e)) return e->what();
  return PrzyczynaBledu(e);
}

std::string cytatZQ(const std::string& t) { return "\u201e" + t + "\u201d"; }

// Whether the name, as the user gave it, reaches its file through a symbolic link: the file
// itself, or its folder as named, is one. A file so opened is not where it lies (as the
// program's record of its acts judges it).
bool PrzezDowiazanie(const fs::path& plik) {
  std::error_code e;
  const fs::path p = fs::absolute(plik, e).lexically_normal();
  if (e) return true;
  return fs::is_symlink(fs::symlink_status(p, e)) || fs::is_symlink(fs::symlink_status(p.parent_path(), e));
}

std::string ZPrzyczyna(const std::string& komunikat, const std::string& przyczyna) {
  if (przyczyna.empty()) return komunikat;
  return komunikat + "\r\r" + LiniaPrzyczyny(przyczyna);
}

}  // namespace

std::vector<std::string> LinieNazwyZestawuOdchodzacej(const std::string& nazwa, const std::string& co) {
  if (nazwa.empty()) return {};
  return {"Nazwa zestawienia „" + nazwa + "” opisuje " + co +
          ": zestawienie nie będzie jej już nosić, a okno i proponowana nazwa pliku wezmą nazwę z danych osób."};
}

Serializator::Serializator(OtoczenieSerializatora otoczenie) : otoczenie_(std::move(otoczenie)) {}

Serializator::~Serializator() {
  if (zestaw_) zestaw_->poZmianie = zestaw_->poZmianieOsob = nullptr;
  // The tree items may outlive the controller; none of their actions may reach it then.
  if (otoczenie_.widokDrzewa) wylaczWszystkie(otoczenie_.widokDrzewa->korzen());
  // Nor may the engine keep the address of a set that goes with the controller.
  if (zestaw_ && STAN().oAktywneZestawienie() == zestaw_.get()) STAN().UstawAktywneZestawienie(nullptr);
}

void Serializator::UstawZestawienie(std::shared_ptr<FormularzZestawienie> z) {
  if (zestaw_) zestaw_->poZmianie = zestaw_->poZmianieOsob = nullptr;
  obliczonyPoOtwarciu_ = false;
  zestaw_ = std::move(z);
  if (zestaw_) {
    zestaw_->poZmianie = [this] { Zmieniono(); };
    zestaw_->poZmianieOsob = [this] { ZmienionoOsoby(); };
  }
  STAN().UstawAktywneZestawienie(zestaw_.get());
  if (otoczenie_.opublikujZestawienie) otoczenie_.opublikujZestawienie(zestaw_);
}

// ----- Names ---------------------------------------------------------------------------------

Serializator& Serializator::zmienNazwe(const std::string& nazwa) {
  opis_.Nazwa = nazwa;
  nazwaOpisuje_ = tozsamosc();
  return ustawNazwe();
}

std::string Serializator::tozsamosc() const {
  if (!zestaw_ || !zestaw_->Zainicjalizowany()) return {};
  // The same persons written in capitals are the same set. A joint set's two ways (art. 6 ust. 2
  // and the widow's art. 6a ust. 1) are two ways of filing, as its name says one of them.
  const int sklada = zestaw_->nSklada();
  const bool art6 = zestaw_->nOpcjaWspolnegoRozliczania == Liczba(1);
  return WielkieLitery(zestaw_->SugerowanaNazwa()) + "\n" + std::to_string(sklada) +
         (sklada == 2 ? (art6 ? " art. 6" : " art. 6a") : "");
}

void Serializator::Zmieniono() {
  zmieniony_ = true;
  obliczonyPoOtwarciu_ = false;
  ustawNazwe();
}

void Serializator::ZmienionoOsoby() {
  // No wizard's page said the set's name goes: the notice says it, as the title changes.
  const std::string nazwa = opis_.Nazwa;
  Zmieniono();
  if (!nazwa.empty() && opis_.Nazwa.empty()) {
    std::string t;
    for (const std::string& l : LinieNazwyZestawuOdchodzacej(nazwa, "dotychczasowe osoby")) t += (t.empty() ? "" : " ") + l;
    POWIADOMIENIE(t);
  }
}

void Serializator::nazwaWedlugZestawu() {
  // A name read with the set, or given to it, says whose set it is and how they file ("… PIT-37
  // wspólny za 2025"): once the persons or the filing mode changed it names another set, and the
  // set is titled, saved and its file proposed by its persons, as a set without a name of its
  // own.
  if (!opis_.Nazwa.empty() && zestaw_ && zestaw_->Zainicjalizowany() && tozsamosc() != nazwaOpisuje_) {
    DIAGNOSTYKA().trace("nazwa zestawienia", "\"" + opis_.Nazwa + "\" nie opisuje już zestawienia");
    opis_.Nazwa.clear();
  }
}

Serializator& Serializator::ustawNazwe() {
  nazwaWedlugZestawu();
  return ustawTytul();
}

Serializator& Serializator::ustawTytul() {
  // A set the user gave no name of its own is titled by its persons, as its file is proposed.
  std::string t = opis_.Nazwa;
  if (t.empty() && zestaw_ && zestaw_->Zainicjalizowany()) t = zestaw_->SugerowanaNazwa();
  if (!opis_.Plik.empty()) t += " (" + przytnij(opis_.Plik) + ")";
  if (otoczenie_.ustawTytul) otoczenie_.ustawTytul(przytnij(t));
  if (otoczenie_.oznaczZmiany) otoczenie_.oznaczZmiany(zmieniony_ && zestaw_);
  return *this;
}

std::string Serializator::wezNazwe() const {
  std::string n = opis_.Nazwa;
  if (n.empty() && zestaw_) n = zestaw_->SugerowanaNazwa();
  return n.empty() ? kNazwaDomyslna : n;
}

std::string Serializator::plik(const std::optional<std::string>& cPlik) const {
  std::string w = cPlik ? *cPlik : plik_ ? *plik_ : opis_.Nazwa;
  // A file's own name is proposed without its extension, so that a suffix such as
  // " - korekta" lands before it.
  if (w.size() > 4) {
    std::string koniec = w.substr(w.size() - 4);
    for (auto& c : koniec) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (koniec == ".pit") w.resize(w.size() - 4);
  }
  if (!w.empty()) return w;
  if (zestaw_) {
    std::string s = zestaw_->SugerowanaNazwa();
    if (!s.empty()) return s;
  }
  return kNazwaDomyslna;
}

std::string Serializator::teraz() const {
  if (otoczenie_.teraz) return otoczenie_.teraz();
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  ::localtime_r(&t, &tm);
  char b[32];
  std::strftime(b, sizeof b, "%Y.%m.%d %H:%M:%S", &tm);
  return b;
}

bool Serializator::jestFormularz() const { return otoczenie_.jestFormularz && otoczenie_.jestFormularz(); }

void Serializator::uruchomFormularzAktualny() {
  if (otoczenie_.uruchomFormularzAktualny) otoczenie_.uruchomFormularzAktualny();
}

// ----- Writing and reading ------------------------------------------------------------------

vivevodo::StrukturaZestawu Serializator::struktura(std::size_t* koniecFormularzy) const {
  if (!zestaw_) throw std::logic_error("brak otwartego zestawienia");
  return {opis_, zestaw_->Eksportuj(koniecFormularzy)};
}

bool Serializator::serializuj(const std::string& plik, bool cicho, bool automatyczny, std::string* przyczynaBledu,
                              const std::function<std::string()>& poZapisie) {
  bool wynik = false;
  std::string przyczyna;
  const std::string poprzedniaData = opis_.dataModyfikacji;
  // A read-only file of the user's own is replaced only when the user says so; a save nobody
  // watches never replaces one.
  const bool tylkoDoOdczytu = !cicho && !automatyczny && TylkoDoOdczytu(plik);
  if (tylkoDoOdczytu && !PYTANIE("Plik " + plik + " jest tylko do odczytu. Czy zastąpić go zapisywanym zestawieniem?"))
    return false;
  try {
    // The file holds what the set's recompute gives, as the print and the e-declarations do:
    // an attachment typed into a moment ago has not yet reached the returns it feeds. The form
    // on screen, when there is one, hands over what is typed into it and takes the figures.
    if (zestaw_ && zestaw_->Zainicjalizowany()) {
      if (jestFormularz())
        zestaw_->ObliczWszystkoZEkranem();
      else
        zestaw_->ObliczWszystko();
    }
    nazwaWedlugZestawu();
    opis_.dataModyfikacji = teraz();
    opis_.lAutomatycznyZapisZQ = automatyczny;
    std::size_t koniecFormularzy = 0;
    const auto s = struktura(&koniecFormularzy);
    std::string blad;
    // A save never writes less of what can never be made again than the file it replaces holds,
    // unless the user was told which and agreed; a save nobody watches refuses.
    const FormularzZestawienie::Niezastapione zapisu =
        FormularzZestawienie::NiezastapioneWZawartosci(s.zawartosc, koniecFormularzy);
    // The set's own file, still on disk as this window last read or wrote it, holds what was
    // counted then: it need not be read back and decoded again.
    const bool plikJakZnany = niezastapioneWPliku_ && plik_ && *plik_ == plik && stanPliku_ &&
                              StanPlikuNaDysku::Odczytaj(plik) == stanPliku_;
    std::vector<std::string> utracone =
        UtraconeWzgledemPliku(plik, zapisu, otwarte_, plikJakZnany ? &*niezastapioneWPliku_ : nullptr);
    std::sort(utracone.begin(), utracone.end());
    if (!utracone.empty() &&
        !std::includes(zgodaNaUtrate_.begin(), zgodaNaUtrate_.end(), utracone.begin(), utracone.end())) {
      std::string lista;
      for (const std::string& u : utracone) lista += std::string(CRLF) + "- " + u;
      if (cicho) {
        DIAGNOSTYKA().trace("zapis zestawienia " + plik, "odmowa: zapis zawierałby mniej niż plik" + lista);
        throw BladPliku("zestawienie zawiera mniej niż plik " + plik + ", który zapis by zastąpił, a nikt się na to nie "
                        "zgodził:" + lista);
      }
      if (!PYTANIE("Plik " + plik + " zawiera więcej niż zapisywane zestawienie; zapis usunie z niego:" + lista +
                   std::string(CRLF) + CRLF + "Tych danych nie da się utworzyć ponownie. Czy mimo to zapisać zestawienie?")) {
        opis_.dataModyfikacji = poprzedniaData;
        opis_.lAutomatycznyZapisZQ = false;
        return false;
      }
      zgodaNaUtrate_.insert(zgodaNaUtrate_.end(), utracone.begin(), utracone.end());
      std::sort(zgodaNaUtrate_.begin(), zgodaNaUtrate_.end());
    }
    // The first save over a file read with damage keeps it first, as it was read, beside it.
    std::string kopia;
    std::error_code bladKopii;
    if (kopiaOdczytu_ && fs::exists(plik, bladKopii) && fs::equivalent(plik, kopiaOdczytu_->plik, bladKopii)) {
      if (fs::exists(fs::symlink_status(kopiaOdczytu_->kopia, bladKopii))) kopiaOdczytu_->kopia = NazwaKopiiOdczytu(plik);
      std::string bladZapisu;
      if (!ZapiszPlikAtomowo(kopiaOdczytu_->kopia, kopiaOdczytu_->bajty, &bladZapisu, true))
        throw BladPliku("nie udało się zachować pliku w postaci, w jakiej go odczytano, jako " + kopiaOdczytu_->kopia +
                        ": " + bladZapisu);
      kopia = kopiaOdczytu_->kopia;
      kopiaOdczytu_.reset();
    }
    // The automatic copies lie in a folder the user did not choose: readable by the user alone.
    const bool zapisano =
        vivevodo::PlikZestawu::zapisz(plik, s.opis, s.zawartosc, &blad, tylkoDoOdczytu, automatyczny);
    opis_.lAutomatycznyZapisZQ = false;
    if (!zapisano) {
      DIAGNOSTYKA().trace("zapis zestawienia " + plik, blad);
      przyczyna = blad;
    } else {
      if (automatyczny)
        if (const std::string u = ZapiszWlasnyPlikZQ(plik, zestaw_->cZQUID); !u.empty()) {
          DIAGNOSTYKA().trace("zapis automatyczny a zapis czynności programu " + plik, u);
          uwagiKopiiZQ_.push_back(u);
        }
      // What follows the set's own file (its automatic copies) runs only once that is written,
      // and what it wrote is said with the save.
      std::string dopisek = poZapisie ? poZapisie() : std::string();
      if (!kopia.empty())
        dopisek = std::string(CRLF) + CRLF + "Plik w postaci, w jakiej go odczytano (z uszkodzeniami), zachowano jako " +
                  kopia + "." + dopisek;
      if (!cicho) {
        // The set just written will come back with such an e-declaration unsigned: better the
        // user hears it now than finds it after reopening.
        bool bezPodpisu = false;
        for (const auto& e : zestaw_->aEDeklaracje)
          if (const WysylkaEDeklaracji* w = e ? e->oWysylka() : nullptr; w && w->PodpisNieZostanieZapisany()) bezPodpisu = true;
        POWIADOMIENIE((bezPodpisu ? std::string("Pomyślnie zapisano zestaw deklaracji podatkowych.") + "\r\r" +
                                        "Podpis e-deklaracji danymi autoryzującymi nie jest zapisywany w zestawieniu, "
                                        "bo zawiera kwotę przychodu. Jeśli e-deklaracja nie zostanie wysłana teraz, po "
                                        "ponownym otwarciu zestawienia trzeba ją podpisać jeszcze raz."
                                  : std::string("Pomyślnie zapisano zestaw deklaracji podatkowych.")) +
                      dopisek);
      }
      if (automatyczny) {
        plikAutoZQ_ = plik;
        // The automatic file carries the new moment; the set in memory keeps its own.
        dataModyfikacjiZQ_ = opis_.dataModyfikacji;
        opis_.dataModyfikacji = poprzedniaData;
      } else {
        plik_ = plik;
        opis_.Plik = plik;
        stanPliku_ = StanPlikuNaDysku::Odczytaj(plik);
        niezastapioneWPliku_ = zapisu;
        if (!blokada_ || !blokada_->Dotyczy(plik)) blokada_ = BlokadaZestawu::Wez(plik);
        plikStarszegoZestawu_.reset();
        przezDowiazanie_.reset();
        zmieniony_ = false;
        // The name was held against the set before it was written, and the set is as it was.
        ustawTytul();
      }
      wynik = true;
    }
  } catch (const std::exception& e) {
    sladBledu("zapis zestawienia", &e);
    przyczyna = Przyczyna(&e);
  } catch (...) {
    sladBledu("zapis zestawienia", nullptr);
    przyczyna = Przyczyna(nullptr);
  }
  if (!wynik) {
    if (przyczynaBledu) *przyczynaBledu = przyczyna;
    // A failed save changes nothing of the descriptor in memory.
    opis_.dataModyfikacji = poprzedniaData;
    opis_.lAutomatycznyZapisZQ = false;
    if (!cicho) NIEPOWODZENIE(ZPrzyczyna("Wystąpił problem w trakcie zapisywania formularzy do pliku " + plik, przyczyna));
  }
  // Only a file that was written goes to the recently-used list.
  if (wynik && !automatyczny && otoczenie_.dodajDoOstatnich) otoczenie_.dodajDoOstatnich(plik);
  return wynik;
}

bool Serializator::deserializuj(const std::string& plik) {
  bool wynik = false;
  std::shared_ptr<FormularzZestawienie> nowy;
  try {
    std::string blad;
    kopiaOdczytu_.reset();
    zgodaNaUtrate_.clear();
    // The bytes as read: a set read with damage keeps them, for the copy its first save makes.
    UsunPozostalosciZapisu(plik);
    std::optional<std::string> bajty = CzytajPlik(plik, vivevodo::PlikZestawu::kMaksBajtow, &blad);
    auto s = bajty ? vivevodo::PlikZestawu::dekodujStrukture(*bajty, &blad) : std::nullopt;
    if (!s) throw BladPliku(blad);
    przeczytany_.emplace(plik, *s);
    nowy = std::make_shared<FormularzZestawienie>();
    // The set reads itself as the engine's active set; it is published only once it is whole.
    STAN().UstawAktywneZestawienie(nowy.get());
    const bool zaimportowano = nowy->Importuj(qv::Wartosc(s->zawartosc), plik);
    if (nowy->PrzekazanoDoInnegoRoku()) {
      // The program of the set's year has it; this one ends.
      STAN().UstawAktywneZestawienie(zestaw_.get());
      return false;
    }
    if (zaimportowano) {
      UstawZestawienie(nowy);
      // The forms open within the caps the calculations give, whatever the file said of them.
      obliczonyPoOtwarciu_ = nowy->ObliczPoOtwarciu();
      const bool starszy = nowy->lWczytanyZStarszychLat;
      // An automatic file reached through a link is not where it lies: the set has no file of
      // its own there, and nothing is written through the link or beside it.
      const bool przezDowiazanie = !starszy && s->opis.lAutomatycznyZapisZQ && PrzezDowiazanie(plik);
      opis_ = s->opis;
      // An older set has no file of its own: its title names none.
      opis_.Plik = starszy || przezDowiazanie ? std::string() : plik;
      zmieniony_ = false;
      nazwaOpisuje_ = tozsamosc();
      ustawNazwe();
      if (przezDowiazanie) {
        przezDowiazanie_ = OtwartyPrzezDowiazanie{plik, s->opis};
      } else if (!starszy) {
        if (opis_.lAutomatycznyZapisZQ) {
          plikAutoZQ_ = plik;
          dataModyfikacjiZQ_ = opis_.dataModyfikacji;
        } else {
          plik_ = plik;
        }
      } else {
        plikStarszegoZestawu_ = plik;
      }
      opis_.lAutomatycznyZapisZQ = false;
      if (starszy) POWIADOMIENIE(nowy->cInfoImportowania);
      // What the reading lost is kept in the file as read: its first save over it keeps a copy.
      std::string oKopii;
      if (!starszy && nowy->OdczytanyZUszkodzeniami()) {
        kopiaOdczytu_ = KopiaOdczytu{plik, NazwaKopiiOdczytu(plik), std::move(*bajty)};
        oKopii = "Przed pierwszym zapisem zestawienia w tym pliku plik zostanie zachowany w postaci, w jakiej go "
                 "odczytano, jako " + kopiaOdczytu_->kopia + ".";
      }
      if (nowy->aUszkodzeniaImportu.empty() && !oKopii.empty()) POWIADOMIENIE(oKopii);
      if (!nowy->aUszkodzeniaImportu.empty()) {
        // The set opens all the same: the user hears what it opened without before anything is
        // printed, sent or saved over the file. Texts the one text rule cleaned were not damaged:
        // where they are all the file held, it is said so.
        const auto& wpisy = nowy->aUszkodzeniaImportu;
        std::string t =
            std::all_of(wpisy.begin(), wpisy.end(), [](const std::string& w) { return JestOpisemOczyszczenia(w); })
                ? "W pliku " + plik + " zapisano teksty ze znakami, których formularz ani wydruk nie pokazują tak, jak "
                                      "trafiłyby do urzędu; zestawienie otwarto z tekstami oczyszczonymi, a przy każdym "
                                      "z nich podano, co z nim zrobiono:"
                : "Plik " + plik + " zawiera uszkodzone dane; zestawienie otwarto, a przy każdym z nich "
                                   "podano, co z nim zrobiono:";
        for (const std::string& u : nowy->aUszkodzeniaImportu) t += std::string(CRLF) + "- " + u;
        t += std::string(CRLF) + CRLF + "Sprawdź te miejsca przed wydrukiem lub wysłaniem deklaracji.";
        if (!oKopii.empty()) t += std::string(CRLF) + CRLF + oKopii;
        DIAGNOSTYKA().trace("odczyt zestawienia " + plik, t);
        POWIADOMIENIE(t);
      }
      // What the change of the filing mode kept on purpose is said as kept, apart from damage.
      if (const std::string t = nowy->UwagaOFormularzachMalzonka(); !t.empty()) POWIADOMIENIE(t);
      // What the set holds but cannot file as it holds it (an attachment no return takes), in
      // the same way: before anything is printed or sent.
      if (const std::vector<std::string> uwagi = nowy->UwagiOSkladzie(); !uwagi.empty())
        POWIADOMIENIE(FormularzZestawienie::TekstUwag(uwagi));
      if (!starszy) powiedzOKataloguZQ(plik);
      wynik = true;
    } else {
      STAN().UstawAktywneZestawienie(zestaw_.get());
      NIEPOWODZENIE(nowy->cInfoImportowania);
    }
  } catch (const std::exception& e) {
    STAN().UstawAktywneZestawienie(zestaw_.get());
    sladBledu("odczyt zestawienia " + plik, &e);
    NIEPOWODZENIE(
        ZPrzyczyna("Wystąpił problem w trakcie otwierania zestawienia deklaracji podatkowych z pliku " + plik, Przyczyna(&e)));
  }
  if (otoczenie_.uaktualnijTlo) otoczenie_.uaktualnijTlo();
  return wynik;
}

void Serializator::policzNiezastapionePoOtwarciu() {
  niezastapioneWPliku_.reset();
  const TablicaPtr zawartosc = przeczytany_ ? przeczytany_->second.zawartosc : nullptr;
  // What the file held as the opening read it, counted from what it read, for the first save.
  const bool plikuPotrzeba = plik_ && stanPliku_ && przeczytany_ && przeczytany_->first == *plik_ && zawartosc;
  // A set the mark compared with the file just read and found to hold what it holds holds as
  // much of what can never be made again: the file's count serves for both, and the set is not
  // exported to be counted (most of an opening's files are the program's own saves).
  const std::string* porownany = plik_ ? &*plik_ : przezDowiazanie_ ? &przezDowiazanie_->plik : nullptr;
  const bool jakPlik = !zmieniony_ && !czyTylkoZQ() && porownany && przeczytany_ && *porownany == przeczytany_->first && zawartosc;
  std::optional<FormularzZestawienie::Niezastapione> pliku;
  if (plikuPotrzeba || jakPlik) pliku = FormularzZestawienie::NiezastapioneWZawartosci(zawartosc);
  // What the set holds as opened: what the user removes from it later is the user's act, what
  // the file held beyond it the reading's loss, which no save makes for good unasked.
  if (jakPlik) {
    otwarte_ = *pliku;
  } else {
    std::size_t koniecFormularzy = 0;
    const TablicaPtr zestawu = zestaw_->Eksportuj(&koniecFormularzy);
    otwarte_ = FormularzZestawienie::NiezastapioneWZawartosci(zestawu, koniecFormularzy);
  }
  if (plikuPotrzeba) niezastapioneWPliku_ = std::move(pliku);
}

// ----- Commands ------------------------------------------------------------------------------

Serializator& Serializator::Nowy() {
  // Closed only when the wizard has made the new set (ZastapZestawienie): "Anuluj" in the
  // wizard leaves the window with the set, its form and its file as they were.
  if (!zapytajPrzedZamknieciem("Czy przed utworzeniem nowego zestawienia chcesz zapisać zmiany w bieżącym?" +
                               std::string(CRLF) + CRLF +
                               "Bieżące zestawienie zostanie zamknięte dopiero wtedy, gdy kreator utworzy nowe."))
    return *this;
  if (!otoczenie_.oknoNowegoZestawu) BrakPodlaczenia("Serializator.oknoNowegoZestawu");
  otoczenie_.oknoNowegoZestawu(false, true);
  if (zestaw_ && zestaw_->Zainicjalizowany()) wlacz(true);
  return *this;
}

void Serializator::ZastapZestawienie(std::shared_ptr<FormularzZestawienie> z) {
  zamknijBezPytania();
  UstawZestawienie(std::move(z));
  // A new set is saved nowhere yet.
  zmieniony_ = true;
}

bool Serializator::Otworz(const std::string& plik) {
  if (!Zamknij()) return false;
  std::string p = plik;
  if (p.empty()) {
    auto wybrany = otoczenie_.wybierzPlikDoOtwarcia ? otoczenie_.wybierzPlikDoOtwarcia() : std::nullopt;
    if (!wybrany || wybrany->empty()) return false;
    p = *wybrany;
  }
  // Another window of the program has the file open: its saves and this window's would replace
  // one another's, so the user hears of it first.
  std::string inny;
  std::unique_ptr<BlokadaZestawu> blokada = IstniejePlik(p) ? BlokadaZestawu::Wez(p, &inny) : nullptr;
  if (!blokada && !inny.empty()) {
    if (!PYTANIE("Zestawienie z pliku " + p + " jest już otwarte w innym oknie programu (" + inny +
                 "). Jeśli zapiszą je oba okna, zapis późniejszy zastąpi w pliku zmiany zapisane wcześniej." + CRLF +
                 CRLF + "Czy mimo to otworzyć je także w tym oknie?"))
      return false;
    blokada = BlokadaZestawu::Wez(p, nullptr, true);
  }
  // Taken before the reading: a save of another window made while this one reads is a change.
  const std::optional<StanPlikuNaDysku> stan = StanPlikuNaDysku::Odczytaj(p);
  bool wynik = false;
  obliczonyPoOtwarciu_ = false;
  przeczytany_.reset();
  try {
    wynik = deserializuj(p);
  } catch (...) {
    std::string t = "Wystąpił problem w trakcie wczytywania zestawienia " + p;
    std::string koniec = p.size() >= 4 ? p.substr(p.size() - 4) : p;
    for (auto& c : koniec) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (koniec != ".pit")
      t += "\r\r"
           "Czy jesteś pewien, że jest to plik zestawienia z formularzami?"
           "\r\r"
           "Plik zestawienia powinien mieć rozszerzenie .pit";
    NIEPOWODZENIE(t);
    wynik = false;
  }
  // The start's folder goes with the set the start opens, and with no set opened later.
  katalogZQUruchomienia_.reset();
  if (!wynik) przeczytany_.reset();
  if (wynik) {
    blokada_ = std::move(blokada);
    if (plik_) stanPliku_ = stan;
    stworzMenu();
    // Just recomputed as a whole: the first form takes the figures it holds.
    if (zestaw_ && obliczonyPoOtwarciu_)
      zestaw_->JakoObliczony([this] { otworzFormularze(); });
    else
      otworzFormularze();
    // The mark says what closing will ask, by the same comparison with the file: a set the
    // opening changed (a stale amount its recompute mends, an invisible character cleaned)
    // is no longer what its file holds. A set kept in its automatic file alone is written
    // there on closing, unasked.
    zmieniony_ = !czyTylkoZQ() && saZmiany();
    policzNiezastapionePoOtwarciu();
    przeczytany_.reset();
    ustawNazwe();
    wlacz(true);
    if (plik_ && otoczenie_.dodajDoOstatnich) otoczenie_.dodajDoOstatnich(*plik_);
    zaproponujZmianeSposobuRozliczenia();
  }
  return wynik;
}

void Serializator::zaproponujZmianeSposobuRozliczenia() {
  if (!zestaw_) return;
  const std::string wykluczone = zestaw_->SposobOpodatkowaniaWykluczony();
  if (wykluczone.empty()) return;
  DIAGNOSTYKA().trace("otwarcie zestawienia", wykluczone);
  // The set opens with every return it holds; a couple is asked whether to change the mode
  // now (nobody answers the unattended print, which keeps the question on its error stream).
  // The filing-mode wizard has no single parent's way to leave: that bar is only said.
  if (!otoczenie_.zmianaSposobuRozliczenia || zestaw_->nSklada() != 2) {
    POWIADOMIENIE(wykluczone);
    return;
  }
  if (PYTANIE(wykluczone + "\r\n\r\nCzy zmienić sposób rozliczenia teraz?")) otoczenie_.zmianaSposobuRozliczenia();
}

bool Serializator::Zapisz(const std::optional<std::string>& plik, bool cicho) {
  if (!zestaw_) return false;
  const std::optional<std::string> cel = plik ? plik : plik_;
  if (!cel) {
    // An automatic file opened through a link is written neither through it nor beside it: the
    // user says where the set goes, and the copies follow that save.
    if (!przezDowiazanie_ && ZapiszZQ()) {
      if (!cicho)
        POWIADOMIENIE("Pomyślnie zapisano zestaw deklaracji podatkowych." + std::string(CRLF) + CRLF +
                      OpisKopiiZQ(false));
      return true;
    }
    return ZapiszJako(opis_.Nazwa, cicho);
  }
  // The file is no longer what this window read or wrote: another window of the program, or
  // another program, saved it since. Saved over, that save would be lost without a word.
  if (!plik && stanPliku_)
    if (const auto naDysku = StanPlikuNaDysku::Odczytaj(*cel); naDysku && *naDysku != *stanPliku_) {
      if (!PYTANIE("Plik " + *cel + " zmienił się na dysku, odkąd zestawienie otwarto lub zapisano w tym oknie: "
                   "zapisało go inne okno programu albo inny program. Zapisanie zestawienia w tym pliku zastąpiłoby "
                   "tamte zmiany." + std::string(CRLF) + CRLF +
                   "Czy zapisać zestawienie w innym pliku? Jeśli nie, zestawienie nie zostanie zapisane."))
        return false;
      return ZapiszJako(std::nullopt, cicho);
    }
  // The copies carry what the set's own file carries, the link's description too; they are
  // written only once that file is: a save that failed leaves no copy of it anywhere.
  if (zestaw_->CzyJestZQ() && !zestaw_->lWczytanyZStarszychLat && zgodaZQ_ != ZgodaZQ::Odmowiona)
    zestaw_->OkreslInformacjeZQ("000", "Wersja robocza");
  return serializuj(*cel, cicho, false, nullptr, [this] {
    ZapiszZQ();
    const std::string kopie = OpisKopiiZQ();
    return kopie.empty() ? kopie : std::string(CRLF) + CRLF + kopie;
  });
}

std::string Serializator::OpisKopiiZQ(bool obokZestawu) const {
  if (zapisaneKopieZQ_.empty()) return {};
  std::string t = obokZestawu ? "Zapisano też kopie zestawienia (z danymi osobowymi):"
                              : "Zapisano kopie zestawienia (z danymi osobowymi):";
  for (const fs::path& p : zapisaneKopieZQ_) t += std::string(CRLF) + "- " + p.string();
  for (const std::string& u : uwagiKopiiZQ_) t += std::string(CRLF) + CRLF + u;
  return t;
}

bool Serializator::ZapiszJako(const std::optional<std::string>& plik, bool cicho) {
  if (!zestaw_) return false;
  std::string proponowana = plik ? *plik : this->plik();
  // A set never saved and still under the default description is proposed under its
  // taxpayer's name and the year, as its print job is named.
  if (!plik_ && zestaw_ && (Pusty(proponowana) || proponowana == vivevodo::QVZestawFormularzy{}.Nazwa))
    proponowana = std::string(Obetnij(zestaw_->SugerowanaNazwa()));
  auto wybrany = otoczenie_.wybierzPlikDoZapisu ? otoczenie_.wybierzPlikDoZapisu(proponowana) : std::nullopt;
  if (!wybrany || wybrany->empty()) return false;
  std::error_code blad;
  if (fs::exists(*wybrany, blad)) {
    std::string t = "Plik " + *wybrany + " już istnieje." + CRLF + CRLF + "Czy chcesz go zastąpić?";
    if (plikStarszegoZestawu_ && fs::equivalent(*wybrany, *plikStarszegoZestawu_, blad))
      t = "Plik " + *wybrany + " już istnieje." + CRLF + CRLF +
          "Z tego pliku wczytano jedynie dane osobowe; zastąpienie go usunie zapisane w nim formularze." + CRLF + CRLF +
          "Czy chcesz go zastąpić?";
    if (!PYTANIE(t)) return false;
  }
  return Zapisz(*wybrany, cicho);
}

bool Serializator::Zamknij() {
  if (!zapytajPrzedZamknieciem()) return false;
  zamknijBezPytania();
  return true;
}

bool Serializator::zapytajPrzedZamknieciem(const std::string& pytanie) {
  if (zestaw_ && zestaw_->Zainicjalizowany()) {
    bool zapisanoZQ = true;
    if (czyJestZQ() && saZmianyZQ()) {
      zapisanoZQ = ZapiszZQ();
      // Closing writes the copies of its own accord: where they went is said all the same.
      if (zapisanoZQ && !zapisaneKopieZQ_.empty()) POWIADOMIENIE(OpisKopiiZQ(false));
    }
    // A set kept only in its automatic file is asked about only when that save failed.
    if ((!czyTylkoZQ() || !zapisanoZQ) && saZmiany()) {
      const OdpowiedzTNA odp =
          otoczenie_.pytanieTakNieAnuluj
              ? otoczenie_.pytanieTakNieAnuluj(pytanie, "Pytanie")
              : OdpowiedzTNA::Anuluj;
      if (odp == OdpowiedzTNA::Anuluj) return false;
      // The set is forgotten only once it is safely on the disk.
      if (odp == OdpowiedzTNA::Tak && !Zapisz()) return false;
    }
  }
  return true;
}

void Serializator::zamknijBezPytania() {
  zamknijFormularze();
  plik_.reset();
  blokada_.reset();
  stanPliku_.reset();
  niezastapioneWPliku_.reset();
  plikAutoZQ_.reset();
  dataModyfikacjiZQ_.reset();
  plikStarszegoZestawu_.reset();
  przezDowiazanie_.reset();
  kopiaOdczytu_.reset();
  zgodaNaUtrate_.clear();
  otwarte_ = {};
  zgodaZQ_ = ZgodaZQ::Uruchomienie;
  wlacz(false);
  UstawZestawienie(nullptr);
  usunMenu();
  // The next set starts from a descriptor of its own: the title names no file of the last one.
  opis_ = vivevodo::QVZestawFormularzy{};
  zmieniony_ = false;
  zmienNazwe("");
  if (otoczenie_.uaktualnijTlo) otoczenie_.uaktualnijTlo();
}

void Serializator::zamknijFormularze() {
  if (otoczenie_.zakonczenieFormularza) otoczenie_.zakonczenieFormularza();
  if (otoczenie_.usunZakladki) otoczenie_.usunZakladki();
}

Serializator& Serializator::Drukuj() {
  if (!jestFormularz()) return *this;
  // The form shown reads its attachments as they stand: the set is computed first from what
  // the user typed, as printing the whole set does, and the pages take the figures they print.
  if (zestaw_ && zestaw_->Zainicjalizowany()) zestaw_->ObliczWszystkoZEkranem();
  // A return or a PIT/ZG about to print while tax paid abroad on a copy's income the return
  // does not hold credits nothing: said before the print, since the printed credit leaves it out.
  if (const FormularzDane* fd = STAN().oAktywnyFormularzDane(); fd && zestaw_ && zestaw_->Zainicjalizowany())
    for (const std::string& uwaga : zestaw_->UwagiOKredycieZagranicznym(
             fd->cFormularz == "PITZG" ? std::nullopt : std::optional<std::string_view>(fd->cFormularz)))
      UWAGA(uwaga);
  if (otoczenie_.drukujFormularz) otoczenie_.drukujFormularz();
  // A return carrying the child relief, or its PIT/O, printed without months the children's
  // birth dates rule out: said after the print.
  if (const FormularzDane* fd = STAN().oAktywnyFormularzDane(); fd && zestaw_ && zestaw_->Zainicjalizowany())
    if (const std::string kod = fd->cFormularz == "PITO" ? fd->cZalacznikDo.value_or("") : fd->cFormularz;
        kod == "PIT36" || kod == "PIT37")
      for (const std::string& uwaga : zestaw_->UwagiOUldzeNaDzieci()) UWAGA(uwaga);
  // A return printed while a person's levy is due with no DSF-1 in the set: said after it.
  if (const FormularzDane* fd = STAN().oAktywnyFormularzDane(); fd && zestaw_ && zestaw_->Zainicjalizowany())
    if (const std::string kod = fd->cFormularz == "PITO" ? fd->cZalacznikDo.value_or("") : fd->cFormularz;
        ZeznanieDochodowDaniny(kod))
      for (const std::string& uwaga : zestaw_->UwagiODaninie()) UWAGA(uwaga);
  uruchomFormularzAktualny();
  return *this;
}

Serializator& Serializator::otworzFormularze() {
  if (otoczenie_.ustawPierwszeKopieZalacznikow) otoczenie_.ustawPierwszeKopieZalacznikow();
  if (!zestaw_ || !zestaw_->Zainicjalizowany()) return *this;
  const FormularzZestawienie& z = *zestaw_;
  const char* kod = z.lPit36[1]   ? "PIT36"
                        : z.lPit37[1] ? "PIT37"
                        : z.lPit28[1] ? "PIT28"
                        : z.lPit38[1] ? "PIT38"
                        : z.lPit39[1] ? "PIT39"
                        : z.lDsf1[1]  ? "DSF1"
                                      : "PIT36L";
  UruchomFormularz({kod, {0}});
  return *this;
}

// ----- Change test ---------------------------------------------------------------------------

bool Serializator::saZmianyWzgledem(const std::string& plik, const vivevodo::QVZestawFormularzy& opis) {
  // Anything that cannot be read or compared counts as a change: the user is asked rather
  // than losing data.
  try {
    if (!zestaw_) return true;
    // Right after the opening read it, the file is what the opening read.
    auto s = przeczytany_ && przeczytany_->first == plik ? std::optional(przeczytany_->second)
                                                         : vivevodo::PlikZestawu::czytaj(plik);
    if (!s) return true;
    if (s->opis.Ciag() != opis.Ciag()) return true;
    return !zestaw_->TaSamaZawartoscCo(qv::Wartosc(s->zawartosc));
  } catch (const std::exception& e) {
    sladBledu("porównanie z plikiem " + plik, &e);
    return true;
  } catch (...) {
    return true;
  }
}

bool Serializator::saZmianyDlaPliku(const std::string& plik) { return saZmianyWzgledem(plik, opis_); }

bool Serializator::saZmiany() {
  if (plik_) return saZmianyDlaPliku(*plik_);
  // Opened through a link: unchanged while it holds what that file holds.
  if (przezDowiazanie_) {
    vivevodo::QVZestawFormularzy opis = opis_;
    opis.Plik = przezDowiazanie_->opis.Plik;
    opis.lAutomatycznyZapisZQ = przezDowiazanie_->opis.lAutomatycznyZapisZQ;
    return saZmianyWzgledem(przezDowiazanie_->plik, opis);
  }
  return true;
}

// ----- Linked set ----------------------------------------------------------------------------

std::string Serializator::ZQPodkatalogYearender() { return std::string(kPodkatalogYearender); }

bool Serializator::czyJestZQ() const { return plikAutoZQ_ && !plikAutoZQ_->empty(); }

bool Serializator::czyTylkoZQ() const { return czyJestZQ() && (!plik_ || plik_->empty()); }

bool Serializator::saZmianyZQ() {
  if (!zestaw_ || !zestaw_->CzyJestZQ()) return false;
  if (!plikAutoZQ_) return true;
  vivevodo::QVZestawFormularzy opis = opis_;
  if (dataModyfikacjiZQ_) opis.dataModyfikacji = *dataModyfikacjiZQ_;
  return saZmianyWzgledem(*plikAutoZQ_, opis);
}

Serializator& Serializator::UstawKatalogZQUruchomienia(const std::string& katalog) {
  if (katalog.empty())
    katalogZQUruchomienia_.reset();
  else
    katalogZQUruchomienia_ = katalog;
  return *this;
}

Serializator& Serializator::uaktualnijKatalogZQ(const std::string& katalog) {
  if (!zestaw_ || !zestaw_->CzyJestZQ()) return *this;
  zestaw_->UaktualnijKatalogDanychDlaZQ(katalog);
  // The company's folder holds its tables (the countries'): the figures may read it otherwise.
  obliczonyPoOtwarciu_ = false;
  // The folder the accounting product gave is this run's own.
  zgodaZQ_ = ZgodaZQ::Uruchomienie;
  return *this;
}

void Serializator::powiedzOKataloguZQ(const std::string& plik) {
  zgodaZQ_ = ZgodaZQ::Uruchomienie;
  const std::optional<std::string> uruchomienia = std::exchange(katalogZQUruchomienia_, std::nullopt);
  // An automatic file opened through a link: where the link leads, and what the save does.
  std::string dowiazanie;
  if (przezDowiazanie_) {
    std::error_code e;
    const fs::path cel = fs::weakly_canonical(fs::absolute(fs::path(plik), e), e);
    dowiazanie = "Plik " + plik + " jest automatycznym zapisem zestawienia otwartym przez dowiązanie symboliczne" +
                 (e ? std::string() : " (prowadzi do " + cel.string() + ")") +
                 ". Program nie zapisuje zestawienia przez dowiązanie ani obok niego: przy pierwszym zapisie zapyta, "
                 "gdzie zapisać zestawienie.";
    DIAGNOSTYKA().trace("plik automatyczny przez dowiązanie", dowiazanie);
  }
  if (!zestaw_ || !zestaw_->CzyJestZQ() || zestaw_->cZQKatalogDanych.empty() || uruchomienia) {
    if (uruchomienia && zestaw_ && zestaw_->CzyJestZQ() && !zestaw_->cZQKatalogDanych.empty())
      uaktualnijKatalogZQ(*uruchomienia);
    if (!dowiazanie.empty()) POWIADOMIENIE(dowiazanie);
    return;
  }
  FormularzZestawienie& z = *zestaw_;
  std::string powod;
  const auto pliki = PlikiZQ::Ustal(z.cZQKatalogDanych, z.cRok, z.cZQUID, "000", &powod);
  std::error_code e;
  // An automatic file this program itself wrote for this user and for this set, opened where
  // it lies, unchanged, the user's own in a folder of the user's own: its copies go beside it.
  // The path is judged as the user opened it: a link to such a file, or a folder reached
  // through one, is not where it lies. What the set file says of itself (its automatic flag)
  // vouches for nothing.
  // Where the program's own record cannot be used, the user hears why the file is not taken
  // as one the program wrote.
  std::string bezZapisu;
  if (pliki && plikAutoZQ_ && *plikAutoZQ_ == plik) {
    const fs::path otwarty = fs::absolute(fs::path(plik), e).lexically_normal();
    std::string dlaczego;
    const std::optional<std::string> wlasny = WlasnyPlikZQ(otwarty, &dlaczego);
    if (wlasny && *wlasny == z.cZQUID && NormalizujKatalog(otwarty.parent_path()) == NormalizujKatalog(pliki->katalog))
      return;
    DIAGNOSTYKA().trace("plik automatyczny nie jest własnym zapisem programu " + plik,
                        wlasny ? "zapisany dla zestawienia " + *wlasny : dlaczego);
    if (const std::string u = NieczytelnyZapisCzynnosci(); !u.empty())
      bezZapisu = "Program nie może sprawdzić, czy sam zapisał plik " + plik + ": zapisu czynności programu nie użyto, bo " +
                  u + ".";
  }
  // The folder comes from the file alone, which may have come from anybody: the user hears
  // where the set would write its copies before any save does.
  zgodaZQ_ = ZgodaZQ::Zapytac;
  std::string t = (dowiazanie.empty() ? std::string() : dowiazanie + CRLF + CRLF) +
                  "Zestawienie jest powiązane z programem księgowym (identyfikator zestawienia " + cytatZQ(z.cZQUID) +
                  "): przy każdym zapisie program zapisuje też jego kopie w katalogu danych firmy, który podaje plik "
                  "zestawienia: " + z.cZQKatalogDanych + ".";
  if (!pliki)
    t += std::string(CRLF) + CRLF + "Kopie nie będą zapisywane: " + powod;
  else if (!fs::is_directory(pliki->katalog, e))
    t += std::string(CRLF) + CRLF + "Katalog " + pliki->katalog.string() +
         " nie istnieje i program go nie utworzy: kopie nie zostaną tam zapisane.";
  else
    t += std::string(CRLF) + CRLF + "Przed pierwszym zapisem kopii w katalogu " + pliki->katalog.string() +
         " program zapyta o zgodę.";
  if (!bezZapisu.empty()) t += std::string(CRLF) + CRLF + bezZapisu;
  DIAGNOSTYKA().trace("zestawienie powiązane", t);
  POWIADOMIENIE(t);
}

bool Serializator::StworzZQ(const std::string& uid, const std::string& katalog, const std::string& imie,
                            const std::string& nazwisko, const std::string& nip, const std::string& pesel) {
  if (!Zamknij()) return false;
  opis_ = vivevodo::QVZestawFormularzy{};
  UstawZestawienie(std::make_shared<FormularzZestawienie>());
  zgodaZQ_ = ZgodaZQ::Uruchomienie;
  raportZQ_ = std::make_shared<RaportImportuZQ>();
  // Started by the accounting product for this set alone: a start that makes none says why,
  // since nobody else will.
  const auto porazka = [this](const std::string& powod) {
    std::string tekst = "Nie utworzono zestawienia powiązanego z programem księgowym.";
    for (const std::string& n : raportZQ_->niepowodzenia) tekst += "\r\n" + n;
    if (!powod.empty()) tekst += "\r\n" + powod;
    for (const std::string& u : raportZQ_->uwagi) tekst += "\r\n" + u;
    raportZQ_.reset();
    // Nothing half-linked stays to be saved automatically when the set is closed.
    zestaw_->Wyczysc();
    NIEPOWODZENIE(tekst);
    return false;
  };
  if (!zestaw_->ZainicjujZintegrowanyZZQ(uid, katalog, imie, nazwisko, nip, pesel, raportZQ_.get())) return porazka({});
  if (!otoczenie_.oknoNowegoZestawu || !otoczenie_.oknoNowegoZestawu(true, true))
    return porazka("Kreator nowego zestawienia nie utworzył formularzy.");
  // The wizard ends showing the first return: its pages, passed back into the set when the
  // form is next closed, would write over everything the import puts into that return. As the
  // import wizard does, the form is closed first; it is shown again from the filled set.
  zamknijFormularze();
  const bool wynik = zestaw_->AutomatycznieWypelnijDlaZQ(uid, katalog, imie, nazwisko, nip, pesel, raportZQ_.get());
  {
    struct BezPytan {
      BezPytan() { STAN().UstawBezPytanPoOtwarciu(true); }
      ~BezPytan() { STAN().UstawBezPytanPoOtwarciu(false); }
    } bezPytan;
    otworzFormularze();
  }
  ustawNazwe();
  wlacz(true);
  return wynik;
}

bool Serializator::ZapiszZQ(const std::string& kod, const std::string& informacja) {
  const bool wynik = zapiszPlikiZQ(kod, informacja);
  // The linked set's import tells what it has to say after its set was saved: a message that
  // waits for an answer never holds the automatic save back.
  if (const std::shared_ptr<RaportImportuZQ> raport = std::move(raportZQ_)) FormularzZestawienie::PowiedzRaportImportuZQ(*raport);
  return wynik;
}

bool Serializator::zapiszPlikiZQ(const std::string& kod, const std::string& informacja) {
  zapisaneKopieZQ_.clear();
  uwagiKopiiZQ_.clear();
  if (!zestaw_ || zestaw_->cZQKatalogDanych.empty() || zestaw_->cZQUID.empty()) return false;
  FormularzZestawienie& z = *zestaw_;
  // Only the personal data of an older set were read: its automatic file still holds forms
  // that this set no longer has, so it is not written over; the user is asked for a name.
  if (z.lWczytanyZStarszychLat) return false;
  // A folder named only by the set's file: the user said no to copies there.
  if (zgodaZQ_ == ZgodaZQ::Odmowiona) return false;
  bool zPliku = zgodaZQ_ != ZgodaZQ::Uruchomienie;

  std::string powod;
  auto pliki = PlikiZQ::Ustal(z.cZQKatalogDanych, z.cRok, z.cZQUID, kod, &powod);
  if (!pliki) {
    // A folder the file named was told, with this reason, when the set was opened.
    if (zPliku) {
      DIAGNOSTYKA().trace("zapis automatyczny pominięty", powod);
      return false;
    }
    NIEPOWODZENIE("Nie można zapisać automatycznie zestawienia: " + powod);
    return false;
  }
  const bool slad = DIAGNOSTYKA().wlaczona();
  if (slad) DIAGNOSTYKA().trace("sciezka do zapisu:" + pliki->katalog.string());

  std::optional<fs::path> alternatywny;
  if (plikAutoZQ_ && !plikAutoZQ_->empty()) {
    if (slad) {
      DIAGNOSTYKA().trace("pobierz sciezke z ::cPlikAutoZQ=" + *plikAutoZQ_);
      DIAGNOSTYKA().trace("MEMVAR->oAktywneZestawienie:cZQUID=" + z.cZQUID);
    }
    const fs::path folder = NormalizujKatalog(fs::path(*plikAutoZQ_).parent_path());
    if (!folder.empty()) {
      if (folder == NormalizujKatalog(pliki->katalog)) {
        if (slad) DIAGNOSTYKA().trace("alternatywna sciezka identyczna");
      } else {
        alternatywny = folder / pliki->glowny.filename();
        if (slad) DIAGNOSTYKA().trace("alternatywna sciezka do zapisu:" + folder.string());
      }
    }
  }

  // Even a folder this run linked takes the copies without a question only where it is the
  // user's own: another user's folder (a shared 0777 one above all) is asked about as one the
  // file named, and so is the folder of an automatic file opened elsewhere.
  std::error_code e;
  std::string cudzyKatalog;
  for (const fs::path& k : {pliki->katalog, alternatywny ? alternatywny->parent_path() : fs::path()})
    if (!k.empty() && cudzyKatalog.empty() && fs::is_directory(fs::symlink_status(k, e)) && !WlasnoscUzytkownika(k))
      cudzyKatalog = k.string();
  const bool zPlikuZestawu = zPliku;
  if (!zPliku && !cudzyKatalog.empty()) {
    zPliku = true;
    zgodaZQ_ = ZgodaZQ::Zapytac;
  }
  // A folder the file named is never created by a save, and nothing goes there before the user
  // says yes: the set may have come from anybody, who chose where its copies go.
  const bool doKatalogu = !zPliku || fs::is_directory(pliki->katalog, e);
  if (zPliku) {
    std::vector<fs::path> cele;
    if (doKatalogu) {
      cele.push_back(pliki->glowny);
      if (pliki->kodowy != pliki->glowny) cele.push_back(pliki->kodowy);
    }
    if (alternatywny) cele.push_back(*alternatywny);
    if (cele.empty()) {
      DIAGNOSTYKA().trace("zapis automatyczny pominięty", "brak katalogu " + pliki->katalog.string());
      return false;
    }
    if (zgodaZQ_ == ZgodaZQ::Zapytac) {
      std::string t = "Zestawienie jest powiązane z programem księgowym, a jego plik podaje katalog danych firmy " +
                      z.cZQKatalogDanych + ". Zapisanie zestawienia zapisze też jego kopie (z danymi osobowymi):";
      for (const fs::path& c : cele)
        t += std::string(CRLF) + "- " + c.string() +
             (fs::exists(fs::symlink_status(c, e)) ? " (plik już istnieje i zostanie zastąpiony)" : "");
      t += std::string(CRLF) + CRLF +
           (zPlikuZestawu ? std::string("Ten katalog podał plik zestawienia, a nie program księgowy. ") : std::string()) +
           (cudzyKatalog.empty() ? std::string() : "Katalog " + cudzyKatalog + " nie należy do Ciebie. ") +
           "Czy zapisać tam kopie zestawienia?";
      if (!PYTANIE(t)) {
        zgodaZQ_ = ZgodaZQ::Odmowiona;
        return false;
      }
      zgodaZQ_ = ZgodaZQ::Udzielona;
    }
  }

  // The folders come from the set, which may have come from anywhere: a file there that is not
  // an automatic save of a set is somebody's own, and is never overwritten. One that is, is
  // replaced without a question only when this program wrote it for this user and for this very
  // set and nobody changed it since (its record says so, not the file): anything else may be
  // another set's, and the user is asked.
  std::vector<fs::path> cudze, pominiete;
  const auto wolno = [&](const fs::path& plik) {
    std::error_code e;
    // Nothing there, or what the writer itself refuses (a folder, a pipe, another user's file
    // or link): the write decides, and says why.
    const fs::file_status stan = fs::symlink_status(plik, e);
    if (!fs::is_regular_file(stan) || !WlasnoscUzytkownika(plik)) return true;
    const auto s = vivevodo::PlikZestawu::czytaj(plik);
    if (!s || !s->opis.lAutomatycznyZapisZQ) {
      cudze.push_back(plik);
      return false;
    }
    // Where the file named the folder, the user's yes above was given to replacing it.
    if (zPliku) return true;
    std::string dlaczego;
    if (const std::optional<std::string> wlasny = WlasnyPlikZQ(plik, &dlaczego); wlasny && *wlasny == z.cZQUID)
      return true;
    if (PYTANIE("Plik " + plik.string() + " jest automatycznym zapisem zestawienia, którego ten program nie zapisał " +
                "tam dla tego zestawienia (" + dlaczego + "): może zawierać inne zestawienie." + CRLF + CRLF +
                "Czy zastąpić go kopią bieżącego zestawienia?"))
      return true;
    pominiete.push_back(plik);
    return false;
  };
  // Why the first write that failed did, as every other save says it.
  std::string przyczyna;
  const auto zapisz = [&](const fs::path& plik) {
    if (!wolno(plik)) return pominiete.size() && pominiete.back() == plik;
    std::string blad;
    if (serializuj(plik.string(), true, true, &blad)) {
      zapisaneKopieZQ_.push_back(plik);
      return true;
    }
    if (przyczyna.empty())
      przyczyna = plik == pliki->glowny ? blad : "zapis pliku " + plik.string() + ": " + blad;
    return false;
  };
  bool wynik = !doKatalogu || PlikiZQ::PrzygotujKatalog(*pliki, &powod, !zPliku);
  if (!wynik) {
    DIAGNOSTYKA().trace("katalog zapisu automatycznego", powod);
    przyczyna = powod;
  }
  if (wynik) {
    z.OkreslInformacjeZQ(kod, informacja);
    if (doKatalogu) {
      wynik = zapisz(pliki->glowny);
      // With an empty code both names are one file: written once.
      if (pliki->kodowy != pliki->glowny) wynik = zapisz(pliki->kodowy) && wynik;
    }
    if (alternatywny) wynik = zapisz(*alternatywny) && wynik;
    std::error_code blad;
    if (wynik)
      wynik = (!doKatalogu || fs::exists(pliki->glowny, blad)) && (!alternatywny || fs::exists(*alternatywny, blad));
  }
  // A file the user chose to keep is no failure: what was not replaced is said.
  if (!pominiete.empty()) {
    std::string t;
    for (const fs::path& p : pominiete)
      t += (t.empty() ? "" : "\r") + std::string("Plik ") + p.string() + " nie został zastąpiony.";
    POWIADOMIENIE(t);
  }
  if (!wynik) {
    std::string tekst = ZPrzyczyna("Nie udało się zapisać automatycznie pliku do lokalizacji " + pliki->glowny.string(),
                                   przyczyna);
    for (const fs::path& c : cudze)
      tekst += "\r\rPlik " + c.string() + " nie jest automatycznym zapisem zestawienia i nie został nadpisany.";
    NIEPOWODZENIE(tekst);
  }
  return wynik;
}

// ----- Forms tree and switches ---------------------------------------------------------------

Serializator& Serializator::stworzMenu() {
  const bool poprzednio = aktywneMenu_;
  aktywneMenu_ = false;
  const WezelDrzewa korzen = zestaw_ ? ZbudujDrzewoFormularzy(*zestaw_) : WezelDrzewa{};
  if (otoczenie_.widokDrzewa) {
    UzgodnijDrzewo(*otoczenie_.widokDrzewa, korzen, [this](const WezelDrzewa& w) -> ElementDrzewa::Akcja {
      return [this, wywolanie = *w.wywolanie] {
        if (!AktywneMenu()) return;
        UruchomFormularz(wywolanie);
      };
    });
    // The current item stands for the form on screen, whatever opened it (a detach opens a
    // neighbour): a click on the item the tree held before then still opens its form.
    ElementDrzewa* naEkranie = nullptr;
    if (const FormularzDane* d = STAN().JestFormularz() ? STAN().oAktywnyFormularzDane() : nullptr)
      naEkranie = ElementFormularza(korzen, otoczenie_.widokDrzewa->korzen(),
                                    {d->cFormularz, d->nSklada.value_or(1) - 1, d->cZalacznikDo});
    otoczenie_.widokDrzewa->oznacz(naEkranie);
  }
  aktywneMenu_ = poprzednio;
  return *this;
}

Serializator& Serializator::usunMenu() {
  if (auto& w = otoczenie_.widokDrzewa) {
    w->Wlacz(false);
    w->usun();
    w->Wlacz(true);
  }
  return *this;
}

void Serializator::wlacz(bool l) {
  if (otoczenie_.przyciskiPanelu) otoczenie_.przyciskiPanelu(l);
  aktywneMenu_ = l;
}

void Serializator::przelaczPokazujInformacje() { STAN().UstawPOKAZUJ_INFORMACJE(!STAN().POKAZUJ_INFORMACJE()); }

void Serializator::przelaczTrybEksperta() {
  if (!zestaw_) return;
  std::string t;
  if (zestaw_->lTrybEksperta())
    t = std::string("Uwaga! Zamierzasz właśnie wyłączyć tryb eksperta.") + CRLF +
        "Powrót z trybu eksperta do trybu normalnego nie spowoduje automatycznego przeliczenia wszystkich "
        "wartości." +
        CRLF + CRLF + "Czy jesteś pewien, że chcesz kontynuować?";
  else
    t = std::string("Uwaga! Zamierzasz właśnie włączyć tryb eksperta!") + CRLF +
        "Włącznie trybu eksperta jest opcją przeznaczoną dla zaawansowanych użytkowników." + CRLF +
        "Włączenie tej opcji umożliwi wprowadzanie wartości do pól automatycznie wyliczanych przez program." + CRLF +
        "Należy przy tym pamiętać, że po wejściu w tryb eksperta żadne pole nie zostanie wypełnione "
        "automatycznie. Wszystkich obliczeń należy dokonywać ręcznie. Powrót z trybu eksperta do trybu "
        "normalnego nie spowoduje automatycznego przeliczenia wszystkich wartości." +
        CRLF + CRLF + "Czy jesteś pewien, że chcesz kontynuować?";
  if (!PYTANIE(t)) return;
  zestaw_->UstawTrybEksperta(!zestaw_->lTrybEksperta());
  uruchomFormularzAktualny();
}

void Serializator::przelaczDodatkoweSumatory() {
  if (!zestaw_) return;
  std::string t;
  if (zestaw_->lDodatkoweSumatory)
    t = std::string("Uwaga! Zamierzasz właśnie wyłączyć dodatkowe sumatory.") + CRLF +
        "Dane w polach pozostaną, jednakże po ponownym włączeniu sumatorów, konieczne będzie wypełnienie ich od "
        "nowa." +
        CRLF + CRLF + "Czy jesteś pewien, że chcesz kontynuować?";
  else
    t = std::string("Uwaga! Zamierzasz właśnie włączyć dodatkowe sumatory.") + CRLF +
        "Włącznie dodatkowych sumatorów spowodować może zmianę wartości obecnie wpisanych." + CRLF +
        "Czy jesteś pewien, że chcesz kontynuować?";
  if (!PYTANIE(t)) return;
  zestaw_->PrzelaczDodatkoweSumatory();
  uruchomFormularzAktualny();
}

void Serializator::kopiujDaneAdresowe() {
  if (!zestaw_ || !zestaw_->Zainicjalizowany()) return;
  if (zestaw_->nSklada() != 2 && zestaw_->nSklada() != 3) return;
  if (!PYTANIE("Czy jesteś pewien, że chcesz skopiować dane adresowe podatnika do danych małżonka?")) return;
  // The address copied is the one the page shows: a field of it still being typed into (the
  // menu takes no focus) goes into the set first.
  if (jestFormularz()) zestaw_->ObliczWszystkoZEkranem();
  zestaw_->KopiujDaneAdresowePodatnikaDoMalzonka();
  uruchomFormularzAktualny();
}

}  // namespace qv
