#include "rules/rules_river_100/riverkinds.h"

namespace rules_river_100 {

using surveykind::DATA_PATH;
using surveykind::WORK_PATH;

const surveykind::KindModel KASEN = {
    "KASEN",
    6073,
    6121,
    6122,
    6123,
    {6074, 6124, 6125, 6126, "SURV_WORK_SUBFOLDER", "SURV_WORK_INSERT_SUBFOLDER", WORK_PATH},
    {6076, 6139, 6140, 6141, "SURV_DATA_SUBFOLDER", "SURV_DATA_INSERT_SUBFOLDER", DATA_PATH},
    {6078, 0, 6154, 6155, nullptr, nullptr, 0},
    0,
    16,
    "SURV_DATA",
    "測量成果情報",
    "成果ファイル情報",
    {6127, 6130, 6133, 6136},
    {6142, 6145, 6148, 6151},
};

const surveykind::KindModel YOUCHI = {
    "YOUCHI",
    6080,
    6156,
    6157,
    6158,
    {6081, 6159, 6160, 6161, "SURV_WORK_SUBFOLDER", "SURV_WORK_INSERT_SUBFOLDER", WORK_PATH},
    {6083, 6174, 6175, 6176, "SURV_DATA_SUBFOLDER", "SURV_DATA_INSERT_SUBFOLDER", DATA_PATH},
    {6085, 0, 6189, 6190, nullptr, nullptr, 0},
    0,
    17,
    "SURV_DATA",
    "測量成果情報",
    "成果ファイル情報",
    {6162, 6165, 6168, 6171, 6191},
    {6177, 6180, 6183, 6186, 6194},
};

}  // namespace rules_river_100
