/*
 * Turns a set's value tree into JSON text and back, and stores it on disk. On the way out, koduj
 * walks the value recursively and appends to one string, which zapisz hands to an atomic file
 * write. On the way in, czytaj loads the bytes, dekoduj checks their size and runs a Czytnik over
 * them, and dekodujStrukture checks that the result is a descriptor with its content. Kinds that
 * JSON lacks travel as objects whose first key is "$". Writer and reader must change together, as
 * the reader expects the keys in the order the writer emits them.
 */
#include "lib/setfile/PlikZestawu.h"

#include <charconv>
#include <limits>
#include <stdexcept>

#include "platform/core/Json.h"
#include "platform/core/Pliki.h"
#include "platform/core/Tekst.h"

namespace vivevodo {

namespace {

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Three bytes become one 24-bit number and then four digits of six bits; a short last group is
// filled up with zero bits and marked with "=". For the single byte 0x4D, v is 0x4D0000, the first
// digits are 19 and 16, and the result is "TQ==".
std::string base64(std::string_view b) {
  std::string w;
  for (std::size_t i = 0; i < b.size(); i += 3) {
    unsigned v = static_cast<unsigned char>(b[i]) << 16;
    if (i + 1 < b.size()) v |= static_cast<unsigned char>(b[i + 1]) << 8;
    if (i + 2 < b.size()) v |= static_cast<unsigned char>(b[i + 2]);
    w += kBase64[(v >> 18) & 63];
    w += kBase64[(v >> 12) & 63];
    w += i + 1 < b.size() ? kBase64[(v >> 6) & 63] : '=';
    w += i + 2 < b.size() ? kBase64[v & 63] : '=';
  }
  return w;
}

// Decoding alone would let several spellings through, hence the comparison at the end: "TR==" also
// yields the byte 0x4D, but base64 writes that as "TQ==", so it is refused. An empty text gives
// empty bytes, not a failure.
std::optional<std::string> zBase64(std::string_view t) {
  if (t.size() % 4 != 0) return std::nullopt;
  std::string w;
  for (std::size_t i = 0; i < t.size(); i += 4) {
    unsigned v = 0;
    int dopelnien = 0;
    for (int k = 0; k < 4; ++k) {
      char c = t[i + k];
      const char* p = c ? std::char_traits<char>::find(kBase64, 64, c) : nullptr;
      // Padding counts only as the third or fourth character of the last group. The shift keeps
      // the earlier digits in place, so the bytes are cut from the same bits as in a full group.
      if (c == '=' && i + 4 == t.size() && k >= 2) {
        ++dopelnien;
        v <<= 6;
        continue;
      }
      if (!p || dopelnien) return std::nullopt;
      v = (v << 6) | static_cast<unsigned>(p - kBase64);
    }
    w += static_cast<char>((v >> 16) & 0xFF);
    if (dopelnien < 2) w += static_cast<char>((v >> 8) & 0xFF);
    if (dopelnien < 1) w += static_cast<char>(v & 0xFF);
  }
  // Only the canonical form: what base64() would write for these bytes.
  if (base64(w) != t) return std::nullopt;
  return w;
}

void tekstJson(std::string& w, std::string_view t) {
  w += '"';
  for (char z : t) {
    auto c = static_cast<unsigned char>(z);
    if (z == '"' || z == '\\') {
      w += '\\';
      w += z;
    } else if (c < 0x20) {
      static const char hex[] = "0123456789abcdef";
      w += "\\u00";
      w += hex[c >> 4];
      w += hex[c & 15];
    } else {
      w += z;
    }
  }
  w += '"';
}

// Appends to w as it goes, so after an exception w holds a partial value and must be thrown away.
// An array of 1, "a" and no value comes out as [1,"a",{"$":"brak"}].
void koduj(std::string& w, const qv::Wartosc& v, int glebokosc) {
  if (glebokosc > PlikZestawu::kMaksZagniezdzenie) throw std::logic_error("zbyt głęboko zagnieżdżona wartość");
  using R = qv::Wartosc::Rodzaj;
  switch (v.rodzaj()) {
    case R::Brak:
      w += R"({"$":"brak"})";
      return;
    case R::Logiczna:
      w += v.logiczna() ? "true" : "false";
      return;
    case R::Liczba: {
      // A whole number (the file's positions and sub-indices are thousands of them) written
      // as it is, without making its text first: the same digits Liczba::tekst gives.
      const qv::Liczba& l = v.liczba();
      // The mantissa is compared with the limits of long long before the cast, which could not
      // hold a larger one; such numbers and fractions go through tekst() below.
      if (l.calkowita() && l.mantysa() >= std::numeric_limits<long long>::min() &&
          l.mantysa() <= std::numeric_limits<long long>::max()) {
        char cyfry[24];
        const auto [koniec, blad] = std::to_chars(cyfry, cyfry + sizeof cyfry, static_cast<long long>(l.mantysa()));
        if (blad == std::errc()) {
          w.append(cyfry, koniec);
          return;
        }
      }
      w += l.tekst();
      return;
    }
    case R::Tekst:
      // Bytes that are not UTF-8 would make the file invalid JSON, so they travel as base64 under
      // a tag. The reader refuses that tag for valid UTF-8, which leaves one form for each text.
      if (qv::PoprawnyUtf8(v.tekst())) {
        tekstJson(w, v.tekst());
      } else {
        w += R"({"$":"bajty","v":")" + base64(v.tekst()) + "\"}";
      }
      return;
    case R::Data:
      w += R"({"$":"data","v":")" + v.data().RRRRMMDD() + "\"}";
      return;
    case R::Tablica: {
      w += '[';
      bool pierwszy = true;
      for (const qv::Wartosc& e : v.elementy()) {
        if (!pierwszy) w += ',';
        pierwszy = false;
        koduj(w, e, glebokosc + 1);
      }
      w += ']';
      return;
    }
    case R::Obiekt: {
      const qv::Obiekt& o = v.obiekt();
      // zObiektu is asked as well, so a descriptor that cannot be converted back is not written.
      // The fields go out in the order of o.pola, while the reader wants the order of a default
      // descriptor.
      if (o.klasa != QVZestawFormularzy::kKlasa || !QVZestawFormularzy::zObiektu(o))
        throw std::logic_error("obiekt klasy, której plik zestawu nie przechowuje: " + o.klasa);
      w += R"({"$":)";
      tekstJson(w, o.klasa);
      for (const auto& [nazwa, pole] : o.pola) {
        w += ',';
        tekstJson(w, nazwa);
        w += ':';
        koduj(w, pole, glebokosc + 1);
      }
      w += '}';
      return;
    }
  }
}

