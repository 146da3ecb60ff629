#pragma once
// The partners of the company's table WSPOLNIK of the tax year as the import reads them: the
// partners offered for choice (two of the same name told apart by their PESEL or NIP), the
// partner found from a person's identity, a partner's share on a day and the part of an
// amount that falls to it, and the firm's stock-taking INWENT turned into changes of stock
// value grouped by the share in force when they arose.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Data.h"
#include "platform/core/Liczba.h"

namespace qv::import {

// One partner offered for choice: its record in WSPOLNIK (from 1) and the item text.
struct WspolnikNaLiscie {
  int rekord = 0;
  std::string tekst;
  friend bool operator==(const WspolnikNaLiscie&, const WspolnikNaLiscie&) = default;
};

// The partners of the folder's WSPOLNIK of 2025 with a share or a share of revenue in some
// month, in table order; the item text is "NAZWISKO IMIE", and where two have the same text
// each carries its PESEL (else its NIP, else its record number) in brackets. None, and the
// reason, when the table cannot be opened.
std::optional<std::vector<WspolnikNaLiscie>> WspolnicyDoWyboru(const std::filesystem::path& katalogFirmy,
                                                               std::string* blad = nullptr);
// The record of the item whose text equals the chosen text; 0 when none.
int RekordWspolnika(const std::vector<WspolnikNaLiscie>& lista, std::string_view tekst);

// The partner's record (from 1) by PESEL, else NIP, else first name and surname, each trimmed
// and compared exactly, the first in table order; 0 when none matches or the table cannot be
// opened.
int znajdzWspolnika(const std::filesystem::path& katalogFirmy, std::string_view imie, std::string_view nazwisko,
                    std::string_view nip, std::string_view pesel);

// The share in per cent on the day: the month's start share changed by the month's changes.
Liczba udzialNaDzien(const Data& dzien, std::string_view zmiany, const Liczba& udzialPoczatkowy);
// The part of the amount that falls to the share, not rounded.
Liczba obliczKwoteWedlugUdzialu(const Liczba& kwota, const Liczba& udzial);

// The stock-taking by month and day: the change of stock value booked at each month's end,
// and, per month, the changes on given days (slot d-1 holds day d; empty when none).
struct Inwentaryzacja {
  std::array<Liczba, 12> miesiace{};
  std::array<std::vector<std::optional<Liczba>>, 12> dni{};
};
// From the table INWENT (path without extension); a firm without the table, or whose opening
// record says stock-taking does not apply, has no changes.
Inwentaryzacja przygotujInwentaryzacjaMiesiacDzien(const std::filesystem::path& tabela, int rok);

// One change of stock value with the month it arose in and the partner's share then.
struct InwentaryzacjaWgUdzialu {
  int miesiac = 0;
  Liczba udzial;
  Liczba kwota;  // rounded to two decimals
  friend bool operator==(const InwentaryzacjaWgUdzialu&, const InwentaryzacjaWgUdzialu&) = default;
};
// The changes walked day by day and cut wherever the share changes; empty share lists mean
// 100 throughout.
std::vector<InwentaryzacjaWgUdzialu> inwentaryzcjeWedlugUdzialow(int rok, const Inwentaryzacja& inw,
                                                                 const std::vector<std::string>& zmiany,
                                                                 const std::vector<Liczba>& udzialy);

}  // namespace qv::import
