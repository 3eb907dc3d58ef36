/*
 * Gives the test program one QApplication for its whole run, as widgets need one.
 */
#include "apptestenvironment.h"

#include <cstdlib>

namespace {

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // QApplication keeps references to argc and argv, so they are static to outlive this
        // function.
        static int argc = 1;
        static char name[] = "test_app";
        static char* argv[] = {name, nullptr};
        m_app = new QApplication(argc, argv);
        pelna::mfc::attachGuiThread();
    }
    void TearDown() override
    {
        // Objects waiting in deleteLater are deleted while the application still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete m_app;
    }

private:
    QApplication* m_app = nullptr;
};

[[maybe_unused]] auto* environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
