#include "app/WidokFormularzaWOknie.h"

#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/FormularzSrodowisko.h"

namespace qv {

WidokFormularzaWOknie::WidokFormularzaWOknie() {
  StanSilnika& stan = STAN();
  // Without a screen (the unattended print) nothing is in view: there is nothing to give back,
  // and opening the form again would only run its calculation once more.
  otwarty_ = stan.JestFormularz() && !SRODOWISKOFORMULARZY().bezEkranu;
  formularz_ = stan.oAktywnyFormularzDane();
  typ_ = stan.TypFormularza();
  kto_ = stan.KtoSklada();
  strona_ = OKNO().ZFormularz ? OKNO().ZFormularz->wybrana() : 0;
  if (const auto& o = OKNO(); o.oScrH && o.oScrV) przewiniecie_ = std::pair{o.oScrH->pozycja(), o.oScrV->pozycja()};
}

void WidokFormularzaWOknie::przywroc() const {
  if (!otwarty_ || !typ_) return;
  StanSilnika& stan = STAN();
  if (stan.oAktywnyFormularzDane() != formularz_ || !stan.JestFormularz()) {
    stan.UstawTypFormularza(typ_);
    stan.UstawKtoSklada(kto_);
    OKNO().UruchomFormularzAktualny();
  }
  const auto& zakladki = OKNO().ZFormularz;
  if (stan.JestFormularz() && stan.oAktywnyFormularzDane() == formularz_ && zakladki && strona_ > 1 &&
      strona_ <= zakladki->liczba() && zakladki->wybrana() != strona_)
    zakladki->UstawAktywna(strona_);
  // The place on the page: the bars set back and the page shown again from there, as a scroll
  // shows it.
  auto& o = OKNO();
  if (przewiniecie_ && stan.JestFormularz() && stan.oAktywnyFormularzDane() == formularz_ && zakladki &&
      zakladki->wybrana() == strona_ && o.oScrH && o.oScrV &&
      (o.oScrH->pozycja() != przewiniecie_->first || o.oScrV->pozycja() != przewiniecie_->second)) {
    o.oScrH->ustawPozycje(przewiniecie_->first);
    o.oScrV->ustawPozycje(przewiniecie_->second);
    o.oScrV->przewin(7);
  }
}

}  // namespace qv
