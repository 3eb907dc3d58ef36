/*
 * Sets up the world the browser's tests run in and takes it down again. One QApplication serves
 * the whole test program, while each test gets its own temporary folder with files, data,
 * configuration and a machine hive, to which environment variables and process-wide settings are
 * pointed. Message boxes go to an answerer that records them in the fixture. The frame fixture
 * builds on this by opening a browser window and waiting for its thumbnail worker. The order
 * matters in both directions: settings come before the registry is read, and the worker ends
 * before its window does.
 */
#include "browserenvironment.h"

#include <stdlib.h>

#include <QApplication>
#include <QWidget>

#include <chrono>
#include <fstream>
#include <thread>

#include "cad/browser/gtimagelist.h"
#include "cad/browser/orviklistview.h"
#include "cad/browser/orviktreeview.h"
#include "cad/dxfio/tests/drawingfiles.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/error.h"
#include "platform/win/message.h"
#include "platform/win/messagebox.h"
#include "platform/win/module.h"
#include "platform/win/registry.h"
#include "platform/win/resource.h"

namespace fs = std::filesystem;

namespace {

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // QApplication keeps references to argc and argv, so they are static and outlive this call.
    static int argc = 1;
    static char name[] = "test_gtcore";
    static char* argv[] = {name, nullptr};
    app_ = new QApplication(argc, argv);
    pelna::mfc::attachGuiThread();
  }
  void TearDown() override {
    // Widgets waiting for deleteLater are deleted while the application still exists, and the wake
    // hook is removed before it goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    pelna::setQueueWakeHook({});
    delete app_;
  }

 private:
  QApplication* app_ = nullptr;
};

// Registered during static initialisation, before main runs the tests. GoogleTest takes ownership,
// so nothing here deletes the object.
[[maybe_unused]] auto* environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

std::string programFolder() {
  char path[4096] = {};
  const DWORD length = ::GetModuleFileName(nullptr, path, sizeof path);
  return fs::path(std::string(path, length)).parent_path().string();
}

}  // namespace

