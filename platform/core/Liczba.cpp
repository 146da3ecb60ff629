#include "platform/core/Liczba.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

#include "platform/core/GrupujCyfry.h"
#include "platform/core/Tekst.h"
#include "platform/core/Unikod.h"

namespace qv {

namespace {

__extension__ typedef unsigned __int128 u128;
using i128 = Liczba::Mantysa;

constexpr i128 kI128Max = static_cast<i128>(~u128{0} >> 1);

constexpr std::array<u128, 39> zrobPotegi() {
  std::array<u128, 39> p{};
  p[0] = 1;
  for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
  return p;
}
constexpr std::array<u128, 39> kPot10 = zrobPotegi();

u128 modul(i128 v) { return v < 0 ? u128{0} - static_cast<u128>(v) : static_cast<u128>(v); }

bool miesciSieW64(i128 v) {
  return v >= std::numeric_limits<std::int64_t>::min() && v <= std::numeric_limits<std::int64_t>::max();
}

[[noreturn]] void przepelnienie() { throw std::overflow_error("liczba poza zakresem"); }

// An unsigned 256-bit intermediate: just enough for products and scaled dividends.
struct U256 {
  u128 hi = 0, lo = 0;

  bool miesciSieW128() const { return hi == 0; }

  static U256 iloczyn(u128 a, u128 b) {
    const u128 maska = ~std::uint64_t{0};
    u128 a0 = a & maska, a1 = a >> 64, b0 = b & maska, b1 = b >> 64;
    u128 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    u128 srodek = (p00 >> 64) + (p01 & maska) + (p10 & maska);
    U256 w;
    w.lo = (p00 & maska) | (srodek << 64);
    w.hi = p11 + (p01 >> 64) + (p10 >> 64) + (srodek >> 64);
    return w;
  }

  // Divides in place by a divisor below 2^64 and returns the remainder.
  std::uint64_t podzielPrzezMala(std::uint64_t d) {
    std::array<std::uint64_t, 4> limb{static_cast<std::uint64_t>(lo), static_cast<std::uint64_t>(lo >> 64),
                                      static_cast<std::uint64_t>(hi), static_cast<std::uint64_t>(hi >> 64)};
    u128 reszta = 0;
    for (int i = 3; i >= 0; --i) {
      u128 biezaca = (reszta << 64) | limb[i];
      limb[i] = static_cast<std::uint64_t>(biezaca / d);
      reszta = biezaca % d;
    }
    lo = (static_cast<u128>(limb[1]) << 64) | limb[0];
    hi = (static_cast<u128>(limb[3]) << 64) | limb[2];
    return static_cast<std::uint64_t>(reszta);
  }

  void dodajJeden() {
    if (++lo == 0) ++hi;
  }

