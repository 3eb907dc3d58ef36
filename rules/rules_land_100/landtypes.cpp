#include "rules/rules_land_100/landtypes.h"

namespace rules_land_100 {

// Each class folder's records are the next type and their files the one after; the sixth class
// (6191 and 6194) has ids after the OTHRS ones but lies third in the tree.
const rules_topo_100::TopoKind KIND = {"YOUCHI",     17,           KIND_FOLDER, KIND_XML,     KIND_SCHEMA,
                                       SUBDIVISION_FOLDER, WORK_FOLDER, DATA_FOLDER, OTHRS_FOLDER, 0,
                                       0,          OTHRS_RECORD, OTHRS_FILE,  {6174, 6177, 6194, 6180, 6183, 6186}};

const rules_topo_100::TopoVersion VERSION = {"SURV_DATA", "1.0", {6159, 6162, 6191, 6165, 6168, 6171}, false, false,
                                             &KIND};

}  // namespace rules_land_100
