#include "forms/pit37/edeklaracja/EDeklaracjaPit37.h"
#include "forms/edeklaracja/PrzestrzenieNazw.h"

#include <array>
#include <memory>

#include "edecl/EDeklaracjaInterfejs.h"
#include "edecl/EDeklaracjaPodmiot.h"
#include "edecl/EDeklaracjaSlownik.h"
#include "forms/engine/dane/EDeklaracjaFormularza.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/WyswietlanieLiczb.h"
#include "forms/pit37/oblicz/PozycjePit37.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

// The form's own namespace, declared as the default and as "tns".
constexpr const char* kWzor = "/wzor/2025/10/03/13898/";

constexpr std::array<PrzestrzenNazwDokumentu, 10> kPrzestrzenie{{
    {"xmlns", kWzor},
    {"xmlns:etd", kSciezkaDefinicjeTypy},
    {"xmlns:kusex", kSciezkaKodyUrzedow},
    {"xmlns:kk", kSciezkaKodyKrajow},
    {"xmlns:kw", kSciezkaKodyWalut},
    {"xmlns:tns", kWzor},
    {"xmlns:z2k", kSciezkaPit2K},
    {"xmlns:zd", kSciezkaPitD},
    {"xmlns:zo3x", kSciezkaPitO3X},
    {"xmlns:zzu", kPrzestrzenOrdZu},
}};

// The set the form data belong to, as the program keeps it; null for form data outside one.
FormularzZestawienie* ZestawienieProgramu(const FormularzDane& fd) {
  return dynamic_cast<FormularzZestawienie*>(fd.Zestawienie());
}

}  // namespace

// --- Description ----------------------------------------------------------------------------

const OpisZeznania& OpisZeznaniaPit37() {
  static constexpr OpisZeznania kOpis{
      .klasa = "EDeklaracjaPit37", .klasaNaglowka = "EDeklaracjaNaglowekPit37", .kod = "PIT-37",
      .wariant = kWariantPit37, .kodPodatku = "PIT", .wersjaSchemy = "1-1E", .pozycjaCelu = 7,
      .przestrzenie = kPrzestrzenie, .elementCelu = "P_7", .celZeZnacznikow = true, .pozycjaRoku = 5,
      .pozycjaUrzedu = 6, .pozycjaNumeru = 3, .pozycjaStatusu = 4, .pozycjaKRS = 151};
  return kOpis;
}

// --- Document -------------------------------------------------------------------------------

EDeklaracjaPit37::EDeklaracjaPit37(FormularzDane& fd) : EDeklaracjaZeznania(fd, OpisZeznaniaPit37()) { lPoczta = false; }

EDeklaracja& EDeklaracjaPit37::Stworz() {
  const int kto = oFD->nSklada.value_or(1);

  if (!oNaglowek) {
    oNaglowek = NowyNaglowek(std::nullopt);
    oNaglowek->Stworz();
  }
  UwagiOUrzedzie(oFD->Pole(6));

  lNajpierwOswiadczeniePotemPouczenie = true;
  lNajpierwZalacznikiPotemPouczenie = false;
  cPouczenia = "1";
  cOswiadczenie = "1";

  StworzPodmioty();
  // PIT-37 writes the filer's identity in the form's own namespace, and the spouse's subject
  // and identity without any prefix; only the address inside the spouse's residence element
  // keeps its own.
  PrzedrostkiPodmiotowZeznania("P_12", "P_24");

  DodajPozycjePit37();
  // Position 155 tells the office that a PIT/O comes with the return. It is settled once the
  // attachments are known, so that it never announces a PIT/O this document does not carry
  // (the spouse's copy on a joint return, a copy whose form gives no e-declaration).
  if (DodajZalaczniki(kto) && poz155_) {
    poz155_->cWartosc = "1";
    poz155_->lObowiazkowe = true;
  }
  poz155_.reset();

  cWyliczonyPodatek = MAGICZNALICZBAWYSWIETLANIA(oFD->W(141), 2);
  cKwotaPodatku.reset();
  cNadwyzkaPodatku.reset();
  if (oFD->W(142) > Liczba(0)) cKwotaPodatku = MAGICZNALICZBAWYSWIETLANIA(oFD->W(142), 2);
  if (oFD->W(143) > Liczba(0)) cNadwyzkaPodatku = MAGICZNALICZBAWYSWIETLANIA(oFD->W(143), 2);

  return EDeklaracja::Stworz();
}

