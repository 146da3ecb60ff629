// libFuzzer target: the accounting product's partner table WSPOLNIK as the linked start and
// the imports read it, from any bytes: the check of the firm folder before anything is linked,
// the partner's look-up, the partners offered for choice, the import's own check of the
// partner's record and the remarks on its numbers, and every value of every record. Whatever
// the bytes, the table is refused with a reason, or each of its values reads or is named as
// damaged; nothing reads outside the file, and nothing waits.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "import/DaneWspolnika.h"
#include "import/ImportZQProgramu.h"
#include "import/SprawdzenieTabel.h"
#include "import/WspolnicyZQ.h"
#include "platform/tables/TabelaDBF.h"

namespace {

namespace fs = std::filesystem;

fs::path firma;

// A company taxed by the book, its table FIRMA of 2025 whole: only the partners' table varies.
bool UtworzFirme() {
  char wzor[] = "/tmp/qv_fuzz_dbf_XXXXXX";
  if (!::mkdtemp(wzor)) return false;
  firma = wzor;
  fs::create_directories(firma / "2025");
  const fs::path plik = firma / "2025" / "FIRMA.dbf";
  if (!qv::TabelaDBF::utworz(plik, {{"NAZWAPELNA", qv::TypPolaDBF::Tekst, 60, 0},
                                    {"NIP", qv::TypPolaDBF::Tekst, 13, 0},
                                    {"RYCZALT", qv::TypPolaDBF::Logiczne, 1, 0},
                                    {"RYCZALT_N", qv::TypPolaDBF::Logiczne, 1, 0}}))
    return false;
  auto t = qv::TabelaDBF::otworz(plik);
  if (!t || !t->otworzDoZapisu()) return false;
  const int r = t->dopisz();
  return r == 1 && t->zapisz(r, 0, qv::Wartosc("Firma")) && t->zapisz(r, 2, qv::Wartosc(false));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!UtworzFirme()) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  const fs::path plik = firma / "2025" / "WSPOLNIK.dbf";
  {
    std::ofstream f(plik, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(dane), static_cast<std::streamsize>(rozmiar));
  }
  qv::import::ImportZQProgramu import;
  std::vector<std::string> uwagi;
  const std::string powod = import.sprawdzPowiazanie(firma.string(), "Jan", "Nowak", "", "44051401359", uwagi);
  // The look-ups run whatever the check said: the accounting product may call them on their own.
  const int rekord = import.znajdzWspolnika(firma.string(), "Jan", "Nowak", "1234563218", "44051401359");
  std::string blad;
  (void)qv::import::WspolnicyDoWyboru(firma, &blad);
  auto t = qv::TabelaDBF::otworz(plik, &blad);
  if (!t) return 0;
  if (powod.empty() != !qv::import::UszkodzenieTabeli(*t, qv::import::PolaDanychWspolnika()).has_value()) std::abort();
  const int rekordow = t->liczbaRekordow();
  if (rekord < 0 || rekord > rekordow) std::abort();
  if (rekord > 0) {
    (void)qv::import::UszkodzenieWspolnikow(*t, rekord);
    (void)qv::import::UwagiONumerachWspolnika(*t, rekord);
  }
  // Every value, within a bound that keeps one input quick.
  for (int r = 1; r <= rekordow && r <= 64; ++r) {
    (void)t->usuniety(r);
    for (int p = 0; p < static_cast<int>(t->pola().size()); ++p) {
      (void)t->czytaj(r, p);
      (void)t->bladWartosci(r, p);
    }
  }
  return 0;
}
