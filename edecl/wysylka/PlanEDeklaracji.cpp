#include "edecl/wysylka/PlanEDeklaracji.h"

#include <libxml/c14n.h>
#include <libxml/tree.h>

#include <ctime>
#include <exception>

#include "edecl/EDeklaracja.h"
#include "edecl/EDeklaracjaPodmiot.h"
#include "edecl/ZapisEDeklaracji.h"
#include "edecl/wysylka/DokumentXml.h"
#include "edecl/wysylka/DziennikWysylek.h"
#include "edecl/wysylka/PotwierdzenieUPO.h"
#include "edecl/wysylka/StanWysylki.h"
#include "platform/core/Base64.h"
#include "platform/core/Data.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/Pliki.h"
#include "platform/core/Tekst.h"
#include "platform/core/Unikod.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

namespace {

const std::string CR = "\r";
const std::string CR2 = "\r\r";
const std::string CRLF = "\r\n";
const std::string CRLF2 = "\r\n\r\n";

std::string Trim(std::string_view t) { return std::string(Obetnij(t)); }

std::string BezKropki(std::string t) {
  if (!t.empty() && t.back() == '.') t.pop_back();
  return t;
}

std::string BezMyslnikow(std::string t) {
  std::erase(t, '-');
  return Trim(t);
}

std::string DataProgramu(const Data& d) { return d.tekst('.'); }

const EDeklaracjaIdentyfikatorOsobyFizycznej* OsobaFizyczna(const EDeklaracja& e) {
  auto* p = dynamic_cast<const EDeklaracjaOsobaFizyczna*>(e.oPodmiot.get());
  if (!p) return nullptr;
  return dynamic_cast<const EDeklaracjaIdentyfikatorOsobyFizycznej*>(p->oOsoba.get());
}

// The parts of a document that tell which e-declaration it is.
struct Tozsamosc {
  std::string kod, rok, identyfikator;
};

Tozsamosc TozsamoscDokumentu(const DokumentXml& d) {
  Tozsamosc t;
  t.kod = Trim(d.Wartosc("/*[local-name()='Deklaracja']/*[local-name()='Naglowek']/*[local-name()='KodFormularza']"));
  t.rok = Trim(d.Wartosc("/*[local-name()='Deklaracja']/*[local-name()='Naglowek']/*[local-name()='Rok']"));
  t.identyfikator = Trim(d.Wartosc(
      "/*[local-name()='Deklaracja']/*[local-name()='Podmiot1']//*[local-name()='NIP' or local-name()='PESEL']"));
  return t;
}

// A request that failed (1xx, a status the gateway does not use, "processed" without the
// receipt) says nothing of the document: the state, number, address and last receipt stay. A
// sending still waiting takes the answer as its last, the one before kept as one line; the
// verdict of a record past "sent" (a refusal's code and reasons) stays, the failure said after.
EDeklaracjaWysylka PoNieudanymZadaniu(const EDeklaracjaWysylka& r, int status, const std::string& opis) {
  EDeklaracjaWysylka nowy = r;
  if (r.nStatus == kWyslana) {
    nowy.nPV_Status = status;
    nowy.cPV_Opis = r.nPV_Status == 0 ? Trim(opis) : ZPoprzedniaOdpowiedzia(opis, r.nPV_Status, r.cPV_Opis);
  } else {
    nowy.cPV_Opis = ZNieudanymZadaniem(r.cPV_Opis, status, opis);
  }
  return nowy;
}

}  // namespace

namespace {

// The document without what signing adds at its end (the enveloped signature, the authorisation
// data), in canonical form; nullopt when it is no XML.
std::optional<std::string> BezPodpisu(std::string_view tekst) {
  auto d = DokumentXml::Czytaj(tekst);
  if (!d || !d->korzen()) return std::nullopt;
  for (xmlNodePtr w : d->Wybierz("/*/ds:Signature | /*/podp:DaneAutoryzujace",
                                 {{"ds", "http://www.w3.org/2000/09/xmldsig#"}, {"podp", AdresDefinicjiPodpisu()}})) {
    xmlUnlinkNode(w);
    xmlFreeNode(w);
  }
  // The blanks between the root's children, which signing writes as it likes.
  for (xmlNodePtr w = d->korzen()->children; w;) {
    xmlNodePtr nastepny = w->next;
    if (w->type == XML_TEXT_NODE && Obetnij(TekstWezla(w)).empty()) {
      xmlUnlinkNode(w);
      xmlFreeNode(w);
    }
    w = nastepny;
  }
  xmlChar* bufor = nullptr;
  const int n = xmlC14NDocDumpMemory(d->doc(), nullptr, XML_C14N_1_0, nullptr, 0, &bufor);
  if (n < 0 || !bufor) return std::nullopt;
  std::string w(reinterpret_cast<const char*>(bufor), static_cast<std::size_t>(n));
  xmlFree(bufor);
  return w;
}

// Whether `dokument` is the document the record holds as signed, the signature aside; nothing
// where either cannot be read.
std::optional<bool> TenSamCoPodpisany(const EDeklaracjaWysylka& r, std::string_view dokument) {
  const auto podpisany = DekodujBase64(Trim(r.cDokumentPodpisany));
  const auto a = podpisany ? BezPodpisu(*podpisany) : std::nullopt;
  const auto b = BezPodpisu(dokument);
  if (!a || !b) return std::nullopt;
  return *a == *b;
}

// The set's reading tells a record's own sending record from another sending's by it.
[[maybe_unused]] const bool kPorownaniePodpisanego =
    (ZapisEDeklaracji::UstawPorownaniePodpisanego(&TenSamCoPodpisany), true);

}  // namespace

std::string DokumentInnyNizZestaw(const EDeklaracja& e) {
  if (!e.oWysylka || e.oWysylka->nStatus < kWyslana || e.oWysylka->nStatus == kWyslanaZewnetrznie) return {};
  bool inny = e.lWykrytoZmiane;
  // The document this program signed is the return's document with the signature added at its
  // end; an imported signed file may be written otherwise, and is judged by the forms' change.
  const int rodzaj = e.oWysylka->nRodzajPodpisu;
  if (!inny && (rodzaj == kPodpisKwalifikowany || rodzaj == kPodpisDanymi) && !Trim(e.oWysylka->cDokumentPodpisany).empty()) {
    inny = TenSamCoPodpisany(*e.oWysylka, e.TekstXML()) == false;
  }
  if (!inny) return {};
  // Only a receipt confirms a document; a sending that has none yet (or a record that claims
  // one it does not hold) is said as a document sent.
  if (e.oWysylka->nStatus == kWyslana || Trim(e.oWysylka->cUPO).empty())
    return "Dokument wysłano w postaci, w jakiej go podpisano, i nie ma jeszcze potwierdzenia jego odbioru (UPO); różni "
           "się on od e-deklaracji, jaką zestaw tworzy teraz z formularzy.";
  return "Potwierdzenie dotyczy dokumentu w postaci, w jakiej go podpisano i wysłano; różni się on od e-deklaracji, "
         "jaką zestaw tworzy teraz z formularzy.";
}

bool DokumentPrzyjetyWedlugUPO(const EDeklaracjaWysylka& r, std::string_view dokument,
                               const std::function<WidokRekorduUPO()>& werdykt) {
  if (r.nStatus != kPotwierdzona || Trim(r.cDokumentPodpisany).empty()) return false;
  // The receipt is judged against the digest of the bytes held (SkrotWyslanego), so a receipt
  // that confirms them confirms these bytes, and no other.
  const WidokRekorduUPO rekord = werdykt();
  if (rekord.stan != kPotwierdzona || !rekord.widok || rekord.widok->ocena.nStan != kPotwierdzona ||
      rekord.widok->ocena.nPodpis != 2)
    return false;
  return TenSamCoPodpisany(r, dokument) == true;
}

PlanEDeklaracji::PlanEDeklaracji(std::shared_ptr<ZestawienieEDeklaracji> zestawienie, UstawieniaPlanu ustawienia)
    : z_(std::move(zestawienie)), u_(std::move(ustawienia)) {}

bool PlanEDeklaracji::WybierzBiezacaEDeklaracje() {
  wybrana_.reset();
  if (!z_ || !wiersz_) return false;
  auto lista = z_->aEDeklaracje();
  if (*wiersz_ >= lista.size()) return false;
  wybrana_ = lista[*wiersz_];
  return wybrana_ != nullptr && wybrana_->oWysylka != nullptr;
}

std::string PlanEDeklaracji::Nazwa() const { return wybrana_ ? Trim(wybrana_->PobierzNazweDoWyswietlenia()) : ""; }

void PlanEDeklaracji::ZapiszPrzybycie(const EDeklaracjaWysylka& nowy) {
  std::string uwaga;
  const bool zapisano = ZapiszPrzybycieUPO(nowy.cUPO, nowy.oOcenaUPO, &uwaga);
  if (uwaga.empty()) return;
  DIAGNOSTYKA().trace("Zapis czynności programu", uwaga);
  // Without it a later change of the issuer file, or the set opened elsewhere, cannot rely on
  // this verdict: the user hears so now.
  POWIADOMIENIE(zapisano ? "Ocenę otrzymanego UPO zapisano w zapisie czynności programu, ale: " + uwaga + "."
                         : "Oceny otrzymanego UPO nie zapisano w zapisie czynności programu: " + uwaga + "." + CR2 +
                               "UPO jest zapisane w zestawieniu, ale po zmianie pliku zaufanych wystawców UPO będzie "
                               "oceniane tylko na nowo.");
}
EDeklaracjaWysylka& PlanEDeklaracji::Rekord() { return *wybrana_->oWysylka; }

void PlanEDeklaracji::Odswiez() {
  // The list is rebuilt by the window from the set when it gets the focus back; here only
  // the current e-declaration is taken anew, as the rebuild may have replaced it.
  WybierzBiezacaEDeklaracje();
}

std::unique_ptr<Portalis> PlanEDeklaracji::Klient() {
  if (u_.nowyKlient) return u_.nowyKlient(u_.bramka);
  return std::make_unique<Portalis>(u_.bramka);
}

void PlanEDeklaracji::Czekaj(const std::string& tekst, const std::function<void()>& praca, std::atomic<bool>* przerwij) {
  if (u_.czekaj)
    u_.czekaj(tekst, praca, przerwij);
  else
    praca();
}

