// The repetitions of a repeating parent element: the append and delete
// commands (32880, 32881) with their undo records, and the repetition dialog
// (276) driven offscreen over a report file whose "その他" group repeats: its
// outline, its buttons, its checks on OK and the commands it leaves in the
// opener's macro, run as one undo step.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <ostream>
#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnaxmldata.h"
#include "elementdialogs.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/icommand.h"
#include "framework/controllers/repeatelementeditcontroller.h"
#include "framework/tests/testids.h"
#include "framework/xmlinput/repeatparentdlg.h"
#include "framework/xmlinput/xmlobserver.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/win/window.h"
#include "platform/mfc/cdialog.h"
#include "platform/win/resource.h"
#include "platform/win/scriptedmessagebox.h"
#include "schemaedit.h"

namespace {

// What DoModal answers when the driver leaves the dialog open.
using frameworktest::LEFT_OPEN;
namespace fs = std::filesystem;
using namespace regtest;
using Values = std::list<std::string>;

// GROUP is the repeating parent. Inside it NOTE holds a single value and SPARE a list, so one
// repetition covers both kinds of member.
const char* const GROUP = "その他";
const char* const NOTE = "受注者説明文";
const char* const SPARE = "予備";
// Command ids for adding an occurrence of the group and for taking one away.
constexpr unsigned APPEND = 32880;
constexpr unsigned REMOVE = 32881;
using frameworktest::REPEAT_EDIT;

// One repetition as the record holds it: the note and the spare values.
struct Repetition {
    std::string note;
    Values spare;
    // Compares the note and then the spare values in order, so {"b", "c"} and {"c", "b"} differ.
    // EXPECT_EQ on whole `Repetitions` rests on this.
    bool operator==(const Repetition&) const = default;
};
using Repetitions = std::vector<Repetition>;

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `Repetition`. {"n2", {"b", "c"}} prints as n2[b,c,].
void PrintTo(const Repetition& one, std::ostream* out)
{
    *out << one.note << "[";
    for (const std::string& value : one.spare)
        *out << value << ",";
    *out << "]";
}

// Drives the commands and the dialog over one registered report file. `store` and `stored` move
// whole repetitions into and out of the record, `run` sends a single command, and `show` runs the
// dialog, whose resulting macro `commands` turns into text.
class RepeatParentTest : public RegistrationFixture {
protected:
    // The schema changes that put the note and the spare values under a repeating group. The
    // helpers below address them by group and occurrence and depend on it.
    void editMasters(const fs::path& user) override
    {
        setSchemaField(user, GROUP, "出現回数", "3");
        for (const char* item : {GROUP, NOTE, SPARE})
            setSchemaField(user, item, "スペシャル", "23");
    }

    void SetUp() override
    {
        RegistrationFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(registerFile(makeFile("a.pdf"), report->getID()));
        file = lastRegistered(REPORT_FILE);
        stack = brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
        // The controller is given the address of `rules`, not a filled map: tests enter their
        // rules after SetUp and still expect the dialog to follow them.
        brisco::fetchManager<veltro::ControllerManager>(PRODUCT, veltro::ControllerManager::MANAGER_ID)
            ->appendController(new InputRuleAnswer(&rules));
    }
    // Environment variables belong to the process, not to the test. Clearing this one here keeps a
    // refusal from reaching the next test even when an assertion ended the current one early.
    void TearDown() override
    {
        ::unsetenv("FIXTURE_REPEAT_REFUSE");
        RegistrationFixture::TearDown();
    }

    brisco::PelnaXmlData& record() { return dynamic_cast<brisco::PelnaXmlData&>(file->getRole(brisco::ROLE_XMLDATA)); }

    // Fills the record up to the wanted number of occurrences and then overwrites by index. It
    // adds occurrences but does not remove surplus ones, so tests that loop over cases cut the
    // group back to one themselves. A failed ASSERT leaves this helper, not the calling test.
    void store(const Repetitions& wanted)
    {
        // Index -1 appends at the end. With one occurrence present and three wanted, the loop runs
        // twice.
        while (record().getCompositeElementCount(GROUP) < wanted.size())
            ASSERT_FALSE(record().createCompositeElement(GROUP, -1).isNull());
        for (unsigned i = 0; i < wanted.size(); ++i) {
            ASSERT_TRUE(record().setData(GROUP, i, NOTE, wanted[i].note));
            ASSERT_TRUE(record().setData(GROUP, i, SPARE, wanted[i].spare));
        }
    }

