/*
 * Shows the values of a registration file in a list and, once the user agrees, hands them back as
 * pairs of special code and text. The caller names the file with setRegistrationFile and then
 * calls DoModal, which checks the file before a window opens. OnInitDialog walks the
 * column-to-special pairs of the public-records master, and addRow reads, translates and formats
 * each value. OnOK takes the values back from the list control, not from the file, and adds the
 * delivery-note value chosen from the engineer columns. The version key selects the mapping
 * throughout, and the CSV record line is cached between reads.
 */
#include "addins/tecrisread/tecrisdlg.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

#include "addins/tecrisread/tecrisfixeddata.h"
#include "addins/tecrisread/tecrisids.h"
#include "addins/tecrisread/tecriskeywordmaster.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/publicrecordsinfooperator.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "platform/mfc/afxwin.h"
#include "platform/win/messagebox.h"
#include "platform/win/path.h"

namespace Tecris {

namespace {

brisco::CommonMasterManager* commonMasters(unsigned productId)
{
    return brisco::fetchManager<brisco::CommonMasterManager>(productId, brisco::CommonMasterManager::MANAGER_ID);
}

brisco::SchemaMasterManager* schemaMasters(unsigned productId)
{
    return brisco::fetchManager<brisco::SchemaMasterManager>(productId, brisco::SchemaMasterManager::MANAGER_ID);
}

const char* const CAPTION = "TECRIS読込";

}  // namespace

// The order matters: load builds its path from the product ID, and the keyword master's name is
// known only after load has run.
CTecrisDlg::CTecrisDlg(CWnd* parent, unsigned productId)
    : CDialog(IDD_TECRIS, parent), m_productId(productId), m_fixed(std::make_unique<CTecrisFixedData>())
{
    m_fixed->setProductID(productId);
    m_fixed->load();
    // The master file is named below the master folder (a leading backslash), and stays inside it.
    std::string below = m_fixed->getKeywordMasterFile();
    // Leading separators go so that the name counts as relative: "\master\words" becomes
    // "master\words". With nothing but separators, find_first_not_of returns npos and the whole
    // text is erased.
    below.erase(0, below.find_first_not_of("\\/"));
    const std::string master = brisco::CoreMain::getMasterPath(productId);
    m_keywords = std::make_unique<CTecrisKeyWordMaster>(pelna::path::inside(master, below));
}

// Defined here because the header only forward-declares the two classes held by unique_ptr, and
// deleting them needs their full types.
CTecrisDlg::~CTecrisDlg() = default;

void CTecrisDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    // Binds m_list to the control. MFC runs this exchange from CDialog::OnInitDialog, so m_list is
    // unusable before that call.
    DDX_Control(exchange, IDC_TECRIS_LIST, m_list);
}

void CTecrisDlg::setRegistrationFile(const std::string& path, int versionKey)
{
    m_path = path;
    m_versionKey = versionKey;
    // readCsvField reads the file only while m_line is empty, so without this reset a second file
    // would show the first one's values.
    m_line.Empty();
    m_engineerData = false;
}

INT_PTR CTecrisDlg::DoModal(ImportList& result)
{
    // Only the address is kept, and OnOK writes through it, so the list must outlive this call. It
    // stays untouched when the dialog is cancelled or the file is refused.
    m_result = &result;
    const std::string problem = fileProblem();
    if (!problem.empty()) {
        // The dialog has no window of its own yet, so the message is owned by the main window, if
        // there is one.
        CWnd* main = AfxGetMainWnd();
        ::MessageBox(main ? main->GetSafeHwnd() : nullptr, (m_path + "\n" + problem).c_str(), CAPTION,
                     MB_OK | MB_ICONEXCLAMATION);
        return IDCANCEL;
    }
    return CDialog::DoModal();
}

std::string CTecrisDlg::versionName()
{
    return m_fixed->getVersionName(m_versionKey);
}

