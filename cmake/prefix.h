// Precompiled into every library and fuzz target, and with clang into every test executable:
// the outside headers that most files parse again otherwise. Qt comes in only where the target
// links it.
#pragma once

#include "standardprefix.h"

#if defined(QT_WIDGETS_LIB)
#include <QtWidgets>
#elif defined(QT_GUI_LIB)
#include <QtGui>
#elif defined(QT_CORE_LIB)
#include <QtCore>
#endif
