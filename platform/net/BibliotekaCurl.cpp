/*
 * Fills a table of libcurl functions from a library opened at run time and initialises libcurl
 * before the table is used. Callers get the table through Curl(), or null and the reason.
 */
#include "platform/net/BibliotekaCurl.h"

#include "platform/core/BibliotekaDzielona.h"

namespace qv {

namespace {

void Wypelnij(BibliotekaDzielona& b, BibliotekaCurl& f) {
  // Needed only during loading, so it is not in the table. It is called only while powod() is
  // empty, since a failed lookup could leave it null.
  decltype(&::curl_global_init) global_init = nullptr;
  b.funkcja("curl_global_init", global_init);
  // The name is plain text, so the compiler cannot check that it matches the pointer beside it.
  b.funkcja("curl_easy_init", f.easy_init);
  b.funkcja("curl_easy_cleanup", f.easy_cleanup);
  b.funkcja("curl_easy_perform", f.easy_perform);
  b.funkcja("curl_easy_getinfo", f.easy_getinfo);
  b.funkcja("curl_easy_strerror", f.easy_strerror);
  b.funkcja("curl_easy_setopt", f.easy_setopt);
  b.funkcja("curl_slist_append", f.slist_append);
  b.funkcja("curl_slist_free_all", f.slist_free_all);
  b.funkcja("curl_url", f.url);
  b.funkcja("curl_url_cleanup", f.url_cleanup);
  b.funkcja("curl_url_get", f.url_get);
  b.funkcja("curl_url_set", f.url_set);
  b.funkcja("curl_free", f.free);
  // Once per process, before any handle: curl_global_init is not thread-safe itself.
  if (b.powod().empty())
    if (const CURLcode kod = global_init(CURL_GLOBAL_DEFAULT); kod != CURLE_OK)
      b.niepowodzenie("nie można zainicjować biblioteki " QV_CURL_SONAME " (kod " + std::to_string(static_cast<int>(kod)) + ")");
}

}  // namespace

const BibliotekaCurl* Curl(std::string* powod) {
  return OtworzRaz<BibliotekaCurl, Wypelnij>(QV_CURL_SONAME, powod);
}

}  // namespace qv
