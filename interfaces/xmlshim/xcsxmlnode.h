#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <xercesc/util/XercesDefs.hpp>

XERCES_CPP_NAMESPACE_BEGIN
class DOMNode;
XERCES_CPP_NAMESPACE_END

namespace xmlshim::detail {
struct DocumentData;
struct Access;
}

class XcsXmlDocument;
class XcsXmlNodeList;

// Value handle of a DOM node. Copies share the node; every handle keeps the
// node's document alive. A default handle, and every answer of "no such
// node", is null. Texts and names are UTF-8.
class XcsXmlNode
{
public:
    enum NodeType : short {
        ELEMENT_NODE = 1,
        TEXT_NODE = 3,
        CDATA_SECTION_NODE = 4,
        PROCESSING_INSTRUCTION_NODE = 7,
        COMMENT_NODE = 8,
        DOCUMENT_NODE = 9,
        DOCUMENT_TYPE_NODE = 10,
    };

    XcsXmlNode();
    XcsXmlNode(const XcsXmlNode& other);
    XcsXmlNode& operator=(const XcsXmlNode& other);
    virtual ~XcsXmlNode();

    virtual XcsXmlNode getParentNode() const;
    // The document of the node (a document answers itself).
    virtual XcsXmlDocument getOwner() const;
    virtual XcsXmlNode getNextSibling() const;
    virtual XcsXmlNode getPreviousSibling() const;
    virtual XcsXmlNode getFirstChild() const;
    virtual XcsXmlNode getLastChild() const;
    // A fixed list of the children as they are at the call.
    virtual XcsXmlNodeList getChildNodes() const;
    // 0 for a null node.
    virtual short getNodeType() const;
    // Inserts newChild before refChild (a null refChild appends); answers newChild.
    virtual XcsXmlNode insertBefore(const XcsXmlNode& newChild, const XcsXmlNode& refChild);
    virtual XcsXmlNode appendChild(const XcsXmlNode& newChild);
    // Answers the removed node, which stays usable (and can be inserted again).
    virtual XcsXmlNode removeChild(const XcsXmlNode& oldChild);
    virtual bool isNull() const;
    virtual bool hasAttribute(const std::string& name) const;
    // The Xerces-C node behind the handle (null for a null handle).
    virtual XERCES_CPP_NAMESPACE::DOMNode* getTarget() const;
    virtual void removeAttribute(const std::string& name);
    virtual void setAttribute(const std::string& name, const std::string& value);
    // "" when the attribute is absent or the node is no element.
    virtual std::string getAttribute(const std::string& name) const;
    // An element's tag name, a text node's text; the DOM node name of other
    // kinds ("#comment", "#document"); "" for a null node.
    virtual std::string getValue() const;
    // Whether the node is an element and getValue() would answer `name`, letters a-z and A-Z
    // matching either case when asciiCaseBlind. A walk over records asks this of every element:
    // no text is made for a name of usual length.
    bool isElementNamed(std::string_view name, bool asciiCaseBlind) const;
    // Replaces the text of a text, comment or CDATA node; other kinds throw.
    virtual void setValue(const std::string& value);
    // A copy in the same document, not yet placed.
    virtual XcsXmlNode cloneNode(bool deep) const;
    // The descendant elements of that name (exact match), in document order,
    // as found at the call: later changes to the document do not shift them.
    virtual XcsXmlNodeList getElementsByTagName(const std::string& name) const;

    bool operator==(const XcsXmlNode& other) const;
    bool operator!=(const XcsXmlNode& other) const;

protected:
    friend struct xmlshim::detail::Access;
    XcsXmlNode(std::shared_ptr<xmlshim::detail::DocumentData> document,
               XERCES_CPP_NAMESPACE::DOMNode* node);

    std::shared_ptr<xmlshim::detail::DocumentData> m_document;
    XERCES_CPP_NAMESPACE::DOMNode* m_node = nullptr;
};

// The types the node answers with, so that including this header is enough.
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
