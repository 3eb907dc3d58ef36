/*
 * Picks the elements of a record's XML that the input grid shows and answers questions about them
 * by position, name and parent. A filter backed by a map from element name to schema item decides
 * what is shown. One shared walk in document order serves the counting, listing and lookup
 * methods, so a position from one of them holds in the others while document and map stay
 * unchanged. The map comes from the caller or from the record's own schema section; without one
 * nothing is shown.
 */
#include "framework/xmlinput/pxdoperator.h"

#include <algorithm>
#include <cstdlib>
#include <list>
#include <vector>

#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "framework/kernel/frameworkids.h"
#include "interfaces/xmlshim/xcsxmlnodeiterator.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"

namespace veltro {

using brisco::MasterData;
using brisco::SchemaMasterOperator;

namespace {

int column(const MasterData& item, const char* name)
{
    return std::atoi(item.getParam(name).toString().c_str());
}

std::string firstChildText(const XcsXmlNode& node)
{
    XcsXmlNode child = node.getFirstChild();
    return child.isNull() ? std::string() : child.getValue();
}

}  // namespace

// The order of the tests matters: data type 0 or attribute 1 hides the item whatever else it
// holds, and item type 1 then shows it even with input form 2. For any other item type the form
// decides: type 0 is hidden with form 2 and shown with form 1.
bool isShownItem(const MasterData& item)
{
    if (column(item, SchemaMasterOperator::SCM_DATATYPE) == 0)
        return false;
    if (column(item, SchemaMasterOperator::SCM_ATTRIBUTE) == 1)
        return false;
    if (column(item, SchemaMasterOperator::SCM_ITEMTYPE) == 1)
        return true;
    return column(item, SchemaMasterOperator::SCM_INPUTFORM) != 2;
}

bool hasSpecialCode(const MasterData& item, unsigned code)
{
    if (item.isNull())
        return false;
    std::list<brisco::MasterItem> specials;
    item.getParam(SchemaMasterOperator::SCM_SPECIAL, specials);
    return std::any_of(specials.begin(), specials.end(),
                       [code](const brisco::MasterItem& special) { return special.toUInt() == code; });
}

bool repeatsByAppearance(const MasterData& item)
{
    if (item.isNull())
        return false;
    const int appearance = column(item, SchemaMasterOperator::SCM_APPEARANCE);
    return appearance == 2 || appearance == 3;
}

bool isRepeatedItem(const MasterData& item)
{
    return hasSpecialCode(item, frameworkids::SPECIAL_IN_REPEAT_PARENT) || repeatsByAppearance(item);
}

// The item's own appearance does not count here, only its special code and its parent's
// appearance; isRepeatedItem looks at the item's own.
bool inRepeatedGroup(const MasterData& item, const MasterData& parentItem)
{
    return hasSpecialCode(item, frameworkids::SPECIAL_IN_REPEAT_PARENT) || repeatsByAppearance(parentItem);
}

short ShowNodeFilter::acceptNode(const XcsXmlNode& node)
{
    if (!m_sections)
        return FILTER_SKIP;
    auto found = m_sections->find(node.getValue());
    if (found == m_sections->end())
        return FILTER_SKIP;
    return isShownItem(found->second) ? FILTER_ACCEPT : FILTER_SKIP;
}

// Visits shown elements until the visitor returns false or the document ends.
template <typename Visit>
void PXDOperator::walk(Visit visit)
{
    if (!m_data || !m_data->getXmlDocument())
        return;
    ShowNodeFilter filter(m_sections);
    XcsXmlNode root = m_data->getXmlDocument()->getDocument();
    XcsXmlNodeIterator nodes(root, &filter, XcsXmlNodeIterator::SHOW_ELEMENT);
    for (XcsXmlNode node = nodes.nextNode(); !node.isNull(); node = nodes.nextNode()) {
        if (!visit(node))
            return;
    }
}

XcsXmlNode PXDOperator::parentOf(const std::string& parentName, int parentIndex)
{
    if (parentName.empty() || parentIndex < 0 || !m_data || !m_data->getXmlDocument())
        return {};
    XcsXmlNodeList parents = m_data->getXmlDocument()->getDocument().getElementsByTagName(parentName);
    if (parentIndex >= parents.getLength())
        return {};
    return parents.item(parentIndex);
}

int PXDOperator::countShowElements()
{
    int count = 0;
    walk([&count](const XcsXmlNode&) {
        ++count;
        return true;
    });
    return count;
}

// Appends without clearing, so the returned size includes whatever the caller's list already held.
int PXDOperator::getShowElements(std::list<ShowElement>& elements)
{
    walk([&elements](const XcsXmlNode& node) {
        elements.push_back({node.getValue(), firstChildText(node)});
        return true;
    });
    return static_cast<int>(elements.size());
}

// The result is the number of shown elements before the first match: a match on the third one
// gives 2. An empty parentName drops the parent test.
int PXDOperator::getShowElementIndex(std::string name, std::string parentName, int parentIndex)
{
    const XcsXmlNode parent = parentOf(parentName, parentIndex);
    int counter = 0;
    int found = NOT_SHOWN;
    walk([&](const XcsXmlNode& node) {
        if (node.getValue() == name && (parentName.empty() || node.getParentNode() == parent)) {
            found = counter;
            return false;
        }
        ++counter;
        return true;
    });
    return found;
}

// Counts repeatIndex down over the matches under that parent: 2 passes over two and returns the
// text of the third. An empty parentName gives an empty string here, as does a parentIndex out of
// range or a negative repeatIndex.
std::string PXDOperator::getElementData(std::string name, int repeatIndex, std::string parentName, int parentIndex)
{
    const XcsXmlNode parent = parentOf(parentName, parentIndex);
    std::string result;
    if (parent.isNull())
        return result;
    walk([&](const XcsXmlNode& node) {
        if (node.getValue() != name || node.getParentNode() != parent)
            return true;
        if (repeatIndex == 0) {
            result = firstChildText(node);
            return false;
        }
        --repeatIndex;
        return true;
    });
    return result;
}

ShowElementPlace PXDOperator::getShowElementPlace(int position)
{
    ShowElementPlace place;
    XcsXmlNode found;
    int counter = 0;
    walk([&](const XcsXmlNode& node) {
        if (counter++ < position)
            return true;
        found = node;
        return false;
    });
    // A negative position makes the walk stop at the first element, so it has to be turned away
    // here.
    if (found.isNull() || position < 0)
        return place;
    place.name = found.getValue();
    place.text = firstChildText(found);
    const XcsXmlNode parent = found.getParentNode();
    XcsXmlDocument document = m_data->getXmlDocument()->getDocument();
    const auto indexAmong = [](const XcsXmlNodeList& list, const XcsXmlNode& node) {
        for (int i = 0; i < list.getLength(); ++i) {
            if (list.item(i) == node)
                return i;
        }
        return -1;
    };
    // The document element has no element above it, so its parent name stays empty and its
    // parentIndex -1.
    if (!parent.isNull() && parent.getNodeType() == XcsXmlNode::ELEMENT_NODE) {
        place.parent = parent.getValue();
        place.parentIndex = indexAmong(document.getElementsByTagName(place.parent), parent);
    }
    place.siblingIndex = 0;
    for (XcsXmlNode before = found.getPreviousSibling(); !before.isNull(); before = before.getPreviousSibling()) {
        if (before.getNodeType() == XcsXmlNode::ELEMENT_NODE && before.getValue() == place.name)
            ++place.siblingIndex;
    }
    // Counts through all the record's elements of that name, shown or not.
    place.occurrence = indexAmong(document.getElementsByTagName(place.name), found);
    return place;
}

// Starts without a map and sets one only once the section has been read, so after a failure
// nothing is shown. This object owns the map and the base merely points to it. Where a name occurs
// twice in the section, the later item replaces the earlier.
XmlInputPXDOperatorEx::XmlInputPXDOperatorEx(brisco::PelnaXmlData* data) : PXDOperator(data, nullptr)
{
    if (!data || !data->getSchemaMaster())
        return;
    SchemaMasterOperator schema(data->getSchemaMaster(), false);
    if (!schema.initData())
        return;
    std::vector<MasterData> items;
    if (!schema.getSection(data->getType().pelnaID, items))
        return;
    m_owned = std::make_unique<SectionMap>();
    for (const MasterData& item : items)
        (*m_owned)[item.getParam(SchemaMasterOperator::SCM_NAME).toString()] = item;
    setSectionMap(m_owned.get());
}

}  // namespace veltro
