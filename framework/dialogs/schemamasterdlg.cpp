/*
 * Shows a resizable dialog that lists the versions of editable schemas which registered types use,
 * and lets the user edit the items of the chosen version in a grid. Choosing a schema fills the
 * version list, and choosing a version refills the detail fields and the grid. An edit is not
 * written to the master here: it is packed into a parameter bag and sent to the main window, then
 * followed by a section change notification. The dialog makes its own command stack active while
 * it is open, which is what its undo works on. OK saves the versions, while Cancel undoes the
 * stack step by step, and destroying the window puts the previous stack back.
 */
#include "framework/dialogs/schemamasterdlg.h"

#include <array>
#include <memory>

#include "core/masters/commonmastermanager.h"
#include "core/masters/imaster.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/schemamaster.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/masters/specdefmasteroperator.h"
#include "core/masters/structmasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"
#include "framework/dialogs/controlplace.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandstack.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/mainwindow.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/mfc/dialogtemplate.h"
#include "platform/mfc/gridcombolist.h"
#include "platform/win/message.h"
#include "platform/win/module.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using brisco::MasterData;
using brisco::SchemaMasterOperator;

namespace {

using frameworkids::MASTER_UPDATE;
constexpr unsigned MOVE_SPECIAL = 32841;
constexpr unsigned SECTION_CHANGED = 32843;
using frameworkids::SAVE_FAILED;
using frameworkids::NO_LIMIT;
// The code looked for among an item's special values. The item of a section that carries it is the
// holder shown with a checked box.
constexpr unsigned FILE_INFORMATION = 15;
// A bit mask for the role type, not a value to compare with: a role type of 6 (binary 110) passes
// the test, 3 (binary 011) does not.
constexpr unsigned ROLE_MANAGEMENT_FILE = 0x4;
// These column numbers are positions in the key table of getColumnKey. Reordering that table means
// changing them too, as well as the literal columns 1, 2 and 5 used further down.
constexpr long SPECIAL_COL = 3;
constexpr long DEFAULT_COL = 4;
constexpr long COLUMNS = 8;
constexpr int MARGIN = 10;

// Built during static initialization: the inner lambda is called on the spot, so the finished
// template, not a function, is stored under the dialog's id.
const pelna::DialogResources schemamasterDialogs(PELNA_THIS_MODULE(), {
    {SchemaMasterDlg::IDD, [] {
         pelna::DialogTemplate dialog;
         // WS_THICKFRAME makes the dialog resizable, which is why OnSize and OnGetMinMaxInfo have
         // work to do.
         dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_SETFONT | DS_MODALFRAME;
         dialog.cx = 422;
         dialog.cy = 308;
         dialog.caption = "DTDマスタ";
         dialog.fontName = "ＭＳ Ｐゴシック";
         dialog.pointSize = 9;
         const DWORD child = WS_CHILD | WS_VISIBLE;
         // The detail fields are read-only. They display the selected version, and nothing typed
         // there could reach the master.
         const DWORD shown = child | WS_BORDER | ES_AUTOHSCROLL | ES_READONLY;
         dialog.items = {
             {WC_STATIC, "管理ファイル選択", -1, child | SS_LEFT, 0, 7, 7, 120, 10},
             {WC_COMBOBOX, "", SchemaMasterDlg::IDC_SCHEMA, child | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, 7,
              18, 130, 100},
             {WC_STATIC, "登録済DTDバージョン", -1, child | SS_LEFT, 0, 7, 38, 120, 10},
             {WC_LISTBOX, "", SchemaMasterDlg::IDC_VERSIONS,
              child | WS_BORDER | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 0, 7, 49, 130, 62},
             {WC_BUTTON, "詳細", SchemaMasterDlg::IDC_DETAILS, child | BS_GROUPBOX, 0, 145, 7, 270, 104},
             {WC_STATIC, "XMLファイル名", 1135, child | SS_LEFT, 0, 152, 20, 58, 10},
             {WC_EDIT, "", SchemaMasterDlg::IDC_XML_NAME, shown, 0, 212, 18, 196, 12},
             {WC_STATIC, "DTDファイル名", 1130, child | SS_LEFT, 0, 152, 35, 58, 10},
             {WC_EDIT, "", SchemaMasterDlg::IDC_DTD_NAME, shown, 0, 212, 33, 196, 12},
             {WC_STATIC, "バージョンデータ", 1131, child | SS_LEFT, 0, 152, 50, 58, 10},
             {WC_EDIT, "", SchemaMasterDlg::IDC_VERSION, shown, 0, 212, 48, 196, 12},
             {WC_STATIC, "日付", 1132, child | SS_LEFT, 0, 152, 65, 58, 10},
             {WC_EDIT, "", SchemaMasterDlg::IDC_DATE, shown, 0, 212, 63, 196, 12},
             {WC_STATIC, "コメント", 1133, child | SS_LEFT, 0, 152, 80, 58, 10},
             {WC_EDIT, "", SchemaMasterDlg::IDC_COMMENT,
              child | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY, 0, 212, 78, 196, 28},
             {WC_GRID, "", SchemaMasterDlg::IDC_GRID, child | WS_BORDER | WS_TABSTOP, 0, 7, 117, 408, 164},
             {WC_BUTTON, "OK", IDOK, child | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 305, 287, 50, 14},
             {WC_BUTTON, "キャンセル", IDCANCEL, child | WS_TABSTOP, 0, 365, 287, 50, 14},
         };
         return dialog;
     }()},
});

CommandManager* commandManager()
{
    return brisco::fetchActiveManager<CommandManager>(CommandManager::MANAGER_ID);
}

int intOf(const MasterData& item, const char* field)
{
    return static_cast<int>(item.getParam(field).toUInt());
}

// The special field can hold several values, so the whole list is searched. Empty values are
// skipped before the numeric comparison, so an empty entry never counts as a code.
bool carries(const MasterData& item, unsigned code)
{
    std::list<brisco::MasterItem> values;
    item.getParam(SchemaMasterOperator::SCM_SPECIAL, values);
    for (const brisco::MasterItem& value : values) {
        if (!value.toString().empty() && value.toUInt() == code)
            return true;
    }
    return false;
}

// Both conditions must hold for an item to get a grid row. Grid rows and item indexes therefore
// differ as soon as one item is hidden, and a row must be resolved by name through itemOfRow.
bool isShownItem(const MasterData& item)
{
    return intOf(item, SchemaMasterOperator::SCM_ITEMTYPE) != 2 && intOf(item, SchemaMasterOperator::SCM_INPUTTYPE) != 0;
}

// The section of the version's first entry: its items' marks cannot be changed here.
unsigned getLockedSection(brisco::SchemaMaster* version)
{
    SchemaMasterOperator items(version, false);
    if (!items.initData())
        return 0;
    // Operator indexes start at 1, so this is the first entry and not the second.
    return items.indexOf(1).getParam(SchemaMasterOperator::SCM_SECTION).toUInt();
}

COLORREF lockedColour()
{
    return ::GetSysColor(COLOR_BTNFACE);
}

// Returns a raw bag that the caller has to hand on or delete. The values in it are allocated
// separately for each bag.
CommandParameter* masterBag(unsigned id, brisco::SchemaMaster* version)
{
    auto* bag = new CommandParameter({brisco::CoreMain::getActiveProductID(), id, 1});
    bag->setParameter("MasterID", new unsigned(version->getType().masterTypeID), nullptr);
    return bag;
}

CommandParameter* sectionBag(unsigned id, const MasterData& item, brisco::SchemaMaster* version)
{
    auto* bag = new CommandParameter({brisco::CoreMain::getActiveProductID(), id, 1});
    bag->setParameter("ScetionType", new int(intOf(item, SchemaMasterOperator::SCM_SECTION)), nullptr);
    // The cast to the base pointer matters if the parameter is stored untyped: a reader asking for
    // an IMaster must find exactly that pointer type.
    bag->setParameter("IMaster", static_cast<brisco::IMaster*>(version), nullptr);
    return bag;
}

}  // namespace

