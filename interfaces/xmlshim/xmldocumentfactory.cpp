/*
 * Makes the holder with new, over the wrapper's own node types.
 */
#include "interfaces/xmlshim/xmldocumentfactory.h"

XmlDOMDocument<XcsXmlDOMDocument, XcsXmlNode, XcsXmlDocument>* XmlDocumentFactory::createDocument()
{
    return new XmlDOMDocument<XcsXmlDOMDocument, XcsXmlNode, XcsXmlDocument>();
}
