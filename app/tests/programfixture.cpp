#include "programfixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSettings>
#include <QTableWidget>
#include <QWidget>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <variant>

#include "apptestenvironment.h"
#include "core/masters/specdefitem.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "core/tests/usermasterset.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/windowmanager.h"
#include "framework/panes/treelistctrl.h"
#include "framework/panes/treeobserver.h"
#include "framework/panes/treesubject.h"
#include "platform/mfc/cgrid.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/menu.h"
#include "platform/win/message.h"
#include "platform/win/scriptedmessagebox.h"
#include "testreset/testshared.h"
#include "framework/kernel/logoutputitem.h"

namespace apptest {

namespace fs = std::filesystem;
using brisco::IPelna;
using brisco::TreeNode;

namespace {

bool deleteSpecItems(std::string key, void* value)
{
    if (key != "SPEC_ITEMS")
        return false;
    delete static_cast<std::vector<SpecDefItem>*>(value);
    return true;
}

}  // namespace

using pelnatest::readFile;

std::string titleOf(CWnd* window)
{
    CString title;
    window->GetWindowText(title);
    return static_cast<const char*>(title);
}

brisco::PelnaXmlData& recordOf(IPelna* object)
{
    return dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
}

namespace {

// The element values of a record below its root, one line "parent/element=text" each, in
// document order. An empty element counts as absent; the source path of a file is left out:
// after a read it is the path on the medium.
void valuesBelow(const XcsXmlNode& element, const std::string& path, const std::set<std::string>& leftOut,
                 std::string& out)
{
    bool leaf = true;
    for (XcsXmlNode child = element.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() != 1)
            continue;
        leaf = false;
        valuesBelow(child, path.empty() ? child.getValue() : path + "/" + child.getValue(), leftOut, out);
    }
    const std::string name = element.getValue();
    XcsXmlNode text = element.getFirstChild();
    if (!leaf || path.empty() || text.isNull() || text.getValue().empty() || name == "filepath" ||
        name == "オリジナルfilepath" || leftOut.count(name))
        return;
    out += path + "=" + text.getValue() + "\n";
}

}  // namespace

std::string recordValues(IPelna* object, const std::set<std::string>& leftOut)
{
    std::string out;
    valuesBelow(recordOf(object).getXmlDocument()->getDocument().getDocumentElement(), "", leftOut, out);
    return out;
}

fs::path writeDeliverablePdf(const fs::path& path)
{
    const std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R /Outlines 4 0 R /OpenAction [3 0 R /XYZ null null 1] >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Thumb 6 0 R >>",
        "<< /Type /Outlines /First 5 0 R /Last 5 0 R /Count 1 >>",
        "<< /Title (1) /Parent 4 0 R /Dest [3 0 R /XYZ null null 1] >>",
        "<< /Width 1 /Height 1 /ColorSpace /DeviceGray /BitsPerComponent 8 /Length 1 >>\nstream\n\xff\nendstream",
    };
    std::string pdf = "%PDF-1.4\n";
    std::string table = "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const std::string offset = std::to_string(pdf.size());
        table += std::string(10 - offset.size(), '0') + offset + " 00000 n \n";
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t start = pdf.size();
    pdf += table + "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(start) + "\n%%EOF\n";
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << pdf;
    return path;
}

std::vector<std::pair<std::string, std::string>> indexValues(bool designCode)
{
    std::vector<std::pair<std::string, std::string>> values;
    if (designCode)
        values = {{"業務実績システム登録番号", "1234567890"}, {"設計書コード", "835070058"}};
    values.insert(values.end(), {
        {"業務名称", "○○川流域治水計画業務"},
        {"住所コード", "12204"},
        {"住所", "○○県△△市"},
        {"履行期間-着手", "2008-08-01"},
        {"履行期間-完了", "2009-03-25"},
        {"西側境界座標経度", "1394516"},
        {"東側境界座標経度", "1401906"},
        {"北側境界座標緯度", "0360744"},
        {"南側境界座標緯度", "0355152"},
        {"発注者機関コード", "02107999"},
        {"発注者機関事務所名", "○○地方整備局△△事務所"},
        {"受注者名", "○○建設コンサルタント"},
        {"受注者コード", "00000123"},
        {"主な業務の内容", "1"},
        {"業務分野コード", "0112030"},
        {"業務キーワード", "河川総合開発"},
        {"業務概要", "○○川の流域治水計画を立案した。"},
    });
    return values;
}

