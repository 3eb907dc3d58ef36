#pragma once
// The prohibited-character search over the text of one document, page by page.
// A PDF file gives its pages' text through Poppler, any other file is read as
// one page of text (UTF-8, else Shift-JIS).

#include <functional>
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

// What stands as the character of a finding for a document that could not be read, and for a
// PDF file that opens only with a password.
extern const char* const NOT_CHECKABLE;
extern const char* const NOT_CHECKABLE_ENCRYPTED;

// Checks one document into the findings: a PDF file page by page, a text file
// as page 1; any other document (and one that cannot be read) is listed as
// not checkable. `stop`, asked before each page, ends the check early: false then.
bool checkDocument(const std::string& name, const std::string& path, OrgCheckInfoManager& results,
                   const std::function<bool()>& stop = {});

// The text of a plain text file as UTF-8; none when it cannot be read.
std::optional<std::string> plainText(const std::string& path);

}  // namespace OrgCheck
