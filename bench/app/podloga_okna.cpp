// Qt's own floor for the start-up to the first window: a bare Qt Widgets program that shows one
// empty main window and closes it as soon as the event loop runs, as the program does on the
// offscreen platform.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow okno;
  okno.resize(1024, 768);
  okno.show();
  QTimer::singleShot(0, &okno, [&okno] { okno.close(); });
  return app.exec();
}
