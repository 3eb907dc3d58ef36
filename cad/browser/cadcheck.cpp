/*
 * Runs the check on a worker thread that owns the dialog and the message box. The constructor
 * copies what the worker needs from the list, Start launches run, and the result travels back
 * through atomics and a message posted to the frame. Join, or the destructor, must wait for the
 * thread before the object goes away, since the worker uses its members.
 */
#include "cad/browser/cadcheck.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "cad/browser/cadchecksettingdlg.h"
#include "cad/browser/orviklistview.h"
#include "cad/browser/pathfunctions.h"
#include "platform/mfc/cframewnd.h"
#include "platform/win/message.h"
#include "platform/win/messagebox.h"

namespace {

// A fresh name "gtm…" in the temporary folder, its file made and removed again.
std::string temporaryName() {
  const char* folder = std::getenv("TMPDIR");
  std::string pattern = JoinPath(folder && *folder ? folder : "/tmp", "gtmXXXXXX");
  // mkstemp writes the chosen name over the X's, so it needs a writable buffer ending in a null
  // character.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int file = ::mkstemp(name.data());
  if (file < 0) return {};
  ::close(file);
  ::unlink(name.data());
  return name.data();
}

}  // namespace

CCadCheck::CCadCheck(COrvikListView* list, std::string programFolder) : m_programFolder(std::move(programFolder)) {
  if (!list) return;
  if (CFrameWnd* frame = list->GetParentFrame()) m_frame = frame->GetSafeHwnd();
  // The paths are copied here, so the worker never touches the list or its items.
  for (int row : list->GetSelectedRows())
    if (COrvikFileItem* item = list->GetMatchItem(row)) m_drawings.push_back(item->GetEntityPathName());
}

CCadCheck::~CCadCheck() {
  Stop();
  Join();
}

// Needs a thread that is not joinable: assigning over a joinable std::thread ends the program, so
// Join comes before a second Start.
void CCadCheck::Start() {
  m_finished = false;
  m_thread = std::thread([this] {
    // The result is stored before the flag, so whoever sees m_finished set also reads the final
    // result.
    m_result = run();
    m_finished = true;
    ::PostMessage(m_frame, WM_CHECK_ENDED, 0, 0);
  });
}

void CCadCheck::Join() {
  if (m_thread.joinable()) m_thread.join();
}

int CCadCheck::run() {
  CCadCheckSettingDlg settings(nullptr, m_programFolder);
  settings.m_strInfoFile = temporaryName();
  settings.m_drawings = m_drawings;
  // No temporary name counts as cancelled, and the dialog is then not opened.
  if (settings.m_strInfoFile.empty() || settings.DoModal() != IDOK) return CANCELLED;
  // The editor is a program of another platform: it cannot be started on this machine.
  ::MessageBox(nullptr,
               "G-Krilを起動できませんでした。CAD製図基準検査を行うCADエディタ（G-Kril）は別のプラットフォームの"
               "プログラムで、このシステムにはありません。",
               nullptr, MB_OK | MB_ICONINFORMATION);
  std::error_code ignored;
  std::filesystem::remove(settings.m_strInfoFile, ignored);
  return NOT_STARTED;
}