    // Goes by the record's own count, so an occurrence too many or too few shows up as a
    // difference in the comparison.
    Repetitions stored()
    {
        Repetitions found;
        for (unsigned i = 0; i < record().getCompositeElementCount(GROUP); ++i) {
            // The note is read while the struct is being built; the spare list starts empty and is
            // filled by the next call.
            Repetition one{record().getData(GROUP, i, NOTE), {}};
            record().getData(GROUP, i, SPARE, one.spare);
            found.push_back(one);
        }
        return found;
    }

    // A null `parent` or an `index` of -1 leaves that parameter out of the bag altogether, which
    // lets a test see what the command does without it.
    bool run(unsigned id, const char* parent, int index)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, id, 1});
        bag->setTarget(new unsigned(file->getID()));
        if (parent)
            bag->setParameter("RepeatParent", new std::string(parent), nullptr);
        if (index != -1)
            bag->setParameter("ParentRepeatIndex", new int(index), nullptr);
        return veltro::processCommandWithParameter(id, bag);
    }

    // Runs the dialog as the repeated-element controller does; `drive` sees it initialised.
    INT_PTR show(const std::function<void(CDialog&)>& drive, const std::string& element = NOTE, unsigned index = 0)
    {
        // Replaces the macro of an earlier `show`, so `commands()` tells of the latest dialog run
        // alone.
        macro.reset(veltro::createMacroCommandWithParameter(REPEAT_EDIT, true));
        macro->setName("繰り返し項目入力");
        veltro::CRepeatParentDlg dialog(file, element, GROUP, index, nullptr);
        // The dialog gets a plain pointer and the fixture keeps ownership, so the macro can still
        // be examined after the dialog is gone.
        dialog.setMacroCommand(macro.get());
        // The scope has to be alive while DoModal runs, since it is what passes the shown dialog
        // to `drive`. The same holds for the resource scope below it.
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) {
            drive(shown);
        });
        pelna::ResourceModuleScope resources(veltro::frameworkModule());
        return dialog.DoModal();
    }

    // The macro's commands in the order they run, as "id:RepeatParent:ParentRepeatIndex:ElementName=ElementData".
    std::vector<std::string> commands()
    {
        std::list<veltro::ICommand*> children;
        macro->getCommandList(children);
        std::vector<std::string> texts;
        // The list comes with the latest command first, so it is walked backwards to get running
        // order.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            veltro::CommandParameter* bag = (*it)->getParameter();
            std::string text = std::to_string((*it)->getType().commandId);
            auto* parent = veltro::getFirstParameter<std::string>(bag, "RepeatParent");
            auto* index = veltro::getFirstParameter<int>(bag, "ParentRepeatIndex");
            // A missing index is written as "-": an append without an index reads "32880:その他:-".
            text += ":" + (parent ? *parent : std::string()) + ":" + (index ? std::to_string(*index) : "-");
            if (auto* name = veltro::getFirstParameter<std::string>(bag, "ElementName")) {
                text += ":" + *name + "=";
                // The bag keeps its values as void pointers, and the cast relies on ElementData
                // having been stored as std::string. Every value is followed by a comma, so the
                // list c, d reads "c,d," and a single empty value reads ",".
                for (void* value : *bag->getParameter("ElementData"))
                    text += *static_cast<std::string*>(value) + ",";
            }
            texts.push_back(text);
        }
        return texts;
    }

    static CGrid& grid(CDialog& shown) { return *dynamic_cast<CGrid*>(shown.GetDlgItem(veltro::CRepeatParentDlg::IDC_GRID)); }
    // Gives one text per row as level, name and value, such as "2 予備=a". Row 0 is skipped because
    // the elements start at row 1.
    static std::vector<std::string> outline(CDialog& shown)
    {
        std::vector<std::string> rows;
        CGrid& cells = grid(shown);
        for (long row = 1; row < cells.GetRows(); ++row)
            rows.push_back(std::to_string(cells.GetRowOutlineLevel(row)) + " " + cells.GetTextMatrix(row, 0) + "=" +
                           cells.GetTextMatrix(row, 1));
        return rows;
    }
    // Finds the nth row of that name, counted from 0, or -1 if there are too few. With group rows
    // 1 and 4 and nth 1, row 1 matches the name and lowers nth to 0, then row 4 is returned.
    static long rowOf(CDialog& shown, const std::string& name, int nth = 0)
    {
        CGrid& cells = grid(shown);
        // The && matters here: nth is lowered on rows whose name matches and left alone on the
        // others.
        for (long row = 1; row < cells.GetRows(); ++row)
            if (cells.GetTextMatrix(row, 0) == name && nth-- == 0)
                return row;
        return -1;
    }
    static bool enabled(CDialog& shown, int id) { return shown.GetDlgItem(id)->IsWindowEnabled() != FALSE; }

    brisco::IPelna* file = nullptr;
    veltro::CommandManager* stack = nullptr;
    // Input rules by element name, read through the pointer given to the controller in SetUp.
    std::map<std::string, InputRule> rules;
    // Owned here until a test releases it to the command runner. `commands()` reads through it and
    // so has to be called before that.
    std::unique_ptr<veltro::MacroCommand> macro;
};

