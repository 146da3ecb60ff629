#pragma once
// The lump-sum rates of a booking year: the nine rates the accounting product keeps in its
// year table ROK, and the two numberings of a rate slot, the number a lump-sum register entry
// stores and the place of the rate in a rate drop-down list (stored 5 is list place 10, the
// slot without a rate of its own; stored 6..10 are places 5..9).

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lib/Eksport.h"
#include "platform/core/Liczba.h"
#include "platform/core/Wartosc.h"

namespace vivevodo {

using ListaStawek = std::vector<qv::Liczba>;

// Replaces the list by the nine rates STAWKAR1..9 of the year (RokKsiegowy when absent) and
// answers how many are not 0. Nine zeros unless the firm keeps lump-sum records (the host's
// Ryczalt) or the private-rental revenue register. With a table name other than "ROK" that
// table is opened in the year's folder and its current record read.
VIVEVODO_API int POBIERZSTAWKI(ListaStawek& lista, std::string_view tabela = {}, std::optional<int> rok = std::nullopt);
VIVEVODO_API int STAWKARYCZALTUBAZADOCOMBO(int zapisany);
VIVEVODO_API int STAWKARYCZALTUCOMBODOBAZA(int pozycja);
// The pairs (STAWKARi, value), (SUMARi, value) of the booking year's row, i = 1..9; empty when
// the year has no row.
VIVEVODO_API std::vector<std::pair<std::string, qv::Wartosc>> POBIERZSTRUKTURERYCZALTU();
// The rate of a stored number as text with one decimal and "%"; "" for a number without a
// rate. An absent or empty list is read first; a list the caller passes keeps what was read.
VIVEVODO_API std::string STAWKARYCZALTUFORMATUJ(int zapisany, ListaStawek* lista = nullptr);
// The first list place (from 1) holding exactly the rate; 5 when none does.
VIVEVODO_API int OKRESLSTAWKERYCZALTUCOMBO(const qv::Liczba& stawka, ListaStawek* lista = nullptr);
// The revenue of the current lump-sum register record taxed at the rate (0 when no slot of
// the year holds it).
VIVEVODO_API qv::Liczba KWOTAPRZYCHODUOPODATKOWAWGSTAWKI(const qv::Liczba& stawka);

}  // namespace vivevodo
