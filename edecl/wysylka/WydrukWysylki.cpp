#include "edecl/wysylka/WydrukWysylki.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <vector>

#include "edecl/EDeklaracja.h"
#include "edecl/EDeklaracjaWysylka.h"
#include "edecl/wysylka/FunkcjeDrukarki.h"
#include "edecl/wysylka/PlanEDeklaracji.h"
#include "edecl/wysylka/PodpisXades.h"
#include "edecl/wysylka/PotwierdzenieUPO.h"
#include "edecl/wysylka/StanWysylki.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/Tekst.h"
#include "platform/net/UstawieniaBramki.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

namespace {

const std::string kBladWydruku =
    "Wystąpił błąd w czasie wydruku potwierdzenia.\r\n\r\n"
    "Proszę zapisać zestawienie i spróbować ponownie wykonać wydruk i/lub uruchomić program.";

const Kolor kSzary = Kolor::rgb(217, 217, 217);

std::string Trim(std::string_view t) { return std::string(Obetnij(t)); }

// A section of the receipt: a heading (one or two texts) or a row of one or two cells.
struct Sekcja {
  bool naglowek = false;
  std::vector<std::string> teksty;                          // heading
  std::vector<std::pair<std::string, std::string>> komorki;  // row: label, value
};

Sekcja Naglowek(std::string a, std::string b = {}) {
  Sekcja s;
  s.naglowek = true;
  s.teksty.push_back(std::move(a));
  if (!b.empty()) s.teksty.push_back(std::move(b));
  return s;
}
Sekcja Wiersz(std::vector<std::pair<std::string, std::string>> k) {
  Sekcja s;
  s.komorki = std::move(k);
  return s;
}

// The first n characters (code points) of a UTF-8 text.
std::string Poczatek(const std::string& t, std::size_t n) {
  std::size_t i = 0, znaki = 0;
  while (i < t.size() && znaki < n) {
    ++i;
    while (i < t.size() && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) ++i;
    ++znaki;
  }
  return t.substr(0, i);
}

// A cell's label and value from nY down; the bottom it reaches. Without `rysuj` it is only
// measured: the same bottom, nothing drawn.
double DRUKUJUPOPOLE(Plotno& ps, double nX, double nY, double nSzer, double hEtykiety, double hWartosci,
                     const std::string& etykieta, const std::string& wartosc, bool rysuj) {
  const auto tekst = [&](double y, double h, const std::string& t, int kod) {
    return rysuj ? DRUKUJTEKSTACALE(ps, {nX + 10, y - h}, nSzer - 20, h, t, kod, h)
                 : WYSOKOSCTEKSTUACALE(ps, nSzer - 20, h, t, kod, h);
  };
  if (!etykieta.empty()) nY -= tekst(nY, hEtykiety, etykieta + ":", 0);
  nY -= 15;
  nY -= tekst(nY, hWartosci, wartosc, 2);
  nY -= 15;
  return nY;
}

std::string DataICzas(const Data& d, const std::string& czas) { return d.tekst('.') + " " + czas; }

}  // namespace

OcenaWydrukuUPO OcenaWydrukuDla(const EDeklaracjaWysylka& r, const std::filesystem::path& wystawcy) {
  OcenaWydrukuUPO o;
  o.wystawcy = wystawcy;
  o.srodowiskoTestowe = AdresSrodowiskaTestowego(r.cAdresBramki);
  o.numerReferencyjny = r.cPV_RefID;
  o.skrotWyslanego = SkrotWyslanego(r);
  o.zachowana = r.oOcenaUPO;
  o.stanRekordu = r.nStatus;
  return o;
}

