/*
 * Opens the e-declaration window for the controller's set and remembers it, with a weak reference
 * to that set, in one record of the shared public state. PodlaczPlanEDeklaracji installs the
 * command that leads to OtworzPlanEDeklaracji, and a publication handler that closes the window
 * when the set changes.
 */
#include "app/OknoEDeklaracji.h"

#include <QPointer>

#include "app/DrukarkaProgramu.h"
#include "app/StanProgramu.h"
#include "app/ZestawienieEDeklaracjiProgramu.h"
#include "edecl/wysylka/okno/OknoBramki.h"
#include "edecl/wysylka/okno/PlanEDeklaracjiOkno.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/Serializator.h"
#include "platform/core/StanPubliczny.h"
#include "platform/draw/DrukarkaQt.h"

namespace qv {

namespace {

struct Otwarte {
  QPointer<PlanEDeklaracjiOkno> okno;
  std::weak_ptr<FormularzZestawienie> zestaw;  // the set it shows
};

Otwarte& otwarte() { return StanPubliczny::Instancja().Czesc<Otwarte>(); }

}  // namespace

PlanEDeklaracjiOkno* OtwartyPlanEDeklaracji() { return otwarte().okno.data(); }

void OtworzPlanEDeklaracji(StanProgramu& s, const std::shared_ptr<Serializator>& serializator, QWidget* rodzic) {
  if (!serializator || !serializator->zestawienie()) return;
  Otwarte& o = otwarte();
  // The window already showing this set only comes to the front; one opened for another set is
  // closed and replaced.
  if (o.okno && o.zestaw.lock() == serializator->zestawieniePtr()) {
    o.okno->show();
    o.okno->raise();
    o.okno->activateWindow();
    return;
  }
  if (o.okno) o.okno->close();
  // Runs when the window asks for a printer, so the PDF path is read then; a cancelled print
  // dialog gives null. The state is captured by reference and must outlive the window.
  auto drukarka = [&s, rodzic]() -> std::unique_ptr<Drukarka> {
    if (!s.WymusWydrukDoPlikuPDF.empty()) return DrukarkaQt::DoPdf(s.WymusWydrukDoPlikuPDF);
    auto d = std::make_unique<DrukarkaProgramu>(rodzic);
    if (!d->wyborDrukarki()) return nullptr;
    return d;
  };
  auto zestawienie = std::make_shared<ZestawienieEDeklaracjiProgramu>(serializator, serializator->zestawieniePtr());
  auto* okno = new PlanEDeklaracjiOkno(std::move(zestawienie), UstawieniaPlanuProgramu(s), std::move(drukarka), rodzic);
  // Closed by "Zamknij" or by its frame, it goes with its dialogs.
  okno->setAttribute(Qt::WA_DeleteOnClose, true);
  // The guarded pointer turns null by itself once closing has deleted the window.
  o.okno = okno;
  o.zestaw = serializator->zestawieniePtr();
  okno->Otworz();
}

void PodlaczPlanEDeklaracji(StanProgramu& s, const std::shared_ptr<Serializator>& serializator, QWidget* rodzic) {
  // Held weakly, so the stored command does not keep the controller alive; once that is gone, the
  // command does nothing.
  std::weak_ptr<Serializator> slaby = serializator;
  s.punkty.PlanEDeklaracji = [&s, slaby, rodzic] {
    if (auto ser = slaby.lock()) OtworzPlanEDeklaracji(s, ser, rodzic);
  };
  // The options file the sending reads its [Bramka] from.
  s.punkty.OpcjeBramki = [&s, rodzic] {
    if (!s.Opcje) return;
    OknoBramki okno(s.Opcje->plik(), rodzic);
    okno.exec();
  };
  auto& publikacja = serializator->otoczenie().opublikujZestawienie;
  // The earlier handler is moved into the new one and still runs first. Publishing the same set
  // again leaves the window open; null or another set closes it.
  publikacja = [poprzednia = std::move(publikacja)](const std::shared_ptr<FormularzZestawienie>& z) {
    if (poprzednia) poprzednia(z);
    Otwarte& o = otwarte();
    if (o.okno && (!z || o.zestaw.lock() != z)) o.okno->close();
  };
}

}  // namespace qv
