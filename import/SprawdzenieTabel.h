#pragma once
// The tables of the accounting product checked before an import takes anything from them: a
// damaged value is refused, never read as 0 or as an empty text. Each answer names the table,
// the record and the field, in words the user can take back to the accounting product.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/tables/KontekstDanych.h"
#include "platform/tables/TabelaDBF.h"

namespace qv::import {

// The first damage of the table: a file cut short, a number that is no number, a date that is
// no day, a control character in one of `polaTekstowe` (the texts the set takes over). Deleted
// records are not looked at.
std::optional<std::string> UszkodzenieTabeli(TabelaDBF& t, const std::vector<std::string>& polaTekstowe = {});
// The same for a table given by its file; a table that cannot be opened says why.
std::optional<std::string> UszkodzenieTabeli(const std::filesystem::path& plik,
                                             const std::vector<std::string>& polaTekstowe = {});
// The partner's monthly shares: each must be a share, 0 to 100 per cent.
std::optional<std::string> ZlyUdzial(TabelaDBF& t, int rekord);
// The partner table as the imports read it: the whole table (the persons cooperating with the
// partner are read too), the personal data and the shares of the partner's record.
std::optional<std::string> UszkodzenieWspolnikow(TabelaDBF& t, int rekord);
// What the partner table lacks of the contributions the imports read (the monthly fields of the
// social and of the health contributions): one notice per kind, naming the table and the fields,
// since a missing field reads as 0.
std::vector<std::string> BrakSkladek(TabelaDBF& t);
// The same for the bad-debt relief of the book: the field that marks a bad-debt entry.
std::vector<std::string> BrakZlychDlugow(const std::filesystem::path& ksiega);
// The year's partner table, or none and the reason in `blad`: which file could not be read and
// why, or that there is none.
std::unique_ptr<TabelaDBF> OtworzWspolnikow(const KontekstDanych& k, const std::filesystem::path& rok, std::string& blad);
// "Tabela WSPOLNIK.dbf, rekord 3, pole UDZIAL01: <opis>."
std::string OpisUszkodzenia(const std::filesystem::path& plik, int rekord, const std::string& pole,
                            const std::string& opis);

}  // namespace qv::import
