#pragma once
// CFileDialog: the open and save dialogs over QFileDialog. The filter is the "text|patterns|...||"
// form; with OFN_ENABLETEMPLATE the dialog's own controls come from a child template
// (m_ofn.lpTemplateName) and show under the file list. A test's modal driver gets the dialog
// after OnInitDialog, picks the file with selectPath and ends it, as for CDialog. After IDOK,
// m_ofn.nFilterIndex is the filter the user chose (a driver sets it itself).

#include "platform/mfc/cdialog.h"
#include "platform/mfc/clist.h"

#include <string>
#include <utility>
#include <vector>

#define OFN_READONLY 0x00000001
#define OFN_OVERWRITEPROMPT 0x00000002
#define OFN_HIDEREADONLY 0x00000004
#define OFN_NOCHANGEDIR 0x00000008
#define OFN_ENABLEHOOK 0x00000020
#define OFN_ENABLETEMPLATE 0x00000040
#define OFN_ALLOWMULTISELECT 0x00000200
#define OFN_PATHMUSTEXIST 0x00000800
#define OFN_FILEMUSTEXIST 0x00001000
#define OFN_EXPLORER 0x00080000

struct OPENFILENAME {
  DWORD Flags = 0;
  HINSTANCE hInstance = nullptr;
  LPCSTR lpTemplateName = nullptr;
  LPCSTR lpstrTitle = nullptr;
  LPCSTR lpstrInitialDir = nullptr;
  DWORD nFilterIndex = 1;
};

class CFileDialog : public CDialog {
  DECLARE_DYNAMIC(CFileDialog)
 public:
  CFileDialog(BOOL openFileDialog, LPCSTR defaultExtension = nullptr, LPCSTR fileName = nullptr,
              DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR filter = nullptr,
              CWnd* parent = nullptr);

  INT_PTR DoModal() override;
  CString GetPathName() const { return CString(path_); }
  CString GetFileName() const;
  CString GetFileExt() const;
  CString GetFileTitle() const;

  // Chooses `path` as the user would; the path counts once the dialog ends with IDOK.
  void selectPath(LPCSTR path);
  // Chooses several files at once, as a dialog with OFN_ALLOWMULTISELECT lets the user.
  void selectPaths(const std::vector<std::string>& paths);
  // The chosen files in their order: the first position, null when none; each call of
  // GetNextPathName answers one path and moves on (null after the last).
  POSITION GetStartPosition() const;
  CString GetNextPathName(POSITION& position) const;
  // The (text, patterns) pairs of the filter string; patterns are separated by ';'.
  static std::vector<std::pair<std::string, std::string>> parseFilter(LPCSTR filter);

  OPENFILENAME m_ofn;

 protected:
  BOOL m_bOpenFileDialog;

 private:
  INT_PTR run();
  std::string defaultExtension_;
  std::string path_;
  std::string chosen_;
  std::vector<std::string> chosenPaths_;
  std::vector<std::string> paths_;
  std::vector<std::pair<std::string, std::string>> filters_;
};
