/*
 * Puts a UTF-8 value handle over a Xerces DOM node. Reads on a null handle answer null, empty,
 * false or 0, while edits throw XcsXmlException. Names and values go in through XmlName and come
 * out through fromXml. An edit first changes the DOM and then reports the change to the shared
 * DocumentData with noteChange() or noteEdit().
 */
#include "interfaces/xmlshim/xcsxmlnode.h"

#include <vector>

#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMException.hpp>
#include <xercesc/dom/DOMNode.hpp>

#include "interfaces/xmlshim/detail/access.h"
#include "interfaces/xmlshim/detail/domerror.h"
#include "interfaces/xmlshim/detail/elementattributes.h"
#include "interfaces/xmlshim/detail/elementwalk.h"
#include "interfaces/xmlshim/detail/nodelinks.h"
#include "interfaces/xmlshim/detail/utf16.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmlexception.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"

using xercesc::DOMElement;
using xercesc::DOMException;
using xercesc::DOMNode;
using xmlshim::detail::Access;
using xmlshim::detail::fromXml;
using xmlshim::detail::raiseDomError;
using xmlshim::detail::XmlName;

namespace {

// The operation name opens the message, so the text tells which call was made on the null handle.
void requireNode(const DOMNode* node, const char* operation)
{
    if (!node)
        throw XcsXmlException(std::string(operation) + ": the node is null");
}

// The null test has to come first, since the type test dereferences the node; the type test in
// turn makes the static_cast valid.
DOMElement* requireElement(DOMNode* node, const char* operation)
{
    requireNode(node, operation);
    if (node->getNodeType() != DOMNode::ELEMENT_NODE)
        throw XcsXmlException(std::string(operation) + ": the node is not an element");
    return static_cast<DOMElement*>(node);
}

} // namespace

XcsXmlNode::XcsXmlNode() = default;

XcsXmlNode::XcsXmlNode(const XcsXmlNode& other) = default;

XcsXmlNode& XcsXmlNode::operator=(const XcsXmlNode& other) = default;

XcsXmlNode::~XcsXmlNode() = default;

// The node is a plain pointer that is not owned here, so the shared document data has to travel
// with it.
XcsXmlNode::XcsXmlNode(std::shared_ptr<xmlshim::detail::DocumentData> document, DOMNode* node)
    : m_document(std::move(document))
    , m_node(node)
{
}

// A document or an unplaced node has no parent in Xerces, which gives a null handle just as a null
// node does.
XcsXmlNode XcsXmlNode::getParentNode() const
{
    return m_node ? Access::node(m_document, m_node->getParentNode()) : XcsXmlNode();
}

XcsXmlDocument XcsXmlNode::getOwner() const
{
    return m_node ? Access::document(m_document) : XcsXmlDocument();
}

XcsXmlNode XcsXmlNode::getNextSibling() const
{
    return m_node ? Access::node(m_document, m_node->getNextSibling()) : XcsXmlNode();
}

XcsXmlNode XcsXmlNode::getPreviousSibling() const
{
    return m_node ? Access::node(m_document, m_node->getPreviousSibling()) : XcsXmlNode();
}

XcsXmlNode XcsXmlNode::getFirstChild() const
{
    return m_node ? Access::node(m_document, m_node->getFirstChild()) : XcsXmlNode();
}

XcsXmlNode XcsXmlNode::getLastChild() const
{
    return m_node ? Access::node(m_document, m_node->getLastChild()) : XcsXmlNode();
}

XcsXmlNodeList XcsXmlNode::getChildNodes() const
{
    std::vector<XcsXmlNode> children;
    // Follows the sibling links in one pass, so the list is in document order. A null node and a
    // node without children both give an empty list.
    if (m_node) {
        for (DOMNode* child = m_node->getFirstChild(); child; child = child->getNextSibling())
            children.push_back(Access::node(m_document, child));
    }
    return XcsXmlNodeList(std::move(children));
}

short XcsXmlNode::getNodeType() const
{
    // NodeType uses the DOM's own numbers, as Xerces does, so a cast is enough: an element gives
    // 1, a text node 3.
    return m_node ? static_cast<short>(m_node->getNodeType()) : 0;
}

XcsXmlNode XcsXmlNode::insertBefore(const XcsXmlNode& newChild, const XcsXmlNode& refChild)
{
    requireNode(m_node, "insertBefore");
    requireNode(newChild.m_node, "insertBefore (new child)");
    // A child moved out of the tree changes the document as much as one put in.
    const bool moved = !m_document->watchedAndLoose(newChild.m_node);
    // The value of moved has to be settled before this call: inserting gives newChild a new
    // parent, and its earlier place can no longer be seen.
    try {
        xmlshim::detail::insertChild(m_node, newChild.m_node, refChild.m_node);
    } catch (const DOMException& error) {
        raiseDomError("insertBefore", error);
    }
    // A child that was watched and loose changes just this parent, so the note names it. In the
    // other case noteEdit() reports an edit without naming a node.
    if (moved)
        m_document->noteEdit();
    else
        m_document->noteChange(m_node);
    return newChild;
}

XcsXmlNode XcsXmlNode::appendChild(const XcsXmlNode& newChild)
{
    // Goes through the virtual insertBefore(), so appends share its checks and change notes, and
    // an override of it takes them too.
    return insertBefore(newChild, XcsXmlNode());
}

