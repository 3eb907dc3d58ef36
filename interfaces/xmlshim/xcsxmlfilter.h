#pragma once

class XcsXmlNode;

// Node filter of an XcsXmlNodeIterator. A skipped node is passed over but its
// children are still visited.
class XcsXmlFilter
{
public:
    enum : short { FILTER_ACCEPT = 1, FILTER_SKIP = 3 };

    virtual ~XcsXmlFilter();
    // FILTER_ACCEPT or FILTER_SKIP.
    virtual short acceptNode(const XcsXmlNode& node) = 0;
};
