#pragma once
// shapelib's DBF functions, which every table is read and written through, opened the first
// time a table is opened or made. Linked in, the library was loaded and bound at every start
// of the program, the unattended print included, though a start and the printing of a set
// touch no table.

#include <shapefil.h>

#include <string>

namespace qv {

struct BibliotekaShapelib {
  decltype(&::DBFOpenLL) OpenLL;
  decltype(&::DBFCreateLL) CreateLL;
  decltype(&::DBFClose) Close;
  decltype(&::DBFAddNativeFieldType) AddNativeFieldType;
  decltype(&::DBFGetFieldInfo) GetFieldInfo;
  decltype(&::DBFGetNativeFieldType) GetNativeFieldType;
  decltype(&::DBFReadTuple) ReadTuple;
  decltype(&::DBFIsRecordDeleted) IsRecordDeleted;
  decltype(&::DBFMarkRecordDeleted) MarkRecordDeleted;
  decltype(&::DBFWriteAttributeDirectly) WriteAttributeDirectly;
  decltype(&::DBFUpdateHeader) UpdateHeader;
  decltype(&::DBFSetLastModifiedDate) SetLastModifiedDate;
};

// The library, opened once per process (thread-safe); null when it cannot be opened or lacks a
// function, with the reason, in Polish, in `powod`.
const BibliotekaShapelib* Shapelib(std::string* powod = nullptr);

}  // namespace qv
