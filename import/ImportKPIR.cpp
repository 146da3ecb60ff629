#include "import/ImportKPIR.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>

#include "forms/engine/dane/WyswietlanieLiczb.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/NazwyFormularzy.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/UslugiZestawienia.h"
#include "import/DaneWspolnika.h"
#include "import/WspolnicyZQ.h"
#include "import/PolaTabeli.h"
#include "import/SprawdzenieTabel.h"
#include "lib/accounting/DurazodKsiegowe.h"
#include "lib/basics/OsobaWspolpracujaca.h"
#include "lib/setfile/PlikZestawu.h"
#include "platform/core/Tekst.h"
#include "platform/tables/KontekstDanych.h"
#include "platform/tables/ObszaryRobocze.h"
#include "platform/tables/TabelaDBF.h"

namespace qv::import {

namespace {

namespace fs = std::filesystem;
using vivevodo::DurazodKsiegowe;

const char* kBladKsiegi = "Błąd otwierania pliku z danymi księgowymi.";
const char* kNicNieZaimportowano = " Nie zaimportowano żadnych danych.";

bool LogicznePolaBiezacego(const char* nazwa) { return ISFIELDVAR(nazwa) && POLE(nazwa).value_or(Wartosc()).jakoLogiczna(); }

// What the import reads of the partner's record, and of the persons cooperating with it.
struct Wspolnik {
  std::array<Liczba, 12> udzial{};
  std::array<std::string, 12> zmiana{};
  std::string pesel;
  bool ulgaPowrot = false, ulgaRodzina = false, ulgaSenior = false;
  int okresZaliczek = 0;  // 0 monthly, 1 quarterly, 2 every six months; another: none
  bool funduszPracyWKoszty = false;
  bool zdrowotneWKoszty = false;
  Liczba zaliczkaUproszczona;
  std::array<Liczba, 12> spoleczne{}, zdrowotne{}, funduszPracy{};
  Liczba spoleczneWKoszty;
  bool jedynyWlasciciel = false;
};

Wspolnik CzytajWspolnika(TabelaDBF& t, int rekord, const DaneFirmyZQ& firma) {
  Wspolnik w;
  bool wszystkieSto = true;
  for (int m = 1; m <= 12; ++m) {
    w.udzial[m - 1] = LiczbaPola(t, rekord, "UDZIAL" + DwieCyfry(m));
    w.zmiana[m - 1] = TekstPola(t, rekord, "ZMIANA" + DwieCyfry(m));
    wszystkieSto = wszystkieSto && w.udzial[m - 1] == Liczba(100);
    w.spoleczne[m - 1] = LiczbaPola(t, rekord, "ZUS_SP" + DwieCyfry(m));
    w.zdrowotne[m - 1] = LiczbaPola(t, rekord, "ZUS_ZD" + DwieCyfry(m));
    w.funduszPracy[m - 1] = LiczbaPola(t, rekord, "ZUS_FP" + DwieCyfry(m));
    w.spoleczneWKoszty += LiczbaPola(t, rekord, "ZUS_KS" + DwieCyfry(m));
  }
  w.pesel = TekstPola(t, rekord, "PESEL");
  w.ulgaPowrot = LogicznePola(t, rekord, "ULGA_POW");
  w.ulgaRodzina = LogicznePola(t, rekord, "ULGA_R4P");
  w.ulgaSenior = LogicznePola(t, rekord, "ULGA_PEME");
  w.okresZaliczek = static_cast<int>(LiczbaPola(t, rekord, "POD_OKRES").naInt64());
  w.funduszPracyWKoszty = LogicznePola(t, rekord, "FP_PIT");
  w.zdrowotneWKoszty = LogicznePola(t, rekord, "ZDRO_PIT");
  w.zaliczkaUproszczona = LiczbaPola(t, rekord, "ZAL_UPR");
  // The persons cooperating with the partner: their deductible contributions are the
  // partner's. They are no partners of the firm and do not count as such.
  int wspolnikow = 0;
  for (int r = 1; r <= t.liczbaRekordow(); ++r) {
    if (t.usuniety(r)) continue;
    const std::string kod = TekstPola(t, r, "KOD_T_UB");
    if (!vivevodo::OsobaWspolpracujaca::toOsobaWspolpracujaca(kod)) {
      ++wspolnikow;
      continue;
    }
    if (r == rekord || !vivevodo::OsobaWspolpracujaca::doliczDo(w.pesel, TekstPola(t, r, "WSP_PESEL"))) continue;
    for (int m = 1; m <= 12; ++m) {
      w.spoleczne[m - 1] += LiczbaPola(t, r, "ZUS_SP" + DwieCyfry(m));
      w.zdrowotne[m - 1] += LiczbaPola(t, r, "ZUS_ZD" + DwieCyfry(m));
    }
  }
  w.jedynyWlasciciel = wszystkieSto || (wspolnikow == 1 && firma.formaPrawnaZnormalizowana != "P");
  return w;
}

// Per month, amounts keyed by the share they fell under (exact equality), in order of arrival.
struct Udzialowe {
  Liczba udzial, przychodCaly, kosztCaly, przychod, koszt;
};
using Miesiace = std::array<std::vector<Udzialowe>, 12>;

void Dodaj(Miesiace& l, int m, const Liczba& udzial, const Liczba& pc, const Liczba& kc, const Liczba& p, const Liczba& k) {
  auto& v = l[m - 1];
  for (auto& u : v)
    if (u.udzial == udzial) {
      u.przychodCaly += pc;
      u.kosztCaly += kc;
      u.przychod += p;
      u.koszt += k;
      return;
    }
  v.push_back({udzial, pc, kc, p, k});
}

// What the book gives for the partner: the amounts by month and share, and the year's totals.
struct Ksiega {
  Miesiace wspolne, wlasne;   // the entries' whole amounts, in przychodCaly and kosztCaly
  Miesiace zleDlugi;          // przychodCaly the increasing, kosztCaly the decreasing amount
  Liczba przychodZawieszony, kosztZawieszony, przychodZbycia, kosztZbycia;
};

Liczba WartoscKolumn(std::initializer_list<int> kolumny) {
  Liczba s;
  for (int k : kolumny) s += DurazodKsiegowe::wartoscKsiegowa({.kolumna = k});
  return s;
}

// The booking month of the current book record when it falls into the tax year, else 0.
int MiesiacRoku() {
  const int m = DurazodKsiegowe::miesiacKsiegowania();
  return DurazodKsiegowe::rokKsiegowania() == kRokImportu && m >= 1 && m <= 12 ? m : 0;
}

bool CzytajKsiege(const fs::path& rok, const Wspolnik& w, const DaneFirmyZQ& firma, Ksiega& k) {
  if (OTWORZZBIOR((rok / "PKPIR").string()) < 0) return false;
  for (DBGOTOP(); !DBEOF(); DBSKIP()) {
    const int m = MiesiacRoku();
    if (m == 0) continue;
    const std::string pesel = ISFIELDVAR("PESEL") ? std::string(Obetnij(POLE("PESEL").value_or(Wartosc()).jakoTekst())) : "";
    const bool calejFirmy = pesel.empty();
    const bool wlasny = !calejFirmy && pesel == w.pesel;
    const Liczba przychod = WartoscKolumn({7, 8});
    const Liczba koszt = WartoscKolumn({10, 11, 12, 13, 14});
    const Liczba udzial = udzialNaDzien(DurazodKsiegowe::dataKsiegowania(), w.zmiana[m - 1], w.udzial[m - 1]);
    if (calejFirmy) Dodaj(k.wspolne, m, udzial, przychod, koszt, {}, {});
    if (wlasny) Dodaj(k.wlasne, m, udzial, przychod, koszt, {}, {});
    if (LogicznePolaBiezacego("N_ZDROW") && !LogicznePolaBiezacego("ZLY_DLUG")) k.przychodZbycia += przychod;
    if (firma.zawieszona[m - 1]) {
      if (calejFirmy) {
        k.przychodZawieszony += obliczKwoteWedlugUdzialu(przychod, udzial);
        k.kosztZawieszony += obliczKwoteWedlugUdzialu(koszt, udzial);
      } else if (wlasny) {
        k.przychodZawieszony += przychod;
        k.kosztZawieszony += koszt;
      }
    }
    if (DurazodKsiegowe::ulgaNaZleDlugi())
      Dodaj(k.zleDlugi, m, udzial, DurazodKsiegowe::wartoscZobowiazanIWierzytelnosciZwiekszajacychPodstawe(),
            DurazodKsiegowe::wartoscZobowiazanIWierzytelnosciZmniejszajacychPodstawe(), {}, {});
  }
  ZAMKNIJZBIOR();
  k.przychodZawieszony = ZAOKRAGLIJ(k.przychodZawieszony, 2);
  k.kosztZawieszony = ZAOKRAGLIJ(k.kosztZawieszony, 2);
  // The costs of the paid disposal of assets: the sales documents "LT" of the register.
  if (OTWORZZBIOR((rok / "DOKUMENT").string()) >= 0) {
    for (DBGOTOP(); !DBEOF(); DBSKIP())
      if (ISFIELDVAR("DOKUMENT") && Obetnij(POLE("DOKUMENT").value_or(Wartosc()).jakoTekst()) == "LT" &&
          LogicznePolaBiezacego("SPRZEDAZ"))
        k.kosztZbycia += POLE("WARTOSC").value_or(Wartosc()).jakoLiczba();
    ZAMKNIJZBIOR();
  }
  return true;
}

// The advances of the simplified-advance file: the partner's block of 3600 elements, twelve
// months of 300, the month's advance the 24th. A file that is missing, damaged or too short
// gives what could be read.
void CzytajZaliczkiZPliku(const fs::path& plik, int rekord, const std::vector<int>& miesiace, std::array<Liczba, 12>& z) {
  std::error_code ec;
  if (!fs::is_regular_file(plik, ec)) return;
  std::ifstream f(plik, std::ios::binary);
  const std::string bajty((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  const auto wartosc = vivevodo::PlikZestawu::dekoduj(bajty);
  if (!wartosc || !wartosc->jestTablica()) return;
  const auto& e = wartosc->elementy();
  for (int m : miesiace) {
    const long long i = (rekord - 1) * 3600LL + (m - 1) * 300LL + 24;
    if (i < 1 || i > static_cast<long long>(e.size())) return;
    const Wartosc& v = e[static_cast<std::size_t>(i - 1)];
    z[m - 1] = v.jestLiczba() ? v.liczba() : WartoscLiczbowa(v.jakoTekst());
  }
}

std::array<Liczba, 12> Zaliczki(const fs::path& rok, int rekord, int pit, const Wspolnik& w, const DaneFirmyZQ& firma) {
  std::array<Liczba, 12> z{};
  std::vector<int> miesiace;
  switch (w.okresZaliczek) {
    case 0: miesiace = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}; break;
    case 1: miesiace = {3, 6, 9, 12}; break;
    case 2: miesiace = {6, 12}; break;
    default: break;
  }
  CzytajZaliczkiZPliku(rok / (pit == 1 ? "Pit5L_Prosty.dat" : "Pit5_Prosty.dat"), rekord, miesiace, z);
  if (w.zaliczkaUproszczona.zero()) return z;
  // The fixed simplified advance for every month of the period the business was not suspended.
  const int dlugosc = w.okresZaliczek == 0 ? 1 : w.okresZaliczek == 1 ? 3 : 6;
  for (int m : miesiace) {
    z[m - 1] = Liczba();
    for (int k = m - dlugosc + 1; k <= m; ++k)
      if (!firma.zawieszona[k - 1]) z[m - 1] += w.zaliczkaUproszczona;
  }
  return z;
}

// The monthly advances table: the first and the fourth amount of each month's row.
struct SerieZaliczek {
  int a1, a7, b1, b7;
};
int PozycjaMiesiaca(int m, int od1, int od7) { return m <= 6 ? od1 + m - 1 : od7 + m - 7; }

}  // namespace

std::optional<std::string> importujKPIRWg(FormularzZestawienie& z, const DaneFirmyZQ& firma, const ImportKPIR& a,
                                          WynikImportuKPIR* wynik) {
  const std::string trybZaliczek = a.trybZaliczek.value_or(kNadpisz);
  const std::string trybSkladek = a.trybSkladek.value_or(kNadpisz);
  const fs::path katalog(a.katalog);
  KontekstDanych kontekst;
  kontekst.katalogKorzenia = katalog;
  const fs::path rok = kontekst.katalogRoku(kRokImportu);
  const int osoba = a.kto + 1;
  if (osoba != 1 && osoba != 2) return "Nieznana osoba, dla której mają być importowane dane." + std::string(kNicNieZaimportowano);
  const bool wspolnie = z.nSklada() == 2;

  // Everything that can fail is read before the set is touched, so a failed import leaves it
  // as it was and says why.
  FormularzDane* zeznanie = a.pit == 1 ? z.ZnajdzFormularz(osoba, std::string("PIT36L"))
                                       : z.ZnajdzFormularz(wspolnie ? 1 : osoba, std::string("PIT36"));
  if (!zeznanie)
    return "W zestawieniu nie ma zeznania " + NazwaFormularza(a.pit == 1 ? "PIT36L" : "PIT36") + " tej osoby." +
           kNicNieZaimportowano;
  std::string bladWspolnikow;
  std::unique_ptr<TabelaDBF> tw = OtworzWspolnikow(kontekst, rok, bladWspolnikow);
  if (!tw) return bladWspolnikow + kNicNieZaimportowano;
  const int rekord = a.rekordWspolnika;
  if (rekord < 1 || rekord > tw->liczbaRekordow() || tw->usuniety(rekord))
    return "W danych wspólników nie ma wybranego wspólnika." + std::string(kNicNieZaimportowano);
  if (auto b = UszkodzenieWspolnikow(*tw, rekord)) return *b + kNicNieZaimportowano;
  for (const char* nazwa : {"PKPIR", "DOKUMENT", "INWENT"})
    if (auto plik = kontekst.znajdzTabele((rok / nazwa).string()))
      if (auto b = UszkodzenieTabeli(*plik)) return *b + kNicNieZaimportowano;
  // What the company's files lack reads as 0: the user is told what was not found.
  std::vector<std::string> braki;
  if (trybSkladek != kPomin) braki = BrakSkladek(*tw);
  if (auto plik = kontekst.znajdzTabele((rok / "PKPIR").string()))
    for (auto& u : BrakZlychDlugow(*plik)) braki.push_back(std::move(u));
  for (auto& u : UwagiONumerachWspolnika(*tw, rekord)) braki.push_back(std::move(u));
  const Wspolnik w = CzytajWspolnika(*tw, rekord, firma);

  Ksiega k;
  const bool ksiega = CzytajKsiege(rok, w, firma, k);
  ZAMKNIJWSZYSTKIE();
  if (!ksiega) return std::string(kBladKsiegi) + kNicNieZaimportowano;
  std::array<Liczba, 12> zaliczki = Zaliczki(rok, rekord, a.pit, w, firma);

  // The amounts by month and share: the firm's entries split by the share, the partner's own
  // entries in full, the stock-taking changes (a rise lowers the costs) and the Labour Fund.
  Miesiace l;
  for (int m = 1; m <= 12; ++m) {
    for (const auto& g : k.wspolne[m - 1])
      Dodaj(l, m, g.udzial, g.przychodCaly, g.kosztCaly, obliczKwoteWedlugUdzialu(g.przychodCaly, g.udzial),
            obliczKwoteWedlugUdzialu(g.kosztCaly, g.udzial));
    for (const auto& g : k.wlasne[m - 1]) Dodaj(l, m, g.udzial, {}, {}, g.przychodCaly, g.kosztCaly);
  }
  const auto inwentaryzacja = przygotujInwentaryzacjaMiesiacDzien(rok / "INWENT", kRokImportu);
  ZAMKNIJWSZYSTKIE();
  const std::vector<std::string> zmiany(w.zmiana.begin(), w.zmiana.end());
  const std::vector<Liczba> udzialy(w.udzial.begin(), w.udzial.end());
  for (const auto& e : inwentaryzcjeWedlugUdzialow(kRokImportu, inwentaryzacja, zmiany, udzialy))
    Dodaj(l, e.miesiac, e.udzial, {}, -e.kwota, {}, -obliczKwoteWedlugUdzialu(e.kwota, e.udzial));
  if (w.funduszPracyWKoszty)
    for (int m = 1; m <= 12; ++m)
      Dodaj(l, m, udzialNaDzien(Data::utworz(kRokImportu, m, 20), w.zmiana[m - 1], w.udzial[m - 1]), {}, {}, {},
            w.funduszPracy[m - 1]);

  std::vector<Liczba> grupy;
  for (const auto& miesiac : l)
    for (const auto& u : miesiac)
      if (!u.udzial.zero() && std::find(grupy.begin(), grupy.end(), u.udzial) == grupy.end()) grupy.push_back(u.udzial);
  // A firm without any entry still has the partner's business to report its contributions
  // for: one group of the partner's share, with nothing booked.
  if (grupy.empty()) {
    Liczba udzial(100);
    for (const Liczba& u : w.udzial)
      if (!u.zero()) {
        udzial = u;
        break;
      }
    grupy.push_back(udzial);
  }

  // The contributions and advances of the whole year; the health contributions counted as
  // costs go to the group of the month's start share, else to the first group.
  Liczba spoleczne, zdrowotne, zaliczkiRazem;
  std::vector<Liczba> zdrowotneWKosztach(grupy.size());
  for (int m = 1; m <= 12; ++m) {
    spoleczne += w.spoleczne[m - 1];
    zaliczkiRazem += zaliczki[m - 1];
    if (!w.zdrowotneWKoszty) {
      zdrowotne += w.zdrowotne[m - 1];
      continue;
    }
    std::size_t g = 0;
    while (g < grupy.size() && grupy[g] != w.udzial[m - 1]) ++g;
    zdrowotneWKosztach[g < grupy.size() ? g : 0] += w.zdrowotne[m - 1];
  }

  if (a.tylkoSprawdz) {
    if (wynik) wynik->uwagi.insert(wynik->uwagi.end(), braki.begin(), braki.end());
    return std::nullopt;
  }

  // ---- from here on the set is written.
  if (std::optional<std::string> u = WpiszDaneWspolnika(z, osoba, *tw, rekord)) braki.push_back(*u);
  tw.reset();

  const std::string kodZeznania = a.pit == 1 ? "PIT36L" : "PIT36";
  int& liczbaKopii = a.pit == 1 ? z.nPit36LPitB[osoba] : z.nPit36PitB[osoba];
  auto kopia = [&](int nr) { return z.ZnajdzFormularz(osoba, std::string("PITB"), nr, kodZeznania); };
  auto dodajKopie = [&] {
    z.DodajFormularz(osoba, "PITB", kodZeznania);
    USLUGI_ZESTAWIENIA().odswiezDrzewo();
    return liczbaKopii;
  };
  const int q = a.pit == 0 && wspolnie ? a.kto : 0;

  // The reliefs: one limit of the person for this run, less what the return already holds
  // exempt beyond what this import itself wrote there before, never raised again. Unless the
  // book amounts are added to what was entered, a relief position the import fills is its own
  // and is worked out afresh, so that a repeated import changes nothing.
  struct Ulga {
    bool uzyta;
    int pozycja;
    Liczba juz, wzieta;
  };
  std::vector<Ulga> ulgi;
  std::vector<std::pair<int, Liczba>> zastapioneUlgi;
  const bool ktorakolwiek = w.ulgaPowrot || w.ulgaRodzina || w.ulgaSenior;
  if (a.pit == 1) {
    ulgi = {{w.ulgaPowrot, 23, {}, {}}, {w.ulgaRodzina, 25, {}, {}}, {w.ulgaSenior, 27, {}, {}}};
  } else {
    ulgi = {{ktorakolwiek, 75 + q, {}, {}}};
  }
  Liczba limit = Liczba::zMantysy(Liczba::Mantysa{kLimitZwolnien} * 100, 2);
  // The same reliefs exempt the person's pay, commissions, internships and maternity benefit in
  // PIT-36 too, under the one limit of the person.
  if (a.pit == 0)
    for (int p : {67, 69, 71, 73}) limit -= max(Liczba(), zeznanie->W(p + q));
  for (auto& u : ulgi) {
    const bool wlasna = u.uzyta && trybZaliczek != kDodaj;
    // As entered, not as the return caps it: an amount above the limit is what is brought down.
    u.juz = wlasna ? Liczba() : max(Liczba(), zeznanie->WNOgr(u.pozycja));
    limit -= u.juz;
    // Replacing the position is what the mode asks for; an amount the user put there is not
    // dropped without telling.
    if (wlasna && !zeznanie->WNOgr(u.pozycja).zero())
      zastapioneUlgi.push_back({u.pozycja, zeznanie->WNOgr(u.pozycja)});
  }
  // An amount already exempt in this import's positions beyond the limit is brought down to it;
  // what it gives back is taxed as the business's revenue.
  Liczba oddane;
  for (auto& u : ulgi) {
    if (!u.uzyta || limit >= Liczba()) continue;
    const Liczba obnizka = min(u.juz, -limit);
    u.wzieta -= obnizka;
    limit += obnizka;
    oddane += obnizka;
  }
  limit = max(Liczba(), limit);

  Liczba przychodRazem, kosztRazem, zwiekszajace, zmniejszajace;
  int nr = 0;
  for (std::size_t g = 0; g < grupy.size(); ++g) {
    const Liczba& s = grupy[g];
    Liczba R, K, RC, KC;
    for (const auto& miesiac : l)
      for (const auto& u : miesiac)
        if (u.udzial == s) {
          R += u.przychod;
          K += u.koszt;
          RC += u.przychodCaly;
          KC += u.kosztCaly;
        }
    K += zdrowotneWKosztach[g];
    if (g == 0) R += oddane;
    R = ZAOKRAGLIJ(R, 2);
    K = ZAOKRAGLIJ(K, 2);
    RC = ZAOKRAGLIJ(RC, 2);
    KC = ZAOKRAGLIJ(KC, 2);
    for (auto& u : ulgi) {
      if (!u.uzyta) continue;
      const Liczba wziete = max(Liczba(), min(limit, R));
      u.wzieta += wziete;
      R -= wziete;
      limit -= wziete;
    }

    FormularzDane* b = nullptr;
    int wiersz = 1;
    if (w.jedynyWlasciciel) {
      nr = liczbaKopii > 0 ? liczbaKopii : dodajKopie();
      b = kopia(nr);
      przychodRazem += R;
      kosztRazem += K;
    } else {
      const std::string udzialTekst = STRTRIM(s, std::nullopt, 6);
      for (int j = 1; j <= liczbaKopii && !b; ++j) {
        FormularzDane* c = kopia(j);
        if (!c) continue;
        for (int r = 1; r <= 2 && !b; ++r) {
          const std::string n(Obetnij(c->Pole(11, r))), u(Obetnij(c->Pole(12, r))), t(Obetnij(c->Pole(13, r)));
          if ((n.empty() && u.empty() && t.empty()) || (n == firma.nazwaPelna && u == udzialTekst && t == firma.nip)) {
            b = c;
            nr = j;
            wiersz = r;
          }
        }
      }
      if (!b) {
        nr = dodajKopie();
        b = kopia(nr);
      }
      if (!b) continue;
      b->TSub(11, wiersz, firma.nazwaPelna);
      b->TSub(12, wiersz, udzialTekst);
      b->TSub(13, wiersz, firma.nip);
      b->PSub(14, wiersz, RC);
      b->PSub(15, wiersz, R);
      b->PSub(16, wiersz, KC);
      b->PSub(17, wiersz, K);
    }
    if (!b) continue;
    b->P(34, k.przychodZawieszony);
    b->P(35, k.kosztZawieszony);
    b->P(36, k.przychodZbycia);
    b->P(37, k.kosztZbycia);
    b->P(38, w.spoleczneWKoszty);
  }
  // Every share group's part of the bad debts together.
  for (const auto& miesiac : k.zleDlugi)
    for (const auto& u : miesiac) {
      zwiekszajace += obliczKwoteWedlugUdzialu(u.przychodCaly, u.udzial);
      zmniejszajace += obliczKwoteWedlugUdzialu(u.kosztCaly, u.udzial);
    }
  zwiekszajace = ZAOKRAGLIJ(zwiekszajace, 2);
  zmniejszajace = ZAOKRAGLIJ(zmniejszajace, 2);
  if (w.jedynyWlasciciel && nr > 0)
    if (FormularzDane* b = kopia(nr)) {
      WpiszWgTrybu(*b, 7, przychodRazem, trybZaliczek);
      WpiszWgTrybu(*b, 8, kosztRazem, trybZaliczek);
    }
  if (wynik) {
    wynik->nrZalacznika = nr;
    for (auto& u : braki) wynik->uwagi.push_back(std::move(u));
  }

  for (const auto& u : ulgi)
    if (u.uzyta) zeznanie->P(u.pozycja, u.juz + u.wzieta);
  if (wynik)
    for (const auto& [pozycja, bylo] : zastapioneUlgi)
      if (zeznanie->WNOgr(pozycja) != bylo)
        wynik->uwagi.push_back("Kwota przychodu zwolnionego w poz. " + std::to_string(pozycja) + " (" + KwotaDoOdczytu(bylo) +
                               " zł) została zastąpiona kwotą z księgi: " + KwotaDoOdczytu(zeznanie->WNOgr(pozycja)) + " zł.");
  const int okres = w.okresZaliczek;
  const bool uproszczone = !w.zaliczkaUproszczona.zero();
  if (a.pit == 1) {
    zeznanie->P(68, zwiekszajace);
    zeznanie->P(69, zmniejszajace);
    zeznanie->P(17, Liczba(okres == 1 ? 1 : 0));
    zeznanie->P(18, Liczba(uproszczone ? 1 : 0));
    WpiszWgTrybu(*zeznanie, 40, spoleczne, trybSkladek);
    WpiszWgTrybu(*zeznanie, 41, zdrowotne, trybSkladek);
    WpiszWgTrybu(*zeznanie, 32, zaliczkiRazem, trybZaliczek);
  } else {
    zeznanie->P(282 + q, zwiekszajace);
    zeznanie->P(284 + q, zmniejszajace);
    // The relief marks follow what the return now holds exempt, the first import included.
    if (ktorakolwiek && !zeznanie->W(75 + q).zero()) {
      if (w.ulgaPowrot) zeznanie->P(61 + q, Liczba(1));
      if (w.ulgaRodzina) zeznanie->P(63 + q, Liczba(1));
      if (w.ulgaSenior) zeznanie->P(65 + q, Liczba(1));
    }
    zeznanie->P(52 + q, Liczba(okres == 1 ? 1 : 0));
    zeznanie->P(54 + q, Liczba(uproszczone ? 1 : 0));
    WpiszWgTrybu(*zeznanie, 208 + q, spoleczne, trybSkladek, 4);
    WpiszWgTrybu(*zeznanie, 91 + 62 * q, zaliczkiRazem, trybZaliczek);
  }
  const SerieZaliczek serie = a.pit == 1 ? SerieZaliczek{85, 109, 103, 130}
                              : q == 0   ? SerieZaliczek{310, 334, 328, 355}
                                         : SerieZaliczek{362, 386, 380, 407};
  for (int m = 1; m <= 12; ++m) {
    WpiszWgTrybu(*zeznanie, PozycjaMiesiaca(m, serie.a1, serie.a7), zaliczki[m - 1], trybZaliczek);
    WpiszWgTrybu(*zeznanie, PozycjaMiesiaca(m, serie.b1, serie.b7), zaliczki[m - 1], trybZaliczek);
  }
  if (a.pit == 0 && !wspolnie) WpiszWgTrybu(*zeznanie, 419, zaliczkiRazem, trybZaliczek);
  return std::nullopt;
}

}  // namespace qv::import
