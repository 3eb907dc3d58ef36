/*
 * Checks boundary coordinates and control points straight from a record's XML. Each public check
 * collects the elements of one name through elementsOf and hands them to the helpers below.
 * Boundary angles are turned into seconds so that opposite edges can be compared as plain numbers.
 * The checks stop at the first finding and describe it through the output strings, which are of
 * use only after a false result.
 */
#include "core/rules/checklocationdata.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmlnode.h"

namespace {

const char* const BOUNDARY = "境界座標情報";
const char* const WEST = "西側境界座標経度";
const char* const EAST = "東側境界座標経度";
const char* const NORTH = "北側境界座標緯度";
const char* const SOUTH = "南側境界座標緯度";
const char* const CONTROL_POINT = "基準点情報";
const char* const DATUM = "測地系";

// Looks at direct children only and takes the first of that name. A missing element and an empty
// one both give "", so callers cannot tell them apart.
std::string childText(const XcsXmlNode& parent, const std::string& name)
{
    for (XcsXmlNode child = parent.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() == XcsXmlNode::ELEMENT_NODE && child.getValue() == name) {
            XcsXmlNode text = child.getFirstChild();
            return text.isNull() ? std::string() : text.getValue();
        }
    }
    return std::string();
}

// Degrees, minutes and seconds written as DDDMMSS (longitude) or DDMMSS (latitude); a latitude
// also as 0DDMMSS, the seven digits the guidelines' own files write.
bool parseAngle(std::string text, std::size_t degreeDigits, long& seconds)
{
    // Drops the padding zero of a latitude: 0354000 becomes 354000, which is 35 degrees 40
    // minutes, or 128400 seconds.
    if (degreeDigits == 2 && text.size() == 7 && text[0] == '0')
        text.erase(0, 1);
    if (text.size() != degreeDigits + 4)
        return false;
    // Signs, spaces and full-width digits all fail here, so the atol calls below see plain digits.
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    const long degrees = std::atol(text.substr(0, degreeDigits).c_str());
    const long minutes = std::atol(text.substr(degreeDigits, 2).c_str());
    const long secs = std::atol(text.substr(degreeDigits + 2, 2).c_str());
    if (minutes >= 60 || secs >= 60 || degrees > (degreeDigits == 3 ? 180 : 90))
        return false;
    // For example, 1394530 splits into 139, 45 and 30 and gives (139 * 60 + 45) * 60 + 30 =
    // 503130. The output is left alone when parsing fails.
    seconds = (degrees * 60 + minutes) * 60 + secs;
    return true;
}

bool checkBoundary(const XcsXmlNode& block, std::string& message, std::string& item)
{
    // The order is fixed: the comparisons below use 0 for west, 1 for east, 2 for north and 3 for
    // south.
    const std::pair<const char*, std::size_t> fields[] = {{WEST, 3}, {EAST, 3}, {NORTH, 2}, {SOUTH, 2}};
    long values[4] = {};
    bool present[4] = {};
    for (int i = 0; i < 4; ++i) {
        const std::string text = childText(block, fields[i].first);
        // An empty coordinate is no finding here. It stays marked as absent, so its default 0
        // never enters a comparison.
        if (text.empty())
            continue;
        if (!parseAngle(text, fields[i].second, values[i])) {
            message = std::string("「") + text + "」は度分秒の座標として正しくありません。";
            item = fields[i].first;
            return false;
        }
        present[i] = true;
    }
    // Equal edges pass. West 1394530 against east 1394500 is 503130 against 503100 and is reported
    // under the west element.
    if (present[0] && present[1] && values[0] > values[1]) {
        message = "西側境界座標経度が東側境界座標経度より東にあります。";
        item = WEST;
        return false;
    }
    if (present[2] && present[3] && values[3] > values[2]) {
        message = "南側境界座標緯度が北側境界座標緯度より北にあります。";
        item = SOUTH;
        return false;
    }
    return true;
}

XcsXmlNodeList elementsOf(brisco::PelnaXmlData* data, const char* name)
{
    // Covers null data and a record without a document, so the public checks need no null test of
    // their own.
    if (!data || !data->getXmlDocument())
        return XcsXmlNodeList();
    return data->getXmlDocument()->getDocument().getElementsByTagName(name);
}

// Goes through the tree depth first and stops at the first empty leaf, whose name is left in item
// for the caller. Text of spaces alone counts as filled.
bool allLeavesFilled(const XcsXmlNode& node, std::string& item)
{
    for (XcsXmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() != XcsXmlNode::ELEMENT_NODE)
            continue;
        XcsXmlNode first = child.getFirstChild();
        if (first.isNull() || (first.getNodeType() == XcsXmlNode::TEXT_NODE && first.getValue().empty())) {
            item = child.getValue();
            return false;
        }
        // The child itself is the container here, so the recursion checks its own children and
        // passes the name of the empty one up.
        if (first.getNodeType() == XcsXmlNode::ELEMENT_NODE && !allLeavesFilled(child, item))
            return false;
    }
    return true;
}

// Whether an element below the node other than the datum holds a value.
bool anyCoordinate(const XcsXmlNode& node)
{
    for (XcsXmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() != XcsXmlNode::ELEMENT_NODE || child.getValue() == DATUM)
            continue;
        XcsXmlNode first = child.getFirstChild();
        if (first.isNull())
            continue;
        // A leaf counts by its text, anything else by what lies below it. The datum is ignored at
        // each depth because the recursion applies the same test.
        if (first.getNodeType() == XcsXmlNode::TEXT_NODE ? !first.getValue().empty() : anyCoordinate(child))
            return true;
    }
    return false;
}

} // namespace

// Keeps the pointer without owning it, so the record must outlive this object. Null is accepted
// and handled in elementsOf.
CheckLocationData::CheckLocationData(brisco::PelnaXmlData* data) : m_data(data) {}

CheckLocationData::~CheckLocationData() = default;

bool CheckLocationData::check(std::string& message, std::string& item)
{
    XcsXmlNodeList blocks = elementsOf(m_data, BOUNDARY);
    for (int i = 0; i < blocks.getLength(); ++i) {
        if (!checkBoundary(blocks.item(i), message, item))
            return false;
    }
    return true;
}

bool CheckLocationData::checkDrawingLocation(std::string& message, std::string& item, unsigned index)
{
    XcsXmlNodeList blocks = elementsOf(m_data, BOUNDARY);
    if (static_cast<int>(index) >= blocks.getLength())
        return true;
    return checkBoundary(blocks.item(static_cast<int>(index)), message, item);
}

bool CheckLocationData::checkDrawingStandard(std::string& message, std::string& item, unsigned index)
{
    XcsXmlNodeList points = elementsOf(m_data, CONTROL_POINT);
    // An index past the last control point is no finding; this also covers a record with no
    // control points.
    if (static_cast<int>(index) >= points.getLength())
        return true;
    if (allLeavesFilled(points.item(static_cast<int>(index)), item))
        return true;
    message = "基準点情報に入力されていない項目があります。";
    return false;
}

bool CheckLocationData::checkSokuchikeiWithCondition(std::string& message)
{
    XcsXmlNodeList points = elementsOf(m_data, CONTROL_POINT);
    for (int i = 0; i < points.getLength(); ++i) {
        const XcsXmlNode point = points.item(i);
        // A control point left wholly empty passes; the datum is demanded only once some other
        // value is present. The datum is looked for among the direct children.
        if (childText(point, DATUM).empty() && anyCoordinate(point)) {
            message = "基準点情報の座標を記入する場合は、測地系を記入しなければなりません。";
            return false;
        }
    }
    return true;
}