TEST_F(RepeatParentTest, anAppendedOccurrenceIsTakenAwayByUndoAndADeletedOneComesBackWithItsValues)
{
    store({{"n1", {"a"}}, {"n2", {"b", "c"}}});
    const unsigned before = stack->getUndoListCount();
    EXPECT_TRUE(run(APPEND, GROUP, -1));
    // The appended occurrence reads back as an empty note and one empty spare value, not as an
    // empty list.
    EXPECT_EQ(stored(), (Repetitions{{"n1", {"a"}}, {"n2", {"b", "c"}}, {"", {""}}}));
    EXPECT_TRUE(stack->undo());
    EXPECT_EQ(stored(), (Repetitions{{"n1", {"a"}}, {"n2", {"b", "c"}}}));

    // The last occurrence is emptied value by value, then removed; one undo restores all of it.
    EXPECT_TRUE(run(REMOVE, GROUP, -1));
    EXPECT_EQ(stored(), (Repetitions{{"n1", {"a"}}}));
    // `before` was taken ahead of the append, whose record went away with its undo, so the one
    // extra entry belongs to the removal.
    EXPECT_EQ(stack->getUndoListCount(), before + 1);
    EXPECT_TRUE(stack->undo());
    EXPECT_EQ(stored(), (Repetitions{{"n1", {"a"}}, {"n2", {"b", "c"}}}));
    // Redo has to take away the same occurrence again after undo put it back with both spare
    // values.
    EXPECT_TRUE(stack->redo());
    EXPECT_EQ(stored(), (Repetitions{{"n1", {"a"}}}));
}

TEST_F(RepeatParentTest, aRemovalThatSelectsNothingSucceedsWithoutChange)
{
    store({{"n1", {"a"}}});
    // Three ways to select nothing: no parent named, the single occurrence left, and an index past
    // the end. All of them answer true, so success does not mean that something was removed.
    EXPECT_TRUE(run(REMOVE, nullptr, -1));
    EXPECT_TRUE(run(REMOVE, GROUP, -1)) << "the last occurrence always stays";
    EXPECT_TRUE(run(REMOVE, GROUP, 5));
    EXPECT_EQ(stored(), (Repetitions{{"n1", {"a"}}}));
}

