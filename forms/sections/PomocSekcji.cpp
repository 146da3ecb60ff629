/*
 * Turns a NowePole description into a CPole owned by the page, and builds the label text and form
 * code tests the sections share. WRamce only fills in the description; nothing reaches the page
 * until Dodaj stores it.
 */
#include "forms/sections/PomocSekcji.h"

#include <memory>

#include "platform/core/BladWykonania.h"
#include "platform/core/Tekst.h"

namespace qv::sekcje {

std::string Nr(int n) { return STRTRIM(Liczba(n)); }

std::string Litera(std::string_view cSekcja) { return std::string(Obetnij(cSekcja)); }

bool JedenZ(std::string_view cFormularz, std::initializer_list<std::string_view> kody) {
  for (std::string_view kod : kody)
    if (cFormularz == kod) return true;
  return false;
}

CPole& Dodaj(Formularz& oF, int& nPole, const NowePole& p) {
  CPole& pole = oF.UstawPole(nPole, std::make_unique<CPole>(p.pos, p.size, p._pos, p._size, p.tresc, p.typ, p.dl, p.pola, p.editable, 0));
  // Advanced only after UstawPole has returned, so an error raised there leaves nPole naming the
  // slot that failed.
  ++nPole;
  return pole;
}

NowePole WRamce(double x, double dol, double szerokosc, TypPola typ, Liczba dl, bool editable) {
  NowePole p;
  // For x 165 and width 670 the value runs from 185 to 815 and the outer rectangle from 175 to
  // 825, both centred in a box ending at 835.
  p.pos = {x + 20, dol + 5};
  p.size = {szerokosc - 40, 50};
  p._pos = {x + 10, dol + 5};
  p._size = {szerokosc - 20, 50};
  p.typ = typ;
  p.dl = dl;
  p.editable = editable;
  return p;
}

CPole& PoleStrony(Formularz& oF, int n) {
  CPole* pole = oF.Pole(n);
  if (pole == nullptr) RAISEERROR("Sekcja formularza: brak pola " + std::to_string(n) + " na stronie");
  return *pole;
}

}  // namespace qv::sekcje
