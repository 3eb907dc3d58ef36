// The checks of element values of IDataChecker.

#include <cstdio>
#include <cstdlib>
#include <list>
#include <memory>
#include <utility>

#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/rules/checkermasters.h"
#include "core/rules/datacheckpxdoperator.h"
#include "core/rules/idatachecker.h"
#include "core/runtime/formatstring.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/verikit/verikit.h"
#include "interfaces/xmlshim/xcsxmlexception.h"
#include "interfaces/xmlshim/xcsxmlnode.h"

namespace brisco {

namespace {

using S = SchemaMasterOperator;
using checker::column;

using checker::ERROR_MARK;

// The special column can hold several codes, so it is read as a list: a row with codes 1 and 13
// answers true for either.
bool hasSpecial(const MasterData& row, unsigned code)
{
    std::list<MasterItem> specials;
    row.getParam(S::SCM_SPECIAL, specials);
    for (const MasterItem& special : specials) {
        if (special.toUInt() == code)
            return true;
    }
    return false;
}

} // namespace

// Reads the schema columns of an element once and answers later calls from kept.rules. The key is
// the element name alone, so the row passed in counts on the first call and is ignored afterwards.
const IDataChecker::ValueRule& IDataChecker::valueRuleOf(CheckedElements& kept, const std::string& element,
                                                         const MasterData& row)
{
    auto found = kept.rules.find(element);
    if (found != kept.rules.end())
        return found->second;
    // The values are matched to the fields by position, and several neighbours are plain unsigned
    // numbers. A changed field order would still compile but swap, say, length and input type.
    ValueRule rule{static_cast<unsigned>(column(row, S::SCM_DATALENGTH)),
                   static_cast<unsigned>(column(row, S::SCM_INPUTTYPE)),
                   static_cast<unsigned>(column(row, S::SCM_REQUIRED)),
                   static_cast<unsigned>(column(row, S::SCM_INPUTFORM)),
                   hasSpecial(row, 1) ? 1U : 0U,
                   column(row, S::SCM_DATATYPE) == SchemaDefsType::DATATYPE_DATE,
                   row.getParam(S::SCM_FORMAT).toString()};
    return kept.rules.emplace(element, std::move(rule)).first->second;
}

bool IDataChecker::checkDateValue(const std::string& value, std::string& message)
{
    return CheckDateTime(value, message);
}

bool IDataChecker::checkXmlData(IPelna* object)
{
    PelnaXmlData* data = checker::xmlDataOf(object);
    if (!data)
        return false;
    auto schema = checker::openSchema(data->getSchemaMaster());
    if (!schema)
        return false;
    const IMaster* version = data->getSchemaMaster()->getCurVersion();
    std::list<CheckData> entries;
    // Keyed by schema version and revision, so a new revision starts with an empty set of rules
    // instead of using outdated ones. The walker shares the same entry through kept.rows.
    CheckedElements& kept = m_checked[{version, version->getRevision()}];
    DataCheckPXDOperator walker(data, *schema, kept.rows);
    // An object that yields no entries answers false, just as one without data or schema does.
    if (walker.getCheckData(entries) == 0)
        return false;
    for (const CheckData& entry : entries) {
        const ValueRule& rule = valueRuleOf(kept, entry.name, entry.definition);
        if (rule.date) {
            std::string message;
            if (!checkDateValue(entry.value, message))
                addResult("日付", message, entry.name, ERROR_MARK, entry.run);
        }
        // A required element that is empty gets the one result from checkRequired, and its
        // character checks are skipped. The date check above does not depend on this and has
        // already run.
        if (checkRequired(object, entry.value, entry.name, rule.required, rule.inputForm))
            checkCharData(entry.value, entry.name, rule.length, rule.kind, rule.format,
                          static_cast<unsigned short>(entry.run), rule.fileNameFlag);
    }
    return true;
}

bool IDataChecker::checkXmlData(IPelna* object, std::string element)
{
    // checkCharData and other checks read the current object from this member, so it has to be set
    // before they are called. It stays set after the return.
    m_currentObject = object;
    PelnaXmlData* data = checker::xmlDataOf(object);
    if (!data)
        return false;
    MasterData row = getSectionInfo(object->getType().pelnaID, element);
    if (row.isNull())
        return false;
    const bool composite = data->isCompositeData(element);
    const auto dataType = static_cast<SchemaDefsType::DATATYPE>(column(row, S::SCM_DATATYPE));
    // True also covers elements that are passed over: those not shown here, and rows with
    // attribute value 1 below. This overload does not call checkRequired, so an empty required
    // element is not reported as such.
    if (!composite && !isShowElement(dataType))
        return true;
    const unsigned length = column(row, S::SCM_DATALENGTH);
    const unsigned kind = column(row, S::SCM_INPUTTYPE);
    const std::string format = row.getParam(S::SCM_FORMAT).toString();
    const unsigned fileNameFlag = hasSpecial(row, 1) ? 1 : 0;
    if (column(row, S::SCM_ATTRIBUTE) == 1)
        return true;

    if (composite) {
        std::vector<std::pair<std::string, std::string>> leaves;
        MasterDocument* holder = data->getXmlDocument();
        if (holder) {
            // Collects the leaves of each occurrence of the element in the document into one list
            // before any of them is checked.
            XcsXmlNodeList occurrences = holder->getDocument().getElementsByTagName(element);
            for (int i = 0; i < occurrences.getLength(); ++i) {
                XcsXmlNode first = occurrences.item(i).getFirstChild();
                if (!first.isNull())
                    getCompositeData(first, leaves);
            }
        }
        auto schema = checker::openSchema(data->getSchemaMaster());
        if (!schema)
            return true;
        // Numbers the leaves across all occurrences and names: two occurrences with two filled
        // leaves each are reported under 0 to 3.
        unsigned short running = 0;
        for (const auto& [leafName, leafText] : leaves) {
            MasterData leaf = schema->getElement(leafName);
            // Length, input type and format come from the leaf's own schema row, but the file name
            // flag is that of the composite element.
            checkCharData(leafText, leafName, column(leaf, S::SCM_DATALENGTH), column(leaf, S::SCM_INPUTTYPE),
                          leaf.getParam(S::SCM_FORMAT).toString(), running++, fileNameFlag);
        }
    } else if (data->isRepeatData(element)) {
        std::list<std::string> values;
        data->getData(element, values);
        unsigned short index = 0;
        for (const std::string& value : values)
            checkCharData(value, element, length, kind, format, index++, fileNameFlag);
    } else {
        const std::string value = data->getData(element);
        checkCharData(value, element, length, kind, format, 0, fileNameFlag);
        std::string message;
        if (dataType == SchemaDefsType::DATATYPE_DATE && !checkDateValue(value, message))
            addResult("日付", message, element, ERROR_MARK);
    }
    return true;
}

// Runs length, input type, format and prohibited characters one after the other without stopping,
// so a single value can add up to four results. The message is cleared between them so that no
// text from an earlier check is carried into a later result.
void IDataChecker::checkCharData(std::string value, std::string element, unsigned length, unsigned inputType,
                                 std::string format, unsigned short repeatIndex, unsigned fileNameFlag)
{
    std::string message;
    if (!CheckDataLenChar(value, length, message))
        addResult("データ長", message, element, ERROR_MARK, repeatIndex);
    message.clear();
    if (!CheckDataExpChar(value, inputType, message))
        addResult("データ表現", message, element, ERROR_MARK, repeatIndex);
    message.clear();
    // The file name rule takes the place of the input format rule; a value is never tested against
    // both.
    if (fileNameFlag == 1) {
        if (!CheckFileNameFormat(value, format, message)) {
            // For a media object the result carries a fixed text and no element name. For others
            // it carries the text that the failed check supplied.
            if (m_currentObject && m_currentObject->hasRole(ROLE_MEDIA))
                addResult("ファイル命名規則", "ファイル名がファイル命名規則に反しています。", "", ERROR_MARK,
                          repeatIndex);
            else
                addResult("入力書式", message, element, ERROR_MARK, repeatIndex);
        }
    } else if (!CheckInputFormChar(value, format, message)) {
        addResult("入力書式", message, element, ERROR_MARK, repeatIndex);
    }
    message.clear();
    if (!CheckProhibitionChar(value, message))
        addResult("禁則文字", message, element, ERROR_MARK, repeatIndex);
}

bool IDataChecker::checkRequired(IPelna* object, std::string value, std::string element, unsigned required,
                                 unsigned inputForm)
{
    if (required != SchemaDefsType::REQUIRED_MUST || !value.empty())
        return true;
    const bool fromImage = object && object->hasRole(ROLE_MEDIA);
    // Input form 2 excuses an empty required element, but not for an object with the media role:
    // there the same empty value is reported.
    if (!fromImage && inputForm == 2)
        return true;
    addResult("入力必須", "必須項目に入力されていません。", element, ERROR_MARK);
    return false;
}

// Appends name and text pairs in document order. Started at the first child of
// <p><a>1</a><b><c>2</c></b></p>, it gives (a, 1) and (c, 2). An element without children adds
// nothing, so it gets no character checks later.
bool IDataChecker::getCompositeData(XcsXmlNode& node, std::vector<std::pair<std::string, std::string>>& out)
{
    try {
        // Depth first over the node and its following siblings, without recursion on siblings.
        for (XcsXmlNode current = node; !current.isNull(); current = current.getNextSibling()) {
            XcsXmlNode first = current.getFirstChild();
            // The first child alone decides: an element that begins with text is a leaf, and
            // elements after that text are not visited.
            const bool leaf = current.getNodeType() == XcsXmlNode::ELEMENT_NODE && !first.isNull()
                              && first.getNodeType() == XcsXmlNode::TEXT_NODE;
            if (leaf)
                out.emplace_back(current.getValue(), first.getValue());
            else if (!first.isNull() && !getCompositeData(first, out))
                return false;
        }
    } catch (const XcsXmlException&) {
        // Pairs found before the failure stay in out.
        return false;
    }
    return true;
}

// The answer tells whether the check could run, not whether the value fits: a value out of range
// adds a result and still gives true.
bool IDataChecker::checkNumRange(const std::string& element, int low, int high, int width, bool absolute)
{
    if (!m_currentObject || element.empty() || !getXmlDataRole())
        return false;
    const std::string text = getXmlData(element);
    if (text.empty())
        return true;
    // Reading stops at the first character that is no digit, so "12abc" counts as 12 and "abc" as
    // 0, which is then held against the bounds.
    int value = std::atoi(text.c_str());
    if (absolute)
        value = std::abs(value);
    if (low <= value && value <= high)
        return true;
    // The bounds go into the number pattern alone, so that no element name is read as a format.
    std::string pattern;
    // The doubled percent sign leaves one in the pattern: width 3 gives "%03d", and a lower bound
    // of 5 is then shown as "005".
    formatString(pattern, "%%0%dd", width);
    std::string lowText;
    std::string highText;
    formatString(lowText, pattern.c_str(), low);
    formatString(highText, pattern.c_str(), high);
    std::string head;
    std::string tail;
    formatString(head, "「%s」は、", element.c_str());
    formatString(tail, "%s～%sの値を記入しなければなりません。", lowText.c_str(), highText.c_str());
    addResult("データ内容", head + tail, element, ERROR_MARK);
    return true;
}

bool IDataChecker::checkNumCompare(const std::string& lower, const std::string& upper, bool flag)
{
    if (lower.empty() || upper.empty() || !m_currentObject || !getXmlDataRole())
        return false;
    // An element without a value counts as 0, so an empty upper element is reported when the lower
    // one holds 3.
    const int lowerValue = std::atoi(getXmlData(lower).c_str());
    const int upperValue = std::atoi(getXmlData(upper).c_str());
    return checkNumCompare2(lower, upper, lowerValue, upperValue, flag);
}

bool IDataChecker::checkNumCompare2(const std::string& lower, const std::string& upper, int lowerValue,
                                    int upperValue, bool)
{
    // Equal values pass: 5 and 5 add nothing, while 5 and 4 add a result under the upper element.
    // The last parameter has no influence here.
    if (upperValue < lowerValue) {
        std::string message;
        formatString(message, "%sは%sより大きい値でなければいけません。", upper.c_str(), lower.c_str());
        addResult("データ内容", message, upper, ERROR_MARK);
        return false;
    }
    return true;
}

} // namespace brisco