TEST_F(RepeatParentTest, theDialogShowsEachRepetitionAsAnOutlineWithTheCursorsOccurrenceCurrent)
{
    store({{"n1", {"a"}}, {"n2", {"b", "c"}}});
    std::vector<std::string> rows;
    std::string caption;
    long current = 0;
    std::vector<long> colours;
    EXPECT_EQ(show([&](CDialog& shown) {
                  rows = outline(shown);
                  CString text;
                  shown.GetWindowText(text);
                  caption = text.GetString();
                  current = grid(shown).GetRow();
                  // Visits row 1 and then row 2, name column before value column. The four
                  // expected colours are therefore the two cells of the group row, then the note's
                  // name and the note's value.
                  for (long row : {1L, 2L})
                      for (long col : {0L, 1L})
                          colours.push_back(std::get<long>(grid(shown).GetCell(gridCellBackColor, row, col)));
                  shotOf(shown, "repeatparentdlg.png");
                  clickButton(shown, IDOK);
              }, NOTE, 1),
              IDOK);
    EXPECT_EQ(rows, (std::vector<std::string>{"1 その他=", "2 受注者説明文=n1", "2 予備=a", "1 その他=",
                                              "2 受注者説明文=n2", "2 予備=b", "2 予備=c"}));
    EXPECT_EQ(caption, "その他設定");
    // Occurrence 1 was passed in. The first repetition takes rows 1 to 3, the second group row is
    // 4 and its note is 5.
    EXPECT_EQ(current, 5) << "the second note";
    EXPECT_EQ(colours, (std::vector<long>{0xCCFFCC, 0xCCFFCC, 0xE9FFFF, 0xFFFFFF}));
    EXPECT_EQ(macro->getCount(), 0u) << "an unchanged grid leaves the macro empty";
}

// Selects one row per case and reads the state of both buttons. Adding needs an element that may
// repeat; deleting also needs a sibling, so a lone group can be added to but not removed.
TEST_F(RepeatParentTest, theButtonsFollowTheSelectedElementAndItsSiblings)
{
    struct Case {
        Repetitions stored;
        const char* element;
        int nth;
        bool add;
        bool remove;
    };
    const Case cases[] = {
        {{{"n1", {"a"}}, {"n2", {"b"}}}, NOTE, 0, false, false},  // not repeatable
        {{{"n1", {"a"}}, {"n2", {"b"}}}, GROUP, 1, true, true},
        {{{"n1", {"a"}}}, GROUP, 0, true, false},
        {{{"n1", {"a", "b"}}}, SPARE, 1, true, true},
    };
    for (const Case& c : cases) {
        store(c.stored);
        bool add = false;
        bool remove = false;
        // The result is ignored because the driver presses neither OK nor Cancel; the button
        // states are copied out while the dialog still exists.
        show([&](CDialog& shown) {
            clickCell(grid(shown), rowOf(shown, c.element, c.nth), 0);
            add = enabled(shown, veltro::CRepeatParentDlg::IDC_ADD);
            remove = enabled(shown, veltro::CRepeatParentDlg::IDC_DELETE);
        });
        EXPECT_EQ(add, c.add) << c.element << c.nth;
        EXPECT_EQ(remove, c.remove) << c.element << c.nth;
        // `store` does not shrink the group. Without this the third case, which wants one
        // repetition, would still find the second one and see the delete button enabled.
        while (record().getCompositeElementCount(GROUP) > 1)
            record().removeCompositeElement(GROUP, -1);
    }
}

