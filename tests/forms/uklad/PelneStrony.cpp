#include "tests/forms/uklad/PelneStrony.h"

#include <algorithm>

#include "forms/ModulyProgramu.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "platform/core/StanPubliczny.h"
#include "platform/core/Tekst.h"

namespace qv::test {

// A full value of the field's kind: the largest amounts, every tick box ticked, as many
// digits as the cells take, and a text with accented capitals and descenders, as long as
// the field takes (a line of one at most 60 characters: a field that takes 400 in a box for
// 60 is drawn wider than its box by the rules of the page, whatever the layout).
std::string PelnaWartosc(const CPole& p) {
  static const std::string kZdanie =
      "Źródło przychodu wpisane w pełnej długości pola, aby sprawdzić, że tekst mieści się w swojej ramce. ";
  const auto cyfry = [&](int n) { return std::string(static_cast<std::size_t>(std::max(n, 1)), '9'); };
  if (p.pola) return cyfry(p.dl);
  switch (p.typ) {
    case TypPola::Przygotowany:
    case TypPola::Tekst: {
      const bool wielowierszowe = p.size.y > 250;
      const auto dlugosc = static_cast<std::size_t>(std::clamp(p.dl, 1, wielowierszowe ? 400 : 60));
      std::string t;
      while (LiczbaZnakow(t) < dlugosc) t += kZdanie;
      return ZZnakow(NaZnaki(t).substr(0, dlugosc));
    }
    case TypPola::Nip: return "1234563218";
    case TypPola::Pesel: return "44051401359";
    case TypPola::DataDzienna: return "28022025";
    case TypPola::MiesiacRok: return "122025";
    case TypPola::Kwota:
    case TypPola::Kwota7: return "99999999.99";
    case TypPola::Udzial:
    case TypPola::UdzialOgraniczony: return "100.00";
    case TypPola::Wybor:
    case TypPola::Ptaszek:
    case TypPola::NiepotrzebneSkreslic: return "1";
    case TypPola::WyborTekst: return p.tresc;
    default: break;
  }
  if (Ograniczony(p.typ)) return STRTRIM(p.zakres.value_or(Liczba(9)));
  return cyfry(std::min(p.dl, 9));
}

// Every field filled. Fields that lie in the same place are alternatives of which the page
// shows one at a time (the NIP and the PESEL of one person): the later ones are hidden, as
// the form's completion hides the one not chosen.
void Wypelnij(Formularz& f) {
  for (int i = 1; i <= f.ilPole(); ++i) {
    CPole* p = f.Pole(i);
    if (p == nullptr || Ukryty(p->typ)) continue;
    for (int j = 1; j < i; ++j)
      if (const CPole* q = f.Pole(j); q != nullptr && !Ukryty(q->typ) && q->pos == p->pos && q->size == p->size)
        p->typ = TypPola::Ukryty;
    if (!Ukryty(p->typ)) p->tresc = PelnaWartosc(*p);
  }
}

SrodowiskoPelnychStron::SrodowiskoPelnychStron() {
  ResetujStanPubliczny();
  poprzednie_ = UstawKomunikaty(komunikaty_);
  ZarejestrujModulyProgramu();
  auto& s = SRODOWISKOFORMULARZY();
  s.nazwaZestawu = [] { return std::string(); };
  s.FormSzary = Kolor::rgb(217, 217, 217);
  s.FormCiemny = Kolor::rgb(191, 191, 191);
  s.FormKolor = Kolor::rgb(217, 217, 217);
  OKNO().SzerokoscPulpitu = 1024;
  z_ = std::make_unique<FormularzZestawienie>();
  z_->UstawSklada(2);
  STAN().UstawAktywneZestawienie(z_.get());
}

SrodowiskoPelnychStron::~SrodowiskoPelnychStron() {
  ResetujStanPubliczny();
  z_.reset();
  UstawKomunikaty(poprzednie_);
}

}  // namespace qv::test
