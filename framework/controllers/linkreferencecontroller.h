#pragma once
#include <functional>
#include <list>
#include <optional>
#include <string>

#include "framework/kernel/controller.h"

namespace brisco { class IPelna; }

namespace veltro {

// The file dialog's filter for relinking a file: its type's name with the
// extensions its folder type accepts; empty when the folder type lists none,
// nothing when a master cannot be read.
std::optional<std::string> linkFilter(unsigned productId, brisco::IPelna* object);
// Whether no registered file directly in the folder already links to `path`.
bool isFreeInFolder(brisco::IPelna* folder, const std::string& path);
// Asks for the new file of `object` and, when it differs from `current` and
// `isFree` accepts it, relinks the object as one undo step.
void chooseLinkTarget(unsigned productId, brisco::IPelna* object, const std::string& current,
                      const std::string& filter, const std::function<bool(const std::string&)>& isFree);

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

// The same choice for the file list's first selected row (24785 while the list is active).
class FileListLinkRefController : public Controller {
public:
    explicit FileListLinkRefController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    Controller* clone() override { return new FileListLinkRefController(getProductID()); }

    virtual bool onLinkRef();
    virtual bool onUpdateLinkRef(CCmdUI* cmdUI);
    virtual std::string getFilterString(brisco::IPelna* object);
    virtual std::string getFileName(brisco::IPelna* object);
    virtual std::string getFilePath(brisco::IPelna* object);
    // False when a file of the first selected row's folder already links to the path.
    virtual bool checkRegistFilePath(std::string path);
    virtual brisco::IPelna* getParentIPelna();
};

}  // namespace veltro
