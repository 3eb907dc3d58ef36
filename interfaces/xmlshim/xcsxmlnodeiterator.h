#pragma once

#include <memory>

#include "interfaces/xmlshim/xcsxmlnode.h"

class XcsXmlFilter;

// Walks a subtree in document order, the root first. A node removed from the
// document while the walk is under way does not derail it.
class XcsXmlNodeIterator
{
public:
    enum : unsigned long { SHOW_ALL = 0xFFFFFFFFUL, SHOW_ELEMENT = 0x1UL, SHOW_TEXT = 0x4UL };

    // filter may be null (every shown node is accepted); the filter must
    // outlive the iterator.
    XcsXmlNodeIterator(const XcsXmlNode& root, XcsXmlFilter* filter, unsigned long whatToShow);
    ~XcsXmlNodeIterator();
    XcsXmlNodeIterator(const XcsXmlNodeIterator&) = delete;
    XcsXmlNodeIterator& operator=(const XcsXmlNodeIterator&) = delete;

    // The next accepted node; a null node at the end.
    XcsXmlNode nextNode();

private:
    struct Walk;
    std::unique_ptr<Walk> m_walk;
};
