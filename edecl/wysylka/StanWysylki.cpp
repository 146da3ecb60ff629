/*
 * Turns a sending record's fields and the gateway's numeric statuses into states and Polish texts.
 * A receipt status is first read by OdczytajStatusUPO, and StanZeStatusuBramki maps that reading
 * to the record's state. The text functions join the gateway's words with a line on an earlier
 * answer or failed request, and split that line off again by its opening phrase. Only Czysc writes
 * to a record; the others work from their arguments, or from the clock, and return a new value.
 */
#include "edecl/wysylka/StanWysylki.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/core/Tekst.h"

namespace qv {

void Czysc(EDeklaracjaWysylka& w) { w.StworzWOparciuOEDeklaracje(); }

bool CzyWyslanaIPotwierdzona(const EDeklaracjaWysylka& w) {
  return w.nStatus == kPotwierdzona || w.nStatus == kWyslanaZewnetrznie;
}

bool CzyPodpisanaDanymi(const EDeklaracjaWysylka& w) {
  return w.nRodzajPodpisu == kPodpisDanymi || w.nRodzajPodpisu == kImportDanych;
}

// A held document wins over the stored digest, which is read only when cDokumentPodpisany is
// empty. With neither, the result is empty and confirms no receipt.
std::string SkrotWyslanego(const EDeklaracjaWysylka& w) {
  return w.cDokumentPodpisany.empty() ? w.cSkrotDokumentu : SkrotDokumentuPodpisanego(w.cDokumentPodpisany);
}

OdczytUPO OdczytajStatusUPO(int status) {
  if (status >= 200 && status <= 299) return OdczytUPO::Potwierdzona;
  if (status == 300) return OdczytUPO::BrakDokumentu;
  if (status >= 301 && status <= 399) return OdczytUPO::WTrakcie;
  // 102 has to be tested before the 100-199 range that contains it, or it would read as
  // BladZadania.
  if (status == 102) return OdczytUPO::PonowZadanie;
  if (status >= 100 && status <= 199) return OdczytUPO::BladZadania;
  if (status >= 400 && status <= 499) return OdczytUPO::Odrzucona;
  return OdczytUPO::Nieznany;
}

int StanZeStatusuBramki(int status, int stanDotad) {
  switch (OdczytajStatusUPO(status)) {
    case OdczytUPO::Potwierdzona:
      return kPotwierdzona;
    case OdczytUPO::WTrakcie:
    case OdczytUPO::BrakDokumentu:
    case OdczytUPO::PonowZadanie:
      return kWyslana;
    case OdczytUPO::Odrzucona:
      return kBladPrzetwarzania;
    // Only these two readings keep stanDotad: from state 4, status 101 gives 4 again, while 404
    // gives 3 whatever the state was.
    case OdczytUPO::BladZadania:
    case OdczytUPO::Nieznany:
      break;
  }
  return stanDotad;
}

std::string PowodOdmowyWysylki(int status) {
  // 101 lies within the 100-199 range tested below, so its own advice has to be chosen first.
  if (status == 101) return "Bramka prosi o ponowne przesłanie dokumentu: wyślij e-deklarację jeszcze raz.";
  if (status == 300) return "Bramka nie otrzymała dokumentu (\"Brak dokumentu\"): wyślij e-deklarację jeszcze raz.";
  if (status >= 100 && status <= 199)
    return "Bramka uznała komunikat za błędny albo nie mogła go przetworzyć. Spróbuj wysłać e-deklarację później; jeśli "
           "błąd się powtarza, skontaktuj się z nami.";
  return "Bramka odpowiedziała statusem, którego ta operacja nie przewiduje; dokumentu nie uznano za wysłany. Spróbuj "
         "wysłać e-deklarację później.";
}

namespace {

// Both phrases are written into descriptions and searched for in them later. With a changed
// wording, descriptions composed earlier would no longer be split, and their lines would nest.
constexpr std::string_view kPoprzednia = "Poprzednia odpowiedź bramki (status ";
constexpr std::string_view kNieudaneZadanie = "Ostatnie żądanie potwierdzenia nie zostało przetworzone (status ";

}  // namespace

std::string WlasnyOpis(std::string_view opis) {
  // npos is the largest size_t, so min gives the earlier phrase found, or npos when there is
  // neither, and substr then keeps the whole text.
  const std::size_t koniec = std::min(opis.find(kPoprzednia), opis.find(kNieudaneZadanie));
  return std::string(Obetnij(opis.substr(0, koniec)));
}

std::string PozaWlasnymOpisem(std::string_view opis) {
  const std::size_t koniec = std::min(opis.find(kPoprzednia), opis.find(kNieudaneZadanie));
  // The npos test is needed because substr throws when it starts past the end of the text.
  return koniec == std::string_view::npos ? std::string() : std::string(Obetnij(opis.substr(koniec)));
}

std::string Znaczenie101PrzyZadaniu() {
  return "Przy żądaniu potwierdzenia (UPO) status 101 oznacza tylko, że bramka nie przetworzyła żądania: e-deklaracja "
         "pozostaje wysłana pod swoim numerem referencyjnym i nie należy jej wysyłać ponownie. Poproś o potwierdzenie "
         "ponownie później.";
}

namespace {

// Only the last character counts: "Brak dokumentu" gains a full stop, "Gotowe!" stays as it is,
// and an empty text stays empty.
std::string ZKropka(std::string_view t) {
  std::string a(Obetnij(t));
  if (!a.empty() && a.back() != '.' && a.back() != '!' && a.back() != '?') a += '.';
  return a;
}

}  // namespace

std::string OpisBezPodpisuUpo(std::string_view opis) {
  constexpr std::string_view kPodpis = " Podpis UPO ";
  // A text that opens with the phrase has no space before it, so that case is tested separately
  // and leaves an empty result. Elsewhere the leading space keeps the match at the start of a
  // word.
  const std::size_t gdzie = opis.rfind(kPodpis.substr(1), 0) == 0 ? 0 : opis.find(kPodpis);
  return std::string(Obetnij(opis.substr(0, gdzie)));
}

std::string Zdania(std::string_view pierwsze, std::string_view drugie) {
  const std::string_view b = Obetnij(drugie);
  if (Obetnij(pierwsze).empty()) return std::string(b);
  if (b.empty()) return std::string(Obetnij(pierwsze));
  return ZKropka(pierwsze) + " " + std::string(b);
}

// For example, "Brak dokumentu" after status 301 with "W trakcie" gives "Brak dokumentu.
// Poprzednia odpowiedź bramki (status 301): W trakcie."
std::string ZPoprzedniaOdpowiedzia(std::string_view opis, int statusDotad, std::string_view opisDotad) {
  const std::string dotad = WlasnyOpis(opisDotad);
  if (dotad.empty()) return std::string(Obetnij(opis));
  return Zdania(opis, ZKropka(std::string(kPoprzednia) + std::to_string(statusDotad) + "): " + dotad));
}

std::string ZNieudanymZadaniem(std::string_view opisDotad, int status, std::string_view opis) {
  // The bracket opened in kNieudaneZadanie is closed here, after the gateway's words.
  return Zdania(WlasnyOpis(opisDotad), std::string(kNieudaneZadanie) + std::to_string(status) + ": " +
                                           std::string(Obetnij(opis)) + ").");
}

std::string StatusNaTekst(int nStatus, int nTypPodpisu) {
  switch (nStatus) {
    case 1: {
      std::string t = "Podpisana";
      switch (nTypPodpisu) {
        case 1: return t + " (e-podpis)";
        case 2: return t + " (dane)";
        case 3: return t + " (import, e-podpis)";
        case 4: return t + " (import, dane)";
        default: return t;
      }
    }
    case 2: return "Wysłana";
    case 3: return "Błąd w przetwarzaniu";
    case 4: return "Potwierdzona";
    case 5: return "Potwierdzona (wysłana zew.)";
    default: return "";
  }
}

// The kind of signature decides first; nStatus is read only when the kind is outside 1-4.
std::string StatusPodpisuNaTekst(int nStatus, int nTypPodpisu) {
  switch (nTypPodpisu) {
    case 1: return "E-deklaracja została podpisana e-podpisem i jest gotowa do wysyłki.";
    case 2: return "E-deklaracja została podpisana przy pomocy danych i jest gotowa do wysyłki.";
    case 3: return "Podpisana (e-podpisem) e-deklaracja została zaimportowana i jest gotowa do wysyłki.";
    case 4: return "Podpisana (przy pomocy danych) e-deklaracja została zaimportowana i jest gotowa do wysyłki.";
    default:
      return nStatus < 1 ? "E-deklaracja nie została jeszcze podpisana."
                         : "E-deklaracja wysłana zewnętrznie. Nie ma konieczności podpisu.";
  }
}

std::string CzasTeraz() {
  const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm lok{};
  // Local time, written into the caller's own tm, so no static buffer is shared between threads.
  localtime_r(&t, &lok);
  char bufor[16];
  std::snprintf(bufor, sizeof bufor, "%02d:%02d:%02d", lok.tm_hour, lok.tm_min, lok.tm_sec);
  return bufor;
}

}  // namespace qv
