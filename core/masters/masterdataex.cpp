/*
 * Keeps a record's parameters as an ordered list of name and text pairs, filled from the child
 * elements of its node by setData, either directly or through create. Reads and changes then work
 * on this list alone and leave the XML as it is, so a change to the node has to be applied here
 * separately. Names may repeat.
 */
#include "core/masters/masterdataex.h"

#include "core/masters/imasteroperator.h"

namespace brisco {

MasterDataEx::MasterDataEx() = default;
MasterDataEx::~MasterDataEx() = default;

MasterItem MasterDataEx::getParam(const std::string& name) const
{
    for (const auto& [key, value] : m_params)
        if (key == name)
            return MasterItem(value);
    return MasterItem();
}

MasterItem MasterDataEx::getParam(const std::string& name, std::list<MasterItem>& values) const
{
    MasterItem first;
    // The values list is added to, not cleared, so its front may be an entry the caller already
    // had; the flag picks out the first match of this call.
    bool any = false;
    for (const auto& [key, value] : m_params) {
        if (key != name)
            continue;
        values.emplace_back(value);
        if (!any)
            first = values.back();
        any = true;
    }
    return first;
}

// Keeps parameters of one name together by inserting after the first run of that name: b appended
// to a, b, b, c gives a, b, b, b, c. A new name goes to the end.
MasterItem MasterDataEx::appendParam(const std::string& name, MasterItem value)
{
    requireEditable();
    auto lastOfRun = m_params.end();
    for (auto it = m_params.begin(); it != m_params.end(); ++it) {
        if (it->first == name)
            lastOfRun = it;
        else if (lastOfRun != m_params.end())
            break;
    }
    auto at = lastOfRun == m_params.end() ? m_params.end() : std::next(lastOfRun);
    m_params.insert(at, {name, value.toString()});
    return value;
}

bool MasterDataEx::setParam(std::string name, MasterItem value)
{
    requireEditable();
    for (auto& [key, text] : m_params) {
        if (key == name) {
            text = value.toString();
            break;
        }
    }
    return true;
}

bool MasterDataEx::removeParam(const std::string& name, MasterItem value)
{
    requireEditable();
    const auto before = m_params.size();
    m_params.remove_if([&](const auto& pair) { return pair.first == name && pair.second == value.toString(); });
    return m_params.size() != before;
}

bool MasterDataEx::removeParam(const std::string& name)
{
    requireEditable();
    const auto before = m_params.size();
    m_params.remove_if([&](const auto& pair) { return pair.first == name; });
    return m_params.size() != before;
}

bool MasterDataEx::isNull() const
{
    return m_params.empty();
}

bool MasterDataEx::setData(XcsXmlNode node)
{
    for (XcsXmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() != XcsXmlNode::ELEMENT_NODE)
            continue;
        // Only the first child counts as the text. An element without children is kept with an
        // empty text, so its name is still present.
        XcsXmlNode text = child.getFirstChild();
        m_params.emplace_back(child.getValue(), text.isNull() ? std::string() : text.getValue());
    }
    m_node = node;
    return true;
}

bool MasterDataEx::create(IMasterOperator* op)
{
    if (!op || !op->isEditable())
        return false;
    // setData adds to the list, so the old parameters have to go first.
    m_params.clear();
    m_editable = op->isEditable();
    return setData(op->createDataByExample());
}

bool MasterDataEx::operator==(const MasterDataEx& other) const
{
    // Order counts: the same pairs in another order are not equal.
    return m_params == other.m_params;
}

} // namespace brisco
