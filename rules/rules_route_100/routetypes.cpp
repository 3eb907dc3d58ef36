#include "rules/rules_route_100/routetypes.h"

namespace rules_route_100 {

// Each class folder's records are the next type and their files the one after; DATA holds class
// folders only.
const rules_topo_100::TopoKind KIND = {.name = "ROSEN", .schemaType = 15, .folder = 6066, .xml = 6092, .schema = 6093,
                                       .subdivision = rules_survey_100::ROSEN_INFO, .work = 6067, .data = 6069,
                                       .othrs = 6071, .dataRecord = 0, .dataFile = 0, .othrsRecord = 6119, .othrsFile = 6120,
                                       .dataFolders = {6107, 6110, 6113, 6116}};

const rules_topo_100::TopoVersion VERSION = {"SURV_DATA", "1.0", {6095, 6098, 6101, 6104}, false, false, &KIND};

}  // namespace rules_route_100
