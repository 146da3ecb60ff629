/*
 * Gathers the candidate folders first, then opens their tables one by one until a company matches
 * on both NIP and year. A folder whose table does not open or match is passed over silently. A
 * result of 0 can therefore mean a stored zero or nothing found.
 */
#include "edecl/wysylka/KwotaAutoryzacji.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "platform/core/Data.h"
#include "platform/core/Tekst.h"
#include "platform/tables/TabelaDBF.h"

namespace qv {

namespace {

std::string BezMyslnikow(std::string t) {
  std::erase(t, '-');
  return std::string(Obetnij(t));
}

// Reads record 1 only; a table without the field gives an empty value.
Wartosc Pole(TabelaDBF& t, const char* nazwa) {
  const int i = t.indeksPola(nazwa);
  return i < 0 ? Wartosc() : t.czytaj(1, i);
}

}  // namespace

Liczba PobierzKwote(const std::string& cNIP, const KatalogiKwoty& k) {
  const std::string nip = BezMyslnikow(cNIP);
  // An empty NIP would otherwise equal a blank one in some FIRMA.dbf.
  if (nip.empty()) return Liczba();
  std::vector<std::filesystem::path> kandydaci{k.katalogProgramu / "Dane"};
  std::error_code blad;
  std::vector<std::string> nazwy;
  for (const auto& w : std::filesystem::directory_iterator(k.katalogProgramu / "Biuro", blad))
    nazwy.push_back(w.path().filename().string());
  // Directory order is unspecified, and the first match wins.
  std::sort(nazwy.begin(), nazwy.end());
  for (const auto& n : nazwy)
    if (std::filesystem::is_directory(k.katalogKorzenia / n, blad)) kandydaci.push_back(k.katalogKorzenia / n);

  // With rokBiezacy 2024 the stored year must be 2022.
  const int rok = (k.rokBiezacy ? k.rokBiezacy : Data::dzisiaj().rok()) - 2;
  std::shared_ptr<void> oczekiwanie;
  for (std::size_t i = 0; i < kandydaci.size(); ++i) {
    if (i == 10 && k.oknoOczekiwania) oczekiwanie = k.oknoOczekiwania();
    auto firma = TabelaDBF::otworz(kandydaci[i] / std::to_string(k.rokPodatkowy) / "FIRMA.dbf");
    if (!firma) continue;
    const std::string nipFirmy = BezMyslnikow(Pole(*firma, "NIP").jakoTekst());
    firma.reset();
    if (nipFirmy != nip) continue;
    auto ustaw = TabelaDBF::otworz(kandydaci[i] / "Tabele" / "USTAW.dbf");
    if (!ustaw) continue;
    const Liczba rokKwoty = Pole(*ustaw, "EDEKPODR").jakoLiczba();
    const Liczba kwota = Pole(*ustaw, "EDEKPODK").jakoLiczba();
    // On another year the search goes on, since a later folder may hold the same NIP.
    if (rokKwoty == Liczba(rok)) return kwota;
  }
  return Liczba();
}

}  // namespace qv
