#pragma once
// The exports of the JW-CAD reader: a drawing file of the MS-DOS edition read into a CAD core
// drawing database.

#include "platform/mfc/cfile.h"

#include <memory>

class CTDBase;
class CGtJwReadDocument;

// The drawing file, remembering the path text it was opened with.
class CGtJwReadFile : public CFile {
 public:
  BOOL Open(const char* fileName, UINT openFlags, CFileException* error = nullptr) override;
  const char* m_pPath = nullptr;
};

class CGtJwReadManager {
 public:
  CGtJwReadManager();
  // Takes the arguments of Open and leaves the manager unopened.
  CGtJwReadManager(const char* path, unsigned mode, CFileException* error);
  // A new unopened manager: nothing of `other` is copied.
  CGtJwReadManager(const CGtJwReadManager& other);
  CGtJwReadManager& operator=(const CGtJwReadManager&) = delete;
  virtual ~CGtJwReadManager();

  // Keeps the pointer `path` (it must stay valid until Read has run); non-zero when open.
  int Open(const char* path, unsigned mode, CFileException* error);
  void Close();
  // Adds the drawing's paper, layers and elements to `db`, fits its first view and takes the
  // tally; 0xFFFFFFFF. A file that is no drawing adds nothing, answers 0 and leaves its message
  // as the last error (ERROR_BAD_FORMAT). Errors of the file while reading throw CFileException.
  unsigned Read(CTDBase* db);
  void ZoomAllElement(CTDBase* db) const;

 private:
  std::unique_ptr<CGtJwReadFile> file_;
  std::unique_ptr<CGtJwReadDocument> document_;
};

extern "C" {
// Reads `path` into `db` when `mode` is 0; answers 1 when the file opened and is a drawing (0 and
// the message as the last error when it is none). Other modes read nothing and answer 0. Exported by ordinal 1 (ordinal_1) as well.
int ReadJwFile(const char* path, CTDBase* db, short mode);
int ordinal_1(const char* path, CTDBase* db, short mode);
}
