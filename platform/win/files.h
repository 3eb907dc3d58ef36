#pragma once
// Files and folders. Paths are native; the last component of a search pattern matches names
// without regard to the case of Latin letters, as the original's file system did.

#include "platform/win/kernel.h"
#include "platform/win/types.h"

#include <cstdint>

#define MAX_PATH 260

#define FILE_ATTRIBUTE_READONLY 0x00000001u
#define FILE_ATTRIBUTE_HIDDEN 0x00000002u
#define FILE_ATTRIBUTE_SYSTEM 0x00000004u
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010u
#define FILE_ATTRIBUTE_ARCHIVE 0x00000020u
#define FILE_ATTRIBUTE_NORMAL 0x00000080u
#define INVALID_FILE_ATTRIBUTES 0xFFFFFFFFu

#define MOVEFILE_REPLACE_EXISTING 0x00000001u
#define MOVEFILE_COPY_ALLOWED 0x00000002u
#define MOVEFILE_WRITE_THROUGH 0x00000008u

// 100-nanosecond intervals since 1601-01-01 UTC.
struct FILETIME {
  DWORD dwLowDateTime;
  DWORD dwHighDateTime;
};
using PFILETIME = FILETIME*;

union ULARGE_INTEGER {
  struct {
    DWORD LowPart;
    DWORD HighPart;
  } u;
  std::uint64_t QuadPart;
};
using PULARGE_INTEGER = ULARGE_INTEGER*;

struct WIN32_FIND_DATA {
  DWORD dwFileAttributes;
  FILETIME ftCreationTime;
  FILETIME ftLastAccessTime;
  FILETIME ftLastWriteTime;
  DWORD nFileSizeHigh;
  DWORD nFileSizeLow;
  DWORD dwReserved0;
  DWORD dwReserved1;
  char cFileName[MAX_PATH];
  char cAlternateFileName[14];
};
using WIN32_FIND_DATAA = WIN32_FIND_DATA;
using LPWIN32_FIND_DATA = WIN32_FIND_DATA*;

// `pattern` is a folder, a '/' and a name with '*' and '?' ("*.*" matches every name). A pattern
// with wildcards lists "." and ".." too, as the original did. Nothing matching: INVALID_HANDLE_VALUE
// with ERROR_FILE_NOT_FOUND; a missing folder: ERROR_PATH_NOT_FOUND. The end of the listing:
// FindNextFile false with ERROR_NO_MORE_FILES. A name longer than MAX_PATH - 1 bytes is skipped.
HANDLE FindFirstFile(LPCSTR pattern, LPWIN32_FIND_DATA data);
BOOL FindNextFile(HANDLE find, LPWIN32_FIND_DATA data);
BOOL FindClose(HANDLE find);

// One level; ERROR_ALREADY_EXISTS when it exists, ERROR_PATH_NOT_FOUND without its parent.
BOOL CreateDirectory(LPCSTR path, LPSECURITY_ATTRIBUTES attributes);
// An empty folder only (ERROR_DIR_NOT_EMPTY otherwise).
BOOL RemoveDirectory(LPCSTR path);
// Files only (a folder: ERROR_ACCESS_DENIED, as the original).
BOOL DeleteFile(LPCSTR path);
// Copies contents, permission bits and the last write time. The target is written beside itself
// and renamed into place, so a failed copy never leaves a half-written target. With
// `failIfExists` an existing target gives ERROR_FILE_EXISTS; a read-only target ERROR_ACCESS_DENIED.
BOOL CopyFile(LPCSTR existing, LPCSTR target, BOOL failIfExists);
// Renames; an existing target gives ERROR_ALREADY_EXISTS. A file is copied and deleted across
// file systems; a folder is not (ERROR_NOT_SAME_DEVICE).
BOOL MoveFile(LPCSTR existing, LPCSTR target);
// MOVEFILE_REPLACE_EXISTING replaces an existing file target; MOVEFILE_COPY_ALLOWED permits the
// copy across file systems; MOVEFILE_WRITE_THROUGH flushes the target before answering.
BOOL MoveFileEx(LPCSTR existing, LPCSTR target, DWORD flags);

// DIRECTORY for a folder, ARCHIVE for a file (never NORMAL), plus READONLY when nobody may write
// it and HIDDEN for a name starting with '.'.
DWORD GetFileAttributes(LPCSTR path);
// Only READONLY has a meaning here: set, it takes the write bits away; clear (NORMAL), it gives
// the owner the right to write. The other bits are accepted and ignored.
BOOL SetFileAttributes(LPCSTR path, DWORD attributes);

// The temporary folder ($TMPDIR, else /tmp) with a trailing '/'. Answers its length; when `size`
// is too small, the length needed (terminator included) and nothing copied.
DWORD GetTempPath(DWORD size, LPSTR buffer);
// `<folder>/<first 3 bytes of prefix><hex of unique>.tmp` into `tempFileName` (MAX_PATH bytes).
// `unique` 0: a new number is chosen and the file is created empty (exclusively); answers the
// number used, 0 on failure.
UINT GetTempFileName(LPCSTR folder, LPCSTR prefix, UINT unique, LPSTR tempFileName);

// Space of the file system that holds `folder` (null: the current folder).
BOOL GetDiskFreeSpaceEx(LPCSTR folder, PULARGE_INTEGER freeBytesAvailableToCaller,
                        PULARGE_INTEGER totalNumberOfBytes, PULARGE_INTEGER totalNumberOfFreeBytes);
BOOL GetDiskFreeSpace(LPCSTR rootPath, LPDWORD sectorsPerCluster, LPDWORD bytesPerSector,
                      LPDWORD numberOfFreeClusters, LPDWORD totalNumberOfClusters);

// The same functions under their names with the A suffix.
inline HANDLE FindFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATA data) { return FindFirstFile(pattern, data); }
inline BOOL CopyFileA(LPCSTR existing, LPCSTR target, BOOL failIfExists) { return CopyFile(existing, target, failIfExists); }
inline DWORD GetFileAttributesA(LPCSTR path) { return GetFileAttributes(path); }
inline BOOL SetFileAttributesA(LPCSTR path, DWORD attributes) { return SetFileAttributes(path, attributes); }
inline DWORD GetTempPathA(DWORD size, LPSTR buffer) { return GetTempPath(size, buffer); }
inline UINT GetTempFileNameA(LPCSTR folder, LPCSTR prefix, UINT unique, LPSTR name) { return GetTempFileName(folder, prefix, unique, name); }
inline BOOL GetDiskFreeSpaceExA(LPCSTR folder, PULARGE_INTEGER a, PULARGE_INTEGER t, PULARGE_INTEGER f) { return GetDiskFreeSpaceEx(folder, a, t, f); }
inline BOOL GetDiskFreeSpaceA(LPCSTR root, LPDWORD s, LPDWORD b, LPDWORD f, LPDWORD t) { return GetDiskFreeSpace(root, s, b, f, t); }

namespace pelna {

// CopyFile with overwriting, the copy writable by its owner whatever the mode of `existing`: one
// step for a copy that is the user's to change, where a read-only source would leave it read-only.
BOOL copyFileOwnerWritable(LPCSTR existing, LPCSTR target);

// FILETIME <-> seconds and nanoseconds since 1970 (UTC).
FILETIME fileTimeFromUnix(std::int64_t seconds, long nanoseconds);
std::int64_t unixSecondsFromFileTime(const FILETIME& time);

}  // namespace pelna