void ProgramTest::makeHome(const char* pattern, std::initializer_list<const char*> extra)
{
    std::string name = pattern;
    home = ::mkdtemp(name.data());
    for (const char* folder : {"config", "run", "source", "tmp"})
        fs::create_directories(home / folder);
    for (const char* folder : extra)
        fs::create_directories(home / folder);
    fs::permissions(home / "run", fs::perms::owner_all, fs::perm_options::replace);
    // The master set is this process's, put back before each case, so that the masters the core
    // read of it stay read; the home's "data" leads to it.
    const testsupport::SharedMasterSet masters = testsupport::sharedUserMasterSet(PRODUCT);
    fs::create_directory_symlink(masters.dataHome, home / "data");
    ::setenv("XDG_DATA_HOME", masters.dataHome.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    // Qt keeps the user's settings folder of its first use for the process (the file dialog's
    // state goes there): point it at this case's home, or it would bring back a removed one.
    const QString settings = QString::fromStdString((home / "config").string());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings);
    ::setenv("XDG_RUNTIME_DIR", (home / "run").c_str(), 1);
    // An image removes every temporary management file it finds in the temporary folder:
    // tests running side by side must not share one.
    ::setenv("TMPDIR", (home / "tmp").c_str(), 1);
    // Files and folders the program opens with the desktop's handler are only noted, so that no
    // test starts a file manager or a browser.
    fs::create_directories(home / "bin");
    std::ofstream(home / "bin" / "xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"" + (home / "opened").string() +
                                                   "\"\n";
    fs::permissions(home / "bin" / "xdg-open", fs::perms::owner_all);
    m_savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", ((home / "bin").string() + ":" + m_savedPath).c_str(), 1);
}

void ProgramTest::startProgram()
{
    ASSERT_TRUE(app.InitInstance());
    settle();
    frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    ASSERT_NE(frame, nullptr);
}

void ProgramTest::closeProgram()
{
    if (frame && ::IsWindow(frame->GetSafeHwnd())) {
        pelna::ScriptedMessageBox answers({IDNO});
        ::SendMessage(frame->GetSafeHwnd(), WM_CLOSE, 0, 0);
        // Closing the main window asks the thread to quit, which ends the program's process.
        // Here the next case's program runs in this one: a quit pumped now would leave Qt's
        // loops of this thread refusing to run, and every later modal window would close at once.
        MSG quit;
        while (::PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
        settle();
    }
    app.ExitInstance();
    // The windows the program deleted later are deleted now, as its event loop would: the tests
    // pump events without one, so they would pile up in Qt's queue, which every pump walks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ProgramTest::removeHome()
{
    if (!m_savedPath.empty())
        ::setenv("PATH", m_savedPath.c_str(), 1);
    std::error_code ignored;
    fs::remove_all(home, ignored);
}

std::vector<std::string> ProgramTest::opened() const
{
    std::vector<std::string> lines;
    std::ifstream noted(home / "opened");
    for (std::string line; std::getline(noted, line);)
        lines.push_back(line);
    return lines;
}

void ProgramTest::TearDown()
{
    closeProgram();
    removeHome();
}

veltro::WindowManager* ProgramTest::windows()
{
    return dynamic_cast<veltro::WindowManager*>(brisco::CoreMain::getManager({PRODUCT, 105}));
}

veltro::TreeObserver* ProgramTest::treeObserver()
{
    return windows() ? dynamic_cast<veltro::TreeObserver*>(windows()->getMainTreeObserver()) : nullptr;
}

LRESULT ProgramTest::request(unsigned id, veltro::CommandParameter* bag)
{
    const LRESULT answer = ::SendMessage(frame->GetSafeHwnd(), WM_USER, id, reinterpret_cast<LPARAM>(bag));
    settle();
    return answer;
}

void ProgramTest::menuCommand(unsigned id)
{
    ::SendMessage(frame->GetSafeHwnd(), WM_COMMAND, id, 0);
    settle();
}

bool ProgramTest::newProject()
{
    return newProject({{0, "DEFAULT"}, {INDEX_FOLDER, GUIDELINE_100}, {REPORT_FOLDER, GUIDELINE_100}});
}

bool ProgramTest::newProject(std::vector<SpecDefItem> items)
{
    veltro::MacroCommand* macro = veltro::createMacroCommandWithParameter(24577, false);
    auto* choose = new veltro::CommandParameter({PRODUCT, 32791, 0});
    choose->setParameter("SPEC_ITEMS", new std::vector<SpecDefItem>(std::move(items)), &deleteSpecItems);
    macro->appendCommand(veltro::createCommandWithParameter(32791, choose));
    macro->appendCommand(veltro::createCommandWithParameter(32792, new veltro::CommandParameter({PRODUCT, 32792, 0})));
    const bool done = veltro::runProcessCommand(macro);
    settle();
    return done;
}

bool ProgramTest::enabled(unsigned id)
{
    CCmdUI item;
    item.m_nID = id;
    item.Enable(TRUE);
    frame->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &item, nullptr);
    return item.enabled();
}

std::vector<IPelna*> ProgramTest::objects()
{
    std::vector<IPelna*> found;
    std::vector<TreeNode*> pending;
    if (TreeNode* root = brisco::CoreMain::getHierarchyManager(PRODUCT)->getRoot())
        pending.push_back(root);
    while (!pending.empty()) {
        TreeNode* node = pending.back();
        pending.pop_back();
        found.push_back(node->getReference());
        std::vector<TreeNode*> children;
        for (TreeNode* child = node->getFirstChild(); child; child = child->getNextSibling())
            children.push_back(child);
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return found;
}

std::vector<IPelna*> ProgramTest::all(unsigned pelnaId)
{
    std::vector<IPelna*> found;
    for (IPelna* object : objects()) {
        if (object->getType().pelnaID == pelnaId)
            found.push_back(object);
    }
    return found;
}

IPelna* ProgramTest::first(unsigned pelnaId)
{
    const std::vector<IPelna*> found = all(pelnaId);
    return found.empty() ? nullptr : found.front();
}

void ProgramTest::walk(veltro::TreeListCtrl& tree, HTREEITEM item, const std::string& indent,
                       std::vector<std::string>& texts)
{
    for (; item; item = tree.GetNextSiblingItem(item)) {
        texts.push_back(indent + tree.GetItemText(item, 0).GetString());
        walk(tree, tree.GetChildItem(item), indent + "  ", texts);
    }
}

bool ProgramTest::registerFileInto(IPelna* folder, const fs::path& file)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file) << file.filename().string() << "\n";
    auto* bag = new veltro::CommandParameter({PRODUCT, 24682, 1});
    bag->setParameter("Path", new std::string(file.string()), nullptr);
    bag->setTarget(new unsigned(folder->getID()));
    const bool done = veltro::processCommandWithParameter(24682, bag);
    settle();
    return done;
}

std::vector<std::string> ProgramTest::treeRows()
{
    std::vector<std::string> texts;
    veltro::TreeObserver* observer = treeObserver();
    if (observer && observer->getTreeCtrl())
        walk(*observer->getTreeCtrl(), observer->getTreeCtrl()->GetRootItem(), "", texts);
    return texts;
}

void ProgramTest::selectInTree(IPelna* object)
{
    veltro::TreeObserver* observer = treeObserver();
    ASSERT_NE(observer, nullptr);
    HTREEITEM item = static_cast<veltro::TreeSubject*>(observer->getSubject())->findData(object->getTreeMainRef());
    observer->getTreeCtrl()->SelectItem(item);
    // The tree's controller takes the command while the tree has the focus.
    pelna::mfc::widgetOf(frame->GetSafeHwnd())->activateWindow();
    observer->getTreeCtrl()->SetFocus();
    settle();
}

void ProgramTest::clickRow(CGrid& grid, long row, long col)
{
    auto* table = static_cast<QTableWidget*>(pelna::mfc::widgetOf(grid.m_hWnd));
    ASSERT_NE(table, nullptr);
    const QPoint point =
        table->visualRect(table->model()->index(static_cast<int>(row - 1), static_cast<int>(col))).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons buttons =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
        QMouseEvent event(type, point, table->viewport()->mapToGlobal(point), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(table->viewport(), &event);
        settle();
    }
}

namespace {

QTableWidget* gridWidget(CGrid& grid)
{
    return static_cast<QTableWidget*>(pelna::mfc::widgetOf(grid.GetSafeHwnd()));
}

void pressAndRelease(QWidget* target, Qt::Key code, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
    settle();
}

}  // namespace

void ProgramTest::clickCell(CGrid& grid, long row, long col)
{
    QTableWidget* table = gridWidget(grid);
    const QRect cell =
        table->visualRect(table->model()->index(static_cast<int>(row - grid.GetFixedRows()), static_cast<int>(col)));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, QPointF(cell.center()), QPointF(table->viewport()->mapToGlobal(cell.center())),
                          Qt::LeftButton, type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(table->viewport(), &event);
    }
    settle();
}

