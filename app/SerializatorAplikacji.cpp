#include "app/SerializatorAplikacji.h"

#include "app/Okno.h"
#include "app/QVGrupaZakladek.h"
#include "app/StanProgramu.h"
#include "app/WidokFormularzaWOknie.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "app/DrzewoFormularzyWidok.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/OstatnieXbel.h"
#include "app/SerializatorOkna.h"
#include "forms/set/UruchomieniaFormularzy.h"
#include "forms/set/UslugiZestawienia.h"
#include "edecl/EDeklaracja.h"
#include "edecl/wysylka/PlanEDeklaracji.h"
#include "forms/engine/dane/EDeklaracjaFormularza.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "platform/core/Diagnostyka.h"
#include "platform/net/UstawieniaBramki.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

bool ZestawienieAplikacji::Zainicjalizowany() const { return z_->Zainicjalizowany(); }
bool ZestawienieAplikacji::JestNumerReferencyjny() const { return z_->JestNumerReferencyjny(); }
bool ZestawienieAplikacji::CzySaUPO() const { return z_->CzySaUPO(); }
bool ZestawienieAplikacji::lTrybEksperta() const { return z_->lTrybEksperta(); }
bool ZestawienieAplikacji::lDodatkoweSumatory() const { return z_->lDodatkoweSumatory; }
void ZestawienieAplikacji::DrukujWszystkieFormularze(bool zUPO, bool przeliczony) {
  // The print opens every form and ends on the main return: the user is given back the form
  // and the page that were in view.
  const WidokFormularzaWOknie widok;
  z_->DrukujWszystkieFormularze(zUPO, przeliczony);
  widok.przywroc();
}
void ZestawienieAplikacji::WyczyscFormularze() { z_->WyczyscFormularze(); }
void ZestawienieAplikacji::UsunNumeryReferencyjneEDeklaracji() {
  for (const auto& e : z_->aEDeklaracje)
    if (e) e->UsunNumerReferencyjny();
}
void ZestawienieAplikacji::WyczyscEDeklaracje() { z_->aEDeklaracje.clear(); }
void ZestawienieAplikacji::NadajKolejnyZQUID() { z_->NadajKolejnyZQUID(); }
void ZestawienieAplikacji::OznaczJakoKorekte() { z_->lZKorekty = true; }
std::vector<std::string> ZestawienieAplikacji::NaprawioneTeksty() const { return z_->aNaprawioneTeksty; }
std::vector<std::string> ZestawienieAplikacji::StratyOdczytu() const { return z_->StratyOdczytu(); }
std::vector<std::string> ZestawienieAplikacji::BrakiWydruku() const { return z_->BrakiWydruku(); }
std::vector<std::string> ZestawienieAplikacji::WyslaneInneNizWydruk() const { return z_->WyslaneInneNizWydruk(); }
std::vector<std::string> ZestawienieAplikacji::ZeznaniaNieDoZlozenia() const { return z_->ZeznaniaNieDoZlozenia(); }

std::filesystem::path WystawcyUPOProgramu(const StanProgramu& s) {
  return s.Opcje ? UstawieniaBramki::zINI(s.Opcje->otworzINI()).wystawcyUpo : std::filesystem::path();
}

OcenaEDeklaracjiZestawu ZestawienieAplikacji::EDeklaracjeDoOceny() const {
  // The documents are built and checked quietly: what the user would hear goes into the line of
  // each document that fails, the rest stays in the documents' remarks.
  struct Cicho {
    std::shared_ptr<KomunikatyNagrywane> nagrywane = std::make_shared<KomunikatyNagrywane>();
    std::shared_ptr<Komunikaty> poprzednie = UstawKomunikaty(nagrywane);
    ~Cicho() { UstawKomunikaty(poprzednie); }
  } cicho;
  const auto ostatnie = [&cicho] {
    const auto& wpisy = cicho.nagrywane->wpisy();
    return wpisy.empty() ? std::string() : JedenWiersz(wpisy.back().tekst);
  };
  OcenaEDeklaracjiZestawu wynik;
  for (const auto& fd : z_->aFormularzDane) {
    // The main returns: each attachment goes inside its return's document.
    const ModulFormularza* m = RejestrModulow::Instancja().Znajdz(fd->cFormularz);
    if (!m || !m->zeznanie || !z_->WSkladzie(*fd)) continue;
    // A return barred from filing is told as such already, and makes no document either.
    if (!z_->NieDoZlozenia(*fd).empty()) continue;
    const std::string opis = z_->OpisFormularza(*fd);
    cicho.nagrywane->wyczysc();
    const auto e = std::dynamic_pointer_cast<EDeklaracja>(fd->StworzEDeklaracje());
    // Not made, since the schema would refuse what the set holds (PIT-38's rate above the law's,
    // a PIT/ZG copy without its country, a country or an office the dictionaries do not know):
    // the refusal says why.
    if (!e) {
      const std::string powod = ostatnie();
      wynik.nieUtworzone.push_back(opis + ": " + (powod.empty() ? "e-deklaracji nie utworzono." : powod));
      continue;
    }
    // A return filed and confirmed by a receipt the program trusts, whose forms build the very
    // document sent: the gateway checked that document against the same official schema before
    // it issued the receipt, and nothing of it will be sent again. A file can only lower this:
    // a change the set noted, or a stored document not its form's, keeps the check.
    if (const auto zapisana = z_->ZnajdzEDeklaracje(*fd);
        zapisana && !zapisana->lWykrytoZmiane() && zapisana->Niedopasowana().empty() && zapisana->oWysylka())
      if (const EDeklaracjaWysylka* r = zapisana->oWysylka()->Rekord();
          r && DokumentPrzyjetyWedlugUPO(*r, e->TekstXML(), [r] {
            // The verdict the print printed of this record's receipt, else reached now.
            const auto& oceny = Stan().ocenyUPOWydruku;
            const auto o = oceny.find(r);
            return o != oceny.end() && o->second.cUPO == r->cUPO ? o->second.widok
                                                                 : PokazRekord(*r, WystawcyUPOProgramu(Stan()));
          }))
        continue;
    if (e->SchematUsuniety()) {
      const std::string typ = e->PobierzTyp() + " (" + e->PobierzWariant() + ")";
      const std::filesystem::path wMiejscu = EDeklaracja::ZnajdzSchemat(typ, EDeklaracja::KatalogSchematow());
      std::error_code ec;
      const std::string zamiast =
          wMiejscu.empty() ? std::string()
                           : " (pod jego nazwą jest " +
                                 std::string(std::filesystem::is_directory(wMiejscu, ec) ? "folder" : "coś, co nie jest plikiem") +
                                 " \"" + wMiejscu.filename().string() + "\")";
      wynik.bezSchematu.push_back(opis + ": w folderze danych programu (" + EDeklaracja::KatalogSchematow().string() +
                                  ") brak oficjalnego schematu formularza " + typ + ", który program instaluje" +
                                  zamiast + ", więc e-deklaracji nie sprawdzono; zainstaluj program "
                                  "ponownie.");
      continue;
    }
    cicho.nagrywane->wyczysc();
    if (e->SprawdzSchemat(TrybSprawdzenia::NaZadanie) != WynikSchematu::Nieprawidlowa) continue;
    (e->SchematNieczytelny() ? wynik.nieczytelnySchemat : wynik.niezgodne).push_back(opis + ": " + ostatnie());
  }
  return wynik;
}

