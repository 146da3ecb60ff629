/*
 * Reads partner records through whichever table area is currently selected, so the record-based
 * functions need WSPOLNIK open and positioned beforehand. Functions that open the table themselves
 * remember the previous area and select it again when done; the look-up by identifier is the
 * exception, as on success it leaves the table open on the record found. Share changes are split
 * from text into day and share pairs, which the share calculations then apply or compare.
 * Exemption periods pass through XML text in both directions, with an empty list and an empty text
 * standing for each other.
 */
#include "lib/contractors/Wspolnik.h"

#include <algorithm>
#include <cstdio>

#include "lib/basics/IBAN.h"
#include "lib/basics/RachunekZNIP.h"
#include "lib/basics/ZmienneHosta.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/Tekst.h"
#include "platform/core/Wartosc.h"
#include "platform/tables/KontekstDanych.h"
#include "platform/tables/ObszaryRobocze.h"
#include "platform/xml/XmlDokument.h"
#include "platform/xml/XmlElement.h"

namespace vivevodo {

using qv::Data;
using qv::Liczba;
using qv::Wartosc;

namespace {

// A field that POLE gives no value for reads as an empty Wartosc, so callers need no check of
// their own.
Wartosc pole(std::string_view n) { return qv::POLE(n).value_or(Wartosc()); }
std::string tekst(std::string_view n) { return pole(n).jakoTekst(); }
std::string obetnij(std::string_view t) { return std::string(qv::Obetnij(t)); }

// The number at the start of the text (blanks around it ignored), 0 when there is none.
Liczba liczbaNaPoczatku(std::string_view t) {
  // Takes the longest leading run of sign, digits, point and digits: "12.5 abc" gives 12.5. Text
  // after the number is ignored, and a text that does not start with one falls through to 0.
  std::string_view s = qv::Obetnij(t);
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
  }
  auto n = Liczba::parsuj(s.substr(0, i));
  return n.value_or(Liczba());
}

// Empty pieces are kept, so n separators give n + 1 pieces: "15=40;" gives "15=40" and "".
// ParsujZmiany relies on this, dropping pieces by their number of parts.
std::vector<std::string> podziel(std::string_view t, char sep) {
  std::vector<std::string> w;
  std::size_t p = 0;
  for (;;) {
    std::size_t q = t.find(sep, p);
    w.emplace_back(t.substr(p, q == std::string_view::npos ? std::string_view::npos : q - p));
    if (q == std::string_view::npos) break;
    p = q + 1;
  }
  return w;
}

// The date of a day of a month; a day the month does not have is its last day (and day 0
// its first), so that a change is never lost.
Data dzienMiesiaca(int rok, int miesiac, int dzien) {
  Data pierwszy = Data::utworz(rok, miesiac, 1);
  if (pierwszy.pusta()) return {};
  Data ostatni = qv::OSTATNIDZIENMIESIACA(pierwszy);
  // The day is clamped before it becomes an offset from the 1st: day 31 in April becomes 30, so 29
  // days are added.
  return pierwszy.plusDni(std::clamp(dzien, 1, ostatni.dzien()) - 1);
}

// An empty date becomes an empty text, which czytajDate turns back into an empty date.
std::string dataIso(const Data& d) {
  if (d.pusta()) return "";
  char b[16];
  std::snprintf(b, sizeof b, "%04d-%02d-%02d", d.rok(), d.miesiac(), d.dzien());
  return b;
}

// ISO first (as written here), then day-first with "-", "." or "/" (as older texts hold).
Data czytajDate(std::string_view t) {
  std::string s = obetnij(t);
  int a = 0, b = 0, c = 0;
  char s1 = 0, s2 = 0, reszta = 0;
  // The trailing %c catches leftover text, which would raise the count to 4. The length of 10
  // demands full padding, so "2024-03-05" passes here while "15-03-24" is not taken for the year
  // 15.
  if (std::sscanf(s.c_str(), "%4d-%2d-%2d%c", &a, &b, &c, &reszta) == 3 && s.size() == 10) return Data::utworz(a, b, c);
  // Both separators must be the same: "5.3.2024" is read as 5 March 2024, "5.3-2024" gives an
  // empty date.
  if (std::sscanf(s.c_str(), "%2d%c%2d%c%4d%c", &a, &s1, &b, &s2, &c, &reszta) == 5 && s1 == s2 &&
      (s1 == '-' || s1 == '.' || s1 == '/'))
    return Data::utworz(c, b, a);
  return {};
}

// One filled name is enough to make Z_NAZWISKO, Z_IMIE and Z_PESEL all read the Z_ fields; they
// switch together, so a record never mixes the two sets.
bool zusNazwyPuste() { return qv::Pusty(tekst("Z_NAZWISKO")) && qv::Pusty(tekst("Z_IMIE")); }

// A filled PESEL wins over any document. Types 1 and 2 count only with a document number, and
// everything else falls back to "P", even when the PESEL is empty.
std::string rodzajIdentyfikatora(const std::string& zPesel, const Liczba& rdok, const std::string& dokument) {
  if (!qv::Pusty(zPesel)) return "P";
  if (rdok == Liczba(1) && !qv::Pusty(dokument)) return "1";
  if (rdok == Liczba(2) && !qv::Pusty(dokument)) return "2";
  return "P";
}

// The partner's own field wins. Otherwise the firm's flags decide in this order, and PIT5L also
// needs the value 2 in the current record; with no firm set the result is "PIT5".
std::string forma(std::string_view poleFormy) {
  std::string f = tekst(poleFormy);
  if (!qv::Pusty(f)) return f;
  const auto& firma = Host().oFirma;
  if (firma && firma->kartaPodatkowa) return "KARTA";
  if (firma && firma->ryczalt) return "RYCZALT";
  if (firma && firma->pkpir && pole("PIT5L").jakoLiczba() == Liczba(2)) return "PIT5L";
  return "PIT5";
}

// A PESEL that is not 11 characters long counts as none. The look-up applies this to both sides,
// so two malformed numbers compare equal and the NIP and name decide.
std::string peselCzesc(std::string p) { return p.size() == 11 ? p : std::string(); }

// Opens WSPOLNIK of the current firm by its bare name; the area, or 0.
int otworzWspolnikow() {
  int o = qv::OTWORZZBIOR("WSPOLNIK");
  return o > 0 ? o : 0;
}

}  // namespace

