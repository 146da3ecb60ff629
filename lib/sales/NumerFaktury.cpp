#include "lib/sales/NumerFaktury.h"

#include "lib/sales/FormatNumeru.h"
#include "lib/sales/HostSprzedazy.h"
#include "lib/sales/UstawieniaNumeracji.h"
#include "platform/core/StanPubliczny.h"
#include "platform/core/Tekst.h"
#include "platform/tables/KontekstDanych.h"
#include "platform/tables/KontekstZbioru.h"
#include "platform/tables/ObszaryRobocze.h"
#include "platform/ui/Komunikaty.h"

namespace vivevodo {

StanNumeracji& NUMERACJA() { return qv::StanPubliczny::Instancja().Czesc<StanNumeracji>(); }
HostSprzedazy& HostSprzed() { return qv::StanPubliczny::Instancja().Czesc<HostSprzedazy>(); }

namespace {

int rokKsiegowy() { return qv::DaneHosta().rokKsiegowy; }

PamiecUstawien& ustawienia(std::optional<int> rok) {
  PamiecUstawien& p = NUMERACJA().faktur;
  p.odczytaj(rok.value_or(rokKsiegowy()), {NumerFaktury::kDomyslnyRoczny, 0}, [](const WierszFirmy& w) {
    UstawieniaRoku u{w.formatFa, w.typNumer};
    if (qv::Pusty(u.format)) {
      if (w.typNumer == 0)
        u.format = NumerFaktury::kDomyslnyRoczny;
      else if (w.typNumer == 1)
        u.format = NumerFaktury::kDomyslnyMiesieczny;
      else
        u.format.clear();
    }
    return u;
  });
  return p;
}

std::optional<std::string> tekstPola(const char* nazwa) {
  if (!qv::ISFIELDVAR(nazwa)) return std::nullopt;
  auto w = qv::POLE(nazwa);
  if (!w) return std::nullopt;
  return w->jakoTekst();
}

std::optional<int> rokPola() {
  if (!qv::ISFIELDVAR("ROK")) return std::nullopt;
  auto w = qv::POLE("ROK");
  if (!w || !w->jestLiczba() || w->liczba().zero()) return std::nullopt;
  return static_cast<int>(w->liczba().naInt64());
}

// The number and format one member is taken from: a number left out is the current record's
// FAKTURA, and the format that of the record's year.
std::pair<std::string, std::string> numerIFormat(const std::optional<std::string>& numer,
                                                 const std::optional<std::string>& format) {
  std::string n = numer.value_or("");
  std::optional<int> rok;
  if (qv::Pusty(n)) {
    rok = rokPola();
    if (!numer)
      if (auto f = tekstPola("FAKTURA")) n = *f;
  }
  return {n, format ? *format : NumerFaktury::format(rok)};
}

}  // namespace

void NumerFaktury::odswiez() { NUMERACJA().faktur.wyczysc(); }

std::string NumerFaktury::format(std::optional<int> rok) { return ustawienia(rok).cFormat; }
bool NumerFaktury::formatZawieraMiesiac(std::optional<int> rok) {
  return FormatNumeru::zawieraMiesiac(ustawienia(rok).cFormat);
}
long long NumerFaktury::preferowanaNumeracja(std::optional<int> rok) { return ustawienia(rok).nPreferowanaNumeracja; }

std::string NumerFaktury::zrob(int rok, int miesiac, long long numer, const std::string& trzeci,
                               const std::optional<std::string>& f) {
  return FormatNumeru::zrob(f ? *f : format(rok), {rok, miesiac, numer, trzeci});
}

long long NumerFaktury::numer(const std::optional<std::string>& n, const std::optional<std::string>& f) {
  auto [nr, fmt] = numerIFormat(n, f);
  return FormatNumeru::liczba(nr, 'N', fmt);
}
long long NumerFaktury::miesiac(const std::optional<std::string>& n, const std::optional<std::string>& f) {
  auto [nr, fmt] = numerIFormat(n, f);
  return FormatNumeru::liczba(nr, 'M', fmt);
}
long long NumerFaktury::rok(const std::optional<std::string>& n, const std::optional<std::string>& f) {
  auto [nr, fmt] = numerIFormat(n, f);
  return FormatNumeru::liczba(nr, 'R', fmt);
}
std::string NumerFaktury::trzeciCzlon(const std::optional<std::string>& n, const std::optional<std::string>& f) {
  auto [nr, fmt] = numerIFormat(n, f);
  return FormatNumeru::tekst(nr, fmt);
}

std::string NumerFaktury::indeks(std::optional<int> r, std::optional<int> m, std::optional<long long> n) {
  if (!r) {
    std::string faktura = tekstPola("FAKTURA").value_or("");
    auto rokRekordu = rokPola();
    if (qv::Pusty(faktura) || !rokRekordu) return "00000000000";
    std::string fmt = format(rokRekordu);
    long long pref = preferowanaNumeracja(rokRekordu);
    return FormatNumeru::indeks(FormatNumeru::liczba(faktura, 'R', fmt),
                                pref == 0 ? 0 : FormatNumeru::liczba(faktura, 'M', fmt),
                                FormatNumeru::liczba(faktura, 'N', fmt));
  }
  long long miesiac = preferowanaNumeracja(r) == 0 ? 0 : m.value_or(0);
  return FormatNumeru::indeks(*r, miesiac, n);
}

std::string NumerFaktury::doWyszukiwania(const std::string& numer) { return qv::FILL(qv::Obetnij(numer), 45); }

bool NumerFaktury::walidujFormat(const std::string& f, int preferowana) {
  if (auto b = FormatNumeru::blad(f, preferowana)) {
    qv::NIEPOWODZENIE(*b);
    return false;
  }
  return true;
}

bool NumerFaktury::sprawdzCzyMoznaZmienic() {
  StanNumeracji& s = NUMERACJA();
  if (!s.ofertaZmianyMozliwa) return false;
  // DBF data: the booking year's own table, any record counting as a document.
  bool saDokumenty = false;
  {
    qv::KontekstZbioru kontekst;
    if (kontekst.otworz("OBROTYD")) {
      qv::DBGOTOP();
      saDokumenty = !qv::DBEOF();
    }
  }
  s.ofertaZmianyMozliwa = false;
  if (saDokumenty) return false;
  const int rok = rokKsiegowy();
  const std::string f = format(rok);
  const std::string przyklad = zrob(rok, 3, 12, "", f);
  const std::string nl = "\r\n";
  std::string pytanie = "Obecna numeracja faktur ustawiona jest jako:" + nl + std::string(qv::Obetnij(f)) + nl + nl +
                        "Gdzie:" + nl + "NNNNN - Numer faktury z zerami wiodącymi" + nl +
                        "nnnnn - Numer faktury bez zer wiodących" + nl +
                        "MM - Miesiąc faktury z formacie dwucyfrowym" + nl + "mm - Miesiąc faktury" + nl +
                        "RRRR - Rok faktury w formacie czterocyfrowym" + nl +
                        "RR - Rok faktury w formacie dwucyfrowym" + nl + "CCCCCCCCC - Trzeci człon faktury" + nl +
                        nl + "Przykład:" + nl + przyklad + nl + nl +
                        "Ponieważ w tym roku nie wystawiono jeszcze żadnych faktur możesz zmienić numerację faktur." +
                        nl + "Dopóki nie wystawisz dokumentu będziesz mógł zmienić numerację faktur w danych firmy." +
                        nl + nl + "Czy chcesz teraz zmienić numerację?";
  if (!qv::PYTANIE(pytanie)) return false;
  HostSprzed().otworzOpcje("Numeracja faktur oraz dokumentów magazynowych");
  return true;
}

bool NumerFaktury::sprawdzCzyZachowanaCiaglosc(const std::optional<std::string>& numerWe, std::optional<bool> dnWe,
                                               const std::optional<std::string>& symbolWe,
                                               std::optional<bool> paraWe) {
  auto logiczne = [](const char* n) {
    if (!qv::ISFIELDVAR(n)) return false;
    return qv::POLE(n).value_or(qv::Wartosc()).jakoLogiczna();
  };
  const std::string nr = numerWe ? *numerWe : tekstPola("FAKTURA").value_or("");
  const bool dn = dnWe ? *dnWe : logiczne("FAKTURA_DN");
  const std::string symbol = symbolWe ? *symbolWe : tekstPola("SYMBOL").value_or("");
  const bool para = paraWe ? *paraWe : logiczne("LPARA");
  if (dn) return true;
  // Symbols are matched within these lists, padded blank included.
  auto w = [&](std::string_view lista) { return !symbol.empty() && lista.find(symbol) != std::string_view::npos; };
  if (!w("RR |KRR|WZ |WZ+|KWZ|FA |KFA|PA |KPA|RA |KRA")) return true;

  const int rok = static_cast<int>(NumerFaktury::rok(nr));
  const int mies = static_cast<int>(NumerFaktury::miesiac(nr));
  const long long numer = NumerFaktury::numer(nr);
  const std::string trzeci = NumerFaktury::trzeciCzlon(nr);

  CiagNumeracji ciag;
  std::string slowo;
  if (w("RR |KRR")) {
    ciag = CiagNumeracji::FakturRR;
    slowo = "Pominięto fakturę ";
  } else if (w("PA |KPA") || para) {
    ciag = CiagNumeracji::Paragonow;
    slowo = "Pominięto paragon ";
  } else if (w("RA |KRA")) {
    ciag = CiagNumeracji::Rachunkow;
    slowo = "Pominięto rachunek ";
  } else {
    ciag = CiagNumeracji::Faktur;
    slowo = "Pominięto fakturę ";
  }
  for (long long k = numer; k >= 1 && k >= numer - 3; --k) {
    if (!HostSprzed().wolny(ciag, rok, symbol, mies, k, trzeci)) continue;
    qv::NIEPOWODZENIE(slowo + zrob(rok, mies, k, trzeci) + ". Proszę sprawdzić wprowadzaną numerację.\r\n\r\n" +
                      "Ostrzeżenie to można wyłączyć w opcjach programu dotyczących numeracji faktur.",
                      "Ostrzeżenie");
    return false;
  }
  return true;
}

}  // namespace vivevodo
