#pragma once
// CWinApp: the one application object, and CCommandLineInfo, which sees the program's arguments
// one by one. AfxWinMain makes the QApplication, runs InitInstance and then the event loop.

#include "platform/mfc/cstring.h"
#include "platform/mfc/cwinthread.h"

class CCommandLineInfo : public CObject {
 public:
  enum { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppRegister, AppUnregister, FileNothing = -1 };
  BOOL m_bShowSplash = TRUE;
  BOOL m_bRunEmbedded = FALSE;
  BOOL m_bRunAutomated = FALSE;
  int m_nShellCommand = FileNew;
  CString m_strFileName;

  // `flag` when the argument began with '-' or '/' (`parameter` is then the rest).
  virtual void ParseParam(const char* parameter, BOOL flag, BOOL last);
};

class CWinApp : public CWinThread {
  DECLARE_DYNAMIC(CWinApp)
 public:
  const char* m_pszAppName = nullptr;
  const char* m_pszRegistryKey = nullptr;
  HINSTANCE m_hInstance = nullptr;
  int m_nCmdShow = SW_SHOWNORMAL;

  explicit CWinApp(const char* appName = nullptr);
  ~CWinApp() override;

  virtual BOOL InitApplication();
  BOOL InitInstance() override;
  int ExitInstance() override;
  int Run() override;

  void ParseCommandLine(CCommandLineInfo& info);
  BOOL ProcessShellCommand(CCommandLineInfo& info);
  void SetRegistryKey(const char* key);
  // The look of the controls is Qt's; there is nothing to switch.
  void Enable3dControls() {}

  int argc = 0;
  char** argv = nullptr;

 private:
  std::string registryKey_;
};

// The program's entry: makes the QApplication for the arguments, attaches the user-interface
// thread, installs the Qt message box and popup menu, and runs the application object.
int AfxWinMain(int argc, char** argv);
