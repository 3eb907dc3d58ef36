#pragma once
// The shell's file operation for whole folders, without any dialog: copy a folder (or file) into
// a target folder, or delete a folder (or file) with everything below it.

#include "platform/win/types.h"

#define FO_MOVE 0x0001u
#define FO_COPY 0x0002u
#define FO_DELETE 0x0003u
#define FO_RENAME 0x0004u

#define FOF_MULTIDESTFILES 0x0001u
#define FOF_SILENT 0x0004u
#define FOF_RENAMEONCOLLISION 0x0008u
#define FOF_NOCONFIRMATION 0x0010u
#define FOF_ALLOWUNDO 0x0040u
#define FOF_FILESONLY 0x0080u
#define FOF_SIMPLEPROGRESS 0x0100u
#define FOF_NOCONFIRMMKDIR 0x0200u
#define FOF_NOERRORUI 0x0400u

using FILEOP_FLAGS = WORD;

struct SHFILEOPSTRUCT {
  HWND hwnd;
  UINT wFunc;
  LPCSTR pFrom;  // paths, each ended by a zero byte, the list ended by a second zero byte
  LPCSTR pTo;    // one target folder, ended like pFrom
  FILEOP_FLAGS fFlags;
  BOOL fAnyOperationsAborted;
  LPVOID hNameMappings;
  LPCSTR lpszProgressTitle;
};
using LPSHFILEOPSTRUCT = SHFILEOPSTRUCT*;

// FO_COPY copies every source into pTo under its own name, folders with everything below them,
// overwriting files already there (which needs FOF_NOCONFIRMATION: without it an existing target
// file is kept and counted as aborted, since no one can be asked). FO_DELETE removes every source
// for good. FO_MOVE, FO_RENAME, FOF_ALLOWUNDO (no recycle bin here), FOF_MULTIDESTFILES and
// FOF_RENAMEONCOLLISION are refused with ERROR_NOT_SUPPORTED before anything is touched.
// Answers 0 on success, else a Win32 error number (also the last error). A copy stops at the first
// failure; what was copied stays.
int SHFileOperation(LPSHFILEOPSTRUCT operation);
