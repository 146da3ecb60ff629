/*
 * Moves a wizard from page to page and keeps answers in two stores with different lifetimes. The
 * history holds the pages on the way to the current one: Dalej adds to it, Wstecz takes from it
 * and dozor reads it. The kept answers, by identifier, survive Back, and utworz puts them into a
 * rebuilt page. The helpers at the end build common pages on top of this.
 */
#include "wizards/Kreator.h"

#include <algorithm>

#include "platform/core/Liczba.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

void PoleWyboru::ustawDana(const std::string& tekst) {
  auto it = std::find(pozycje_.begin(), pozycje_.end(), tekst);
  if (it == pozycje_.end())
    wybrana_.reset();
  else
    wybrana_ = static_cast<std::size_t>(it - pozycje_.begin());
}

void PoleWyboru::ustawNumer(int n) {
  // With three items, 3 selects index 2, while 0 or 4 clears the selection.
  if (n >= 1 && static_cast<std::size_t>(n) <= pozycje_.size())
    wybrana_ = static_cast<std::size_t>(n - 1);
  else
    wybrana_.reset();
}

OdpowiedzKroku PoleWyboru::getData() const {
  // No selection still counts as an answer, an empty text, so it does not stop Dalej.
  if (!wybrana_) return std::string{};
  return pozycje_[*wybrana_];
}

void PoleWyboru::setData(const OdpowiedzKroku& v) {
  if (const auto* t = std::get_if<std::string>(&v)) ustawDana(*t);
}

void KrokKreatora::utworz() {
  // Fields and the yes/no buttons must be added before this call, or the kept answer has nowhere
  // to go. It replaces a default set earlier, and only the first field gets it.
  if (auto it = kreator_.zachowane_.find(id_); it != kreator_.zachowane_.end()) {
    if (const auto* b = std::get_if<bool>(&it->second); b && takNie_) odpowiedzTakNie_ = *b;
    if (!pola_.empty() && !std::holds_alternative<bool>(it->second)) pola_.front()->setData(it->second);
  }
  utworzony_ = true;
  kreator_.pokazanoKrok(*this);
}

OdpowiedzKroku KrokKreatora::dozor(const std::string& id) const {
  // Searched from the newest, so the latest answer wins if an identifier was passed twice.
  for (auto it = kreator_.historia_.rbegin(); it != kreator_.historia_.rend(); ++it)
    if (it->id == id) return it->odpowiedz;
  return std::monostate{};
}

std::optional<OdpowiedzKroku> KrokKreatora::odpowiedz() const {
  if (takNie_) {
    if (!odpowiedzTakNie_) return std::nullopt;
    return OdpowiedzKroku{*odpowiedzTakNie_};
  }
  if (!pola_.empty()) return pola_.front()->getData();
  // A page of text alone gives an empty answer rather than none, so Next can leave it.
  return OdpowiedzKroku{};
}

Kreator::Kreator() : krok_(std::make_unique<KrokKreatora>(*this)) {}
Kreator::~Kreator() = default;

void Kreator::init(std::string tytul, Rozmiar rozmiar, std::string naglowek) {
  tytul_ = std::move(tytul);
  rozmiar_ = rozmiar;
  naglowek_ = std::move(naglowek);
  krok_ = std::make_unique<KrokKreatora>(*this);
}

// A page already left must not press Next on its successor.
bool KrokKreatora::dalej() { return &kreator_.oKrok() == this && kreator_.Dalej(); }

bool Kreator::Dalej() {
  if (zamkniety_ || !krok_->dalejDozwolone()) return false;
  const auto odp = krok_->odpowiedz();
  if (!odp) return false;
  // Filed before the forward block runs, so that block can already read this answer through dozor.
  historia_.push_back(Przebyty{krok_->id_, krok_->obecny_, *odp});
  if (!krok_->id_.empty()) zachowane_[krok_->id_] = *odp;
  // The page just left stays alive while its forward block runs, which builds the next one.
  std::unique_ptr<KrokKreatora> opuszczony = std::move(krok_);
  krok_ = std::make_unique<KrokKreatora>(*this);
  if (opuszczony->dalej_) opuszczony->dalej_(*odp);
  return true;
}

