// Token splitting and the guideline folder of an object type.

#include "core/masters/commonfunction.h"

#include <gtest/gtest.h>

#include "core/masters/imaster.h"
#include "core/masters/mastertype.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/treenode.h"
#include "deliveryfixture.h"

using namespace brisco;
using namespace deliverytest;

namespace {

// One row of the table: a text, the single byte to cut at, and the pieces expected in order. An
// empty list stands for no tokens at all.
struct TokenCase {
    const char* text;
    char separator;
    std::vector<std::string> tokens;
};

class TokenSplit : public ::testing::TestWithParam<TokenCase> {};

TEST_P(TokenSplit, CutsAtEverySeparatorKeepingEmptyPieces)
{
    // Starts with a leftover entry, so the row with the empty text passes only if the call
    // replaces the vector's content instead of appending to it.
    std::vector<std::string> tokens{"stale"};
    const unsigned count =
        CommonFunction::getTokenMBString(GetParam().text, tokens, static_cast<unsigned char>(GetParam().separator));
    EXPECT_EQ(tokens, GetParam().tokens);
    EXPECT_EQ(count, tokens.size());
}

// A trailing separator opens one more empty piece, so "a,b," gives three, while the empty text
// gives none. The Japanese rows guard against cutting inside a character: ソ and 表 have the
// backslash value as second byte in Shift-JIS, and 0xE5 is the first byte of 報 in UTF-8. None of
// these may count as a separator.
INSTANTIATE_TEST_SUITE_P(
    Texts, TokenSplit,
    ::testing::Values(TokenCase{"", ',', {}}, TokenCase{"a,b,", ',', {"a", "b", ""}},
                      TokenCase{"a,,b", ',', {"a", "", "b"}}, TokenCase{"ソ\\表|能", '|', {"ソ\\表", "能"}},
                      TokenCase{"ソ表", '\\', {"ソ表"}}, TokenCase{"報告書", static_cast<char>(0xE5), {"報告書"}}));

class SpecFolder : public DeliveryFixture {};

TEST_F(SpecFolder, IsTheGuidelineFolderAboveTheTypeOrTheRoot)
{
    selectGuidelines(REPORT_200);
    buildProject({1});
    EXPECT_EQ(CommonFunction::getSpecFolder(2003), reportFolderNode()->getReference());
    // The folder type is its own answer, so the search has to start at the type asked for and not
    // at its parent.
    EXPECT_EQ(CommonFunction::getSpecFolder(REPORT_FOLDER), reportFolderNode()->getReference());
    // No folder type of a guideline above it: the root.
    EXPECT_EQ(CommonFunction::getSpecFolder(999000), CoreMain::getHierarchyManager(PRODUCT)->getRoot()->getReference());
    // An unknown type has 0 as its parent, which is what ends a walk upwards.
    EXPECT_EQ(CommonFunction::getDependencyParent(987654), 0u);
}

TEST_F(SpecFolder, AFolderTypeWithoutGuidelineDoesNotCount)
{
    selectGuidelines("NONE");
    // Made by hand and appended without a parent, this object takes the root's place and is the
    // fallback expected below.
    IPelna* project = CoreMain::getObjectManager(PRODUCT)->create({PRODUCT, 0, 640}, 0);
    CoreMain::getHierarchyManager(PRODUCT)->appendChild(project, nullptr);
    EXPECT_EQ(CommonFunction::getSpecFolder(2003), project);
}

// Naming every file of an image asks for the same folder again and again; the answer still
// follows each edit of the masters and each new reading of the guideline master.
TEST_F(SpecFolder, FollowsAnEditedOrReadAgainGuidelineMaster)
{
    selectGuidelines(REPORT_200);
    buildProject({1});
    IPelna* folder = reportFolderNode()->getReference();
    IPelna* project = CoreMain::getHierarchyManager(PRODUCT)->getRoot()->getReference();
    IMaster* specDef = CommonFunction::getCommonMaster(MT_SPECDEF);
    ASSERT_NE(specDef, nullptr);
    const std::string withReport = (root / "specdef-report.xml").string();
    const std::string withoutReport = (root / "specdef-none.xml").string();
    ASSERT_TRUE(specDef->getMasterDocument().save(withReport, true));
    // Asking here gives the lookup a chance to remember the folder before the master changes under
    // it.
    EXPECT_EQ(CommonFunction::getSpecFolder(2003), folder);

    selectGuidelines("NONE");
    ASSERT_TRUE(specDef->getMasterDocument().save(withoutReport, true));
    EXPECT_EQ(CommonFunction::getSpecFolder(2003), project);
    selectGuidelines(REPORT_200);
    EXPECT_EQ(CommonFunction::getSpecFolder(2003), folder);

    // The object-type master stays as it is; only the guideline master is read again.
    struct Reading {
        const std::string& file;
        IPelna* expected;
    };
    // The report guideline is selected at this point, so the file without it comes first. That way
    // both loads change the answer: folder to project, then project back to folder.
    for (const Reading& reading : {Reading{withoutReport, project}, Reading{withReport, folder}}) {
        SCOPED_TRACE(reading.file);
        ASSERT_TRUE(specDef->load(reading.file, false));
        EXPECT_EQ(CommonFunction::getSpecFolder(2003), reading.expected);
        // Asked a second time because the first answer after a load may be worked out afresh and
        // the next one taken from memory.
        EXPECT_EQ(CommonFunction::getSpecFolder(2003), reading.expected);
    }
}

}  // namespace
