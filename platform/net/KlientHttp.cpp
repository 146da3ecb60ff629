/*
 * Runs one blocking HTTP exchange through the function table from Curl() and reduces its outcome
 * to a single Wynik. Wykonaj serves POST and GET alike: it checks the address, configures the
 * handle, performs the transfer and then judges it. During the transfer libcurl calls back into
 * Zapisz and PostepWymiany, which record what they saw in Odbior and Postep on Wykonaj's stack.
 * Either callback can stop the transfer itself, so those records are consulted along with the
 * CURLcode.
 */
#include "platform/net/KlientHttp.h"

#include <memory>

#include "platform/net/AdresSieciowy.h"
#include "platform/net/BibliotekaCurl.h"

namespace qv {

namespace {

// The deleter carries the table because libcurl's functions are reached only through it.
// unique_ptr does not call it for a null handle.
struct UsunUchwyt {
  const BibliotekaCurl* c;
  void operator()(CURL* h) const { c->easy_cleanup(h); }
};
struct UsunListe {
  const BibliotekaCurl* c;
  void operator()(curl_slist* l) const { c->slist_free_all(l); }
};

// tresc points at the answer's own body, so received bytes land there directly. The two flags tell
// apart the deliberate stops in Zapisz, which libcurl reports with the same code.
struct Odbior {
  std::string* tresc;
  std::size_t limit;
  const std::function<bool(std::string_view)>* kompletna = nullptr;
  bool przekroczony = false;
  bool calosc = false;  // the body was whole before the transfer ended
};

std::size_t Zapisz(char* dane, std::size_t rozmiar, std::size_t ile, void* cel) {
  auto* o = static_cast<Odbior*>(cel);
  const std::size_t n = rozmiar * ile;
  // The limit is inclusive, and a piece that would pass it is dropped whole: with a limit of 10
  // and 8 bytes held, 2 more fit, while 3 are refused and the body stays at 8.
  if (o->tresc->size() + n > o->limit) {
    o->przekroczony = true;
    return 0;  // libcurl ends the transfer with CURLE_WRITE_ERROR
  }
  o->tresc->append(dane, n);
  // The function itself is tested as well as the pointer, because calling an empty std::function
  // throws. It is given the whole body so far, not just the new piece.
  if (o->kompletna && *o->kompletna && (*o->kompletna)(*o->tresc)) {
    o->calosc = true;
    return 0;  // ends the transfer here; what came is the answer
  }
  return n;
}

struct Postep {
  const std::atomic<bool>* przerwij;
  curl_off_t wyslano = 0;
};

// libcurl calls it many times a second while data moves and about once a second while it
// waits, which bounds how long an interruption takes.
int PostepWymiany(void* cel, curl_off_t, curl_off_t, curl_off_t, curl_off_t wyslanoTeraz) {
  auto* p = static_cast<Postep*>(cel);
  // Keeps the highest count reported, so a later report with a smaller one cannot undo it.
  if (wyslanoTeraz > p->wyslano) p->wyslano = wyslanoTeraz;
  return p->przerwij && p->przerwij->load() ? 1 : 0;  // non-zero: CURLE_ABORTED_BY_CALLBACK
}

// Called only for failures the callbacks do not explain. A code not listed, such as
// CURLE_RECV_ERROR, counts as a broken exchange.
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

namespace {

// One exchange: a POST of the request's body, or a GET of the address.
OdpowiedzHttp Wykonaj(const ZapytanieHttp& z, bool post) {
  OdpowiedzHttp odp;
  const BibliotekaCurl* k = Curl(&odp.blad);
  if (k == nullptr) {
    odp.wynik = OdpowiedzHttp::Wynik::Przerwana;
    return odp;
  }
  auto adres = RozbierzAdres(z.url);
  // https passes for any host, any other scheme only for a loopback address.
  if (!adres || (adres->schemat != "https" && !adres->petlaZwrotna)) {
    odp.wynik = OdpowiedzHttp::Wynik::ZlyAdres;
    odp.blad = "adres nie do użycia";
    return odp;
  }

  std::unique_ptr<CURL, UsunUchwyt> c(k->easy_init(), UsunUchwyt{k});
  if (!c) {
    odp.wynik = OdpowiedzHttp::Wynik::Przerwana;
    odp.blad = "nie można przygotować połączenia";
    return odp;
  }
  CURL* h = c.get();
  char opisBledu[CURL_ERROR_SIZE] = {};
  Odbior odbior{&odp.tresc, z.maksOdpowiedzi, &z.trescKompletna};

  // curl_slist_append gives back the head of the list, which stays the same after the first.
  std::unique_ptr<curl_slist, UsunListe> naglowki(nullptr, UsunListe{k});
  for (const auto& n : z.naglowki) {
    curl_slist* glowa = k->slist_append(naglowki.get(), n.c_str());
    // A failed append leaves the earlier nodes as they were, still owned by naglowki, so returning
    // here frees them.
    if (glowa == nullptr) {
      odp.wynik = OdpowiedzHttp::Wynik::Przerwana;
      odp.blad = "brak pamięci";
      return odp;
    }
    // Only the first node is handed over. Resetting to the same head again would free the list
    // still in use.
    if (!naglowki) naglowki.reset(glowa);
  }

  k->easy_setopt(h, CURLOPT_URL, z.url.c_str());
  // libcurl is held to the one protocol the address was accepted for.
  k->easy_setopt(h, CURLOPT_PROTOCOLS_STR, adres->schemat == "https" ? "https" : "http");
  // A 3xx therefore comes back as an ordinary answer with its code in kodHttp.
  k->easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
  k->easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  k->easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  k->easy_setopt(h, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
  // The option is read as a long from variadic arguments, so the cast is required: the compiler
  // converts nothing here.
  k->easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(z.czasNawiazania.count()));
  k->easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(z.czasCalkowity.count()));
  // Keeps libcurl from using signals for its time-outs, which is unsafe in a program with several
  // threads.
  k->easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  k->easy_setopt(h, CURLOPT_ERRORBUFFER, opisBledu);
  // This machine is never reached through a proxy.
  if (adres->petlaZwrotna) k->easy_setopt(h, CURLOPT_PROXY, "");
  if (post) {
    k->easy_setopt(h, CURLOPT_POST, 1L);
    // libcurl does not copy this body, so the memory behind z.tresc must stay valid until
    // easy_perform returns. The length is passed separately because a string_view need not end in
    // a zero.
    k->easy_setopt(h, CURLOPT_POSTFIELDS, z.tresc.data());
    k->easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(z.tresc.size()));
  } else {
    k->easy_setopt(h, CURLOPT_HTTPGET, 1L);
  }
  k->easy_setopt(h, CURLOPT_HTTPHEADER, naglowki.get());
  k->easy_setopt(h, CURLOPT_WRITEFUNCTION, Zapisz);
  k->easy_setopt(h, CURLOPT_WRITEDATA, &odbior);
  Postep postep{z.przerwij};
  k->easy_setopt(h, CURLOPT_XFERINFOFUNCTION, PostepWymiany);
  k->easy_setopt(h, CURLOPT_XFERINFODATA, &postep);
  // Progress reports are off by default. Without this line PostepWymiany would not run, and
  // neither the interruption nor the count of sent bytes would work.
  k->easy_setopt(h, CURLOPT_NOPROGRESS, 0L);