Wspolnik& Wspolnik::init() { return *this = Wspolnik{}; }

Wspolnik& Wspolnik::wczytaj() {
  imie = tekst("IMIE");
  nazwisko = tekst("NAZWISKO");
  dataUrodzenia = pole("DATAURODZE").jakoData();
  kodTytuluUbezpieczen = tekst("KOD_T_UB");
  nip = tekst("NIP");
  pesel = tekst("PESEL");
  zusPesel = tekst("Z_PESEL");
  zusTypIdentyfikatora = pole("Z_RDOK").jakoLiczba();
  zusIdentyfikator = tekst("Z_DOKUMENT");
  urzadSkarbowy = tekst("URZADSKARB");
  ulica = tekst("ULICA");
  nrDomu = tekst("NRDOMU");
  nrLokalu = tekst("NRLOKALU");
  kod = tekst("KOD");
  miejscowosc = tekst("MIEJSCOWOS");
  // A table without the relief fields keeps the defaults.
  lUlgaDlaPracujacychSeniorow = pole("ULGA_PEME").jakoLogiczna();
  lUlgaDlaRodzin4plus = pole("ULGA_R4P").jakoLogiczna();
  lUlgaNaPowrot = pole("ULGA_POW").jakoLogiczna();
  std::string mikro = qv::ISFIELDVAR("MIKRO_R") ? tekst("MIKRO_R") : std::string();
  mikroRachunek = IBAN::format(MikroRachunek::pobierz(mikro, nip));
  std::string nrs = qv::ISFIELDVAR("NRS") ? tekst("NRS") : std::string();
  // Both account look-ups take nip as well as the stored text, so nip has to be read before them.
  numerRachunkuSkladkowego = IBAN::format(NRS::pobierz(nrs, nip));
  podOkres = pole("POD_OKRES").jakoLiczba();
  return *this;
}

