// The first save right after a set is opened, as a user makes it, for the benchmarks and the
// instruction counts of the user's paths (scripts/pomiar_sciezek.sh):
//   zapis_po_otwarciu --okno PLIK   the program itself (qv2025 PLIK on the offscreen platform)
//                                   saves the set it opened as soon as its event loop runs,
//                                   before the window closes itself;
//   zapis_po_otwarciu PLIK          the same through the document controller alone, without a
//                                   window: the forms' launchers open nothing.
// The set is saved into the file it was read from, so it is given a copy. The save is
// ZapisPoOtwarciu (a function of its own, so that callgrind can count it alone with
// --toggle-collect=ZapisPoOtwarciu); the exit status is 0 only where the save succeeded.
#include <QTimer>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/KontrolerDokumentu.h"
#include "app/Okno.h"
#include "app/Polaczenia.h"
#include "app/Start.h"
#include "app/StanProgramu.h"
#include "bench/wspolne/ModulyBezOkna.h"
#include "forms/set/Serializator.h"
#include "platform/core/StanPubliczny.h"
#include "platform/ui/Komunikaty.h"

namespace {

bool zapisany = false;

[[gnu::noinline]] bool ZapisPoOtwarciu(qv::KontrolerDokumentu& k) { return k.zapisz(); }
[[gnu::noinline]] bool ZapisPoOtwarciu(qv::Serializator& s) { return s.Zapisz(); }

int WOknie(const std::string& plik) {
  std::vector<std::string> argumenty{"qv2025", plik};
  std::vector<char*> argv;
  for (std::string& a : argumenty) argv.push_back(a.data());
  argv.push_back(nullptr);
  int argc = static_cast<int>(argumenty.size());
  const int kod = qv::MAIN(argc, argv.data(), [](qv::StanProgramu& s, qv::Okno& okno) {
    qv::PolaczCzesciProgramu(s, okno);
    // Queued before the start-up queues the offscreen window's closing: the set is open by then.
    QTimer::singleShot(0, &okno, [&s] { zapisany = s.zestawOtwarty() && s.Serializator && ZapisPoOtwarciu(*s.Serializator); });
  });
  return kod == 0 && zapisany ? 0 : 1;
}

int BezOkna(const std::string& plik) {
  qv::ResetujStanPubliczny();
  qv::UstawKomunikaty(std::make_shared<qv::KomunikatyWsadowe>());
  qv::bench::ZarejestrujModulyBezOkna();
  qv::Serializator ser;
  if (!ser.Otworz(plik)) return 1;
  return ZapisPoOtwarciu(ser) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> a(argv + 1, argv + argc);
  if (a.size() == 2 && a[0] == "--okno") return WOknie(a[1]);
  if (a.size() == 1) return BezOkna(a[0]);
  std::cerr << "użycie: zapis_po_otwarciu [--okno] PLIK\n";
  return 2;
}