namespace {

// The state as the sending window names it (its field "Status"), before what it adds of the
// receipt.
std::string StanWOknie(int s) {
  switch (s) {
    case kWyslana: return "Wysłana";
    case kBladPrzetwarzania: return "Błąd w przetwarzaniu";
    case kPotwierdzona: return "Potwierdzona";
    case kWyslanaZewnetrznie: return "Wysłana zewnętrznie";
    default: return "Nie wysłana";
  }
}

}  // namespace

// ---- the window's operations ----------------------------------------------------------------

namespace {

// Why a filed return's e-declaration is not built anew, and the way its change goes.
std::string WyslanaZostaje(const std::string& nazwy, bool jedna) {
  return (jedna ? "E-deklaracja " + nazwy + " została wysłana i nie zostanie utworzona ponownie: jej zapis "
                : "E-deklaracje " + nazwy + " zostały wysłane i nie zostaną utworzone ponownie: ich zapisy ") +
         "(podpisany dokument, numer referencyjny, adres bramki i UPO) pozostaj" + (jedna ? "e" : "ą") +
         " w zestawieniu bez zmian." + CR2 +
         ZmianaWyslanegoZeznania() + " Jeśli e-deklaracji nie wysłano, najpierw zmień jej stan wysłania.";
}

}  // namespace

void PlanEDeklaracji::stworzEDeklaracje() {
  if (!WybierzBiezacaEDeklaracje() || !z_) return;
  const std::string id = wybrana_->cNazwaID;
  z_->ObliczWszystko();
  const bool wyslana = Rekord().Wyslana();
  if (!z_->MaFormularzEDeklaracji(id)) {
    // Dropping a filed return's record takes with it what the office's answer left; the question
    // names it.
    const std::string pytanie =
        wyslana ? "Nie znaleziono formularza w zestawieniu, którego dotyczy wysłana e-deklaracja " + Nazwa() + " (" + id +
                      "). Jej usunięcie usunie z zestawienia:" + UtraconeZWyslanej(Rekord(), true) + CR2 +
                      "Bez wykonania kopii zestawienia zmiana ta jest nieodwracalna." + CR2 + "Czy chcesz usunąć e-deklarację?"
                : "Nie znaleziono formularza w zestawieniu, którego dotyczy ta e-deklaracja " + id +
                      ". Czy chcesz usunąć e-deklarację?";
    if (PYTANIE(pytanie)) z_->UsunEDeklaracje(id);
    Odswiez();
    return;
  }
  if (wyslana) {
    POWIADOMIENIE(WyslanaZostaje(Nazwa(), true));
    Odswiez();
    return;
  }
  if (!PYTANIE("Chcesz stworzyć wybraną e-deklarację ponownie. Może to spowodować utratę zawartych w niej danych oraz "
               "informacji o tym, czy została wysłana. Czy chcesz kontynuować?")) {
    Odswiez();
    return;
  }
  z_->StworzEDeklaracje(id);
  Odswiez();
  if (wybrana_) wybrana_->SprawdzSchemat(TrybSprawdzenia::PoUtworzeniu);
  z_->zapiszZQ("050", "Stworzono wszystkie e-deklarację");
}

namespace {

// The records the set keeps as stored, named with what building all e-declarations anew would
// replace; "" when there are none.
std::string ZastapioneZapisy(ZestawienieEDeklaracji& z) {
  const std::vector<std::string> zachowane = z.ZapisyZachowane();
  if (zachowane.empty()) return {};
  std::string t = "Zestawienie zawiera zapis" + std::string(zachowane.size() == 1 ? "" : "y") +
                  " e-deklaracji, którego program nie odczytał i który zachował bez zmian:";
  for (const std::string& z : zachowane) t += CR + "- " + Trim(z);
  return t + CR2 +
         "Taki zapis może zawierać podpisany dokument, numer referencyjny, adres bramki i UPO wysłanej e-deklaracji. "
         "Utworzenie e-deklaracji na podstawie bieżących formularzy zastąpi go nowym zapisem bez nich, a zapisanie "
         "zestawienia usunie go z pliku.";
}

}  // namespace

bool PlanEDeklaracji::PrzygotujOtwarcie(int* zmiana) {
  if (zmiana) *zmiana = 0;
  if (!z_) return false;
  if (z_->aEDeklaracje().empty()) {
    // A record kept as stored is never replaced without the user's word naming what goes.
    if (const std::string zastapione = ZastapioneZapisy(*z_);
        !zastapione.empty() && !PYTANIE(zastapione + CR2 + "Czy chcesz mimo to utworzyć e-deklaracje na podstawie bieżących "
                                                          "formularzy i zastąpić ten zapis?"))
      return false;
    z_->ObliczWszystko();
    z_->StworzEDeklaracjeWszystkie();
    // Only records of returns filed, kept as stored: nothing was built.
    if (z_->aEDeklaracje().empty()) return false;
    POWIADOMIENIE("Stworzono e-deklaracje na podstawie bieżących formularzy. Aby stworzyć je ponownie, wybierz opcję "
                  "„Stwórz”.");
    return true;
  }
  z_->ObliczWszystko();
  const int kod = z_->SprawdzZmianyWEDeklaracjachIDodajBrakujace();
  if (zmiana) *zmiana = kod;
  // A filed return whose forms now give another document: said with the way it changes, never
  // as a change to build anew.
  std::string zmienioneWyslane;
  for (const auto& e : z_->aEDeklaracje())
    if (e && e->lWykrytoZmiane && e->oWysylka && e->oWysylka->Wyslana())
      zmienioneWyslane += (zmienioneWyslane.empty() ? "" : ", ") + Trim(e->PobierzNazweDoWyswietlenia());
  if (!zmienioneWyslane.empty())
    POWIADOMIENIE("Formularze różnią się od wysłanej e-deklaracji " + zmienioneWyslane + "." + CR2 +
                  "Wysłanej e-deklaracji nie tworzy się ponownie: zmiany wysłanego zeznania składa się korektą (przycisk "
                  "\u201eKorekta\u201d w oknie programu).");
  if (kod != 0) {
    std::string t = kod == 2   ? "Wykryto nowy formularz/e, którego nie ma w zestawieniu e-deklaracji (został dodany)."
                    : kod == 3 ? "Wykryto nowy formularz/e, którego nie ma w zestawieniu e-deklaracji (został dodany) oraz "
                                 "wykryto zmianę w formularzach, której nie ma w istniejących e-deklaracjach."
                               : "Wykryto zmianę w formularzach, której nie ma w istniejących e-deklaracjach.";
    t += CRLF2;
    if (z_->aEDeklaracje().size() == 1)
      t += "Jeśli chcesz utworzyć e-deklaracje ponownie, wybierz opcję \"Stwórz\".";
    else
      t += "Jeśli chcesz utworzyć ponownie wszystkie e-deklaracje, wybierz opcję \"Stwórz\\Wszystkie\"." + CRLF +
           "Jeśli chcesz utworzyć ponownie tylko zmienioną e-deklarację, wybierz ją, a następnie opcję \"Stwórz\\Wybraną\".";
    POWIADOMIENIE(t);
  }
  return false;
}

void PlanEDeklaracji::pokazUwagiJezeliSa() {
  if (!z_) return;
  for (const auto& e : z_->aEDeklaracje())
    if (e && !e->aUwagi.empty()) {
      e->Uwagi();
      return;
    }
}

void PlanEDeklaracji::StworzEDeklaracjeWszystkie() {
  if (!z_) return;
  z_->ObliczWszystko();
  const std::string zastapione = ZastapioneZapisy(*z_);
  // The filed ones stay as they are: the question says so, and where nothing else would be
  // built anew, the notice alone.
  std::string wyslane;
  std::size_t ileWyslanych = 0, innych = 0;
  for (const auto& e : z_->aEDeklaracje())
    if (e && e->oWysylka && e->oWysylka->Wyslana()) {
      wyslane += (wyslane.empty() ? "" : ", ") + Trim(e->PobierzNazweDoWyswietlenia());
      ++ileWyslanych;
    } else {
      ++innych;
    }
  if (ileWyslanych > 0 && innych == 0 && zastapione.empty()) {
    POWIADOMIENIE(WyslanaZostaje(wyslane, ileWyslanych == 1));
    Odswiez();
    return;
  }
  const std::string zostaja =
      ileWyslanych == 0 ? std::string()
                        : CR2 + (ileWyslanych == 1 ? "Wysłana e-deklaracja " + wyslane + " pozostanie bez zmian."
                                                   : "Wysłane e-deklaracje " + wyslane + " pozostaną bez zmian.") +
                              " " + ZmianaWyslanegoZeznania();
  if ((innych > 0 || !zastapione.empty()) &&
      !PYTANIE((ileWyslanych == 0 ? std::string("Chcesz stworzyć wszystkie e-deklaracje ponownie. Może to spowodować "
                                                "utratę zawartych w nich danych oraz informacji o tym, czy zostały wysłane.")
                                  : std::string("Chcesz stworzyć ponownie e-deklaracje, których nie wysłano. Może to "
                                                "spowodować utratę zawartych w nich danych i podpisów.")) +
               zostaja + (zastapione.empty() ? std::string() : CR2 + zastapione + CR2) + (zastapione.empty() ? " " : "") +
               "Czy chcesz kontynuować?")) {
    Odswiez();
    return;
  }
  z_->StworzEDeklaracjeWszystkie();
  Odswiez();
  if (wybrana_) wybrana_->SprawdzSchemat(TrybSprawdzenia::PoUtworzeniu);
  z_->zapiszZQ("050", "Stworzono wszystkie e-deklaracje");
}

bool PlanEDeklaracji::CzyMoznaWyslac() {
  if (!WybierzBiezacaEDeklaracje()) {
    if (DIAGNOSTYKA().wlaczona()) DIAGNOSTYKA().trace("CzyMoznaWyslac bez bieżącej e-deklaracji");
    return false;
  }
  // Asked before signing: a document already signed was checked then, and its sending does
  // not ask again.
  const bool przedPodpisem = Rekord().nStatus < kPodpisana;
  z_->ObliczWszystko();
  z_->SprawdzZmianyWEDeklaracjachIDodajBrakujace();
  bool odnowiona = false;
  if (wybrana_->lWykrytoZmiane) {
    if (!PYTANIE("Wykryto zmianę w bieżącej e-deklaracji." + CRLF2 + "Przed wysłaniem należy zaktualizować e-deklarację." +
                 CRLF2 + "Czy chcesz to zrobić teraz?"))
      return false;
    stworzEDeklaracje();  // which checks the renewed document and says what is wrong
    odnowiona = true;
  }
  // The user hears before signing of a document that is not valid or that nothing checked
  // (checking switched off, the form's schema not installed); signing stays the user's choice,
  // and without a schema the user may stop here.
  if (wybrana_ && przedPodpisem && (!odnowiona || !wybrana_->MaSchemat()) &&
      wybrana_->SprawdzSchemat(TrybSprawdzenia::PrzedPodpisem) == WynikSchematu::Przerwana)
    return false;
  return true;
}

