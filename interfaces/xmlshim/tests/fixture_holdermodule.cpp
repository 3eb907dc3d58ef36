// A module that builds a document in a static holder of its own, as rule
// modules do, and hands out one of its nodes.
#include <memory>

#include "interfaces/xmlshim/xmldocumentfactory.h"

namespace {

std::unique_ptr<XcsXmlDOMDocument> holder;

} // namespace

extern "C" void fixtureNode(XcsXmlNode* out)
{
    holder.reset(XmlDocumentFactory::createDocument());
    XcsXmlDocument doc = holder->createDocument("モジュール");
    *out = doc.getDocumentElement().appendChild(doc.createElement("要素"));
}