SchemaMasterDlg::SchemaMasterDlg(CWnd* parent)
    : CDialog(IDD, parent),
      m_schemas(brisco::fetchActiveManager<brisco::SchemaMasterManager>(brisco::SchemaMasterManager::MANAGER_ID))
{
    mapControlNotify(IDC_SCHEMA, CBN_SELCHANGE, [this] { OnSelchangeSchema(); });
    mapControlNotify(IDC_VERSIONS, LBN_SELCHANGE, [this] { OnSelchangeVersion(); });
    mapCommand(ID_EDIT_UNDO, [this] { OnEditUndo(); });
    mapUpdateCommandUI(ID_EDIT_UNDO, [this](CCmdUI* cmdUI) { OnUpdateEditUndo(cmdUI); });
}

SchemaMasterDlg::~SchemaMasterDlg()
{
    // The stack has to live until here because OnCancel still undoes from it after the base class
    // has ended the dialog, and OnDestroy still has to switch the manager away from it.
    delete m_ownStack;
}

// Maps a grid column to the master field it shows. A column outside 0 to 7 yields a static empty
// string, so the returned reference stays valid in that case too.
const std::string& SchemaMasterDlg::getColumnKey(long col)
{
    static const std::array<std::string, COLUMNS> keys{
        SchemaMasterOperator::SCM_PARENTNAME, SchemaMasterOperator::SCM_NAME,      SchemaMasterOperator::SCM_REQUIRED,
        SchemaMasterOperator::SCM_SPECIAL,    SchemaMasterOperator::SCM_DEFAULT,   SchemaMasterOperator::SCM_INPUTTYPE,
        SchemaMasterOperator::SCM_DATALENGTH, SchemaMasterOperator::SCM_EXAMPLE};
    static const std::string none;
    return col >= 0 && col < COLUMNS ? keys[static_cast<std::size_t>(col)] : none;
}

void SchemaMasterDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_SCHEMA, m_schemaCombo);
    DDX_Control(exchange, IDC_VERSIONS, m_versionList);
    DDX_Control(exchange, IDC_GRID, m_grid);
    DDX_Text(exchange, IDC_COMMENT, m_comment);
    DDX_Text(exchange, IDC_VERSION, m_version);
    DDX_Text(exchange, IDC_DATE, m_date);
    DDX_Text(exchange, IDC_DTD_NAME, m_dtdName);
    DDX_Text(exchange, IDC_XML_NAME, m_xmlName);
}

// Gathers the pairs of regulation and schema version that the registered types refer to. It walks
// from each specification entry with a nonzero id to its structure master, then to the target tags
// and the types listed under them. Pairs are appended without clearing or removing duplicates,
// which does not affect the lookup in isUsedVersion.
void SchemaMasterDlg::collectUsedVersions()
{
    const unsigned product = brisco::CoreMain::getActiveProductID();
    auto* masters = brisco::fetchManager<brisco::CommonMasterManager>(product, brisco::CommonMasterManager::MANAGER_ID);
    brisco::SpecDefMasterOperator specs(masters->getMaster({product, brisco::MT_SPECDEF}), false);
    if (!specs.initData())
        return;
    for (unsigned i = 1; i <= specs.getCount(); ++i) {
        const unsigned pelnaId = specs.indexOf(i).getParam(brisco::SpecDefMasterOperator::MFM_PELNAID).toUInt();
        if (pelnaId == 0)
            continue;
        // The structure master is owned for one pass of the loop only. The operator below works on
        // the raw pointer, so it is declared later and destroyed first.
        std::unique_ptr<brisco::IMaster> structure(specs.getStructMaster(pelnaId));
        if (!structure)
            continue;
        brisco::StructMasterOperator types(structure.get(), false);
        for (unsigned spec = 0; spec < types.getSpecCount(); ++spec) {
            const std::string tag = types.getSpecTag(spec);
            if (!types.isTarget(tag))
                continue;
            std::vector<MasterData> entries;
            types.getPelnaTypeList(tag, entries);
            for (const MasterData& entry : entries) {
                // Only types whose role includes the management file bit name a schema version
                // that matters here.
                if (!(entry.getParam(brisco::PelnaTypeMasterOperator::PRT_ROLETYPE).toUInt() & ROLE_MANAGEMENT_FILE))
                    continue;
                m_usedVersions.emplace_back(entry.getParam(brisco::PelnaTypeMasterOperator::PRT_REGULATION).toString(),
                                            entry.getParam(brisco::PelnaTypeMasterOperator::PRT_SCHEMAVERSION).toString());
            }
        }
    }
}

// Both parts must match the same pair. The same version number used under another XML name does
// not count.
bool SchemaMasterDlg::isUsedVersion(const std::string& xmlName, const std::string& version) const
{
    for (const auto& [regulation, schemaVersion] : m_usedVersions) {
        if (regulation == xmlName && schemaVersion == version)
            return true;
    }
    return false;
}

