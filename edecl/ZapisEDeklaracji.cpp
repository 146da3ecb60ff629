#include "edecl/ZapisEDeklaracji.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <stdexcept>

#include "platform/core/Base64.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/Tekst.h"
#include "platform/xml/XmlDokument.h"

namespace qv {

namespace {

constexpr const char* kWersja = "1";

struct BladZapisu : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// The form's class does not know a field its stored text holds: the text is of another
// layout of the class, and the generic e-declaration keeps it.
struct InnaKlasa : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// --- Texts that XML cannot carry as they are go as Base64 --------------------------------------

// The record is written by this program in one line per text: a blank or line break inside
// the Base64 means the file was damaged.
std::string ZBase64(std::string_view t) {
  const auto bajty = t.find_first_of(" \t\r\n") == std::string_view::npos ? DekodujBase64(t) : std::nullopt;
  if (!bajty) throw BladZapisu("uszkodzony tekst Base64");
  return *bajty;
}

bool PrzenosnyWXml(std::string_view t) {
  // "\r" too: XML readers turn it into "\n".
  return t.find('\r') == std::string_view::npos && TekstXml(t) == t;
}

// --- Field lists: one visit per class, for writing and for reading ---------------------------

template <class V>
void Pola(EDeklaracjaNaglowekKodFormularza& k, V& v) {
  v("cKodFormularza", k.cKodFormularza);
  v("cKodSystemowy", k.cKodSystemowy);
  v("cKodPodatku", k.cKodPodatku);
  v("cRodzajZobowiazania", k.cRodzajZobowiazania);
  v("cWersjaSchemy", k.cWersjaSchemy);
}

template <class V>
void Pola(EDeklaracjaNaglowek& n, V& v) {
  v("cWariantFormularza", n.cWariantFormularza);
  v("lCelZlozeniaWymagany", n.lCelZlozeniaWymagany);
  v("lCelZlozeniaPoRokOkres", n.lCelZlozeniaPoRokOkres);
  v("cCelZlozenia", n.cCelZlozenia);
  v("cCelZlozeniaPoz", n.cCelZlozeniaPoz);
  v("cRok", n.cRok);
  v("cRokPoz", n.cRokPoz);
  v("cOkres", n.cOkres);
  v("cOkresPoz", n.cOkresPoz);
  v("lOkresKwartal", n.lOkresKwartal);
  v("cOkresOd", n.cOkresOd);
  v("cOkresDo", n.cOkresDo);
  v("cOkresOdPoz", n.cOkresOdPoz);
  v("cOkresDoPoz", n.cOkresDoPoz);
  v("cKodUrzedu", n.cKodUrzedu);
}

template <class V>
void Pola(EDeklaracjaIdentyfikator& o, V& v) {
  v("lDziedziczPrzedrostek", o.lDziedziczPrzedrostek);
  v("cPrzedrostek", o.cPrzedrostek);
  v("cPrzedrostekDlaDzieci", o.cPrzedrostekDlaDzieci);
  v("cNIP", o.cNIP);
  if (auto* f = dynamic_cast<EDeklaracjaIdentyfikatorOsobyFizycznej*>(&o)) {
    v("cImiePierwsze", f->cImiePierwsze);
    v("cNazwisko", f->cNazwisko);
    v("cDataUrodzenia", f->cDataUrodzenia);
    v("cDataUrodzeniaPoz", f->cDataUrodzeniaPoz);
    v("cPESEL", f->cPESEL);
    v("nWyborNIPPESEL", f->nWyborNIPPESEL);
  } else if (auto* n = dynamic_cast<EDeklaracjaIdentyfikatorOsobyNiefizycznej*>(&o)) {
    v("cPelnaNazwa", n->cPelnaNazwa);
    v("cREGON", n->cREGON);
  }
}

template <class V>
void Pola(EDeklaracjaAdresKonkretny& a, V& v) {
  v("lDziedziczPrzedrostek", a.lDziedziczPrzedrostek);
  v("cPrzedrostek", a.cPrzedrostek);
  v("cPrzedrostekDlaDzieci", a.cPrzedrostekDlaDzieci);
  v("cKodKraju", a.cKodKraju);
  v("cUlica", a.cUlica);
  v("cNrDomu", a.cNrDomu);
  v("cNrLokalu", a.cNrLokalu);
  v("cMiejscowosc", a.cMiejscowosc);
  v("cKodPocztowy", a.cKodPocztowy);
  if (auto* p = dynamic_cast<EDeklaracjaAdresPolski*>(&a)) {
    v("cWojewodztwo", p->cWojewodztwo);
    v("cPowiat", p->cPowiat);
    v("cGmina", p->cGmina);
    v("cPoczta", p->cPoczta);
  }
}

template <class V>
void Pola(EDeklaracjaAdres& a, V& v) {
  v("lDziedziczPrzedrostek", a.lDziedziczPrzedrostek);
  v("cPrzedrostek", a.cPrzedrostek);
  v("cPrzedrostekDlaDzieci", a.cPrzedrostekDlaDzieci);
  v("cRodzajAdresu", a.cRodzajAdresu);
}

template <class V>
void Pola(EDeklaracjaPodmiot& p, V& v) {
  v("cPrzedrostek", p.cPrzedrostek);
  v("cPrzedrostekDlaDzieci", p.cPrzedrostekDlaDzieci);
  v("cPodmiotXML", p.cPodmiotXML);
  v("cRola", p.cRola);
  if (auto* f = dynamic_cast<EDeklaracjaOsobaFizyczna*>(&p)) v("cPoz", f->cPoz);
}

template <class V>
void Pola(EDeklaracjaWysylka& w, V& v) {
  v("cDokument", w.cDokument);
  v("cDokumentPodpisany", w.cDokumentPodpisany);
  v("nStatus", w.nStatus);
  v("nRodzajPodpisu", w.nRodzajPodpisu);
  v("dDataPodpisu", w.dDataPodpisu);
  v("cCzasPodpisu", w.cCzasPodpisu);
  v("dDataWyslania", w.dDataWyslania);
  v("cCzasWyslania", w.cCzasWyslania);
  v("cAdresBramki", w.cAdresBramki);
  v("cPV_RefID", w.cPV_RefID);
  v("cPV_Opis", w.cPV_Opis);
  v("cUPO", w.cUPO);
  v("nPV_Status", w.nPV_Status);
  v("cSkrotDokumentu", w.cSkrotDokumentu);
  // Written only when set, so that the records of every set written before it existed, and
  // of every sending that was never interrupted, keep their bytes.
  std::optional<int> moglaDotrzec = w.lMoglaDotrzec ? std::optional<int>(1) : std::nullopt;
  v("nMoglaDotrzec", moglaDotrzec);
  w.lMoglaDotrzec = moglaDotrzec.value_or(0) != 0;
  // The verdict kept with the receipt, likewise only when there is one: a record written
  // before verdicts were kept reads without it (the receipt is then judged at its own time).
  OcenaUPOZachowana& o = w.oOcenaUPO;
  const bool jest = o.nStan != 0;
  // Read through the visitor's verdict fields: one that is damaged sets the verdict aside
  // instead of refusing the record, whose receipt is then judged as one kept without a verdict.
  // GCC 12 at -O3 takes the payload of an optional emptied in the reader's catch for
  // uninitialized when value_or reads only its flag there.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
  auto liczba = [&](const char* n, int& i) {
    std::optional<int> x = jest ? std::optional<int>(i) : std::nullopt;
    v.ocena(n, x);
    i = x.value_or(0);
  };
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
  auto tekst = [&](const char* n, std::string& t) {
    std::optional<std::string> x = jest ? std::optional<std::string>(t) : std::nullopt;
    v.ocena(n, x);
    t = x.value_or(std::string());
  };
  liczba("nUPO_Ocena", o.nStan);
  tekst("cUPO_Skrot", o.cSkrotUPO);
  liczba("nUPO_Podpis", o.nPodpis);
  tekst("cUPO_BladPodpisu", o.cBladPodpisu);
  tekst("cUPO_Powod", o.cPowod);
  tekst("cUPO_Podpisal", o.cPodpisal);
  tekst("cUPO_WystawcaCertyfikatu", o.cWystawcaCertyfikatu);
  tekst("cUPO_WaznyOd", o.cWaznyOd);
  tekst("cUPO_WaznyDo", o.cWaznyDo);
  tekst("cUPO_Wystawcy", o.cWystawcy);
  tekst("cUPO_SkrotWystawcow", o.cSkrotWystawcow);
  tekst("cUPO_Sprawdzono", o.cSprawdzono);
  tekst("cUPO_CzasOceny", o.cCzasOceny);
  tekst("cUPO_CzasWeryfikacji", o.cCzasWeryfikacji);
  tekst("cUPO_Numer", o.cNumer);
}

// A signed document that carries authorisation data holds the taxpayer's income amount, so
// the set file never keeps it; its digest and reference number stay, which is all the receipt
// check needs once the document has been sent. A record signed but not sent cannot be sent
// without it: the file says "not signed", with no signing time, as the reopened set will show.
// A sending date belongs only to a sending the gateway took (the time of day is set with it).
// Returns true when a signature was dropped so.
bool RekordJakWPliku(EDeklaracjaWysylka& w) {
  if (!w.cDokumentPodpisany.empty() && ZawieraDaneAutoryzujace(w.cDokumentPodpisany)) {
    if (w.cSkrotDokumentu.empty()) w.cSkrotDokumentu = SkrotDokumentuPodpisanego(w.cDokumentPodpisany);
    w.cDokumentPodpisany.clear();
  }
  if (w.cCzasWyslania.empty()) w.dDataWyslania = Data{};
  if (w.nStatus == kPodpisana && w.cDokumentPodpisany.empty()) {
    w.nStatus = kNiePodpisana;
    w.nRodzajPodpisu = 0;
    w.dDataPodpisu = Data{};
    w.cCzasPodpisu.clear();
    w.cSkrotDokumentu.clear();
    return true;
  }
  return false;
}

EDeklaracjaWysylka RekordDoZapisu(const EDeklaracjaWysylka& w) {
  EDeklaracjaWysylka z = w;
  RekordJakWPliku(z);
  return z;
}

template <class V>
void Pola(EDeklaracja& e, V& v) {
  v("cNazwaID", e.cNazwaID);
  v("cNazwa", e.cNazwa);
  v("cNazwaPelna", e.cNazwaPelna);
  v("cZalacznik", e.cZalacznik);
  v("cPrzedrostek", e.cPrzedrostek);
  v("xParametryTworzenia", e.xParametryTworzenia);
  v("lWykrytoZmiane", e.lWykrytoZmiane);
  v("dDataUtworzenia", e.dDataUtworzenia);
  v("cCzasUtworzenia", e.cCzasUtworzenia);
  v("cPouczenia", e.cPouczenia);
  v("cPouczenie", e.cPouczenie);
  v("cOswiadczenie", e.cOswiadczenie);
  v("lNajpierwOswiadczeniePotemPouczenie", e.lNajpierwOswiadczeniePotemPouczenie);
  v("lNajpierwZalacznikiPotemPouczenie", e.lNajpierwZalacznikiPotemPouczenie);
  v("lMoznaPodpisacDanymi", e.lMoznaPodpisacDanymi);
  v("lMoznaPodpisacEPUAP", e.lMoznaPodpisacEPUAP);
  v("lPoczta", e.lPoczta);
}

// --- Writing ------------------------------------------------------------------------------------

XmlElement Dodaj(const XmlElement& r, const std::string& nazwa, std::optional<std::string_view> tekst = std::nullopt) {
  return r.addChild(XmlElement::nowy(r, nazwa, tekst));
}

struct Pisz {
  XmlElement e;
  void tekst(const char* rodzaj, const char* nazwa, const std::string& t) {
    const bool b64 = !PrzenosnyWXml(t);
    XmlElement p = Dodaj(e, rodzaj, b64 ? KodujBase64(t) : t);
    p.setAtribute("n", nazwa);
    if (b64) p.setAtribute("b64", "1");
  }
  void operator()(const char* n, std::string& t) { tekst("T", n, t); }
  void operator()(const char* n, bool& l) { tekst("L", n, l ? "1" : "0"); }
  void operator()(const char* n, int& i) { tekst("N", n, std::to_string(i)); }
  void operator()(const char* n, std::optional<int>& i) {
    if (i) tekst("N", n, std::to_string(*i));
  }
  void operator()(const char* n, std::optional<std::string>& t) {
    if (t) tekst("T", n, *t);
  }
  void operator()(const char* n, Data& d) { tekst("D", n, d.RRRRMMDD()); }
  void ocena(const char* n, std::optional<int>& i) { (*this)(n, i); }
  void ocena(const char* n, std::optional<std::string>& t) { (*this)(n, t); }
};

template <class T>
void PiszPola(const XmlElement& e, T& obiekt) {
  Pisz p{e};
  Pola(obiekt, p);
}

void PiszWpisy(const XmlElement& r, const ListaPozycji& lista) {
  for (const auto& w : lista) {
    if (const auto* p = dynamic_cast<const EDeklaracjaPozycja*>(w.get())) {
      XmlElement e = Dodaj(r, "P");
      Pisz pisz{e};
      std::string nazwa = p->cNazwa, wartosc = p->cWartosc;
      bool obow = p->lObowiazkowe;
      pisz("cNazwa", nazwa);
      pisz("cWartosc", wartosc);
      pisz("lObowiazkowe", obow);
    } else if (const auto* z = dynamic_cast<const EDeklaracjaPozycjaZbiornik*>(w.get())) {
      XmlElement e = Dodaj(r, "Z");
      Pisz pisz{e};
      std::string nazwa = z->cNazwa;
      bool obow = z->lObowiazkowe;
      pisz("cNazwa", nazwa);
      pisz("lObowiazkowe", obow);
      for (const auto& [n, v] : z->aAtrybuty) {
        XmlElement a = Dodaj(e, "Atrybut");
        Pisz pa{a};
        std::string nn = n, vv = v;
        pa("nazwa", nn);
        pa("wartosc", vv);
      }
      PiszWpisy(Dodaj(e, "Wpisy"), z->aPozycje);
    }
  }
}

void PiszAdres(const XmlElement& r, EDeklaracjaAdres& a) {
  XmlElement e = Dodaj(r, "Adres");
  PiszPola(e, a);
  if (a.oAdres) {
    XmlElement k = Dodaj(e, "AdresKonkretny");
    k.setAtribute("klasa", std::string(a.oAdres->NazwaKlasy()));
    PiszPola(k, *a.oAdres);
  }
}

void PiszPodmiot(const XmlElement& r, EDeklaracjaPodmiot& p, const char* miejsce) {
  XmlElement e = Dodaj(r, "Podmiot");
  e.setAtribute("miejsce", miejsce);
  e.setAtribute("klasa", std::string(p.NazwaKlasy()));
  PiszPola(e, p);
  if (p.oOsoba) {
    XmlElement o = Dodaj(e, "Osoba");
    o.setAtribute("klasa", std::string(p.oOsoba->NazwaKlasy()));
    PiszPola(o, *p.oOsoba);
  }
  EDeklaracjaAdres* adres = nullptr;
  if (auto* f = dynamic_cast<EDeklaracjaOsobaFizyczna*>(&p)) adres = f->oAdres.get();
  if (auto* d = dynamic_cast<EDeklaracjaPodmiotDowolny*>(&p)) adres = d->oAdres.get();
  if (adres) PiszAdres(e, *adres);
}

void PiszEDeklaracje(const XmlElement& r, EDeklaracja& e) {
  XmlElement w = Dodaj(r, "EDeklaracja");
  w.setAtribute("klasa", e.NazwaKlasy());
  PiszPola(w, e);
  std::vector<std::pair<std::string, std::string>> wlasne;
  for (const auto& [nazwa, wartosc] : e.PolaKlasy())
    if (*wartosc) wlasne.emplace_back(nazwa, **wartosc);
  if (!wlasne.empty()) {
    Pisz p{Dodaj(w, "Klasa")};
    for (auto& [nazwa, wartosc] : wlasne) p(nazwa.c_str(), wartosc);
  }
  if (e.Uklad()) {
    XmlElement u = Dodaj(w, "Uklad");
    u.setAtribute("element", e.Uklad()->element);
    u.setAtribute("podmioty", e.Uklad()->zPodmiotami ? "1" : "0");
    u.setAtribute("osoby", e.Uklad()->zOsobami ? "1" : "0");
  } else if (e.oXMLDeklaracja) {
    for (const auto& [przedrostek, uri] : e.oXMLDeklaracja.deklaracjePrzestrzeniNazw()) {
      XmlElement p = Dodaj(w, "Przestrzen");
      p.setAtribute("przedrostek", przedrostek);
      p.setAtribute("uri", uri);
    }
  }
  if (e.oNaglowek) {
    XmlElement n = Dodaj(w, "Naglowek");
    // A text that named no header class is written back naming none.
    if (const std::string klasa = e.oNaglowek->NazwaKlasy(); !klasa.empty()) n.setAtribute("klasa", klasa);
    PiszPola(n, *e.oNaglowek);
    if (e.oNaglowek->oKodFormularza) PiszPola(Dodaj(n, "KodFormularza"), *e.oNaglowek->oKodFormularza);
  }
  if (e.oPodmiot) PiszPodmiot(w, *e.oPodmiot, "1");
  if (e.oPodmiot2) PiszPodmiot(w, *e.oPodmiot2, "2");
  PiszWpisy(Dodaj(w, "Wpisy"), e.aPozycje);
  if (!e.aUwagi.empty()) {
    Pisz p{Dodaj(w, "Uwagi")};
    for (std::string t : e.aUwagi) p("Uwaga", t);
  }
  if (!e.aBlokady.empty()) {
    Pisz p{Dodaj(w, "Blokady")};
    for (std::string t : e.aBlokady) p("Blokada", t);
  }
  if (e.oWysylka) {
    EDeklaracjaWysylka rekord = RekordDoZapisu(*e.oWysylka);
    PiszPola(Dodaj(w, "Wysylka"), rekord);
  }
  if (!e.aZalaczniki.empty()) {
    XmlElement z = Dodaj(w, "Zalaczniki");
    for (const auto& zal : e.aZalaczniki) PiszEDeklaracje(z, *zal);
  }
}

// --- Reading ------------------------------------------------------------------------------------

int Calkowita(const std::string& t) {
  int w = 0;
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), w);
  if (ec != std::errc() || p != t.data() + t.size() || t.empty()) throw BladZapisu("nieprawidłowa liczba \"" + t + "\"");
  return w;
}

