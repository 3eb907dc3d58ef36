// Command 32791 of a new project: a given choice of guideline versions or the user's choice in the
// guideline dialog is written into the guideline-definition master; a cancelled choice changes
// nothing and stops the command.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/specdefmasteroperator.h"
#include "core/runtime/coremain.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/tests/testids.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cgrid.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/widgetpeer.h"
#include "registrationfixture.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// Sends the command through the framework with a bag of parameters and reads the result back from
// the guideline-definition master. runInit fills the bag and returns the command's answer, a
// ModalDriverScope plays the user if the dialog opens, and currentSpec then fetches the version
// stored for one folder. The tests thus compare three things: the answer, what the dialog showed
// and what the master holds.
constexpr unsigned INIT_COMMAND = 32791;
using frameworktest::INDEX_FOLDER;

// Gets the value as a bare void pointer and must cast it back to the exact type runInit stored, or
// the vector's destructor would not run. Any other key is left alone and answered with false.
bool deleteSpecItems(std::string key, void* value)
{
    if (key != "SPEC_ITEMS")
        return false;
    delete static_cast<std::vector<SpecDefItem>*>(value);
    return true;
}

class PelnaTypeInitTest : public regtest::RegistrationFixture {
protected:
    // nullopt leaves the key out of the bag, which differs from passing a zero: GeneralInt 0 hides
    // Cancel, while the test that gives no GeneralInt presses it.
    bool runInit(std::optional<std::vector<SpecDefItem>> items, std::optional<int> canCancel)
    {
        auto* bag = new veltro::CommandParameter({regtest::PRODUCT, INIT_COMMAND, 0});
        if (items)
            bag->setParameter("SPEC_ITEMS", new std::vector<SpecDefItem>(*items), &deleteSpecItems);
        if (canCancel)
            bag->setParameter("GeneralInt", new int(*canCancel), nullptr);
        return veltro::processCommandWithParameter(INIT_COMMAND, bag);
    }

    // Builds a new operator for each call, so a check after a second run does not see data an
    // earlier operator had read.
    static std::string currentSpec(unsigned id)
    {
        brisco::SpecDefMasterOperator specDefs(
            brisco::CoreMain::getCommonMasterManager(regtest::PRODUCT)->getMaster({regtest::PRODUCT, brisco::MT_SPECDEF}),
            false);
        EXPECT_TRUE(specDefs.initData());
        return specDefs.getSpecDataByPelnaID(id).getParam(brisco::SpecDefMasterOperator::MFM_SPEC).toString();
    }

    // Ticks the first version row of the index kind with the space bar.
    static void tickFirstIndexVersion(CDialog& dialog)
    {
        auto* grid = dynamic_cast<CGrid*>(dialog.GetDlgItem(1007));
        ASSERT_NE(grid, nullptr);
        // FindRow gives the row of the index kind itself and its versions follow, so if the kind
        // is at row 4, row 5 is selected. The selection comes first because the key event names no
        // row.
        grid->Select(grid->FindRow(static_cast<long>(INDEX_FOLDER)) + 1, 0);
        QWidget* table = pelna::mfc::widgetOf(grid->m_hWnd);
        table->setFocus();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
        // sendEvent returns after the key has been handled, so the tick is made before the caller
        // presses a button, and the event may live on the stack.
        QCoreApplication::sendEvent(table, &press);
    }
};

TEST_F(PelnaTypeInitTest, AGivenChoiceIsTakenWithoutTheDialog)
{
    int shown = 0;
    // A dialog that opens here after all is counted and cancelled, so the test fails on the count
    // instead of waiting in a modal loop.
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
        ++shown;
        dialog.EndDialog(IDCANCEL);
    });
    EXPECT_TRUE(runInit(std::vector<SpecDefItem>{{0, "DEFAULT"}, {INDEX_FOLDER, "DEF_2004_6"}}, std::nullopt));
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(currentSpec(INDEX_FOLDER), "DEF_2004_6");
    // The given list has no entry for this folder, and it reads NONE afterwards, not the
    // DEF_2001_8 seen after the cancelled run in the next test.
    EXPECT_EQ(currentSpec(regtest::REPORT_FOLDER), "NONE");
}

TEST_F(PelnaTypeInitTest, TheUsersChoiceIsTakenAndCancelChangesNothing)
{
    struct Case {
        bool ok;
        bool answer;
        const char* index;
        const char* report;
    };
    // The order matters, as both rows work on one master: the cancelled run must find the index
    // still at NONE, and the confirmed one then sets DEF_2001_8.
    for (const Case& c : {Case{false, false, "NONE", "DEF_2001_8"}, Case{true, true, "DEF_2001_8", "DEF_2001_8"}}) {
        std::string caption;
        pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
            CString text;
            dialog.GetWindowText(text);
            caption = static_cast<const char*>(text);
            // Ticked in both rows, so that the cancel has a changed choice to drop.
            tickFirstIndexVersion(dialog);
            dialog.GetDlgItem(c.ok ? IDOK : IDCANCEL)->SendMessage(BM_CLICK);
        });
        EXPECT_EQ(runInit(std::nullopt, std::nullopt), c.answer) << c.ok;
        // The caption stays empty if no dialog opened, so this also proves that it was shown.
        EXPECT_EQ(caption, "要領（案）・基準（案）の選択");
        EXPECT_EQ(currentSpec(INDEX_FOLDER), c.index) << c.ok;
        EXPECT_EQ(currentSpec(regtest::REPORT_FOLDER), c.report) << c.ok;
    }
}

TEST_F(PelnaTypeInitTest, GeneralIntZeroOffersNoCancel)
{
    // Starts as true, so the test also fails when the dialog never opens.
    bool cancelShown = true;
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
        cancelShown = dialog.GetDlgItem(IDCANCEL)->IsWindowVisible();
        dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    EXPECT_TRUE(runInit(std::nullopt, 0));
    EXPECT_FALSE(cancelShown);
}

}  // namespace
