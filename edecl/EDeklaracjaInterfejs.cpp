#include "edecl/EDeklaracjaInterfejs.h"

#include <algorithm>
#include <utility>

#include "edecl/EDeklaracja.h"
#include "platform/core/StanPubliczny.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

namespace {
EDeklaracjaInterfejs::Okno& Zainstalowane() { return StanPubliczny::Instancja().Czesc<EDeklaracjaInterfejs::Okno>(); }
}  // namespace

void EDeklaracjaInterfejsWiersz::DodajPole(double x, double szer, std::string wartosc, bool ok) {
  aPola.emplace_back(EDeklaracjaInterfejsPole{x, szer, std::move(wartosc), ok});
}

void EDeklaracjaInterfejsWiersz::DodajOpis(double x, std::string wartosc) {
  aPola.emplace_back(EDeklaracjaInterfejsOpis{x, std::move(wartosc)});
}

EDeklaracjaInterfejs::Okno EDeklaracjaInterfejs::UstawOkno(Okno okno) { return std::exchange(Zainstalowane(), std::move(okno)); }

EDeklaracjaInterfejs::EDeklaracjaInterfejs(EDeklaracja& edeklaracja, bool uwagi) : oEDeklaracja(&edeklaracja), lUwagi(uwagi) {}

EDeklaracjaInterfejs& EDeklaracjaInterfejs::NowyWiersz(double wysokosc) {
  aWiersze.push_back(EDeklaracjaInterfejsWiersz{wysokosc, {}});
  return *this;
}

EDeklaracjaInterfejs& EDeklaracjaInterfejs::NowyWierszPola(bool odstep) { return NowyWiersz(20 + (odstep ? 10 : 0)); }
EDeklaracjaInterfejs& EDeklaracjaInterfejs::NowyWierszOpisu(bool odstep) { return NowyWiersz(15 + (odstep ? 10 : 0)); }

EDeklaracjaInterfejs& EDeklaracjaInterfejs::DodajPole(double x, double szer, std::string wartosc, bool ok) {
  if (aWiersze.empty()) NowyWierszPola();
  aWiersze.back().DodajPole(x, szer, std::move(wartosc), ok);
  return *this;
}

EDeklaracjaInterfejs& EDeklaracjaInterfejs::DodajOpis(double x, std::string wartosc) {
  if (aWiersze.empty()) NowyWierszOpisu();
  aWiersze.back().DodajOpis(x, std::move(wartosc));
  return *this;
}

EDeklaracjaInterfejs& EDeklaracjaInterfejs::Wypelnij() {
  oEDeklaracja->WypelnijWierszeInterfejsu(*this);
  return *this;
}

EDeklaracjaInterfejs& EDeklaracjaInterfejs::Uruchom() {
  if (Zainstalowane())
    Zainstalowane()(*this);
  else
    NIEPOWODZENIE("Podgląd e-deklaracji wymaga okna programu, niedostępnego w tym trybie pracy.");
  return *this;
}

EDeklaracjaInterfejs& EDeklaracjaInterfejs::WypelnijIUruchom() { return Wypelnij().Uruchom(); }

const std::vector<std::string>& EDeklaracjaInterfejs::LinieWstepu() const {
  static const std::vector<std::string> uwagi = {
      "Do przygotowanego formularza zostały sporządzone uwagi.",
      "Proszę sprawdzić treść uwag i nanieść niezbędne poprawki do formularzy,",
      "a następnie ponownie stworzyć e-deklarację."};
  static const std::vector<std::string> podglad = {
      "Na podstawie danych wprowadzonych do formularza zgromadzono następujące informacje.",
      "Proszę sprawdzić ich poprawność i w razie konieczności nanieść w formularzach niezbędne poprawki,",
      "a następnie ponownie stworzyć e-deklarację."};
  return lUwagi ? uwagi : podglad;
}

