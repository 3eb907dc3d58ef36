#include "interfaces/xmlshim/xcsxmlelementwalk.h"

#include <array>
#include <cstdint>
#include <new>

#include <xercesc/dom/DOMException.hpp>
#include <xercesc/dom/DOMNode.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>

#include "interfaces/xmlshim/detail/access.h"
#include "interfaces/xmlshim/detail/domerror.h"
#include "interfaces/xmlshim/detail/elementwalk.h"
#include "interfaces/xmlshim/detail/keptblocks.h"
#include "interfaces/xmlshim/detail/nodelinks.h"
#include "interfaces/xmlshim/detail/utf16.h"

using xercesc::DOMNode;
using xmlshim::detail::Access;

namespace {

// The element at or after node among its siblings, noting an entity reference met on the way.
DOMNode* nextElement(DOMNode* node, bool& entities)
{
    for (; node; node = node->getNextSibling()) {
        const short type = node->getNodeType();
        if (type == DOMNode::ELEMENT_NODE)
            break;
        entities = entities || type == DOMNode::ENTITY_REFERENCE_NODE;
    }
    return node;
}

// Whether XcsXmlNode::getValue of the node answers a text that is not empty; false for none.
bool hasValue(const DOMNode* node)
{
    if (!node)
        return false;
    // As getValue reads it: the value of a text, the name of anything else.
    const short type = node->getNodeType();
    const XMLCh* value = type == DOMNode::TEXT_NODE || type == DOMNode::CDATA_SECTION_NODE ? node->getNodeValue()
                                                                                          : node->getNodeName();
    return value && *value != 0;
}

// The first of the keys each name is, kept by the name's address: a document pools its names,
// so that a walk meets a few dozen texts over and over. No name changes while the walk lasts.
class FirstKeys
{
public:
    std::size_t of(const XMLCh* name, const std::vector<std::u16string>& keys)
    {
        Slot& slot = m_slots[(reinterpret_cast<std::uintptr_t>(name) >> 4) % m_slots.size()];
        if (slot.name != name) {
            slot.name = name;
            slot.first = keys.size();
            for (std::size_t i = 0; i < keys.size() && slot.first == keys.size(); ++i) {
                if (xmlshim::detail::isNamed(name, keys[i]))
                    slot.first = i;
            }
        }
        return slot.first;
    }

private:
    struct Slot
    {
        const XMLCh* name = nullptr;
        std::size_t first = 0;
    };
    std::array<Slot, 256> m_slots{};
};

} // namespace

XcsXmlElementTable::XcsXmlElementTable(const XcsXmlNode& top)
    : m_top(top)
{
    DOMNode* first = Access::target(top);
    if (!first || first->getNodeType() != DOMNode::ELEMENT_NODE)
        return;
    m_entries.push_back({first, first->getNodeName(), 0, 1, {}});
    struct Open
    {
        std::size_t index;
        DOMNode* next; // the next child to look at
        bool leading;  // no child but elements met yet
    };
    std::vector<Open> open{{0, first->getFirstChild(), true}};
    while (!open.empty()) {
        Open& current = open.back();
        DOMNode* child = current.next;
        if (current.leading && (!child || child->getNodeType() != DOMNode::ELEMENT_NODE)) {
            m_entries[current.index].lead.thenEmpty = !hasValue(child);
            current.leading = false;
        }
        child = nextElement(child, m_entities);
        if (!child) {
            m_entries[current.index].end = m_entries.size();
            open.pop_back();
            continue;
        }
        if (current.leading)
            ++m_entries[current.index].lead.elements;
        current.next = child->getNextSibling();
        const std::size_t index = m_entries.size();
        m_entries.push_back({child, child->getNodeName(), current.index, index + 1, {}});
        open.push_back({index, child->getFirstChild(), true});
    }
}

void* XcsXmlElementTable::allocateKept(std::size_t bytes)
{
    try {
        return xmlshim::detail::KeptBlocks::instance().allocate(bytes);
    } catch (const xercesc::OutOfMemoryException&) {
        throw std::bad_alloc();
    }
}

void XcsXmlElementTable::freeKept(void* block)
{
    xmlshim::detail::KeptBlocks::instance().deallocate(block);
}

XcsXmlNode XcsXmlElementTable::node(std::size_t place) const
{
    return Access::node(Access::data(m_top), m_entries[place].node);
}

const void* XcsXmlElementTable::nameKey(std::size_t place) const
{
    return m_entries[place].name;
}

void XcsXmlElementTable::takeOut(std::size_t place) const
{
    if (place == 0) {
        const XcsXmlNode top = node(0);
        top.getParentNode().removeChild(top);
        return;
    }
    DOMNode* parent = m_entries[m_entries[place].parent].node;
    try {
        xmlshim::detail::detachChild(parent, m_entries[place].node);
    } catch (const xercesc::DOMException& error) {
        xmlshim::detail::raiseDomError("removeChild", error);
    }
    if (m_holding == 0)
        Access::data(m_top)->noteChange(parent);
    else if (!m_owed)
        m_owed = !Access::data(m_top)->watchedAndLoose(parent);
}

