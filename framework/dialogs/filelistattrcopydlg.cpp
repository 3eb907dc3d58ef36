/*
 * The dialog lists the schema elements of a source object with their values and turns the checked
 * rows into ElementDataInfo records for the caller. OnInitDialog fills the list through
 * setAttrList and starts with everything checked. The rows and the "copy all" box then keep each
 * other and the OK button in step, with m_filling silencing the notifications that the code's own
 * changes raise. OnOK reads the source record again and writes the result into the list handed to
 * the constructor.
 */
#include "framework/dialogs/filelistattrcopydlg.h"

#include <cstdlib>
#include <vector>

#include "core/masters/masterdata.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/frameworkmodule.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/dialogtemplate.h"
#include "platform/win/module.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

using brisco::MasterData;
using brisco::SchemaMasterOperator;

// An element whose SCM_SPECIAL holds this code is left out of the list and so cannot be copied.
constexpr unsigned SPECIAL_NOT_COPIED = 20;
using frameworkids::SPECIAL_IN_REPEAT_PARENT;
using frameworkids::NO_INPUT;

const pelna::DialogResources filelistattrcopyDialogs(PELNA_THIS_MODULE(), {
    {FileListAttrCopyDlg::IDD, [] {
         pelna::DialogTemplate dialog;
         dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME;
         dialog.cx = 230;
         dialog.cy = 210;
         dialog.caption = "属性データのコピー";
         dialog.fontName = "ＭＳ Ｐゴシック";
         dialog.pointSize = 9;
         const DWORD child = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
         dialog.items = {
             {WC_LISTVIEW, "", FileListAttrCopyDlg::IDC_ELEMENTS, child | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS, 0,
              7, 7, 216, 160},
             {WC_BUTTON, "全てのデータをコピーする", FileListAttrCopyDlg::IDC_COPY_ALL, child | BS_AUTOCHECKBOX, 0, 7,
              172, 120, 12},
             {WC_BUTTON, "OK", IDOK, child | BS_DEFPUSHBUTTON, 0, 119, 189, 50, 14},
             {WC_BUTTON, "キャンセル", IDCANCEL, child, 0, 173, 189, 50, 14},
         };
         return dialog;
     }()},
});

// Returns null for a null object, one without the XML data role, or a record without a schema
// master, so callers have one test for all three. The cast is to a reference and would throw, not
// give null, if the role were of another type.
brisco::PelnaXmlData* sourceRecordOf(brisco::IPelna* object)
{
    if (!object || !object->hasRole(brisco::ROLE_XMLDATA))
        return nullptr;
    auto& record = dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
    return record.getSchemaMaster() ? &record : nullptr;
}

}  // namespace

// Only the addresses of the list and the source are kept, so both must outlive the dialog.
FileListAttrCopyDlg::FileListAttrCopyDlg(std::list<ElementDataInfo>& copyData, brisco::IPelna* source, CWnd* parent)
    : CDialog(IDD, parent), m_source(source), m_copyData(&copyData)
{
    mapCommand(IDC_COPY_ALL, [this] { OnCopyAll(); });
    mapControlNotify(IDC_ELEMENTS, LVN_ITEMCHANGED, [this](NMHDR* header, LRESULT* result) {
        OnItemchangedList(header);
        *result = 0;
    });
}

void FileListAttrCopyDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_ELEMENTS, m_elements);
    DDX_Control(exchange, IDC_COPY_ALL, m_copyAll);
}

BOOL FileListAttrCopyDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_elements.SetExtendedStyle(m_elements.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_CHECKBOXES |
                                LVS_EX_FULLROWSELECT);
    // Adding rows raises LVN_ITEMCHANGED, which would otherwise run the check logic on a
    // half-filled list.
    m_filling = true;
    const bool filled = initListColumns() && setAttrList();
    m_filling = false;
    if (!filled)
        return FALSE;
    m_copyAll.SetCheck(BST_CHECKED);
    // SetCheck on a button sends no click, so the handler is called directly to check the rows and
    // enable OK.
    OnCopyAll();
    return TRUE;
}

bool FileListAttrCopyDlg::initListColumns()
{
    m_elements.DeleteAllItems();
    m_elements.InsertColumn(0, loadFrameworkString(61223).c_str(), LVCFMT_LEFT, 160);
    m_elements.InsertColumn(1, loadFrameworkString(61224).c_str(), LVCFMT_LEFT, 160);
    return true;
}

bool FileListAttrCopyDlg::hasSpecial(MasterData& entry, unsigned code)
{
    // The parameter can hold several values, and one match is enough. Each is read as a number, so
    // "20" matches code 20.
    std::list<brisco::MasterItem> values;
    entry.getParam(SchemaMasterOperator::SCM_SPECIAL, values);
    for (const brisco::MasterItem& value : values) {
        if (static_cast<unsigned>(std::atoi(value.toString().c_str())) == code)
            return true;
    }
    return false;
}

