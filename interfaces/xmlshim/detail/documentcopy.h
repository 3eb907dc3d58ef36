#pragma once

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMNode.hpp>
#include <xercesc/framework/MemoryManager.hpp>

namespace xmlshim::detail {

// A deep copy of a document on the given memory (what Xerces' cloneNode
// answers), built without the checks Xerces' own copy makes for every node it
// attaches, which a project's thousands of small records pay for over and over.
// Documents beyond elements, attributes, texts, comments and instructions
// (a DOCTYPE, entity references, namespaces) are copied by Xerces itself.
// The declared encoding is not carried over: the holder keeps it.
xercesc::DOMDocument* copyDocument(const xercesc::DOMDocument& source, xercesc::MemoryManager* memory);

// A deep copy of `source` made in `into` and not yet placed there (what
// into.importNode(source, true) answers), built the same way as copyDocument's
// nodes when the subtree holds nothing else; otherwise Xerces imports it.
xercesc::DOMNode* importTree(xercesc::DOMDocument& into, const xercesc::DOMNode& source);

} // namespace xmlshim::detail
