#include "wizards/ImportowanieDO.h"

#include "forms/set/FormularzZestawienie.h"
#include "platform/core/BladWykonania.h"
#include "platform/core/Tekst.h"
#include "platform/ui/Komunikaty.h"
#include "wizards/PolaKreatora.h"

namespace qv {

ImportowanieDO::ImportowanieDO(const OtoczenieImportu& o) : o_(o) {}

void ImportowanieDO::uruchom() {
  init("Importowanie danych osobowych", {545, 450}, "Importowanie danych osobowych");
  cPrzyczyna_.clear();
  cPowod_.clear();
  if (!o_.kreatory.zestaw()) {
    cPrzyczyna_ = "Brak otwartego zestawienia.";
    bladImportowania();
  } else {
    wskazPlik();
  }
  // The failure page too is shown in the wizard's window until its button closes it.
  if (o_.kreatory.petlaModalna) o_.kreatory.petlaModalna(*this);
}

void ImportowanieDO::wskazPlik() {
  KrokKreatora& k = oKrok();
  k.ustawID("WskazPlik");
  k.ustawObecny([this] { wskazPlik(); });
  k.dodajLinie("Witamy w kreatorze importowania danych osobowych z zapisanych zestawień.");
  k.dodajLinie("Proszę wskazać plik zestawu deklaracji podatkowych.");
  auto pole = std::make_shared<PoleWyboruPliku>();
  pole->filtr = {{"Zestaw deklaracji podatkowych", "*.pit"}, {"Wszystkie pliki", "*.*"}};
  k.dodajWidok(pole);
  k.dodajPole(pole);
  k.utworz();
  k.ustawDalej([this](const OdpowiedzKroku&) { sprawdzCoSieZnajduje(); });
}

void ImportowanieDO::sprawdzCoSieZnajduje() {
  const OdpowiedzKroku plik = oKrok().dozor("WskazPlik");
  const auto* t = std::get_if<std::string>(&plik);
  cPlik_ = std::string(Obetnij(UsunZnak(UsunZnak(t ? *t : std::string(), '\r'), '\n')));
  std::string blad, przyczyna;
  cPowod_.clear();
  dane_ = import::CzytajDaneZZestawu(cPlik_, &blad, &przyczyna);
  if (!dane_) {
    cPrzyczyna_ = blad.empty() ? import::kBladCzytaniaZestawu : blad;
    if (!przyczyna.empty()) cPowod_ = LiniaPrzyczyny(przyczyna);
    return bladImportowania();
  }
  wybierzSposob();
}

void ImportowanieDO::wybierzSposob() {
  std::vector<std::string> linie = {"Proszę podać sposób zaimportowania danych."};
  for (const auto& l : import::OpisOsob(*dane_)) linie.push_back(l);
  const FormularzZestawienie* z = o_.kreatory.zestaw();
  StronaZLista(oKrok(), "WybierzSposob", [this] { wybierzSposob(); }, linie,
               import::SposobyImportu(*dane_, z ? z->nSklada() : 1), 1, [this](const std::string&) { czyDzieci(); });
}

void ImportowanieDO::czyDzieci() {
  if (dane_->dzieci.empty()) return importuj();
  KrokKreatora& k = oKrok();
  k.ustawID("CzyDzieci");
  k.ustawObecny([this] { czyDzieci(); });
  for (const auto& l : import::OpisDzieci(*dane_)) k.dodajLinie(l);
  k.dodajTakNie("Zaimportuj dane dotyczące &dzieci", "&Nie importuj danych dotyczących dzieci", 'D', 'N');
  k.utworz();
  k.ustawDalej([this](const OdpowiedzKroku&) { importuj(); });
}

void ImportowanieDO::importuj() {
  const OdpowiedzKroku wybrany = oKrok().dozor("WybierzSposob");
  const auto* sposob = std::get_if<std::string>(&wybrany);
  const OdpowiedzKroku dzieci = oKrok().dozor("CzyDzieci");
  const auto* tak = std::get_if<bool>(&dzieci);
  FormularzZestawienie* z = o_.kreatory.zestaw();
  if (!z) {
    cPrzyczyna_ = "Brak otwartego zestawienia.";
    return bladImportowania();
  }
  cSposob_ = sposob ? *sposob : std::string();
  lDzieci_ = tak && *tak;
  // The copy is tried on the persons alone first: the last page says what "Zakończ" will
  // change beyond the names and addresses, and the set changes only then.
  FormularzZestawienie proba;
  proba.UstawSklada(z->nSklada());
  proba.aDaneOsobowe = z->aDaneOsobowe;
  if (!import::PrzeniesDaneOsobowe(proba, *dane_, cSposob_, lDzieci_)) {
    cPrzyczyna_ = "Nieobsługiwany sposób";
    return bladImportowania();
  }
  aUwagi_ = dane_->uwagi;
  if (lDzieci_) aUwagi_.insert(aUwagi_.end(), dane_->uwagiDzieci.begin(), dane_->uwagiDzieci.end());
  for (int o = 1; o <= 2; ++o) {
    const std::string& przed = z->DaneOsobowe(o, DanaOsoby::UrzadSkarbowy);
    const std::string& po = proba.DaneOsobowe(o, DanaOsoby::UrzadSkarbowy);
    if (po == przed) continue;
    const std::string kto = o == 1 ? "podatnika" : "małżonka";
    aUwagi_.push_back("Zmieni się również urząd skarbowy " + kto + ": " + (po.empty() ? "(brak)" : po) +
                      (przed.empty() ? std::string() : " (poprzednio: " + przed + ")") + ".");
  }
  // Other persons make the set's own name name another set: it goes (Serializator), and is
  // named here before it does.
  if (proba.SugerowanaNazwa() != z->SugerowanaNazwa() && o_.kreatory.nazwaZestawu)
    for (std::string& l : LinieNazwyZestawuOdchodzacej(o_.kreatory.nazwaZestawu(), "dotychczasowe osoby"))
      aUwagi_.push_back(std::move(l));
  importowanieZakonczone();
}

void ImportowanieDO::zapisz() {
  FormularzZestawienie* z = o_.kreatory.zestaw();
  if (!z) return;
  // A name that was the persons' own follows a taxpayer who changed; any other name the set
  // held names other persons now, and the set leaves it (the last page said so).
  const std::string nazwaPrzed = std::string(Obetnij(z->SugerowanaNazwa()));
  const TablicaPtr przed = z->Eksportuj();
  if (!import::PrzeniesDaneOsobowe(*z, *dane_, cSposob_, lDzieci_)) return;
  const std::string nazwaPo = std::string(Obetnij(z->SugerowanaNazwa()));
  if (nazwaPo != nazwaPrzed && o_.kreatory.nazwaZestawu && o_.kreatory.zmienNazwe) {
    const std::string biezaca = std::string(Obetnij(o_.kreatory.nazwaZestawu()));
    if (biezaca == nazwaPrzed) o_.kreatory.zmienNazwe(nazwaPo);
  }
  // The set is changed, and its title follows the persons, only where the import wrote other
  // persons or children than it held: the set's own ones brought back are no change.
  if (!z->TaSamaZawartoscCo(Wartosc(przed)) && o_.kreatory.zmienionoZestaw) o_.kreatory.zmienionoZestaw();
  if (o_.uruchomFormularzAktualny) o_.uruchomFormularzAktualny();
}

void ImportowanieDO::importowanieZakonczone() {
  KrokKreatora& k = oKrok();
  k.ustawID("ImportowanieZakonczone");
  k.ustawObecny([this] { importowanieZakonczone(); });
  // The page says what "Zakończ" will import; the set changes only then, so "Anuluj" here
  // leaves it as it was.
  k.dodajLinie(std::string("Po naciśnięciu przycisku \u201eZakończ\u201d zostaną zaimportowane dane osobowe") +
               (lDzieci_ ? " i lista dzieci." : "."));
  if (!aUwagi_.empty()) {
    k.dodajLinie("");
    for (const auto& u : aUwagi_) k.dodajLinie(u);
  }
  k.ustawKoniec();
  k.utworz();
  k.ustawDalej([this](const OdpowiedzKroku&) {
    zapisz();
    destroy();
  });
}

void ImportowanieDO::bladImportowania() {
  KrokKreatora& k = oKrok();
  k.ustawID("BladImportowania");
  k.ustawObecny([this] { bladImportowania(); });
  k.dodajLinie("Importowanie danych osobowych zakończyło się niepowodzeniem.");
  for (const std::string& l : {cPrzyczyna_, cPowod_})
    if (const auto p = Obetnij(l); !p.empty()) k.dodajLinie(std::string(p));
  k.ustawKoniec();
  k.utworz();
  k.ustawDalej([this](const OdpowiedzKroku&) { destroy(); });
}

}  // namespace qv
