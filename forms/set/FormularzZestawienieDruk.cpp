// Printing every form of the set in one job, in one fixed order, from the set computed as a
// whole, optionally followed by the stored UPOs; and opening the set's main return on screen.
#include <algorithm>
#include <map>

#include "forms/set/FormularzZestawienie.h"
#include "forms/set/OfertyModulow.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/UruchomieniaFormularzy.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/Hak.h"
#include "platform/ui/Komunikaty.h"
#include "platform/ui/PostepPracy.h"

namespace qv {

namespace {

struct PrzywrocKomunikaty {
  std::shared_ptr<Komunikaty> poprzednie;
  bool aktywne = false;
  KomunikatyWsadowe* wsadowe = nullptr;  // the run's own, answering yes while the job lasts
  bool odpowiedz = false;
  ~PrzywrocKomunikaty() {
    if (wsadowe) wsadowe->odpowiadaj(odpowiedz);
    if (aktywne) UstawKomunikaty(std::move(poprzednie));
  }
};

}  // namespace

void FormularzZestawienie::DrukujWszystkieFormularze(bool drukujUPO, bool przeliczony) {
  if (!Zainicjalizowany()) return;
  UslugiZestawienia& u = USLUGI_ZESTAWIENIA();
  if (!u.drukowanie) BrakPodlaczenia("USLUGI_ZESTAWIENIA.drukowanie");
  DrukowanieZestawienia& druk = *u.drukowanie;

  PrzywrocKomunikaty przywroc;
  const std::optional<std::string> pdf = druk.WymusWydrukDoPlikuPDF();
  if (pdf) {
    DIAGNOSTYKA().trace("DrukujWszystkieFormularze: wydruk do pliku PDF", *pdf);
    // Nobody answers in the unattended mode: every question of the job gets its default
    // answer (print the form all the same) and the trace keeps it.
    // The run's own batch messages stay (the unattended print's keep every message on one line
    // and its failures for the line that says why the print stopped), answering yes.
    if (auto* wsadowe = dynamic_cast<KomunikatyWsadowe*>(&AktywneKomunikaty())) {
      przywroc.wsadowe = wsadowe;
      przywroc.odpowiedz = wsadowe->odpowiadaj(true);
    } else {
      przywroc.poprzednie = UstawKomunikaty(std::make_shared<KomunikatyWsadowe>(true));
      przywroc.aktywne = true;
    }
  }

  druk.ProponujNazweWydruku(u.nazwaZestawienia());
  if (!druk.WybierzDrukarke()) return;
  // A set written with its computed entries empty or stale would print returns that leave
  // their attachments out. The whole set is computed first, as for its e-declarations, so
  // every printed figure is the one the e-declaration of the same set carries: from what the
  // user typed into the form on screen, and back into that form's pages, since the first
  // launcher closes it and closing hands the pages' values to the data. A set its caller knows
  // computed so, and unchanged since, would only be computed to the same figures again.
  if (!przeliczony) ObliczWszystkoZEkranem();
  // Computed as a whole and unchanged: the forms open to print from it, and their pages hand
  // back what they show, without a recompute of each (an edit would end this).
  struct Obliczony {
    bool& flaga;
    ~Obliczony() { flaga = false; }
  } obliczony{obliczonyBezZmian_};
  obliczonyBezZmian_ = true;
  // A foreign income the PIT-36 about to print does not declare credits nothing: said before
  // the pages go out, since the printed credit leaves that income out.
  for (const std::string& uwaga : UwagiOKredycieZagranicznym()) UWAGA(uwaga);
  // A filed return whose forms changed since: its receipt confirms another document than the
  // pages printed beside it, and its page says so as the e-declaration window does, from the
  // set as it prints, whether or not that window was opened.
  wyslaneInne_.clear();
  std::map<const EDeklaracjaZestawienia*, std::string> inneNizWyslane;
  if (drukujUPO) {
    OznaczZmienioneWyslane();
    for (const auto& e : aEDeklaracje) {
      if (!e || !e->Wyslana()) continue;
      // A sent record kept as stored, its document not its form's, is named as such at
      // opening; its forms are not what changed, so the pages printed are no other figures.
      if (!e->Niedopasowana().empty()) continue;
      std::string inny = druk.InnyNizWyslany(*e);
      if (inny.empty()) continue;
      const FormularzDane* fd = ZnajdzFormularzEDeklaracji(e->cNazwaID());
      wyslaneInne_.push_back((fd ? OpisFormularza(*fd) : e->cNazwaID()) + ": " + inny);
      inneNizWyslane[e.get()] = std::move(inny);
    }
  }

  const int ileOsob = sklada_ == 1 ? 1 : 2;
  const int ileZeznan = sklada_ == 3 ? 2 : 1;
  auto osobyZeznania = [&](int i) {
    if (sklada_ == 2) return std::vector<int>{1, 2};
    return std::vector<int>{i};
  };

  brakiWydruku_.clear();
  przerwanyWydruk_ = false;
  std::unique_ptr<WydrukZestawienia> wydruk = druk.NowyWydruk();
  if (wydruk && wydruk->Rozpocznij(true)) {
    // Every form the walk opened into the job, every one whose window did not open, and every
    // one left out as no part of what its return sends.
    std::vector<const FormularzDane*> wydrukowane, nieOtwarte, niewysylane;
    // The walk names the forms in their order first, so that the progress knows all of them;
    // a flagged form that the set does not hold is passed over.
    struct DoWydruku {
      std::optional<int> kto;
      std::string kod;
      std::optional<int> nr;
      std::optional<std::string> doF;
    };
    std::vector<DoWydruku> kolejnosc;
    auto drukuj = [&](std::optional<int> kto, const char* kod, std::optional<int> nr = std::nullopt,
                      std::optional<std::string> doF = std::nullopt) {
      if (ZnajdzFormularz(kto, std::string(kod), nr, doF)) kolejnosc.push_back({kto, kod, nr, std::move(doF)});
    };
    auto kopie = [&](int kto, int ile, const char* kod, std::optional<std::string> doF = std::nullopt) {
      for (int n = 1; n <= ile; ++n) drukuj(kto, kod, n, doF);
    };
    // The PIT/O copies the return's e-declaration carries: a later copy with no donee or child
    // of its own adds nothing to the one PIT/O sent (spouses filing jointly file one), and its
    // empty pages would be one more attachment than the return announces.
    auto kopiePitO = [&](int kto, int ile, const char* doF) {
      for (int n = 1; n <= ile; ++n) {
        FormularzDane* fd = ZnajdzFormularz(kto, std::string("PITO"), n, std::string(doF));
        if (fd && !KopiaPitOWEDeklaracji(*fd))
          niewysylane.push_back(fd);
        else
          drukuj(kto, "PITO", n, std::string(doF));
      }
    };

    for (int i = 1; i <= ileOsob; ++i)
      if (lPit28[i]) {
        drukuj(i, "PIT28");
        if (lPit28OrdZU[i]) drukuj(i, "ORDZU", std::nullopt, "PIT28");
        kopie(i, nPit28Pit28B[i], "PIT28B");
        kopiePitO(i, nPit28PitO[i], "PIT28");
      }
    for (int i = 1; i <= ileZeznan; ++i)
      if (lPit36[i]) {
        drukuj(i, "PIT36");
        if (lPit36OrdZU[i]) drukuj(i, "ORDZU", std::nullopt, "PIT36");
        kopiePitO(i, nPit36PitO[i], "PIT36");
        for (int k : osobyZeznania(i)) {
          kopie(k, nPit36PitB[k], "PITB", "PIT36");
          kopie(k, nPit36PitBR[k], "PITBR", "PIT36");
          kopie(k, nPit36PitMIT[k], "PITMIT", "PIT36");
          kopie(k, nPit36PitDS[k], "PITDS", "PIT36");
          if (lPit36PitZ[k]) drukuj(k, "PITZ", std::nullopt, "PIT36");
          if (lPit36PitIP[k]) drukuj(k, "PITIP", std::nullopt, "PIT36");
        }
      }
    for (int i = 1; i <= ileOsob; ++i)
      if (lPit36L[i]) {
        drukuj(i, "PIT36L");
        if (lPit36LOrdZU[i]) drukuj(i, "ORDZU", std::nullopt, "PIT36L");
        kopie(i, nPit36LPitB[i], "PITB", "PIT36L");
        kopie(i, nPit36LPitBR[i], "PITBR", "PIT36L");
        kopiePitO(i, nPit36LPitO[i], "PIT36L");
        kopie(i, nPit36LPitMIT[i], "PITMIT", "PIT36L");
        kopie(i, nPit36LPitDS[i], "PITDS", "PIT36L");
        if (lPit36LPitZ[i]) drukuj(i, "PITZ", std::nullopt, "PIT36L");
        if (lPit36LPitIP[i]) drukuj(i, "PITIP", std::nullopt, "PIT36L");
      }
    for (int i = 1; i <= ileZeznan; ++i)
      if (lPit37[i]) {
        drukuj(i, "PIT37");
        if (lPit37OrdZU[i]) drukuj(i, "ORDZU", std::nullopt, "PIT37");
        kopiePitO(i, nPit37PitO[i], "PIT37");
      }
    for (int i = 1; i <= ileOsob; ++i)
      if (lPit38[i]) {
        drukuj(i, "PIT38");
        if (lPit38OrdZU[i]) drukuj(i, "ORDZU", std::nullopt, "PIT38");
      }
    for (int i = 1; i <= ileOsob; ++i)
      if (lPit39[i]) {
        drukuj(i, "PIT39");
        if (lPit39OrdZU[i]) drukuj(i, "ORDZU", std::nullopt, "PIT39");
      }
    // The couple's forms: filer 0 matches no filer, and they keep none.
    if (lPit2K) drukuj(0, "PIT2K");
    if (lPitD) drukuj(0, "PITD");
    for (int i = 1; i <= ileOsob; ++i) {
      if (lDsf1[i]) drukuj(i, "DSF1");
      if (lDsf1OrdZU[i]) drukuj(i, "ORDZU", std::nullopt, "DSF1");
      if (lPitM[i]) drukuj(i, "PITM");
      kopie(i, nPitZG[i], "PITZG");
    }

    std::vector<const EDeklaracjaZestawienia*> potwierdzenia;
    if (drukujUPO)
      for (const auto& e : aEDeklaracje)
        if (const WysylkaEDeklaracji* w = e->oWysylka(); w && !w->cPV_UPO().empty()) potwierdzenia.push_back(e.get());

    // The forms and receipts done of all, with "Anuluj", while the pages are made (not in the
    // unattended print, which nobody watches). A print stopped is abandoned whole: nothing goes
    // to the printer, no file is left under the name chosen.
    const int wszystkie = static_cast<int>(kolejnosc.size() + potwierdzenia.size());
    std::unique_ptr<PostepPracy> postep = pdf ? nullptr : ROZPOCZNIJPOSTEP("Drukowanie zestawienia");
    int zrobione = 0;
    auto dalej = [&](const std::string& co) {
      if (postep && !postep->Krok(zrobione, wszystkie,
                                  "Drukowanie: " + co + " (" + std::to_string(zrobione + 1) + " z " +
                                      std::to_string(wszystkie) + ")"))
        przerwanyWydruk_ = true;
      ++zrobione;
      return !przerwanyWydruk_;
    };
    for (DoWydruku& d : kolejnosc) {
      FormularzDane* fd = ZnajdzFormularz(d.kto, d.kod, d.nr, d.doF);
      if (!fd) continue;
      if (!dalej(OpisFormularza(*fd))) break;
      (fd->UruchomIDodajDoWydruku(*wydruk) ? wydrukowane : nieOtwarte).push_back(fd);
    }
    for (const EDeklaracjaZestawienia* e : potwierdzenia) {
      if (przerwanyWydruk_ || !dalej("potwierdzenie UPO")) break;
      const auto inny = inneNizWyslane.find(e);
      druk.DrukujUPO(*e->oWysylka(), inny == inneNizWyslane.end() ? std::string() : inny->second,
                     [&wydruk] { return wydruk->NastepnaStrona(); });
    }
    // "Anuluj" on the last step, pressed as it was made.
    if (!przerwanyWydruk_ && postep && !postep->Krok(wszystkie, wszystkie, "Drukowanie: koniec")) przerwanyWydruk_ = true;
    postep.reset();
    if (przerwanyWydruk_) {
      wydruk->Przerwij();
      POWIADOMIENIE("Wydruk zestawienia przerwano po " + std::to_string(wydrukowane.size()) + " z " +
                    std::to_string(kolejnosc.size()) +
                    " formularzy. Nic nie wysłano do drukarki ani nie zapisano do pliku.");
      UruchomPodstawowy();
      return;
    }
    wydruk->Zakoncz();
    // The printed relief leaves out months the children's birth dates rule out, or rests on
    // what the set holds: said after the job, as the print says what else it could not print
    // as given.
    for (const std::string& uwaga : UwagiOUldzeNaDzieci()) UWAGA(uwaga);
    // A levy due with no DSF-1 in the set: the printed set is not whole.
    for (const std::string& uwaga : UwagiODaninie()) UWAGA(uwaga);
    // Every form of the composition counted against the job: a partial print is never taken
    // for the whole set, whichever walk step or window missed it; an attachment no return
    // takes is named whether it printed or not.
    auto jest = [](const std::vector<const FormularzDane*>& l, const FormularzDane* fd) {
      return std::find(l.begin(), l.end(), fd) != l.end();
    };
    for (const auto& fd : aFormularzDane) {
      if (!WSkladzie(*fd) || jest(niewysylane, fd.get())) continue;
      if (std::optional<std::string> bez = ZalacznikBezZeznania(*fd))
        brakiWydruku_.push_back(std::move(*bez));
      else if (jest(nieOtwarte, fd.get()))
        brakiWydruku_.push_back("Formularza " + OpisFormularza(*fd) + " nie udało się otworzyć, więc nie został wydrukowany.");
      else if (!jest(wydrukowane, fd.get()))
        brakiWydruku_.push_back("Formularza " + OpisFormularza(*fd) +
                                " nie wydrukowano: wydruk całego zestawienia go nie obejmuje.");
    }
    if (!pdf && !brakiWydruku_.empty()) POWIADOMIENIE(TekstUwag(brakiWydruku_));
  }
  UruchomPodstawowy();
}

void FormularzZestawienie::UruchomPodstawowy() {
  const char* kod = nullptr;
  if (lPit36[1])
    kod = "PIT36";
  else if (lPit37[1])
    kod = "PIT37";
  else if ((sklada_ == 1 || sklada_ == 3) && lPit36L[1])
    kod = "PIT36L";
  else if (lPit28[1])
    kod = "PIT28";
  if (!kod) return;
  UruchomFormularz({kod, {0}});
}

}  // namespace qv