// A strict reader of exactly what the writer produces (whitespace between tokens allowed).
class Czytnik {
 public:
  // A byte-order mark before the object, as an editor saving UTF-8 may write one, is passed
  // over (the writer never writes it); the bytes a reason names still count from the file's
  // start.
  explicit Czytnik(std::string_view t) : t_(t) {
    if (t_.starts_with("\xEF\xBB\xBF")) i_ = 3;
  }

  // Checks the format name before the encoding version and the version before the value, so a
  // foreign file and a file of a newer program each get a reason of their own. With kKodowanie at
  // 1, a 2 is reported as newer and a 0 as unknown.
  std::optional<qv::Wartosc> plik() {
    if (!znak('{') || !klucz("format")) return blad("to nie jest plik zestawu formularzy");
    auto format = tekst();
    if (!format || *format != PlikZestawu::kFormat) return blad("to nie jest plik zestawu formularzy");
    if (!znak(',') || !klucz("kodowanie")) return blad("brak wersji kodowania");
    auto wersja = liczba();
    if (!wersja) return blad("zła wersja kodowania");
    if (*wersja > qv::Liczba(PlikZestawu::kKodowanie)) return blad("plik zapisany nowszą wersją programu");
    if (*wersja != qv::Liczba(PlikZestawu::kKodowanie)) return blad("nieznana wersja kodowania");
    if (!znak(',') || !klucz("wartosc")) return blad("brak wartości");
    auto w = wartosc(0);
    if (!w) return std::nullopt;
    if (!znak('}')) return blad("uszkodzony koniec pliku");
    // Passes the line feed that koduj ends the file with; anything but blanks after the brace is
    // refused.
    spacje();
    if (i_ != t_.size()) return blad("dane po końcu wartości");
    return w;
  }

