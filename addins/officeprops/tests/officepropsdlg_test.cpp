// Dialog 102 driven offscreen: loading dropped documents, the run, its questions and limits.

#include <gtest/gtest.h>

#include <QDir>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWidget>

#include <fstream>

#include "addins/frame/addinframe.h"
#include "addins/testsupport/dialogdriver.h"
#include "addins/officeprops/officepropsdlg.h"
#include "addins/officeprops/officepropsids.h"
#include "addins/officeprops/tests/compoundfixture.h"
#include "platform/mfc/ccombobox.h"
#include "platform/mfc/cfiledialog.h"
#include "platform/mfc/cedit.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/dropfiles.h"
#include "platform/win/scriptedmessagebox.h"

// Drives the add-in's property dialog without a user: a test makes documents in a temporary
// folder, hands runDialog() a callback that fills fields, selects rows and clicks, and checks the
// documents afterwards. The boxes the dialog puts up are answered from a ScriptedMessageBox, made
// before the dialog runs and asked after it which boxes were shown. Small helpers turn control ids
// into combo boxes and line edits, so that the tests share one way of entering dates and reading
// columns. Two parameterized suites cover runs that must write nothing and days past the end of
// their month.
extern "C" brisco::IAddIn* getAddIn();

namespace officeprops {
namespace {

// Opens the dialog through the add-in that getAddIn() returns and passes it to `drive`. The
// callback's checks see the live dialog; files and message boxes are compared once this has
// returned.
void runDialog(const std::function<void(CofficepropsDlg&)>& drive)
{
    addintest::runDialog<CofficepropsDlg>(getAddIn(), drive);
}

using addintest::click;
using addintest::text;

// Finds the combo box of a control id in two tables of five ids each: month, day, hour, minute,
// second. The year is typed into an edit field and stands in neither table.
CComboBox& list(CofficepropsDlg& dialog, int id)
{
    for (int i = 0; i < 5; ++i) {
        if (IDC_CREATE_LISTS[i] == id)
            return dialog.dateList(true, i);
        if (IDC_LAST_LISTS[i] == id)
            return dialog.dateList(false, i);
    }
    // An id outside both tables ends the test here instead of driving some other control.
    throw std::invalid_argument("no date list");
}

// Enters year, month, day, hour, minute and second. {2004, 4, 1, 10, 0, 0} types "2004" into the
// year field and picks "4", "1", "10", "0", "0" in the lists, without leading zeros. As the year
// is typed, a test can give one the run refuses, such as 1969.
void setDate(CofficepropsDlg& dialog, int yearId, const int* lists, std::array<int, 6> date)
{
    dialog.SetDlgItemText(yearId, std::to_string(date[0]).c_str());
    // date[0] is the year, so lists[i] takes date[i + 1]: lists[0] the month, lists[4] the second.
    // The -1 starts the search at the top of the list.
    for (int i = 0; i < 5; ++i)
        list(dialog, lists[i]).SelectString(-1, std::to_string(date[static_cast<std::size_t>(i + 1)]).c_str());
}

// Reads the state from the Qt line edit behind the control, which is either the control's widget
// itself or a child of it. Without one a failure is recorded, because the false returned would
// pass for a writable field.
bool readOnly(CWnd& dialog, int id)
{
    QWidget* widget = pelna::mfc::widgetOf(dialog.GetDlgItem(id)->GetSafeHwnd());
    auto* line = qobject_cast<QLineEdit*>(widget);
    if (!line && widget)
        line = widget->findChild<QLineEdit*>();
    EXPECT_NE(line, nullptr);
    return line && line->isReadOnly();
}

// Selects the rows one by one from the top, so the bottom row is selected last and its document is
// the one the fields show.
void selectAll(CofficepropsDlg& dialog)
{
    for (int row = 0; row < dialog.files().GetItemCount(); ++row)
        dialog.files().SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
}

// Takes the wording of the boxes in the order shown, so that one comparison checks which boxes
// came, in what order, and that no other did.
std::vector<std::string> texts(const std::vector<pelna::MessageBoxRequest>& boxes)
{
    std::vector<std::string> out;
    for (const auto& box : boxes)
        out.push_back(box.text);
    return out;
}

// Gives each test a temporary folder of its own, removed with the fixture.
class OfficePropsDialog : public ::testing::Test {
protected:
    std::string file(const std::string& name) const { return QDir(m_dir.path()).filePath(QString::fromStdString(name)).toStdString(); }
    QTemporaryDir m_dir;
};

// A normal run from end to end: drop, selection, typing, the question answered yes, and the reload
// of the written values.
TEST_F(OfficePropsDialog, aDroppedFolderIsLoadedAndARunWritesEverySelectedDocument)
{
    QDir(m_dir.path()).mkdir("docs");
    test::writeDocument(file("docs/REPORT.doc"), "doc");
    test::writeDocument(file("docs/BOOK.xls"), "xls");
    std::ofstream(file("docs/README")) << "no extension";
    pelna::ScriptedMessageBox answers({IDYES});
    std::string picture;
    runDialog([&](CofficepropsDlg& dialog) {
        // The folder brings in BOOK.xls and REPORT.doc, and BOOK.xls is dropped once more by
        // itself. Two rows mean that the repeat and README, which has no extension, were both left
        // out.
        HDROP drop = pelna::makeDrop({file("docs"), file("docs/BOOK.xls")}, {5, 5}, true);
        dialog.files().SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
        ASSERT_EQ(dialog.files().GetItemCount(), 2);
        EXPECT_EQ(std::string(dialog.files().GetItemText(0, CListCtrlFiles::NAME).GetString()), "BOOK.xls");
        EXPECT_EQ(std::string(dialog.files().GetItemText(1, CListCtrlFiles::PATH).GetString()), file("docs/REPORT.doc"));
        // The day list holds 31 entries whatever the month, so a day past the month's end can be
        // picked; OfficePropsDayLimit checks how it is read.
        EXPECT_EQ(list(dialog, IDC_CREATE_LISTS[0]).GetCount(), 12);
        EXPECT_EQ(list(dialog, IDC_CREATE_LISTS[1]).GetCount(), 31);
        EXPECT_EQ(list(dialog, IDC_LAST_LISTS[2]).GetCount(), 24);
        EXPECT_EQ(list(dialog, IDC_LAST_LISTS[4]).GetCount(), 60);

        // Selecting both loads both; the fields show the second.
        selectAll(dialog);
        EXPECT_EQ(text(dialog, IDC_AUTHOR), "旧作成者");
        EXPECT_EQ(text(dialog, IDC_COMPANY), "旧会社");
        EXPECT_EQ(text(dialog, IDC_MANAGER), "旧管理者");
        for (int id : {IDC_AUTHOR, IDC_COMPANY, IDC_MANAGER, IDC_CATEGORY})
            EXPECT_FALSE(readOnly(dialog, id)) << id;

        dialog.SetDlgItemText(IDC_AUTHOR, "作成者A");
        dialog.SetDlgItemText(IDC_TITLE, "題B");
        dialog.SetDlgItemText(IDC_COMMENTS, "一行目");
        // The creation date lies before the last save, so the run asks one question and the single
        // scripted IDYES is enough.
        setDate(dialog, IDC_CREATE_YEAR, IDC_CREATE_LISTS, {2004, 4, 1, 10, 0, 0});
        setDate(dialog, IDC_LAST_YEAR, IDC_LAST_LISTS, {2004, 5, 2, 11, 30, 15});
        click(dialog, IDOK);
        EXPECT_EQ(dialog.log().GetItemCount(), 2);
        EXPECT_EQ(std::string(dialog.log().GetItemText(0, 0).GetString()), "[" + file("docs/BOOK.xls") + "]のプロパティ編集に成功しました。");
        EXPECT_TRUE(dialog.GetDlgItem(IDOK)->IsWindowEnabled());
        // Reloaded after the run: the dates written are shown.
        auto selected = [&](int id) {
            CString value;
            list(dialog, id).GetLBText(list(dialog, id).GetCurSel(), value);
            return std::string(value.GetString());
        };
        EXPECT_EQ(text(dialog, IDC_CREATE_YEAR), "2004");
        EXPECT_EQ(selected(IDC_CREATE_LISTS[0]), "4");
        EXPECT_EQ(selected(IDC_CREATE_LISTS[2]), "10");
        EXPECT_EQ(text(dialog, IDC_LAST_YEAR), "2004");
        EXPECT_EQ(selected(IDC_LAST_LISTS[0]), "5");
        EXPECT_EQ(selected(IDC_LAST_LISTS[4]), "15");
        // The column shows the last-saved date and not the creation date.
        EXPECT_EQ(std::string(dialog.files().GetItemText(0, CListCtrlFiles::DATE).GetString()), "2004/05/02 11:30:15");
        // The picture is for a person to look at; no check depends on it.
        picture = std::string(PELNA_TEST_BINARY_DIR) + "/officeprops.png";
        pelna::mfc::widgetOf(dialog.GetSafeHwnd())->grab().save(QString::fromStdString(picture));
    });
    // One answer was scripted for two boxes: the question takes it, and the closing notice needs
    // none.
    EXPECT_EQ(texts(answers.shown()), (std::vector<std::string>{"プロパティを設定してもよろしいですか？", "プロパティを設定しました。"}));
    for (const char* name : {"docs/REPORT.doc", "docs/BOOK.xls"}) {
        // libgsf reads the files independently of the add-in, so an error that its writer and
        // reader share would still show.
        auto gsf = test::libgsfMetadata(file(name));
        EXPECT_EQ(gsf["dc:creator"], "作成者A") << name;
        EXPECT_EQ(gsf["dc:title"], "題B") << name;
        EXPECT_EQ(gsf["dc:description"], "一行目") << name;
    }
}

// A run that must stop before it writes. Cases without answers expect a notice, those with IDNO a
// question that is declined.
struct RefusedRun {
    const char* name;
    // Year to second, in the order setDate() takes them.
    std::array<int, 6> created;
    std::array<int, 6> lastSaved;
    bool select;
    std::vector<int> answers;
    std::vector<std::string> messages;
};

// Gives gtest the case's name to print; it would otherwise show the struct as raw bytes.
void PrintTo(const RefusedRun& run, std::ostream* os) { *os << run.name; }

// Uses WithParamInterface, not TestWithParam, because OfficePropsDialog already derives from
// ::testing::Test.
class OfficePropsRefusedRun : public OfficePropsDialog, public ::testing::WithParamInterface<RefusedRun> {};

TEST_P(OfficePropsRefusedRun, writesNothing)
{
    test::writeDocument(file("A.doc"), "doc");
    // Read before the dialog opens, so the comparison also shows that loading the document does
    // not write to it.
    const auto before = test::fileBytes(file("A.doc"));
    pelna::ScriptedMessageBox answers(GetParam().answers);
    runDialog([&](CofficepropsDlg& dialog) {
        // Adding a document does not select it, which the noSelection case relies on.
        dialog.files().addFile(file("A.doc"));
        if (GetParam().select)
            selectAll(dialog);
        // The dates come after the selection, as selecting a document fills the date fields and
        // would replace them.
        setDate(dialog, IDC_CREATE_YEAR, IDC_CREATE_LISTS, GetParam().created);
        setDate(dialog, IDC_LAST_YEAR, IDC_LAST_LISTS, GetParam().lastSaved);
        click(dialog, IDOK);
        EXPECT_EQ(dialog.log().GetItemCount(), 0);
    });
    EXPECT_EQ(texts(answers.shown()), GetParam().messages);
    EXPECT_EQ(test::fileBytes(file("A.doc")), before);
}

// Expected when the creation date is after the last save; a no ends the run before SURE is asked.
const char* const LATER = "作成日が最終更新日より過去の設定となりますがよろしいですか？";
const char* const SURE = "プロパティを設定してもよろしいですか？";

// The two cases with a refused year pair it with a valid date, so the notice can come from the one
// field alone. Equal dates skip LATER: it is asked for a creation date that is strictly later,
// such as 2004/5/1 against 2004/4/1.
INSTANTIATE_TEST_SUITE_P(Runs, OfficePropsRefusedRun, ::testing::Values(
    RefusedRun{"noSelection", {2004, 4, 1, 0, 0, 0}, {2004, 4, 1, 0, 0, 0}, false, {}, {"ファイルが選択されていません。"}},
    RefusedRun{"creationYear1969", {1969, 4, 1, 0, 0, 0}, {2004, 4, 1, 0, 0, 0}, true, {}, {"数値が適切ではありません。"}},
    RefusedRun{"lastSavedYear2039", {2004, 4, 1, 0, 0, 0}, {2039, 4, 1, 0, 0, 0}, true, {}, {"数値が適切ではありません。"}},
    RefusedRun{"creationLaterAnsweredNo", {2004, 5, 1, 0, 0, 0}, {2004, 4, 1, 0, 0, 0}, true, {IDNO}, {LATER}},
    RefusedRun{"equalDatesAskOnlyWhetherToWrite", {2004, 4, 1, 0, 0, 0}, {2004, 4, 1, 0, 0, 0}, true, {IDNO}, {SURE}}));

// A date as entered, and the day that must be read from it.
struct DayLimit {
    int year, month, day, written;
};

void PrintTo(const DayLimit& d, std::ostream* os) { *os << d.year << "_" << d.month << "_" << d.day; }

class OfficePropsDayLimit : public ::testing::TestWithParam<DayLimit> {};

// Calls readDateFields() directly, with no document and no run. 31 April 2004 must be read as day
// 30 in both dates, while the year field keeps what was typed.
TEST_P(OfficePropsDayLimit, theWrittenDayFitsItsMonth)
{
    runDialog([&](CofficepropsDlg& dialog) {
        const DayLimit& d = GetParam();
        setDate(dialog, IDC_CREATE_YEAR, IDC_CREATE_LISTS, {d.year, d.month, d.day, 0, 0, 0});
        setDate(dialog, IDC_LAST_YEAR, IDC_LAST_LISTS, {d.year, d.month, d.day, 0, 0, 0});
        const PropertyValues values = dialog.readDateFields();
        EXPECT_EQ(values.createDay, d.written);
        EXPECT_EQ(values.lastDay, d.written);
        EXPECT_EQ(text(dialog, IDC_CREATE_YEAR), std::to_string(d.year));
    });
}

// 30 February becomes 28 in 2005 and 29 in the leap year 2004; 29 February 2004 and 31 December
// exist and stay.
INSTANTIATE_TEST_SUITE_P(Days, OfficePropsDayLimit, ::testing::Values(
    DayLimit{2004, 4, 31, 30}, DayLimit{2005, 2, 30, 28}, DayLimit{2004, 2, 30, 29}, DayLimit{2004, 2, 29, 29},
    DayLimit{2004, 12, 31, 31}));

// One session whose steps build on each other: the broken document is shown, cleared and deleted,
// then the good one is shown and deleted, and Enter is tried on the empty list.
TEST_F(OfficePropsDialog, aBrokenDocumentShowsThePlaceholderReadOnlyAndEscapeAndDeleteBehave)
{
    test::writeDocument(file("GOOD.doc"), "doc");
    std::vector<std::uint8_t> broken = test::fileBytes(file("GOOD.doc"));
    // The first half keeps the file's header, so it still starts as a compound file but lacks much
    // of its content.
    broken.resize(broken.size() / 2);
    {
        std::ofstream out(file("BROKEN.doc"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(broken.data()), static_cast<std::streamsize>(broken.size()));
    }
    pelna::ScriptedMessageBox answers;
    runDialog([&](CofficepropsDlg& dialog) {
        dialog.files().addFile(file("BROKEN.doc"));
        dialog.files().addFile(file("GOOD.doc"));
        // A path already listed is refused with false.
        EXPECT_FALSE(dialog.files().addFile(file("GOOD.doc")));
        dialog.files().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
        EXPECT_EQ(text(dialog, IDC_AUTHOR), "設定できません");
        EXPECT_TRUE(readOnly(dialog, IDC_AUTHOR));
        // A date is shown even though the properties cannot be read.
        EXPECT_FALSE(text(dialog, IDC_CREATE_YEAR).empty());
        // Clearing empties the texts and leaves the lists without a choice (-1), but the author
        // stays read-only until a readable document is selected.
        click(dialog, IDC_CLEAR);
        EXPECT_EQ(text(dialog, IDC_AUTHOR), "");
        EXPECT_TRUE(readOnly(dialog, IDC_AUTHOR));
        EXPECT_EQ(list(dialog, IDC_CREATE_LISTS[0]).GetCurSel(), -1);

        MSG key {};
        key.message = WM_KEYDOWN;
        key.wParam = VK_ESCAPE;
        key.hwnd = dialog.GetDlgItem(IDC_TITLE)->GetSafeHwnd();
        // True means the key was consumed: Escape, which closes an ordinary MFC dialog, leaves
        // this one open.
        EXPECT_TRUE(static_cast<CWnd&>(dialog).PreTranslateMessage(&key));
        EXPECT_TRUE(dialog.IsWindowVisible());

        // Delete aimed at the file list removes the selected row, so GOOD.doc moves up to row 0.
        key.wParam = VK_DELETE;
        key.hwnd = dialog.files().GetSafeHwnd();
        EXPECT_TRUE(static_cast<CWnd&>(dialog).PreTranslateMessage(&key));
        ASSERT_EQ(dialog.files().GetItemCount(), 1);
        EXPECT_EQ(std::string(dialog.files().GetItemText(0, CListCtrlFiles::NAME).GetString()), "GOOD.doc");
        dialog.files().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
        EXPECT_EQ(text(dialog, IDC_AUTHOR), "旧作成者");
        EXPECT_FALSE(readOnly(dialog, IDC_AUTHOR));
        // `key` still holds Delete for the file list, so this removes GOOD.doc; with no document
        // left the fields are emptied.
        EXPECT_TRUE(static_cast<CWnd&>(dialog).PreTranslateMessage(&key));
        EXPECT_EQ(dialog.files().GetItemCount(), 0);
        EXPECT_EQ(text(dialog, IDC_AUTHOR), "");

        // Enter addressed to the dialog itself is dropped; in a one-line field it runs 実行.
        key.wParam = VK_RETURN;
        key.hwnd = dialog.GetSafeHwnd();
        EXPECT_TRUE(static_cast<CWnd&>(dialog).PreTranslateMessage(&key));
        // Still just the box about BROKEN.doc: the dropped Enter started no run.
        EXPECT_EQ(answers.shown().size(), 1u);
        QWidget* title = pelna::mfc::widgetOf(dialog.GetDlgItem(IDC_TITLE)->GetSafeHwnd());
        QLineEdit* line = qobject_cast<QLineEdit*>(title);
        if (!line && title)
            line = title->findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr);
        // Goes to the line edit as a Qt key press. With an empty list the run ends at the notice
        // that no file is selected, the second box counted below.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QCoreApplication::sendEvent(line, &press);
        EXPECT_TRUE(dialog.IsWindowVisible());
    });
    ASSERT_EQ(answers.shown().size(), 2u);
    // Searched for the path alone, since the temporary folder's name changes from run to run.
    EXPECT_NE(answers.shown()[0].text.find(file("BROKEN.doc")), std::string::npos);
    EXPECT_EQ(answers.shown()[1].text, "ファイルが選択されていません。");
}

std::vector<std::string> column(CListCtrl& list, int index)
{
    std::vector<std::string> out;
    for (int row = 0; row < list.GetItemCount(); ++row)
        out.push_back(list.GetItemText(row, index).GetString());
    return out;
}

// Adds a row with no file behind it, so a test can choose any date, even an empty one.
// InsertItem() fills the name column and returns the row that the other two columns need.
void addRow(CListCtrl& list, const std::string& name, const std::string& date)
{
    const int row = list.InsertItem(list.GetItemCount(), name.c_str());
    list.SetItemText(row, CListCtrlFiles::DATE, date.c_str());
    list.SetItemText(row, CListCtrlFiles::PATH, ("/d/" + name).c_str());
}

// Sends the dialog the notification a list view sends its parent for a click on a header: iItem is
// -1, as no row is meant, and iSubItem is the column.
void clickHeader(CofficepropsDlg& dialog, int subItem)
{
    NMLISTVIEW click {};
    click.hdr.hwndFrom = dialog.files().GetSafeHwnd();
    click.hdr.idFrom = IDC_FILES;
    click.hdr.code = LVN_COLUMNCLICK;
    click.iItem = -1;
    click.iSubItem = subItem;
    dialog.SendMessage(WM_NOTIFY, IDC_FILES, reinterpret_cast<LPARAM>(&click));
}

// A second click on the same header turns the order round; a first click on another header sorts
// upward again, whatever the last direction was.
TEST(OfficePropsFileList, headerClicksSortByDateAndNameAndTwoRowsAlwaysExchange)
{
    runDialog([&](CofficepropsDlg& dialog) {
        CListCtrlFiles& files = dialog.files();
        addRow(files, "B.DOC", "2004/01/01 10:00:00");
        addRow(files, "A.DOC", "2004/01/01 09:00:00");
        clickHeader(dialog, CListCtrlFiles::NAME);
        EXPECT_EQ(column(files, 0), (std::vector<std::string>{"A.DOC", "B.DOC"}));
        clickHeader(dialog, CListCtrlFiles::NAME);
        EXPECT_EQ(column(files, 0), (std::vector<std::string>{"B.DOC", "A.DOC"}));
        addRow(files, "C.DOC", "2003/12/31 23:59:59");
        addRow(files, "D.DOC", "");
        addRow(files, "E.DOC", "2004/01/02 00:00:00");
        clickHeader(dialog, CListCtrlFiles::DATE);
        // D, without a time, stays between its neighbours: no pair with it is exchanged.
        EXPECT_EQ(column(files, 0), (std::vector<std::string>{"C.DOC", "A.DOC", "B.DOC", "D.DOC", "E.DOC"}));
        clickHeader(dialog, CListCtrlFiles::DATE);
        // Downward: B at 10:00, A at 09:00, then C of 2003. E is the latest but stays last,
        // because to rise it would have to change places with D.
        EXPECT_EQ(column(files, 0), (std::vector<std::string>{"B.DOC", "A.DOC", "C.DOC", "D.DOC", "E.DOC"}));
        clickHeader(dialog, CListCtrlFiles::PATH);
        EXPECT_EQ(column(files, 2), (std::vector<std::string>{"/d/A.DOC", "/d/B.DOC", "/d/C.DOC", "/d/D.DOC", "/d/E.DOC"}));

        dialog.log().addSuccess("/d/A.DOC");
        dialog.log().addSuccess("/d/B.DOC");
        // The lines are joined by CR LF, with none after the last.
        EXPECT_EQ(dialog.log().allText(), "[/d/A.DOC]のプロパティ編集に成功しました。\r\n[/d/B.DOC]のプロパティ編集に成功しました。");
        dialog.log().SendMessage(WM_COMMAND, ID_CLEAR_ALL, 0);
        EXPECT_EQ(dialog.log().GetItemCount(), 0);
    });
}

}  // namespace
}  // namespace officeprops

