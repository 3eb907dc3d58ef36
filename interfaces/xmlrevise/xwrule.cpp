/*
 * Carries out the conversion rules on a document, in place. Each apply first picks the source and
 * target side from toLower, so one rule object serves both directions, then collects the elements
 * it concerns and edits them. The helpers at the top do the searching, placing and text handling
 * that the rules share. Rules see the results of those run before them, so their order matters.
 */
#include "interfaces/xmlrevise/xwrule.h"

#include <algorithm>
#include <utility>

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMException.hpp>
#include <xercesc/dom/DOMNode.hpp>
#include <xercesc/util/TransService.hpp>

#include "interfaces/xmlshim/xcsxmlexception.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"

namespace xmlrevise {

namespace {

// DOM lists found by tag name are live, and renaming, moving or adding elements while walking one
// would shift its indexes. The copy fixes the set up front, so elements a rule adds are not
// visited in the same pass.
std::vector<XcsXmlNode> elementsNamed(XcsXmlDocument& document, const std::string& name)
{
    const XcsXmlNodeList list = document.getElementsByTagName(name);
    std::vector<XcsXmlNode> nodes;
    for (int i = 0; i < list.getLength(); ++i)
        nodes.push_back(list.item(i));
    return nodes;
}

bool parentNamed(const XcsXmlNode& node, const std::string& parent)
{
    return parent.empty() || node.getParentNode().getValue() == parent;
}

// Looks at direct children only and returns them as a separate list, so callers can detach the
// children while looping over it.
std::vector<XcsXmlNode> childrenNamed(const XcsXmlNode& parent, const std::string& name)
{
    std::vector<XcsXmlNode> children;
    for (XcsXmlNode child = parent.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() == XcsXmlNode::ELEMENT_NODE && child.getValue() == name)
            children.push_back(child);
    }
    return children;
}

// Only the first child counts: text that follows a child element or a comment is treated as no
// text.
XcsXmlNode textChild(const XcsXmlNode& element)
{
    const XcsXmlNode first = element.getFirstChild();
    if (first.getNodeType() == XcsXmlNode::TEXT_NODE || first.getNodeType() == XcsXmlNode::CDATA_SECTION_NODE)
        return first;
    return XcsXmlNode();
}

void setText(XcsXmlDocument& document, XcsXmlNode& element, const std::string& text)
{
    XcsXmlNode current = textChild(element);
    if (text.empty()) {
        if (!current.isNull())
            element.removeChild(current);
    } else if (current.isNull()) {
        // New text goes in front of any child elements, where textChild will find it when the rule
        // is run the other way.
        element.insertBefore(document.createTextNode(text), element.getFirstChild());
    } else {
        current.setValue(text);
    }
}

bool named(const XcsXmlNode& node, const std::vector<std::string>& list)
{
    // The type is tested as well because getValue on a text node gives its content, which could
    // happen to equal a listed name.
    return node.getNodeType() == XcsXmlNode::ELEMENT_NODE &&
           std::find(list.begin(), list.end(), node.getValue()) != list.end();
}

// Where an element added to parent goes: after its last child named in after,
// else before its first child named in before, else at the end (null).
XcsXmlNode placeIn(const XcsXmlNode& parent, const std::string& after, const std::string& before)
{
    const std::vector<std::string> afterNames = nameList(after);
    const std::vector<std::string> beforeNames = nameList(before);
    XcsXmlNode last;
    for (XcsXmlNode child = parent.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (named(child, afterNames))
            last = child;
    }
    // With children A B B C and after="B" this yields C. If the last match is also the last child
    // it yields null, which means the end.
    if (!last.isNull())
        return last.getNextSibling();
    for (XcsXmlNode child = parent.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (named(child, beforeNames))
            return child;
    }
    return XcsXmlNode();
}

// The element's nearest enclosing element of that name, else its parent's
// first child of that name.
XcsXmlNode newParent(const XcsXmlNode& element, const std::string& name)
{
    // The search begins at the element's current parent and stops at the document node. Together
    // with the fallback it lets a move be undone: from Q/P/x, x goes up to the enclosing Q, and on
    // the way back Q has no enclosing P, so its child P is taken.
    for (XcsXmlNode up = element.getParentNode(); !up.isNull() && up.getNodeType() == XcsXmlNode::ELEMENT_NODE;
         up = up.getParentNode()) {
        if (up.getValue() == name)
            return up;
    }
    const auto below = childrenNamed(element.getParentNode(), name);
    return below.empty() ? XcsXmlNode() : below.front();
}

}  // namespace

