/*
 * Sets up a page's geometry, reads and writes its field values as numbers, and draws lines and
 * boxes given in form units. Values stay in the fields as text: the writers format a number into
 * it and the readers parse it back. A limit is a second text beside the content, applied on
 * reading. Shapes are converted with the page's offsets and sizes and go to the surface chosen at
 * the moment of the call, so a drawing surface must be set beforehand.
 */
#include "forms/engine/strona/Formularz.h"

#include <stdexcept>

#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/dane/ZestawienieFormularzy.h"
#include "platform/core/BladWykonania.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

Formularz::Formularz(int ilPole, double szerokoscFormy, double wysokoscFormy, double szerokoscOkna,
                     double wysokoscOkna, std::optional<double> szerokoscZakladek, std::string nazwaBitmapy)
    : StronaPol(ilPole), bitmapa(std::move(nazwaBitmapy)) {
  const auto& s = SRODOWISKOFORMULARZY();
  pX = szerokoscFormy;
  pY = wysokoscFormy;
  // The scale enters the transform through the device size: a width of 800 at scale 1.5 gives 1200
  // device units for 2100 form units.
  wX = szerokoscOkna * s.FormSkala;
  wY = wysokoscOkna * s.FormSkala;
  X = 0;
  if (szerokoscZakladek) {
    // A window narrower than the page opens with the page's left margin scrolled away.
    const double dostepna = *szerokoscZakladek - 2 - s.SCROLLGRUBOSC;
    if (dostepna < szerokoscOkna) {
      X = szerokoscOkna - dostepna / 2;
      const double margines = 165 * szerokoscOkna / szerokoscFormy;
      if (X > margines) X = margines;
    }
  }
  Y = wysokoscFormy;
}

const CPole& Formularz::PoleLubBlad(int n) const {
  const CPole* pole = Pole(n);
  if (pole == nullptr) RAISEERROR("Formularz: brak pola " + std::to_string(n) + " na stronie " + std::to_string(nr));
  return *pole;
}

// Shares the const lookup and its error; the cast only takes off the const added here.
CPole& Formularz::PoleLubBlad(int n) {
  return const_cast<CPole&>(static_cast<const Formularz&>(*this).PoleLubBlad(n));
}

Liczba Formularz::w(int n) const {
  const CPole& pole = PoleLubBlad(n);
  const Liczba v = WartoscLiczbowa(pole.tresc);
  // An empty limit text means no limit. Otherwise the smaller number wins: content 120 with limit
  // 100 reads as 100, while the content itself keeps 120.
  if (pole.ograniczenie.empty()) return v;
  return min(v, WartoscLiczbowa(pole.ograniczenie));
}

Liczba Formularz::WNOgr(int n) const { return WartoscLiczbowa(PoleLubBlad(n).tresc); }

Formularz& Formularz::p(int n, const Liczba& v) {
  CPole& pole = PoleLubBlad(n);
  pole.tresc = STRTRIM(v, std::nullopt, pole.ilMPprzecinku);
  return *this;
}

Formularz& Formularz::nzero(int n, const Liczba& v) { return p(n, v.ujemna() ? Liczba{} : v); }

Formularz& Formularz::ogr(int n, const Liczba& limit) {
  CPole& pole = PoleLubBlad(n);
  // A negative limit is stored as zero, so a positive content then reads as 0.
  pole.ograniczenie = STRTRIM(limit.ujemna() ? Liczba{} : limit, std::nullopt, pole.ilMPprzecinku);
  return *this;
}

Formularz& Formularz::ogrinfo(int n, const Liczba& limit, std::string_view tekst) {
  // w(n) is already held to the stored limit, so a stored limit no higher than this one gives no
  // message. The field is left unchanged either way.
  if (w(n) > ZAOKRAGLIJ(limit, 2)) info(tekst);
  return *this;
}

Formularz& Formularz::info(std::string_view tekst) {
  if (STAN().POKAZUJ_INFORMACJE())
    POWIADOMIENIE(std::string(tekst) + "\r\n\r\nInformację tę możesz wyłączyć w menu Opcje.");
  return *this;
}

Formularz& Formularz::Sprawdz() {
  if (aktPoleP > 0) return *this;
  for (int i = 1; i <= ilPole(); ++i)
    if (CPole* pole = Pole(i)) pole->Sprawdz(true);
  return *this;
}

