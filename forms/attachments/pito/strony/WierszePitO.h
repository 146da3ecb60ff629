#pragma once
// The repeated row blocks of parts D and E of PIT/O: a donee row (360 high, 5 fields) and a
// child row (520 high, 10 fields), each as a drawing function and its field twin. Started at
// the same running y, both twins move it down by the same height, so the fields fall into
// the drawn boxes. The boxes of every row are numbered from 1, whatever came before.

namespace qv {

class Formularz;

inline constexpr double kWysokoscObdarowanego = 360;
inline constexpr double kWysokoscDziecka = 520;

// Draws donee row `n` (1..8) below `nY`; `nY` ends 360 lower, `licznik` at 6.
void RYSUJPITO_OBDAROWANY(Formularz& oF, double& nY, int& licznik, int n);
// Its five fields from slot `nPole` on (full name, country, country code, the taxpayer's and
// the spouse's amounts); the spouse's amount is editable with `obieOsoby`.
void POLAPITO_OBDAROWANY(Formularz& oF, double& nY, int& nPole, bool obieOsoby);

// Draws child row `n` (1..8) below `nY`; `nY` ends 520 lower, `licznik` at 11.
void RYSUJPITO_DZIECKO(Formularz& oF, double& nY, int& licznik, int n);
// Its ten fields from slot `nPole` on; only the two ticks of the 4+ relief can be edited.
void POLAPITO_DZIECKO(Formularz& oF, double& nY, int& nPole);

}  // namespace qv
