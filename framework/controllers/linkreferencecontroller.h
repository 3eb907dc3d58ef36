#pragma once
#include <list>
#include <string>

#include "framework/kernel/controller.h"

namespace brisco { class IPelna; }

namespace veltro {

// Points the file selected in the tree at another file on disk (24785), or
// every registered file of one folder at another folder (24786).
class LinkReferenceController : public Controller {
public:
    explicit LinkReferenceController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    virtual bool action();
    virtual std::string getFilterString(brisco::IPelna* object);
    virtual std::string getFileName(brisco::IPelna* object);
    virtual std::string getFilePath(brisco::IPelna* object);
    virtual bool actMacro();
    virtual bool onUpdateLinkRef(CCmdUI* cmdUI);
    virtual bool onUpdateMacro(CCmdUI* cmdUI);
    // False when another file of the selected file's folder already links to the path.
    virtual bool checkRegistFilePath(std::string path);
    virtual brisco::IPelna* getParentIPelna();
    // The folder and its ancestors, each once, up to the first one listed.
    virtual void appendRegFolderList(std::string folder, std::list<std::string>& folders);
    virtual bool isAppendFolderPath(const std::string& folder, std::list<std::string>& folders);
};

}  // namespace veltro
