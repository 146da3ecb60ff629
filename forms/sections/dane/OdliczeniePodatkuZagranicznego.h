#pragma once
// The credit for tax paid abroad by the proportional method (art. 27 ust. 9 of the income tax
// act): the tax paid abroad is deducted only up to the part of the tax due here that falls on
// the income earned abroad. The returns whose credit sheet works this limit out (PIT-36,
// PIT-36L) take it from here, in their calculation on every run and on the sheet on screen.

#include "platform/core/Liczba.h"

namespace qv {

// The limit: the tax times the share of the income abroad in the whole income, the share at
// most 1 (the credit never exceeds the tax); 0 with no income abroad or no whole income above
// 0. Rounded to grosze, as the sheets store it.
Liczba LimitOdliczeniaPodatkuZagranicznego(const Liczba& podatek, const Liczba& dochodZagranica,
                                           const Liczba& dochodLacznie);

}  // namespace qv
