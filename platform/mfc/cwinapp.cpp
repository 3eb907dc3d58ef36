/*
 * Starts the program around one application object, which registers itself in a global when
 * constructed. AfxWinMain needs that object to exist beforehand, then makes the QApplication,
 * installs the Qt services, and runs InitApplication, InitInstance, Run and ExitInstance in that
 * order.
 */
#include "platform/mfc/cwinapp.h"

#include "platform/mfc/afxwin.h"
#include "platform/mfc/cwnd.h"
#include "platform/mfc/qttranslations.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/module.h"

#include <sys/stat.h>

#include <cstring>

#include <QApplication>

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

namespace {
CWinApp* theApp = nullptr;
}

CWinApp* AfxGetApp() { return theApp; }

// The first argument that is no switch becomes the file to open; later ones are ignored because
// the name is no longer empty.
void CCommandLineInfo::ParseParam(const char* parameter, BOOL flag, BOOL) {
  if (!flag && m_strFileName.IsEmpty() && parameter) {
    m_strFileName = parameter;
    m_nShellCommand = FileOpen;
  }
}

CWinApp::CWinApp(const char* appName) : m_pszAppName(appName) {
  theApp = this;
  // CWinThread::body would otherwise delete the object, which belongs to whoever defined it.
  m_bAutoDelete = FALSE;
}

CWinApp::~CWinApp() {
  if (theApp == this) theApp = nullptr;
}

BOOL CWinApp::InitApplication() { return TRUE; }
BOOL CWinApp::InitInstance() { return TRUE; }
int CWinApp::ExitInstance() { return 0; }

int CWinApp::Run() {
  if (!qApp) return -1;
  return QApplication::exec();
}

namespace {

// A "/x" switch as Windows writes it, or a path here: a file manager hands the program absolute
// paths, which must stay paths.
bool isAbsolutePath(const char* argument) {
  // "/home/a" has a second slash and "/tmp" exists, so both are paths; "/s" with no such file is a
  // switch.
  struct stat info {};
  return std::strchr(argument + 1, '/') != nullptr || ::stat(argument, &info) == 0;
}

}  // namespace

void CWinApp::ParseCommandLine(CCommandLineInfo& info) {
  for (int i = 1; i < argc; ++i) {
    const char* argument = argv[i];
    bool flag = argument[0] == '-' || (argument[0] == '/' && !isAbsolutePath(argument));
    info.ParseParam(flag ? argument + 1 : argument, flag ? TRUE : FALSE, i + 1 == argc ? TRUE : FALSE);
  }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& info) {
  // No documents here: only "nothing" and "new" succeed without work.
  return info.m_nShellCommand == CCommandLineInfo::FileNothing ||
                 info.m_nShellCommand == CCommandLineInfo::FileNew
             ? TRUE
             : FALSE;
}

// m_pszRegistryKey points into registryKey_, so the text is stored first and the pointer is
// renewed with each call.
void CWinApp::SetRegistryKey(const char* key) {
  registryKey_ = key ? key : "";
  m_pszRegistryKey = registryKey_.c_str();
}

int AfxWinMain(int argc, char** argv) {
  CWinApp* app = AfxGetApp();
  if (!app) return -1;
  QApplication qt(argc, argv);
  pelna::mfc::attachGuiThread();
  pelna::mfc::installQtMessageBox();
  pelna::mfc::installQtPopupMenu();
  pelna::mfc::installQtTranslations();
  // QApplication takes argc by reference and removes the options it knows, so the arguments are
  // handed on only after it is made.
  app->argc = argc;
  app->argv = argv;
  app->m_hInstance = GetModuleHandle(nullptr);
  int result = -1;
  // When either step fails, Run is skipped and result stays -1, but ExitInstance still runs.
  if (app->InitApplication() && app->InitInstance()) {
    result = app->Run();
  }
  int exit = app->ExitInstance();
  // Nothing may wake the event loop once the QApplication is gone.
  pelna::setQueueWakeHook({});
  // A non-zero ExitInstance replaces the loop's result: 0 and 3 give 3, 2 and 0 give 2. A result
  // of -1 stays.
  return result == -1 ? -1 : exit ? exit : result;
}
