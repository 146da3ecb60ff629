#include "app/Polaczenia.h"

#include <memory>

#include "app/DrukowanieZestawienia.h"
#include "app/Okno.h"
#include "app/OknoEDeklaracji.h"
#include "app/SilnikFormularzyOkna.h"
#include "app/StanProgramu.h"
#include "edecl/EDeklaracjaOkno.h"
#include "edecl/SerwisEDeklaracjiModelu.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/FormularzWydruk.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/attachments/pitd/OknoPitD.h"
#include "forms/attachments/pitd/PitD.h"
#include "forms/attachments/pito/EDeklaracjaPitO.h"
#include "forms/attachments/pito/PozycjePitO.h"
#include "forms/attachments/pito/UruchomPitO.h"
#include "forms/attachments/pito/UslugiPitO.h"
#include "forms/other/ordzu/ModulOrdZu.h"
#include "forms/other/ordzu/SkladanieOrdZu.h"
#include "forms/other/ordzu/UruchomOrdZu.h"
#include "forms/other/ordzu/UslugiOrdZu.h"
#include "forms/pit37/EDeklaracjaPit37.h"
#include "forms/pit37/PozycjePit37.h"
#include "forms/pit37/StronyPit37Okno.h"
#include "forms/pit37/UruchomPit37.h"
#include "forms/set/SerializatorAplikacji.h"
#include "forms/set/UruchomieniaFormularzy.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/draw/DrukarkaQt.h"
#include "platform/gui/OknoOczekiwania.h"
#include "platform/settings/UkrytePowiadomienia.h"
#include "wizards/KreatoryProgramu.h"

