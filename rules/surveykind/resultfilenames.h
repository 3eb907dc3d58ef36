#pragma once
// The delivery names of a kind's result files carry the letter of their subdivision entry: when the
// entries are lettered anew (a move, a removal), each file whose name changes takes its new name into
// its record, as its registration named it. Each write is an XML update run inside the command
// being served, so its undo and redo give the names back with the letters.

#include <vector>

namespace brisco {
class IPelna;
class IRule;
}  // namespace brisco

namespace surveykind {

// The result files of the results related to the entries (entries related to folders only have
// none); false when a record cannot be written. Raises PelnaCoreException for a rule that is no
// survey kind's.
bool renameResultFiles(brisco::IRule* rule, const std::vector<brisco::IPelna*>& entries);

}  // namespace surveykind
