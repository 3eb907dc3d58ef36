/*
 * Checks a soil-test result list against the required items, the item formats and the records in
 * the object tree. After init, checkList goes through the title items and then each 試験情報 entry: it
 * looks up the entry's folder, then the test within that folder, and only then walks the entry's
 * elements. The two matches are kept in members that compareWithRecords reads, so the lookups must
 * come first. STL0200 supplies the version's rules, and STL0210 builds on them with codes and
 * value ranges. Findings go to the checker's results; the boolean of check does not tell whether
 * there were any.
 */
#include "rules/borecheck/stlbase.h"

#include <algorithm>
#include <cstdlib>

#include "core/rules/checkresult.h"
#include "core/rules/idatachecker.h"
#include "core/runtime/coremain.h"
#include "core/runtime/formatstring.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "interfaces/xmlshim/xcsxmlnodeiterator.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "rules/borecheck/checkhelpers.h"

namespace borecheck {

using namespace brisco;

namespace {

// Object types the tree walks filter on: the first in checkFolderName, the second in
// checkSampleNumber.
constexpr unsigned FOLDER_TYPE = 5018;
constexpr unsigned TEST_TYPE = 5019;

// The published list DTDs name the client "発注機関名称"; the older name is kept beside it.
const std::vector<const char*> TITLE_REQUIRED = {"調査名", "整理年月日", "整理担当者", "調査業者名", "発注者機関名称",
                                                 "発注機関名称"};

// The versions differ only in the name of the acquisition method item, which the caller passes in.
// The pointer is stored as it is, so it must be a literal or live as long as the list.
std::vector<const char*> entryRequired(const char* method)
{
    return {"地点名", "フォルダ名", "経度_度", "経度_分", "経度_秒", "緯度_度", "緯度_分", "緯度_秒", method,
            "経緯度読取精度", "測地系", "標高", "試料番号", "試料連番", "試料採取情報", "上端深度", "下端深度"};
}

// Null for a missing object, a missing role or a role of another class, so the walks can pass over
// such nodes.
PelnaXmlData* recordOf(IPelna* object)
{
    if (!object || !object->hasRole(ROLE_XMLDATA))
        return nullptr;
    return dynamic_cast<PelnaXmlData*>(&object->getRole(ROLE_XMLDATA));
}

bool isTextNode(const XcsXmlNode& node)
{
    return !node.isNull() && node.getNodeType() == XcsXmlNode::TEXT_NODE;
}

}  // namespace

STLBase::~STLBase() = default;

// Must run before any check: append uses the checker, and checkFolderName starts from the object.
// Both pointers are borrowed.
bool STLBase::init(IPelna* object, IDataChecker* checker, unsigned schemaId, std::string version)
{
    m_object = object;
    m_checker = checker;
    m_schemaId = schemaId;
    m_version = std::move(version);
    return true;
}

HINSTANCE STLBase::getModuleHandle()
{
    return libraryModule();
}

std::string STLBase::loadMessage(unsigned id)
{
    return borecheck::loadMessage(getModuleHandle(), id);
}

void STLBase::append(const CheckResult& record)
{
    m_checker->getCheckResults().push_back(record);
}

// An element with no child has no format to check and passes; checkRequired deals with emptiness.
bool STLBase::formatOf(const XcsXmlNode& element, CheckResult* record)
{
    const XcsXmlNode first = element.getFirstChild();
    return first.isNull() || checkItemFormat(getModuleHandle(), 10, m_version, first.getValue(), element.getValue(), record);
}

bool STLBase::checkList(const XcsXmlNode& root)
{
    // Every title item is checked, the last one included.
    const XcsXmlNode title = root.getElementsByTagName("標題情報").item(0);
    // A list without a title block starts the loop on a null node, so no title item is checked and
    // the entries still are.
    for (XcsXmlNode node = title.isNull() ? XcsXmlNode() : title.getFirstChild(); !node.isNull();
         node = node.getNextSibling()) {
        // A new record for each item keeps one item's message out of the next item's finding.
        CheckResult record;
        record.kind = node.getValue();
        record.mark = "×";
        if (!checkTitle(node, &record))
            append(record);
        if (!formatOf(node, &record))
            append(record);
    }
    // This record serves the two lookups of all entries, so its kind is set again before each of
    // them.
    CheckResult record;
    record.mark = "×";
    const XcsXmlNodeList entries = root.getElementsByTagName("試験情報");
    for (int i = 0; i < entries.getLength(); ++i) {
        const XcsXmlNode entry = entries.item(i);
        // Forgets the previous entry's matches. Without this, an entry whose folder is not found
        // would be compared with the records of the entry before it.
        m_folder = nullptr;
        m_folderObject = nullptr;
        m_test = nullptr;
        const XcsXmlNode position = entry.getFirstChild();
        record.kind = "フォルダ名";
        const XcsXmlNode folder = firstNamed(position, "フォルダ名");
        // An empty folder name is not looked up; the walk below reports it as a missing required
        // item.
        if (!folder.isNull() && !folder.getFirstChild().isNull() && !checkFolderName(folder, &record))
            append(record);
        record.kind = "試料連番";
        const XcsXmlNode sample = firstNamed(position, "試料連番");
        // The sample number is sought inside the matched folder, so an unknown folder gives its
        // own finding and none for the sample.
        if (!sample.isNull() && !sample.getFirstChild().isNull() && m_folder && !checkSampleNumber(sample, &record))
            append(record);
        checkAllItems(entry);
    }
    return true;
}

// Visits the entry's elements at every depth, each with a fresh record. An exception ends the walk
// of this entry only: checkList ignores the result and goes on, and the findings already added
// stay.
bool STLBase::checkAllItems(const XcsXmlNode& entry)
{
    try {
        XcsXmlNodeIterator walk(entry, nullptr, XcsXmlNodeIterator::SHOW_ELEMENT);
        for (XcsXmlNode element = walk.nextNode(); !element.isNull(); element = walk.nextNode()) {
            CheckResult record;
            record.kind = element.getValue();
            checkItem(element, &record);
        }
    } catch (...) {
        return false;
    }
    return true;
}

// An element fails only if it has no child or an empty text, and its name is in the list. One that
// begins with a child element is a container and passes.
bool STLBase::checkRequired(const XcsXmlNode& element, CheckResult* record, const std::vector<const char*>& names)
{
    record->mark = "×";
    const XcsXmlNode first = element.getFirstChild();
    if (!first.isNull() && !isTextNode(first))
        return true;
    if (!first.isNull() && !first.getValue().empty())
        return true;
    const std::string name = element.getValue();
    if (std::none_of(names.begin(), names.end(), [&name](const char* n) { return name == n; }))
        return true;
    record->message = loadMessage(3);
    return false;
}

// Takes the first folder record whose フォルダ名 equals the text and stops there, so with duplicate
// names the first in walk order counts.
bool STLBase::checkFolderName(const XcsXmlNode& element, CheckResult* record)
{
    const std::string text = element.getFirstChild().getValue();
    if (m_object && m_object->getTreeMainRef()) {
        PelnaIDFilter filter(FOLDER_TYPE, true);
        NodeIterator walk(m_object->getTreeMainRef(), false, &filter);
        for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
            PelnaXmlData* data = recordOf(node->getReference());
            if (data && data->getData("フォルダ名") == text) {
                // The record serves the value comparisons, while the object is kept for its tree
                // node, below which checkSampleNumber searches.
                m_folder = data;
                m_folderObject = node->getReference();
                return true;
            }
        }
    }
    record->message = fillIn(loadMessage(48), {text});
    return false;
}

