#include "platform/core/Json.h"

#include "platform/core/Tekst.h"

namespace qv {

namespace {
constexpr int kMaksGlebokosc = 64;
}  // namespace

class CzytnikJson {
 public:
  explicit CzytnikJson(std::string_view t) : t_(t) {}

  std::optional<WezelJson> czytaj(std::string* blad) {
    WezelJson w;
    bool ok = wartosc(w, 0);
    if (ok) {
      biale();
      if (i_ != t_.size()) ok = zly("tekst po wartości");
    }
    if (!ok) {
      if (blad) *blad = blad_ + " (znak " + std::to_string(i_) + ")";
      return std::nullopt;
    }
    return w;
  }

 private:
  bool zly(std::string b) {
    if (blad_.empty()) blad_ = std::move(b);
    return false;
  }
  void biale() {
    while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\t' || t_[i_] == '\n' || t_[i_] == '\r')) ++i_;
  }
  bool slowo(std::string_view s) {
    if (t_.substr(i_, s.size()) != s) return zly("nieznane słowo");
    i_ += s.size();
    return true;
  }

  bool wartosc(WezelJson& w, int glebokosc) {
    if (glebokosc > kMaksGlebokosc) return zly("za głębokie zagnieżdżenie");
    biale();
    if (i_ >= t_.size()) return zly("brak wartości");
    char c = t_[i_];
    if (c == '{') return obiekt(w, glebokosc);
    if (c == '[') return tablica(w, glebokosc);
    if (c == '"') {
      w.rodzaj_ = WezelJson::Rodzaj::Tekst;
      return napis(w.tekst_);
    }
    if (c == 't' || c == 'f') {
      w.rodzaj_ = WezelJson::Rodzaj::Logiczna;
      w.tekst_ = c == 't' ? "true" : "false";
      return slowo(w.tekst_);
    }
    if (c == 'n') {
      w.rodzaj_ = WezelJson::Rodzaj::Null;
      return slowo("null");
    }
    w.rodzaj_ = WezelJson::Rodzaj::Liczba;
    return liczba(w.tekst_);
  }

  bool obiekt(WezelJson& w, int glebokosc) {
    w.rodzaj_ = WezelJson::Rodzaj::Obiekt;
    ++i_;
    biale();
    if (i_ < t_.size() && t_[i_] == '}') {
      ++i_;
      return true;
    }
    for (;;) {
      biale();
      if (i_ >= t_.size() || t_[i_] != '"') return zly("oczekiwano nazwy");
      std::string nazwa;
      if (!napis(nazwa)) return false;
      biale();
      if (i_ >= t_.size() || t_[i_] != ':') return zly("oczekiwano ':'");
      ++i_;
      WezelJson d;
      if (!wartosc(d, glebokosc + 1)) return false;
      w.nazwy_.push_back(std::move(nazwa));
      w.dzieci_.push_back(std::move(d));
      biale();
      if (i_ < t_.size() && t_[i_] == ',') {
        ++i_;
        continue;
      }
      if (i_ < t_.size() && t_[i_] == '}') {
        ++i_;
        return true;
      }
      return zly("oczekiwano ',' lub '}'");
    }
  }

  bool tablica(WezelJson& w, int glebokosc) {
    w.rodzaj_ = WezelJson::Rodzaj::Tablica;
    ++i_;
    biale();
    if (i_ < t_.size() && t_[i_] == ']') {
      ++i_;
      return true;
    }
    for (;;) {
      WezelJson d;
      if (!wartosc(d, glebokosc + 1)) return false;
      w.dzieci_.push_back(std::move(d));
      biale();
      if (i_ < t_.size() && t_[i_] == ',') {
        ++i_;
        continue;
      }
      if (i_ < t_.size() && t_[i_] == ']') {
        ++i_;
        return true;
      }
      return zly("oczekiwano ',' lub ']'");
    }
  }

  static bool cyfra(char c) { return c >= '0' && c <= '9'; }

  bool liczba(std::string& w) {
    std::size_t p = i_;
    if (i_ < t_.size() && t_[i_] == '-') ++i_;
    if (i_ >= t_.size() || !cyfra(t_[i_])) return zly("zła liczba");
    if (t_[i_] == '0') {
      ++i_;
    } else {
      while (i_ < t_.size() && cyfra(t_[i_])) ++i_;
    }
    if (i_ < t_.size() && t_[i_] == '.') {
      ++i_;
      if (i_ >= t_.size() || !cyfra(t_[i_])) return zly("zła liczba");
      while (i_ < t_.size() && cyfra(t_[i_])) ++i_;
    }
    if (i_ < t_.size() && (t_[i_] == 'e' || t_[i_] == 'E')) {
      ++i_;
      if (i_ < t_.size() && (t_[i_] == '+' || t_[i_] == '-')) ++i_;
      if (i_ >= t_.size() || !cyfra(t_[i_])) return zly("zła liczba");
      while (i_ < t_.size() && cyfra(t_[i_])) ++i_;
    }
    w.assign(t_.substr(p, i_ - p));
    return true;
  }

