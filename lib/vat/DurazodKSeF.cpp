/*
 * Answers questions about KSeF documents from the company settings, the goods and payment tables
 * and the XML of an e-invoice. The settings and the company data come from Host(), and where
 * either is absent the answer is false or no value. The payment methods first narrow the XML to
 * its invoice element, then turn the payment code into a name, which ustalFormePlatnosci refines
 * with the payment term. Nothing is kept between calls; zmianaTypuDokumentuKseFWPolach changes
 * only the form field passed as opis.
 */
#include "lib/vat/DurazodKSeF.h"

#include "lib/basics/NIP.h"
#include "lib/basics/PoleFormularza.h"
#include "lib/basics/ZmienneHosta.h"
#include "platform/core/Tekst.h"
#include "platform/tables/ObszaryRobocze.h"
#include "platform/tables/XQL.h"
#include "platform/xml/WyborWezlow.h"

namespace vivevodo {

using qv::Wartosc;

namespace {

bool ustawione(const std::string& t) { return !qv::Pusty(t); }

std::string wartosc(const qv::XmlElement& e, std::string_view sciezka) { return qv::WartoscWezla(e, sciezka, true); }

// The first row of TOWAR for the field and value: {MAGAZYN, INDEX}.
std::optional<std::pair<std::string, std::string>> towar(const char* zapytanie, std::string_view wartosc) {
  if (!qv::XQL(zapytanie, std::string(wartosc))) return std::nullopt;
  // Both fields are copied out before XQLCLOSE, since POLE reads the row of the open query.
  std::pair<std::string, std::string> w{qv::POLE("MAGAZYN").value_or(Wartosc()).jakoTekst(),
                                        qv::POLE("INDEX").value_or(Wartosc()).jakoTekst()};
  qv::XQLCLOSE();
  return w;
}

// Turns the numeric payment code into a name. With rr false, 1 to 7 index kNazwy, so "6" takes
// element 5, "przelew"; with rr true only 1 is translated, also to "przelew". Any other code gives
// the free description if PlatnoscInna is "1", and otherwise comes back as written.
std::string formaPlatnosci(const qv::XmlElement& xml, bool rr) {
  const qv::XmlElement fa = DurazodKSeF::elementFA(xml);
  std::string forma = wartosc(fa, "/Platnosc/FormaPlatnosci");
  if (forma.empty()) return forma;
  static const char* kNazwy[] = {"gotówka", "karta", "bon", "czek", "kredyt", "przelew", "mobilna"};
  const qv::Liczba n = qv::WartoscLiczbowa(forma);
  if (rr && n == qv::Liczba(1)) {
    forma = "przelew";
  } else if (!rr && n >= qv::Liczba(1) && n <= qv::Liczba(7) && n.calkowita()) {
    forma = kNazwy[n.naInt64() - 1];
  } else if (DurazodKSeF::parsujWybor1(wartosc(fa, "/Platnosc/PlatnoscInna"))) {
    forma = wartosc(fa, "/Platnosc/OpisPlatnosci");
  }
  return forma;
}

}  // namespace

bool DurazodKSeF::wlaczony() {
  const auto& u = Host().oUstawieniaFirmy;
  return u && ustawione(u->KSEF);
}

bool DurazodKSeF::obowiazuje(const qv::Data& dzien) {
  const auto& u = Host().oUstawieniaFirmy;
  // An empty day means today. The starting day itself already counts, and settings without a date
  // mean no obligation.
  const qv::Data d = dzien.pusta() ? qv::Data::dzisiaj() : dzien;
  return u && !u->KSEF_DATA.pusta() && u->KSEF_DATA <= d;
}

std::string DurazodKSeF::opisWedlugTypu(std::string_view kod) {
  if (kod == "OFF") return "Faktura, o której mowa w art. 106nf ust 1. ustawy";
  if (kod == "BFK") return "Faktura elektroniczna lub w postaci papierowej";
  if (kod == "DI") return "Dowód inny niż faktura";
  return "";
}

// Chooses between two kinds only; "OFF" is never proposed here.
std::string DurazodKSeF::ustalKSefTyp(bool nieFaktura) { return nieFaktura ? "DI" : "BFK"; }

// Tries the EAN, then the index, then the name, each only if its setting is on and the value is
// not empty. The first hit ends the search, so an EAN match wins over a different article with the
// same name.
std::optional<std::pair<std::string, std::string>> DurazodKSeF::znajdzTowar(std::string_view ean, std::string_view indeks,
                                                                            std::string_view nazwa) {
  const auto& u = Host().oUstawieniaFirmy;
  if (!u) return std::nullopt;
  if (ustawione(u->PZNWEAN) && !ean.empty())
    if (auto t = towar("FROM TOWAR WHERE EAN13={1}", ean)) return t;
  if (ustawione(u->PZNWIND) && !indeks.empty()) {
    constexpr const char* kPoIndeksie = "FROM TOWAR WHERE INDEX={1}";
    if (auto t = towar(kPoIndeksie, indeks)) return t;
    // After the index as given come two looser forms. For "AB 12-" the queries look for "AB 12-",
    // then "AB12-" without blanks, then "AB 12" without the closing dashes; the last form keeps
    // its inner blank.
    const std::string obciety(qv::Obetnij(indeks));
    if (obciety.find(' ') != std::string::npos)
      if (auto t = towar(kPoIndeksie, qv::UsunZnak(indeks, ' '))) return t;
    if (qv::ENDSWITH(obciety, "-")) {
      std::string bez = obciety;
      while (!bez.empty() && bez.back() == '-') bez.pop_back();
      if (auto t = towar(kPoIndeksie, bez)) return t;
    }
  }
  if (ustawione(u->PZNWNAZ) && !nazwa.empty())
    if (auto t = towar("FROM TOWAR WHERE NAZWA={1}", nazwa)) return t;
  return std::nullopt;
}

bool DurazodKSeF::moznaWystawicPZ(std::string_view nip) {
  const auto& f = Host().oFirma;
  if (!f || !f->gospodarkaMagazynowa) return false;
  if (nip.empty()) return false;
  // The number is compared as a number: "PL" and the dashes go before its ten digits are taken.
  std::string n = NIP::normalizuj(nip, true).value_or("");
  // The company's own number gives false: the note is for goods from another firm. Characters
  // after the tenth take no part in the comparison.
  return !NIP::tenSam(n.substr(0, std::min<std::size_t>(10, n.size())), f->nip);
}

void DurazodKSeF::zmianaTypuDokumentuKseFWPolach(PoleFormularza* pole, PoleFormularza& opis, std::string_view kontekst) {
  const std::string teksty[] = {opisWedlugTypu("OFF"), opisWedlugTypu("BFK"), opisWedlugTypu("DI")};
  const bool edytowalne = kontekst == "K" && Host().opcje().KsiegowoscWprowadzanieDokumentowZmieniajKSeF;
  if (!pole) return;
  const std::string typ = pole->pobierzDana().jakoTekst();
  // With the kind blank, the description is emptied only if it is one of the three standard texts,
  // left from an earlier choice. A text typed by the user stays as it is.
  if (qv::Pusty(typ)) {
    const std::string t(qv::Obetnij(opis.pobierzDana().jakoTekst()));
    for (const auto& s : teksty)
      if (t == s) {
        opis.ustawDana(Wartosc(""));
        opis.enable();
        return;
      }
    return;
  }
  if (typ == "OFF" || typ == "BFK" || typ == "DI") {
    opis.ustawDana(Wartosc(opisWedlugTypu(typ)));
    opis.disable();
    return;
  }
  // Another kind has no standard text, so the description starts empty and can be edited only in
  // context "K" with the option switched on.
  opis.ustawDana(Wartosc(""));
  if (edytowalne) opis.enable();
  else opis.disable();
}

qv::XmlElement DurazodKSeF::elementFA(const qv::XmlElement& xml) {
  qv::XmlElement e = qv::WybierzWezel(xml, "/Faktura/Fa", true);
  return e.pusty() ? xml : e;
}

qv::XmlElement DurazodKSeF::elementFakturaRR(const qv::XmlElement& xml) {
  qv::XmlElement e = qv::WybierzWezel(xml, "/Faktura/FakturaRR", true);
  return e.pusty() ? xml : e;
}

std::string DurazodKSeF::ustalFormePlatnosci(const qv::XmlElement& xml) {
  std::string forma = formaPlatnosci(xml, false);
  if (forma.empty()) return forma;
  const qv::XmlElement fa = elementFA(xml);
  const std::string ile = wartosc(fa, "/Platnosc/TerminPlatnosci/TerminOpis/Ilosc");
  const std::string jednostka = wartosc(fa, "/Platnosc/TerminPlatnosci/TerminOpis/Jednostka");
  if (!ile.empty() && !jednostka.empty()) {
    // From the most to the least specific name: for "przelew", "14" and "dni" these are "przelew
    // (14 dni)", "przelew 14 dni" and "przelew 14". The first one found in FZAPLATY replaces the
    // form with the name stored there; if none is found, the plain form remains.
    for (const std::string& n :
         {forma + " (" + ile + " " + jednostka + ")", forma + " " + ile + " " + jednostka, forma + " " + ile}) {
      if (qv::XQL("FROM FZAPLATY WHERE NAZWA={1}", n)) {
        forma = qv::POLE("NAZWA").value_or(Wartosc()).jakoTekst();
        qv::XQLCLOSE();
        break;
      }
    }
  }
  return forma;
}

std::string DurazodKSeF::ustalFormePlatnosciFakturyRR(const qv::XmlElement& xml) { return formaPlatnosci(xml, true); }

// Blanks around the digit are ignored, but "true" or "01" does not count as a choice.
bool DurazodKSeF::parsujWybor1(std::string_view w) { return qv::Obetnij(w) == "1"; }

}  // namespace vivevodo
