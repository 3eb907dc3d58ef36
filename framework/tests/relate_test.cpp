// Relating files to records (32772, 32773) and registering and relating in one
// step (32774), with their questions and one undo step each.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <list>
#include <string>
#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "platform/win/messagebox.h"
#include "platform/win/scriptedmessagebox.h"
#include "refusedchange.h"
#include "registrationfixture.h"
#include "testreset/testshared.h"

namespace {

using namespace regtest;
using brisco::IPelna;
using brisco::TreeNode;

constexpr unsigned ORIGINAL = 2005;
constexpr unsigned RELATE_MAX = 2;

class RelateTest : public RegistrationFixture {
protected:
    void editMasters(const std::filesystem::path& user) override
    {
        const std::filesystem::path structure = user / "schema/REPORT/STRUCT.XML";
        std::ifstream in(structure, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        text = pelnatest::replaced(text, R"(max="99">2005)", "max=\"" + std::to_string(RELATE_MAX) + "\">2005");
        std::ofstream(structure, std::ios::binary) << text;
    }

    veltro::CommandManager* stack()
    {
        return brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
    }

    IPelna* reportFile(const std::string& name)
    {
        EXPECT_TRUE(registerFile(makeFile(name), report->getID()));
        return lastRegistered(REPORT_FILE);
    }

    IPelna* original(const std::string& name)
    {
        EXPECT_TRUE(registerFile(makeFile(name), org->getID()));
        TreeNode* last = org->getTreeMainRef()->getLastChild();
        return last ? last->getReference() : nullptr;
    }

    bool pair(unsigned id, IPelna* acceptor, IPelna* sender)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, id, 1});
        bag->setTarget(new unsigned(acceptor->getID()));
        bag->setParameter("ObjectID", new unsigned(sender->getID()), nullptr);
        return veltro::processCommandWithParameter(id, bag);
    }

    static std::vector<IPelna*> relatedOf(IPelna* object)
    {
        auto& relate = dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE));
        return {relate.getRelateList().begin(), relate.getRelateList().end()};
    }

    // Two report files and an original related to the first.
    struct FormerRelation {
        IPelna* first;
        IPelna* second;
        IPelna* drawing;
    };
    FormerRelation relatedToTheFirst()
    {
        const FormerRelation made{reportFile("第1編.pdf"), reportFile("第2編.pdf"), original("原図.dwg")};
        EXPECT_TRUE(pair(32772, made.first, made.drawing));
        return made;
    }

    // The originals shown below a report file.
    static std::vector<IPelna*> shownBelow(IPelna* acceptor)
    {
        std::vector<IPelna*> shown;
        for (TreeNode* child = acceptor->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling())
            shown.push_back(child->getReference());
        return shown;
    }
};

TEST_F(RelateTest, aDirectRelateRegistersIntoTheOriginalsFolderRelatesAndIsOneUndoStep)
{
    IPelna* file = reportFile("本編.pdf");
    const unsigned before = stack()->getUndoListCount();
    auto* bag = new veltro::CommandParameter({PRODUCT, 32774, 1});
    bag->setTarget(new unsigned(file->getID()));
    bag->setParameter("Path", new std::string(makeFile("原図.dwg")), nullptr);
    ASSERT_TRUE(veltro::processCommandWithParameter(32774, bag));

    ASSERT_EQ(childTypes(org), std::vector<unsigned>{ORIGINAL});
    IPelna* made = org->getTreeMainRef()->getFirstChild()->getReference();
    EXPECT_EQ(relatedOf(file), std::vector<IPelna*>{made});
    EXPECT_EQ(relatedOf(made), std::vector<IPelna*>{file});
    EXPECT_EQ(shownBelow(file), std::vector<IPelna*>{made});
    EXPECT_EQ(stack()->getUndoListCount(), before + 1);

    ASSERT_TRUE(stack()->undo());
    EXPECT_EQ(childTypes(org), std::vector<unsigned>{});
    EXPECT_EQ(relatedOf(file), std::vector<IPelna*>{});
    EXPECT_EQ(shownBelow(file), std::vector<IPelna*>{});
}

TEST_F(RelateTest, aDirectRelateOfATargetWhoseTypeRelatesNothingRegistersNothing)
{
    auto* bag = new veltro::CommandParameter({PRODUCT, 32774, 1});
    bag->setTarget(new unsigned(org->getID()));
    bag->setParameter("Path", new std::string(makeFile("原図.dwg")), nullptr);
    EXPECT_FALSE(veltro::processCommandWithParameter(32774, bag));
    EXPECT_EQ(childTypes(org), std::vector<unsigned>{});
}

