// The set linked to the accounting product: creating the link and choosing the business
// return that fits the company, filling it from the accounting data, moving the link to
// another data folder, describing the set for the accounting product's list, giving a
// correction its own identifier, and the set's suggested name.
#include "forms/engine/dane/NazwyFormularzy.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/SciezkiZQ.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/Hak.h"
#include "platform/core/RokPodatkowy.h"
#include "platform/ui/Komunikaty.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

// With all three false, as when nothing could be read, ZainicjujZintegrowanyZZQ ends in its last
// branch and picks PIT36.
struct RodzajFirmy {
  bool ryczalt = false;
  bool ryczaltN = false;  // the RYCZALT_N case: RYCZALT false and RYCZALT_N true
  bool liniowy = false;
};

// zWspolnikiem decides whether the partner's own setting is read as well; with false, liniowy
// stays false whatever the partner chose. ryczalt and ryczaltN never come back both true, because
// the second is set only when the first is not.
RodzajFirmy czytajRodzaj(const std::string& katalog, int rekord, bool zWspolnikiem) {
  RodzajFirmy r;
  auto& tabele = USLUGI_ZESTAWIENIA().tabeleZQ;
  if (!tabele) return r;
  if (auto firma = tabele->CzytajFirme(katalog)) {
    r.ryczalt = firma->ryczalt;
    r.ryczaltN = !firma->ryczalt && firma->ryczaltN;
  }
  // Only the value 2 means liniowy; another value, or none for this partner, leaves it false.
  if (zWspolnikiem)
    if (auto pit5l = tabele->PIT5LWspolnika(katalog, rekord)) r.liniowy = *pit5l == 2;
  return r;
}

std::string BrakWspolnika(const std::string& imie, const std::string& nazwisko) {
  return "W danych wspólników firmy nie ma wspólnika " + imie + " " + nazwisko + ".";
}

std::string polacz(const std::vector<std::string>& t, std::string_view sep) {
  std::string w;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (i) w += sep;
    w += t[i];
  }
  return w;
}

}  // namespace

// Sets the link and the flags of the returns, but builds no forms. The link fields are written
// before the checks, so a refusal leaves them filled while no return has been chosen here.
bool FormularzZestawienie::ZainicjujZintegrowanyZZQ(const std::string& uid, const std::string& katalog,
                                                    const std::string& imie, const std::string& nazwisko,
                                                    const std::string& nip, const std::string& pesel,
                                                    RaportImportuZQ* raport) {
  Wyczysc();
  cZQUID = uid;
  cZQKatalogDanych = katalog;
  cZQWspolnikImie = imie;
  cZQWspolnikNazwisko = nazwisko;
  cZQWspolnikNIP = nip;
  cZQWspolnikPESEL = pesel;
  RaportImportuZQ wlasny;
  RaportImportuZQ& doRaportu = raport ? *raport : wlasny;
  // Gives its caller false to return, so each refusal records its reason and leaves in one
  // statement. Without a report from the caller the reason ends in the local one and only the
  // false result remains.
  const auto odmowa = [&doRaportu](std::string powod) {
    doRaportu.niepowodzenia.push_back(std::move(powod));
    return false;
  };
  // The set could never be saved where the accounting product looks for it: refused before the
  // wizard, as the save itself would refuse it.
  std::string powod;
  if (!PlikiZQ::Ustal(katalog, QV_ROK_PODATKOWY, uid, {}, &powod)) return odmowa("Nie można utworzyć zestawienia: " + powod);
  auto& import = USLUGI_ZESTAWIENIA().importZQ;
  if (!import) BrakPodlaczenia("USLUGI_ZESTAWIENIA.importZQ");
  // An empty text means the link is accepted; remarks can reach the report's uwagi even then.
  powod = import->sprawdzPowiazanie(katalog, imie, nazwisko, nip, pesel, doRaportu.uwagi);
  if (!powod.empty()) return odmowa(powod);
  const int rekord = import->znajdzWspolnika(katalog, imie, nazwisko, nip, pesel);
  if (rekord == 0) return odmowa(BrakWspolnika(imie, nazwisko));
  const RodzajFirmy r = czytajRodzaj(katalog, rekord, true);
  // The company's ryczalt outranks the partner's setting: with ryczalt true and liniowy true the
  // set gets PIT28 and no PIT36L. Each return is marked twice because AutomatycznieWypelnijDlaZQ
  // fills only those that have both the plain flag and its ZQ twin.
  if (r.ryczalt) {
    lPit28[1] = lPit28ZQ[1] = true;
  } else if (r.liniowy) {
    lPit36L[1] = lPit36LZQ[1] = true;
  } else {
    lPit36[1] = lPit36ZQ[1] = true;
  }
  // Such a company's partner files the lump sum beside the business return.
  if (r.ryczaltN) lPit28[1] = lPit28ZQ[1] = true;
  return true;
}

