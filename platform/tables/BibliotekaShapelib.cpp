#include "platform/tables/BibliotekaShapelib.h"

#include "platform/core/BibliotekaDzielona.h"

namespace qv {

namespace {

Otwarta<BibliotekaShapelib> Otworz() {
  BibliotekaDzielona b(QV_SHAPELIB_SONAME);
  Otwarta<BibliotekaShapelib> o;
  BibliotekaShapelib& f = o.f;
  b.funkcja("DBFOpenLL", f.OpenLL);
  b.funkcja("DBFCreateLL", f.CreateLL);
  b.funkcja("DBFClose", f.Close);
  b.funkcja("DBFAddNativeFieldType", f.AddNativeFieldType);
  b.funkcja("DBFGetFieldInfo", f.GetFieldInfo);
  b.funkcja("DBFGetNativeFieldType", f.GetNativeFieldType);
  b.funkcja("DBFReadTuple", f.ReadTuple);
  b.funkcja("DBFIsRecordDeleted", f.IsRecordDeleted);
  b.funkcja("DBFMarkRecordDeleted", f.MarkRecordDeleted);
  b.funkcja("DBFWriteAttributeDirectly", f.WriteAttributeDirectly);
  b.funkcja("DBFUpdateHeader", f.UpdateHeader);
  b.funkcja("DBFSetLastModifiedDate", f.SetLastModifiedDate);
  o.powod = b.powod();
  return o;
}

}  // namespace

const BibliotekaShapelib* Shapelib(std::string* powod) {
  static const Otwarta<BibliotekaShapelib> o = Otworz();
  return o.albo(powod);
}

}  // namespace qv