BOOL SchemaMasterDlg::OnInitDialog()
{
    // The base call runs the data exchange that binds the combo box, the list and the grid, so it
    // must precede every use of them below.
    CDialog::OnInitDialog();
    // Must run before the first OnSelchangeSchema, which drops every version not found in this
    // collection.
    collectUsedVersions();
    CommandManager* commands = commandManager();
    m_ownStack = new CommandStack(NO_LIMIT);
    // From here on the manager's undo works on the dialog's own stack, so it cannot reach commands
    // from before the dialog opened. The previous stack is kept for OnDestroy to restore.
    m_previousStack = commands->setActiveStack(m_ownStack);

    m_grid.SetFixedCols(0);
    m_grid.SetCols(COLUMNS);
    // Row 0 holds the headings, so item rows start at 1.
    m_grid.SetRows(1);
    static const unsigned headers[COLUMNS] = {61258, 61223, 61240, 61259, 61257, 61226, 61225, 61227};
    for (long col = 0; col < COLUMNS; ++col)
        m_grid.SetTextMatrix(0, col, loadFrameworkString(headers[col]));
    for (auto& [id, versions] : *m_schemas) {
        if (!versions || !versions->isSchemaEditable())
            continue;
        const int entry = m_schemaCombo.AddString(versions->getVerName().c_str());
        // The combo box entry carries a bare pointer to the manager's object. The dialog does not
        // own it and relies on it staying alive while the dialog is open.
        m_schemaCombo.SetItemData(entry, reinterpret_cast<DWORD_PTR>(versions));
    }
    m_grid.SetExtendLastCol(true);
    m_grid.SetAllowUserResizing(3);
    m_grid.SetEditable(2);
    GridEvents& events = m_grid.Events();
    events.afterEdit = [this](long row, long col) { OnAfterEditGrid(row, col); };
    events.beforeEdit = [this](long row, long col, bool& cancel) { OnBeforeEditGrid(row, col, cancel); };
    // The grid raises MouseDown before it moves its cursor and toggles a box: the click's
    // outcome is looked at once the button is released. A new press forgets a skip left by
    // a box toggled from the keyboard.
    events.mouseDown = [this](short, short, long, long) { m_skipNextClick = false; };
    events.click = [this] { OnMouseDownGrid(); };

    // Setting the selection from code sends no CBN_SELCHANGE, so the handlers are called directly
    // to fill the list and the grid.
    m_schemaCombo.SetCurSel(0);
    OnSelchangeSchema();
    OnSelchangeVersion();
    return TRUE;
}

// GetCurSel gives a negative value when nothing is selected, and that becomes null. Callers have
// to test for it, as the list is empty for a schema without used versions.
brisco::SchemaMaster* SchemaMasterDlg::selectedVersion() const
{
    const int entry = m_versionList.GetCurSel();
    if (entry < 0)
        return nullptr;
    return reinterpret_cast<brisco::SchemaMaster*>(m_versionList.GetItemData(entry));
}

void SchemaMasterDlg::OnSelchangeSchema()
{
    // With no editable schema the combo box is empty, and the handler leaves the list and the grid
    // untouched.
    const int entry = m_schemaCombo.GetCurSel();
    if (entry < 0)
        return;
    m_versionList.ResetContent();
    auto* versions = reinterpret_cast<brisco::SchemaVersions*>(m_schemaCombo.GetItemData(entry));
    brisco::SchemaMaster* current = versions->getCurVersion();
    int currentEntry = -1;
    for (brisco::SchemaMaster* version : *versions) {
        if (!isUsedVersion(version->getXMLName(), version->getVerNo()))
            continue;
        const int added = m_versionList.AddString(version->getVerNo().c_str());
        m_versionList.SetItemData(added, reinterpret_cast<DWORD_PTR>(version));
        // The index can be remembered while more entries are added because the list has no
        // LBS_SORT style: entries are appended, so earlier ones do not move.
        if (current && current->getVerNo() == version->getVerNo())
            currentEntry = added;
    }
    if (m_versionList.GetCount() == 0) {
        // Nothing of another schema stays in view to be edited.
        m_xmlName = m_dtdName = m_version = m_date = m_comment = "";
        UpdateData(FALSE);
        clearGrid();
        m_grid.SetRows(1);
        return;
    }
    // If the current version was filtered out as unused, the first entry is selected instead. The
    // selection set here sends no notification either, hence the direct call that follows.
    m_versionList.SetCurSel(currentEntry >= 0 ? currentEntry : 0);
    OnSelchangeVersion();
}

