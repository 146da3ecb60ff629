#include "wizards/KreatorOPP.h"

#include <algorithm>

#include "forms/engine/dane/WyswietlanieLiczb.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/sections/dane/SprawdzeniaTozsamosci.h"
#include "forms/sections/dane/WniosekOPP.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Liczba.h"
#include "platform/core/Tekst.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

namespace {
constexpr const char* kNieUdaloSie =
    "Nie udało się wprowadzić danych o Organizacji Pożytku Publicznego do formularza podatkowego.";
}  // namespace

KreatorOPP::PolaOPP KreatorOPP::PolaFormularza(const std::string& kod) {
  if (kod == "PIT28") return {253, 254, 255};
  if (kod == "PIT36") return {510, 511, 512};
  if (kod == "PIT36L") return {172, 173, 174};
  if (kod == "PIT37") return {151, 152, 153};
  if (kod == "PIT38") return {66, 67, 68};
  if (kod == "PIT39") return {48, 49, 50};
  return {};
}

KreatorOPP::KreatorOPP(const OtoczenieKreatorow& o, bool doAktywnegoFormularza) : KreatorF(o) {
  if (!moznaOtworzyc()) return;
  otwarty_ = true;
  bDoAktywnegoFormularza_ = doAktywnegoFormularza;
  UzupelnijTabliceFormularzy();
  init("Kreator Organizacji Pożytku Publicznego", {545, 450}, "Wskaż Organizację Pożytku Publicznego");
  if (!(o_.formularzNaEkranie && o_.formularzNaEkranie())) bDoAktywnegoFormularza_ = false;
  if (bDoAktywnegoFormularza_) {
    OkreslPolaWFormularzu();
    if (!oFD_) bDoAktywnegoFormularza_ = false;
  }
  if (!bDoAktywnegoFormularza_ && aFormularze_.empty())
    BrakFormularzy();
  else
    Start();
}

void KreatorOPP::UzupelnijTabliceFormularzy() {
  aFormularze_.clear();
  const FormularzZestawienie& z = *o_.zestaw();
  const int s = z.nSklada();
  const auto dodaj = [&](bool warunek, std::string etykieta, int kto, std::string kod) {
    if (warunek) aFormularze_.push_back({std::move(etykieta), kto, std::move(kod)});
  };
  dodaj(s != 3 && z.lPit28[1], "Formularz PIT-28", 1, "PIT28");
  dodaj(s != 3 && z.lPit36[1], "Formularz PIT-36", 1, "PIT36");
  dodaj(s == 3 && z.lPit28[1], "Formularz PIT-28 podatnika", 1, "PIT28");
  dodaj(s == 3 && z.lPit36[1], "Formularz PIT-36 podatnika", 1, "PIT36");
  dodaj(s == 3 && z.lPit28[2], "Formularz PIT-28 małżonka", 2, "PIT28");
  dodaj(s == 3 && z.lPit36[2], "Formularz PIT-36 małżonka", 2, "PIT36");
  dodaj(s == 1 && z.lPit36L[1], "Formularz PIT-36L", 1, "PIT36L");
  dodaj(s != 1 && z.lPit36L[1], "Formularz PIT-36L podatnika", 1, "PIT36L");
  dodaj(s != 1 && z.lPit36L[2], "Formularz PIT-36L małżonka", 2, "PIT36L");
  dodaj(s != 3 && z.lPit37[1], "Formularz PIT-37", 1, "PIT37");
  dodaj(s == 3 && z.lPit37[1], "Formularz PIT-37 podatnika", 1, "PIT37");
  dodaj(s == 3 && z.lPit37[2], "Formularz PIT-37 małżonka", 2, "PIT37");
  dodaj(s == 1 && z.lPit38[1], "Formularz PIT-38", 1, "PIT38");
  dodaj(s != 1 && z.lPit38[1], "Formularz PIT-38 podatnika", 1, "PIT38");
  dodaj(s != 1 && z.lPit38[2], "Formularz PIT-38 małżonka", 2, "PIT38");
  dodaj(s == 1 && z.lPit39[1], "Formularz PIT-39", 1, "PIT39");
  dodaj(s != 1 && z.lPit39[1], "Formularz PIT-39 podatnika", 1, "PIT39");
  dodaj(s != 1 && z.lPit39[2], "Formularz PIT-39 małżonka", 2, "PIT39");
  if (aFormularze_.size() > 1) {
    Wpis wszystkie = aFormularze_.front();
    wszystkie.etykieta = "Do wszystkich formularzy";
    aFormularze_.insert(aFormularze_.begin(), std::move(wszystkie));
  }
}

