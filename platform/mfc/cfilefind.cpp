/*
 * Walks a folder one entry ahead of the caller: FindFile fetches the first match into m_next, and
 * FindNextFile moves it to m_current before fetching another. The getters read m_current, so until
 * FindNextFile has run they answer an empty string, 0 or FALSE.
 */
#include "platform/mfc/cfilefind.h"

#include <unistd.h>

#include <cstring>
#include <vector>

CFileFind::~CFileFind() { Close(); }

void CFileFind::Close() {
  if (m_find && m_find != INVALID_HANDLE_VALUE) ::FindClose(m_find);
  m_find = nullptr;
  m_hasCurrent = false;
  m_hasNext = false;
}

BOOL CFileFind::FindFile(LPCSTR pattern, DWORD) {
  Close();
  std::string text = pattern && *pattern ? pattern : "*";
  if (text.front() != '/') {
    std::vector<char> current(4096);
    if (!::getcwd(current.data(), current.size())) return FALSE;
    std::string folder = current.data();
    if (folder.back() != '/') folder += '/';
    text = folder + text;
  }
  // For "/tmp/a*.txt" this is "/tmp/"; the slash stays so that GetFilePath can append the name
  // directly.
  m_strRoot = text.substr(0, text.find_last_of('/') + 1);
  m_find = ::FindFirstFile(text.c_str(), &m_next);
  if (m_find == INVALID_HANDLE_VALUE) {
    m_find = nullptr;
    return FALSE;
  }
  m_hasNext = true;
  return TRUE;
}

BOOL CFileFind::FindNextFile() {
  if (!m_hasNext) return FALSE;
  m_current = m_next;
  m_hasCurrent = true;
  m_hasNext = m_find && ::FindNextFile(m_find, &m_next);
  // FALSE after a successful move means the entry now current is the last one, which the caller
  // still has to handle.
  return m_hasNext ? TRUE : FALSE;
}

std::string CFileFind::GetFileName() const { return m_hasCurrent ? std::string(m_current.cFileName) : std::string(); }

std::string CFileFind::GetFilePath() const { return m_hasCurrent ? m_strRoot + m_current.cFileName : std::string(); }

unsigned long long CFileFind::GetLength() const {
  if (!m_hasCurrent) return 0;
  // The high half is widened before the shift, or its bits would be lost: high 1 and low 5 give
  // 4294967301.
  return (static_cast<unsigned long long>(m_current.nFileSizeHigh) << 32) | m_current.nFileSizeLow;
}

BOOL CFileFind::IsDirectory() const {
  return m_hasCurrent && (m_current.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? TRUE : FALSE;
}

BOOL CFileFind::IsReadOnly() const {
  return m_hasCurrent && (m_current.dwFileAttributes & FILE_ATTRIBUTE_READONLY) ? TRUE : FALSE;
}

BOOL CFileFind::IsHidden() const {
  return m_hasCurrent && (m_current.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN) ? TRUE : FALSE;
}

BOOL CFileFind::IsDots() const {
  return m_hasCurrent && (std::strcmp(m_current.cFileName, ".") == 0 || std::strcmp(m_current.cFileName, "..") == 0)
             ? TRUE
             : FALSE;
}
