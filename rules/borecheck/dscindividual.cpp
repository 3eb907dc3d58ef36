// The checks of the header of a data sheet (the individual DTD) against its test and site.

#include <iterator>

#include "core/rules/checkresult.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "rules/borecheck/checkhelpers.h"
#include "rules/borecheck/dscbase.h"

namespace borecheck {

using namespace brisco;

namespace {

// Names handed to requiredOf by version 01. They must match the sheet's tag names exactly. Only
// this list holds 試料番号, 試料連番 and 試料採取情報, and it names 経緯度取得方法 without the _コード ending.
const char* const REQUIRED_01[] = {
    "試験コード", "試験名称", "調査件名", "試験開始年月日", "試験終了年月日", "試験者", "調査業者名", "発注機関名称",
    "地点名", "フォルダ名", "経度_度", "経度_分", "経度_秒", "緯度_度", "緯度_分", "緯度_秒", "経緯度取得方法",
    "経緯度読取精度", "測地系", "標高", "試料番号", "試料連番", "試料採取情報", "上端深度", "下端深度",
};

// Version 02 swaps 経緯度取得方法 for 経緯度取得方法_コード and leaves the three sample items out, so the two lists
// cannot be merged.
const char* const REQUIRED_02[] = {
    "試験コード", "試験名称", "調査件名", "試験開始年月日", "試験終了年月日", "試験者", "調査業者名", "発注機関名称",
    "地点名", "フォルダ名", "経度_度", "経度_分", "経度_秒", "緯度_度", "緯度_分", "緯度_秒", "経緯度取得方法_コード",
    "経緯度読取精度", "測地系", "標高", "上端深度", "下端深度",
};

// Looks at the first child alone: an element that is empty or begins with a child element has no
// text of its own, and the comparisons below skip it.
bool hasOwnText(const XcsXmlNode& element)
{
    const XcsXmlNode first = element.getFirstChild();
    return !first.isNull() && first.getNodeType() == XcsXmlNode::TEXT_NODE;
}

// Without a record the value reads as empty, so the comparisons need no null test of their own.
std::string dataOf(PelnaXmlData* record, const std::string& name)
{
    return record ? record->getData(name) : std::string();
}

}  // namespace

bool DSCInd01::checkRequired(const XcsXmlNode& element, CheckResult& record)
{
    return requiredOf(element, record, REQUIRED_01, std::size(REQUIRED_01));
}

bool DSCInd01::checkFormat(const XcsXmlNode& element, CheckResult& record)
{
    const XcsXmlNode first = element.getFirstChild();
    // For an element node getValue gives its name and for its text node the text, so this passes
    // text and name in that order. An element with no child passes, which leaves emptiness to
    // checkRequired.
    return first.isNull()
           || checkItemFormat(getModuleHandle(), m_schemaId, m_version, first.getValue(), element.getValue(), &record);
}

// Turns the test record's word into the code a sheet holds. Any other word, the empty one
// included, gives 9999, which is neither code.
std::string DSCInd01::sampleCode(const std::string& word)
{
    if (word == "乱さない試料")
        return "0";
    if (word == "乱した試料")
        return "1";
    return "9999";
}

// Place items are compared with the site record and the rest with the test record. A name in none
// of the lists passes, as does an element without text.
bool DSCInd01::compareWithTestData(const XcsXmlNode& element, CheckResult& record)
{
    record.mark = "×";
    if (!hasOwnText(element))
        return true;
    const std::string name = element.getValue();
    for (const char* text : {"地点名", "フォルダ名"})
        if (name == text)
            return compareText(dataOf(m_site, name), element, record);
    for (const char* number : {"経度_度", "経度_分", "経度_秒", "緯度_度", "緯度_分", "緯度_秒", "測地系", "標高"})
        if (name == number)
            return compareNumber(dataOf(m_site, name), element, record);
    for (const char* text : {"試験コード", "規格番号", "基準番号", "試験名称", "試料番号", "試験開始年月日", "試験終了年月日", "試験者"})
        if (name == text)
            return compareText(dataOf(m_test, name), element, record);
    if (name == "試料採取情報")
        return compareNumber(sampleCode(dataOf(m_test, name)), element, record);
    // The test record keeps the depths under longer names than the sheet, so these two cannot go
    // through the name loops above.
    if (name == "上端深度")
        return compareNumber(dataOf(m_test, "試験上端深度"), element, record);
    if (name == "下端深度")
        return compareNumber(dataOf(m_test, "試験下端深度"), element, record);
    return true;
}

// The three checks run whatever the earlier ones found, so one element can add up to three
// findings. The result is true even then: findings travel through append, not through the return
// value.
bool DSCInd01::check(const XcsXmlNode& element, CheckResult& record)
{
    if (!checkRequired(element, record))
        append(record);
    if (!checkFormat(element, record))
        append(record);
    if (!compareWithTestData(element, record))
        append(record);
    return true;
}

bool DSCInd02::checkRequired(const XcsXmlNode& element, CheckResult& record)
{
    return requiredOf(element, record, REQUIRED_02, std::size(REQUIRED_02));
}

// Also takes a record that already holds the code: both 乱した試料 and 1 give 1.
std::string DSCInd02::sampleCode(const std::string& word)
{
    if (word == "乱さない試料" || word == "乱れの少ない試料" || word == "0")
        return "0";
    if (word == "乱した試料" || word == "1")
        return "1";
    return "9999";
}

bool DSCInd02::checkCodes(const XcsXmlNode& element, CheckResult& record)
{
    record.mark = "×";
    if (!hasOwnText(element))
        return true;
    const std::string name = element.getValue();
    const std::string value = elementText(element);
    if (name == "経緯度取得方法_コード") {
        // Compared as text, so 01 is accepted while 1 is a finding.
        if (value == "01" || value == "02" || value == "03" || value == "09")
            return true;
        record.message = fillIn(loadMessage(56), {"01～03,09"});
        return false;
    }
    if (name == "経緯度読取精度") {
        if (value == "0" || value == "1" || value == "2" || value == "3" || value == "4")
            return true;
        record.message = fillIn(loadMessage(52), {"0", "4"});
        return false;
    }
    return true;
}

bool DSCInd02::check(const XcsXmlNode& element, CheckResult& record)
{
    // The qualified name runs the version 01 sequence first; the code check then adds at most one
    // more finding.
    DSCInd01::check(element, record);
    if (!checkCodes(element, record))
        append(record);
    return true;
}

}  // namespace borecheck