TEST_F(RelateTest, relatingAndUnrelatingShowTheSecondNodeAndEachIsUndone)
{
    IPelna* file = reportFile("本編.pdf");
    IPelna* drawing = original("原図.dwg");
    ASSERT_TRUE(pair(32772, file, drawing));
    EXPECT_EQ(shownBelow(file), std::vector<IPelna*>{drawing});
    EXPECT_EQ(relatedOf(drawing), std::vector<IPelna*>{file});

    ASSERT_TRUE(pair(32773, file, drawing));
    EXPECT_EQ(shownBelow(file), std::vector<IPelna*>{});
    EXPECT_EQ(relatedOf(drawing), std::vector<IPelna*>{});
    EXPECT_EQ(drawing->getTreeMainRef()->getParentNode(), org->getTreeMainRef());

    ASSERT_TRUE(stack()->undo());
    EXPECT_EQ(shownBelow(file), std::vector<IPelna*>{drawing});
    ASSERT_TRUE(stack()->undo());
    EXPECT_EQ(shownBelow(file), std::vector<IPelna*>{});
    EXPECT_EQ(relatedOf(file), std::vector<IPelna*>{});
}

TEST_F(RelateTest, secondNodesFollowTheAcceptorsListWhateverTheOrderOfRelating)
{
    IPelna* file = reportFile("本編.pdf");
    IPelna* a = original("a.dwg");
    IPelna* b = original("b.dwg");
    ASSERT_TRUE(pair(32772, file, b));
    ASSERT_TRUE(pair(32772, file, a));
    EXPECT_EQ(relatedOf(file), (std::vector<IPelna*>{a, b}));
    EXPECT_EQ(shownBelow(file), (std::vector<IPelna*>{a, b}));
}

TEST_F(RelateTest, atTheMaximumTheUserIsToldAndNothingIsRelated)
{
    IPelna* file = reportFile("本編.pdf");
    std::vector<IPelna*> originals;
    for (const char* name : {"a.dwg", "b.dwg", "c.dwg"})
        originals.push_back(original(name));
    ASSERT_TRUE(pair(32772, file, originals[0]));
    ASSERT_TRUE(pair(32772, file, originals[1]));
    pelna::ScriptedMessageBox boxes;
    EXPECT_TRUE(pair(32772, file, originals[2]));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "報告書ファイルの関連付け最大数は" + std::to_string(RELATE_MAX) + "個です。");
    EXPECT_EQ(relatedOf(file), (std::vector<IPelna*>{originals[0], originals[1]}));
    EXPECT_EQ(relatedOf(originals[2]), std::vector<IPelna*>{});
}

// An original related to the report file it is related to already: nothing is asked, the relation
// stays one with one row, and the step undoes to it.
TEST_F(RelateTest, aFileRelatedAgainToTheRecordItIsRelatedToIsNotAskedAbout)
{
    IPelna* file = reportFile("本編.pdf");
    IPelna* drawing = original("原図.dwg");
    ASSERT_TRUE(pair(32772, file, drawing));
    const unsigned steps = stack()->getUndoListCount();
    pelna::ScriptedMessageBox boxes({IDNO});
    EXPECT_TRUE(pair(32772, file, drawing));
    EXPECT_TRUE(boxes.shown().empty()) << boxes.shown().front().text;
    EXPECT_EQ(relatedOf(drawing), std::vector<IPelna*>{file});
    EXPECT_EQ(relatedOf(file), std::vector<IPelna*>{drawing});
    EXPECT_EQ(shownBelow(file), std::vector<IPelna*>{drawing});
    EXPECT_EQ(stack()->getUndoListCount(), steps + 1);
    ASSERT_TRUE(stack()->undo());
    EXPECT_EQ(relatedOf(drawing), std::vector<IPelna*>{file});
    EXPECT_EQ(shownBelow(file), std::vector<IPelna*>{drawing});
}

TEST_F(RelateTest, anAlreadyRelatedFileIsMovedOnlyOnYesAndOneUndoPutsItBack)
{
    const auto [first, second, drawing] = relatedToTheFirst();
    const unsigned steps = stack()->getUndoListCount();
    {
        pelna::ScriptedMessageBox answers({IDNO});
        EXPECT_TRUE(pair(32772, second, drawing));
        ASSERT_EQ(answers.shown().size(), 1u);
        EXPECT_EQ(answers.shown()[0].text, drawing->getName() + "はすでに関連付けられています。\n関連付けを変更しますか？");
        EXPECT_EQ(relatedOf(drawing), std::vector<IPelna*>{first});
        EXPECT_EQ(shownBelow(second), std::vector<IPelna*>{});
    }
    while (stack()->getUndoListCount() > steps)
        ASSERT_TRUE(stack()->undo());
    {
        pelna::ScriptedMessageBox answers({IDYES});
        EXPECT_TRUE(pair(32772, second, drawing));
    }
    EXPECT_EQ(relatedOf(drawing), std::vector<IPelna*>{second});
    EXPECT_EQ(shownBelow(first), std::vector<IPelna*>{});
    EXPECT_EQ(shownBelow(second), std::vector<IPelna*>{drawing});
    EXPECT_EQ(stack()->getUndoListCount(), steps + 1);

    ASSERT_TRUE(stack()->undo());
    EXPECT_EQ(relatedOf(drawing), std::vector<IPelna*>{first});
    EXPECT_EQ(shownBelow(first), std::vector<IPelna*>{drawing});
    EXPECT_EQ(shownBelow(second), std::vector<IPelna*>{});
}

