#include "rules/rules_drawing_300/drw_repeatparentdlg.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "core/masters/commonmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/masters/schemamasteroperator.h"
#include "core/rules/checkermasters.h"
#include "core/rules/irepeatparentelement.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/coremain.h"
#include "framework/commands/guidelinelookup.h"
#include "framework/kernel/helpers.h"
#include "rules/designbase/designcommonfunction.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "platform/win/messagebox.h"
#include "rules/rules_drawing_300/drawinguitree.h"

namespace rules_drawing_300 {

using vanto::DesignCommonFunction;

namespace {

constexpr int FIRST_NUMBER = 100;
constexpr int LAST_NUMBER = 999;

}  // namespace

CDrw_RepeatParentDlg::CDrw_RepeatParentDlg(brisco::IPelna* record, std::string elementName, std::string composite,
                                           unsigned occurrenceIndex, CWnd* parent)
    : CRepeatParentDlg(record, std::move(elementName), std::move(composite), occurrenceIndex, parent)
{
}

bool CDrw_RepeatParentDlg::isAutoNumberElement(std::string name)
{
    return name == DesignCommonFunction::getXMLSpecialElement(m_object, SP_ADDED_WORK_NUMBER);
}

bool CDrw_RepeatParentDlg::isDoubleCheckElement(std::string name)
{
    return name == DesignCommonFunction::getXMLSpecialElement(m_object, SP_ADDED_WORK_NAME);
}

void CDrw_RepeatParentDlg::ReadXMLNode(XcsXmlNode node, int level)
{
    const std::string name = node.getValue();
    // An added work type without a number shows the first one.
    const XcsXmlNode first = node.getFirstChild();
    const bool emptyText = first.isNull() || (first.getNodeType() == XcsXmlNode::TEXT_NODE && first.getValue().empty() &&
                                              first.getNextSibling().isNull());
    if (emptyText && isAutoNumberElement(name)) {
        m_grid.AddItem(name);
        createItem(name, veltro::formatString("%d", FIRST_NUMBER), m_grid.GetRows() - 1, level, true);
        return;
    }
    CRepeatParentDlg::ReadXMLNode(node, level);
}

void CDrw_RepeatParentDlg::AutoRenumber(int startRow)
{
    const std::string numberName = DesignCommonFunction::getXMLSpecialElement(m_object, SP_ADDED_WORK_NUMBER);
    int next = FIRST_NUMBER;
    for (long row = startRow; row >= 1; --row) {
        if (getCellData(row, 0) != numberName)
            continue;
        const std::string value = getCellData(row, 1);
        if (value.empty())
            return;
        next = std::atoi(value.c_str()) + 1;
        break;
    }
    for (long row = std::max(startRow, 1); row < m_grid.GetRows(); ++row) {
        if (getCellData(row, 0) != numberName)
            continue;
        if (next > LAST_NUMBER) {
            m_grid.SetTextMatrix(row, 1, "");
        } else {
            m_grid.SetTextMatrix(row, 1, veltro::formatString("%d", next));
            ++next;
        }
    }
}

long CDrw_RepeatParentDlg::occurrenceCount()
{
    long count = 0;
    for (long row = 1; row < m_grid.GetRows(); ++row)
        count += isRepetitionRow(row) ? 1 : 0;
    return count;
}

void CDrw_RepeatParentDlg::addNode()
{
    ::MessageBox(GetSafeHwnd(),
                 "追加対象工種を設定する場合は、\"追加対象工種-名称\"、\"追加対象工種-概要\" の項目を必ず設定してください。",
                 "", MB_OK | MB_ICONINFORMATION);
    const long row = m_grid.GetRow();
    const long before = occurrenceCount();
    CRepeatParentDlg::addNode();
    EnableButtonState(getCurElement());
    if (occurrenceCount() > before)
        AutoRenumber(static_cast<int>(row - 1));
}

void CDrw_RepeatParentDlg::delNode()
{
    const long row = m_grid.GetRow();
    if (row < 1 || row >= m_grid.GetRows())
        return;
    if (::MessageBox(GetSafeHwnd(),
                     "追加工種を削除します。削除する追加工種を既に図面ファイルに設定している場合には、\n\n図面種類、図面ファイル名、追加図面種類-略語などがクリアされます。",
                     "", MB_YESNO | MB_ICONWARNING) == IDYES)
        AutoDelete(row);
    EnableButtonState(getCurElement());
    AutoRenumber(static_cast<int>(row - 1));
}

void CDrw_RepeatParentDlg::EnableButtonState(std::string element)
{
    const unsigned appearance =
        m_schema ? m_schema->getElement(element).getParam(brisco::SchemaMasterOperator::SCM_APPEARANCE).toUInt() : 0;
    const long row = m_grid.GetRow();
    if (row < 1 || row >= m_grid.GetRows() || (appearance != 2 && appearance != 3)) {
        m_addButton.EnableWindow(FALSE);
        m_deleteButton.EnableWindow(FALSE);
        return;
    }
    m_addButton.EnableWindow(TRUE);
    const long level = levelOf(row);
    long parent = 0;
    for (long r = row - 1; r >= 1 && !parent; --r) {
        if (levelOf(r) < level)
            parent = r;
    }
    long siblings = 0;
    for (long r = parent + 1; r < m_grid.GetRows() && levelOf(r) >= level; ++r) {
        if (levelOf(r) == level && getCellData(r, 0) == element)
            ++siblings;
    }
    m_deleteButton.EnableWindow(siblings != 1 ? TRUE : FALSE);
}

bool CDrw_RepeatParentDlg::ruleVisitor(long& errorRow)
{
    std::unique_ptr<brisco::IRepeatParentElement> rule(
        veltro::GuidelineLookup(brisco::CoreMain::getActiveProductID())
            .findOperator(m_object, &brisco::RulesFactory::createRepeatParentElement));
    if (!rule)
        return true;
    std::vector<std::string> names;
    try {
        brisco::IMaster* master = brisco::checker::activeCommonMaster(brisco::MT_CODE);
        brisco::CommonMasterOperator codes(master, false);
        if (!master || !codes.initData())
            return false;
        std::vector<brisco::MasterData> standard;
        codes.getData(standard, "1001", "");
        for (const brisco::MasterData& entry : standard)
            names.push_back(entry.getParam(brisco::CommonMasterOperator::PRT_DISP).toString());
    } catch (...) {
        return false;
    }
    const long count = m_grid.GetRows();
    for (long row = 1; row < count; ++row) {
        if (isValueRow(row))
            continue;
        std::vector<std::string> childNames;
        std::vector<std::string> values;
        for (long r = row + 1; r < count && isValueRow(r); ++r) {
            const std::string name = getCellData(r, 0);
            const std::string value = getCellData(r, 1);
            if (isDoubleCheckElement(name)) {
                if (std::find(names.begin(), names.end(), value) != names.end()) {
                    ::MessageBox(GetSafeHwnd(), "追加対象工種-名称が重複しています。", "", MB_OK);
                    errorRow = r;
                    return false;
                }
                names.push_back(value);
            }
            childNames.push_back(name);
            values.push_back(value);
        }
        if (childNames.empty())
            continue;
        std::string group = getCellData(row, 0);
        long offset = 0;
        if (!rule->checkEndDialog(m_object, group, row, count, childNames, values, offset)) {
            errorRow = offset + row + 1;
            return false;
        }
    }
    return true;
}

void CDrw_RepeatParentDlg::settingOKList()
{
    CRepeatParentDlg::settingOKList();
    // A single untouched added work type is written without the number it shows.
    if (m_rows.size() == 4 && m_rows[1].value.empty() && m_rows[3].value.empty())
        m_rows[2].value.clear();
}

}  // namespace rules_drawing_300
