/*
 * Translates between country names and codes from two sources: the fixed list in aKod and the KRAJ
 * records cached behind aKraj. Methods that need the records call ensureKraj before they
 * dereference the cache, and the reading happens there. Names are compared trimmed and in upper
 * case. The address methods search a copy of the records extended with further Czech and Dutch
 * names, and parsujKraj passes what it finds through NormalizujNazweKraju, so one country ends up
 * under one name.
 */
#include "lib/vat/KodKraju.h"

#include "lib/basics/PoleFormularza.h"
#include "platform/core/StanPubliczny.h"
#include "platform/core/Tekst.h"
#include "platform/tables/ObszaryRobocze.h"

namespace vivevodo {

using qv::Wartosc;

namespace {

// Searched as plain text for a two-letter code. The bars keep the end of one code and the start of
// the next from forming a false match: "TB" is not found in "AT|BE". Greece is listed as EL, and
// GB is absent although aKod has a row for it.
constexpr std::string_view kUnia = "AT|BE|BG|HR|CY|CZ|DK|EE|FI|FR|EL|ES|NL|IE|LT|LU|LV|MT|DE|PL|PT|RO|SK|SI|SE|HU|IT";

struct StanKrajow {
  std::optional<std::vector<KrajRekord>> aKraj;
};
StanKrajow& stan() { return qv::StanPubliczny::Instancja().Czesc<StanKrajow>(); }

std::string obetnij(std::string_view t) { return std::string(qv::Obetnij(t)); }
std::string wielkie(std::string_view t) { return qv::WielkieLitery(t); }
bool dwaZnaki(std::string_view t) { return qv::LiczbaZnakow(t) == 2; }

// A record matches a trimmed, upper-case text by its codes as stored or its names in upper case.
bool pasuje(const KrajRekord& r, const std::string& t) {
  // Blank fields are passed over, so an empty text does not match records that lack a code or a
  // name.
  auto kod = [&](const std::string& pole) { return !qv::Pusty(pole) && obetnij(pole) == t; };
  auto nazwa = [&](const std::string& pole) { return !qv::Pusty(pole) && wielkie(obetnij(pole)) == t; };
  return kod(r.ALPHA3) || kod(r.KRAJ) || nazwa(r.NAZWA) || nazwa(r.EN);
}

// The pointer leads into the static list of aKod, so it stays valid after the call; nullptr means
// an unknown code.
const WierszKraju* wierszKodu(std::string_view cKod) {
  std::string k = wielkie(obetnij(cKod));
  for (const auto& w : KodKraju::aKod())
    if (w.kod == k) return &w;
  return nullptr;
}

// The repository followed by the other names of the Czech Republic and of the Netherlands.
std::vector<KrajRekord> listaSzukania() {
  KodKraju::ensureKraj();
  // A copy, so the added names, which have no codes, do not get into the shared repository. They
  // come last, after all its own records.
  std::vector<KrajRekord> l = *KodKraju::aKraj();
  l.push_back({"", "", "Republika Czeska", "Czechy"});
  l.push_back({"", "", "Holandia", "Holandia (Niderlandy)"});
  l.push_back({"", "", "Holandia", "Niderlandy"});
  return l;
}

}  // namespace

std::vector<KrajRekord> KrajRekord::inicjalizujRepozytorium() {
  std::vector<KrajRekord> w;
  // The caller's selected area is remembered and selected again at the end, whether or not KRAJ
  // could be opened.
  const int zapamietany = qv::WYBRANYOBSZAR();
  if (qv::OTWORZZBIOR("KRAJ") > 0) {
    auto pole = [](const char* n) { return qv::POLE(n).value_or(Wartosc()).jakoTekst(); };
    for (; !qv::DBEOF(); qv::DBSKIP()) w.push_back({pole("ALPHA3"), pole("KRAJ"), pole("NAZWA"), pole("EN")});
    qv::ZAMKNIJZBIOR();
  }
  qv::WYBIERZOBSZAR(zapamietany);
  return w;
}

const std::vector<WierszKraju>& KodKraju::aKod() {
  // Row order matters: the search by name stops at the first hit, so "Polska" gives the two blanks
  // of the first row, not "PL".
  static const std::vector<WierszKraju> k = {
      {"  ", "Polska", "w", "Polsce"},          {"AT", "Austria", "w", "Austrii"},
      {"BE", "Belgia", "w", "Belgii"},          {"BG", "Bułgaria", "w", "Bułgarii"},
      {"CY", "Cypr", "na", "Cyprze"},           {"CZ", "Czechy", "w", "Czechach"},
      {"DE", "Niemcy", "w", "Niemczech"},       {"DK", "Dania", "w", "Danii"},
      {"EE", "Estonia", "w", "Estonii"},        {"EL", "Grecja", "w", "Grecji"},
      {"ES", "Hiszpania", "w", "Hiszpanii"},    {"FI", "Finlandia", "w", "Finlandii"},
      {"FR", "Francja", "w", "Francji"},        {"GB", "Wielka Brytania", "w", "Wielkiej Brytanii"},
      {"HU", "Węgry", "na", "Węgrzech"},        {"HR", "Chorwacja", "w", "Chorwacji"},
      {"IE", "Irlandia", "w", "Irlandii"},      {"IT", "Włochy", "w", "Włoszech"},
      {"LT", "Litwa", "na", "Litwie"},          {"LU", "Luksemburg", "w", "Luksemburgu"},
      {"LV", "Łotwa", "na", "Łotwie"},          {"MT", "Malta", "na", "Malcie"},
      {"NL", "Holandia", "w", "Holandii"},      {"PL", "Polska", "w", "Polsce"},
      {"PT", "Portugalia", "w", "Portugalii"},  {"RO", "Rumunia", "w", "Rumunii"},
      {"SE", "Szwecja", "w", "Szwecji"},        {"SK", "Słowacja", "w", "Słowacji"},
      {"SI", "Słowenia", "w", "Słowenii"},
  };
  return k;
}

std::optional<std::vector<KrajRekord>>& KodKraju::aKraj() { return stan().aKraj; }

void KodKraju::ensureKraj() {
  auto& k = stan().aKraj;
  // An empty result counts as not loaded, so if KRAJ could not be opened, the next call tries
  // again.
  if (!k || k->empty()) k = KrajRekord::inicjalizujRepozytorium();
}

void KodKraju::dodajDoPolaZwijanego(PoleFormularza& pole) {
  for (const auto& w : aKod()) pole.addItem(w.kod);
  pole.ustawDana(Wartosc(1));
}

std::string KodKraju::kodZListy(std::string_view cKraj) {
  const std::string t = wielkie(obetnij(cKraj));
  // These names are tested apart because the list carries just one name per country: "Holandia" is
  // found by the loop below, "Niderlandy" only here.
  if (t == wielkie("Republika Czeska") || t == wielkie("Czechy")) return "CZ";
  if (t == wielkie("Holandia (Niderlandy)") || t == wielkie("Niderlandy")) return "NL";
  for (const auto& w : aKod())
    if (wielkie(w.nazwa) == t) return w.kod;
  return "  ";
}

std::string KodKraju::kod(std::string_view cKraj) {
  // Returned without any check or change of case, so "de" stays "de".
  if (dwaZnaki(cKraj)) return std::string(cKraj);
  std::string wynik = kodZListy(cKraj);
  // "Polska" also gets here, since the list answers it with two blanks; its code then comes from
  // the repository. The loop does not stop at a hit, so of several matching records the last one
  // decides. With no match the two blanks remain.
  if (qv::Pusty(wynik)) {
    const std::string t = wielkie(obetnij(cKraj));
    ensureKraj();
    for (const auto& r : *aKraj())
      if (pasuje(r, t)) wynik = r.KRAJ;
  }
  return wynik;
}

std::string KodKraju::kraj(std::string_view cKod) {
  if (qv::Pusty(cKod)) return "";
  const WierszKraju* w = wierszKodu(cKod);
  return w ? w->nazwa : "";
}

std::string KodKraju::wKraju(std::string_view cKod) {
  const WierszKraju* w = wierszKodu(cKod);
  // Joins the preposition and the locative, so "CY" gives "na Cyprze", while kraju gives just
  // "Cyprze".
  return w ? w->przyimek + " " + w->miejscownik : "";
}

std::string KodKraju::kraju(std::string_view cKod) {
  const WierszKraju* w = wierszKodu(cKod);
  return w ? w->miejscownik : "";
}

std::vector<std::string> KodKraju::pobierz() {
  std::vector<std::string> k;
  for (const auto& w : aKod()) k.push_back(w.kod);
  return k;
}

bool KodKraju::uniaEuropejska(std::string_view tekst) {
  if (qv::Pusty(tekst)) return false;
  std::string t = qv::UsunZnak(tekst, '"');
  // Names are accepted too: "Niemcy" becomes "DE" and gives true. Quotation marks are removed
  // first, as they would spoil the count of two characters.
  if (!dwaZnaki(t)) t = kod(t);
  const std::string k = wielkie(obetnij(t));
  // PL stands in kUnia, so Poland has to be excluded explicitly. The test for an empty code is
  // needed because find reports an empty text as found at position 0.
  return !k.empty() && k != "PL" && kUnia.find(k) != std::string_view::npos;
}

std::string KodKraju::Alpha3Nazwa(std::string_view cKod) {
  if (qv::Pusty(cKod)) return "";
  // Poland is answered without loading the repository.
  if (obetnij(cKod) == "POL") return "Polska";
  const std::string c = qv::FILL(obetnij(cKod), 3);
  if (qv::LiczbaZnakow(c) == 3) {
    ensureKraj();
    for (const auto& r : *aKraj())
      if (!qv::Pusty(r.ALPHA3) && r.ALPHA3 == c) return r.NAZWA;
  }
  return c;
}

std::string KodKraju::NormalizujNazweKraju(std::string_view tekst) {
  if (qv::Pusty(tekst)) return "";
  const std::string t = wielkie(obetnij(tekst));
  // The fixed answers come before the repository, so these names give the same result whatever
  // KRAJ holds, and without reading it.
  if (t == "PL" || t == "POLSKA" || t == "POLAND") return "Polska";
  if (t == "CZECHY") return "Republika Czeska";
  if (t == "HOLANDIA (NIDERLANDY)" || t == "NIDERLANDY") return "Holandia";
  ensureKraj();
  for (const auto& r : *aKraj())
    if (pasuje(r, t)) return r.NAZWA;
  // An unknown name is not dropped but returned trimmed and in upper case, so callers cannot take
  // a non-empty result as proof of a known country.
  return t;
}

// A blank country counts as Poland.
bool KodKraju::toPolska(std::string_view tekst) { return qv::Pusty(tekst) || NormalizujNazweKraju(tekst) == "Polska"; }

std::pair<std::string, std::string> KodKraju::parsujKraj(std::string_view adres) {
  const auto lista = listaSzukania();
  const std::string a = obetnij(adres);
  const std::string A = wielkie(a);
  for (const auto& r : lista) {
    for (const std::string* pole : {&r.NAZWA, &r.EN}) {
      const std::string n = obetnij(*pole);
      // A blank name never fits: it would cut a bare blank or comma off the address.
      if (n.empty()) continue;
      const std::string N = wielkie(n);
      // The name must end the address and follow a blank or a comma, or be the whole address.
      // "Mała 43 Polska" fits, but "Opolska" does not, because "O" stands before the name.
      if (!(qv::ENDSWITH(A, " " + N) || qv::ENDSWITH(A, "," + N) || A == N)) continue;
      // Upper-casing keeps the length of the Polish letters, so the name's bytes end the address.
      const std::size_t dl = N.size();
      std::string c = a.substr(a.size() - dl);
      std::string reszta = obetnij(a.substr(0, a.size() - dl));
      // Removes the comma that separated the country: "Mała 43, Polska" first leaves "Mała 43,"
      // and then "Mała 43".
      if (!reszta.empty() && reszta.back() == ',') reszta = obetnij(reszta.substr(0, reszta.size() - 1));
      // The record's English name may have matched, so the piece cut off is normalized: "Germany"
      // is returned as "Niemcy".
      return {reszta, NormalizujNazweKraju(c)};
    }
  }
  return {a, ""};
}

std::string KodKraju::znajdzKraj(std::string_view tekst) {
  const auto lista = listaSzukania();
  // Polish letters are reduced on both sides, so "Wegry" in the text finds "Węgry". If several
  // countries occur, the order of the list decides, not their place in the text.
  const std::string t = wielkie(qv::BEZPOLSKICHZNAKOW(obetnij(tekst)));
  for (const auto& r : lista)
    for (const std::string* pole : {&r.NAZWA, &r.EN}) {
      const std::string n = obetnij(*pole);
      if (n.empty()) continue;
      if (t.find(wielkie(qv::BEZPOLSKICHZNAKOW(n))) != std::string::npos) return n;
    }
  return "";
}

// Only these exact upper-case codes are replaced; any other text passes through unchanged.
std::string KodKraju::prawdziwyKodKraju(std::string_view cKod) {
  if (cKod == "XA" || cKod == "XM") return "PT";
  if (cKod == "XG") return "EL";
  return std::string(cKod);
}

// The tables here write Greece as EL; this swaps it for GR and leaves other codes alone.
std::string KodKraju::kodKrajuDlaPIT(std::string_view cKod) { return cKod == "EL" ? "GR" : std::string(cKod); }

std::vector<qv::XUnit::Metoda> KodKrajuXUnit::metody() {
  // The clean-up runs at the end of the test it belongs to; it checks nothing of its own.
  return {{"parsujKraj", [this] { return parsujKraj(); }}};
}

bool KodKrajuXUnit::parsujKraj() {
  // Own records make the test independent of table KRAJ: ensureKraj leaves a non-empty repository
  // as it is.
  KodKraju::aKraj() = std::vector<KrajRekord>{
      {"", "", "Niemcy", "Germany"}, {"", "", "Polska", "Poland"}, {"", "", "Holandia", "Netherlands"}};
  using P = std::pair<std::string, std::string>;
  bool ok = Assert(P{"Mała 43", "Polska"}, KodKraju::parsujKraj("Mała 43 Polska")) &&
            Assert(P{"Opolska", ""}, KodKraju::parsujKraj("Opolska")) &&
            Assert(P{"Mała 43", "Polska"}, KodKraju::parsujKraj("Mała 43, Polska")) &&
            Assert(P{"Mała 43", ""}, KodKraju::parsujKraj("Mała 43")) &&
            Assert(P{"Klaine 43", "Niemcy"}, KodKraju::parsujKraj("Klaine 43 Germany")) &&
            Assert(P{"Klaine 43", "Holandia"}, KodKraju::parsujKraj("Klaine 43, Netherlands"));
  // Runs after a failed check as well, since the result is held in ok; otherwise later lookups
  // would see only the three test countries.
  parsujKrajCleanUp();
  return ok;
}

bool KodKrajuXUnit::parsujKrajCleanUp() {
  KodKraju::aKraj().reset();
  return true;
}

}  // namespace vivevodo