// The fields of one element: "T"/"L"/"N"/"D" children by name; anything else is handed to
// the caller. Each field may come once; a field the class does not have is an error.
class Czytaj {
 public:
  explicit Czytaj(const XmlElement& e) {
    for (const XmlElement& d : e.GetChildList()) {
      std::string r = d.GetName();
      if (r == "T" || r == "L" || r == "N" || r == "D") {
        std::string n = d.GetAtribute("n");
        // Decoded when taken, so that a damaged verdict field costs the verdict alone.
        if (!pola_.emplace(n, Pole{r, d.GetValue(), d.GetAtribute("b64") == "1"}).second)
          throw BladZapisu("pole " + n + " podane dwa razy");
      } else {
        inne_.push_back(d);
      }
    }
  }
  const std::vector<XmlElement>& Inne() const { return inne_; }
  void operator()(const char* n, std::string& t) { t = wez(n, "T").value_or(t); }
  void operator()(const char* n, bool& l) {
    if (auto v = wez(n, "L")) {
      if (*v != "0" && *v != "1") throw BladZapisu("nieprawidłowa wartość logiczna " + std::string(n));
      l = *v == "1";
    }
  }
  void operator()(const char* n, int& i) {
    if (auto v = wez(n, "N")) i = Calkowita(*v);
  }
  void operator()(const char* n, std::optional<int>& i) {
    auto v = wez(n, "N");
    i = v ? std::optional<int>(Calkowita(*v)) : std::nullopt;
  }
  void operator()(const char* n, std::optional<std::string>& t) { t = wez(n, "T"); }
  // A field of the kept verdict: one of the wrong kind, not a number or not Base64 is named in
  // Uszkodzenie() and read as absent.
  template <class T>
  void ocena(const char* n, std::optional<T>& x) {
    try {
      (*this)(n, x);
    } catch (const BladZapisu& b) {
      uszkodzenie_ += (uszkodzenie_.empty() ? "" : "; ") + std::string(b.what()) + " (" + n + ")";
      x = std::nullopt;
    }
  }
  const std::string& Uszkodzenie() const { return uszkodzenie_; }
  void operator()(const char* n, Data& d) {
    if (auto v = wez(n, "D")) {
      d = Data::zRRRRMMDD(*v);
      if (d.pusta() && !v->empty()) throw BladZapisu("nieprawidłowa data " + std::string(n));
    }
  }
  // After the visit: nothing may be left.
  void Koniec() const {
    if (!pola_.empty()) throw BladZapisu("nieznane pole " + pola_.begin()->first);
  }

