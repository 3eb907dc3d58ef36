#pragma once
// The folder models of the river kind (KASEN) and the land kind (YOUCHI) of guideline 1.00: the
// shape of the control-point kind with several sub-folder kinds below WORK and DATA, each with
// its own result-entry and result-file types. Which kind a subdivision class uses is the
// "pelnaID" of its level-3 item in the class master.

#include "rules/surveykind/kindmodel.h"

namespace rules_river_100 {

extern const surveykind::KindModel KASEN;
extern const surveykind::KindModel YOUCHI;

}  // namespace rules_river_100