std::string PlanEDeklaracji::PodpisPrzyciskuWielofunkcyjnego() {
  if (!WybierzBiezacaEDeklaracje()) return "Podpisz i wyślij";
  const int s = Rekord().nStatus;
  if (s <= 0) return "Podpisz i wyślij";
  if (s == 1) return "Wyślij";
  if (s == 2) return "Potwierdź";
  return "Stan wysyłki";
}

// ---- signing --------------------------------------------------------------------------------

void PlanEDeklaracji::podpiszPodpisem(const std::string& cTryb) {
  if (!WybierzBiezacaEDeklaracje() || wybrana_->Zablokowana("podpisać")) return;
  const std::string nazwa = Nazwa();
  auto& r = Rekord();
  if (r.nStatus != kNiePodpisana && r.nStatus != kPodpisana) {
    NIEPOWODZENIE("Nie można podpisać wysłanej e-deklaracji " + nazwa + ".");
    Odswiez();
    return;
  }
  if (r.nStatus == kPodpisana && !PYTANIE("Czy na pewno chcesz ponownie podpisać e-deklarację " + nazwa + "?")) return;
  if (!podpisacMimoZnakowZastepczych()) return;
  try {
    std::string podpisany, blad;
    if (cTryb == "qualified") {
      // A certificate refused (outside its validity, or not the one the user wants) takes the
      // user back to the certificate dialog to choose another; cancelling it ends the signing.
      for (bool wybrany = false; !wybrany;) {
        std::optional<KluczPodpisu> klucz;
        OchronaSekretu ochrona(klucz);
        klucz = u_.wybierzKlucz ? u_.wybierzKlucz() : std::nullopt;
        if (!klucz) {
          Odswiez();
          return;
        }
        // A file that is not there (a path typed wrong) or cannot be read is said with its
        // cause, and the dialog comes back to correct it: nothing was tried on it yet.
        if (const auto bladPliku = BladPlikuKlucza(*klucz)) {
          NIEPOWODZENIE("Nie można podpisać e-deklaracji " + nazwa + "." + CR2 + *bladPliku);
          continue;
        }
        // The user sees whose certificate signs before it does: any file or card may hold any
        // certificate. One outside its validity never signs; one without the statement of a
        // qualified certificate may, after a warning. A key that cannot be opened (a wrong PIN)
        // is said below and not tried a second time.
        std::optional<OpisCertyfikatuPodpisu> cert = CertyfikatPodpisu(*klucz, &blad);
        if (cert && cert->niewazny) {
          NIEPOWODZENIE("Nie można podpisać e-deklaracji " + nazwa + " tym certyfikatem: certyfikat jest nieważny." + CR2 +
                        "Właściciel: " + cert->podmiot + CR + "Wystawca: " + cert->wystawca + CR + "Ważny od " +
                        cert->waznyOd + " do " + cert->waznyDo);
          continue;
        }
        if (cert) {
          std::string t = "Podpis kwalifikowany certyfikatem:" + CR2 + "Właściciel: " + cert->podmiot + CR +
                          "Wystawca: " + cert->wystawca + CR + "Ważny od " + cert->waznyOd + " do " + cert->waznyDo;
          if (!cert->kwalifikowany)
            t += CR2 + "Uwaga: certyfikat nie zawiera deklaracji certyfikatu kwalifikowanego (rozszerzenie QCStatements). "
                       "System e-Deklaracji może nie przyjąć dokumentu podpisanego takim certyfikatem.";
          if (!PYTANIE(t + CR2 + "Czy podpisać e-deklarację " + nazwa + " tym certyfikatem?")) continue;
          if (auto s = PodpiszXades(wybrana_->TekstXML(), *klucz, &blad)) podpisany = *s;
        }
        wybrany = true;
      }
      if (podpisany.empty()) DIAGNOSTYKA().trace("Podpis kwalifikowany", blad);
    }
    // The trusted profile is not reachable from this program: the "external" mode signs
    // nothing and says so. The cause (a wrong PIN or password, a key not found) is told as
    // well: a card locks its PIN after a few wrong tries, so the user must know which it was.
    if (podpisany.empty()) {
      NIEPOWODZENIE("Nie udało się podpisać e-deklaracji " + nazwa + "." + CR2 + "Błąd w czasie podpisywania." +
                    (blad.empty() ? std::string() : CR2 + blad));
    } else {
      EDeklaracjaWysylka nowy = r;
      nowy.cDokumentPodpisany = KodujBase64(podpisany);
      nowy.cSkrotDokumentu = SkrotMD5(podpisany);
      nowy.nRodzajPodpisu = cTryb == "qualified" ? kPodpisKwalifikowany : kImportPodpisu;
      nowy.nStatus = kPodpisana;
      nowy.dDataPodpisu = Data::dzisiaj();
      nowy.cCzasPodpisu = CzasTeraz();
      r = nowy;
      POWIADOMIENIE("Podpisano e-deklarację " + nazwa + ".");
    }
  } catch (const std::exception& e) {
    DIAGNOSTYKA().trace("Podpis kwalifikowany", e.what());
    NIEPOWODZENIE("Nie udało się podpisać e-deklaracji " + nazwa + "." + CR2 +
                  "Spróbuj ponownie uruchomić program i ponownie podpisać e-deklarację." + CR2 +
                  "Sprawdź czy masz zainstalowane biblioteki xmlsec1 i OpenSSL i/lub skontaktuj się z nami.");
  }
  Odswiez();
}

void PlanEDeklaracji::PorazkaPodpisywania() {
  if (!WybierzBiezacaEDeklaracje()) return;
  NIEPOWODZENIE("Nie udało się podpisać E-Deklaracji " + Nazwa() + "." + CR2 + "Błąd w czasie podpisywania.");
}

bool PlanEDeklaracji::MoznaOtworzycPodpisDanymi() {
  if (!WybierzBiezacaEDeklaracje()) return false;
  const int s = Rekord().nStatus;
  if (s != 0 && s != 1) {
    NIEPOWODZENIE("Nie można podpisać wysłanej e-deklaracji " + Nazwa() + ".");
    return false;
  }
  if (s == 1 && !PYTANIE("Czy na pewno chcesz ponownie podpisać e-deklarację " + Nazwa() + "?")) return false;
  return podpisacMimoZnakowZastepczych();
}

bool PlanEDeklaracji::podpisacMimoZnakowZastepczych() {
  // A correction made by "Korekta" whose purpose still says original would be filed as a new
  // return, not as the correction it is. Where the program's record that would tell cannot be read,
  // the same question says so and why: it may be such a correction.
  const bool korekta = z_->ZKorekty();
  const std::string nieustalona = korekta ? std::string() : z_->KorektaNieustalona();
  if (korekta || !nieustalona.empty()) {
    const auto d = DokumentXml::Czytaj(wybrana_->TekstXML());
    const std::string cel =
        d ? Trim(d->Wartosc("/*[local-name()='Deklaracja']/*[local-name()='Naglowek']/*[local-name()='CelZlozenia']"))
          : std::string();
    const std::string skutek =
        " ma jako cel złożenia \u201ezłożenie zeznania\u201d (CelZlozenia 1), nie \u201ekorekta zeznania\u201d (2): "
        "zostałaby podpisana i wysłana jako nowe zeznanie, nie jako korekta.";
    const std::string powod =
        korekta ? "Zestaw utworzono poleceniem \u201eKorekta\u201d, a e-deklaracja " + Nazwa() + skutek
                : "Program nie może sprawdzić, czy zestaw utworzono poleceniem \u201eKorekta\u201d: zapisu czynności "
                  "programu nie użyto, bo " + nieustalona + ". Jeśli tak, e-deklaracja " + Nazwa() + skutek;
    if (cel == "1" &&
        !PYTANIE(powod + CR2 +
                 "Zaznacz w formularzu cel złożenia \u201ekorekta zeznania\u201d i utwórz e-deklarację ponownie." + CR2 +
                 "Czy mimo to chcesz ją podpisać jako zeznanie?"))
      return false;
  }
  // A value longer than the office takes would be signed, and refused there.
  std::string zaDlugie;
  for (const EDeklaracja::PoleZaDlugie& p : wybrana_->PolaZaDlugie())
    zaDlugie += (zaDlugie.empty() ? "" : ", ") + p.pole + " (" + std::to_string(p.znakow) + " znaków, najwyżej " +
                std::to_string(p.najwyzej) + ")";
  if (!zaDlugie.empty() &&
      !PYTANIE("E-deklaracja " + Nazwa() + " ma w polach " + zaDlugie +
               " więcej znaków, niż przyjmuje urząd skarbowy, i zostałaby przez niego odrzucona." + CR2 +
               "Skróć je w danych osobowych i utwórz e-deklarację ponownie." + CR2 + "Czy mimo to chcesz ją podpisać?"))
    return false;
  // What the set's figures leave out of the document (the children's months the relief does
  // not count) is said before the signature makes it final.
  for (const std::string& uwaga : z_->UwagiPrzedPodpisem(wybrana_->cNazwaID))
    if (!PYTANIE("E-deklaracja " + Nazwa() + ": " + uwaga + CR2 + "Czy mimo to chcesz ją podpisać?")) return false;
  // Characters nobody sees in the form or on paper would be signed unseen as well.
  std::string niewidoczne;
  for (const auto& [pole, znaki] : wybrana_->PolaZeZnakamiNiewidocznymi())
    niewidoczne += (niewidoczne.empty() ? "" : ", ") + pole + " (" + KodyZnakow(znaki) + ")";
  if (!niewidoczne.empty() &&
      !PYTANIE("E-deklaracja " + Nazwa() + " ma w polach " + niewidoczne +
               " znaki niewidoczne w formularzu i na wydruku, i z nimi zostałaby podpisana i wysłana." + CR2 +
               "Usuń je w formularzu i utwórz e-deklarację ponownie." + CR2 + "Czy mimo to chcesz ją podpisać?"))
    return false;
  const std::vector<std::string> pola = wybrana_->PolaZeZnakiemZastepczym();
  if (pola.empty()) return true;
  std::string lista;
  for (const std::string& p : pola) lista += (lista.empty() ? "" : ", ") + p;
  return PYTANIE("E-deklaracja " + Nazwa() + " ma w polach " + lista +
                 " znak \u201e\uFFFD\u201d w miejscu znaku, którego nie dało się odczytać z pliku zestawu, i z nim "
                 "zostałaby podpisana i wysłana." + CR2 +
                 "Popraw te pola w formularzu i utwórz e-deklarację ponownie." + CR2 + "Czy mimo to chcesz ją podpisać?");
}

