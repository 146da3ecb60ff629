#include "platform/net/KlientHttp.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "platform/net/AdresSieciowy.h"

namespace qv {

namespace {

void ZainicjujCurl() {
  static std::once_flag raz;
  std::call_once(raz, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct UsunUchwyt {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct UsunListe {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

struct Odbior {
  std::string* tresc;
  std::size_t limit;
  bool przekroczony = false;
};

std::size_t Zapisz(char* dane, std::size_t rozmiar, std::size_t ile, void* cel) {
  auto* o = static_cast<Odbior*>(cel);
  const std::size_t n = rozmiar * ile;
  if (o->tresc->size() + n > o->limit) {
    o->przekroczony = true;
    return 0;  // libcurl ends the transfer with CURLE_WRITE_ERROR
  }
  o->tresc->append(dane, n);
  return n;
}

OdpowiedzHttp::Wynik Rodzaj(CURLcode kod) {
  using W = OdpowiedzHttp::Wynik;
  switch (kod) {
    case CURLE_OPERATION_TIMEDOUT:
      return W::CzasMinal;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
      return W::Certyfikat;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return W::NieznanyHost;
    case CURLE_COULDNT_CONNECT:
      return W::Polaczenie;
    default:
      return W::Przerwana;
  }
}

}  // namespace

OdpowiedzHttp WyslijPost(const ZapytanieHttp& z) {
  OdpowiedzHttp odp;
  auto adres = RozbierzAdres(z.url);
  if (!adres || (adres->schemat != "https" && !adres->petlaZwrotna)) {
    odp.wynik = OdpowiedzHttp::Wynik::ZlyAdres;
    odp.blad = "adres nie do użycia";
    return odp;
  }

  ZainicjujCurl();
  std::unique_ptr<CURL, UsunUchwyt> c(curl_easy_init());
  if (!c) {
    odp.wynik = OdpowiedzHttp::Wynik::Przerwana;
    odp.blad = "nie można przygotować połączenia";
    return odp;
  }
  CURL* h = c.get();
  char opisBledu[CURL_ERROR_SIZE] = {};
  Odbior odbior{&odp.tresc, z.maksOdpowiedzi};

  // curl_slist_append gives back the head of the list, which stays the same after the first.
  std::unique_ptr<curl_slist, UsunListe> naglowki;
  for (const auto& n : z.naglowki) {
    curl_slist* glowa = curl_slist_append(naglowki.get(), n.c_str());
    if (glowa == nullptr) {
      odp.wynik = OdpowiedzHttp::Wynik::Przerwana;
      odp.blad = "brak pamięci";
      return odp;
    }
    if (!naglowki) naglowki.reset(glowa);
  }

  curl_easy_setopt(h, CURLOPT_URL, z.url.c_str());
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, adres->schemat == "https" ? "https" : "http");
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(h, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(z.czasNawiazania.count()));
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(z.czasCalkowity.count()));
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, opisBledu);
  // This machine is never reached through a proxy.
  if (adres->petlaZwrotna) curl_easy_setopt(h, CURLOPT_PROXY, "");
  curl_easy_setopt(h, CURLOPT_POST, 1L);
  curl_easy_setopt(h, CURLOPT_POSTFIELDS, z.tresc.data());
  curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(z.tresc.size()));
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, naglowki.get());
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, Zapisz);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &odbior);

  const CURLcode kod = curl_easy_perform(h);
  if (kod != CURLE_OK) {
    odp.tresc.clear();
    odp.wynik = odbior.przekroczony ? OdpowiedzHttp::Wynik::ZaDuza : Rodzaj(kod);
    odp.blad = opisBledu[0] != '\0' ? std::string(opisBledu) : std::string(curl_easy_strerror(kod));
    return odp;
  }
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &odp.kodHttp);
  odp.wynik = OdpowiedzHttp::Wynik::Odebrana;
  return odp;
}

}  // namespace qv
