#pragma once
// Tests of the PDF tool: bookmarks, document information and page labels put into a PDF
// file, as a word processor's PDF export leaves them.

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
// Gives the file a title, an author and a creator in its document information and a page-label
// tree (pages numbered with lower-case Roman numerals); false when it cannot be read or written.
bool addDocumentInformation(const std::string& path, const std::string& title, const std::string& author,
                            const std::string& creator);
// A text of the file's document information ("/Title", ...), and whether its catalogue holds
// the key ("/PageLabels"); empty and false when the file cannot be read.
std::string documentText(const std::string& path, const std::string& key);
bool catalogueHas(const std::string& path, const std::string& key);

}  // namespace pdftest
