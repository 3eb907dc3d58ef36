/*
 * Takes the address of the name that Xerces holds as the key.
 */
#include "interfaces/xmlshim/xcsxmlnamekey.h"

#include <xercesc/dom/DOMNode.hpp>

const void* xcsXmlNameKey(const XcsXmlNode& node)
{
    const xercesc::DOMNode* target = node.getTarget();
    return target ? target->getNodeName() : nullptr;
}
