// The 1.00 control-point module: its results inside the management record's container with
// their counts, read back from that shape only, and the count of result kinds checked.

#include <gtest/gtest.h>

#include <memory>

#include "core/rules/assistfileoperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/commandmanager.h"
#include "rules/designbase/designcommonfunction.h"
#include "platform/text/cp932.h"
#include "rules/rules_control_100/rule.h"
#include "rules/rules_control_110/tests/controlfixture.h"
#include "rules/rules_survey_100/rule.h"

using namespace brisco;
using namespace controltest;

namespace {

using Texts = std::vector<std::string>;

class Control100 : public ControlFixture {
protected:
    Control100() : ControlFixture("DEF_2002_7") {}

    IPelna* result = nullptr;

    void fill()
    {
        ASSERT_NE(addEntry(), nullptr);
        result = addResult(first(WORK_SUB), "観測手簿");
        ASSERT_NE(result, nullptr);
        ASSERT_TRUE(edit(result, vanto::DesignCommonFunction::getXMLSpecialElement(result, 1089), "観測手簿"));
        ASSERT_NE(addFile(result, "w1.pdf"), nullptr);
        ASSERT_NE(addFile(result, "w2.pdf"), nullptr);
    }
};

TEST_F(Control100, theModuleLoadsOverTheOneHundredEdition)
{
    auto getRules = reinterpret_cast<IRule* (*)()>(CoreMain::getSpecLibraryRules(PRODUCT, KITEN_FOLDER));
    ASSERT_NE(getRules, nullptr);
    EXPECT_EQ(getRules(), rules_control_100::Rule::getInstance());
    EXPECT_EQ(&rules_survey_100::editionOf(getRules()), &rules_survey_100::EDITION_100);
}

TEST_F(Control100, registrationsCountTheFilesAndTheResultKinds)
{
    fill();
    EXPECT_EQ(special(result, 1097), "2");
    EXPECT_EQ(special(first(KITEN_XML), 1096), "1");
    EXPECT_EQ(check(), Texts{});
    reporttest::recordOf(first(KITEN_XML)).setData("測量成果種類数", "3");
    EXPECT_EQ(check(), (Texts{"測量成果種類数|登録数が一致していません。|測量成果種類数|×"}));
}

// The menu's registration of one file and of several is one step whose undo gives the count back.
TEST_F(Control100, filesRegisteredByTheMenuAreOneStepThatGivesTheFileCountBack)
{
    fill();
    for (const Texts& names : {Texts{"m1.pdf"}, Texts{"m2.pdf", "m3.pdf"}}) {
        const Texts paths = sourceFiles(names);
        const Texts before = snapshot();
        ASSERT_TRUE(registerByMenu(result, paths));
        EXPECT_EQ(special(result, 1097), std::to_string(2 + names.size()));
        expectUndoRedo(before, snapshot());
        EXPECT_EQ(special(result, 1097), "2") << names.size() << " files";
    }
}

TEST_F(Control100, theSectionHoldsTheResultsInItsContainerAndReadsBack)
{
    fill();
    const Texts before = snapshot(false);
    const std::string project = (root / "project.qds").string();
    ASSERT_TRUE(AssistFileOperator(PRODUCT).createAssistFile(project));
    const std::string saved = cp932::toUtf8(reporttest::readFile(project)).value_or("");
    EXPECT_NE(saved.find("<KITEN DTD_version=\"1.0\">"), std::string::npos);
    EXPECT_NE(saved.find("<測量成果種類数>1</測量成果種類数>"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<測量成果ファイル数>2</測量成果ファイル数>"), std::string::npos);
    removeProject();
    AssistFileOperator reading(PRODUCT);
    ASSERT_TRUE(reading.initRead(project));
    buildProject();
    ASSERT_TRUE(reading.readAssistFile());
    ASSERT_EQ(all(WORK_RESULT).size(), 1u);
    EXPECT_EQ(all(WORK_FILE).size(), 2u);
    EXPECT_EQ(special(all(WORK_RESULT).front(), 1097), "2");
}

// Several subdivisions, each with results of several files and an OTHRS result naming it, read
// back from the container: each entry under its own subdivision with its own results.
TEST_F(Control100, severalSubdivisionsReadBackEachWithItsOwnResults)
{
    // Two: the OTHRS folder has two result classes, and 1.00 lets no name repeat there.
    ASSERT_EQ(addSubdivisions(2).size(), 2u);
    const Texts before = snapshot(false);
    ASSERT_TRUE(readBackThroughProjectFile());
    ASSERT_EQ(all(ENTRY).size(), 2u);
    for (IPelna* entry : all(ENTRY))
        EXPECT_EQ(special(entry, 1073), entry->getName());
    EXPECT_EQ(changes(before, snapshot(false)), Texts{});
}

// A second entry re-letters the first one, its folders and its files' delivery names; the undo
// gives every record, delivery name and relation back in its order, the redo the second entry.
TEST_F(Control100, anAddedEntrysUndoGivesTheFirstOneItsNamesAndRelationsInTheirOrder)
{
    const std::vector<IPelna*> entries = addSubdivisions(1);
    ASSERT_EQ(entries.size(), 1u);
    // Moved to the second area after its results: the location record ends its relation list.
    ASSERT_TRUE(edit(entries.front(), vanto::DesignCommonFunction::getXMLSpecialElement(entries.front(), 1076), "2"));
    const Texts rows = relationRows();
    const Texts before = snapshot();
    ASSERT_NE(addEntry("基準点測量細区分B"), nullptr);
    const Texts rowsAfter = relationRows();
    const Texts after = snapshot();
    ASSERT_NE(changes(before, after), Texts{});
    ASSERT_TRUE(stack->undo());
    EXPECT_EQ(changes(rows, relationRows()), Texts{});
    EXPECT_EQ(changes(before, snapshot()), Texts{});
    ASSERT_TRUE(stack->redo());
    EXPECT_EQ(changes(rowsAfter, relationRows()), Texts{});
    EXPECT_EQ(changes(after, snapshot()), Texts{});
}

// The OTHRS result counts as a result kind once it belongs to a subdivision: choosing that
// subdivision rewrites the kind's count, and its undo and redo take the count along.
TEST_F(Control100, choosingAResultsSubdivisionRecountsTheResultKinds)
{
    IPelna* entry = addEntry();
    ASSERT_NE(entry, nullptr);
    IPelna* other = addResult(first(OTHRS), "精度管理表");
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(edit(other, vanto::DesignCommonFunction::getXMLSpecialElement(other, 1089), "精度管理表"));
    ASSERT_NE(addFile(other, "o1.pdf"), nullptr);
    ASSERT_NE(addFile(other, "o2.pdf"), nullptr);
    const std::string counted = special(first(KITEN_XML), 1096);
    const Texts before = snapshot();
    ASSERT_TRUE(edit(other, vanto::DesignCommonFunction::getXMLSpecialElement(other, 1091), entry->getName()));
    EXPECT_NE(special(first(KITEN_XML), 1096), counted);
    EXPECT_EQ(check(), Texts{}) << "the count matches the registered result kinds";
    expectUndoRedo(before, snapshot());
}

// In 1.00 a result name is the neighbours' to keep: a numbered class is refused a second time in
// one folder, also before either result has its subdivision, and the refusal changes nothing.
TEST_F(Control100, aResultNameANeighbourBearsIsRefusedNumberedClassesIncluded)
{
    ASSERT_NE(addEntry(), nullptr);
    const struct {
        const char* folder;
        unsigned place;
        const char* name;
    } cases[] = {
        {"WORK", WORK_SUB, "観測手簿"},
        {"OTHRS", OTHRS, "精度管理表"},
    };
    for (const auto& c : cases) {
        IPelna* taken = addResult(first(c.place), c.name);
        IPelna* second = addResult(first(c.place), "新規");
        ASSERT_TRUE(taken && second) << c.folder;
        const std::string name = vanto::DesignCommonFunction::getXMLSpecialElement(second, 1089);
        ASSERT_TRUE(edit(taken, name, c.name)) << c.folder;
        takeLog();
        const Texts before = snapshot();
        EXPECT_FALSE(edit(second, name, c.name)) << c.folder;
        EXPECT_EQ(changes(before, snapshot()), Texts{}) << c.folder;
        const Texts log = takeLog();
        ASSERT_EQ(log.size(), 1u) << c.folder;
        EXPECT_NE(log.front().find("既に同種類の成果品名称が登録されています。"), std::string::npos) << log.front();
    }
}

}  // namespace
