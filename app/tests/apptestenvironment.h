#pragma once
// The Qt application of the test process, the user interface attached to its
// main thread, and the user's folders in a temporary place.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

#include <string>

#include "platform/mfc/widgetpeer.h"
#include "platform/win/message.h"

namespace apptest {

inline void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        pelna::pumpMessages();
    }
}

// Saves a picture of the window beside the test binary.
inline std::string grab(HWND window, const char* name)
{
    const std::string path = std::string(PELNA_TEST_BINARY_DIR) + "/" + name;
    if (QWidget* widget = pelna::mfc::widgetOf(window))
        widget->grab().save(QString::fromStdString(path));
    return path;
}

}  // namespace apptest
