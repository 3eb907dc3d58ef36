/*
 * Fills the template dialog's controls from the masters in answer to the commands that update
 * receives. A folder selection empties the grid, sets the titles, lists the templates, restores
 * the applied check and then fills in the elements and the selected template's values. The record
 * type, XML file type, template name and current object are read from the subject, so they must be
 * set there before the observer runs. The grid pointer is picked up by setIniting, so DIALOG_INIT
 * has to come first. Row 0 of the grid holds the titles, and template values find their row
 * through the element name in column 0.
 */
#include "framework/dialogs/templatedlgobserver.h"

#include <cstdlib>
#include <list>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/masters/templatemaster.h"
#include "core/masters/templatemastermanager.h"
#include "core/masters/templatemasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"
#include "framework/dialogs/templateadddlg.h"
#include "framework/dialogs/templatedlg.h"
#include "framework/dialogs/templatedlgsubject.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mainwindow.h"
#include "platform/mfc/afxwin.h"
#include "platform/win/path.h"
#include "platform/win/message.h"
#include "platform/win/messagebox.h"
#include "platform/win/resource.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using namespace brisco;

namespace {

using frameworkids::MASTER_FILE_COPY;
using frameworkids::TEMPLATE_MASTER;
constexpr unsigned NO_NAME = 61251;
constexpr unsigned NO_SOURCE = 61252;
// An item that carries this code among its SCM_SPECIAL values is left out of the grid whatever its
// form or type.
constexpr unsigned SPECIAL_HIDDEN = 20;
constexpr unsigned SPECIAL_DELIVERY_NAME = 1;
// Elements with this input form get no row, whatever their data type.
constexpr int FORM_NO_INPUT = 2;
using frameworkids::VALUE_COL;
// Selects the entries that setApplyMasterMap reads from the apply master. It is data handed to the
// operator, not a caption, so it must not be translated.
constexpr const char* APPLIED = "テンプレート適用";

// Text that is empty or does not begin with a number counts as 0, and the callers then cast that 0
// to an enum value like any other.
int numberOf(const MasterData& item, const char* column)
{
    return std::atoi(item.getParam(column).toString().c_str());
}

TemplateMasterManager* templates()
{
    return fetchActiveManager<TemplateMasterManager>(TemplateMasterManager::MANAGER_ID);
}

IMaster* templateTypeMaster()
{
    return fetchActiveManager<CommonMasterManager>(CommonMasterManager::MANAGER_ID)
        ->getMaster({CoreMain::getActiveProductID(), MT_PELNATYPE});
}

// Compares the whole name, case included, and returns the first match among the templates of that
// file type, or null when none has the name.
TemplateMaster* templateNamed(unsigned xmlFileId, const std::string& name)
{
    std::list<TemplateMaster*> found;
    templates()->getTemplateByPelnaID(xmlFileId, found);
    for (TemplateMaster* each : found) {
        if (each->getName() == name)
            return each;
    }
    return nullptr;
}

}  // namespace

// Null when the target window is unset or of another class, which is why the callers test the
// result before they touch a control.
TemplateDlg* TemplateDlgObserver::dialog()
{
    return dynamic_cast<TemplateDlg*>(getTargetWindow());
}

TemplateDlgSubject* TemplateDlgObserver::subject()
{
    return dynamic_cast<TemplateDlgSubject*>(getSubject());
}

// A null bag and an unlisted command both give false. TEMPLATE_CHECKED and FOLDER_CHANGED, which
// the subject's filter accepts, have no case here and end in the default.
bool TemplateDlgObserver::update(CommandParameter* bag)
{
    if (!bag)
        return false;
    switch (bag->getType().commandId) {
    case templatedlg::DIALOG_INIT: return setIniting();
    case templatedlg::TREE_SELECTED: return selChangeTree(bag);
    case templatedlg::ADD_PRESSED: return createAddDlg();
    case templatedlg::OK_PRESSED: return onOk();
    case templatedlg::DATA_EDITED: return onUpdateData();
    case templatedlg::TEMPLATE_SELECTED: return onClickItem();
    case templatedlg::FILE_REMOVED: return removeFile();
    default: return false;
    }
}

