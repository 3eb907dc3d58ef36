#pragma once
#include <string>

#include "framework/kernel/controller.h"

namespace brisco {
class IPelna;
}

namespace veltro {

// The file functions of the XML input view's View menu for the file of the
// focused row: preview (24777), open with its application (24778), file
// properties (24779) and the link target (24785). Only while the view has
// the focus.
class XMLInputContextFunctionController : public Controller {
public:
    explicit XMLInputContextFunctionController(unsigned productId) : Controller(productId) {}

    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    Controller* clone() override { return new XMLInputContextFunctionController(getProductID()); }

    // The object id of the focused row; 0 without one.
    virtual unsigned getSelectObjctID();
    virtual bool onAppOpen();
    virtual bool onUpdateAppOpen(CCmdUI* cmdUI);
    virtual bool onProperty();
    virtual bool onUpdateProperty(CCmdUI* cmdUI);
    virtual bool onPreview();
    virtual bool onUpdatePreview(CCmdUI* cmdUI);
    virtual bool onLinkRef();
    virtual bool onUpdateLinkRef(CCmdUI* cmdUI);
    virtual std::string getFilterString(brisco::IPelna* object);
    virtual std::string getFileName(brisco::IPelna* object);
    virtual std::string getFilePath(brisco::IPelna* object);
    // False when a file of the focused record's folder already links to `path`.
    virtual bool checkRegistFilePath(std::string path);
    virtual brisco::IPelna* getParentIPelna();

private:
    brisco::IPelna* focusedObject();
    // Runs `id` in process with "Path" of the focused real file.
    bool runWithPath(unsigned id, bool handledWithoutFile);
};

}  // namespace veltro