void SchemaMasterDlg::OnSelchangeVersion()
{
    brisco::SchemaMaster* version = selectedVersion();
    if (!version)
        return;
    m_xmlName = version->getXMLName().c_str();
    m_dtdName = version->getSchemaName().c_str();
    m_version = version->getVerNo().c_str();
    m_date = version->getDate().c_str();
    m_comment = version->getComment().c_str();
    // Copies the members to the controls. Calling it with TRUE would overwrite the new values with
    // the old texts of the controls.
    UpdateData(FALSE);

    SchemaMasterOperator items(version, false);
    items.initData();
    const MasterData example = items.getExampleElement();
    // The example entry supplies the choices for the columns of required state and input type.
    // They must be set before rows are filled, because shownText translates numbers with the lists
    // already stored in the grid.
    m_grid.SetColComboList(2, example.getParam(SchemaMasterOperator::SCM_REQUIRED).toString());
    m_grid.SetColComboList(5, example.getParam(SchemaMasterOperator::SCM_INPUTTYPE).toString());
    m_grid.SetColDataType(SPECIAL_COL, 11);
    // Read once for the whole fill, since finding the section sets up another operator on the
    // version.
    const unsigned locked = getLockedSection(version);
    clearGrid();
    long row = 1;
    for (MasterData item = items.getFirstElement(); !item.isNull(); item = items.getAfterElement(item)) {
        if (!isShownItem(item))
            continue;
        // The grid only grows inside the loop, so rows left from a longer version may remain until
        // the trim below.
        if (m_grid.GetRows() < row + 1)
            m_grid.SetRows(row + 1);
        fillRow(row, item, locked);
        ++row;
    }
    // Here row is one past the last filled row. With three shown items it has reached 4, which
    // leaves the heading and three item rows. With none it is 1, which leaves the heading alone.
    m_grid.SetRows(row);
    m_grid.AutoSize(0, 6);
}

// Writes one item into an existing row. The special column becomes a box value, "-1" for the
// holder and "0" otherwise, and the other columns go through shownText.
void SchemaMasterDlg::fillRow(long row, const MasterData& item, unsigned lockedSection)
{
    for (long col = 0; col < COLUMNS; ++col) {
        const std::string& key = getColumnKey(col);
        if (key != SchemaMasterOperator::SCM_SPECIAL) {
            m_grid.SetTextMatrix(row, col, shownText(col, item.getParam(key).toString()));
            continue;
        }
        m_grid.SetTextMatrix(row, col, carries(item, FILE_INFORMATION) ? "-1" : "0");
        // The background colour is the only record that a box is locked: isLocked reads it back
        // from the cell. Changing how these cells are coloured also changes what can be edited.
        if (item.getParam(SchemaMasterOperator::SCM_SECTION).toUInt() == lockedSection)
            m_grid.SetCell(gridCellBackColor, row, col, row, col, static_cast<long>(lockedColour()));
    }
}

void SchemaMasterDlg::clearGrid()
{
    m_grid.Clear(1, 0);
}

// The lists of the example entry map numbers to texts ("#1;必須入力"): a cell shows the text, the
// master keeps the number. A plain list keeps its texts.
std::string SchemaMasterDlg::shownText(long col, const std::string& value) const
{
    const pelna::mfc::GridComboList list(m_grid.GetColComboList(col));
    for (const auto& entry : list.entries()) {
        if (entry.value == value)
            return entry.text;
    }
    return value;
}

// The reverse of shownText: with the entry "#1;必須入力" the cell text "必須入力" gives back "1". A text
// that is not in the list, or a column without one, is passed on as typed.
std::string SchemaMasterDlg::valueOf(long col, const std::string& text) const
{
    const pelna::mfc::GridComboList list(m_grid.GetColComboList(col));
    const int index = list.indexOfText(text);
    return index >= 0 ? list.entries()[static_cast<std::size_t>(index)].value : text;
}

// Finds the item by the name in column 1, using a new operator on each call, so the result
// reflects the master as it is now. It is a null item when no version is selected or the data
// cannot be initialized.
MasterData SchemaMasterDlg::itemOfRow(long row) const
{
    brisco::SchemaMaster* version = selectedVersion();
    if (!version)
        return MasterData();
    SchemaMasterOperator items(version, false);
    if (!items.initData())
        return MasterData();
    return items.getElement(m_grid.GetTextMatrix(row, 1));
}

