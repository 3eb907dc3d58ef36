#pragma once
#include "framework/kernel/controller.h"

namespace brisco { class IPelna; }

namespace veltro {

// Makes a virtual file in the folder selected in the tree (24707); the menu
// item names the record type of that folder.
class VirtualFileController : public Controller {
public:
    explicit VirtualFileController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    bool createFile(void* extra);
    bool onUpdateVirtualFile(CCmdUI* cmdUI);
    // Whether exactly one type after the folder's own takes it as parent and is virtual.
    bool judgeFolderType(brisco::IPelna* folder);
};

}  // namespace veltro
