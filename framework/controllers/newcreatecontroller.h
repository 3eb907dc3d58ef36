#pragma once
#include "framework/kernel/controller.h"

namespace veltro {

// File > New (24577): closes the open project, then chooses the guidelines
// (32791) and builds the new project (32792) in one macro. Also builds the
// empty project that the project-file reader asks for with its own bag (32792).
class NewCreateController : public Controller {
public:
    static constexpr unsigned NEW_PROJECT = 24577;
    static constexpr unsigned CREATE_PROJECT = 32792;

    explicit NewCreateController(unsigned productId) : Controller(productId) {}

    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

protected:
    virtual bool onPelnaTypeCreate(void* extra);
    bool action(void* extra);

private:
    // The folder in which the save-as dialog of the project file will open.
    bool setSaveFolder(const char* folder);
};

}  // namespace veltro
