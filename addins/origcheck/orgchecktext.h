#pragma once
// The prohibited-character search over the text of one document, page by page.
// A PDF file gives its pages' text through Poppler, any other file is read as
// one page of text (UTF-8, else Shift-JIS).

#include <optional>
#include <string>
#include <vector>

namespace OrgCheck {

class OrgCheckInfoManager;

// The characters the check library reports in its answer, each between double
// quotes, the first opening quote searched from position 1.
std::vector<std::string> parseOperands(const std::string& found);

// Adds (name, page, character, path) for every prohibited character of `text`;
// answers the number added.
unsigned checkPageText(const std::string& name, const std::string& page, const std::string& text,
                       const std::string& path, OrgCheckInfoManager& results);

// The text of each page of a PDF file; none when it cannot be opened.
std::optional<std::vector<std::string>> pdfPageTexts(const std::string& path);
// What stands as the character of a finding for a document that could not be read.
extern const char* const NOT_CHECKABLE;

// Checks one document into the findings: a PDF file page by page, a text file
// as page 1; any other document (and one that cannot be read) is listed as
// not checkable.
void checkDocument(const std::string& name, const std::string& path, OrgCheckInfoManager& results);

// The text of a plain text file as UTF-8; none when it cannot be read.
std::optional<std::string> plainText(const std::string& path);

}  // namespace OrgCheck