bool ProgramTest::typeInCell(CGrid& grid, long row, long col, const std::string& text)
{
    grid.Select(row, col);
    settle();
    QTableWidget* table = gridWidget(grid);
    table->setFocus();
    pressAndRelease(table, Qt::Key_X, "x");
    if (!grid.GetEditWindow())
        return false;
    grid.SetEditText(text);
    QWidget* editor = QApplication::focusWidget();
    if (!editor || !table->isAncestorOf(editor))
        editor = table->findChild<QLineEdit*>();
    pressAndRelease(editor ? editor : table, Qt::Key_Return);
    return true;
}

void ProgramTest::tickFirstVersion(CDialog& dialog, unsigned kind)
{
    auto* grid = dynamic_cast<CGrid*>(dialog.GetDlgItem(1007));
    ASSERT_NE(grid, nullptr);
    grid->Select(grid->FindRow(static_cast<long>(kind)) + 1, 0);
    QWidget* table = pelna::mfc::widgetOf(grid->m_hWnd);
    table->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QCoreApplication::sendEvent(table, &press);
}

std::vector<std::pair<unsigned, std::string>> ProgramTest::tickedVersions(CDialog& dialog)
{
    std::vector<std::pair<unsigned, std::string>> ticked;
    auto* grid = dynamic_cast<CGrid*>(dialog.GetDlgItem(1007));
    long kind = 0;
    for (long row = 1; grid && row < grid->GetRows(); ++row) {
        const GridValue data = grid->GetRowData(row);
        if (const long* group = std::get_if<long>(&data))
            kind = *group;
        else if (const auto* tag = std::get_if<std::string>(&data);
                 tag && grid->GetCell(gridCellChecked, row, 0) == GridValue(static_cast<long>(gridChecked)))
            ticked.emplace_back(static_cast<unsigned>(kind), *tag);
    }
    return ticked;
}

