// SURVEY.XML of a medium read into a project with the control-point kind: every survey-information
// entry of the control-point class becomes a subdivision entry of its own, under its own lettered
// subdivision, also when several entries name the same class.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "controlfixture.h"
#include "core/rules/imageoperator.h"
#include "core/rules/readfileinfo.h"
#include "core/runtime/ipelna.h"
#include "platform/win/scriptedmessagebox.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace controltest;

namespace {

using Texts = std::vector<std::string>;

// Three control-point entries of one class in two areas, and a levelling entry.
const char* const SURVEY_200 = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE SURVEY SYSTEM "SURV03.DTD">
<SURVEY DTD_version="2.0">
  <基礎情報><適用要領基準>土木200406-01</適用要領基準>
    <基準点測量成果格納用フォルダ名>KITEN</基準点測量成果格納用フォルダ名></基礎情報>
  <場所情報><測量区域番号>1</測量区域番号><測量区域名>本町地区</測量区域名>
    <西側境界座標経度>1393000</西側境界座標経度><東側境界座標経度>1394500</東側境界座標経度>
    <北側境界座標緯度>0354500</北側境界座標緯度><南側境界座標緯度>0353000</南側境界座標緯度></場所情報>
  <場所情報><測量区域番号>2</測量区域番号><測量区域名>駅前地区</測量区域名>
    <西側境界座標経度>1395000</西側境界座標経度><東側境界座標経度>1396000</東側境界座標経度>
    <北側境界座標緯度>0356000</北側境界座標緯度><南側境界座標緯度>0355000</南側境界座標緯度></場所情報>
  <測量情報><測量区域No>1</測量区域No><測量区分>基準点測量</測量区分><測量細区分>基準点測量細区分A</測量細区分>
    <等級精度><等級>13</等級></等級精度><測量記録フォルダパス名>KITEN/WORK/KITEN_A</測量記録フォルダパス名></測量情報>
  <測量情報><測量区域No>2</測量区域No><測量区分>基準点測量</測量区分><測量細区分>基準点測量細区分B</測量細区分>
    <等級精度><等級>13</等級></等級精度><測量記録フォルダパス名>KITEN/WORK/KITEN_B</測量記録フォルダパス名></測量情報>
  <測量情報><測量区域No>1</測量区域No><測量区分>基準点測量</測量区分><測量細区分>基準点測量細区分C</測量細区分>
    <等級精度><等級>13</等級></等級精度><測量記録フォルダパス名>KITEN/WORK/KITEN_C</測量記録フォルダパス名></測量情報>
  <測量情報><測量区域No>1</測量区域No><測量区分>水準測量</測量区分><測量細区分>3級水準測量</測量細区分>
    <等級精度><等級>13</等級></等級精度><測量記録フォルダパス名>SUIJUN/WORK/W01</測量記録フォルダパス名></測量情報>
</SURVEY>
)";

class ControlSurveyRead : public ControlFixture {
protected:
    ControlSurveyRead() : ControlFixture("DEF_2004_6") {}
};

// The medium names no results path: its DATA folder held no file, so none was delivered, but the
// project that wrote it had the folder, which each entry read back keeps.
TEST_F(ControlSurveyRead, eachControlPointEntryOfSurveyXmlBecomesItsOwnSubdivisionEntry)
{
    const fs::path survey = root / "medium" / "SURVEY";
    reporttest::writeFile(survey / "SURVEY.XML", SURVEY_200);
    READIMAGE_INFO info;
    info.files = {{6000, (survey / "SURVEY.XML").string()}};
    info.flag = true;
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(ImageOperator(PRODUCT).readPartImage(6000, &info, "DEF_2004_6"));
    Texts read;
    for (IPelna* entry : all(ENTRY)) {
        std::string line = entry->getName() + " | " + special(entry, 1073) + " | area " + special(entry, 1076);
        for (const std::string& related : relations(entry))
            line += " -> " + related;
        read.push_back(line);
    }
    EXPECT_EQ(read, (Texts{
                        "基準点測量細区分A | 基準点測量細区分A | area 1 -> 6009 KITEN_A -> 6013 KITEN_A -> 6003 本町地区",
                        "基準点測量細区分B | 基準点測量細区分B | area 2 -> 6009 KITEN_B -> 6013 KITEN_B -> 6003 駅前地区",
                        "基準点測量細区分C | 基準点測量細区分C | area 1 -> 6009 KITEN_C -> 6013 KITEN_C -> 6003 本町地区",
                    }));
}

}  // namespace
