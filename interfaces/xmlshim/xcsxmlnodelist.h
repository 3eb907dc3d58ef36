#pragma once

#include <vector>

#include "interfaces/xmlshim/xcsxmlnode.h"

// A fixed list of nodes, copied freely.
class XcsXmlNodeList
{
public:
    XcsXmlNodeList();
    explicit XcsXmlNodeList(std::vector<XcsXmlNode> nodes);

    int getLength() const;
    // Node index counted from 0; a null node when index is out of range.
    XcsXmlNode item(int index) const;

private:
    std::vector<XcsXmlNode> m_nodes;
};
