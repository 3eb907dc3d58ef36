#pragma once
// Telling node names apart without making a text of each: a walk over many
// elements that groups them by name makes the text once per key instead.

#include "interfaces/xmlshim/xcsxmlnode.h"

// Where the node's document holds the node's name (null for a null node). Two
// nodes with the same key have the same name while the document lasts; nodes
// of the same name may still have keys of their own.
const void* xcsXmlNameKey(const XcsXmlNode& node);
