#pragma once
// The command stack of a master dialog: while the dialog is open the commands
// it sends are recorded here instead of on the main stack, so that a cancel
// can undo all of them; the previous stack is made active again on destruction.

namespace veltro {

class CommandStack;

class DialogCommandStack {
public:
    DialogCommandStack() = default;
    ~DialogCommandStack();
    DialogCommandStack(const DialogCommandStack&) = delete;
    DialogCommandStack& operator=(const DialogCommandStack&) = delete;

    // Makes a new, unlimited stack the active one.
    void open();
    // Undoes every command of the stack, newest first; false when one cannot be undone.
    bool cancel();
    // Empties the stack that was active before the first open, so that what was done here
    // cannot be undone across; true when there is none.
    bool clearPrevious();

private:
    CommandStack* m_stack = nullptr;
    CommandStack* m_previous = nullptr;
};

}  // namespace veltro
