#pragma once
// One JW-CAD drawing file: its head, then its body.

#include "cad/jwread/cgtjwreadbody.h"
#include "cad/jwread/cgtjwreadheader.h"

class CGtJwReadDocument {
 public:
  void Read(CFile& file, const char* path, CTDBase& db);

  CGtJwReadHeader m_header;
  CGtJwReadBody m_body;
};
