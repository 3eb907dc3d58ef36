#pragma once

namespace veltro {

class ICommand;

// Tracks the outermost running command; when it ends, every subject gets the
// end notification 32800.
class CommandState {
public:
    enum COMMAND_STATE { IDLE = 0, BEGUN = 1, ENDED = 2 };
    static constexpr unsigned END_NOTIFICATION = 32800;

    static CommandState& getInstance();
    static void deleteInstance();

    virtual ~CommandState() = default;
    CommandState(const CommandState&) = delete;
    CommandState& operator=(const CommandState&) = delete;

    COMMAND_STATE getState() const { return m_state; }
    bool setState(COMMAND_STATE state, ICommand* command);
    bool begin(ICommand* command) { return setState(BEGUN, command); }
    bool end(ICommand* command) { return setState(ENDED, command); }
    // The outermost command running now; null between commands.
    ICommand* getRunning() const { return m_command; }

protected:
    CommandState() = default;
    bool invokeCommandEnd(ICommand* command);

private:
    COMMAND_STATE m_state = IDLE;
    ICommand* m_command = nullptr;
};

}  // namespace veltro
