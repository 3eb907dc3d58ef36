#pragma once
// The folder tree's context menu in the design edition: "仮想ファイル登録"
// only where a virtual file may be registered, and no relating of a virtual file.

#include "framework/panes/treecontextmenureceiver.h"

namespace tarnel {

class DesignTreeContextMenuReceiver : public veltro::TreeContextMenuReceiver {
public:
    using TreeContextMenuReceiver::TreeContextMenuReceiver;

    bool checkMenu(brisco::IPelna* object, HMENU menu) override;
};

class DesignTreeContextMenuCommand : public veltro::TreeContextMenuCommand {
public:
    explicit DesignTreeContextMenuCommand(veltro::COMMAND_TYPE type) : veltro::TreeContextMenuCommand(type) {}
    veltro::Reciver* createReceiver() override;
};

}  // namespace tarnel
