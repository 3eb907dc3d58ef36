#include "cad/jwread/cgtjwreaddocument.h"

void CGtJwReadDocument::Read(CFile& file, const char* path, CTDBase& db) {
  m_header.Read(file);
  m_body.Read(file, path, m_header, db);
}
