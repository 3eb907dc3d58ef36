#pragma once
// CFile: a binary file read and written whole or in parts, as MFC's file object. Failures of the
// open are reported in a CFileException the caller passes; failures while reading or writing throw
// one. A short read is no failure: Read answers the bytes it got.

#include "platform/mfc/cstring.h"
#include "platform/win/types.h"

class CFileException {
 public:
  enum { none = 0, genericException = 1, fileNotFound = 2, badPath = 3, accessDenied = 5, endOfFile = 14 };
  CFileException() = default;
  CFileException(int cause, long osError, const char* fileName)
      : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}

  int m_cause = none;
  long m_lOsError = 0;  // errno of the failing call
  CString m_strFileName;
};

class CFile {
 public:
  enum : UINT {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    modeCreate = 0x1000,
    typeBinary = 0x8000,
  };

  CFile() = default;
  virtual ~CFile();
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  // Non-zero when open. A folder is not a file: it gives accessDenied, as the original's open did.
  virtual BOOL Open(const char* fileName, UINT openFlags, CFileException* error = nullptr);
  virtual UINT Read(void* buffer, UINT count);
  virtual void Write(const void* buffer, UINT count);
  virtual void Close();
  // The size of the open file in bytes; 0 when closed or when the system cannot say.
  unsigned long long GetLength() const;
  bool IsOpen() const { return fd_ >= 0; }
  CString GetFilePath() const { return path_; }

 private:
  int fd_ = -1;
  CString path_;
};