void SerializatorAplikacji::przelaczPokazujInformacje() {
  s_->przelaczPokazujInformacje();
}

std::vector<std::string> OstatniePlikiXbel::sciezki() const { return OstatnieXbel(); }

std::shared_ptr<Serializator> PodlaczSerializator(StanProgramu& s, Okno& okno) {
  OtoczenieSerializatora o;
  // The dialogs start in the open set's folder; the controller is made below.
  auto wlasciciel = std::make_shared<std::weak_ptr<Serializator>>();
  UstawOknaSerializatora(o, &okno, [wlasciciel]() -> std::optional<std::string> {
    auto p = wlasciciel->lock();
    return p ? p->cPlik() : std::nullopt;
  });
  Okno* w = &okno;
  o.ustawTytul = [w](const std::string& t) { w->ustawNazwe(t); };
  // Qt sets the title again and sends its event even for the mark the window shows already.
  o.oznaczZmiany = [w](bool zmieniony) {
    if (w->isWindowModified() != zmieniony) w->setWindowModified(zmieniony);
  };
  o.uaktualnijTlo = [w] { w->UaktualnijTlo(); };
  o.przyciskiPanelu = [w](bool l) {
    for (auto* b : w->aPrzycisk)
      if (b) l ? b->enable() : b->disable();
  };
  auto menu = std::make_shared<MenuFormularzy>(okno.menuFormularzy());
  menu->odswiezObszar = [w] { w->update(); };
  o.widokDrzewa = menu;
  o.jestFormularz = [] { return Stan().formularz.JestFormularz || STAN().JestFormularz(); };
  o.zakonczenieFormularza = [] {
    if (Stan().punkty.ZakonczenieFormularza) Stan().punkty.ZakonczenieFormularza();
  };
  o.usunZakladki = [] {
    if (Stan().formularz.ZFormularz) Stan().formularz.ZFormularz->usunWszystkie();
  };
  o.drukujFormularz = [] {
    STAN().DRUKUJFORMULARZ(false);
  };
  // Opening a set always starts on the first copy of PIT/B and PIT-28/B, whatever copy
  // the previous set was left on.
  o.ustawPierwszeKopieZalacznikow = [] {
    OKNO().Pamiec("PITB").ktorySklada = {1, 1};
    OKNO().Pamiec("PIT28B").ktorySklada = {1, 1};
  };
  o.uruchomFormularzAktualny = [] {
    if (Stan().punkty.UruchomFormularzAktualny) Stan().punkty.UruchomFormularzAktualny();
  };
  o.zmianaSposobuRozliczenia = [] {
    if (Stan().punkty.KreatorDodajUsunMalzonka) Stan().punkty.KreatorDodajUsunMalzonka();
  };
  o.opublikujZestawienie = [](const std::shared_ptr<FormularzZestawienie>& z) {
    Stan().oAktywneZestawienie = z ? std::make_shared<ZestawienieAplikacji>(z) : nullptr;
  };
  o.dodajDoOstatnich = [](const std::string& plik) {
    ZapamietajKatalogDialogu(plik);
    std::string blad;
    if (!DodajDoOstatnichXbel(plik, &blad)) DIAGNOSTYKA().trace("lista ostatnich plików", blad);
  };

  auto ser = std::make_shared<Serializator>(std::move(o));
  *wlasciciel = ser;
  s.Serializator = std::make_shared<SerializatorAplikacji>(ser);
  s.ostatniePliki = std::make_shared<OstatniePlikiXbel>();

  UslugiZestawienia& u = USLUGI_ZESTAWIENIA();
  std::weak_ptr<Serializator> slaby = ser;
  u.nazwaZestawienia = [slaby] {
    auto p = slaby.lock();
    return p ? p->wezNazwe() : std::string(Serializator::kNazwaDomyslna);
  };
  return ser;
}

}  // namespace qv