// An item can hold several special codes, so the values are compared one by one as numbers. With
// the values "3" and "20", code 20 is found at the second one.
bool TemplateDlgObserver::isIncludeSpecial(MasterData& item, unsigned code)
{
    std::list<MasterItem> specials;
    item.getParam(SchemaMasterOperator::SCM_SPECIAL, specials);
    for (const MasterItem& value : specials) {
        if (std::atoi(value.toString().c_str()) == static_cast<int>(code))
            return true;
    }
    return false;
}

// Both conditions must hold: form 2 is refused for every data type, and DATATYPE_NONE is refused
// for every form.
bool TemplateDlgObserver::isShowElement(int inputForm, SchemaDefsType::DATATYPE type)
{
    return inputForm != FORM_NO_INPUT && type != SchemaDefsType::DATATYPE_NONE;
}

// The one test for whether an element gets a row. Row counting and row filling both go through it,
// so a new rule added here keeps the two in step.
bool TemplateDlgObserver::isShown(MasterData& item)
{
    const int form = numberOf(item, SchemaMasterOperator::SCM_INPUTFORM);
    if (isIncludeSpecial(item, SPECIAL_HIDDEN))
        return false;
    if (isIncludeSpecial(item, SPECIAL_DELIVERY_NAME) && form == FORM_NO_INPUT)
        return false;
    return isShowElement(form, static_cast<SchemaDefsType::DATATYPE>(numberOf(item, SchemaMasterOperator::SCM_DATATYPE)));
}

// Counts element rows without the title row.
long TemplateDlgObserver::calcRequiredRows(std::vector<MasterData>& items)
{
    long count = 0;
    for (MasterData& item : items) {
        if (isShown(item))
            ++count;
    }
    return count;
}

// The target's schema type comes from the type master and selects the schema versions over which
// the operator is built. Callers must take the result into a smart pointer or delete it.
SchemaMasterOperator* TemplateDlgObserver::getSchVozOperator(unsigned targetId)
{
    if (!targetId)
        return nullptr;
    auto* schemas = fetchActiveManager<SchemaMasterManager>(SchemaMasterManager::MANAGER_ID);
    fetchActiveManager<CommonMasterManager>(CommonMasterManager::MANAGER_ID);
    PelnaTypeMasterOperator types(templateTypeMaster(), false);
    if (!types.initData())
        return nullptr;
    SchemaVersions* versions = schemas->getSchema(types.getSchemaType(targetId));
    if (!versions)
        return nullptr;
    auto schema = std::make_unique<SchemaMasterOperator>(versions, false);
    // Ownership is given up only after initData has succeeded; on failure the unique_ptr still
    // deletes the operator and the caller gets null.
    return schema->initData() ? schema.release() : nullptr;
}

// Appends to the vector without clearing it, so callers pass an empty one. False means that the
// schema or the type master could not be read; a section without shown items still gives true.
bool TemplateDlgObserver::shownItems(unsigned targetId, std::vector<MasterData>& items)
{
    std::unique_ptr<SchemaMasterOperator> schema(getSchVozOperator(targetId));
    if (!schema)
        return false;
    PelnaTypeMasterOperator types(templateTypeMaster(), false);
    if (!types.initData())
        return false;
    std::vector<MasterData> section;
    schema->getSection(types.getSchemaSectionID(targetId), section);
    for (MasterData& item : section) {
        if (isShown(item))
            items.push_back(item);
    }
    return true;
}