  friend std::strong_ordering operator<=>(const U256& a, const U256& b) {
    if (a.hi != b.hi) return a.hi < b.hi ? std::strong_ordering::less : std::strong_ordering::greater;
    if (a.lo != b.lo) return a.lo < b.lo ? std::strong_ordering::less : std::strong_ordering::greater;
    return std::strong_ordering::equal;
  }
};

// Drops `cyfr` decimal digits, rounding half away from zero (only the first dropped digit
// decides that rule, so the rest can simply be cut off).
void zaokraglijUjmujac(U256& v, int cyfr) {
  if (cyfr <= 0) return;
  int doObciecia = cyfr - 1;
  while (doObciecia > 0) {
    int krok = doObciecia > 19 ? 19 : doObciecia;
    v.podzielPrzezMala(static_cast<std::uint64_t>(kPot10[krok]));
    doObciecia -= krok;
  }
  if (v.podzielPrzezMala(10) >= 5) v.dodajJeden();
}

// Quotient of a 256-bit dividend by a non-zero 128-bit divisor, cut toward zero; `wGore`
// tells whether rounding half away from zero would add one.
U256 podziel(U256 dzielna, u128 dzielnik, bool& wGore) {
  if (dzielnik <= std::numeric_limits<std::uint64_t>::max()) {
    std::uint64_t d = static_cast<std::uint64_t>(dzielnik);
    std::uint64_t r = dzielna.podzielPrzezMala(d);
    wGore = r >= d - r;
    return dzielna;
  }
  U256 iloraz;
  u128 r = 0;
  for (int bit = 255; bit >= 0; --bit) {
    u128 nastepny = bit >= 128 ? (dzielna.hi >> (bit - 128)) & 1 : (dzielna.lo >> bit) & 1;
    bool nadmiar = (r >> 127) != 0;  // r << 1 would not fit: it certainly exceeds the divisor
    r = (r << 1) | nastepny;
    if (nadmiar || r >= dzielnik) {
      r -= dzielnik;
      if (bit >= 128)
        iloraz.hi |= u128{1} << (bit - 128);
      else
        iloraz.lo |= u128{1} << bit;
    }
  }
  wGore = r >= dzielnik - r;
  return iloraz;
}

bool wiekszaNizMaks(const U256& v) { return !v.miesciSieW128() || v.lo > static_cast<u128>(kI128Max); }

i128 zeZnakiem(const U256& v, bool ujemna) {
  if (wiekszaNizMaks(v)) przepelnienie();
  i128 m = static_cast<i128>(v.lo);
  return ujemna ? -m : m;
}

i128 razyPotega(i128 m, int k) {
  if (k == 0 || m == 0) return m;
  if (k > 38) przepelnienie();
  i128 wynik;
  if (__builtin_mul_overflow(m, static_cast<i128>(kPot10[k]), &wynik)) przepelnienie();
  return wynik;
}

// The value |v| * 10^-miejsca with its sign: rounded half away from zero to at most
// kMaksMiejsc decimals, and to fewer when a very large value needs the digits for its whole
// part (it then keeps 38 significant digits). Only a whole part that does not fit overflows.
Liczba zeSkala(U256 v, bool ujemna, int miejsca) {
  int nadmiar = miejsca > Liczba::kMaksMiejsc ? miejsca - Liczba::kMaksMiejsc : 0;
  U256 probna = v;
  zaokraglijUjmujac(probna, nadmiar);
  while (wiekszaNizMaks(probna)) {
    if (++nadmiar > miejsca) przepelnienie();
    probna = v;
    zaokraglijUjmujac(probna, nadmiar);
  }
  return Liczba::zMantysy(zeZnakiem(probna, ujemna), miejsca - nadmiar);
}

// Reads [digits][.digits] (already stripped of sign and blanks) into mantissa and decimals.
// Returns false when there is no digit or the number is too large to hold.
bool czytajCyfry(std::string_view cyfry, bool ujemna, Liczba& wynik) {
  std::size_t kropka = cyfry.find('.');
  std::string_view calk = cyfry.substr(0, kropka);
  std::string_view ulam = kropka == std::string_view::npos ? std::string_view{} : cyfry.substr(kropka + 1);
  if (calk.empty() && ulam.empty()) return false;
  while (!calk.empty() && calk.front() == '0') calk.remove_prefix(1);
  if (calk.size() > 38) return false;
  std::size_t miejsc = std::min<std::size_t>({ulam.size(), static_cast<std::size_t>(Liczba::kMaksMiejsc), 38 - calk.size()});
  bool wGore = false;
  if (ulam.size() > miejsc) {
    wGore = ulam[miejsc] >= '5';
    ulam = ulam.substr(0, miejsc);
  }
  u128 m = 0;
  for (char c : calk) m = m * 10 + static_cast<u128>(c - '0');
  for (char c : ulam) m = m * 10 + static_cast<u128>(c - '0');
  if (wGore) ++m;
  if (m > static_cast<u128>(kI128Max)) return false;
  i128 s = static_cast<i128>(m);
  wynik = Liczba::zMantysy(ujemna ? -s : s, static_cast<int>(ulam.size()));
  return true;
}

bool cyfra(char c) { return c >= '0' && c <= '9'; }

// Digits of a whole number that 64 bits always hold (10^18 - 1 < 2^63).
constexpr std::size_t kCyfrCalkowitej64 = 18;
bool blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

Liczba Liczba::zMantysy(Mantysa mantysa, int miejsca) {
  Liczba w;
  if (miejsca < 0) {
    w.m_ = razyPotega(mantysa, -miejsca);
    return w;
  }
  if (miejsca > kMaksMiejsc) {
    U256 v{0, modul(mantysa)};
    zaokraglijUjmujac(v, miejsca - kMaksMiejsc);
    mantysa = zeZnakiem(v, mantysa < 0);
    miejsca = kMaksMiejsc;
  }
  // The trailing zeros come off in 128-bit arithmetic only while the mantissa needs it (a
  // quotient's 18 decimals), then in 64-bit arithmetic.
  while (miejsca > 0 && !miesciSieW64(mantysa) && mantysa % 10 == 0) {
    mantysa /= 10;
    --miejsca;
  }
  if (miesciSieW64(mantysa)) {
    std::int64_t m = static_cast<std::int64_t>(mantysa);
    while (miejsca > 0 && m % 10 == 0) {
      m /= 10;
      --miejsca;
    }
    mantysa = m;
  }
  w.m_ = mantysa;
  w.s_ = mantysa == 0 ? 0 : miejsca;
  return w;
}

std::optional<Liczba> Liczba::parsuj(std::string_view t) {
  while (!t.empty() && blank(t.front())) t.remove_prefix(1);
  while (!t.empty() && blank(t.back())) t.remove_suffix(1);
  bool ujemna = false;
  if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
    ujemna = t.front() == '-';
    t.remove_prefix(1);
  }
  int kropek = 0;
  for (char c : t) {
    if (c == '.') {
      if (++kropek > 1) return std::nullopt;
    } else if (!cyfra(c)) {
      return std::nullopt;
    }
  }
  Liczba w;
  if (!czytajCyfry(t, ujemna, w)) return std::nullopt;
  return w;
}

Liczba Liczba::z(std::string_view tekst) {
  auto w = parsuj(tekst);
  if (!w) throw std::invalid_argument("to nie jest liczba: " + std::string(tekst));
  return *w;
}

std::int64_t Liczba::naInt64() const {
  i128 c = m_ / static_cast<i128>(kPot10[s_]);
  if (c > std::numeric_limits<std::int64_t>::max() || c < std::numeric_limits<std::int64_t>::min()) przepelnienie();
  return static_cast<std::int64_t>(c);
}

std::string Liczba::tekst() const { return tekstZZerami(0); }

std::string Liczba::tekstZZerami(int zera) const {
  // Written from the end: the zeros, 39 digits at most, a point, a leading zero and a sign.
  std::array<char, 48 + kMaksMiejsc> bufor;
  char* const koniec = bufor.data() + bufor.size();
  char* p = koniec;
  const int miejsc = s_ + zera;
  int cyfr = 0;
  auto cyfra = [&](int c) {
    *--p = static_cast<char>('0' + c);
    if (++cyfr == miejsc) *--p = '.';
  };
  for (int i = 0; i < zera; ++i) cyfra(0);
  u128 v = modul(m_);
  if (miesciSieW64(m_)) {
    std::uint64_t v64 = static_cast<std::uint64_t>(v);
    do {
      cyfra(static_cast<int>(v64 % 10));
      v64 /= 10;
    } while (v64 != 0);
  } else {
    do {
      cyfra(static_cast<int>(v % 10));
      v /= 10;
    } while (v != 0);
  }
  while (cyfr < miejsc) cyfra(0);  // the zeros between the point and the first digit
  if (miejsc > 0 && *p == '.') *--p = '0';
  if (m_ < 0) *--p = '-';
  return std::string(p, koniec);
}

std::string Liczba::tekst(int miejsc) const {
  if (miejsc < 0) miejsc = 0;
  Liczba r = zaokraglij(miejsc);
  if (miejsc - r.s_ <= kMaksMiejsc) return r.tekstZZerami(miejsc - r.s_);
  std::string t = r.tekst();
  if (r.s_ == 0) t += '.';
  t.append(static_cast<std::size_t>(miejsc - r.s_), '0');
  return t;
}

Liczba Liczba::zaokraglij(int n) const {
  if (n >= s_) return *this;
  int d = s_ - n;
  if (d > 38) return Liczba{};
  u128 v = modul(m_);
  u128 q = v / kPot10[d], r = v % kPot10[d];
  if (r >= 5 * kPot10[d - 1]) ++q;
  i128 m = static_cast<i128>(q);
  return zMantysy(m_ < 0 ? -m : m, n);
}

Liczba Liczba::zaokraglijWDol(int n) const {
  if (n >= s_) return *this;
  int d = s_ - n;
  u128 v = modul(m_);
  u128 q = d > 38 ? 0 : v / kPot10[d];
  bool reszta = d > 38 ? v != 0 : v % kPot10[d] != 0;
  if (m_ < 0 && reszta) ++q;
  i128 m = static_cast<i128>(q);
  return zMantysy(m_ < 0 ? -m : m, n);
}

Liczba Liczba::obetnij(int n) const {
  if (n >= s_) return *this;
  int d = s_ - n;
  if (d > 38) return Liczba{};
  i128 m = static_cast<i128>(modul(m_) / kPot10[d]);
  return zMantysy(m_ < 0 ? -m : m, n);
}

Liczba Liczba::operator-() const {
  if (m_ == -kI128Max - 1) przepelnienie();
  Liczba w = *this;
  w.m_ = -m_;
  return w;
}

Liczba operator+(const Liczba& a, const Liczba& b) {
  // Most of a form's amounts are empty: adding 0 gives the other operand as it stands, which
  // is already in canonical form.
  if (b.m_ == 0) return a;
  if (a.m_ == 0) return b;
  if (miesciSieW64(a.m_) && miesciSieW64(b.m_)) {
    // The usual amounts: below 2^63 each, so aligned to at most kMaksMiejsc decimals they
    // cannot overflow 128 bits, nor can their sum.
    if (a.s_ == b.s_) return Liczba::zMantysy(a.m_ + b.m_, a.s_);
    const int s = a.s_ > b.s_ ? a.s_ : b.s_;
    return Liczba::zMantysy(a.m_ * static_cast<i128>(kPot10[s - a.s_]) + b.m_ * static_cast<i128>(kPot10[s - b.s_]), s);
  }
  // Exact whenever the aligned sum fits 38 digits; beyond that (whole parts above 10^20 with
  // many decimals) the operands give up decimals until it does.
  for (int s = a.s_ > b.s_ ? a.s_ : b.s_; s >= 0; --s) {
    Liczba x = a.zaokraglij(s), y = b.zaokraglij(s);
    i128 mx, my, suma;
    if (__builtin_mul_overflow(x.m_, static_cast<i128>(kPot10[s - x.s_]), &mx) ||
        __builtin_mul_overflow(y.m_, static_cast<i128>(kPot10[s - y.s_]), &my) ||
        __builtin_add_overflow(mx, my, &suma))
      continue;
    return Liczba::zMantysy(suma, s);
  }
  przepelnienie();
}

Liczba operator-(const Liczba& a, const Liczba& b) { return a + (-b); }

Liczba operator*(const Liczba& a, const Liczba& b) {
  if (a.m_ == 0 || b.m_ == 0) return Liczba{};
  bool ujemna = (a.m_ < 0) != (b.m_ < 0);
  return zeSkala(U256::iloczyn(modul(a.m_), modul(b.m_)), ujemna, a.s_ + b.s_);
}

Liczba operator/(const Liczba& a, const Liczba& b) {
  if (b.m_ == 0) throw std::domain_error("dzielenie przez zero");
  if (a.m_ == 0) return Liczba{};
  bool ujemna = (a.m_ < 0) != (b.m_ < 0);
  // |a| / |b| at kMaksMiejsc decimals: |ma| * 10^(K + sb - sa) / |mb|.
  int e = Liczba::kMaksMiejsc + b.s_ - a.s_;
  U256 dzielna = U256::iloczyn(modul(a.m_), kPot10[e]);
  bool wGore = false;
  U256 q = podziel(dzielna, modul(b.m_), wGore);
  if (!wiekszaNizMaks(q)) {
    U256 zaokraglony = q;
    if (wGore) zaokraglony.dodajJeden();
    if (!wiekszaNizMaks(zaokraglony)) return Liczba::zMantysy(zeZnakiem(zaokraglony, ujemna), Liczba::kMaksMiejsc);
  }
  // A quotient too large for 18 decimals: the cut quotient still holds the exact digits
  // that the coarser rounding looks at.
  return zeSkala(q, ujemna, Liczba::kMaksMiejsc);
}

std::strong_ordering operator<=>(const Liczba& a, const Liczba& b) {
  if (a.s_ == b.s_) return a.m_ <=> b.m_;
  if (miesciSieW64(a.m_) && miesciSieW64(b.m_)) {
    // Aligned as in the sum: no overflow below 2^63.
    const int s = a.s_ > b.s_ ? a.s_ : b.s_;
    return a.m_ * static_cast<i128>(kPot10[s - a.s_]) <=> b.m_ * static_cast<i128>(kPot10[s - b.s_]);
  }
  if (a.znak() != b.znak()) return a.znak() <=> b.znak();
  int s = a.s_ > b.s_ ? a.s_ : b.s_;
  U256 va = U256::iloczyn(modul(a.m_), kPot10[s - a.s_]);
  U256 vb = U256::iloczyn(modul(b.m_), kPot10[s - b.s_]);
  return a.m_ < 0 ? vb <=> va : va <=> vb;
}

Liczba min(const Liczba& a, const Liczba& b) { return b < a ? b : a; }
Liczba max(const Liczba& a, const Liczba& b) { return a < b ? b : a; }

Liczba ZAOKRAGLIJ(const Liczba& x, int miejsc) { return x.zaokraglij(miejsc); }
Liczba ZAOKRAGLIJWDOL(const Liczba& x, int miejsc) { return x.zaokraglijWDol(miejsc); }

Liczba WartoscLiczbowa(std::string_view t) {
  std::size_t i = 0;
  while (i < t.size() && blank(t[i])) ++i;
  bool ujemna = false;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
    ujemna = t[i] == '-';
    ++i;
  }
  std::size_t poczatek = i;
  bool kropka = false;
  while (i < t.size() && (cyfra(t[i]) || (t[i] == '.' && !kropka))) {
    if (t[i] == '.') kropka = true;
    ++i;
  }
  Liczba w;
  if (!czytajCyfry(t.substr(poczatek, i - poczatek), ujemna, w)) return Liczba{};
  return w;
}