TEST_F(RepeatParentTest, anAddedRepetitionGoesAfterTheCurrentOneAndOkWritesItAsOneUndoStep)
{
    store({{"n1", {"a"}}, {"n2", {"b"}}, {"n3", {"c"}}});
    const unsigned before = stack->getUndoListCount();
    std::vector<std::string> rows;
    EXPECT_EQ(show([&](CDialog& shown) {
                  // Row 1 is the first group row, so the new repetition goes between n1 and n2.
                  clickCell(grid(shown), 1, 0);
                  clickButton(shown, veltro::CRepeatParentDlg::IDC_ADD);
                  rows = outline(shown);
                  // The new group row is 4, which puts its note at row 5 and its spare value at
                  // row 6.
                  typeInto(grid(shown), 5, 1, "new");
                  typeInto(grid(shown), 6, 1, "d");
                  clickButton(shown, IDOK);
              }),
              IDOK);
    // Seven rows are enough to show the place: three for n1, three for the new repetition, and the
    // group row that now follows it.
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 7),
              (std::vector<std::string>{"1 その他=", "2 受注者説明文=n1", "2 予備=a", "1 その他=", "2 受注者説明文=",
                                        "2 予備=", "1 その他="}));
    // Repetitions 1 and 2 take the new values by position; the fourth is appended with n3's.
    EXPECT_EQ(commands(), (std::vector<std::string>{
                              "32771:その他:1:受注者説明文=new,", "32815:その他:1:予備=d,",
                              "32771:その他:2:受注者説明文=n2,", "32815:その他:2:予備=b,",
                              "32880:その他:-", "32771:その他:3:受注者説明文=n3,", "32815:その他:3:予備=c,"}));
    // `release` hands the macro over, so the fixture no longer deletes it. The command texts were
    // checked above because `macro` is null from here on.
    ASSERT_TRUE(veltro::runProcessCommand(macro.release()));
    const Repetitions written{{"n1", {"a"}}, {"new", {"d"}}, {"n2", {"b"}}, {"n3", {"c"}}};
    EXPECT_EQ(stored(), written);
    // Seven commands ran, yet one undo entry was added, and `before` dates from ahead of the
    // dialog.
    EXPECT_EQ(stack->getUndoListCount(), before + 1);
    EXPECT_TRUE(stack->undo());
    EXPECT_EQ(stored(), (Repetitions{{"n1", {"a"}}, {"n2", {"b"}}, {"n3", {"c"}}}));
    EXPECT_TRUE(stack->redo());
    EXPECT_EQ(stored(), written);
}

TEST_F(RepeatParentTest, aDeletedRepetitionAsksFirstAndOkShiftsTheLaterOnesUpAsOneUndoStep)
{
    store({{"n1", {"a"}}, {"n2", {"b"}}, {"n3", {"c", "d"}}});
    // The answers are used in order: the first delete is declined, the second confirmed.
    pelna::ScriptedMessageBox boxes({IDNO, IDYES});
    std::vector<std::string> afterNo;
    std::vector<std::string> afterYes;
    EXPECT_EQ(show([&](CDialog& shown) {
                  clickCell(grid(shown), rowOf(shown, GROUP, 1), 0);
                  clickButton(shown, veltro::CRepeatParentDlg::IDC_DELETE);
                  afterNo = outline(shown);
                  // The row is not clicked again: after a No the selection still stands on the
                  // second group row.
                  clickButton(shown, veltro::CRepeatParentDlg::IDC_DELETE);
                  afterYes = outline(shown);
                  clickButton(shown, IDOK);
              }),
              IDOK);
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].text, "選択した行を削除します。また関連する行に関しても削除します。\nよろしいですか？");
    // All rows are still there: 3 for n1, 3 for n2 and 4 for n3 with its two spare values.
    EXPECT_EQ(afterNo.size(), 10u);
    EXPECT_EQ(afterYes, (std::vector<std::string>{"1 その他=", "2 受注者説明文=n1", "2 予備=a", "1 その他=",
                                                  "2 受注者説明文=n3", "2 予備=c", "2 予備=d"}));
    // The record is not cut in the middle. The values of n3 are written over occurrence 1, and the
    // last occurrence, now surplus, is then removed by a command without an index.
    EXPECT_EQ(commands(), (std::vector<std::string>{"32771:その他:1:受注者説明文=n3,", "32815:その他:1:予備=c,d,",
                                                    "32881:その他:-"}));
    const unsigned before = stack->getUndoListCount();
    ASSERT_TRUE(veltro::runProcessCommand(macro.release()));
    EXPECT_EQ(stored(), (Repetitions{{"n1", {"a"}}, {"n3", {"c", "d"}}}));
    EXPECT_EQ(stack->getUndoListCount(), before + 1);
    EXPECT_TRUE(stack->undo());
    // Undo has to reverse both the overwriting and the removal, so that n2 is back between the
    // other two.
    EXPECT_EQ(stored(), (Repetitions{{"n1", {"a"}}, {"n2", {"b"}}, {"n3", {"c", "d"}}}));
}