void WYDRUKUPOEDEKLARACJI(Plotno& ps, const std::string& cUPO, const std::function<double()>& nowaStrona,
                          const OcenaWydrukuUPO& uwagi, WidokUPO* pokazany) {
  const WidokUPO widok =
      PokazOcene(cUPO, uwagi.zachowana, uwagi.numerReferencyjny, uwagi.skrotWyslanego, uwagi.wystawcy, true);
  if (pokazany) *pokazany = widok;
  const OcenaUPOZachowana& ocena = widok.ocena;
  const PotwierdzenieUPO& upo = widok.upo;
  const bool odmowa = ocena.nStan == kBladPrzetwarzania && ocena.nPodpis > 0;
  std::vector<Sekcja> sekcje;
  // A heading's texts are one line each: the reasons, which may be long, go in a cell that wraps.
  const std::string nieJest = "Wydruk nie jest potwierdzeniem złożenia dokumentu.";
  if (uwagi.srodowiskoTestowe) {
    sekcje.push_back(Naglowek("ŚRODOWISKO TESTOWE SYSTEMU E-DEKLARACJI", "Wysyłka bez żadnych konsekwencji prawnych."));
    sekcje.push_back(Wiersz({{"", "Dokument wysłano do środowiska testowego systemu e-Deklaracji. " + nieJest}}));
  }
  // A receipt that is not one of this filing is printed as what it is, never as a plain
  // confirmation of filing.
  const std::string sprzecznosc = SprzecznoscStanu(uwagi.stanRekordu, &widok);
  if (upo.czytelne() && ocena.nStan != kPotwierdzona) {
    sekcje.push_back(Naglowek(ocena.nPodpis == 0 ? std::string(kUpoBezPodpisu)
                              : odmowa           ? std::string("DOKUMENTU NIE PRZYJĘTO")
                                                 : std::string("UPO NIE POTWIERDZA TEJ E-DEKLARACJI"),
                              nieJest));
    sekcje.push_back(Wiersz({{"Powód", ocena.nPodpis > 0 ? ocena.cPowod : ocena.cBladPodpisu}}));
  } else if (upo.czytelne() && ocena.nPodpis == 1) {
    // A confirmation whose signer's issuer was not judged says so at its head, as the window does.
    sekcje.push_back(Naglowek("Podpis UPO nienaruszony; " + OpisWystawcy(ocena)));
    if (!ocena.cBladPodpisu.empty()) sekcje.push_back(Wiersz({{"Wystawcy nie można teraz sprawdzić", ocena.cBladPodpisu}}));
  }
  if (!sprzecznosc.empty()) sekcje.push_back(Wiersz({{"Zapis wysyłki", sprzecznosc}}));
  if (!uwagi.innyDokument.empty()) sekcje.push_back(Wiersz({{"Dokument", uwagi.innyDokument}}));
  if (upo.czytelne()) {
    auto nipPesel = [&](const char* nip, const char* pesel) { return Trim(upo.Pole(nip) + " " + upo.Pole(pesel)); };
    sekcje.push_back(Naglowek("A. NAZWA PEŁNA PODMIOTU, KTÓREMU DORĘCZONO DOKUMENT ELEKTRONICZNY"));
    sekcje.push_back(Wiersz({{"", upo.Pole("NazwaPodmiotuPrzyjmujacego")}}));
    // A refusal registers nothing and files nothing: its words say what happened.
    // What does not confirm registers nothing either: it is said as the receipt's claim.
    sekcje.push_back(Naglowek("B. INFORMACJA O DOKUMENCIE",
                              odmowa ? "Dokument wpłynął do systemu teleinformatycznego Ministerstwa Finansów i nie został przyjęty"
                              : ocena.nStan == kPotwierdzona
                                  ? "Dokument został zarejestrowany w systemie teleinformatycznym Ministerstwa Finansów"
                                  : "Dane dokumentu według UPO, które nie potwierdza jego złożenia"));
    sekcje.push_back(Wiersz({{"Identyfikator dokumentu", upo.Pole("NumerReferencyjny")},
                             {"Dnia (data, czas)", upo.Pole("DataWplyniecia")}}));
    sekcje.push_back(Wiersz({{"Skrót złożonego dokumentu - identyczny z wartością użytą do podpisu dokumentu",
                              upo.Pole("SkrotDokumentu")}}));
    sekcje.push_back(Wiersz({{"Skrót dokumentu w postaci otrzymanej przez system (łącznie z podpisem elektronicznym)",
                              upo.Pole("SkrotZlozonejStruktury")}}));
    sekcje.push_back(Wiersz({{"Dokument zweryfikowano pod względem zgodności ze strukturą logiczną",
                              upo.Pole("NazwaStrukturyLogicznej")}}));
    sekcje.push_back(Wiersz({{"Identyfikator podatkowy podmiotu występującego jako pierwszy na dokumencie",
                              nipPesel("NIP1", "PESEL1")},
                             {"Identyfikator podatkowy podmiotu występującego jako drugi na dokumencie",
                              nipPesel("NIP2", "PESEL2")}}));
    // Filed only where the receipt confirms it; any other says where the document was sent.
    sekcje.push_back(Wiersz({{odmowa || ocena.nStan != kPotwierdzona ? "Urząd skarbowy, do którego skierowano dokument"
                                                                     : "Urząd skarbowy, do którego został złożony dokument",
                              EDeklaracja::ZdekodujKodUrzedu(upo.Pole("KodUrzedu"))}}));
    sekcje.push_back(Wiersz({{"Stempel czasu", upo.Pole("StempelCzasu")}}));
    sekcje.push_back(Wiersz({{"Data i czas wystawienia dokumentu", upo.CzasPodpisu()}}));
    // Who signed the receipt, how far the signer was judged, and when and against what the
    // receipt was judged (the verdict kept with it).
    if (!ocena.cPodpisal.empty()) {
      // (An unjudged issuer is said at the head already; the receipt keeps to its one sheet.)
      sekcje.push_back(ocena.nPodpis == 1 && ocena.nStan == kPotwierdzona
                           ? Naglowek("C. PODPIS UPO")
                           : Naglowek("C. PODPIS UPO", ocena.nPodpis == 2   ? "Podpis UPO jest prawidłowy."
                                                       : ocena.nPodpis == 1 ? "Podpis UPO nienaruszony; " + OpisWystawcy(ocena) + "."
                                                                            : std::string(kUpoBezPodpisu) + "."));
      sekcje.push_back(Wiersz({{"Właściciel certyfikatu", ocena.cPodpisal},
                               {"Wystawca certyfikatu", ocena.cWystawcaCertyfikatu}}));
      // One row, so that the receipt keeps to its one sheet.
      sekcje.push_back(Wiersz({{"Certyfikat ważny; ocena UPO",
                                "od " + ocena.cWaznyOd + " do " + ocena.cWaznyDo + ". " + OpisOceny(widok)}}));
    } else {
      sekcje.push_back(Naglowek("C. OCENA UPO"));
      sekcje.push_back(Wiersz({{"Ocena UPO", OpisOceny(widok)}}));
    }
  } else {
    // What is wrong with it, as the window says it.
    sekcje.push_back(Naglowek("Nieprawidłowa struktura UPO", nieJest));
    sekcje.push_back(Wiersz({{"Powód", ocena.nPodpis > 0 || ocena.cBladPodpisu.empty() ? ocena.cPowod : ocena.cBladPodpisu}}));
    sekcje.push_back(Wiersz({{"XML", Poczatek(Trim(cUPO), 340)}}));
  }
  const std::string wersja = upo.WersjaSchemy();

  // The height of a section: a heading's is fixed (with the rule above it when it is not the
  // page's first), a row's is that of its tallest cell, measured once.
  std::vector<double> wysokosci(sekcje.size(), -1);
  const auto wysokosc = [&](std::size_t i, bool naglowekNaStronie) {
    const Sekcja& s = sekcje[i];
    if (s.naglowek) {
      double h = naglowekNaStronie ? 10 : 0;
      for (std::size_t t = 0; t < s.teksty.size(); ++t) h += 2 * (t == 0 ? 65 : 52);
      return h;
    }
    if (wysokosci[i] < 0) {
      const double w = 2010 / static_cast<double>(s.komorki.size());
      double dol = 0;
      for (std::size_t j = 0; j < s.komorki.size(); ++j)
        dol = std::min(dol, DRUKUJUPOPOLE(ps, 90 + static_cast<double>(j) * w, 0, w, 48.75, 65, s.komorki[j].first,
                                          s.komorki[j].second, false));
      wysokosci[i] = -dol;
    }
    return wysokosci[i];
  };
  // One section drawn with its top at y; its bottom.
  const auto rysuj = [&](const Sekcja& s, double y, bool naglowekNaStronie) {
    if (s.naglowek) {
      if (naglowekNaStronie) {
        DRUKUJPROSTG(ps, {0, y}, {2100, y});
        y -= 10;
      }
      for (std::size_t t = 0; t < s.teksty.size(); ++t) {
        const double h = t == 0 ? 65 : 52;
        const double x = t == 0 ? 54 : 108;
        DRUKUJPROSTW(ps, {0, y}, {2100, y - 2 * h}, kSzary);
        DRUKUJPROSTG(ps, {0, y}, {0, y - 2 * h});
        DRUKUJPROSTG(ps, {2100, y}, {2100, y - 2 * h});
        DRUKUJPROSTG(ps, {0, y}, {2100, y});
        DRUKUJTEKST(ps, {x, y - 1.5 * h}, 2100 - x - 10, h, s.teksty[t]);
        y -= 2 * h;
      }
      return y;
    }
    const double w = 2010 / static_cast<double>(s.komorki.size());
    double dol = y;
    for (std::size_t j = 0; j < s.komorki.size(); ++j)
      dol = std::min(dol, DRUKUJUPOPOLE(ps, 90 + static_cast<double>(j) * w, y, w, 48.75, 65, s.komorki[j].first,
                                        s.komorki[j].second, true));
    DRUKUJPROSTW(ps, {0, y}, {90, dol}, kSzary);
    DRUKUJPROSTG(ps, {0, y}, {0, dol});
    for (std::size_t j = 0; j < s.komorki.size(); ++j)
      DRUKUJPROSTG(ps, {90 + static_cast<double>(j) * w, y}, {90 + static_cast<double>(j + 1) * w, dol});
    return dol;
  };
  // A row taller than a whole page: the lines of each value that fit above `dol` from y stay,
  // the rest goes on as a row of its own ("(cd.)").
  const auto podziel = [&](Sekcja& s, double y, double dol) {
    Sekcja dalej;
    const double w = 2010 / static_cast<double>(s.komorki.size());
    for (auto& [etykieta, wartosc] : s.komorki) {
      const double hEtykiety =
          etykieta.empty() ? 0 : 48.75 * static_cast<double>(PodzielNaLinie(ps, etykieta + ":", w - 20, 48.75).size());
      const auto linie = PodzielNaLinie(ps, wartosc, w - 20, 65, 2);
      const auto mieszcza = static_cast<std::size_t>(std::max(1.0, std::floor((y - dol - hEtykiety - 30) / 65)));
      std::string tu, reszta;
      for (std::size_t l = 0; l < linie.size(); ++l) {
        std::string& cel = l < mieszcza ? tu : reszta;
        if (!cel.empty()) cel += ' ';
        cel += linie[l];
      }
      dalej.komorki.emplace_back(etykieta.empty() ? std::string() : etykieta + " (cd.)", reszta);
      wartosc = tu;
    }
    return dalej;
  };
  // The lowest a section may reach: its text stays above the page's footer.
  constexpr double kDol = 100;
  // The pages are laid out first, from the sections' heights alone (every page of a job has the
  // first one's size): the end of each page's sections. A section that does not fit goes to the
  // next page; a row taller than a whole page is split.
  double PY = nowaStrona();
  const double gora = PY - 281.25;
  std::vector<std::size_t> konceStron;
  for (std::size_t i = 0; i < sekcje.size();) {
    double y = gora;
    bool naglowekNaStronie = false;
    bool cokolwiek = false;
    while (i < sekcje.size()) {
      double dol = y - wysokosc(i, naglowekNaStronie);
      // A heading stays with the row it heads.
      if (sekcje[i].naglowek && i + 1 < sekcje.size() && !sekcje[i + 1].naglowek) {
        // (A row taller than a page is split wherever it starts: it does not hold its heading back.)
        const double wiersz = wysokosc(i + 1, true);
        if (wiersz <= gora - kDol) dol -= wiersz;
      }
      if (dol < kDol) {
        if (cokolwiek) break;
        if (!sekcje[i].naglowek) {
          Sekcja dalej = podziel(sekcje[i], y, kDol);
          sekcje.insert(sekcje.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(dalej));
          wysokosci[i] = -1;
          wysokosci.insert(wysokosci.begin() + static_cast<std::ptrdiff_t>(i) + 1, -1);
        }
      }
      y -= wysokosc(i, naglowekNaStronie);
      naglowekNaStronie = naglowekNaStronie || sekcje[i].naglowek;
      cokolwiek = true;
      ++i;
    }
    konceStron.push_back(i);
  }
  // Then each page is drawn once, marked "nr/stron".
  const int stron = static_cast<int>(konceStron.size());
  std::size_t i = 0;
  for (int nr = 1; nr <= stron; ++nr) {
    if (nr > 1) PY = nowaStrona();
    DRUKUJTEKST(ps, {0, PY - 181.25}, 2100, 81.25, "Urzędowe Poświadczenie Odbioru Dokumentu Elektronicznego", 2);
    double y = PY - 281.25;
    bool naglowekNaStronie = false;
    for (; i < konceStron[static_cast<std::size_t>(nr - 1)]; ++i) {
      y = rysuj(sekcje[i], y, naglowekNaStronie);
      naglowekNaStronie = naglowekNaStronie || sekcje[i].naglowek;
    }
    DRUKUJPROSTG(ps, {0, y}, {2100, y});
    DRUKUJPROSTG(ps, {1580, 50}, {1930, 90});
    DRUKUJTEKST(ps, {1650, 45}, 90, 50, "UPO", 1);
    DRUKUJTEKST(ps, {1750, 50}, 0, 30, "(" + wersja + ")");
    DRUKUJLINIA(ps, {1820, 50}, {1820, 90});
    DRUKUJTEKST(ps, {1850, 45}, 0, 50, std::to_string(nr) + "/" + std::to_string(stron));
  }
}

