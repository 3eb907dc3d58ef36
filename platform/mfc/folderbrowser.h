#pragma once
// The shell's folder browser: a modal dialog with a prompt above a tree of the file system's
// folders. The folder chosen comes back as an item-id list of one item that holds its path;
// SHGetPathFromIDList reads it and CoTaskMemFree releases it. The browser's callback is told
// BFFM_INITIALIZED and may then send BFFM_SETSELECTION (lParam a path) to the browser window.
// As every dialog, a test's modal driver gets the browser in place of the user.

#include "platform/win/files.h"
#include "platform/win/message.h"

#define BIF_RETURNONLYFSDIRS 0x0001
#define BFFM_INITIALIZED 1
#define BFFM_SETSELECTION (WM_USER + 102)

struct SHITEMID {
  WORD cb;
  BYTE abID[1];
};
struct ITEMIDLIST {
  SHITEMID mkid;
};
using LPITEMIDLIST = ITEMIDLIST*;
using LPCITEMIDLIST = const ITEMIDLIST*;

using BFFCALLBACK = int (*)(HWND window, UINT message, LPARAM lParam, LPARAM data);

struct BROWSEINFO {
  HWND hwndOwner;
  // Not used here: the tree always starts at the file system's root.
  LPCITEMIDLIST pidlRoot;
  // Receives the chosen folder's name (at most MAX_PATH bytes with the zero).
  LPSTR pszDisplayName;
  LPCSTR lpszTitle;
  UINT ulFlags;
  BFFCALLBACK lpfn;
  LPARAM lParam;
  int iImage;
};

// The chosen folder, or null when the user cancelled or no folder was chosen.
LPITEMIDLIST SHBrowseForFolder(BROWSEINFO* info);
// Copies the list's path (at most MAX_PATH bytes with the zero) into `path`; FALSE when the
// list holds no path or the path does not fit.
BOOL SHGetPathFromIDList(LPCITEMIDLIST list, LPSTR path);
void CoTaskMemFree(void* memory);
