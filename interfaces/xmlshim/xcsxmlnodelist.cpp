/*
 * Keeps the handles in a vector; getLength() narrows its size to int, and item() checks the index
 * against that.
 */
#include "interfaces/xmlshim/xcsxmlnodelist.h"

XcsXmlNodeList::XcsXmlNodeList() = default;

XcsXmlNodeList::XcsXmlNodeList(std::vector<XcsXmlNode> nodes)
    : m_nodes(std::move(nodes))
{
}

int XcsXmlNodeList::getLength() const
{
    return static_cast<int>(m_nodes.size());
}

XcsXmlNode XcsXmlNodeList::item(int index) const
{
    if (index < 0 || index >= getLength())
        return XcsXmlNode();
    return m_nodes[static_cast<size_t>(index)];
}
