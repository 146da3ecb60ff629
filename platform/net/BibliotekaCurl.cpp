#include "platform/net/BibliotekaCurl.h"

#include <dlfcn.h>

namespace qv {

namespace {

struct Otwarta {
  BibliotekaCurl f{};
  std::string powod;  // empty when opened
};

template <typename F>
bool Znajdz(void* uchwyt, const char* nazwa, F& cel, std::string& powod) {
  void* adres = ::dlsym(uchwyt, nazwa);
  if (adres == nullptr) {
    powod = "w bibliotece " QV_CURL_SONAME " brak funkcji " + std::string(nazwa);
    return false;
  }
  cel = reinterpret_cast<F>(adres);
  return true;
}

Otwarta Otworz() {
  Otwarta o;
  // The soname the program was built against: the same interface, whatever its minor version.
  void* uchwyt = ::dlopen(QV_CURL_SONAME, RTLD_NOW | RTLD_LOCAL);
  if (uchwyt == nullptr) {
    const char* e = ::dlerror();
    o.powod = "nie można załadować biblioteki " QV_CURL_SONAME + std::string(e ? ": " + std::string(e) : "");
    return o;
  }
  BibliotekaCurl& f = o.f;
  decltype(&::curl_global_init) global_init = nullptr;
  const bool ok = Znajdz(uchwyt, "curl_global_init", global_init, o.powod) &&
                  Znajdz(uchwyt, "curl_easy_init", f.easy_init, o.powod) &&
                  Znajdz(uchwyt, "curl_easy_cleanup", f.easy_cleanup, o.powod) &&
                  Znajdz(uchwyt, "curl_easy_perform", f.easy_perform, o.powod) &&
                  Znajdz(uchwyt, "curl_easy_getinfo", f.easy_getinfo, o.powod) &&
                  Znajdz(uchwyt, "curl_easy_strerror", f.easy_strerror, o.powod) &&
                  Znajdz(uchwyt, "curl_easy_setopt", f.easy_setopt, o.powod) &&
                  Znajdz(uchwyt, "curl_slist_append", f.slist_append, o.powod) &&
                  Znajdz(uchwyt, "curl_slist_free_all", f.slist_free_all, o.powod) &&
                  Znajdz(uchwyt, "curl_url", f.url, o.powod) &&
                  Znajdz(uchwyt, "curl_url_cleanup", f.url_cleanup, o.powod) &&
                  Znajdz(uchwyt, "curl_url_get", f.url_get, o.powod) &&
                  Znajdz(uchwyt, "curl_url_set", f.url_set, o.powod) &&
                  Znajdz(uchwyt, "curl_free", f.free, o.powod);
  if (!ok) return o;  // the library stays open: cheaper than a half-torn-down state
  // Once per process, before any handle: curl_global_init is not thread-safe itself.
  if (const CURLcode kod = global_init(CURL_GLOBAL_DEFAULT); kod != CURLE_OK)
    o.powod = "nie można zainicjować biblioteki " QV_CURL_SONAME " (kod " + std::to_string(static_cast<int>(kod)) + ")";
  return o;
}

}  // namespace

const BibliotekaCurl* Curl(std::string* powod) {
  static const Otwarta o = Otworz();
  if (!o.powod.empty()) {
    if (powod) *powod = o.powod;
    return nullptr;
  }
  return &o.f;
}

}  // namespace qv
