// The set as a whole: defaults, clearing, switches, whole-set recomputation, joint filing,
// display names and the copy of the address.
#include "tests/forms/set/ModulyTestowe.h"

namespace qv::test {
namespace {

using ZestawOgolne = ZestawienieTest;

TEST_F(ZestawOgolne, NowyZestawMaWartosciDomyslne) {
  FormularzZestawienie z;
  EXPECT_FALSE(z.Zainicjalizowany());
  EXPECT_EQ(z.nSklada(), 1);
  EXPECT_EQ(z.cRok, "2025");
  for (int p = 1; p <= 2; ++p)
    for (int i = 1; i <= kDanychOsoby; ++i)
      EXPECT_EQ(z.aDaneOsobowe[p][static_cast<std::size_t>(i - 1)], i == 14 ? "0" : "") << p << "/" << i;
  EXPECT_TRUE(z.aPit11[1].empty());
  EXPECT_TRUE(z.aPit11[2].empty());
  EXPECT_EQ(z.nOpcjaWspolnegoRozliczania, Liczba(1));
  EXPECT_EQ(z.nPitDKogo(), 1);
  EXPECT_EQ(z.nPitDGdzie(), 1);
  EXPECT_EQ(z.aDzieciUZ, FormularzZestawienie::PustePodsumowanieDzieci());
  // Element 2 and 5 of the summary hold no value, element 7 is a single no value.
  EXPECT_TRUE(z.aDzieciUZ.elementy()[1].elementy()[0].brak());
  EXPECT_TRUE(z.aDzieciUZ.elementy()[6].brak());
  EXPECT_EQ(z.aDzieciUZ.elementy()[0].elementy()[1], Wartosc(0));
}

TEST_F(ZestawOgolne, WyczyscPorzucaFormularzeIWracaDoStanuPoczatkowego) {
  FormularzZestawienie z;
  z.UstawSklada(3);
  z.lPit37[1] = z.lPit37[2] = true;
  z.DaneOsobowe(1, qv::DanaOsoby::Nazwisko) = "Kowalski";
  z.StworzFormularze();
  STAN().UstawAktywnyFormularzDane(z.aFormularzDane.front().get());
  z.Wyczysc();
  EXPECT_TRUE(z.aFormularzDane.empty());
  EXPECT_FALSE(z.Zainicjalizowany());
  EXPECT_FALSE(z.lPit37[1]);
  EXPECT_EQ(z.nSklada(), 1);
  EXPECT_EQ(z.DaneOsobowe(1, qv::DanaOsoby::Nazwisko), "");
  // The form on screen went with its data.
  EXPECT_EQ(STAN().oAktywnyFormularzDane(), nullptr);
}

TEST_F(ZestawOgolne, WyczyscFormularzeZachowujeSkladIOpróżniaDane) {
  FormularzZestawienie z;
  z.lPit37[1] = true;
  z.nPit37PitO[1] = 1;
  z.StworzFormularze();
  z.UstawTrybEksperta(true);
  z.DaneOsobowe(1, qv::DanaOsoby::Imie) = "Jan";
  FormularzDane* pit37 = z.ZnajdzFormularz(1, std::string("PIT37"));
  pit37->T(5, "12.00");
  pit37->Wpis(5)->cOgraniczenie = "3.00";
  z.aPit11[1].push_back({});
  z.aDzieci.push_back(FormularzZestawienie::PustyWierszDzieci());
  z.aEDeklaracje.push_back(std::make_shared<EDeklaracjaZachowana>("x"));
  const auto przed = Lista(z);
  z.WyczyscFormularze();
  EXPECT_EQ(Lista(z), przed);
  EXPECT_EQ(z.ZnajdzFormularz(1, std::string("PIT37")), pit37);
  EXPECT_EQ(pit37->Pole(5), "");
  EXPECT_EQ(pit37->Wpis(5)->cOgraniczenie, "");
  EXPECT_TRUE(z.lPit37[1]);
  EXPECT_TRUE(z.lTrybEksperta());
  EXPECT_TRUE(z.Zainicjalizowany());
  EXPECT_EQ(z.DaneOsobowe(1, qv::DanaOsoby::Imie), "Jan");
  EXPECT_TRUE(z.aPit11[1].empty());
  EXPECT_TRUE(z.aDzieci.empty());
  EXPECT_TRUE(z.aEDeklaracje.empty());
}

// Forms whose every run writes a new figure: no pass leaves the set as it found it.
void ZmieniajWKazdymPrzebiegu(FormularzZestawienie& z) {
  for (const auto& fd : z.aFormularzDane)
    fd->bOblicz = [](FormularzDane& f, int, int, bool) { f.T(1, std::to_string(++ZAPIS().obliczenia[&f])); };
}

TEST_F(ZestawOgolne, ObliczWszystkoRobiZadanaLiczbePrzebiegow) {
  for (int przebiegi : {3, 1, 0, -2}) {
    ZAPIS().wyczysc();
    FormularzZestawienie z;
    z.lPit37[1] = true;
    z.nPit37PitO[1] = 1;
    z.StworzFormularze();
    ZmieniajWKazdymPrzebiegu(z);
    z.ObliczWszystko(przebiegi);
    const int oczekiwane = przebiegi > 1 ? przebiegi : 1;
    for (const auto& fd : z.aFormularzDane) EXPECT_EQ(ZAPIS().obliczenia[fd.get()], oczekiwane) << przebiegi;
  }
  FormularzZestawienie pusty;
  EXPECT_EQ(&pusty.ObliczWszystko(), &pusty);
}

// The recompute ends after the first pass that left the set as it found it: its entries (a
// figure written and written back within the pass is no change), the set's own data and its
// list of forms; never before a pass that still changed something, however late.
TEST_F(ZestawOgolne, ObliczWszystkoKonczyNaPrzebieguBezZmian) {
  struct Przypadek {
    const char* opis;
    std::function<void(FormularzZestawienie&, FormularzDane& zwrot, FormularzDane& kopia)> ustaw;
    unsigned long long przebiegow;
    // What the copy's entry 1 holds after the recompute, where the case says.
    const char* kopiaPo = nullptr;
    // Whole recomputes, this one and those started inside it.
    unsigned long long przeliczen = 1;
  };
  const std::vector<Przypadek> przypadki{
      {"nic nie zmienia", [](FormularzZestawienie&, FormularzDane&, FormularzDane&) {}, 1},
      {"zwrot wpisuje stałą kwotę",
       [](FormularzZestawienie&, FormularzDane& zwrot, FormularzDane&) {
         zwrot.bOblicz = [](FormularzDane& f, int, int, bool) { f.T(1, "5.00"); };
       },
       2},
      {"zwrot wpisuje i wycofuje kwotę",
       [](FormularzZestawienie&, FormularzDane& zwrot, FormularzDane&) {
         zwrot.bOblicz = [](FormularzDane& f, int, int, bool) {
           f.T(2, "7.00");
           f.T(2, "");
         };
       },
       1},
      // Written over and over, as a return that empties its sum before adding it up again: the
      // entry's text before its first write is what counts.
      {"zwrot wpisuje kolejne kwoty i wraca do pierwszej",
       [](FormularzZestawienie&, FormularzDane& zwrot, FormularzDane&) {
         zwrot.T(2, "3.00");
         zwrot.bOblicz = [](FormularzDane& f, int, int, bool) {
           f.T(2, "");
           f.T(3, "1.00");
           f.T(2, "8.00");
           f.T(3, "");
           f.T(2, "3.00");
         };
       },
       1},
      // The file's text of a content that is no number is gone once the program writes the same
      // text: a change, though the content reads the same.
      {"zwrot przepisuje tekst z pliku",
       [](FormularzZestawienie&, FormularzDane& zwrot, FormularzDane&) {
         zwrot.Wpis(2)->UstawZPliku("12,50");
         zwrot.bOblicz = [](FormularzDane& f, int, int, bool) { f.T(2, "12,50"); };
       },
       2},
      // A recompute started inside the return's calculation takes the forms' records over; what
      // the return writes after it still counts for the outer pass, so the copy that comes
      // before the return takes the figure in the next pass (the inner recompute: one pass).
      {"przeliczenie wewnątrz obliczenia, potem zmiana",
       [](FormularzZestawienie& z, FormularzDane& zwrot, FormularzDane& kopia) {
         zwrot.bOblicz = [&z, wewnatrz = std::make_shared<bool>(false)](FormularzDane& f, int, int, bool) {
           if (!*wewnatrz) {
             *wewnatrz = true;
             z.ObliczWszystko();
           }
           f.T(2, "4.00");
         };
         kopia.bOblicz = [&zwrot](FormularzDane& f, int, int, bool) { f.T(1, zwrot.Pole(2)); };
       },
       4, "4.00", 2},
      {"zwrot zmienia dane osobowe zestawu",
       [](FormularzZestawienie& z, FormularzDane& zwrot, FormularzDane&) {
         zwrot.bOblicz = [&z](FormularzDane&, int, int, bool) { z.DaneOsobowe(1, DanaOsoby::Imie) = "Anna"; };
       },
       2},
      // The child relief writes its figures into the set's rows of children, which a file
      // keeps as encoded texts: the row written is a change the next pass must see.
      {"zwrot zmienia wiersz dziecka zestawu",
       [](FormularzZestawienie& z, FormularzDane& zwrot, FormularzDane&) {
         z.aDzieci.resize(1);
         zwrot.bOblicz = [&z](FormularzDane&, int, int, bool) { z.aDzieci[0].przydzielone[1] = Liczba(100); };
       },
       2},
      // The copy's turn comes before its return's: it takes the return's figure in pass 2.
      {"kopia przepisuje kwotę zwrotu",
       [](FormularzZestawienie&, FormularzDane& zwrot, FormularzDane& kopia) {
         zwrot.bOblicz = [](FormularzDane& f, int, int, bool) { f.Ogr(1, Liczba(5)); };
         kopia.bOblicz = [&zwrot](FormularzDane& f, int, int, bool) { f.T(1, zwrot.Wpis(1)->cOgraniczenie); };
       },
       3, "5.00"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    FormularzZestawienie z;
    z.lPit37[1] = true;
    z.nPit37PitO[1] = 1;
    z.StworzFormularze();
    FormularzDane* zwrot = z.ZnajdzFormularz(1, std::string("PIT37"));
    FormularzDane* kopia = z.ZnajdzFormularz(1, std::string("PITO"), 1, std::string("PIT37"));
    ASSERT_TRUE(zwrot && kopia);
    p.ustaw(z, *zwrot, *kopia);
    z.ObliczWszystko();
    EXPECT_EQ(z.PrzebiegiObliczen(), p.przebiegow);
    EXPECT_EQ(z.PrzeliczeniaCalosci(), p.przeliczen);
    // The copy holds the return's figure only after the pass that still changed it.
    if (p.kopiaPo) {
      EXPECT_EQ(kopia->Pole(1), p.kopiaPo);
    }
  }
}

// Copies that each recompute their main return, which refreshes copy 1 twice (as PIT/O and its
// return do): in a whole-set pass the main return runs in the turns of two copies at most, as
// often with 30 copies as with 2, every refresh within a turn runs, and outside a pass every
// request runs.
TEST_F(ZestawOgolne, ObliczWszystkoLiczyZwrotNaZadanieKopiiOgraniczonaLiczbeRazy) {
  auto zestaw = [](int kopie) {
    auto z = std::make_unique<FormularzZestawienie>();
    z->lPit37[1] = true;
    z->nPit37PitO[1] = kopie;
    z->StworzFormularze();
    FormularzZestawienie* zp = z.get();
    FormularzDane* pit37 = z->ZnajdzFormularz(1, std::string("PIT37"));
    pit37->bOblicz = [zp](FormularzDane& f, int, int, bool) {
      ++ZAPIS().obliczenia[&f];
      FormularzDane* kopia1 = zp->ZnajdzFormularz(1, std::string("PITO"), 1, std::string("PIT37"));
      for (int i = 0; i < 2; ++i)
        if (kopia1 && !kopia1->lUaktualniany) kopia1->Oblicz();
    };
    // Every run writes a new figure, so that every pass runs.
    for (FormularzDane* kopia : z->WybierzWszystkie(1, std::string("PITO")))
      kopia->bOblicz = [zp](FormularzDane& f, int, int, bool) {
        f.T(1, std::to_string(++ZAPIS().obliczenia[&f]));
        if (f.lUaktualniany) zp->ZnajdzFormularz(1, std::string("PIT37"))->Oblicz();
      };
    return z;
  };
  for (int kopie : {1, 2, 12, 30}) {
    ZAPIS().wyczysc();
    auto z = zestaw(kopie);
    FormularzDane* pit37 = z->ZnajdzFormularz(1, std::string("PIT37"));
    FormularzDane* kopia1 = z->ZnajdzFormularz(1, std::string("PITO"), 1, std::string("PIT37"));
    z->ObliczWszystko(3);
    // The return: its turn and the turns of copies 1 and 2. Copy 1: its turn and the two
    // refreshes in each turn the return runs in but copy 1's own.
    const int zwrotu = 1 + std::min(kopie, 2);
    EXPECT_EQ(ZAPIS().obliczenia[pit37], 3 * zwrotu) << kopie;
    EXPECT_EQ(ZAPIS().obliczenia[kopia1], 3 * (1 + 2 * (zwrotu - 1))) << kopie;
    for (int k = 2; k <= kopie; ++k)
      EXPECT_EQ(ZAPIS().obliczenia[z->ZnajdzFormularz(1, std::string("PITO"), k, std::string("PIT37"))], 3) << k;

    // The next whole-set recompute counts afresh; a copy recomputed on its own always takes
    // its return along.
    ZAPIS().wyczysc();
    z->ObliczWszystko(1);
    EXPECT_EQ(ZAPIS().obliczenia[pit37], zwrotu) << kopie;
    ZAPIS().wyczysc();
    for (int i = 0; i < 3; ++i) z->ZnajdzFormularz(1, std::string("PITO"), kopie, std::string("PIT37"))->Oblicz();
    EXPECT_EQ(ZAPIS().obliczenia[pit37], 3) << kopie;
  }
}

TEST_F(ZestawOgolne, ObliczWszystkoLiczyFormularzDolaczonyWTrakcie) {
  FormularzZestawienie z;
  z.lPit36[1] = true;
  z.StworzFormularze();
  // A calculation that attaches a PIT/Z in its first run: the PIT/Z is computed in the same pass.
  FormularzDane* pit36 = z.aFormularzDane[0].get();
  pit36->bOblicz = [&z](FormularzDane&, int, int, bool) { z.DodajFormularz(1, "PITZ", "PIT36"); };
  z.ObliczWszystko(1);
  ASSERT_EQ(z.aFormularzDane.size(), 2u);
  EXPECT_EQ(ZAPIS().obliczenia[z.aFormularzDane[1].get()], 1);
}

TEST_F(ZestawOgolne, FormularzOdlaczajacySiebieWTrakcieObliczen) {
  FormularzZestawienie z;
  z.lPit36[1] = z.lPit36PitZ[1] = true;
  z.StworzFormularze();
  // PIT/Z goes with the data of its return; here its own calculation takes it out.
  FormularzDane* pitZ = z.aFormularzDane[1].get();
  pitZ->bOblicz = [&z](FormularzDane& f, int, int, bool) {
    z.OdlaczFormularz(1, std::string("PITZ"), std::nullopt, std::string("PIT36"));
    f.cInfo = "policzony";  // still its own data
  };
  z.ObliczWszystko();
  EXPECT_EQ(Lista(z), std::vector<std::string>{"PIT36 1"});
  EXPECT_FALSE(z.lPit36PitZ[1]);
}

// The whole-set order: attachments first, PIT/B copy 1 after the other copies, then what reads
// the PIT/B totals, the returns and ORD-ZU last, each turn in list order; and it follows the
// list as forms are attached and detached (copy 2 of PIT/B, renumbered 1, takes copy 1's turn).
TEST_F(ZestawOgolne, KolejnoscObliczaniaIZmianySkladu) {
  FormularzZestawienie z;
  z.lPit36[1] = z.lPit36OrdZU[1] = z.lPit36PitZ[1] = true;
  z.nPit36PitB[1] = 2;
  z.nPit36PitO[1] = 1;
  z.nPitZG[1] = 1;
  z.StworzFormularze();
  auto kolejnosc = [&z] {
    std::vector<std::string> w;
    for (const FormularzDane* fd : z.KolejnoscObliczania()) {
      std::string t = fd->cFormularz;
      if (fd->nZalacznikNr) t += " " + std::to_string(*fd->nZalacznikNr);
      w.push_back(t);
    }
    return w;
  };
  const std::vector<std::string> zbudowany{"PITO 1", "PITB 2", "PITZG 1", "PITB 1", "PITZ", "PIT36", "ORDZU"};
  EXPECT_EQ(kolejnosc(), zbudowany);
  z.ObliczWszystko(1);
  EXPECT_EQ(kolejnosc(), zbudowany);

  z.DodajFormularz(1, "PITO", "PIT36");
  EXPECT_EQ(kolejnosc(), (std::vector<std::string>{"PITO 1", "PITB 2", "PITZG 1", "PITO 2", "PITB 1", "PITZ", "PIT36",
                                                   "ORDZU"}));
  z.OdlaczFormularz(1, std::string("PITB"), 1, std::string("PIT36"));
  EXPECT_EQ(kolejnosc(), (std::vector<std::string>{"PITO 1", "PITZG 1", "PITO 2", "PITB 1", "PITZ", "PIT36", "ORDZU"}));
  // A form put into the list directly is in the order too.
  z.aFormularzDane.push_back(std::make_unique<FormularzDane>(&z, 1, "PITD"));
  EXPECT_EQ(kolejnosc(),
            (std::vector<std::string>{"PITO 1", "PITZG 1", "PITO 2", "PITD", "PITB 1", "PITZ", "PIT36", "ORDZU"}));
  ZAPIS().wyczysc();
  z.ObliczWszystko(1);
  for (const auto& fd : z.aFormularzDane) EXPECT_EQ(ZAPIS().obliczenia[fd.get()], 1) << fd->cFormularz;
}

TEST_F(ZestawOgolne, Przelaczniki) {
  FormularzZestawienie z;
  z.lPit37[1] = true;
  z.StworzFormularze();
  FormularzDane* fd = z.aFormularzDane[0].get();
  fd->T(3, "100.00");
  fd->Wpis(3)->cOgraniczenie = "40.00";
  z.UstawTrybEksperta(true);
  EXPECT_EQ(fd->Pole(3), "40.00");
  EXPECT_EQ(fd->Wpis(3)->cOgraniczenie, "");
  fd->Wpis(3)->cOgraniczenie = "";
  z.UstawTrybEksperta(false);
  EXPECT_FALSE(z.lTrybEksperta());
  EXPECT_EQ(fd->Wpis(3)->cOgraniczenie, "");

  z.PrzelaczDodatkoweSumatory();
  z.PrzelaczDodatkoweSumatory();
  EXPECT_FALSE(z.lDodatkoweSumatory);
  ASSERT_EQ(ZAPIS().dodatkoweSumatory.size(), 2u);
  EXPECT_TRUE(ZAPIS().dodatkoweSumatory[0].second);
  EXPECT_FALSE(ZAPIS().dodatkoweSumatory[1].second);
}

TEST_F(ZestawOgolne, CzySkladanyWspolnieINazwy) {
  FormularzZestawienie z;
  EXPECT_TRUE(z.CzySkladanyWspolnie("PITD"));
  EXPECT_FALSE(z.CzySkladanyWspolnie("PITO"));
  z.UstawSklada(2);
  EXPECT_FALSE(z.CzySkladanyWspolnie("PIT28"));
  EXPECT_TRUE(z.CzySkladanyWspolnie("PITO"));
  z.UstawSklada(3);
  EXPECT_FALSE(z.CzySkladanyWspolnie("PITO"));
  EXPECT_EQ(FormularzZestawienie::DazozerNazweNaPrzyjazna("PIT36L"), "Pit-36L");
  EXPECT_EQ(FormularzZestawienie::DazozerNazweNaPrzyjazna("pit36"), "pit36");
  EXPECT_EQ(FormularzZestawienie::DazozerNazweNaPrzyjazna("PIT40"), "PIT40");
}

TEST_F(ZestawOgolne, PobierzTabliceIdFormularzyWKolejnosciBudowania) {
  FormularzZestawienie z;
  z.lPitD = true;
  z.lPit37[1] = true;
  z.nPit37PitO[1] = 2;
  z.StworzFormularze();
  EXPECT_EQ(z.PobierzTabliceIdFormularzy(), (std::vector<std::string>{"PITD", "PIT37", "PITO"}));
}

TEST_F(ZestawOgolne, KopiaAdresuZmieniaJedenascieElementowMalzonka) {
  FormularzZestawienie z;
  for (std::size_t i = 0; i < z.aDaneOsobowe[1].size(); ++i) {
    z.aDaneOsobowe[1][i] = "p" + std::to_string(i + 1);
    z.aDaneOsobowe[2][i] = "m" + std::to_string(i + 1);
  }
  z.KopiujDaneAdresowePodatnikaDoMalzonka();
  for (std::size_t i = 0; i < z.aDaneOsobowe[2].size(); ++i)
    EXPECT_EQ(z.aDaneOsobowe[2][i], (i + 1 >= 15 && i + 1 <= 25 ? "p" : "m") + std::to_string(i + 1)) << i + 1;
}

TEST_F(ZestawOgolne, NiezmiennikiSaPilnowane) {
  FormularzZestawienie z;
  EXPECT_THROW(z.UstawSklada(4), BladWykonania);
  EXPECT_THROW(z.UstawPitDGdzie(0), BladWykonania);
  EXPECT_THROW(z.UstawPitZGGdzie(1, 3), BladWykonania);
  EXPECT_THROW(z.lPit36[0], BladWykonania);
  EXPECT_THROW(z.DaneOsobowe(1, static_cast<DanaOsoby>(31)), BladWykonania);
  EXPECT_EQ(z.nSklada(), 1);
}

}  // namespace
}  // namespace qv::test

namespace {

// The e-declarations find the personal data on the form data's set by a cross-cast.
TEST(DaneOsoboweDlaEDeklaracji, ZbiorJeUdostepnia) {
  qv::FormularzZestawienie z;
  z.DaneOsobowe(1, qv::DanaOsoby::Nazwisko) = "Kowalski";
  z.DaneOsobowe(2, qv::DanaOsoby::Imie) = "Anna";
  const qv::ZestawienieFormularzy* seam = &z;
  const auto* dane = dynamic_cast<const qv::DaneOsoboweZestawienia*>(seam);
  ASSERT_NE(dane, nullptr);
  EXPECT_EQ(dane->DanaOsobowa(1, qv::DanaOsoby::Nazwisko), "Kowalski");
  EXPECT_EQ(dane->DanaOsobowa(2, qv::DanaOsoby::Imie), "Anna");
  EXPECT_EQ(dane->DanaOsobowa(3, qv::DanaOsoby::NIP), "");
  EXPECT_EQ(dane->DanaOsobowa(1, static_cast<qv::DanaOsoby>(31)), "");
}

}  // namespace
