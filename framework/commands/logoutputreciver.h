#pragma once
#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"

namespace veltro {

// Commands of the log tab (add an entry, save, copy, clear): the tab's subject
// and view act on the notification of the command's bag.
class LogOutputReciver : public Reciver {
public:
    using Reciver::Reciver;
};

using LogOutputCommand = ReceiverCommand<LogOutputReciver>;

}  // namespace veltro
