/*
 * Answers what the tax returns ask about a filer's PIT/ZG copies: which belong to a return, what
 * they add up to, and what is wrong with them. KopiePitZG picks a person's copies out of the set
 * and puts them in order, WszystkiePitZG narrows them to one return by cInfo, and the sums, lists
 * and remarks are built on one of these two. The results rest on values the copy's own calculation
 * leaves in it, above all cInfo and the country code in position 7, so a copy has to be recomputed
 * before its returns read it. The returned pointers refer to the set's own forms.
 */
#include "forms/attachments/pitzg/oblicz/ZwrotyPitZG.h"

#include <algorithm>
#include <map>

#include "edecl/EDeklaracja.h"
#include "forms/attachments/pitzg/oblicz/ObliczPitZG.h"
#include "forms/attachments/pitzg/oblicz/PozycjePitZG.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/NazwyFormularzy.h"
#include "forms/engine/dane/WyswietlanieLiczb.h"
#include "forms/sections/dane/OdliczeniePodatkuZagranicznego.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

const std::string kKod(kKodPitZG);

// Guards the index into the per-person counts of the set, so it has to be tested before
// nPitZG[osoba] is read.
bool Osoba(int osoba) { return osoba == 1 || osoba == 2; }

// Names a copy at the start of a remark, for example "PIT/ZG nr 3 małżonka". A copy without a
// filer counts as the taxpayer's, and one without a number shows 0.
std::string Kopia(const FormularzDane& kopia) {
  return "PIT/ZG nr " + std::to_string(kopia.nZalacznikNr.value_or(0)) +
         (kopia.nSklada.value_or(1) == 2 ? " małżonka" : " podatnika");
}

}  // namespace

std::vector<FormularzDane*> KopiePitZG(const FormularzZestawienie& z, int osoba) {
  // A person without PIT/ZG copies in the composition has none to look for among the set's forms
  // (every return asks on every recompute).
  if (!Osoba(osoba) || z.nPitZG[osoba] <= 0) return {};
  std::vector<FormularzDane*> kopie = z.WybierzWszystkie(osoba, kKod);
  const int ile = z.nPitZG[osoba];
  // With a count of 2, copies 1 and 2 stay, while a copy numbered 3 or one without a number (read
  // as 0) is dropped.
  std::erase_if(kopie, [ile](const FormularzDane* k) {
    const int nr = k->nZalacznikNr.value_or(0);
    return nr < 1 || nr > ile;
  });
  // The set keeps the copies in their order as a rule: sorted only where it does not, so that
  // every return's reading of its copies stays linear in them.
  const auto wczesniej = [](const FormularzDane* a, const FormularzDane* b) {
    return a->nZalacznikNr.value_or(0) < b->nZalacznikNr.value_or(0);
  };
  // The sort is stable, so copies sharing a number keep the order the set gave them.
  if (!std::is_sorted(kopie.begin(), kopie.end(), wczesniej)) std::stable_sort(kopie.begin(), kopie.end(), wczesniej);
  return kopie;
}

// Selector 1 works by exclusion: whatever is neither empty nor one of the three other codes goes
// to PIT-36. The empty check matters there, because otherwise a copy without amounts would be
// counted in that return.
bool KopiaNalezyDoPitZG(std::string_view info, int wybor) {
  switch (wybor) {
    case 0: return true;
    case 1: return !info.empty() && info != "PIT36L" && info != "PIT38" && info != "PIT39";
    case 2: return info == "PIT36L";
    case 3: return info == "PIT38";
    case 4: return info == "PIT39";
    default: return false;
  }
}

std::vector<FormularzDane*> WszystkiePitZG(const FormularzZestawienie& z, int osoba, int wybor) {
  std::vector<FormularzDane*> kopie = KopiePitZG(z, osoba);
  std::erase_if(kopie, [wybor](const FormularzDane* k) { return !KopiaNalezyDoPitZG(k->cInfo, wybor); });
  return kopie;
}

int IlePitZGKopii(const FormularzZestawienie& z, int osoba, int wybor) {
  return static_cast<int>(WszystkiePitZG(z, osoba, wybor).size());
}

Liczba KwotaDochodZArt27Ust8UstawyPitZG(const FormularzZestawienie& z, int osoba) {
  Liczba suma;
  // Position 24 is the total of column c in table C.1, so rows 8, 12, 15, 18 and 21 are already in
  // it and must not be added again.
  for (const FormularzDane* k : WszystkiePitZG(z, osoba, 1)) suma += k->W(24);
  return suma;
}

