#pragma once

#include <string>

#include "interfaces/xmlshim/xcsxmlnode.h"

// The document node of a DOM document.
class XcsXmlDocument : public XcsXmlNode
{
public:
    XcsXmlDocument();

    XcsXmlNode getDocumentElement() const;
    // New nodes of this document, not yet placed.
    XcsXmlNode createElement(const std::string& name);
    XcsXmlNode createTextNode(const std::string& text);
    // A copy of a node of any document, owned by this one, not yet placed.
    XcsXmlNode importNode(const XcsXmlNode& node, bool deep);

private:
    friend struct xmlshim::detail::Access;
    using XcsXmlNode::XcsXmlNode;
};
