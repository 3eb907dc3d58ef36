/*
 * Answers the document-level calls of the DOM wrapper by passing them to the Xerces document
 * behind the node. The creating calls first check that there is a document, then run the Xerces
 * call and hand a DOMException to raiseDomError. The nodes they return are wrapped together with
 * m_document, the data this object itself refers to.
 */
#include "interfaces/xmlshim/xcsxmldocument.h"

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMText.hpp>
#include <xercesc/dom/DOMException.hpp>

#include "interfaces/xmlshim/detail/access.h"
#include "interfaces/xmlshim/detail/documentcopy.h"
#include "interfaces/xmlshim/detail/domerror.h"
#include "interfaces/xmlshim/detail/utf16.h"
#include "interfaces/xmlshim/xcsxmlexception.h"

using xercesc::DOMDocument;
using xercesc::DOMException;
using xmlshim::detail::Access;
using xmlshim::detail::raiseDomError;
using xmlshim::detail::XmlName;

namespace {

// The cast is unchecked and relies on the node being a document node. The operation only names the
// caller in the message, as in "createElement: the document is null".
DOMDocument* requireDocument(xercesc::DOMNode* node, const char* operation)
{
    if (!node)
        throw XcsXmlException(std::string(operation) + ": the document is null");
    return static_cast<DOMDocument*>(node);
}

} // namespace

XcsXmlDocument::XcsXmlDocument() = default;

XcsXmlNode XcsXmlDocument::getDocumentElement() const
{
    // Asking a null document for its root gives an empty node, where the creating calls throw.
    if (!m_node)
        return XcsXmlNode();
    return Access::node(m_document, static_cast<DOMDocument*>(m_node)->getDocumentElement());
}

XcsXmlNode XcsXmlDocument::createElement(const std::string& name)
{
    DOMDocument* document = requireDocument(m_node, "createElement");
    try {
        // The temporary XmlName lives until the end of the full expression, so its characters stay
        // valid for the call.
        return Access::node(m_document, document->createElement(XmlName(name).chars()));
    } catch (const DOMException& error) {
        raiseDomError(("createElement \"" + name + "\"").c_str(), error);
    }
}

XcsXmlNode XcsXmlDocument::createTextNode(const std::string& text)
{
    DOMDocument* document = requireDocument(m_node, "createTextNode");
    try {
        return Access::node(m_document, document->createTextNode(XmlName(text).chars()));
    } catch (const DOMException& error) {
        raiseDomError("createTextNode", error);
    }
}

XcsXmlNode XcsXmlDocument::importNode(const XcsXmlNode& node, bool deep)
{
    DOMDocument* document = requireDocument(m_node, "importNode");
    xercesc::DOMNode* source = Access::target(node);
    if (!source)
        throw XcsXmlException("importNode: the node is null");
    try {
        // A shallow import goes straight to Xerces, which brings an element's attributes but none
        // of its children.
        return Access::node(m_document, deep ? xmlshim::detail::importTree(*document, *source)
                                             : document->importNode(source, false));
    } catch (const DOMException& error) {
        raiseDomError("importNode", error);
    }
}