 private:
  struct Pole {
    std::string rodzaj, wartosc;
    bool b64 = false;
  };
  std::optional<std::string> wez(const char* n, const char* rodzaj) {
    auto it = pola_.find(n);
    if (it == pola_.end()) return std::nullopt;
    const Pole p = std::move(it->second);
    pola_.erase(it);
    if (p.rodzaj != rodzaj) throw BladZapisu("pole " + std::string(n) + " innego rodzaju");
    return p.b64 ? ZBase64(p.wartosc) : p.wartosc;
  }
  std::map<std::string, Pole> pola_;
  std::vector<XmlElement> inne_;
  std::string uszkodzenie_;
};

template <class T>
std::vector<XmlElement> CzytajPola(const XmlElement& e, T& obiekt) {
  Czytaj c(e);
  Pola(obiekt, c);
  c.Koniec();
  return c.Inne();
}

void BezInnych(const std::vector<XmlElement>& inne) {
  if (!inne.empty()) throw BladZapisu("nieoczekiwany element " + inne.front().GetName());
}

void CzytajWpisy(const XmlElement& r, ListaPozycji& lista) {
  for (const XmlElement& d : r.GetChildList()) {
    if (d.GetName() == "P") {
      // Made directly: reading never shows the notices of building.
      auto p = std::shared_ptr<EDeklaracjaPozycja>(new EDeklaracjaPozycja());
      Czytaj c(d);
      c("cNazwa", p->cNazwa);
      c("cWartosc", p->cWartosc);
      c("lObowiazkowe", p->lObowiazkowe);
      c.Koniec();
      BezInnych(c.Inne());
      lista.push_back(p);
    } else if (d.GetName() == "Z") {
      auto z = std::make_shared<EDeklaracjaPozycjaZbiornik>();
      Czytaj c(d);
      c("cNazwa", z->cNazwa);
      c("lObowiazkowe", z->lObowiazkowe);
      c.Koniec();
      bool wpisy = false;
      for (const XmlElement& x : c.Inne()) {
        if (x.GetName() == "Atrybut") {
          Czytaj a(x);
          std::string n, v;
          a("nazwa", n);
          a("wartosc", v);
          a.Koniec();
          BezInnych(a.Inne());
          z->aAtrybuty.emplace_back(n, v);
        } else if (x.GetName() == "Wpisy" && !wpisy) {
          CzytajWpisy(x, z->aPozycje);
          wpisy = true;
        } else {
          throw BladZapisu("nieoczekiwany element " + x.GetName());
        }
      }
      lista.push_back(z);
    } else {
      throw BladZapisu("nieoczekiwany element " + d.GetName());
    }
  }
}