bool TemplateDlgObserver::setIniting()
{
    TemplateDlg* shown = dialog();
    try {
        // Set before the null test so that without a dialog the pointer is null too, and
        // selChangeTree then refuses to run.
        m_grid = shown ? &shown->m_grid : nullptr;
        if (!shown)
            return false;
        const std::string folder = templates()->getTemplateFolderPath();
        if (subject())
            subject()->setTemplateFolderPath(folder);
        shown->m_folderEdit.SetWindowText(folder.c_str());
        // The applied names must be in the subject before the root is selected, because selecting
        // it can raise a selection change that leads to recheckItem, which reads them.
        setApplyMasterMap();
        if (HTREEITEM root = shown->m_folderTree.GetRootItem()) {
            shown->m_folderTree.SelectItem(root);
            shown->m_folderTree.EnsureVisible(root);
        }
        return true;
    } catch (...) {
        // Any failure empties the folder field, so it does not show a path whose setup did not
        // finish.
        if (shown)
            shown->m_folderEdit.SetWindowText("");
        return false;
    }
}

void TemplateDlgObserver::setApplyMasterMap()
{
    TemplateDlgSubject* model = subject();
    if (!model)
        return;
    auto* masters = fetchActiveManager<CommonMasterManager>(CommonMasterManager::MANAGER_ID);
    CommonMasterOperator settings(masters->getMaster({CoreMain::getActiveProductID(), MT_TEMPLATEAPPLY}), false);
    if (!settings.initData())
        return;
    std::vector<MasterData> applied;
    settings.getData(applied, APPLIED, "");
    // PRT_DISP holds the XML file type and PRT_DATA the name of the template applied to it.
    // setSelectedMap works as a toggle, so the same pair given twice would take the entry out
    // again.
    for (const MasterData& entry : applied)
        model->setSelectedMap(static_cast<unsigned>(numberOf(entry, CommonMasterOperator::PRT_DISP)),
                              entry.getParam(CommonMasterOperator::PRT_DATA).toString());
}

bool TemplateDlgObserver::selChangeTree(CommandParameter*)
{
    TemplateDlg* shown = dialog();
    if (!shown || !m_grid)
        return false;
    // Leaves just the title row. onClickItem takes a row count of 1 as the sign that the grid must
    // be sized for the new record type.
    m_grid->SetRows(1);
    std::unique_ptr<SchemaMasterOperator> schema(getSchVozOperator(subject()->getTargetID()));
    // Target 0, set by the filter for a folder without a template file type, ends here. The
    // selection counts as handled, with titles only and nothing to add or delete.
    if (!schema) {
        setTitle();
        shown->m_addButton.EnableWindow(FALSE);
        shown->m_deleteButton.EnableWindow(FALSE);
        return true;
    }
    if (!setTitle() || !setList())
        return false;
    // Has to run before onClickItem: it stores the applied template's name in the subject, and
    // onClickItem looks the values up under that name.
    recheckItem();
    try {
        onClickItem();
    } catch (const GridError&) {
        // The grid keeps what it could show.
    }
    shown->m_treeChanging = false;
    // Still only the title row means that no element could be shown, so the buttons that setList
    // enabled are switched off again.
    if (m_grid->GetRows() == 1) {
        shown->m_deleteButton.EnableWindow(FALSE);
        shown->m_addButton.EnableWindow(FALSE);
    }
    return true;
}

bool TemplateDlgObserver::setTitle()
{
    try {
        // The position in the array is the grid column, so the order of the IDs is the order of
        // the titles.
        const unsigned titles[] = {61223, 61224, 61225, 61226};
        for (long col = 0; col < 4; ++col)
            m_grid->SetTextMatrix(0, col, loadFrameworkString(titles[col]));
        m_grid->SetCell(gridCellFontBold, 0, 0, 0, 3, 1L);
        return true;
    } catch (...) {
        return false;
    }
}

bool TemplateDlgObserver::setGridRows()
{
    std::vector<MasterData> items;
    if (!shownItems(subject()->getTargetID(), items))
        return false;
    // One row more than there are elements, for the titles: 12 shown elements give 13 rows, with
    // the elements in rows 1 to 12.
    m_grid->SetRows(static_cast<long>(items.size()) + 1);
    return true;
}

