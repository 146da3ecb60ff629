#pragma once
// The program's command line: options are whole, case-sensitive strings; a valued option
// takes the next argument whatever it is; "--help" (or "-h") asks for the usage alone; any
// other argument starting with a dash is no option the program knows; anything else is a bare
// argument (the set file, or a program folder followed by the set file).

#include <optional>
#include <string>
#include <vector>

namespace qv {

struct ParametryStartu {
  std::string cFile;
  std::optional<std::string> katalogProgramu;  // the folder of a "folder, set file" pair
  std::string cKatalogZDanymiFirmy;
  std::string cZQUID;
  bool zquidPodany = false;  // "-zquid" present, with a value or without
  std::string cZQWspolnikImie;
  std::string cZQWspolnikNazwisko;
  std::string cZQWspolnikNIP;
  std::string cZQWspolnikPESEL;
  std::string cWydrukDoPDF;
  bool pdfPodany = false;    // "-pdf" present, with a value or without: the unattended print
  bool diagnostyka = false;  // "-d" present
  bool pomoc = false;        // "--help" or "-h" present
  // Why the arguments cannot be taken as they stand, "" when they can: an option the program
  // does not know (the first), or more bare arguments than one set file (with its program
  // folder before it, except for the unattended print).
  std::string blad;
};

// How the program is started, for "--help" (the lines, each ending in a line feed).
std::string TekstUzycia();
// The unattended print's own line of it, for a refusal that is one line.
std::string UzycieWydrukuPDF();
// The line of usage of the way the arguments ask to start (the unattended print's, or the
// window's), for a refusal that is one line.
std::string UzycieJednymWierszem(bool pdf);

// Reads the arguments (without the program's own name). Traces each valued option while the
// trace is on. Changes nothing else: the caller changes the working directory for a folder.
ParametryStartu CzytajWierszPolecen(const std::vector<std::string>& argumenty);

// Why the program cannot start with these arguments, "" when it can: the reading's own fault,
// or a program folder that is no folder. Looks at nothing but whether that folder exists.
std::string ZlyWierszPolecen(const ParametryStartu& p);

// Why the values the accounting product passed for a linked set cannot be taken, naming the
// option: no identifier (an empty or blank "-zquid"), a control character or a character
// nobody sees (a format character, a combining mark on no letter) in any of them, or a
// partner's value longer than its field (first name 30, surname 81, NIP 13 with hyphens,
// PESEL 11 characters); "" when they can.
std::string ZleParametryZQ(const ParametryStartu& p);

}  // namespace qv
