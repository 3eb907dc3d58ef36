#pragma once
// Commands 24579 and 24580: write the open project to the project file of
// "Path". Success clears the modified flag, puts the path first in the recent
// files and into the title.

#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"

namespace veltro {

class AssistFileCreateReciver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;
};

using AssistFileCreateCommand = ReceiverCommand<AssistFileCreateReciver>;

}  // namespace veltro
