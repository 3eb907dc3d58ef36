#pragma once
// The staged program started in this test process, in a temporary home with
// the installation's master set, and what its tests ask of it.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/corvelapp.h"
#include "app/mainframe.h"
#include "core/masters/specdefitem.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/subject.h"
#include "framework/kernel/subjectfilter.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/ctreectrl.h"
#include "testreset/testshared.h"

class CGrid;

namespace veltro {
class CommandParameter;
class TreeListCtrl;
class TreeObserver;
class WindowManager;
}  // namespace veltro

namespace apptest {

using pelnatest::PRODUCT;
constexpr unsigned INDEX_FOLDER = 1001;
constexpr unsigned REPORT_FOLDER = 2000;
constexpr unsigned REPORT_XML = 2001;
constexpr unsigned REPORT_FILE = 2003;
inline const char* const GUIDELINE_100 = "DEF_2001_8";

using pelnatest::readFile;
std::string titleOf(CWnd* window);
brisco::PelnaXmlData& recordOf(brisco::IPelna* object);
// The element values of an object's record, one line "parent/element=text" each, in document
// order; empty elements, the source paths and the elements of `leftOut` are left out.
std::string recordValues(brisco::IPelna* object, const std::set<std::string>& leftOut = {});
// A one-page PDF as the report guideline wants it: bookmarks, a thumbnail of its page, and a
// first view at 100 %. Answers its path.
std::filesystem::path writeDeliverablePdf(const std::filesystem::path& path);
// Valid values of the required elements of INDEX_D.XML (the folder names keep their defaults);
// without `designCode` the design-book code and the registration number are left out.
std::vector<std::pair<std::string, std::string>> indexValues(bool designCode);

// Every log line that reaches the views.
class LogLines : public veltro::Subject {
public:
    explicit LogLines(std::vector<std::string>* lines) : Subject(PRODUCT), m_lines(lines) { setFilter(createFilter()); }
    veltro::SubjectFilter* createFilter() override { return new Everything(this); }
    bool update(veltro::CommandParameter* bag) override;

private:
    class Everything : public veltro::SubjectFilter {
    public:
        explicit Everything(veltro::Subject* subject) : SubjectFilter(subject) {}
        bool get(veltro::CommandParameter*) override { return true; }
        bool isInclude(veltro::CommandParameter*) override { return true; }
        bool equals(const veltro::SubjectFilter& other) override { return &other == this; }
    };
    std::vector<std::string>* m_lines;
};

class ProgramTest : public ::testing::Test {
protected:
    // Makes the home from `pattern` (mkdtemp's), with config, run, source, tmp
    // and the `extra` folders, and points the user's and temporary folders at it.
    void makeHome(const char* pattern, std::initializer_list<const char*> extra = {});
    void startProgram();
    // Closes the frame answering no to saving, and ends the application.
    void closeProgram();
    void removeHome();
    void TearDown() override;

    veltro::WindowManager* windows();
    veltro::TreeObserver* treeObserver();
    LRESULT request(unsigned id, veltro::CommandParameter* bag = nullptr);
    void menuCommand(unsigned id);

    // The new project of INDEX 1.00 and REPORT 1.00, without the dialog.
    bool newProject();
    // The new project of a given guideline choice, without the dialog.
    bool newProject(std::vector<SpecDefItem> items);

    // Whether the command's item is enabled, as the frame's menu shows it.
    bool enabled(unsigned id);

    // The objects of the delivery tree, in pre-order; those of a type.
    std::vector<brisco::IPelna*> objects();
    std::vector<brisco::IPelna*> all(unsigned pelnaId);
    brisco::IPelna* first(unsigned pelnaId);

    // Column 0 of the folder tree's rows from `item` on, indented by depth.
    static void walk(veltro::TreeListCtrl& tree, HTREEITEM item, const std::string& indent,
                     std::vector<std::string>& texts);
    // Writes a small file at `file` and registers it into the folder (24682) as one step.
    bool registerFileInto(brisco::IPelna* folder, const std::filesystem::path& file);
    // Column 0 of every row of the folder tree, indented by depth.
    std::vector<std::string> treeRows();
    // The lines the log tab was given while `act` ran, as "title content".
    std::vector<std::string> loggedDuring(const std::function<void()>& act);
    // Selects an object's row in the folder tree and gives the tree the focus.
    void selectInTree(brisco::IPelna* object);
    // Clicks a cell of a grid row (1 is the first below the titles), the first unless `col` says, as the mouse does.
    static void clickRow(CGrid& grid, long row, long col = 0);
    // Makes a cell current with the mouse (its row counted with the fixed ones), as the user picks
    // a row before a button.
    static void clickCell(CGrid& grid, long row, long col);
    // Types a value into a cell as the keyboard does: a key opens the editor, Enter ends it. False
    // when the cell opens no editor.
    static bool typeInCell(CGrid& grid, long row, long col, const std::string& text);
    // Ticks the first version row of a guideline kind with the space bar.
    static void tickFirstVersion(CDialog& dialog, unsigned kind);
    // The versions the guideline choice shows ticked, as (kind, version) pairs in its order.
    static std::vector<std::pair<unsigned, std::string>> tickedVersions(CDialog& dialog);
    // Every version the guideline choice offers, ticked or not, as (kind, version) pairs in its order.
    static std::vector<std::pair<unsigned, std::string>> offeredVersions(CDialog& dialog);
    // Ticks, in the guideline choice, the version of each kind that `wanted` names (with the space
    // bar) and presses OK.
    static void chooseVersions(CDialog& dialog, const std::map<unsigned, std::string>& wanted);
    // The ids of the tree's context menu as it opens on the object (the tree's selection as it is).
    std::vector<UINT> contextMenuFor(brisco::IPelna* object);
    // Opens the tree's context menu on the object and chooses the item `id`, as the mouse does.
    void chooseInContextMenu(brisco::IPelna* object, UINT id);
    // Replaces the text of an edit (or an editable combo box) by typing it, key by key.
    static void typeInto(CWnd* control, const std::string& text);
    // Presses and releases the left mouse button on the middle of a control.
    static void clickOn(CWnd* control);

    // What the program asked the desktop to open, in order.
    std::vector<std::string> opened() const;

    std::filesystem::path home;
    CCorvelApp app;
    CMainFrame* frame = nullptr;

private:
    std::string m_savedPath;
};

}  // namespace apptest
