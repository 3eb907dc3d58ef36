/*
 * Checks the control record, drawings and user files in m_targets and collects a CheckResult for
 * each finding. check picks the checks by object type; they read m_currentObject and pass one
 * record along, which resetPlace clears between them and append copies into m_results. Element
 * names are looked up by special id, so the checks hold no tag names of their own. The control
 * record has to come before the drawings, because checkManagement stores it in m_commonInfo and
 * checkFileConstNum compares each drawing's work type with it.
 */
#include "rules/rules_drawing_300/datachecker.h"

#include <cstdlib>
#include <iterator>
#include <list>
#include <memory>
#include <set>
#include <vector>

#include "core/masters/commonmasteroperator.h"
#include "core/masters/masterdata.h"
#include "core/masters/schemamasteroperator.h"
#include "core/rules/checkermasters.h"
#include "core/rules/checklocationdata.h"
#include "core/runtime/formatstring.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "rules/designbase/designcommonfunction.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "rules/rules_drawing_300/drawingtypes.h"

namespace rules_drawing_300 {

using brisco::CheckResult;
using brisco::CommonMasterOperator;
using brisco::IPelna;
using vanto::DesignCommonFunction;

namespace {

// The four-digit numbers are special ids, not tag names: getXMLSpecialElement turns one into the
// element name for a given object, and getXMLSpecialData into that element's text.
constexpr unsigned WORK_TYPE = 1001;
constexpr unsigned DRAWING_TYPE = 1004;
constexpr unsigned SYSTEM_NUMBER = 1007;
constexpr unsigned GEODETIC_DATUM = 1200;
constexpr unsigned ADDED_WORK_NUMBER_CODE = 1213;
constexpr unsigned ADDED_WORK_SUMMARY_CODE = 1214;
constexpr unsigned SUBFOLDER_NAME_CODE = 1215;
constexpr unsigned SUBFOLDER_SUMMARY_CODE = 1216;
constexpr unsigned ADDED_TYPE_DATA = 1218;
constexpr unsigned SUBFOLDER_CODE = 1220;
constexpr unsigned NEW_LAYER = 1225;
constexpr unsigned LAYER_NAME = 1226;
constexpr unsigned LAYER_SUMMARY = 1227;
constexpr unsigned ADDED_WORK_CODE = 1232;
constexpr unsigned SUBFOLDER_GROUP = 1233;
constexpr unsigned COORDINATES = 1235;
// These two are ids of common masters for openCommonMaster and have nothing to do with the special
// ids above.
constexpr unsigned CODE_MASTER = 7;
constexpr unsigned LAYER_MASTER = 85;
// The same number as LAYER_NAME, but as text, because it serves as the first lookup key in both
// masters.
constexpr const char* LAYER_TARGET = "1226";
constexpr const char* ERROR_MARK = "×";

const int SYSTEM_RANGE[1][2] = {{1, 19}};
// Equals the second range accepted for the work type in checkManagement and checkDrawingFile. If
// only one of them is changed, a number can pass as an added work type and fail as a work type in
// use, or the reverse.
const int ADDED_WORK_RANGE[1][2] = {{100, 999}};

// A null node and an element without a child both give empty text. A caller that must tell them
// apart has to test isNull itself, as the summary checks do.
std::string checkedText(const XcsXmlNode& node)
{
    if (node.isNull())
        return std::string();
    const XcsXmlNode first = node.getFirstChild();
    return first.isNull() ? std::string() : first.getValue();
}

XcsXmlDocument documentOf(IPelna* object)
{
    brisco::PelnaXmlData* record = brisco::checker::xmlDataOf(object);
    if (!record || !record->getXmlDocument())
        return XcsXmlDocument();
    return record->getXmlDocument()->getDocument();
}

// The element of the given special id that directly follows `node`, or null.
XcsXmlNode followingNamed(const XcsXmlNode& node, const std::string& name)
{
    // Only the immediate sibling counts: with another node in between the result is null, and the
    // callers then skip their summary check. getValue is compared with a tag name here, while
    // checkedText uses it on a child node to get the text.
    const XcsXmlNode next = node.getNextSibling();
    return !next.isNull() && !name.empty() && next.getValue() == name ? next : XcsXmlNode();
}

// Clears where a finding is located, but not the item and message, which each check writes before
// it calls append.
void resetPlace(CheckResult& record)
{
    record.repeatParent.clear();
    record.repeatIndex = 0;
    record.parentIndex = 0;
}

// Null means that the master could not be initialised; the callers then skip their check instead
// of reporting something.
std::unique_ptr<CommonMasterOperator> openCommonMaster(unsigned id)
{
    auto master = std::make_unique<CommonMasterOperator>(brisco::checker::activeCommonMaster(id), false);
    return master->initData() ? std::move(master) : nullptr;
}

}  // namespace

DataChecker::DataChecker(brisco::IRule* rule) : rules_drawing_100::DataChecker(rule) {}

DataChecker::~DataChecker() = default;

// Stores a copy, so a check can go on changing the same record for its next finding. The object id
// is set on the copy, which is why the checks never fill it in.
void DataChecker::append(const CheckResult& record)
{
    m_results.push_back(record);
    m_results.back().objectID = m_currentObject ? m_currentObject->getID() : 0;
}

// Works in steps: a call returns true at the first object for which isResultFalse holds, and the
// next call continues behind that object. False means that the end of m_targets was reached.
// Results of the earlier call are cleared first, so they must be read between calls.
bool DataChecker::check()
{
    m_results.clear();
    auto at = m_targets.begin();
    if (m_currentObject) {
        while (at != m_targets.end() && *at != m_currentObject)
            ++at;
        // An object that is no longer among the targets gives no place to continue from, so the
        // walk starts again at the first one.
        at = at == m_targets.end() ? m_targets.begin() : std::next(at);
    }
    for (; at != m_targets.end(); ++at) {
        IPelna* object = *at;
        if (!object)
            continue;
        // Has to be set before the checks run, since they take the object from here, and it also
        // marks the place where the next call resumes.
        m_currentObject = object;
        switch (object->getType().pelnaID) {
        case DRAWING_XML:
            checkManagement(object);
            break;
        case DRAWING_FILE:
            checkDrawingFile(object);
            break;
        case USER_FILE:
            checkFileExist(object);
            break;
        default:
            continue;
        }
        if (isResultFalse())
            return true;
    }
    return false;
}

// Runs the checks of the control record. The checks after checkXmlData share one record and differ
// only in item, message and place.
void DataChecker::checkManagement(IPelna* object)
{
    m_commonInfo = object;
    CheckResult record;
    record.kind = "共通情報";
    record.mark = ERROR_MARK;
    checkDTDVersion(object);
    checkXmlData(object);
    resetPlace(record);
    // Accepts 1 to 35 and 100 to 999, so 36 fails; the message writes the limits with three
    // digits, as 001 and 035.
    checkNumRange2(record, WORK_TYPE, 1, 35, 100, 999, 3);
    resetPlace(record);
    checkOrder(record);
    resetPlace(record);
    checkAddConst(record);
    resetPlace(record);
    checkSubFolder(record);
}

// Runs the checks of one drawing. It relies on m_commonInfo for the work type comparison, and on
// m_currentObject being the same object as the parameter, as check arranges.
void DataChecker::checkDrawingFile(IPelna* object)
{
    CheckResult record;
    record.kind = "図面情報";
    record.mark = ERROR_MARK;
    checkImageName(object);
    checkOverLapFile(object);
    checkOverLapFileName(object);
    checkFileExist(object);
    checkDrawingStandard(object, getLocationCheckType(DesignCommonFunction::getXMLSpecialData(object, WORK_TYPE),
                                                      DesignCommonFunction::getXMLSpecialData(object, DRAWING_TYPE)));
    checkXmlData(object);
    resetPlace(record);
    checkZumenType(record);
    resetPlace(record);
    checkNumRange(record, GEODETIC_DATUM, 0, 1, 2);
    resetPlace(record);
    CheckLocationData location(brisco::checker::xmlDataOf(object));
    std::string message;
    // This check delivers its own message text, so only the element name is added before the
    // finding is stored.
    if (!location.checkSokuchikeiWithCondition(message)) {
        record.item = DesignCommonFunction::getXMLSpecialElement(object, GEODETIC_DATUM);
        record.message = message;
        append(record);
    }
    resetPlace(record);
    checkPosNo(record);
    // checkPosNo leaves the coordinate group in repeatParent; without this reset a wrong work type
    // would be reported as lying in that group.
    resetPlace(record);
    checkNumRange2(record, WORK_TYPE, 1, 35, 100, 999, 3);
    resetPlace(record);
    checkFileConstNum(record);
    resetPlace(record);
    checkLayer(record);
    resetPlace(record);
    checkFileSubfolder(record);
}

// Gives 1 for the drawing types LC, PL and GV and 0 for others; the work type has no influence.
// The result is passed on to checkDrawingStandard.
unsigned DataChecker::getLocationCheckType(const std::string&, const std::string& drawingType)
{
    return drawingType == "LC" || drawingType == "PL" || drawingType == "GV" ? 1 : 0;
}

// The common end of the range checks: reports the value unless it lies in one of the ranges,
// limits included. The caller sets the place in the record beforehand; item and message are
// written here.
bool DataChecker::checkValueRanges(CheckResult& record, const std::string& element, const std::string& value,
                                   const int (*ranges)[2], int count, int width)
{
    // An empty value is no range error. Whether a value must be present is checked elsewhere, for
    // work types in checkOrder.
    if (value.empty())
        return true;
    // Leading zeros make no difference: 007 and 7 both give 7.
    const int number = std::atoi(value.c_str());
    for (int i = 0; i < count; ++i)
        if (number >= ranges[i][0] && number <= ranges[i][1])
            return true;
    std::string numberFormat;
    // The format is built in two steps. With width 3 this gives %03d, which is then repeated for
    // each limit, so the ranges 1 to 35 and 100 to 999 appear as 001～035あるいは100～999.
    brisco::formatString(numberFormat, "%%0%dd", width);
    std::string rangeFormat = numberFormat + "～" + numberFormat;
    // The message can name one or two ranges. A third would be tested above but not shown, so a
    // new caller with more ranges needs a longer format here.
    if (count == 2)
        rangeFormat += "あるいは" + numberFormat + "～" + numberFormat;
    std::string range;
    if (count == 2)
        brisco::formatString(range, rangeFormat.c_str(), ranges[0][0], ranges[0][1], ranges[1][0], ranges[1][1]);
    else
        brisco::formatString(range, rangeFormat.c_str(), ranges[0][0], ranges[0][1]);
    std::string head;
    brisco::formatString(head, "「%s」は、", element.c_str());
    record.item = element;
    record.message = head + range + "の値を記入しなければなりません。";
    append(record);
    return false;
}

// Finds the element by item number in the schema of the current object and checks its value or
// values. Without a record or schema the result is false although nothing is reported; an item
// number the schema has no name for passes.
bool DataChecker::checkItemRanges(CheckResult& record, unsigned itemNo, const int (*ranges)[2], int count, int width)
{
    brisco::PelnaXmlData* data = brisco::checker::xmlDataOf(m_currentObject);
    if (!data)
        return false;
    std::unique_ptr<brisco::SchemaMasterOperator> schema = brisco::checker::openSchema(data->getSchemaMaster());
    if (!schema)
        return false;
    const std::string name = schema->getElementName(data->getSectionType(), itemNo);
    if (name.empty())
        return true;
    const unsigned occurrence =
        schema->getElement(name).getParam(brisco::SchemaMasterOperator::SCM_APPEARANCE).toUInt();
    // For the appearance values 2 and 3 the element is read as a list, so that each occurrence is
    // checked; otherwise a single value is read.
    if (occurrence != 2 && occurrence != 3)
        return checkValueRanges(record, name, data->getData(name), ranges, count, width);
    std::list<std::string> values;
    data->getData(name, values);
    bool passed = true;
    unsigned position = 0;
    for (const std::string& value : values) {
        // Counts from 0 and includes empty values, so the index matches the position in the list:
        // in 1, empty, 50 the value 50 is reported at index 2.
        record.repeatIndex = position++;
        // The call stands before && so that it runs for the remaining values even after one has
        // failed.
        passed = checkValueRanges(record, name, value, ranges, count, width) && passed;
    }
    return passed;
}

// Takes a value the caller has already read; the overload with an item number reads it from the
// current object instead. Both wrap the limits in an array so that one and two ranges share the
// same code.
bool DataChecker::checkNumRange(CheckResult& record, const std::string& element, const std::string& value, int min,
                                int max, int width)
{
    const int ranges[1][2] = {{min, max}};
    return checkValueRanges(record, element, value, ranges, 1, width);
}

bool DataChecker::checkNumRange(CheckResult& record, unsigned itemNo, int min, int max, int width)
{
    const int ranges[1][2] = {{min, max}};
    return checkItemRanges(record, itemNo, ranges, 1, width);
}

bool DataChecker::checkNumRange2(CheckResult& record, const std::string& element, const std::string& value, int min1,
                                 int max1, int min2, int max2, int width)
{
    const int ranges[2][2] = {{min1, max1}, {min2, max2}};
    return checkValueRanges(record, element, value, ranges, 2, width);
}

bool DataChecker::checkNumRange2(CheckResult& record, unsigned itemNo, int min1, int max1, int min2, int max2,
                                 int width)
{
    const int ranges[2][2] = {{min1, max1}, {min2, max2}};
    return checkItemRanges(record, itemNo, ranges, 2, width);
}

// Reports the first empty work type and then stops, so a record gets at most one such finding.
// With 1, empty, empty the finding is at index 1. A record without the element gives no finding
// here.
void DataChecker::checkOrder(CheckResult& record)
{
    brisco::PelnaXmlData* data = brisco::checker::xmlDataOf(m_currentObject);
    const std::string name = DesignCommonFunction::getXMLSpecialElement(m_currentObject, WORK_TYPE);
    if (!data || name.empty())
        return;
    std::list<std::string> values;
    data->getData(name, values);
    unsigned position = 0;
    for (const std::string& value : values) {
        if (value.empty()) {
            record.item = name;
            record.message = "値を記入しなければなりません。";
            record.repeatIndex = position;
            append(record);
            return;
        }
        ++position;
    }
}

// Checks the number of each added work type and, if the number is filled in, that the summary
// following it is filled in too. A summary element that is absent is not reported here.
void DataChecker::checkAddConst(CheckResult& record)
{
    const std::string number = DesignCommonFunction::getXMLSpecialElement(m_currentObject, ADDED_WORK_NUMBER_CODE);
    const std::string summary = DesignCommonFunction::getXMLSpecialElement(m_currentObject, ADDED_WORK_SUMMARY_CODE);
    if (number.empty())
        return;
    record.repeatParent = DesignCommonFunction::getXMLSpecialElement(m_currentObject, ADDED_WORK_CODE);
    XcsXmlNodeList numbers = documentOf(m_currentObject).getElementsByTagName(number);
    for (int i = 0; i < numbers.getLength(); ++i) {
        const XcsXmlNode element = numbers.item(i);
        record.repeatIndex = 0;
        // The finding is placed by its group: parentIndex counts the number elements in document
        // order, and repeatIndex stays 0 within the group.
        record.parentIndex = static_cast<unsigned>(i);
        const int ranges[1][2] = {{ADDED_WORK_RANGE[0][0], ADDED_WORK_RANGE[0][1]}};
        checkValueRanges(record, number, checkedText(element), ranges, 1, 3);
        const XcsXmlNode next = followingNamed(element, summary);
        if (!checkedText(element).empty() && !next.isNull() && checkedText(next).empty()) {
            record.item = summary;
            record.message = "工種を追加した場合、概要を記入しなければなりません。";
            append(record);
        }
    }
}

// Checks the subfolder entries of the control record for repeated names and for empty summaries.
// Entries without a name are skipped, but still count for parentIndex.
void DataChecker::checkSubFolder(CheckResult& record)
{
    const std::string name = DesignCommonFunction::getXMLSpecialElement(m_currentObject, SUBFOLDER_NAME_CODE);
    const std::string summary = DesignCommonFunction::getXMLSpecialElement(m_currentObject, SUBFOLDER_SUMMARY_CODE);
    if (name.empty())
        return;
    record.repeatParent = DesignCommonFunction::getXMLSpecialElement(m_currentObject, SUBFOLDER_GROUP);
    std::set<std::string> seen;
    XcsXmlNodeList names = documentOf(m_currentObject).getElementsByTagName(name);
    for (int i = 0; i < names.getLength(); ++i) {
        const XcsXmlNode element = names.item(i);
        const std::string text = checkedText(element);
        if (text.empty())
            continue;
        // insert fails when the name is already in the set, so the first use is accepted and each
        // later one reported: with A, B, A only index 2 gets a finding.
        if (!seen.insert(text).second) {
            record.repeatIndex = 0;
            record.parentIndex = static_cast<unsigned>(i);
            record.item = name;
            record.message = "名称が重複しています。";
            append(record);
        }
        const XcsXmlNode next = followingNamed(element, summary);
        if (!next.isNull() && checkedText(next).empty()) {
            record.repeatIndex = 0;
            record.parentIndex = static_cast<unsigned>(i);
            record.item = summary;
            record.message = "サブフォルダを追加した場合、概要を記入しなければなりません。";
            append(record);
        }
    }
}

// Checks each coordinate system number for 1 to 19, limits included. Empty ones pass, as
// checkValueRanges lets them through.
void DataChecker::checkPosNo(CheckResult& record)
{
    const std::string name = DesignCommonFunction::getXMLSpecialElement(m_currentObject, SYSTEM_NUMBER);
    if (name.empty())
        return;
    record.repeatParent = DesignCommonFunction::getXMLSpecialElement(m_currentObject, COORDINATES);
    XcsXmlNodeList numbers = documentOf(m_currentObject).getElementsByTagName(name);
    for (int i = 0; i < numbers.getLength(); ++i) {
        record.repeatIndex = 0;
        record.parentIndex = static_cast<unsigned>(i);
        const int ranges[1][2] = {{SYSTEM_RANGE[0][0], SYSTEM_RANGE[0][1]}};
        checkValueRanges(record, name, checkedText(numbers.item(i)), ranges, 1, 2);
    }
}

// Compares the drawing's work type with those listed in the control record. If that record cannot
// be read, the list stays empty and the work type is reported.
void DataChecker::checkFileConstNum(CheckResult& record)
{
    const std::string element = DesignCommonFunction::getXMLSpecialElement(m_currentObject, WORK_TYPE);
    const std::string value = DesignCommonFunction::getXMLSpecialData(m_currentObject, WORK_TYPE);
    std::list<std::string> declared;
    if (brisco::PelnaXmlData* common = brisco::checker::xmlDataOf(m_commonInfo); common && !element.empty())
        common->getData(element, declared);
    // The texts are compared, not the numbers, so 1 and 001 count as different work types.
    for (const std::string& known : declared)
        if (known == value)
            return;
    record.item = element;
    record.message = "共通情報の対象工種-数値に設定されていません。";
    append(record);
}

// Compares the subfolder named in the record with the folder the file lies in. No named subfolder
// means nothing to compare.
void DataChecker::checkFileSubfolder(CheckResult& record)
{
    const std::string name = DesignCommonFunction::getXMLSpecialData(m_currentObject, SUBFOLDER_CODE);
    brisco::TreeNode* node = m_currentObject->getTreeMainRef();
    if (name.empty() || !node)
        return;
    brisco::TreeNode* parent = node->getParentNode();
    // Only the direct parent in the tree is looked at, by the name of the object it refers to. A
    // parent without such an object counts as a mismatch.
    if (parent && parent->getReference() && parent->getReference()->getName() == name)
        return;
    record.item = DesignCommonFunction::getXMLSpecialElement(m_currentObject, SUBFOLDER_CODE);
    brisco::formatString(record.message, "サブフォルダ\"%s\"に存在しません。", name.c_str());
    append(record);
}

// Checks the layers added in a drawing. One layer can give up to three findings: a repeated name,
// a name the standard already has, and an empty summary.
void DataChecker::checkLayer(CheckResult& record)
{
    const std::string name = DesignCommonFunction::getXMLSpecialElement(m_currentObject, LAYER_NAME);
    const std::string summary = DesignCommonFunction::getXMLSpecialElement(m_currentObject, LAYER_SUMMARY);
    if (name.empty())
        return;
    record.repeatParent = DesignCommonFunction::getXMLSpecialElement(m_currentObject, NEW_LAYER);
    const std::string work = DesignCommonFunction::getXMLSpecialData(m_currentObject, WORK_TYPE);
    const std::string type = DesignCommonFunction::getXMLSpecialData(m_currentObject, DRAWING_TYPE);
    std::set<std::string> seen;
    XcsXmlNodeList layers = documentOf(m_currentObject).getElementsByTagName(name);
    for (int i = 0; i < layers.getLength(); ++i) {
        const XcsXmlNode element = layers.item(i);
        const std::string layer = checkedText(element);
        if (layer.empty())
            continue;
        record.repeatIndex = 0;
        record.parentIndex = static_cast<unsigned>(i);
        // Set anew for each layer, because the summary check below changes the item and the next
        // layer would otherwise be reported under the summary element.
        record.item = name;
        if (!seen.insert(layer).second) {
            record.message = "名称が重複しています。";
            append(record);
        }
        if (IsStanderdLayer(work, type, layer)) {
            record.message = "基準に規定されています。";
            append(record);
        }
        const XcsXmlNode next = followingNamed(element, summary);
        if (!next.isNull() && checkedText(next).empty()) {
            record.item = summary;
            record.message = "レイヤを追加した場合、概要を記入しなければなりません。";
            append(record);
        }
    }
}

// Tells whether the layer masters already define this layer for the work type and drawing type. It
// takes two lookups: the code master gives the group of the work type, and the layer master gives
// the patterns of the drawing type, of which only those of that group are compared. If a master
// cannot be opened the answer is false, so the layer is not reported.
bool DataChecker::IsStanderdLayer(const std::string& workTypeNo, const std::string& drawingType,
                                  const std::string& layerName)
{
    if (layerName.size() < 2)
        return false;
    const std::string prefix = layerName.substr(0, 2);
    // Names without one of these four prefixes cannot be standard layers, so the masters are not
    // opened for them.
    if (prefix != "S-" && prefix != "D-" && prefix != "C-" && prefix != "M-")
        return false;
    std::unique_ptr<CommonMasterOperator> codes = openCommonMaster(CODE_MASTER);
    if (!codes)
        return false;
    std::vector<brisco::MasterData> groups;
    codes->getData(groups, LAYER_TARGET, workTypeNo);
    // If the work type has several rows, the last one supplies the group.
    const std::string group =
        groups.empty() ? std::string() : groups.back().getParam(CommonMasterOperator::PRT_DATA).toString();
    std::unique_ptr<CommonMasterOperator> layers = openCommonMaster(LAYER_MASTER);
    if (!layers)
        return false;
    std::vector<brisco::MasterData> patterns;
    layers->getData(patterns, LAYER_TARGET, drawingType);
    for (const brisco::MasterData& pattern : patterns)
        if (pattern.getParam(CommonMasterOperator::PRT_DISP).toString() == group &&
            IsSame(pattern.getParam(CommonMasterOperator::PRT_DATA).toString(), layerName))
            return true;
    return false;
}

// Compares a layer name without its two-character prefix with a pattern from the master, which is
// stored without the prefix. Pattern TTL thus matches S-TTL as well as D-TTL.
bool DataChecker::IsSame(const std::string& pattern, const std::string& layerName)
{
    std::string wanted = pattern;
    std::string name = layerName.size() > 2 ? layerName.substr(2) : std::string();
    // A question mark stands for one character at the end: it is cut off the pattern and the last
    // character off the name, so TTL? and S-TTL1 both become TTL and match. The test for an empty
    // name must come first, because pop_back needs at least one character.
    if (wanted.find('?') != std::string::npos) {
        if (name.empty())
            return false;
        wanted.pop_back();
        name.pop_back();
        if (!name.empty() && name.back() == '0')
            return false;
    }
    return wanted == name;
}

// Reports an added drawing type whose code the standard already defines for the drawing's work
// type. The lookup keys come from the schema entry of the drawing type element, while the value
// compared is that of the added type.
void DataChecker::checkZumenType(CheckResult& record)
{
    brisco::PelnaXmlData* data = brisco::checker::xmlDataOf(m_currentObject);
    std::unique_ptr<CommonMasterOperator> codes = openCommonMaster(CODE_MASTER);
    std::unique_ptr<brisco::SchemaMasterOperator> schema =
        data ? brisco::checker::openSchema(data->getSchemaMaster()) : nullptr;
    if (!codes || !schema)
        return;
    brisco::MasterData item = schema->getElement(DesignCommonFunction::getXMLSpecialElement(m_currentObject, DRAWING_TYPE));
    if (item.isNull())
        return;
    std::list<brisco::MasterItem> specials;
    item.getParam(brisco::SchemaMasterOperator::SCM_SPECIAL, specials);
    const std::string work = DesignCommonFunction::getXMLSpecialData(m_currentObject, WORK_TYPE);
    const std::string added = DesignCommonFunction::getXMLSpecialData(m_currentObject, ADDED_TYPE_DATA);
    for (const brisco::MasterItem& special : specials) {
        std::vector<brisco::MasterData> rows;
        codes->getData(rows, special.toString(), work);
        for (const brisco::MasterData& row : rows) {
            if (row.getParam(CommonMasterOperator::PRT_DATA).toString() == added) {
                record.item = DesignCommonFunction::getXMLSpecialElement(m_currentObject, ADDED_TYPE_DATA);
                record.message = "基準に規定されています。";
                append(record);
                // One match is enough; going on could report the same code again under another
                // key.
                return;
            }
        }
    }
}

}  // namespace rules_drawing_300
