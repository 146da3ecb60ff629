#include "app/ZestawienieEDeklaracjiProgramu.h"

#include "app/StanProgramu.h"
#include "app/WidokFormularzaWOknie.h"
#include "edecl/EDeklaracja.h"
#include "forms/edeklaracja/SerwisEDeklaracjiModelu.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "edecl/wysylka/KwotaAutoryzacji.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/ZeznaniaDaniny.h"
#include "forms/set/Serializator.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/net/UstawieniaBramki.h"
#include "platform/settings/CzynnosciProgramu.h"
#include "platform/settings/Katalogi.h"

namespace qv {

FormularzZestawienie* ZestawienieEDeklaracjiProgramu::zestaw() const {
  const auto z = zestaw_.lock();
  return z && ser_ && ser_->zestawienie() == z.get() ? z.get() : nullptr;
}

std::vector<std::shared_ptr<EDeklaracja>> ZestawienieEDeklaracjiProgramu::aEDeklaracje() {
  std::vector<std::shared_ptr<EDeklaracja>> lista;
  if (FormularzZestawienie* z = zestaw())
    for (const auto& e : z->aEDeklaracje)
      if (auto w = std::dynamic_pointer_cast<EDeklaracjaWZestawieniu>(e); w && w->EDek()) lista.push_back(w->EDek());
  return lista;
}

// The e-declarations are built from the set computed as for its print: with what is still
// being typed on screen, and the pages on screen given the new figures.
void ZestawienieEDeklaracjiProgramu::ObliczWszystko() {
  if (FormularzZestawienie* z = zestaw()) z->ObliczWszystkoZEkranem();
}

int ZestawienieEDeklaracjiProgramu::SprawdzZmianyWEDeklaracjachIDodajBrakujace() {
  FormularzZestawienie* z = zestaw();
  return z ? z->SprawdzZmianyWEDeklaracjachIDodajBrakujace() : 0;
}

bool ZestawienieEDeklaracjiProgramu::MaFormularzEDeklaracji(const std::string& cNazwaID) {
  FormularzZestawienie* z = zestaw();
  return z && z->ZnajdzFormularzEDeklaracji(cNazwaID) != nullptr;
}

std::vector<std::string> ZestawienieEDeklaracjiProgramu::UwagiPrzedPodpisem(const std::string& cNazwaID) {
  FormularzZestawienie* z = zestaw();
  const FormularzDane* fd = z ? z->ZnajdzFormularzEDeklaracji(cNazwaID) : nullptr;
  if (!fd) return {};
  std::vector<std::string> uwagi;
  if (fd->cFormularz == "PIT36" || fd->cFormularz == "PIT37") uwagi = z->UwagiOUldzeNaDzieci();
  // A return of the levy's incomes signed while a person's levy is due with no DSF-1 in the set.
  if (ZeznanieDochodowDaniny(fd->cFormularz))
    for (std::string& u : z->UwagiODaninie()) uwagi.push_back(std::move(u));
  // A return signed while tax paid abroad on a PIT/ZG income it does not hold credits nothing.
  for (std::string& u : z->UwagiOKredycieZagranicznym(fd->cFormularz)) uwagi.push_back(std::move(u));
  return uwagi;
}

bool ZestawienieEDeklaracjiProgramu::ZKorekty() {
  const FormularzZestawienie* z = zestaw();
  // The set's own mark; a linked set made so by an earlier version has only the program's record
  // under its id.
  return z && (z->lZKorekty || (!z->cZQUID.empty() && OdczytajCzynnosc(kCzynnoscKorekta, z->cZQUID).has_value()));
}

std::string ZestawienieEDeklaracjiProgramu::KorektaNieustalona() {
  const FormularzZestawienie* z = zestaw();
  // Only a linked set without the file's own mark depends on the record.
  if (!z || z->lZKorekty || z->cZQUID.empty()) return {};
  std::string uwaga;
  if (OdczytajCzynnosc(kCzynnoscKorekta, z->cZQUID, &uwaga)) return {};
  return uwaga;
}

void ZestawienieEDeklaracjiProgramu::StworzEDeklaracje(const std::string& cNazwaID) {
  if (FormularzZestawienie* z = zestaw()) z->StworzEDeklaracje(z->ZnajdzFormularzEDeklaracji(cNazwaID));
}

void ZestawienieEDeklaracjiProgramu::UsunEDeklaracje(const std::string& cNazwaID) {
  if (FormularzZestawienie* z = zestaw()) z->UsunEDeklaracje(cNazwaID);
}

// Building them all ends with the set's main return opened; the user is given back the form
// and the page that were in view.
void ZestawienieEDeklaracjiProgramu::StworzEDeklaracjeWszystkie() {
  FormularzZestawienie* z = zestaw();
  if (!z) return;
  const WidokFormularzaWOknie widok;
  z->StworzEDeklaracjeWszystkie(true);
  widok.przywroc();
}

std::vector<std::string> ZestawienieEDeklaracjiProgramu::ZapisyZachowane() {
  std::vector<std::string> powody;
  if (FormularzZestawienie* z = zestaw())
    for (const auto& e : z->aEDeklaracje)
      if (const auto* k = dynamic_cast<const EDeklaracjaZachowana*>(e.get()); k && !k->Powod().empty() && !k->Wyslana())
        powody.push_back(k->Powod());
  return powody;
}

std::string ZestawienieEDeklaracjiProgramu::UwagaDoListy(const EDeklaracja& e) {
  if (FormularzZestawienie* z = zestaw())
    for (const auto& w : z->aEDeklaracje)
      if (const auto* wz = dynamic_cast<const EDeklaracjaWZestawieniu*>(w.get()); wz && wz->EDek().get() == &e)
        return wz->UwagaDoListy();
  return {};
}

void ZestawienieEDeklaracjiProgramu::zapiszZQ(const std::string& kod, const std::string& opis) {
  if (zestaw()) ser_->ZapiszZQ(kod, opis);
}

bool ZestawienieEDeklaracjiProgramu::czyTylkoZQ() { return zestaw() && ser_->czyTylkoZQ(); }

bool ZestawienieEDeklaracjiProgramu::Zapisz() { return zestaw() && ser_->Zapisz(); }

UstawieniaPlanu UstawieniaPlanuProgramu(const StanProgramu& s) {
  UstawieniaPlanu u;
  if (s.Opcje) u.bramka = UstawieniaBramki::zINI(s.Opcje->otworzINI());
  // The program folder itself is not writable here: the start-up makes "Raporty" (and the
  // accounting product's "Dane" and "Biuro") under the user's data folder of the program.
  const std::filesystem::path katalog = Sciezka(s.KatalogDanychUzytkownika);
  u.katalogProgramu = katalog;
  KatalogiKwoty k;
  k.katalogProgramu = katalog;
  k.katalogKorzenia = s.KatalogKorzenia ? Sciezka(*s.KatalogKorzenia) : katalog / "Dane";
  k.rokPodatkowy = s.RokKsiegowy;
  // A search through many company folders shows the program's waiting window.
  k.oknoOczekiwania = []() -> std::shared_ptr<void> {
    const auto& pokaz = USLUGI_ZESTAWIENIA().oknoOczekiwania;
    return pokaz ? pokaz("Trwa wyszukiwanie kwoty przychodu") : nullptr;
  };
  u.pobierzKwote = [k](const std::string& nip) { return PobierzKwote(nip, k); };
  return u;
}

}  // namespace qv