// Colours the element name by how far the element is required. COLORREF is laid out as 0x00BBGGRR,
// so 0x0101FF is red for a must element, 0xFF0101 is blue for a conditional one and 0x010101 is
// almost black. Any other kind leaves the cell alone and returns false.
bool TemplateDlgObserver::setRequiredColor(SchemaDefsType::REQUIREDDATA kind, long row)
{
    COLORREF colour = 0;
    switch (kind) {
    case SchemaDefsType::REQUIRED_OPTIONAL: colour = 0x010101; break;
    case SchemaDefsType::REQUIRED_MUST: colour = 0x0101FF; break;
    case SchemaDefsType::REQUIRED_CONDITIONAL: colour = 0xFF0101; break;
    default: return false;
    }
    m_grid->SetCell(gridCellForeColor, row, 0, row, 0, static_cast<long>(colour));
    return true;
}

// Writes name, length and input type for each shown element; the value column is left to
// onClickItem. The grid must already have its rows from setGridRows, which takes its count from
// the same shownItems call.
bool TemplateDlgObserver::setGrid()
{
    std::vector<MasterData> items;
    if (!shownItems(subject()->getTargetID(), items))
        return false;
    // Without a current object there is no ID to store with the rows, so nothing is written.
    IPelna* current = subject()->getCurrentIPelna();
    if (!current)
        return false;
    long row = 1;
    for (MasterData& item : items) {
        setCellData(item.getParam(SchemaMasterOperator::SCM_NAME).toString(), row, 0);
        setCellData(item.getParam(SchemaMasterOperator::SCM_DATALENGTH).toString(), row, 2);
        setCellData(SchemaDefsType::getInputTypeString(static_cast<SchemaDefsType::INPUTTYPE>(
                        numberOf(item, SchemaMasterOperator::SCM_INPUTTYPE))),
                    row, 3);
        m_grid->SetRowData(row, static_cast<long>(current->getID()));
        // A kind that setRequiredColor does not know ends the filling after this element; the
        // column layout below is still applied.
        if (!setRequiredColor(static_cast<SchemaDefsType::REQUIREDDATA>(numberOf(item, SchemaMasterOperator::SCM_REQUIRED)),
                              row))
            break;
        ++row;
    }
    m_grid->SetBackColorFixed(0xE9FFFF);
    m_grid->SetFixedCols(0);
    // Column 0 is frozen instead of fixed, so the element names stay in view while the other
    // columns scroll sideways.
    m_grid->SetFrozenCols(1);
    m_grid->SetBackColorFrozen(0xE9FFFF);
    m_grid->AutoSize(0, 3, false, m_grid->GetRows());
    // The value column gets its width last so that the automatic sizing cannot replace it.
    m_grid->SetColWidth(VALUE_COL, 1200);
    return true;
}

bool TemplateDlgObserver::setList()
{
    TemplateDlg* shown = dialog();
    if (!shown)
        return false;
    shown->m_addButton.EnableWindow(TRUE);
    shown->m_deleteButton.EnableWindow(TRUE);
    std::list<TemplateMaster*> found;
    templates()->getTemplateByPelnaID(subject()->getXmlFileID(), found);
    // Delete has nothing to work on without templates, while Add stays enabled so that the first
    // one can be created.
    if (found.empty()) {
        shown->m_deleteButton.EnableWindow(FALSE);
        return true;
    }
    shown->m_templateList.DeleteAllItems();
    int position = 0;
    for (TemplateMaster* each : found)
        shown->m_templateList.InsertItem(position++, each->getName().c_str());
    return true;
}

