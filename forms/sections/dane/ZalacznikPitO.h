#pragma once
// The number of PIT/O attachments a main return announces, the same on the print and in the
// e-declaration.

#include <string_view>

namespace qv {

class FormularzZestawienie;

// The filer's PIT/O copies of the return go into its e-declaration as one attachment, read from
// copy 1 (later copies carry only the donees and children that do not fit): 1 while the filer
// (1 or 2) has a copy 1 of return `kod`, else 0.
int LiczbaZalacznikowPitO(const FormularzZestawienie& z, int kto, std::string_view kod);

}  // namespace qv
