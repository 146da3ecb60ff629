/*
 * Splits a web address with libcurl's URL parser and decides whether a service may be reached at
 * it. The parser's functions come from a library loaded at run time, so a failure to load it is
 * possible: RozbierzAdres reports that as an exception, while SprawdzAdresUslugi turns it into a
 * sentence for the user. An empty sentence means the address is accepted.
 */
#include "platform/net/AdresSieciowy.h"

#include <arpa/inet.h>
#include <memory>
#include <stdexcept>

#include "platform/net/BibliotekaCurl.h"

namespace qv {

namespace {

const BibliotekaCurl& CurlAdresow() {
  std::string powod;
  const BibliotekaCurl* c = Curl(&powod);
  if (c == nullptr) throw std::runtime_error(powod);
  return *c;
}

// The cleanup function is known only at run time, so the deleter carries the table it comes from;
// the table must outlive the handle.
struct UsunUrl {
  const BibliotekaCurl* c;
  void operator()(CURLU* u) const { c->url_cleanup(u); }
};

std::optional<std::string> Czesc(const BibliotekaCurl& c, CURLU* u, CURLUPart czesc) {
  char* wartosc = nullptr;
  if (c.url_get(u, czesc, &wartosc, 0) != CURLUE_OK || wartosc == nullptr) return std::nullopt;
  std::string wynik(wartosc);
  // The text belongs to the library and has to go back through its own free function, after the
  // copy is made.
  c.free(wartosc);
  return wynik;
}

std::string Male(std::string t) {
  // Plain ASCII arithmetic, so the locale has no influence on the scheme comparison.
  for (char& z : t)
    if (z >= 'A' && z <= 'Z') z = static_cast<char>(z - 'A' + 'a');
  return t;
}

// Only literal addresses count: a name such as "localhost" is resolved by the system and
// could lead anywhere.
bool PetlaZwrotna(const std::string& host) {
  in_addr v4{};
  if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  if (inet_pton(AF_INET6, host.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
  return false;
}

}  // namespace

std::optional<AdresSieciowy> RozbierzAdres(std::string_view url) {
  if (url.empty() || url.find_first_of(" \t\r\n") != std::string_view::npos) return std::nullopt;
  const BibliotekaCurl& c = CurlAdresow();
  std::unique_ptr<CURLU, UsunUrl> u(c.url(), UsunUrl{&c});
  if (!u) return std::nullopt;
  const std::string tekst(url);
  // The flag lets the parser accept schemes it does not support; the check for http and https
  // below is what refuses them.
  if (c.url_set(u.get(), CURLUPART_URL, tekst.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) return std::nullopt;
  auto schemat = Czesc(c, u.get(), CURLUPART_SCHEME);
  auto host = Czesc(c, u.get(), CURLUPART_HOST);
  if (!schemat || !host || host->empty()) return std::nullopt;
  if (Czesc(c, u.get(), CURLUPART_USER) || Czesc(c, u.get(), CURLUPART_PASSWORD)) return std::nullopt;
  AdresSieciowy a;
  a.schemat = Male(*schemat);
  if (a.schemat != "http" && a.schemat != "https") return std::nullopt;
  a.host = *host;
  // inet_pton does not accept brackets, so "[::1]" must become "::1" before the loopback test.
  if (a.host.size() >= 2 && a.host.front() == '[' && a.host.back() == ']') a.host = a.host.substr(1, a.host.size() - 2);
  a.petlaZwrotna = PetlaZwrotna(a.host);
  return a;
}

std::string SprawdzAdresUslugi(std::string_view url, bool dopuscHttpNaPetliZwrotnej) {
  if (url.empty()) return "Nie podano adresu bramki e-Deklaracji.";
  // Checked before parsing, because RozbierzAdres would throw for the same cause.
  if (std::string powod; Curl(&powod) == nullptr) return "Nie można sprawdzić adresu bramki e-Deklaracji: " + powod + ".";
  auto a = RozbierzAdres(url);
  if (!a) return "Adres bramki e-Deklaracji jest niepoprawny: " + std::string(url);
  if (a->schemat == "https") return {};
  if (dopuscHttpNaPetliZwrotnej && a->petlaZwrotna) return {};
  return "Adres bramki e-Deklaracji musi być adresem https:// (połączenie szyfrowane): " + std::string(url);
}

}  // namespace qv
