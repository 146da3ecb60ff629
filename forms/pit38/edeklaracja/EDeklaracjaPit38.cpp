#include "forms/pit38/edeklaracja/EDeklaracjaPit38.h"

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

constexpr std::array<PrzestrzenPit38, 8> kPrzestrzenie{{
    {"xmlns", "/wzor/2025/10/09/13914/"},
    {"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/"},
    {"xmlns:kk", "/xml/schematy/dziedzinowe/mf/2023/09/06/eD/KodyKrajow/"},
    {"xmlns:kw", "/xml/schematy/dziedzinowe/mf/2025/01/04/eD/KodyWalut/"},
    {"xmlns:kusex", "/xml/schematy/dziedzinowe/mf/2021/12/23/eD/KodyUrzedowSkarbowychExWUS/"},
    {"xmlns:tns", "/wzor/2025/10/09/13914/"},
    {"xmlns:zg38", "/xml/schematy/dziedzinowe/mf/2023/10/18/eD/PITZGZ38/"},
    {"xmlns:zzu", kPrzestrzenOrdZu},
}};

// The telephone the schema takes: at most 16 characters.
constexpr std::size_t kTelefonMaks = 16;

}  // namespace

std::span<const PrzestrzenPit38> PrzestrzeniePit38() { return kPrzestrzenie; }

std::shared_ptr<EDeklaracjaPit38> StworzEDeklaracjePit38(FormularzDane& fd) {
  const std::vector<std::string> braki = BrakiStawekPit38(fd);
  if (!braki.empty()) {
    std::string tekst = "E-deklaracji PIT-38 nie utworzono.";
    for (const std::string& b : braki) tekst += "\r\n\r\n" + b;
    NIEPOWODZENIE(tekst);
    return nullptr;
  }
  return std::make_shared<EDeklaracjaPit38>(fd);
}

// --- Header ---------------------------------------------------------------------------------

EDeklaracjaNaglowekPit38::EDeklaracjaNaglowekPit38(const FormularzDane& fd)
    : EDeklaracjaNaglowekZeznania(fd, {"PIT-38", kWariantPit38, "PPW", "1-0E", kPozycjaCeluPit38, "P_6", 4, 5}) {}

// --- Document -------------------------------------------------------------------------------

EDeklaracjaPit38::EDeklaracjaPit38(FormularzDane& fd) : EDeklaracjaZeznania(fd) { lPoczta = false; }

std::unique_ptr<EDeklaracjaNaglowek> EDeklaracjaPit38::NowyNaglowek(const std::optional<std::string>& klasa) {
  if (!klasa || *klasa == "EDeklaracjaNaglowekPit38") return std::make_unique<EDeklaracjaNaglowekPit38>(*oFD);
  return EDeklaracjaWspolne::NowyNaglowek(klasa);
}

EDeklaracja& EDeklaracjaPit38::Stworz() {
  const int kto = oFD->nSklada.value_or(1);
  if (!oNaglowek) {
    oNaglowek = NowyNaglowek(std::nullopt);
    oNaglowek->Stworz();
  }
  UwagiOUrzedzie(oFD->Pole(5));
  cPouczenia = "1";

  // The filer's identity is of the shared types' namespace, as the subject writes it.
  StworzPodmiot();

  DodajPozycjePit38();

  if (const auto* z = dynamic_cast<const FormularzZestawienie*>(oFD->Zestawienie())) {
    for (const std::string& brak : BrakiEDeklaracjiPitZG(*z, kto, 3)) DodajUwage(brak);
    for (const std::string& uwaga : UwagiWalutWirtualnychPit38(*oFD)) DodajUwage(uwaga);
    DodajPitZGDoEDeklaracji(*this, kto, 3, "zg38");
  }
  DodajZalacznikOrdZu();

  cWyliczonyPodatek.reset();
  cKwotaPodatku.reset();
  cNadwyzkaPodatku.reset();
  if (oFD->W(51) > Liczba(0)) cKwotaPodatku = MAGICZNALICZBAWYSWIETLANIA(oFD->W(51), 2);
  if (oFD->W(52) > Liczba(0)) cNadwyzkaPodatku = MAGICZNALICZBAWYSWIETLANIA(oFD->W(52), 2);
  return EDeklaracja::Stworz();
}

void EDeklaracjaPit38::DodajPozycjePit38() {
  const FormularzDane& fd = *oFD;
  DodajRodzajKorekty(kPozycjaCeluPit38, 7);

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
  if (!fd.W(52).zero())
    DodajKwoty2(52, 52, true);
  else
    DodajKwoty2(51, 51, true);
  DodajKwotyC(53, 64);
  DodajKwoty2(65);
  DodajOPP(66);

  const std::string telefon = fd.PoleWszystkie(70);
  if (LiczbaZnakow(telefon) > kTelefonMaks)
    DodajUwage("Numer telefonu w poz. 70 jest dłuższy niż 16 znaków: nie wpisano go do deklaracji.");
  else
    DodajPozycje("P_70", telefon);
  DodajPozycje("P_71", fd.PoleWszystkie(71));
  DodajPozycjeNaturalna("P_72", fd.W(72));

  DodajRachunekZwrotu(kRachunekZwrotuPit38);
  DodajPozycjeWybor("P_76", fd.W(76));
}

XmlElement EDeklaracjaPit38::StworzXML(const XmlElement& rodzic) {
  XmlElement d = EDeklaracja::StworzXML(rodzic);
  for (const PrzestrzenPit38& p : kPrzestrzenie) d.setAtribute(p.atrybut, PrzestrzenNazw(p.sciezka));
  return d;
}

// --- Preview ----------------------------------------------------------------------------------

EDeklaracja& EDeklaracjaPit38::WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) {
  WypelnijWierszeZeznania(okno, dynamic_cast<const EDeklaracjaNaglowekPit38*>(oNaglowek.get()) != nullptr,
                          {{&cWyliczonyPodatek, "Wyliczony podatek"},
                           {&cKwotaPodatku, "Podatek do zapłaty"},
                           {&cNadwyzkaPodatku, "Nadpłata"}});
  return *this;
}

// --- Reference number -------------------------------------------------------------------------

EDeklaracja& EDeklaracjaPit38::UzupelnijNumerReferencyjny() {
  WpiszNumerReferencyjnyDoFormularza(2, 3);
  return *this;
}

EDeklaracja& EDeklaracjaPit38::UsunNumerReferencyjny() {
  WpiszNumerReferencyjnyDoFormularza(2, 3, true);
  return *this;
}

}  // namespace qv