void EDeklaracjaPit37::DodajPozycjePit37() {
  const FormularzDane& fd = *oFD;

  // Kind of correction and method of taxation: the number of the first marked box.
  Liczba korekta = !fd.WSub(8, 1).zero() ? Liczba(1) : (!fd.WSub(8, 2).zero() ? Liczba(2) : Liczba(0));
  DodajPozycjeNaturalna("P_8", korekta);
  Liczba sposob;
  for (int k = 1; k <= 4 && sposob.zero(); ++k)
    if (!fd.WSub(9, k).zero()) sposob = Liczba(k);
  DodajPozycjeNaturalna("P_9", sposob);
  DodajPozycjeNaturalna("P_9_5", fd.WSub(9, 5).zero() ? Liczba(0) : Liczba(1));
  DodajPozycjeNaturalna("P_9_6", fd.WSub(9, 6).zero() ? Liczba(0) : Liczba(1));

  // Section D, each person's column in the schema's order: the marks of the reliefs, their
  // amounts, and the total, which a marked relief makes mandatory.
  for (int d : {0, 1}) {
    const bool ulga = !fd.W(34 + d).zero() || !fd.W(40 + d).zero() || !fd.W(36 + d).zero() || !fd.W(38 + d).zero();
    DodajPozycjeWybor(Nazwa(34 + d), fd.W(34 + d));
    DodajKwoty2(46 + d);
    DodajPozycjeWybor(Nazwa(40 + d), fd.W(40 + d));
    DodajPozycjeWybor(Nazwa(36 + d), fd.W(36 + d));
    DodajPozycjeWybor(Nazwa(38 + d), fd.W(38 + d));
    DodajKwoty2(42 + d);
    DodajKwoty2(44 + d);
    DodajKwoty2(48 + d);
    DodajKwoty2(50 + d, 50 + d, ulga);
  }

  // Section E, the taxpayer's column and then the spouse's; the taxpayer's totals always.
  for (int d : {0, 37}) {
    DodajKwoty2222C22(52 + d);
    DodajKwoty22C(59 + d);
    DodajKwoty2222C22(62 + d);
    DodajKwoty2222C22(69 + d);
    DodajKwoty2222C2222(76 + d);
    DodajKwoty222C(85 + d, d == 0);
  }

  DodajKwoty2(126, 127);
  DodajKwoty2(128, 130);
  DodajKwoty2(131, 131, true);
  DodajKwoty2(132);
  DodajKwotyC(133, 133, true);
  DodajKwoty2(134, 134, true);
  DodajTekst(135);
  DodajKwoty2(136);
  DodajKwoty2(137, 140);
  DodajKwotyC(141, 141, true);
  DodajJednaKwoteCZ(142, 143);
  for (int n : {144, 146, 145, 147}) DodajKwoty2(n);
  DodajKwoty2(148, 149, true);
  DodajKwoty2(150);
  DodajOPP(Opis().pozycjaKRS);
  // Settled by Stworz once the attachments are known; not written until then.
  DodajPozycje("P_155");
  poz155_ = std::dynamic_pointer_cast<EDeklaracjaPozycja>(aPozycje.back());
  DodajPozycjeNaturalna("P_156", fd.W(156));
  DodajPozycjePit2K("P_157");
  DodajPozycjeWybor("P_158", fd.W(158));
  DodajPozycjeWybor2("P_159", fd.W(159));
  DodajPozycjeWybor3("P_160", fd.W(160));
  DodajTekst(161);
  DodajRachunekZwrotu(kRachunekZwrotuPit37);
  DodajPozycjeWybor("P_166_1", fd.WSub(166, 1));
  DodajPozycjeWybor("P_166_2", fd.WSub(166, 2));
  DodajPozycje("P_167", fd.Pole(167));
  DodajPozycje("P_168", fd.Pole(168));
}

bool EDeklaracjaPit37::DodajZalaczniki(int kto) {
  FormularzZestawienie* z = ZestawienieProgramu(*oFD);
  if (z == nullptr) return false;
  bool zPitO = false;
  if (kto == 1 || kto == 2) {
    if (z->nPit37PitO[kto] > 0)
      zPitO = DodajJakoZalacznik("zo3x", "", z->ZnajdzFormularz(kto, std::string("PITO"), 1, std::string("PIT37")));
    DodajZalacznikiPitD();
  }
  DodajZalacznikOrdZu();
  return zPitO;
}

}  // namespace qv