void KreatorOPP::DodajPowitanie() {
  oKrok().dodajLinie("Witamy w kreatorze dodawania informacji o Organizacji Pożytku Publicznego.");
}

void KreatorOPP::Start() {
  if (bDoAktywnegoFormularza_) {
    ZFormularza();
    WyborOPP();
  } else {
    WyborFormularza();
  }
}

void KreatorOPP::ZFormularza() {
  OkreslPolaWFormularzu();
  cKRS_.clear();
  cCelSzczegolowy_.clear();
  if (!oFD_) return;
  cKRS_ = std::string(Obetnij(oFD_->Pole(pola_.krs)));
  cCelSzczegolowy_ = oFD_->Pole(pola_.cel);
}

void KreatorOPP::WyborFormularza() {
  if (aFormularze_.size() == 1) {
    ZFormularza();
    WyborOPP();
    return;
  }
  auto& k = oKrok();
  k.ustawID("WyborFormularza");
  k.ustawObecny([this] { WyborFormularza(); });
  DodajPowitanie();
  k.dodajLinie("Proszę wskazać formularz w którym dane mają być wypełnione.");
  lista_ = std::make_shared<PoleWyboru>();
  for (const auto& w : aFormularze_) lista_->addItem(w.etykieta);
  lista_->ustawNumer(1);
  k.dodajElement(lista_);
  k.dodajPole(lista_);
  k.utworz();
  k.ustawDalej([this](const OdpowiedzKroku&) {
    // The organisation page starts from what the chosen return holds.
    ZFormularza();
    WyborOPP();
  });
}

void KreatorOPP::WyborOPP() {
  auto& k = oKrok();
  // The dictionary first: one that cannot be read (or holds nobody) ends the wizard on a page
  // that says so, with nothing written.
  przegladarka_ = std::make_shared<QVProstaPrzegladarka>();
  const bool otwarta = przegladarka_->otworz(kTabela, {"NAZWA", "NR_KRS"});
  if (!otwarta) POWIADOMIENIE(przegladarka_->blad());
  if (!otwarta || przegladarka_->ileWierszy() == 0) {
    przegladarka_.reset();
    k.ustawID("BrakOPP");
    k.ustawObecny([this] { WyborOPP(); });
    k.ustawKoniec();
    k.dodajLinie("Niestety, ale nie odnaleziono informacji o Organizacjach Pożytku Publicznego.");
    k.utworz();
    k.ustawDalej([this](const OdpowiedzKroku&) { destroy(); });
    return;
  }
  k.ustawID("WyborOPP");
  k.ustawObecny([this] { WyborOPP(); });
  // The organisation and the purpose the return holds, or (back here from the last page) as the
  // user left them; an organisation the dictionary lacks leaves the list on its first row.
  const std::string krs = cKRS_, cel = cCelSzczegolowy_;
  cKRS_.clear();
  cCelSzczegolowy_.clear();
  opis_ = std::make_shared<PoleOpisu>();
  OkreslPolaWFormularzu();
  celSzczegolowy_ = std::make_shared<PoleTekstowe>("Cel szczegółowy", 200);
  celSzczegolowy_->killInputFocus = [this] { cCelSzczegolowy_ = celSzczegolowy_->pobierzDana(); };
  przegladarka_->ustawPolaSzukane({"NR_KRS", "NAZWA"});
  przegladarka_->InformacjaNaFocusie();
  przegladarka_->itemMarked = [this] {
    // A purpose typed for one organisation never goes with another: marking a row empties it.
    cKRS_ = przegladarka_->pole("NR_KRS");
    celSzczegolowy_->ustawDana({});
    cCelSzczegolowy_.clear();
    opis_->tekst = przegladarka_->pole("NAZWA");
    odswiezPrzyciski();
  };
  przegladarka_->itemSelected = [this] { oKrok().dalej(); };
  przegladarka_->itemMarked();
  const auto kolumnaKRS = std::find(przegladarka_->pola().begin(), przegladarka_->pola().end(), "NR_KRS");
  bool naLiscie = false;
  if (!krs.empty() && kolumnaKRS != przegladarka_->pola().end()) {
    const int kolumna = static_cast<int>(kolumnaKRS - przegladarka_->pola().begin());
    for (std::size_t i = 0; i < przegladarka_->widoczne().size() && !naLiscie; ++i)
      if (NORMALIZUJKRS(przegladarka_->wartosc(przegladarka_->widoczne()[i], kolumna)) == NORMALIZUJKRS(krs)) {
        przegladarka_->idzDo(static_cast<int>(i));
        celSzczegolowy_->ustawDana(cel);
        cCelSzczegolowy_ = cel;
        naLiscie = true;
      }
  }
  // An organisation the dictionary lacks (one typed on the page, or read with the set) is what
  // the step writes until the user marks a row of the list: passed through, the wizard keeps
  // what the set holds. The description says which it is.
  if (!krs.empty() && !naLiscie) {
    cKRS_ = krs;
    cCelSzczegolowy_ = cel;
    celSzczegolowy_->ustawDana(cel);
    opis_->tekst = "KRS " + krs + " (organizacja wpisana w zeznaniu, której nie ma w wykazie)";
  }
  k.dodajWidok(opis_);
  k.dodajWidok(przegladarka_);
  k.dodajWidok(celSzczegolowy_);
  k.ustawDalejDozwolone([this] {
    return przegladarka_ && przegladarka_->biezacy() && !std::string(Obetnij(cKRS_)).empty();
  });
  k.utworz();
  k.ustawDalej([this](const OdpowiedzKroku&) { Koniec(cKRS_, cCelSzczegolowy_); });
}