namespace qv {

namespace {

// ORD-ZU and PIT/O open on the form window through the same steps as every form.
class OknoOrdZuProgramu : public OknoOrdZu {
 public:
  void ZakonczPoprzedni() override { OKNO().ZamknijOkno(); }
  bool Inicjalizuj() override { return OKNO().InicjalizacjaFormularza(); }
  void UtworzZakladki(const std::string& tytul, int stron) override { OtworzZakladkiFormularza(tytul, stron); }
  std::optional<double> SzerokoscZakladek() const override { return SzerokoscZakladekFormularza(); }
  void Utworzono() override { PodlaczZbudowaneStrony(); }
  void Pokaz() override { PokazPierwszaStrone(); }
};

class OknoPitOProgramu : public OknoPitO {
 public:
  void ZakonczPoprzedni() override { OKNO().ZamknijOkno(); }
  bool Inicjalizuj() override { return OKNO().InicjalizacjaFormularza(); }
  void UtworzZakladki(const std::string& podpis, int stron) override { OtworzZakladkiFormularza(podpis, stron); }
  std::optional<double> SzerokoscZakladek() const override { return SzerokoscZakladekFormularza(); }
  void Utworzono() override { PodlaczZbudowaneStrony(); }
  void Deklaracja(int nNr, int nIlosc, std::function<void()> poprzedni, std::function<void()> nastepny,
                  std::function<void()> nowy) override {
    PokazKopieFormularza(nNr, nIlosc, std::move(poprzedni), std::move(nastepny), std::move(nowy));
  }
  void UstawSprawdzenie(std::function<void()> sprawdz) override {
    SRODOWISKOFORMULARZY().SprawdzFormularz = [sprawdz = std::move(sprawdz)](std::string&,
                                                                             std::vector<PozycjaSprawdzenia>&) {
      if (sprawdz) sprawdz();
    };
  }
  void Pokaz() override { PokazPierwszaStrone(); }
};

int argument(const std::vector<int>& a, std::size_t i, int brak = 0) { return i < a.size() ? a[i] : brak; }

// The launchers by name, as the forms tree calls them with its arguments, and by form type,
// as the form window opens the current form again (after a save, a switch of filer...).
void ZarejestrujUruchomienia() {
  auto& u = UruchomieniaFormularzy::Instancja();
  u.Zarejestruj("UruchomPit37", [](const std::vector<int>& a) { return UruchomPit37(argument(a, 0)); });
  u.Zarejestruj("UruchomOrdZU", [](const std::vector<int>& a) {
    return a.size() > 1 ? UruchomOrdZU(a[0], a[1]) : UruchomOrdZU(argument(a, 0));
  });
  u.Zarejestruj("UruchomPitD", [](const std::vector<int>&) { return UruchomPitD(); });
  u.Zarejestruj("UruchomPit2K", [](const std::vector<int>&) { return UruchomPit2K(); });
  u.Zarejestruj("UruchomPitO", [](const std::vector<int>& a) {
    return UruchomPitO(argument(a, 0), argument(a, 1), argument(a, 2));
  });

  auto& typy = OKNO().Uruchamiacze;
  typy[kTypPit37] = [](int kto, std::optional<int>, std::optional<int>) { return UruchomPit37(kto); };
  // ORD-ZU and PIT/O keep the main return and copy shown last themselves.
  typy[kTypOrdZu] = [](int kto, std::optional<int>, std::optional<int>) { return UruchomOrdZU(kto); };
  typy[kTypPitO] = [](int kto, std::optional<int>, std::optional<int>) {
    const StanPitO& p = STAN_PITO();
    return UruchomPitO(kto, p.DoKtoregoSkladaO, p.KtorySkladaO[kto == 1 ? 1 : 0], false);
  };
  ZarejestrujOknaPitD();  // PIT/D and PIT-2K by type
}

}  // namespace

void PolaczCzesciProgramu(StanProgramu& s, Okno& okno) {
  ZainstalujUkrytePowiadomienia(s.NazwaProgramu);  // notices the user hid stay hidden in later runs
  // The form window in the main window's form area, before any set is opened.
  PodlaczSilnikFormularzy(s, okno);

  // The form modules of the program, their e-declarations and what they hand each other.
  ZarejestrujModulPit37();
  ZarejestrujEDeklaracjePit37();
  ZarejestrujModulPitD();
  ZainstalujPitDWPit37();
  ZarejestrujModulOrdZu();
  ZarejestrujModulPitO();
  ZainstalujPitO();
  ZarejestrujEDeklaracjePitO();

  // The document controller: file commands, the forms tree, recent files.
  static std::shared_ptr<Serializator> serializator;
  serializator = PodlaczSerializator(s, okno);

  // The composing wizards: the new-set wizard in the controller's seam, and the commands.
  // Opening a composed set completes its main return (the other returns join as their
  // modules land).
  static OtoczenieKreatorow kreatory;
  kreatory = PodlaczKreatoryZestawu(
      serializator,
      [](const std::string& funkcja) {
        if (funkcja == "UZUPELNIJPIT37") UzupelnijPit37();
      },
      [w = &okno]() -> QWidget* { return w; });
  s.punkty.DolaczFormularz = [] { UruchomDolaczFormularz(kreatory); };
  s.punkty.OdlaczFormularz = [] { UruchomOdlaczFormularz(kreatory); };
  s.punkty.KreatorDodajUsunMalzonka = [] { UruchomKreatorDodajUsunMalzonka(kreatory); };
  // The ribbon's "E-Deklaracje": signing, sending and the UPO of the open set.
  PodlaczPlanEDeklaracji(s, serializator, &okno);

  // The modules' windows on the form window, and their launchers.
  ZainstalujStronyPit37({
      .zakonczPoprzedni = [] { OKNO().ZamknijOkno(); },
      .inicjalizuj = [] { return OKNO().InicjalizacjaFormularza(); },
      .utworzZakladki = [](int stron) { OtworzZakladkiFormularza("PIT-37", stron); },
      .szerokoscZakladek = [] { return SzerokoscZakladekFormularza(); },
      .poZbudowaniu = [] { PodlaczZbudowaneStrony(); },
      .pokaz = [] { PokazPierwszaStrone(); },
  });
  USLUGI_ORDZU().okno = std::make_shared<OknoOrdZuProgramu>();
  USLUGI_ORDZU().odswiezDrzewo = [] {
    if (serializator) serializator->stworzMenu();
  };
  USLUGI_PITO().okno = std::make_shared<OknoPitOProgramu>();
  ZainstalujUruchomPitO();
  ZarejestrujUruchomienia();

  // The return set's services.
  auto& uslugi = USLUGI_ZESTAWIENIA();
  uslugi.katalogProgramu = s.KatalogProgramu;
  uslugi.edeklaracje = std::make_shared<SerwisEDeklaracjiModelu>();
  uslugi.oknoOczekiwania = [w = &okno](const std::string& tekst) { return PokazOknoOczekiwania(tekst, w); };

  // E-declarations: the preview window and the file dialogs.
  ZainstalujOknaEDeklaracji();

  // Printing of the form on screen through the chosen printer.
  static std::unique_ptr<DrukarkaQt> drukarka;
  drukarka = std::make_unique<DrukarkaQt>();
  SRODOWISKOFORMULARZY().drukarka = drukarka.get();
  ZainstalujDrukowanieFormularzy();
  // The whole set in one job, also to the PDF file of the unattended mode.
  uslugi.drukowanie = NoweDrukowanieZestawienia(s, *drukarka);
}

}  // namespace qv
