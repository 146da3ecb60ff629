#include "forms/edeklaracja/EDeklaracjaWspolne.h"

#include <algorithm>
#include <cstdio>

#include "forms/edeklaracja/WypelnianiePodmiotow.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/dane/ZestawienieFormularzy.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/Tekst.h"

namespace qv {

EDeklaracjaWspolne::EDeklaracjaWspolne(FormularzDane& formularz) : oFD(&formularz) {
  lMoznaPodpisacDanymi = true;
  lMoznaPodpisacEPUAP = false;
}

void EDeklaracjaWspolne::StworzWszystko(const std::string& nazwaPrzyjazna, const std::string& nazwaID) {
  EDeklaracja::StworzWszystko(nazwaPrzyjazna, nazwaID);
}

void EDeklaracjaWspolne::UstalNazwe(const std::string& nazwaKrotka) { EDeklaracja::UstalNazwe(nazwaKrotka, std::nullopt); }

// --- Subjects -------------------------------------------------------------------------------

EDeklaracjaWspolne& EDeklaracjaWspolne::StworzPodmioty(const std::string& pozPodatnika, const std::string& pozMalzonka,
                                                       bool malzonekWeWspolnym, const std::string& identyfikatorPodatnika,
                                                       const std::string& identyfikatorMalzonka, bool malzonekZawsze,
                                                       bool zAdresami) {
  const bool wspolne = oFD->Zestawienie() != nullptr && oFD->Zestawienie()->nSklada() == 2;
  auto p = std::make_unique<EDeklaracjaOsobaFizyczna>("Podmiot1");
  p->cRola = "Podatnik";
  p->cPoz = pozPodatnika;
  auto o = std::make_unique<EDeklaracjaIdentyfikatorOsobyFizycznej>();
  EDEKUTILS_WYPELNIJPODMIOTOSOBA(*this, *o, *oFD, identyfikatorPodatnika);
  o->Stworz();
  p->oOsoba = std::move(o);
  if (zAdresami) {
    auto adres = std::make_unique<EDeklaracjaAdres>();
    adres->cRodzajAdresu = "RAD";
    // The taxpayer's address stays even when empty: the filler has reported what is missing.
    EDEKUTILS_WYPELNIJPODMIOTADRES(*this, *adres, *oFD);
    if (adres->oAdres) adres->oAdres->Stworz();
    adres->Stworz();
    p->oAdres = std::move(adres);
  }
  p->Stworz();
  oPodmiot = std::move(p);
  if ((wspolne && malzonekWeWspolnym) || malzonekZawsze) StworzPodmiotMalzonek(pozMalzonka, identyfikatorMalzonka, zAdresami);
  return *this;
}

EDeklaracjaWspolne& EDeklaracjaWspolne::StworzPodmiotMalzonek(const std::string& poz, const std::string& identyfikator,
                                                              bool zAdresem) {
  auto p = std::make_unique<EDeklaracjaOsobaFizyczna>("Podmiot2");
  p->cRola = "Małżonek";
  p->cPoz = poz;
  auto o = std::make_unique<EDeklaracjaIdentyfikatorOsobyFizycznej>();
  EDEKUTILS_WYPELNIJPODMIOTOSOBA_MALZONEK(*this, *o, *oFD, identyfikator);
  o->Stworz();
  p->oOsoba = std::move(o);
  if (zAdresem) {
    auto adres = std::make_unique<EDeklaracjaAdres>();
    adres->cRodzajAdresu = "RAD";
    if (EDEKUTILS_WYPELNIJPODMIOTADRES_MALZONEK(*this, *adres, *oFD)) {
      if (adres->oAdres) adres->oAdres->Stworz();
      adres->Stworz();
      p->oAdres = std::move(adres);
    }
  }
  p->Stworz();
  oPodmiot2 = std::move(p);
  return *this;
}

EDeklaracjaWspolne& EDeklaracjaWspolne::StworzPodmiot(const std::string& poz, const std::string& identyfikator, bool zAdresem) {
  return StworzPodmioty(poz, {}, false, identyfikator, {}, false, zAdresem);
}

// --- Single positions ---------------------------------------------------------------------------

bool EDeklaracjaWspolne::CzyJestJakasKwota(int od, std::optional<int> doPozycji) const {
  for (int n = od; n <= doPozycji.value_or(od); ++n)
    if (!oFD->W(n).zero()) return true;
  return false;
}

void EDeklaracjaWspolne::DodajOPP(int n) {
  if (Pusty(oFD->Pole(n)) || oFD->W(n + 1).zero()) return;
  DodajPozycje(Nazwa(n), oFD->Pole(n), true);
  DodajPozycjeKwote2(Nazwa(n + 1), oFD->W(n + 1), true);
  DodajPozycje(Nazwa(n + 2), oFD->Pole(n + 2));
  DodajPozycjeWybor(Nazwa(n + 3), oFD->W(n + 3));
}

void EDeklaracjaWspolne::DodajNIP(int pozycja, bool obowiazkowe) {
  DodajPozycje(Nazwa(pozycja), PrzygotujNIP(oFD->Pole(pozycja)), obowiazkowe);
}

void EDeklaracjaWspolne::DodajProcent(int pozycja, bool obowiazkowe) {
  DodajPozycjeProcent(Nazwa(pozycja), oFD->W(pozycja), obowiazkowe);
}

void EDeklaracjaWspolne::DodajUdzial(int pozycja, bool obowiazkowe) {
  DodajPozycjeUdzial(Nazwa(pozycja), oFD->W(pozycja), obowiazkowe);
}

void EDeklaracjaWspolne::DodajTekst(int pozycja, bool obowiazkowe) {
  DodajPozycje(Nazwa(pozycja), oFD->PoleWszystkie(pozycja), obowiazkowe);
}

void EDeklaracjaWspolne::DodajTeksty(int od, std::optional<int> doPozycji, bool obowiazkowe) {
  for (int n = od; n <= doPozycji.value_or(od); ++n) DodajTekst(n, obowiazkowe);
}

// --- Attachments and remarks -------------------------------------------------------------------

bool EDeklaracjaWspolne::DodajJakoZalacznik(const std::string& przedrostek, const std::string& element,
                                            FormularzDane* formularz, std::optional<int> parametry) {
  if (formularz == nullptr) return false;
  auto zalacznik = std::dynamic_pointer_cast<EDeklaracja>(formularz->StworzEDeklaracje());
  if (!zalacznik) return false;
  zalacznik->cZalacznik = element;
  zalacznik->cPrzedrostek = przedrostek;
  // The identity of its form data, by which the set file binds it to them again.
  if (zalacznik->cNazwaID.empty()) zalacznik->UstalNazweID(formularz->PobierzNazweIDEDeklaracji());
  zalacznik->xParametryTworzenia = parametry;
  DodajZalacznik(zalacznik);
  return true;
}

void EDeklaracjaWspolne::UwagiOUrzedzie(const std::string& wpisanaNazwa) {
  const std::string kod = oNaglowek ? oNaglowek->cKodUrzedu : std::string();
  WymaganaWartoscNiezerowa(kod, "Nie rozpoznano kodu Urzędu Skarbowego.");
  if (!SprawdzKodUrzedu(kod)) return;
  const std::string nazwa = ZdekodujKodUrzedu(kod);
  // Letter case and outer spaces name no other office.
  if (WielkieLitery(Obetnij(wpisanaNazwa)) == WielkieLitery(Obetnij(nazwa))) return;
  DodajUwage("Wpisana nazwa urzędu skarbowego „" + std::string(Obetnij(wpisanaNazwa)) +
             "” nie jest nazwą ze słownika urzędów: e-deklaracja zostanie złożona do urzędu " + nazwa + " (kod " + kod +
             ").");
}

void EDeklaracjaWspolne::DodajUwage(const std::string& uwaga) {
  auto& uwagi = oGlownaEDeklaracja->aUwagi;
  if (std::find(uwagi.begin(), uwagi.end(), uwaga) != uwagi.end()) return;
  if (DIAGNOSTYKA().wlaczona()) DIAGNOSTYKA().trace(uwaga);
  uwagi.push_back(uwaga);
}

void EDeklaracjaWspolne::WymaganaTresc(int pozycja, const std::string& uwaga) { WymaganaTresc(oFD->PoleWszystkie(pozycja), uwaga); }

void EDeklaracjaWspolne::WymaganaTresc(const std::string& tekst, const std::string& uwaga) {
  if (Pusty(tekst)) DodajUwage(uwaga);
}

void EDeklaracjaWspolne::WymaganaWartoscNiezerowa(int pozycja, const std::string& uwaga) {
  WymaganaWartoscNiezerowa(oFD->PoleWszystkie(pozycja), uwaga);
}

void EDeklaracjaWspolne::WymaganaWartoscNiezerowa(const std::string& tekst, const std::string& uwaga) {
  if (WartoscLiczbowa(tekst).zero()) oGlownaEDeklaracja->aUwagi.push_back(uwaga);
}

// --- Reference number ---------------------------------------------------------------------------

void EDeklaracjaWspolne::WpiszNumerReferencyjnyDoFormularza(int pozNumeru, int pozStatusu, bool usun) {
  std::string numer, status;
  // The record keeps 0 until the gateway has answered; no gateway status is 0.
  if (!usun && oWysylka) {
    numer = oWysylka->cPV_RefID;
    if (oWysylka->nPV_Status != 0) {
      char bufor[16];
      std::snprintf(bufor, sizeof bufor, "%3d", oWysylka->nPV_Status);
      status = bufor;
    }
  }
  const ZestawienieFormularzy* z = STAN().oAktywneZestawienie();
  FormularzDane* fd = z ? z->ZnajdzFormularzEDeklaracji(cNazwaID) : nullptr;
  if (fd == nullptr) return;
  fd->T(pozNumeru, numer);
  fd->T(pozStatusu, status);
  if (STAN().oAktywnyFormularzDane()) {
    STAN().UaktualnijFormularzNaEkranie();
    OdrysujBiezacyFormularz();
  }
}

}  // namespace qv