void KreatorOPP::Koniec(const std::string& krs, const std::string& cel) {
  auto& k = oKrok();
  k.ustawID("Koniec");
  k.ustawObecny([] {});
  k.ustawKoniec();
  const FormularzZestawienie* z = o_.zestaw();
  poprosOKwote_ = z && z->lTrybEksperta();
  // The page says what "Zakończ" will write and what it replaces; the forms change only then,
  // so "Anuluj" here leaves them as they were.
  const int wpis = WpiszDoFormularzy(krs, cel, false);
  std::vector<std::string> szczegoly = LinieZmian("Zmienią się pozycje:", Zmiany(krs, cel),
                                                  "Żadna pozycja formularza podatkowego nie zmieni wartości.");
  // Expert mode computes nothing, so the amount is the user's to enter.
  if (poprosOKwote_)
    szczegoly.insert(szczegoly.begin(), "W trybie eksperta proszę wpisać kwotę przekazywaną na rzecz organizacji.");
  StronaZapisuNaKoniec(
      *this, {.mozna = wpis > 0,
              // Into every return but one that cannot take them: said so, and the others are
              // still written.
              .zapowiedz = wpis == 2 ? "Po naciśnięciu przycisku „Zakończ” dane o Organizacji Pożytku Publicznego "
                                       "zostaną wpisane do formularza podatkowego."
                                     : kNieUdaloSie,
              .szczegoly = std::move(szczegoly),
              // What can be written is, as the page says when one of the forms cannot take it.
              .zapis = [this, krs, cel] { return WpiszDoFormularzy(krs, cel, true) == 2; },
              .sukces = "Pomyślnie wpisano dane o Organizacji Pożytku Publicznego do formularza podatkowego.",
              .porazka = kNieUdaloSie});
}

std::vector<std::string> KreatorOPP::Zmiany(const std::string& krs, const std::string& cel) {
  std::vector<std::string> zmiany;
  const auto jeden = [&](const std::string& przedrostek) {
    if (!oFD_ || pola_.krs == 0) return;
    const FormularzDane& fd = *oFD_;
    const std::string poz = przedrostek + "poz. ";
    const std::string krsPrzed(Obetnij(fd.Pole(pola_.krs)));
    const std::string krsPo(Obetnij(krs));
    if (NORMALIZUJKRS(krsPrzed) != NORMALIZUJKRS(krsPo))
      zmiany.push_back(OpisZmiany(poz + std::to_string(pola_.krs), krsPrzed, krsPo));
    const std::string celPrzed(Obetnij(fd.Pole(pola_.cel)));
    const std::string celPo(Obetnij(cel));
    if (celPrzed != celPo) zmiany.push_back(OpisZmiany(poz + std::to_string(pola_.cel), celPrzed, celPo));
    if (poprosOKwote_) return;
    const Liczba kwotaPrzed = fd.W(pola_.kwota);
    const Liczba kwotaPo = KwotaWnioskuOPP(fd, pola_.krs);
    if (kwotaPrzed != kwotaPo)
      zmiany.push_back(OpisZmiany(poz + std::to_string(pola_.kwota), KwotaDoOdczytu(kwotaPrzed), KwotaDoOdczytu(kwotaPo)));
  };
  DlaFormularzy([&](const std::string& etykieta) { jeden(etykieta.empty() ? etykieta : etykieta + ", "); });
  return zmiany;
}