// Matches the list's sample number with the digits in a test's sheet file name. A folder without
// children ends in the same finding as a number that no test has.
bool STLBase::checkSampleNumber(const XcsXmlNode& element, CheckResult* record)
{
    const std::string text = element.getFirstChild().getValue();
    TreeNode* first = m_folderObject && m_folderObject->getTreeMainRef() ? m_folderObject->getTreeMainRef()->getFirstChild()
                                                                         : nullptr;
    if (first) {
        PelnaIDFilter filter(TEST_TYPE, true);
        NodeIterator walk(first, false, &filter);
        for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
            PelnaXmlData* data = recordOf(node->getReference());
            if (!data)
                continue;
            const std::string sheet = data->getData("電子データシートファイル名");
            // substr would throw on a name shorter than its start position, and three characters
            // is the least that leaves something to read there.
            if (sheet.size() < 3)
                continue;
            std::string number;
            // Reads three characters from the third on and drops leading zeros: TS001A01.XML gives
            // 001, then 1, so a list entry of 1 matches.
            formatString(number, "%d", std::atoi(sheet.substr(2, 3).c_str()));
            if (number == text) {
                m_test = data;
                return true;
            }
        }
    }
    record->message = fillIn(loadMessage(49), {text});
    return false;
}

bool STLBase::compareNumber(const std::string& value, const std::string& expected, CheckResult* record)
{
    // A value that isDepthText refuses passes here and is left to the format check. The others are
    // compared as text.
    if (!isDepthText(value) || value == expected)
        return true;
    record->mark = "×";
    record->repeatIndex = 0;
    record->message = loadMessage(50);
    return false;
}

