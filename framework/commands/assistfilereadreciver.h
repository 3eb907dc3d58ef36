#pragma once
// Command 24578: replaces the open project by the one in the project file of
// "Path". A file of another version goes through the conversion command 25078
// first, when some module supplies it.

#include <string>

#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"

namespace brisco {
class AssistFileOperator;
}

namespace veltro {

class AssistFileReadReciver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;

    // Whether the file can be opened, told before the open project is closed for it: a file that
    // is missing, no well-formed XML, or of another version that no module converts is refused
    // with the message the open would give, and nothing changes.
    static bool checkOpenable(unsigned productId, const std::string& path);

protected:
    virtual bool convertAssistFile(const std::string& path);

private:
    bool read(const std::string& path);
    // Empties the project, then fills it from the file.
    bool readInto(brisco::AssistFileOperator& reader, const std::string& path);
};

using AssistFileReadCommand = ReceiverCommand<AssistFileReadReciver>;

}  // namespace veltro
