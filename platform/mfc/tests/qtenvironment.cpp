/*
 * Registers a gtest environment that creates the QApplication before the tests run and deletes it
 * after them, and gives tests two helpers: one drains the Qt and window message queues, the other
 * saves a window's picture.
 */
#include "qtenvironment.h"

#include "platform/mfc/widgetpeer.h"
#include "platform/win/module.h"
#include "platform/win/resource.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

namespace {

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // QApplication keeps references to argc and argv for its whole life, so they must outlive
    // SetUp.
    static int argc = 1;
    static char name[] = "test_mfc";
    static char* argv[] = {name, nullptr};
    app_ = new QApplication(argc, argv);
    pelna::mfc::attachGuiThread();
    pelna::setCurrentResourceModule(PELNA_THIS_MODULE());
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    pelna::setQueueWakeHook({});
    delete app_;
  }

 private:
  QApplication* app_ = nullptr;
};

[[maybe_unused]] auto* environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

namespace mfctest {

void settle() {
  // Handling one queue can post to the other, so a fixed number of alternating rounds is run.
  for (int i = 0; i < 5; ++i) {
    QCoreApplication::processEvents();
    pelna::pumpMessages();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::string grab(HWND window, const char* name) {
  QWidget* widget = pelna::mfc::widgetOf(window);
  std::string path = std::string(PELNA_TEST_BINARY_DIR) + "/" + name;
  // The path is answered even when there is no widget or the save fails; callers find out by
  // loading the picture.
  if (widget) widget->grab().save(QString::fromStdString(path));
  return path;
}

}  // namespace mfctest
