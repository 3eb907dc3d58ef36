/*
 * Runs the file dialog with a driver in place of the user, and checks which path and import option
 * it reports after closing. The driver sets radio buttons and a path inside DoModal(), and the
 * getters are read afterwards.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileDialog>
#include <QImage>
#include <QWidget>

#include <cstdlib>
#include <string>

#include "framework/kernel/copenfiledialog.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/message.h"

namespace {

using pelna::mfc::ModalDriverScope;

// Pairs of description and pattern separated by "|", with "||" ending the list.
constexpr const char* FILTER = "中間ファイル (*.xml)|*.xml|全てのファイル (*.*)|*.*||";

// A radio button's id and the import option it must give, for example 1011 for option 1.
struct Case {
    int radio;
    int option;
};

TEST(COpenFileDialogTest, theDriverChoosesThePathAndTheImportOption)
{
    const Case cases[] = {{1010, 0}, {1011, 1}, {1012, 2}};
    for (const Case& c : cases) {
        COpenFileDialog dialog(TRUE, "xml", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, FILTER);
        EXPECT_EQ(dialog.getImportOption(), 0);
        bool startedAtFirst = false;
        ModalDriverScope driver([&](CDialog& shown) {
            auto& files = dynamic_cast<COpenFileDialog&>(shown);
            startedAtFirst = files.IsDlgButtonChecked(1010) == BST_CHECKED;
            // CheckDlgButton() changes one button and does not clear its neighbours, so the
            // default has to be unchecked first.
            files.CheckDlgButton(1010, BST_UNCHECKED);
            files.CheckDlgButton(c.radio, BST_CHECKED);
            files.selectPath("/tmp/work/中間.xml");
            // A picture is saved for one case, and just when the variable names a directory.
            if (const char* dir = std::getenv("PELNA_SHOT_DIR"); dir && c.radio == 1011) {
                QWidget* mine = pelna::mfc::widgetOf(files.m_hWnd);
                if (auto* window = mine ? qobject_cast<QFileDialog*>(mine->window()) : nullptr) {
                    window->resize(700, 500);
                    window->show();
                    QCoreApplication::processEvents();
                    window->grab().save(QString::fromUtf8(dir) + "/import.png");
                }
            }
            files.EndDialog(IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_TRUE(startedAtFirst);
        EXPECT_EQ(dialog.getImportOption(), c.option) << c.radio;
        EXPECT_EQ(std::string(dialog.GetPathName()), "/tmp/work/中間.xml");
        EXPECT_EQ(std::string(dialog.GetFileName()), "中間.xml");
        EXPECT_EQ(std::string(dialog.GetFileExt()), "xml");
    }
}

// The path picked before cancelling is dropped, and the name given to the constructor stays.
TEST(COpenFileDialogTest, cancellingKeepsOptionZeroAndThePath)
{
    COpenFileDialog dialog(TRUE, "xml", "前回.xml", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, FILTER);
    ModalDriverScope driver([](CDialog& shown) {
        static_cast<CFileDialog&>(shown).selectPath("/tmp/other.xml");
        shown.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.getImportOption(), 0);
    EXPECT_EQ(std::string(dialog.GetPathName()), "前回.xml");
    // The constructor was not passed this flag; the dialog sets it itself.
    EXPECT_TRUE(dialog.m_ofn.Flags & OFN_ENABLETEMPLATE);
}

}  // namespace
