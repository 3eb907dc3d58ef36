#include "rules/rules_drawing_300/dlg_addzumentype.h"

#include <list>
#include <memory>
#include <vector>

#include "core/masters/commonmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/masters/schemadefstype.h"
#include "core/masters/schemamasteroperator.h"
#include "core/rules/checkermasters.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/helpers.h"
#include "rules/designbase/designcommonfunction.h"
#include "interfaces/verikit/charcheck.h"
#include "interfaces/verikit/formcheck.h"
#include "platform/win/messagebox.h"
#include "rules/rules_drawing_300/drawinguitree.h"
#include "rules/rules_drawing_300/libraryids.h"

namespace rules_drawing_300 {

using vanto::DesignCommonFunction;

namespace {

constexpr int COMBO_NAME = 1003;
using drawing300ids::STATIC_LIMIT;
constexpr int EDIT_ABBREVIATION = 1009;
using drawing300ids::EDIT_SUMMARY;
constexpr unsigned ABBREVIATION_LENGTH = 2;

using brisco::CommonMasterOperator;

std::string textOf(CWnd& control)
{
    CString text;
    control.GetWindowText(text);
    return static_cast<const char*>(text);
}

std::string columnOf(const brisco::MasterData& entry, const char* name)
{
    return entry.getParam(name).toString();
}

brisco::IMaster* addedTypesMaster()
{
    return brisco::checker::activeCommonMaster(MT_ADDED_DRAWING_TYPES);
}

}  // namespace

CDlg_AddZumenType::CDlg_AddZumenType(CWnd* parent) : CDialog(IDD, parent)
{
    mapControlNotify(COMBO_NAME, CBN_SELCHANGE, [this] { OnSelchangeName(); });
    mapControlNotify(COMBO_NAME, CBN_EDITUPDATE, [this] { OnEditupdateName(); });
}

CDlg_AddZumenType::~CDlg_AddZumenType() = default;

void CDlg_AddZumenType::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, COMBO_NAME, m_names);
    DDX_Control(exchange, EDIT_ABBREVIATION, m_abbreviationEdit);
    DDX_Control(exchange, EDIT_SUMMARY, m_summaryEdit);
}

BOOL CDlg_AddZumenType::OnInitDialog()
{
    CDialog::OnInitDialog();
    try {
        brisco::IMaster* master = addedTypesMaster();
        CommonMasterOperator added(master, false);
        if (master && added.initData()) {
            std::vector<brisco::MasterData> entries;
            added.getData(entries, m_workType, "");
            for (const brisco::MasterData& entry : entries)
                m_names.AddString(columnOf(entry, CommonMasterOperator::PRT_CONDITION).c_str());
            m_names.SetCurSel(m_names.FindStringExact(-1, m_name.c_str()));
            OnSelchangeName();
            const std::string kind =
                brisco::SchemaDefsType::getInputTypeString(brisco::SchemaDefsType::INPUT_HALF_ALNUM_UPPER);
            SetDlgItemText(STATIC_LIMIT, veltro::formatString("【略語入力制限】%s: %d 文字", kind.c_str(),
                                                              static_cast<int>(ABBREVIATION_LENGTH)).c_str());
        }
    } catch (...) {
    }
    return TRUE;
}

void CDlg_AddZumenType::OnSelchangeName()
{
    const int selected = m_names.GetCurSel();
    if (selected < 0)
        return;
    CString chosen;
    m_names.GetLBText(selected, chosen);
    std::string abbreviation = m_abbreviation;
    std::string summary = m_summary;
    try {
        CommonMasterOperator added(addedTypesMaster(), false);
        std::vector<brisco::MasterData> entries;
        if (added.initData() && added.getData(entries, m_workType, static_cast<const char*>(chosen)) > 0) {
            abbreviation = columnOf(entries.front(), CommonMasterOperator::PRT_DATA);
            summary = columnOf(entries.front(), CommonMasterOperator::PRT_DISP);
        }
    } catch (...) {
    }
    m_abbreviationEdit.SetWindowText(abbreviation.c_str());
    m_summaryEdit.SetWindowText(summary.c_str());
}

void CDlg_AddZumenType::OnEditupdateName()
{
    if (!textOf(m_abbreviationEdit).empty())
        m_abbreviationEdit.SetWindowText("");
    if (!textOf(m_summaryEdit).empty())
        m_summaryEdit.SetWindowText("");
}

void CDlg_AddZumenType::refuse(const std::string& text, int focusId)
{
    showMessage(text, MB_OK | MB_ICONERROR);
    if (CWnd* control = GetDlgItem(focusId))
        control->SetFocus();
}

bool CDlg_AddZumenType::isStandardType(const std::string& name, const std::string& abbreviation)
{
    brisco::PelnaXmlData* record = brisco::checker::xmlDataOf(m_record);
    auto schema = record ? brisco::checker::openSchema(record->getSchemaMaster()) : nullptr;
    brisco::IMaster* codes = brisco::checker::activeCommonMaster(brisco::MT_CODE);
    if (!schema || !codes)
        return false;
    CommonMasterOperator standard(codes, false);
    if (!standard.initData())
        return false;
    brisco::MasterData item = schema->getElement(DesignCommonFunction::getXMLSpecialElement(m_record, SP_DRAWING_TYPE));
    if (item.isNull())
        return false;
    std::list<brisco::MasterItem> specials;
    item.getParam(brisco::SchemaMasterOperator::SCM_SPECIAL, specials);
    for (const brisco::MasterItem& special : specials) {
        std::vector<brisco::MasterData> entries;
        // Master 7 lists a drawing type under the drawing-type code, its work types as conditions.
        standard.getData(entries, special.toString(), m_workType);
        for (const brisco::MasterData& entry : entries) {
            if (columnOf(entry, CommonMasterOperator::PRT_DISP) == name) {
                refuse("追加図面種類の名称が重複しています。", COMBO_NAME);
                return true;
            }
            if (columnOf(entry, CommonMasterOperator::PRT_DATA) == abbreviation) {
                refuse("追加図面種類の略語が重複しています。", EDIT_ABBREVIATION);
                return true;
            }
        }
    }
    return false;
}