DaneAutoryzujace PlanEDeklaracji::DanePoczatkowe() {
  DaneAutoryzujace d;
  if (!WybierzBiezacaEDeklaracje()) return d;
  if (const auto* o = OsobaFizyczna(*wybrana_)) {
    // A person identified by the PESEL has it in the identifier position of the form, which
    // the model keeps as cNIP: it belongs in the PESEL field, and the NIP field stays empty.
    if (o->nWyborNIPPESEL && *o->nWyborNIPPESEL != 0) {
      d.cPESEL = Trim(o->cPESEL).empty() ? Trim(o->cNIP) : o->cPESEL;
    } else {
      d.cNIP = o->cNIP;
      if (d.cNIP.size() == 10)
        d.cNIP = d.cNIP.substr(0, 3) + "-" + d.cNIP.substr(3, 3) + "-" + d.cNIP.substr(6, 2) + "-" + d.cNIP.substr(8);
      d.cPESEL = o->cPESEL;
    }
    d.cDataUrodzenia = o->cDataUrodzenia;
    d.cImiePierwsze = o->cImiePierwsze;
    d.cNazwisko = o->cNazwisko;
  }
  return d;
}

bool PlanEDeklaracji::PodpiszDanymi(const DaneAutoryzujace& dane, const std::function<void()>& bZrob) {
  if (!WybierzBiezacaEDeklaracje() || wybrana_->Zablokowana("podpisać")) return false;
  const std::string nazwa = Nazwa();
  // The gateway checks the amount against the return of two years before: a guessed 0 would
  // only have the document refused.
  if (!dane.nKwota) {
    NIEPOWODZENIE("Wpisz kwotę przychodu wykazaną w zeznaniu za rok " + std::to_string(Data::dzisiaj().rok() - 2) +
                  "." + CR2 + "Bez niej nie można podpisać e-deklaracji " + nazwa + " danymi autoryzującymi.");
    return false;
  }
  const std::string tekst = wybrana_->TekstXML();
  const auto* o = OsobaFizyczna(*wybrana_);
  const std::string ogon = CR2 + "Poproszę poprawić dane w danych do podpisu lub w formularzu i ponownie utworzyć E-Deklarację." +
                           CR2 + "E-Deklaracja może nie być prawidłowo przetworzona." + CR2 +
                           "Czy chcesz mimo tego ostrzeżenia kontynuować?";
  const std::string nip = BezMyslnikow(dane.cNIP);
  if (!o) {
    if (!PYTANIE("Nie jest możliwe porównanie danych do osoby wprowadzonej do formularza." + CR2 +
                 "E-Deklaracja może nie być prawidłowo przetworzona." + CR2 +
                 "Czy chcesz mimo tego ostrzeżenia kontynuować?"))
      return false;
  } else {
    if (!Trim(o->cNIP).empty() && !nip.empty() && BezMyslnikow(o->cNIP) != nip &&
        !PYTANIE("NIP użyty do podpisu nie jest taki sam, jak wprowadzony do formularza." + ogon))
      return false;
    if (!Trim(o->cPESEL).empty() && !Trim(dane.cPESEL).empty() && Trim(o->cPESEL) != Trim(dane.cPESEL) &&
        !PYTANIE("PESEL użyty do podpisu nie jest taki sam, jak wprowadzony do formularza." + ogon))
      return false;
    const std::string dataFormularza = EDeklaracja::PrzygotujDate(EDeklaracja::PrzygotujDate(o->cDataUrodzenia));
    if (Trim(dane.cDataUrodzenia) != dataFormularza &&
        !PYTANIE("Data urodzenia użyta do podpisu nie jest taka sama, jak wprowadzona do formularza." + ogon))
      return false;
    if (Trim(dane.cImiePierwsze) != Trim(o->cImiePierwsze) &&
        !PYTANIE("Imię użyte do podpisu nie jest takie samo, jak wprowadzone do formularza." + ogon))
      return false;
    if (Trim(dane.cNazwisko) != Trim(o->cNazwisko) &&
        !PYTANIE("Nazwisko użyte do podpisu nie jest takie samo, jak wprowadzone do formularza." + ogon))
      return false;
  }
  DaneAutoryzujace d = dane;
  d.cNIP = nip;
  d.lNIP = !nip.empty();
  if (o && o->nWyborNIPPESEL) d.lNIP = *o->nWyborNIPPESEL == 0;
  auto podpisany = DodajDaneAutoryzujace(tekst, d);
  if (!podpisany) {
    PorazkaPodpisywania();
    return false;
  }
  auto& r = Rekord();
  EDeklaracjaWysylka nowy = r;
  nowy.cDokumentPodpisany = KodujBase64(*podpisany);
  nowy.cSkrotDokumentu = SkrotMD5(*podpisany);
  nowy.nRodzajPodpisu = kPodpisDanymi;
  nowy.nStatus = kPodpisana;
  nowy.dDataPodpisu = Data::dzisiaj();
  nowy.cCzasPodpisu = CzasTeraz();
  r = nowy;
  POWIADOMIENIE("Podpisano e-deklarację " + nazwa + ".");
  if (bZrob) bZrob();
  return true;
}

bool PlanEDeklaracji::ZaproponujWysylke() {
  if (!WybierzBiezacaEDeklaracje()) return false;
  return Rekord().nStatus == kPodpisana && PYTANIE("Czy chcesz przejść do okna wysyłania?");
}

WynikZapisuPliku PlanEDeklaracji::zapiszPodpisana(std::filesystem::path plik) {
  if (!WybierzBiezacaEDeklaracje() || wybrana_->Zablokowana("zapisać")) return WynikZapisuPliku::Odmowa;
  const std::string nazwa = Nazwa();
  auto& r = Rekord();
  if (r.nStatus < 1) {
    NIEPOWODZENIE("E-deklaracja " + nazwa + " nie jest jeszcze podpisana.");
    return WynikZapisuPliku::Odmowa;
  }
  std::string nazwaPliku = plik.string();
  if (nazwaPliku.ends_with(".pit")) {
    plik.replace_extension(".xml");
    NIEPOWODZENIE(
        "Próbujesz nadpisać plik z zestawieniem rocznym. Jeśli chcesz zapisać zestawienie, zamknij okno e-deklaracji i "
        "skorzystaj z przycisku Zapisz z górnego paska." + CR2 + "E-deklaracja zostanie zapisana do pliku " + plik.string());
  }
  std::error_code blad;
  if (std::filesystem::exists(plik, blad) && !PYTANIE("Taki plik już istnieje, nadpisać?"))
    return WynikZapisuPliku::WybierzPonownie;
  std::string tresc;
  if (Trim(r.cDokumentPodpisany).empty()) {
    // A set reopened after a signature with authorisation data no longer holds the document.
    NIEPOWODZENIE("Wystąpił problem w trakcie zapisu dokumentu do pliku.");
    return WynikZapisuPliku::Blad;
  }
  if (plik.string().ends_with(".b64")) {
    tresc = r.cDokumentPodpisany;
  } else if (auto d = DekodujBase64(r.cDokumentPodpisany)) {
    tresc = *d;
  } else {
    NIEPOWODZENIE("Wystąpił problem w trakcie zapisu dokumentu do pliku.");
    return WynikZapisuPliku::Blad;
  }
  // The taxpayer's personal data, and with authorisation data last year's income amount: for
  // the user alone.
  if (!ZapiszPlikAtomowo(plik, tresc, nullptr, true)) {
    NIEPOWODZENIE("Wystąpił problem w trakcie zapisu dokumentu do pliku.");
    return WynikZapisuPliku::Blad;
  }
  return WynikZapisuPliku::Zapisano;
}

bool PlanEDeklaracji::importujPodpisana(const std::filesystem::path& plik) {
  if (!WybierzBiezacaEDeklaracje()) return false;
  const std::string nazwa = Nazwa();
  auto& r = Rekord();
  if (r.nStatus > 1) {
    NIEPOWODZENIE("E-deklaracja " + nazwa + " została już wysłana.");
    return false;
  }
  auto zawartosc = CzytajPlik(plik, 64u << 20);
  if (!zawartosc) {
    NIEPOWODZENIE("Wystąpił problem w trakcie importowania dokumentu z pliku.");
    return false;
  }
  const bool b64 = plik.string().ends_with(".b64");
  std::string dokument = *zawartosc;
  if (b64) {
    auto d = DekodujBase64(*zawartosc);
    if (!d) {
      NIEPOWODZENIE("Wystąpił problem w trakcie importowania dokumentu z pliku." + CR2 + "Plik nie zawiera tekstu Base64.");
      return false;
    }
    dokument = *d;
  }
  // The file must be this e-declaration, signed, and its signature must hold.
  auto wczytany = DokumentXml::Czytaj(dokument);
  auto wlasny = DokumentXml::Czytaj(wybrana_->TekstXML());
  if (!wczytany || !wlasny) {
    NIEPOWODZENIE("Wystąpił problem w trakcie importowania dokumentu z pliku." + CR2 + "Plik nie jest dokumentem XML e-deklaracji.");
    return false;
  }
  const Tozsamosc a = TozsamoscDokumentu(*wczytany), b = TozsamoscDokumentu(*wlasny);
  if (a.kod != b.kod || a.rok != b.rok || a.identyfikator != b.identyfikator) {
    NIEPOWODZENIE("Plik nie zawiera e-deklaracji " + nazwa + "." + CR2 + "Formularz, rok lub identyfikator podatnika w pliku (" +
                  a.kod + ", " + a.rok + ", " + a.identyfikator + ") różni się od e-deklaracji.");
    return false;
  }
  const bool dane = !wczytany->Wybierz("/*/*[last()][self::podp:DaneAutoryzujace]", {{"podp", AdresDefinicjiPodpisu()}}).empty();
  const bool podpis = MaPodpisXml(dokument);
  if (!dane && !podpis) {
    NIEPOWODZENIE("Plik nie zawiera podpisanej e-deklaracji " + nazwa + ".");
    return false;
  }
  bool zaufany = true;
  std::string uwaga;
  if (podpis) {
    auto w = WeryfikujXades(dokument, u_.zaufaneCA);
    if (!w.nienaruszony) {
      NIEPOWODZENIE("Podpis e-deklaracji " + nazwa + " w pliku nie jest prawidłowy." + CR2 + w.blad);
      return false;
    }
    // Intact but signed with a certificate nobody trusted: imported (the gateway judges the
    // certificate), and said as it is, never as properly signed.
    zaufany = w.poprawny;
    uwaga = w.blad;
  }
  EDeklaracjaWysylka nowy = r;
  nowy.cDokumentPodpisany = b64 ? Trim(*zawartosc) : KodujBase64(*zawartosc);
  nowy.cSkrotDokumentu = SkrotMD5(dokument);
  nowy.nRodzajPodpisu = dane && !podpis ? kImportDanych : kImportPodpisu;
  nowy.nStatus = kPodpisana;
  nowy.dDataPodpisu = Data::dzisiaj();
  nowy.cCzasPodpisu = CzasTeraz();
  r = nowy;
  if (zaufany) POWIADOMIENIE("Zaimportowano podpisaną e-deklarację " + nazwa + ".");
  else POWIADOMIENIE("Zaimportowano e-deklarację " + nazwa + "." + CR2 + uwaga);
  return true;
}

