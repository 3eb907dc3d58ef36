#pragma once
// CFileFind: walks the entries of a folder that match a pattern (see FindFirstFile). After
// FindFile, each FindNextFile makes the next entry current and answers whether another follows,
// so the loop is `more = FindFile(p); while (more) { more = FindNextFile(); ... }`.

#include <string>

#include "platform/mfc/cobject.h"
#include "platform/win/files.h"

class CFileFind : public CObject {
 public:
  CFileFind() = default;
  ~CFileFind() override;
  CFileFind(const CFileFind&) = delete;
  CFileFind& operator=(const CFileFind&) = delete;

  // Null: every entry of the current folder.
  BOOL FindFile(LPCSTR pattern = nullptr, DWORD unused = 0);
  BOOL FindNextFile();
  void Close();

  std::string GetFileName() const;
  // The folder of the pattern (absolute, with its trailing '/') followed by the current name.
  virtual std::string GetFilePath() const;
  std::string GetRoot() const { return m_strRoot; }
  unsigned long long GetLength() const;
  BOOL IsDirectory() const;
  BOOL IsReadOnly() const;
  BOOL IsHidden() const;
  // "." or "..".
  BOOL IsDots() const;

 protected:
  std::string m_strRoot;

 private:
  HANDLE m_find = nullptr;
  bool m_hasCurrent = false;
  bool m_hasNext = false;
  WIN32_FIND_DATA m_current{};
  WIN32_FIND_DATA m_next{};
};
