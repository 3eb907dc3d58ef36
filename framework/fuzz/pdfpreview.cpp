// A PDF file of a medium in the PDF preview: Poppler loads it and draws every
// page into the control.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <poppler-qt6.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QVariant>

#include "framework/panes/pdfcontrol.h"
#include "fuzz/fuzzfolder.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/widgetpeer.h"
#include "fuzz/fuzzreached.h"

namespace {

// The offscreen application and a frame holding the control, made once.
struct Preview {
    Preview()
    {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char name[] = "pdfpreview";
        static char* argv[] = {name, nullptr};
        app = new QApplication(argc, argv);
        // Poppler's complaints about a broken file say nothing the control does not.
        Poppler::setDebugErrorFunction([](const QString&, const QVariant&) {}, QVariant());
        pelna::mfc::attachGuiThread();
        frame = new CFrameWnd;
        if (!frame->Create(nullptr, "PDF", WS_OVERLAPPEDWINDOW, CRect(0, 0, 640, 480)) ||
            !control.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 640, 480), frame, 1))
            std::abort();
    }
    QApplication* app;
    CFrameWnd* frame;
    veltro::CPdf control;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzReaderRan();
    // The folder goes at exit; the application and its windows are left to the process's end.
    static FuzzFolder folder;
    static Preview* preview = new Preview;
    preview->control.LoadFile(folder.write("REPORT01.PDF", data, size));
    // The pages shown before go now, not at the end of the run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