// Works on the values loaded into the object and, unlike Z_RDOK, does not fall back to the
// ordinary PESEL when the Z_ names are blank.
std::string Wspolnik::_ZusTypIdentyfikatora() const {
  return rodzajIdentyfikatora(zusPesel, zusTypIdentyfikatora, zusIdentyfikator);
}
std::string Wspolnik::_ZusIdentyfikator() const { return _ZusTypIdentyfikatora() == "P" ? zusPesel : zusIdentyfikator; }

std::string Wspolnik::Z_NAZWISKO() { return zusNazwyPuste() ? tekst("NAZWISKO") : tekst("Z_NAZWISKO"); }
std::string Wspolnik::Z_IMIE() { return zusNazwyPuste() ? tekst("IMIE") : tekst("Z_IMIE"); }
std::string Wspolnik::Z_PESEL() { return zusNazwyPuste() ? tekst("PESEL") : tekst("Z_PESEL"); }
std::string Wspolnik::Z_RDOK() { return rodzajIdentyfikatora(Z_PESEL(), pole("Z_RDOK").jakoLiczba(), tekst("Z_DOKUMENT")); }
std::string Wspolnik::Z_DOKUMENT() { return Z_RDOK() == "P" ? Z_PESEL() : tekst("Z_DOKUMENT"); }
std::string Wspolnik::D1FORMA() { return forma("D1FORMA"); }
std::string Wspolnik::D2FORMA() { return forma("D2FORMA"); }

IdentyfikatorWspolnika Wspolnik::IdentyfikatorWspolnikaRekordu() {
  IdentyfikatorWspolnika id;
  id.nip = obetnij(qv::UsunZnak(qv::UsunZnak(tekst("NIP"), '-'), ' '));
  id.pesel = obetnij(tekst("PESEL"));
  // The outer trim removes the joining blank when one of the names is empty. An identifier to look
  // up must be in this same form, since the comparison is exact.
  id.nazwa = qv::WielkieLitery(obetnij(obetnij(qv::BEZPOLSKICHZNAKOW(tekst("NAZWISKO"))) + " " +
                                       obetnij(qv::BEZPOLSKICHZNAKOW(tekst("IMIE")))));
  return id;
}

bool Wspolnik::otworzZbiorWspolnikaPoIdentyfikatorze(const std::string& katalog, std::optional<int> rok,
                                                      const IdentyfikatorWspolnika& id, bool jedyny) {
  int przed = qv::WYBRANYOBSZAR();
  int r = rok.value_or(qv::DaneHosta().rokKsiegowy);
  std::string nazwa = "WSPOLNIK";
  // A given folder always gets the year appended, as in folder/2023/WSPOLNIK. Without one, the
  // bare name serves the booking year and katalogRoku any other.
  if (!katalog.empty())
    nazwa = katalog + "/" + std::to_string(r) + "/WSPOLNIK";
  else if (r != qv::DaneHosta().rokKsiegowy)
    nazwa = (qv::DaneHosta().katalogRoku(r) / "WSPOLNIK").string();
  if (qv::OTWORZZBIOR(nazwa) <= 0) {
    qv::WYBIERZOBSZAR(przed);
    return false;
  }
  IdentyfikatorWspolnika szukany = id;
  szukany.pesel = peselCzesc(szukany.pesel);
  for (qv::DBGOTOP(); !qv::DBEOF(); qv::DBSKIP()) {
    IdentyfikatorWspolnika ten = IdentyfikatorWspolnikaRekordu();
    ten.pesel = peselCzesc(ten.pesel);
    if (ten == szukany) return true;
  }
  // Reached only after no record matched, so an exact match still comes first.
  if (jedyny && qv::RECCOUNT() == 1) {
    qv::DBGOTOP();
    return true;
  }
  // On failure the table is closed and the caller's area selected again, so the caller has nothing
  // to clean up.
  qv::ZAMKNIJZBIOR();
  qv::WYBIERZOBSZAR(przed);
  return false;
}

