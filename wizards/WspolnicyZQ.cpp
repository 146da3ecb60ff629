/*
 * Reads the WSPOLNIK table of the import year's folder and turns its records into a list of
 * partners to choose from. One pass keeps the undeleted records with a nonzero monthly share, a
 * second counts equal names, and a third builds the item texts, which therefore needs the full
 * list first.
 */
#include "wizards/WspolnicyZQ.h"

#include <map>

#include "import/FirmaZQ.h"
#include "platform/core/Tekst.h"
#include "platform/tables/KontekstDanych.h"
#include "platform/tables/TabelaDBF.h"

namespace qv {

namespace {

// Pads the month to two digits: prefix "NAUDZ", month 3 and ending "E" give "NAUDZ03E".
std::string Miesiac(const char* prefiks, int m, const char* koncowka = "") {
  return prefiks + std::string(m < 10 ? "0" : "") + std::to_string(m) + koncowka;
}

}  // namespace

std::optional<std::vector<WspolnikZQ>> WspolnicyZQ(const std::filesystem::path& katalogFirmy) {
  KontekstDanych k;
  k.katalogKorzenia = katalogFirmy;
  auto plik = k.znajdzTabele((k.katalogRoku(import::kRokImportu) / "WSPOLNIK").string());
  std::unique_ptr<TabelaDBF> t = plik ? TabelaDBF::otworz(*plik) : nullptr;
  if (!t) return std::nullopt;
  // A column the table lacks reads as empty text, so it cannot fail the whole list.
  const auto tekst = [&](int r, const char* pole) {
    const int i = t->indeksPola(pole);
    return i >= 0 ? std::string(Obetnij(t->czytaj(r, i).jakoTekst())) : std::string();
  };
  // Only share columns present in this table are kept; if there are none, no partner is listed.
  std::vector<int> udzialy;
  for (int m = 1; m <= 12; ++m)
    for (const std::string& n : {Miesiac("UDZIAL", m), Miesiac("NAUDZ", m), Miesiac("NAUDZ", m, "E")})
      if (const int i = t->indeksPola(n); i >= 0) udzialy.push_back(i);

  struct Osoba {
    int rekord;
    std::string nazwa, pesel, nip;
  };
  std::vector<Osoba> osoby;
  for (int r = 1; r <= t->liczbaRekordow(); ++r) {
    if (t->usuniety(r)) continue;
    bool wymieniony = false;
    for (int i : udzialy) wymieniony |= !t->czytaj(r, i).jakoLiczba().zero();
    if (!wymieniony) continue;
    osoby.push_back({r, tekst(r, "NAZWISKO") + " " + tekst(r, "IMIE"), tekst(r, "PESEL"), tekst(r, "NIP")});
  }
  std::map<std::string, int> ileNazw;
  for (const Osoba& o : osoby) ++ileNazw[o.nazwa];
  std::vector<WspolnikZQ> wynik;
  for (const Osoba& o : osoby) {
    std::string pozycja = o.nazwa;
    if (ileNazw[o.nazwa] > 1) {
      // The first identifier that none of the namesakes shares tells this one apart.
      const auto jedyny = [&](std::string Osoba::*pole) {
        // An empty identifier tells nobody apart. A filled one does even when the namesakes' are
        // empty, so the comparison below needs no special case.
        if ((o.*pole).empty()) return false;
        for (const Osoba& inna : osoby)
          if (inna.rekord != o.rekord && inna.nazwa == o.nazwa && inna.*pole == o.*pole) return false;
        return true;
      };
      // Two namesakes with the same PESEL but different NIPs both get the NIP; if that is shared
      // or empty too, the record number decides, being unique.
      if (jedyny(&Osoba::pesel))
        pozycja += ", PESEL " + o.pesel;
      else if (jedyny(&Osoba::nip))
        pozycja += ", NIP " + o.nip;
      else
        pozycja += ", pozycja " + std::to_string(o.rekord);
    }
    wynik.push_back({o.rekord, std::move(pozycja)});
  }
  return wynik;
}

}  // namespace qv
