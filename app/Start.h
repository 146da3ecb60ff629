#pragma once
// The program's entry: the start-up order, the four ways of starting (a set linked to the
// accounting product, a set file, the unattended PDF print, or empty) and the event loop.

#include <functional>
#include <string>
#include <vector>

namespace qv {

struct StanProgramu;
struct ParametryStartu;
class Okno;

// Puts the program's parts (document controller, form modules, e-declarations, printing)
// into the seams of the main window once it exists, before any set is opened. The program
// passes its own; tests of the start-up pass none.
using PolaczenieCzesci = std::function<void(StanProgramu&, Okno&)>;

// The whole run; gives the process's exit status.
int MAIN(int argc, char** argv, const PolaczenieCzesci& polacz = {});

// True when the arguments ask for the unattended PDF print ("-pdf" with a value).
bool TrybPDF(const std::vector<std::string>& argumenty);

// The choice of the set at start-up: a set linked to the accounting product when "-zquid" is
// given (an empty identifier is refused) and the set file does not exist, else the set file (and then the
// accounting product's data folder handed to it), else nothing. False when a linked set was
// asked for and none was made and saved: the reason has been told, and the program ends with
// kZQBezZestawu.
bool WybierzZestaw(StanProgramu& s, const ParametryStartu& p);
// The exit status of a start linked to the accounting product that ended without a saved set.
inline constexpr int kZQBezZestawu = 2;
// The exit status of arguments the program cannot take (an option it does not know, an
// argument too many, a program folder that is none), told with the line of usage.
inline constexpr int kZlyWierszPolecen = 2;
// The exit statuses of the unattended print ("-pdf"), the only thing its callers (the
// accounting product, the users' scripts) can read; the reason of a failure goes to the
// standard error stream.
enum KodWydrukuPDF : int {
  kPdfWydrukowany = 0,        // the PDF file was written
  kPdfBladProgramu = 1,       // an internal fault of the program
  kPdfBrakZestawu = 2,        // no set file named, or it could not be read
  kPdfZlyCel = 3,             // the destination cannot be used (the set itself, a folder, a pipe or device, no such folder)
  kPdfNicDoWydruku = 4,       // the set holds no form this version can print
  kPdfNieZapisany = 5,        // the PDF file could not be written
  kPdfNiepelny = 6,           // the PDF file was written without the whole set: a form of it is not
                              // in the file, or an attachment in it is taken by no return of the set
  kPdfNieDoZlozenia = 7,      // the PDF file was written, but a return in it cannot be filed as it
                              // stands (a joint return, or a single parent's, that a PIT-36L or a
                              // lump-sum business bars): its pages say so
  kPdfNiezgodnyZeSchematem = 8,  // the PDF file was written, but the e-declaration of a return in it
                                 // fails its official schema, or cannot be made from what the set holds
  kPdfBezSchematu = 9,           // the PDF file was written, but the official schema of a return in it,
                                 // which the program installs, is gone from its data folder: unchecked
  kPdfSchematNieczytelny = 10,   // the PDF file was written, but the official schema of a return in it
                                 // cannot be read: its e-declaration is unchecked
  kPdfInnyNizWyslany = 11,       // the PDF file was written, but a return in it was filed (sent or
                                 // confirmed) in another form than its forms now give: the printed
                                 // figures are not the ones filed, and its receipt's page says so
  kPdfOdczytanyZeStrata = 12,    // the PDF file was written, but the reading of the set dropped,
                                 // changed or refused a value its file holds: the printout is not
                                 // of everything the file holds
};

// The unattended print of the whole set; gives the exit status above.
int DrukujDoPDF(StanProgramu& s, const ParametryStartu& p);

}  // namespace qv
