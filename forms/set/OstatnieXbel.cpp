#include "forms/set/OstatnieXbel.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <charconv>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string_view>
#include <system_error>

#include "platform/core/Pliki.h"
#include "platform/core/RokPodatkowy.h"
#include "platform/core/ZapisyUzytkownika.h"

namespace qv {

namespace fs = std::filesystem;

namespace {

constexpr const char* kNsBookmark = "http://www.freedesktop.org/standards/desktop-bookmarks";
constexpr const char* kNsMime = "http://www.freedesktop.org/standards/shared-mime-info";
constexpr const char* kMime = QV_TYP_MIME_ZESTAWU;
constexpr std::string_view kMimeDawny = "application/x-yearender-pit";
constexpr std::size_t kMaksBajtow = 16u << 20;

const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

struct ZwolnijDoc {
  void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using Doc = std::unique_ptr<xmlDoc, ZwolnijDoc>;

std::string atrybut(xmlNode* n, const char* nazwa) {
  xmlChar* v = xmlGetProp(n, X(nazwa));
  if (!v) return {};
  std::string s(reinterpret_cast<const char*>(v));
  xmlFree(v);
  return s;
}

bool jest(const xmlNode* n, const char* nazwa) {
  return n->type == XML_ELEMENT_NODE && xmlStrcmp(n->name, X(nazwa)) == 0;
}

xmlNode* dziecko(xmlNode* n, const char* nazwa) {
  for (xmlNode* c = n->children; c; c = c->next)
    if (jest(c, nazwa)) return c;
  return nullptr;
}

std::string uri(const std::string& sciezka) {
  static const char* hex = "0123456789ABCDEF";
  std::string w = "file://";
  for (unsigned char c : sciezka) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' || c == '-' ||
        c == '_' || c == '.' || c == '~')
      w += static_cast<char>(c);
    else {
      w += '%';
      w += hex[c >> 4];
      w += hex[c & 15];
    }
  }
  return w;
}

std::string sciezkaZUri(std::string_view u) {
  if (u.substr(0, 7) != "file://") return {};
  u.remove_prefix(7);
  std::string w;
  auto cyfra = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  for (std::size_t i = 0; i < u.size(); ++i) {
    if (u[i] != '%') {
      w += u[i];
      continue;
    }
    const int a = i + 1 < u.size() ? cyfra(u[i + 1]) : -1;
    const int b = i + 2 < u.size() ? cyfra(u[i + 2]) : -1;
    if (a < 0 || b < 0) return {};
    w += static_cast<char>(a * 16 + b);
    i += 2;
  }
  return w;
}

std::string stempel() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  ::gmtime_r(&t, &tm);
  char b[32];
  std::strftime(b, sizeof b, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return b;
}

// The document of the list, or none when it is not a list this code may change.
Doc czytaj(const fs::path& plik, std::string* blad) {
  auto bajty = CzytajPlik(plik, kMaksBajtow, blad);
  if (!bajty) return nullptr;
  Doc d(xmlReadMemory(bajty->data(), static_cast<int>(bajty->size()), nullptr, "UTF-8",
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
  if (!d || d->intSubset || !xmlDocGetRootElement(d.get()) || !jest(xmlDocGetRootElement(d.get()), "xbel")) {
    if (blad) *blad = "Lista ostatnio używanych plików ma nieznany format: " + plik.string();
    return nullptr;
  }
  return d;
}

// A new element `nazwa` in the namespace `href` as the last child of `rodzic`. The prefix the
// list already binds to that namespace where the element goes is taken only when it is a
// name (another program may have written "xmlns:1b=..." or a prefix its own reader shadows);
// otherwise the element declares the namespace itself under our prefix, so that what is
// written is always well-formed and reads back as the element it was meant to be.
xmlNode* nowyElement(xmlNode* rodzic, const char* href, const char* prefiks, const char* nazwa) {
  xmlNs* ns = xmlSearchNsByHref(rodzic->doc, rodzic, X(href));
  if (ns && ns->prefix && xmlValidateNCName(ns->prefix, 0) != 0) ns = nullptr;
  if (ns && !ns->prefix) ns = nullptr;  // the default namespace: our own prefix is plainer
  xmlNode* e = xmlNewChild(rodzic, ns, X(nazwa), nullptr);
  if (!e || ns) return e;
  if (xmlNs* wlasna = xmlNewNs(e, X(href), X(prefiks))) xmlSetNs(e, wlasna);
  return e;
}

// The count of a program's entry after one more use: a count that is no number starts again,
// and one at the largest an int holds stays there (other readers of the list keep it in an int).
std::string nastepnaLiczba(const std::string& liczba) {
  constexpr long long kNajwiecej = 2147483647;
  long long n = 0;
  const char* p = liczba.c_str();
  while (*p == ' ') ++p;
  const auto [koniec, blad] = std::from_chars(p, liczba.c_str() + liczba.size(), n);
  if (blad == std::errc::result_out_of_range) n = *p == '-' ? 0 : kNajwiecej;
  if (blad != std::errc() && blad != std::errc::result_out_of_range) n = 0;
  (void)koniec;
  if (n < 0) n = 0;
  return std::to_string(n >= kNajwiecej ? kNajwiecej : n + 1);
}

bool naszaAplikacja(xmlNode* zakladka) {
  xmlNode* info = dziecko(zakladka, "info");
  for (xmlNode* m = info ? info->children : nullptr; m; m = m->next) {
    if (!jest(m, "metadata")) continue;
    if (xmlNode* apps = dziecko(m, "applications"))
      for (xmlNode* a = apps->children; a; a = a->next)
        if (jest(a, "application") && atrybut(a, "name") == kAplikacjaOstatnich) return true;
  }
  return false;
}

}  // namespace

fs::path PlikOstatnichXbel() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "recently-used.xbel";
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : "/") / ".local" / "share" / "recently-used.xbel";
}

