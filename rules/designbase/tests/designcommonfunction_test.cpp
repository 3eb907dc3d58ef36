/*
 * Checks the tree and record functions on a small tree: one folder below the project with three
 * files and then an original folder beside them. The fixture builds this tree anew for each test,
 * and the expected positions rest on the order in which it creates the objects. The tests change
 * names, relations and record items of these objects step by step, so the order of the lines
 * inside a test matters.
 */
#include <gtest/gtest.h>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_index_100/tests/indexfixture.h"

using namespace brisco;
using vanto::DesignCommonFunction;

namespace {

class DesignCommon : public indextest::IndexModule {
protected:
    void SetUp() override
    {
        // The base class has to go first: the project used in the next step comes from it.
        IndexModule::SetUp();
        folder = create(2000, project->getTreeMainRef());
        for (int i = 0; i < 3; ++i)
            files[i] = create(2003, folder->getTreeMainRef());
        // Created last, so it stands after the three files, and it stays empty.
        org = create(2004, folder->getTreeMainRef());
    }

    IPelna* folder = nullptr;
    IPelna* files[3] = {};
    IPelna* org = nullptr;
};

TEST_F(DesignCommon, specialCodesNameTheElementsOfTheRecord)
{
    EXPECT_EQ(DesignCommonFunction::getXMLSpecialElement(index, 8), "メディア番号");
    EXPECT_EQ(DesignCommonFunction::getXMLSpecialElement(index, 9), "メディア総枚数");
    EXPECT_EQ(DesignCommonFunction::getXMLSpecialElement(files[0], 1), "報告書ファイル名");
    recordOf(files[0]).setData("報告書ファイル名", "REPORT01.PDF");
    EXPECT_EQ(DesignCommonFunction::getXMLSpecialData(files[0], 1), "REPORT01.PDF");
    // The element is known by its role but has no text in this record, which also reads as empty.
    EXPECT_EQ(DesignCommonFunction::getXMLSpecialData(files[1], 1), "");
    // No record, or no element with the code.
    EXPECT_EQ(DesignCommonFunction::getXMLSpecialElement(folder, 1), "");
    // The index has a record, but its schema marks no element with role 1.
    EXPECT_EQ(DesignCommonFunction::getXMLSpecialData(index, 1), "");
}

TEST_F(DesignCommon, siblingsAreCountedInTreeOrderByTypeAndByName)
{
    EXPECT_EQ(DesignCommonFunction::getSiblingNumber(files[1]), 2);
    EXPECT_EQ(DesignCommonFunction::getSiblingMax(files[1]), 3);
    // The three files before it are of another type and do not count, so it is the first of its
    // own.
    EXPECT_EQ(DesignCommonFunction::getSiblingNumber(org), 1);
    // Among the siblings of its type related to an original: itself after the first such one.
    ASSERT_TRUE(files[0]->hasRole(ROLE_RELATE));
    dynamic_cast<PelnaRelate&>(files[0]->getRole(ROLE_RELATE)).addRelate(org);
    // The first file counts by its relation, the second does not, and the third counts as the
    // object asked about: position 2.
    EXPECT_EQ(DesignCommonFunction::getSiblingNumberRelate(files[2], 2004), 2);
    EXPECT_EQ(DesignCommonFunction::getSiblingNumberRelate(files[0], 2004), 1);
    // Only the first file is related, and the one asked about is not added to this count.
    EXPECT_EQ(DesignCommonFunction::getSiblingMaxRelate(files[2], 2004), 1);
    EXPECT_EQ(DesignCommonFunction::getSiblingMaxRelate(files[2], 2003), 0);
    // Takes the relation back, so that what follows rests on names alone.
    dynamic_cast<PelnaRelate&>(files[0]->getRole(ROLE_RELATE)).removeRelate(org);

    files[0]->getName() = "図面";
    files[2]->getName() = "図面";
    // The second file does not carry the name yet and is skipped, so the third file comes second.
    EXPECT_EQ(DesignCommonFunction::getSameNameSiblingNumber(files[2], "図面"), 2);
    // The count does not depend on whether the object asked about has the name itself.
    EXPECT_EQ(DesignCommonFunction::getSameNameSiblingMax(files[1], "図面"), 2);
    // A class name counts the siblings whose names hold it.
    files[1]->getName() = "平面図面A";
    // The renamed second file now contains the text as well, which moves the third file from 2 to
    // 3.
    EXPECT_EQ(DesignCommonFunction::getSameNameSiblingNumber(files[2], "図面"), 3);
    EXPECT_EQ(DesignCommonFunction::getSameNameSiblingNumber(files[1], "図面A"), 1);
    EXPECT_EQ(DesignCommonFunction::getSameNameSiblingMax(files[0], "図面A"), 1);
}

TEST_F(DesignCommon, theEnclosingFolderAndRealFilesBelowAFolderAreFound)
{
    EXPECT_EQ(DesignCommonFunction::getFolderPelna(files[0], 2000), folder);
    // Goes up two levels, past the folder to the project, whose type number is 0.
    EXPECT_EQ(DesignCommonFunction::getFolderPelna(files[0], 0), project);
    // The files beside it have this type but are no folders, so they are not taken.
    EXPECT_EQ(DesignCommonFunction::getFolderPelna(files[0], 2003), nullptr);
    // A folder beside the way up: ORG for the files beside it.
    EXPECT_EQ(DesignCommonFunction::getFolderPelna(files[0], 2004), org);
    EXPECT_EQ(DesignCommonFunction::getFolderPelna(org, 2000), folder);
    EXPECT_EQ(DesignCommonFunction::getFolderPelna(nullptr, 2000), nullptr);
    EXPECT_TRUE(DesignCommonFunction::hasRealFile(folder->getTreeMainRef()));
    // The files lie two levels below the project, so this needs the descent through the folder.
    EXPECT_TRUE(DesignCommonFunction::hasRealFile(project->getTreeMainRef()));
    EXPECT_FALSE(DesignCommonFunction::hasRealFile(org->getTreeMainRef()));
    EXPECT_FALSE(DesignCommonFunction::hasRealFile(nullptr));
}

}  // namespace
