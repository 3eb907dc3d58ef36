#include "rules/rules_route_100/routetypes.h"

namespace rules_route_100 {

// Each class folder's records are the next type and their files the one after; DATA holds class
// folders only.
const rules_topo_100::TopoKind KIND = {"ROSEN",      15,           KIND_FOLDER, KIND_XML, KIND_SCHEMA,
                                       SUBDIVISION_FOLDER, WORK_FOLDER, DATA_FOLDER, OTHRS_FOLDER, 0,
                                       0,          OTHRS_RECORD, OTHRS_FILE,  {6107, 6110, 6113, 6116}};

const rules_topo_100::TopoVersion VERSION = {"SURV_DATA", "1.0", {6095, 6098, 6101, 6104}, false, false, &KIND};

}  // namespace rules_route_100
