/*
 * Finds the years for which data exist and lets the user pick one. Single years are tested through
 * DaneHosta, while the lists come from the names in the data root folder, sorted ascending.
 * wybierzRok filters that list, skips the window when there is nothing to choose, and otherwise
 * calls the window function that must have been installed with UstawOknoWyboruRoku.
 */
#include "lib/contractors/DaneRoczne.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/core/Data.h"
#include "platform/core/Tekst.h"
#include "platform/tables/KontekstDanych.h"

namespace vivevodo {

namespace {

// The year searches stop here, and 0 is their answer for no year found.
constexpr int kNajwczesniejszy = 2000;

int rokDzis() { return qv::Data::dzisiaj().rok(); }

OknoWyboruRoku& oknoWyboru() {
  static OknoWyboruRoku okno;
  return okno;
}

}  // namespace

// The former window function is handed back so that the caller can restore it later.
OknoWyboruRoku UstawOknoWyboruRoku(OknoWyboruRoku okno) {
  OknoWyboruRoku poprzednie = std::move(oknoWyboru());
  oknoWyboru() = std::move(okno);
  return poprzednie;
}

bool DaneRoczne::istnieje(int rok) { return qv::DaneHosta().istniejeRok(rok); }

int DaneRoczne::pobierzOstatniRok(std::optional<int> rok) {
  for (int r = rok.value_or(rokDzis()); r >= kNajwczesniejszy; --r)
    if (istnieje(r)) return r;
  return 0;
}

int DaneRoczne::pobierzPierwszyRok(std::optional<int> rok) {
  int doRoku = rok.value_or(rokDzis());
  for (int r = kNajwczesniejszy; r <= doRoku; ++r)
    if (istnieje(r)) return r;
  return 0;
}

bool DaneRoczne::istniejaJakiekolwiekDane(std::optional<int> rok) { return pobierzOstatniRok(rok) != 0; }

std::vector<int> DaneRoczne::dostepneLata() {
  std::vector<int> lata;
  std::error_code ec;
  // The error code keeps the iterator from throwing: an unreadable root gives an empty list.
  for (std::filesystem::directory_iterator it(qv::DaneHosta().katalogKorzenia, ec), koniec; !ec && it != koniec;
       it.increment(ec)) {
    std::string nazwa(qv::Obetnij(it->path().filename().string()));
    // The plain decimal text of a number other than 0: read back, it gives the same text.
    if (nazwa.empty() || nazwa.size() > 9 || !std::all_of(nazwa.begin(), nazwa.end(), [](char c) {
          // At most nine digits are let through, so the conversion below cannot overflow an int.
          return c >= '0' && c <= '9';
        }))
      continue;
    int rok = std::stoi(nazwa);
    // "02024" reads as 2024 but does not give the same text back, so it is skipped.
    if (rok != 0 && std::to_string(rok) == nazwa) lata.push_back(rok);
  }
  // Directory order is unspecified, and ostatniRok relies on the last element being the highest
  // year.
  std::sort(lata.begin(), lata.end());
  return lata;
}

std::vector<int> DaneRoczne::dostepneLataOdRoku(std::optional<int> rok) {
  int od = rok.value_or(qv::DaneHosta().rokKsiegowy);
  std::vector<int> lata = dostepneLata();
  std::erase_if(lata, [od](int r) { return r < od; });
  return lata;
}

bool DaneRoczne::ostatniRok(std::optional<int> rok) {
  std::vector<int> lata = dostepneLata();
  // With no years at all the answer is true.
  return lata.empty() || lata.back() == rok.value_or(qv::DaneHosta().rokKsiegowy);
}

WyborRoku DaneRoczne::lataDoWyboru(const OfertaLat& oferta) {
  WyborRoku w;
  int rokKsiegowy = qv::DaneHosta().rokKsiegowy;
  for (int rok : dostepneLata()) {
    if ((oferta.od && rok < *oferta.od) || (oferta.doRoku && rok > *oferta.doRoku)) continue;
    // The size before the append is the index this year is about to get. If the booking year is
    // filtered out, zaznaczony keeps its initial value.
    if (rok == rokKsiegowy) w.zaznaczony = w.lata.size();
    w.lata.push_back(rok);
  }
  return w;
}

void DaneRoczne::wybierzRok(const OfertaLat& oferta, const std::function<void(int)>& kontynuacja, bool modalne,
                            const std::string& komunikat) {
  WyborRoku w = lataDoWyboru(oferta);
  if (w.lata.empty()) return;
  // A single year needs no choice: it goes on as if OK had been pressed, modal or not.
  if (w.lata.size() == 1) {
    if (kontynuacja) kontynuacja(w.lata.front());
    return;
  }
  if (!oknoWyboru()) return;
  // A modal window gets an empty continuation and its returned year is passed on below. A
  // non-modal one receives the continuation itself, so the two routes do not both run it.
  std::optional<int> rok = oknoWyboru()(w, komunikat, modalne, modalne ? std::function<void(int)>{} : kontynuacja);
  if (modalne && rok && kontynuacja) kontynuacja(*rok);
}

}  // namespace vivevodo