std::unique_ptr<EDeklaracjaAdres> CzytajAdres(const XmlElement& e) {
  auto a = std::make_unique<EDeklaracjaAdres>();
  for (const XmlElement& k : CzytajPola(e, *a)) {
    if (k.GetName() != "AdresKonkretny" || a->oAdres) throw BladZapisu("nieoczekiwany element " + k.GetName());
    std::string klasa = k.GetAtribute("klasa");
    if (klasa == "EDeklaracjaAdresPolski")
      a->oAdres = std::make_unique<EDeklaracjaAdresPolski>();
    else if (klasa == "EDeklaracjaAdresZagraniczny")
      a->oAdres = std::make_unique<EDeklaracjaAdresZagraniczny>();
    else
      throw BladZapisu("nieznana klasa adresu " + klasa);
    BezInnych(CzytajPola(k, *a->oAdres));
  }
  return a;
}

std::unique_ptr<EDeklaracjaPodmiot> CzytajPodmiot(const XmlElement& e) {
  const std::string klasa = e.GetAtribute("klasa");
  std::unique_ptr<EDeklaracjaPodmiot> p;
  if (klasa == "EDeklaracjaOsobaFizyczna")
    p = std::make_unique<EDeklaracjaOsobaFizyczna>();
  else if (klasa == "EDeklaracjaPodmiotDowolny")
    p = std::make_unique<EDeklaracjaPodmiotDowolny>();
  else if (klasa == "EDeklaracjaPodmiotDowolnyBezAdresu")
    p = std::make_unique<EDeklaracjaPodmiotDowolnyBezAdresu>();
  else
    throw BladZapisu("nieznana klasa podmiotu " + klasa);
  for (const XmlElement& d : CzytajPola(e, *p)) {
    if (d.GetName() == "Osoba" && !p->oOsoba) {
      std::string k = d.GetAtribute("klasa");
      if (k == "EDeklaracjaIdentyfikatorOsobyFizycznej")
        p->oOsoba = std::make_unique<EDeklaracjaIdentyfikatorOsobyFizycznej>();
      else if (k == "EDeklaracjaIdentyfikatorOsobyNiefizycznej")
        p->oOsoba = std::make_unique<EDeklaracjaIdentyfikatorOsobyNiefizycznej>();
      else
        throw BladZapisu("nieznana klasa osoby " + k);
      BezInnych(CzytajPola(d, *p->oOsoba));
    } else if (d.GetName() == "Adres") {
      auto* f = dynamic_cast<EDeklaracjaOsobaFizyczna*>(p.get());
      auto* g = dynamic_cast<EDeklaracjaPodmiotDowolny*>(p.get());
      if (f && !f->oAdres)
        f->oAdres = CzytajAdres(d);
      else if (g && !g->oAdres)
        g->oAdres = CzytajAdres(d);
      else
        throw BladZapisu("nieoczekiwany adres podmiotu");
    } else {
      throw BladZapisu("nieoczekiwany element " + d.GetName());
    }
  }
  return p;
}

}  // namespace

