#pragma once
// The object types of the DRAWING 3.00 guideline: those of 1.00 and the drawing sub-folder.

#include "rules/rules_drawing_100/drawingtypes.h"

namespace rules_drawing_300 {

using rules_drawing_100::DRAWING_DTD;
using rules_drawing_100::DRAWING_FILE;
using rules_drawing_100::DRAWING_FOLDER;
using rules_drawing_100::DRAWING_SCHEMA;
using rules_drawing_100::DRAWING_XML;
using rules_drawing_100::USER_FILE;
inline constexpr unsigned DRAWING_SUBFOLDER = 3004;

}  // namespace rules_drawing_300