namespace browsertest {

// Handling a Qt event can queue a window message and the other way round, hence several rounds.
// Deferred deletes are sent by hand because processEvents does not carry them out when no event
// loop is running.
void settle(int rounds) {
  for (int i = 0; i < rounds; ++i) {
    QCoreApplication::processEvents();
    pelna::pumpMessages();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool settleUntil(const std::function<bool()>& done, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // The condition is tested before the clock, so one that already holds succeeds even with zero
  // seconds. The short sleep gives worker threads time to run.
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    settle(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

std::string grab(HWND window, const char* name) {
  QWidget* widget = pelna::mfc::widgetOf(window);
  const std::string path = std::string(PELNA_TEST_BINARY_DIR) + "/" + name;
  if (widget) widget->grab().save(QString::fromStdString(path));
  return path;
}

std::string planDxf() {
  // Four lines form a rectangle of 100 by 60, a fifth is its diagonal, and a circle of radius 20
  // sits at its centre (50, 30) on layer WALL.
  return drawingFile(false, [](DxfWriter& w) {
    auto line = [&w](double x1, double y1, double x2, double y2) {
      w.g(0, "LINE").g(8, "0").g(10, x1).g(20, y1).g(11, x2).g(21, y2);
    };
    line(0, 0, 100, 0);
    line(100, 0, 100, 60);
    line(100, 60, 0, 60);
    line(0, 60, 0, 0);
    line(0, 0, 100, 60);
    w.g(0, "CIRCLE").g(8, "WALL").g(10, 50.0).g(20, 30.0).g(40, 20.0);
  });
}

// The length is given because the signature ends in a zero byte, where a plain C string would
// stop: 18 letters and blanks, CR, LF, 0x1A and 0 make 22.
std::string brokenDxf() { return std::string("AutoCAD Binary DXF\r\n\x1a\0", 22) + std::string(64, '\x01'); }

void BrowserTest::SetUp() {
  char pattern[] = "/tmp/gtcore-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  base_ = pattern;
  root = base_ / "files";
  data = base_ / "data";
  install = base_ / "install";
  fs::create_directories(root);
  fs::create_directories(data);
  fs::create_directories(install / "registry");
  fs::create_directories(base_ / "config");
  ::setenv("XDG_DATA_HOME", data.c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (base_ / "config").c_str(), 1);
  // The DXF plug-in, found as the file list finds it: relative to the program's folder. The
  // folder is a link to the staged installation, so that the libraries the plug-in needs lie
  // beside it as they do when installed (a link to the library alone would leave them unfound
  // wherever the test program itself does not happen to need them).
  const fs::path plugins = fs::path(programFolder()) / "stage";
  std::error_code ignored;
  if (!fs::exists(plugins / "GtDxfIO.so")) fs::create_directory_symlink(PELNA_STAGE, plugins, ignored);
  std::ofstream(install / "registry" / "machine.reg")
      << "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\QVX\\Q-Arc\\Pelnaアシスト\\Parts Extent List]\n"
         "\".dxf\"=\"stage/GtDxfIO.so\"\n\".qmf\"=\"\"\n\n";
  previousInstall_ = pelna::installationFolder();
  pelna::setInstallationFolder(install.string());
  // Has to follow the writing of machine.reg and the change of folder, or the plug-in entry would
  // not be found.
  pelna::reloadRegistry();
  app.SetRegistryKey("QVX\\Q-Arc");
  pelna::setMessageBoxAnswerer([this](const pelna::MessageBoxRequest& request) {
    messages.push_back(request.text);
    const UINT buttons = request.type & MB_TYPEMASK;
    return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? reply_ : IDOK;
  });
}

void BrowserTest::TearDown() {
  settle();
  pelna::setMessageBoxAnswerer({});
  pelna::setInstallationFolder(previousInstall_);
  pelna::reloadRegistry();
  std::error_code ignored;
  // A test may have taken rights away. The root gets them back first, since the walk below could
  // not enter it otherwise and the folder would stay behind.
  fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ignored);
  for (auto& entry : fs::recursive_directory_iterator(base_, fs::directory_options::skip_permission_denied, ignored))
    fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(base_, ignored);
}

std::string BrowserTest::write(const std::string& relative, const std::string& text) {
  const fs::path path = root / relative;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
  return path.string();
}

void BrowserTest::useLayerTemplates(const std::string& relative) {
  HKEY key = nullptr;
  ASSERT_EQ(::RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\QVX\\gtarn\\G-Kril.INI\\LayerTemplate", 0, nullptr, 0,
                             KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  // The size stored with the value includes the closing zero, hence the + 1.
  const std::string folder = (root / relative).string();
  ::RegSetValueEx(key, "Folder", 0, REG_SZ, reinterpret_cast<const BYTE*>(folder.c_str()),
                  static_cast<DWORD>(folder.size() + 1));
  ::RegCloseKey(key);
}

void BrowserFrameTest::TearDown() {
  if (frame) {
    if (COrvikListView* view = frame->GetListView()) {
      // The worker is stopped and joined while the view still exists, and then the window is
      // destroyed. A test that opened no frame skips all this.
      view->StopWorker();
      view->JoinWorker(true);
    }
    frame->DestroyWindow();
    frame.reset();
  }
  BrowserTest::TearDown();
}

void BrowserFrameTest::openFrame(const fs::path& folder, int view, const std::string& moduleDir) {
  frame = std::make_unique<CGtCoreFrame>();
  frame->m_nInitView = view;
  ASSERT_TRUE(frame->Create(nullptr, "G-Bits", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 560)));
  if (!moduleDir.empty()) frame->m_szModuleDir = moduleDir;
  frame->SetInitDir(folder.c_str());
  frame->InitialUpdateFrame();
  frame->ShowWindow(SW_SHOW);
  settle();
  // Both pointers belong to the frame and are valid no longer than it is.
  list = frame->GetListView();
  tree = frame->GetTreeView();
  ASSERT_NE(list, nullptr);
  ASSERT_NE(tree, nullptr);
  waitForWorker();
}

void BrowserFrameTest::waitForWorker() {
  ASSERT_TRUE(settleUntil([this] { return !list->IsWorkerRunning(); }));
  // The worker's last messages may still be queued when it stops; they are handled before the test
  // looks at the window.
  settle();
}

int BrowserFrameTest::cacheStatus(const fs::path& path) {
  long time = 0;
  unsigned long number = 0;
  return static_cast<int>(CGtImageList().GetImageInfo(path.c_str(), time, number));
}

}  // namespace browsertest