bool DrukujUPOEDeklaracji(Drukarka& drukarka, const EDeklaracja& e, const std::filesystem::path& wystawcy) {
  if (!e.oWysylka) return false;
  ZadanieDrukarki zadanie(drukarka, {2110, 2960});
  try {
    if (!zadanie.Rozpocznij()) {
      NIEPOWODZENIE(kBladWydruku + "\r\n\r\n" + zadanie.blad());
      return false;
    }
    WYDRUKUPOEDEKLARACJI(
        zadanie.PrzestrzenDruku(), e.oWysylka->cUPO,
        [&] {
          if (!zadanie.NastepnaStrona()) throw std::runtime_error(zadanie.blad());
          return zadanie.DrukarkaPY();
        },
        [&] {
          OcenaWydrukuUPO o = OcenaWydrukuDla(*e.oWysylka, wystawcy);
          o.innyDokument = DokumentInnyNizZestaw(e);
          return o;
        }());
    if (!zadanie.Koniec()) throw std::runtime_error(zadanie.blad());
    return true;
  } catch (const std::exception& ex) {
    zadanie.Porzuc();
    DIAGNOSTYKA().trace("Wydruk UPO", ex.what());
    NIEPOWODZENIE(kBladWydruku);
    return false;
  }
}

bool DrukujPotwierdzenieWyslaniaEDeklaracji(Drukarka& drukarka, const EDeklaracja& e) {
  if (!e.oWysylka) return false;
  const auto& r = *e.oWysylka;
  struct Wiersz_ {
    int rodzaj;
    std::string etykieta, wartosc;
  };
  char kod[16];
  std::snprintf(kod, sizeof kod, "%3d", r.nPV_Status);
  // A record that says confirmed without its receipt is printed as what it is.
  const std::string sprzecznosc = SprzecznoscStanu(r.nStatus, nullptr);
  const int stan = sprzecznosc.empty() || !Trim(r.cUPO).empty() ? r.nStatus : kWyslana;
  std::vector<Wiersz_> wiersze = {
      {0, "Nazwa", Trim(e.cNazwa)},
      {0, "Data i czas utworzenia", DataICzas(e.dDataUtworzenia, e.cCzasUtworzenia)},
      {0, "Data i czas podpisania", DataICzas(r.dDataPodpisu, r.cCzasPodpisu)},
      {0, "Data i czas wysyłki", DataICzas(r.dDataWyslania, r.cCzasWyslania)},
      {0, "Wysłano na adres", Trim(r.cAdresBramki)},
      {0, "Status", StatusNaTekst(stan, r.nRodzajPodpisu) + (stan != r.nStatus ? ", bez UPO" : "")},
      {0, "Kod rezultatu", kod},
      {0, "Numer ref.", Trim(r.cPV_RefID)},
      {1, "Opis", stan != r.nStatus ? Zdania(sprzecznosc, OpisBezPodpisuUpo(r.cPV_Opis)) : Trim(r.cPV_Opis)},
  };
  // A document sent that is not the one the forms give now is said first, as on a receipt's page.
  if (const std::string inny = DokumentInnyNizZestaw(e); !inny.empty())
    wiersze.insert(wiersze.begin(), Wiersz_{1, "Dokument", inny});
  ZadanieDrukarki zadanie(drukarka);
  try {
    if (!zadanie.Rozpocznij()) {
      NIEPOWODZENIE(kBladWydruku + "\r\n\r\n" + zadanie.blad());
      return false;
    }
    Plotno& ps = zadanie.PrzestrzenDruku();
    std::size_t i = 0;
    int odLinii = 0;
    while (i < wiersze.size()) {
      if (!zadanie.NastepnaStrona()) throw std::runtime_error(zadanie.blad());
      const double PX = zadanie.DrukarkaPX(), PY = zadanie.DrukarkaPY();
      // The page header: the title in a box of 93.75 under the top edge.
      DRUKUJTEKST(ps, {0, PY - 93.75}, PX, 93.75, "Potwierdzenie wysłania E-Deklaracji", 2);
      double y = PY - 93.75 - 100;
      bool naStronie = false;
      while ((y > 80 || !naStronie) && i < wiersze.size()) {
        const auto& w = wiersze[i];
        DRUKUJTEKST(ps, {0, y - 77}, 620, 80, w.etykieta + ":", 0);
        if (w.rodzaj == 0) {
          DRUKUJTEKST(ps, {650, y - 75}, PX - 650, 75, w.wartosc);
          y -= 75;
          ++i;
        } else {
          y -= 75;
          const int od = odLinii;
          const int r2 = DRUKUJTEKSTCALYODLINII(ps, {10, y - 75}, PX - 20, 75, w.wartosc, od, 80);
          y -= (std::abs(r2) - od) * 75;
          if (r2 >= 0) {
            ++i;
            odLinii = 0;
          } else {
            odLinii = -r2;
            naStronie = true;
            break;
          }
        }
        naStronie = true;
      }
    }
    if (!zadanie.Koniec()) throw std::runtime_error(zadanie.blad());
    return true;
  } catch (const std::exception& ex) {
    zadanie.Porzuc();
    DIAGNOSTYKA().trace("Wydruk potwierdzenia", ex.what());
    NIEPOWODZENIE(kBladWydruku);
    return false;
  }
}

bool WydrukujPotwierdzenie(Drukarka& drukarka, const EDeklaracja& e, const std::filesystem::path& wystawcy) {
  if (!e.oWysylka) return false;
  return Trim(e.oWysylka->cUPO).empty() ? DrukujPotwierdzenieWyslaniaEDeklaracji(drukarka, e)
                                        : DrukujUPOEDeklaracji(drukarka, e, wystawcy);
}

}  // namespace qv