  const std::string& powod() const { return powod_; }

 private:
  // Keeps the first reason only. The innermost reader fails first and knows the most, so callers
  // may report again on their way out without hiding it; the byte is where reading stood at that
  // first failure.
  std::nullopt_t blad(std::string tekst) {
    if (powod_.empty()) powod_ = std::move(tekst) + " (bajt " + std::to_string(i_) + ")";
    return std::nullopt;
  }
  bool zle(std::string tekst) {
    blad(std::move(tekst));
    return false;
  }

  void spacje() {
    // The writer puts no blanks between tokens: one comparison tells nearly every byte.
    while (i_ < t_.size() && static_cast<unsigned char>(t_[i_]) <= ' ' &&
           (t_[i_] == ' ' || t_[i_] == '\n' || t_[i_] == '\r' || t_[i_] == '\t'))
      ++i_;
  }

  bool patrz(char c) {
    spacje();
    return i_ < t_.size() && t_[i_] == c;
  }

  bool znak(char c) {
    if (!patrz(c)) return false;
    ++i_;
    return true;
  }

  // A text that does not match has already been passed over, so a false result must end the
  // reading: no second name can be tried at the same place.
  bool klucz(std::string_view nazwa) {
    auto k = tekst();
    return k && *k == nazwa && znak(':');
  }

  // On a mismatch only blanks have been passed, which is why dodaj can try "true" and then
  // "false". i_ never exceeds the length of t_, or substr would throw.
  bool slowo(std::string_view s) {
    spacje();
    if (t_.substr(i_, s.size()) != s) return false;
    i_ += s.size();
    return true;
  }

  std::optional<std::string> tekst() {
    if (!znak('"')) return std::nullopt;
    std::string w;
    // Whether the text holds anything but ASCII: only then can its UTF-8 be wrong.
    bool tylkoAscii = true;
    while (true) {
      // A run of plain characters is taken at once.
      std::size_t zwykle = i_;
      // The OR of the run's bytes reaches 0x80 exactly when one of them is not ASCII, so a single
      // test after the loop is enough.
      unsigned char bity = 0;
      while (zwykle < t_.size() && t_[zwykle] != '"' && t_[zwykle] != '\\' &&
             static_cast<unsigned char>(t_[zwykle]) >= 0x20)
        bity |= static_cast<unsigned char>(t_[zwykle++]);
      if (bity >= 0x80) tylkoAscii = false;
      w.append(t_, i_, zwykle - i_);
      i_ = zwykle;
      if (i_ >= t_.size()) return blad("tekst bez końca");
      char c = t_[i_++];
      if (c == '"') break;
      if (static_cast<unsigned char>(c) < 0x20) return blad("znak sterujący w tekście");
      if (c != '\\') {
        w += c;
        continue;
      }
      if (i_ >= t_.size()) return blad("tekst bez końca");
      const char e = t_[i_++];
      if (const auto z = qv::ZnakUcieczkiJson(e)) {
        w += *z;
        continue;
      }
      if (e != 'u') return blad("nieznana sekwencja w tekście");
      tylkoAscii = false;
      const auto c1 = hex4();
      if (!c1) return blad("zły znak \\u");
      const auto kod = qv::KodUcieczkiJson(*c1, [this]() -> std::optional<char32_t> {
        if (!slowoDokladne("\\u")) return std::nullopt;
        return hex4();
      });
      if (!kod) return blad("niesparowany surogat");
      w += qv::ZZnakow(std::u32string(1, *kod));
    }
    if (!tylkoAscii && !qv::PoprawnyUtf8(w)) return blad("tekst nie jest poprawnym UTF-8");
    return w;
  }

