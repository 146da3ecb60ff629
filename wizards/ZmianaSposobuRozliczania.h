#pragma once
// A change of the set's filing mode with each person's figures on that person's own return:
// a joint return split into the taxpayer's and the spouse's own returns moves the spouse's
// column to her own return of the same kind, PIT-37 or PIT-36 (and its PIT/O), or from a joint
// PIT-36 to a PIT-37 of hers where her column holds only what a PIT-37 carries; a joint return
// made individual drops the spouse's column; spouses filing separately made joint bring the
// spouse's own return (and PIT/O) into the joint return's spouse column and the spouse's own
// return goes; a PIT-37 of either spouse beside the other's PIT-36 goes so into a joint PIT-36
// (PozycjePit37WPit36), his into its taxpayer column. Her 1.5 % request and refund account take the joint return's place
// while it is empty, and are named as going otherwise. The PIT-11 slips, the children and their
// months, and PIT-36's attachments of one person (PIT/B, PIT/Z, PIT/BR, PIT/DS, PIT/M, PIT/IP,
// PIT/ZG, PIT/MIT) are each person's already and stay as they are; the set's one PIT/D stays
// one. A set of one person made joint or separate takes back what it kept of hers: her forms
// count again (made anew from the records a set so opened keeps of them), and the change is then
// the one from the mode those forms give. Made joint, her own return kept from filing separately
// comes into the joint return's spouse column as from separate filing, and without one her slips'
// sums are written into her column by the PIT-11 wizard's own writing; made separate, where her
// slips or forms need a return of hers she gets the one a joint return made separate gives her
// (PIT-37, or PIT-36 where her PIT/B or PIT/ZG needs it) with her slips' sums, so that every path
// to a mode gives its set. Figures move from
// a PIT-36 into a PIT-37 only where a PIT-37 has a line for each. The single parent's way holds
// in a set of one person alone: the plan says when a change ends it or brings it back (the
// set's answer stays stored while spouses file).
//
// The plan says all of it before anything is written, for the filing-mode wizard's last page:
// which returns are made, moved or removed, and then, read off the change made on a copy of the
// set, every value and form the result differs by; "Zakończ" keeps that result.
// Headless: tested on the set and its forms.

#include <memory>
#include <string>
#include <vector>

#include "wizards/RoznicaZestawow.h"

namespace qv {

class FormularzZestawienie;

// The modes as the filing-mode wizard numbers them: 1 one person, 2 jointly under art. 6
// ust. 2, 3 jointly under art. 6a ust. 1, 4 spouses separately.
int SposobRozliczaniaZestawu(const FormularzZestawienie& z);

struct PlanZmianySposobu {
  // The lines naming which returns are made, moved or removed, and then every value and form
  // the change's result differs by (LinieRoznicyZestawow).
  std::vector<std::string> linie;
  // The change made on a copy of the set, which the lines were read off and "Zakończ" keeps;
  // none where the plan has an obstacle.
  std::shared_ptr<ZmianaNaKopii> zmiana;
  // Not empty: the change cannot be made as it should, says why (lines split by "\n"), and
  // nothing is written.
  std::string przeszkoda;
};

PlanZmianySposobu ZaplanujZmianeSposobu(const FormularzZestawienie& z, int tryb);
// Makes the change the plan names; false, and nothing changed, when the plan has an obstacle.
// The set is recomputed after.
bool ZmienSposobRozliczania(FormularzZestawienie& z, int tryb);

}  // namespace qv
