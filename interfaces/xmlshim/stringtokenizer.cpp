#include "interfaces/xmlshim/stringtokenizer.h"

#include <algorithm>

StringTokenizer::StringTokenizer() = default;

bool StringTokenizer::analysis(const std::string& text)
{
    m_cells.clear();
    rowCount = 0;
    columnCount = 0;
    if (text.empty())
        return false;
    std::vector<std::string> row(1);
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '\t') {
            row.emplace_back();
            ++i;
        } else if (c == '\r' || c == '\n') {
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            m_cells.push_back(std::move(row));
            row.assign(1, std::string());
        } else {
            row.back().push_back(c);
            ++i;
        }
    }
    // The line break after the last row opens no row of its own.
    if (!(row.size() == 1 && row.front().empty()))
        m_cells.push_back(std::move(row));
    rowCount = static_cast<int>(m_cells.size());
    for (const auto& cells : m_cells)
        columnCount = std::max(columnCount, static_cast<int>(cells.size()));
    return true;
}

std::string StringTokenizer::getValue(int row, int column) const
{
    if (row < 1 || row > rowCount)
        return std::string();
    const std::vector<std::string>& cells = m_cells[static_cast<size_t>(row - 1)];
    if (column < 1 || column > static_cast<int>(cells.size()))
        return std::string();
    return cells[static_cast<size_t>(column - 1)];
}
