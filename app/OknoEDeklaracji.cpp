#include "app/OknoEDeklaracji.h"

#include <QPointer>

#include "app/StanProgramu.h"
#include "app/ZestawienieEDeklaracjiProgramu.h"
#include "edecl/wysylka/PlanEDeklaracjiOkno.h"
#include "forms/set/Serializator.h"
#include "platform/draw/DrukarkaQt.h"

namespace qv {

namespace {
QPointer<PlanEDeklaracjiOkno>& otwarte() {
  static QPointer<PlanEDeklaracjiOkno> okno;
  return okno;
}
}  // namespace

PlanEDeklaracjiOkno* OtwartyPlanEDeklaracji() { return otwarte().data(); }

void OtworzPlanEDeklaracji(StanProgramu& s, const std::shared_ptr<Serializator>& serializator, QWidget* rodzic) {
  if (!serializator || !serializator->zestawienie()) return;
  if (PlanEDeklaracjiOkno* okno = otwarte().data()) {
    okno->show();
    okno->raise();
    okno->activateWindow();
    return;
  }
  auto drukarka = [&s, rodzic]() -> std::unique_ptr<Drukarka> {
    if (!s.WymusWydrukDoPlikuPDF.empty()) return DrukarkaQt::DoPdf(s.WymusWydrukDoPlikuPDF);
    auto d = std::make_unique<DrukarkaQt>(rodzic);
    if (!d->wyborDrukarki()) return nullptr;
    return d;
  };
  auto* okno = new PlanEDeklaracjiOkno(std::make_shared<ZestawienieEDeklaracjiProgramu>(serializator),
                                       UstawieniaPlanuProgramu(s), std::move(drukarka), rodzic);
  // Closed by "Zamknij" or by its frame, it goes with its dialogs.
  okno->setAttribute(Qt::WA_DeleteOnClose, true);
  otwarte() = okno;
  okno->Otworz();
}

}  // namespace qv
