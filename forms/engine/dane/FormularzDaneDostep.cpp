// The value accessors: numbers read with or without the entry's limit, numbers written with
// the entry's decimals, texts and dates, limits, and the hint on an exceeded limit.
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "platform/core/BladWykonania.h"
#include "platform/core/Tekst.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

Liczba FormularzDane::WSub(int pozycja, int sub) const {
  const FormularzDanePole* w = Wpis(pozycja, sub);
  if (!w) return Liczba();
  // A blank content reads as 0 like any other text without a number.
  const Liczba wartosc = w->WartoscZawartosci();
  if (w->cOgraniczenie.empty()) return wartosc;
  return min(wartosc, w->WartoscOgraniczenia());
}

Liczba FormularzDane::WNOgrSub(int pozycja, int sub) const {
  const FormularzDanePole* w = Wpis(pozycja, sub);
  return w ? w->WartoscZawartosci() : Liczba();
}

namespace {
// Null unless a test installed a registrar: a write tests one plain pointer and goes on.
const FormularzDane::ZapisWpisu* rejestrator = nullptr;
}  // namespace

void FormularzDane::UstawRejestratorZapisow(ZapisWpisu nowy) {
  static ZapisWpisu zainstalowany;
  rejestrator = nullptr;
  zainstalowany = std::move(nowy);
  if (zainstalowany) rejestrator = &zainstalowany;
}

FormularzDanePole& FormularzDane::wpisWTabeli(int pozycja, int sub, const char* co) {
  FormularzDanePole* w = Wpis(pozycja, sub);
  if (!w)
    RAISEERROR(cFormularz + ": " + co + " poza tabelą (" + std::to_string(pozycja) + "." + std::to_string(sub) + ")");
  return *w;
}

FormularzDanePole& FormularzDane::wpisDoZapisu(int pozycja, int sub, const char* co) {
  FormularzDanePole& w = wpisWTabeli(pozycja, sub, co);
  if (rejestrator) [[unlikely]]
    (*rejestrator)(*this, pozycja, sub);
  return w;
}

std::string FormularzDane::sformatuj(const FormularzDanePole& w, const Liczba& liczba) const {
  return STRTRIM(liczba, std::nullopt, w.nIlMPPrzecinku);
}

// The content writers: what they write is the program's, not the set file's text any more.
void FormularzDane::TSub(int pozycja, int sub, std::string wartosc) {
  FormularzDanePole& w = wpisDoZapisu(pozycja, sub, "TSub");
  zapisanaPrzezProgram(w);
  ZmienTekstWpisu(w, &FormularzDanePole::cZawartosc, std::move(wartosc));
}

void FormularzDane::TSub(int pozycja, int sub, const Data& data) {
  FormularzDanePole& w = wpisDoZapisu(pozycja, sub, "TSub");
  zapisanaPrzezProgram(w);
  ZmienTekstWpisu(w, &FormularzDanePole::cZawartosc, data.DDMMRRRR());
}

void FormularzDane::PSub(int pozycja, int sub, const Liczba& liczba) {
  FormularzDanePole& w = wpisDoZapisu(pozycja, sub, "PSub");
  zapisanaPrzezProgram(w);
  ZmienTekstWpisu(w, &FormularzDanePole::cZawartosc, sformatuj(w, liczba));
}

FormularzDane& FormularzDane::NZeroSub(int pozycja, int sub, const Liczba& liczba) {
  FormularzDanePole& w = wpisDoZapisu(pozycja, sub, "NZeroSub");
  zapisanaPrzezProgram(w);
  ZmienTekstWpisu(w, &FormularzDanePole::cZawartosc, sformatuj(w, liczba.ujemna() ? Liczba() : liczba));
  return *this;
}

FormularzDane& FormularzDane::OgrSub(int pozycja, int sub, const Liczba& limit) {
  // A limit is not the entry's content: the registrar is not told of it.
  FormularzDanePole& w = wpisWTabeli(pozycja, sub, "OgrSub");
  ograniczoneW_[(static_cast<long long>(pozycja) << 32) | sub] = przebiegOgraniczen_;
  ZmienTekstWpisu(w, &FormularzDanePole::cOgraniczenie, sformatuj(w, limit.ujemna() ? Liczba() : limit));
  return *this;
}

FormularzDane& FormularzDane::OgrInfoSub(int pozycja, int sub, const Liczba& limit, std::string_view komunikat) {
  if (!PokazujInformacje()) return *this;
  if (WNOgrSub(pozycja, sub) > ZAOKRAGLIJ(limit, 2))
    POWIADOMIENIE(std::string(komunikat) + "\r\n\r\nInformację tę możesz wyłączyć w menu Opcje.");
  return *this;
}

bool PokazujInformacje() { return STAN().POKAZUJ_INFORMACJE(); }

}  // namespace qv
