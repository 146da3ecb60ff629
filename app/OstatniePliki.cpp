/*
 * Turns recorded paths into menu rows by resolving each path, reading its modification time and
 * sorting on the resulting text stamp.
 */
#include "app/OstatniePliki.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/stat.h>

#include "platform/settings/Katalogi.h"

namespace qv {

std::vector<WierszOstatniego> WierszeOstatnich(const std::vector<std::string>& sciezki) {
  // As text, "99999999" sorts above a stamp such as "20240131 08:05:00", which keeps both
  // placeholders in front.
  std::vector<WierszOstatniego> w{{"", "", "99999999"}, {"", "", "99999999"}};
  for (const auto& s : sciezki) {
    std::string p = SciezkaRzeczywista(s);
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    std::tm tm{};
    ::localtime_r(&st.st_mtime, &tm);
    char stempel[64];
    std::snprintf(stempel, sizeof stempel, "%04d%02d%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    auto ukosnik = p.find_last_of('/');
    w.push_back({ukosnik == std::string::npos ? p : p.substr(ukosnik + 1), p, stempel});
  }
  // Zero-padded stamps make text order match time order; equal stamps keep the source's order.
  std::stable_sort(w.begin(), w.end(), [](const auto& a, const auto& b) { return a.stempel > b.stempel; });
  return w;
}

}  // namespace qv
