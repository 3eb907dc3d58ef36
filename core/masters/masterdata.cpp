/*
 * Reads and edits one record of a master through a light handle: an XML node, an optional cached
 * copy of its parameters, and an editable flag. Plain value reads go to the cache when there is
 * one, while attribute reads walk the node. Edits first demand the editable flag, then change the
 * node and pass the value on to the cache, so that both tell the same. The handle does not own the
 * cache; a record made by create passes its cache to the master's list when an operator appends
 * it.
 */
#include "core/masters/masterdata.h"

#include "core/masters/imasteroperator.h"
#include "core/masters/masterdataex.h"
#include "core/runtime/pelnacoreexception.h"
#include "interfaces/xmlshim/xcsxmldocument.h"

namespace brisco {

namespace {

// An element without children reads as an empty string, the same as one whose text is empty.
std::string textOf(const XcsXmlNode& element)
{
    XcsXmlNode text = element.getFirstChild();
    return text.isNull() ? std::string() : text.getValue();
}

void writeText(XcsXmlNode element, const std::string& value)
{
    XcsXmlNode text = element.getFirstChild();
    // An existing text node is changed in place; a blank element, such as one cloned from the
    // template, gets a new text node.
    if (!text.isNull() && text.getNodeType() == XcsXmlNode::TEXT_NODE) {
        text.setValue(value);
        return;
    }
    XcsXmlDocument document = element.getOwner();
    element.appendChild(document.createTextNode(value));
}

// Visits the direct child elements of that name in document order until the visitor returns false.
// The next sibling is read after the visit, so a visitor must not remove the child it is given.
template <class Visit>
void forEachParam(const XcsXmlNode& record, const std::string& name, Visit visit)
{
    for (XcsXmlNode child = record.getFirstChild(); !child.isNull(); child = child.getNextSibling())
        if (child.getNodeType() == XcsXmlNode::ELEMENT_NODE && child.getValue() == name)
            if (!visit(child))
                return;
}

} // namespace

MasterData::MasterData() = default;

MasterData::MasterData(bool editable, XcsXmlNode node, MasterDataEx* cache)
    : m_editable(editable), m_node(std::move(node)), m_cache(cache)
{
}

MasterData::~MasterData() = default;

void MasterData::requireEditable() const
{
    if (!m_editable)
        throw PelnaCoreException();
}

MasterItem MasterData::getParam(const std::string& name) const
{
    if (m_cache)
        return m_cache->getParam(name);
    MasterItem first;
    // Returning false stops at the first match; a name the record lacks leaves the default item.
    forEachParam(m_node, name, [&](const XcsXmlNode& child) {
        first = MasterItem(textOf(child));
        return false;
    });
    return first;
}

MasterItem MasterData::getParam(const std::string& name, std::list<MasterItem>& values) const
{
    if (m_cache)
        return m_cache->getParam(name, values);
    MasterItem first;
    // The flag is needed because values may arrive filled. With "a" in the list and "b", "c" in
    // the record, the list ends as a, b, c and the result is "b".
    bool any = false;
    forEachParam(m_node, name, [&](const XcsXmlNode& child) {
        values.emplace_back(textOf(child));
        if (!any)
            first = values.back();
        any = true;
        return true;
    });
    return first;
}

// Keeps just the elements whose attribute has the wanted value. The node is read even when a cache
// exists, and matches are added behind what the list already holds.
MasterItem MasterData::getParam(const std::string& name, const std::string& attrName,
                                const std::string& attrValue, std::list<MasterItem>& values) const
{
    MasterItem first;
    bool any = false;
    forEachParam(m_node, name, [&](const XcsXmlNode& child) {
        if (child.getAttribute(attrName) == attrValue) {
            values.emplace_back(textOf(child));
            if (!any)
                first = values.back();
            any = true;
        }
        return true;
    });
    return first;
}

MasterItem MasterData::getParamAttribute(const std::string& name, const std::string& attrName) const
{
    MasterItem value;
    // The first element of the name decides, even if a later one also carries the attribute.
    forEachParam(m_node, name, [&](const XcsXmlNode& child) {
        value = MasterItem(child.getAttribute(attrName));
        return false;
    });
    return value;
}

MasterItem MasterData::getParamAttribute(const std::string& name, const std::string& attrName,
                                         std::list<MasterItem>& values) const
{
    MasterItem first;
    bool any = false;
    forEachParam(m_node, name, [&](const XcsXmlNode& child) {
        values.emplace_back(child.getAttribute(attrName));
        if (!any)
            first = values.back();
        any = true;
        return true;
    });
    return first;
}

// Unlike the reads that add to a list, this one clears it first. Each entry lists the attributes
// its element really has, in the order of attrNames; the result tells whether an element of the
// name was found.
bool MasterData::getAttrParam(const std::string& name, const std::list<std::string>& attrNames,
                              std::list<MASTER_INFO>& infos) const
{
    infos.clear();
    forEachParam(m_node, name, [&](const XcsXmlNode& child) {
        MASTER_INFO info{MasterItem(textOf(child)), {}};
        for (const std::string& attr : attrNames)
            if (child.hasAttribute(attr))
                info.attributes.emplace_back(attr, child.getAttribute(attr));
        infos.push_back(std::move(info));
        return true;
    });
    return !infos.empty();
}

bool MasterData::setParam(const std::string& name, MasterItem value)
{
    requireEditable();
    // With a cache, the first element of the name is written and the cache gives the result.
    // Without one, all elements of the name get the value and the result is false even after a
    // write. Neither path adds a missing element.
    if (m_cache) {
        forEachParam(m_node, name, [&](const XcsXmlNode& child) {
            writeText(child, value.toString());
            return false;
        });
        return m_cache->setParam(name, value);
    }
    forEachParam(m_node, name, [&](const XcsXmlNode& child) {
        writeText(child, value.toString());
        return true;
    });
    return false;
}

// Sets the attribute on the first element that is blank or already holds the value, whichever
// comes first: for "A", blank, "B" and the value "B", the blank one is taken. True means an
// existing element was used, false that a new one was appended.
bool MasterData::setParam(const std::string& name, MasterItem value, const std::string& attrName,
                          MasterItem attrValue)
{
    requireEditable();
    XcsXmlNode target;
    forEachParam(m_node, name, [&](const XcsXmlNode& child) {
        XcsXmlNode text = child.getFirstChild();
        if (text.isNull() || text.getValue() == value.toString()) {
            target = child;
            return false;
        }
        return true;
    });
    if (target.isNull()) {
        appendParam(name, value, attrName, attrValue);
        return false;
    }
    // A blank element gains its value here, so the cache is told of a new value. An element that
    // already held it changes in its attribute alone, and the cache is left as it is.
    if (target.getFirstChild().isNull()) {
        writeText(target, value.toString());
        if (m_cache)
            m_cache->appendParam(name, value);
    }
    target.setAttribute(attrName, attrValue.toString());
    return true;
}

namespace {

// After the last element of the first run of same-named parameters; at the
// end when the record has none of that name.
XcsXmlNode insertParamElement(XcsXmlNode record, const std::string& name, const std::string& value)
{
    XcsXmlDocument document = record.getOwner();
    XcsXmlNode element = document.createElement(name);
    element.appendChild(document.createTextNode(value));
    XcsXmlNode lastOfRun;
    // For children A, A, B, A a new A lands before B. A node of another kind, such as text between
    // elements, ends the run as well.
    for (XcsXmlNode child = record.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        const bool same = child.getNodeType() == XcsXmlNode::ELEMENT_NODE && child.getValue() == name;
        if (same)
            lastOfRun = child;
        else if (!lastOfRun.isNull())
            break;
    }
    if (lastOfRun.isNull())
        record.appendChild(element);
    else
        record.insertBefore(element, lastOfRun.getNextSibling());
    return element;
}

} // namespace

MasterItem MasterData::appendParam(const std::string& name, MasterItem value)
{
    requireEditable();
    insertParamElement(m_node, name, value.toString());
    // The node already has the new element; the cache must follow, because later reads by name ask
    // the cache first.
    if (m_cache)
        return m_cache->appendParam(name, value);
    return value;
}

MasterItem MasterData::appendParam(const std::string& name, MasterItem value, const std::string& attrName,
                                   MasterItem attrValue)
{
    requireEditable();
    XcsXmlNode element = insertParamElement(m_node, name, value.toString());
    element.setAttribute(attrName, attrValue.toString());
    // The attribute is stored on the element alone; the cache receives just the name and value.
    if (m_cache)
        return m_cache->appendParam(name, value);
    return value;
}

namespace {

template <class Match>
bool removeMatching(XcsXmlNode record, const std::string& name, Match match)
{
    // Matches are gathered first and removed afterwards, since removing during the walk would cut
    // off the step to the next sibling.
    std::vector<XcsXmlNode> doomed;
    forEachParam(record, name, [&](const XcsXmlNode& child) {
        if (match(child))
            doomed.push_back(child);
        return true;
    });
    for (XcsXmlNode& child : doomed)
        record.removeChild(child);
    return !doomed.empty();
}

} // namespace

bool MasterData::removeParam(const std::string& name, MasterItem value)
{
    requireEditable();
    const bool removed =
        removeMatching(m_node, name, [&](const XcsXmlNode& child) { return textOf(child) == value.toString(); });
    // The node has been changed by now either way; with a cache, its answer is returned instead of
    // the node's.
    if (m_cache)
        return m_cache->removeParam(name, value);
    return removed;
}

bool MasterData::removeParam(const std::string& name)
{
    requireEditable();
    const bool removed = removeMatching(m_node, name, [](const XcsXmlNode&) { return true; });
    if (m_cache)
        return m_cache->removeParam(name);
    return removed;
}

// A node without a parent counts as null too, so a record from create reads as null until it is
// appended, and again once its element has been removed.
bool MasterData::isNull() const
{
    return m_node.isNull() || m_node.getParentNode().isNull();
}

// Fails without touching the handle when the operator is missing or read-only. On success the
// record is a blank copy of the template, outside the document until it is appended.
bool MasterData::create(IMasterOperator* op)
{
    if (!op || !op->isEditable())
        return false;
    m_node = op->createDataByExample();
    m_editable = op->isEditable();
    // Appending the handle hands this cache to the master's record list.
    m_cache = new MasterDataEx();
    m_cache->setData(m_node);
    return true;
}

bool MasterData::isEditable() const
{
    return m_editable;
}

// Compares type, value and children in order, down the whole tree. Attributes are not compared, so
// records that differ in them alone count as equal.
bool MasterData::equals(XcsXmlNode a, XcsXmlNode b)
{
    if (a.getNodeType() != b.getNodeType() || a.getValue() != b.getValue())
        return false;
    XcsXmlNode ca = a.getFirstChild();
    XcsXmlNode cb = b.getFirstChild();
    while (!ca.isNull() && !cb.isNull()) {
        if (!equals(ca, cb))
            return false;
        ca = ca.getNextSibling();
        cb = cb.getNextSibling();
    }
    // Both child lists must end together: two children against three is unequal even when the
    // first two match.
    return ca.isNull() && cb.isNull();
}

bool MasterData::operator==(const MasterData& other) const
{
    // Tests the node itself, not isNull, so records outside the document still compare by content.
    // Two null handles are equal; a null one never equals a real one.
    if (m_node.isNull() || other.m_node.isNull())
        return m_node.isNull() && other.m_node.isNull();
    return equals(m_node, other.m_node);
}

XcsXmlNode MasterData::getNode() const { return m_node; }
MasterDataEx* MasterData::getCache() const { return m_cache; }

} // namespace brisco
