#pragma once
// The texts, colour and bold flag of one row of the tree-list control. The
// columns' texts are kept in one string, field n being column n.

#include <cstdint>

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
    const CString& GetItemString() const { return m_itemString; }
    CString GetItemText() const { return GetSubstring(0); }
    void InsertItem(const CString& text) { SetSubstring(0, text); }

    std::uint32_t m_itemData = 0;
    int m_bold = 0;
    COLORREF m_color;

private:
    CString m_itemString;
    char m_separator = '\n';
};

}  // namespace veltro
