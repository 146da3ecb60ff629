// The first save right after a set is opened, as a user makes it, for the benchmarks and the
// instruction counts of the user's paths (scripts/pomiar_sciezek.sh):
//   zapis_po_otwarciu --okno PLIK   the program itself (qv2025 PLIK on the offscreen platform)
//                                   saves the set it opened as soon as its event loop runs,
//                                   before the window closes itself;
//   zapis_po_otwarciu PLIK          the same through the document controller alone, without a
//                                   window: the forms' launchers open nothing;
//   zapis_po_otwarciu --edycja PLIK the whole recompute after one edit, without a window: the
//                                   first amount of the set's forms raised by 1.00, then
//                                   PrzeliczeniePoEdycji (one ObliczWszystko, as the page's
//                                   edit asks for it); nothing is saved;
//   zapis_po_otwarciu --edeklaracje PLIK  the set saved with the e-declarations of all its
//                                   returns made, as the e-declarations window leaves it (the
//                                   files of a commit before, for the benchmarks of opening);
//   zapis_po_otwarciu --dzieci PLIK the children wizard on the set opened without a window, its
//                                   pages passed with what the set holds: its last page
//                                   (KreatorDzieci::Koniec) and "Zakończ" (ZakonczKreator);
//   zapis_po_otwarciu --sposob PLIK the filing-mode wizard's change of a joint set to spouses
//                                   filing separately, of any other set to a joint one: its
//                                   last page (ZaplanujZmianeSposobu) and "Zakończ"
//                                   (ZakonczKreator).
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
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/Serializator.h"
#include "platform/core/Liczba.h"
#include "platform/core/StanPubliczny.h"
#include "platform/ui/Komunikaty.h"
#include "wizards/KreatorDzieci.h"
#include "wizards/OtoczenieKreatorow.h"
#include "wizards/ZmianaSposobuRozliczania.h"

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

// The set of `plik` opened without a window, or null.
std::unique_ptr<qv::Serializator> OtwartyBezOkna(const std::string& plik) {
  qv::ResetujStanPubliczny();
  qv::UstawKomunikaty(std::make_shared<qv::KomunikatyWsadowe>());
  qv::bench::ZarejestrujModulyBezOkna();
  auto ser = std::make_unique<qv::Serializator>();
  if (!ser->Otworz(plik) || !ser->zestawieniePtr()) return nullptr;
  return ser;
}

[[gnu::noinline]] void PrzeliczeniePoEdycji(qv::FormularzZestawienie& z) { z.ObliczWszystko(); }

int PoEdycji(const std::string& plik) {
  const auto ser = OtwartyBezOkna(plik);
  if (!ser) return 1;
  qv::FormularzZestawienie& z = *ser->zestawieniePtr();
  // The first amount of the set's forms in their order, a form holding none passed over.
  for (const auto& f : z.aFormularzDane) {
    qv::FormularzDane& fd = *f;
    int pozycja = 0, sub = 0;
    std::string nowa;
    fd.DlaKazdegoPola([&](int p, int s, const qv::FormularzDanePole& w) {
      if (pozycja || !qv::ZapisLiczby(w.cZawartosc) || w.cZawartosc.find('.') == std::string::npos) return;
      const qv::Liczba n = qv::Liczba::z(w.cZawartosc);
      if (n == qv::Liczba(0)) return;
      pozycja = p;
      sub = s;
      nowa = (n + qv::Liczba::z("1.00")).tekst();
    });
    if (!pozycja) continue;
    fd.TSub(pozycja, sub, nowa);
    PrzeliczeniePoEdycji(z);
    return 0;
  }
  return 1;
}

int ZEDeklaracjami(const std::string& plik) {
  const auto ser = OtwartyBezOkna(plik);
  if (!ser) return 1;
  ser->zestawieniePtr()->StworzEDeklaracjeWszystkie();
  return ser->Zapisz() ? 0 : 1;
}

[[gnu::noinline]] bool ZakonczKreator(qv::Kreator& k) { return k.Dalej(); }

int KreatorDzieciNaZestawie(const std::string& plik) {
  const auto ser = OtwartyBezOkna(plik);
  if (!ser) return 1;
  qv::FormularzZestawienie* z = ser->zestawieniePtr().get();
  qv::OtoczenieKreatorow o;
  o.aktywneZestawienie = [z] { return z; };
  o.formularzNaEkranie = [] { return static_cast<qv::FormularzDane*>(nullptr); };
  o.odswiezFormularz = [] {};
  o.oddajFocus = [] {};
  o.stworzMenu = [] {};
  qv::KreatorDzieci k(o);
  if (!k.otwarty()) return 1;
  // Every page left as the set fills it, up to the last one, which "Zakończ" leaves.
  for (int i = 0; i < 10 && !k.zamkniety() && !k.oKrok().koniec(); ++i)
    if (!k.Dalej()) return 1;
  if (k.zamkniety() || !k.oKrok().koniec()) return 1;
  return ZakonczKreator(k) && k.zamkniety() ? 0 : 1;
}

[[gnu::noinline]] bool ZakonczKreator(qv::FormularzZestawienie& z, const qv::PlanZmianySposobu& plan, int tryb) {
#if __has_include("wizards/RoznicaZestawow.h")
  (void)tryb;
  return plan.zmiana && plan.zmiana->Zachowaj(z);
#else
  (void)plan;
  return qv::ZmienSposobRozliczania(z, tryb);
#endif
}

int KreatorSposobu(const std::string& plik) {
  const auto ser = OtwartyBezOkna(plik);
  if (!ser) return 1;
  qv::FormularzZestawienie& z = *ser->zestawieniePtr();
  const int tryb = qv::SposobRozliczaniaZestawu(z) == 2 ? 4 : 2;
  const qv::PlanZmianySposobu plan = qv::ZaplanujZmianeSposobu(z, tryb);
  if (!plan.przeszkoda.empty()) return 1;
  return ZakonczKreator(z, plan, tryb) ? 0 : 1;
}

int BezOkna(const std::string& plik) {
  const auto ser = OtwartyBezOkna(plik);
  return ser && ZapisPoOtwarciu(*ser) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> a(argv + 1, argv + argc);
  if (a.size() == 2 && a[0] == "--okno") return WOknie(a[1]);
  if (a.size() == 2 && a[0] == "--edycja") return PoEdycji(a[1]);
  if (a.size() == 2 && a[0] == "--edeklaracje") return ZEDeklaracjami(a[1]);
  if (a.size() == 2 && a[0] == "--dzieci") return KreatorDzieciNaZestawie(a[1]);
  if (a.size() == 2 && a[0] == "--sposob") return KreatorSposobu(a[1]);
  if (a.size() == 1) return BezOkna(a[0]);
  std::cerr << "użycie: zapis_po_otwarciu [--okno | --edycja | --edeklaracje | --dzieci | --sposob] PLIK\n";
  return 2;
}
