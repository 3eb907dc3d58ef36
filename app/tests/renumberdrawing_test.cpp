// "リナンバー" (32819) in the design edition's file list: while the list shows drawings, their
// "図面番号" is numbered 1, 2, 3 ... in the order of the drawing folder, as one undo step, and the
// delivery names follow the new numbers; a list of other records is left to the framework's
// numbering, which finds no serial-number element in a report record.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/testids.h"
#include "apptestenvironment.h"
#include "programfixture.h"
#include "core/runtime/ipelna.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/windowmanager.h"
#include "framework/panes/filelistwnd.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/cgrid.h"
#include "platform/mfc/widgetpeer.h"

#include <QTableWidget>

namespace {

using brisco::IPelna;
using namespace apptest;

using apptest::DRAWING_FILE;
using apptest::DRAWING_FOLDER;
using apptest::UNDO;
constexpr unsigned RENUMBER = 32819;
const char* const SERIAL = "図面番号";

class RenumberDrawingTest : public ProgramTest {
protected:
    void SetUp() override
    {
        makeHome("/tmp/pelnarenumber-XXXXXX");
        startProgram();
        ASSERT_TRUE(newProject({{0, "DEFAULT"}, {INDEX_FOLDER, GUIDELINE_100}, {REPORT_FOLDER, GUIDELINE_100},
                                {DRAWING_FOLDER, GUIDELINE_100}}));
        const char* numbers[] = {"7", "3", "5"};
        for (const char* number : numbers) {
            const std::string name = std::string("図") + number + ".P21";
            ASSERT_TRUE(registerFileInto(first(DRAWING_FOLDER), home / "source" / name));
            IPelna* drawing = all(DRAWING_FILE).back();
            for (const auto& [element, value] : {std::pair<std::string, std::string>{"ライフサイクル", "D"},
                                                 {"整理番号", "0"}, {"図面種類", "PL"}, {"改訂履歴", "Z"},
                                                 {SERIAL, number}})
                edit(drawing, element, value);
        }
        drawings = all(DRAWING_FILE);
        ASSERT_EQ(drawings.size(), 3u);
    }

    void edit(IPelna* object, const std::string& element, const std::string& value)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, 32771, 0});
        bag->setTarget(new unsigned(object->getID()));
        bag->setParameter("ElementName", new std::string(element), nullptr);
        bag->setParameter("ElementData", new std::string(value), nullptr);
        request(32771, bag);
        ASSERT_EQ(recordOf(object).getData(element), value);
    }

    // The file list of the folder, its first row clicked so that it holds the focus.
    void openList(IPelna* folder)
    {
        selectInTree(folder);
        menuCommand(24780);
        CWnd* list = windows()->getWnd(4, folder->getID());
        ASSERT_NE(list, nullptr);
        pane = dynamic_cast<veltro::FileListWnd*>(list->GetDlgItem(AFX_IDW_PANE_FIRST));
        ASSERT_NE(pane, nullptr);
        clickRow(pane->getGrid(), 1);
    }

    // The texts the list shows in the column of that title, and whether the cursor's cell is on
    // the screen in it.
    std::vector<std::string> shownColumn(const std::string& title, bool& cursorShown)
    {
        CGrid& grid = pane->getGrid();
        std::vector<std::string> texts;
        long col = 0;
        while (col < grid.GetCols() && grid.GetTextMatrix(0, col) != title)
            ++col;
        for (long row = 1; col < grid.GetCols() && row < grid.GetRows(); ++row)
            texts.push_back(grid.GetTextMatrix(row, col));
        auto* table = static_cast<QTableWidget*>(pelna::mfc::widgetOf(grid.m_hWnd));
        const QRect cell = table->visualRect(table->model()->index(static_cast<int>(grid.GetRow() - 1), static_cast<int>(grid.GetCol())));
        cursorShown = grid.GetCol() == col && table->viewport()->rect().contains(cell);
        return texts;
    }

    std::vector<std::string> serials()
    {
        std::vector<std::string> values;
        for (IPelna* drawing : drawings)
            values.push_back(recordOf(drawing).getData(SERIAL));
        return values;
    }
    std::vector<std::string> names()
    {
        std::vector<std::string> values;
        for (IPelna* drawing : drawings)
            values.push_back(drawing->getImageName());
        return values;
    }
    unsigned undoSteps()
    {
        std::list<std::string> steps;
        return brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID)->getUndoList(steps);
    }

    std::vector<IPelna*> drawings;
    veltro::FileListWnd* pane = nullptr;
};

using Texts = std::vector<std::string>;

TEST_F(RenumberDrawingTest, theDrawingsAreNumberedInTheirFolderAsOneUndoStepAndTheirNamesFollow)
{
    ASSERT_EQ(serials(), (Texts{"7", "3", "5"}));
    const Texts before = names();
    EXPECT_EQ(before, (Texts{"D0PL007Z.P21", "D0PL003Z.P21", "D0PL005Z.P21"}));
    ASSERT_NO_FATAL_FAILURE(openList(first(DRAWING_FOLDER)));
    const unsigned steps = undoSteps();
    // The list is narrow, so the numbers' column stands out of view to the right.
    CWnd* frame = windows()->getWnd(4, first(DRAWING_FOLDER)->getID());
    ASSERT_NE(frame, nullptr);
    pelna::mfc::widgetOf(frame->GetSafeHwnd())->resize(420, 260);
    apptest::settle();
    bool shown = true;
    shownColumn(SERIAL, shown);
    ASSERT_FALSE(shown);
    menuCommand(RENUMBER);
    EXPECT_EQ(serials(), (Texts{"1", "2", "3"}));
    EXPECT_EQ(names(), (Texts{"D0PL001Z.P21", "D0PL002Z.P21", "D0PL003Z.P21"}));
    EXPECT_EQ(undoSteps(), steps + 1) << "the renumbering is one undo step";
    // The list shows what was numbered: the numbers' column, its first cell the cursor.
    apptest::settle();
    EXPECT_EQ(shownColumn(SERIAL, shown), (Texts{"1", "2", "3"}));
    EXPECT_TRUE(shown) << "the numbers are brought into view";
    EXPECT_EQ(pane->getGrid().GetRow(), 1);

    menuCommand(UNDO);
    EXPECT_EQ(serials(), (Texts{"7", "3", "5"}));
    EXPECT_EQ(names(), before);
}

TEST_F(RenumberDrawingTest, aListOfOtherRecordsIsLeftToTheFrameworksNumbering)
{
    for (const char* name : {"a.pdf", "b.pdf"})
        ASSERT_TRUE(registerFileInto(first(REPORT_FOLDER), home / "source" / name));
    std::vector<std::string> records;
    for (IPelna* report : all(REPORT_FILE))
        records.push_back(recordValues(report));
    ASSERT_NO_FATAL_FAILURE(openList(first(REPORT_FOLDER)));
    const unsigned steps = undoSteps();
    menuCommand(RENUMBER);
    std::vector<std::string> after;
    for (IPelna* report : all(REPORT_FILE))
        after.push_back(recordValues(report));
    EXPECT_EQ(after, records) << "a report record has no serial-number element";
    EXPECT_EQ(undoSteps(), steps);
    EXPECT_EQ(serials(), (Texts{"7", "3", "5"})) << "the drawings are not touched from another list";
}

}  // namespace
