#pragma once
#include "framework/kernel/controller.h"

namespace veltro {

// The File menu's recently used project files: a file read or written goes
// first in the list (request 32845), the menu entries follow the list, and an
// entry (24591-24593) opens its file after the open project was closed.
class AssistFileRegRegistController : public Controller {
public:
    static constexpr unsigned FIRST_ENTRY = 24591;
    static constexpr unsigned LAST_ENTRY = 24593;
    static constexpr unsigned REGISTER = 32845;

    explicit AssistFileRegRegistController(unsigned productId) : Controller(productId) {}

    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

protected:
    virtual bool registRecentFile(void* parameter);
    virtual bool onUpdateMenu(CCmdUI* cmdUI);
    virtual bool onRecentFileOpen(unsigned id, void* extra);
};

}  // namespace veltro
