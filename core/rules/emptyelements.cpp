#include "core/rules/emptyelements.h"

#include <algorithm>

#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"

namespace brisco {

namespace {

constexpr std::size_t kAhead = 8;

}  // namespace

EmptyElements::EmptyElements(XcsXmlDOMDocument& document)
    : m_entries(document.getDocument().getDocumentElement())
{
    for (std::size_t index = 0; index < m_entries.size(); ++index) {
        std::vector<std::size_t>*& named = m_byKey[m_entries.nameKey(index)];
        if (!named)
            named = &m_byName[m_entries.node(index).getValue()];
        named->push_back(index);
    }
    m_out.assign(m_entries.size(), false);
}

void EmptyElements::remove(const std::string& name)
{
    const auto named = m_byName.find(name);
    if (named == m_byName.end())
        return;
    // Nothing asks for the stamp between these removals.
    const XcsXmlElementTable::Removals removals(m_entries);
    const std::vector<std::size_t>& places = named->second;
    for (std::size_t at = 0; at < places.size(); ++at) {
        // The elements of a name lie far apart: the ones a few steps on are asked for now.
        if (at + kAhead < places.size())
            m_entries.prefetch(places[at + kAhead]);
        if (at + kAhead / 2 < places.size())
            m_entries.prefetchSiblings(places[at + kAhead / 2]);
        const std::size_t index = places[at];
        if (m_out[index] || m_entries.firstChildHasValue(index))
            continue;
        m_entries.takeOut(index);
        if (index == 0)
            continue;
        std::fill(m_out.begin() + static_cast<std::ptrdiff_t>(index),
                  m_out.begin() + static_cast<std::ptrdiff_t>(m_entries.end(index)), true);
    }
}

}  // namespace brisco