std::vector<EDeklaracja::PoleKlasy> EDeklaracjaOdtworzona::PolaKlasy() {
  std::vector<PoleKlasy> pola;
  for (auto& [nazwa, wartosc] : polaKlasy_) pola.emplace_back(nazwa, &wartosc);
  return pola;
}

std::unique_ptr<EDeklaracjaNaglowek> EDeklaracjaOdtworzona::NowyNaglowek(const std::optional<std::string>& klasa) {
  return std::make_unique<EDeklaracjaNaglowekOdtworzony>(klasa.value_or(""));
}

XmlElement EDeklaracjaOdtworzona::StworzXML(const XmlElement& rodzic) {
  if (uklad_) return StworzXMLZalacznika(rodzic, uklad_->element, uklad_->zPodmiotami, uklad_->zOsobami);
  XmlElement d = EDeklaracja::StworzXML(rodzic);
  for (const auto& [przedrostek, uri] : przestrzenie_) d.setAtribute(przedrostek.empty() ? "xmlns" : "xmlns:" + przedrostek, uri);
  return d;
}

namespace {

// The stored identifier of an e-declaration, read before its object is made: the class's
// object is made for the form data of that identifier.
std::string NazwaIDZapisu(const XmlElement& w) {
  for (const XmlElement& d : w.GetChildList())
    if (d.GetName() == "T" && d.GetAtribute("n") == "cNazwaID")
      return d.GetAtribute("b64") == "1" ? ZBase64(d.GetValue()) : d.GetValue();
  return {};
}

// The serializer's hook, sent to every rebuilt e-declaration, the attachments before their
// main return: each attachment makes its own document as its build did, and the main return
// then writes them into its document, where their element stays.
void PoDeserializacjiDrzewa(EDeklaracja& e) {
  for (auto& z : e.aZalaczniki) PoDeserializacjiDrzewa(*z);
  e.PoDeserializacji();
}

// An attachment of an attachment belongs to the main return as well, as in a build.
void UstawGlowna(EDeklaracja& e, EDeklaracja* glowna) {
  for (auto& z : e.aZalaczniki) {
    z->oGlownaEDeklaracja = glowna;
    UstawGlowna(*z, glowna);
  }
}

// The paths of all attachments of the tree, depth first.
void SciezkiZalacznikow(const EDeklaracja& e, std::vector<std::size_t>& sciezka, std::vector<std::vector<std::size_t>>& wynik) {
  for (std::size_t i = 0; i < e.aZalaczniki.size(); ++i) {
    sciezka.push_back(i);
    wynik.push_back(sciezka);
    SciezkiZalacznikow(*e.aZalaczniki[i], sciezka, wynik);
    sciezka.pop_back();
  }
}

const EDeklaracja* WSciezce(const EDeklaracja& e, const std::vector<std::size_t>& sciezka) {
  const EDeklaracja* w = &e;
  for (std::size_t i : sciezka) {
    if (i >= w->aZalaczniki.size()) return nullptr;
    w = w->aZalaczniki[i].get();
  }
  return w;
}

bool ZKlasy(const EDeklaracja* e) { return e && dynamic_cast<const EDeklaracjaOdtworzona*>(e) == nullptr; }

}  // namespace

