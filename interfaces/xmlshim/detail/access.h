#pragma once

#include <memory>

#include <xercesc/dom/DOMNode.hpp>

#include "interfaces/xmlshim/detail/documentdata.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmlnode.h"

namespace xmlshim::detail {

// The one door between handles and their Xerces insides.
struct Access
{
    // A null handle when node is null.
    static XcsXmlNode node(const std::shared_ptr<DocumentData>& document, xercesc::DOMNode* node)
    {
        return node ? XcsXmlNode(document, node) : XcsXmlNode();
    }
    static XcsXmlDocument document(const std::shared_ptr<DocumentData>& document)
    {
        return document ? XcsXmlDocument(document, document->document) : XcsXmlDocument();
    }
    static const std::shared_ptr<DocumentData>& data(const XcsXmlNode& node) { return node.m_document; }
    static xercesc::DOMNode* target(const XcsXmlNode& node) { return node.m_node; }
};

} // namespace xmlshim::detail