namespace officeprops {
namespace {

// Company, manager and category are typed as the other texts and written into each selected
// document's document summary.
TEST_F(OfficePropsDialog, typedCompanyManagerAndCategoryAreWrittenIntoTheDocuments)
{
    // The text after the last dot is the kind: "doc" for REPORT.doc.
    for (const char* name : {"REPORT.doc", "BOOK.xls", "SLIDES.ppt"})
        test::writeDocument(file(name), std::string(name).substr(std::string(name).rfind('.') + 1));
    pelna::ScriptedMessageBox answers({IDYES});
    runDialog([&](CofficepropsDlg& dialog) {
        for (const char* name : {"REPORT.doc", "BOOK.xls", "SLIDES.ppt"})
            dialog.files().addFile(file(name));
        selectAll(dialog);
        const std::pair<int, QString> typed[] = {{IDC_COMPANY, "株式会社測量"}, {IDC_MANAGER, "山田"}, {IDC_CATEGORY, "報告書"}};
        for (const auto& [id, value] : typed) {
            QWidget* widget = pelna::mfc::widgetOf(dialog.GetDlgItem(id)->GetSafeHwnd());
            auto* line = qobject_cast<QLineEdit*>(widget);
            if (!line && widget)
                line = widget->findChild<QLineEdit*>();
            ASSERT_NE(line, nullptr) << id;
            line->setFocus();
            // Selected first, so that the typed text replaces the old one instead of joining it.
            line->selectAll();
            // One event carries the whole text; the line edit inserts the event's text, so the key
            // code does not matter.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, value);
            QCoreApplication::sendEvent(line, &press);
            EXPECT_EQ(text(dialog, id), value.toStdString()) << id;
        }
        setDate(dialog, IDC_CREATE_YEAR, IDC_CREATE_LISTS, {2004, 4, 1, 10, 0, 0});
        setDate(dialog, IDC_LAST_YEAR, IDC_LAST_LISTS, {2004, 5, 2, 11, 30, 15});
        click(dialog, IDOK);
        EXPECT_EQ(dialog.log().GetItemCount(), 3);
    });
    for (const char* name : {"REPORT.doc", "BOOK.xls", "SLIDES.ppt"}) {
        // These three belong to the document summary stream. The author belongs to the other one
        // and, not having been typed over, must come through the run unchanged.
        auto document = test::libgsfMetadata(file(name), "\005DocumentSummaryInformation");
        EXPECT_EQ(document["dc:publisher"], "株式会社測量") << name;
        EXPECT_EQ(document["gsf:manager"], "山田") << name;
        EXPECT_EQ(document["gsf:category"], "報告書") << name;
        EXPECT_EQ(test::libgsfMetadata(file(name))["dc:creator"], "旧作成者") << name;
    }
    EXPECT_EQ(texts(answers.shown()).back(), "プロパティを設定しました。");
}

}  // namespace
}  // namespace officeprops

