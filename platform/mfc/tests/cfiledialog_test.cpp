/*
 * Runs file dialogs without a user and checks their filters, chosen paths and results. A
 * ModalDriverScope holds a callback that DoModal hands the shown dialog to; the callback picks
 * paths or inspects widgets, then calls EndDialog, whose code DoModal returns. The scope therefore
 * has to exist before DoModal is called. Paths are read from the CFileDialog afterwards, when the
 * answer is settled.
 */
#include "platform/mfc/cfiledialog.h"

#include "platform/win/module.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>

#include <string>
#include <utility>
#include <vector>

namespace {

using Filters = std::vector<std::pair<std::string, std::string>>;

TEST(CFileDialogTest, theFilterStringGivesTextAndPatternPairs)
{
    struct Case {
        const char* filter;
        Filters expected;
    };
    const Case cases[] = {
        {"XML (*.xml)|*.xml|全て (*.*)|*.*||", {{"XML (*.xml)", "*.xml"}, {"全て (*.*)", "*.*"}}},
        {"画像|*.jpg;*.png||", {{"画像", "*.jpg;*.png"}}},
        // Without the closing "||", and a text without patterns, which is dropped.
        {"PDF|*.pdf|odd", {{"PDF", "*.pdf"}}},
        {"", {}},
        {nullptr, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFileDialog::parseFilter(c.filter), c.expected) << (c.filter ? c.filter : "null");
}

// Patterns are appended in parentheses only where the text does not already end with them: "XML"
// with "*.xml" becomes "XML (*.xml)", while "PDF (*.pdf)" stays as it is. Semicolons between
// patterns become single blanks.
TEST(CFileDialogTest, eachFilterShowsItsPatternsOnceAndWithoutBlanks)
{
    struct Case {
        const char* filter;
        const char* shown;
    };
    const Case cases[] = {
        {"業務管理ファイル(INDEX_D.XML)| INDEX_D.XML||", "業務管理ファイル(INDEX_D.XML)"},
        {"XML|*.xml||", "XML (*.xml)"},
        {"画像|*.jpg; *.png ||", "画像 (*.jpg *.png)"},
        {"PDF (*.pdf)|*.pdf||", "PDF (*.pdf)"},
        // Every file is "*" here, where "*.*" would leave out the files without an extension.
        {"すべてのファイル(*.*)|*.*||", "すべてのファイル (*)"},
        {"全てのファイル (*.*)|*.*||", "全てのファイル (*)"},
        {"すべてのファイル|*.*||", "すべてのファイル (*)"},
    };
    for (const Case& c : cases) {
        CFileDialog open(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST, c.filter);
        // Filled while the dialog is up and compared after DoModal has returned.
        QString shown;
        pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
            // The Qt dialog is not reachable through the CDialog given here, so it is looked up
            // among the application's top-level widgets.
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* files = qobject_cast<QFileDialog*>(window); files && !files->nameFilters().isEmpty())
                    shown = files->nameFilters().constFirst();
            }
            dialog.EndDialog(IDCANCEL);
        });
        EXPECT_EQ(open.DoModal(), IDCANCEL);
        EXPECT_EQ(shown.toStdString(), c.shown) << c.filter;
    }
}

