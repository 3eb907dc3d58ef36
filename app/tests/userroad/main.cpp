// The Qt application of the road, set up as the program sets up its own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>

#include "platform/mfc/afxwin.h"
#include "platform/mfc/qttranslations.h"
#include "platform/mfc/widgetpeer.h"

namespace {

class ProgramEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // Static because QApplication keeps a reference to argc and uses argv for as long as it
        // lives.
        static int argc = 1;
        static char name[] = "test_userroad";
        static char* argv[] = {name, nullptr};
        m_app = new QApplication(argc, argv);
        pelna::mfc::attachGuiThread();
        pelna::mfc::installQtMessageBox();
        pelna::mfc::installQtPopupMenu();
        pelna::mfc::installQtTranslations();
    }
    void TearDown() override
    {
        // No event loop runs any more, so objects waiting on deleteLater are destroyed here, while
        // the application still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete m_app;
    }

private:
    QApplication* m_app = nullptr;
};

// Registered during static initialisation, before the tests run; googletest takes ownership of the
// environment and deletes it.
[[maybe_unused]] auto* environment = ::testing::AddGlobalTestEnvironment(new ProgramEnvironment);

}  // namespace