void KreatorOPP::DlaFormularzy(const std::function<void(const std::string&)>& f) {
  OkreslPolaWFormularzu();
  if (bWszystkieFormularze_) {
    for (std::size_t i = 2; i <= aFormularze_.size(); ++i) {
      OkreslPolaWFormularzu(static_cast<int>(i));
      f(aFormularze_[i - 1].etykieta);
    }
    OkreslPolaWFormularzu();
  } else {
    f({});
  }
}

int KreatorOPP::WpiszDoFormularzy(const std::string& krs, const std::string& cel, bool zapisz) {
  int nieudane = 0, udane = 0;
  DlaFormularzy([&](const std::string&) {
    const bool jeden = zapisz ? WpiszDaneDoFormularza(krs, cel) : MoznaWpisac(krs);
    ++(jeden ? udane : nieudane);
  });
  return nieudane > 0 ? (udane > 0 ? 1 : 0) : 2;
}

bool KreatorOPP::MoznaWpisac(const std::string& krs) const {
  return oFD_ && pola_.krs != 0 && !std::string(Obetnij(krs)).empty();
}

void KreatorOPP::BrakFormularzy() {
  auto& k = oKrok();
  k.ustawID("BrakFormularzy");
  k.ustawObecny([this] { BrakFormularzy(); });
  k.ustawKoniec();
  k.dodajLinie("Niestety, ale nie ma w obecnym zestawieniu formularzy, do których można by dodać informację "
               "o Organizacjach Pożytku Publicznego.");
  k.utworz();
  k.ustawDalej([this](const OdpowiedzKroku&) { destroy(); });
}

FormularzDane* KreatorOPP::formularzWpisu(const Wpis& w) const {
  const FormularzZestawienie* z = o_.zestaw();
  return z ? z->ZnajdzFormularz(w.sklada, w.kod) : nullptr;
}

void KreatorOPP::OkreslPolaWFormularzu(int wpis) {
  oFD_ = o_.formularzNaEkranie ? o_.formularzNaEkranie() : nullptr;
  bWszystkieFormularze_ = false;
  if (!bDoAktywnegoFormularza_) {
    oFD_ = nullptr;
    if (o_.zestaw() && !aFormularze_.empty()) {
      const OdpowiedzKroku wybor = oKrok().dozor("WyborFormularza");
      if (const auto* etykieta = std::get_if<std::string>(&wybor)) {
        for (std::size_t i = 0; i < aFormularze_.size(); ++i)
          if (aFormularze_[i].etykieta == *etykieta) {
            oFD_ = formularzWpisu(aFormularze_[i]);
            bWszystkieFormularze_ = aFormularze_.size() > 1 && i == 0;
            break;
          }
      } else {
        oFD_ = formularzWpisu(aFormularze_.front());
      }
    }
  }
  if (wpis != 0) {
    oFD_ = nullptr;
    if (o_.zestaw() && wpis >= 1 && static_cast<std::size_t>(wpis) <= aFormularze_.size())
      oFD_ = formularzWpisu(aFormularze_[static_cast<std::size_t>(wpis - 1)]);
  }
  if (oFD_) {
    const PolaOPP p = PolaFormularza(oFD_->cFormularz);
    if (p.krs == 0)
      oFD_ = nullptr;
    else
      pola_ = p;
  }
}

bool KreatorOPP::WpiszDaneDoFormularza(const std::string& krs, const std::string& cel) {
  // No organisation, no target: nothing is written and no success is claimed.
  if (!MoznaWpisac(krs)) return false;
  FormularzDane& fd = *oFD_;
  fd.T(pola_.krs, krs);
  fd.T(pola_.cel, std::string(Obetnij(cel)));
  // The amount the user asked for (sub-field 2) stays: the calculation holds it to the limit,
  // and puts the largest amount allowed there when none was asked for. Expert mode computes
  // nothing; no stand-in amount is written then (it would be printed and filed), the user
  // enters the amount.
  if (!poprosOKwote_) fd.P(pola_.kwota, Liczba());
  fd.Oblicz();
  OznaczZmiane();
  if (o_.formularzNaEkranie && o_.formularzNaEkranie() == oFD_ && o_.odswiezFormularz) o_.odswiezFormularz();
  return true;
}

}  // namespace qv
