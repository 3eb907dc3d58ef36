// Precompiled into every library and test executable: the outside headers that
// most files parse again otherwise. Qt comes in only where the target links it.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#if defined(QT_WIDGETS_LIB)
#include <QtWidgets>
#elif defined(QT_GUI_LIB)
#include <QtGui>
#elif defined(QT_CORE_LIB)
#include <QtCore>
#endif
