// The forms of the set: building them from the composition, finding them by their four
// identifying fields, and attaching and detaching single forms with their flags and counters.
#include <algorithm>

#include "forms/engine/dane/NazwyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/dane/ZeznanieZalacznika.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/OfertyModulow.h"

namespace qv {

namespace {

template <class T>
bool pasuje(const std::optional<T>& argument, const std::optional<T>& wlasne) {
  return !argument || !wlasne || *argument == *wlasne;
}

bool pasuje(const FormularzDane& fd, const std::optional<int>& sklada, const std::optional<std::string>& kod,
            const std::optional<int>& nr, const std::optional<std::string>& doFormularza) {
  return pasuje(sklada, fd.nSklada) && (!kod || *kod == fd.cFormularz) && pasuje(nr, fd.nZalacznikNr) &&
         pasuje(doFormularza, fd.cZalacznikDo);
}

}  // namespace

std::vector<FormularzZestawienie::PlanowanyFormularz> FormularzZestawienie::PlanFormularzy() const {
  std::vector<PlanowanyFormularz> plan;
  const std::vector<int> osobyA = sklada_ == 3 ? std::vector<int>{1, 2} : std::vector<int>{1};
  const std::vector<int> osobyB = sklada_ == 1 ? std::vector<int>{1} : std::vector<int>{1, 2};

  const auto jeden = [&plan](int i, const char* kod, const char* doFormularza = "") {
    plan.push_back({i, kod, std::nullopt, doFormularza});
  };
  const auto kopie = [&plan](int i, int licznik, const char* kod, const char* doFormularza) {
    for (int n = 1; n <= licznik; ++n) plan.push_back({i, kod, n, doFormularza});
  };

  if (lPit2K) jeden(1, "PIT2K");
  if (lPitD) jeden(1, "PITD");

  for (int i : osobyA) {
    if (lPit36[i]) jeden(i, "PIT36");
    if (lPit37[i]) jeden(i, "PIT37");
    kopie(i, nPit28PitO[i], "PITO", "PIT28");
    kopie(i, nPit36PitO[i], "PITO", "PIT36");
    kopie(i, nPit36LPitO[i], "PITO", "PIT36L");
    kopie(i, nPit37PitO[i], "PITO", "PIT37");
    if (lPit36OrdZU[i]) jeden(i, "ORDZU", "PIT36");
    if (lPit37OrdZU[i]) jeden(i, "ORDZU", "PIT37");
  }
  // In a joint set PIT-28 and PIT-36L stay each spouse's own return, and so do their PIT/O
  // copies: the spouse's ones are built like the others, so that a saved set gives them
  // back with their data.
  if (sklada_ == 2) {
    kopie(2, nPit28PitO[2], "PITO", "PIT28");
    kopie(2, nPit36LPitO[2], "PITO", "PIT36L");
  }

  for (int i : osobyB) {
    if (lPit28[i]) jeden(i, "PIT28");
    kopie(i, nPit28Pit28B[i], "PIT28B", "");
    if (lPit36L[i]) jeden(i, "PIT36L");
    if (lPit38[i]) jeden(i, "PIT38");
    if (lPit39[i]) jeden(i, "PIT39");
    kopie(i, nPit36LPitB[i], "PITB", "PIT36L");
    kopie(i, nPit36PitB[i], "PITB", "PIT36");
    kopie(i, nPit36LPitBR[i], "PITBR", "PIT36L");
    kopie(i, nPit36PitBR[i], "PITBR", "PIT36");
    if (lPit36PitIP[i]) jeden(i, "PITIP", "PIT36");
    if (lPit36LPitIP[i]) jeden(i, "PITIP", "PIT36L");
    kopie(i, nPit36LPitMIT[i], "PITMIT", "PIT36L");
    kopie(i, nPit36PitMIT[i], "PITMIT", "PIT36");
    kopie(i, nPit36LPitDS[i], "PITDS", "PIT36L");
    kopie(i, nPit36PitDS[i], "PITDS", "PIT36");
    if (lPitM[i]) jeden(i, "PITM");
    if (lPit36PitZ[i]) jeden(i, "PITZ", "PIT36");
    if (lPit36LPitZ[i]) jeden(i, "PITZ", "PIT36L");
    if (lPit28OrdZU[i]) jeden(i, "ORDZU", "PIT28");
    if (lPit36LOrdZU[i]) jeden(i, "ORDZU", "PIT36L");
    if (lPit38OrdZU[i]) jeden(i, "ORDZU", "PIT38");
    if (lPit39OrdZU[i]) jeden(i, "ORDZU", "PIT39");
    if (lDsf1OrdZU[i]) jeden(i, "ORDZU", "DSF1");
    kopie(i, nPitZG[i], "PITZG", "");
    if (lDsf1[i]) jeden(i, "DSF1");
  }
  return plan;
}

bool FormularzZestawienie::StworzFormularze() { return StworzFormularze(PlanFormularzy()); }

bool FormularzZestawienie::StworzFormularze(const std::vector<PlanowanyFormularz>& plan) {
  if (!lInicjalizacja) return false;
  // Before anything is built: a call made while building does nothing.
  lInicjalizacja = false;
  for (const PlanowanyFormularz& p : plan) StworzFormularz(p.sklada, p.kod, p.nr.value_or(1), p.zalacznikDo);
  return true;
}

void FormularzZestawienie::StworzFormularz(int sklada, std::string kod, int zalacznikNr, std::string zalacznikDo) {
  // FormularzDane keeps of the four only what its form code has.
  aFormularzDane.push_back(
      std::make_unique<FormularzDane>(this, sklada, std::move(kod), zalacznikNr, std::move(zalacznikDo)));
  zmienionoListe();
  // A form added again gets back what the set file held of it and the reader kept apart.
  odzyskajRekord(*aFormularzDane.back());
}

int FormularzZestawienie::UstalKtoSkladaDlaZalacznika(int sklada, std::string_view zalacznikDo) const {
  return KtoSkladaZeznanie(sklada, zalacznikDo);
}

namespace {

// Art. 6 ust. 8: "Sposób opodatkowania, o którym mowa w ust. 2 i 4d, nie ma zastosowania, w
// przypadku gdy chociażby jeden z małżonków, osoba samotnie wychowująca dziecko lub jej dziecko:
// 1) stosuje przepisy: a) art. 30c lub b) ustawy o zryczałtowanym podatku dochodowym, z wyjątkiem
// art. 6 ust. 1a tej ustawy". What of that the set shows: each return of art. 30c (PIT-36L) and
// of the lump-sum act other than private rental alone (PIT-28), with the persons who file it.
struct ZeznanieWykluczajace {
  const char* kod;
  const char* opis;
  std::vector<int> osoby;
};

std::vector<ZeznanieWykluczajace> zeznaniaWykluczajace(const FormularzZestawienie& z, const std::vector<int>& osoby) {
  std::vector<ZeznanieWykluczajace> wynik{{"PIT36L", "podatek liniowy", {}},
                                          {"PIT28", "ryczałt od przychodów innych niż z najmu prywatnego", {}}};
  for (int i : osoby) {
    if (z.lPit36L[i]) wynik[0].osoby.push_back(i);
    if (Pit28PozaNajmemPrywatnym(z, i)) wynik[1].osoby.push_back(i);
  }
  std::erase_if(wynik, [](const ZeznanieWykluczajace& w) { return w.osoby.empty(); });
  return wynik;
}

// The persons whose own returns can bar the way the set taxes its scale return: both spouses
// for the joint taxation, the taxpayer for the single parent's; none otherwise.
std::vector<int> osobyWykluczajace(const FormularzZestawienie& z) {
  if (z.nSklada() == 2) return {1, 2};
  if (z.WychowujeSamotnieDzieci()) return {1};
  return {};
}

std::string nazwyZeznan(const std::vector<ZeznanieWykluczajace>& w, const char* spojnik) {
  std::string t;
  for (std::size_t n = 0; n < w.size(); ++n) t += (n == 0 ? "" : spojnik) + NazwaFormularza(w[n].kod);
  return t;
}

// The joint scale return a bar falls on, the taxpayer's.
const FormularzDane* zeznanieWspolne(const FormularzZestawienie& z) {
  const char* kod = z.lPit36[1] ? "PIT36" : z.lPit37[1] ? "PIT37" : nullptr;
  return kod ? z.ZnajdzFormularz(1, std::string(kod)) : nullptr;
}

// Whether the joint return corrects one filed: the set was made by "Korekta", or the return's
// purpose of filing says so (its ORD-ZU follows that purpose).
bool korektaWspolnego(const FormularzZestawienie& z) {
  if (z.lZKorekty) return true;
  const FormularzDane* fd = zeznanieWspolne(z);
  return fd && z.ZnajdzFormularz(fd->nSklada, std::string("ORDZU"), std::nullopt, fd->cFormularz);
}

// The way a barred joint return is advised to take instead, as the filing-mode wizard names
// it. A widow or widower files with the spouse who died (art. 6a ust. 1), who has no return
// of his own to file apart: alone, "Indywidualnie"; a couple files apart. A correction of a
// joint return filed is made so by each spouse's own correction.
std::string radaWspolnego(const FormularzZestawienie& z) {
  const bool wdowa = (z.nOpcjaWspolnegoRozliczania <=> Liczba(1)) != 0;
  return std::string("Zmień sposób rozliczenia na \"") + (wdowa ? "Indywidualnie (tylko podatnik)" : "Małżeństwo osobno") +
         "\"";
}
std::string radaKorektyWspolnego(const FormularzZestawienie& z) {
  if (!korektaWspolnego(z)) return {};
  const bool wdowa = (z.nOpcjaWspolnegoRozliczania <=> Liczba(1)) != 0;
  return wdowa ? " Korektę zeznania wspólnego składa wtedy podatnik, rozliczając się w niej indywidualnie."
               : " Każdy z małżonków składa wtedy własną korektę zeznania, rozliczając się w niej osobno.";
}

}  // namespace

std::string FormularzZestawienie::SposobOpodatkowaniaWykluczony() const {
  const std::vector<ZeznanieWykluczajace> w = zeznaniaWykluczajace(*this, osobyWykluczajace(*this));
  if (w.empty()) return {};
  const bool wspolnie = sklada_ == 2;
  std::string przyczyny;
  for (const ZeznanieWykluczajace& r : w) {
    const char* kto = r.osoby.size() == 2 ? "każdy z małżonków składa" : r.osoby[0] == 1 ? "podatnik składa" : "małżonek składa";
    przyczyny += std::string(przyczyny.empty() ? "" : " i ") + kto + " zeznanie " + NazwaFormularza(r.kod) + " (" +
                 r.opis + ")";
  }
  const char* zeznanie = lPit36[1] ? "PIT36" : lPit37[1] ? "PIT37" : nullptr;
  std::string t = wspolnie ? "Małżonkowie nie mogą rozliczyć się wspólnie: "
                           : "Nie można rozliczyć się w sposób przewidziany dla osób samotnie wychowujących dzieci: ";
  t += przyczyny + ", a art. 6 ust. 8 ustawy o podatku dochodowym od osób fizycznych wyklucza wtedy " +
       (wspolnie ? "wspólne opodatkowanie." : "ten sposób opodatkowania.");
  if (zeznanie)
    t += std::string(wspolnie ? " Wspólne zeznanie " : " Zeznanie ") + NazwaFormularza(zeznanie) +
         " nie może zostać złożone w tej postaci.";
  t += w.size() == 1 ? " Zeznanie " + NazwaFormularza(w[0].kod) +
                           " pozostaje w zestawieniu, jest drukowane i ma własną e-deklarację."
                     : " Zeznania " + nazwyZeznan(w, " i ") +
                           " pozostają w zestawieniu, są drukowane i mają własne e-deklaracje.";
  if (wspolnie)
    t += " " + radaWspolnego(*this) + " (menu Opcje, \"Zmiana typu rozliczenia (dodaj/usuń małżonka)\")." +
         radaKorektyWspolnego(*this);
  else if (zeznanie)
    t += " Zeznanie " + NazwaFormularza(zeznanie) +
         " należy złożyć indywidualnie, bez sposobu przewidzianego dla osób samotnie wychowujących dzieci.";
  return t;
}

std::string FormularzZestawienie::NieDoZlozenia(const FormularzDane& fd) const {
  // The scale's return that takes the barred way: the couple's joint one, or the single parent's own.
  if (fd.cZalacznikDo || (fd.cFormularz != "PIT36" && fd.cFormularz != "PIT37")) return {};
  return SposobOpodatkowaniaWykluczony();
}

std::string FormularzZestawienie::NapisNaWydruku(const FormularzDane& fd) const {
  // An attachment is a page of the return that carries it: a return that cannot be filed
  // marks its attachments' pages too.
  if (const std::optional<ZeznanieZalacznika> z = ZeznanieDlaZalacznika(fd, this); z && !z->kod.empty())
    if (const FormularzDane* zeznanie = ZnajdzFormularz(z->osoba, z->kod); zeznanie && zeznanie != &fd)
      return NapisNaWydruku(*zeznanie);
  if (NieDoZlozenia(fd).empty()) return {};
  const std::vector<ZeznanieWykluczajace> w = zeznaniaWykluczajace(*this, osobyWykluczajace(*this));
  if (sklada_ == 2)
    return "NIE SKŁADAĆ: małżonkowie nie mogą rozliczyć się wspólnie, gdy jedno z nich składa zeznanie " +
           nazwyZeznan(w, " lub ") + " (art. 6 ust. 8 ustawy). " + radaWspolnego(*this) + "." +
           radaKorektyWspolnego(*this);
  return "NIE SKŁADAĆ: sposób przewidziany dla osób samotnie wychowujących dzieci jest wykluczony, gdy podatnik "
         "składa zeznanie " +
         nazwyZeznan(w, " lub ") + " (art. 6 ust. 8 ustawy). Zeznanie należy złożyć indywidualnie.";
}

std::vector<std::string> FormularzZestawienie::ZeznaniaNieDoZlozenia() const {
  std::vector<std::string> wynik;
  for (const auto& fd : aFormularzDane)
    if (WSkladzie(*fd))
      if (const std::string powod = NieDoZlozenia(*fd); !powod.empty())
        wynik.push_back(OpisFormularza(*fd) + ": " + powod);
  return wynik;
}

FormularzDane* FormularzZestawienie::ZnajdzFormularz(std::optional<int> sklada, std::optional<std::string> kod,
                                                     std::optional<int> zalacznikNr,
                                                     std::optional<std::string> zalacznikDo) const {
  // An attachment is found only while its main return is held, under the filer who holds it.
  if (zalacznikDo) {
    const std::optional<int> kto = sklada ? std::optional<int>(KtoSkladaZeznanie(*sklada, *zalacznikDo))
                                          : (sklada_ == 1 || ZeznanieWspolne(*zalacznikDo) ? std::optional<int>(1)
                                                                                           : std::nullopt);
    if (!ZnajdzFormularz(kto, *zalacznikDo)) return nullptr;
  }
  if (!kod) {
    for (const auto& fd : aFormularzDane)
      if (pasuje(*fd, sklada, kod, zalacznikNr, zalacznikDo)) return fd.get();
    return nullptr;
  }
  const auto& poKodzie = indeks();
  const auto grupa = poKodzie.find(*kod);
  if (grupa == poKodzie.end()) return nullptr;
  // The first in list order of the forms that may match: of the copy asked for and of those
  // without a number, or of the whole code when no copy is asked for.
  const Miejsce* pierwszy = nullptr;
  auto szukaj = [&](const std::vector<Miejsce>& miejsca) {
    for (const Miejsce& m : miejsca) {
      if (pierwszy && pierwszy->nr < m.nr) return;
      if (pasuje(*m.fd, sklada, kod, zalacznikNr, zalacznikDo)) {
        pierwszy = &m;
        return;
      }
    }
  };
  if (!zalacznikNr) {
    szukaj(grupa->second.wszystkie);
  } else {
    const auto numer = grupa->second.poNumerze.find(*zalacznikNr);
    if (numer != grupa->second.poNumerze.end()) szukaj(numer->second);
    szukaj(grupa->second.bezNumeru);
  }
  return pierwszy ? pierwszy->fd : nullptr;
}

const std::unordered_map<std::string, FormularzZestawienie::FormularzeKodu>& FormularzZestawienie::indeks() const {
  if (indeksAktualny_ && indeksDlugosc_ == aFormularzDane.size()) return indeks_;
  indeks_.clear();
  for (std::size_t i = 0; i < aFormularzDane.size(); ++i) {
    FormularzDane* fd = aFormularzDane[i].get();
    FormularzeKodu& grupa = indeks_[fd->cFormularz];
    grupa.wszystkie.push_back({i, fd});
    if (fd->nZalacznikNr)
      grupa.poNumerze[*fd->nZalacznikNr].push_back({i, fd});
    else
      grupa.bezNumeru.push_back({i, fd});
  }
  indeksDlugosc_ = aFormularzDane.size();
  indeksAktualny_ = true;
  return indeks_;
}

std::vector<FormularzDane*> FormularzZestawienie::WybierzWszystkie(std::optional<int> sklada,
                                                                  std::optional<std::string> kod,
                                                                  std::optional<int> zalacznikNr,
                                                                  std::optional<std::string> zalacznikDo) const {
  std::vector<FormularzDane*> wynik;
  const auto wez = [&](FormularzDane* fd) {
    if (pasuje(*fd, sklada, kod, zalacznikNr, zalacznikDo)) wynik.push_back(fd);
  };
  if (!kod) {
    for (const auto& fd : aFormularzDane) wez(fd.get());
    return wynik;
  }
  // Only the forms of the code, from the index, in list order: a set of hundreds of copies
  // asks this for each of them as it is read and computed.
  const auto& poKodzie = indeks();
  const auto grupa = poKodzie.find(*kod);
  if (grupa == poKodzie.end()) return wynik;
  if (!zalacznikNr) {
    for (const Miejsce& m : grupa->second.wszystkie) wez(m.fd);
    return wynik;
  }
  // Those of the copy asked for and those without a number, two runs in list order merged.
  static const std::vector<Miejsce> kZadne;
  const auto numer = grupa->second.poNumerze.find(*zalacznikNr);
  const std::vector<Miejsce>& zNumerem = numer == grupa->second.poNumerze.end() ? kZadne : numer->second;
  const std::vector<Miejsce>& bezNumeru = grupa->second.bezNumeru;
  std::size_t a = 0, b = 0;
  while (a < zNumerem.size() || b < bezNumeru.size())
    if (b == bezNumeru.size() || (a < zNumerem.size() && zNumerem[a].nr < bezNumeru[b].nr))
      wez(zNumerem[a++].fd);
    else
      wez(bezNumeru[b++].fd);
  return wynik;
}

void FormularzZestawienie::AktywizujFormularz(std::optional<int> sklada, std::optional<std::string> kod,
                                              std::optional<int> zalacznikNr,
                                              std::optional<std::string> zalacznikDo) {
  STAN().UstawAktywnyFormularzDane(
      ZnajdzFormularz(std::move(sklada), std::move(kod), zalacznikNr, std::move(zalacznikDo)));
}

// ----- Flags and counters of single forms ----------------------------------------------------

bool* FormularzZestawienie::flagaFormularza(int n, std::string_view kod, std::string_view doF) {
  if (kod == "PITD") return &lPitD;
  if (kod == "PIT2K") return &lPit2K;
  if (n != 1 && n != 2) return nullptr;
  const MiejsceWSkladzie* m = MiejsceFormularza(kod, doF);
  return m && m->flaga ? &(this->*m->flaga)[n] : nullptr;
}

int* FormularzZestawienie::licznikFormularza(int n, std::string_view kod, std::string_view doF) {
  if (n != 1 && n != 2) return nullptr;
  const MiejsceWSkladzie* m = MiejsceFormularza(kod, doF);
  return m && m->licznik ? &(this->*m->licznik)[n] : nullptr;
}

int FormularzZestawienie::IleWSkladzie(int osoba, std::string_view kod, std::string_view zalacznikDo) const {
  const MiejsceWSkladzie* m = osoba == 1 || osoba == 2 ? MiejsceFormularza(kod, zalacznikDo) : nullptr;
  if (!m) return 0;
  return m->flaga ? int{(this->*m->flaga)[osoba]} : (this->*m->licznik)[osoba];
}

void FormularzZestawienie::DodajFormularz(int n, std::string_view kod, std::string_view doF) {
  const std::string k(kod), d(doF);
  if (kod == "PIT2K") {
    if (!lPit2K && lPitD) {
      lPit2K = true;
      StworzFormularz(1, "PIT2K");
    }
    return;
  }
  if (kod == "PITD") {
    if (!lPitD) {
      lPitD = true;
      StworzFormularz(1, "PITD");
    }
    return;
  }
  if (n != 1 && n != 2) return;
  // Every other form has its place in the composition: a counter gets one more copy, a flag its
  // one form; an attachment is made for its main return.
  const MiejsceWSkladzie* m = MiejsceFormularza(kod, doF);
  if (!m) return;
  const std::string zalacznikDo = m->zalacznikDo ? d : std::string();
  if (m->licznik) {
    int& c = (this->*m->licznik)[n];
    ++c;
    StworzFormularz(n, k, c, zalacznikDo);
    return;
  }
  bool& f = (this->*m->flaga)[n];
  if (f) return;
  // ORD-ZU justifies only a return the set files.
  if (kod == "ORDZU")
    if (const bool* glowny = flagaFormularza(n, doF, {}); !glowny || !*glowny) return;
  f = true;
  StworzFormularz(n, k, 1, zalacznikDo);
}

bool FormularzZestawienie::usunZListy(const FormularzDane* fd) {
  bool byl = false;
  std::erase_if(zachowaneTriady_, [fd](const auto& z) { return z.first == fd; });
  for (auto it = aFormularzDane.begin(); it != aFormularzDane.end();) {
    if (it->get() != fd) {
      ++it;
      continue;
    }
    byl = true;
    // A form taken out while the set is being recomputed may be the one whose calculation
    // is running: its data live on until the recomputation ends.
    if (obliczanie_ > 0) usuniete_.push_back(std::move(*it));
    it = aFormularzDane.erase(it);
  }
  if (byl) zmienionoListe();
  return byl;
}

void FormularzZestawienie::UsunFormularz(const FormularzDane* fd, bool& flaga) {
  if (fd && usunZListy(fd)) flaga = false;
}

void FormularzZestawienie::UsunFormularzZ(const FormularzDane* fd, int& licznik) {
  if (!fd) return;
  // What identifies the group is read before the form goes.
  const std::optional<int> sklada = fd->nSklada;
  const std::string kod = fd->cFormularz;
  const std::optional<std::string> doF = fd->cZalacznikDo;
  usunZListy(fd);
  licznik = 0;
  for (auto& inny : aFormularzDane)
    if (inny->nSklada == sklada && inny->cFormularz == kod && inny->cZalacznikDo.value_or("") == doF.value_or(""))
      inny->nZalacznikNr = ++licznik;
  zmienionoListe();
}

void FormularzZestawienie::OdlaczFormularz(std::optional<int> sklada, std::optional<std::string> kod,
                                           std::optional<int> zalacznikNr, std::optional<std::string> zalacznikDo) {
  FormularzDane* fd = ZnajdzFormularz(sklada, kod, zalacznikNr, zalacznikDo);
  if (!fd || !kod) return;
  const std::string& k = *kod;
  const std::string d = zalacznikDo.value_or("");
  if (k == "PITD") {
    UsunFormularz(fd, lPitD);
    // PIT-2K goes with the PIT/D it depends on.
    if (lPit2K)
      if (FormularzDane* k2 = ZnajdzFormularz(std::nullopt, std::string("PIT2K"))) UsunFormularz(k2, lPit2K);
    return;
  }
  if (k == "PIT2K") {
    UsunFormularz(fd, lPit2K);
    return;
  }
  // Every other code has a flag or counter per person.
  if (!sklada || (*sklada != 1 && *sklada != 2)) return;
  const int n = *sklada;
  const MiejsceWSkladzie* m = MiejsceFormularza(k, d);
  if (!m) return;
  if (m->flaga) {
    UsunFormularz(fd, (this->*m->flaga)[n]);
    return;
  }
  // The copies left are numbered again from 1.
  int& c = (this->*m->licznik)[n];
  UsunFormularzZ(fd, c);
  // PIT/BR goes with the last PIT/B: a copy left behind would shadow the new copy 1 of a PIT/BR
  // added later, since a look-up finds the first match in the list.
  if (k == "PITB" && c == 0) {
    while (const FormularzDane* br = ZnajdzFormularz(n, std::string("PITBR"), std::nullopt, d)) usunZListy(br);
    *licznikFormularza(n, "PITBR", d) = 0;
  }
}

void FormularzZestawienie::OdlaczFormularzWskazany(const FormularzDane& fd) {
  OdlaczFormularz(fd.nSklada, fd.cFormularz, fd.nZalacznikNr, fd.cZalacznikDo);
}

FormularzZestawienie& FormularzZestawienie::UsunNiemozliweFormularze() {
  if (sklada_ == 2) {
    OdlaczFormularz(1, std::string("PIT36L"));
    OdlaczFormularz(2, std::string("PIT36L"));
  }
  return *this;
}

}  // namespace qv
