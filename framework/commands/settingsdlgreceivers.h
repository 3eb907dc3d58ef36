#pragma once
// The tool dialogs that change the product's settings masters.

#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"

namespace veltro {

// 24589: the application-master dialog over a command stack of its own;
// OK saves the extension master and then the application master, Cancel
// has the dialog's edits undone and saves nothing.
class AppMasterReceiver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;
};

// 24587: the environment dialog; OK saves the environment master. The
// change is announced after OK and after Cancel alike.
class EnvironmentDlgReceiver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;
};

using AppMasterCommand = ReceiverCommand<AppMasterReceiver>;
using EnvironmentDlgCommand = ReceiverCommand<EnvironmentDlgReceiver>;

}  // namespace veltro
