#include "interfaces/modinfo/cversionview.h"

#include "platform/mfc/widgetpeer.h"
#include "platform/win/module.h"
#include "platform/win/registry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

class VersionViewTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "test_modinfo";
    static char* argv[] = {name, nullptr};
    app = new QApplication(argc, argv);
    pelna::mfc::attachGuiThread();
  }
  static void TearDownTestSuite() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    pelna::setQueueWakeHook({});
    delete app;
  }
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("modinfo-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "registry");
    std::ofstream(folder / "registry" / "machine.reg")
        << "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\QVX\\Q-Arc\\Pelnaアシスト\\Design]\n"
           "\"ID\"=\"PA-1009\"\n\"Version\"=\"4.0.2\"\n\n"
           "[HKEY_LOCAL_MACHINE\\SOFTWARE\\QVX\\Q-Arc\\Pelnaアシスト\\Design\\user]\n\"Name\"=\"山田 太郎\"\n";
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    pelna::setInstallationFolder(folder.string());
    pelna::reloadRegistry();
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  static QApplication* app;
  std::filesystem::path folder;
};
QApplication* VersionViewTest::app = nullptr;

TEST_F(VersionViewTest, ShowsTextsAndReadsRegistryValuesWhenItOpens) {
  const std::string product = "SOFTWARE\\QVX\\Q-Arc\\Pelnaアシスト\\Design";
  CVersionView box("/nonexistent/1009PELNA.DAT", 128);
  box.setValue(0, "Pelnaアシストのバージョン情報");
  box.setValue(1, "Pelnaアシスト");
  box.setValue(2, HKEY_LOCAL_MACHINE, product + "\\user", "Name");
  box.setValue(3, HKEY_LOCAL_MACHINE, product + "\\user", "Company");
  box.setValue(4, HKEY_LOCAL_MACHINE, product, "ID");
  box.setValue(7, HKEY_LOCAL_MACHINE, product, "Version");
  box.setValue(5, "この製品は使用許諾契約に基づいて使用が許可されています。");
  box.setValue(11, "ignored");
  std::vector<std::string> shown;
  std::string caption;
  pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
    CString title;
    dialog.GetWindowText(title);
    caption = title.GetString();
    for (HWND child : pelna::childWindows(dialog.m_hWnd)) {
      if (auto* label = qobject_cast<QLabel*>(pelna::mfc::widgetOf(child)); label && !label->text().isEmpty()) {
        shown.push_back(label->text().toStdString());
      }
    }
    pelna::mfc::widgetOf(dialog.m_hWnd)->grab().save(QStringLiteral(PELNA_TEST_BINARY_DIR "/versionview.png"));
    dialog.GetDlgItem(IDOK)->SendMessage(0x00F5 /* BM_CLICK */);
  });
  EXPECT_EQ(box.DoModal(), IDOK);
  EXPECT_EQ(caption, "Pelnaアシストのバージョン情報");
  EXPECT_EQ(box.value(2), "山田 太郎");
  EXPECT_EQ(box.value(3), "");
  EXPECT_EQ(box.value(4), "PA-1009");
  EXPECT_EQ(box.dataPath(), "/nonexistent/1009PELNA.DAT");
  std::vector<std::string> expected{"Pelnaアシスト", "バージョン: 4.0.2", "製品ID: PA-1009", "使用者: 山田 太郎",
                                    "この製品は使用許諾契約に基づいて使用が許可されています。"};
  EXPECT_EQ(shown, expected);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
