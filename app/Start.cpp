#include "app/Start.h"

#include <QTimer>
#include <QtGlobal>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>

#include "app/Inicjalizacja.h"
#include "app/Okno.h"
#include "app/PetlaZdarzen.h"
#include "app/StanProgramu.h"
#include "app/TlumaczeniaProgramu.h"
#include "app/TlumaczeniaQt.h"
#include "app/WierszPolecen.h"
#include "app/WskaznikLadowania.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/Pliki.h"
#include "platform/core/ZapisyUzytkownika.h"
#include "platform/draw/CzcionkiFormularzy.h"
#include "platform/settings/Katalogi.h"
#include "platform/ui/Komunikaty.h"
#include "platform/ui/KomunikatyQt.h"
#include "platform/ui/PostepPracyQt.h"

namespace qv {

namespace {

std::string logiczna(bool b) { return b ? ".T." : ".F."; }

void podsumowanie(const StanProgramu& s, const ParametryStartu& p) {
  auto& d = DIAGNOSTYKA();
  d.trace("KatalogProgramu: " + s.KatalogProgramu);
  d.trace("cFile: " + p.cFile);
  d.trace("cKatalogZDanymiFirmy: " + p.cKatalogZDanymiFirmy);
  d.trace("cZQUID: " + p.cZQUID);
  d.trace("cZQWspolnikImie: " + p.cZQWspolnikImie);
  d.trace("cZQWspolnikNazwisko: " + p.cZQWspolnikNazwisko);
  d.trace("cZQWspolnikNIP: " + p.cZQWspolnikNIP);
  d.trace("cZQWspolnikPESEL: " + p.cZQWspolnikPESEL);
  d.trace("cWydrukDoPDF: " + p.cWydrukDoPDF);
  d.trace("Empty(cWydrukDoPDF): " + logiczna(p.cWydrukDoPDF.empty()));
}

}  // namespace

bool TrybPDF(const std::vector<std::string>& argumenty) { return CzytajWierszPolecen(argumenty).pdfPodany; }

bool WybierzZestaw(StanProgramu& s, const ParametryStartu& p) {
  // A "-zquid" given empty is a linked start whose identifier is missing: refused like any
  // other value the link cannot take, never an unlinked empty window.
  if ((p.zquidPodany || !p.cZQUID.empty()) && !IstniejePlik(p.cFile)) {
    // The accounting product waits for this set alone: values it cannot have meant are refused
    // before anything is made, naming the option.
    if (const std::string zle = ZleParametryZQ(p); !zle.empty()) {
      NIEPOWODZENIE("Nie utworzono zestawienia powiązanego z programem księgowym.\r\n" + zle);
      return false;
    }
    return s.Serializator->stworzZQ(p.cZQUID, p.cKatalogZDanymiFirmy, p.cZQWspolnikImie, p.cZQWspolnikNazwisko,
                                    p.cZQWspolnikNIP, p.cZQWspolnikPESEL) &&
           s.Serializator->zapiszZQ();
  }
  if (!p.cFile.empty()) {
    // The folder the accounting product gives is the set's, not the one its file names.
    if (!p.cKatalogZDanymiFirmy.empty()) s.Serializator->katalogZQUruchomienia(p.cKatalogZDanymiFirmy);
    s.Serializator->otworz(p.cFile);
    if (!p.cKatalogZDanymiFirmy.empty()) s.Serializator->uaktualnijKatalogZQ(p.cKatalogZDanymiFirmy);
  }
  return true;
}

namespace {

// The unattended print's messages while it runs (MAIN installs them): the failures they hold
// back go into the one line that says why the print stopped.
KomunikatyWsadowe* komunikatyWydruku = nullptr;

std::vector<std::string> OdlozoneNiepowodzenia() {
  return komunikatyWydruku ? komunikatyWydruku->ZabierzOdlozone() : std::vector<std::string>{};
}

// One line per failure: the reason, and after it what the program said on the way that the
// reason does not already hold (the file that could not be read and why). A failure said on
// the way that holds `powod`, the cause the reason names already, adds nothing either.
int PrzerwijPDF(const StanProgramu& s, int kod, const std::string& przyczyna, const std::string& powod = {}) {
  std::string linia = s.NazwaProgramu + ": wydruk do PDF przerwany: " + przyczyna;
  for (const std::string& n : OdlozoneNiepowodzenia())
    if (linia.find(n) == std::string::npos && (powod.empty() || n.find(powod) == std::string::npos)) linia += " " + n;
  std::cerr << linia << '\n';
  return kod;
}

std::string UzyciePDF() { return UzycieWydrukuPDF() + "."; }

// Why the destination cannot take the PDF, or "" when it can. The set itself (under any name,
// through a link) is never overwritten with its printout.
std::string ZlyCelPDF(const std::string& cel, const std::string& zestaw) {
  namespace fs = std::filesystem;
  std::error_code e;
  const fs::path p(cel);
  if (!zestaw.empty() && fs::exists(p, e) && fs::equivalent(p, zestaw, e))
    return "plik PDF " + cel + " jest plikiem zestawu; podaj inną nazwę pliku PDF.";
  if (fs::is_directory(p, e)) return "w miejscu pliku PDF " + cel + " jest folder.";
  // A named pipe or a device (or a link to one) is never replaced by the printout; a link to a
  // regular file is followed, and the PDF goes where it leads.
  std::string powod;
  const std::optional<fs::path> doZapisu = CelZapisu(p, &powod);
  if (!doZapisu) return "nie można zapisać pliku PDF " + cel + ": " + powod + ".";
  const fs::path folder = doZapisu->parent_path().empty() ? fs::path(".") : doZapisu->parent_path();
  if (!fs::is_directory(folder, e)) return "folder " + folder.string() + " pliku PDF nie istnieje.";
  if (::access(folder.c_str(), W_OK) != 0)
    return "nie można zapisać pliku w folderze " + folder.string() + ": " + OpisBleduSystemu(errno) + ".";
  return {};
}

}  // namespace

int DrukujDoPDF(StanProgramu& s, const ParametryStartu& p) {
  // With no set to print there is nothing to do; say so and fail rather than print nothing.
  if (!s.zestawOtwarty()) {
    // The reading's own failure, when it said one, names the file and why.
    const bool powiedziano = komunikatyWydruku && komunikatyWydruku->MaOdlozone();
    return PrzerwijPDF(s, kPdfBrakZestawu,
                       "brak otwartego zestawu deklaracji" +
                           (p.cFile.empty() ? " (nie podano pliku zestawu). Użycie: " + UzyciePDF()
                            : powiedziano   ? std::string(".")
                                            : " (nie udało się wczytać pliku " + p.cFile + ")."));
  }
  // An empty name (an unset variable in a script) or none after -pdf: no place to print to.
  if (p.cWydrukDoPDF.empty())
    return PrzerwijPDF(s, kPdfZlyCel, "nie podano pliku PDF. Użycie: " + UzyciePDF());
  if (const std::string powod = ZlyCelPDF(p.cWydrukDoPDF, p.cFile); !powod.empty())
    return PrzerwijPDF(s, kPdfZlyCel, powod);
  // A text the reading had to repair still prints (its malformed bytes as U+FFFD), but
  // whoever runs the print hears of each one, where it is, before relying on the printout.
  for (const std::string& gdzie : s.oAktywneZestawienie->NaprawioneTeksty())
    std::cerr << s.NazwaProgramu << ": naprawiony tekst (" << gdzie
              << "): niepoprawne bajty UTF-8 zastąpiono znakiem \u201e\uFFFD\u201d.\n";
  s.wydrukPDF = {};
  s.ocenyUPOWydruku.clear();
  s.WymusWydrukDoPlikuPDF = p.cWydrukDoPDF;
  // Nothing ran between the opening and the print: the set is the one the opening recomputed,
  // and there is no screen with a form to hand anything over.
  s.oAktywneZestawienie->DrukujWszystkieFormularze(true, s.Serializator && s.Serializator->przeliczonyPoOtwarciu());
  s.WymusWydrukDoPlikuPDF.clear();
  const WydrukDoPDF w = s.wydrukPDF;
  if (w.zapisany) {
    for (const std::string& n : OdlozoneNiepowodzenia()) std::cerr << "NIEPOWODZENIE: " << n << '\n';
    // A file without the whole set is no success: a caller reading only the status would file
    // a partial print. The file stays, and each shortfall is told on its own line.
    const std::vector<std::string> braki = s.oAktywneZestawienie->BrakiWydruku();
    for (const std::string& b : braki)
      std::cerr << s.NazwaProgramu << ": wydruk do PDF niepełny: " << JedenWiersz(b) << '\n';
    // A return that may not be filed as printed is the graver of the two: whoever files the
    // printout by its status alone would file it.
    const std::vector<std::string> nieDoZlozenia = s.oAktywneZestawienie->ZeznaniaNieDoZlozenia();
    for (const std::string& n : nieDoZlozenia)
      std::cerr << s.NazwaProgramu << ": zeznanie nie do złożenia: " << JedenWiersz(n) << '\n';
    // A filed return printed with figures that were not filed: whoever keeps the printout as the
    // return filed, by its status alone, would keep other figures than the office holds.
    const std::vector<std::string> inneNizWyslane = s.oAktywneZestawienie->WyslaneInneNizWydruk();
    for (const std::string& n : inneNizWyslane)
      std::cerr << s.NazwaProgramu << ": zeznanie wysłane w innej postaci niż wydruk: " << JedenWiersz(n) << '\n';
    // An e-declaration its official schema refuses, or one that cannot be made from the set, or
    // one nothing could check, is never passed over in silence: the printout's figures are the
    // document's.
    const OcenaEDeklaracjiZestawu ocena = s.oAktywneZestawienie->EDeklaracjeDoOceny();
    const auto powiedz = [&s](const std::vector<std::string>& wiersze, const char* co) {
      for (const std::string& n : wiersze) std::cerr << s.NazwaProgramu << ": " << co << ": " << n << '\n';
    };
    powiedz(ocena.nieUtworzone, "e-deklaracja nie do utworzenia");
    powiedz(ocena.niezgodne, "e-deklaracja niezgodna ze schematem");
    powiedz(ocena.bezSchematu, "e-deklaracja niesprawdzona, brak schematu");
    powiedz(ocena.nieczytelnySchemat, "e-deklaracja niesprawdzona, schemat nieczytelny");
    // What the reading dropped, changed or refused: the printout is not of the file as it stands,
    // and what the verdicts below judge is the set without it (a dropped entry may be the very
    // reason a filed return now differs from its document, or its schema fails).
    const std::vector<std::string> straty = s.oAktywneZestawienie->StratyOdczytu();
    for (const std::string& n : straty)
      std::cerr << s.NazwaProgramu << ": zestaw odczytany ze stratą: " << JedenWiersz(n) << '\n';
    if (!nieDoZlozenia.empty()) return kPdfNieDoZlozenia;
    if (!straty.empty()) return kPdfOdczytanyZeStrata;
    if (!inneNizWyslane.empty()) return kPdfInnyNizWyslany;
    if (!ocena.nieUtworzone.empty() || !ocena.niezgodne.empty()) return kPdfNiezgodnyZeSchematem;
    if (!ocena.bezSchematu.empty()) return kPdfBezSchematu;
    if (!ocena.nieczytelnySchemat.empty()) return kPdfSchematNieczytelny;
    return braki.empty() ? kPdfWydrukowany : kPdfNiepelny;
  }
  if (w.rozpoczety && w.stron == 0)
    return PrzerwijPDF(s, kPdfNicDoWydruku,
                       "zestaw " + p.cFile +
                           " nie zawiera żadnego formularza, który ta wersja programu potrafi wydrukować; nie utworzono "
                           "pliku PDF.");
  return PrzerwijPDF(s, kPdfNieZapisany,
                     "nie udało się zapisać pliku PDF " + p.cWydrukDoPDF + (w.blad.empty() ? "." : ": " + w.blad + "."),
                     w.blad);
}

int MAIN(int argc, char** argv, const PolaczenieCzesci& polacz) {
  // A write past the file-size limit (ulimit -f) would end the process at once, without a word,
  // its temporary file left behind; ignored, the write fails (EFBIG) and is told as any other.
  std::signal(SIGXFSZ, SIG_IGN);
  ResetujStan();
  StanProgramu& s = Stan();
  // The options exist before anything else; dates are "dd" + s + "mm" + s + "yyyy".
  s.ObrazDaty = "dd" + s.Opcje->separatorDaty + "mm" + s.Opcje->separatorDaty + "yyyy";

  s.aParametry.assign(argv + (argc > 0 ? 1 : 0), argv + argc);
  const ParametryStartu p = CzytajWierszPolecen(s.aParametry);
  // Arguments the program cannot take as they stand start nothing: no window, no file read,
  // nothing registered or written. One line: why, and how the program is started.
  if (const std::string zle = ZlyWierszPolecen(p); !zle.empty()) {
    std::cerr << s.NazwaProgramu << ": " << zle << " Użycie: " << UzycieJednymWierszem(p.pdfPodany) << '\n';
    return kZlyWierszPolecen;
  }
  // Asked for the usage: it is all the program does, so nothing is read or written.
  if (p.pomoc) {
    std::cout << TekstUzycia() << std::flush;
    return 0;
  }
  const bool pdf = p.pdfPodany;
  if (p.katalogProgramu) ZmienKatalogRoboczy(*p.katalogProgramu);
  s.cKatalogZDanymiFirmy = p.cKatalogZDanymiFirmy;

  // The unattended print needs no display, never asks anybody anything and writes nothing in
  // the user's folders but its PDF.
  if (pdf) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  UstawBezZapisowWFolderachUzytkownika(pdf);
  auto ustawiona = [](const char* n) {
    const char* w = std::getenv(n);
    return w && *w;
  };
  if (!pdf && !ustawiona("QT_QPA_PLATFORM") && !ustawiona("DISPLAY") && !ustawiona("WAYLAND_DISPLAY")) {
    // Qt would abort without a word a user could act on.
    std::cerr << s.NazwaProgramu
              << ": brak ekranu (nie ustawiono DISPLAY ani WAYLAND_DISPLAY); okno programu nie może zostać pokazane.\n";
    return 1;
  }
  // The unattended print's standard error holds its own lines only: Qt's warnings (a desktop
  // login's folder not set, a font substituted) reach it with -d alone, and the trace always.
  if (pdf && !p.diagnostyka)
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& tekst) {
      DIAGNOSTYKA().trace("Qt", tekst.toStdString());
    });
  // One application per process: a caller that made one already (the tests) keeps it.
  std::optional<AplikacjaQt> wlasna;
  if (!QCoreApplication::instance()) {
    // The print's own process draws in the forms' font alone; a caller's application may have
    // read the system's fonts already, and keeps them.
    if (pdf) TylkoCzcionkaFormularzy();
    wlasna.emplace(argc, argv);
  }
  QApplication& app = *qApp;
  app.setApplicationName(QString::fromStdString(s.NazwaProgramu));
  app.setApplicationVersion(QString::fromStdString(s.WersjaAplikacji));
  // Without a screen anybody sees (the PDF print, or Qt's offscreen platform) no box may wait
  // for an answer: messages go to the error stream and the trace, questions are answered no.
  const bool bezEkranu = pdf || QGuiApplication::platformName() == QStringLiteral("offscreen");
  std::shared_ptr<KomunikatyWsadowe> wsadowe;
  if (bezEkranu) {
    wsadowe = std::make_shared<KomunikatyWsadowe>(false, pdf);
    UstawKomunikaty(wsadowe);
    if (pdf) komunikatyWydruku = wsadowe.get();
  } else {
    UstawKomunikaty(std::make_shared<KomunikatyQt>(s.NazwaProgramu, [] { return static_cast<QWidget*>(Stan().GOkno); }));
  }
  // Long work in the window shows how far it is, with "Anuluj"; the unattended print shows none.
  struct PostepOkna {
    explicit PostepOkna(bool wlacz) {
      if (wlacz) UstawPostepPracy(PostepPracyQt([] { return static_cast<QWidget*>(Stan().GOkno); }));
    }
    ~PostepOkna() { UstawPostepPracy({}); }
  } postepOkna(!pdf);
  // Qt's own dialogs and buttons speak Polish, as the rest of the program.
  const std::unique_ptr<QTranslator> tlumaczenia = TlumaczeniaQt();
  if (tlumaczenia) QCoreApplication::installTranslator(tlumaczenia.get());
  // Then the program's own, for what Qt's translation lacks: the one installed last is asked first.
  TlumaczeniaProgramu wlasneTlumaczenia;
  QCoreApplication::installTranslator(&wlasneTlumaczenia);
  WskaznikLadowania ladowanie;
  if (!pdf) ladowanie.RozpocznijLadowanie(s.NazwaProgramu, s.WersjaAplikacji);
  FiltrZdarzen filtr;
  app.installEventFilter(&filtr);

  INICJALIZACJA(s, p.diagnostyka);
  if (p.katalogProgramu) s.KatalogProgramu = *p.katalogProgramu;
  // The document controller is already in place (its stand-in until the set files land).
  s.punkty.FORMULARZEINIT();
  s.Opcje->wczytaj();
  s.ObrazDaty = "dd" + s.Opcje->separatorDaty + "mm" + s.Opcje->separatorDaty + "yyyy";
  WCZYTAJOPCJEDRUKARKI(s);
  s.Opcje->UzywajSystemowegoKataloguPlikowTymczasowychDlaIndeksow = false;
  podsumowanie(s, p);

  Okno okno;
  okno.create(!pdf);
  ladowanie.ZakonczLadowanie();
  s.GOkno = &okno;
  if (polacz) polacz(s, okno);
  // The page bitmaps come with the first form shown; the unattended print shows none.
  s.punkty.BezEkranu(pdf);

  const bool wybrany = WybierzZestaw(s, p);
  if (!wybrany && !pdf) {
    // Everything that went wrong has been said (on the screen, or on standard error without one).
    s.GOkno = nullptr;
    return kZQBezZestawu;
  }
  if (pdf) {
    const int kod = DrukujDoPDF(s, p);
    komunikatyWydruku = nullptr;
    s.GOkno = nullptr;
    return kod;  // ends at once: no event loop
  }

  if (bezEkranu) {
    // No screen anybody could see: nobody can ever close the window, so it closes itself
    // (through the same close handling) as soon as the loop runs.
    std::cerr << s.NazwaProgramu << ": brak ekranu (platforma offscreen); okno główne zostanie zamknięte.\n";
    QTimer::singleShot(0, &okno, [&okno] { okno.close(); });
  }
  int kod = UruchomPetle(app);
  s.GOkno = nullptr;
  s.formularz.ZFormularz.reset();
  return kod;
}

}  // namespace qv
