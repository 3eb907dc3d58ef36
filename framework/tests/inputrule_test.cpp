// How an element is entered: the input form and choice list answered into the
// sender's bag (32788), and the input method switched for the element's
// character kind (32856), both sent to the main window as the views send them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <list>
#include <string>
#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/tests/testids.h"
#include "platform/win/imm.h"
#include "registrationfixture.h"
#include "schemaedit.h"

namespace {

namespace fs = std::filesystem;
using namespace regtest;
using brisco::IPelna;

using frameworktest::INPUT_RULE;
constexpr unsigned INPUT_MODE = 32856;
// The four names stand for the four input forms the tests expect: CHOICE answers 1, CHOICE_OR_TEXT
// 3, NO_INPUT 2 and FREE_TEXT 0. The first two get their form from editMasters().
const char* const CHOICE = "報告書ファイル作成ソフトウェア名";
const char* const CHOICE_OR_TEXT = "受注者説明文";
const char* const NO_INPUT = "報告書ファイル名";
const char* const FREE_TEXT = "報告書名";

// Copies the strings out of the bag, whose values are untyped pointers; the key must be one that
// holds std::string. A missing key gives an empty vector, the same as an empty list, so tests that
// care ask isExistParameter().
std::vector<std::string> ruleTexts(veltro::CommandParameter& bag, const char* key)
{
    std::vector<std::string> found;
    if (std::list<void*>* values = bag.getParameter(key)) {
        for (void* value : *values)
            found.push_back(*static_cast<std::string*>(value));
    }
    return found;
}

// Keeps one registered report file and one file of the other folder, so that the same element name
// can be asked for records of two types.
class InputRuleTest : public RegistrationFixture {
protected:
    // The choice element's name also names the last item, in the original
    // files' section; the free-text comment becomes a list that takes text too.
    void editMasters(const fs::path& user) override
    {
        // The form is set while the name still belongs to one item. After the renaming below two
        // items carry it, and a change by name would no longer tell them apart.
        setSchemaField(user, CHOICE, "入力方式", "1");
        setSchemaField(user, CHOICE_OR_TEXT, "入力方式", "3");
        renameSchemaItem(user, "報告書オリジナルファイル作成ソフトウェア名", CHOICE);
        // This item's kind 8 is one for which the input method is expected to close.
        setSchemaField(user, "予備", "表現", "8");
    }

    void SetUp() override
    {
        RegistrationFixture::SetUp();
        // A fatal failure in the base SetUp() returns from that function alone; without this check
        // the lines below would use objects that were not made.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(registerFile(makeFile("a.pdf"), report->getID()));
        file = lastRegistered(REPORT_FILE);
        ASSERT_TRUE(registerFile(makeFile("orig.doc"), org->getID()));
        original = org->getTreeMainRef()->getFirstChild()->getReference();
    }

    // Sends 32788 as the grid does; the bag stays the sender's.
    LRESULT askRule(IPelna* object, const std::string& element, veltro::CommandParameter& bag)
    {
        // SendMessage returns after the message is handled, so a bag on the caller's stack is
        // enough and holds the answers when this function returns.
        bag.setTarget(new unsigned(object->getID()));
        bag.setParameter("ElementName", new std::string(element), nullptr);
        return ::SendMessage(frameHandle, WM_USER, INPUT_RULE, reinterpret_cast<LPARAM>(&bag));
    }

    // The input-rule command run on its own, for its answer.
    bool ruleAnswer(IPelna* object, const std::string& element)
    {
        // This bag is made on the heap and handed over with the command; it is not touched again
        // here, unlike the one in askRule().
        auto* bag = new veltro::CommandParameter({PRODUCT, INPUT_RULE, 0});
        bag->setTarget(new unsigned(object->getID()));
        bag->setParameter("ElementName", new std::string(element), nullptr);
        return veltro::inProcessCommandWithParameter(INPUT_RULE, bag);
    }