KwotyPitZG PobierzPrzychodIKosztyIPodatekZPitZG(const FormularzZestawienie& z, int osoba, std::string_view kod) {
  std::vector<std::pair<int, int>> pozycje;  // (income position, its tax)
  if (kod == "PIT36L") pozycje = {{27, 28}};
  // PIT-38 takes the securities row only: the virtual currencies abroad (31, 32) are in its
  // part E already, and their tax is that part's credit (WalutyWirtualneZPitZG).
  if (kod == "PIT38") pozycje = {{29, 30}};
  if (kod == "PIT39") pozycje = {{33, 34}};
  KwotyPitZG k;
  // A code without a row above, "PIT36" included, leaves with zeros before the set is walked.
  if (pozycje.empty()) return k;
  for (const FormularzDane* kopia : KopiePitZG(z, osoba)) {
    if (kopia->cInfo != kod) continue;
    for (auto [dochod, podatek] : pozycje) {
      // Revenue and costs are added separately, not as incomes: copies of 100 less 150 and 300
      // less 100 give revenue 400 and costs 250, so one copy's loss still lowers the other's
      // income.
      k.przychod += kopia->WSub(dochod, kSubPrzychodPitZG);
      k.koszty += kopia->WSub(dochod, kSubKosztPitZG);
      k.podatek += kopia->W(podatek);
    }
  }
  return k;
}

std::string PanstwoPitZG(const FormularzDane& kopia) {
  // The code the copy's own calculation found for position 6, which its document writes (P_7).
  return std::string(Obetnij(kopia.Pole(kPozycjaKoduKrajuPitZG)));
}

// A state named by two copies gives two entries here; nothing is merged. Selectors 0 and 1 give an
// empty list, since their copies fall to the default branch.
std::vector<KwotyPitZG> KrajePitZGKopii(const FormularzZestawienie& z, int osoba, int wybor) {
  std::vector<KwotyPitZG> kraje;
  for (const FormularzDane* k : WszystkiePitZG(z, osoba, wybor)) {
    switch (wybor) {
      case 2: kraje.push_back({k->WSub(27, kSubPrzychodPitZG), k->WSub(27, kSubKosztPitZG), k->W(28), PanstwoPitZG(*k)}); break;
      case 3: kraje.push_back({k->WSub(29, kSubPrzychodPitZG), k->WSub(29, kSubKosztPitZG), k->W(30), PanstwoPitZG(*k)}); break;
      case 4: kraje.push_back({k->WSub(33, kSubPrzychodPitZG), k->WSub(33, kSubKosztPitZG), k->W(34), PanstwoPitZG(*k)}); break;
      default: break;
    }
  }
  return kraje;
}

// Groups the copies by country code rather than by the typed name, so two spellings of one country
// meet in one group. Copies with DE, FR, DE give the groups DE (first and third) and FR (second),
// and one remark, for DE.
std::vector<std::string> UwagiPanstwWieluKopiiPitZG(const FormularzZestawienie& z, int osoba, int wybor) {
  static constexpr std::string_view kZeznania[] = {"", "PIT36", "PIT36L", "PIT38", "PIT39"};
  std::vector<std::string> uwagi;
  // The selector indexes kZeznania further down, whose slot 0 is only a filler, so the range is
  // settled first.
  if (wybor < 1 || wybor > 4) return uwagi;
  // The states in the order of their first copies, each with its copies.
  std::vector<std::pair<std::string, std::vector<const FormularzDane*>>> panstwa;
  std::map<std::string, std::size_t> miejsca;
  for (const FormularzDane* k : WszystkiePitZG(z, osoba, wybor)) {
    std::string p = PanstwoPitZG(*k);
    if (p.empty()) continue;
    // The map remembers each state's place in panstwa, which is the vector's size just before the
    // state is appended. The key is a copy of p, which leaves p free to be moved into the vector.
    const auto [it, nowe] = miejsca.try_emplace(p, panstwa.size());
    if (nowe)
      panstwa.push_back({std::move(p), {k}});
    else
      panstwa[it->second].second.push_back(k);
  }
  for (const auto& [panstwo, kopie] : panstwa) {
    if (kopie.size() < 2) continue;
    std::string ktore;
    // Joins the names as a sentence would: two copies read "A i B", three read "A, B i C".
    for (std::size_t i = 0; i < kopie.size(); ++i)
      ktore += (i == 0 ? "" : i + 1 == kopie.size() ? " i " : ", ") + Kopia(*kopie[i]) + " (poz. 6: \u201e" +
               std::string(Obetnij(kopie[i]->Pole(kPozycjaKrajuPitZG))) + "\u201d)";
    uwagi.push_back(ktore + " dołączone do zeznania " + NazwaFormularza(kZeznania[wybor]) +
                    " dotyczą jednego państwa (" + panstwo +
                    "), a dla każdego państwa składa się jeden PIT/ZG. Odliczenie podatku zapłaconego za "
                    "granicą policzono dla tego państwa łącznie, z dochodu i podatku ze wszystkich tych załączników; "
                    "połącz je w jeden PIT/ZG przed podpisaniem e-deklaracji.");
  }
  return uwagi;
}