TEST(CFileDialogTest, theDriverChoosesTheFileAndASaveGetsTheDefaultExtension)
{
    CFileDialog save(FALSE, "xml", "INDEX_D.XML", OFN_OVERWRITEPROMPT, "XML|*.xml||");
    pelna::mfc::ModalDriverScope driver([](CDialog& shown) {
        // The cast holds because the only dialog run under this driver is a CFileDialog.
        static_cast<CFileDialog&>(shown).selectPath("/tmp/出力/INDEX_C");
        shown.EndDialog(IDOK);
    });
    EXPECT_EQ(save.DoModal(), IDOK);
    // The chosen path has no extension, so "xml" is added; title and extension are then taken from
    // the completed path.
    EXPECT_EQ(std::string(save.GetPathName()), "/tmp/出力/INDEX_C.xml");
    EXPECT_EQ(std::string(save.GetFileTitle()), "INDEX_C");
    EXPECT_EQ(std::string(save.GetFileExt()), "xml");

    CFileDialog open(TRUE, "xml", "/tmp/a.xml", OFN_FILEMUSTEXIST, "XML|*.xml||");
    // The first driver is still in scope here; the newer one must answer, or DoModal would return
    // IDOK.
    pelna::mfc::ModalDriverScope cancel([](CDialog& shown) {
        static_cast<CFileDialog&>(shown).selectPath("/tmp/b.xml");
        shown.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(open.DoModal(), IDCANCEL);
    // Cancelling drops the selected b.xml and leaves the path given to the constructor.
    EXPECT_EQ(std::string(open.GetPathName()), "/tmp/a.xml");
}

// A leading dot in the default extension is not doubled, a name that already has the extension in
// another case is left alone, and an empty default adds nothing, not even a dot.
TEST(CFileDialogTest, aSaveGetsTheDefaultExtensionOnceWithOrWithoutItsDot)
{
    struct Case {
        const char* extension;
        const char* chosen;
        const char* expected;
    };
    const Case cases[] = {
        {"CSV", "/tmp/結果", "/tmp/結果.CSV"},
        {".CSV", "/tmp/結果", "/tmp/結果.CSV"},
        {".CSV", "/tmp/結果.csv", "/tmp/結果.csv"},
        {"", "/tmp/結果", "/tmp/結果"},
    };
    for (const Case& c : cases) {
        CFileDialog save(FALSE, c.extension, nullptr, OFN_OVERWRITEPROMPT, "CSV|*.csv||");
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) {
            static_cast<CFileDialog&>(shown).selectPath(c.chosen);
            shown.EndDialog(IDOK);
        });
        EXPECT_EQ(save.DoModal(), IDOK);
        EXPECT_EQ(std::string(save.GetPathName()), c.expected) << c.extension << " " << c.chosen;
    }
}

// No template can be loaded for this id, so DoModal gives -1, distinct from IDCANCEL, and does so
// before any driver is called.
TEST(CFileDialogTest, aMissingChildTemplateFailsTheDialog)
{
    CFileDialog dialog(TRUE);
    dialog.m_ofn.Flags |= OFN_ENABLETEMPLATE;
    dialog.m_ofn.lpTemplateName = MAKEINTRESOURCE(4711);
    bool shown = false;
    pelna::mfc::ModalDriverScope driver([&](CDialog&) { shown = true; });
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_FALSE(shown);
}

}  // namespace

TEST(CFileDialogTest, everyChosenFileIsWalkedInOrder)
{
    pelna::mfc::ModalDriverScope driver([](CDialog& shown) {
        static_cast<CFileDialog&>(shown).selectPaths({"/tmp/a.pdf", "/tmp/b.pdf"});
        shown.EndDialog(IDOK);
    });
    CFileDialog open(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT, "PDF|*.pdf||");
    ASSERT_EQ(open.DoModal(), IDOK);
    std::vector<std::string> chosen;
    // GetNextPathName moves the position on by reference and leaves it null after the last path,
    // so two files give two passes.
    for (POSITION at = open.GetStartPosition(); at;)
        chosen.push_back(std::string(open.GetNextPathName(at)));
    EXPECT_EQ(chosen, (std::vector<std::string>{"/tmp/a.pdf", "/tmp/b.pdf"}));

    CFileDialog cancelled(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT, "PDF|*.pdf||");
    pelna::mfc::ModalDriverScope cancel([](CDialog& shown) { shown.EndDialog(IDCANCEL); });
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    // A null start after a cancel means the walk above would run zero times.
    EXPECT_EQ(cancelled.GetStartPosition(), nullptr);
}
