#pragma once
// One print job of form pages: the printer is chosen, a document opened, and each page of
// the form open on screen draws itself with its own Rysuj onto the printer's surface (tenths
// of a millimetre), with print colours. Before the pages the form's check lists the required
// positions still empty, and the user confirms each.
//
// A job reports what really happened: printed, cancelled, declined or failed. The printing
// flag (WTrakcieDrukowania) stays set from the start of the job until it ends, so the screen
// does not redraw pages while they are being printed; an abandoned job (an error thrown out of
// a page) is ended and the flag cleared by the job's destructor.

#include <string>
#include <vector>

#include "forms/engine/dane/StanSilnika.h"
#include "platform/draw/Drukarka.h"

namespace qv {

class Formularz;
class Plotno;
class PostepPracy;

class FormularzWydruk : public ZadanieWydruku {
 public:
  explicit FormularzWydruk(Drukarka& drukarka);
  ~FormularzWydruk() override;
  FormularzWydruk(const FormularzWydruk&) = delete;
  FormularzWydruk& operator=(const FormularzWydruk&) = delete;

  // Starts the job; with `pomijajDrukarke` the printer chosen earlier is kept and no choice is
  // shown. False when the choice was cancelled or the document could not be opened (then a
  // failure notice was shown and nothing is open).
  bool Rozpocznij(bool pomijajDrukarke = false);
  // Offers every page of the open form to the job. False when the user declined because a
  // required position is empty: no page of the form is printed.
  bool DrukujStronyFormularza();
  // ZadanieWydruku: the same, for the whole-set print of the form data.
  void DrukujFormularz() override { ostatniFormularz_ = DrukujStronyFormularza(); }
  bool OstatniFormularzWydrukowany() const { return ostatniFormularz_; }
  // The next page of the job: true when it is to be printed now (a new sheet started where
  // needed); false when the page range leaves it out or the device refused a new sheet.
  bool NastepnaStrona();
  // Ends the job. True only when the document was printed or written with at least one page;
  // a job with no page printed is abandoned. A device failure gets the failure notice.
  bool Zakoncz();
  // Abandons the open job (the user stopped it): nothing printed, no file written.
  void Przerwij() {
    if (otwarte_) Porzuc();
  }
  // The shown form as one job: true only when every step succeeded.
  bool Drukuj(bool pomijajDrukarke = false);

  // The drawing area after Rozpocznij: {page width, page height, x, y, width, height}.
  const Drukarka::Pole& PoleWydruku() const { return pole_; }
  int nStrona() const { return nStrona_; }
  const std::string& NazwaWydruku() const { return nazwa_; }
  bool otwarte() const { return otwarte_; }

 private:
  // A printed field whose text holds characters the forms' font cannot draw.
  struct ZnakiBezGlifuPola {
    int pozycja;  // of the form data, 0 for a field of none
    std::string tekst;
    std::u32string znaki;
  };
  // The fields of the page just printed whose text loses characters on paper; told once the
  // form's pages are printed, so that no character goes missing from a printout unsaid.
  void BezGlifow(const Formularz& f, Plotno& ps, std::vector<ZnakiBezGlifuPola>& bezGlifow) const;
  void ZglosBezGlifow(const std::vector<ZnakiBezGlifuPola>& bezGlifow) const;
  void Porzuc();
  // The area of the sheet in hand as a drawing area with its origin at 0, fitted to a page of
  // that orientation.
  void UstalPole(bool poziomo);
  Drukarka& drukarka_;
  bool lPomijajDrukarke_ = false;
  Drukarka::Pole pole_{};
  bool lPierwszaWydrukowana_ = false;
  int nStrona_ = 0;
  std::string nazwa_;
  bool otwarte_ = false;
  bool bladUrzadzenia_ = false;
  bool ostatniFormularz_ = false;
  // The progress of the shown form's own job (Drukuj), page by page; none in the whole set's.
  PostepPracy* postep_ = nullptr;
  bool przerwany_ = false;
  // The orientation asked of the sheets to come: a landscape page gets a landscape sheet.
  int orientacja_ = 1;
};

// Prints the form open on screen through the program's printing layer (DRUKUJFORMULARZ);
// installs itself as the engine's print action.
void ZainstalujDrukowanieFormularzy();
// The next job starts with a fresh printer choice.
void ZmianaDrukarkaKorzystajZPrinter();

// The failure notice of a print that went wrong.
inline constexpr const char* kBladWydruku = "Wystąpił błąd w czasie wydruku.";

}  // namespace qv