std::optional<Liczba> LiczbaWpisana(std::string_view t) {
  // Decoded into characters: a grouping space may be any of several code points.
  const std::u32string z = NaZnaki(t);
  auto spacja = [](char32_t c) { return c == U' ' || RodzajZnakuTekstu(c) == ZnakTekstu::InnaSpacja; };
  auto odstep = [&](char32_t c) { return spacja(c) || c == U'\t' || c == U'\r' || c == U'\n'; };
  std::size_t i = 0, k = z.size();
  while (i < k && odstep(z[i])) ++i;
  while (k > i && odstep(z[k - 1])) --k;
  auto cyfraZ = [&](std::size_t j) { return j < k && z[j] >= U'0' && z[j] <= U'9'; };
  std::string s;
  if (i < k && z[i] == U'-') {
    s += '-';
    ++i;
  }
  // The whole part: a first group of any length when unbroken, of one to three digits when
  // grouped, then groups of exactly three, each after one space.
  int wGrupie = 0;
  bool grupy = false;
  for (; i < k && (cyfraZ(i) || spacja(z[i])); ++i) {
    if (cyfraZ(i)) {
      s += static_cast<char>(z[i]);
      ++wGrupie;
      continue;
    }
    if (wGrupie == 0 || (grupy ? wGrupie != 3 : wGrupie > 3)) return std::nullopt;
    grupy = true;
    wGrupie = 0;
  }
  if (wGrupie == 0 || (grupy && wGrupie != 3)) return std::nullopt;
  if (i < k) {
    if (z[i] != U'.' && z[i] != U',') return std::nullopt;
    s += '.';
    if (!cyfraZ(++i)) return std::nullopt;
    for (; i < k; ++i) {
      if (!cyfraZ(i)) return std::nullopt;
      s += static_cast<char>(z[i]);
    }
  }
  return Liczba::parsuj(s);
}