bool DodajDoOstatnichXbel(const std::string& plik, std::string* blad) {
  if (BezZapisowWFolderachUzytkownika()) {
    if (blad) *blad = "wydruk bez okna nie zmienia listy ostatnich plików";
    return false;
  }
  std::error_code e;
  const fs::path pelna = fs::absolute(plik, e).lexically_normal();
  if (e) {
    if (blad) *blad = e.message();
    return false;
  }
  const fs::path lista = PlikOstatnichXbel();
  Doc d;
  if (fs::exists(lista, e)) {
    d = czytaj(lista, blad);
    if (!d) return false;
  } else {
    fs::create_directories(lista.parent_path(), e);
    d.reset(xmlNewDoc(X("1.0")));
    xmlNode* k = xmlNewNode(nullptr, X("xbel"));
    xmlNewProp(k, X("version"), X("1.0"));
    xmlDocSetRootElement(d.get(), k);
  }
  xmlNode* korzen = xmlDocGetRootElement(d.get());
  const std::string href = uri(pelna.string());
  const std::string teraz = stempel();

  xmlNode* zakladka = nullptr;
  for (xmlNode* c = korzen->children; c; c = c->next)
    if (jest(c, "bookmark") && atrybut(c, "href") == href) zakladka = c;
  if (!zakladka) {
    zakladka = xmlNewChild(korzen, nullptr, X("bookmark"), nullptr);
    xmlSetProp(zakladka, X("href"), X(href.c_str()));
    xmlSetProp(zakladka, X("added"), X(teraz.c_str()));
  }
  xmlSetProp(zakladka, X("modified"), X(teraz.c_str()));
  xmlSetProp(zakladka, X("visited"), X(teraz.c_str()));

  xmlNode* info = dziecko(zakladka, "info");
  if (!info) info = xmlNewChild(zakladka, nullptr, X("info"), nullptr);
  xmlNode* meta = nullptr;
  for (xmlNode* m = info->children; m; m = m->next)
    if (jest(m, "metadata") && atrybut(m, "owner") == "http://freedesktop.org") meta = m;
  if (!meta) {
    meta = xmlNewChild(info, nullptr, X("metadata"), nullptr);
    xmlSetProp(meta, X("owner"), X("http://freedesktop.org"));
  }
  if (!dziecko(meta, "mime-type")) {
    xmlNode* mt = nowyElement(meta, kNsMime, "mime", "mime-type");
    xmlSetProp(mt, X("type"), X(kMime));
  }
  xmlNode* apps = dziecko(meta, "applications");
  if (!apps) apps = nowyElement(meta, kNsBookmark, "bookmark", "applications");
  xmlNode* app = nullptr;
  for (xmlNode* a = apps->children; a; a = a->next)
    if (jest(a, "application") && atrybut(a, "name") == kAplikacjaOstatnich) app = a;
  std::string ile;
  if (!app) {
    app = nowyElement(apps, kNsBookmark, "bookmark", "application");
    xmlSetProp(app, X("name"), X(kAplikacjaOstatnich));
    xmlSetProp(app, X("exec"), X("'" QV_PLIK_PROGRAMU " %f'"));
  } else {
    ile = atrybut(app, "count");
  }
  xmlSetProp(app, X("modified"), X(teraz.c_str()));
  xmlSetProp(app, X("count"), X(nastepnaLiczba(ile).c_str()));

  // The entries an earlier build recorded carry the type it used before the program registered
  // its own; they are brought to the registered one, so that the desktop opens them with the
  // program. Other programs' entries are not touched.
  for (xmlNode* c = korzen->children; c; c = c->next) {
    if (!jest(c, "bookmark") || !naszaAplikacja(c)) continue;
    xmlNode* i = dziecko(c, "info");
    for (xmlNode* m = i ? i->children : nullptr; m; m = m->next) {
      if (!jest(m, "metadata")) continue;
      xmlNode* mt = dziecko(m, "mime-type");
      if (mt && atrybut(mt, "type") == kMimeDawny) xmlSetProp(mt, X("type"), X(kMime));
    }
  }

  xmlChar* bufor = nullptr;
  int dl = 0;
  xmlDocDumpFormatMemoryEnc(d.get(), &bufor, &dl, "UTF-8", 1);
  if (!bufor) {
    if (blad) *blad = "Nie można zapisać listy ostatnio używanych plików.";
    return false;
  }
  const std::string tekst(reinterpret_cast<const char*>(bufor), static_cast<std::size_t>(dl));
  xmlFree(bufor);
  return ZapiszPlikAtomowo(lista, tekst, blad);
}

