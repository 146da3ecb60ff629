// Qt's own floor for an unattended print: a bare Qt program that writes the given number of
// A4 pages of text in the forms' font to a PDF file, with none of the program around it.
//   podloga_pdf <file.pdf> <pages>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  QGuiApplication app(argc, argv);
  const int id = QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf");
  if (id < 0) return 3;
  QPdfWriter pdf(QString::fromLocal8Bit(argv[1]));
  pdf.setResolution(600);
  pdf.setPageSize(QPageSize(QPageSize::A4));
  QPainter p(&pdf);
  QFont f(QFontDatabase::applicationFontFamilies(id).front());
  f.setPixelSize(80);
  p.setFont(f);
  const int stron = std::atoi(argv[2]);
  for (int s = 0; s < stron; ++s) {
    if (s > 0) pdf.newPage();
    for (int y = 200; y < 6800; y += 100) p.drawText(200, y, QStringLiteral("Zeznanie o wysokości osiągniętego dochodu 123 456,78"));
    p.drawRect(150, 150, 4600, 6700);
  }
  return p.end() ? 0 : 1;
}
