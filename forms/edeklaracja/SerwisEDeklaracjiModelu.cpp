#include "forms/edeklaracja/SerwisEDeklaracjiModelu.h"

#include "edecl/EDeklaracja.h"
#include "edecl/ZapisEDeklaracji.h"
#include "forms/engine/dane/EDeklaracjaFormularza.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "platform/core/Diagnostyka.h"

namespace qv {

EDeklaracjaWZestawieniu::EDeklaracjaWZestawieniu(std::shared_ptr<EDeklaracja> edeklaracja)
    : e_(std::move(edeklaracja)), zmianaOdczytana_(e_ && e_->lWykrytoZmiane) {}
EDeklaracjaWZestawieniu::EDeklaracjaWZestawieniu(std::shared_ptr<EDeklaracja> edeklaracja,
                                                 std::shared_ptr<EDeklaracja> formularza, std::string powod)
    : e_(std::move(edeklaracja)),
      formularza_(std::move(formularza)),
      niedopasowana_(std::move(powod)),
      zmianaOdczytana_(e_ && e_->lWykrytoZmiane) {}

std::string EDeklaracjaWZestawieniu::cNazwaID() const { return e_->cNazwaID; }
bool EDeklaracjaWZestawieniu::lWykrytoZmiane() const { return e_->lWykrytoZmiane; }
void EDeklaracjaWZestawieniu::UstawWykrytoZmiane(bool zmiana) { e_->lWykrytoZmiane = zmiana; }
std::string EDeklaracjaWZestawieniu::TekstXML() const { return e_->TekstXML(); }
void EDeklaracjaWZestawieniu::UsunNumerReferencyjny() {
  e_->UsunNumerReferencyjny();
  NumerPrzezFormularz(true);
}
void EDeklaracjaWZestawieniu::UzupelnijNumerReferencyjny() {
  e_->UzupelnijNumerReferencyjny();
  NumerPrzezFormularz(false);
}

void EDeklaracjaWZestawieniu::NumerPrzezFormularz(bool usun) {
  if (!formularza_) return;
  // The record as it stands now: the kept document's, whatever that document holds.
  formularza_->cNazwaID = e_->cNazwaID;
  formularza_->oWysylka = e_->oWysylka ? std::make_unique<EDeklaracjaWysylka>(*e_->oWysylka) : nullptr;
  if (usun)
    formularza_->UsunNumerReferencyjny();
  else
    formularza_->UzupelnijNumerReferencyjny();
}
std::string EDeklaracjaWZestawieniu::Serializuj() const {
  // What the office holds is written back as it came: the change mark, which the list's opening
  // works out anew each time, never alters a filed return's record.
  if (!CzyWyslana() || e_->lWykrytoZmiane == zmianaOdczytana_) return ZapisEDeklaracji::Zapisz(*e_);
  const bool teraz = e_->lWykrytoZmiane;
  e_->lWykrytoZmiane = zmianaOdczytana_;
  std::string t = ZapisEDeklaracji::Zapisz(*e_);
  e_->lWykrytoZmiane = teraz;
  return t;
}

// The set reads a receipt that is the gateway's verdict on the document: the one that confirmed
// it, or its refusal. A receipt that confirms nothing (unsigned, of another document), which the
// record keeps so that the sending window can say what came, is no receipt of the set's, also
// when a later answer of the gateway (a refusal by its status) left it in the record.
std::string EDeklaracjaWZestawieniu::cPV_UPO() const {
  const int s = e_->oWysylka ? e_->oWysylka->nStatus : 0;
  return (s == kBladPrzetwarzania || s == kPotwierdzona) && !UpoNieRozstrzyga(*e_->oWysylka) ? e_->oWysylka->cUPO
                                                                                               : std::string();
}

const EDeklaracjaWysylka* EDeklaracjaWZestawieniu::Rekord() const { return e_->oWysylka.get(); }

namespace {

// Status 2 (sent), 4 (confirmed) or 5 (sent outside the program).
bool WyslanyRekord(const EDeklaracjaWysylka* w) { return w && w->Wyslana(); }

}  // namespace

bool EDeklaracjaWZestawieniu::CzyWyslana() const { return WyslanyRekord(e_->oWysylka.get()); }

bool EDeklaracjaWZestawieniu::CzyWyslanaIPotwierdzona() const {
  const int s = e_->oWysylka ? e_->oWysylka->nStatus : 0;
  return s == kPotwierdzona || s == kWyslanaZewnetrznie;
}

bool EDeklaracjaWZestawieniu::TylkoZFormularza() const {
  const EDeklaracjaWysylka* w = e_->oWysylka.get();
  return !w || (w->nStatus == kNiePodpisana && w->cDokumentPodpisany.empty() && w->cPV_RefID.empty() && w->cUPO.empty() &&
                !w->lMoglaDotrzec);
}

bool EDeklaracjaWZestawieniu::PodpisNieZostanieZapisany() const {
  return e_->oWysylka && ZapisEDeklaracji::PodpisNieZostanieZapisany(*e_->oWysylka);
}

EDeklaracjaZInnymiWysylkami::EDeklaracjaZInnymiWysylkami(std::shared_ptr<EDeklaracja> edeklaracja, std::string tekst,
                                                         std::vector<std::string> inne, std::vector<std::string> inneNumery,
                                                         std::string uwaga)
    : EDeklaracjaWZestawieniu(std::move(edeklaracja)),
      tekst_(std::move(tekst)),
      inne_(std::move(inne)),
      inneNumery_(std::move(inneNumery)),
      uwaga_(std::move(uwaga)),
      wczytany_(EDeklaracjaWZestawieniu::Serializuj()) {}

std::string EDeklaracjaZInnymiWysylkami::Serializuj() const {
  const std::string teraz = EDeklaracjaWZestawieniu::Serializuj();
  return teraz == wczytany_ ? tekst_ : ZapisEDeklaracji::ZInnymiWysylkami(teraz, inne_);
}

std::string EDeklaracjaZInnymiWysylkami::UwagaDoListy() const {
  std::string numery;
  for (const std::string& n : inneNumery_)
    numery += (numery.empty() ? "" : ", ") + (n.empty() ? std::string("bez numeru") : "\u201e" + n + "\u201d");
  return std::string(inneNumery_.size() == 1 ? "zapis zawiera też zapis innej wysyłki" : "zapis zawiera też zapisy innych wysyłek") +
         ", podpisanej z innym dokumentem (numer referencyjny " + numery + ")";
}

void EDeklaracjaZachowanaZWysylka::UsunNumerReferencyjny() { formularza_->UsunNumerReferencyjny(); }
void EDeklaracjaZachowanaZWysylka::UzupelnijNumerReferencyjny() { formularza_->UzupelnijNumerReferencyjny(); }
std::optional<std::string> EDeklaracjaZachowanaZWysylka::ZeznanieJakoWyslane() const { return formularza_->cNazwaID; }

namespace {

// An object of the class of the form of that identifier, made but never built; nullptr when
// the set has no such form or its form no class.
std::shared_ptr<EDeklaracja> WlasnaKlasa(const std::string& nazwaID, const SerwisEDeklaracji::FormularzEDeklaracji& formularz) {
  FormularzDane* fd = nazwaID.empty() ? nullptr : formularz(nazwaID);
  const ModulFormularza* modul = fd ? RejestrModulow::Instancja().Znajdz(fd->cFormularz) : nullptr;
  const KlasaEDeklaracjiFormularza* klasa = modul ? modul->KlasaDla(fd->cZalacznikDo.value_or(std::string())) : nullptr;
  return klasa && klasa->stworz ? std::dynamic_pointer_cast<EDeklaracja>(klasa->stworz(*fd)) : nullptr;
}

}  // namespace

std::shared_ptr<EDeklaracjaZestawienia> SerwisEDeklaracjiModelu::Stworz(FormularzDane& fd) {
  auto e = std::dynamic_pointer_cast<EDeklaracja>(fd.StworzEDeklaracje());
  return e ? std::make_shared<EDeklaracjaWZestawieniu>(std::move(e)) : nullptr;
}

std::shared_ptr<EDeklaracjaZestawienia> SerwisEDeklaracjiModelu::StworzDoPorownania(FormularzDane& fd) {
  auto e = std::dynamic_pointer_cast<EDeklaracja>(fd.StworzEDeklaracjeDoPorownania());
  return e ? std::make_shared<EDeklaracjaWZestawieniu>(std::move(e)) : nullptr;
}

std::shared_ptr<EDeklaracjaZestawienia> SerwisEDeklaracjiModelu::Deserializuj(const std::string& tekst) {
  return DeserializujDlaFormularzy(tekst, FormularzEDeklaracji());
}

std::shared_ptr<EDeklaracjaZestawienia> SerwisEDeklaracjiModelu::DeserializujDlaFormularzy(const std::string& tekst,
                                                                                          const FormularzEDeklaracji& formularz) {
  ZapisEDeklaracji::FabrykaKlasy fabryka;
  if (formularz)
    fabryka = [&formularz](const std::string& klasa, const std::string& nazwaID) -> std::shared_ptr<EDeklaracja> {
      // The stored class name is mapped through the module table: a name no form has is refused.
      const auto [modul, zapisana] = RejestrModulow::Instancja().ZnajdzKlaseEDeklaracji(klasa);
      FormularzDane* fd = zapisana && !nazwaID.empty() ? formularz(nazwaID) : nullptr;
      if (!fd) return nullptr;
      // Only the class the form itself has: a text never binds form data to another class.
      const ModulFormularza* wlasny = RejestrModulow::Instancja().Znajdz(fd->cFormularz);
      if (wlasny != modul || wlasny->KlasaDla(fd->cZalacznikDo.value_or(std::string())) != zapisana) return nullptr;
      // Only made, never built: the stored model fills it.
      return std::dynamic_pointer_cast<EDeklaracja>(zapisana->stworz(*fd));
    };
  std::string blad;
  auto e = ZapisEDeklaracji::Odtworz(tekst, &blad, fabryka);
  if (!e) {
    // Kept as it was read, so that saving the set again never drops it (a signed or sent
    // e-declaration above all).
    DIAGNOSTYKA().trace("Nie odtworzono e-deklaracji z zestawienia", blad);
    if (!formularz) return std::make_shared<EDeklaracjaZachowana>(tekst, blad);
    // Its sending record alone still locks a sent return, whatever the document holds.
    ZapisEDeklaracji::WysylkaZapisu w = ZapisEDeklaracji::OdczytajWysylke(tekst);
    // Of several sending records, the return's own one found: the record read with that one
    // alone is the return's e-declaration, the others kept beside it.
    if (w.wysylka && !w.tekstWlasnej.empty()) {
      std::string bladWlasnej;
      if (auto jedna = ZapisEDeklaracji::Odtworz(w.tekstWlasnej, &bladWlasnej, fabryka);
          jedna && dynamic_cast<const EDeklaracjaFormularza*>(jedna.get()) && jedna->oWysylka &&
          jedna->cNazwaID == w.cNazwaID)
        return std::make_shared<EDeklaracjaZInnymiWysylkami>(
            std::move(jedna), tekst, std::move(w.inne), std::move(w.inneNumery),
            "e-deklaracja " + w.cNazwaID + ": " + w.powod +
                "; pozostałe zapisy wysyłki zachowano bez zmian i każdy zapis zestawienia je zachowa");
      DIAGNOSTYKA().trace("E-deklaracja z kilkoma zapisami wysyłki", bladWlasnej);
    }
    if (w.wysylka && WyslanyRekord(&*w.wysylka))
      if (auto wlasna = WlasnaKlasa(w.cNazwaID, formularz)) {
        wlasna->cNazwaID = w.cNazwaID;
        wlasna->oWysylka = std::make_unique<EDeklaracjaWysylka>(std::move(*w.wysylka));
        return std::make_shared<EDeklaracjaZachowanaZWysylka>(
            tekst,
            blad + (w.powod.empty() ? std::string() : "; " + w.powod) +
                ", a numer referencyjny i status wysyłki z zapisu wpisano do formularza",
            std::move(wlasna));
      }
    // Nothing of its sending can be read: it may be the record of a return signed or sent, and
    // the set holds that return as sent.
    if (w.nieczytelny) {
      // Named by the identifier its text still holds, where no parser could read it.
      const std::string bezNazwy = "e-deklaracja bez nazwy: ";
      if (!w.cNazwaID.empty() && blad.rfind(bezNazwy, 0) == 0)
        blad = "e-deklaracja " + w.cNazwaID + ": " + blad.substr(bezNazwy.size());
      return std::make_shared<EDeklaracjaZachowana>(
          tekst, blad + "; " + (w.powod.empty() ? "nie można z niego odczytać, czy e-deklarację podpisano lub wysłano" : w.powod),
          std::move(w.cNazwaID));
    }
    return std::make_shared<EDeklaracjaZachowana>(tekst, blad);
  }
  if (!formularz || dynamic_cast<const EDeklaracjaFormularza*>(e.get()))
    return std::make_shared<EDeklaracjaWZestawieniu>(std::move(e));
  // Kept as the generic tree, not as its form's class: its form does not know this document.
  // The set hears of it at opening; the record (a sent one above all) still reaches the form.
  FormularzDane* fd = e->cNazwaID.empty() ? nullptr : formularz(e->cNazwaID);
  std::shared_ptr<EDeklaracja> wlasna = WlasnaKlasa(e->cNazwaID, formularz);
  const std::string ktora = "e-deklaracja " + (e->cNazwaID.empty() ? std::string("bez nazwy") : e->cNazwaID);
  const std::string zachowany =
      "; zapis zachowano bez zmian i każdy zapis zestawienia go zachowa (z podpisanym dokumentem, numerem "
      "referencyjnym i UPO, jeśli je zawiera)";
  std::string powod =
      !fd ? ktora + ": zestawienie nie ma formularza, do którego należy zapisany dokument" + zachowany
          : ktora + ": zapisany dokument nie odpowiada formularzowi " + fd->PobierzNazweDeklaracjiPrzyjazna() +
                " (formularz utworzyłby inny dokument)" + zachowany +
                (wlasna ? ", a numer referencyjny i status wysyłki z zapisu wpisano do formularza" : "");
  return std::make_shared<EDeklaracjaWZestawieniu>(std::move(e), std::move(wlasna), std::move(powod));
}

}  // namespace qv