bool STLBase::compareText(const std::string& value, const std::string& expected, CheckResult* record)
{
    if (value == expected)
        return true;
    record->mark = "×";
    record->repeatIndex = 0;
    record->message = loadMessage(50);
    return false;
}

// Picks the record by item name: place items from the folder, sample items from the test. Items in
// neither group pass.
bool STLBase::compareWithRecords(const XcsXmlNode& element, CheckResult* record)
{
    record->mark = "×";
    const XcsXmlNode first = element.getFirstChild();
    if (!isTextNode(first) || !m_folder)
        return true;
    const std::string name = element.getValue();
    const std::string value = first.getValue();
    if (name == "地点名" || name == "フォルダ名")
        return compareText(value, m_folder->getData(name), record);
    for (const char* number : {"経度_度", "経度_分", "経度_秒", "緯度_度", "緯度_分", "緯度_秒", "測地系", "標高"})
        if (name == number)
            return compareNumber(value, m_folder->getData(name), record);
    // When the sample number matched no test, that finding stands alone and the items that depend
    // on the test are not compared.
    if (!m_test)
        return true;
    if (name == "試料番号")
        return compareText(value, m_test->getData("試料番号"), record);
    // The record may hold a word where the list holds a code, so the version's own sampleCode
    // translates it first.
    if (name == "試料採取情報")
        return compareNumber(value, sampleCode(m_test->getData("試料採取情報")), record);
    if (name == "上端深度")
        return compareNumber(value, m_test->getData("試験上端深度"), record);
    if (name == "下端深度")
        return compareNumber(value, m_test->getData("試験下端深度"), record);
    return true;
}

// Version 2.00.

bool STL0200::check(const XcsXmlNode& root)
{
    return checkList(root);
}

bool STL0200::checkTitle(const XcsXmlNode& element, CheckResult* record)
{
    return checkTitleRequired(element, record);
}

bool STL0200::checkTitleRequired(const XcsXmlNode& element, CheckResult* record)
{
    return checkRequired(element, record, TITLE_REQUIRED);
}

bool STL0200::checkTestRequired(const XcsXmlNode& element, CheckResult* record)
{
    // Built on the first call and shared by all later ones, since this runs for every element.
    static const std::vector<const char*> names = entryRequired("経緯度取得方法");
    return checkRequired(element, record, names);
}

bool STL0200::compareWithDataSheet(const XcsXmlNode& element, CheckResult* record)
{
    return compareWithRecords(element, record);
}

// A word outside the two known ones gives 9999, so a list value of 0 or 1 differs from it and is
// reported.
std::string STL0200::sampleCode(const std::string& word)
{
    if (word == "乱さない試料")
        return "0";
    if (word == "乱した試料")
        return "1";
    return "9999";
}

