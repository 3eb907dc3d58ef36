#pragma once
// The land survey kind folder "YOUCHI" of guideline 1.00 as the topographic family sees it: its
// object types, with six class folders inside DATA as well as inside WORK, and the version the
// topographic classes follow for it. The river family sees the same folders through
// rules_river_100::YOUCHI.

#include "rules/rules_topo_100/topotypes.h"

namespace rules_land_100 {

inline constexpr unsigned KIND_FOLDER = 6080;
inline constexpr unsigned WORK_FOLDER = 6081;
inline constexpr unsigned DATA_FOLDER = 6083;
inline constexpr unsigned OTHRS_FOLDER = 6085;
inline constexpr unsigned KIND_XML = 6156;
inline constexpr unsigned KIND_SCHEMA = 6157;
inline constexpr unsigned SUBDIVISION_FOLDER = rules_survey_100::YOUCHI_INFO;
inline constexpr unsigned OTHRS_RECORD = 6189;
inline constexpr unsigned OTHRS_FILE = 6190;

extern const rules_topo_100::TopoKind KIND;
extern const rules_topo_100::TopoVersion VERSION;

}  // namespace rules_land_100
