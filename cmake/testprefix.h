// Precompiled into every test executable: GoogleTest beside the libraries' prefix.
#pragma once

#include <gtest/gtest.h>

#if defined(__clang__)
#include "prefix.h"
#else
// g++ loads the whole of a precompiled header into each unit, where clang reads only what the
// unit uses, and most test executables that link Qt use a few of its classes: here Qt is those
// few rather than its module headers, and a unit that uses more includes them itself.
#include "standardprefix.h"

#if defined(QT_WIDGETS_LIB)
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#endif
#if defined(QT_GUI_LIB)
#include <QImage>
#endif
#if defined(QT_CORE_LIB)
#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QTimer>
#endif
#endif