  // A flag that is already set ends the call before any connection, with trescWyslana still false.
  if (z.przerwij && z.przerwij->load()) {
    odp.wynik = OdpowiedzHttp::Wynik::PrzerwanaPrzezUzytkownika;
    odp.blad = "przerwane przed połączeniem";
    return odp;
  }
  const CURLcode kod = k->easy_perform(h);
  // A body of no bytes (a GET) is never "sent": it asks for nothing to be done.
  odp.trescWyslana = post && !z.tresc.empty() && postep.wyslano >= static_cast<curl_off_t>(z.tresc.size());
  // When Zapisz stopped on a whole body, kod is an error although the answer is good, so calosc
  // overrides it. After other failures the partial body is dropped.
  if (kod != CURLE_OK && !odbior.calosc) {
    odp.tresc.clear();
    // The size flag is tested first: an oversized answer arrives as CURLE_WRITE_ERROR, which
    // Rodzaj would report as Przerwana.
    odp.wynik = odbior.przekroczony              ? OdpowiedzHttp::Wynik::ZaDuza
                : kod == CURLE_ABORTED_BY_CALLBACK ? OdpowiedzHttp::Wynik::PrzerwanaPrzezUzytkownika
                                                   : Rodzaj(kod);
    // The buffer stays empty when libcurl has no details to add; the general text for the code is
    // used then.
    odp.blad = opisBledu[0] != '\0' ? std::string(opisBledu) : std::string(k->easy_strerror(kod));
    return odp;
  }
  k->easy_getinfo(h, CURLINFO_RESPONSE_CODE, &odp.kodHttp);
  odp.wynik = OdpowiedzHttp::Wynik::Odebrana;
  return odp;
}

}  // namespace

OdpowiedzHttp WyslijPost(const ZapytanieHttp& z) { return Wykonaj(z, true); }
OdpowiedzHttp WyslijGet(const ZapytanieHttp& z) { return Wykonaj(z, false); }

}  // namespace qv
