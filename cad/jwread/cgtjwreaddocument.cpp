/*
 * Lets the body touch the database only after the header fits the file.
 */
#include "cad/jwread/cgtjwreaddocument.h"

#include "platform/mfc/cfile.h"

bool CGtJwReadDocument::Read(CFile& file, const char* path, CTDBase& db) {
  m_header.Read(file);
  if (!m_header.FitsFile(file.GetLength())) return false;
  m_body.Read(file, path, m_header, db);
  return true;
}
