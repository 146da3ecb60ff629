#pragma once
// The host's public variables that only the warehouse functions read: the decimals of
// quantities and margins, the firm's price basis, the current print settings, the members of
// the company object and its settings that concern warehouse documents, the icons of the
// document lists and the host classes the library reaches by name. One part of the public
// state; the host fills it before it uses the warehouse functions.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "lib/Eksport.h"
#include "platform/core/Liczba.h"

namespace vivevodo {

// MagDrukUstawieniaBiezace: a member the host has not set stays absent.
struct VIVEVODO_API DrukMagazynu {
  bool lFakturaDrukujBankDlaWszystkichKontWNaglowku = false;
  std::optional<int> nFakturaPodatnikiemNabywcaDrukujStawkeNP;
  std::optional<int> nFakturaPozaTerytoriumKrajuDrukujStawkeNP;
  std::optional<int> DrukowanaFakturaOryginalKopia;
};

struct VIVEVODO_API ZmienneMagazynu {
  int IloscIMPP = 3;  // decimals of quantities
  int MarzaIMPP = 2;  // decimals of margins
  bool CenyBrutto = false;  // the firm keeps gross prices
  DrukMagazynu MagDrukUstawieniaBiezace;
  // oFirma
  bool CzyWVAT = true;  // the firm is a VAT payer
  bool KsiegujPrzyUzyciuSchematowKsiegowych = false;
  int nSposobKsiegowaniaFakturyZMagazynu = 0;  // 0 number, 1 symbol blank number, 2 symbol number
  bool kartotekaTowarow = false;  // the firm keeps goods records
  bool SprzedazWedlugOstatniejCenyKontrahenta = false;
  bool drukujRabat = false;
  std::optional<bool> drukujRabatNiezerowy;
  // oUstawieniaFirmy:NIE_MIN_M (set: the minimum margin is not watched) and MIN_MARZA
  bool NIE_MIN_M = false;
  std::optional<qv::Liczba> MIN_MARZA;
  // oUstawieniaFirmy:SWOCKL, further years searched for the last sale price
  int SWOCKL = 0;
  // oUstawieniaFirmy:NOCWSZ, a template is valued at the contractor's prices
  bool NOCWSZ = false;
  // The icons of the document lists.
  int XbpBitmapNo = 0, XbpBitmapKsef = 0, XbpBitmapKsefOffline = 0, XbpBitmapPaperClip = 0;
  // The host's KartotekaTowarowSpecjalnych:pobierz(name, flag): warehouse code and index of
  // a special goods item; absent while the host has not registered the class.
  std::function<std::array<std::string, 2>(std::string_view, bool)> KartotekaTowarowSpecjalnych;
  // The translation library's TXTTRANSLATE; absent: texts stay as they are (Polish).
  std::function<std::string(std::string_view)> TXTTRANSLATE;
  // The host's FakturaUzupelnij:Zmienne with the core library's ZmienTekst: a description's
  // variables replaced; absent while the host has not registered the class.
  std::function<std::string(std::string_view)> FakturaUzupelnijZmienTekst;
};

VIVEVODO_API ZmienneMagazynu& HostMagazynu();

}  // namespace vivevodo
