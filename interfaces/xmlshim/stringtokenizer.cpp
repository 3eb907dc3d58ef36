#include "interfaces/xmlshim/stringtokenizer.h"

#include <algorithm>

namespace {

bool endsCell(const std::string& text, size_t at)
{
    return at >= text.size() || text[at] == '\t' || text[at] == '\r' || text[at] == '\n';
}

// A cell that starts with a quote and whose closing quote ends it: its text,
// with doubled quotes made single, and where it ends. False for any other cell,
// which is then taken as it stands.
bool quotedCell(const std::string& text, size_t start, std::string& cell, size_t& end)
{
    if (start >= text.size() || text[start] != '"')
        return false;
    std::string value;
    for (size_t i = start + 1; i < text.size(); ++i) {
        if (text[i] != '"') {
            value.push_back(text[i]);
        } else if (i + 1 < text.size() && text[i + 1] == '"') {
            value.push_back('"');
            ++i;
        } else if (endsCell(text, i + 1)) {
            cell = std::move(value);
            end = i + 1;
            return true;
        } else {
            return false;
        }
    }
    return false;
}

} // namespace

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
        std::string quoted;
        size_t end = 0;
        if (row.back().empty() && (i == 0 || endsCell(text, i - 1)) && quotedCell(text, i, quoted, end)) {
            // Grids quote a cell that holds a tab or a line break of its own.
            row.back() = std::move(quoted);
            i = end;
        } else if (c == '\t') {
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