// Brings the list back to the template recorded as applied for the current file type: check,
// selection, subject and dialog pointer are all set to it. A type without an applied template is a
// success and changes nothing.
bool TemplateDlgObserver::recheckItem()
{
    TemplateDlg* shown = dialog();
    TemplateDlgSubject* model = subject();
    // This is a copy of the map, so the iterator stays valid even if setting the check below leads
    // to a change of the subject's own map.
    const auto applied = model->getSelectedMap();
    const auto found = applied.find(model->getXmlFileID());
    if (!shown || found == applied.end())
        return true;
    const int item = shown->findListItem(found->second);
    shown->m_templateList.SetCheck(item, TRUE);
    model->setSelectedTemplateName(found->second);
    shown->m_templateList.SetItemState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    shown->m_template = templates()->getMasterByName(model->getXmlFileID(), found->second);
    return true;
}

// Starts at row 1 to keep the title.
void TemplateDlgObserver::clearValues()
{
    for (long row = 1; row < m_grid->GetRows(); ++row)
        setCellData("", row, VALUE_COL);
}

// Redraws the elements and then lays the selected template's values over them. Without a grid it
// throws GridError, which selChangeTree catches but update does not.
bool TemplateDlgObserver::onClickItem()
{
    if (!m_grid)
        throw GridError("the template grid is not there");
    if (m_grid->GetRows() == 1 && !setGridRows())
        return false;
    if (!setGrid())
        return false;
    // Clearing comes before the template is read, so an element for which it has no entry shows an
    // empty value and not that of the template selected before.
    clearValues();
    TemplateDlgSubject* model = subject();
    if (!model)
        return false;
    std::list<TemplateMaster*> found;
    if (!templates()->getTemplateByPelnaID(model->getXmlFileID(), found))
        return true;
    TemplateMaster* chosen = templateNamed(model->getXmlFileID(), model->getSelectedTemplateName());
    if (!chosen)
        return false;
    TemplateMasterOperator entries(chosen, true);
    if (!entries.initData())
        return false;
    // Operator entries are numbered from 1, so the loop includes getCount itself.
    for (unsigned i = 1; i <= entries.getCount(); ++i) {
        const MasterData entry = entries.indexOf(i);
        const long row = getMatchRow(entry.getParam(TemplateMasterOperator::TMP_NAME).toString(), 0);
        // Row 0 is the title row and -1 means no match; entries whose element is not shown are
        // passed over.
        if (row > 0)
            setCellData(entry.getParam(TemplateMasterOperator::TMP_DATA).toString(), row, VALUE_COL);
    }
    IPelna* current = model->getCurrentIPelna();
    if (!current)
        return false;
    for (long row = 0; row < m_grid->GetRows(); ++row)
        m_grid->SetRowData(row, static_cast<long>(current->getID()));
    return true;
}

