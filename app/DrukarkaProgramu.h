#pragma once
// The program's printer: Qt's print dialog, shown in the folder where the program's file
// dialogs start (the open set's folder, else the last one used, else home), so that printing
// to a file proposes "<folder>/<set name> <form>.pdf".

#include "platform/draw/DrukarkaQt.h"

namespace qv {

class DrukarkaProgramu : public DrukarkaQt {
 public:
  using DrukarkaQt::DrukarkaQt;
  bool wyborDrukarki() override;
};

}  // namespace qv
