#pragma once
// libcurl, opened the first time the network is used. Linked in, it and the libraries it brings
// (TLS, Kerberos, LDAP, SSH, IDN...) were loaded and bound at every start of the program, the
// unattended print included, for a network that most starts never use.

#include <curl/curl.h>

#include <string>

namespace qv {

struct BibliotekaCurl {
  decltype(&::curl_easy_init) easy_init;
  decltype(&::curl_easy_cleanup) easy_cleanup;
  decltype(&::curl_easy_perform) easy_perform;
  decltype(&::curl_easy_getinfo) easy_getinfo;
  decltype(&::curl_easy_strerror) easy_strerror;
  // Variadic: called with the option's own type, as the library's macro would.
  CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
  decltype(&::curl_slist_append) slist_append;
  decltype(&::curl_slist_free_all) slist_free_all;
  decltype(&::curl_url) url;
  decltype(&::curl_url_cleanup) url_cleanup;
  decltype(&::curl_url_get) url_get;
  decltype(&::curl_url_set) url_set;
  decltype(&::curl_free) free;
};

// The library, opened and initialised once per process (thread-safe); null when it cannot be
// opened or lacks a function, with the reason, in Polish, in `powod`.
const BibliotekaCurl* Curl(std::string* powod = nullptr);

}  // namespace qv
