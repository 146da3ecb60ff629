/*
 * Turns the data of one form into the parts of an e-declaration document: header, subjects,
 * positions, attachments and remarks, and for a main return also its preview and the gateway's
 * answer. Values are read from form positions through oFD, and the helpers that copy a position
 * build its element name from P_n. Remarks and blocks go to the lists of oGlownaEDeklaracja, so an
 * attachment reports into the main document that carries it. The order of calls matters: the
 * subjects must exist before their prefixes are set, and the PIT-2K box before that statement is
 * attached.
 */
#include "forms/edeklaracja/EDeklaracjaWspolne.h"
#include "forms/edeklaracja/PrzestrzenieNazw.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "edecl/EDeklaracjaPodmiot.h"
#include "forms/edeklaracja/WypelnianiePodmiotow.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/NazwyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/dane/ZestawienieFormularzy.h"
#include "forms/sections/dane/RachunekZwrotu.h"
#include "forms/sections/dane/SprawdzeniaTozsamosci.h"
#include "forms/sections/dane/UzasadnienieOrdZu.h"
#include "forms/sections/dane/WniosekOPP.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/PitDNaZeznaniu.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/Tekst.h"

namespace qv {

// The fields are filled first and the base's Stworz runs last, because it builds the header from
// them. Without a separate system code the plain code is used, so a code "X" with variant 5 gives
// "X (5)".
EDeklaracjaNaglowek& EDeklaracjaNaglowekZeznania::Stworz() {
  const std::string wariant = std::to_string(opis_->wariant);
  oKodFormularza.emplace().Stworz(opis_->kod, std::string(opis_->kodSystemowy ? opis_->kodSystemowy : opis_->kod) + " (" + wariant + ")",
                                  opis_->kodPodatku, "Z", opis_->wersjaSchemy);
  cWariantFormularza = wariant;
  lCelZlozeniaWymagany = true;
  // The purpose comes either from two boxes or straight from the position's text. With a ticked
  // box worth 1, the second box alone gives 0 * 1 + 1 * 2 = "2".
  cCelZlozenia = opis_->celZeZnacznikow
                     ? STRTRIM(oFD->WSub(opis_->pozycjaCelu, 1) * Liczba(1) + oFD->WSub(opis_->pozycjaCelu, 2) * Liczba(2))
                     : oFD->Pole(opis_->pozycjaCelu);
  cCelZlozeniaPoz = opis_->elementCelu;
  cRok = oFD->Pole(opis_->pozycjaRoku);
  // The form holds the office's name and the header its code. UwagiOUrzedzie and the preview later
  // read the code from the header, so that they show the office the document really names.
  cKodUrzedu = EDeklaracja::PrzygotujKodUrzedu(oFD->Pole(opis_->pozycjaUrzedu));
  return EDeklaracjaNaglowek::Stworz();
}

// Keeps only a pointer to the form data, which must therefore outlive the document. The two
// signing flags are starting values, set before the body of a derived constructor runs.
EDeklaracjaWspolne::EDeklaracjaWspolne(FormularzDane& formularz) : oFD(&formularz) {
  lMoznaPodpisacDanymi = true;
  lMoznaPodpisacEPUAP = false;
}

// Two bases ask for this method; the override leads a call made through the form-data interface to
// the document's own implementation.
void EDeklaracjaWspolne::StworzWszystko(const std::string& nazwaPrzyjazna, const std::string& nazwaID) {
  EDeklaracja::StworzWszystko(nazwaPrzyjazna, nazwaID);
}

// The main document, or a form outside a full return set, is named by its type alone. An
// attachment gets its form name, then the copy number when it has one, then the filer.
std::string EDeklaracjaWspolne::FormularzWBledzie() const {
  const auto* z = dynamic_cast<const FormularzZestawienie*>(oFD->Zestawienie());
  if (oGlownaEDeklaracja == this || !z) return PobierzTyp();
  std::string t = NazwaFormularza(oFD->cFormularz);
  if (oFD->nZalacznikNr) t += " nr " + std::to_string(*oFD->nZalacznikNr);
  // A form without a filer number counts as the taxpayer's, as does any number other than 2.
  const int kto = oFD->nSklada.value_or(1) == 2 ? 2 : 1;
  const std::string osoba = std::string(Obetnij(z->DaneOsobowe(kto, DanaOsoby::Imie) + " " +
                                                z->DaneOsobowe(kto, DanaOsoby::Nazwisko)));
  return osoba.empty() ? t : t + ", " + osoba;
}

// Only the two identifier elements of an attachment are translated: with pozycjaIdentyfikatora 5,
// both "NIP" and "PESEL" give "poz. 5". Everything else returns nothing, which leaves the naming
// to the caller.
std::optional<std::string> EDeklaracjaWspolne::PozycjaElementu(std::string_view element) const {
  if (oGlownaEDeklaracja == this || !pozycjaIdentyfikatora || (element != "NIP" && element != "PESEL"))
    return std::nullopt;
  return "poz. " + std::to_string(*pozycjaIdentyfikatora);
}

void EDeklaracjaWspolne::UstalNazwe(const std::string& nazwaKrotka) { EDeklaracja::UstalNazwe(nazwaKrotka, std::nullopt); }

// --- Subjects -------------------------------------------------------------------------------

EDeklaracjaWspolne& EDeklaracjaWspolne::StworzPodmioty(const std::string& pozPodatnika, const std::string& pozMalzonka,
                                                       bool malzonekWeWspolnym, const std::string& identyfikatorPodatnika,
                                                       const std::string& identyfikatorMalzonka, bool malzonekZawsze,
                                                       bool zAdresami) {
  // Joint filing is read from the set, not from the form, so form data without a set count as a
  // single return.
  const bool wspolne = oFD->Zestawienie() != nullptr && oFD->Zestawienie()->nSklada() == 2;
  // A return the set cannot file as it stands (a joint return that a spouse's PIT-36L bars)
  // is built for the user to see, but never signed, written or sent: the reason and the way
  // out stop the document.
  if (oGlownaEDeklaracja == this && oFD->Zestawienie())
    if (const std::string powod = oFD->Zestawienie()->NieDoZlozenia(*oFD); !powod.empty()) DodajBlokade(powod);
  auto p = std::make_unique<EDeklaracjaOsobaFizyczna>("Podmiot1");
  p->cRola = "Podatnik";
  p->cPoz = pozPodatnika;
  auto o = std::make_unique<EDeklaracjaIdentyfikatorOsobyFizycznej>();
  // Work goes from the inside out: identity and address are filled, built and moved into the
  // subject, and only then is the subject itself built. Building it earlier would run its Stworz
  // without them.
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
  // The spouse is added in a joint set when the caller allows it, or with malzonekZawsze whatever
  // the way of filing.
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
    // Unlike the taxpayer's address, the spouse's is attached only when the filler reports
    // success; otherwise the subject goes without an address element.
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

// Both spouse switches are passed as false, so even in a joint set this form names one subject
// only.
EDeklaracjaWspolne& EDeklaracjaWspolne::StworzPodmiot(const std::string& poz, const std::string& identyfikator, bool zAdresem) {
  return StworzPodmioty(poz, {}, false, identyfikator, {}, false, zAdresem);
}

// --- Single positions ---------------------------------------------------------------------------

bool EDeklaracjaWspolne::CzyJestJakasKwota(int od, std::optional<int> doPozycji) const {
  // The range includes both ends, and without doPozycji it is the single position od. An end below
  // od checks nothing and gives false.
  for (int n = od; n <= doPozycji.value_or(od); ++n)
    if (!oFD->W(n).zero()) return true;
  return false;
}

void EDeklaracjaWspolne::DodajOPP(int n) {
  if (!WniosekOPPWDeklaracji(*oFD, n)) {
    // A refused request is reported only when both a number and an amount were entered; a request
    // left blank or half filled is dropped without a remark.
    if (!Pusty(oFD->Pole(n)) && !oFD->W(n + 1).zero())
      DodajUwage("Nieprawidłowy numer KRS organizacji pożytku publicznego (" + std::string(Obetnij(oFD->Pole(n))) +
                 "): wniosku o przekazanie 1,5% podatku nie wpisano do deklaracji.");
    return;
  }
  // The four parts sit in consecutive positions: from n = 300 they become P_300 (number), P_301
  // (amount), P_302 (purpose) and P_303 (consent). Only the first two are passed as mandatory.
  DodajPozycje(Nazwa(n), NORMALIZUJKRS(oFD->Pole(n)), true);
  DodajPozycjeKwote2(Nazwa(n + 1), oFD->W(n + 1), true);
  DodajPozycje(Nazwa(n + 2), oFD->Pole(n + 2));
  DodajPozycjeWybor(Nazwa(n + 3), oFD->W(n + 3));
}

void EDeklaracjaWspolne::DodajRachunekZwrotu(const PozycjeRachunkuZwrotu& p) {
  const FormularzDane& fd = *oFD;
  const RachunekDoDeklaracji r = RachunekZwrotuDoDeklaracji(fd, p);
  // The remarks are passed on before the test for a number, so the user learns why an account was
  // left out even when nothing of it is written.
  for (const std::string& u : r.uwagi) DodajUwage(u);
  if (!r.numer) return;
  // A position number of 0 stands for a form without the persons' boxes.
  if (p.osoby > 0) {
    DodajPozycjeWybor(Nazwa(p.osoby) + "_1", fd.WSub(p.osoby, 1));
    DodajPozycjeWybor(Nazwa(p.osoby) + "_2", fd.WSub(p.osoby, 2));
  }
  // The account position supplies two elements: for rachunek 12 the BIC is P_12_2 and the number
  // P_12_1. The number is written last in spite of its suffix, after country, BIC and currency.
  if (!r.kodKraju.empty()) {
    DodajPozycje(Nazwa(p.kraj) + "A", r.kodKraju, true);
    DodajPozycje(Nazwa(p.rachunek) + "_2", r.bic, true);
  }
  if (!r.waluta.empty()) DodajPozycje(Nazwa(p.waluta), r.waluta);
  DodajPozycje(Nazwa(p.rachunek) + "_1", *r.numer, true);
}

void EDeklaracjaWspolne::DodajRodzajKorekty(int pozCelu, int pozRodzaju) {
  const FormularzDane& fd = *oFD;
  // Any purpose other than "2", an empty one included, ends here, and boxes ticked in pozRodzaju
  // are then ignored without a remark.
  if (Obetnij(fd.Pole(pozCelu, 1)) != "2") return;
  // Exactly one ticked box gives its own number, "1" or "2". With neither ticked nothing is
  // written and nothing is said.
  const bool k1 = !fd.WSub(pozRodzaju, 1).zero(), k2 = !fd.WSub(pozRodzaju, 2).zero();
  if (k1 && k2)
    DodajUwage("W poz. " + std::to_string(pozRodzaju) +
               " zaznaczono oba rodzaje korekty: rodzaj korekty nie zostanie wykazany w e-deklaracji.");
  else if (k1 || k2)
    DodajPozycje(Nazwa(pozRodzaju), k1 ? "1" : "2");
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
  // Each position in the range, both ends included, becomes an element of its own, and obowiazkowe
  // applies to each of them separately.
  for (int n = od; n <= doPozycji.value_or(od); ++n) DodajTekst(n, obowiazkowe);
}

// --- Attachments and remarks -------------------------------------------------------------------

bool EDeklaracjaWspolne::DodajJakoZalacznik(const std::string& przedrostek, const std::string& element,
                                            FormularzDane* formularz, std::optional<int> parametry) {
  if (formularz == nullptr) return false;
  // The form data return the declaration through a general interface. The cast gives null both for
  // a form without a declaration and for an object that is not an EDeklaracja, and either way
  // nothing is attached.
  auto zalacznik = std::dynamic_pointer_cast<EDeklaracja>(formularz->StworzEDeklaracje());
  if (!zalacznik) return false;
  zalacznik->cZalacznik = element;
  zalacznik->cPrzedrostek = przedrostek;
  // The identity of its form data, by which the set file binds it to them again.
  if (zalacznik->cNazwaID.empty()) zalacznik->UstalNazweID(formularz->PobierzNazweIDEDeklaracji());
  zalacznik->xParametryTworzenia = parametry;
  // Element, prefix, identity and parameters are all set before the attachment is handed over. The
  // flag is read only afterwards, because the attachment's build may set it.
  DodajZalacznik(zalacznik);
  return !zalacznik->lNieDolaczac;
}

bool EDeklaracjaWspolne::DodajZalacznikiPitD() {
  const auto* z = dynamic_cast<const FormularzZestawienie*>(oFD->Zestawienie());
  if (!z || !PitDNaZeznaniu(*z, *oFD)) return false;
  // The PIT/D is looked up under filer 1, whoever files the return. When it does not go, the
  // PIT-2K is not tried; when it does, the result is true whatever becomes of the PIT-2K.
  if (!DodajJakoZalacznik("zd", "", z->ZnajdzFormularz(1, std::string("PITD")))) return false;
  DodajZalacznikPit2K();
  return true;
}

bool EDeklaracjaWspolne::DodajZalacznikPit2K() {
  const auto* z = dynamic_cast<const FormularzZestawienie*>(oFD->Zestawienie());
  const bool dolaczony = z && DodajJakoZalacznik("z2k", "", z->ZnajdzFormularz(1, std::string("PIT2K")));
  // The box already stands at its place among the positions, so it is filled through the shared
  // pointer and not appended. Without the statement it keeps no value and stays optional.
  if (dolaczony && pozycjaPit2K_) {
    pozycjaPit2K_->cWartosc = "1";
    pozycjaPit2K_->lObowiazkowe = true;
  }
  // The box is settled once: after the reset a further call can no longer change it.
  pozycjaPit2K_.reset();
  return dolaczony;
}

// Must run before the PIT-2K is attached, or there is no box to fill. The pointer is taken from
// the end of aPozycje, so it relies on DodajPozycje having just appended this very position,
// though it has no value yet.
void EDeklaracjaWspolne::DodajPozycjePit2K(const std::string& nazwa) {
  DodajPozycje(nazwa);
  pozycjaPit2K_ = std::dynamic_pointer_cast<EDeklaracjaPozycja>(aPozycje.back());
}

bool EDeklaracjaWspolne::DodajZalacznikOrdZu() {
  if (!oFD) return false;
  // An ORD-ZU without any text in its justification says nothing and is not filed.
  FormularzDane* ordzu = ZnajdzOrdZuZeznania(*oFD);
  if (!CZYCOSJESTORDZU(ordzu)) return false;
  return DodajJakoZalacznik(kPrzedrostekOrdZu, "", ordzu);
}

// Changes subjects that already exist. Called before StworzPodmioty it finds none and does
// nothing, and for a single filer it ends after the taxpayer.
void EDeklaracjaWspolne::PrzedrostkiPodmiotowZeznania(const std::string& pozDatyPodatnika,
                                                       const std::string& pozDatyMalzonka) {
  if (oPodmiot && oPodmiot->oOsoba) {
    oPodmiot->oOsoba->cPrzedrostekDlaDzieci = "";
    if (auto* o = dynamic_cast<EDeklaracjaIdentyfikatorOsobyFizycznej*>(oPodmiot->oOsoba.get()))
      o->cDataUrodzeniaPoz = pozDatyPodatnika;
  }
  if (!oPodmiot2) return;
  oPodmiot2->cPrzedrostek = "";
  oPodmiot2->cPrzedrostekDlaDzieci = "";
  if (oPodmiot2->oOsoba) {
    oPodmiot2->oOsoba->cPrzedrostek = "";
    // The identity has an empty prefix of its own and does not inherit, so a prefix set higher up
    // cannot reach it.
    oPodmiot2->oOsoba->lDziedziczPrzedrostek = false;
    oPodmiot2->oOsoba->cPrzedrostekDlaDzieci = "";
    if (auto* o = dynamic_cast<EDeklaracjaIdentyfikatorOsobyFizycznej*>(oPodmiot2->oOsoba.get()))
      o->cDataUrodzeniaPoz = pozDatyMalzonka;
  }
  if (auto* p = dynamic_cast<EDeklaracjaOsobaFizyczna*>(oPodmiot2.get()); p && p->oAdres) {
    // The address is split in two: the outer element takes over the spouse's empty prefix, while
    // the inner one does not inherit and keeps its own.
    p->oAdres->lDziedziczPrzedrostek = true;
    if (p->oAdres->oAdres) p->oAdres->oAdres->lDziedziczPrzedrostek = false;
  }
}

void EDeklaracjaWspolne::UwagiOUrzedzie(const std::string& wpisanaNazwa) {
  const std::string wpisana(Obetnij(wpisanaNazwa));
  const WynikNazwy wynik = RozpoznajUrzad(wpisana);
  const std::string formularz(Obetnij(oFD->PobierzNazweDeklaracjiPrzyjazna()));
  const std::string coZrobic = " Wybierz urząd z listy urzędów skarbowych przed podpisaniem e-deklaracji.";
  if (wpisana.empty()) {
    // Nothing typed names no wrong office; the schema check refuses the "0" all the same.
    DodajUwage(formularz + ": nie podano urzędu skarbowego." + coZrobic);
    return;
  }
  if (!wynik.Jest()) {
    // The header keeps "0", which no office has: the document may not go anywhere until the
    // user has picked the office.
    DodajBlokade(formularz + ": nie rozpoznano kodu Urzędu Skarbowego dla nazwy \"" + wpisana + "\"" +
                 wynik.WNawiasie() + "." + coZrobic);
    return;
  }
  // The header's code comes first, because it is the one the document carries; the code just
  // recognised serves only while there is no header.
  const std::string kod = oNaglowek ? oNaglowek->cKodUrzedu : wynik.kod;
  const std::string nazwa = ZdekodujKodUrzedu(kod);
  // Letter case and outer spaces name no other office.
  if (WielkieLitery(wpisana) == WielkieLitery(Obetnij(nazwa))) return;
  DodajUwage("Wpisana nazwa urzędu skarbowego „" + wpisana +
             "” nie jest nazwą ze słownika urzędów: e-deklaracja zostanie złożona do urzędu " + nazwa + " (kod " + kod +
             ").");
}

void EDeklaracjaWspolne::DodajUwage(const std::string& uwaga) {
  // Needs oGlownaEDeklaracja to be set; in a main document it points to the document itself. Texts
  // are compared whole, so two remarks that differ only in a position number are both kept.
  auto& uwagi = oGlownaEDeklaracja->aUwagi;
  if (std::find(uwagi.begin(), uwagi.end(), uwaga) != uwagi.end()) return;
  if (DIAGNOSTYKA().wlaczona()) DIAGNOSTYKA().trace(uwaga);
  uwagi.push_back(uwaga);
}

std::string EDeklaracjaWspolne::KodKrajuDoDokumentu(const std::string& nazwa, const std::string& gdzie) {
  const WynikNazwy wynik = RozpoznajKraj(nazwa);
  if (wynik.Jest()) return wynik.kod;
  DodajBlokade(std::string(Obetnij(oFD->PobierzNazweDeklaracjiPrzyjazna())) + ", " + gdzie +
               ": nie rozpoznano państwa \"" + std::string(Obetnij(nazwa)) + "\"" + wynik.WNawiasie() +
               ". Wybierz je z listy państw przed podpisaniem e-deklaracji.");
  return "";
}

void EDeklaracjaWspolne::DodajBlokade(const std::string& uwaga) {
  // Every block is also a remark, so the user sees its reason in the same list. The blocks need
  // their own look for an equal text, because the same text may already be there as a plain remark
  // that stops nothing.
  DodajUwage(uwaga);
  auto& blokady = oGlownaEDeklaracja->aBlokady;
  if (std::find(blokady.begin(), blokady.end(), uwaga) == blokady.end()) blokady.push_back(uwaga);
}

void EDeklaracjaWspolne::WymaganaTresc(int pozycja, const std::string& uwaga) { WymaganaTresc(oFD->PoleWszystkie(pozycja), uwaga); }

void EDeklaracjaWspolne::WymaganaTresc(const std::string& tekst, const std::string& uwaga) {
  if (Pusty(tekst)) DodajUwage(uwaga);
}

void EDeklaracjaWspolne::WymaganaWartoscNiezerowa(int pozycja, const std::string& uwaga) {
  WymaganaWartoscNiezerowa(oFD->PoleWszystkie(pozycja), uwaga);
}

void EDeklaracjaWspolne::WymaganaWartoscNiezerowa(const std::string& tekst, const std::string& uwaga) {
  // The number is tested, not the text, so a typed "0" counts as missing.
  if (WartoscLiczbowa(tekst).zero()) oGlownaEDeklaracja->aUwagi.push_back(uwaga);
}

// --- Reference number ---------------------------------------------------------------------------

void EDeklaracjaWspolne::WpiszNumerReferencyjnyDoFormularza(int pozNumeru, int pozStatusu, bool usun) {
  // Both texts start empty, so a removal and a document without a sending record end alike: the
  // two positions are cleared.
  std::string numer, status;
  // The record keeps 0 until the gateway has answered; no gateway status is 0.
  if (!usun && oWysylka) {
    numer = oWysylka->cPV_RefID;
    if (oWysylka->nPV_Status != 0) {
      char bufor[16];
      // Pads to three characters: status 7 becomes two spaces and "7", status 200 stays "200". A
      // longer number is written whole, and 16 bytes hold any 32-bit int with its sign.
      std::snprintf(bufor, sizeof bufor, "%3d", oWysylka->nPV_Status);
      status = bufor;
    }
  }
  const ZestawienieFormularzy* z = STAN().oAktywneZestawienie();
  // The target is found by cNazwaID in the active set and not taken from oFD, which this class
  // only reads. With no active set, or no form under that identity, nothing is written.
  FormularzDane* fd = z ? z->ZnajdzFormularzEDeklaracji(cNazwaID) : nullptr;
  if (fd == nullptr) return;
  fd->T(pozNumeru, numer);
  fd->T(pozStatusu, status);
  // Only the form on screen is refreshed: a set being read from its file is on no screen, and
  // its reading owes nothing to the window (nor fails for one that is absent or shows a form
  // of another set).
  if (STAN().oAktywnyFormularzDane() == fd) {
    STAN().UaktualnijFormularzNaEkranie();
    OdrysujBiezacyFormularz();
  }
}

}  // namespace qv

namespace qv {

void DeklarujPrzestrzenZalacznika(XmlElement& element, const std::string& przedrostek, const std::string& sciezka,
                                  bool zTypami) {
  // An empty prefix declares the default namespace "xmlns"; a prefix such as "zd" gives
  // "xmlns:zd".
  element.setAtribute(przedrostek.empty() ? std::string("xmlns") : "xmlns:" + przedrostek,
                      EDeklaracja::PrzestrzenNazw(sciezka));
  if (zTypami)
    element.setAtribute("xmlns:etd",
                        EDeklaracja::PrzestrzenNazw(kSciezkaDefinicjeTypy));
}

}  // namespace qv

namespace qv {

// --- The shell of a main return -----------------------------------------------------------------

std::unique_ptr<EDeklaracjaNaglowek> EDeklaracjaZeznania::NowyNaglowek(const std::optional<std::string>& klasa) {
  if (!klasa || *klasa == opis_->klasaNaglowka) return std::make_unique<EDeklaracjaNaglowekZeznania>(*oFD, *opis_);
  return EDeklaracjaWspolne::NowyNaglowek(klasa);
}

XmlElement EDeklaracjaZeznania::StworzXML(const XmlElement& rodzic) {
  XmlElement d = EDeklaracja::StworzXML(rodzic);
  // The declarations are added to the element the base has already built, so they stand on the
  // root and cover the prefixes used below it.
  for (const PrzestrzenNazwDokumentu& p : opis_->przestrzenie) d.setAtribute(p.atrybut, PrzestrzenNazw(p.sciezka));
  return d;
}

EDeklaracja& EDeklaracjaZeznania::WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) {
  // A header read back from a set file may be of another class. Year and office are shown only for
  // the return's own header, recognised by the class name in the description.
  const bool naglowekZeznania = oNaglowek && oNaglowek->NazwaKlasy() == opis_->klasaNaglowka;
  // The order must match opis_->etykiety, since text k is shown under label k; swapping two
  // entries would put amounts under the wrong labels.
  const std::array<const std::optional<std::string>*, 3> teksty{&cWyliczonyPodatek, &cKwotaPodatku, &cNadwyzkaPodatku};
  if (naglowekZeznania) {
    okno.NowyWierszOpisu().DodajOpis(20, "Rok").DodajOpis(180, "Urząd Skarbowy");
    okno.NowyWierszPola()
        .DodajPole(20, 50, oNaglowek->cRok)
        .DodajPole(180, 300, ZdekodujKodUrzedu(oNaglowek->cKodUrzedu), SprawdzKodUrzedu(oNaglowek->cKodUrzedu));
  }
  // The order of the calls is the order on screen: year and office above, the base's rows in the
  // middle, the tax summary below.
  EDeklaracja::WypelnijWierszeInterfejsu(okno);
  for (std::size_t k = 0; k < teksty.size(); ++k)
    if (opis_->etykiety[k] != nullptr && *teksty[k])
      okno.NowyWierszPola().DodajOpis(20, opis_->etykiety[k]).DodajPole(420, 120, **teksty[k]);
  return *this;
}

EDeklaracja& EDeklaracjaZeznania::UzupelnijNumerReferencyjny() {
  WpiszNumerReferencyjnyDoFormularza(opis_->pozycjaNumeru, opis_->pozycjaStatusu);
  return *this;
}

// Uses the same two positions as the filling, but the last argument makes both texts empty even
// when a sending record exists.
EDeklaracja& EDeklaracjaZeznania::UsunNumerReferencyjny() {
  WpiszNumerReferencyjnyDoFormularza(opis_->pozycjaNumeru, opis_->pozycjaStatusu, true);
  return *this;
}

}  // namespace qv
