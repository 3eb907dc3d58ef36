#pragma once
// Command 24779: the desktop's properties of a registered file; command 32780:
// the file list's newly selected row, passed on so that the other views follow.

#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"

namespace veltro {

class FilePropertyReciver : public Reciver {
public:
    FilePropertyReciver(MacroMement* records, CommandParameter* bag) : Reciver(records, bag) {}

    bool action() override;
};

using FilePropertyCommand = ReceiverCommand<FilePropertyReciver>;

class FileListSelectReciver : public Reciver {
public:
    using Reciver::Reciver;
};

using FileListSelectCommand = ReceiverCommand<FileListSelectReciver>;

}  // namespace veltro
