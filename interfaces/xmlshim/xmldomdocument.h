#pragma once

#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnode.h"

// The holder type that XmlDocumentFactory makes: a holder over its node and
// document handle types.
template <class Holder = XcsXmlDOMDocument, class Node = XcsXmlNode, class Document = XcsXmlDocument>
class XmlDOMDocument : public Holder
{
public:
    XmlDOMDocument() = default;
    XmlDOMDocument(const XmlDOMDocument& other) = default;
    XmlDOMDocument& operator=(const XmlDOMDocument& other) = default;
    ~XmlDOMDocument() override = default;
};
