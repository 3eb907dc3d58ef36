#pragma once
// The browser as a modal open or save-as dialog: a browser frame made for the run, the chosen
// paths, the file type and the window settings handed back; with the top flag bit the settings
// are kept in the user's settings between runs.

#include <string>
#include <vector>

#include "platform/mfc/cwnd.h"

#define OFN_ALLOWMULTISELECT_BROWSER 0x00000200
#define GTFD_KEEP_SETTINGS 0x80000000

class CGtFileDialog {
 public:
  CGtFileDialog();
  CGtFileDialog(BOOL openFileDialog, const char* defaultExtension, const char* fileName, DWORD flags,
                const char* filter, CWnd* parent);
  // Copies the arguments of the construction and the filter index; the results start empty.
  CGtFileDialog(const CGtFileDialog& other);
  CGtFileDialog& operator=(const CGtFileDialog& other);

  void SetHelpID(UINT id) { m_nHelpID = id; }
  // 1 paths chosen, 2 cancelled or closed, -1 the frame could not be made.
  int DoModal();
  const std::vector<std::string>& GetPathNames() const { return m_listPathName; }
  std::string GetPathName() const;
  std::string GetFileName() const;

  BOOL m_bOpenFileDialog = FALSE;
  std::string m_strDefExt;
  std::string m_strFileName;
  std::string m_strInitialDir;
  DWORD m_dwFlags = GTFD_KEEP_SETTINGS | OFN_ALLOWMULTISELECT_BROWSER;
  std::string m_strFilter = "すべてのファイル(*.*)|*.*||";
  CWnd* m_pParentWnd = nullptr;
  std::vector<std::string> m_listPathName;
  int m_nFilterIndex = 1;
  int m_nView = 0;
  RECT m_rcWindow{0, 0, 640, 480};
  int m_nEdge = 160;
  int m_nColumn[4] = {100, 100, 120, 110};
  int m_nSort = 0;
  int m_nOrder = 0;
  UINT m_nHelpID = 0;

 private:
  bool loadSettings();
  void saveSettings() const;
};
