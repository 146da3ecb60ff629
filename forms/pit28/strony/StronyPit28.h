#pragma once
// The ten pages of PIT-28: for every page its builder (the page with its fields and blocks), its
// drawing (one for screen and paper) and its change handling. Page 2 is the one landscape page
// (2950 x 2100 form units). Field k of page n is data field (n, k) of the PIT-28 form data.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/engine/strona/Formularz.h"

namespace qv {

// RYCZALTSTAWKI: the twelve lump-sum rate labels in the column order of the calculation. "8,5%"
// and "12,5%" each stand twice (columns 4 and 5, 8 and 9): the pages tell them apart by the
// positions their captions name.
std::vector<std::string> RYCZALTSTAWKI();

using SzerokoscZakladekPit28 = std::optional<double>;

std::shared_ptr<Formularz> ZrobPit28_1(SzerokoscZakladekPit28 zakladki = std::nullopt);
std::shared_ptr<Formularz> ZrobPit28_2(SzerokoscZakladekPit28 zakladki = std::nullopt);
std::shared_ptr<Formularz> ZrobPit28_3(SzerokoscZakladekPit28 zakladki = std::nullopt);
std::shared_ptr<Formularz> ZrobPit28_4(SzerokoscZakladekPit28 zakladki = std::nullopt);
std::shared_ptr<Formularz> ZrobPit28_5(SzerokoscZakladekPit28 zakladki = std::nullopt);
std::shared_ptr<Formularz> ZrobPit28_6(SzerokoscZakladekPit28 zakladki = std::nullopt);
std::shared_ptr<Formularz> ZrobPit28_7(SzerokoscZakladekPit28 zakladki = std::nullopt);
std::shared_ptr<Formularz> ZrobPit28_8(SzerokoscZakladekPit28 zakladki = std::nullopt);
std::shared_ptr<Formularz> ZrobPit28_9(SzerokoscZakladekPit28 zakladki = std::nullopt);
std::shared_ptr<Formularz> ZrobPit28_10(SzerokoscZakladekPit28 zakladki = std::nullopt);
// The builder of page n (1 to 10) for the module row; nullptr for another number.
std::shared_ptr<Formularz> ZrobStronePit28(int n, SzerokoscZakladekPit28 zakladki = std::nullopt);

void RysujPit28_1(Formularz& f);
void RysujPit28_2(Formularz& f);
void RysujPit28_3(Formularz& f);
void RysujPit28_4(Formularz& f);
void RysujPit28_5(Formularz& f);
void RysujPit28_6(Formularz& f);
void RysujPit28_7(Formularz& f);
void RysujPit28_8(Formularz& f);
void RysujPit28_9(Formularz& f);
void RysujPit28_10(Formularz& f);

// Page 1: the identifier rule, then the change through page 2's handler, then page 1 redrawn.
void ZmianaPit28_1(int nrStrony, int nrPola, bool wymus);
// Page 2 (and every change of page 1): the partnership row locked while the filer has PIT-28/B
// copies, the change into the data, page 2 redrawn. Nothing for field number 0 or less.
void ZmianaPit28_2(int nrStrony, int nrPola, bool wymus);
// Pages 3 to 10 (`wlasna` the handler's own page): the change into the data and that page
// redrawn.
void ZmianaPit28N(int wlasna, int nrStrony, int nrPola, bool wymus);

}  // namespace qv
