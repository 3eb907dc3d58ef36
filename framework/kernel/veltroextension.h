#pragma once
#include <memory>
#include <string>

#include "core/runtime/iextension.h"

class StatusBarWithProgress;

namespace veltro {

// The framework library's extension object: started by the core for a
// product, it registers the library's menus and toolbars, creates the status
// bar and installs the main window's exit hook.
class VeltroExtension : public brisco::IExtension {
public:
    VeltroExtension();
    ~VeltroExtension() override;

    const std::string& getName() override;
    const std::string& getComment() override;
    unsigned getVersion() override { return 1000000; }
    HINSTANCE getModuleHandle() override;
    bool load(unsigned productId) override;

    virtual bool registerMenu();
    virtual bool registerToolBar();
    virtual bool createStatusBar();
    virtual bool registerExitProc();

    // Null until createStatusBar made it.
    StatusBarWithProgress* getStatusBar() const { return m_statusBar.get(); }

    // The library's one extension object.
    static VeltroExtension& instance();

private:
    std::unique_ptr<StatusBarWithProgress> m_statusBar;
};

}  // namespace veltro