// ---- sending --------------------------------------------------------------------------------

std::string PlanEDeklaracji::UstalAdresWysylki() {
  // The environment the options name; with the diagnostics switch the user is asked as well.
  if (!DIAGNOSTYKA().wlaczona() || !u_.wybierzSrodowisko) return u_.bramka.adresWysylki();
  const int wybor = u_.wybierzSrodowisko();
  if (wybor < 0) return {};
  return wybor == 1 ? u_.bramka.adresTestowy : u_.bramka.adresProdukcyjny;
}

void PlanEDeklaracji::wyslij() {
  if (!WybierzBiezacaEDeklaracje()) return;
  // A filed return is said to be so at once, whatever its forms hold now: nothing would be sent,
  // and a change of it goes by a correction, never by its e-declaration built anew.
  if (Rekord().Wyslana()) {
    z_->ObliczWszystko();
    z_->SprawdzZmianyWEDeklaracjachIDodajBrakujace();
    Odswiez();
    if (!wybrana_) return;
    if (!wybrana_->lWykrytoZmiane)
      NIEPOWODZENIE("E-deklaracja " + Nazwa() + " została już wysłana.");
    else
      NIEPOWODZENIE("E-deklaracja " + Nazwa() + " została już wysłana (stan \u201e" + StanWOknie(Rekord().nStatus) +
                    "\u201d), a formularze różnią się od wysłanej e-deklaracji. Wysłanej e-deklaracji nie wysyła się "
                    "ponownie ani nie tworzy na nowo." + CR2 + ZmianaWyslanegoZeznania());
    return;
  }
  if (wybrana_->Zablokowana("wysłać") || !CzyMoznaWyslac()) return;
  const std::string nazwa = Nazwa();
  auto& r = Rekord();
  if (r.nStatus == kBladPrzetwarzania) {
    // Refused: the user hears why, and that only a new document goes to the gateway. A refusal
    // the receipt gives came with the gateway's "processed" status, which is not the reason.
    const std::optional<WidokUPO> widok = PokazRekord(r, u_.bramka.wystawcyUpo).widok;
    const bool zUpo = widok && widok->ocena.nStan == kBladPrzetwarzania;
    std::string powod = Trim(zUpo ? widok->ocena.cPowod : WlasnyOpis(r.cPV_Opis));
    if (!powod.empty() && powod.back() != '.') powod += '.';
    NIEPOWODZENIE("E-deklaracja " + nazwa + " została już wysłana, ale system e-Deklaracji jej nie przyjął" +
                  (zUpo ? std::string() : " (status " + std::to_string(r.nPV_Status) + ")") +
                  (powod.empty() ? std::string(".") : ": " + powod) +
                  CR2 + "Tego dokumentu nie można wysłać ponownie. Aby złożyć poprawioną e-deklarację, popraw formularz, "
                  "utwórz e-deklarację ponownie (\"Stwórz\"), podpisz ją i wyślij." + CR2 +
                  "Jeśli zeznanie za ten rok zostało już złożone i przyjęte, nowa e-deklaracja jest jego korektą: zaznacz "
                  "w formularzu cel złożenia \"korekta zeznania\".");
    return;
  }
  if (r.nStatus >= 2) {
    NIEPOWODZENIE("E-deklaracja " + nazwa + " została już wysłana.");
    return;
  }
  if (r.nStatus < 1) {
    NIEPOWODZENIE("E-deklaracja " + nazwa + " nie została jeszcze podpisana.");
    return;
  }
  auto klient = Klient();
  const std::string adres = UstalAdresWysylki();
  if (adres.empty()) return;
  klient->URL(adres);
  const bool test = AdresSrodowiskaTestowego(adres);
  // The address is named whenever it is not the published one: the user sees where the return
  // goes before it goes.
  const std::string pytanie =
      test ? "E-Deklaracja " + nazwa + " zostanie wysłana do środowiska testowego systemu E-Deklaracji" +
                 (adres == UstawieniaBramki::kAdresTestowy ? std::string() : " (adres " + adres + ")") + "." + CR2 +
                 "Wysyłka ta nie ma żadnych konsekwencji prawnych." + CR2 +
                 "Jeśli zdecydujesz się na wysłanie do systemu E-Deklaracji po wysłaniu do środowiska testowego, zmień stan "
                 "wysyłki i wybierz odpowiedni adres." + CR2 + "Czy chcesz wysłać ją teraz?"
           : "E-Deklaracja " + nazwa + " zostanie wysłana" +
                 (adres == UstawieniaBramki::kAdresProdukcyjny ? " na adres systemu E-Deklaracji." : " na adres " + adres + ".") +
                 CR2 + "W przypadku potwierdzenia, ponowna wysyłka może nie być możliwa." + CR2 +
                 "Czy jesteś pewien, że chcesz wysłać teraz?";
  if (r.lMoglaDotrzec &&
      !PYTANIE("Poprzednie wysyłanie e-deklaracji " + nazwa + " zostało przerwane, gdy dokument mógł już dotrzeć do "
               "systemu e-Deklaracji." + CR2 + "Jeśli bramka go przyjęła, odrzuci ponowną wysyłkę jako duplikat (status 411)." +
               CR2 + "Czy chcesz wysłać e-deklarację ponownie?"))
    return;
  if (!PYTANIE(pytanie)) return;

  // The log never stops a sending.
  try {
    std::string linie = "wysylam " + DataProgramu(Data::dzisiaj()) + " " + CzasTeraz() + " :: " + wybrana_->cNazwaPelna + "\n";
    linie += "  na adres " + adres + "\n";
    auto* p = dynamic_cast<const EDeklaracjaOsobaFizyczna*>(wybrana_->oPodmiot.get());
    if (const auto* o = OsobaFizyczna(*wybrana_); p && o)
      linie += "  dla " + Trim(o->cNIP + " " + o->cPESEL + " " + o->cImiePierwsze + " " + o->cNazwisko) + "\n";
    DziennikWysylek(u_.katalogProgramu).Dopisz(linie);
  } catch (const std::exception& e) {
    DIAGNOSTYKA().trace("Dziennik wysyłek", e.what());
  }

  try {
    bool wyslano = false;
    std::atomic<bool> przerwij{false};
    klient->Przerwanie(&przerwij);
    Czekaj("Trwa wysyłanie e-deklaracji " + nazwa + " do systemu e-Deklaracji...",
           [&] { wyslano = klient->SendDocument(r.cDokumentPodpisany, CzyPodpisanaDanymi(r)); }, &przerwij);
    klient->Przerwanie(nullptr);
    if (!wyslano) {
      const bool przerwano = klient->rodzajBledu() == Portalis::RodzajBledu::Przerwano;
      if (klient->ZadanieDotarlo()) {
        // No answer, but the whole document went out: neither "sent" (there is no reference
        // number) nor "not sent" is true, and the record says so. No code came: one of an
        // earlier attempt would describe an answer this sending never had.
        EDeklaracjaWysylka nowy = r;
        nowy.lMoglaDotrzec = true;
        nowy.nPV_Status = 0;
        nowy.cPV_Opis = "Wysyłanie przerwano po przesłaniu całego dokumentu, bez odpowiedzi bramki: dokument mógł "
                        "dotrzeć do systemu e-Deklaracji.";
        r = nowy;
        Odswiez();
        NIEPOWODZENIE((przerwano ? "Przerwano wysyłanie e-deklaracji " + nazwa + " po przesłaniu całego dokumentu."
                                 : "Nie udało się wysłać e-deklaracji " + nazwa + "." + CR2 + klient->Error()) +
                      CR2 + "Dokument mógł dotrzeć do systemu e-Deklaracji, ale bramka nie podała numeru referencyjnego, "
                      "więc nie wiadomo, czy go przyjęła. Ponowna wysyłka może zostać odrzucona jako duplikat (status 411).");
        return;
      }
      if (przerwano) {
        POWIADOMIENIE("Przerwano wysyłanie e-deklaracji " + nazwa + "." + CR2 +
                      "Dokument nie został przesłany do systemu e-Deklaracji.");
        return;
      }
      if (klient->rodzajBledu() == Portalis::RodzajBledu::Nieprzyjety && klient->Status() >= 301 &&
          klient->Status() <= 399 && Trim(klient->RefID()).empty()) {
        // The gateway says it is processing the document, but gives no number to follow it by:
        // it may hold the document, as after a cut connection, and the next sending warns of a
        // duplicate.
        EDeklaracjaWysylka nowy = r;
        nowy.lMoglaDotrzec = true;
        nowy.nPV_Status = klient->Status();
        nowy.cPV_Opis = Zdania(klient->Error(), "Dokument mógł dotrzeć do systemu e-Deklaracji.");
        r = nowy;
        NIEPOWODZENIE("Nie udało się wysłać e-deklaracji " + nazwa + "." + CR2 + klient->Error() + CR2 +
                      "Dokument mógł dotrzeć do systemu e-Deklaracji. Ponowna wysyłka może zostać odrzucona jako duplikat "
                      "(status 411).");
        return;
      }
      // The record keeps what the gateway answered (its code and words) or why no answer came,
      // and a reference number given with a refusal is not lost; the state stays signed.
      const bool odmowa = klient->rodzajBledu() == Portalis::RodzajBledu::Nieprzyjety ||
                          klient->rodzajBledu() == Portalis::RodzajBledu::NieznanyStatus;
      EDeklaracjaWysylka nowy = r;
      nowy.nPV_Status = odmowa ? klient->Status() : 0;
      nowy.cPV_Opis = klient->Error();
      if (odmowa && !Trim(klient->RefID()).empty())
        nowy.cPV_Opis += " Numer referencyjny podany przez bramkę: " + Trim(klient->RefID()) + ".";
      r = nowy;
      NIEPOWODZENIE("Nie udało się wysłać e-deklaracji " + nazwa + "." + CR2 + r.cPV_Opis +
                    (odmowa ? CR2 + PowodOdmowyWysylki(klient->Status()) : std::string()));
      return;
    }
    EDeklaracjaWysylka nowy = r;
    nowy.nStatus = kWyslana;
    nowy.lMoglaDotrzec = false;
    // The digest of exactly what went out: the receipt is checked against it, also after the
    // set was reopened without the document.
    nowy.cSkrotDokumentu = SkrotDokumentuPodpisanego(r.cDokumentPodpisany);
    nowy.dDataWyslania = Data::dzisiaj();
    nowy.cCzasWyslania = CzasTeraz();
    nowy.cAdresBramki = klient->Url();
    nowy.cPV_RefID = klient->RefID();
    nowy.nPV_Status = klient->Status();
    nowy.cPV_Opis = klient->Opis();
    // A receipt given with the sending is kept with the verdict reached on it now.
    if (!Trim(klient->UPO()).empty()) {
      nowy.cUPO = klient->UPO();
      nowy.oOcenaUPO = ZachowajOcene(OcenUPO(nowy.cUPO, nowy.cPV_RefID, nowy.cSkrotDokumentu, u_.bramka.wystawcyUpo),
                                     nowy.cUPO, u_.bramka.wystawcyUpo, TerazDlaUPO(), nowy.cPV_RefID);
      ZapiszPrzybycie(nowy);
    }
    r = nowy;
  } catch (const std::exception& e) {
    DIAGNOSTYKA().trace("Wysyłka", e.what());
    NIEPOWODZENIE("Nie udało się wysłać e-deklaracji " + nazwa + "." + CR2 +
                  "Spróbuj ponownie uruchomić program i ponownie wysłać e-deklarację." + CR2 +
                  "Sprawdź czy masz połączenie z internetem i zainstalowaną bibliotekę libcurl z obsługą HTTPS i/lub "
                  "skontaktuj się z nami.");
    return;
  }
  wybrana_->UzupelnijNumerReferencyjny();
  z_->zapiszZQ("100", "Wysłana e-deklaracja");
  if (!z_->czyTylkoZQ() && PYTANIE("Wysłano e-deklarację " + nazwa + "." + CR2 + "Czy chcesz zapisać zestawienie teraz?" +
                                   CR2 + "Zapisanie zestawienia jest zalecane dla zachowania numeru referencyjnego."))
    z_->Zapisz();
  sprawdz(500);
}