// Unlike ZainicjujZintegrowanyZZQ this keeps the set's contents and only rewrites the link. It
// returns true even when nothing was imported: failures are found in the report, or are told to
// the user here when the caller passed none.
bool FormularzZestawienie::AutomatycznieWypelnijDlaZQ(const std::string& uid, const std::string& katalog,
                                                      const std::string& imie, const std::string& nazwisko,
                                                      const std::string& nip, const std::string& pesel,
                                                      RaportImportuZQ* raport) {
  cZQUID = uid;
  cZQKatalogDanych = katalog;
  cZQWspolnikImie = imie;
  cZQWspolnikNazwisko = nazwisko;
  cZQWspolnikNIP = nip;
  cZQWspolnikPESEL = pesel;
  // Has to come before the imports are chosen: in a joint set it detaches PIT36L and clears its
  // flag, so the test of lPit36L[1] below then skips that import.
  UsunNiemozliweFormularze();
  RaportImportuZQ wlasny;
  RaportImportuZQ& r = raport ? *raport : wlasny;
  // The waiting window is gone before anything is told.
  [&] {
    auto& import = USLUGI_ZESTAWIENIA().importZQ;
    if (!import) BrakPodlaczenia("USLUGI_ZESTAWIENIA.importZQ");
    const int rekord = import->znajdzWspolnika(katalog, imie, nazwisko, nip, pesel);
    if (rekord == 0) {
      // The link names a partner the company does not list: the returns stay as they are, and
      // the user learns why they were not filled.
      if ((lPit28[1] && lPit28ZQ[1]) || (lPit36[1] && lPit36ZQ[1]) || (lPit36L[1] && lPit36LZQ[1]))
        r.niepowodzenia.push_back(BrakWspolnika(imie, nazwisko));
      return;
    }
    // The partner's setting is not needed here, hence false: only the company's own flag goes on
    // to the lump-sum import.
    const bool tylkoNajemPrywatny = czytajRodzaj(katalog, rekord, false).ryczaltN;
    // The window lives as long as this pointer, that is until the lambda returns. It is made after
    // the partner was found, so an unknown partner never opens it.
    std::shared_ptr<void> okno = USLUGI_ZESTAWIENIA().oknoOczekiwania("Trwa importowanie danych z programu");
    import->przygotujDlaKatalogu(cZQKatalogDanych);
    // A company that cannot be read makes each import say why, naming the table.
    import->wczytajDaneFirmy();
    // An empty powod means the import succeeded. A failure is only noted under the return's name,
    // and the imports after it still run.
    auto wynik = [&r](const char* zeznanie, const std::string& powod) {
      if (!powod.empty()) r.niepowodzenia.push_back(NazwaFormularza(zeznanie) + ": " + powod);
    };
    if (lPit28[1] && lPit28ZQ[1]) wynik("PIT28", import->importujRyczaltWg(0, cZQKatalogDanych, rekord, tylkoNajemPrywatny));
    if (lPit36[1] && lPit36ZQ[1]) wynik("PIT36", import->importujKPIRWg(0, cZQKatalogDanych, rekord, 0));
    // The same import serves PIT36 and PIT36L; only its last argument, 0 or 1, differs.
    if (lPit36L[1] && lPit36LZQ[1]) wynik("PIT36L", import->importujKPIRWg(0, cZQKatalogDanych, rekord, 1));
    // Collected after the last import, so that remarks made by any of them are included.
    for (std::string& u : import->zabierzUwagi()) r.uwagi.push_back(std::move(u));
  }();
  if (!raport) PowiedzRaportImportuZQ(wlasny);
  return true;
}

