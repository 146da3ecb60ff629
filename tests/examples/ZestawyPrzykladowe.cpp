#include "ZestawyPrzykladowe.h"

#include <iostream>
#include <memory>

#include "forms/ModulyProgramu.h"
#include "forms/attachments/pitd/oblicz/PitD.h"
#include "forms/attachments/pito/oblicz/PozycjePitO.h"
#include "forms/attachments/pito/oblicz/OdliczeniaPitO.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/pit37/oblicz/PozycjePit37.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/Serializator.h"
#include "platform/ui/Komunikaty.h"
#include "tests/pomocnicze/DaneOsobyTestowe.h"

namespace qv::przyklady {

namespace {

// The moment of saving written into the descriptor (and the set's creation): early in the
// filing season of the tax year.
constexpr const char* kChwila = "2026.02.16 09:30:00";

void DaneOsoby(FormularzZestawienie& z, int o, test::OsobaTestowa d) {
  d.kraj = "POLSKA";
  test::WpiszDaneOsoby(z, o, d);
}

// Employment income of one person as a PIT-11 gives it: revenue, costs, the advances the
// employer withheld (positions of the taxpayer; the spouse's are 37 higher), and the social
// insurance contributions on the "PIT-11" line of the contributions sheet (line 2).
void Zatrudnienie(FormularzDane& pit37, int przesuniecie, const char* przychod, const char* koszty,
                  const char* zaliczki, int pozycjaSkladek, const char* skladki) {
  pit37.T(52 + przesuniecie, przychod);
  pit37.T(53 + przesuniecie, koszty);
  pit37.T(56 + przesuniecie, zaliczki);
  pit37.TSub(pozycjaSkladek, 3, skladki);
}

FormularzDane& Pit37(FormularzZestawienie& z) {
  FormularzDane* fd = z.ZnajdzFormularz(1, std::string(kKodPit37));
  if (!fd) throw std::logic_error("the sample set holds no PIT-37");
  return *fd;
}

void Kontakt(FormularzDane& pit37, const char* telefon, const char* email) {
  pit37.T(167, telefon);
  pit37.T(168, email);
}

// A single taxpayer living in Kraków, employed the whole year by one employer; with
// `ordZu` the set holds the justification of a correction as well.
void JednaOsoba(FormularzZestawienie& z, bool ordZu) {
  z.UstawSklada(1);
  z.lPit37[1] = true;
  z.lPit37OrdZU[1] = ordZu;
  z.cRok = "2025";
  DaneOsoby(z, 1,
            {"Zielińska", "Katarzyna", "14051988", "88051402460", "", "URZĄD SKARBOWY KRAKÓW-PODGÓRZE", "MAŁOPOLSKIE",
             "Kraków", "Kraków", "Limanowskiego", "20", "5", "Kraków", "30-551"});
  if (!z.StworzFormularze()) throw std::logic_error("the sample set was composed already");
  FormularzDane& pit37 = Pit37(z);
  pit37.TSub(7, 1, "1");  // a return, not a correction
  Zatrudnienie(pit37, 0, "96000.00", "3000.00", "6105.00", 126, "13161.60");
  Kontakt(pit37, "600 100 200", "k.zielinska@example.com");
}

void JednaOsoba(FormularzZestawienie& z) { JednaOsoba(z, false); }

// A married couple in Wrocław filing jointly, both employed, with a daughter for whom the
// child relief is claimed on the taxpayer's PIT/O, and 1.5 % of the tax for an organisation.
void Malzonkowie(FormularzZestawienie& z) {
  z.UstawSklada(2);
  z.nOpcjaWspolnegoRozliczania = Liczba(1);  // jointly with the spouse
  z.lPit37[1] = true;
  z.nPit37PitO[1] = 1;
  z.cRok = "2025";
  const char* urzad = "URZĄD SKARBOWY WROCŁAW-FABRYCZNA";
  DaneOsoby(z, 1,
            {"Wójcik", "Piotr", "23111983", "83112307317", "8982031146", urzad, "DOLNOŚLĄSKIE", "Wrocław", "Wrocław",
             "Legnicka", "48", "12", "Wrocław", "54-202"});
  DaneOsoby(z, 2,
            {"Wójcik", "Magdalena", "17021986", "86021704688", "", urzad, "DOLNOŚLĄSKIE", "Wrocław", "Wrocław",
             "Legnicka", "48", "12", "Wrocław", "54-202"});
  // The daughter, both parents claiming every month of the year.
  z.UstalLiczbeDzieci(1);
  WierszDziecka& corka = z.aDzieci[0];
  corka.imie = "Zofia";
  corka.nazwisko = "Wójcik";
  corka.pesel = "17280913629";
  corka.dataUrodzenia = "09082017";
  if (!z.StworzFormularze()) throw std::logic_error("the sample set was composed already");
  FormularzDane& pit37 = Pit37(z);
  pit37.TSub(7, 1, "1");
  Zatrudnienie(pit37, 0, "64800.00", "3000.00", "2750.00", 126, "8884.08");
  Zatrudnienie(pit37, kPrzesuniecieMalzonka, "46200.00", "3000.00", "824.00", 127, "6334.02");
  pit37.T(151, "0000654321");  // the organisation's KRS number
  pit37.T(154, "1");           // its consent to receive the couple's names
  Kontakt(pit37, "712 345 678", "wojcikowie@example.com");
}

FormularzDane& Zalacznik(FormularzZestawienie& z, const char* kod) {
  FormularzDane* fd = z.ZnajdzFormularz(std::nullopt, std::string(kod));
  if (!fd) throw std::logic_error(std::string("the sample set holds no ") + kod);
  return *fd;
}

// A single taxpayer in Poznań repaying a housing loan taken in 2005, who deducts its interest
// (PIT/D, with the loan described on PIT-2K) and saves in a housing savings fund.
void UlgaOdsetkowa(FormularzZestawienie& z) {
  z.UstawSklada(1);
  z.lPit37[1] = true;
  z.lPitD = true;
  z.lPit2K = true;
  z.UstawPitDKogo(1);
  z.UstawPitDGdzie(3);
  z.cRok = "2025";
  DaneOsoby(z, 1,
            {"Lewandowski", "Tomasz", "02031975", "75030201235", "", "URZĄD SKARBOWY POZNAŃ-WINOGRADY",
             "WIELKOPOLSKIE", "Poznań", "Poznań", "Słowiańska", "41", "7", "Poznań", "61-664"});
  if (!z.StworzFormularze()) throw std::logic_error("the sample set was composed already");
  FormularzDane& pit37 = Pit37(z);
  pit37.TSub(7, 1, "1");
  Zatrudnienie(pit37, 0, "84000.00", "3000.00", "5100.00", 126, "11516.40");
  Kontakt(pit37, "618 200 300", "t.lewandowski@example.com");
  FormularzDane& pitD = Zalacznik(z, "PITD");
  pitD.T(10, "4800.00");  // the loan's interest paid in the year
  pitD.T(27, "900.00");   // the housing savings deduction
  FormularzDane& pit2K = Zalacznik(z, "PIT2K");
  pit2K.Oblicz();
  pit2K.T(10, "210000.00");  // the investment's cost
  pit2K.T(11, "160000.00");  // the loan
  pit2K.T(12, "2005");       // building began
  pit2K.T(13, "2006");       // and ended
  pit2K.T(14, "2005");       // the loan taken
  pit2K.T(15, "160000.00");  // the loan's part for the investment
}

// The single taxpayer of the first sample correcting her return: a second employer's PIT-11
// came late; the correction states why on its ORD-ZU.
void Korekta(FormularzZestawienie& z) {
  JednaOsoba(z, true);
  FormularzDane& pit37 = Pit37(z);
  pit37.TSub(7, 1, "0");
  pit37.TSub(7, 2, "1");  // a correction
  Zatrudnienie(pit37, 0, "108000.00", "3750.00", "7305.00", 126, "14806.80");
  FormularzDane* ordZu = z.ZnajdzFormularz(1, std::string("ORDZU"), std::nullopt, std::string(kKodPit37));
  if (!ordZu) throw std::logic_error("the correction holds no ORD-ZU");
  const char* linie[] = {"Korekta zeznania w związku z otrzymaniem po złożeniu zeznania informacji PIT-11",
                         "od drugiego płatnika (umowa o pracę od 1 października 2025 r.)."};
  for (int i = 0; i < 2; ++i) {
    ordZu->TSub(13, i + 1, linie[i]);
    ordZu->Oblicz(13, i + 1);
  }
}

// A programmer in Gdańsk on the lump sum: IT services at 12 %, a small trade at 8.5 % and a
// half share in a civil partnership's 8.5 % revenue (PIT-28/B), social and health insurance
// deducted from revenue, advances paid, and the 1.5 % request.
void Ryczalt(FormularzZestawienie& z) {
  z.UstawSklada(1);
  z.lPit28[1] = true;
  z.nPit28Pit28B[1] = 1;
  z.cRok = "2025";
  DaneOsoby(z, 1,
            {"Nowicki", "Marek", "11081988", "88081112342", "1234563218", "PIERWSZY URZĄD SKARBOWY W GDAŃSKU",
             "POMORSKIE", "Gdańsk", "Gdańsk", "Grunwaldzka", "120", "5", "Gdańsk", "80-244"});
  if (!z.StworzFormularze()) throw std::logic_error("the sample set was composed already");
  FormularzDane* pit28 = z.ZnajdzFormularz(1, std::string("PIT28"));
  FormularzDane* pit28B = z.ZnajdzFormularz(1, std::string("PIT28B"), 1);
  if (!pit28 || !pit28B) throw std::logic_error("the sample set holds no PIT-28 with its PIT-28/B");
  pit28B->TSub(7, 1, "Nowicki i Wspólnik spółka cywilna");
  pit28B->TSub(8, 1, "5260250274");
  pit28B->TSub(9, 1, "50");
  pit28B->TSub(13, 1, "40000.00");  // the partnership's revenue at 8.5 %
  pit28B->TSub(32, 1, "20000.00");  // the taxpayer's half of it
  pit28B->Oblicz();
  pit28->T(28, "24000.00");   // trade at 8.5 %
  pit28->T(30, "180000.00");  // IT services at 12 %
  pit28->T(98, "16000.00");   // social insurance
  pit28->T(105, "9000.00");   // health insurance
  pit28->T(236, "21000.00");  // the advances paid
  pit28->T(253, "0000012345");
  pit28->T(257, "583 100 200");
  pit28->T(258, "m.nowicki@example.com");
}

// A taxpayer in Poznań whose income of the year passed 1 000 000 zł: the solidarity levy on
// DSF-1 alone, with contributions and tax paid abroad.
void Danina(FormularzZestawienie& z) {
  z.UstawSklada(1);
  z.lDsf1[1] = true;
  z.cRok = "2025";
  DaneOsoby(z, 1,
            {"Wiśniewski", "Tomasz", "12041975", "75041203572", "7251801126", "PIERWSZY URZĄD SKARBOWY W POZNANIU",
             "WIELKOPOLSKIE", "Poznań", "Poznań", "Półwiejska", "32", "7", "Poznań", "61-888"});
  if (!z.StworzFormularze()) throw std::logic_error("the sample set was composed already");
  FormularzDane* dsf1 = z.ZnajdzFormularz(1, std::string("DSF1"));
  if (!dsf1) throw std::logic_error("the sample set holds no DSF-1");
  dsf1->T(20, "1620000.00");  // income of the year under the scale, art. 30b, 30c and 30f
  dsf1->T(21, "15000.00");    // the social and health contributions deducted from it
  dsf1->T(26, "2500.00");     // tax paid abroad
}


FormularzDane& Pit36(FormularzZestawienie& z) {
  FormularzDane* fd = z.ZnajdzFormularz(1, std::string("PIT36"));
  if (!fd) throw std::logic_error("the sample set holds no PIT-36");
  return *fd;
}

// A single taxpayer in Łódź, employed the whole year, who also sold handmade goods as an
// unregistered activity; the social insurance on the contributions sheet's first line, and
// the 1.5 % request.
void Pit36JednaOsoba(FormularzZestawienie& z) {
  z.UstawSklada(1);
  z.lPit36[1] = true;
  z.cRok = "2025";
  DaneOsoby(z, 1,
            {"Kamiński", "Adam", "05031979", "79030503458", "", "PIERWSZY URZĄD SKARBOWY ŁÓDŹ-BAŁUTY", "ŁÓDZKIE", "Łódź",
             "Łódź", "Zgierska", "71", "14", "Łódź", "91-463"});
  if (!z.StworzFormularze()) throw std::logic_error("the sample set was composed already");
  FormularzDane& pit36 = Pit36(z);
  pit36.T(10, "1");            // a return, not a correction
  pit36.T(77, "84000.00");     // employment revenue
  pit36.T(78, "3000.00");      // its costs
  pit36.T(81, "5100");         // the advances the employer withheld
  pit36.T(116, "12000.00");    // unregistered activity
  pit36.T(117, "2000.00");     // its costs
  pit36.TSub(208, 2, "11516.40");
  pit36.T(510, "0000012345");
  pit36.T(514, "600 200 300");
  pit36.T(515, "a.kaminski@example.com");
}

// A married couple in Toruń filing jointly: the taxpayer employed, the spouse a translator
// paid for her copyrights.
void Pit36Malzonkowie(FormularzZestawienie& z) {
  z.UstawSklada(2);
  z.nOpcjaWspolnegoRozliczania = Liczba(1);
  z.lPit36[1] = true;
  z.cRok = "2025";
  const char* urzad = "PIERWSZY URZĄD SKARBOWY W TORUNIU";
  DaneOsoby(z, 1,
            {"Dąbrowski", "Paweł", "21061980", "80062104519", "", urzad, "KUJAWSKO-POMORSKIE", "Toruń", "Toruń",
             "Szeroka", "12", "3", "Toruń", "87-100"});
  DaneOsoby(z, 2,
            {"Dąbrowska", "Ewa", "14111982", "82111402689", "", urzad, "KUJAWSKO-POMORSKIE", "Toruń", "Toruń",
             "Szeroka", "12", "3", "Toruń", "87-100"});
  if (!z.StworzFormularze()) throw std::logic_error("the sample set was composed already");
  FormularzDane& pit36 = Pit36(z);
  pit36.T(10, "1");
  pit36.T(77, "100000.00");  // the taxpayer's employment
  pit36.T(78, "3000.00");
  pit36.T(81, "8000");
  pit36.T(167, "40000.00");  // the spouse's copyrights
  pit36.T(168, "20000.00");
  pit36.T(171, "2400");
  pit36.TSub(208, 2, "13710.00");
  pit36.T(514, "601 300 400");
}

// A sole trader in Poznań on the tax scale: the firm's revenue and costs on PIT/B, which PIT-36
// takes into its business row.
void Pit36Dzialalnosc(FormularzZestawienie& z) {
  z.UstawSklada(1);
  z.lPit36[1] = true;
  z.nPit36PitB[1] = 1;
  z.cRok = "2025";
  DaneOsoby(z, 1,
            {"Mazur", "Krzysztof", "23091975", "75092307591", "7792418634", "PIERWSZY URZĄD SKARBOWY W POZNANIU",
             "WIELKOPOLSKIE", "Poznań", "Poznań", "Głogowska", "40", "2", "Poznań", "60-736"});
  if (!z.StworzFormularze()) throw std::logic_error("the sample set was composed already");
  FormularzDane& pit36 = Pit36(z);
  pit36.T(10, "1");
  FormularzDane* pitB = z.ZnajdzFormularz(1, std::string("PITB"), 1);
  if (!pitB) throw std::logic_error("the sample set holds no PIT/B");
  pitB->T(7, "120000.00");  // the firm's revenue
  pitB->T(8, "70000.00");   // and its costs
}

// A software firm's owner with research staff: PIT/B for the firm and PIT/BR for the salaries
// of the research team, deducted from the firm's income.
void Pit36UlgaBadawcza(FormularzZestawienie& z) {
  z.UstawSklada(1);
  z.lPit36[1] = true;
  z.nPit36PitB[1] = 1;
  z.nPit36PitBR[1] = 1;
  z.cRok = "2025";
  DaneOsoby(z, 1,
            {"Wróbel", "Tomasz", "02041980", "80040209870", "7793051727", "PIERWSZY URZĄD SKARBOWY W POZNANIU",
             "WIELKOPOLSKIE", "Poznań", "Poznań", "Dąbrowskiego", "12", "5", "Poznań", "60-838"});
  if (!z.StworzFormularze()) throw std::logic_error("the sample set was composed already");
  Pit36(z).T(10, "1");
  FormularzDane* pitB = z.ZnajdzFormularz(1, std::string("PITB"), 1);
  FormularzDane* pitBR = z.ZnajdzFormularz(1, std::string("PITBR"), 1);
  if (!pitB || !pitBR) throw std::logic_error("the sample set holds no PIT/B or PIT/BR");
  pitB->T(7, "200000.00");
  pitB->T(8, "120000.00");
  pitBR->T(9, "2");           // no research centre status
  pitBR->T(13, "15000.00");   // the research staff's salaries
  pitBR->T(79, "2");
  pitBR->T(80, "2");
}

// A programmer in Gdańsk on the tax scale who sells the rights to software he wrote: the firm's
// other work on PIT/B, the qualified income from the rights on PIT/IP at 5 %, which PIT-36 takes.
void Pit36IpBox(FormularzZestawienie& z) {
  z.UstawSklada(1);
  z.lPit36[1] = true;
  z.nPit36PitB[1] = 1;
  z.lPit36PitIP[1] = true;
  z.cRok = "2025";
  DaneOsoby(z, 1,
            {"Zieliński", "Marek", "14021985", "85021411352", "5842736253", "PIERWSZY URZĄD SKARBOWY W GDAŃSKU",
             "POMORSKIE", "Gdańsk", "Gdańsk", "Grunwaldzka", "82", "14", "Gdańsk", "80-244"});
  if (!z.StworzFormularze()) throw std::logic_error("the sample set was composed already");
  FormularzDane& pit36 = Pit36(z);
  pit36.T(10, "1");
  FormularzDane* pitB = z.ZnajdzFormularz(1, std::string("PITB"), 1);
  if (!pitB) throw std::logic_error("the sample set holds no PIT/B");
  pitB->T(7, "60000.00");  // the firm's revenue outside the rights
  pitB->T(8, "20000.00");  // and its costs
  FormularzDane* pitIP = z.ZnajdzFormularz(1, std::string("PITIP"), 1, std::string("PIT36"));
  if (!pitIP) throw std::logic_error("the sample set holds no PIT/IP");
  pitIP->T(13, "1");           // one author's right to a computer program
  pitIP->T(16, "200000.00");   // the revenue from it
  pitIP->T(17, "40000.00");    // its costs
  pitIP->T(18, "160000.00");   // the income
  pitIP->T(20, "160000.00");   // all of it qualified (nexus 1)
}

// A sole trader in Gdańsk whose firm is partly covered by the exemption of art. 44 ust. 7a: the
// firm's revenue and costs on PIT/B, the exempt share of them on PIT/Z (part B), which PIT-36
// takes into its business row with the exempt income apart.
void Pit36DzialalnoscPitZ(FormularzZestawienie& z) {
  z.UstawSklada(1);
  z.lPit36[1] = true;
  z.nPit36PitB[1] = 1;
  z.lPit36PitZ[1] = true;
  z.cRok = "2025";
  DaneOsoby(z, 1,
            {"Wróbel", "Joanna", "02051990", "90050212340", "5834182946", "PIERWSZY URZĄD SKARBOWY W GDAŃSKU", "POMORSKIE",
             "Gdańsk", "Gdańsk", "Długa", "12", "", "Gdańsk", "80-827"});
  if (!z.StworzFormularze()) throw std::logic_error("the sample set was composed already");
  FormularzDane& pit36 = Pit36(z);
  pit36.T(10, "1");
  pit36.T(36, "1");
  FormularzDane* pitB = z.ZnajdzFormularz(1, std::string("PITB"), 1);
  FormularzDane* pitZ = z.ZnajdzFormularz(1, std::string("PITZ"), std::nullopt, std::string("PIT36"));
  if (!pitB || !pitZ) throw std::logic_error("the sample set holds no PIT/B or PIT/Z");
  pitB->T(7, "200000.00");  // the firm's revenue
  pitB->T(8, "100000.00");  // and its costs
  pitZ->T(14, "50000.00");  // of which covered by the exemption
  pitZ->T(15, "20000.00");
}

// A taxpayer in Kraków with a broker's annual statement: shares sold (the PIT-8C's part D), a
// small sale outside it, losses of past years, dividends abroad with tax withheld there, the
// 1.5 % request and a refund account.
void Kapitalowe(FormularzZestawienie& z) {
  z.UstawSklada(1);
  z.lPit38[1] = true;
  z.nPitZG[1] = 1;
  z.cRok = "2025";
  DaneOsoby(z, 1,
            {"Kowalczyk", "Anna", "14031982", "82031412469", "", "URZĄD SKARBOWY KRAKÓW-PODGÓRZE", "MAŁOPOLSKIE",
             "Kraków", "Kraków", "Kalwaryjska", "18", "3", "Kraków", "30-504"});
  if (!z.StworzFormularze()) throw std::logic_error("the sample set was composed already");
  FormularzDane* pit38 = z.ZnajdzFormularz(1, std::string("PIT38"));
  if (!pit38) throw std::logic_error("the sample set holds no PIT-38");
  // Shares sold through a German broker: their PIT/ZG, whose amounts PIT-38 takes in.
  FormularzDane* zg = z.ZnajdzFormularz(1, std::string("PITZG"), 1);
  if (!zg) throw std::logic_error("the sample set holds no PIT/ZG");
  zg->T(6, "Niemcy");
  zg->TSub(29, 2, "3000.00");
  zg->TSub(29, 3, "1000.00");
  pit38->T(20, "48000.00");     // the shares sold, PIT-8C part D: revenue
  pit38->T(21, "36500.00");     // and their costs
  pit38->TSub(22, 4, "2000.00");  // other revenue, the sheet's line "Inne"
  pit38->TSub(23, 4, "1200.00");  // and its costs
  pit38->T(30, "1000.00");      // losses of past years
  pit38->T(32, "19");
  pit38->T(47, "285.00");       // 19 % of 1 500 of dividends abroad
  pit38->T(48, "225.00");       // the 15 % withheld there
  pit38->T(66, "0000012345");
  pit38->T(70, "601 202 303");
  pit38->TSub(75, 1, "95 1020 1026 0000 0502 0123 4567");
}

// A taxpayer in Gdańsk who sold a flat bought three years earlier: PIT-39 with the price less
// the purchase costs, part of the income spent on her own housing (exempt), and the 1.5 %
// request.
void SprzedazMieszkania(FormularzZestawienie& z) {
  z.UstawSklada(1);
  z.lPit39[1] = true;
  z.cRok = "2025";
  DaneOsoby(z, 1,
            {"Kowalczyk", "Anna", "14031982", "82031412469", "5832103345", "PIERWSZY URZĄD SKARBOWY W GDAŃSKU",
             "POMORSKIE", "Gdańsk", "Gdańsk", "Długa", "15", "3", "Gdańsk", "80-827"});
  z.DaneOsobowe(1, DanaOsoby::Identyfikator) = "1";
  if (!z.StworzFormularze()) throw std::logic_error("the sample set was composed already");
  FormularzDane* pit39 = z.ZnajdzFormularz(1, std::string("PIT39"));
  if (!pit39) throw std::logic_error("the sample set holds no PIT-39");
  pit39->TSub(20, 2, "450000.00");  // the price of the flat
  pit39->TSub(21, 2, "320000.00");  // what it cost to buy, with the notary's fees
  pit39->T(25, "50000.00");         // the part spent on her own housing
  pit39->T(48, "0000012345");
}


// A grower near Grójec on the tax scale with two PIT/DS copies: heated greenhouses and
// mushrooms of his own on copy 1, his half of a broiler farm run with a neighbour on copy 2;
// PIT-36 takes the totals into its row of special agricultural production.
void Pit36DzialySpecjalne(FormularzZestawienie& z) {
  z.UstawSklada(1);
  z.lPit36[1] = true;
  z.nPit36PitDS[1] = 2;
  z.cRok = "2025";
  DaneOsoby(z, 1,
            {"Wróbel", "Stanisław", "12041978", "78041203450", "5260250274", "URZĄD SKARBOWY W GRÓJCU",
             "MAZOWIECKIE", "grójecki", "Grójec", "Sadowa", "7", "", "Grójec", "05-600"});
  if (!z.StworzFormularze()) throw std::logic_error("the sample set was composed already");
  Pit36(z).T(10, "1");
  FormularzDane* ds1 = z.ZnajdzFormularz(1, std::string("PITDS"), 1, std::string("PIT36"));
  FormularzDane* ds2 = z.ZnajdzFormularz(1, std::string("PITDS"), 2, std::string("PIT36"));
  if (!ds1 || !ds2) throw std::logic_error("the sample set holds no PIT/DS copies");
  const char* miejsce = "05-600 Grójec, ul. Sadowa 7";
  ds1->TSub(7, 1, miejsce);
  ds1->TSub(8, 1, "pomidory w szklarni ogrzewanej");
  ds1->TSub(9, 1, "02");
  ds1->TSub(10, 1, "1500");      // m2
  ds1->TSub(11, 1, "180000.00");
  ds1->TSub(12, 1, "110000.00");
  ds1->TSub(7, 2, miejsce);
  ds1->TSub(8, 2, "pieczarki");
  ds1->TSub(9, 2, "06");
  ds1->TSub(10, 2, "400");
  ds1->TSub(11, 2, "60000.00");
  ds1->TSub(12, 2, "45000.00");
  ds2->TSub(14, 1, "05-600 Grójec, ul. Polna 3");
  ds2->TSub(15, 1, "kurczęta rzeźne");
  ds2->TSub(16, 1, "51");
  ds2->TSub(17, 1, "20000");
  // The share and the farm's totals as the user types them: the parts follow each.
  ds2->TSub(18, 1, "50");
  ds2->TSub(19, 1, "90000.00");
  ds2->Oblicz(19, 1);
  ds2->TSub(21, 1, "70000.00");
  ds2->Oblicz(21, 1);
}
// A widowed father in Lublin, employed, who reports his minor daughter's income from renting
// out a flat she inherited on PIT/M: PIT-36 takes it and its advance in.
void Pit36DzieciPitM(FormularzZestawienie& z) {
  z.UstawSklada(1);
  z.lPit36[1] = true;
  z.lPitM[1] = true;
  z.cRok = "2025";
  DaneOsoby(z, 1,
            {"Zieliński", "Marek", "14021978", "78021407630", "", "PIERWSZY URZĄD SKARBOWY W LUBLINIE", "LUBELSKIE",
             "Lublin", "Lublin", "Narutowicza", "12", "3", "Lublin", "20-016"});
  if (!z.StworzFormularze()) throw std::logic_error("the sample set was composed already");
  FormularzDane& pit36 = Pit36(z);
  pit36.T(10, "1");
  pit36.T(77, "60000.00");  // employment revenue
  pit36.T(78, "3000.00");   // its costs
  pit36.T(81, "4000");      // the advances the employer withheld
  FormularzDane* pitM = z.ZnajdzFormularz(1, std::string("PITM"));
  if (!pitM) throw std::logic_error("the sample set holds no PIT/M");
  pitM->T(11, "6000.00");  // the daughter's rent, other sources of B.1
  pitM->T(15, "510.40");   // the advance due on it
}

// A sole trader in Gdańsk who leases out machines: the firm's revenue and costs on PIT/B, its
// fixed assets and the monthly tax base on a PIT/MIT, both attached to PIT-36.
void Pit36PitMIT(FormularzZestawienie& z) {
  z.UstawSklada(1);
  z.lPit36[1] = true;
  z.nPit36PitB[1] = 1;
  z.nPit36PitMIT[1] = 1;
  z.cRok = "2025";
  DaneOsoby(z, 1,
            {"Lewandowski", "Jacek", "02111970", "70110208719", "5842570137", "PIERWSZY URZĄD SKARBOWY W GDAŃSKU",
             "POMORSKIE", "Gdańsk", "Gdańsk", "Grunwaldzka", "101", "", "Gdańsk", "80-244"});
  if (!z.StworzFormularze()) throw std::logic_error("the sample set was composed already");
  FormularzDane& pit36 = Pit36(z);
  pit36.T(10, "1");
  FormularzDane* pitB = z.ZnajdzFormularz(1, std::string("PITB"), 1);
  if (!pitB) throw std::logic_error("the sample set holds no PIT/B");
  pitB->T(7, "180000.00");  // the leases
  pitB->T(8, "100000.00");  // and their costs
  FormularzDane* mit = z.ZnajdzFormularz(1, std::string("PITMIT"), 1, std::string("PIT36"));
  if (!mit) throw std::logic_error("the sample set holds no PIT/MIT");
  mit->TSub(9, 1, "Koparka gąsienicowa");
  mit->TSub(10, 1, "2");
  mit->TSub(9, 2, "Żuraw samojezdny");
  mit->TSub(10, 2, "1");
  mit->T(11, "1000");  // the tax base of January
  mit->T(12, "1000");  // and of February
}

// A sole trader in Poznań on the flat 19 % rate: the firm's revenue and costs on PIT/B, a
// German contract with its PIT/ZG and the tax paid there, the contributions deducted, the
// advances paid and the 1.5 % request.
void Pit36LLiniowy(FormularzZestawienie& z) {
  z.UstawSklada(1);
  z.lPit36L[1] = true;
  z.nPit36LPitB[1] = 1;
  z.nPitZG[1] = 1;
  z.cRok = "2025";
  DaneOsoby(z, 1,
            {"Zając", "Barbara", "03061979", "", "5260250274", "PIERWSZY URZĄD SKARBOWY W POZNANIU",
             "WIELKOPOLSKIE", "Poznań", "Poznań", "Półwiejska", "7", "12", "Poznań", "61-888"});
  if (!z.StworzFormularze()) throw std::logic_error("the sample set was composed already");
  FormularzDane* pit36l = z.ZnajdzFormularz(1, std::string("PIT36L"));
  FormularzDane* pitB = z.ZnajdzFormularz(1, std::string("PITB"), 1, std::string("PIT36L"));
  FormularzDane* zg = z.ZnajdzFormularz(1, std::string("PITZG"), 1);
  if (!pit36l || !pitB || !zg) throw std::logic_error("the sample set holds no PIT-36L, PIT/B or PIT/ZG");
  pitB->T(7, "180000.00");  // the firm's revenue
  pitB->T(8, "80000.00");   // and its costs
  zg->T(6, "Niemcy");
  zg->TSub(27, 2, "15000.00");  // the contract in Germany: revenue
  zg->TSub(27, 3, "5000.00");   // and costs
  zg->T(28, "1000.00");         // the tax paid there
  pit36l->T(40, "15000.00");    // social insurance
  pit36l->T(41, "9000.00");     // health insurance
  pit36l->T(32, "14000");       // the advances due
  pit36l->T(108, "7000");       // and paid: June
  pit36l->T(135, "7000");       // and December
  pit36l->T(172, "0000012345");
}

}  // namespace

const std::vector<Przyklad>& Przyklady() {
  static const std::vector<Przyklad> przyklady{
      {"pit37-jedna-osoba.pit", "Katarzyna Zielińska - PIT-37 za 2025", &JednaOsoba},
      {"pit37-malzonkowie.pit", "Piotr i Magdalena Wójcik - PIT-37 wspólny za 2025", &Malzonkowie},
      {"pit37-ulga-odsetkowa.pit", "Tomasz Lewandowski - PIT-37 z PIT/D i PIT-2K za 2025", &UlgaOdsetkowa},
      {"pit37-korekta.pit", "Katarzyna Zielińska - korekta PIT-37 z ORD-ZU za 2025", &Korekta},
      {"pit28-ryczalt.pit", "Marek Nowicki - PIT-28 z PIT-28/B za 2025", &Ryczalt},
      {"dsf1-danina.pit", "Tomasz Wiśniewski - DSF-1 za 2025", &Danina},
      {"pit36-jedna-osoba.pit", "Adam Kamiński - PIT-36 za 2025", &Pit36JednaOsoba},
      {"pit36-malzonkowie.pit", "Paweł i Ewa Dąbrowscy - PIT-36 wspólny za 2025", &Pit36Malzonkowie},
      {"pit36-dzialalnosc.pit", "Krzysztof Mazur - PIT-36 z PIT/B za 2025", &Pit36Dzialalnosc},
      {"pit36-ulga-badawcza.pit", "Tomasz Wróbel - PIT-36 z PIT/B i PIT/BR za 2025", &Pit36UlgaBadawcza},
      {"pit36-ip-box.pit", "Marek Zieliński - PIT-36 z PIT/B i PIT/IP za 2025", &Pit36IpBox},
      {"pit36-dzialalnosc-pitz.pit", "Joanna Wróbel - PIT-36 z PIT/B i PIT/Z za 2025", &Pit36DzialalnoscPitZ},
      {"pit38-akcje-dywidendy.pit", "Anna Kowalczyk - PIT-38 za 2025", &Kapitalowe},
      {"pit39-sprzedaz-mieszkania.pit", "Anna Kowalczyk - PIT-39 za 2025", &SprzedazMieszkania},
      {"pit36-dzialy-specjalne.pit", "Stanisław Wróbel - PIT-36 z PIT/DS za 2025", &Pit36DzialySpecjalne},
      {"pit36-dzieci-pitm.pit", "Marek Zieliński - PIT-36 z PIT/M za 2025", &Pit36DzieciPitM},
      {"pit36-srodki-trwale-pitmit.pit", "Jacek Lewandowski - PIT-36 z PIT/MIT za 2025", &Pit36PitMIT},
      {"pit36l-liniowy.pit", "Barbara Zając - PIT-36L z PIT/B i PIT/ZG za 2025", &Pit36LLiniowy},
  };
  return przyklady;
}

void ZarejestrujModuly() { ZarejestrujModulyProgramu(); }

void ZarejestrujModulyBezOkien() {
  ZarejestrujModuly();
  std::vector<ModulFormularza> moduly;
  for (const ModulFormularza* m : RejestrModulow::Instancja().Wszystkie())
    if (m->Uruchom) moduly.push_back(*m);
  for (ModulFormularza& m : moduly) {
    m.Uruchom = [](const std::vector<int>&) { return true; };
    RejestrModulow::Instancja().Wyrejestruj(m.kod);
    RejestrModulow::Instancja().Zarejestruj(std::move(m));
  }
  STAN().UaktualnijFormularzNaEkranie = [] {};
}

bool ZapiszPrzyklad(const Przyklad& p, const std::string& plik) {
  ZarejestrujModuly();
  // Every message raised while the sample is built is a fault of the sample: kept and told.
  auto komunikaty = std::make_shared<KomunikatyNagrywane>();
  auto poprzednie = UstawKomunikaty(komunikaty);
  bool zapisano = false;
  {
    OtoczenieSerializatora otoczenie;
    otoczenie.teraz = [] { return std::string(kChwila); };
    Serializator ser(std::move(otoczenie));
    auto z = std::make_shared<FormularzZestawienie>();
    ser.UstawZestawienie(z);
    try {
      p.wypelnij(*z);
      z->ObliczWszystko();
      ser.zmienNazwe(p.nazwa);
      ser.Dane().dataUtworzenia = kChwila;
      zapisano = ser.Zapisz(plik, true);
    } catch (const std::exception& e) {
      std::cerr << p.plik << ": " << e.what() << "\n";
    }
    ser.UstawZestawienie(nullptr);
  }
  UstawKomunikaty(poprzednie);
  for (const auto& w : komunikaty->wpisy()) std::cerr << p.plik << ": " << w.tekst << "\n";
  if (!zapisano) std::cerr << p.plik << ": not written\n";
  return zapisano && komunikaty->wpisy().empty();
}

}  // namespace qv::przyklady
