/*
 * Keeps the column texts of a row in a vector that grows on demand: reading outside it gives an
 * empty string, and columns can be set in any order.
 */
#include "framework/panes/tlitem.h"

#include "platform/win/window.h"

namespace veltro {

TLItem::TLItem() : m_color(::GetSysColor(COLOR_WINDOWTEXT)) {}

CString TLItem::GetSubstring(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_fields.size())
        return CString();
    return CString(m_fields[static_cast<std::size_t>(index)].c_str());
}

void TLItem::SetSubstring(int index, const CString& text)
{
    if (index < 0)
        return;
    // Setting field 3 of a row with one field makes four, with 1 and 2 empty; existing fields are
    // kept.
    if (m_fields.size() < static_cast<std::size_t>(index) + 1)
        m_fields.resize(static_cast<std::size_t>(index) + 1);
    m_fields[static_cast<std::size_t>(index)] = text.GetString();
}

CString TLItem::GetItemString() const
{
    std::string joined;
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        if (i)
            joined += m_separator;
        joined += m_fields[i];
    }
    return CString(joined.c_str());
}

}  // namespace veltro
