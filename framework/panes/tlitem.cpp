#include "framework/panes/tlitem.h"

#include <string>
#include <vector>

#include "platform/win/window.h"

namespace veltro {

namespace {

std::vector<std::string> fieldsOf(const std::string& text, char separator)
{
    std::vector<std::string> fields;
    if (text.empty())
        return fields;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type end = text.find(separator, start);
        fields.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return fields;
        start = end + 1;
    }
}

}  // namespace

TLItem::TLItem() : m_color(::GetSysColor(COLOR_WINDOWTEXT)) {}

CString TLItem::GetSubstring(int index) const
{
    const std::vector<std::string> fields = fieldsOf(std::string(m_itemString.GetString()), m_separator);
    if (index < 0 || static_cast<std::size_t>(index) >= fields.size())
        return CString();
    return CString(fields[static_cast<std::size_t>(index)].c_str());
}

void TLItem::SetSubstring(int index, const CString& text)
{
    if (index < 0)
        return;
    std::vector<std::string> fields = fieldsOf(std::string(m_itemString.GetString()), m_separator);
    if (fields.empty())
        fields.emplace_back();
    if (fields.size() < static_cast<std::size_t>(index) + 1)
        fields.resize(static_cast<std::size_t>(index) + 1);
    fields[static_cast<std::size_t>(index)] = text.GetString();
    std::string joined;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i)
            joined += m_separator;
        joined += fields[i];
    }
    m_itemString = joined.c_str();
}

}  // namespace veltro
