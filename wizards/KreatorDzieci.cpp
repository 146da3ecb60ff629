#include "wizards/KreatorDzieci.h"

#include <algorithm>

#include "forms/attachments/pito/oblicz/PozycjePitO.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Tekst.h"

namespace qv {

KreatorDzieci::KreatorDzieci(const OtoczenieKreatorow& o) : KreatorOdliczeniePitO(o) {
  if (!Inicjuj("Kreator wprowadzania danych dotyczących dzieci", {800, 450}, "Odliczenia dotyczące dzieci", true))
    return;
  Przeczytaj();
  Start();
}

DzieckoKreatora KreatorDzieci::SkopiujDziecko(const WierszDziecka& s) {
  DzieckoKreatora d;
  d.w = s;
  d.w.przydzielone = d.w.odliczone = NaOsobe<Liczba>();
  const std::string t(Obetnij(s.dataUrodzenia));
  // Shorter than eight characters: no date.
  d.dataUrodzenia = t.size() >= 8 ? Data::zDDMMRRRR(t.substr(0, 8)) : Data();
  d.w.dataUrodzenia.clear();
  return d;
}

void KreatorDzieci::Przeczytaj() {
  aDzieci_.clear();
  if (const FormularzZestawienie* z = o_.zestaw())
    for (const WierszDziecka& s : z->aDzieci) aDzieci_.push_back(SkopiujDziecko(s));
}

void KreatorDzieci::Start() { PitODoKtoregoFormularza(); }

void KreatorDzieci::MoznaOdliczyc() { LiczbaDzieci(); }

void KreatorDzieci::LiczbaDzieci() {
  auto& k = oKrok();
  k.ustawID("LiczbaDzieci");
  k.ustawObecny([this] { LiczbaDzieci(); });
  k.dodajLinie("Proszę podać liczbę dzieci:");
  liczba_ = std::make_shared<PoleObrotowe>("Liczba dzieci");
  liczba_->ustaw(0, 99);
  liczba_->ustawDana(static_cast<int>(aDzieci_.size()));
  k.dodajWidok(liczba_);
  k.utworz();
  k.ustawDalej([this](const OdpowiedzKroku&) { DaneDzieci(); });
}

void KreatorDzieci::DaneDzieci() {
  auto& k = oKrok();
  k.ustawID("DaneDzieci");
  k.ustawObecny([this] { DaneDzieci(); });
  const int n = liczba_ ? liczba_->pobierzDana() : 0;
  siatka_.reset();
  if (n == 0) {
    k.dodajLinie("Nie wybrano dzieci.");
  } else {
    k.dodajLinie("Wypełnij wszystkie dane:");
    siatka_ = std::make_shared<PrzegladarkaDzieci>(std::move(aDzieci_), o_.zestaw());
    siatka_->pokazOkno = o_.pokazOknoEdycji;
    siatka_->ustawIlosc(n);
    // Coming back here starts again from the children stored in the set.
    Przeczytaj();
    k.dodajWidok(siatka_);
  }
  k.utworz();
  k.ustawDalej([this](const OdpowiedzKroku&) { Koniec(); });
}

void KreatorDzieci::Koniec() {
  std::vector<std::string> uwagi;
  FormularzDane* pitO = nullptr;
  bool sukces = false;
  auto& k = oKrok();
  k.ustawID("Koniec");
  k.ustawObecny([this] { Koniec(); });
  k.ustawKoniec();
  if (o_.zestaw()) sukces = Zapisz(uwagi, pitO);
  k.dodajLinie(sukces ? "Pomyślnie wpisano dane dzieci do zestawienia."
                      : "Nie udało się wprowadzić danych dzieci do zestawienia.");
  const std::string glowny = pitO && pitO->cZalacznikDo ? *pitO->cZalacznikDo : std::string();
  if (sukces && aDzieci_.size() == 1 && glowny != "PIT28" && glowny != "PIT36L") {
    k.dodajLinie("");
    k.dodajLinie(
        "Zwracamy uwagę, że w przypadku wychowywania jednego dziecka, prawo do ulgi za 2025 r. przysługuje,");
    k.dodajLinie("jeżeli roczne dochody uzyskane w 2025 r., pomniejszone o kwoty składek ZUS, nie przekraczają:");
    k.dodajLinie("   112 000 zł w przypadku podatnika pozostającego przez cały rok podatkowy w związku małżeńskim");
    k.dodajLinie("                         (łączne dochody podatnika i jego małżonka),");
    k.dodajLinie("   112 000 zł w przypadku podatnika będącego osobą samotnie wychowującą dziecko,");
    k.dodajLinie(
        "   56 000 zł w przypadku podatnika niepozostającego w związku małżeńskim, w tym również przez część roku");
    k.dodajLinie("Prosimy o weryfikację czy powyższe warunki zostały spełnione");
  }
  if (!uwagi.empty()) {
    k.dodajLinie("");
    for (auto& u : uwagi) k.dodajLinie(u);
  }
  k.utworz();
  if (sukces) wylaczPierwszyPrzycisk();
  k.ustawDalej([this](const OdpowiedzKroku&) { destroy(); });
}

void KreatorDzieci::WyczyscPitO(FormularzDane& kopia, int wiersz) {
  for (int r = wiersz + 1; r <= kDzieciNaKopie; ++r) {
    const int p = kPierwszeDziecko + r - 1;
    for (int j = 1; j <= kopia.PoleLiczbaSub(p); ++j) kopia.TSub(p, j, std::string{});
  }
}

bool KreatorDzieci::Zapisz(std::vector<std::string>& uwagi, FormularzDane*& pitO) {
  FormularzZestawienie& z = *o_.zestaw();
  // What the set held, put back if the children cannot be placed on a PIT/O.
  const WierszeDzieci przed = z.aDzieci;
  std::vector<FormularzDane*> uzyte;
  bool niekompletne = false;
  aDzieci_ = siatka_ ? siatka_->wiersze() : std::vector<DzieckoKreatora>{};
  const int n = static_cast<int>(aDzieci_.size());
  z.UstalLiczbeDzieci(n);
  z.ObliczOdliczeniaDzieci();
  NaOsobe<bool> miesiace;
  for (std::size_t i = 0; i < aDzieci_.size(); ++i) {
    WierszDziecka& s = z.aDzieci[i];
    const DzieckoKreatora& w = aDzieci_[i];
    s.imie = std::string(Obetnij(w.w.imie));
    s.nazwisko = std::string(Obetnij(w.w.nazwisko));
    s.pesel = std::string(Obetnij(w.w.pesel));
    const std::string data = w.dataUrodzenia ? w.dataUrodzenia->DDMMRRRR() : std::string();
    s.dataUrodzenia = data.size() < 8 ? std::string() : data;
    if (s.pesel.empty() && (s.imie.empty() || s.nazwisko.empty() || s.dataUrodzenia.empty())) niekompletne = true;
    s.limit = w.w.limit;
    for (int o = 1; o <= 2; ++o) {
      s.miesiace[o] = w.w.miesiace[o];
      if (std::find(s.miesiace[o].begin(), s.miesiace[o].end(), true) != s.miesiace[o].end()) miesiace[o] = true;
      s.limitOsoby[o] = w.w.limitOsoby[o];
    }
    s.orzeczenie = w.w.orzeczenie;
  }
  const bool osobno = z.nSklada() == 3;
  if (!osobno) miesiace[1] = miesiace[2] = true;
  bool sukces = true;
  for (int i = 1; i <= (osobno ? 2 : 1); ++i) {
    // No children: no empty PIT/O is added, an existing one is emptied.
    FormularzDane* p = WybierzPitO(miesiace[i] && n > 0, i, 1);
    pitO = p;
    if (!p) {
      // Children whose relief this person claims need a PIT/O to stand on.
      if (n > 0 && miesiace[i]) sukces = false;
      continue;
    }
    const std::string glowny = p->cZalacznikDo.value_or(std::string());
    std::vector<FormularzDane*> kopie = z.WybierzWszystkie(i, std::string("PITO"), std::nullopt, glowny);
    const std::size_t potrzeba = static_cast<std::size_t>(std::max(1, 1 + (n - 1) / kDzieciNaKopie));
    bool dodano = false;
    while (kopie.size() < potrzeba) {
      const std::size_t bylo = kopie.size();
      z.DodajFormularz(i, "PITO", glowny);
      kopie = z.WybierzWszystkie(i, std::string("PITO"), std::nullopt, glowny);
      if (kopie.size() <= bylo) {
        sukces = false;
        break;
      }
      dodano = true;
    }
    if (dodano && o_.stworzMenu) o_.stworzMenu();
    uzyte.push_back(p);
    WyczyscPitO(*p, 0);
    for (FormularzDane* c : kopie)
      if (std::find(uzyte.begin(), uzyte.end(), c) == uzyte.end()) WyczyscPitO(*c, 1);
    for (FormularzDane* c : kopie) c->Oblicz();
  }
  if (!sukces) {
    z.aDzieci = przed;
    z.ObliczOdliczeniaDzieci();
    return false;
  }
  if (niekompletne) {
    if (!uwagi.empty()) uwagi.emplace_back();
    uwagi.emplace_back("Dane dotyczące dzieci są niekompletne.");
    uwagi.emplace_back("Dla każdego dziecka konieczne jest wpisanie numeru PESEL lub imienia, nazwiska i daty urodzenia.");
    uwagi.emplace_back("W innym przypadku nie jest możliwe uzyskanie odliczenia.");
  }
  const std::string glowny = pitO && pitO->cZalacznikDo ? *pitO->cZalacznikDo : std::string();
  for (const char* kod : {"PIT28", "PIT36L"})
    if (glowny == kod) {
      if (!uwagi.empty()) uwagi.emplace_back();
      uwagi.emplace_back(std::string("Proszę pamiętać że dla ") + (glowny == "PIT28" ? "PIT-28" : "PIT-36L") +
                         " nie można zastosować ulgi na dzieci");
      uwagi.emplace_back("Dane dzieci wprowadzamy jedynie w celu udzielenia informacji o dzieciach uprawnionych");
      uwagi.emplace_back("do ulgi dla rodzin 4+");
    }
  OdswiezFormularz();
  return true;
}

}  // namespace qv
