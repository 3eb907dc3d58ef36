#pragma once
#include "framework/kernel/controller.h"

namespace veltro {

// The log tab's controller: a log entry sent to the main window (32837) and
// the tab's menu commands save (32838), copy (32839) and clear (32840) each
// run as their command in process.
class LogOutputController : public Controller {
public:
    explicit LogOutputController(unsigned productId) : Controller(productId) {}

    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    virtual void onUpdateLogOutput(CCmdUI* cmdUI);
    virtual void onUpdateSaveFile(CCmdUI* cmdUI);
    virtual bool onLogOutput(void* bag);
    virtual bool onClear();
    virtual bool onSaveFile();
    virtual bool onCopyClip();
    // The log tab holds rows.
    virtual bool isLogData();
};

}  // namespace veltro