bool FileListAttrCopyDlg::isCopyTarget(unsigned dataType, unsigned inputForm)
{
    return dataType != 0 && inputForm != NO_INPUT;
}

bool FileListAttrCopyDlg::setAttrList()
{
    brisco::PelnaXmlData* record = sourceRecordOf(m_source);
    if (!record)
        return false;
    SchemaMasterOperator schema(record->getSchemaMaster(), false);
    if (!schema.initData())
        return false;
    std::vector<MasterData> entries;
    schema.getSection(record->getSectionType(), entries);
    // Counted apart from the schema entries, because skipped ones must leave no gap in the list's
    // row numbers.
    int row = 0;
    for (MasterData& entry : entries) {
        if (hasSpecial(entry, SPECIAL_NOT_COPIED))
            continue;
        const unsigned dataType = entry.getParam(SchemaMasterOperator::SCM_DATATYPE).toUInt();
        const unsigned inputForm = entry.getParam(SchemaMasterOperator::SCM_INPUTFORM).toUInt();
        if (!isCopyTarget(dataType, inputForm))
            continue;
        const std::string name = entry.getParam(SchemaMasterOperator::SCM_NAME).toString();
        // Column 0 is more than a label: OnOK reads the element name back from it to look up the
        // schema entry and the data.
        m_elements.InsertItem(row, name.c_str());
        m_elements.SetItemText(row, 1, record->getData(name).c_str());
        ++row;
    }
    return true;
}

std::string FileListAttrCopyDlg::getParentName(SchemaMasterOperator& schema, const std::string& element)
{
    // An empty result covers an empty name, a schema without elements, an unknown element and one
    // without a parent name.
    if (element.empty() || !schema.initData() || schema.getCount() == 0)
        return {};
    const MasterData entry = schema.getElement(element);
    return entry.isNull() ? std::string() : entry.getParam(SchemaMasterOperator::SCM_PARENTNAME).toString();
}

void FileListAttrCopyDlg::OnCopyAll()
{
    // Clearing the box unchecks every row and disables OK, as nothing is left to copy.
    const BOOL all = m_copyAll.GetCheck() == BST_CHECKED;
    m_filling = true;
    for (int row = 0; row < m_elements.GetItemCount(); ++row)
        m_elements.SetCheck(row, all);
    m_filling = false;
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(all);
}

void FileListAttrCopyDlg::OnItemchangedList(NMHDR* header)
{
    if (m_filling || !header)
        return;
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
    // Unchecking one row takes the mark off "copy all" without touching the other rows, since
    // SetCheck does not run OnCopyAll. Checking all rows by hand does not set it again.
    if (change->iItem >= 0 && !m_elements.GetCheck(change->iItem))
        m_copyAll.SetCheck(BST_UNCHECKED);
    bool any = false;
    for (int row = 0; row < m_elements.GetItemCount() && !any; ++row)
        any = m_elements.GetCheck(row) != FALSE;
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(any ? TRUE : FALSE);
}

void FileListAttrCopyDlg::OnOK()
{
    // Cleared first so that the caller's list holds only this dialog's result. If the record or
    // schema cannot be read, the method returns with the list empty and the dialog still open.
    m_copyData->clear();
    brisco::PelnaXmlData* record = sourceRecordOf(m_source);
    if (!record)
        return;
    SchemaMasterOperator schema(record->getSchemaMaster(), false);
    if (!schema.initData())
        return;
    for (int row = 0; row < m_elements.GetItemCount(); ++row) {
        if (!m_elements.GetCheck(row))
            continue;
        const std::string name = m_elements.GetItemText(row, 0).GetString();
        MasterData entry = schema.getElement(name);
        const bool inParent = !entry.isNull() && schema.isIncludeSpecial(entry, SPECIAL_IN_REPEAT_PARENT);
        std::list<std::string> values;
        // Such an element yields one record per value instead of the single text shown in the
        // list. If its values cannot be read it is skipped, and the other rows go on.
        if (inParent || record->isRepeatData(name)) {
            if (!record->getData(name, values))
                continue;
            const std::string parent = getParentName(schema, name);
            int index = 0;
            for (const std::string& value : values) {
                // Three values of an element with the repeat-parent code get the indexes 0, 1 and
                // 2; for an element that merely repeats, all three get -1.
                m_copyData->push_back({m_source->getID(), name, value, true, parent, inParent ? index : -1, -1});
                ++index;
            }
            continue;
        }
        // A single value is taken from the list text that setAttrList put there, with no parent
        // and both indexes at -1.
        m_copyData->push_back({m_source->getID(), name, m_elements.GetItemText(row, 1).GetString(), false, "", -1, -1});
    }
    CDialog::OnOK();
}

}  // namespace veltro