// One failure is enough to make the whole message a failure, with the remarks below it. A report
// with neither failures nor remarks shows nothing.
void FormularzZestawienie::PowiedzRaportImportuZQ(const RaportImportuZQ& raport) {
  std::string uwagi;
  for (const std::string& u : raport.uwagi) uwagi += (uwagi.empty() ? "" : "\r\n") + u;
  if (!raport.niepowodzenia.empty()) {
    std::string t = "Nie zaimportowano danych z programu księgowego.";
    // A single failure continues the opening sentence on its line; two or more each get a line of
    // their own.
    for (const std::string& n : raport.niepowodzenia) t += (raport.niepowodzenia.size() > 1 ? "\r\n" : " ") + n;
    NIEPOWODZENIE(uwagi.empty() ? t : t + "\r\n\r\n" + uwagi);
  } else if (!uwagi.empty()) {
    POWIADOMIENIE("Zaimportowano dane z programu księgowego.\r\n\r\n" + uwagi);
  }
}

FormularzZestawienie& FormularzZestawienie::UaktualnijKatalogDanychDlaZQ(const std::string& katalog) {
  if (CzyJestZQ()) cZQKatalogDanych = katalog;
  return *this;
}

bool FormularzZestawienie::CzyJestZQ() const { return !Pusty(cZQUID); }

// Replaces the number after the underscore with the next one, so "AB_4" becomes "AB_5". A set
// without a link is left alone.
FormularzZestawienie& FormularzZestawienie::NadajKolejnyZQUID() {
  if (!CzyJestZQ()) return *this;
  Liczba numer;
  if (auto p = cZQUID.find('_'); p != std::string::npos) {
    // Read before the erase, because the view looks into cZQUID itself.
    numer = WartoscLiczbowa(std::string_view(cZQUID).substr(p + 1));
    cZQUID.erase(p);
  }
  numer += Liczba(1);
  cZQUID += "_" + STRTRIM(numer);
  return *this;
}