// The former relation of a file related anew is dropped by an unrelate run inside the relate: when
// it fails, the relate fails, the file stays with its former record and no step is left.
TEST_F(RelateTest, aRelateWhoseDropOfTheFormerRelationFailsFailsAndKeepsTheFormerRelation)
{
    const auto [first, second, drawing] = relatedToTheFirst();
    const unsigned steps = stack()->getUndoListCount();
    {
        pelna::ScriptedMessageBox answers({IDYES});
        fwtest::RefusedChange refused(PRODUCT, 32773);
        EXPECT_FALSE(pair(32772, second, drawing));
        EXPECT_GT(refused.refused(), 0u);
    }
    EXPECT_EQ(relatedOf(drawing), std::vector<IPelna*>{first});
    EXPECT_EQ(relatedOf(first), std::vector<IPelna*>{drawing});
    EXPECT_EQ(relatedOf(second), std::vector<IPelna*>{});
    EXPECT_EQ(shownBelow(first), std::vector<IPelna*>{drawing});
    EXPECT_EQ(shownBelow(second), std::vector<IPelna*>{});
    EXPECT_EQ(stack()->getUndoListCount(), steps);
}

// The rule's step after an unrelate is part of it: when it fails, the unrelate fails, the
// relation stays as it was and no step is left.
TEST_F(RelateTest, anUnrelateWhoseRuleStepAfterItFailsFailsAndKeepsTheRelation)
{
    IPelna* file = reportFile("本編.pdf");
    IPelna* drawing = original("原図.dwg");
    ASSERT_TRUE(pair(32772, file, drawing));
    const unsigned steps = stack()->getUndoListCount();
    ::setenv("FIXTURE_UNRELATE_REFUSE", "1", 1);
    const bool unrelated = pair(32773, file, drawing);
    ::unsetenv("FIXTURE_UNRELATE_REFUSE");
    EXPECT_FALSE(unrelated);
    EXPECT_EQ(relatedOf(drawing), std::vector<IPelna*>{file});
    EXPECT_EQ(relatedOf(file), std::vector<IPelna*>{drawing});
    EXPECT_EQ(shownBelow(file), std::vector<IPelna*>{drawing});
    EXPECT_EQ(stack()->getUndoListCount(), steps);
    ASSERT_TRUE(pair(32773, file, drawing));
    EXPECT_EQ(shownBelow(file), std::vector<IPelna*>{});
}

// The undo of an unrelate relates the file again and renews its delivery name: when either fails,
// the undo is refused whole, the step stays, and a later undo relates it.
TEST_F(RelateTest, anUnrelateUndoneWhoseRelateOrNameRenewalFailsIsRefusedWhole)
{
    for (const unsigned refusedId : {32772u, 32822u}) {
        IPelna* file = reportFile("本編" + std::to_string(refusedId) + ".pdf");
        IPelna* drawing = original("原図" + std::to_string(refusedId) + ".dwg");
        ASSERT_TRUE(pair(32772, file, drawing));
        ASSERT_TRUE(pair(32773, file, drawing));
        const unsigned steps = stack()->getUndoListCount();
        {
            fwtest::RefusedChange refused(PRODUCT, refusedId);
            EXPECT_FALSE(stack()->undo()) << refusedId;
            EXPECT_GT(refused.refused(), 0u) << refusedId;
        }
        EXPECT_EQ(relatedOf(drawing), std::vector<IPelna*>{}) << refusedId;
        EXPECT_EQ(relatedOf(file), std::vector<IPelna*>{}) << refusedId;
        EXPECT_EQ(shownBelow(file), std::vector<IPelna*>{}) << refusedId;
        EXPECT_EQ(stack()->getUndoListCount(), steps) << refusedId;
        ASSERT_TRUE(stack()->undo()) << refusedId;
        EXPECT_EQ(relatedOf(drawing), std::vector<IPelna*>{file}) << refusedId;
        EXPECT_EQ(shownBelow(file), std::vector<IPelna*>{drawing}) << refusedId;
    }
}

}  // namespace