std::vector<std::pair<unsigned, std::string>> ProgramTest::offeredVersions(CDialog& dialog)
{
    std::vector<std::pair<unsigned, std::string>> offered;
    auto* grid = dynamic_cast<CGrid*>(dialog.GetDlgItem(1007));
    long kind = 0;
    for (long row = 1; grid && row < grid->GetRows(); ++row) {
        const GridValue data = grid->GetRowData(row);
        if (const long* group = std::get_if<long>(&data))
            kind = *group;
        else if (const auto* tag = std::get_if<std::string>(&data))
            offered.emplace_back(static_cast<unsigned>(kind), *tag);
    }
    return offered;
}

void ProgramTest::chooseVersions(CDialog& dialog, const std::map<unsigned, std::string>& wanted)
{
    auto* grid = dynamic_cast<CGrid*>(dialog.GetDlgItem(1007));
    ASSERT_NE(grid, nullptr);
    long kind = 0;
    for (long row = 1; row < grid->GetRows(); ++row) {
        const GridValue data = grid->GetRowData(row);
        if (const long* group = std::get_if<long>(&data)) {
            kind = *group;
            continue;
        }
        const auto* tag = std::get_if<std::string>(&data);
        const auto want = wanted.find(static_cast<unsigned>(kind));
        const bool checked = grid->GetCell(gridCellChecked, row, 0) == GridValue(static_cast<long>(gridChecked));
        if (!tag || want == wanted.end() || *tag != want->second || checked)
            continue;
        grid->Select(row, 0);
        QWidget* table = pelna::mfc::widgetOf(grid->m_hWnd);
        table->setFocus();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
        QCoreApplication::sendEvent(table, &press);
    }
    dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
}