// Presses OK at once on stored data with empty repetitions. One question covers them all: agreeing
// drops them and moves the later ones up, declining keeps the dialog open with no commands in the
// macro.
TEST_F(RepeatParentTest, emptyRepetitionsAreDroppedOnOkAfterOneQuestionAndCancelShowsTheRowBelow)
{
    struct Case {
        Repetitions stored;
        std::vector<int> answers;
        INT_PTR result;
        std::vector<std::string> commands;
        // Compared only where the dialog stays open; the 0 in the other cases is a filler. In the
        // cancelled case the empty repetition has group row 4, so the row below is 5.
        long current;
    };
    // In the third case a note of one space counts as empty too, so both repetitions qualify. The
    // bottom one survives and moves to occurrence 0, which gives a note command with a space as
    // its value. Its spare value is empty like the one already there and needs no command.
    const Case cases[] = {
        {{{"n1", {"a"}}, {"", {""}}, {"n3", {"c"}}}, {IDOK}, IDOK,
         {"32771:その他:1:受注者説明文=n3,", "32815:その他:1:予備=c,", "32881:その他:-"}, 0},
        {{{"n1", {"a"}}, {"", {""}}, {"n3", {"c"}}}, {IDCANCEL}, LEFT_OPEN, {}, 5},
        // Every repetition empty: the last one stays.
        {{{"", {""}}, {" ", {""}}}, {IDOK}, IDOK, {"32771:その他:0:受注者説明文= ,", "32881:その他:-"}, 0},
        // A single empty repetition is never dropped.
        {{{"", {""}}}, {}, IDOK, {}, 0},
    };
    for (const Case& c : cases) {
        store(c.stored);
        pelna::ScriptedMessageBox boxes(c.answers);
        long current = 0;
        EXPECT_EQ(show([&](CDialog& shown) {
                      clickButton(shown, IDOK);
                      current = grid(shown).GetRow();
                  }),
                  c.result);
        // Checks that the question came as often as there are answers, which for the single empty
        // repetition means not at all.
        EXPECT_EQ(boxes.shown().size(), c.answers.size());
        if (!boxes.shown().empty()) {
            EXPECT_EQ(boxes.shown()[0].text, "未入力の\"その他\"は削除されます。");
        }
        EXPECT_EQ(commands(), c.commands);
        if (c.result == LEFT_OPEN) {
            EXPECT_EQ(current, c.current);
        }
        // The macro is not run here, so the surplus occurrences are still in the record and would
        // otherwise join the next case.
        while (record().getCompositeElementCount(GROUP) > 1)
            record().removeCompositeElement(GROUP, -1);
    }
}

// The same clean-up one level lower, among the values of one element. Dropping "" from a, "", b
// leaves "a,b,"; three empty values shrink to one, since the bottom row stays.
TEST_F(RepeatParentTest, emptyRepeatedValuesAreDroppedAfterOneQuestionAndTheBottomOneStaysWhenAllAreEmpty)
{
    struct Case {
        Values spare;
        std::vector<int> answers;
        std::vector<std::string> commands;
    };
    const Case cases[] = {
        {{"a", "", "b"}, {IDOK}, {"32815:その他:0:予備=a,b,"}},
        {{"", "", ""}, {IDOK}, {"32815:その他:0:予備=,"}},
        {{"a", " ", "b"}, {}, {}},  // a single space is a value here
    };
    for (const Case& c : cases) {
        // The filled note keeps the repetition itself from counting as empty, so the question can
        // only concern the values.
        store({{"n1", c.spare}});
        pelna::ScriptedMessageBox boxes(c.answers);
        EXPECT_EQ(show([&](CDialog& shown) { clickButton(shown, IDOK); }), IDOK);
        // Fatal, because the text of the first box is read next and there has to be one.
        ASSERT_EQ(boxes.shown().size(), c.answers.size());
        if (!c.answers.empty()) {
            EXPECT_EQ(boxes.shown()[0].text, "未入力の項目は削除されます。");
        }
        EXPECT_EQ(commands(), c.commands);
    }
}