std::shared_ptr<EDeklaracja> ZapisEDeklaracji::CzytajEDeklaracje(const XmlElement& w, Sciezka& sciezka,
                                                                 const FabrykaKlasy* fabryka, const KlasaDla* klasaDla,
                                                                 std::vector<std::string>* doPodpisu) {
  if (sciezka.size() > 4) throw BladZapisu("zbyt głęboko zagnieżdżone załączniki");
  const std::string nazwaKlasy = w.GetAtribute("klasa").empty() ? "EDeklaracja" : w.GetAtribute("klasa");
  // An attachment stored before attachments kept the identifier of their form data has none,
  // and stays the generic one.
  std::shared_ptr<EDeklaracja> e;
  if (fabryka && *fabryka && (!klasaDla || (*klasaDla)(sciezka))) {
    if (const std::string id = NazwaIDZapisu(w); !id.empty()) e = (*fabryka)(nazwaKlasy, id);
    if (e && (e->NazwaKlasy() != nazwaKlasy || !ZKlasy(e.get()))) e.reset();
  }
  std::shared_ptr<EDeklaracjaOdtworzona> ogolna;
  if (!e) {
    ogolna = std::make_shared<EDeklaracjaOdtworzona>();
    ogolna->klasa_ = nazwaKlasy;
    e = ogolna;
  }
  bool naglowek = false, wpisy = false, wysylka = false, zalaczniki = false, uklad = false, klasa = false;
  for (const XmlElement& d : CzytajPola(w, *e)) {
    const std::string n = d.GetName();
    if (n == "Uklad" && !uklad) {
      e->uklad_ = EDeklaracja::UkladZalacznika{d.GetAtribute("element"), d.GetAtribute("podmioty") == "1", d.GetAtribute("osoby") == "1"};
      uklad = true;
    } else if (n == "Przestrzen") {
      // A form's class declares its own namespaces; the generic one repeats the stored ones.
      if (ogolna) {
        const std::string przedrostek = d.GetAtribute("przedrostek");
        if (!PoprawnyPrzedrostekPrzestrzeni(przedrostek)) throw BladZapisu("nieprawidłowy przedrostek przestrzeni nazw \"" + przedrostek + "\"");
        // A prefix declared twice would leave one of the two namespaces undeclared in the
        // document written from the record, and what it holds lost with the next save.
        for (const auto& [p, _] : ogolna->przestrzenie_)
          if (p == przedrostek) throw BladZapisu("przedrostek przestrzeni nazw \"" + przedrostek + "\" podany dwa razy");
        ogolna->przestrzenie_.emplace_back(przedrostek, d.GetAtribute("uri"));
      }
    } else if (n == "Klasa" && !klasa) {
      auto pola = e->PolaKlasy();
      for (const XmlElement& p : d.GetChildList()) {
        if (p.GetName() != "T" || p.GetAtribute("n").empty()) throw BladZapisu("nieoczekiwany element pól klasy");
        const std::string nazwa = p.GetAtribute("n");
        const std::string wartosc = p.GetAtribute("b64") == "1" ? ZBase64(p.GetValue()) : p.GetValue();
        if (ogolna) {
          for (const auto& [m, _] : ogolna->polaKlasy_)
            if (m == nazwa) throw BladZapisu("pole " + nazwa + " podane dwa razy");
          ogolna->polaKlasy_.emplace_back(nazwa, wartosc);
          continue;
        }
        auto it = std::find_if(pola.begin(), pola.end(), [&](const EDeklaracja::PoleKlasy& k) { return k.first == nazwa; });
        if (it == pola.end() || *it->second) throw InnaKlasa("pole klasy " + nazwa);
        *it->second = wartosc;
      }
      klasa = true;
    } else if (n == "Naglowek" && !naglowek) {
      std::optional<std::string> klasaNaglowka;
      if (d.maAtrybut("klasa")) klasaNaglowka = d.GetAtribute("klasa");
      e->oNaglowek = e->NowyNaglowek(klasaNaglowka);
      if (!e->oNaglowek) throw InnaKlasa("klasa nagłówka " + klasaNaglowka.value_or(""));
      for (const XmlElement& k : CzytajPola(d, *e->oNaglowek)) {
        if (k.GetName() != "KodFormularza" || e->oNaglowek->oKodFormularza) throw BladZapisu("nieoczekiwany element " + k.GetName());
        BezInnych(CzytajPola(k, e->oNaglowek->oKodFormularza.emplace()));
      }
      naglowek = true;
    } else if (n == "Podmiot") {
      std::string miejsce = d.GetAtribute("miejsce");
      auto& cel = miejsce == "1" ? e->oPodmiot : e->oPodmiot2;
      if ((miejsce != "1" && miejsce != "2") || cel) throw BladZapisu("nieprawidłowy podmiot");
      cel = CzytajPodmiot(d);
    } else if (n == "Wpisy" && !wpisy) {
      CzytajWpisy(d, e->aPozycje);
      wpisy = true;
    } else if (n == "Uwagi" && e->aUwagi.empty()) {
      for (const XmlElement& u : d.GetChildList()) {
        if (u.GetName() != "T" || u.GetAtribute("n") != "Uwaga") throw BladZapisu("nieoczekiwany element uwag");
        e->aUwagi.push_back(u.GetAtribute("b64") == "1" ? ZBase64(u.GetValue()) : u.GetValue());
      }
    } else if (n == "Blokady" && e->aBlokady.empty()) {
      for (const XmlElement& u : d.GetChildList()) {
        if (u.GetName() != "T" || u.GetAtribute("n") != "Blokada") throw BladZapisu("nieoczekiwany element blokad");
        e->aBlokady.push_back(u.GetAtribute("b64") == "1" ? ZBase64(u.GetValue()) : u.GetValue());
      }
    } else if (n == "Wysylka" && !wysylka) {
      Czytaj c(d);
      Pola(*e->oWysylka, c);
      c.Koniec();
      BezInnych(c.Inne());
      // A verdict the file holds damaged is no verdict: the record is read as one without, its
      // receipt judged at its own time, and the damage is named where the receipt is shown.
      OcenaUPOZachowana& ocena = e->oWysylka->oOcenaUPO;
      std::string uszkodzenie = c.Uszkodzenie();
      if (uszkodzenie.empty()) uszkodzenie = UszkodzenieOceny(ocena);
      if (!uszkodzenie.empty()) {
        ocena = {};
        ocena.cUszkodzenie = uszkodzenie;
      }
      // A record stored by an earlier version may still hold a document with authorisation
      // data, a signed state without its document or the date of a sending that never was.
      if (RekordJakWPliku(*e->oWysylka) && doPodpisu) doPodpisu->push_back(e->cNazwaPelna);
      wysylka = true;
    } else if (n == "Zalaczniki" && !zalaczniki) {
      std::size_t i = 0;
      for (const XmlElement& z : d.GetChildList()) {
        if (z.GetName() != "EDeklaracja") throw BladZapisu("nieoczekiwany element " + z.GetName());
        sciezka.push_back(i++);
        e->aZalaczniki.push_back(CzytajEDeklaracje(z, sciezka, fabryka, klasaDla, doPodpisu));
        sciezka.pop_back();
      }
      zalaczniki = true;
    } else {
      throw BladZapisu("nieoczekiwany element " + n);
    }
  }
  return e;
}

bool ZapisEDeklaracji::PodpisNieZostanieZapisany(const EDeklaracjaWysylka& w) {
  EDeklaracjaWysylka z = w;
  return RekordJakWPliku(z);
}

std::string ZapisEDeklaracji::Zapisz(const EDeklaracja& edeklaracja) {
  XmlDokument doc;
  XmlElement korzen = doc.GetRootElement();
  XmlElement z = korzen.addChild(XmlElement::nowy(korzen, "EDeklaracjaZapis"));
  z.setAtribute("wersja", kWersja);
  // Writing reads the model only; the visitors take references, hence the cast.
  PiszEDeklaracje(z, const_cast<EDeklaracja&>(edeklaracja));
  return doc.save();
}

std::shared_ptr<EDeklaracja> ZapisEDeklaracji::OdtworzZElementu(const XmlElement& element, const FabrykaKlasy* fabryka,
                                                                 const KlasaDla* klasaDla, std::vector<std::string>* doPodpisu) {
  Sciezka sciezka;
  auto e = CzytajEDeklaracje(element, sciezka, fabryka, klasaDla, doPodpisu);
  PoDeserializacjiDrzewa(*e);
  UstawGlowna(*e, e.get());
  // A main return must give a document that can be written (its prefixes declared).
  if (!e->uklad_) e->TekstXML();
  return e;
}

