#pragma once
// The photo guideline's object types, those of the 1.00 module, under the names the 3.00 code uses.

#include "interfaces/xmlshim/xcsxmlnode.h"
#include "rules/rules_photo_100/photoxml.h"
#include "rules/rules_photo_100/phototypes.h"

namespace rules_photo_300 {

using rules_photo_100::DRA_FOLDER;
using rules_photo_100::DRAWING_FILE;
using rules_photo_100::PHOTO_DTD;
using rules_photo_100::PHOTO_FILE;
using rules_photo_100::PHOTO_FOLDER;
using rules_photo_100::PHOTO_SCHEMA;
using rules_photo_100::PHOTO_XML;
using rules_photo_100::PIC_FOLDER;
using rules_photo_100::USER_FILE;

// True when the node is an element of that name, letter case aside.
inline bool isNamed(const XcsXmlNode& node, const char* name)
{
    return !node.isNull() && node.getNodeType() == XcsXmlNode::ELEMENT_NODE &&
           rules_photo_100::photoxml::sameName(node.getValue(), name);
}

}  // namespace rules_photo_300
