/*
 * Hands out a factory that wraps a modal QProgressDialog in the PostepPracy interface. The caller
 * drives it through Krok, which moves the bar, lets waiting events run and reports whether the
 * user cancelled; destroying the returned object removes the window.
 */
#include "platform/ui/PostepPracyQt.h"

#include <QApplication>
#include <QProgressDialog>
#include <memory>
#include <string>

namespace qv {

namespace {

class PostepQt final : public PostepPracy {
 public:
  PostepQt(QWidget* wlasciciel, std::string_view tytul, int opoznienieMs) : okno_(wlasciciel) {
    okno_.setWindowTitle(QString::fromUtf8(tytul.data(), static_cast<qsizetype>(tytul.size())));
    okno_.setCancelButtonText(QStringLiteral("Anuluj"));
    okno_.setWindowModality(Qt::ApplicationModal);
    okno_.setMinimumDuration(opoznienieMs);
    // With these on, a step at the maximum would reset and hide the window while the caller may
    // still be working.
    okno_.setAutoClose(false);
    okno_.setAutoReset(false);
    okno_.setMinimumWidth(420);
  }
  bool Krok(int zrobione, int wszystkie, std::string_view opis) override {
    // A range of 0 to 0 would show a busy bar, so an unknown total counts as 1.
    okno_.setMaximum(wszystkie > 0 ? wszystkie : 1);
    okno_.setLabelText(QString::fromUtf8(opis.data(), static_cast<qsizetype>(opis.size())));
    // A modal window takes the events waiting (a repaint, the user's "Anuluj") here.
    okno_.setValue(zrobione);
    if (okno_.isVisible()) QApplication::processEvents();
    return !okno_.wasCanceled();
  }

 private:
  QProgressDialog okno_;
};

}  // namespace

FabrykaPostepu PostepPracyQt(std::function<QWidget*()> wlasciciel, int opoznienieMs) {
  return [wlasciciel = std::move(wlasciciel), opoznienieMs](std::string_view tytul) -> std::unique_ptr<PostepPracy> {
    return std::make_unique<PostepQt>(wlasciciel ? wlasciciel() : nullptr, tytul, opoznienieMs);
  };
}

}  // namespace qv