Formularz& Formularz::MakeAllEditable() {
  for (int i = 1; i <= ilPole(); ++i)
    if (CPole* pole = Pole(i)) pole->editable = true;
  return *this;
}

bool Formularz::TrybEksperta() const {
  const ZestawienieFormularzy* z = STAN().oAktywneZestawienie();
  return z != nullptr && z->lTrybEksperta();
}

// ---- lines and boxes

Plotno& Formularz::Cel() {
  Plotno* druk = SRODOWISKOFORMULARZY().oDruk;
  // A real printer is passed over here: Rysuj makes the print target the page's own surface
  // instead.
  if (druk != nullptr && !druk->jestDrukarka()) return *druk;
  if (oPSForm == nullptr) throw std::logic_error("Formularz: strona rysowana bez powierzchni");
  return *oPSForm;
}

void Formularz::UstawKolory(Kolor a, Kolor b) { Cel().ustawKolory(a, b); }

// With wX 800, pX 2100 and X 50, form x 1050 lands at 1050 * 800 / 2100 - 50 = 350.
Punkt Formularz::NaUrzadzenie(Punkt p) const { return Punkt{p.x * wX / pX - X, p.y * wY / pY - Y}; }

Prostokat Formularz::PoliczProst(Prostokat r) const {
  const Punkt a = NaUrzadzenie({r.x1, r.y1});
  const Punkt b = NaUrzadzenie({r.x2, r.y2});
  return Prostokat{a.x, a.y, b.x, b.y};
}

Formularz& Formularz::Linia(Punkt od, Punkt doPunktu) {
  UstawKolory(Kolor::paleta(Kolor::kNiebieski), Kolor::paleta(Kolor::kBialy));
  Cel().linia(NaUrzadzenie(od), NaUrzadzenie(doPunktu));
  return *this;
}

Formularz& Formularz::Prost(Punkt a, Punkt b) { return ProstK(a, b, Kolor::paleta(Kolor::kNiebieski)); }

Formularz& Formularz::ProstK(Punkt a, Punkt b, Kolor kolor) {
  UstawKolory(kolor, Kolor::paleta(Kolor::kBialy));
  Cel().prostokat(NaUrzadzenie(a), NaUrzadzenie(b), false);
  return *this;
}

Formularz& Formularz::ProstW(Punkt a, Punkt b, Kolor kolor) {
  UstawKolory(kolor, kolor);
  Cel().prostokat(NaUrzadzenie(a), NaUrzadzenie(b), true);
  return *this;
}

Formularz& Formularz::ProstR(Punkt a, Punkt b, std::optional<Kolor> kolor) {
  if (!kolor) return *this;  // a page colour not set yet leaves no trace
  UstawKolory(*kolor, *kolor);
  const Punkt da = NaUrzadzenie(a);
  const Punkt db = NaUrzadzenie(b);
  // The fill goes first; drawn after the outline it would cover it.
  Cel().prostokat(da, db, true);
  UstawKolory(Kolor::paleta(Kolor::kNiebieski), Kolor::paleta(Kolor::kBialy));
  Cel().prostokat(da, db, false);
  return *this;
}

Formularz& Formularz::ProstG(Punkt a, Punkt b) {
  UstawKolory(Kolor::paleta(Kolor::kNiebieski), Kolor::paleta(Kolor::kBialy));
  const Punkt p1 = NaUrzadzenie(a);
  const Punkt p2 = NaUrzadzenie(b);
  // Four filled strips, one device unit thick at any scale, lie inside the box: corners 10,20 and
  // 110,60 put the left strip at 10 to 11 and the right at 109 to 110. The first corner must be
  // the lower-left, or the strips fall outside.
  Cel().prostokat({p1.x, p1.y}, {p1.x + 1, p2.y}, true);
  Cel().prostokat({p2.x - 1, p1.y}, {p2.x, p2.y}, true);
  Cel().prostokat({p1.x, p1.y}, {p2.x, p1.y + 1}, true);
  Cel().prostokat({p1.x, p2.y - 1}, {p2.x, p2.y}, true);
  return *this;
}

}  // namespace qv