TEST_F(RepeatParentTest, aRuleModuleObjectionKeepsTheDialogOpenOnTheReportedItem)
{
    ::setenv("FIXTURE_REPEAT_REFUSE", "1", 1);
    store({{"n1", {"a"}}, {"x", {"b"}}});
    long current = 0;
    EXPECT_EQ(show([&](CDialog& shown) {
                  clickButton(shown, IDOK);
                  current = grid(shown).GetRow();
              }),
              LEFT_OPEN);
    // Items count from 0 below the group row: item 0 is the note in row 5, item 1 the spare value
    // in row 6.
    EXPECT_EQ(current, 6) << "group row 4, its item 1";
    // The objection has to come before any command is added; otherwise a later OK would work on a
    // macro that is already partly filled.
    EXPECT_EQ(macro->getCount(), 0u);
}

// A value chosen from a list shows by its choice's name, as the input grid shows it, in every
// repetition from the start and after a new choice; the record keeps the value.
TEST_F(RepeatParentTest, aValueFromAListShowsByTheNameOfItsChoice)
{
    // The rule pairs the stored value with the name to show: "23" goes with "2級" and "24" with
    // "3級".
    rules[NOTE] = {1, {{"23", "2級"}, {"24", "3級"}}};
    store({{"23", {"a"}}, {"24", {"b"}}});
    std::vector<std::string> shownBefore, heldBefore;
    std::string shownAfter, heldAfter;
    show([&](CDialog& shown) {
        // Rows 2 and 5 are the notes of the two repetitions, so both are checked before anything
        // is clicked.
        for (long row : {2L, 5L}) {
            // The shown text and the held text are read separately, since the cell displays the
            // name while its text stays the value.
            shownBefore.push_back(grid(shown).GetShownText(row, 1));
            heldBefore.push_back(grid(shown).GetTextMatrix(row, 1));
        }
        shotOf(shown, "repeatparentdlg-choices.png");
        // The second note's list: the other choice picked by its name.
        clickCell(grid(shown), 5, 1);
        clickCell(grid(shown), 5, 1);
        pressKey(tableOf(grid(shown)), Qt::Key_Up);
        pressKey(tableOf(grid(shown)), Qt::Key_Return);
        shownAfter = grid(shown).GetShownText(5, 1);
        heldAfter = grid(shown).GetTextMatrix(5, 1);
        clickButton(shown, IDCANCEL);
    });
    EXPECT_EQ(shownBefore, (std::vector<std::string>{"2級", "3級"}));
    EXPECT_EQ(heldBefore, (std::vector<std::string>{"23", "24"}));
    // The expected name is worked out from the value the cell holds after the choice, so the check
    // is that name and value belong together.
    EXPECT_EQ(shownAfter, heldAfter == "23" ? "2級" : "3級") << heldAfter;
}

// With form 2 the note keeps "n1" when Delete is pressed; with form 0 it becomes empty.
TEST_F(RepeatParentTest, deleteInTheValueColumnEmptiesOnlyAnEnterableCell)
{
    struct Case {
        int form;
        std::string after;
    };
    for (const Case& c : {Case{2, "n1"}, Case{0, ""}}) {
        rules[NOTE] = {c.form, {}};
        store({{"n1", {"a"}}});
        std::string after;
        show([&](CDialog& shown) {
            // Clicks the group row and goes down with the key, so that the note cell becomes
            // current without being clicked itself.
            clickCell(grid(shown), 1, 1);
            pressKey(tableOf(grid(shown)), Qt::Key_Down);
            // With an editor open, Delete would act inside it and not on the cell. This ASSERT
            // leaves the lambda only, in which case `after` stays empty.
            ASSERT_EQ(grid(shown).GetEditWindow(), nullptr);
            pressKey(tableOf(grid(shown)), Qt::Key_Delete);
            after = grid(shown).GetTextMatrix(2, 1);
        });
        EXPECT_EQ(after, c.after) << c.form;
    }
}

// The view as the repeated-element controller sees it: a focused element of a
// record, with the keyboard in the view.
class FocusedElement : public veltro::XMLObserver {
public:
    bool update(veltro::CommandParameter*) override { return false; }
    unsigned getType() override { return 0; }
    bool IsIncludeWnd(HWND) override { return true; }
    bool isPaste() override { return false; }
    bool isCut() override { return false; }
    bool isCopy() override { return false; }
    bool isRepeatElement() override { return repeatable; }
    bool copy2Clipboard() override { return false; }
    unsigned getPasteData(StringTokenizer&, std::list<veltro::ElementDataInfo>&) override { return 0; }
    unsigned getSelectData(std::list<veltro::ElementDataInfo>&) override { return 0; }
    std::string getSelElmentName() override { return element; }
    int getRepeatDataIndex() override { return 0; }
    int getRepeatParentDataIndex() override { return occurrence; }
    unsigned getSelPelnaObjectID() override { return objectId; }
    unsigned getSelPelnaObjID() override { return objectId; }

