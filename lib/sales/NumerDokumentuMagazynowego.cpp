#include "lib/sales/NumerDokumentuMagazynowego.h"

#include "lib/sales/FormatNumeru.h"
#include "lib/sales/UstawieniaNumeracji.h"
#include "platform/core/Tekst.h"
#include "platform/tables/KontekstDanych.h"

namespace vivevodo {

namespace {

PamiecUstawien& ustawienia(std::optional<int> rok) {
  PamiecUstawien& p = NUMERACJA().magazynowe;
  p.odczytaj(rok.value_or(qv::DaneHosta().rokKsiegowy), {NumerDokumentuMagazynowego::kBezFirmy, 0},
             [](const WierszFirmy& w) {
               if (!qv::Pusty(w.formatDm)) return UstawieniaRoku{w.formatDm, w.typNumDm};
               UstawieniaRoku u{"", w.typNumer};
               if (w.typNumer == 0)
                 u.format = NumerDokumentuMagazynowego::kRoczny;
               else if (w.typNumer == 1)
                 u.format = NumerDokumentuMagazynowego::kMiesieczny;
               return u;
             });
  return p;
}

}  // namespace

void NumerDokumentuMagazynowego::odswiez() { NUMERACJA().magazynowe.wyczysc(); }

std::string NumerDokumentuMagazynowego::format(std::optional<int> rok) { return ustawienia(rok).cFormat; }

bool NumerDokumentuMagazynowego::formatZawieraMiesiac(const std::variant<std::monostate, int, std::string>& x) {
  if (auto f = std::get_if<std::string>(&x)) return FormatNumeru::zawieraMiesiac(*f);
  std::optional<int> rok;
  if (auto r = std::get_if<int>(&x)) rok = *r;
  return FormatNumeru::zawieraMiesiac(ustawienia(rok).cFormat);
}

long long NumerDokumentuMagazynowego::preferowanaNumeracja(std::optional<int> rok) {
  return ustawienia(rok).nPreferowanaNumeracja;
}

}  // namespace vivevodo
