// The build's tool that draws the loading indicator's picture of the program's own name and
// version and writes it as a C++ source of the program:
//   qv_obraz_ladowania <file.cpp>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "app/ObrazLadowania.h"
#include "app/WersjaProgramu.h"
#include "platform/core/RokPodatkowy.h"

namespace {

// A text as a C++ string literal: every byte outside plain ASCII escaped.
std::string Literal(const char* t) {
  std::string w = "\"";
  for (const unsigned char* c = reinterpret_cast<const unsigned char*>(t); *c; ++c) {
    if (*c < 0x20 || *c >= 0x7f || *c == '"' || *c == '\\') {
      char b[8];
      std::snprintf(b, sizeof b, "\\%03o", *c);
      w += b;
    } else {
      w += static_cast<char>(*c);
    }
  }
  return w + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: qv_obraz_ladowania <file.cpp>\n";
    return 2;
  }
  // The build has no screen.
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  try {
    const QImage obraz = qv::RysujObrazLadowania(QStringLiteral(QV_NAZWA_PROGRAMU), QStringLiteral(QV_WERSJA_PROGRAMU));
    const std::string plik = argv[1];
    const std::string tymczasowy = plik + ".tmp";
    {
      std::ofstream out(tymczasowy, std::ios::binary | std::ios::trunc);
      out << "// Written by qv_obraz_ladowania; not to be edited.\n"
             "namespace qv::obraz_ladowania {\n"
          << "extern const char kNazwa[] = " << Literal(QV_NAZWA_PROGRAMU) << ";\n"
          << "extern const char kWersja[] = " << Literal(QV_WERSJA_PROGRAMU) << ";\n"
          << "alignas(4) extern const unsigned char kPiksele[] = {\n";
      for (int y = 0; y < obraz.height(); ++y) {
        const uchar* wiersz = obraz.constScanLine(y);
        const int bajty = obraz.width() * 4;
        for (int i = 0; i < bajty; ++i) out << static_cast<unsigned>(wiersz[i]) << (i % 32 == 31 ? ",\n" : ",");
      }
      out << "};\n}  // namespace qv::obraz_ladowania\n";
      if (!out.flush()) throw std::runtime_error("nie można zapisać " + tymczasowy);
    }
    if (std::rename(tymczasowy.c_str(), plik.c_str()) != 0) throw std::runtime_error("nie można zapisać " + plik);
  } catch (const std::exception& e) {
    std::cerr << "qv_obraz_ladowania: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
