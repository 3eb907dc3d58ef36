#pragma once

#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMNode.hpp>
#include <xercesc/dom/DOMText.hpp>

namespace xmlshim::detail {

// The links between a parent and its children set the way Xerces sets them,
// without the casts Xerces makes to reach each node's parts, which cost most
// of the time of building and trimming documents of thousands of records.

// Appends a new node of the parent's document that has no parent yet. An
// element takes it the way Xerces' own parser adds what it reads, without the
// checks of appendChild; the document itself keeps appendChild, which also
// records its root element.
void attachNew(xercesc::DOMNode* parent, xercesc::DOMNode* child);

// attachNew for a tree being built of the elements and texts a Xerces document
// made, in which an element holds elements or one text alone: an element goes
// after the parent's elements, a text into a parent without children. The
// siblings are reached without asking each for its kind.
void attachNewElement(xercesc::DOMElement* parent, xercesc::DOMElement* child);
void attachNewText(xercesc::DOMElement* parent, xercesc::DOMText* child);

// What parent->removeChild(child) does, with its errors. Xerces itself takes
// out what is not an element's child of the plain kinds, and anything from a
// read-only element or from a document with node iterators or ranges, which
// follow the removal.
void detachChild(xercesc::DOMNode* parent, xercesc::DOMNode* child);

// What parent->insertBefore(child, ref) does, with its errors, for a node of the
// parent's document that has no parent yet, put into an element before one of
// its children (or at the end for a null ref). Xerces itself places anything
// else: a node that moves, what is not of the plain kinds, what goes into a
// read-only element or one inside the node itself, or into a document with
// ranges, which follow the insertion.
void insertChild(xercesc::DOMNode* parent, xercesc::DOMNode* child, xercesc::DOMNode* ref);

// Asks the processor for the siblings next to an element made by a Xerces
// document, whose own memory should be near already: what detachChild reaches.
void prefetchSiblings(const xercesc::DOMElement* element);

// What node->getParentNode() answers.
xercesc::DOMNode* parentOf(const xercesc::DOMNode* node);

} // namespace xmlshim::detail
