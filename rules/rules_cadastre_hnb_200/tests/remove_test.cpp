// Removals and moves in the cadastral kind, each one undo step: undo and redo give back the tree,
// the records and the relations exactly.

#include <gtest/gtest.h>

#include <filesystem>

#include "cadastrefixture.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "rules/rules_cadastre_hnb_200/cadastretypes.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace rules_cadastre_hnb_200;

namespace {

using cadastretest::PRODUCT;

class CadastreRemove : public cadastretest::CadastreFixture {
protected:
    void SetUp() override
    {
        CadastreFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(buildKind());
    }

    bool remove(IPelna* object)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, 24684, 1});
        bag->setTarget(new unsigned(object->getID()));
        return veltro::processCommandWithParameter(24684, bag);
    }

    // The undo gives back the state before, the redo the state after.
    void expectUndoRedo(const std::vector<std::string>& before, const std::vector<std::string>& after)
    {
        ASSERT_TRUE(undo());
        EXPECT_EQ(kindState(), before) << "undone";
        ASSERT_TRUE(redo());
        EXPECT_EQ(kindState(), after) << "redone";
    }
};

TEST_F(CadastreRemove, aResultRecordGoesWithItsFilesInOneUndoStep)
{
    IPelna* record = first(resultRecordOf(0));
    const std::vector<std::string> before = kindState();
    ASSERT_TRUE(remove(record));
    EXPECT_TRUE(all(resultFileOf(0)).empty()) << "its files go with it";
    EXPECT_TRUE(all(resultRecordOf(0)).empty());
    const std::vector<std::string> after = kindState();
    expectUndoRedo(before, after);
}

TEST_F(CadastreRemove, aResultFileBeforeAnotherRenamesTheFollower)
{
    const std::vector<IPelna*> files = all(resultFileOf(0));
    ASSERT_EQ(files.size(), 2u);
    const std::vector<std::string> before = kindState();
    ASSERT_TRUE(remove(files[0]));
    EXPECT_EQ(value(files[1], "地籍調査成果ファイル名"), "ITAZU01.PDF") << "the follower is numbered again";
    const std::vector<std::string> after = kindState();
    expectUndoRedo(before, after);
}

TEST_F(CadastreRemove, aSurveyInfoRecordTakesItsFoldersAndOthrsRecordsAndComesBackWhole)
{
    IPelna* info = first(SURVEY_INFO);
    const std::vector<std::string> before = kindState();
    ASSERT_TRUE(remove(info));
    EXPECT_TRUE(all(resultFolderOf(0)).empty()) << "its WORK folder";
    EXPECT_TRUE(all(resultFolderOf(12)).empty()) << "its DATA folder";
    EXPECT_TRUE(all(OTHRS_RECORD).empty()) << "its OTHRS record";
    const std::vector<std::string> after = kindState();
    expectUndoRedo(before, after);
}

TEST_F(CadastreRemove, aMovedRecordOtherThanSurveyInfoNeedsNothing)
{
    std::unique_ptr<IFileMover> mover(cadastral()->createFileMover());
    const std::vector<std::string> before = kindState();
    EXPECT_TRUE(mover->afterAction(first(resultRecordOf(0)), nullptr));
    EXPECT_EQ(kindState(), before);
}

}  // namespace