  bool slowoDokladne(std::string_view s) {
    if (t_.substr(i_, s.size()) != s) return false;
    i_ += s.size();
    return true;
  }

  std::optional<char32_t> hex4() {
    if (i_ + 4 > t_.size()) return std::nullopt;
    char32_t v = 0;
    for (int k = 0; k < 4; ++k) {
      char c = t_[i_++];
      int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
      if (d < 0) return std::nullopt;
      v = v * 16 + static_cast<char32_t>(d);
    }
    return v;
  }

  // -?(0|[1-9][0-9]*)(\.[0-9]+)? exactly: the writer never uses exponents. Inlined where a
  // value is read, as two in three values of a set are numbers.
  [[gnu::always_inline]] std::optional<qv::Liczba> liczba() {
    spacje();
    std::size_t od = i_;
    if (i_ < t_.size() && t_[i_] == '-') ++i_;
    std::size_t cyfryOd = i_;
    while (i_ < t_.size() && t_[i_] >= '0' && t_[i_] <= '9') ++i_;
    std::size_t cyfr = i_ - cyfryOd;
    // Digits are counted after the sign: "0" and "-0.5" pass, while "-" has none and "007" starts
    // with a needless zero, so both are refused.
    if (cyfr == 0 || (cyfr > 1 && t_[cyfryOd] == '0')) return blad("zła liczba");
    if (i_ < t_.size() && t_[i_] == '.') {
      std::size_t ulamekOd = ++i_;
      while (i_ < t_.size() && t_[i_] >= '0' && t_[i_] <= '9') ++i_;
      if (i_ == ulamekOd) return blad("zła liczba");
    }
    // Without this test "1e5" would be taken as 1 and the failure blamed on whatever token was
    // expected next.
    if (i_ < t_.size() && (t_[i_] == 'e' || t_[i_] == 'E')) return blad("zła liczba");
    // Exactly as written or not at all: digits the decimal cannot hold are never rounded away
    // (a number in the place of a text is taken as its decimal text).
    auto w = qv::LiczbaZZapisu(t_.substr(od, i_ - od));
    if (!w) return blad("liczba poza zakresem");
    return w;
  }

  // Reads a single value by letting dodaj append to a fresh array, which on success holds exactly
  // one element.
  std::optional<qv::Wartosc> wartosc(int glebokosc) {
    qv::Tablica jedna;
    if (!dodaj(glebokosc, jedna)) return std::nullopt;
    return std::move(jedna.front());
  }

  // Reads one value onto the end of `cel`: an array's elements are made in their place, not
  // moved there one by one (a set's content is one array of some hundred thousand values).
  // Inlined into the loop of tablica, which alone recurses, so that no value costs a call.
  [[gnu::always_inline]] bool dodaj(int glebokosc, qv::Tablica& cel) {
    if (glebokosc > PlikZestawu::kMaksZagniezdzenie) return zle("zbyt głębokie zagnieżdżenie");
    // Counts the values of the whole file across all depths, arrays and descriptor fields
    // included. The count goes up first, so value 250000 is accepted and the next one refused.
    if (++wartosci_ > PlikZestawu::kMaksWartosci)
      return zle("zbyt wiele wartości (najwyżej " + std::to_string(PlikZestawu::kMaksWartosci) + ")");
    spacje();
    if (i_ >= t_.size()) return zle("plik urwany");
    char c = t_[i_];
    if (c == '"') {
      // An empty text, the entry most of a set's forms leave so, needs no reading.
      if (i_ + 1 < t_.size() && t_[i_ + 1] == '"') {
        i_ += 2;
        cel.emplace_back(std::string());
        return true;
      }
      auto t = tekst();
      if (!t) return zle("zły tekst");
      cel.emplace_back(std::move(*t));
      return true;
    }
    if (c == '-' || (c >= '0' && c <= '9')) {
      auto n = liczba();
      if (!n) return false;
      cel.emplace_back(*n);
      return true;
    }
    if (slowo("true")) {
      cel.emplace_back(true);
      return true;
    }
    if (slowo("false")) {
      cel.emplace_back(false);
      return true;
    }
    if (c == '[') return tablica(glebokosc, cel);
    if (c == '{') {
      auto o = oznaczona(glebokosc);
      if (!o) return false;
      cel.push_back(std::move(*o));
      return true;
    }
    return zle("nieznany rodzaj wartości");
  }

