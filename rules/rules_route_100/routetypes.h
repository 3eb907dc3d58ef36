#pragma once
// The route survey kind folder "ROSEN" of guideline 1.00: its object types, with class folders
// inside DATA as well as inside WORK, and the version the topographic classes follow for it.

#include "rules/rules_topo_100/topotypes.h"

namespace rules_route_100 {

inline constexpr unsigned KIND_FOLDER = 6066;
inline constexpr unsigned WORK_FOLDER = 6067;
inline constexpr unsigned DATA_FOLDER = 6069;
inline constexpr unsigned OTHRS_FOLDER = 6071;
inline constexpr unsigned KIND_XML = 6092;
inline constexpr unsigned KIND_SCHEMA = 6093;
inline constexpr unsigned SUBDIVISION_FOLDER = rules_survey_100::ROSEN_INFO;
inline constexpr unsigned OTHRS_RECORD = 6119;
inline constexpr unsigned OTHRS_FILE = 6120;

extern const rules_topo_100::TopoKind KIND;
extern const rules_topo_100::TopoVersion VERSION;

}  // namespace rules_route_100
