// Result files registered into the control-point kind of 1.10 take their delivery names from the
// class master's pattern; a new result name names them afresh; each registration and edit is
// one undo step.

#include <gtest/gtest.h>

#include "controlfixture.h"
#include "rules/rules_control_110/rule.h"
#include <memory>

#include "core/rules/inamingrule.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/commandmanager.h"
#include "framework/commands/templaterequest.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/tests/refusedchange.h"
#include "rules/designbase/designcommonfunction.h"

using namespace brisco;
using namespace controltest;

namespace {

using Texts = std::vector<std::string>;

class ControlRegistration : public ControlFixture {
protected:
    ControlRegistration() : ControlFixture("DEF_2003_3") {}
};

TEST_F(ControlRegistration, resultFilesAreNamedByTheirClassPatternWithTheSubdivisionLetterAndSerial)
{
    ASSERT_NE(addEntry("基準点測量細区分A"), nullptr);
    IPelna* second = addEntry("基準点測量細区分B");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getImageName(), "基準点測量細区分B");
    IPelna* result = addResult(all(WORK_SUB).back(), "観測手簿");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(special(result, 1091), "基準点測量細区分B");
    IPelna* one = addFile(result, "one.pdf");
    IPelna* two = addFile(result, "two.pdf");
    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->getImageName(), "W1B001.PDF");
    EXPECT_EQ(two->getImageName(), "W1B002.PDF");
}

TEST_F(ControlRegistration, aResultNameEditNamesItsFilesAfreshAndUndoTakesAllBack)
{
    ASSERT_NE(addEntry("基準点測量細区分A"), nullptr);
    IPelna* result = addResult(first(WORK_SUB), "観測手簿");
    ASSERT_NE(result, nullptr);
    IPelna* file = addFile(result, "one.pdf");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(special(file, 1090), "W1A001.PDF");
    // A file whose record holds a name of another pattern keeps it, until an edit of its result
    // asks for a fresh one.
    reporttest::recordOf(file).setData(vanto::DesignCommonFunction::getXMLSpecialElement(file, 1090), "OWN01.PDF");
    auto* rules = dynamic_cast<RulesFactory*>(CoreMain::getManager({PRODUCT, RulesFactory::MANAGER_ID}));
    ASSERT_NE(rules, nullptr);
    std::unique_ptr<INamingRule> naming(rules->createNamingRule(KITEN_FOLDER));
    ASSERT_NE(naming, nullptr);
    EXPECT_EQ(naming->getImageFileName(file), "OWN01.PDF");
    const Texts before = snapshot();
    ASSERT_TRUE(edit(result, vanto::DesignCommonFunction::getXMLSpecialElement(result, 1089), "観測手簿"));
    EXPECT_EQ(special(file, 1090), "W1A001.PDF");
    EXPECT_FALSE(rules_control_110::Rule::getInstance()->getGlobalFlag()) << "the request was for one name only";
    ASSERT_TRUE(stack->undo());
    EXPECT_EQ(changes(before, snapshot()), Texts{});
}

TEST_F(ControlRegistration, registeringAResultFileIsOneUndoStep)
{
    ASSERT_NE(addEntry("基準点測量細区分A"), nullptr);
    IPelna* result = addResult(first(DATA_SUB), "成果表");
    ASSERT_NE(result, nullptr);
    ASSERT_NE(addFile(result, "one.pdf"), nullptr);
    const Texts before = snapshot();
    ASSERT_NE(addFile(result, "two.pdf"), nullptr);
    const Texts after = snapshot();
    ASSERT_TRUE(stack->undo());
    EXPECT_EQ(changes(before, snapshot()), Texts{"+" + (root / "source" / "two.pdf").string() + " two.pdf\n"});
    ASSERT_TRUE(stack->redo());
    EXPECT_EQ(changes(after, snapshot()), Texts{});
}

// The registration of a subdivision entry names the entry in its record by a nested XML update,
// whose follow-up makes the entry's sub-folders: when that update fails, the registration fails
// whole, leaves the project as it was and is no undo step. The first update (the survey class)
// passes, so the one refusal meets the entry's own; the take-back's updates pass.
TEST_F(ControlRegistration, anEntryWhoseSubdivisionUpdateFailsIsNotRegistered)
{
    ASSERT_NE(addEntry("基準点測量細区分A"), nullptr);
    const Texts before = snapshot();
    const unsigned steps = stack->getUndoListCount();
    {
        fwtest::RefusedChange refused(PRODUCT, 32771, 1, 1);
        EXPECT_EQ(addEntry("基準点測量細区分B"), nullptr);
        EXPECT_EQ(refused.refused(), 1u);
    }
    EXPECT_EQ(changes(before, snapshot()), Texts{});
    EXPECT_EQ(stack->getUndoListCount(), steps);
    EXPECT_NE(addEntry("基準点測量細区分B"), nullptr);
}

// A main window whose template step fails: it answers each template request so.
class TemplateRefusingWindow : public designtest::RecordingMainWindow {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_USER && wParam == 32826 && lParam != 0) {
            auto* request = reinterpret_cast<veltro::CommandParameter*>(lParam);
            if (bool* answer = veltro::getFirstParameter<bool>(request, veltro::TEMPLATE_ANSWER_KEY))
                *answer = false;
            ++asked;
        }
        return RecordingMainWindow::WindowProc(message, wParam, lParam);
    }
    int asked = 0;
};

// A new subdivision entry's record is filled from its template inside its registration: when
// that fails, the registration fails whole, is no undo step, and the log tab names the entry.
TEST_F(ControlRegistration, anEntryWhoseTemplateCannotBeAppliedIsNotRegistered)
{
    ASSERT_NE(addEntry("基準点測量細区分A"), nullptr);
    const Texts before = snapshot();
    const unsigned steps = stack->getUndoListCount();
    std::vector<std::string> log;
    {
        TemplateRefusingWindow refusing;
        EXPECT_EQ(addEntry("基準点測量細区分B"), nullptr);
        EXPECT_EQ(refusing.asked, 1);
        for (const designtest::LogEntry& entry : refusing.log)
            log.push_back(entry.title + ": " + entry.content);
    }
    EXPECT_EQ(log, Texts{"ファイル登録: テンプレートを適用できなかったため、仮想ファイルの登録に失敗。基準点測量細区分B"});
    EXPECT_EQ(changes(before, snapshot()), Texts{});
    EXPECT_EQ(stack->getUndoListCount(), steps);
}

}  // namespace