  // The array at `i_` onto the end of `cel`.
  [[gnu::noinline]] bool tablica(int glebokosc, qv::Tablica& cel) {
    // elementy joins cel only once the closing bracket is found. A comma right before the bracket
    // fails, as dodaj finds no value there; the recursion is bounded by the depth that dodaj
    // checks on entry.
    ++i_;
    qv::Tablica elementy;
    if (!znak(']')) {
      do {
        if (!dodaj(glebokosc + 1, elementy)) return false;
      } while (znak(','));
      if (!znak(']')) return zle("tablica bez końca");
    }
    cel.push_back(qv::Wartosc::tablica(std::move(elementy)));
    return true;
  }

  // {"$":tag ...}: the kinds that JSON lacks.
  std::optional<qv::Wartosc> oznaczona(int glebokosc) {
    ++i_;
    if (!klucz("$")) return blad("obiekt bez rodzaju");
    auto rodzaj = tekst();
    if (!rodzaj) return blad("obiekt bez rodzaju");
    if (*rodzaj == "brak") {
      if (!znak('}')) return blad("zła wartość brak");
      return qv::Wartosc{};
    }
    if (*rodzaj == "data" || *rodzaj == "bajty") {
      if (!znak(',') || !klucz("v")) return blad("brak treści");
      auto v = tekst();
      if (!v || !znak('}')) return blad("zła treść");
      if (*rodzaj == "bajty") {
        auto b = zBase64(*v);
        if (!b) return blad("zły zapis bajtów");
        if (qv::PoprawnyUtf8(*b)) return blad("tekst zapisany jako bajty");  // not canonical
        return qv::Wartosc(std::move(*b));
      }
      // The empty text stands for the empty date. Past this line an empty result of zRRRRMMDD can
      // only mean that the text was no date.
      if (v->empty()) return qv::Wartosc(qv::Data{});
      qv::Data d = qv::Data::zRRRRMMDD(*v);
      if (d.pusta()) return blad("zła data");
      return qv::Wartosc(d);
    }
    if (*rodzaj == QVZestawFormularzy::kKlasa) {
      qv::Obiekt o{*rodzaj, {}};
      // The default descriptor supplies the expected names and their order, so a field that is
      // missing, renamed or out of place is refused. The kinds of the values are judged only at
      // the end, by zObiektu.
      const QVZestawFormularzy wzor;
      for (const auto& [nazwa, domyslna] : wzor.doObiektu().pola) {
        (void)domyslna;
        if (!znak(',') || !klucz(nazwa)) return blad("brak pola " + nazwa);
        auto p = wartosc(glebokosc + 1);
        if (!p) return std::nullopt;
        o.pola.emplace_back(nazwa, std::move(*p));
      }
      if (!znak('}')) return blad("nadmiarowe pola opisu zestawu");
      if (!QVZestawFormularzy::zObiektu(o)) return blad("pole opisu zestawu złego rodzaju");
      return qv::Wartosc(std::move(o));
    }
    return blad("nieznany rodzaj wartości: " + *rodzaj);
  }

