#pragma once
// The context menus of the file list (28673) and of the file information
// (28674), with the commands that do not apply to the clicked object taken out.

#include "framework/kernel/appreceivers.h"

namespace veltro {

class FileListContextMenuReceiver : public ContextMenuReceiver {
public:
    using ContextMenuReceiver::ContextMenuReceiver;

    bool checkMenu(brisco::IPelna* object, HMENU menu) override;
    unsigned getCommandID() override { return 28673; }
};

class FileInfoContextMenuReceiver : public ContextMenuReceiver {
public:
    using ContextMenuReceiver::ContextMenuReceiver;

    // A virtual file has nothing to preview, open, show the properties of or follow.
    bool checkMenu(brisco::IPelna* object, HMENU menu) override;
    unsigned getCommandID() override { return 28674; }
};

using FileListContextMenuCommand = AppCommand<FileListContextMenuReceiver>;
using FileInfoContextMenuCommand = AppCommand<FileInfoContextMenuReceiver>;

}  // namespace veltro
