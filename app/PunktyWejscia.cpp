/*
 * Fills a table of callbacks so that the program can start before the real commands are assigned
 * over them. A command entry reports through FunkcjaNiepodlaczona under the label it was built
 * with, the start-up hooks are empty lambdas, and the import entry forwards to its own hook.
 */
#include "app/PunktyWejscia.h"

#include "app/KontrolerDokumentu.h"
#include "app/StanProgramu.h"
#include "wizards/UruchomienieImportu.h"

namespace qv {

namespace {
std::function<void()> niedostepne(std::string nazwa) {
  return [nazwa = std::move(nazwa)] { FunkcjaNiepodlaczona(nazwa); };
}
}  // namespace

PunktyWejscia PunktyWejscia::domyslne() {
  PunktyWejscia p;
  p.DolaczFormularz = niedostepne("Dołącz formularz");
  p.OdlaczFormularz = niedostepne("Odłącz formularz");
  p.KreatorDodajUsunMalzonka = niedostepne("Zmiana typu rozliczenia (dodaj/usuń małżonka)");
  p.KreatorDO = niedostepne("Dane osobowe");
  p.KreatorUS = niedostepne("Urzędy skarbowe");
  p.KreatorPit11 = niedostepne("PIT-11, PIT-40A/11A");
  // The import wizards' wiring installs the hook; called before that it is an internal fault.
  p.ImportowanieWybor = [] {
    // Stan() is read inside the lambda, so the import gets both directories as they are when the
    // command is called, not as they were when the table was built.
    URUCHOMIENIEIMPORTU().ImportowanieWybor(Stan().KatalogProgramu, Stan().cKatalogZDanymiFirmy);
  };
  p.KreatorDzieci = niedostepne("Dzieci");
  p.KreatorOPP = niedostepne("Wybierz organizację pożytku publicznego");
  p.PlanEDeklaracji = niedostepne("E-Deklaracje");
  p.OpcjeBramki = niedostepne("Bramka e-Deklaracji");
  p.FORMULARZEINIT = [] {};
  p.BezEkranu = [](bool) {};
  p.ZakonczenieFormularza = [] {};
  p.UruchomFormularzAktualny = [] {};
  p.DRUKARKAINIT = [] {};
  p.WCZYTAJOPCJEDRUKARKIOGOLNE = [](const PlikINI&) {};
  return p;
}

}  // namespace qv
