#pragma once
// Walks over a whole tree that the callers would otherwise make through a
// handle per node: one pass in Xerces, handles made only for the elements
// answered.

#include <cstddef>
#include <string>
#include <vector>

#include "interfaces/xmlshim/xcsxmlnode.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"

// An element as a walk in document order meets it.
struct XcsXmlElementPlace
{
    XcsXmlNode node;
    std::size_t parent; // the parent's place; its own for the first
    std::size_t end;    // past the place of its last descendant
    const void* nameKey; // xcsXmlNameKey(node)
};

// The element top and every element below it through elements (not those
// inside entity references), in document order; empty when top is no element.
std::vector<XcsXmlElementPlace> xcsXmlElementPlaces(const XcsXmlNode& top);

// The first element root.getElementsByTagName(name) answers, found without
// the search going on past it; null when there is none.
XcsXmlNode xcsXmlFirstElementNamed(const XcsXmlNode& root, const std::string& name);

// Whether node.getValue() answers a text that is not empty, without making
// the text; false for a null node.
bool xcsXmlHasValue(const XcsXmlNode& node);

// For each name, what root.getElementsByTagName(name) answers when the
// searches run name after name and each takes out what it found: an element
// an earlier name found, or one inside it, is left out. From one walk; a name
// getElementsByTagName refuses is refused before anything is found.
std::vector<XcsXmlNodeList> xcsXmlElementsByNames(const XcsXmlNode& root, const std::vector<std::string>& names);