    std::string element;
    int occurrence = 0;
    unsigned objectId = 0;
    bool repeatable = false;
};

// Takes the place of a toolbar button and records what the controller passes to Enable. It starts
// disabled, so true can come only from such a call.
class EnabledState : public CCmdUI {
public:
    void Enable(BOOL on) override { enabled = on != FALSE; }
    bool enabled = false;
};

TEST_F(RepeatParentTest, theControllerEditsTheOutermostRepeatingParentOfTheFocusedElementAsOneUndoStep)
{
    store({{"n1", {"a"}}});
    // The lambda keeps its own copy of the handle, so it does not refer back to the fixture.
    pelna::setFocusQuery([handle = frameHandle] { return handle; });
    FocusedElement view;
    view.objectId = file->getID();
    veltro::RepeatElementEditController controller(PRODUCT);
    // The controller gets the view's address. `view` is declared first and therefore destroyed
    // after the controller.
    controller.setTargetObserver(&view);
    // A null `rule` leaves the environment variable unset. `steps` is the growth of the undo list,
    // which is 0 when the dialog is not opened.
    struct Case {
        const char* name;
        const char* element;
        const char* rule;
        bool dialog;
        unsigned steps;
    };
    const Case cases[] = {
        {"a value of the repeating parent", SPARE, nullptr, true, 1},
        {"the rule module takes the edit", NOTE, "action", false, 0},
        {"no direct input", "報告書ファイル名", nullptr, false, 0},
    };
    for (const Case& c : cases) {
        if (c.rule)
            ::setenv("FIXTURE_REPEAT_REFUSE", c.rule, 1);
        view.element = c.element;
        const unsigned before = stack->getUndoListCount();
        bool shown = false;
        {
            // Installed for all cases, including those that expect no dialog: `shown` then stays
            // false and proves that none appeared.
            pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
                shown = true;
                CString caption;
                dialog.GetWindowText(caption);
                EXPECT_EQ(std::string(caption.GetString()), "その他設定");
                clickCell(grid(dialog), 1, 0);
                clickButton(dialog, veltro::CRepeatParentDlg::IDC_ADD);
                // Adding after the only repetition gives group row 4, so the new note is at row 5.
                typeInto(grid(dialog), 5, 1, "n2");
                clickButton(dialog, IDOK);
            });
            // The command counts as handled in all three cases, whether or not a dialog came up or
            // anything was written.
            EXPECT_EQ(controller.OnCommand(REPEAT_EDIT, nullptr), 1) << c.name;
        }
        EXPECT_EQ(shown, c.dialog) << c.name;
        EXPECT_EQ(stack->getUndoListCount(), before + c.steps) << c.name;
        if (c.steps) {
            // The new repetition is kept because its note is filled; its untouched spare value
            // stays as one empty entry.
            EXPECT_EQ(stored(), (Repetitions{{"n1", {"a"}}, {"n2", {""}}}));
            std::list<std::string> names;
            stack->getUndoList(names);
            EXPECT_EQ(names.front(), "繰り返し項目入力");
            // Takes the step back so that the next case starts again from the single repetition
            // n1, as the check below confirms.
            EXPECT_TRUE(stack->undo());
        }
        EXPECT_EQ(stored(), (Repetitions{{"n1", {"a"}}})) << c.name;
        ::unsetenv("FIXTURE_REPEAT_REFUSE");
    }

    // The toolbar button follows whether the focused element repeats.
    for (bool repeatable : {true, false}) {
        view.repeatable = repeatable;
        EnabledState state;
        state.m_nID = REPEAT_EDIT;
        EXPECT_EQ(controller.OnUpdateCmdUI(&state), 1);
        EXPECT_EQ(state.enabled, repeatable);
    }
}

}  // namespace
