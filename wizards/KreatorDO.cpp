#include "wizards/KreatorDO.h"

#include <algorithm>
#include <array>

#include "forms/sections/dane/SprawdzeniaTozsamosci.h"
#include "lib/basics/PESEL.h"
#include "platform/core/Tekst.h"
#include "platform/core/Unikod.h"

namespace qv {

namespace {

std::string Przyciete(const std::string& t) { return std::string(Obetnij(t)); }

bool Puste(const PoleTekstowe& p) { return Obetnij(p.pobierzDana()).empty(); }

bool JestPolska(const std::string& kraj) {
  std::string t = Przyciete(kraj);
  std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return t == "polska";
}

// The address items the wizard edits, in the order the pages show them.
constexpr std::array<DanaOsoby, 9> kAdres = {DanaOsoby::Kraj,        DanaOsoby::Wojewodztwo, DanaOsoby::Powiat,
                                             DanaOsoby::Gmina,       DanaOsoby::Ulica,       DanaOsoby::NrDomu,
                                             DanaOsoby::NrLokalu,    DanaOsoby::Miejscowosc, DanaOsoby::KodPocztowy};

}  // namespace

const std::vector<std::string>& KreatorDO::Wojewodztwa() {
  static const std::vector<std::string> w = {
      "dolnośląskie", "kujawsko-pomorskie", "lubelskie",   "lubuskie",       "łódzkie",
      "małopolskie",  "mazowieckie",        "opolskie",    "podkarpackie",   "podlaskie",
      "pomorskie",    "śląskie",            "świętokrzyskie", "warmińsko-mazurskie", "wielkopolskie",
      "zachodniopomorskie"};
  return w;
}

KreatorDO::KreatorDO(const OtoczenieKreatorow& o) : KreatorF(o) {
  if (!moznaOtworzyc()) return;
  otwarty_ = true;
  // As large as its largest page (the address), so that the window keeps one size and "Dalej"
  // stays where it was from page to page.
  init("Dane osobowe", {680, 580}, "Dane osobowe");
  Start();
}

void KreatorDO::Start() {
  if (o_.zestaw())
    DanePodatnika();
  else
    Koniec();
}

// A person's page is whole with a NIP or a PESEL, the names and an address: in Poland the
// voivodeship from its list, the district, the commune, the house number, the town and the
// postcode; abroad the town. A spouse who copies the taxpayer's address needs no address.
// What is still missing is named, first on the page first, so the user knows what "Dalej"
// waits for.
std::string KreatorDO::CzegoBrakuje(int osoba) const {
  const Strona& s = strony_[osoba];
  if (!s.nip) return {};
  const auto pole = [](const char* podpis) { return std::string("Aby przejść dalej, proszę wypełnić pole „") + podpis + "”."; };
  if (Puste(*s.nip) && Puste(*s.pesel)) return "Aby przejść dalej, proszę wpisać NIP lub PESEL.";
  if (Puste(*s.imie)) return pole("Imię");
  if (Puste(*s.nazwisko)) return pole("Nazwisko");
  if (s.kopiujDaneAdresowe && s.kopiujDaneAdresowe->wlaczone) return {};
  if (Puste(*s.kraj)) return pole("Kraj");
  const bool polska = JestPolska(s.kraj->pobierzDana());
  if (polska) {
    const std::string woj = WielkieLitery(Przyciete(s.wojewodztwo->pobierzDana()));
    const bool zListy = std::any_of(Wojewodztwa().begin(), Wojewodztwa().end(),
                                    [&](const std::string& w) { return WielkieLitery(w) == woj; });
    if (!zListy) return "Aby przejść dalej, proszę wybrać województwo z listy.";
    if (Puste(*s.powiat)) return pole("Powiat");
    if (Puste(*s.gmina)) return pole("Gmina");
    if (Puste(*s.nrDomu)) return pole("Nr domu");
  }
  if (Puste(*s.miejscowosc)) return pole("Miejscowość");
  if (polska && Puste(*s.kodPocztowy)) return pole("Kod pocztowy");
  return {};
}

bool KreatorDO::StronaPelna(int osoba) const { return strony_[osoba].nip && CzegoBrakuje(osoba).empty(); }

void KreatorDO::DanePodatnika() {
  auto& k = oKrok();
  k.ustawID("DanePodatnika");
  k.ustawObecny([this] { DanePodatnika(); });
  k.dodajLinie("Proszę podać dane Podatnika");
  DaneKogos(1, false);
  k.ustawDalejCzeka([this] { return CzegoBrakuje(1); });
  k.utworz();
  k.ustawDalej([this](const OdpowiedzKroku&) { DaneMalzonka(); });
}

void KreatorDO::DaneMalzonka() {
  const FormularzZestawienie* z = o_.zestaw();
  if (!z || z->nSklada() == 1) {
    Koniec();
    return;
  }
  auto& k = oKrok();
  k.ustawID("DaneMalzonka");
  k.ustawObecny([this] { DaneMalzonka(); });
  k.dodajLinie("Proszę podać dane Małżonka");
  DaneKogos(2, true);
  k.ustawDalejCzeka([this] { return CzegoBrakuje(2); });
  k.utworz();
  k.ustawDalej([this](const OdpowiedzKroku&) { Koniec(); });
}

void KreatorDO::DaneKogos(int osoba, bool malzonka) {
  auto& k = oKrok();
  Strona& s = strony_[osoba];
  // A page shown again keeps what was typed on it; the first showing takes the stored data.
  if (!s.nip) {
    const FormularzZestawienie& z = *o_.zestaw();
    const auto dana = [&](DanaOsoby d) { return z.DaneOsobowe(osoba, d); };
    const auto tekstowe = [&](const char* podpis, DanaOsoby d, int dlugosc = 100, std::string dozwolone = {}) {
      auto p = std::make_shared<PoleTekstowe>(podpis, dlugosc, std::move(dozwolone));
      p->ustawDana(dana(d));
      return p;
    };
    s.nip = tekstowe("NIP", DanaOsoby::NIP, 13, "1234567890-");
    s.pesel = tekstowe("PESEL", DanaOsoby::PESEL, 11, "1234567890");
    s.dataUrodzenia = std::make_shared<PoleDaty>("Data urodzenia");
    const std::string d = dana(DanaOsoby::DataUrodzenia);
    s.dataUrodzenia->ustawDana(Data::zDDMMRRRR(d));
    // The birth date follows the PESEL as it is typed (not when the page is built).
    s.pesel->bZmiana = [p = s.pesel.get(), u = s.dataUrodzenia.get()] {
      u->ustawDana(vivevodo::PESEL::data(p->pobierzDana()));
    };
    s.imie = tekstowe("Imię", DanaOsoby::Imie);
    s.nazwisko = tekstowe("Nazwisko", DanaOsoby::Nazwisko);
    s.kraj = std::make_shared<PoleTekstowe>("Kraj", 100);
    s.kraj->ustawDana(Przyciete(dana(DanaOsoby::Kraj)).empty() ? "Polska" : dana(DanaOsoby::Kraj));
    s.wojewodztwo = std::make_shared<PoleZwijaneEdytowalne>("Województwo", 100);
    const auto prowincje = [w = s.wojewodztwo.get(), kraj = s.kraj.get()] {
      w->clear();
      if (JestPolska(kraj->pobierzDana()))
        for (const auto& p : Wojewodztwa()) w->addItem(p);
    };
    s.kraj->bZmiana = prowincje;
    s.kraj->killInputFocus = prowincje;
    prowincje();
    s.wojewodztwo->ustawDana(dana(DanaOsoby::Wojewodztwo));
    s.powiat = tekstowe("Powiat", DanaOsoby::Powiat);
    s.gmina = tekstowe("Gmina", DanaOsoby::Gmina);
    s.ulica = tekstowe("Ulica", DanaOsoby::Ulica);
    s.nrDomu = tekstowe("Nr domu", DanaOsoby::NrDomu);
    s.nrLokalu = tekstowe("Nr lokalu", DanaOsoby::NrLokalu);
    s.miejscowosc = tekstowe("Miejscowość", DanaOsoby::Miejscowosc);
    s.kodPocztowy = tekstowe("Kod pocztowy", DanaOsoby::KodPocztowy);
    if (malzonka) {
      s.kopiujDaneAdresowe = std::make_shared<PoleZaznaczenia>("kopiuj dane adresowe Podatnika");
      std::vector<ElementKroku*> adres = {s.kraj.get(),   s.wojewodztwo.get(), s.powiat.get(),
                                          s.gmina.get(),  s.ulica.get(),       s.nrDomu.get(),
                                          s.nrLokalu.get(), s.miejscowosc.get(), s.kodPocztowy.get()};
      s.kopiujDaneAdresowe->selected = [this, adres, sw = s.kopiujDaneAdresowe.get()] {
        for (ElementKroku* e : adres) e->aktywny = !sw->wlaczone;
        if (sw->wlaczone) PokazAdresPodatnika();
      };
      // The same stored address (also none at all): proposed as copied.
      const bool takieSame = std::all_of(kAdres.begin(), kAdres.end(),
                                         [&](DanaOsoby a) { return z.DaneOsobowe(1, a) == z.DaneOsobowe(2, a); });
      if (takieSame) {
        s.kopiujDaneAdresowe->setData(true);
        s.kopiujDaneAdresowe->selected();
      }
    } else {
      s.naglowekAdresu = std::make_shared<PoleOpisu>();
      s.naglowekAdresu->tekst = "Dane adresowe";
    }
  }
  // The taxpayer's page may have changed since the spouse's was last shown.
  if (s.kopiujDaneAdresowe && s.kopiujDaneAdresowe->wlaczone) PokazAdresPodatnika();
  for (const std::shared_ptr<ElementKroku>& e :
       std::initializer_list<std::shared_ptr<ElementKroku>>{s.nip, s.pesel, s.dataUrodzenia, s.imie, s.nazwisko})
    k.dodajWidok(e);
  if (s.kopiujDaneAdresowe) k.dodajWidok(s.kopiujDaneAdresowe);
  if (s.naglowekAdresu) k.dodajWidok(s.naglowekAdresu);
  for (const std::shared_ptr<ElementKroku>& e : std::initializer_list<std::shared_ptr<ElementKroku>>{
           s.kraj, s.wojewodztwo, s.powiat, s.gmina, s.ulica, s.nrDomu, s.nrLokalu, s.miejscowosc, s.kodPocztowy})
    k.dodajWidok(e);
}

void KreatorDO::Koniec() {
  auto& k = oKrok();
  k.ustawID("Koniec");
  k.ustawObecny([this] { Koniec(); });
  k.ustawKoniec();
  const bool mozna = o_.zestaw() && strona(1);
  StronaZapisuNaKoniec(
      *this, {.mozna = mozna,
              .zapowiedz = "Po naciśnięciu przycisku „Zakończ” dane osobowe zostaną wpisane do zestawienia formularzy.",
              .szczegoly = [&] {
                std::vector<std::string> linie =
                    mozna ? LinieZmian("Zmieni się:", Zmiany(), "Dane osobowe w zestawieniu formularzy nie zmienią się.")
                          : std::vector<std::string>{};
                for (auto& l : UsunieteZnaki()) linie.push_back(std::move(l));
                // A birth date the PESEL contradicts is written as typed, as the opening keeps a
                // wrong NIP, and named in the same words, so that it is mended before the filing.
                for (int osoba = 1; osoba <= 2; ++osoba) {
                  const Strona& s = strony_[osoba];
                  if (!mozna || !s.nip) continue;
                  const std::string pesel = Przyciete(s.pesel->pobierzDana());
                  const Data data = s.dataUrodzenia->pobierzDana();
                  if (data.pusta() || DataUrodzeniaZgodnaZPESEL(data.DDMMRRRR(), pesel)) continue;
                  linie.push_back(std::string(osoba == 1 ? "Podatnik" : "Małżonek") + ", Data urodzenia: " +
                                  Cytat(data.tekst()) + " różni się od daty wynikającej z numeru PESEL " +
                                  Cytat(pesel) + "; wpisana zostanie bez zmian, popraw przed wysłaniem deklaracji.");
                }
                // Other names make the set's own name name other persons: it goes (Serializator),
                // and is named here before it does.
                if (mozna && InneOsoby())
                  for (auto& l : LinieNazwyZestawuOdchodzacej(o_.nazwaZestawu ? o_.nazwaZestawu() : std::string(),
                                                              "dotychczasowe osoby"))
                    linie.push_back(std::move(l));
                return linie;
              }(),
              .zapis = [this] { return WpiszDaneDoFormularza(); },
              .sukces = "Pomyślnie wpisano dane osobowe do zestawienia formularzy.",
              .porazka = "Nie udało się wprowadzić danych osobowych do zestawienia formularzy."});
}

// What the one rule of a set's texts removed from the fields typed or pasted into, per person.
// Each line names the text the set takes, as "Zakończ" writes it (in capitals where the set
// keeps it so), not the field's cleaned text before that.
std::vector<std::string> KreatorDO::UsunieteZnaki() const {
  std::vector<std::string> w;
  const NaOsobe<DaneOsoby> po = DaneDoWpisania();
  // What the set takes of a text whose description ends ", przyjęto „…”".
  const auto przyjety = [](std::string opis, const std::string& tekst) {
    const std::string znacznik = ", przyjęto ";
    if (const std::size_t i = opis.rfind(znacznik); i != std::string::npos) opis = opis.substr(0, i + znacznik.size()) + Cytat(tekst);
    return opis;
  };
  for (int osoba = 1; osoba <= 2; ++osoba) {
    const Strona& s = strony_[osoba];
    if (!s.nip) continue;
    const std::string kto = osoba == 1 ? "Podatnik, " : "Małżonek, ";
    for (const auto& [p, d] : {std::pair{s.nip, DanaOsoby::NIP}, std::pair{s.pesel, DanaOsoby::PESEL},
                               std::pair{s.imie, DanaOsoby::Imie}, std::pair{s.nazwisko, DanaOsoby::Nazwisko},
                               std::pair{s.kraj, DanaOsoby::Kraj}, std::pair{s.powiat, DanaOsoby::Powiat},
                               std::pair{s.gmina, DanaOsoby::Gmina}, std::pair{s.ulica, DanaOsoby::Ulica},
                               std::pair{s.nrDomu, DanaOsoby::NrDomu}, std::pair{s.nrLokalu, DanaOsoby::NrLokalu},
                               std::pair{s.miejscowosc, DanaOsoby::Miejscowosc},
                               std::pair{s.kodPocztowy, DanaOsoby::KodPocztowy}})
      if (p && !p->usunieto.empty()) w.push_back(kto + przyjety(p->usunieto, Dana(po[osoba], d)));
    // The voivodeship's box takes any text abroad, as the list does not bind it there.
    const std::string& woj = s.wojewodztwo->pobierzDana();
    if (const std::string u = OpisOczyszczenia(s.wojewodztwo->podpis, woj, OczyscTekst(woj), "wklejono"); !u.empty())
      w.push_back(kto + przyjety(u, Dana(po[osoba], DanaOsoby::Wojewodztwo)));
  }
  return w;
}

// The spouse's greyed address shows what will be copied: the taxpayer's page as it stands.
void KreatorDO::PokazAdresPodatnika() {
  const Strona& p = strony_[1];
  Strona& m = strony_[2];
  if (!p.nip || !m.nip) return;
  m.kraj->ustawDana(p.kraj->pobierzDana());
  if (m.kraj->bZmiana) m.kraj->bZmiana();
  m.wojewodztwo->ustawDana(p.wojewodztwo->pobierzDana());
  for (auto pole : {&Strona::powiat, &Strona::gmina, &Strona::ulica, &Strona::nrDomu, &Strona::nrLokalu,
                    &Strona::miejscowosc, &Strona::kodPocztowy})
    (m.*pole)->ustawDana((p.*pole)->pobierzDana());
}

void KreatorDO::WpiszOsobe(DaneOsoby& d, const Strona& s, const Strona& adres) {
  // The returns print these under "WYPEŁNIĆ DUŻYMI DRUKOWANYMI LITERAMI": what the user typed
  // or picked from the list is kept in capitals. What the set holds already, in any case, is
  // the same text (the same person, the same street): it stays as it is, so that passing the
  // pages by changes nothing.
  const auto wielkie = [&d](DanaOsoby k, const std::string& t) {
    const std::string nowy = WielkieLitery(Przyciete(t));
    if (!RowneBezWielkosciLiter(Przyciete(Dana(d, k)), nowy)) Dana(d, k) = nowy;
  };
  Dana(d, DanaOsoby::NIP) = Przyciete(s.nip->pobierzDana());
  Dana(d, DanaOsoby::PESEL) = Przyciete(s.pesel->pobierzDana());
  // Both identifiers: the NIP is the one used; neither: what was chosen before stays.
  if (!Dana(d, DanaOsoby::PESEL).empty()) Dana(d, DanaOsoby::Identyfikator) = "1";
  if (!Dana(d, DanaOsoby::NIP).empty()) Dana(d, DanaOsoby::Identyfikator) = "0";
  Dana(d, DanaOsoby::DataUrodzenia) = s.dataUrodzenia->pobierzDana().DDMMRRRR();
  wielkie(DanaOsoby::Imie, s.imie->pobierzDana());
  wielkie(DanaOsoby::Nazwisko, s.nazwisko->pobierzDana());
  wielkie(DanaOsoby::Kraj, adres.kraj->pobierzDana());
  wielkie(DanaOsoby::Wojewodztwo, OczyscTekst(adres.wojewodztwo->pobierzDana()).tekst);
  wielkie(DanaOsoby::Powiat, adres.powiat->pobierzDana());
  wielkie(DanaOsoby::Gmina, adres.gmina->pobierzDana());
  wielkie(DanaOsoby::Ulica, adres.ulica->pobierzDana());
  wielkie(DanaOsoby::NrDomu, adres.nrDomu->pobierzDana());
  wielkie(DanaOsoby::NrLokalu, adres.nrLokalu->pobierzDana());
  wielkie(DanaOsoby::Miejscowosc, adres.miejscowosc->pobierzDana());
  Dana(d, DanaOsoby::KodPocztowy) = Przyciete(adres.kodPocztowy->pobierzDana());
}

NaOsobe<DaneOsoby> KreatorDO::DaneDoWpisania() const {
  const FormularzZestawienie& z = *o_.zestaw();
  // Written into copies; the set takes both persons together.
  NaOsobe<DaneOsoby> kopia = z.aDaneOsobowe;
  WpiszOsobe(kopia[1], strony_[1], strony_[1]);
  if (z.nSklada() != 1 && strony_[2].nip) {
    const Strona& s = strony_[2];
    const bool kopiuj = s.kopiujDaneAdresowe && s.kopiujDaneAdresowe->wlaczone;
    WpiszOsobe(kopia[2], s, kopiuj ? strony_[1] : s);
  }
  return kopia;
}

bool KreatorDO::InneOsoby() const {
  const FormularzZestawienie& z = *o_.zestaw();
  const NaOsobe<DaneOsoby> po = DaneDoWpisania();
  for (int osoba = 1; osoba <= (z.nSklada() != 1 ? 2 : 1); ++osoba)
    for (DanaOsoby d : {DanaOsoby::Imie, DanaOsoby::Nazwisko})
      if (!RowneBezWielkosciLiter(Przyciete(Dana(z.aDaneOsobowe[osoba], d)), Przyciete(Dana(po[osoba], d)))) return true;
  return false;
}

std::vector<std::string> KreatorDO::Zmiany() const {
  // The items the pages edit, in their order, as "Zakończ" will write them.
  static constexpr std::array<std::pair<DanaOsoby, const char*>, 14> kPozycje{{
      {DanaOsoby::NIP, "NIP"},
      {DanaOsoby::PESEL, "PESEL"},
      {DanaOsoby::DataUrodzenia, "Data urodzenia"},
      {DanaOsoby::Imie, "Imię"},
      {DanaOsoby::Nazwisko, "Nazwisko"},
      {DanaOsoby::Kraj, "Kraj"},
      {DanaOsoby::Wojewodztwo, "Województwo"},
      {DanaOsoby::Powiat, "Powiat"},
      {DanaOsoby::Gmina, "Gmina"},
      {DanaOsoby::Ulica, "Ulica"},
      {DanaOsoby::NrDomu, "Nr domu"},
      {DanaOsoby::NrLokalu, "Nr lokalu"},
      {DanaOsoby::Miejscowosc, "Miejscowość"},
      {DanaOsoby::KodPocztowy, "Kod pocztowy"},
  }};
  const FormularzZestawienie& z = *o_.zestaw();
  const NaOsobe<DaneOsoby> po = DaneDoWpisania();
  const bool para = z.nSklada() != 1;
  const auto data = [](const std::string& t) { return t.size() == 8 ? t.substr(0, 2) + "." + t.substr(2, 2) + "." + t.substr(4) : t; };
  std::vector<std::string> zmiany;
  for (int osoba = 1; osoba <= (para ? 2 : 1); ++osoba) {
    const std::string kogo = para ? (osoba == 1 ? " podatnika" : " małżonka") : "";
    // A value replaced is named with what it replaces; items filled for the first time only
    // by name, in one line, so that a new set's page stays short.
    std::string nowe;
    for (const auto& [dana, nazwa] : kPozycje) {
      const std::string przed = Przyciete(Dana(z.aDaneOsobowe[osoba], dana));
      const std::string teraz = Przyciete(Dana(po[osoba], dana));
      if (przed == teraz) continue;
      if (przed.empty()) {
        nowe += (nowe.empty() ? "" : ", ") + std::string(nazwa);
        continue;
      }
      const std::string co = std::string(nazwa) + kogo;
      zmiany.push_back(dana == DanaOsoby::DataUrodzenia ? OpisZmiany(co, data(przed), data(teraz))
                                                        : OpisZmiany(co, przed, teraz));
    }
    if (!nowe.empty()) zmiany.push_back("Wpisane zostaną" + (kogo.empty() ? std::string() : " dla" + kogo) + ": " + nowe);
  }
  return zmiany;
}

bool KreatorDO::WpiszDaneDoFormularza() {
  FormularzZestawienie* z = o_.zestaw();
  if (!z || !strona(1)) return false;
  NaOsobe<DaneOsoby> nowe = DaneDoWpisania();
  // The pages passed with nothing changed leave the set as it was: no change to mark, nothing
  // to redraw, as closing then asks nothing.
  if (nowe == z->aDaneOsobowe) return true;
  z->aDaneOsobowe = std::move(nowe);
  // The title, the mark and the print's proposed file name follow the persons at once, the form
  // on screen or none (OdswiezFormularz marks the changed set before it looks for the form).
  OdswiezFormularz();
  return true;
}

}  // namespace qv