std::vector<UINT> ProgramTest::contextMenuFor(IPelna* object)
{
    std::vector<UINT> ids;
    pelna::PopupMenuChooser previous = pelna::setPopupMenuChooser([&](HMENU menu, int, int, HWND) -> UINT {
        for (int i = 0; i < ::GetMenuItemCount(menu); ++i)
            ids.push_back(::GetMenuItemID(menu, i));
        return 0;
    });
    auto* bag = new veltro::CommandParameter({PRODUCT, 28672, 0});
    bag->setParameter("Target", new unsigned(object->getID()), nullptr);
    EXPECT_TRUE(veltro::processCommandWithParameter(28672, bag));
    pelna::setPopupMenuChooser(previous);
    return ids;
}

void ProgramTest::chooseInContextMenu(IPelna* object, UINT id)
{
    selectInTree(object);
    bool offered = false;
    pelna::PopupMenuChooser previous = pelna::setPopupMenuChooser([&](HMENU menu, int, int, HWND) -> UINT {
        for (int i = 0; i < ::GetMenuItemCount(menu); ++i)
            offered = offered || ::GetMenuItemID(menu, i) == id;
        return offered ? id : 0;
    });
    auto* bag = new veltro::CommandParameter({PRODUCT, 28672, 0});
    bag->setParameter("Target", new unsigned(object->getID()), nullptr);
    EXPECT_TRUE(veltro::processCommandWithParameter(28672, bag));
    pelna::setPopupMenuChooser(previous);
    EXPECT_TRUE(offered) << "the menu did not offer " << id;
    settle();
}

void ProgramTest::typeInto(CWnd* control, const std::string& text)
{
    ASSERT_NE(control, nullptr);
    QWidget* widget = pelna::mfc::widgetOf(control->GetSafeHwnd());
    ASSERT_NE(widget, nullptr);
    if (QWidget* proxy = widget->focusProxy())
        widget = proxy;
    widget->setFocus();
    QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    QCoreApplication::sendEvent(widget, &selectAll);
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &erase);
    const QString typed = QString::fromStdString(text);
    for (QChar character : typed) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(widget, &release);
    }
    QCoreApplication::processEvents();
}

void ProgramTest::clickOn(CWnd* control)
{
    ASSERT_NE(control, nullptr);
    QWidget* widget = pelna::mfc::widgetOf(control->GetSafeHwnd());
    ASSERT_NE(widget, nullptr);
    const QPoint point = widget->rect().center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons buttons =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
        QMouseEvent event(type, point, widget->mapToGlobal(point), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }
    QCoreApplication::processEvents();
}

std::vector<std::string> ProgramTest::loggedDuring(const std::function<void()>& act)
{
    std::vector<std::string> logged;
    auto* changes = brisco::fetchManager<veltro::ChangeManager>(PRODUCT, veltro::ChangeManager::MANAGER_ID);
    auto* log = new LogLines(&logged);
    changes->appendSubject(log);
    act();
    changes->removeSubject(log);
    return logged;
}

bool LogLines::update(veltro::CommandParameter* bag)
{
    if (bag && bag->getType().commandId == 32837) {
        if (auto* item = veltro::getFirstParameter<LogOutputItem>(bag, "LogOutputItem"))
            m_lines->push_back(item->title + " " + item->content);
    }
    return true;
}

}  // namespace apptest
