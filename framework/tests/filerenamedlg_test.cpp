// The serial-number rename dialog (216) driven offscreen: its proposal from the first file's
// delivery name, its preview, its refusals and the names it hands back.

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/dialogs/filerenamedlg.h"
#include "framework/kernel/frameworkmodule.h"
#include "platform/mfc/cdialog.h"
#include "platform/win/message.h"
#include "platform/win/resource.h"
#include "platform/win/scriptedmessagebox.h"
#include "registrationfixture.h"

namespace {

using namespace regtest;

// Checks how a file name is split into a fixed part and a serial number, then runs the rename
// dialog that builds its proposal from such a name. The fixture registers three report files and
// gives the first a delivery name. A callback reads or fills the controls while the dialog runs,
// and it must end the dialog itself, because the modal call returns only then. The result code,
// the name list and the scripted message boxes are looked at afterwards.
TEST(SplitSerialSuffix, cutsTheTrailingDigitsOfTheNameWithoutItsExtension)
{
    struct Case {
        const char* name;
        const char* fixed;
        const char* serial;
    };
    // Only the last extension is cut, and only digits at the very end count: A1.B2.PDF gives A1.B
    // and 2, so the 1 stays in the fixed part.
    const Case cases[] = {
        {"ABC012.PDF", "ABC", "012"}, {"0042.PDF", "", "0042"}, {"REPORT.PDF", "REPORT", ""},
        {"A1.B2.PDF", "A1.B", "2"},   {"NOEXT7", "NOEXT", "7"}, {"", "", ""},
    };
    for (const Case& c : cases) {
        std::string fixed;
        std::string serial;
        veltro::splitSerialSuffix(c.name, fixed, serial);
        EXPECT_EQ(fixed, c.fixed) << c.name;
        EXPECT_EQ(serial, c.serial) << c.name;
    }
}

class FileRenameDlgTest : public RegistrationFixture {
protected:
    void SetUp() override
    {
        RegistrationFixture::SetUp();
        for (const char* name : {"a.pdf", "b.pdf", "c.pdf"}) {
            ASSERT_TRUE(registerFile(makeFile(name), report->getID()));
            ids.push_back(lastRegistered(REPORT_FILE)->getID());
        }
        // Only the front file gets this name, so a proposal of ABC and 012 can come from nowhere
        // else.
        dynamic_cast<brisco::PelnaXmlData&>(object(ids.front())->getRole(brisco::ROLE_XMLDATA))
            .setData("報告書ファイル名", "ABC012.PDF");
    }

    // Runs the dialog; `drive` sees it initialised and ends it.
    INT_PTR show(const std::function<void(veltro::FileRenameDlg&)>& drive)
    {
        // The cast relies on the rename dialog being the one modal dialog run here.
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) { drive(static_cast<veltro::FileRenameDlg&>(shown)); });
        pelna::ResourceModuleScope resources(veltro::frameworkModule());
        return dialog.DoModal();
    }

    static std::string text(CDialog& dialog, int id)
    {
        CString value;
        dialog.GetDlgItemText(id, value);
        return value.GetString();
    }

    // Must stay above the dialog, whose initialiser uses it. The list is still empty at that
    // moment and SetUp fills it later.
    std::list<unsigned> ids;
    veltro::FileRenameDlg dialog{ids};
};

TEST_F(FileRenameDlgTest, theFirstNameGivesTheProposalAndOkHandsBackOneNamePerFile)
{
    std::vector<std::string> seen;
    EXPECT_EQ(show([&](veltro::FileRenameDlg& shown) {
                  for (int id : {veltro::FileRenameDlg::FIXED_EDIT, veltro::FileRenameDlg::DIGITS_EDIT,
                                 veltro::FileRenameDlg::START_EDIT, veltro::FileRenameDlg::PREVIEW})
                      seen.push_back(text(shown, id));
                  shown.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
              }),
              IDOK);
    // The serial 012 has three digits and keeps its leading zero; three files run from 012 to 012
    // + 2 = 014.
    EXPECT_EQ(seen, (std::vector<std::string>{"ABC", "3", "012", "ABC012・・・ABC014 に変換します。"}));
    EXPECT_EQ(dialog.getRenameList(), (std::list<std::string>{"ABC012.PDF", "ABC013.PDF", "ABC014.PDF"}));
}

TEST_F(FileRenameDlgTest, refusedInputSaysWhyAndKeepsTheDialogOpen)
{
    struct Case {
        const char* fixed;
        const char* digits;
        const char* start;
        std::vector<int> answers;
        const char* message;
    };
    // AB with one digit from 8 needs 8, 9 and 10, and 10 does not fit. LONGNAME with two digits
    // has 10 characters, above 8; that message is a question, so it alone gets a scripted answer.
    const Case cases[] = {
        {"A/B", "1", "1", {}, "ファイル名には次の文字は使用できません。\n\\/:*?\"<>|"},
        {"AB", "1", "8", {}, "このまま処理を続けると連番桁数を超えてしまいます。桁数を増やすか、開始番号を変更して下さい。"},
        {"LONGNAME", "2", "1", {IDNO},
         "ファイル名がISO9660（レベル1）規定の8文字を超えています。\nこのまま処理を続けますか？"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixed);
        pelna::ScriptedMessageBox boxes(c.answers);
        bool stayedOpen = false;
        // One dialog object is run again for each case, so every case writes all three fields.
        EXPECT_EQ(show([&](veltro::FileRenameDlg& shown) {
                      shown.SetDlgItemText(veltro::FileRenameDlg::FIXED_EDIT, c.fixed);
                      shown.SetDlgItemText(veltro::FileRenameDlg::DIGITS_EDIT, c.digits);
                      shown.SetDlgItemText(veltro::FileRenameDlg::START_EDIT, c.start);
                      shown.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
                      stayedOpen = ::IsWindowVisible(shown.GetSafeHwnd()) != FALSE;
                      shown.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
                  }),
                  IDCANCEL);
        EXPECT_TRUE(stayedOpen);
        ASSERT_FALSE(boxes.shown().empty());
        EXPECT_EQ(boxes.shown()[0].text, c.message);
    }
}

}  // namespace
