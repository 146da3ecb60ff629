#include "lib/sales/FormatNumeru.h"

#include <array>
#include <cctype>

#include "platform/core/Tekst.h"
#include "platform/tables/KontekstDanych.h"
#include "platform/tables/KontekstZbioru.h"
#include "platform/tables/ObszaryRobocze.h"

namespace vivevodo {

namespace {

bool zawiera(std::string_view t, std::string_view co) { return t.find(co) != std::string_view::npos; }

std::string zZerami(long long n, int szerokosc) {
  std::string s = std::to_string(n < 0 ? -n : n);
  if (static_cast<int>(s.size()) < szerokosc) s.insert(0, static_cast<std::size_t>(szerokosc) - s.size(), '0');
  return n < 0 ? "-" + s : s;
}

std::string wielkie(std::string_view t) {
  std::string s(t);
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The 1-based start of the member's field in the upper-cased format; 0 when it has none.
std::size_t poczatekPola(const std::string& f, char czlon, const DialektNumeru& d) {
  auto pierwszy = [&](std::initializer_list<std::string_view> tokeny) -> std::size_t {
    for (std::string_view t : tokeny)
      if (auto p = f.find(t); p != std::string::npos) return p + 1;
    return 0;
  };
  switch (czlon) {
    case 'Y': return pierwszy({"YYYY", "YY"});
    case 'R': return pierwszy({"RRRR", "RR"});
    case 'M': return pierwszy({"MM"});
    case 'N': return pierwszy({"NNNNN", "NNNN", "NNN", "NN"});
    case 'C':
      if (d.tylkoDziewiecC) return pierwszy({"CCCCCCCCC"});
      return pierwszy({"CCCCCCCCC", "CCCCCCCC", "CCCCCCC", "CCCCCC", "CCCCC", "CCCC", "CCC"});
    default: return 0;
  }
}

// The characters of the number that stand in the member's field. Each separator of the number
// moves the format on to its next separator, so a member written shorter than its field (a
// month "3" under "mm") still lines up with what follows.
std::string zebrane(std::string_view numerWe, char czlon, std::string_view formatWe, const DialektNumeru& d) {
  std::string_view numer = qv::Obetnij(numerWe);
  std::string f = wielkie(qv::Obetnij(formatWe));
  if (czlon == 'R' && zawiera(f, "YY")) czlon = 'Y';
  std::size_t start = poczatekPola(f, czlon, d);
  std::size_t poz = 1;
  std::string wynik;
  for (char ch : numer) {
    if (ch == '/' || ch == '-') {
      std::size_t s = f.find_first_of("/-", poz - 1);
      poz = s == std::string::npos ? f.size() + 1 : s + 1;
      if (!wynik.empty() && czlon == 'C') break;
    } else if (poz <= f.size() && f[poz - 1] == czlon && (poz == start || start == 0)) {
      wynik += ch;
      if (poz == start) ++start;
    }
    ++poz;
    if (poz > f.size()) break;
  }
  return wynik;
}

long long cyfryWiodace(std::string_view t) {
  long long n = 0;
  for (char c : t) {
    if (c < '0' || c > '9') break;
    if (n > 100000000000000LL) break;
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

std::string FormatNumeru::zrob(std::string_view format, const CzlonyNumeru& c, const DialektNumeru& d) {
  std::string s(format);
  const std::string cyfry = std::to_string(c.numer);
  // Longer tokens first, so that a longer run leaves its surplus letters as literals.
  for (int w = 5; w >= 2; --w) {
    s = qv::Zamien(s, std::string(static_cast<std::size_t>(w), 'N'), zZerami(c.numer, w));
    s = qv::Zamien(s, std::string(static_cast<std::size_t>(w), 'n'), cyfry);
  }
  s = qv::Zamien(s, "MM", zZerami(c.miesiac, 2));
  s = qv::Zamien(s, "mm", std::to_string(c.miesiac));
  const std::string rok4 = zZerami(c.rok, 4), rok2 = zZerami(c.rok % 100, 2);
  s = qv::Zamien(s, "RRRR", rok4);
  s = qv::Zamien(s, "YYYY", rok4);
  s = qv::Zamien(s, "RR", rok2);
  s = qv::Zamien(s, "YY", rok2);
  const std::string trzeci(qv::Obetnij(c.trzeciCzlon));
  for (int w = 9; w >= (d.tylkoDziewiecC ? 9 : 3); --w)
    s = qv::Zamien(s, std::string(static_cast<std::size_t>(w), 'C'), trzeci);
  std::string wynik(qv::Obetnij(s));
  while (!wynik.empty() && wynik.back() == '/') wynik.pop_back();
  return wynik;
}

long long FormatNumeru::liczba(std::string_view numer, char czlon, std::string_view format, const DialektNumeru& d) {
  long long n = cyfryWiodace(zebrane(numer, czlon, format, d));
  if ((czlon == 'R' || czlon == 'Y') && n >= 0 && n <= 99) n += 2000;
  return n;
}

std::string FormatNumeru::tekst(std::string_view numer, std::string_view format, const DialektNumeru& d) {
  return zebrane(numer, 'C', format, d);
}

bool FormatNumeru::zawieraMiesiac(std::string_view format) { return zawiera(format, "MM") || zawiera(format, "mm"); }

std::optional<std::string> FormatNumeru::blad(std::string_view f, int preferowana, const DialektNumeru& d) {
  if (!zawiera(f, "NN") && !zawiera(f, "nn"))
    return "Pole formatu numeru faktury musi zawierać numer faktury (od 2 do 5 znaków \"N\" lub \"n\" pod rząd).";
  if (!zawiera(f, "RR") && !zawiera(f, "YY"))
    return "Pole formatu numeru faktury musi zawierać przynajmniej rok w formacie \"RR\" lub \"RRRR\".";
  if (zawiera(f, "RRRRR"))
    return "Pole formatu numeru faktury nie może zawierać \"RRRRR\", jeżeli chcesz użyć litery \"R\" w numerze "
           "faktury przy roku użyj liter \"YYYY\" aby wskazać w których miejscach ma być umieszczony rok np. "
           "\"RYYYY\" lub \"YYYYR\".";
  bool para = false;
  for (std::string_view m : {"MM", "mm"})
    for (std::string_view sep : {"/", "-"})
      for (std::string_view r : {"RRRR", "RR", "YYYY", "YY"}) {
        std::string mr = std::string(m) + std::string(sep) + std::string(r);
        std::string rm = std::string(r) + std::string(sep) + std::string(m);
        if (zawiera(f, mr) || zawiera(f, rm)) para = true;
      }
  if (d.parySklejone && (zawiera(f, "RRMM") || zawiera(f, "MMRR"))) para = true;
  if (preferowana == 1 && !para)
    return "Ponieważ wybrana została preferowana numeracja faktur odrębna dla każdego miesiąca to pole formatu "
           "numeru faktury musi zawierać miesiąc \"MM\" lub \"mm\" przed rokiem lub po roku i być rozdzielony "
           "znakiem \"/\" lub \"-\" np. \"mm/RRRR\" lub \"RR/MM\".";
  if (zawieraMiesiac(f) && !para)
    return "Jeżeli użyty jest miesiąc \"MM\" lub \"mm\" musi on występować przed rokiem lub po roku i być "
           "rozdzielony znakiem \"/\" lub \"-\" np. \"mm/RRRR\" lub \"RR/MM\".";
  return std::nullopt;
}

std::string FormatNumeru::indeks(long long rok, long long miesiac, std::optional<long long> numer) {
  std::string k = zZerami(rok, 4) + zZerami(miesiac, 2);
  if (numer) k += zZerami(*numer, 5);
  return k;
}

std::optional<WierszFirmy> CzytajWierszFirmy(int rok) {
  const std::string plik = (qv::DaneHosta().katalogRoku(rok) / "FIRMA").string();
  if (!qv::DaneHosta().znajdzTabele(plik)) return std::nullopt;
  qv::KontekstZbioru kontekst;
  if (!kontekst.otworz(plik)) return std::nullopt;
  for (qv::DBGOTOP(); !qv::DBEOF(); qv::DBSKIP()) {
    auto r = qv::POLE("ROK");
    if (!r || r->jakoLiczba() != qv::Liczba(rok)) continue;
    auto tekst = [](const char* n) { return qv::POLE(n).value_or(qv::Wartosc()).jakoTekst(); };
    auto calk = [](const char* n) -> long long {
      auto w = qv::POLE(n);
      return w && w->jestLiczba() ? w->liczba().naInt64() : 0;
    };
    return WierszFirmy{tekst("FORMAT_FA"), calk("TYP_NUMER"), tekst("FORMAT_DM"), calk("TYP_NUM_DM")};
  }
  return std::nullopt;
}

}  // namespace vivevodo
