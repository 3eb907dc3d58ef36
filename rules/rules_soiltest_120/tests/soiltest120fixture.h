#pragma once
// The soil-test module 1.20's project: the boring-log tests' project with the TEST folder of
// guideline 1.20 beside BORING 1.50 (data-sheet folders with their records and sample-photo
// folders "TESTPIC", data sheets, store folders with their image place-holders), its managers,
// and BED 2.10 files registered as the user does.

#include <string>

#include "rules/rules_boring_130/tests/datasheetfixture.h"

namespace soiltest120 {

using namespace boringtest;

inline constexpr unsigned PHOTO_FOLDER = 5038;
inline constexpr unsigned STORE_FOLDER = 5033;
inline constexpr unsigned GRAPH_HOLDER = 5034;
inline constexpr unsigned SKETCH_HOLDER = 5036;

inline std::string objectRow(unsigned id, unsigned roles, const std::string& name, unsigned parent,
                             const std::string& regulation, const std::string& section, const std::string& max,
                             const std::string& relate = "", bool withProject = false)
{
    const std::string schema = section.empty() ? "" : "9";
    const std::string version = section.empty() ? "" : "1.00";
    return "<pelna_object><pelnaID>" + std::to_string(id) + "</pelnaID><roletype>" + std::to_string(roles) +
           "</roletype><createtype>" + (withProject ? "1" : "0") + "</createtype><typename>" + name +
           "</typename><parentID>" + std::to_string(parent) + "</parentID><regulation>" + regulation +
           "</regulation><schemaID>" + schema + "</schemaID><schemaVersion>" + version +
           "</schemaVersion><schemaSectionID>" + section + "</schemaSectionID>" +
           (relate.empty() ? "<relateID></relateID>" : relate) + "<説明>" + name + "</説明><registMax>" + max + "</registMax></pelna_object>";
}

inline std::string soil120Struct()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<structure><NONE></NONE>"
           "<DEF_2008_5 name=\"GRNDTEST 1.20\" lib=\"rules_soiltest_120.so\" target=\"1\">" +
           objectRow(5012, 384, "TEST", 5000, "TEST", "", "0", "", true) +
           objectRow(5014, 36, "GRNDTST.XML", 5012, "GRNDTST.XML", "5014", "0", "", true) +
           objectRow(5016, 33, "土質試験結果一覧表", 5012, "", "5016", "1") +
           objectRow(5018, 4576, "電子データシートフォルダ", 5012, "", "5018", "9999") +
           objectRow(5038, 4480, "TESTPIC", 5018, "TESTPIC", "", "0") +
           objectRow(5019, 97, "電子データシート", 5018, "", "5019", "9999", "<relateID max=\"1\">5033</relateID>") +
           objectRow(5033, 4544, "格納フォルダ", 5018, "", "", "9999") +
           objectRow(5034, 2, "グラフイメージ", 5033, "", "", "9999") +
           objectRow(5036, 2, "スケッチイメージ", 5033, "", "", "9999") + "</DEF_2008_5></structure>\n";
}

// The sample-photo folder made inside a data-sheet folder.
inline IPelna* photoFolderOf(IPelna* folder)
{
    TreeNode* child = folder->getTreeMainRef()->getFirstChild();
    return child ? child->getReference() : nullptr;
}

class SoilTest120Project : public DataSheetFolders {
protected:
    void prepareUserMasters() override
    {
        DataSheetFolders::prepareUserMasters();
        writeFile(userSet / "schema" / "GRNDTEST" / "STRUCT.XML", soil120Struct());
        for (const char* master : {"groundtest_def_2004_6.xml", "boringgraph_def_2004_6.xml", "boringtestcode_def_2004_6.xml"})
            writeFile(userSet / "conf" / master, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><master/>");
    }

    void SetUp() override
    {
        moreGuidelines = {{BORING_FOLDER, "DEF_2008_5"}, {TEST_FOLDER, "DEF_2008_5"}};
        reporttest::ReportFixture::SetUp();
    }

    std::string boringTag() override { return "DEF_2008_5"; }
    std::string bedFixture() override { return "V210/BED210.XML"; }

    // The objects directly below the folder, by name.
    static std::vector<std::string> childNames(IPelna* folder)
    {
        std::vector<std::string> names;
        for (TreeNode* child = folder->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling())
            names.push_back(child->getReference()->getName());
        return names;
    }
};

}  // namespace soiltest120