UkladInterfejsu EDeklaracjaInterfejs::Uklad(double W, double H, const PomiarTekstu& pomiar) const {
  UkladInterfejsu u;
  u.szerokosc = W;
  u.wysokosc = H;
  // A caption's room: the rest of its row from where it starts. The inner panel's width is
  // known only once it is known whether a scroll bar takes 16 of it, which depends on the
  // rows' heights, which depend on the width: the narrower width is measured first, and the
  // wider one only when the rows then fit without the bar.
  auto wysokosciWierszy = [&](double szerokoscWnetrza) {
    std::vector<double> h;
    for (const auto& wiersz : aWiersze) {
      double hw = wiersz.nWysokosc;
      if (pomiar.wysokosc)
        for (const auto& komorka : wiersz.aPola)
          if (const auto* o = std::get_if<EDeklaracjaInterfejsOpis>(&komorka)) {
            const double potrzebna = pomiar.wysokosc(o->cWartosc, std::max(0.0, szerokoscWnetrza - o->nX));
            if (potrzebna > 15) hw = std::max(hw, wiersz.nWysokosc - 15 + potrzebna);
          }
      h.push_back(hw);
    }
    return h;
  };
  auto suma = [](const std::vector<double>& h) {
    double t = 0;
    for (double x : h) t += x;
    return t;
  };
  std::vector<double> wysokosci = wysokosciWierszy(W - 20 - 16);
  if (suma(wysokosci) <= H - 110) {
    std::vector<double> szersze = wysokosciWierszy(W - 20);
    if (suma(szersze) <= H - 110) wysokosci = std::move(szersze);
  }
  const double T = suma(wysokosci);

  u.zewnetrze = {10, 45, W - 20, H - 110};
  const double w = u.zewnetrze.w, h = u.zewnetrze.h;
  if (T > h) {
    u.pasek = UkladInterfejsu::Prostokat{w - 16, 0, 16, h};
    u.zakresOd = 1;
    u.zakresDo = T - h;
    u.wnetrze = {0, 0, w - 16, T};
    u.wnetrze.y = u.yWnetrza(u.zakresOd);
  } else {
    u.wnetrze = {0, 0, w, h};
  }

  const auto& linie = LinieWstepu();
  for (std::size_t i = 0; i < linie.size(); ++i)
    u.wstep.push_back({{10, H - 25 - 15 * static_cast<double>(i), W - 20, 15}, linie[i]});

  const double gora = std::max(T, u.wnetrze.h);
  double przesuniecie = 0;
  for (std::size_t i = 0; i < aWiersze.size(); ++i) {
    const auto& wiersz = aWiersze[i];
    const double y0 = gora - przesuniecie, hw = wysokosci[i];
    for (std::size_t j = 0; j < wiersz.aPola.size(); ++j) {
      const auto& komorka = wiersz.aPola[j];
      UkladInterfejsu::Komorka k;
      if (const auto* p = std::get_if<EDeklaracjaInterfejsPole>(&komorka)) {
        double szer = p->nSzer;
        // The last field of its row may take the rest of the row for a long value (a tax
        // office's name); a field with another after it keeps its place.
        if (pomiar.szerokosc && j + 1 == wiersz.aPola.size())
          szer = std::max(szer, std::min(pomiar.szerokosc(p->cWartosc) + 10, u.wnetrze.w - 10 - p->nX));
        k.miejsce = {p->nX, y0 - 20 - (hw - 20) / 2, szer, 20};
        k.pole = true;
        k.tekst = p->cWartosc;
        k.oznaczone = !p->lOK;
      } else {
        const auto& o = std::get<EDeklaracjaInterfejsOpis>(komorka);
        // A caption is as wide as its text makes it; the row's remaining width is its room,
        // and the height the text needs there (at least one line) its height.
        const double szer = std::max(0.0, u.wnetrze.w - o.nX);
        const double wys = pomiar.wysokosc ? std::max(15.0, std::min(hw, pomiar.wysokosc(o.cWartosc, szer))) : 15.0;
        k.miejsce = {o.nX, y0 - wys - (hw - wys) / 2, szer, wys};
        k.tekst = o.cWartosc;
      }
      u.komorki.push_back(std::move(k));
    }
    przesuniecie += hw;
  }

  // "Zamknij", the only button, centred at the bottom.
  const double szerPrzycisku = 100;
  u.przyciskZamknij = {W / 2 - szerPrzycisku / 2, 10, szerPrzycisku, 25};
  return u;
}

// --- EDeklaracja's preview and remarks ----------------------------------------------------

EDeklaracja& EDeklaracja::Podglad() {
  EDeklaracjaInterfejs okno(*this);
  okno.WypelnijIUruchom();
  return *this;
}

EDeklaracja& EDeklaracja::Uwagi() {
  if (aUwagi.empty()) {
    POWIADOMIENIE("Do tej e-deklaracji nie ma żadnych uwag");
    return *this;
  }
  EDeklaracjaInterfejs okno(*this, true);
  for (const auto& u : aUwagi) okno.NowyWierszOpisu().DodajOpis(20, u);
  okno.Uruchom();
  return *this;
}

EDeklaracja& EDeklaracja::WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) {
  if (oPodmiot) oPodmiot->WypelnijWierszeInterfejsu(okno);
  if (oPodmiot2) oPodmiot2->WypelnijWierszeInterfejsu(okno);
  return *this;
}

}  // namespace qv