std::shared_ptr<EDeklaracja> ZapisEDeklaracji::OdtworzZKlasami(const XmlElement& element, std::shared_ptr<EDeklaracja> ogolna,
                                                                const FabrykaKlasy& fabryka) {
  // The generic tree gives the stored document as it was; with the forms' classes the very
  // same text must come out, or the user would sign and send another document than the one
  // kept.
  const std::string wzor = ogolna->TekstXML();
  auto sprobuj = [&](const KlasaDla& klasaDla) -> std::shared_ptr<EDeklaracja> {
    try {
      auto e = OdtworzZElementu(element, &fabryka, &klasaDla, nullptr);
      if (e->TekstXML() == wzor) return e;
    } catch (const std::exception& ex) {
      // A text of another layout of a class (a field or header it does not know): that class
      // is not used.
      DIAGNOSTYKA().trace("E-deklaracja zapisana innym układem klasy, odtworzono zapisaną", ex.what());
    }
    return nullptr;
  };
  if (auto wszystkie = sprobuj([](const Sciezka&) { return true; })) return wszystkie;

  // Some class writes another document than the stored one: each e-declaration of the tree is
  // tried alone with its class, and only those that keep the document keep their class.
  std::vector<Sciezka> sciezki{Sciezka{}};
  Sciezka biezaca;
  SciezkiZalacznikow(*ogolna, biezaca, sciezki);
  std::vector<Sciezka> dobre;
  for (const Sciezka& s : sciezki) {
    auto sama = sprobuj([&s](const Sciezka& t) { return t == s; });
    if (sama && ZKlasy(WSciezce(*sama, s))) {
      dobre.push_back(s);
    } else if (!sama) {
      const EDeklaracja* o = WSciezce(*ogolna, s);
      DIAGNOSTYKA().trace("E-deklaracja " + (o ? o->NazwaKlasy() + " " + o->cNazwaID : std::string()),
                          "klasa formularza daje inny dokument niż zapisany, odtworzono zapisany");
    }
  }
  if (dobre.empty()) return ogolna;
  if (auto wybrane = sprobuj([&dobre](const Sciezka& t) { return std::find(dobre.begin(), dobre.end(), t) != dobre.end(); }))
    return wybrane;
  return ogolna;
}

namespace {

// The identifier a record's text names in its first field as the writer writes it, found in
// the text itself: a record damaged past reading usually still holds its head. "" when it is
// not there as written.
std::string NazwaIDWTekscie(const std::string& tekst) {
  static const std::string kPoczatek = "<T n=\"cNazwaID\">";
  constexpr std::size_t kMaksNazwy = 64;
  const std::size_t od = tekst.find(kPoczatek);
  if (od == std::string::npos) return {};
  const std::size_t a = od + kPoczatek.size();
  const std::size_t b = tekst.find("</T>", a);
  if (b == std::string::npos || b == a || b - a > kMaksNazwy) return {};
  const std::string id = tekst.substr(a, b - a);
  // Only a name as the writer writes one: nothing a character reference or markup stands in.
  for (unsigned char c : id)
    if (c < 0x20 || c == '<' || c == '>' || c == '&') return {};
  return id;
}

}  // namespace

namespace {

ZapisEDeklaracji::PorownaniePodpisanego& Porownanie() {
  static ZapisEDeklaracji::PorownaniePodpisanego p = nullptr;
  return p;
}

// The record's text with every sending record taken out: its document alone.
std::string BezWysylek(std::string tekst) {
  for (std::size_t od; (od = tekst.find("<Wysylka>")) != std::string::npos;) {
    const std::size_t po = tekst.find("</Wysylka>", od);
    if (po == std::string::npos) return {};
    tekst.erase(od, po + std::string_view("</Wysylka>").size() - od);
  }
  return tekst;
}

// The record's `ile` sending records (the main return's, which come before its attachments) as
// spans of its text; none where the text does not show them so.
std::vector<std::pair<std::size_t, std::size_t>> SpanyWysylek(const std::string& tekst, std::size_t ile) {
  std::vector<std::pair<std::size_t, std::size_t>> spany;
  const std::size_t zalaczniki = tekst.find("<Zalaczniki>");
  for (std::size_t od = tekst.find("<Wysylka>"); od != std::string::npos && spany.size() < ile;
       od = tekst.find("<Wysylka>", od)) {
    const std::size_t po = tekst.find("</Wysylka>", od);
    if (po == std::string::npos || po > zalaczniki) return {};
    spany.emplace_back(od, po + std::string_view("</Wysylka>").size());
    od = spany.back().second;
  }
  if (spany.size() != ile) return {};
  return spany;
}

// The text with only the sending record `ktora` of `ile` left, and the others' texts.
void RozdzielWysylki(const std::string& tekst, std::size_t ile, std::size_t ktora, std::string& wlasnej,
                     std::vector<std::string>& inne) {
  const auto spany = SpanyWysylek(tekst, ile);
  if (spany.empty() || ktora >= spany.size()) return;
  std::string t = tekst;
  for (std::size_t i = spany.size(); i-- > 0;) {
    if (i == ktora) continue;
    t.erase(spany[i].first, spany[i].second - spany[i].first);
  }
  for (std::size_t i = 0; i < spany.size(); ++i)
    if (i != ktora) inne.push_back(tekst.substr(spany[i].first, spany[i].second - spany[i].first));
  wlasnej = std::move(t);
}

}  // namespace

std::string ZapisEDeklaracji::ZInnymiWysylkami(const std::string& zapis, const std::vector<std::string>& inne) {
  const std::size_t po = zapis.find("</Wysylka>");
  if (po == std::string::npos || inne.empty()) return zapis;
  std::string t = zapis;
  std::size_t gdzie = po + std::string_view("</Wysylka>").size();
  for (const std::string& w : inne) {
    t.insert(gdzie, w);
    gdzie += w.size();
  }
  return t;
}

void ZapisEDeklaracji::UstawPorownaniePodpisanego(PorownaniePodpisanego porownanie) { Porownanie() = porownanie; }

