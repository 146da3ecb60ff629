#pragma once
// One HTTP POST or GET over libcurl with the safe defaults every outside service gets here: the
// server's certificate and host name are checked (TLS 1.2 at least), connecting and the whole
// exchange have time-outs, redirects are not followed, and an answer larger than the limit is
// cut off as an error. The caller checks the address first (SprawdzAdresUslugi); plain HTTP
// is accepted here only for a literal loopback address.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct ZapytanieHttp {
  std::string url;
  std::vector<std::string> naglowki;  // "Name: value"
  std::string_view tresc;
  std::chrono::milliseconds czasNawiazania{std::chrono::seconds(20)};
  std::chrono::milliseconds czasCalkowity{std::chrono::seconds(180)};
  std::size_t maksOdpowiedzi = 32u << 20;
  // Set from another thread (the waiting window's "Przerwij"): the exchange ends within about
  // a second, whatever stage it is in. Null: the exchange cannot be cut short.
  const std::atomic<bool>* przerwij = nullptr;
  // Asked of the body received so far, each time more of it comes: true when it is whole, and
  // the exchange then ends as answered, whatever the connection does after (a server that
  // never closes it or sends no length). Not installed: the body ends where HTTP says.
  std::function<bool(std::string_view tresc)> trescKompletna;
};

struct OdpowiedzHttp {
  enum class Wynik {
    Odebrana,    // an HTTP answer came (any status code)
    ZlyAdres,    // the address cannot be used
    Polaczenie,  // no connection: the host does not answer or refuses it
    NieznanyHost,  // the host's name (or the proxy's) could not be resolved
    CzasMinal,   // a time-out, while connecting or later
    Certyfikat,  // the TLS connection failed, the certificate not confirmed among others
    ZaDuza,      // the answer was larger than the limit
    Przerwana,   // the connection broke off during the exchange
    PrzerwanaPrzezUzytkownika,  // `przerwij` was set before the exchange ended
  };
  Wynik wynik = Wynik::Polaczenie;
  long kodHttp = 0;
  std::string tresc;
  std::string blad;  // libcurl's description when no answer came (English: for the trace only)
  // The request's whole body left this machine. After a failure this tells whether the
  // server may have received, and acted on, the request although no answer came.
  bool trescWyslana = false;

  bool odebrana() const { return wynik == Wynik::Odebrana; }
};

OdpowiedzHttp WyslijPost(const ZapytanieHttp& zapytanie);
// The same rules for a GET of the address; the request's body is not sent.
OdpowiedzHttp WyslijGet(const ZapytanieHttp& zapytanie);

}  // namespace qv
