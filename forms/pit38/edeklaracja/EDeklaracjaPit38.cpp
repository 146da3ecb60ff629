/*
 * Builds the PIT-38 e-declaration from one filer's form data. The factory first checks the rates
 * and makes no document while one is unusable; otherwise building runs through header, subject,
 * positions, attachments and summary texts, and ends in the base class. Problems met while
 * building become remarks on the document and do not stop it.
 */
#include "forms/pit38/edeklaracja/EDeklaracjaPit38.h"
#include "forms/edeklaracja/PrzestrzenieNazw.h"

#include <array>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/WyswietlanieLiczb.h"
#include "forms/pit38/oblicz/PozycjePit38.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/OfertyModulow.h"
#include "platform/core/Tekst.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

namespace {

// The form's own namespace, declared as the default and as "tns".
constexpr const char* kWzor = "/wzor/2025/10/09/13914/";

constexpr std::array<PrzestrzenNazwDokumentu, 8> kPrzestrzenie{{
    {"xmlns", kWzor},
    {"xmlns:etd", kSciezkaDefinicjeTypy},
    {"xmlns:kk", kSciezkaKodyKrajow},
    {"xmlns:kw", kSciezkaKodyWalut},
    {"xmlns:kusex", kSciezkaKodyUrzedow},
    {"xmlns:tns", kWzor},
    {"xmlns:zg38", "/xml/schematy/dziedzinowe/mf/2023/10/18/eD/PITZGZ38/"},
    {"xmlns:zzu", kPrzestrzenOrdZu},
}};

// The telephone the schema takes: at most 16 characters.
constexpr std::size_t kTelefonMaks = 16;

}  // namespace

std::shared_ptr<EDeklaracjaPit38> StworzEDeklaracjePit38(FormularzDane& fd) {
  // Checked before the document exists, so a bad rate yields one notice listing each problem, and
  // the caller gets nullptr.
  const std::vector<std::string> braki = BrakiStawekPit38(fd);
  if (!braki.empty()) {
    std::string tekst = "E-deklaracji PIT-38 nie utworzono.";
    for (const std::string& b : braki) tekst += "\r\n\r\n" + b;
    NIEPOWODZENIE(tekst);
    return nullptr;
  }
  return std::make_shared<EDeklaracjaPit38>(fd);
}

// --- Description ----------------------------------------------------------------------------

const OpisZeznania& OpisZeznaniaPit38() {
  // Static, because the module row keeps a pointer to it and the documents are constructed from a
  // reference.
  static constexpr OpisZeznania kOpis{
      .klasa = "EDeklaracjaPit38", .klasaNaglowka = "EDeklaracjaNaglowekPit38", .kod = "PIT-38",
      .wariant = kWariantPit38, .kodPodatku = "PPW", .wersjaSchemy = "1-0E", .pozycjaCelu = kPozycjaCeluPit38,
      .przestrzenie = kPrzestrzenie, .etykiety = {"Wyliczony podatek", "Podatek do zapłaty", "Nadpłata"},
      .pozycjaKRS = 66};
  return kOpis;
}

// --- Document -------------------------------------------------------------------------------

EDeklaracjaPit38::EDeklaracjaPit38(FormularzDane& fd) : EDeklaracjaZeznania(fd, OpisZeznaniaPit38()) { lPoczta = false; }

EDeklaracja& EDeklaracjaPit38::Stworz() {
  const int kto = oFD->nSklada.value_or(1);
  // A header made by an earlier call is kept, so building again does not replace it.
  if (!oNaglowek) {
    oNaglowek = NowyNaglowek(std::nullopt);
    oNaglowek->Stworz();
  }
  UwagiOUrzedzie(oFD->Pole(5));
  // A string made whole and moved in: GCC 12 takes the literal's assignment here, once inlined,
  // for an overlapping copy and warns (-Wrestrict).
  cPouczenia = std::string(1, '1');

  // The filer's identity is of the shared types' namespace, as the subject writes it.
  StworzPodmiot();

  DodajPozycjePit38();

  // The PIT/ZG copies and the credit check need the whole return set; with a different owner or
  // none, these attachments are left out.
  if (const auto* z = dynamic_cast<const FormularzZestawienie*>(oFD->Zestawienie())) {
    for (const std::string& brak : BrakiEDeklaracjiPitZG(*z, kto, 3)) DodajUwage(brak);
    if (const std::optional<std::string> uwaga = UwagaKredytuWLiniach(*oFD, kKredytPit38)) DodajUwage(*uwaga);
    // The prefix must match the one bound in kPrzestrzenie, or the attachment's names would belong
    // to no declared namespace.
    DodajPitZGDoEDeklaracji(*this, kto, 3, "zg38");
  }
  DodajZalacznikOrdZu();

  // Cleared first, so a repeated build cannot show an amount that has since dropped to zero.
  cWyliczonyPodatek.reset();
  cKwotaPodatku.reset();
  cNadwyzkaPodatku.reset();
  if (oFD->W(51) > Liczba(0)) cKwotaPodatku = MAGICZNALICZBAWYSWIETLANIA(oFD->W(51), 2);
  if (oFD->W(52) > Liczba(0)) cNadwyzkaPodatku = MAGICZNALICZBAWYSWIETLANIA(oFD->W(52), 2);
  // The base builds last, when positions, attachments and summary texts are already in place.
  return EDeklaracja::Stworz();
}

void EDeklaracjaPit38::DodajPozycjePit38() {
  const FormularzDane& fd = *oFD;
  DodajRodzajKorekty(kPozycjaCeluPit38, 7);

  // Revenue and costs go in pairs: 20 with 21, 22 with 23, 24 with 25.
  for (int n : {20, 22, 24}) DodajKwoty2Wszystkie(n, n + 1, true);
  DodajKwoty2Wszystkie(26, 27, true, true);
  DodajJednaKwote2Z(28, 29);
  DodajKwoty2(30);
  DodajKwotyC(31, 31, true);
  DodajProcent(32, true);
  DodajKwoty2(33, 33, true);
  DodajKwoty2(34);
  DodajKwotyC(35);
  DodajKwoty2(36, 40);
  DodajKwotyC(41, 41, true);
  DodajProcent(42, true);
  DodajKwoty2(43, 43, true);
  DodajKwoty2(44);
  DodajKwotyC(45);
  DodajKwoty2(46, 49);
  DodajKwotyC(50);
  // 51 and 52 are opposite differences of the same amounts, so one of them is written. With tax
  // 100 and 130 already paid, 52 holds 30 and goes in; when the two are equal, 52 is zero and 51
  // is written instead.
  if (!fd.W(52).zero())
    DodajKwoty2(52, 52, true);
  else
    DodajKwoty2(51, 51, true);
  DodajKwotyC(53, 64);
  DodajKwoty2(65);
  DodajOPP(Opis().pozycjaKRS);

  const std::string telefon = fd.PoleWszystkie(70);
  // A number of 16 characters is written; one of 17 leaves P_70 out and adds a remark, rather than
  // being cut to a different number.
  if (LiczbaZnakow(telefon) > kTelefonMaks)
    DodajUwage("Numer telefonu w poz. 70 jest dłuższy niż 16 znaków: nie wpisano go do deklaracji.");
  else
    DodajPozycje("P_70", telefon);
  DodajPozycje("P_71", fd.PoleWszystkie(71));
  DodajPozycjeNaturalna("P_72", fd.W(72));

  DodajRachunekZwrotu(kRachunekZwrotuPit38);
  DodajPozycjeWybor("P_76", fd.W(76));
}

}  // namespace qv