bool SchemaMasterDlg::isLocked(long row, long col) const
{
    const GridValue colour = m_grid.GetCell(gridCellBackColor, row, col);
    // The cell value is a variant. A cell whose colour is not held as a long gives null here and
    // counts as unlocked.
    const auto* value = std::get_if<long>(&colour);
    return value && static_cast<COLORREF>(*value) == lockedColour();
}

void SchemaMasterDlg::OnBeforeEditGrid(long row, long col, bool& cancel)
{
    // The category and the item's name are what a row is found by: they are not edited here.
    if (col < 2) {
        cancel = true;
        return;
    }
    if (col == SPECIAL_COL && isLocked(row, col))
        cancel = true;
}

// Runs after the grid has accepted an edit, and is also called by OnMouseDownGrid for a box it has
// checked itself. The change goes out first and the item is read again afterwards, so the
// notifications are built from the item as it stands after the change.
void SchemaMasterDlg::OnAfterEditGrid(long row, long col)
{
    brisco::SchemaMaster* version = selectedVersion();
    if (!version)
        return;
    if (getColumnKey(col) == SchemaMasterOperator::SCM_SPECIAL) {
        moveSpecialMark(row, col);
        // The click event that follows a toggled box would otherwise be taken for a new request to
        // check it. OnMouseDownGrid uses up this flag once.
        m_skipNextClick = true;
    } else {
        updateItem(row, col);
    }
    const MasterData item = itemOfRow(row);
    if (item.isNull())
        return;
    sendChangeNotification(item);
    // The main window gets a bag of its own, separate from the one given to the command in
    // sendChangeNotification.
    mainwindow::sendRequest(SECTION_CHANGED, sectionBag(SECTION_CHANGED, item, version));
}

// Runs the section change as an in-process command. The bag is deleted here only if no command was
// created, before the exception is thrown. Once a command exists, this method no longer touches
// the bag.
void SchemaMasterDlg::sendChangeNotification(const MasterData& item)
{
    CommandParameter* bag = sectionBag(SECTION_CHANGED, item, selectedVersion());
    std::unique_ptr<ICommand> change(
        createChangeCommand(brisco::CoreMain::getActiveProductID(), SECTION_CHANGED, 1, bag));
    if (!change) {
        delete bag;
        throw brisco::PelnaCoreException();
    }
    runInProcessCommand(change.get());
}

// Sends one cell's new value to the main window. The item is addressed by its index in the master,
// not by its grid row, and the value is turned back from display text to what the master stores.
void SchemaMasterDlg::updateItem(long row, long col)
{
    brisco::SchemaMaster* version = selectedVersion();
    const MasterData item = itemOfRow(row);
    if (!version || item.isNull())
        return;
    SchemaMasterOperator items(version, false);
    items.initData();
    CommandParameter* bag = masterBag(MASTER_UPDATE, version);
    bag->setParameter("MasterIndex", new int(static_cast<int>(items.getIndexByData(item))), nullptr);
    bag->setParameter("ElementName", new std::string(getColumnKey(col)), nullptr);
    bag->setParameter("ElementData", new std::string(valueOf(col, m_grid.GetTextMatrix(row, col))), nullptr);
    bag->setParameter("ScetionType", new int(intOf(item, SchemaMasterOperator::SCM_SECTION)), nullptr);
    bag->setParameter("SchemaVersion", new std::string(version->getVerNo()), nullptr);
    bag->setParameter("IMaster", static_cast<brisco::IMaster*>(version), nullptr);
    mainwindow::sendRequest(MASTER_UPDATE, bag);
}