// Works out the highest column or line the import will read and lets csvProblem or gyoProblem test
// the file against it. The column rules here mirror those of readCsvField and must change together
// with them.
std::string CTecrisDlg::fileProblem()
{
    const RegistrationLayout layout = layoutOf(m_path);
    if (layout == RegistrationLayout::None)
        return "ファイルの種類が不明です（.CSVまたは.GYOのファイルを選んでください）。";
    RegistrationText text = readRegistrationFile(m_path);
    if (!text.read)
        return text.error;

    brisco::PublicRecordsInfoOperator records(commonMasters(m_productId)->getMaster({m_productId, brisco::MT_PUBLICRECORDS}),
                                              false);
    if (!records.initData())
        return {};
    const unsigned summary = records.getColumNumber(versionName(), m_fixed->getSummarySpecial());
    std::list<std::pair<unsigned, unsigned>> pairs;
    records.getListData(versionName(), pairs);
    const unsigned deliveryNote = static_cast<unsigned>(std::atoi(m_fixed->getDeliveryNoteSpecial().c_str()));

    if (layout == RegistrationLayout::Gyo) {
        int highest = 0;
        // The delivery-note entry is left out because its value comes from the engineer columns in
        // OnOK, not from the column paired with it here.
        for (const auto& [column, special] : pairs) {
            if (special != deliveryNote)
                highest = std::max(highest, gyoLineOf(column, summary));
        }
        return gyoProblem(text.lines, highest);
    }
    // The last line of the file is taken as the record, as in readCsvField; an empty file is
    // tested as an empty line.
    const std::string line = text.lines.empty() ? std::string() : text.lines.back();
    const bool engineer = commaCount(line) > static_cast<unsigned>(m_fixed->getEngineerDataPosition());
    unsigned highest = 0;
    for (const auto& [column, special] : pairs) {
        if (special == deliveryNote)
            continue;
        // The summary spans three fields, so a summary in column 12 needs fields up to 14. A
        // record without engineer data is three fields shorter after column 30, so column 34 is
        // found at 31.
        unsigned last = column == summary ? column + 2 : column;
        if (!engineer && last > 30)
            last -= 3;
        highest = std::max(highest, last);
    }
    if (engineer) {
        for (const auto& [date, data] : m_fixed->getEngineerColumns(m_versionKey)) {
            // Negative numbers are raised to 0 before the cast; -1 would otherwise turn into a
            // huge unsigned column that no record could satisfy. Empty text gives 0 as well and
            // demands nothing.
            highest = std::max(highest, static_cast<unsigned>(std::max(0, std::atoi(date.c_str()))));
            highest = std::max(highest, static_cast<unsigned>(std::max(0, std::atoi(data.c_str()))));
        }
    }
    return csvProblem(line, highest);
}

BOOL CTecrisDlg::OnInitDialog()
{
    // The base call comes first because it attaches m_list to its control; the column calls below
    // need that.
    CDialog::OnInitDialog();
    BeginWaitCursor();
    m_list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    m_list.InsertColumn(0, "管理項目名", LVCFMT_LEFT, 180);
    m_list.InsertColumn(1, "データ", LVCFMT_LEFT, 250);

    brisco::PelnaTypeMasterOperator types(commonMasters(m_productId)->getMaster({m_productId, brisco::MT_PELNATYPE}),
                                          false);
    if (types.initData()) {
        const unsigned schemaType = types.getSchemaType(getIndexTypeID());
        // Without a schema there are no element names to show, so the dialog stays open with an
        // empty list. The wait cursor is ended on this path too.
        if (!schemaMasters(m_productId)->getSchema(schemaType)) {
            EndWaitCursor();
            MessageBox("現在の使用DTDバージョンが取得できませんでした。", CAPTION, MB_OK);
            return TRUE;
        }
        brisco::PublicRecordsInfoOperator records(
            commonMasters(m_productId)->getMaster({m_productId, brisco::MT_PUBLICRECORDS}), false);
        if (records.initData()) {
            std::list<std::pair<unsigned, unsigned>> pairs;
            records.getListData(versionName(), pairs);
            const int deliveryNote = std::atoi(m_fixed->getDeliveryNoteSpecial().c_str());
            int row = 0;
            for (const auto& [column, special] : pairs) {
                if (static_cast<int>(special) == deliveryNote)
                    continue;
                // False means a master could not be read, which would fail for the following rows
                // too. An element merely missing from the schema returns true and the loop goes
                // on.
                if (!addRow(static_cast<int>(special), static_cast<int>(column), row))
                    break;
            }
        }
    }
    EndWaitCursor();
    return TRUE;
}

