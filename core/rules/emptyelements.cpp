#include "core/rules/emptyelements.h"

#include <algorithm>

#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"

namespace brisco {

EmptyElements::EmptyElements(XcsXmlDOMDocument& document)
    : m_entries(xcsXmlElementPlaces(document.getDocument().getDocumentElement()))
{
    for (std::size_t index = 0; index < m_entries.size(); ++index) {
        const XcsXmlElementPlace& entry = m_entries[index];
        std::vector<std::size_t>*& named = m_byKey[entry.nameKey];
        if (!named)
            named = &m_byName[entry.node.getValue()];
        named->push_back(index);
    }
    m_out.assign(m_entries.size(), false);
}

void EmptyElements::remove(const std::string& name)
{
    const auto named = m_byName.find(name);
    if (named == m_byName.end())
        return;
    for (const std::size_t index : named->second) {
        if (m_out[index])
            continue;
        const XcsXmlElementPlace& entry = m_entries[index];
        if (xcsXmlHasValue(entry.node.getFirstChild()))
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
