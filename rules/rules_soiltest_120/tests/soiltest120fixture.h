#pragma once
// The soil-test module 1.20's project: the boring-log tests' project with the shipped TEST folder
// of guideline 1.20 beside BORING 1.50 (data-sheet folders with their records and sample-photo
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
        // The shipped soil-test structure, both editions, in place of the 1.00 fixture's.
        fs::copy_file(fs::path(PELNA_SOURCE_DIR) / "master/1009/schema/GRNDTEST/STRUCT.XML",
                      userSet / "schema" / "GRNDTEST" / "STRUCT.XML", fs::copy_options::overwrite_existing);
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