std::optional<int> Wspolnik::znajdzNumerWspolnikaPoIdentyfikatorze(const std::string& katalog, std::optional<int> rok,
                                                                   const IdentyfikatorWspolnika& id, bool jedyny) {
  int przed = qv::WYBRANYOBSZAR();
  std::optional<int> wynik;
  if (otworzZbiorWspolnikaPoIdentyfikatorze(katalog, rok, id, jedyny)) {
    // The record number has to be taken before the table is closed.
    wynik = qv::RECNO();
    qv::ZAMKNIJZBIOR();
  }
  qv::WYBIERZOBSZAR(przed);
  return wynik;
}

std::vector<ZmianaUdzialu> Wspolnik::ParsujZmiany(std::string_view zmiany, char rodzaj, int miesiac) {
  std::vector<ZmianaUdzialu> w;
  if (rodzaj != 'N' && rodzaj != 'D') return w;
  for (const std::string& kawalek : podziel(zmiany, ';')) {
    std::vector<std::string> czesci = podziel(kawalek, '=');
    // Pieces without exactly one "=" are skipped: "15" and "15=40=3" both go. A day that is not a
    // number, as in "x=40", is kept as day 0.
    if (czesci.size() != 2) continue;
    ZmianaUdzialu z;
    z.dzien = static_cast<int>(liczbaNaPoczatku(czesci[0]).naInt64());
    z.udzial = liczbaNaPoczatku(czesci[1]);
    if (rodzaj == 'D') z.data = dzienMiesiaca(qv::DaneHosta().rokKsiegowy, miesiac, z.dzien);
    w.push_back(z);
  }
  return w;
}

std::vector<std::string> Wspolnik::przeczytajZmianyZDBDoTablicy() {
  std::vector<std::string> w(12);
  // The presence of ZMIANA01 stands for all twelve fields; without it the result is still twelve
  // texts, all empty.
  if (!qv::ISFIELDVAR("ZMIANA01")) return w;
  for (int m = 1; m <= 12; ++m) {
    char n[16];
    std::snprintf(n, sizeof n, "ZMIANA%02d", m);
    // Months count from 1 and the vector from 0, so ZMIANA03 lands in w[2].
    w[m - 1] = tekst(n);
  }
  return w;
}

// With "15=40;20=60" and a start share of 50, the 10th gives 50, the 17th gives 40 and the 20th
// gives 60. An empty date gives the start share.
Liczba Wspolnik::udzialNaDzien(const Data& dzien, std::string_view zmiany, const Liczba& udzialPoczatkowy) {
  std::vector<ZmianaUdzialu> lista = ParsujZmiany(zmiany, 'N');
  // The changes apply in the order of their days: a text written out of order gives the
  // share the days say, as the book import splits amounts by it.
  std::stable_sort(lista.begin(), lista.end(), [](const ZmianaUdzialu& a, const ZmianaUdzialu& b) { return a.dzien < b.dzien; });
  Liczba udzial = udzialPoczatkowy;
  if (dzien.pusta()) return udzial;
  for (const ZmianaUdzialu& z : lista) {
    // Stopping at the first later change depends on the sort above. Days past the month's end are
    // clamped, so "31=70" already applies on 30 April; of two changes on one day, the one written
    // later wins.
    if (dzienMiesiaca(qv::DaneHosta().rokKsiegowy, dzien.miesiac(), z.dzien) > dzien) break;
    udzial = z.udzial;
  }
  return udzial;
}

// Days play no part here, and the start share competes too: 50 with "15=40;20=60" gives 60, and
// with no changes it stays 50.
Liczba Wspolnik::maksymalnyUdzial(std::string_view zmiany, const Liczba& udzialPoczatkowy) {
  Liczba m = udzialPoczatkowy;
  for (const ZmianaUdzialu& z : ParsujZmiany(zmiany, 'N')) m = qv::max(m, z.udzial);
  return m;
}

