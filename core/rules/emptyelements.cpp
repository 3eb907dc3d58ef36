#include "core/rules/emptyelements.h"

#include <algorithm>

#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnamekey.h"

namespace brisco {

EmptyElements::EmptyElements(XcsXmlDOMDocument& document)
{
    const XcsXmlNode top = document.getDocument().getDocumentElement();
    if (top.isNull())
        return;
    struct Open {
        std::size_t index;
        XcsXmlNode next;  // the next child to look at
    };
    std::vector<Open> open{{add(top, 0), top.getFirstChild()}};
    while (!open.empty()) {
        Open& current = open.back();
        while (!current.next.isNull() && current.next.getNodeType() != XcsXmlNode::ELEMENT_NODE)
            current.next = current.next.getNextSibling();
        if (current.next.isNull()) {
            m_entries[current.index].end = m_entries.size();
            open.pop_back();
            continue;
        }
        const XcsXmlNode child = current.next;
        current.next = child.getNextSibling();
        const std::size_t index = add(child, current.index);
        open.push_back({index, child.getFirstChild()});
    }
    m_out.assign(m_entries.size(), false);
}

std::size_t EmptyElements::add(const XcsXmlNode& node, std::size_t parent)
{
    const std::size_t index = m_entries.size();
    m_entries.push_back({node, parent, index + 1});
    std::vector<std::size_t>*& named = m_byKey[xcsXmlNameKey(node)];
    if (!named)
        named = &m_byName[node.getValue()];
    named->push_back(index);
    return index;
}

void EmptyElements::remove(const std::string& name)
{
    const auto named = m_byName.find(name);
    if (named == m_byName.end())
        return;
    for (const std::size_t index : named->second) {
        if (m_out[index])
            continue;
        const Entry& entry = m_entries[index];
        const XcsXmlNode first = entry.node.getFirstChild();
        if (!first.isNull() && !first.getValue().empty())
            continue;
        if (index == 0) {
            entry.node.getParentNode().removeChild(entry.node);
            continue;
        }
        XcsXmlNode parent = m_entries[entry.parent].node;
        parent.removeChild(entry.node);
        std::fill(m_out.begin() + static_cast<std::ptrdiff_t>(index),
                  m_out.begin() + static_cast<std::ptrdiff_t>(entry.end), true);
    }
}

}  // namespace brisco
