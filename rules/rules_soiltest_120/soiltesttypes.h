#pragma once
// The object types of the soil-test folder of guideline 1.20 and the numbers its operators share;
// those of 1.00 keep their meaning.

#include "rules/rules_soiltest_100/ruleschemadefstype.h"
#include "rules/rules_soiltest_100/soiltesttypes.h"

namespace rules_soiltest_120 {

using rules_soiltest_100::RuleSchemaDefsType;

using rules_soiltest_100::DATASHEET_FILE;
using rules_soiltest_100::DATASHEET_FOLDER;
using rules_soiltest_100::SOILTEST_FILE;
using rules_soiltest_100::SOILTEST_FOLDER;
using rules_soiltest_100::SOILTEST_RECORD;
using rules_soiltest_100::STLIST_FILE;

inline constexpr unsigned BORING_FOLDER = 5000;
inline constexpr unsigned BED_FILE = 5005;
inline constexpr unsigned SOILTEST_DTD = 5015;
inline constexpr unsigned STLIST_STYLE = 5017;
inline constexpr unsigned EXCHANGE_HOLDER = 5029;
inline constexpr unsigned EXCHANGE_FILE = 5032;
inline constexpr unsigned STORE_FOLDER = 5033;
inline constexpr unsigned GRAPH_HOLDER = 5034;
inline constexpr unsigned GRAPH_FILE = 5035;
inline constexpr unsigned SKETCH_HOLDER = 5036;
inline constexpr unsigned SKETCH_FILE = 5037;
inline constexpr unsigned PHOTO_FOLDER = 5038;
inline constexpr unsigned PHOTO_FILE = 5039;

// The schema of the data sheets; its master's folder holds their DTDs.
inline constexpr unsigned DATASHEET_SCHEMA = 20;

// Special items of the soil-test records.
using rules_soiltest_100::BORING_FILE_NAME;
using rules_soiltest_100::DATASHEET_SAMPLE;
using rules_soiltest_100::FOLDER_KIND;
using rules_soiltest_100::FOLDER_NAME;
inline constexpr unsigned GRAPH_KIND = 1122;
inline constexpr unsigned GRAPH_REPEAT = 1123;
inline constexpr unsigned SKETCH_KIND = 1125;
inline constexpr unsigned SKETCH_RECORDED_NAME = 1126;
inline constexpr unsigned SKETCH_TEST_CODE = 1132;
// The DTD an exchange file names, kept in the exchange file's record.
inline constexpr unsigned SHEET_DTD_ITEM = 1129;

// The names the image place-holders are shown with.
inline constexpr const char* GRAPH_PLACEHOLDER_NAME = "登録してください（グラフイメージファイル）";
inline constexpr const char* SKETCH_PLACEHOLDER_NAME = "登録してください（スケッチイメージファイル）";

// The commands of the module: the data-sheet folders', the store folders', the image
// place-holders'.
using rules_soiltest_100::REGIST_BORING;
using rules_soiltest_100::REGIST_EXISTING_HOLE;
using rules_soiltest_100::REGIST_SITE;
using rules_soiltest_100::REMOVE_BORING;
using rules_soiltest_100::REMOVE_EXISTING_HOLE;
using rules_soiltest_100::REMOVE_SITE;
inline constexpr unsigned REGIST_STORE = 36871;
inline constexpr unsigned REMOVE_STORE = 36872;
inline constexpr unsigned REGIST_SKETCH_IMAGE = 36873;
inline constexpr unsigned REGIST_GRAPH_IMAGE = 36874;

// Framework commands the module runs.
using rules_soiltest_100::REGULATION_FOLDER_REGIST;
using rules_soiltest_100::REGULATION_FOLDER_REMOVE;
inline constexpr unsigned RELATE_FILE = 32772;
inline constexpr unsigned VIRTUAL_FILE_REGIST = 24707;

// The tree context menu: its domain and the module's menu resource.
inline constexpr unsigned SOILTEST_TREE_MENU = 28672;

}  // namespace rules_soiltest_120