std::optional<EDeklaracjaWysylka> ZapisEDeklaracji::WysylkaWlasnegoDokumentu(const std::string& tekst,
                                                                             const XmlElement& edeklaracja,
                                                                             std::string& powod, std::size_t& ktora,
                                                                             std::vector<std::string>& inneNumery) {
  const PorownaniePodpisanego porownaj = Porownanie();
  if (!porownaj) return std::nullopt;
  // The document the record holds, as the record without its sending records gives it.
  const std::string bez = BezWysylek(tekst);
  const std::shared_ptr<EDeklaracja> e = bez.empty() ? nullptr : Odtworz(bez);
  if (!e) return std::nullopt;
  const std::string dokument = e->TekstXML();
  std::vector<EDeklaracjaWysylka> wlasne, inne;
  for (const XmlElement& d : edeklaracja.GetChildList()) {
    if (d.GetName() != "Wysylka") continue;
    EDeklaracjaWysylka wysylka;
    try {
      Czytaj c(d);
      Pola(wysylka, c);
      c.Koniec();
      BezInnych(c.Inne());
      RekordJakWPliku(wysylka);
    } catch (const std::exception&) {
      return std::nullopt;
    }
    // One whose document cannot be compared (signed with authorisation data, never stored) leaves
    // the choice open.
    const std::optional<bool> ten = porownaj(wysylka, dokument);
    if (!ten) return std::nullopt;
    if (*ten) ktora = wlasne.size() + inne.size();
    (*ten ? wlasne : inne).push_back(std::move(wysylka));
  }
  if (wlasne.size() != 1) return std::nullopt;
  for (const EDeklaracjaWysylka& i : inne) inneNumery.push_back(i.cPV_RefID);
  std::string numery;
  for (const EDeklaracjaWysylka& i : inne)
    numery += (numery.empty() ? "" : ", ") +
              (i.cPV_RefID.empty() ? std::string("bez numeru") : "\u201e" + i.cPV_RefID + "\u201d");
  powod = "zapis zawiera więcej niż jeden zapis wysyłki (" + std::to_string(wlasne.size() + inne.size()) +
          "); e-deklaracji dotyczy ten, którego podpisany dokument jest jej dokumentem (numer referencyjny " +
          (wlasne[0].cPV_RefID.empty() ? std::string("pusty") : "\u201e" + wlasne[0].cPV_RefID + "\u201d") +
          "), a pozostałych, podpisanych z innym dokumentem (numer referencyjny: " + numery +
          "), nie wpisano do formularza";
  return std::move(wlasne[0]);
}

ZapisEDeklaracji::WysylkaZapisu ZapisEDeklaracji::OdczytajWysylke(const std::string& tekst) {
  WysylkaZapisu w;
  // What cannot be read vouches for nothing: the record may be of a return signed or sent.
  w.nieczytelny = true;
  try {
    XmlDokument doc;
    if (!doc.wczytajTekst(tekst)) {
      w.cNazwaID = NazwaIDWTekscie(tekst);
      return w;
    }
    XmlElement z = doc.elementGlowny();
    auto dzieci = z.GetChildList();
    if (z.GetName() != "EDeklaracjaZapis" || z.GetAtribute("wersja") != kWersja || dzieci.size() != 1 ||
        dzieci[0].GetName() != "EDeklaracja") {
      w.cNazwaID = NazwaIDWTekscie(tekst);
      return w;
    }
    w.cNazwaID = NazwaIDZapisu(dzieci[0]);
    // Two sending records in one record: either may be another sending's, and its number must
    // never reach this return's form.
    std::size_t wysylek = 0;
    for (const XmlElement& d : dzieci[0].GetChildList())
      if (d.GetName() == "Wysylka") ++wysylek;
    if (wysylek > 1) {
      std::size_t ktora = 0;
      if (std::optional<EDeklaracjaWysylka> wlasna = WysylkaWlasnegoDokumentu(tekst, dzieci[0], w.powod, ktora, w.inneNumery)) {
        w.wysylka = std::move(wlasna);
        w.nieczytelny = false;
        RozdzielWysylki(tekst, wysylek, ktora, w.tekstWlasnej, w.inne);
        if (w.inne.empty()) w.inneNumery.clear();
        return w;
      }
      w.powod = "zapis zawiera więcej niż jeden zapis wysyłki (" + std::to_string(wysylek) +
                ") i nie można z niego odczytać, który z nich dotyczy tej e-deklaracji, więc numeru referencyjnego nie "
                "wpisano do formularza";
      return w;
    }
    // The sending record, read as the whole record reads it.
    for (const XmlElement& d : dzieci[0].GetChildList()) {
      if (d.GetName() != "Wysylka") continue;
      EDeklaracjaWysylka wysylka;
      Czytaj c(d);
      Pola(wysylka, c);
      c.Koniec();
      BezInnych(c.Inne());
      RekordJakWPliku(wysylka);
      w.wysylka = std::move(wysylka);
      w.nieczytelny = false;
      return w;
    }
    w.nieczytelny = false;
  } catch (const std::exception&) {
  }
  return w;
}

std::shared_ptr<EDeklaracja> ZapisEDeklaracji::Odtworz(const std::string& tekst, std::string* blad, const FabrykaKlasy& fabryka) {
  // The reason names the record's form when the record does.
  std::string ktora;
  try {
    XmlDokument doc;
    if (!doc.wczytajTekst(tekst)) throw BladZapisu(doc.ostatniBlad());
    XmlElement z = doc.elementGlowny();
    if (z.GetName() != "EDeklaracjaZapis") throw BladZapisu("to nie jest zapis e-deklaracji");
    if (z.GetAtribute("wersja") != kWersja) throw BladZapisu("nieznana wersja zapisu e-deklaracji " + z.GetAtribute("wersja"));
    auto dzieci = z.GetChildList();
    if (dzieci.size() != 1 || dzieci[0].GetName() != "EDeklaracja") throw BladZapisu("zapis bez e-deklaracji");
    ktora = NazwaIDZapisu(dzieci[0]);
    std::vector<std::string> doPodpisu;
    std::shared_ptr<EDeklaracja> e = OdtworzZElementu(dzieci[0], nullptr, nullptr, &doPodpisu);
    if (fabryka) e = OdtworzZKlasami(dzieci[0], std::move(e), fabryka);
    for (const auto& nazwa : doPodpisu)
      DIAGNOSTYKA().trace("E-deklaracja " + nazwa,
                          "podpis danymi autoryzującymi nie jest przechowywany w zestawieniu, e-deklarację należy podpisać ponownie");
    return e;
  } catch (const std::exception& ex) {
    if (blad) *blad = "e-deklaracja " + (ktora.empty() ? std::string("bez nazwy") : ktora) + ": " + ex.what();
    return nullptr;
  }
}

}  // namespace qv