std::optional<CyfryZapisu> CyfryLiczbyZapisu(std::string_view t) {
  // One pass over the bytes: the reader asks this of every entry of a set.
  std::size_t i = !t.empty() && t.front() == '-' ? 1 : 0;
  const std::size_t od = i;
  while (i < t.size() && t[i] == '0') ++i;
  const std::size_t znaczace = i;
  while (i < t.size() && cyfra(t[i])) ++i;
  const std::size_t calk = i - od;
  if (calk == 0) return std::nullopt;
  std::size_t ulam = 0;
  if (i < t.size()) {
    if (t[i] != '.') return std::nullopt;
    const std::size_t poKropce = ++i;
    while (i < t.size() && cyfra(t[i])) ++i;
    ulam = i - poKropce;
    if (ulam == 0 || i < t.size()) return std::nullopt;
  }
  // Digits the decimal cannot hold would be rounded away, which a stored value never is; 38
  // digits always fit its mantissa.
  if (ulam > static_cast<std::size_t>(Liczba::kMaksMiejsc) || calk + ulam > 38) return std::nullopt;
  return CyfryZapisu{static_cast<int>(calk - (znaczace - od)), static_cast<int>(ulam)};
}

std::optional<Liczba> LiczbaZZapisu(std::string_view t) {
  // Nearly every number of a set is a small whole one (a position, a sub-index, a count): an
  // optional "-" and at most kCyfrCalkowitej64 digits (leading zeros counted) always fit 64
  // bits and are the value as it stands, so they are read here with no look for a point.
  // Anything else, longer or with a point, takes the general reading below.
  {
    const std::size_t od = !t.empty() && t.front() == '-' ? 1 : 0;
    if (t.size() > od && t.size() - od <= kCyfrCalkowitej64) {
      std::int64_t m = 0;
      std::size_t i = od;
      for (; i < t.size() && cyfra(t[i]); ++i) m = m * 10 + (t[i] - '0');
      if (i == t.size()) return Liczba(od ? -m : m);
    }
  }
  if (!CyfryLiczbyZapisu(t)) return std::nullopt;
  const bool ujemna = t.front() == '-';
  Liczba w;
  if (!czytajCyfry(ujemna ? t.substr(1) : t, ujemna, w)) return std::nullopt;
  return w;
}

std::string GrupujCyfry(std::string_view t) {
  std::string w;
  std::size_t od = 0;
  if (!t.empty() && (t[0] == '-' || t[0] == '+')) w += t[od++];
  const std::size_t kropka = std::min(t.find('.'), t.size());
  const std::size_t calkowitych = kropka > od ? kropka - od : 0;
  for (std::size_t i = 0; i < calkowitych; ++i) {
    if (i > 0 && (calkowitych - i) % 3 == 0) w += ' ';
    w += t[od + i];
  }
  w.append(t.substr(std::max(kropka, od)));
  return w;
}

std::string STRTRIM(const Liczba& x, std::optional<int> /*szerokosc*/, std::optional<int> miejsc) {
  return x.tekst(miejsc.value_or(0));
}

namespace literaly {
Liczba operator""_d(const char* tekst) { return Liczba::z(tekst); }
}  // namespace literaly

}  // namespace qv
