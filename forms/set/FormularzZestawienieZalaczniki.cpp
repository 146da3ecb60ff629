// What the set holds but cannot file as it holds it, said to the user: an attachment that no
// return of its owner in the set takes (by the one rule of which return takes which attachment,
// ZeznanieDlaZalacznika), and a PIT/ZG copy whose own filled section names another return than
// the set's choice for the person's copies.
#include <algorithm>

#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/NazwyFormularzy.h"
#include "forms/engine/dane/ZeznanieZalacznika.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/OfertyModulow.h"

namespace qv {

namespace {

// "A, B, C lub D".
std::string Wyliczenie(const std::vector<std::string>& kody, const char* spojnik) {
  std::string t;
  for (std::size_t i = 0; i < kody.size(); ++i) {
    if (i > 0) t += i + 1 == kody.size() ? std::string(" ") + spojnik + " " : ", ";
    t += NazwaFormularza(kody[i]);
  }
  return t;
}

}  // namespace

std::string FormularzZestawienie::KogoFormularz(int osoba) const {
  if (sklada_ == 1) return {};
  return osoba == 2 ? " małżonka" : " podatnika";
}

std::string FormularzZestawienie::OpisFormularza(const FormularzDane& fd) const {
  std::string t = NazwaFormularza(fd.cFormularz);
  const KodFormularza* k = ZnajdzKodFormularza(fd.cFormularz);
  if (k && k->maNumerZalacznika && fd.nZalacznikNr) t += " nr " + std::to_string(*fd.nZalacznikNr);
  return t + KogoFormularz(fd.KtoSklada());
}

bool FormularzZestawienie::WSkladzie(const FormularzDane& fd) const {
  if (fd.cFormularz == "PITD") return lPitD;
  if (fd.cFormularz == "PIT2K") return lPit2K;
  const int osoba = fd.nSklada.value_or(0);
  if (osoba != 1 && !(osoba == 2 && sklada_ != 1)) return false;
  const int nr = fd.nZalacznikNr.value_or(1);
  return nr >= 1 && nr <= IleWSkladzie(osoba, fd.cFormularz, fd.cZalacznikDo.value_or(""));
}

std::optional<std::string> FormularzZestawienie::ZalacznikBezZeznania(const FormularzDane& fd) const {
  const std::optional<ZeznanieZalacznika> z = ZeznanieDlaZalacznika(fd, this);
  if (!z) return std::nullopt;
  const KodFormularza& k = *ZnajdzKodFormularza(fd.cFormularz);
  const int osoba = fd.KtoSklada();
  // The returns that may take it: the one the rule names, or, while it names none, any of them.
  const std::vector<std::string> mozliwe = z->kod.empty() ? k.zeznania : std::vector<std::string>{z->kod};
  for (const std::string& kod : mozliwe)
    if (ZnajdzFormularz(KtoSkladaZeznanie(osoba, kod), kod)) return std::nullopt;

  const std::string nazwa = NazwaFormularza(fd.cFormularz);
  std::string dlaczego;
  switch (k.wyborZeznania) {
    case WyborZeznania::Jedyne: dlaczego = nazwa + " dołącza się tylko do " + NazwaFormularza(z->kod); break;
    case WyborZeznania::ZalacznikDo: dlaczego = "zapisano go jako załącznik " + NazwaFormularza(z->kod); break;
    case WyborZeznania::TrescKopii:
      dlaczego = z->kod.empty() ? nazwa + " dołącza się do " + Wyliczenie(k.zeznania, "lub")
                                : "wypełniono go dla " + NazwaFormularza(z->kod);
      break;
    case WyborZeznania::NaglowekZestawu: dlaczego = "zestawienie dołącza go do " + NazwaFormularza(z->kod); break;
  }
  if (z->kod.empty())
    return OpisFormularza(fd) + " nie należy do żadnego zeznania zestawienia: " + dlaczego +
           ", a zestawienie nie zawiera żadnego z tych zeznań" + KogoFormularz(osoba) +
           ". Jego danych nie uwzględnia żadne zeznanie ani e-deklaracja. Dodaj jedno z tych zeznań lub odłącz " +
           nazwa + ".";
  const std::string brak = NazwaFormularza(z->kod) + KogoFormularz(z->osoba);
  return OpisFormularza(fd) + " nie należy do żadnego zeznania zestawienia: " + dlaczego +
         ", a zestawienie nie zawiera " + brak +
         ". Jego danych nie uwzględnia żadne zeznanie ani e-deklaracja. Dodaj " + brak +
         " (albo zmień na nie zeznanie, które zestawienie zawiera) lub odłącz " + nazwa + ".";
}

std::vector<std::string> FormularzZestawienie::ZalacznikiBezZeznania() const {
  std::vector<std::string> uwagi;
  for (const auto& fd : aFormularzDane)
    if (WSkladzie(*fd))
      if (std::optional<std::string> u = ZalacznikBezZeznania(*fd)) uwagi.push_back(std::move(*u));
  return uwagi;
}

std::vector<std::string> FormularzZestawienie::UwagiODaninie() const {
  // Only the returns ZeznanieDochodowDaniny names carry the levy's income.
  bool dochody = false;
  for (int osoba = 1; osoba <= 2; ++osoba)
    dochody = dochody || lPit36[osoba] || lPit37[osoba] || lPit36L[osoba] || lPit38[osoba];
  if (!dochody) return {};
  return OFERTA<OfertaDsf1>("DSF1").UwagiOBrakuDsf1(*this);
}

std::vector<std::string> FormularzZestawienie::UwagiOKredycieZagranicznym(std::optional<std::string_view> kod) const {
  if (nPitZG[1] <= 0 && nPitZG[2] <= 0) return {};
  const auto tego = [&](std::string_view k) { return !kod || *kod == k; };
  std::vector<std::string> uwagi;
  if ((lPit36[1] || lPit36[2]) && tego("PIT36")) uwagi = OFERTA<OfertaPit36>("PIT36").UwagiKredytu(*this);
  for (const std::string_view k : {std::string_view("PIT38"), std::string_view("PIT39")}) {
    if (!tego(k)) continue;
    for (int osoba = 1; osoba <= (sklada_ == 1 ? 1 : 2); ++osoba) {
      const bool sklada = k == "PIT38" ? lPit38[osoba] : lPit39[osoba];
      if (!sklada || !ZnajdzFormularz(osoba, std::string(k))) continue;
      for (std::string& u : UwagiPodatkuBezDochoduZPitZG(*this, osoba, WyborPitZG(k))) uwagi.push_back(std::move(u));
    }
  }
  // A state on more than one copy of a person's return: the credit joins them, and the user
  // hears that the form asks one copy per state.
  for (const std::string_view k : {std::string_view("PIT36"), std::string_view("PIT36L"), std::string_view("PIT38"),
                                   std::string_view("PIT39")}) {
    if (!tego(k)) continue;
    for (int osoba = 1; osoba <= (sklada_ == 1 ? 1 : 2); ++osoba) {
      // A joint PIT-36 is the taxpayer's, and takes the copies of both.
      const int zeznanie = k == "PIT36" && sklada_ == 2 ? 1 : osoba;
      const bool sklada = k == "PIT36"    ? lPit36[zeznanie]
                          : k == "PIT36L" ? lPit36L[osoba]
                          : k == "PIT38"  ? lPit38[osoba]
                                          : lPit39[osoba];
      if (!sklada || !ZnajdzFormularz(zeznanie, std::string(k))) continue;
      for (std::string& u : UwagiPanstwWieluKopiiZPitZG(*this, osoba, WyborPitZG(k))) uwagi.push_back(std::move(u));
    }
  }
  return uwagi;
}

std::vector<std::string> FormularzZestawienie::UwagiOSkladzie() const {
  std::vector<std::string> uwagi = ZalacznikiBezZeznania();
  for (std::string& u : UwagiODaninie()) uwagi.push_back(std::move(u));
  for (std::string& u : UwagiOKredycieZagranicznym()) uwagi.push_back(std::move(u));
  // Separate spouses' returns naming each other's contributions otherwise: the refund of the
  // child relief takes each person's own, and the user hears of it before anything is filed.
  if (sklada_ == 3 && ZnajdzFormularz(std::nullopt, std::string("PITO")))
    if (auto u = OFERTA<OfertaPitO>("PITO").UwagaOSkladkachMalzonkow(*this)) uwagi.push_back(std::move(*u));
  // The set's one choice per person of the return of PIT/ZG (0 PIT-36L, 1 PIT-38, 2 PIT-39)
  // beside each copy's own: the copy's filled section decides, and the user hears where the
  // two part, where the person files the return the choice names.
  static const char* const kWybor[] = {"PIT36L", "PIT38", "PIT39"};
  for (int osoba = 1; osoba <= (sklada_ == 1 ? 1 : 2); ++osoba) {
    const int g = pitZGGdzie_[osoba];
    if (g < 0 || g > 2 || !ZnajdzFormularz(osoba, std::string(kWybor[g]))) continue;
    const std::string wybrane = NazwaFormularza(kWybor[g]);
    for (const FormularzDane* kopia : WybierzWszystkie(osoba, std::string("PITZG"))) {
      // The return the copy's own text names (none while it holds no amounts, or when a file
      // left the computed text holding something else, which the next recompute writes anew).
      const std::optional<ZeznanieZalacznika> jej = ZeznanieDlaZalacznika(*kopia, this);
      if (!WSkladzie(*kopia) || !jej || jej->kod.empty() || jej->kod == kWybor[g] || ZalacznikBezZeznania(*kopia))
        continue;
      const std::string jego = NazwaFormularza(jej->kod);
      uwagi.push_back(OpisFormularza(*kopia) + " wypełniono dla " + jego + ", więc uwzględnia go " + jego +
                      ", choć w zestawieniu jako zeznanie, do którego dołącza się PIT/ZG" + KogoFormularz(osoba) +
                      ", wybrano " + wybrane + ". O zeznaniu decyduje część, którą wypełniono w kopii: jeśli ma ją "
                      "uwzględnić " + wybrane + ", wpisz kwoty w części dla " + wybrane + ".");
    }
  }
  return uwagi;
}

std::string FormularzZestawienie::TekstUwag(const std::vector<std::string>& uwagi) {
  std::string t;
  for (const std::string& u : uwagi) t += (t.empty() ? "" : "\r\n\r\n") + u;
  return t;
}

}  // namespace qv