std::vector<std::string> nameList(const std::string& list)
{
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < list.size()) {
        // A failed find is clamped to the length, so the last name needs no trailing space. Two
        // spaces in a row give end == at and add nothing: "a  b" yields "a" and "b", never an
        // empty name.
        const std::size_t end = std::min(list.find(' ', at), list.size());
        if (end > at)
            out.push_back(list.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

XWRule::~XWRule() = default;

XWElementRule::XWElementRule(std::string lower, std::string higher, std::string parent, std::string after,
                             std::string before, std::string value)
    : m_lower(std::move(lower))
    , m_higher(std::move(higher))
    , m_parent(std::move(parent))
    , m_after(std::move(after))
    , m_before(std::move(before))
    , m_value(std::move(value))
{
}

void XWElementRule::apply(XcsXmlDocument& document, bool toLower) const
{
    // For lower="" higher="X", going up gives an empty from and so an insert, while going down
    // gives an empty to and so a remove. elementRule has ruled out both being empty.
    const std::string& from = toLower ? m_higher : m_lower;
    const std::string& to = toLower ? m_lower : m_higher;
    if (!from.empty() && !to.empty())
        rename(document, from, to);
    else if (!to.empty())
        insert(document, to);
    else
        remove(document, from);
}

// The wrapper has no rename; Xerces keeps attributes, children and place.
void XWElementRule::rename(XcsXmlDocument& document, const std::string& from, const std::string& to) const
{
    const xercesc::TranscodeFromStr name(reinterpret_cast<const XMLByte*>(to.data()), to.size(), "UTF-8");
    for (const XcsXmlNode& node : elementsNamed(document, from)) {
        if (!parentNamed(node, m_parent))
            continue;
        xercesc::DOMNode* target = node.getTarget();
        try {
            target->getOwnerDocument()->renameNode(target, nullptr, name.str());
        } catch (const xercesc::DOMException&) {
            // The exception leaves the document partly converted; XWConverter::convert lets it
            // pass and gives up its copy.
            throw XcsXmlException("conversion: the element \"" + from + "\" cannot be renamed to \"" + to + "\"");
        }
    }
}

void XWElementRule::insert(XcsXmlDocument& document, const std::string& name) const
{
    for (XcsXmlNode parent : elementsNamed(document, m_parent)) {
        // A parent that already has such a child keeps it with its content; the default value is
        // not forced on it.
        if (!childrenNamed(parent, name).empty())
            continue;
        const XcsXmlNode reference = placeIn(parent, m_after, m_before);
        XcsXmlNode element = document.createElement(name);
        if (!m_value.empty())
            element.appendChild(document.createTextNode(m_value));
        parent.insertBefore(element, reference);
    }
}

// Takes away every direct child of that name with all it contains, not just those insert would
// have added. Going down and up again therefore brings back the default value, not the old
// content.
void XWElementRule::remove(XcsXmlDocument& document, const std::string& name) const
{
    for (XcsXmlNode parent : elementsNamed(document, m_parent)) {
        for (const XcsXmlNode& child : childrenNamed(parent, name))
            parent.removeChild(child);
    }
}

XWAttributeRule::XWAttributeRule(std::string element, std::string name, std::string lower, std::string higher)
    : m_element(std::move(element))
    , m_name(std::move(name))
    , m_lower(std::move(lower))
    , m_higher(std::move(higher))
{
}

void XWAttributeRule::apply(XcsXmlDocument& document, bool toLower) const
{
    // The value found in the document plays no part: it is overwritten or removed on every element
    // of the name.
    const std::string& value = toLower ? m_lower : m_higher;
    for (XcsXmlNode element : elementsNamed(document, m_element)) {
        if (value.empty())
            element.removeAttribute(m_name);
        else
            element.setAttribute(m_name, value);
    }
}

XWValueRule::XWValueRule(std::string element, std::string lower, std::string higher)
    : m_element(std::move(element))
    , m_lower(std::move(lower))
    , m_higher(std::move(higher))
{
}

void XWValueRule::apply(XcsXmlDocument& document, bool toLower) const
{
    const std::string& from = toLower ? m_higher : m_lower;
    const std::string& to = toLower ? m_lower : m_higher;
    for (XcsXmlNode element : elementsNamed(document, m_element)) {
        const XcsXmlNode text = textChild(element);
        // A missing text compares as an empty one, and the comparison is exact, without trimming.
        // Since rules run in turn, 1 to 2 followed by 2 to 3 takes an element holding 1 all the
        // way to 3.
        if ((text.isNull() ? std::string() : text.getValue()) == from)
            setText(document, element, to);
    }
}

XWMoveRule::XWMoveRule(std::string element, std::string lower, std::string higher)
    : m_element(std::move(element))
    , m_lower(std::move(lower))
    , m_higher(std::move(higher))
{
}

void XWMoveRule::apply(XcsXmlDocument& document, bool toLower) const
{
    const std::string& from = toLower ? m_higher : m_lower;
    const std::string& to = toLower ? m_lower : m_higher;
    for (XcsXmlNode element : elementsNamed(document, m_element)) {
        if (!parentNamed(element, from))
            continue;
        // Looked up before the element is detached, because the search starts from its present
        // parent. Without a target the element stays where it is.
        XcsXmlNode target = newParent(element, to);
        if (target.isNull())
            continue;
        element.getParentNode().removeChild(element);
        target.appendChild(element);
    }
}

XWGroupRule::XWGroupRule(std::string parent, std::string group, std::vector<std::string> members)
    : m_parent(std::move(parent))
    , m_group(std::move(group))
    , m_members(std::move(members))
{
}

void XWGroupRule::apply(XcsXmlDocument& document, bool toLower) const
{
    if (toLower)
        scatter(document);
    else
        gather(document);
}

void XWGroupRule::gather(XcsXmlDocument& document) const
{
    for (XcsXmlNode parent : elementsNamed(document, m_parent)) {
        std::vector<std::vector<XcsXmlNode>> lists;
        std::size_t count = 0;
        XcsXmlNode first;
        // Finds the earliest member child of any listed name, whatever the order of the names in
        // the rule; it marks the place for the groups.
        for (XcsXmlNode child = parent.getFirstChild(); !child.isNull() && first.isNull(); child = child.getNextSibling()) {
            if (named(child, m_members))
                first = child;
        }
        if (first.isNull())
            continue;
        // The longest list sets the number of groups. For members "a b" and children a1 a2 b1 the
        // count is 2, giving the groups (a1, b1) and (a2).
        for (const std::string& member : m_members) {
            lists.push_back(childrenNamed(parent, member));
            count = std::max(count, lists.back().size());
        }
        XcsXmlNode previous;
        for (std::size_t i = 0; i < count; ++i) {
            XcsXmlNode group = document.createElement(m_group);
            // Only the first group can use the first member as its anchor: that member heads its
            // own list, so the first round moves it into the group and it is no longer a child of
            // parent. Later groups follow the previous one.
            parent.insertBefore(group, previous.isNull() ? first : previous.getNextSibling());
            previous = group;
            for (const auto& list : lists) {
                if (i < list.size()) {
                    XcsXmlNode member = list[i];
                    parent.removeChild(member);
                    group.appendChild(member);
                }
            }
        }
    }
}

void XWGroupRule::scatter(XcsXmlDocument& document) const
{
    for (XcsXmlNode parent : elementsNamed(document, m_parent)) {
        const auto groups = childrenNamed(parent, m_group);
        if (groups.empty())
            continue;
        // Names form the outer loop so that members come out sorted by name: (a1, b1) and (a2)
        // give a1 a2 b1. An interleaved a1 b1 a2 b2 that was grouped thus returns as a1 a2 b1 b2.
        for (const std::string& name : m_members) {
            for (XcsXmlNode group : groups) {
                for (const XcsXmlNode& member : childrenNamed(group, name)) {
                    group.removeChild(member);
                    // The first group is a fixed anchor, so each member lands behind those placed
                    // earlier. The groups can be removed only after all members are out.
                    parent.insertBefore(member, groups.front());
                }
            }
        }
        for (const XcsXmlNode& group : groups)
            parent.removeChild(group);
    }
}

}  // namespace xmlrevise