// A table that cannot be opened counts as 0 partners.
int Wspolnik::liczbaWspolnikow() {
  int przed = qv::WYBRANYOBSZAR();
  int n = 0;
  if (otworzWspolnikow()) {
    for (qv::DBGOTOP(); !qv::DBEOF(); qv::DBSKIP()) ++n;
    qv::ZAMKNIJZBIOR();
  }
  qv::WYBIERZOBSZAR(przed);
  return n;
}

bool Wspolnik::wPodatkuDochodowymUwzgledniajInwentaryzacjeKoncowaGrudnia(std::optional<bool> nowa) {
  int przed = qv::WYBRANYOBSZAR();
  bool wynik = false;
  if (otworzWspolnikow()) {
    if (wPodatkuDochodowymUwzgledniajInwentaryzacjeKoncowaGrudniaDostepne()) {
      // The field is written only under a record lock. When the lock is refused the old value
      // stays, and since the result is read back from the record, the caller sees what is really
      // stored.
      if (nowa && qv::RECLOCK()) {
        qv::ZAPISZPOLE("INWENT12", Wartosc(*nowa));
        qv::RECUNLOCK();
      }
      wynik = pole("INWENT12").jakoLogiczna();
    } else {
      // With the setting unavailable, nowa is ignored and the search stops at the first record
      // that has INWENT12 set.
      for (; !qv::DBEOF() && !wynik; qv::DBSKIP()) wynik = pole("INWENT12").jakoLogiczna();
    }
    qv::ZAMKNIJZBIOR();
  }
  qv::WYBIERZOBSZAR(przed);
  return wynik;
}

// Goes by the partner count held in the firm's data, not by counting records; without a firm the
// setting is unavailable.
bool Wspolnik::wPodatkuDochodowymUwzgledniajInwentaryzacjeKoncowaGrudniaDostepne() {
  const auto& f = Host().oFirma;
  return f && f->IloscWspolnikow == 1;
}

std::vector<OkresZwolnienia> Wspolnik::okresyZwolnieniaZXML(std::string_view xml) {
  std::vector<OkresZwolnienia> w;
  if (xml.empty()) return w;
  qv::XmlDokument d;
  if (!d.wczytajTekst(xml)) {
    // An unreadable text gives the same empty list as an empty one; only the trace tells them
    // apart.
    qv::DIAGNOSTYKA().trace("Wspolnik: nieczytelne okresy zwolnienia", d.ostatniBlad());
    return w;
  }
  for (const qv::XmlElement& e : d.elementGlowny().GetChildList()) {
    if (e.GetName() != "okresZwolnienia") continue;
    OkresZwolnienia o;
    o.powod = e.GetAtribute("powod");
    o.od = czytajDate(e.GetAtribute("od"));
    o.doDnia = czytajDate(e.GetAtribute("do"));
    // A missing kod reads as 0, matching the writer, which leaves the attribute out for 0.
    o.kod = e.maAtrybut("kod") ? static_cast<int>(liczbaNaPoczatku(e.GetAtribute("kod")).naInt64()) : 0;
    w.push_back(o);
  }
  return w;
}

std::string Wspolnik::okresyZwolnieniaDoXML(const std::vector<OkresZwolnienia>& okresy) {
  // No periods give an empty text rather than a document with an empty root, and the reader
  // accepts that as an empty list.
  if (okresy.empty()) return "";
  qv::XmlDokument d;
  qv::XmlElement korzen = d.GetRootElement().addChild(qv::XmlElement::nowy(d.GetRootElement(), "okresyZwolnienia"));
  for (const OkresZwolnienia& o : okresy) {
    qv::XmlElement e = korzen.addChild(qv::XmlElement::nowy(korzen, "okresZwolnienia"));
    e.setAtribute("powod", o.powod);
    e.setAtribute("od", dataIso(o.od));
    e.setAtribute("do", dataIso(o.doDnia));
    if (o.kod != 0) e.setAtribute("kod", std::to_string(o.kod));
  }
  return d.save();
}

// Only the exact text "L4" is kept; any other reason, an empty one included, gets the general
// wording.
std::string Wspolnik::powodOkresuZwolnieniaPelen(std::string_view powod) { return powod == "L4" ? "L4" : "Inny powód"; }

}  // namespace vivevodo
