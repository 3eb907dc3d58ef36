#pragma once
// The texts, colour and bold flag of one row of the tree-list control: one
// text per column, field n being column n.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/mfc/cstring.h"
#include "platform/win/types.h"

namespace veltro {

class TLItem {
public:
    TLItem();
    TLItem(const TLItem& other) = default;
    TLItem& operator=(const TLItem& other) = default;

    // "" when the string has fewer fields.
    CString GetSubstring(int index) const;
    // Adds empty fields until field `index` exists.
    void SetSubstring(int index, const CString& text);
    // The fields joined by line feeds.
    CString GetItemString() const;
    CString GetItemText() const { return GetSubstring(0); }
    void InsertItem(const CString& text) { SetSubstring(0, text); }

    std::uint32_t m_itemData = 0;
    int m_bold = 0;
    COLORREF m_color;

private:
    // Kept apart: a name may itself hold a line feed.
    std::vector<std::string> m_fields;
    char m_separator = '\n';
};

}  // namespace veltro
