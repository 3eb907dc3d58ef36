#pragma once
// One JW-CAD drawing file: its head, then its body.

#include "cad/jwread/cgtjwreadbody.h"
#include "cad/jwread/cgtjwreadheader.h"

class CGtJwReadDocument {
 public:
  // False, with nothing added to `db`, when the file is no drawing.
  bool Read(CFile& file, const char* path, CTDBase& db);

  CGtJwReadHeader m_header;
  CGtJwReadBody m_body;
};
