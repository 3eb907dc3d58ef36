#pragma once

#include "interfaces/xmlshim/xmldomdocument.h"

class XmlDocumentFactory
{
public:
    // A new, empty holder; the caller deletes it.
    static XmlDOMDocument<XcsXmlDOMDocument, XcsXmlNode, XcsXmlDocument>* createDocument();
};