// Rebuilds cZQOpis from nothing on each call, as sentences that each end in a full stop and a
// blank.
FormularzZestawienie& FormularzZestawienie::OkreslInformacjeZQ(std::string kod, std::string szczegoly) {
  cZQKodInformacji = std::move(kod);
  cZQInformacjaSzczegolowa = std::move(szczegoly);
  cZQOpis.clear();
  const int osob = sklada_ == 1 ? 1 : 2;

  // pozycjaCelu is the field of the form whose value 2 marks the return as a correction; it
  // differs between forms, so it is kept beside the code.
  struct Zeznanie {
    NaOsobe<bool> FormularzZestawienie::*flaga;
    const char* kod;
    int pozycjaCelu;
  };
  static const Zeznanie k36{&FormularzZestawienie::lPit36, "PIT36", 10};
  static const Zeznanie k37{&FormularzZestawienie::lPit37, "PIT37", 7};
  static const Zeznanie kInne[] = {{&FormularzZestawienie::lPit28, "PIT28", 6},
                                   {&FormularzZestawienie::lPit36L, "PIT36L", 6},
                                   {&FormularzZestawienie::lPit38, "PIT38", 6},
                                   {&FormularzZestawienie::lPit39, "PIT39", 6}};
  // A return whose flag is set but whose form is not found is still listed, without the correction
  // mark.
  auto etykieta = [&](const Zeznanie& z, int kto) {
    std::string e = NazwaFormularza(z.kod);
    if (FormularzDane* fd = ZnajdzFormularz(kto, std::string(z.kod)); fd && fd->W(z.pozycjaCelu) == Liczba(2))
      e += " (korekta)";
    return e;
  };
  auto dodaj = [&](std::vector<std::string>& lista, const Zeznanie& z, int kto) {
    if ((this->*z.flaga)[kto]) lista.push_back(etykieta(z, kto));
  };

  if (sklada_ == 2) {
    std::vector<std::string> wspolne;
    dodaj(wspolne, k36, 1);
    dodaj(wspolne, k37, 1);
    if (!wspolne.empty()) cZQOpis += "Wspólnie z małżonkiem " + polacz(wspolne, ", ") + ". ";
  }
  for (int kto = 1; kto <= 2; ++kto) {
    std::vector<std::string> lista;
    // In a joint set PIT36 and PIT37 were already named in the shared sentence above, so they are
    // not repeated per person.
    if (sklada_ != 2) {
      dodaj(lista, k36, kto);
      dodaj(lista, k37, kto);
    }
    if (kto <= osob)
      for (const Zeznanie& z : kInne) dodaj(lista, z, kto);
    if (lista.empty()) continue;
    if (sklada_ == 1)
      cZQOpis += polacz(lista, ", ") + ". ";
    else
      cZQOpis += std::string(kto == 1 ? "Indywidualnie " : "Małżonek ") + polacz(lista, ", ") + ". ";
  }

  // Without this test an empty list would pass as fully confirmed, since both flags start true and
  // only an element can clear them.
  if (!aEDeklaracje.empty()) {
    bool wszystkieWyslane = true, wszystkiePotwierdzone = true;
    for (const auto& e : aEDeklaracje) {
      // A declaration without a dispatch record counts as not sent. With two confirmed and one
      // merely sent, the text says sent; one unsent makes it say still to be sent.
      const WysylkaEDeklaracji* w = e->oWysylka();
      if (!w || !w->CzyWyslana()) wszystkieWyslane = false;
      if (!w || !w->CzyWyslanaIPotwierdzona()) wszystkiePotwierdzone = false;
    }
    const bool jedna = aEDeklaracje.size() == 1;
    if (wszystkiePotwierdzone)
      cZQOpis += jedna ? "Z wysłaną i potwierdzoną e-deklaracją. " : "Z wysłanymi i potwierdzonymi e-deklaracjami. ";
    else if (wszystkieWyslane)
      cZQOpis += jedna ? "Z wysłaną e-deklaracją. " : "Z wysłanymi e-deklaracjami. ";
    else
      cZQOpis += jedna ? "Z e-deklaracją do wysyłki. " : "Z e-deklaracjami do wysyłki. ";
  }
  // Drops the blank left by the last sentence.
  cZQOpis = std::string(Obetnij(cZQOpis));
  cZQInformacjaSzczegolowa = std::string(Obetnij(cZQInformacjaSzczegolowa));
  return *this;
}

std::string FormularzZestawienie::SugerowanaNazwa() const {
  // The names the persons have, one blank between them: a spouse or a name not typed yet
  // leaves no run of blanks in the title or the file proposed.
  std::string nazwa;
  const auto dodaj = [&nazwa](std::string_view czesc) {
    czesc = Obetnij(czesc);
    if (!czesc.empty()) nazwa += (nazwa.empty() ? "" : " ") + std::string(czesc);
  };
  // For each person the surname comes before the first name; the second person is asked for
  // whenever sklada_ is not 1.
  for (int osoba = 1; osoba <= (sklada_ == 1 ? 1 : 2); ++osoba) {
    dodaj(DaneOsobowe(osoba, DanaOsoby::Nazwisko));
    dodaj(DaneOsobowe(osoba, DanaOsoby::Imie));
  }
  // QV_ROK_PODATKOWY has to stay a string literal, because it is joined to the text by standing
  // next to it.
  if (nazwa.empty()) return "Zestawienie roczne " QV_ROK_PODATKOWY;
  return nazwa + " " QV_ROK_PODATKOWY;
}

}  // namespace qv