void XcsXmlElementTable::prefetch(std::size_t place) const
{
    const Entry& entry = m_entries[place];
    __builtin_prefetch(entry.node);
    __builtin_prefetch(m_entries[entry.parent].node);
}

void XcsXmlElementTable::prefetchSiblings(std::size_t place) const
{
    // Every place holds an element.
    xmlshim::detail::prefetchSiblings(static_cast<const xercesc::DOMElement*>(m_entries[place].node));
}

XcsXmlElementTable::Removals::Removals(const XcsXmlElementTable& table)
    : m_table(table)
{
    ++m_table.m_holding;
}

XcsXmlElementTable::Removals::~Removals()
{
    if (--m_table.m_holding != 0 || !m_table.m_owed)
        return;
    m_table.m_owed = false;
    Access::data(m_table.m_top)->noteEdit();
}

std::vector<std::vector<std::size_t>> xcsXmlPlacesByNames(const XcsXmlElementTable& table,
                                                          const std::vector<std::string>& names)
{
    std::vector<std::vector<std::size_t>> found(names.size());
    if (table.size() == 0 || names.empty())
        return found;
    std::vector<std::u16string> keys;
    keys.reserve(names.size());
    for (const std::string& name : names)
        keys.push_back(xmlshim::detail::toXml(name));
    FirstKeys firstNamed;
    // For each place, the names before this one may still find what lies inside.
    std::vector<std::size_t> bound(table.size(), keys.size());
    for (std::size_t place = 1; place < table.size(); ++place) {
        bound[place] = bound[table.parent(place)];
        const std::size_t first = firstNamed.of(static_cast<const XMLCh*>(table.nameKey(place)), keys);
        if (first < bound[place]) {
            found[first].push_back(place);
            bound[place] = first + 1;
        }
    }
    return found;
}

XcsXmlNode xcsXmlFirstElementNamed(const XcsXmlNode& root, const std::string& name)
{
    DOMNode* target = Access::target(root);
    if (!target)
        return XcsXmlNode();
    return Access::node(Access::data(root),
                        xmlshim::detail::firstElementNamed(target, xmlshim::detail::XmlName(name).view()));
}

XcsXmlNode xcsXmlElementNamedAt(const XcsXmlNode& root, const std::string& name, std::size_t place)
{
    DOMNode* target = Access::target(root);
    if (!target)
        return XcsXmlNode();
    return Access::node(Access::data(root),
                        xmlshim::detail::elementNamedAt(target, xmlshim::detail::XmlName(name).view(), place));
}

XcsXmlNode xcsXmlLastElementNamed(const XcsXmlNode& root, const std::string& name)
{
    DOMNode* target = Access::target(root);
    if (!target)
        return XcsXmlNode();
    return Access::node(Access::data(root),
                        xmlshim::detail::lastElementNamed(target, xmlshim::detail::XmlName(name).view()));
}

std::vector<XcsXmlNodeList> xcsXmlElementsByNames(const XcsXmlNode& root, const std::vector<std::string>& names)
{
    std::vector<std::vector<XcsXmlNode>> found(names.size());
    if (DOMNode* target = Access::target(root); target && !names.empty()) {
        std::vector<std::u16string> keys;
        keys.reserve(names.size());
        for (const std::string& name : names)
            keys.push_back(xmlshim::detail::toXml(name));
        const std::shared_ptr<xmlshim::detail::DocumentData>& data = Access::data(root);
        FirstKeys firstNamed;
        // Every node below root, as getElementsByTagName walks them (entity references
        // included), each open ancestor with the names that may still find what it holds.
        struct Open
        {
            DOMNode* node;
            std::size_t bound; // the names before this one may still find what lies inside
        };
        std::vector<Open> ancestors;
        DOMNode* node = target->getFirstChild();
        while (node || !ancestors.empty()) {
            if (!node) {
                node = ancestors.back().node->getNextSibling();
                ancestors.pop_back();
                continue;
            }
            std::size_t bound = ancestors.empty() ? keys.size() : ancestors.back().bound;
            if (node->getNodeType() == DOMNode::ELEMENT_NODE) {
                // The first of its names finds it unless an ancestor went before; the
                // names after that one no longer meet it or what it holds.
                const std::size_t first = firstNamed.of(node->getNodeName(), keys);
                if (first < bound) {
                    found[first].push_back(Access::node(data, node));
                    bound = first + 1;
                }
            }
            if (DOMNode* child = node->getFirstChild()) {
                ancestors.push_back({node, bound});
                node = child;
            } else {
                node = node->getNextSibling();
            }
        }
    }
    std::vector<XcsXmlNodeList> lists;
    lists.reserve(found.size());
    for (std::vector<XcsXmlNode>& nodes : found)
        lists.emplace_back(std::move(nodes));
    return lists;
}