// Handles a toggled box. Checking it asks the main window to move the mark from the present holder
// to this item. Clearing it sends no request, because the mark can be moved but not removed.
void SchemaMasterDlg::moveSpecialMark(long row, long col)
{
    brisco::SchemaMaster* version = selectedVersion();
    const MasterData item = itemOfRow(row);
    if (!version || item.isNull())
        return;
    SchemaMasterOperator items(version, false);
    items.initData();
    const int index = static_cast<int>(items.getIndexByData(item));
    if (m_grid.GetTextMatrix(row, col) != "0") {
        // This call also clears the holder's box in the grid, so the section does not show two
        // checked boxes. The result is -1 if no item of the section had the mark.
        const int holder = findSpecialHolder(row);
        // The controller reads the bag during the send; it stays the dialog's.
        std::unique_ptr<CommandParameter> bag(masterBag(MOVE_SPECIAL, version));
        bag->setParameter("MasterIndex_Add", new int(index), nullptr);
        bag->setParameter("MasterIndex_Del", new int(holder), nullptr);
        bag->setParameter("ElementName", new std::string(SchemaMasterOperator::SCM_SPECIAL), nullptr);
        // This entry is an unsigned taken from the version's parent, whereas sectionBag and
        // updateItem store the item's section as an int under the same key.
        bag->setParameter("ScetionType", new unsigned(version->getParent()->getShemaType()), nullptr);
        bag->setParameter("SchemaVersion", new std::string(version->getVerNo()), nullptr);
        bag->setParameter("IMaster", static_cast<brisco::IMaster*>(version), nullptr);
        if (HWND main = mainwindow::handle())
            ::SendMessage(main, WM_USER, MOVE_SPECIAL, reinterpret_cast<LPARAM>(bag.get()));
        return;
    }
    // The holder's box was cleared: a section keeps its mark.
    if (index == findSpecialHolder(row))
        m_grid.SetCell(gridCellChecked, row, SPECIAL_COL, row, SPECIAL_COL, static_cast<long>(gridChecked));
}

// Returns the master index of the first item in the row's section that carries the mark, or -1. It
// is not a pure query: the box of the item it finds is cleared in the grid as well.
int SchemaMasterDlg::findSpecialHolder(long row)
{
    brisco::SchemaMaster* version = selectedVersion();
    const MasterData item = itemOfRow(row);
    if (!version || item.isNull())
        return -1;
    SchemaMasterOperator items(version, false);
    if (!items.initData())
        return -1;
    std::vector<MasterData> section;
    items.getSection(item.getParam(SchemaMasterOperator::SCM_SECTION).toUInt(), section);
    for (const MasterData& each : section) {
        if (!carries(each, FILE_INFORMATION))
            continue;
        uncheckItemRow(each.getParam(SchemaMasterOperator::SCM_NAME).toString());
        return static_cast<int>(items.getIndexByData(each));
    }
    return -1;
}

// Looks for the row by item name because hidden items make a master index useless as a row number.
// If no row shows the name, nothing changes.
void SchemaMasterDlg::uncheckItemRow(const std::string& name)
{
    for (long row = 0; row < m_grid.GetRows(); ++row) {
        if (m_grid.GetTextMatrix(row, 1) == name) {
            m_grid.SetTextMatrix(row, SPECIAL_COL, "0");
            return;
        }
    }
}

// Wired to the grid's click event, so it sees the cursor and the box after the press has been
// handled. It gives the mark to an unchecked, unlocked box that the edit events have not already
// dealt with.
void SchemaMasterDlg::OnMouseDownGrid()
{
    if (m_grid.GetCol() != SPECIAL_COL || m_grid.GetRow() < 0)
        return;
    if (m_skipNextClick) {
        m_skipNextClick = false;
        return;
    }
    const long row = m_grid.GetRow();
    if (row < m_grid.GetFixedRows())
        return;
    // A locked box keeps what it shows; an unchecked one receives the section's mark.
    if (isLocked(row, SPECIAL_COL))
        return;
    if (m_grid.GetCell(gridCellChecked, row, SPECIAL_COL) != GridValue(static_cast<long>(gridChecked))) {
        m_grid.SetCell(gridCellChecked, row, SPECIAL_COL, row, SPECIAL_COL, static_cast<long>(gridChecked));
        OnAfterEditGrid(row, SPECIAL_COL);
        // OnAfterEditGrid has just set the flag, but this call came from the click itself and no
        // further click event is due. Left set, it would swallow the next real click.
        m_skipNextClick = false;
    }
}

BOOL SchemaMasterDlg::PreTranslateMessage(MSG* message)
{
    // Delete empties the default value only while no cell editor is open; inside an editor the key
    // must keep deleting characters. The window handle is tested first because messages can arrive
    // before the grid is bound.
    if (message->message == WM_KEYDOWN && message->wParam == VK_DELETE && m_grid.GetSafeHwnd() &&
        m_grid.GetCol() == DEFAULT_COL && m_grid.GetRow() > 0 && m_grid.GetEditWindow() == nullptr) {
        const long row = m_grid.GetRow();
        m_grid.SetTextMatrix(row, DEFAULT_COL, "");
        updateItem(row, DEFAULT_COL);
    }
    // The key press is still passed on after the cell has been cleared.
    return CDialog::PreTranslateMessage(message);
}