std::vector<ZrodlaPitZG> ZrodlaPitZGKopii(const FormularzZestawienie& z, int osoba) {
  constexpr std::array<int, 5> kPozycje{9, 13, 16, 19, 22};
  std::vector<ZrodlaPitZG> kopie;
  for (const FormularzDane* k : WszystkiePitZG(z, osoba, 1)) {
    // The tax is position 26, the total for the whole copy, while the incomes are kept row by row;
    // dochod[i] belongs to position kPozycje[i].
    ZrodlaPitZG r{k, {}, kPozycje, k->W(26), PanstwoPitZG(*k)};
    for (std::size_t i = 0; i < kPozycje.size(); ++i) r.dochod[i] = k->W(kPozycje[i]);
    kopie.push_back(r);
  }
  return kopie;
}

// Covers the C.3 rows that PobierzPrzychodIKosztyIPodatekZPitZG leaves out for "PIT38", so the two
// calls together take each row of that section once.
KwotyPitZG PobierzWalutyWirtualneZPitZG(const FormularzZestawienie& z, int osoba) {
  KwotyPitZG k;
  for (const FormularzDane* kopia : KopiePitZG(z, osoba)) {
    if (kopia->cInfo != "PIT38") continue;
    k.przychod += kopia->WSub(31, kSubPrzychodPitZG);
    k.koszty += kopia->WSub(31, kSubKosztPitZG);
    k.podatek += kopia->W(32);
  }
  return k;
}

// Only position 27 decides: zero and a negative income both count as no income, whatever the
// revenue is.
bool SamPodatekPitZG36L(const FormularzDane& kopia) { return kopia.cInfo == "PIT36L" && !(kopia.W(27) > Liczba()); }

std::optional<std::string> UwagaPodatkuBezDochoduPitZG(const FormularzDane& kopia, const FormularzZestawienie& z) {
  struct Wiersz {
    std::string_view kod;
    int dochod, podatek;
    const char* przepis;
  };
  static constexpr Wiersz kWiersze[] = {{"PIT38", 29, 30, "art. 30b ust. 5a ustawy"},
                                        {"PIT39", 33, 34, "art. 30e ust. 8 ustawy"}};
  for (const Wiersz& w : kWiersze) {
    // A tax of 150 in position 30 gives the notice when position 29 is 0 or negative, and none
    // when it is 10. A copy has one cInfo, so at most one row can match.
    if (kopia.cInfo != w.kod || !(kopia.W(w.podatek) > Liczba()) || kopia.W(w.dochod) > Liczba()) continue;
    return UwagaPodatkuBezDochodu(z.OpisFormularza(kopia),
                                  "podano podatek zapłacony za granicą (poz. " + std::to_string(w.podatek) + ") " +
                                      KwotaDoOdczytu(kopia.W(w.podatek)) + " zł bez dochodu uzyskanego za granicą (poz. " +
                                      std::to_string(w.dochod) + ": " + KwotaDoOdczytu(kopia.W(w.dochod)) +
                                      " zł)",
                                  std::nullopt, w.przepis,
                                  "Wpisz przychód i koszty tego dochodu (poz. " + std::to_string(w.dochod) +
                                      ") albo popraw PIT/ZG.");
  }
  return std::nullopt;
}

