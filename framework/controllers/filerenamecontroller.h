#pragma once
// Command 32814 of the file list: the selected files get new delivery names
// from a pattern (dialog 216), written into their file-name element as one
// undo step. The files on disk keep their names.

#include <string>

#include "framework/kernel/controller.h"

namespace veltro {

class FileRenameController : public Controller {
public:
    explicit FileRenameController(unsigned productId) : Controller(productId) {}

    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    virtual bool isRenameEnable();
    virtual bool onRename();
    virtual bool onUpdateRename(CCmdUI* cmdUI);
    virtual std::string getFileNameElement();
};

}  // namespace veltro
