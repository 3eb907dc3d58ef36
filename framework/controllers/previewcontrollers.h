#pragma once
// Previewing a file, and opening it in its own application: the preview of
// the tree's selection or of a thumbnail (24777), and the file list's own
// preview (24777), opening (24778) and properties (24779) of its first
// selected row.

#include "framework/kernel/controller.h"

namespace brisco {
class IPelna;
}

namespace veltro {

// Application-wide: the menu and the toolbar preview the tree's selection,
// a thumbnail's double click the object it names.
class FilePreViewController : public Controller {
public:
    explicit FilePreViewController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    Controller* clone() override { return new FilePreViewController(getProductID()); }

    bool action(void* extra);
    bool onUpdatePreview(CCmdUI* cmdUI);
};

// Per file list: while the list holds the focus, its first selected row.
class FileListPreViewController : public Controller {
public:
    explicit FileListPreViewController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    Controller* clone() override { return new FileListPreViewController(getProductID()); }

    virtual bool onPreview();
    virtual bool onUpdatePreview(CCmdUI* cmdUI);
};

class FileListAppOpenController : public Controller {
public:
    explicit FileListAppOpenController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    Controller* clone() override { return new FileListAppOpenController(getProductID()); }

    virtual bool onAppOpen();
    virtual bool onUpdateAppOpen(CCmdUI* cmdUI);
};

class FileListPropertyController : public Controller {
public:
    explicit FileListPropertyController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    Controller* clone() override { return new FileListPropertyController(getProductID()); }

    virtual bool onProperty();
    virtual bool onUpdateProperty(CCmdUI* cmdUI);
};

// The enabling shared by the file list's row commands: 0 when the list does
// not hold the focus, or when the first selected row is no real file (later
// controllers decide then); 1 otherwise.
int updateForSelectedRow(Controller& controller, CCmdUI* cmdUI);

// The object of the file list's first selected row; null when there is none.
brisco::IPelna* firstSelected(Controller& controller);

}  // namespace veltro
