/*
 * Checks one boring data file element by element and adds each finding to the result list of the
 * IDataChecker. check() finds the file and its schema, loads a temporary copy as a DOM document
 * and gives its root to checkDocument. That walk chooses the checks by whether an element has text
 * and by the schema id, and compares items with the boring records that boringRecords collects
 * from the active hierarchy. For a single item, checkItem tests presence, then format, then the
 * code table through checkCode. The check methods answer false for a finding and leave its message
 * in the shared record, which the walk then appends.
 */
#include "rules/borecheck/boringdatachecker.h"

#include <cstdlib>
#include <memory>

#include "core/masters/schemamaster.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/rules/idatachecker.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "interfaces/xmlshim/xcsxmlnodeiterator.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/win/files.h"
#include "rules/borecheck/boringcodes.h"
#include "rules/borecheck/checkhelpers.h"
#include "rules/borecheck/tempcopies.h"

namespace borecheck {

using namespace brisco;

namespace {

constexpr unsigned BORING_DATA_TYPE = 5005;

// Items that must hold a value whatever the schema says, with the versions that do not ask for them.
struct RequiredItem {
    const char* name;
    // Null when there is no such version. The item is still required under versions not named
    // here.
    const char* exceptIn1;
    const char* exceptIn2;
};

// This list is separate from the flags that getRequiredFlag answers, and checkDocument consults
// both. For example, "土質岩種区分_土質岩種記号1" may be empty under 2.01 and 2.10 but not under 1.10.
const RequiredItem REQUIRED_ITEMS[] = {
    {"調査名", nullptr, nullptr}, {"調査目的", nullptr, nullptr}, {"調査対象", nullptr, nullptr},
    {"ボーリング名", nullptr, nullptr}, {"ボーリング総数", nullptr, nullptr}, {"ボーリング連番", nullptr, nullptr},
    {"経度_度", nullptr, nullptr}, {"経度_分", nullptr, nullptr}, {"経度_秒", nullptr, nullptr},
    {"緯度_度", nullptr, nullptr}, {"緯度_分", nullptr, nullptr}, {"緯度_秒", nullptr, nullptr},
    {"取得方法コード", nullptr, nullptr}, {"読取精度コード", nullptr, nullptr}, {"測地系", nullptr, nullptr},
    {"調査位置住所", nullptr, nullptr}, {"コード1次", nullptr, nullptr}, {"コード2次", nullptr, nullptr},
    {"コード3次", nullptr, nullptr}, {"発注機関名称", nullptr, nullptr}, {"テクリスコード", nullptr, nullptr},
    {"調査期間_開始年月日", nullptr, nullptr}, {"調査期間_終了年月日", nullptr, nullptr},
    {"調査会社_名称", nullptr, nullptr}, {"調査会社_TEL", nullptr, nullptr}, {"調査会社_主任技師", nullptr, nullptr},
    {"調査会社_現場代理人", nullptr, nullptr}, {"調査会社_コア鑑定者", nullptr, nullptr},
    {"調査会社_ボーリング責任者", nullptr, nullptr}, {"孔口標高", nullptr, nullptr}, {"総掘進長", nullptr, nullptr},
    {"柱状図様式", nullptr, nullptr}, {"試錐機_名称", nullptr, nullptr}, {"エンジン_名称", nullptr, nullptr},
    {"ハンマー落下用具_コード", "2.10", nullptr}, {"ポンプ_名称", nullptr, nullptr},
    {"土質岩種区分_下端深度", nullptr, nullptr}, {"土質岩種区分_土質岩種区分1", nullptr, nullptr},
    {"土質岩種区分_土質岩種記号1", "2.01", "2.10"}, {"土質岩種区分_分類コード1", nullptr, nullptr},
    {"調査期間_開始年", nullptr, nullptr}, {"調査期間_開始月", nullptr, nullptr}, {"調査期間_開始日", nullptr, nullptr},
    {"調査期間_終了年", nullptr, nullptr}, {"調査期間_終了月", nullptr, nullptr}, {"調査期間_終了日", nullptr, nullptr},
    {"地質柱状図様式", nullptr, nullptr}, {"ハンマ落下用具_コード", nullptr, nullptr},
};

bool isRequiredItem(const std::string& name, const std::string& version)
{
    for (const RequiredItem& item : REQUIRED_ITEMS) {
        if (name != item.name)
            continue;
        // The null tests come first because comparing a std::string with a null pointer is
        // undefined.
        return !(item.exceptIn1 && version == item.exceptIn1) && !(item.exceptIn2 && version == item.exceptIn2);
    }
    return false;
}

}  // namespace

BoringDataChecker::BoringDataChecker(IDataChecker* checker, std::string version, unsigned schemaId)
    : FileCheckerBase(checker, std::move(version), schemaId)
{
}

BoringDataChecker::~BoringDataChecker() = default;

void BoringDataChecker::append(const CheckResult& record)
{
    m_checker->getCheckResults().push_back(record);
}

// False means that the file, its schema or the document could not be obtained. Findings do not
// turn the answer to false; they are seen only in the result list.
bool BoringDataChecker::check(IPelna* object)
{
    PelnaRealFile* file = existingFile(object);
    if (!file)
        return false;
    SchemaMaster* master = schemaVersion();
    if (!master)
        return false;
    const std::string dtdName = master->getSchemaName();
    // Declared before the document, so on every way out the document is destroyed before this
    // object.
    TempCopies copies;
    std::unique_ptr<XcsXmlDOMDocument> document =
        loadCopy(copies, object, file->getPath(), object->getName(), {{folderOf(master->getPath()) + "/" + dtdName, dtdName}});
    if (!document)
        return false;
    checkDocument(document->getDocument().getDocumentElement());
    copies.remove();
    return true;
}

// An exception from any check ends the walk with false. Findings appended up to then stay in the
// list, and the elements after that point are not checked.
bool BoringDataChecker::checkDocument(const XcsXmlNode& root)
{
    try {
        XcsXmlNodeIterator walk(root, nullptr, XcsXmlNodeIterator::SHOW_ELEMENT);
        for (XcsXmlNode element = walk.nextNode(); !element.isNull(); element = walk.nextNode()) {
            // One record serves all checks of an element. What checkItem writes into it, such as
            // the mark, is still there when the next check starts, and an element can be appended
            // several times with different messages.
            CheckResult record;
            record.kind = element.getValue();
            const XcsXmlNode first = element.getFirstChild();
            // Only elements that start with text, or have no child at all, are checked. One that
            // starts with a child element is passed over here, and its descendants come up later
            // in the walk.
            if (!first.isNull() && first.getNodeType() == XcsXmlNode::TEXT_NODE) {
                if (!checkItem(element, record, m_version))
                    append(record);
                if (!checkTopBottomDepth(element, record))
                    append(record);
                if (!checkCodeNamePairs(element, record))
                    append(record);
                // Schema ids other than 7 and 10 get just the three checks above, and nothing for
                // elements without a child.
                if (m_schemaId == 7) {
                    if (!checkBlowCountTotal(element, record))
                        append(record);
                    if (!checkPenetrationTotal(element, record))
                        append(record);
                    if (!checkRelativeDensityState(element, record))
                        append(record);
                    if (!checkDetailTestNumber(element, record))
                        append(record);
                    if (!checkTestNumberSequence(element, record))
                        append(record);
                    if (!checkDepthOrder(element, record))
                        append(record);
                    if (!checkFinalDepth(element, record))
                        append(record);
                    if (!checkSurveyPeriod(element, record))
                        append(record);
                    // boringRecords throws when there is no hierarchy manager, which ends the
                    // whole walk. With a manager but no root the list is empty and no comparison
                    // takes place.
                    for (PelnaXmlData* boring : boringRecords())
                        compareWithBoringData(*boring, element, record);
                }
                if (m_schemaId == 10) {
                    for (PelnaXmlData* boring : boringRecords())
                        if (!compareSiteWithBoringData(*boring, element, record))
                            append(record);
                    if (!checkFolderUnique(element, record))
                        append(record);
                    if (!checkSoilTestDepthOrder(element, record))
                        append(record);
                }
            } else if (first.isNull()) {
                const std::string name = record.kind;
                if (m_schemaId == 10) {
                    // checkItem does not run for empty elements of this schema, so the message and
                    // the mark are set here.
                    if (getRequiredFlag(name, 10, m_version) == 1) {
                        record.message = loadMessage(3);
                        record.mark = "×";
                        append(record);
                    }
                } else if (m_schemaId == 7) {
                    // With empty text this comes down to the fixed list of required items. The
                    // schema's own flag is tested separately below.
                    if (!checkItem(element, record, m_version))
                        append(record);
                    if (!checkTestNumberSequence(element, record))
                        append(record);
                    if (getRequiredFlag(name, 7, m_version) == 1) {
                        std::list<std::string> required;
                        // The parent's name selects the group. The list is filled by the left
                        // operand, so the order of the two calls matters; when it answers false,
                        // the group check is left out.
                        if (getRequiredItems(element.getParentNode().getValue(), 7, m_version, required)
                            && !checkRequiredInGroup(element, record, required))
                            append(record);
                    }
                }
            }
        }
    } catch (...) {
        return false;
    }
    return true;
}

// The answered pointers refer to role objects held elsewhere: the list does not own them, and
// callers must not delete them.
std::list<PelnaXmlData*> BoringDataChecker::boringRecords()
{
    auto* hierarchy = fetchActiveManager<HierarchyManager>(HierarchyManager::MANAGER_ID);
    if (!hierarchy)
        throw PelnaCoreException();
    std::list<PelnaXmlData*> out;
    if (!hierarchy->getRoot())
        return out;
    // The walk keeps using this filter through its address, so the filter must be declared first
    // and live as long as the walk.
    PelnaIDFilter filter(BORING_DATA_TYPE, true);
    NodeIterator walk(hierarchy->getRoot(), true, &filter);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* object = node->getReference();
        // A node may have no object, or one without the XML role; both are skipped before getRole
        // is called.
        if (!object || !object->hasRole(ROLE_XMLDATA))
            continue;
        if (auto* data = dynamic_cast<PelnaXmlData*>(&object->getRole(ROLE_XMLDATA)))
            out.push_back(data);
    }
    return out;
}