// `row` is the next free list index and advances only when a row is really inserted, so skipped
// elements leave no gaps.
bool CTecrisDlg::addRow(int special, int column, int& row)
{
    if (special == std::atoi(m_fixed->getDeliveryNoteSpecial().c_str()))
        return true;
    brisco::PelnaTypeMasterOperator types(commonMasters(m_productId)->getMaster({m_productId, brisco::MT_PELNATYPE}),
                                          false);
    if (!types.initData())
        return false;
    brisco::SchemaMasterOperator schema(schemaMasters(m_productId)->getSchema(types.getSchemaType(getIndexTypeID())),
                                        false);
    if (!schema.initData())
        return false;
    brisco::MasterData item = schema.getSpecialElement(static_cast<unsigned>(special));
    if (item.isNull())
        return true;
    const int inserted = m_list.InsertItem(row, item.getParam(brisco::SchemaMasterOperator::SCM_NAME).toString().c_str());
    ++row;
    std::string value = getColumnData(static_cast<unsigned>(column)).GetString();
    const int specialColumn = static_cast<int>(getSpecialColumn(special));
    // Both ends of the keyword range count: with 20 to 25, column 25 goes through the keyword
    // master and 26 keeps its text. The column tested is the one the master gives for the special
    // code.
    if (specialColumn >= m_fixed->getKeywordColumn(m_versionKey, true) &&
        specialColumn <= m_fixed->getKeywordColumn(m_versionKey, false))
        value = m_keywords->lookup(value);
    formatTermDate(value, special);
    m_list.SetItemText(inserted, 1, value.c_str());
    // The special code travels with the row as item data; OnOK has no other link from a row to its
    // element.
    m_list.SetItemData(inserted, static_cast<DWORD_PTR>(special));
    return true;
}

void CTecrisDlg::OnOK()
{
    // Any answer but yes leaves the dialog open and the caller's list unchanged.
    if (MessageBox("既に入力されている項目は上書きされます。よろしいですか？", CAPTION, MB_YESNO) != IDYES) {
        MessageBox("キャンセルをクリックして下さい。", CAPTION, MB_OK);
        return;
    }
    ImportList rows;
    std::string cut;
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        std::string value = m_list.GetItemText(row, 1).GetString();
        // A value keeps its first 2047 bytes, and the user is told which were cut.
        if (cutValue(value))
            cut += "\n" + std::string(m_list.GetItemText(row, 0).GetString());
        const auto special = static_cast<unsigned>(m_list.GetItemData(row));
        // The listed text was already formatted by addRow. formatDate removes hyphens first, so
        // with a format of "$" and hyphens a second pass changes nothing: "2024-01-31" becomes
        // "20240131" and then "2024-01-31" again.
        formatTermDate(value, static_cast<int>(special));
        rows.emplace_back(special, value);
    }
    if (!cut.empty()) {
        MessageBox(("次の項目は" + std::to_string(MOST_VALUE_BYTES) + "バイトを超えるため、先頭から"
                    + std::to_string(MOST_VALUE_BYTES) + "バイトまでを取り込みます。" + cut)
                       .c_str(),
                   CAPTION, MB_OK | MB_ICONINFORMATION);
    }

    const std::map<std::string, std::string> engineers = m_fixed->getEngineerColumns(m_versionKey);
    // The two vectors run in parallel, so the index chosen from the dates also picks the data
    // column.
    std::vector<std::string> dates;
    std::vector<std::string> dataColumns;
    for (const auto& [date, data] : engineers) {
        dates.push_back(getColumnData(static_cast<unsigned>(std::atoi(date.c_str()))).GetString());
        dataColumns.push_back(data);
    }
    const int chosen = latestEngineerEntry(dates);
    // No engineer entries give -1, and an entry may lack a data column; in both cases no
    // delivery-note row is added.
    if (chosen >= 0 && !dataColumns[static_cast<std::size_t>(chosen)].empty()) {
        const auto column = static_cast<unsigned>(std::atoi(dataColumns[static_cast<std::size_t>(chosen)].c_str()));
        rows.emplace_back(static_cast<unsigned>(std::atoi(m_fixed->getDeliveryNoteSpecial().c_str())),
                          getColumnData(column).GetString());
    }
    // The caller's earlier contents are replaced, not extended.
    if (m_result)
        *m_result = std::move(rows);
    EndDialog(IDOK);
}

CString CTecrisDlg::getColumnData(unsigned column)
{
    // File columns count from 1, so column 0 is answered with a fixed text, or none, before the
    // file is touched.
    if (column == 0)
        return m_versionKey == 0 || m_versionKey == 1 ? CString("4.0") : CString();
    const RegistrationLayout layout = layoutOf(m_path);
    brisco::PublicRecordsInfoOperator records(commonMasters(m_productId)->getMaster({m_productId, brisco::MT_PUBLICRECORDS}),
                                              false);
    if (!records.initData())
        return {};
    const unsigned summary = records.getColumNumber(versionName(), m_fixed->getSummarySpecial());
    if (layout == RegistrationLayout::Csv)
        return readCsvField(static_cast<int>(column), summary);
    // The line layout gives the summary one line instead of three, so the column must be converted
    // to a line number first; the CSV reader takes the column as it is.
    if (layout == RegistrationLayout::Gyo)
        return readGyoLine(gyoLineOf(column, summary));
    return {};
}

