#pragma once
// What the fixed-asset classes need of the host program: its company settings and company
// object as far as depreciation reads them, the month names it shows, and the two company
// functions it is asked for (whether the company was suspended in a month of the loaded year,
// and loading the company's data of the booking year). The host installs the hooks when it
// starts; a hook called while not installed is an internal fault (qv::Hak). One part of the
// public state.

#include <array>
#include <optional>
#include <string>

#include "lib/Eksport.h"
#include "platform/core/Hak.h"

namespace vivevodo {

struct VIVEVODO_API HostSrodkow {
  // oUstawieniaFirmy:ST_AMNBAL: when not blank, no December rounding adjustment and no
  // taking-over of a remainder below 1.00.
  std::string ST_AMNBAL;
  // oUstawieniaFirmy:ST_IIL: when not blank, both year checks of the register answer false.
  std::string ST_IIL;
  // oFirma: the last earlier year with fixed assets, whether that year's assets were all
  // liquidated, and the first later year with fixed assets.
  std::optional<int> srodkiTrwaleWPoprzednichLatach;
  bool srodkiTrwaleWOstatnimRokuWystepowaniaZlikwidowane = false;
  std::optional<int> srodkiTrwaleWNastepnychLatach;
  // MiesiacE: the month names, January first.
  std::array<std::string, 12> MiesiacE = {"Styczeń", "Luty",     "Marzec",   "Kwiecień", "Maj",      "Czerwiec",
                                          "Lipiec",  "Sierpień", "Wrzesień", "Październik", "Listopad", "Grudzień"};

  // oFirma:zawieszona(month): the company was suspended in that month of the loaded year.
  qv::Hak<bool(int)> zawieszona{"HostSrodkow.zawieszona"};
  // WybierzTaFirme(.T.,.T.): loads the company's data of the booking year now set.
  qv::Hak<void()> wybierzTaFirme{"HostSrodkow.wybierzTaFirme"};
};

VIVEVODO_API HostSrodkow& HostST();

}  // namespace vivevodo
