#pragma once
// What the callers ask about the tables themselves: where they live, their fields, their
// built-in default rows. This program's data are always DBF files; there is no SQL server.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Wartosc.h"

namespace qv {

// False: the accounting data are DBF files, not tables of an SQL server.
bool ISSQL();
bool XDLISSQLTABLE(std::string_view tabela = {});
// True when the table is one file reached by its bare name in the current company.
bool XDLISSINGLETABLE(std::string_view tabela);
// The extension, without a dot, of the data files of the default table engine.
std::string DBCOMPONENTDATAEXT(std::string_view silnik = {});
// The width of the table's field; 0 when the table or the field is missing.
int XDLLENGTH(std::string_view tabela, std::string_view pole);

using WierszDomyslny = std::vector<std::pair<std::string, Wartosc>>;

// The built-in default rows of a table (letter case of the name ignored), each a list of
// {field name, value} pairs; none for a table that has no defaults.
std::vector<WierszDomyslny> XDLDATA(std::string_view tabela);

}  // namespace qv