// The checks do not stop at the first failure, so an element can give several findings. They share
// one record: append stores a copy, after which the next failing check can overwrite the message.
bool STL0200::checkItem(const XcsXmlNode& element, CheckResult* record)
{
    if (!checkTestRequired(element, record))
        append(*record);
    if (!formatOf(element, record))
        append(*record);
    if (m_folder && !compareWithDataSheet(element, record))
        append(*record);
    return true;
}

// Version 2.10.

bool STL0210::checkTestRequired(const XcsXmlNode& element, CheckResult* record)
{
    static const std::vector<const char*> names = entryRequired("経緯度取得方法_コード");
    return checkRequired(element, record, names);
}

// Takes one more word than 2.00 and also records that already hold the code, which then maps to
// itself.
std::string STL0210::sampleCode(const std::string& word)
{
    if (word == "乱さない試料" || word == "乱れの少ない試料" || word == "0")
        return "0";
    if (word == "乱した試料" || word == "1")
        return "1";
    return "9999";
}

bool STL0210::checkItem(const XcsXmlNode& element, CheckResult* record)
{
    // The checks of 2.00 run first and may leave their message in the record, which is why
    // checkCodeValue clears it.
    STL0200::checkItem(element, record);
    if (!checkCodeValue(element, record))
        append(*record);
    return true;
}

// Chooses a rule and its message number by item name. A name without a rule stays accepted, so
// message 0 is never loaded.
bool STL0210::checkCodeValue(const XcsXmlNode& element, CheckResult* record)
{
    record->mark = "×";
    record->message.clear();
    const XcsXmlNode first = element.getFirstChild();
    if (!first.isNull() && !isTextNode(first))
        return true;
    const std::string value = first.isNull() ? std::string() : first.getValue();
    const std::string name = element.getValue();
    const std::size_t length = value.size();
    const int number = std::atoi(value.c_str());
    unsigned message = 0;
    bool accepted = true;
    if (name == "経緯度取得方法_コード") {
        accepted = value == "01" || value == "02" || value == "03" || value == "09";
        message = 6;
    } else if (name == "経緯度読取精度") {
        accepted = length == 1 && number >= 0 && number <= 4;
        message = 7;
    } else if (name == "測地系" || name == "試料採取情報") {
        accepted = value == "0" || value == "1";
        message = 8;
    } else if (name == "経度_度") {
        // Length and range must both hold: 135 passes, 0135 fails on its length and 154 on its
        // range.
        accepted = length == 3 && number >= 122 && number <= 153;
        message = 16;
    } else if (name == "緯度_度") {
        accepted = length == 2 && number >= 20 && number <= 45;
        message = 19;
    } else if (name == "経度_分" || name == "緯度_分") {
        // One or two digits are allowed, so 5 and 05 both pass. An empty value reads as 0 and
        // passes too, which leaves it to the required check.
        accepted = length <= 2 && number >= 0 && number <= 59;
        message = 17;
    } else if (name == "経度_秒" || name == "緯度_秒") {
        const double seconds = std::atof(value.c_str());
        // The float nearest to 59.9999 lies slightly above it, so a written 59.9999 is still
        // accepted while 60 is not.
        accepted = seconds >= 0 && seconds <= static_cast<double>(59.9999f);
        message = 18;
    } else if (name == "試料の状態") {
        accepted = length == 1 && number >= 1 && number <= 8;
        message = 28;
    } else if (name == "せん断試験条件コード" || name == "圧密試験方法コード") {
        // These codes are looked up in a table below the active product's master folder, so the
        // outcome depends on which product is active.
        accepted = findInFile(value, CoreMain::getMasterPath(CoreMain::getActiveProductID())
                                         + "/conf/BORING_TEST_CODE_H16_06.csv");
        message = 57;
    }
    if (accepted)
        return true;
    record->message = loadMessage(message);
    // Keeps the finding from having an empty text when the library has no message of that number.
    if (record->message.empty())
        record->message = "要領で定義されていない値が記入されています。";
    return false;
}

}  // namespace borecheck
