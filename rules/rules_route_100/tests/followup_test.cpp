// The route kind's edit follow-ups as the user makes them, through the grid's XML update: a
// subdivision's class folders on both sides, the DATA path's own class folder, the "新規" reset and
// the subdivision information of a record. Each edit is one undo step: undo and redo give back the
// tree, the records and the files on disk.

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_route_100/routetypes.h"
#include "routefixture.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace rules_route_100;

namespace {

using Lines = std::vector<std::string>;
using topotest::PRODUCT;
using vanto::DesignCommonFunction;

constexpr unsigned SUBDIVISION = 1073;
constexpr unsigned WORK_PATH = 1074;
constexpr unsigned DATA_PATH = 1075;
constexpr unsigned INFO = 1091;

class RouteFollowUp : public routetest::RouteFixture {
protected:
    bool edit(IPelna* object, unsigned special, const std::string& text)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, 32771, 1});
        bag->setTarget(new unsigned(object->getID()));
        bag->setParameter("ElementName", new std::string(DesignCommonFunction::getXMLSpecialElement(object, special)),
                          nullptr);
        bag->setParameter("ElementData", new std::string(text), nullptr);
        return veltro::processCommandWithParameter(32771, bag);
    }

    static std::string special(IPelna* object, unsigned id) { return DesignCommonFunction::getXMLSpecialData(object, id); }

    static Lines children(IPelna* folder)
    {
        Lines names;
        for (TreeNode* child = folder->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling())
            names.push_back(std::to_string(child->getReference()->getType().pelnaID) + " " +
                            child->getReference()->getName());
        return names;
    }

    static Lines relations(IPelna* object)
    {
        Lines names;
        for (IPelna* related : dynamic_cast<PelnaRelate&>(object->getRole(ROLE_RELATE)).getRelateList())
            names.push_back(std::to_string(related->getType().pelnaID) + " " + related->getName());
        std::sort(names.begin(), names.end());
        return names;
    }

    // The kind's tree and records, order-free in the relations, and the files below the test's folder.
    Lines state()
    {
        Lines lines;
        for (const std::string& line : snapshot()) {
            // An undone removal gives a relation back at the end of the list: its order carries
            // no meaning.
            std::istringstream words(line);
            std::string kept;
            std::vector<std::string> related;
            for (std::string word; words >> word;)
                (word.rfind('~', 0) == 0 ? related.push_back(word) : void(kept += word + " "));
            std::sort(related.begin(), related.end());
            for (const std::string& word : related)
                kept += word + " ";
            lines.push_back(kept);
        }
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (entry.is_regular_file() && entry.path().filename() != "Pelna.log")
                lines.push_back(fs::relative(entry.path(), root).string() + " " + std::to_string(entry.file_size()));
        }
        std::sort(lines.begin(), lines.end());
        return lines;
    }

    void expectOneStep(const Lines& before, const Lines& after)
    {
        ASSERT_NE(before, after);
        ASSERT_TRUE(undo());
        EXPECT_EQ(state(), before);
        ASSERT_TRUE(redo());
        EXPECT_EQ(state(), after);
    }
};

TEST_F(RouteFollowUp, aNewSubdivisionFolderGetsItsClassFoldersInsideWorkAndData)
{
    EXPECT_EQ(special(subdivision, WORK_PATH), "SURVEY/ROSEN/WORK/SENKEI_A");
    EXPECT_EQ(special(subdivision, DATA_PATH), "SURVEY/ROSEN/DATA/SENKEI_A");
    EXPECT_EQ(children(work()), (Lines{"6095 SENKEI_A"}));
    EXPECT_EQ(children(data()), (Lines{"6107 SENKEI_A"}));
    const Lines before = state();
    IPelna* second = addSubdivision("JUDAN_A");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(special(second, DATA_PATH), "SURVEY/ROSEN/DATA/JUDAN_A");
    EXPECT_EQ(relations(second), (Lines{"6101 JUDAN_A", "6113 JUDAN_A"}));
    EXPECT_EQ(children(data()), (Lines{"6107 SENKEI_A", "6113 JUDAN_A"}));
    const Lines after = state();
    expectOneStep(before, after);
    // The redo made the DATA class folder again under the id its bag kept.
    EXPECT_EQ(relations(second), (Lines{"6101 JUDAN_A", "6113 JUDAN_A"}));
}

