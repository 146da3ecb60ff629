#include "forms/sections/dane/ZwrotUlgiNaDzieci.h"

#include <memory>
#include <optional>
#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/WyswietlanieLiczb.h"
#include "forms/sections/dane/KontekstObliczenia.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Tekst.h"
#include "platform/xml/XmlDokument.h"

namespace qv {

namespace {

bool maPitO(const FormularzZestawienie& z, int osoba, const std::string& kod) {
  return !kod.empty() && z.ZnajdzFormularz(osoba, std::string("PITO"), 1, kod) != nullptr;
}

const PozycjeZwrotuUlgiNaDzieci* pozycje(std::string_view kod) {
  if (kod == "PIT37") return &kPozycjeZwrotuPit37;
  if (kod == "PIT36") return &kPozycjeZwrotuPit36;
  return nullptr;
}

// The return of `osoba` carrying the relief and where it keeps the contributions.
struct ZeznanieOsoby {
  const FormularzDane* fd = nullptr;
  const PozycjeZwrotuUlgiNaDzieci* p = nullptr;
};
ZeznanieOsoby zeznanie(const FormularzZestawienie& z, int osoba) {
  const std::string kod = z.ZeznanieUlgiNaDzieci(osoba);
  const PozycjeZwrotuUlgiNaDzieci* p = pozycje(kod);
  const FormularzDane* fd = p ? z.ZnajdzFormularz(osoba, kod) : nullptr;
  return fd ? ZeznanieOsoby{fd, p} : ZeznanieOsoby{};
}

}  // namespace

Liczba UlgaNaDzieciDoZwrotu(const FormularzZestawienie& z, int osoba) {
  return maPitO(z, osoba, z.ZeznanieUlgiNaDzieci(osoba)) ? z.UlgaNaDzieciNieodliczona(osoba) : Liczba();
}

namespace {

// The refund of the child relief as the return's e-declaration holds it, and whether the
// return is filed (its sending record sent, or marked sent); nothing where it has none.
struct ZwrotWDokumencie {
  Liczba kwota;
  bool zlozony = false;
};
std::optional<ZwrotWDokumencie> zwrotWDokumencie(const FormularzZestawienie& z, const ZeznanieOsoby& r) {
  if (!r.fd) return std::nullopt;
  const std::shared_ptr<EDeklaracjaZestawienia> e = z.ZnajdzEDeklaracje(*r.fd);
  if (!e) return std::nullopt;
  ZwrotWDokumencie w;
  w.zlozony = e->oWysylka() && e->oWysylka()->CzyWyslana();
  const std::string xml = e->TekstXML();
  const std::string znacznik = "<P_" + std::to_string(r.p->zwrot) + ">";
  const std::size_t i = xml.find(znacznik);
  if (i != std::string::npos) {  // none: no refund in the document
    const std::size_t od = i + znacznik.size();
    w.kwota = WartoscLiczbowa(std::string_view(xml).substr(od, xml.find('<', od) - od));
  }
  return w;
}

// The refund of a filed return as filed; nothing while the return is not filed.
std::optional<Liczba> zwrotZlozony(const FormularzZestawienie& z, const ZeznanieOsoby& r) {
  const std::optional<ZwrotWDokumencie> w = zwrotWDokumencie(z, r);
  return w && w->zlozony ? std::optional<Liczba>(w->kwota) : std::nullopt;
}

}  // namespace

namespace {

// The first element below `e` (itself included) of local name `nazwa`; no element where none is.
XmlElement znajdzElement(const XmlElement& e, std::string_view nazwa) {
  if (e.nazwaLokalna() == nazwa) return e;
  for (const XmlElement& d : e.GetChildList())
    if (XmlElement w = znajdzElement(d, nazwa)) return w;
  return {};
}

}  // namespace

std::optional<UlgaNaDzieciZlozona> ZlozonaUlgaNaDzieci(std::string_view dokument) {
  UlgaNaDzieciZlozona ulga;
  XmlDokument dok;
  if (!dok.wczytajTekst(dokument)) return ulga;
  // The filer's own column of the return's PIT/O: part E's rows (P_E7 the relief for the
  // child) and the relief deducted (P_50).
  const XmlElement pitO = znajdzElement(dok.elementGlowny(), "Zalacznik_PIT_O");
  const XmlElement pozycje = pitO ? znajdzElement(pitO, "PozycjeSzczegolowe") : XmlElement();
  if (!pozycje) return ulga;
  Liczba przydzielona;
  for (const XmlElement& w : pozycje.GetChildList()) {
    const std::string nazwa = w.nazwaLokalna();
    if (nazwa == "P_50") ulga.odliczona += WartoscLiczbowa(Obetnij(w.GetValue()));
    if (nazwa == "P_48A") przydzielona += WartoscLiczbowa(Obetnij(w.GetValue()));
    if (nazwa != "P_E") continue;
    UlgaNaDzieciZlozona::Dziecko d;
    for (const XmlElement& p : w.GetChildList()) {
      const std::string n = p.nazwaLokalna();
      const std::string t(Obetnij(p.GetValue()));
      if (n == "P_E1") d.pesel = t;
      else if (n == "P_E2") d.imie = t;
      else if (n == "P_E3") d.nazwisko = t;
      else if (n == "P_E4") d.urodzenie = Data::zTekstu(t);
      else if (n == "P_E7") d.kwota = WartoscLiczbowa(t);
    }
    ulga.dzieci.push_back(std::move(d));
  }
  // A document that gave relief for children it names nowhere (no row of part E identifies
  // one) cannot say which child had what: only its refund is held then.
  if (ulga.dzieci.empty() && !przydzielona.zero()) return std::nullopt;
  return ulga;
}

Liczba SkladkiMalzonkowDoZwrotu(const FormularzZestawienie& z) {
  Liczba s;
  for (int osoba : {1, 2})
    if (const ZeznanieOsoby r = zeznanie(z, osoba); r.fd) s += r.fd->W(r.p->skladkiPodatnika);
  return s;
}

std::optional<std::string> UwagaOZmienionymZwrocieMalzonka(const FormularzZestawienie& z) {
  if (z.nSklada() != 3 || z.aDzieci.empty()) return std::nullopt;
  std::string uwaga;
  for (int osoba : {1, 2}) {
    const ZeznanieOsoby r = zeznanie(z, osoba);
    const std::optional<ZwrotWDokumencie> w = zwrotWDokumencie(z, r);
    if (w && w->zlozony) continue;
    const std::string kogo = osoba == 1 ? "podatnika" : "małżonka";
    const bool wDokumencie = w && w->kwota != r.fd->W(r.p->zwrot);
    if (wDokumencie)
      uwaga += std::string(uwaga.empty() ? "" : " ") + "Dodatkowy zwrot ulgi na dzieci w zeznaniu " + kogo +
               " wynosi " + KwotaDoOdczytu(r.fd->W(r.p->zwrot)) + " zł, a jego e-deklaracja podaje " +
               KwotaDoOdczytu(w->kwota) +
               " zł: zmiana zeznania drugiego z małżonków zmieniła podział wspólnego limitu składek. Przed "
               "podpisaniem utwórz e-deklarację " + kogo + " ponownie.";
    // Each figure the other spouse's edits moved since the set was read, with the one before
    // them; a refund the e-declaration already names is not named twice.
    const std::optional<KwotyUlgiNaDzieci> przed = z.KwotyPrzedZmianaMalzonka(osoba);
    const std::optional<KwotyUlgiNaDzieci> teraz = KwotyUlgiNaDzieciOsobno(z, osoba);
    if (!przed || !teraz) continue;
    KwotyUlgiNaDzieci od = *przed;
    if (wDokumencie) od.zwrot = teraz->zwrot;
    if (od == *teraz) continue;
    uwaga += std::string(uwaga.empty() ? "" : " ") + "Zmiana zeznania drugiego z małżonków zmieniła " +
             z.OpisZmianyZeznaniaMalzonka(osoba, od, *teraz) + " Przed podpisaniem sprawdź zeznanie " + kogo + ".";
  }
  return uwaga.empty() ? std::nullopt : std::optional<std::string>(uwaga);
}

std::optional<std::string> UwagaOSprzecznychSkladkach(const FormularzZestawienie& z) {
  if (z.nSklada() != 3 || z.aDzieci.empty()) return std::nullopt;
  const ZeznanieOsoby jego = zeznanie(z, 1), jej = zeznanie(z, 2);
  if (!jego.fd || !jej.fd) return std::nullopt;
  std::string opis;
  const auto porownaj = [&](const ZeznanieOsoby& wlasne, const ZeznanieOsoby& drugie, const char* kogo) {
    const Liczba w = wlasne.fd->W(wlasne.p->skladkiPodatnika), d = drugie.fd->W(drugie.p->skladkiMalzonka);
    if (w == d) return;
    opis += std::string(opis.empty() ? "" : "; ") + "składki " + kogo + " we własnym zeznaniu " + KwotaDoOdczytu(w) +
            " zł, w zeznaniu drugiego z małżonków " + KwotaDoOdczytu(d) + " zł";
  };
  porownaj(jego, jej, "podatnika");
  porownaj(jej, jego, "małżonka");
  if (opis.empty()) return std::nullopt;
  return "Zeznania małżonków podają różne składki, które ograniczają zwrot ulgi na dzieci: " + opis +
         ". Do wspólnego limitu zwrotu przyjęto składki każdego z małżonków z własnego zeznania (razem " +
         KwotaDoOdczytu(SkladkiMalzonkowDoZwrotu(z)) + " zł); popraw zeznanie, które podaje je błędnie.";
}

std::optional<std::string> UwagiOZwrocieMalzonkow(const FormularzZestawienie& z) {
  std::optional<std::string> u = UwagaOSprzecznychSkladkach(z);
  if (const std::optional<std::string> zmiana = UwagaOZmienionymZwrocieMalzonka(z))
    u = u ? *u + " " + *zmiana : *zmiana;
  return u;
}

namespace {

// The cap of the refund of the return of `kto` where spouses file separately: its part of the
// couple's contributions `skladki` in proportion to its relief not deducted `wlasna`. Where
// the return carries the relief (`nosi`), a filed return keeps the refund it was filed with,
// and the other return takes what the couple's contributions leave beside it: a correction of
// one spouse's return never moves the other's filed figure.
Liczba pulapOsobno(const FormularzZestawienie& z, int kto, bool nosi, const Liczba& wlasna, const Liczba& skladki) {
  const int drugi = 3 - kto;
  Liczba pulap = skladki;
  const Liczba drugiego = UlgaNaDzieciDoZwrotu(z, drugi);
  const Liczba razem = wlasna + drugiego;
  if (razem > skladki && !drugiego.zero()) {
    const Liczba podatnika = kto == 1 ? wlasna : drugiego;
    const Liczba czescPodatnika = ZAOKRAGLIJ(skladki * podatnika / razem, 2);
    pulap = kto == 1 ? czescPodatnika : skladki - czescPodatnika;
  }
  if (nosi) {
    if (const std::optional<Liczba> zlozony = zwrotZlozony(z, zeznanie(z, kto)))
      pulap = *zlozony;
    else if (const std::optional<Liczba> drugiegoZlozony = zwrotZlozony(z, zeznanie(z, drugi)))
      pulap = max(Liczba(), skladki - *drugiegoZlozony);
  }
  return pulap;
}

}  // namespace

std::optional<Liczba> ZwrotUlgiNaDzieciOsobno(const FormularzZestawienie& z, int osoba) {
  if (z.nSklada() != 3 || (osoba != 1 && osoba != 2)) return std::nullopt;
  const ZeznanieOsoby r = zeznanie(z, osoba);
  if (!r.fd) return std::nullopt;
  const Liczba wlasna = UlgaNaDzieciDoZwrotu(z, osoba);
  const Liczba skladki = zeznanie(z, 3 - osoba).fd ? SkladkiMalzonkowDoZwrotu(z)
                                                   : r.fd->W(r.p->skladkiPodatnika) + r.fd->W(r.p->skladkiMalzonka);
  const Liczba pulap = pulapOsobno(z, osoba, true, wlasna, skladki);
  return min(wlasna, pulap.ujemna() ? Liczba() : pulap);
}

std::optional<KwotyUlgiNaDzieci> KwotyUlgiNaDzieciOsobno(const FormularzZestawienie& z, int osoba) {
  const std::optional<Liczba> zwrot = ZwrotUlgiNaDzieciOsobno(z, osoba);
  if (!zwrot) return std::nullopt;
  const ZeznanieOsoby r = zeznanie(z, osoba);
  return KwotyUlgiNaDzieci{r.fd->W(r.p->odliczenia), r.fd->W(r.p->podatek), *zwrot};
}

void ObliczZwrotUlgiNaDzieci(KontekstObliczenia& k, std::string_view kod, const PozycjeZwrotuUlgiNaDzieci& p) {
  FormularzDane& fd = k.fd;
  FormularzZestawienie& z = k.z;
  z.ObliczOdliczeniaDzieci();
  const bool jestPitO = maPitO(z, k.nKto, std::string(kod));
  fd.P(p.ulgaPodatnika, jestPitO ? z.UlgaNaDzieciNieodliczona(k.nKto) : Liczba());
  fd.P(p.ulgaMalzonka, jestPitO && z.nSklada() == 2 && k.nMalz != 0 ? z.UlgaNaDzieciNieodliczona(k.nMalz) : Liczba());
  // The refund's limit of the last run stays on it until replaced: the relief is read whole.
  const Liczba wlasna = fd.W(p.ulgaPodatnika) + fd.W(p.ulgaMalzonka);
  fd.P(p.zwrot, wlasna);
  Liczba skladki = fd.W(p.skladkiPodatnika) + fd.W(p.skladkiMalzonka);
  // Each spouse's contributions from his own return, where the set holds both.
  const bool nosi = zeznanie(z, k.nKto).fd == &fd;
  if (z.nSklada() == 3 && nosi && zeznanie(z, k.nDrugi).fd) skladki = SkladkiMalzonkowDoZwrotu(z);
  fd.Ogr(p.zwrot, z.nSklada() == 3 ? pulapOsobno(z, k.nKto, nosi, wlasna, skladki) : skladki);
}

}  // namespace qv