void PlanEDeklaracji::sprawdz(int oczekiwanie) {
  if (!WybierzBiezacaEDeklaracje()) return;
  const std::string nazwa = Nazwa();
  auto& r = Rekord();
  // A receipt that settled the sending blocks a further request; one that is no valid receipt
  // (unsigned, of another document, not a receipt by its schema), as judged again now, does not.
  if (r.nStatus > 2 && !Trim(r.cUPO).empty() && PokazRekord(r, u_.bramka.wystawcyUpo).widok->ocena.nStan != kWyslana) {
    NIEPOWODZENIE("E-deklaracja " + nazwa + " została już przetworzona.");
    return;
  }
  if (r.nStatus < 2) {
    NIEPOWODZENIE("E-deklaracja " + nazwa + " nie została jeszcze wysłana.");
    return;
  }
  // Asked of the gateway the program is set up for, never of whatever address a set file names
  // (a set from elsewhere could send the request, with the reference number, to any host). The
  // test gateway answers for what was sent to it.
  const std::string zapisany = Trim(r.cAdresBramki);
  std::string adres;
  if (!zapisany.empty() && (zapisany == u_.bramka.adresProdukcyjny || zapisany == u_.bramka.adresTestowy)) {
    adres = zapisany;
  } else {
    adres = UstalAdresWysylki();
    if (adres.empty()) return;
    if (!zapisany.empty())
      POWIADOMIENIE("Adres bramki zapisany przy e-deklaracji " + nazwa + " (" + zapisany +
                    ") nie jest adresem bramki ustawionym w programie." + CR2 + "Potwierdzenie (UPO) zostanie pobrane z " +
                    adres + ".");
  }
  auto klient = Klient();
  klient->URL(adres);
  try {
    bool odebrano = false;
    std::atomic<bool> przerwij{false};
    klient->Przerwanie(&przerwij);
    Czekaj("Trwa pobieranie potwierdzenia (UPO) e-deklaracji " + nazwa + "...",
           [&] { odebrano = klient->RequestUpo(r.cPV_RefID, oczekiwanie); }, &przerwij);
    klient->Przerwanie(nullptr);
    if (!odebrano && klient->rodzajBledu() == Portalis::RodzajBledu::Przerwano) {
      // Asking again is always safe: the record stays as it was.
      POWIADOMIENIE("Przerwano pobieranie potwierdzenia (UPO) e-deklaracji " + nazwa + "." + CR2 +
                    "Stan e-deklaracji nie zmienił się; o potwierdzenie możesz poprosić ponownie.");
      return;
    }
    if (!odebrano) {
      // What went wrong: the gateway's status and description, or the kind of transport failure.
      DIAGNOSTYKA().trace("Żądanie UPO", klient->Error());
      const auto rodzaj = klient->rodzajBledu();
      if (rodzaj == Portalis::RodzajBledu::NieznanyStatus || rodzaj == Portalis::RodzajBledu::BezUpo) {
        // The gateway answered, but with a status it does not use, or "processed" without the
        // receipt: the request failed, which says nothing of the document. Kept like a failed
        // request, the state as it was.
        r = PoNieudanymZadaniu(r, klient->Status(), klient->Error());
        wybrana_->UzupelnijNumerReferencyjny();
        NIEPOWODZENIE("Bramka e-Deklaracji nie przekazała potwierdzenia dla e-deklaracji " + nazwa + "." + CR2 +
                      klient->Error() + CR2 + "Stan e-deklaracji się nie zmienił. Poproś o potwierdzenie ponownie później.");
        return;
      }
      NIEPOWODZENIE("Niepowodzenie podczas żądania potwierdzenia dla e-deklaracji " + nazwa + "." + CR2 +
                    "Błąd w czasie komunikacji." + CR2 + klient->Error());
      return;
    }
    const OdczytUPO odczyt = OdczytajStatusUPO(klient->Status());
    if (odczyt == OdczytUPO::BladZadania) {
      r = PoNieudanymZadaniu(r, klient->Status(), klient->Opis());
      wybrana_->UzupelnijNumerReferencyjny();
      NIEPOWODZENIE("Bramka e-Deklaracji nie przetworzyła żądania potwierdzenia dla e-deklaracji " + nazwa + " (status " +
                    std::to_string(klient->Status()) + ")." + CR2 + klient->Opis() + CR2 +
                    (klient->Status() == 101 ? Znaczenie101PrzyZadaniu()
                                             : "To błąd żądania albo bramki, nie e-deklaracji: jej stan się nie zmienił. "
                                               "Poproś o potwierdzenie ponownie później."));
      return;
    }
    EDeklaracjaWysylka nowy = r;
    int stan = StanZeStatusuBramki(klient->Status(), r.nStatus);
    nowy.nPV_Status = klient->Status();
    nowy.cPV_Opis = klient->Opis();
    // Every receipt received is kept, whatever it turns out to say, with the verdict reached on
    // it as it arrives: that verdict is what the window and the printouts show of it for as long
    // as it is kept. An answer without a receipt leaves the last one, and its verdict, in place.
    // ("Processed" with a receipt of blanks only is judged too: it is no receipt.)
    std::optional<OcenaUPO> ocena;
    if (!Trim(klient->UPO()).empty() || stan == kPotwierdzona)
      ocena = OcenUPO(klient->UPO(), r.cPV_RefID, SkrotWyslanego(r), u_.bramka.wystawcyUpo);
    if (!Trim(klient->UPO()).empty()) {
      nowy.cUPO = klient->UPO();
      nowy.oOcenaUPO = ZachowajOcene(*ocena, nowy.cUPO, u_.bramka.wystawcyUpo, TerazDlaUPO(), r.cPV_RefID);
    }
    if (stan == kPotwierdzona) {
      if (ocena->zgodnosc == ZgodnoscUPO::InnyNumer && ocena->stan == kPotwierdzona) {
        // The same document under another number: a duplicate was sent, and this receipt
        // confirms it. The user chooses which number the record keeps; confirmed either way.
        if (PYTANIE("Numer referencyjny z UPO różni się od wprowadzonego, najprawdopodobniej przesłany został duplikat." +
                    CR2 + "Czy chcesz zmienić numer referencyjny na oryginalnej e-deklaracji?"))
          nowy.cPV_RefID = ocena->upo.NumerReferencyjny();
        // The verdict names the number the record keeps: the receipt confirms under it alone.
        if (!Trim(klient->UPO()).empty()) nowy.oOcenaUPO.cNumer = Trim(nowy.cPV_RefID);
      }
      stan = ocena->stan;
      if (stan != kPotwierdzona)
        nowy.cPV_Opis = ZPoprzedniaOdpowiedzia(ocena->powod, r.nPV_Status, r.cPV_Opis);
      else
        // The record says who signed the receipt that confirms it, and how far it was judged.
        nowy.cPV_Opis = Zdania(klient->Opis(), OpisPodpisuUPO(ocena->podpis, " "));
    }
    nowy.nStatus = stan;
    if (!Trim(klient->UPO()).empty()) ZapiszPrzybycie(nowy);
    r = nowy;
    wybrana_->UzupelnijNumerReferencyjny();
    if (ocena && odczyt == OdczytUPO::Potwierdzona && stan != kPotwierdzona) {
      if (stan == kBladPrzetwarzania)
        NIEPOWODZENIE("System e-Deklaracji nie przyjął e-deklaracji " + nazwa + "." + CR2 + ocena->powod + CR2 +
                      OpisPodpisuUPO(ocena->podpis));
      else if (!ocena->podpis.wazny)
        NIEPOWODZENIE("Otrzymane UPO e-deklaracji " + nazwa + " nie ma ważnego podpisu." + CR2 + ocena->podpis.blad + CR2 +
                      "UPO zapisano z adnotacją \u201e" + kUpoBezPodpisu + "\u201d: nie jest potwierdzeniem złożenia "
                      "e-deklaracji. E-deklaracja pozostaje wysłana, bez potwierdzenia; o potwierdzenie możesz poprosić ponownie.");
      else
        NIEPOWODZENIE("Otrzymane UPO nie potwierdza e-deklaracji " + nazwa + "." + CR2 + r.cPV_Opis + CR2 +
                      "E-deklaracja pozostaje wysłana, bez potwierdzenia.");
      return;
    }
    switch (odczyt) {
      case OdczytUPO::Potwierdzona:
        z_->zapiszZQ("200", "E-deklaracja potwierdzona");
        // Where the receipt's issuer was not judged, the notice says so as the state does.
        POWIADOMIENIE("E-deklaracja " + nazwa + " została przetworzona poprawnie" +
                      (ocena->podpis.zaufany ? std::string() : "; " + std::string(kWystawcyNieSprawdzono)) + "." +
                      CR2 + OpisPodpisuUPO(ocena->podpis));
        break;
      case OdczytUPO::Odrzucona:
        NIEPOWODZENIE("Błąd w czasie przetwarzania e-deklaracji " + nazwa + "." + CR2 + klient->Opis());
        break;
      case OdczytUPO::PonowZadanie:
        POWIADOMIENIE("Spróbuj ponownie wysłać żądanie potwierdzenia dla e-deklaracji " + nazwa + "." + CR2 + klient->Opis());
        break;
      case OdczytUPO::WTrakcie:
        POWIADOMIENIE("E-deklaracja " + nazwa + " jest w trakcie przetwarzania." + CR2 + klient->Opis());
        break;
      case OdczytUPO::BrakDokumentu:
        POWIADOMIENIE("System e-Deklaracji nie ma dokumentu o numerze referencyjnym " + Trim(r.cPV_RefID) +
                      " (e-deklaracja " + nazwa + ")." + CR2 + klient->Opis() + CR2 +
                      "Jeśli e-deklarację wysłano przed chwilą, poproś o potwierdzenie później. Jeśli numer referencyjny "
                      "wpisano ręcznie, sprawdź go.");
        break;
      case OdczytUPO::BladZadania:
      case OdczytUPO::Nieznany:
        break;
    }
  } catch (const std::exception& e) {
    DIAGNOSTYKA().trace("Żądanie UPO", e.what());
    NIEPOWODZENIE("Nie udało się zażądać potwierdzenia dla e-deklaracji " + nazwa + "." + CR2 +
                  "Spróbuj ponownie uruchomić program i ponownie zażądać potwierdzenia dla e-deklarację." + CR2 +
                  "Sprawdź czy masz połączenie z internetem i zainstalowaną bibliotekę libcurl z obsługą HTTPS i/lub "
                  "skontaktuj się z nami.");
  }
}

