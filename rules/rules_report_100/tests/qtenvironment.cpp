// The Qt application of the test process, for the tests that show dialogs.

#include <gtest/gtest.h>

#include <QApplication>

#include "platform/mfc/widgetpeer.h"

namespace {

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "test_rules_report_100";
        static char* argv[] = {name, nullptr};
        m_app = new QApplication(argc, argv);
        pelna::mfc::attachGuiThread();
    }
    void TearDown() override { delete m_app; }

private:
    QApplication* m_app = nullptr;
};

[[maybe_unused]] auto* environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
