#include "rules/rules_land_100/landtypes.h"

namespace rules_land_100 {

// Each class folder's records are the next type and their files the one after; the sixth class
// (6191 and 6194) has ids after the OTHRS ones but lies third in the tree.
const rules_topo_100::TopoKind KIND = {.name = "YOUCHI", .schemaType = 17, .folder = 6080, .xml = 6156, .schema = 6157,
                                       .subdivision = rules_survey_100::YOUCHI_INFO, .work = 6081, .data = 6083,
                                       .othrs = 6085, .dataRecord = 0, .dataFile = 0, .othrsRecord = 6189, .othrsFile = 6190,
                                       .dataFolders = {6174, 6177, 6194, 6180, 6183, 6186}};

const rules_topo_100::TopoVersion VERSION = {"SURV_DATA", "1.0", {6159, 6162, 6191, 6165, 6168, 6171}, false, false,
                                             &KIND};

}  // namespace rules_land_100
