#pragma once
// Command 24594: merges the project file of "Path" into the open project, in
// the import mode of "GeneralInt". The undo history goes: it cannot undo the merge.

#include <string>

#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"

namespace veltro {

class AssistFileTakingReceiver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;

private:
    bool take(const std::string& path, int mode);
};

using AssistFileTakingCommand = ReceiverCommand<AssistFileTakingReceiver>;

}  // namespace veltro