namespace officeprops {
namespace {

// ファイル追加... opens a file dialog of several files whose choice joins the list as a drop does:
// a document listed already is not listed twice.
TEST_F(OfficePropsDialog, theFileDialogAddsTheChosenDocumentsAsADropDoes)
{
    test::writeDocument(file("REPORT.doc"), "doc");
    test::writeDocument(file("BOOK.xls"), "xls");
    test::writeDocument(file("SLIDES.ppt"), "ppt");
    pelna::ScriptedMessageBox answers;
    std::string title;
    std::vector<std::pair<std::string, std::string>> filters;
    runDialog([&](CofficepropsDlg& dialog) {
        // Listed beforehand and chosen again below, so it must keep its single row at the top.
        dialog.files().addFile(file("BOOK.xls"));
        // Plays the user while the file dialog is up. It stays in force for both clicks on the
        // button and gives the same three paths each time.
        pelna::mfc::ModalDriverScope chooser([&](CDialog& shown) {
            auto& files = static_cast<CFileDialog&>(shown);
            // The title may be null, and a std::string cannot be built from a null pointer.
            title = files.m_ofn.lpstrTitle ? files.m_ofn.lpstrTitle : "";
            EXPECT_TRUE(files.m_ofn.Flags & OFN_ALLOWMULTISELECT);
            files.selectPaths({file("REPORT.doc"), file("BOOK.xls"), file("SLIDES.ppt")});
            shown.EndDialog(IDOK);
        });
        click(dialog, IDC_ADD_FILES);
        EXPECT_EQ(column(dialog.files(), CListCtrlFiles::PATH),
                  (std::vector<std::string>{file("BOOK.xls"), file("REPORT.doc"), file("SLIDES.ppt")}));
        EXPECT_EQ(column(dialog.files(), CListCtrlFiles::NAME), (std::vector<std::string>{"BOOK.xls", "REPORT.doc", "SLIDES.ppt"}));
        // Chosen again, nothing is added.
        click(dialog, IDC_ADD_FILES);
        EXPECT_EQ(dialog.files().GetItemCount(), 3);
    });
    EXPECT_EQ(title, "ファイルの追加");
    // A document chosen twice is passed over without a message.
    EXPECT_EQ(answers.shown().size(), 0u);
}

// A workbook holding only the summary information shows its properties, writable; the document
// summary stream it lacks is made when the company is written.
TEST_F(OfficePropsDialog, aWorkbookWithoutItsDocumentSummaryShowsItsTitleAndTakesACompany)
{
    auto streams = test::officePropertyStreams("xls");
    streams.erase(kDocSummaryStreamName);
    test::writeDocument(file("BOOK.xls"), "xls", streams);
    pelna::ScriptedMessageBox answers({IDYES});
    runDialog([&](CofficepropsDlg& dialog) {
        dialog.files().addFile(file("BOOK.xls"));
        selectAll(dialog);
        EXPECT_EQ(text(dialog, IDC_TITLE), "旧題");
        // Empty and writable, not the placeholder: a stream that is not there does not make the
        // document unreadable.
        EXPECT_EQ(text(dialog, IDC_COMPANY), "");
        EXPECT_FALSE(readOnly(dialog, IDC_COMPANY));
        dialog.SetDlgItemText(IDC_COMPANY, "株式会社測量");
        setDate(dialog, IDC_CREATE_YEAR, IDC_CREATE_LISTS, {2004, 4, 1, 10, 0, 0});
        setDate(dialog, IDC_LAST_YEAR, IDC_LAST_LISTS, {2004, 5, 2, 11, 30, 15});
        click(dialog, IDOK);
        EXPECT_EQ(dialog.log().GetItemCount(), 1);
    });
    EXPECT_EQ(texts(answers.shown()).back(), "プロパティを設定しました。");
    EXPECT_EQ(test::libgsfMetadata(file("BOOK.xls"), kDocSummaryStreamName)["dc:publisher"], "株式会社測量");
    EXPECT_EQ(test::libgsfMetadata(file("BOOK.xls"))["dc:title"], "旧題");
}

}  // namespace
}  // namespace officeprops