std::vector<std::string> OstatnieXbel() {
  std::vector<std::string> w;
  const fs::path lista = PlikOstatnichXbel();
  std::error_code e;
  if (!fs::exists(lista, e)) return w;
  Doc d = czytaj(lista, nullptr);
  if (!d) return w;
  for (xmlNode* c = xmlDocGetRootElement(d.get())->children; c; c = c->next) {
    if (!jest(c, "bookmark") || !naszaAplikacja(c)) continue;
    std::string s = sciezkaZUri(atrybut(c, "href"));
    if (!s.empty()) w.push_back(std::move(s));
  }
  return w;
}

std::optional<std::string> OstatnioUzytyXbel() {
  const fs::path lista = PlikOstatnichXbel();
  std::error_code e;
  if (!fs::exists(lista, e)) return std::nullopt;
  Doc d = czytaj(lista, nullptr);
  if (!d) return std::nullopt;
  std::optional<std::string> wynik;
  std::string najnowszy;
  for (xmlNode* c = xmlDocGetRootElement(d.get())->children; c; c = c->next) {
    if (!jest(c, "bookmark") || !naszaAplikacja(c)) continue;
    std::string s = sciezkaZUri(atrybut(c, "href"));
    // The stamps are UTC in one fixed form, so they compare as text; of two in the same
    // second the one recorded later stands later in the list.
    const std::string kiedy = atrybut(c, "visited");
    if (s.empty() || kiedy < najnowszy || !fs::is_regular_file(s, e)) continue;
    najnowszy = kiedy;
    wynik = std::move(s);
  }
  return wynik;
}

}  // namespace qv
