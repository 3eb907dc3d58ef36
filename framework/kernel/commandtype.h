#pragma once

namespace veltro {

// The identity of a command: its product, its id and its flags. The low byte of
// the flags is the undo flag: non-zero puts the command on the undo stack.
struct COMMAND_TYPE {
    unsigned productId = 0;
    unsigned commandId = 0;
    unsigned flags = 0;

    bool isUndoable() const { return (flags & 0xff) != 0; }
};

}  // namespace veltro
