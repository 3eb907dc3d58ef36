// The full-width/half-width adjustment that the data-check dialog asks the
// data check controller for (32871) for a chosen guideline folder, over the
// report schema's input types.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/rules/checkresult.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/controllers/datacheckcontroller.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/cwinapp.h"
#include "platform/win/message.h"
#include "reportfixture.h"

using namespace brisco;
using namespace reporttest;

namespace {

constexpr unsigned REPORT_FOLDER = 2000;

class AdjustCharWidthTest : public ReportFixture {
protected:
    bool adjust(unsigned target)
    {
        veltro::CommandParameter bag({PRODUCT, 32871, 0});
        bag.setTarget(new unsigned(target));
        return controller.OnCommand(32871, &bag) != 0;
    }
    veltro::DataCheckController controller{PRODUCT};
};

TEST_F(AdjustCharWidthTest, theFolderAdjustsItsRecordsToTheWidthOfEachInputType)
{
    struct Case {
        const char* element;
        const char* before;
        const char* after;
    };
    // "報告書名" is full width with half-width letters and digits;
    // "報告書ファイル作成ソフトウェア名" has no input type and keeps what it holds.
    const Case cases[] = {
        {"報告書名", "ＡＢＣ報告書１", "ABC報告書1"},
        {"報告書名", "abc報告書", "abc報告書"},
        {"報告書ファイル作成ソフトウェア名", "Ｗｒｉｔｅｒ", "Ｗｒｉｔｅｒ"},
    };
    IPelna* report = addReportFile(writePdf("a.pdf"));
    ASSERT_NE(report, nullptr);
    for (const Case& c : cases) {
        recordOf(report).setData(c.element, c.before);
        EXPECT_TRUE(adjust(first(REPORT_FOLDER)->getID()));
        EXPECT_EQ(recordOf(report).getData(c.element), c.after) << c.element << " " << c.before;
    }
}

TEST_F(AdjustCharWidthTest, anUnknownObjectOrAFileWithoutItsOwnGuidelineChangesNothing)
{
    IPelna* report = addReportFile(writePdf("a.pdf"));
    ASSERT_NE(report, nullptr);
    recordOf(report).setData("報告書名", "ＡＢＣ");
    EXPECT_TRUE(adjust(999999));
    EXPECT_TRUE(adjust(report->getID()));
    EXPECT_EQ(recordOf(report).getData("報告書名"), "ＡＢＣ");
}

// A main window that keeps the check results sent to it, one text per row:
// message id, target, and the row's object and texts.
class ResultFrame : public CFrameWnd {
public:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override
    {
        if (message != WM_USER)
            return CFrameWnd::OnWndMsg(message, wParam, lParam, result);
        std::unique_ptr<veltro::CommandParameter> bag(reinterpret_cast<veltro::CommandParameter*>(lParam));
        if (result)
            *result = 1;
        // The end of the element check that each update runs is no result row.
        if (bag->isExistParameter("CheckElement"))
            return TRUE;
        const unsigned* target = veltro::getFirstParameter<unsigned>(bag.get(), "Target");
        std::string text = std::to_string(wParam) + " " + std::to_string(target ? *target : 0);
        if (std::list<void*>* found = bag->getParameter("CheckResult")) {
            const auto* row = static_cast<CheckResult*>(found->front());
            text += " " + std::to_string(row->objectID) + "|" + row->kind + "|" + row->message + "|" + row->item +
                    "|" + row->mark + "|" + row->note;
        }
        received.push_back(text);
        return TRUE;
    }
    std::vector<std::string> received;
};

// Each value the adjustment changes is told to the main window as one check
// result of the file; an unchanged value tells nothing, and the adjustment is
// no step of the undo history.
TEST_F(AdjustCharWidthTest, eachChangedValueIsOneResultRowOfTheFileAndNoUndoStep)
{
    IPelna* report = addReportFile(writePdf("a.pdf"));
    ASSERT_NE(report, nullptr);
    recordOf(report).setData("報告書名", "ＡＢＣ報告書１");
    recordOf(report).setData("報告書ファイル作成ソフトウェア名", "Ｗｒｉｔｅｒ");
    CWinApp app;
    ResultFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "Pelna"));
    app.m_pMainWnd = &frame;
    auto* stack = fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
    const unsigned undoable = stack->getUndoListCount();

    EXPECT_TRUE(adjust(first(REPORT_FOLDER)->getID()));
    const std::string id = std::to_string(report->getID());
    EXPECT_EQ(frame.received,
              (std::vector<std::string>{"32793 " + id + " " + id + "|データ表現|全角半角文字を調整しました。|報告書名|－|"}));
    EXPECT_EQ(recordOf(report).getData("報告書名"), "ABC報告書1");
    EXPECT_EQ(stack->getUndoListCount(), undoable);

    // Once adjusted, nothing changes and nothing is told.
    frame.received.clear();
    EXPECT_TRUE(adjust(first(REPORT_FOLDER)->getID()));
    EXPECT_TRUE(frame.received.empty());
    app.m_pMainWnd = nullptr;
    frame.DestroyWindow();
}

}  // namespace