    IPelna* file = nullptr;
    IPelna* original = nullptr;
};

TEST_F(InputRuleTest, aChoiceListAnswersItsValuesAndTextsInTheOperatorsOrderIntoTheSendersBag)
{
    ::setenv("FIXTURE_CHOICES", "1", 1);
    // Both list forms must give the same values; they differ in the form number alone.
    for (const char* element : {CHOICE, CHOICE_OR_TEXT}) {
        SCOPED_TRACE(element);
        veltro::CommandParameter bag({PRODUCT, INPUT_RULE, 0});
        EXPECT_EQ(askRule(file, element, bag), 1);
        ASSERT_NE(veltro::getFirstParameter<int>(&bag, "InputRuleForm"), nullptr);
        // This compares pointers, not text. It works because the loop takes its elements from the
        // same constants.
        EXPECT_EQ(*veltro::getFirstParameter<int>(&bag, "InputRuleForm"), element == CHOICE ? 1 : 3);
        // The order 3, 1, 2 is neither sorted by value nor by text, so a sorted answer would fail.
        // The two lists run in parallel: "3" belongs to "三".
        EXPECT_EQ(ruleTexts(bag, "InputRule"), (std::vector<std::string>{"3", "1", "2"}));
        EXPECT_EQ(ruleTexts(bag, "InputRuleDisp"), (std::vector<std::string>{"三", "一", "二"}));
    }
}

TEST_F(InputRuleTest, otherFormsAndAGuidelineWithoutAListAnswerTheFormAlone)
{
    struct Case {
        const char* element;
        bool choices;
        int form;
    };
    // The first two cases have choices on offer and still get no list, because their form takes
    // none. The last has a list form but no choices, and must still report form 1.
    for (const Case& c : {Case{FREE_TEXT, true, 0}, Case{NO_INPUT, true, 2}, Case{CHOICE, false, 1}}) {
        SCOPED_TRACE(c.element);
        // The environment outlives a pass of the loop, so every case sets or removes the variable
        // itself.
        if (c.choices)
            ::setenv("FIXTURE_CHOICES", "1", 1);
        else
            ::unsetenv("FIXTURE_CHOICES");
        veltro::CommandParameter bag({PRODUCT, INPUT_RULE, 0});
        EXPECT_EQ(askRule(file, c.element, bag), 1);
        ASSERT_NE(veltro::getFirstParameter<int>(&bag, "InputRuleForm"), nullptr);
        EXPECT_EQ(*veltro::getFirstParameter<int>(&bag, "InputRuleForm"), c.form);
        // Absence is checked by key, since ruleTexts() could not tell a missing list from an empty
        // one.
        EXPECT_FALSE(bag.isExistParameter("InputRule"));
        EXPECT_FALSE(bag.isExistParameter("InputRuleDisp"));
    }
}

TEST_F(InputRuleTest, aNameInTwoSectionsTakesTheItemOfTheRecordsOwnTypeAndNoneWithoutOne)
{
    ::setenv("FIXTURE_CHOICES", "1", 1);
    veltro::CommandParameter bag({PRODUCT, INPUT_RULE, 0});
    askRule(original, CHOICE, bag);
    ASSERT_NE(veltro::getFirstParameter<int>(&bag, "InputRuleForm"), nullptr);
    // The same name gives form 1 for the report file. Here the renamed item of the record's own
    // section is used, whose form was left alone, so the answer is 0.
    EXPECT_EQ(*veltro::getFirstParameter<int>(&bag, "InputRuleForm"), 0);

    IPelna* management = report->getTreeMainRef()->getFirstChild()->getReference();
    // The cases below need a record whose type lacks the element, so the type is made certain
    // first.
    ASSERT_EQ(management->getType().pelnaID, 2001u);
    EXPECT_FALSE(ruleAnswer(management, CHOICE));
    EXPECT_FALSE(ruleAnswer(file, "ない項目"));
    EXPECT_TRUE(ruleAnswer(file, FREE_TEXT));
    EXPECT_FALSE(ruleAnswer(report, FREE_TEXT));
}

// Each request names the window whose input method is to change; the state is then read back from
// that window's input context.
TEST_F(InputRuleTest, theInputMethodOpensForFullWidthKindsAndClosesForOthers)
{
    HWND grid = frameHandle;
    auto send = [&](const std::string& element) {
        auto* bag = new veltro::CommandParameter({PRODUCT, INPUT_MODE, 0});
        bag->setTarget(new unsigned(file->getID()));
        bag->setParameter("ElementName", new std::string(element), nullptr);
        bag->setParameter("WndHandle", new HWND(grid), nullptr);
        // The bag goes along with the message and is not used here afterwards, so each call builds
        // a new one.
        return ::SendMessage(frameHandle, WM_USER, INPUT_MODE, reinterpret_cast<LPARAM>(bag));
    };
    // The context is fetched and released on every call, so none is held while the next request is
    // handled.
    auto isOpen = [&] {
        HIMC context = ::ImmGetContext(grid);
        const bool open = ::ImmGetOpenStatus(context) != FALSE;
        ::ImmReleaseContext(grid, context);
        return open;
    };
    // The expected states alternate between open and closed, so each request has to change what
    // the one before it left; one that did nothing would fail.
    struct Case {
        const char* element;
        bool open;
    };
    // Kinds 5 (full width, single-byte alphanumerics), 8, 3, 5 again, and an unlisted element.
    for (const Case& c : {Case{FREE_TEXT, true}, Case{"予備", false}, Case{"報告書副題", true}, Case{NO_INPUT, false},
                          Case{"報告書副題", true}, Case{"ない項目", false}}) {
        SCOPED_TRACE(c.element);
        EXPECT_EQ(send(c.element), 1);
        EXPECT_EQ(isOpen(), c.open);
    }
}

TEST_F(InputRuleTest, anInputModeRequestWithoutTargetWindowOrNameChangesNothing)
{
    HWND grid = frameHandle;
    // The method starts open and the element is one that closes it. A request carried out in spite
    // of its missing part would therefore show as a closed state.
    HIMC context = ::ImmGetContext(grid);
    ::ImmSetOpenStatus(context, TRUE);
    // The counter names the part left out: 0 the target, 1 the element name, 2 the window handle.
    // The other two are set each time, so a single gap is enough to refuse.
    for (int missing = 0; missing < 3; ++missing) {
        SCOPED_TRACE(missing);
        auto* bag = new veltro::CommandParameter({PRODUCT, INPUT_MODE, 0});
        if (missing != 0)
            bag->setTarget(new unsigned(file->getID()));
        if (missing != 1)
            bag->setParameter("ElementName", new std::string(NO_INPUT), nullptr);
        if (missing != 2)
            bag->setParameter("WndHandle", new HWND(grid), nullptr);
        EXPECT_FALSE(veltro::inProcessCommandWithParameter(INPUT_MODE, bag));
        EXPECT_TRUE(::ImmGetOpenStatus(context));
    }
    ::ImmReleaseContext(grid, context);
}

}  // namespace