CString CTecrisDlg::readCsvField(int column, unsigned summaryColumn)
{
    // An empty line doubles as the "not read yet" mark. After a failed read or an empty record the
    // file is therefore read again at the next call.
    if (m_line.IsEmpty()) {
        RegistrationText text = readRegistrationFile(m_path);
        if (!text.read) {
            MessageBox(text.error.c_str(), CAPTION, MB_OK);
            return {};
        }
        m_line = text.lines.empty() ? CString() : CString(text.lines.back().c_str());
        m_engineerData = hasEngineerData(m_line);
    }
    // The flag is set together with m_line, so this shift has to follow the read. Without engineer
    // data column 34 becomes field 31, while columns up to 30 stay put.
    if (!m_engineerData && column > 30)
        column -= 3;
    if (m_line.IsEmpty())
        return {};
    return CString(csvField(m_line.GetString(), column, summaryColumn).c_str());
}

// Nothing is cached here: each value reads the whole file again, and a failed read is reported
// each time.
CString CTecrisDlg::readGyoLine(int line)
{
    RegistrationText text = readRegistrationFile(m_path);
    if (!text.read) {
        MessageBox(text.error.c_str(), CAPTION, MB_OK);
        return {};
    }
    return CString(gyoLine(text.lines, line).c_str());
}

bool CTecrisDlg::hasEngineerData(const CString& line)
{
    // The comparison is strict: with a position of 40, a line of 40 commas has no engineer data
    // and one of 41 has.
    return commaCount(line.GetString()) > static_cast<unsigned>(m_fixed->getEngineerDataPosition());
}

unsigned CTecrisDlg::getSpecialColumn(int special)
{
    brisco::PublicRecordsInfoOperator records(commonMasters(m_productId)->getMaster({m_productId, brisco::MT_PUBLICRECORDS}),
                                              false);
    if (!records.initData())
        return 0;
    // The reverse of the pairs walked in OnInitDialog: from a special code back to its column, for
    // the current version name.
    return records.getColumNumber(versionName(), std::to_string(special));
}

// Rewrites `text` only for the start and end of the term and returns true then; otherwise it
// returns false and leaves the text as it was.
bool CTecrisDlg::formatTermDate(std::string& text, int special)
{
    brisco::PelnaTypeMasterOperator types(commonMasters(m_productId)->getMaster({m_productId, brisco::MT_PELNATYPE}),
                                          false);
    brisco::SchemaMasterManager* schemas = schemaMasters(m_productId);
    if (!types.initData())
        return false;
    brisco::SchemaVersions* schema = schemas->getSchema(types.getSchemaType(getIndexTypeID()));
    // atoi stops at the first non-digit, so "2.1" counts as 2 and passes, while "1.9" counts as 1
    // and leaves dates unformatted.
    if (!schema || std::atoi(schema->getVerNo().c_str()) < 2)
        return false;
    std::string start;
    std::string end;
    std::string format;
    m_fixed->getTermSpecials(start, end, format);
    const std::string code = std::to_string(special);
    // The codes are compared as text, so the mapping file must write them plainly: "007" would not
    // match 7.
    if (code != start && code != end)
        return false;
    text = formatDate(text, format);
    return true;
}

// Finds the type of the first object in the tree whose role is the index control file. It returns
// 0 when the tree has no root or no such object, and throws when the product has no hierarchy
// manager.
unsigned CTecrisDlg::getIndexTypeID()
{
    brisco::HierarchyManager* tree = brisco::CoreMain::getHierarchyManager(m_productId);
    if (!tree)
        throw brisco::PelnaCoreException();
    brisco::TreeNode* root = tree->getRoot();
    if (!root)
        return 0;
    brisco::RoleTypeFilter index(brisco::ROLE_INDEXCONTROLFILE);
    brisco::NodeIterator walk(root, true, &index);
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        // A node may carry no object; the walk then goes on to the next match.
        if (brisco::IPelna* object = node->getReference())
            return object->getType().pelnaID;
    }
    return 0;
}

}  // namespace Tecris