std::vector<std::string> UwagiPodatkuBezDochoduPitZG(const FormularzZestawienie& z, int osoba, int wybor) {
  std::vector<std::string> uwagi;
  if (wybor != 3 && wybor != 4) return uwagi;
  for (const FormularzDane* k : WszystkiePitZG(z, osoba, wybor))
    if (std::optional<std::string> u = UwagaPodatkuBezDochoduPitZG(*k, z)) uwagi.push_back(std::move(*u));
  return uwagi;
}

std::vector<FormularzDane*> KopieDoEDeklaracjiPitZG(const FormularzZestawienie& z, int osoba, int wybor) {
  std::vector<FormularzDane*> kopie = WszystkiePitZG(z, osoba, wybor);
  if (wybor == 2) std::erase_if(kopie, [](const FormularzDane* k) { return SamPodatekPitZG36L(*k); });
  return kopie;
}

// KodKrajuPitZG gives nothing both for Poland and for an unknown name, so a second look-up is made
// to tell the two apart in the wording.
std::optional<std::string> UwagaOKrajuPitZG(const FormularzDane& kopia) {
  const std::string kraj(Obetnij(kopia.Pole(kPozycjaKrajuPitZG)));
  if (kraj.empty())
    return Kopia(kopia) + ": nie podano państwa uzyskania dochodu (poz. 6). Uzupełnij je przed podpisaniem e-deklaracji.";
  if (KodKrajuPitZG(kraj)) return std::nullopt;
  const WynikNazwy wynik = EDeklaracja::RozpoznajKraj(kraj);
  const bool polska = wynik.Jest() && wynik.kod == "PL";
  return Kopia(kopia) +
         (polska ? ": Polska nie jest państwem uzyskania dochodu z zagranicy (poz. 6)."
                 : ": nie rozpoznano państwa \"" + kraj + "\" (poz. 6" + (wynik.Opis().empty() ? "" : "; " + wynik.Opis()) + ").") +
         " Popraw je przed podpisaniem e-deklaracji.";
}

std::vector<std::string> BrakiEDeklaracjiPitZGKopii(const FormularzZestawienie& z, int osoba, int wybor) {
  std::vector<std::string> braki;
  if (wybor < 1 || wybor > 4) return braki;
  // Walks all the filer's copies rather than WszystkiePitZG, which would hide those with an empty
  // cInfo. These are reported for whichever return asks, and a copy can collect several remarks.
  for (const FormularzDane* k : KopiePitZG(z, osoba)) {
    if (k->cInfo.empty()) {
      braki.push_back(Kopia(*k) + " nie zawiera żadnej kwoty i nie został dołączony do e-deklaracji.");
      continue;
    }
    if (!KopiaNalezyDoPitZG(k->cInfo, wybor)) continue;
    if (std::optional<std::string> uwaga = UwagaOKrajuPitZG(*k)) braki.push_back(*uwaga);
    if (wybor == 2 && SamPodatekPitZG36L(*k))
      braki.push_back(Kopia(*k) + (k->W(28) > Liczba()
                                       ? ": podano podatek zapłacony za granicą bez dochodu (poz. 27), załącznik nie "
                                         "został dołączony do e-deklaracji."
                                       : ": koszty nie są niższe od przychodu (poz. 27), załącznik nie został dołączony "
                                         "do e-deklaracji; jego przychód i koszty wliczono do zeznania."));
    if (std::optional<std::string> uwaga = UwagaPodatkuBezDochoduPitZG(*k, z)) braki.push_back(std::move(*uwaga));
  }
  return braki;
}

std::array<bool, 4> SekcjeOtwartePitZG(const FormularzDane& kopia, const FormularzZestawienie& z) {
  const int kto = kopia.nSklada.value_or(1) == 2 ? 2 : 1;
  // In a joint return a spouse's copy looks at the taxpayer's PIT-36 for C.1 but still at the
  // spouse's own returns for C.2 to C.4.
  const int ktoPit36 = z.nSklada() == 2 ? 1 : kto;
  const std::string& info = kopia.cInfo;
  // An empty cInfo leaves every filed return's section open; once it reads "PIT38", only C.3 can
  // be.
  const auto wolna = [&](std::string_view kod) { return info.empty() || info == kod; };
  return {wolna("PIT36") && z.lPit36[ktoPit36], wolna("PIT36L") && z.lPit36L[kto], wolna("PIT38") && z.lPit38[kto],
          wolna("PIT39") && z.lPit39[kto]};
}

}  // namespace qv
