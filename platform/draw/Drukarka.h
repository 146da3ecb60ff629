#pragma once
// The printing layer of ours: printer choice, the print document with its sheets, the
// drawing area and the print options, as a print job of form pages uses them. The Qt
// implementation prints to a printer chosen in Qt's print dialog or writes a PDF file;
// tests use a recording one.
//
// Areas are given in tenths of a millimetre.

#include <array>
#include <string>

#include "platform/draw/Plotno.h"

namespace qv {

class Drukarka {
 public:
  // Paper and drawing area: {paper width, paper height, x1, y1, x2, y2 of the printable
  // area}, y upward from the paper's bottom edge.
  using Pole = std::array<double, 6>;

  virtual ~Drukarka() = default;

  // The printer choice starts afresh (the default printer, no page range).
  virtual void zresetujWybor() = 0;
  // 1 portrait, 2 landscape.
  virtual void ustalOrientacje(int kod) = 0;
  virtual void proponowanaNazwa(const std::string& nazwa) = 0;
  // Shows the printer choice; false when cancelled. Non-interactive outputs answer true.
  virtual bool wyborDrukarki() = 0;
  virtual Pole rozmiarPapieru() = 0;
  // Fits the area (elements 3 to 6) to a drawing of the given size; may change it in place.
  virtual void przygotujPole(Pole& pole, double szerokosc, double wysokosc) = 0;

  // Starts the document; false when the printer or the file cannot be opened.
  virtual bool rozpocznij() = 0;
  // The surface of the document (one per document, valid until zakoncz), its logical units
  // tenths of a millimetre from the printable area's bottom-left corner.
  virtual Plotno& przestrzen() = 0;
  // Whether page n of the job (from 1) is to be printed (the page range chosen).
  virtual bool drukowacStrone(int n) = 0;
  // Starts a new sheet; false when the device refused.
  virtual bool nowaStrona() = 0;
  // The orientation (1 portrait, 2 landscape) of the sheets nowaStrona starts from now on; the
  // sheet in hand keeps its own. A device that cannot turn a sheet within a job keeps it as it
  // is: rozmiarPapieru() always tells the sheet in hand.
  virtual void orientacjaArkuszy(int kod) = 0;
  // Ends the document; true only when it was really printed or written.
  virtual bool zakoncz() = 0;
  // Abandons an open document: nothing is printed and no file is written.
  virtual void porzuc() = 0;
  // What went wrong last, for the failure notice; empty when nothing did.
  virtual std::string blad() const = 0;

  // Options the print colours depend on.
  virtual bool zacieniowanie() const = 0;
  virtual bool mono() const = 0;
  virtual bool pdf() const = 0;
};

}  // namespace qv
