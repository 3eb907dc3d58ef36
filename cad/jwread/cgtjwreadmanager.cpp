/*
 * Wraps the reader in one exported call that opens a file, reads it into a database and closes it.
 * The manager owns both the file and the document, and its Open has to succeed before Read. After
 * a successful read it fits the first view and updates the database's count.
 */
#include "cad/jwread/cgtjwreadmanager.h"

#include "cad/jwread/cgtjwreaddocument.h"
#include "interfaces/GtKernel/tdbase.h"
#include "platform/win/error.h"

#include <cstdio>
#include <string>

// Stored before opening, so the path is set even when opening fails.
BOOL CGtJwReadFile::Open(const char* fileName, UINT openFlags, CFileException* error) {
  m_pPath = fileName;
  return CFile::Open(fileName, openFlags, error);
}

CGtJwReadManager::CGtJwReadManager()
    : file_(std::make_unique<CGtJwReadFile>()), document_(std::make_unique<CGtJwReadDocument>()) {}

CGtJwReadManager::CGtJwReadManager(const char*, unsigned, CFileException*) : CGtJwReadManager() {}

CGtJwReadManager::CGtJwReadManager(const CGtJwReadManager&) : CGtJwReadManager() {}

// Defined here because deleting the document needs its complete type, which the header only
// declares.
CGtJwReadManager::~CGtJwReadManager() = default;

int CGtJwReadManager::Open(const char* path, unsigned mode, CFileException* error) {
  return file_->Open(path, mode, error) ? 1 : 0;
}

void CGtJwReadManager::Close() { file_->Close(); }

unsigned CGtJwReadManager::Read(CTDBase* db) {
  // A null `db` reads nothing and still answers 0xFFFFFFFF.
  if (db) {
    if (!document_->Read(*file_, file_->m_pPath, *db)) {
      const std::string message = "JW-CADの図面ファイルではありません。";
      std::fprintf(stderr, "ReadJwFile: %s: %s\n", file_->m_pPath ? file_->m_pPath : "", message.c_str());
      pelna::setLastError(ERROR_BAD_FORMAT, message);
      return 0;
    }
    ZoomAllElement(db);
    db->SetCount();
  }
  return 0xFFFFFFFFu;
}

// Only the first view is fitted, and a database without one is left alone. The centre comes from
// the paper the body has set, so this runs after reading: 1189 x 841 gives (594.5, 420.5).
void CGtJwReadManager::ZoomAllElement(CTDBase* db) const {
  if (!db) return;
  POSITION position = db->GetFirstViewPosition();
  CTBoard* board = position ? db->GetNextView(position) : nullptr;
  if (!board) return;
  const Pxy centre{db->Project().m_nPaperWidth / 2.0, db->Project().m_nPaperHeight / 2.0, 0};
  board->SetZoom(1.0, &centre, 1);
  board->ZoomAllObjects(0.15);
}

int ReadJwFile(const char* path, CTDBase* db, short mode) {
  if (mode != 0) return 0;
  CGtJwReadManager manager;
  const int opened = manager.Open(path, CFile::modeRead | CFile::typeBinary, nullptr);
  if (!opened) return 0;
  const unsigned read = manager.Read(db);
  manager.Close();
  return read != 0 ? 1 : 0;
}

int ordinal_1(const char* path, CTDBase* db, short mode) { return ReadJwFile(path, db, mode); }