TEST_F(RouteFollowUp, emptyingTheDataPathRemovesOnlyTheClassFolderInsideData)
{
    IPelna* other = addSubdivision("ODAN_A");
    ASSERT_NE(other, nullptr);
    const Lines before = state();
    ASSERT_TRUE(edit(other, DATA_PATH, ""));
    EXPECT_EQ(children(data()), (Lines{"6107 SENKEI_A"}));
    EXPECT_EQ(children(work()), (Lines{"6095 SENKEI_A", "6104 ODAN_A"}));
    EXPECT_EQ(relations(other), (Lines{"6104 ODAN_A"}));
    expectOneStep(before, state());

    // The same on the WORK side of the fixture's folder: its records inside DATA stay.
    const Lines held = state();
    ASSERT_TRUE(edit(subdivision, WORK_PATH, ""));
    EXPECT_EQ(children(work()), (Lines{"6104 ODAN_A"}));
    EXPECT_EQ(children(dataFolder), (Lines{"6108 線形決定データ"}));
    expectOneStep(held, state());
}

TEST_F(RouteFollowUp, aDataPathRenamesTheDataClassFolderOfItsClassAndIsRefusedWithoutSlash)
{
    IPelna* second = addSubdivision("SENKEI_B");
    ASSERT_NE(second, nullptr);
    const Lines before = state();
    EXPECT_FALSE(edit(second, DATA_PATH, "SENKEI_B"));
    EXPECT_EQ(state(), before);
    // Once the first lost its DATA class folder the second is the class's first there.
    ASSERT_TRUE(edit(subdivision, DATA_PATH, ""));
    EXPECT_EQ(children(data()), (Lines{"6107 SENKEI_B"}));
    const Lines cleared = state();
    ASSERT_TRUE(edit(second, DATA_PATH, "SURVEY/ROSEN/DATA/SENKEI_A"));
    EXPECT_EQ(children(data()), (Lines{"6107 SENKEI_A"}));
    EXPECT_EQ(children(work()), (Lines{"6095 SENKEI_A", "6095 SENKEI_B"}));
    expectOneStep(cleared, state());
}

TEST_F(RouteFollowUp, aSubdivisionOfAFolderRelatedToOneObjectRewritesOnlyTheWorkPath)
{
    IPelna* lone = addSubdivision("CHUSIN_A");
    ASSERT_NE(lone, nullptr);
    // Without its DATA class folder it is related to its WORK one only.
    ASSERT_TRUE(edit(lone, DATA_PATH, ""));
    ASSERT_EQ(relations(lone), (Lines{"6098 CHUSIN_A"}));
    const Lines before = state();
    ASSERT_TRUE(edit(lone, SUBDIVISION, "ODAN_A"));
    EXPECT_EQ(special(lone, WORK_PATH), "SURVEY/ROSEN/WORK/ODAN_A");
    EXPECT_EQ(special(lone, DATA_PATH), "");
    expectOneStep(before, state());
}

TEST_F(RouteFollowUp, aNewSubdivisionClearsBothPathsAndLettersTheFollowingFolders)
{
    IPelna* next = addSubdivision("SENKEI_B");
    ASSERT_NE(next, nullptr);
    const Lines before = state();
    ASSERT_TRUE(edit(subdivision, SUBDIVISION, "新規"));
    EXPECT_EQ(special(subdivision, WORK_PATH), "");
    EXPECT_EQ(special(subdivision, DATA_PATH), "");
    EXPECT_EQ(special(next, SUBDIVISION), next->getImageName());
    expectOneStep(before, state());
}

TEST_F(RouteFollowUp, aSubdivisionInformationNoFolderBearsOnlyUnrelatesTheRecord)
{
    const Lines before = state();
    ASSERT_TRUE(edit(dataRecord, INFO, "NONE_A"));
    const Lines owned = relations(subdivision);
    EXPECT_EQ(std::count(owned.begin(), owned.end(), "6108 線形決定データ"), 0);
    EXPECT_TRUE(relations(dataRecord).empty());
    expectOneStep(before, state());
}

}  // namespace
