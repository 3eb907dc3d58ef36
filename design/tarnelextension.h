#pragma once
#include <string>

#include "core/runtime/iextension.h"

namespace tarnel {

// The design edition's extension object: started by the core for a product,
// it adds the edition's menus and controllers and sets the main window's title.
class TarnelExtension : public brisco::IExtension {
public:
    TarnelExtension();
    ~TarnelExtension() override;

    const std::string& getName() override;
    const std::string& getComment() override;
    unsigned getVersion() override { return 1000000; }
    HINSTANCE getModuleHandle() override;
    bool load(unsigned productId) override;

    // The library's one extension object.
    static TarnelExtension& instance();

private:
    bool registerMenus();
    // The edition's controllers of the command target (manager 104).
    bool registerControllers();
    bool setMainWindowTitle();
};

}  // namespace tarnel
