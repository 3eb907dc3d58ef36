// The Qt application of the test process, for the tests that make windows.

#include <gtest/gtest.h>

#include <QApplication>

#include "platform/mfc/widgetpeer.h"

namespace {

// A case that answers GetFocus with its own window gives the process's query back when it ends:
// the window is gone then, and a later suite's commands would go to it.
class FocusQueryReset : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo&) override { pelna::mfc::restoreFocusQuery(); }
};

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "test_framework";
        static char* argv[] = {name, nullptr};
        m_app = new QApplication(argc, argv);
        pelna::mfc::attachGuiThread();
        ::testing::UnitTest::GetInstance()->listeners().Append(new FocusQueryReset);
    }
    void TearDown() override { delete m_app; }

private:
    QApplication* m_app = nullptr;
};

[[maybe_unused]] auto* environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