std::string PlanEDeklaracji::pobierzUpoHash() {
  if (!wybrana_ || !wybrana_->oWysylka) return {};
  const auto upo = PotwierdzenieUPO::Czytaj(wybrana_->oWysylka->cUPO);
  return upo.czytelne() ? upo.SkrotZlozonejStruktury() : std::string();
}

std::string PlanEDeklaracji::obliczHash(std::string_view dokument) { return SkrotMD5(dokument); }

StanOknaWysylki PlanEDeklaracji::OknoWysylkiUstawWynik() {
  StanOknaWysylki o;
  if (!WybierzBiezacaEDeklaracje()) return o;
  const auto& r = Rekord();
  o.skrot = SkrotWyslanego(r);
  // The receipt's digest by the one rule the receipt check uses, and the mark in words.
  const std::string upo = pobierzUpoHash();
  o.ostrzezenie = !o.skrot.empty() && !upo.empty() && !SkrotZgodny(upo, o.skrot);
  if (o.ostrzezenie)
    o.ostrzezenieTekst = "Skrót w UPO (" + Trim(upo) + ") różni się od skrótu wysłanego dokumentu: UPO nie potwierdza tej "
                         "e-deklaracji.";
  // The last receipt stored, judged again from its own content; the verdict kept with it gives
  // only what cannot be judged again, and a later check of its signature is said beside it.
  const WidokRekorduUPO rekord = PokazRekord(r, u_.bramka.wystawcyUpo);
  const std::optional<WidokUPO>& widok = rekord.widok;
  const OcenaUPOZachowana* ocena = widok ? &widok->ocena : nullptr;
  const bool upoBezPodpisu = ocena && ocena->nPodpis == 0;
  const bool upoOdmowa = ocena && ocena->nPodpis > 0 && ocena->nStan == kBladPrzetwarzania;
  if (upoBezPodpisu || upoOdmowa) {
    o.ostrzezenie = true;
    o.ostrzezenieTekst = ocena->cPowod + (o.ostrzezenieTekst.empty() ? std::string() : " " + o.ostrzezenieTekst);
  } else if (ocena && ocena->nStan != kPotwierdzona && !o.ostrzezenie) {
    o.ostrzezenie = true;
    o.ostrzezenieTekst = ocena->cPowod;
  }
  if (!rekord.sprzecznosc.empty()) {
    o.ostrzezenie = true;
    if (o.ostrzezenieTekst.empty()) o.ostrzezenieTekst = rekord.sprzecznosc;
  }
  // Whose certificate signed the receipt, how far it was judged, and when and against what.
  const std::string podpisUpo =
      (ocena && ocena->nPodpis > 0 ? CRLF2 + OpisPodpisuUPO(PodpisZOceny(*ocena), CRLF) : std::string()) +
      (widok ? CRLF2 + OpisOceny(*widok) : std::string());
  // The record's own description: what the program said of a receipt is its verdict, not the
  // gateway's answer.
  const bool opisToOcena = ocena && !Trim(ocena->cPowod).empty() && Trim(WlasnyOpis(r.cPV_Opis)) == Trim(ocena->cPowod);
  o.opis = r.cPV_Opis;
  bool kod = false, ref = false;
  // A record that says confirmed without a receipt that confirms is shown as not confirmed.
  const int s = rekord.stan;

  if (s < 1) {
    o.stan = StanWOknie(s);
    o.opis = "E-deklaracja nie została jeszcze podpisana." + CRLF2 +
             "Jeśli chcesz podpisać i wysłać e-deklarację przy pomocy innej aplikacji, możesz zapisać ją i wybrać opcję zmiany stanu wysyłki.";
  } else if (s == 1) {
    o.stan = StanWOknie(s);
    kod = r.nPV_Status != 0;
    o.opis = r.nPV_Status == 101
                 ? "Należy ponownie przesłać e-deklaracje."
                 : "E-deklaracja została podpisana i jest gotowa do wysyłki." + CRLF2 +
                       "Jeśli chcesz wysłać e-deklarację przy pomocy innej aplikacji, możesz zapisać ją podpisaną i wybrać opcję zmiany stanu wysyłki.";
    // A sending the gateway did not take: what it said, or why no answer came.
    if (!Trim(r.cPV_Opis).empty() && !r.lMoglaDotrzec)
      o.opis += CRLF2 + "Poprzednia wysyłka nie została przyjęta przez system e-Deklaracji:" + CRLF + Trim(r.cPV_Opis);
    if (r.lMoglaDotrzec) {
      // Neither sent nor plainly not sent: the gateway may hold the document.
      o.stan = r.nPV_Status == 0 ? "Wysyłanie przerwane" : "Nie wysłana, mogła dotrzeć";
      o.opis = Trim(r.cPV_Opis) + CRLF2 + "Ponowna wysyłka może zostać odrzucona jako duplikat (status 411).";
    }
    // A form changed after signing: what was signed is not what the set now says.
    if (wybrana_->lWykrytoZmiane)
      o.opis = "Formularz zmienił się po utworzeniu tej e-deklaracji, więc podpisany dokument jest nieaktualny." + CRLF2 +
               "Przed wysłaniem należy utworzyć e-deklarację ponownie (\"Stwórz\") i ją podpisać.";
  } else if (s == 2) {
    o.stan = upoBezPodpisu              ? "Wysłana, " + std::string(kUpoBezPodpisu)
             : rekord.stan != r.nStatus ? (widok ? "Wysłana, UPO nie potwierdza złożenia" : "Wysłana, bez UPO")
                                        : StanWOknie(s);
    if (r.nPV_Status == 101) {
      // The gateway's words on a request, which read as advice to send again: said with what
      // they mean here, the advice last.
      o.opis = "E-deklaracja została wysłana." + CRLF2 + "Na ostatnie żądanie potwierdzenia bramka odpowiedziała statusem 101: \u201e" +
               BezKropki(WlasnyOpis(r.cPV_Opis)) + "\u201d." +
               (PozaWlasnymOpisem(r.cPV_Opis).empty() ? std::string() : " " + PozaWlasnymOpisem(r.cPV_Opis)) +
               (upoBezPodpisu ? CRLF2 + "Otrzymane wcześniej UPO nie ma ważnego podpisu i nie potwierdza jej złożenia."
                              : std::string()) +
               CRLF2 + Znaczenie101PrzyZadaniu();
    } else if (r.nPV_Status == 102) {
      o.opis = "E-deklaracja została wysłana." + CRLF2 + "Należy jednak ponownie przesłać żądanie potwierdzenia.";
    } else if (upoBezPodpisu) {
      o.opis = "E-deklaracja została wysłana." + CRLF2 + "Otrzymane UPO nie ma ważnego podpisu i nie potwierdza jej złożenia; "
               "o potwierdzenie można poprosić ponownie." + CRLF2 +
               (rekord.stan != r.nStatus ? ocena->cPowod : Trim(r.cPV_Opis)) + podpisUpo;
    } else if (r.nPV_Status == 300) {
      o.opis = "E-deklaracja została wysłana." + CRLF2 +
               "System e-Deklaracji nie ma dokumentu o tym numerze referencyjnym (status 300). Jeśli e-deklarację wysłano "
               "przed chwilą, poproś o potwierdzenie później; jeśli numer wpisano ręcznie, sprawdź go." +
               (Trim(r.cPV_Opis).empty() ? std::string() : CRLF2 + Trim(r.cPV_Opis));
    } else {
      o.opis = "E-deklaracja została wysłana." + CRLF2 +
               (ocena && ocena->nStan != kPotwierdzona ? std::string("Otrzymane UPO nie potwierdza jej złożenia.")
                      : std::string("Nie otrzymano jeszcze informacji potwierdzającej jej przetworzenie."));
      if (ocena && ocena->nStan != kPotwierdzona && (opisToOcena || rekord.stan != r.nStatus)) {
        // The program's verdict on the receipt, then what the gateway said before it.
        o.opis += CRLF2 + "Ocena otrzymanego UPO: " + Trim(ocena->cPowod);
        if (opisToOcena && !PozaWlasnymOpisem(r.cPV_Opis).empty()) o.opis += CRLF2 + Trim(PozaWlasnymOpisem(r.cPV_Opis));
      } else if (!Trim(r.cPV_Opis).empty()) {
        // (Words on a receipt's signature are no part of the gateway's answer, nor is what the
        // program said of a receipt.)
        o.opis += CRLF2 + (SlowaOcenyUPO(r.cPV_Opis) ? "Ocena UPO zapisana w zestawie: " : "Ostatnia odpowiedź bramki: ") +
                  OpisBezPodpisuUpo(r.cPV_Opis);
      }
      if (widok) o.opis += podpisUpo;
    }
    kod = r.nPV_Status != 0;
    ref = true;
  } else if (s == 3) {
    o.stan = StanWOknie(s);
    o.opis = "Pojawiły się błędy w czasie przetwarzania e-deklaracji." + CRLF2 +
             (upoOdmowa && rekord.stan != r.nStatus ? ocena->cPowod : r.cPV_Opis) + podpisUpo;
    if (r.nPV_Status == 403)
      o.opis = "Pojawiły się błędy w czasie przetwarzania e-deklaracji związane z podpisem e-deklaracji." + CRLF2 +
               "Spróbuj zapisać e-deklarację na dysku i wysłać przy pomocy innej aplikacji, np. korzystając z formularzy w "
               "formacie PDF opublikowanych na stronach dot. E-Deklaracji:" + CRLF + "    " + u_.adresInformacji + CRLF2 + o.opis;
    kod = ref = true;
  } else if (s == 4) {
    // Confirmed only with a receipt that is one; its signer is named.
    o.stan = StanWOknie(s) + (ocena && ocena->nPodpis == 1 ? ", " + OpisWystawcy(*ocena) : std::string());
    // The gateway's words, then the receipt's signer and verdict as kept with it. Words of the
    // program's own verdict that the record holds (a record edited to say confirmed) are not
    // the gateway's: they come after, named as the set file's, never above the verdict.
    if (SlowaOcenyUPO(r.cPV_Opis))
      o.opis = Trim(podpisUpo) + CRLF2 + "Opis zapisany w zestawie (nie jest odpowiedzią bramki ani obecną oceną UPO): " +
               OpisBezPodpisuUpo(r.cPV_Opis);
    else
      o.opis = OpisBezPodpisuUpo(r.cPV_Opis) + podpisUpo;
    kod = ref = true;
  } else if (s == 5) {
    o.stan = StanWOknie(s);
    o.opis = "E-deklaracja została oznaczona jako wysłana przy pomocy innej aplikacji.";
  }
  // The record's state against its receipt, first: what the record claims is not so; then a
  // document signed that is not the one the forms give now.
  if (const std::string inny = DokumentInnyNizZestaw(*wybrana_); !inny.empty()) {
    o.opis = inny + CRLF2 + o.opis;
    o.ostrzezenie = true;
    if (o.ostrzezenieTekst.empty()) o.ostrzezenieTekst = inny;
  }
  if (!rekord.sprzecznosc.empty()) o.opis = rekord.sprzecznosc + CRLF2 + o.opis;
  o.kod = kod ? std::to_string(r.nPV_Status) : "";
  o.refId = ref ? Trim(r.cPV_RefID) : "";
  o.url = ref ? Trim(r.cAdresBramki) : "";
  return o;
}

