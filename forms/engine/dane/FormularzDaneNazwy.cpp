// The three names of a form and the creation of its e-declaration.
#include "forms/engine/dane/EDeklaracjaFormularza.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/NazwyFormularzy.h"
#include "forms/engine/dane/ZestawienieFormularzy.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/Tekst.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

namespace {
std::string N(int n) { return STRTRIM(Liczba(n)); }
}  // namespace

// The program's words name a form as the official form does ("PIT-37", "PIT/ZG"), in every
// message, the e-declaration's names and the print's: one name beside the other would read as
// two forms.
std::string FormularzDane::PobierzNazweDeklaracjiPrzyjazna() const {
  std::string nazwa = NazwaFormularza(cFormularz);
  if (oFormularzZestawienie && oFormularzZestawienie->nSklada() != 1 && !CzySkladanyWspolnie())
    nazwa += nSklada == 1 ? " podatnika" : " małżonka";
  if (nZalacznikNr) nazwa += " załącznik nr " + N(*nZalacznikNr);
  if (cZalacznikDo) nazwa += " do " + NazwaFormularza(ObetnijPrawo(*cZalacznikDo));
  return nazwa;
}

std::string FormularzDane::PobierzNazweDeklaracjiPrzyjaznaKrotka() const { return NazwaFormularza(cFormularz); }

std::string FormularzDane::PobierzNazweIDEDeklaracji() const {
  // The key that pairs the form with its e-declaration in the set: it must not change while
  // the filer, copy number and main return stay.
  std::string id = cFormularz;
  if (nSklada) id += " " + N(*nSklada);
  if (nZalacznikNr) id += " zal." + N(*nZalacznikNr);
  if (cZalacznikDo) id += " do " + std::string(ObetnijPrawo(*cZalacznikDo));
  return id;
}

std::shared_ptr<EDeklaracjaFormularza> FormularzDane::StworzEDeklaracje() { return Stworz(false); }

std::shared_ptr<EDeklaracjaFormularza> FormularzDane::StworzEDeklaracjeDoPorownania() { return Stworz(true); }

std::shared_ptr<EDeklaracjaFormularza> FormularzDane::Stworz(bool doPorownania) {
  if (DIAGNOSTYKA().wlaczona()) DIAGNOSTYKA().trace("FormularzDane:StworzEDeklaracje");
  const std::string przyjazna = PobierzNazweDeklaracjiPrzyjazna();
  const std::string krotka = PobierzNazweDeklaracjiPrzyjaznaKrotka();
  const std::string id = PobierzNazweIDEDeklaracji();

  const ModulFormularza* modul = RejestrModulow::Instancja().Znajdz(cFormularz);
  const KlasaEDeklaracjiFormularza* klasa = modul ? modul->KlasaDla(cZalacznikDo.value_or(std::string())) : nullptr;
  if (!klasa) {
    if (!doPorownania) NIEPOWODZENIE("Brak e-deklaracji dla " + cFormularz);
    return nullptr;
  }
  std::shared_ptr<EDeklaracjaFormularza> e = klasa->stworz(*this);
  if (!e) return nullptr;
  if (klasa->calyDokument) {
    e->StworzWszystko(przyjazna, id);
    // A document the schema would refuse for what the set holds is not made: the user is told
    // what to mend, in the words of its remarks.
    if (const std::vector<std::string> blokady = e->Blokady(); !blokady.empty() && !doPorownania) {
      std::string tekst = "E-deklaracji " + przyjazna + " nie utworzono.";
      for (const std::string& b : blokady) tekst += "\r\n\r\n" + b;
      NIEPOWODZENIE(tekst);
      return nullptr;
    }
  } else {
    e->UstalNazwe(krotka);
  }
  return e;
}

}  // namespace qv
