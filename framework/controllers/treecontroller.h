#pragma once
#include <string>

#include "framework/kernel/controller.h"

namespace brisco {
class IPelna;
class TreeNode;
}  // namespace brisco

namespace veltro {

class CommandParameter;
class ICommand;
class MacroCommand;
class TreeObserver;

// The controller of the folder tree: registers files into the selected
// folder or where files are dropped, opens what is double-clicked, opens the
// selected file in its application or shows its properties, closes the
// document windows and passes on requests to focus a tree object. Its static
// functions tell everyone which tree is open and what is selected in it.
class TreeController : public Controller {
public:
    explicit TreeController(unsigned productId) : Controller(productId) {}

    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    // The main tree of the active product; null while no project is open.
    static TreeObserver* getObserver();
    // The node of the tree's selected item; null without a tree or selection.
    static brisco::TreeNode* getSelectNode();

protected:
    virtual unsigned checkRegister(void* parameter, brisco::TreeNode* node, const std::string& path);
    virtual bool onFileRegister(void* extra);
    virtual bool onDropFileRegister(void* parameter);
    virtual bool onUpdateFileRegister(CCmdUI* cmdUI);
    virtual bool onUpdateXMLOpen(CCmdUI* cmdUI);
    virtual bool onDoubleClick(void* parameter);
    virtual bool onProperty(void* extra);
    virtual bool onUpdateProperty(CCmdUI* cmdUI);
    virtual bool onTreeFocus(void* parameter);
    virtual bool onAppOpen(void* extra);
    virtual bool onUpdateAppOpen(CCmdUI* cmdUI);
    virtual bool onAllWndColse(void* extra);
    virtual bool onUpdateAllWndColse(CCmdUI* cmdUI);
    virtual bool checkRelateID(brisco::TreeNode* node);
    virtual bool checkRelateIDRegister(brisco::TreeNode* node, const std::string& path);
    virtual ICommand* createNormalRegisterCommand(const std::string& path, brisco::TreeNode* node);
    virtual ICommand* createRelateRegisterCommand(const std::string& path, brisco::TreeNode* node);
    virtual brisco::TreeNode* getNode(void* parameter);
    virtual std::string getExt(const std::string& path);
    virtual std::string getFilterString(brisco::IPelna* object);
    virtual bool isSameFilePathRegistered(const std::string& path, brisco::TreeNode* node);
    virtual bool registerExtCheck(unsigned typeId, const std::string& ext);
    virtual bool isPreviewMode();

private:
    MacroCommand* createRegistrationMacro();
    bool runOnSelectedFile(unsigned id);
};

}  // namespace veltro
