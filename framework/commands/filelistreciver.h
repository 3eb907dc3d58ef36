#pragma once
// Command 24780: opens the file list of a folder in a pane of its own.

#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"

namespace veltro {

class FileListReciver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;
};

using FileListCommand = ReceiverCommand<FileListReciver>;

}  // namespace veltro