// Asks for a name and a source template, has the main window copy the file, then copies the
// source's entries into the new template and makes it the applied one. Cancelling the dialog
// returns true with nothing created.
bool TemplateDlgObserver::createAddDlg()
{
    TemplateDlg* shown = dialog();
    if (!shown)
        return false;
    TemplateAddDlg adding(nullptr);
    for (int i = 0; i < shown->m_templateList.GetItemCount(); ++i)
        adding.m_templateNames.push_back(static_cast<const char*>(shown->m_templateList.GetItemText(i, 0)));
    // The same dialog object is shown again after a message. The name is tested first, so with
    // both answers empty only the name message appears.
    for (;;) {
        INT_PTR answer = IDCANCEL;
        {
            // The scope covers DoModal alone and ends with the block, before a message box can
            // open.
            pelna::ResourceModuleScope resources(frameworkModule());
            answer = adding.DoModal();
        }
        if (answer != IDOK)
            return true;
        if (adding.m_templateName.empty())
            AfxMessageBox(loadFrameworkString(NO_NAME).c_str(), MB_ICONINFORMATION);
        else if (adding.m_sourceName.empty())
            AfxMessageBox(loadFrameworkString(NO_SOURCE).c_str(), MB_ICONINFORMATION);
        else
            break;
    }
    TemplateDlgSubject* model = subject();
    const unsigned xmlFileId = model ? model->getXmlFileID() : 0;
    const std::string name = adding.m_templateName;
    // Null when no template of this file type has the chosen name; the copy then starts from
    // DEFAULT.DTP and no entries are imported.
    TemplateMaster* source = templateNamed(xmlFileId, adding.m_sourceName);
    const unsigned product = CoreMain::getActiveProductID();
    // For product 3, file type 412 and the name "Basic" the path is the template folder followed
    // by "/3_412_Basic.DTP".
    const std::string newPath = formatString("%s/%u_%u_%s%s", templates()->getTemplateFolderPath().c_str(), product,
                                             xmlFileId, name.c_str(), ".DTP");
    auto* bag = new CommandParameter({product, MASTER_FILE_COPY, 1});
    bag->setParameter("MasterID", new unsigned(TEMPLATE_MASTER), nullptr);
    bag->setParameter("NewPath", new std::string(newPath), nullptr);
    bag->setParameter("PelnaID", new unsigned(xmlFileId), nullptr);
    const std::string defaultTemplate =
        pelna::path::join(pelna::path::join(pelna::path::join(CoreMain::getApplicationPath(), "MASTER"), "CONF"),
                          "DEFAULT.DTP");
    bag->setParameter("OrgPath", new std::string(source ? source->getPath() : defaultTemplate), nullptr);
    ::SendMessage(mainwindow::handle(), WM_USER, MASTER_FILE_COPY, reinterpret_cast<LPARAM>(bag));

    // SendMessage returns only after the window procedure has handled the command, so this lookup
    // comes after the copy request and not alongside it.
    TemplateMaster* created = templates()->getMasterByName(xmlFileId, name);
    shown->m_template = created;
    if (!model)
        return false;
    // A name that differs from the recorded one replaces it; the same name would remove the entry.
    model->setSelectedMap(xmlFileId, name);
    clearValues();
    if (source) {
        TemplateMasterOperator from(source, true);
        TemplateMasterOperator into(created, true);
        if (!created || !from.initData() || !into.initData())
            return false;
        // Each entry is imported before it is shown. A null entry or a failed import stops the
        // loop, and the entries imported up to then remain.
        for (unsigned i = 1; i <= from.getCount(); ++i) {
            const MasterData entry = from.indexOf(i);
            if (entry.isNull() || !into.importTemplateData(entry))
                return false;
            const long row = getMatchRow(entry.getParam(TemplateMasterOperator::TMP_NAME).toString(), 0);
            if (row > 0)
                setCellData(entry.getParam(TemplateMasterOperator::TMP_DATA).toString(), row, VALUE_COL);
        }
    }
    // The new template is the applied one: no other stays checked.
    CListCtrl& list = shown->m_templateList;
    for (int i = 0; i < list.GetItemCount(); ++i) {
        list.SetCheck(i, FALSE);
        list.SetItemState(i, 0, LVIS_SELECTED | LVIS_FOCUSED);
    }
    const int item = list.InsertItem(list.GetItemCount(), name.c_str());
    list.SetCheck(item, TRUE);
    list.SetItemState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    return true;
}

// The search begins at the title row, so a text equal to a title gives 0. Callers that write
// values therefore accept only rows above 0.
long TemplateDlgObserver::getMatchRow(std::string text, long col)
{
    for (long row = 0; row < m_grid->GetRows(); ++row) {
        if (getCellData(row, col) == text)
            return row;
    }
    return -1;
}

// A row or column of -1, the result of a failed search, gives empty text, as does a cell value
// that is not a string.
std::string TemplateDlgObserver::getCellData(long row, long col)
{
    if (row == -1 || col == -1)
        return {};
    const GridValue text = m_grid->GetCell(gridCellText, row, col);
    const auto* found = std::get_if<std::string>(&text);
    return found ? *found : std::string();
}

void TemplateDlgObserver::setCellData(std::string text, long row, long col)
{
    m_grid->SetCell(gridCellText, row, col, row, col, text);
}

}  // namespace veltro
