#pragma once
// What a user is told of a management file of the image that its DTD refuses: the file, and the
// elements its DTD wants that it lacks.

#include <string>
#include <vector>

#include "interfaces/xmlshim/xcsxmldomdocument.h"

namespace brisco {

// The names that a content model "(a,b+,(c|d),e?)" requires of every element it governs: the
// plain names of its top sequence that are neither optional nor repeated at will.
std::vector<std::string> requiredNames(const std::string& contentModel);

// The required names of the model that an element of the document, whose children belong to
// the model, lacks; in the model's order, each once.
std::vector<std::string> missingElements(const std::string& contentModel,
                                         const std::vector<XcsXmlDOMDocument::ElementEntry>& elements);

// Reads a file that declares Shift_JIS as the owners' checkers read it, by the strict Shift_JIS
// table (no vendor extensions): "" when every byte reads and no character reference names a
// character plain Shift_JIS lacks, else one line for the user that names the file (as `shown`,
// else by its file name), the line, the element holding the first such character, and that
// character.
std::string outsideShiftJis(const std::string& path, const std::string& shown = {});

// Loads the file against the DTD beside it, after outsideShiftJis(): "" when it is valid, else one line for the user
// that names the file (as `shown`, else by its file name) and the elements it lacks, or the first
// problem found with its line.
std::string invalidAgainstDtd(const std::string& path, const std::string& shown = {});

}  // namespace brisco