  bool hex4(char32_t& c) {
    if (i_ + 4 > t_.size()) return zly("zła sekwencja \\u");
    c = 0;
    for (int k = 0; k < 4; ++k) {
      char h = t_[i_++];
      c <<= 4;
      if (cyfra(h)) c |= static_cast<char32_t>(h - '0');
      else if (h >= 'a' && h <= 'f') c |= static_cast<char32_t>(h - 'a' + 10);
      else if (h >= 'A' && h <= 'F') c |= static_cast<char32_t>(h - 'A' + 10);
      else return zly("zła sekwencja \\u");
    }
    return true;
  }

  // A UTF-8 sequence of the string, checked as it is copied.
  bool znakUtf8(std::string& w) {
    auto b = static_cast<unsigned char>(t_[i_]);
    std::size_t n;
    char32_t c;
    if ((b & 0xE0) == 0xC0) n = 1, c = b & 0x1F;
    else if ((b & 0xF0) == 0xE0) n = 2, c = b & 0x0F;
    else if ((b & 0xF8) == 0xF0) n = 3, c = b & 0x07;
    else return zly("zły UTF-8");
    if (i_ + n >= t_.size()) return zly("zły UTF-8");
    for (std::size_t k = 1; k <= n; ++k) {
      auto d = static_cast<unsigned char>(t_[i_ + k]);
      if ((d & 0xC0) != 0x80) return zly("zły UTF-8");
      c = (c << 6) | (d & 0x3F);
    }
    if ((n == 1 && c < 0x80) || (n == 2 && c < 0x800) || (n == 3 && c < 0x10000) || c > 0x10FFFF ||
        (c >= 0xD800 && c <= 0xDFFF))
      return zly("zły UTF-8");
    w.append(t_.substr(i_, n + 1));
    i_ += n + 1;
    return true;
  }

  bool napis(std::string& w) {
    ++i_;  // the opening quote
    for (;;) {
      if (i_ >= t_.size()) return zly("niezamknięty napis");
      char c = t_[i_];
      auto u = static_cast<unsigned char>(c);
      if (c == '"') {
        ++i_;
        return true;
      }
      if (u < 0x20) return zly("znak sterujący w napisie");
      if (u >= 0x80) {
        if (!znakUtf8(w)) return false;
        continue;
      }
      if (c != '\\') {
        w += c;
        ++i_;
        continue;
      }
      if (++i_ >= t_.size()) return zly("niezamknięty napis");
      const char e = t_[i_++];
      if (const auto z = ZnakUcieczkiJson(e)) {
        w += *z;
        continue;
      }
      if (e != 'u') return zly("zła sekwencja ucieczki");
      char32_t k;
      if (!hex4(k)) return false;
      const auto kod = KodUcieczkiJson(k, [this]() -> std::optional<char32_t> {
        char32_t d;
        if (t_.substr(i_, 2) != "\\u") return std::nullopt;
        i_ += 2;
        if (!hex4(d)) return std::nullopt;
        return d;
      });
      if (!kod) return zly("samotny surogat");
      w += ZZnakow(std::u32string(1, *kod));
    }
  }

  std::string_view t_;
  std::size_t i_ = 0;
  std::string blad_;
};

std::optional<char> ZnakUcieczkiJson(char litera) {
  switch (litera) {
    case '"': return '"';
    case '\\': return '\\';
    case '/': return '/';
    case 'b': return '\b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    default: return std::nullopt;
  }
}

const WezelJson* WezelJson::pole(std::string_view nazwa) const {
  if (rodzaj_ != Rodzaj::Obiekt) return nullptr;
  for (std::size_t i = 0; i < nazwy_.size(); ++i)
    if (nazwy_[i] == nazwa) return &dzieci_[i];
  return nullptr;
}

const WezelJson* WezelJson::wybierz(std::string_view sciezka) const {
  const WezelJson* w = this;
  while (!sciezka.empty()) {
    if (sciezka.front() == '/') {
      sciezka.remove_prefix(1);
      continue;
    }
    std::size_t k = sciezka.find('/');
    w = w->pole(sciezka.substr(0, k));
    if (!w) return nullptr;
    sciezka = k == std::string_view::npos ? std::string_view() : sciezka.substr(k);
  }
  return w;
}

std::optional<WezelJson> CzytajJson(std::string_view tekst, std::string* blad) {
  return CzytnikJson(tekst).czytaj(blad);
}

}  // namespace qv
