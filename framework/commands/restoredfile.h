#pragma once
// The undo of a file's removal registers the very file it removed again ("Restore" in the
// registration's bag). A file gone from its path since then is not brought back silently: the user
// is asked whether it stays registered, and a no refuses the registration, and with it the undo.

#include <string>

namespace brisco {
class IPelna;
}

namespace veltro {

class CommandParameter;

// Whether the command of the bag undoes another: a registration the undo of a removal, a removal
// the undo of a registration, a move the move back of an undone move.
bool isRestoring(CommandParameter* bag);
// The question for a file not found at its path: "<path>が見つかりません。..." asking whether it is
// registered.
std::string missingFileQuestion(const std::string& path);
// True unless the registration restores a real file that is gone and the user answers no to
// keeping it; the question bears the caption, the framework's own when empty. Asked once a
// registration: a yes is noted in the bag, and a later ask of the same registration answers true.
bool keepsRestoredFile(brisco::IPelna* file, CommandParameter* bag, const std::string& caption = {});
// The same for the path of the file the registration restores, before it is made: the register
// receiver asks it of every file an undo brings back, whatever its guideline.
bool keepsRestoredPath(const std::string& path, CommandParameter* bag, const std::string& caption = {});

}  // namespace veltro
