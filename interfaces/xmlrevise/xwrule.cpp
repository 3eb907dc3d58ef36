#include "interfaces/xmlrevise/xwrule.h"

#include <utility>

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMException.hpp>
#include <xercesc/dom/DOMNode.hpp>
#include <xercesc/util/TransService.hpp>

#include "interfaces/xmlshim/xcsxmlexception.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"

namespace xmlrevise {

namespace {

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

std::vector<XcsXmlNode> childrenNamed(const XcsXmlNode& parent, const std::string& name)
{
    std::vector<XcsXmlNode> children;
    for (XcsXmlNode child = parent.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() == XcsXmlNode::ELEMENT_NODE && child.getValue() == name)
            children.push_back(child);
    }
    return children;
}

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
        element.insertBefore(document.createTextNode(text), element.getFirstChild());
    } else {
        current.setValue(text);
    }
}

}  // namespace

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
            throw XcsXmlException("conversion: the element \"" + from + "\" cannot be renamed to \"" + to + "\"");
        }
    }
}

void XWElementRule::insert(XcsXmlDocument& document, const std::string& name) const
{
    for (XcsXmlNode parent : elementsNamed(document, m_parent)) {
        if (!childrenNamed(parent, name).empty())
            continue;
        XcsXmlNode reference;
        const auto after = m_after.empty() ? std::vector<XcsXmlNode>() : childrenNamed(parent, m_after);
        const auto before = m_before.empty() ? std::vector<XcsXmlNode>() : childrenNamed(parent, m_before);
        if (!after.empty())
            reference = after.back().getNextSibling();
        else if (!before.empty())
            reference = before.front();
        XcsXmlNode element = document.createElement(name);
        if (!m_value.empty())
            element.appendChild(document.createTextNode(m_value));
        parent.insertBefore(element, reference);
    }
}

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
        if ((text.isNull() ? std::string() : text.getValue()) == from)
            setText(document, element, to);
    }
}

}  // namespace xmlrevise
