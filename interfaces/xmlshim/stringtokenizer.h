#pragma once

#include <string>
#include <vector>

// Splits clipboard text as grids copy it: rows ended by line breaks (CR LF,
// LF or CR), cells separated by tabs; a cell in quotes ("a""b") may hold
// tabs, line breaks and doubled quotes of its own.
class StringTokenizer
{
public:
    StringTokenizer();

    // False, with no rows, for an empty text.
    bool analysis(const std::string& text);
    // Row and column counted from 1; "" outside the text.
    std::string getValue(int row, int column) const;

    int rowCount = 0;
    // The most cells found in one row.
    int columnCount = 0;

private:
    std::vector<std::vector<std::string>> m_cells;
};
