#pragma once
#include <vector>

#include "framework/kernel/stack.h"

namespace veltro {

class ICommand;

// The undo and redo sides of undoable commands; owns every command on them.
class CommandStack {
public:
    CommandStack();
    explicit CommandStack(unsigned capacity);
    virtual ~CommandStack();
    CommandStack(const CommandStack&) = delete;
    CommandStack& operator=(const CommandStack&) = delete;

    void push(ICommand* command);
    ICommand* undo();
    ICommand* redo();
    bool clear();
    // Hands the undo side over, oldest first, and drops the redo side.
    std::vector<ICommand*> takeAll();
    // Which side holds the command, taken off it without being deleted.
    enum class Side { none, undo, redo };
    Side release(ICommand* command);
    // Puts the command back on that side, as the newest of it.
    void keep(ICommand* command, Side side);
    bool empty() const { return m_undo.empty(); }
    bool redoempty() const { return m_redo.empty(); }
    unsigned getStackSize() const { return m_capacity; }

    const Stack<ICommand*>& undoSide() const { return m_undo; }
    const Stack<ICommand*>& redoSide() const { return m_redo; }

protected:
    ICommand* pop();
    void clearRedoStack();

private:
    Stack<ICommand*> m_undo;
    Stack<ICommand*> m_redo;
    unsigned m_capacity;
};

}  // namespace veltro
