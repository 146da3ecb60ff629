#include "wizards/okno/KreatoryProgramu.h"

#include <QApplication>
#include <QWidget>

#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/Serializator.h"
#include "wizards/DolaczFormularz.h"
#include "wizards/KreatorDodajUsunMalzonka.h"
#include "wizards/KreatorOPP.h"
#include "wizards/KreatorDO.h"
#include "wizards/KreatorDS.h"
#include "wizards/KreatorDzieci.h"
#include "wizards/KreatorPit11.h"
#include "wizards/KreatorUS.h"
#include "wizards/ImportowanieWybor.h"
#include "wizards/UruchomienieImportu.h"
#include "wizards/OdlaczFormularz.h"
#include "wizards/okno/OknoKreatora.h"
#include "wizards/OknoNowegoZestawu.h"
#include "wizards/okno/SiatkaQt.h"
#include "wizards/okno/WidokPomocnikaQt.h"

namespace qv {

namespace {

// Every step the program starts (a ribbon button, a menu command, the panel's and the tab
// bar's buttons, a field's action) starts here: first the page on screen goes into the set, so
// that the wizard's copy of the set, its pages and what it writes hold what the user typed.
template <class Krok>
void krok(const OtoczenieKreatorow& o, Krok&& k) {
  o.przekazEkranPrzedKrokiem();
  k();
}

}  // namespace

OtoczenieKreatorow OtoczenieKreatorowProgramu(const std::shared_ptr<Serializator>& ser,
                                              std::function<QWidget*()> rodzic) {
  std::weak_ptr<Serializator> s = ser;
  OtoczenieKreatorow o;
  o.aktywneZestawienie = [s]() -> FormularzZestawienie* {
    auto p = s.lock();
    return p ? p->zestawienie() : nullptr;
  };
  o.opublikujZestawienie = [s](std::shared_ptr<FormularzZestawienie> z) {
    if (auto p = s.lock()) p->ZastapZestawienie(std::move(z));
  };
  // The form window as the controller reaches it.
  o.jestFormularz = ser->otoczenie().jestFormularz;
  o.zakonczenieFormularza = ser->otoczenie().zakonczenieFormularza;
  o.usunZakladki = ser->otoczenie().usunZakladki;
  o.stworzMenu = [s] {
    if (auto p = s.lock()) p->stworzMenu();
  };
  o.zmienNazwe = [s](const std::string& n) {
    if (auto p = s.lock()) p->zmienNazwe(n);
  };
  o.zmienionoZestaw = [s] {
    if (auto p = s.lock()) p->Zmieniono();
  };
  o.nazwaZestawu = [s] {
    auto p = s.lock();
    return p ? p->Dane().Nazwa : std::string();
  };
  o.otworzFormularze = [s] {
    if (auto p = s.lock()) p->otworzFormularze();
  };
  o.ustawDateUtworzenia = [s](const std::string& d) {
    if (auto p = s.lock()) p->Dane().dataUtworzenia = d;
  };
  o.teraz = ser->otoczenie().teraz;
  o.formularzNaEkranie = [] { return STAN().oAktywnyFormularzDane(); };
  o.typFormularza = [] { return STAN().TypFormularza(); };
  o.ktoSklada = [] { return STAN().KtoSklada(); };
  o.ustawKtoSklada = [](int k) { STAN().UstawKtoSklada(k); };
  o.doKtoregoSklada = [](const std::string& kod) { return OKNO().Pamiec(kod).doKtoregoSklada.value_or(0); };
  o.ktorySkladaB = [](int kto) { return OKNO().Pamiec("PITB").ktorySklada[kto == 1 ? 1 : 0]; };
  // The active form's data are recomputed; when its window is open, every page takes them and
  // redraws what changed, and the page in view is shown again at once (not at the next turn of
  // a page: a wizard ends with no input event on the form that would repaint it).
  // The mark is the wizard's (KreatorF::OznaczZmiane): only what changed the set marks it.
  o.odswiezFormularz = [] {
    FormularzDane* fd = STAN().oAktywnyFormularzDane();
    if (!fd) return;
    const ModulFormularza* m = RejestrModulow::Instancja().Znajdz(fd->cFormularz);
    // With the pages open, the form's completion takes the data into them and sets again what
    // the data decide of the pages themselves: which of NIP and PESEL is shown, what is
    // enabled. Copying the data alone left a switch of the identifier's kind unseen.
    if (STAN().JestFormularz() && m && m->Uzupelnij)
      m->Uzupelnij();
    else
      UaktualnijFormularz(*fd);
    if (!STAN().JestFormularz()) return;
    for (int n = 1; n <= STRONY().Filosc(); ++n)
      if (auto* f = dynamic_cast<Formularz*>(STRONY().F(n))) f->PrzerysujPola();
    // The page in view is drawn whole, as turning to it draws it: a field shown in place of
    // another has no earlier image of its own to be compared with.
    if (auto& z = OKNO().ZFormularz; z && z->wybrana() > 0)
      if (Formularz* f = OknoFormularza::Strona(z->wybrana())) pokaz(*f, z->wybrana(), true);
  };
  // The pages hand over what they hold, the field being typed into first, and the set is
  // computed from it and the pages take its figures, as a save and a print do: the step then
  // copies and reads what the user sees. Nothing is shown, nothing is typed.
  o.przekazEkran = [s] {
    auto p = s.lock();
    FormularzZestawienie* z = p ? p->zestawienie() : nullptr;
    if (z && z->Zainicjalizowany() && STAN().JestFormularz()) z->ObliczWszystkoZEkranem();
  };
  o.oddajFocus = [rodzic] {
    if (QWidget* w = rodzic ? rodzic() : nullptr) {
      w->activateWindow();
      w->setFocus();
    }
  };
  o.pokazOknoEdycji = [](OknoEdycjiKreatora& okno) { PokazOknoEdycjiQt(okno, QApplication::activeModalWidget()); };
  o.widokPomocnika = [](Kreator&) { return std::make_shared<WidokPomocnikaQt>(); };
  o.petlaModalna = [rodzic](Kreator& k) { PetlaModalnaKreatora(k, rodzic ? rodzic() : nullptr); };
  return o;
}

OtoczenieImportu OtoczenieImportuProgramu(const OtoczenieKreatorow& o, std::string katalogProgramu,
                                          std::string katalogZDanymiFirmy) {
  OtoczenieImportu i;
  i.kreatory = o;
  i.katalogProgramu = std::move(katalogProgramu);
  i.katalogZDanymiFirmy = std::move(katalogZDanymiFirmy);
  // Until the next form's launcher sets its own, keys and closing do nothing.
  i.wyzerujHakiFormularza = [] {
    OKNO().ObslugaKlawiatury = [](int) { return 1; };
    OKNO().ZakonczIZapiszForm = [] { return 1; };
  };
  i.uruchomFormularzAktualny = [] { OKNO().UruchomFormularzAktualny(); };
  return i;
}

void UruchomImportowanieWybor(const OtoczenieImportu& o) {
  ImportowanieWybor k(o);
  k.uruchom();
}

OtoczenieKreatorow PodlaczKreatoryZestawu(const std::shared_ptr<Serializator>& ser,
                                          std::function<QWidget*()> rodzic) {
  OtoczenieKreatorow o = OtoczenieKreatorowProgramu(ser, std::move(rodzic));
  URUCHOMIENIEIMPORTU().ImportowanieWybor = [o](const std::string& katalogProgramu, const std::string& katalogFirmy) {
    krok(o, [&] { UruchomImportowanieWybor(OtoczenieImportuProgramu(o, katalogProgramu, katalogFirmy)); });
  };
  ser->otoczenie().oknoNowegoZestawu = [o](bool konfigurujIstniejacy, bool otworzFormularze) {
    return UruchomOknoNowegoZestawu(o, konfigurujIstniejacy, otworzFormularze);
  };
  return o;
}

void UruchomDolaczFormularz(const OtoczenieKreatorow& o) {
  krok(o, [&] {
    DolaczFormularz k(o);
    k.uruchom();
  });
}

void UruchomOdlaczFormularz(const OtoczenieKreatorow& o) {
  krok(o, [&] { OdlaczFormularz(o); });
}

void UruchomKreatorUS(const OtoczenieKreatorow& o) {
  krok(o, [&] {
    KreatorUS k(o);
    k.uruchom();
  });
}

void UruchomKreatorOPP(const OtoczenieKreatorow& o) {
  krok(o, [&] {
    KreatorOPP k(o);
    k.uruchom();
  });
}

void UruchomKreatorPit11(const OtoczenieKreatorow& o) {
  krok(o, [&] {
    KreatorPit11 k(o);
    k.uruchom();
  });
}

void UruchomKreatorDO(const OtoczenieKreatorow& o) {
  krok(o, [&] {
    KreatorDO k(o);
    k.uruchom();
  });
}

void UruchomKreatorDzieci(const OtoczenieKreatorow& o) {
  krok(o, [&] {
    KreatorDzieci k(o);
    k.uruchom();
  });
}

void UruchomKreatorDS(const OtoczenieKreatorow& o, int strona, int pole) {
  krok(o, [&] {
    KreatorDS k(o, strona, pole);
    k.uruchom();
  });
}

void UruchomKreatorDodajUsunMalzonka(const OtoczenieKreatorow& o) {
  krok(o, [&] {
    KreatorDodajUsunMalzonka k(o);
    k.uruchom();
  });
}

}  // namespace qv
