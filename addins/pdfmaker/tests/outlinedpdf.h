#pragma once
// Tests of the PDF tool: bookmarks put into a PDF file, as a word processor's PDF export
// leaves them.

#include <string>
#include <vector>

namespace pdftest {

struct Bookmark {
    std::string title;
    int page = 0;  // 0-based
    std::vector<Bookmark> kids;
};

// Gives the file these bookmarks (an open outline); false when it cannot be read or written.
bool addBookmarks(const std::string& path, const std::vector<Bookmark>& bookmarks);

}  // namespace pdftest
