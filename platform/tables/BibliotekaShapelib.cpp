/*
 * Binds shapelib's DBF functions at run time by symbol name and hands them out as one table of
 * pointers.
 */
#include "platform/tables/BibliotekaShapelib.h"

#include "platform/core/BibliotekaDzielona.h"

namespace qv {

namespace {

// The compiler cannot check a name in quotes against the member beside it, so a new function needs
// its exact exported name here and a member declared from the same function.
void Wypelnij(BibliotekaDzielona& b, BibliotekaShapelib& f) {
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
}

}  // namespace

const BibliotekaShapelib* Shapelib(std::string* powod) {
  return OtworzRaz<BibliotekaShapelib, Wypelnij>(QV_SHAPELIB_SONAME, powod);
}

}  // namespace qv