bool Kreator::Wstecz() {
  if (!moznaWstecz()) return false;
  if (!krok_->id_.empty()) {
    // An unanswered yes/no page has nothing to keep, but Back still works.
    if (const auto odp = krok_->odpowiedz()) zachowane_[krok_->id_] = *odp;
  }
  Przebyty poprzedni = std::move(historia_.back());
  // Removed before the rebuild, because Next will file the page again. From C with history A, B,
  // Back leaves A and rebuilds B.
  historia_.pop_back();
  krok_ = std::make_unique<KrokKreatora>(*this);
  if (poprzedni.obecny) poprzedni.obecny();
  return true;
}

void Kreator::destroy() {
  if (zamkniety_) return;
  // Set before the callback, so a destroy called from within it returns at once.
  zamkniety_ = true;
  if (zamknieto) zamknieto();
}

void Kreator::pokazanoKrok(KrokKreatora& k) {
  if (&k == krok_.get() && pokazano) pokazano();
}

void StronaZapisuNaKoniec(Kreator& kreator, ZapisNaKoniec z) {
  KrokKreatora& k = kreator.oKrok();
  k.dodajLinie(z.mozna ? z.zapowiedz : z.porazka);
  if (z.mozna)
    for (const std::string& l : z.szczegoly) k.dodajLinie(l);
  if (z.przewijane) k.ustawLiniePrzewijane();
  k.utworz();
  if (z.mozna)
    ZapisPrzyZakonczeniu(kreator, std::move(z.zapis), std::move(z.sukces), std::move(z.porazka), std::move(z.powod));
  else
    k.ustawDalej([&kreator](const OdpowiedzKroku&) { kreator.destroy(); });
}

void ZapisPrzyZakonczeniu(Kreator& kreator, std::function<bool()> zapis, std::string sukces, std::string porazka,
                          std::function<std::string()> powod) {
  // The wizard is held by reference and must live until the block ends. A missing zapis counts as
  // a failure, and powod is asked only after the attempt, so it can report what happened there.
  kreator.oKrok().ustawDalej([&kreator, zapis = std::move(zapis), sukces = std::move(sukces),
                              porazka = std::move(porazka), powod = std::move(powod)](const OdpowiedzKroku&) {
    const bool wpisane = zapis && zapis();
    kreator.destroy();
    // Said after the window has gone, so that it stands over the form it was written into.
    if (wpisane) {
      POWIADOMIENIE(sukces);
      return;
    }
    const std::string dlaczego = powod ? powod() : std::string();
    POWIADOMIENIE(dlaczego.empty() ? porazka : porazka + " " + dlaczego);
  });
}

std::string OpisZmiany(const std::string& co, const std::string& przed, const std::string& po,
                       const std::string& pusta) {
  // An empty przed with po "5" and co "Kwota" reads "Kwota: (puste) → 5" with the default pusta.
  const auto wartosc = [&](const std::string& w) { return w.empty() ? pusta : w; };
  return co + ": " + wartosc(przed) + " \u2192 " + wartosc(po);
}

std::vector<std::string> LinieZmian(const std::string& naglowek, const std::vector<std::string>& zmiany,
                                    const std::string& bezZmian) {
  if (zmiany.empty()) return {bezZmian};
  std::vector<std::string> linie{naglowek};
  for (const std::string& z : zmiany) linie.push_back("    " + z);
  return linie;
}

void StronaZLista(KrokKreatora& k, std::string id, std::function<void()> obecny, const std::vector<std::string>& linie,
                  const std::vector<std::string>& pozycje, int numer, std::function<void(const std::string&)> dalej) {
  k.ustawID(std::move(id));
  k.ustawObecny(std::move(obecny));
  for (const auto& l : linie) k.dodajLinie(l);
  auto lista = std::make_shared<PoleWyboru>();
  for (const auto& p : pozycje) lista->addItem(p);
  // Chosen before utworz, so on a return to the page the kept answer overrides this default.
  lista->ustawNumer(numer);
  k.dodajElement(lista);
  k.dodajPole(lista);
  k.utworz();
  k.ustawDalej([dalej = std::move(dalej)](const OdpowiedzKroku& v) {
    const auto* t = std::get_if<std::string>(&v);
    dalej(t ? *t : std::string());
  });
}

}  // namespace qv
