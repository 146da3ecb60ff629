#include "app/Inicjalizacja.h"

#include "forms/engine/dane/StanSilnika.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/MiejsceProgramu.h"
#include "platform/core/RokPodatkowy.h"
#include "platform/core/ZapisyUzytkownika.h"
#include "platform/settings/Katalogi.h"
#include "platform/settings/Rejestr.h"
#include "platform/settings/SkojarzeniePlikow.h"

// An install's data folder (<prefix>/share) as seen from its program folder, set by the build.
#ifndef QV_DANE_Z_PROGRAMU
#define QV_DANE_Z_PROGRAMU "../share"
#endif

namespace qv {

void ODSWIEZSCIEZKI(StanProgramu& s) {
  std::optional<std::string> podkatalog;
  if (s.KatalogKorzenia && s.KatalogDanych && s.KatalogDanych->size() > s.KatalogKorzenia->size())
    podkatalog = s.KatalogDanych->substr(s.KatalogKorzenia->size());

  const std::string& P = s.KatalogDanychUzytkownika;
  s.KatalogBiura = SciezkaRzeczywista(P + "\\Biuro");
  s.KatalogKorzenia = SciezkaRzeczywista(P + "\\Dane\\");
  s.KatalogRdzenia = SciezkaRzeczywista(IstniejeKatalog(P + "\\Zazor\\QV")
                                            ? P + "\\Zazor\\QV\\"
                                            : P + "\\Zazor\\QV" + std::to_string(s.RokKsiegowy) + "\\");
  s.KatalogDanych = *s.KatalogKorzenia + podkatalog.value_or("");

  auto& d = DIAGNOSTYKA();
  d.trace("odswiezSciezki");
  d.trace("  KatalogProgramu : " + s.KatalogProgramu);
  d.trace("  KatalogRdzenia  : " + *s.KatalogRdzenia);
  d.trace("  KatalogKorzenia : " + *s.KatalogKorzenia);
}

void DEFINICJE(StanProgramu& s) {
  s.GOkno = nullptr;
  s.Miesiace = {"Styczeń", "Luty", "Marzec", "Kwiecień", "Maj", "Czerwiec",
                "Lipiec", "Sierpień", "Wrzesień", "Październik", "Listopad", "Grudzień"};
  s.KWARTALY = {"Kwartał I", "Kwartał II", "Kwartał III", "Kwartał IV"};
  s.POLOWY_ROKU = {"I połowa roku", "II połowa roku"};
  s.LICZBY_RZYMSKIE = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
  // The program folder is where the executable lies (the working directory when that
  // cannot be told); the base of the derived folders is the user's data folder.
  s.KatalogProgramu = KatalogPlikuWykonywalnego();
  if (s.KatalogDanychUzytkownika.empty()) s.KatalogDanychUzytkownika = KatalogDanychProgramu().string() + "/";
  s.BiuroNaLokalnejKopiiDanych = false;
  STAN().UstawPOKAZUJ_INFORMACJE(true);
  ODSWIEZSCIEZKI(s);
  if (!s.Opcje) s.Opcje = std::make_unique<OpcjeQV>();
  s.MiesiacKsiegowy = 1;
  s.RokKsiegowy = kRokPodatkowy;
  s.Ryczalt = false;
  s.WVat = true;
  s.aWVat.clear();
  s.RejestryNVat = false;
  s.Vat_Kw = {};
  s.Vat_UE_Kw = {};
  s.Ryczalt_KW = {};
  s.cDomyslnyMagazyn.clear();
  s.cDomyslnyMagazynNazwa.clear();
  s.nDomyslnyMagazynTyp = 0;
}

void REJESTRUJ(StanProgramu& s, const std::string& nazwaPliku) {
  auto plik = [&] { return SciezkaRzeczywista(s.KatalogProgramu + "\\" + nazwaPliku); };
  if (!IstniejePlik(plik())) {
    std::string inst = QUERYREGISTRY(HKEY_CURRENT_USER, "Software\\Abacor\\", "InstPath");
    if (!inst.empty()) {
      s.KatalogProgramu = inst + "\\";
      ZmienKatalogRoboczy(s.KatalogProgramu);
    }
  }
  if (IstniejePlik(plik()) && BezZapisowWFolderachUzytkownika()) {
    // The unattended print registers nothing: it leaves the user's folders as they were.
  } else if (IstniejePlik(plik())) {
    const std::string E = plik();
    const std::string P = SciezkaRzeczywista(s.KatalogProgramu);
    try {
      SETREGISTRY(HKEY_CURRENT_USER, "SOFTWARE\\Classes\\.pit", "", "PITFile");
      SETREGISTRY(HKEY_CURRENT_USER, "SOFTWARE\\Classes\\PITFile", "",
                  "Zestaw Deklaracji Podatkowych Programu " + s.NazwaProgramu);
      SETREGISTRY(HKEY_CURRENT_USER, "SOFTWARE\\Classes\\PITFile\\CurVer", "", std::to_string(s.RokKsiegowy));
      SETREGISTRY(HKEY_CURRENT_USER, "SOFTWARE\\Classes\\PITFile\\DefaultIcon", "", "\"" + E + "\",1");
      SETREGISTRY(HKEY_CURRENT_USER, "SOFTWARE\\Classes\\PITFile\\shell\\Otwórz\\command", "",
                  "\"" + E + "\" \"" + P + "\" \"%1\"");
      // What the desktop does with these keys on Linux: a MIME type for *.pit and a desktop
      // entry that starts the program with its folder and the file.
      SkojarzeniePlikow sk;
      sk.opis = "Zestaw Deklaracji Podatkowych Programu " + s.NazwaProgramu;
      sk.rozszerzenie = "pit";
      sk.nazwaProgramu = s.NazwaProgramu;
      sk.plikWykonywalny = E;
      // The picture the build put beside its data; an install names its own in the icon theme.
      const std::filesystem::path ikona = KatalogZasobowProgramu() / "ikony" / (QV_KATALOG_PROGRAMU ".svg");
      std::error_code ec;
      if (std::filesystem::is_regular_file(ikona, ec)) sk.ikona = ikona;
      // Run from an install, whose own MIME type and desktop entry lie in its data folder.
      sk.daneInstalacji = (std::filesystem::path(P) / QV_DANE_Z_PROGRAMU).lexically_normal();
      std::string blad;
      if (!sk.zapisz(XdgDane(), XdgKonfiguracja(), &blad)) DIAGNOSTYKA().trace("REJESTRUJ", blad);
    } catch (const std::exception& e) {
      // The first failure ends the writing; start-up goes on.
      DIAGNOSTYKA().trace("REJESTRUJ", e.what());
    }
  } else {
    s.KatalogProgramu = CURDIREX();
  }
}

void INICJALIZACJA(StanProgramu& s, bool diagnostyka) {
  if (diagnostyka) DIAGNOSTYKA().wlacz(true);
  DEFINICJE(s);
  REJESTRUJ(s);
  ODSWIEZSCIEZKI(s);
  if (s.punkty.DRUKARKAINIT) s.punkty.DRUKARKAINIT();
  s.IgnorujOgraniczeniaDrukarki = true;

  if (BezZapisowWFolderachUzytkownika()) return;
  const std::string P = s.KatalogDanychUzytkownika;
  const std::string rok = std::to_string(s.RokKsiegowy);
  UtworzKatalogPoCichu(P + "/Raporty");
  UtworzKatalogPoCichu(P + "/Zazor");
  if (IstniejeKatalog(P + "/Zazor/" + rok)) UtworzKatalogPoCichu(P + "/Zazor/" + rok + "/Ustawienia");
  if (IstniejeKatalog(P + "/Zazor/QV")) UtworzKatalogPoCichu(P + "/Zazor/QV/Ustawienia");
}

void WCZYTAJOPCJEDRUKARKI(StanProgramu& s) {
  if (s.Opcje && s.punkty.WCZYTAJOPCJEDRUKARKIOGOLNE) s.punkty.WCZYTAJOPCJEDRUKARKIOGOLNE(s.Opcje->otworzINI());
}

}  // namespace qv