  // The reader only views the bytes, so they must outlive it.
  std::string_view t_;
  std::size_t i_ = 0;
  std::size_t wartosci_ = 0;
  std::string powod_;
};

}  // namespace

std::string PlikZestawu::koduj(const qv::Wartosc& wartosc) {
  std::string w = R"({"format":)";
  tekstJson(w, kFormat);
  w += R"(,"kodowanie":)" + std::to_string(kKodowanie) + R"(,"wartosc":)";
  // The qualified name reaches the recursive function above; inside the class a plain koduj means
  // the member.
  vivevodo::koduj(w, wartosc, 0);
  w += "}\n";
  return w;
}

std::optional<qv::Wartosc> PlikZestawu::dekoduj(std::string_view bajty, std::string* blad) {
  // The limit is 16 * 1048576 = 16777216 bytes, and input of exactly that size still passes. blad
  // is written on failure only, so on success the caller's text stays as it was.
  if (bajty.size() > kMaksBajtow) {
    if (blad) *blad = "plik jest za duży (najwyżej " + std::to_string(kMaksBajtow) + " bajtów)";
    return std::nullopt;
  }
  Czytnik c(bajty);
  auto w = c.plik();
  if (!w && blad) *blad = c.powod();
  return w;
}

std::string PlikZestawu::kodujStrukture(const QVZestawFormularzy& opis, const qv::TablicaPtr& zawartosc) {
  return koduj(qv::Wartosc::tablica({qv::Wartosc(opis.doObiektu()), qv::Wartosc(zawartosc)}));
}

std::optional<StrukturaZestawu> PlikZestawu::dekodujStrukture(std::string_view bajty, std::string* blad) {
  auto w = dekoduj(bajty, blad);
  if (!w) return std::nullopt;
  auto zly = [&]() -> std::optional<StrukturaZestawu> {
    if (blad) *blad = "wartość nie jest parą opisu i zawartości zestawu";
    return std::nullopt;
  };
  if (!w->jestTablica() || w->elementy().size() != 2) return zly();
  const qv::Wartosc& opis = w->elementy()[0];
  const qv::Wartosc& zawartosc = w->elementy()[1];
  if (!opis.jestObiekt() || !zawartosc.jestTablica()) return zly();
  auto d = QVZestawFormularzy::zObiektu(opis.obiekt());
  if (!d) return zly();
  // The content is handed over by its shared pointer, so it lives on after the decoded value is
  // gone.
  return StrukturaZestawu{*d, zawartosc.tablicaPtr()};
}

bool PlikZestawu::zapisz(const std::filesystem::path& plik, const QVZestawFormularzy& opis,
                         const qv::TablicaPtr& zawartosc, std::string* blad, bool zastapTylkoDoOdczytu) {
  return zapisz(plik, opis, zawartosc, blad, zastapTylkoDoOdczytu, false);
}

bool PlikZestawu::zapisz(const std::filesystem::path& plik, const QVZestawFormularzy& opis,
                         const qv::TablicaPtr& zawartosc, std::string* blad, bool zastapTylkoDoOdczytu,
                         bool prywatny) {
  // The set is encoded in full before the write starts, so a value that koduj rejects throws
  // std::logic_error with the file on disk untouched and blad not set.
  return qv::ZapiszPlikAtomowo(plik, kodujStrukture(opis, zawartosc), blad, prywatny, zastapTylkoDoOdczytu);
}

std::optional<StrukturaZestawu> PlikZestawu::czytaj(const std::filesystem::path& plik, std::string* blad) {
  // A hidden copy that a save killed half way left beside the set holds the same personal
  // data: opening the set removes it.
  qv::UsunPozostalosciZapisu(plik);
  auto bajty = qv::CzytajPlik(plik, kMaksBajtow, blad);
  if (!bajty) return std::nullopt;
  return dekodujStrukture(*bajty, blad);
}

}  // namespace vivevodo