// Stops at the first failure, so one call yields at most one finding: text with a bad format is
// not looked up in the code table. `version` decides only whether empty text is allowed; format
// and code tests use m_version.
bool BoringDataChecker::checkItem(const XcsXmlNode& element, CheckResult& record, std::string version)
{
    const std::string name = record.kind;
    // Set even when the item passes, so the later checks of the element start with this mark.
    record.mark = "×";
    const std::string text = elementText(element);
    if (text.empty()) {
        if (!isRequiredItem(name, version))
            return true;
        record.message = loadMessage(3);
        return false;
    }
    if (!checkItemFormat(getModuleHandle(), m_schemaId, m_version, text, name, &record))
        return false;
    return checkCode(name, text, record);
}

// std::atoi drops leading zeros, so the length comparison is what tells "1" from "01". For "01" to
// "18", "07" gives 7 and passes, "19" is too large and "7" is too short. Only the length of `low`
// is looked at.
bool BoringDataChecker::isInCodeRange(const std::string& low, const std::string& high, const std::string& value)
{
    if (value.size() != low.size())
        return false;
    const int number = std::atoi(value.c_str());
    return std::atoi(low.c_str()) <= number && number <= std::atoi(high.c_str());
}

// An item without a rule passes. For a failed rule the row's own text takes precedence over its
// message id.
bool BoringDataChecker::checkCode(const std::string& name, const std::string& text, CheckResult& record)
{
    const CodeRule* rule = findCodeRule(name, m_version);
    if (!rule)
        return true;
    // Must come before passesCodeRule, which refuses every folder row because it has no acceptance
    // function. The record is handed on, as no message is set on this path.
    if (rule->kind == CodeRule::FOLDER)
        return checkFolderExists(record, text);
    if (passesCodeRule(*rule, text, *this))
        return true;
    record.message = rule->text ? std::string(rule->text) : loadMessage(rule->message);
    return false;
}

}  // namespace borecheck