// Saves all versions of every editable schema, including those not listed as unused. A failed save
// does not stop the others: it leads to one message at the end, and the dialog closes either way.
void SchemaMasterDlg::OnOK()
{
    bool saved = true;
    for (auto& [id, versions] : *m_schemas) {
        if (!versions || !versions->isSchemaEditable())
            continue;
        for (brisco::SchemaMaster* version : *versions) {
            if (!version->save())
                saved = false;
        }
    }
    if (!saved)
        frameworkMessageBox(loadFrameworkString(SAVE_FAILED), MB_OK);
    CDialog::OnOK();
}

void SchemaMasterDlg::OnCancel()
{
    // For a modal dialog this only marks the end of the dialog loop. The window is destroyed
    // later, so the dialog's own stack is still the active one during the undo below.
    CDialog::OnCancel();
    try {
        CommandManager* commands = commandManager();
        // Each pass undoes one command through the manager, which works on whichever stack is
        // active. The size taken beforehand shows whether this stack really shrank, and without
        // that test the loop could run forever.
        while (m_ownStack && !m_ownStack->empty()) {
            const std::size_t before = m_ownStack->undoSide().size();
            commands->undo();
            // Another stack was made active meanwhile: nothing here can be undone.
            if (m_ownStack->undoSide().size() == before)
                break;
        }
    } catch (...) {
    }
}

void SchemaMasterDlg::OnEditUndo()
{
    if (!m_ownStack || m_ownStack->empty())
        return;
    commandManager()->undo();
    // The grid shows the items as the undo left them.
    OnSelchangeVersion();
}

// Undo is offered only while the dialog's own stack has something on it, the same condition
// OnEditUndo tests.
void SchemaMasterDlg::OnUpdateEditUndo(CCmdUI* cmdUI)
{
    cmdUI->Enable(m_ownStack && !m_ownStack->empty() ? TRUE : FALSE);
}

void SchemaMasterDlg::OnDestroy()
{
    CDialog::OnDestroy();
    if (m_previousStack) {
        // Gives the manager its earlier stack back before the destructor deletes the dialog's own.
        // Setting the pointer to null keeps a second call from restoring it again.
        commandManager()->setActiveStack(m_previousStack);
        m_previousStack = nullptr;
    }
}

void SchemaMasterDlg::OnGetMinMaxInfo(MINMAXINFO* info)
{
    // Limits in pixels for the whole window, which keep OnSize from computing a grid with no room
    // left above the buttons.
    info->ptMinTrackSize.x = 740;
    info->ptMinTrackSize.y = 465;
}

void SchemaMasterDlg::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    CWnd* ok = GetDlgItem(IDOK);
    CWnd* cancel = GetDlgItem(IDCANCEL);
    // WM_SIZE can arrive while the dialog is being created, before the controls exist or the grid
    // is bound.
    if (!m_grid.GetSafeHwnd() || !ok || !cancel)
        return;
    auto placeOf = [this](CWnd& control) { return placeInClient(*this, control); };
    const CRect button = placeOf(*ok);
    const int width = button.Width();
    const int height = button.Height();
    const CRect grid = placeOf(m_grid);
    // Keeps the grid's top left corner and stretches it to the margins. For a client area of 800
    // by 500 and buttons of 75 by 23, the grid ends at x 790 and y 457, Cancel starts at 715 and
    // OK at 630, both at y 467, so every gap is 10.
    m_grid.MoveWindow(grid.left, grid.top, cx - MARGIN - grid.left, cy - (2 * MARGIN + height) - grid.top, FALSE);
    cancel->MoveWindow(cx - MARGIN - width, cy - MARGIN - height, width, height, FALSE);
    ok->MoveWindow(cx - 2 * (width + MARGIN), cy - MARGIN - height, width, height, FALSE);
    CRect dirty(grid.left, 0, cx, cy);
    // The moves above were made without repainting, so the area they affect is erased and redrawn
    // in one go. It starts at the grid's left edge and covers the full height.
    RedrawWindow(&dirty, nullptr, RDW_INVALIDATE | RDW_ERASE);
}

}  // namespace veltro
