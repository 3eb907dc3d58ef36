#pragma once
// What the browser's tests share: the application (offscreen), a private data, settings and
// installation folder per test with the DXF plug-in listed for ".dxf", message boxes answered
// and recorded, and drawings written into a folder.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cad/browser/gtcoreframe.h"
#include "platform/mfc/cwinapp.h"
#include "platform/win/messagebox.h"
#include "platform/win/types.h"

namespace browsertest {

// Runs queued Qt events and window messages.
void settle(int rounds = 5);
// Runs events until `done` answers true or about `seconds` have passed.
bool settleUntil(const std::function<bool()>& done, double seconds = 30);
// Saves the window as a PNG in the test binary folder; answers the path.
std::string grab(HWND window, const char* name);

// A line, a circle and a text: a small plan.
std::string planDxf();
// A drawing the plug-in refuses (a binary DXF).
std::string brokenDxf();

class BrowserTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes `text` to root/relative, making its folders.
  std::string write(const std::string& relative, const std::string& text);
  // The CAD check's layer templates are looked for in root/relative (the user hive's setting).
  void useLayerTemplates(const std::string& relative);
  // Questions answer `answer` (IDYES / IDNO); every box is recorded.
  void answer(int reply) { reply_ = reply; }

  std::filesystem::path root;      // the user's files
  std::filesystem::path data;      // XDG_DATA_HOME: the thumbnail cache, the trash
  std::filesystem::path install;   // the installation's machine hive
  std::vector<std::string> messages;
  CWinApp app{"Pelnaアシスト"};

 private:
  int reply_ = IDYES;
  std::string previousInstall_;
  std::filesystem::path base_;
};

// A browser frame over the test's folders, closed with its thumbnail worker stopped after
// each test.
class BrowserFrameTest : public BrowserTest {
 protected:
  void TearDown() override;

  // A modeless browser opened at `folder` in details (1) or thumbnail (0) mode; `moduleDir`,
  // when given, stands for the program's folder (where its send-to folder is).
  void openFrame(const std::filesystem::path& folder, int view, const std::string& moduleDir = {});
  // Runs events until the list's thumbnail worker has stopped.
  void waitForWorker();
  // What the thumbnail cache knows of the file (a CGtImageList status).
  static int cacheStatus(const std::filesystem::path& path);

  std::unique_ptr<CGtCoreFrame> frame;
  COrvikListView* list = nullptr;
  COrvikTreeView* tree = nullptr;
};

}  // namespace browsertest