bool CDlg_AddZumenType::registerEntry(const std::string& name, const std::string& abbreviation,
                                      const std::string& summary)
{
    CommonMasterOperator added(addedTypesMaster(), true);
    if (!added.initData())
        return false;
    std::vector<brisco::MasterData> entries;
    added.getData(entries, m_workType, "");
    for (const brisco::MasterData& entry : entries) {
        if (columnOf(entry, CommonMasterOperator::PRT_DATA) == abbreviation &&
            columnOf(entry, CommonMasterOperator::PRT_CONDITION) != name) {
            refuse("追加図面種類の略語が重複しています。", EDIT_ABBREVIATION);
            return false;
        }
    }
    for (brisco::MasterData& entry : entries) {
        if (columnOf(entry, CommonMasterOperator::PRT_CONDITION) != name)
            continue;
        const bool newAbbreviation = columnOf(entry, CommonMasterOperator::PRT_DATA) != abbreviation;
        const bool newSummary = columnOf(entry, CommonMasterOperator::PRT_DISP) != summary;
        if (!newAbbreviation && !newSummary)
            return true;
        if (showMessage("追加図面種類の名称の略語、概要を更新します。よろしいですか？", MB_OKCANCEL | MB_ICONQUESTION) != IDOK) {
            if (newAbbreviation)
                m_abbreviationEdit.SetFocus();
            else
                m_summaryEdit.SetFocus();
            return false;
        }
        if (newAbbreviation)
            entry.setParam(CommonMasterOperator::PRT_DATA, brisco::MasterItem(abbreviation));
        if (newSummary)
            entry.setParam(CommonMasterOperator::PRT_DISP, brisco::MasterItem(summary));
        return true;
    }
    if (showMessage("追加図面種類の名称を登録します。よろしいですか？", MB_OKCANCEL | MB_ICONQUESTION) != IDOK) {
        m_names.SetFocus();
        return false;
    }
    brisco::MasterData entry = added.appendData();
    entry.setParam(CommonMasterOperator::PRT_TARGET, brisco::MasterItem(m_workType));
    entry.setParam(CommonMasterOperator::PRT_DATA, brisco::MasterItem(abbreviation));
    entry.setParam(CommonMasterOperator::PRT_DISP, brisco::MasterItem(summary));
    entry.setParam(CommonMasterOperator::PRT_CONDITION, brisco::MasterItem(name));
    return true;
}

bool CDlg_AddZumenType::check()
{
    const std::string name = textOf(m_names);
    const std::string abbreviation = textOf(m_abbreviationEdit);
    const std::string summary = textOf(m_summaryEdit);
    if (name.empty()) {
        refuse("追加図面種類の名称を入力してください。", COMBO_NAME);
        return false;
    }
    if (abbreviation.empty()) {
        refuse("追加図面種類の略語を入力してください。", EDIT_ABBREVIATION);
        return false;
    }
    std::string message;
    if (!CheckDataExpChar(abbreviation, brisco::SchemaDefsType::INPUT_HALF_ALNUM_UPPER, message) ||
        !CheckDataLenChar(abbreviation, ABBREVIATION_LENGTH, message) || !CheckInputFormChar(abbreviation, "$$", message)) {
        refuse(message, EDIT_ABBREVIATION);
        return false;
    }
    if (summary.empty()) {
        refuse("追加図面種類の概要を入力してください。", EDIT_SUMMARY);
        return false;
    }
    if (isStandardType(name, abbreviation) || !registerEntry(name, abbreviation, summary))
        return false;
    m_name = name;
    m_abbreviation = abbreviation;
    m_summary = summary;
    return true;
}

void CDlg_AddZumenType::appendUpdates()
{
    if (!m_macro || !m_record)
        return;
    const std::pair<unsigned, const std::string*> updates[] = {
        {SP_ADDED_TYPE_NAME, &m_name},
        {SP_ADDED_TYPE_ABBREVIATION, &m_abbreviation},
        {SP_ADDED_TYPE_SUMMARY, &m_summary},
        {SP_DRAWING_TYPE, &m_abbreviation},
    };
    for (const auto& [special, value] : updates) {
        if (DesignCommonFunction::getXMLSpecialData(m_record, special) == *value)
            continue;
        veltro::CommandParameter* bag = newBag(CMD_XML_UPDATE, m_record);
        putText(bag, "ElementName", DesignCommonFunction::getXMLSpecialElement(m_record, special));
        putText(bag, "ElementData", *value);
        putText(bag, "RepeatParent", "");
        appendToMacro(m_macro, CMD_XML_UPDATE, bag);
    }
}

void CDlg_AddZumenType::OnOK()
{
    try {
        if (!check())
            return;
        appendUpdates();
    } catch (...) {
        OnCancel();
        return;
    }
    EndDialog(IDOK);
}

}  // namespace rules_drawing_300
