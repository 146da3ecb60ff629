#pragma once
// What one form module offers the others, as its row in the module table carries it
// (ModulFormularza::oferta): the deductions PIT/O and PIT/D hand to the main returns, the
// correction justification ORD-ZU attaches. A form asks for them through OFERTA<T>(code); a
// module left out of the program's wiring is an internal fault there, never a zero.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Data.h"
#include "platform/core/Liczba.h"

namespace qv {

class EDeklaracjaWspolne;
class FormularzDane;
class FormularzZestawienie;

// The child relief a filed return gave, as its e-declaration holds it: part E's rows of its
// PIT/O, each child as the document names it with the relief the filer was given for it, and
// the relief the return deducted from its tax.
struct UlgaNaDzieciZlozona {
  struct Dziecko {
    std::string pesel, imie, nazwisko;  // the PESEL, or else the name and the birth date
    Data urodzenie;
    Liczba kwota;
  };
  std::vector<Dziecko> dzieci;  // in the document's order
  Liczba odliczona;
};

// The figures of a return carrying the child relief that the other spouse's edit moves where
// spouses file separately: its deductions from tax (the child relief is one of them), its tax
// due and its additional refund of the relief.
struct KwotyUlgiNaDzieci {
  Liczba odliczenia, podatek, zwrot;
  friend bool operator==(const KwotyUlgiNaDzieci&, const KwotyUlgiNaDzieci&) = default;
};

// PIT/O (the attachment of PIT-36, PIT-37, PIT-28 and PIT-36L).
struct OfertaPitO {
  // ODLICZENIAPITO (person 1 or 2, kind 0 from income / 1 from tax, return code).
  Liczba (*Odliczenia)(FormularzZestawienie& z, int osoba, int rodzaj, std::string_view kod) = nullptr;
  // LIMITNADZIECIPOLICZPITO: the tax the return leaves for the child relief after positions
  // 44 to 47 of its first copy, whose limits are set on the way.
  Liczba (*LimitNaDzieci)(FormularzZestawienie& z, int osoba, std::string_view kod) = nullptr;
  // WPISANEODLICZENIEZTYTULUDZIECIPITO: the child relief entered in the first copy.
  Liczba (*WpisaneOdliczenieDzieci)(FormularzZestawienie& z, int osoba, std::string_view kod) = nullptr;
  // Whether the set's income is above the limit of the relief for one child.
  bool (*JednoDzieckoPonadLimit)(FormularzZestawienie& z) = nullptr;
  // Whether spouses filing separately hold no return of the spouse in the set.
  bool (*DochodyMalzonkaPozaZestawem)(const FormularzZestawienie& z) = nullptr;
  // A widow's joint return whose relief for one child depends on the date of the spouse's
  // death, which the set does not hold: the assumption made, named (UwagaOLimicieWdowy).
  std::optional<std::string> (*UwagaOLimicieWdowy)(const FormularzZestawienie& z) = nullptr;
  // The notices on the couple's cap of the refund of the child relief where spouses file
  // separately: returns that name each other's contributions otherwise than the person's own
  // return, and an e-declaration not yet filed whose refund the other spouse's change moved;
  // nothing where there is neither.
  std::optional<std::string> (*UwagaOSkladkachMalzonkow)(const FormularzZestawienie& z) = nullptr;
  // Spouses filing separately: the figures of the return of `osoba` carrying the child relief
  // as it stands (its refund as its recompute makes it); nothing where the person has no such
  // return.
  std::optional<KwotyUlgiNaDzieci> (*KwotyUlgiNaDzieciOsobno)(const FormularzZestawienie& z, int osoba) = nullptr;
  // The child relief a filed return's e-declaration `dokument` gave; nothing where the
  // document does not name the children it gave it for.
  std::optional<UlgaNaDzieciZlozona> (*ZlozonaUlgaNaDzieci)(std::string_view dokument) = nullptr;
  // Whether the return's e-declaration carries anything of the copy (copy 1 always; a later
  // copy its donees and children): the print of the set prints the copies it carries.
  bool (*KopiaWEDeklaracji)(const FormularzDane& kopia) = nullptr;
};

// PIT/D (the housing deductions carried by PIT-28, PIT-36 or PIT-37).
struct OfertaPitD {
  // ODLICZENIAPITD (person, kind 0 interest / 1 housing from income / 2 housing from tax,
  // return form 1 for PIT-36 and PIT-37).
  Liczba (*Odliczenia)(const FormularzZestawienie& z, int osoba, int rodzaj, int zeznanie) = nullptr;
  // OBSLUZZMIANEPOLDOLACZENIAPITD: true when the PIT/D moved to another return.
  bool (*ZmianaPolDolaczenia)(FormularzDane& fd, int osoba, int zmieniona, int pozOsoby, int pozZeznania) = nullptr;
  // OBSLUZZMIANEPOLDOLACZENIAFORMULARZA for a set that holds a PIT/D.
  void (*PolaDolaczeniaFormularza)(FormularzDane& fd, int osoba, int pozOsoby, int pozZeznania, int pozDanych,
                                   bool naEkranie) = nullptr;
};

// ORD-ZU (the correction justification of every main return).
struct OfertaOrdZu {
  // OBSLUZSKLADANIEORDZU: attaches or detaches the filer's correction justification.
  void (*Skladanie)(FormularzDane& fd, std::optional<int> pozycja, std::optional<bool> korekta) = nullptr;
};

// PIT-36 (the return of the scale that carries PIT/ZG's section C.1).
struct OfertaPit36 {
  // Each income of a PIT/ZG copy of PIT-36 that its return does not declare, named with what
  // the return holds of that source: it credits no tax paid abroad.
  std::vector<std::string> (*UwagiKredytu)(const FormularzZestawienie& z) = nullptr;
};

// DSF-1 (the solidarity levy, each person's own).
struct OfertaDsf1 {
  // For each person whose income of art. 30h passes 1 000 000 zł while the set holds no DSF-1
  // of that person: the notice naming the person, the income and the levy due.
  std::vector<std::string> (*UwagiOBrakuDsf1)(const FormularzZestawienie& z) = nullptr;
};

// The business attachments of PIT-36 and PIT-36L (kod: the carrying return, "PIT36" or
// "PIT36L"). A return asks for them only when the person has such an attachment; the
// attachment's row is then in the program, and a row missing is an internal fault (OFERTA).
// PIT/B: OBLICZSUMYPITB, the revenue, costs, income and loss over the person's copies, each
// computed first.
struct OfertaPitB {
  std::array<Liczba, 4> (*Sumy)(FormularzZestawienie& z, int osoba, std::string_view kod) = nullptr;
};
// PIT/Z: OBLICZSUMYPITZ, the revenue, costs, income, loss and the income of the second cell
// of the business row, from the person's PIT/Z (computed first, its PIT/B totals taken in).
struct OfertaPitZ {
  std::array<Liczba, 5> (*Sumy)(FormularzZestawienie& z, int osoba, std::string_view kod) = nullptr;
  // The person's PIT/Z attached to the return's e-declaration; both schemas take a PIT/Z only
  // beside a PIT/B, so without PIT/B copies it is left out, with a remark.
  void (*DodajDoEDeklaracji)(EDeklaracjaWspolne& glowna, int osoba, std::string_view kod) = nullptr;
};
// PIT/BR: ODLICZENIAPITBR, the research and development relief of the person's first copy.
struct OfertaPitBR {
  Liczba (*Odliczenia)(FormularzZestawienie& z, int osoba, std::string_view kod) = nullptr;
};
// PIT/DS: OBLICZSUMYPITDS, the revenue, costs, income and loss over the person's copies.
struct OfertaPitDS {
  std::array<Liczba, 4> (*Sumy)(FormularzZestawienie& z, int osoba, std::string_view kod) = nullptr;
};
// PIT/M: WARTOSCIPITM, the children's income (0) or their advance (1) of the person's PIT/M.
struct OfertaPitM {
  Liczba (*Wartosci)(FormularzZestawienie& z, int osoba, int ktora) = nullptr;
};
// PIT/IP: PODATEKPITIP, the 5 % tax of the person's copy for the return (computed first).
struct OfertaPitIP {
  Liczba (*Podatek)(FormularzZestawienie& z, int osoba, std::string_view kod) = nullptr;
};

// PIT-28 (the lump-sum return and its PIT-28/B partnership attachments).
struct OfertaPit28 {
  // UZUPELNIJPIT28ZZALACZNIKOW (person): the PIT-28/B rate totals into the person's PIT-28.
  void (*UzupelnijZZalacznikow)(FormularzZestawienie& z, int osoba) = nullptr;
  // Whether the return shows lump-sum revenue other than private rental.
  bool (*PrzychodPozaNajmemPrywatnym)(const FormularzDane& pit28) = nullptr;
};

// PIT/ZG (the foreign-income attachment: any number of copies per filer, each belonging to the
// return whose section holds its amounts, as its cInfo names it). The selectors of the
// returns: 0 every copy, 1 PIT-36, 2 PIT-36L, 3 PIT-38, 4 PIT-39.
struct KwotyPitZG {
  Liczba przychod, koszty, podatek;
  // The state of the income, as the copy's document writes its code ("DE" for "DE" or
  // "Niemcy"); empty where the copy names none the program knows, which is then a state of its
  // own.
  std::string panstwo{};
  friend bool operator==(const KwotyPitZG&, const KwotyPitZG&) = default;
};
// One PIT/ZG copy of PIT-36 (a country) by the sources of its section C.1: the income under
// art. 27 ust. 9 and 9a of employment, business activity, activity performed in person
// (art. 13), authors' and related rights (art. 18) and other sources, each with the position
// that holds it, and the tax paid abroad of the copy.
struct ZrodlaPitZG {
  const FormularzDane* kopia = nullptr;
  std::array<Liczba, 5> dochod{};
  std::array<int, 5> pozycja{};
  Liczba podatek;
  std::string panstwo{};  // as KwotyPitZG::panstwo
};
struct OfertaPitZG {
  // WSZYSTKIEPITZG: the filer's copies of the selector's return, in copy order. A copy
  // without amounts belongs to no return: only selector 0 (the forms tree) lists it.
  std::vector<FormularzDane*> (*WszystkiePitZG)(const FormularzZestawienie& z, int osoba, int wybor) = nullptr;
  int (*IlePitZG)(const FormularzZestawienie& z, int osoba, int wybor) = nullptr;
  // The income under art. 27 ust. 8 (position 24) of the filer's PIT-36 copies.
  Liczba (*KwotaDochodZArt27Ust8UstawyPitZG)(const FormularzZestawienie& z, int osoba) = nullptr;
  // The revenue and costs of the income-abroad sheets and the tax paid abroad of the filer's
  // copies of the return "PIT36L", "PIT38" or "PIT39".
  KwotyPitZG (*PobierzPrzychodIKosztyIPodatekZPitZG)(const FormularzZestawienie& z, int osoba,
                                                     std::string_view kod) = nullptr;
  // The virtual currencies abroad of the filer's PIT-38 copies: revenue and costs of their
  // income, and the tax paid abroad.
  KwotyPitZG (*WalutyWirtualne)(const FormularzZestawienie& z, int osoba) = nullptr;
  // The foreign-tax credit's countries: one entry per copy of the selector's return (2 to 4),
  // in copy order, with the state the copy names: the revenue and costs of the copy's row of
  // that return and its tax paid abroad (the credit joins the copies of one state,
  // OdliczenieKrajami). PIT-36 reads its copies by their sources (ZrodlaPit36).
  std::vector<KwotyPitZG> (*Kraje)(const FormularzZestawienie& z, int osoba, int wybor) = nullptr;
  // The filer's copies of PIT-36 by the sources of their section C.1, in copy order.
  std::vector<ZrodlaPitZG> (*ZrodlaPit36)(const FormularzZestawienie& z, int osoba) = nullptr;
  // The copies of the selector's return attached to the main return's e-declaration under the
  // return's prefix ("zg36", "zg36l", "zg38", "zg39"); a copy without amounts is left out, with
  // a remark.
  void (*DodajDoEDeklaracji)(EDeklaracjaWspolne& glowna, int osoba, int wybor, const std::string& przedrostek) = nullptr;
  // Why the main return's document cannot be made from those copies (empty: it can).
  std::vector<std::string> (*BrakiEDeklaracji)(const FormularzZestawienie& z, int osoba, int wybor) = nullptr;
  // Each copy of the selector's return (3 PIT-38, 4 PIT-39) whose tax paid abroad stands
  // without an income abroad, which the return therefore credits none of, named.
  std::vector<std::string> (*UwagiPodatkuBezDochodu)(const FormularzZestawienie& z, int osoba, int wybor) = nullptr;
  // Each state that more than one copy of the selector's return (1 to 4) names, with the
  // copies: the form asks one PIT/ZG per state.
  std::vector<std::string> (*UwagiPanstwWieluKopii)(const FormularzZestawienie& z, int osoba, int wybor) = nullptr;
};

// What a return takes from its PIT/ZG copies through PIT/ZG's row; while the PIT/ZG module is
// not in the program there are no copies to read: nothing.
KwotyPitZG PrzychodIKosztyIPodatekZPitZG(const FormularzZestawienie& z, int osoba, std::string_view kod);
KwotyPitZG WalutyWirtualneZPitZG(const FormularzZestawienie& z, int osoba);
int IlePitZG(const FormularzZestawienie& z, int osoba, int wybor);
// The selector of the return of form code `kodZeznania` ("PIT36", "PIT36L", "PIT38", "PIT39"), 0
// for any other code (no return of PIT/ZG: every copy).
int WyborPitZG(std::string_view kodZeznania);
// The countries of the credit of the return of form code `kodZeznania` (OfertaPitZG::Kraje).
std::vector<KwotyPitZG> KrajePitZG(const FormularzZestawienie& z, int osoba, std::string_view kodZeznania);
// The filer's PIT-36 copies by their sources (OfertaPitZG::ZrodlaPit36).
std::vector<ZrodlaPitZG> ZrodlaPitZGPit36(const FormularzZestawienie& z, int osoba);
void DodajPitZGDoEDeklaracji(EDeklaracjaWspolne& glowna, int osoba, int wybor, const std::string& przedrostek);
// OfertaPitZG::UwagiPodatkuBezDochodu; nothing while the module is not in the program.
std::vector<std::string> UwagiPodatkuBezDochoduZPitZG(const FormularzZestawienie& z, int osoba, int wybor);
// OfertaPitO::KopiaWEDeklaracji; every copy while the module is not in the program.
bool KopiaPitOWEDeklaracji(const FormularzDane& kopia);
// OfertaPitZG::UwagiPanstwWieluKopii; nothing while the module is not in the program.
std::vector<std::string> UwagiPanstwWieluKopiiZPitZG(const FormularzZestawienie& z, int osoba, int wybor);
std::vector<std::string> BrakiEDeklaracjiPitZG(const FormularzZestawienie& z, int osoba, int wybor);

// The PIT-28/B rate totals brought into person `osoba`'s PIT-28 before it is recomputed. While
// the PIT-28 module is not in the program there is no PIT-28 calculation to feed: nothing.
void UzupelnijPit28ZZalacznikow(FormularzZestawienie& z, int osoba);
// Whether person `osoba`'s PIT-28 shows lump-sum revenue other than private rental (which art. 6
// ust. 1a of the lump-sum act covers). While the PIT-28 module is not in the program the set
// holds no PIT-28 figures: false.
bool Pit28PozaNajmemPrywatnym(const FormularzZestawienie& z, int osoba);

}  // namespace qv
