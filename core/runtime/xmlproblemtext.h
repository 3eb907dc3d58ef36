#pragma once
// The parser reports its problems in English; what the user reads of them is Japanese.

#include <string>

namespace brisco {

// What the parser's text says is wrong with the file, in Japanese; a problem found where the file
// ends is a file cut short, whatever the parser expected there, and one it does not know is named
// as a file that is not well-formed XML. A fixed attribute's other value names the attribute, the
// file's value and the DTD's.
std::string xmlProblemText(const std::string& parserText, bool atEnd = false);

// Whether a position the parser gives (1-based line and column) lies at the end of the file.
bool atEndOfFile(const std::string& path, unsigned line, unsigned column);

} // namespace brisco
