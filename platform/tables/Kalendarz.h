#pragma once
// Dates of the suite's utility library that tax deadlines use: a day of the next month and
// the working day on which a deadline falls.

#include "platform/core/Data.h"

namespace qv {

// Day `dzien` of the month after `miesiac` of `rok` (January of the next year after December);
// a day beyond that month's length is its last day. The empty date for a month outside 1..12
// or a day below 1.
Data NTYDZIENNASTEPNEGOMIESIACA(int rok, int miesiac, int dzien);

// True for a Saturday, a Sunday and the Polish statutory public holidays (24 December from
// 2025 on, 6 January from 2011 on).
bool DzienWolnyOdPracy(const Data& d);

// The date itself when it is a working day, else the next working day: a deadline that falls
// on a day off moves to the first working day after it. The empty date stays empty.
Data DZIENROBOCZY(const Data& d);

}  // namespace qv