std::string PlanEDeklaracji::StatusDoListy(const EDeklaracja& e) const {
  if (!e.oWysylka) return {};
  const EDeklaracjaWysylka& r = *e.oWysylka;
  const WidokRekorduUPO rekord = PokazRekord(r, u_.bramka.wystawcyUpo);
  const OcenaUPOZachowana* ocena = rekord.widok ? &rekord.widok->ocena : nullptr;
  if (r.nStatus == kPotwierdzona) {
    if (!ocena) return "wysłana, bez UPO (zapis podaje \u201ezatwierdzona\u201d)";
    if (ocena->nStan == kBladPrzetwarzania) return "błąd w przetwarzaniu (UPO nie potwierdza złożenia)";
    if (ocena->nStan != kPotwierdzona)
      return ocena->nPodpis == 0 ? "wysłana, " + std::string(kUpoBezPodpisu) : std::string("wysłana, UPO nie potwierdza złożenia");
    return ocena->nPodpis == 1 ? "zatwierdzona, " + OpisWystawcy(*ocena) : std::string("zatwierdzona");
  }
  if (r.nStatus == kWyslana && ocena && ocena->nPodpis == 0) return "wysłana, " + std::string(kUpoBezPodpisu);
  return r.PobierzStatusDoListy();
}

// ---- manual state ---------------------------------------------------------------------------

void PlanEDeklaracji::zmienStanWyslania() {
  if (!WybierzBiezacaEDeklaracje()) return;
  const std::string nazwa = Nazwa();
  auto& r = Rekord();
  EDeklaracjaWysylka nowy = r;
  if (r.nStatus < 2) {
    if (!PYTANIE("E-deklaracja " + nazwa + " nie jest oznaczona jako wysłana." + CR2 +
                 "Czy chcesz ją oznaczyć jako wysłaną zewnętrznie?"))
      return;
    nowy.nStatus = kWyslanaZewnetrznie;
    nowy.cAdresBramki = u_.bramka.adresProdukcyjny;
    // The program did not send it: it has no date of sending to show.
    nowy.dDataWyslania = Data{};
    nowy.cCzasWyslania.clear();
  } else {
    // The question names what goes: nothing of it can be brought back in the program, and the
    // gateway holds the document already.
    const std::string traci = UtraconeZWyslanej(r, false);
    const bool podpisana = !Trim(r.cDokumentPodpisany).empty();
    if (!PYTANIE("Czy na pewno chcesz zmienić stan wysłania dla e-deklaracji " + nazwa + "?" + CR2 +
                 "E-deklaracja wróci do stanu \u201e" + (podpisana ? "podpisana" : "niepodpisana") +
                 "\u201d. Z zestawienia zostaną usunięte:" + traci + CR2 +
                 (r.nStatus == kWyslanaZewnetrznie
                      ? std::string("Jeśli dokument dotarł do systemu e-Deklaracji, ponowna wysyłka tego samego dokumentu "
                                    "zostanie przez bramkę odrzucona.")
                      : std::string("Bramka odrzuci ponowną wysyłkę tego samego dokumentu jako duplikat (status 411).")) +
                 CR2 + "Bez wykonania kopii zestawienia zmiana ta jest nieodwracalna."))
      return;
    nowy.nStatus = podpisana ? kPodpisana : kNiePodpisana;
    nowy.cAdresBramki.clear();
    // The sending is withdrawn, and its date with it; the signature stays what it was, with
    // its time.
    nowy.dDataWyslania = Data{};
    nowy.cCzasWyslania.clear();
  }
  if (r.nStatus < 2) {
    nowy.dDataPodpisu = Data::dzisiaj();
    nowy.cCzasPodpisu = CzasTeraz();
  }
  nowy.cPV_RefID.clear();
  nowy.nPV_Status = 0;
  nowy.cPV_Opis.clear();
  nowy.cUPO.clear();
  nowy.oOcenaUPO = {};
  r = nowy;
  wybrana_->UzupelnijNumerReferencyjny();
  POWIADOMIENIE("Zmieniono stan wysłania e-deklaracji " + nazwa + ".");
}

// The user is asked once, when the number is typed and can be named (zmienNumerReferencyjnyNa).
bool PlanEDeklaracji::zmienNumerReferencyjny() { return WybierzBiezacaEDeklaracje(); }


namespace {

// What a number typed by hand does to the record, said before the user answers: the record goes
// to "sent, not confirmed", and a receipt it keeps is of the number it had, so it confirms
// nothing under the new one (the set's print leaves it out) until "Potwierdź" brings the new
// number's own.
std::string SkutekNowegoNumeru(const EDeklaracjaWysylka& r, const std::string& numer) {
  const std::string dotad = Trim(r.cPV_RefID);
  const std::string nowy = numer.empty() ? std::string("pustego numeru") : "numeru " + numer;
  std::string t = r.nStatus == kWyslana
                      ? "Stan e-deklaracji pozostanie \u201eWysłana\u201d."
                      : "Stan e-deklaracji zmieni się z \u201e" + StanWOknie(r.nStatus) + "\u201d na \u201eWysłana\u201d" +
                            (r.nStatus == kPotwierdzona ? std::string(": nie będzie już potwierdzona.") : std::string("."));
  if (!Trim(r.cUPO).empty())
    t += " Zapisane w zestawieniu UPO" + (dotad.empty() ? std::string() : " numeru " + dotad) +
         " pozostanie w nim, ale nie potwierdza " + nowy +
         ": wydruk zestawienia nie będzie go zawierał, a \u201eDrukuj UPO\u201d wydrukuje je jako UPO innego numeru.";
  else
    t += " Zestawienie nie zawiera UPO tej e-deklaracji.";
  return t + (numer.empty() ? std::string(" Bez numeru referencyjnego potwierdzenia (UPO) nie można pobrać.")
                            : " Potwierdzenie (UPO) " + nowy + " można pobrać przyciskiem \u201ePotwierdź\u201d.");
}

}  // namespace

bool PlanEDeklaracji::zmienNumerReferencyjnyNa(const std::string& cNumer) {
  if (!WybierzBiezacaEDeklaracje()) return false;
  const std::string numer = Trim(cNumer);
  // The number the record holds already: nothing to change, the state and receipt stay. (An
  // empty entry on a record without a number is taken, as any number: the record goes to
  // "sent".)
  if (!numer.empty() && numer == Trim(Rekord().cPV_RefID)) {
    POWIADOMIENIE("E-deklaracja " + Nazwa() + " ma już numer referencyjny " + numer + ": niczego nie zmieniono.");
    return true;
  }
  if (!PYTANIE("Czy jesteś pewien, że chcesz wpisać numer referencyjny dla e-deklaracji " + Nazwa() + " na " + numer + "?" +
               CR2 + SkutekNowegoNumeru(Rekord(), numer) + CR2 +
               "Bez wykonania kopii zestawienia, zmiana ta jest nieodwracalna."))
    return false;
  auto& r = Rekord();
  EDeklaracjaWysylka nowy = r;
  nowy.nStatus = kWyslana;
  nowy.cPV_RefID = numer;
  r = nowy;
  wybrana_->UzupelnijNumerReferencyjny();
  return true;
}

}  // namespace qv