XcsXmlNode XcsXmlNode::removeChild(const XcsXmlNode& oldChild)
{
    requireNode(m_node, "removeChild");
    requireNode(oldChild.m_node, "removeChild (old child)");
    try {
        xmlshim::detail::detachChild(m_node, oldChild.m_node);
    } catch (const DOMException& error) {
        raiseDomError("removeChild", error);
    }
    // The note names the parent, because oldChild is no longer one of its children.
    m_document->noteChange(m_node);
    return oldChild;
}

bool XcsXmlNode::isNull() const
{
    return m_node == nullptr;
}

bool XcsXmlNode::hasAttribute(const std::string& name) const
{
    // A null handle or a non-element answers false here, whereas setAttribute() and
    // removeAttribute() throw.
    if (!m_node || m_node->getNodeType() != DOMNode::ELEMENT_NODE)
        return false;
    return static_cast<DOMElement*>(m_node)->hasAttribute(XmlName(name).chars());
}

XERCES_CPP_NAMESPACE::DOMNode* XcsXmlNode::getTarget() const
{
    return m_node;
}

void XcsXmlNode::removeAttribute(const std::string& name)
{
    DOMElement* element = requireElement(m_node, "removeAttribute");
    try {
        xmlshim::detail::removeAttributeOf(element, XmlName(name).chars());
    } catch (const DOMException& error) {
        raiseDomError("removeAttribute", error);
    }
    m_document->noteChange(element);
}

void XcsXmlNode::setAttribute(const std::string& name, const std::string& value)
{
    DOMElement* element = requireElement(m_node, "setAttribute");
    try {
        // Both XmlName temporaries live until the end of this full expression, so their chars()
        // stay valid during the call.
        xmlshim::detail::setAttributeOf(element, XmlName(name).chars(), XmlName(value).chars());
    } catch (const DOMException& error) {
        raiseDomError("setAttribute", error);
    }
    m_document->noteChange(element);
}

std::string XcsXmlNode::getAttribute(const std::string& name) const
{
    // An absent attribute and one set to "" give the same answer; hasAttribute() tells them apart.
    if (!m_node || m_node->getNodeType() != DOMNode::ELEMENT_NODE)
        return std::string();
    return fromXml(static_cast<DOMElement*>(m_node)->getAttribute(XmlName(name).chars()));
}

std::string XcsXmlNode::getValue() const
{
    if (!m_node)
        return std::string();
    // A comment takes the default branch, so it answers "#comment" even though setValue() can
    // change its text.
    switch (m_node->getNodeType()) {
    case DOMNode::TEXT_NODE:
    case DOMNode::CDATA_SECTION_NODE:
        return fromXml(m_node->getNodeValue());
    default:
        return fromXml(m_node->getNodeName());
    }
}

bool XcsXmlNode::isElementNamed(std::string_view name, bool asciiCaseBlind) const
{
    if (!m_node || m_node->getNodeType() != DOMNode::ELEMENT_NODE)
        return false;
    // The name is compared in place as UTF-16. The cast relies on XMLCh being a 16-bit unit like
    // char16_t.
    const XMLCh* tag = m_node->getNodeName();
    return tag && xmlshim::detail::sameAsXml(reinterpret_cast<const char16_t*>(tag), name, asciiCaseBlind);
}

void XcsXmlNode::setValue(const std::string& value)
{
    requireNode(m_node, "setValue");
    // The DOM gives an element no node value, and setting one has no effect, so without this test
    // the new text would be lost silently.
    switch (m_node->getNodeType()) {
    case DOMNode::TEXT_NODE:
    case DOMNode::CDATA_SECTION_NODE:
    case DOMNode::COMMENT_NODE:
        break;
    default:
        throw XcsXmlException("setValue: only a text or comment node holds a value; set the element's text node");
    }
    try {
        m_node->setNodeValue(XmlName(value).chars());
    } catch (const DOMException& error) {
        raiseDomError("setValue", error);
    }
    m_document->noteChange(m_node);
}

XcsXmlNode XcsXmlNode::cloneNode(bool deep) const
{
    requireNode(m_node, "cloneNode");
    // The clone of a document would be a document of its own, while the handle made below is tied
    // to m_document.
    if (m_node->getNodeType() == DOMNode::DOCUMENT_NODE)
        throw XcsXmlException("cloneNode: a document is copied through its holder");
    try {
        return Access::node(m_document, m_node->cloneNode(deep));
    } catch (const DOMException& error) {
        // No return follows the catch, so raiseDomError() must leave by an exception.
        raiseDomError("cloneNode", error);
    }
}

XcsXmlNodeList XcsXmlNode::getElementsByTagName(const std::string& name) const
{
    if (!m_node)
        return XcsXmlNodeList();
    std::vector<XcsXmlNode> found;
    // The callback answers true for every element so that the walk goes on to the last match. Each
    // handle shares m_document, so the list can outlive this one.
    xmlshim::detail::walkElementsNamed(m_node, XmlName(name).view(), [&](DOMNode* element) {
        found.push_back(Access::node(m_document, element));
        return true;
    });
    return XcsXmlNodeList(std::move(found));
}

// Compares the node pointers alone: two null handles are equal, and so are handles obtained
// separately for the same node.
bool XcsXmlNode::operator==(const XcsXmlNode& other) const
{
    return m_node == other.m_node;
}

bool XcsXmlNode::operator!=(const XcsXmlNode& other) const
{
    return m_node != other.m_node;
}
