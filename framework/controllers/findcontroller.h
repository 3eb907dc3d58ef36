#pragma once
#include "framework/kernel/controller.h"

namespace brisco {
class IPelna;
class TreeNode;
}  // namespace brisco

namespace veltro {

class TreeObserver;

// The controller of a search tab (one per tab, made when its list is set up):
// the find command (24685) on the guideline folder of the tree selection, the
// search's messages turned into notifications, and the tab's clear, open and
// preview commands while the tab is the selected one.
class FindController : public Controller {
public:
    explicit FindController(unsigned productId) : Controller(productId) {}

    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    // The object id of the first selected row of the tab's list; 0 for none.
    virtual unsigned getSelectedObjID();
    virtual bool onPreview();
    virtual bool onApplication();
    virtual bool onClear();
    virtual bool isApplicationExecute();
    virtual bool isPreViewExecute();
    virtual bool isActiveFindWnd();
    virtual bool onFind();
    virtual bool onUpdateFind(CCmdUI* cmdUI);
    virtual bool onFindInit(void* bag);
    virtual bool onFileFind(void* bag);
    virtual bool onDataFind(void* bag);
    virtual bool onDataFocus(void* bag);
    virtual bool onRowFocus(void* bag);
    virtual bool onAddFindResult(void* bag);
    virtual bool onUpdateClear(CCmdUI* cmdUI);
    virtual bool onUpdateFilePreView(CCmdUI* cmdUI);
    virtual bool onUpdateExecApp(CCmdUI* cmdUI);
    virtual TreeObserver* getObserver();
    virtual brisco::TreeNode* getSelectNode();
    virtual brisco::IPelna* getSpecFolder(brisco::TreeNode* node);

private:
    bool notify(unsigned id, void* bag);
    // The object of the first selected row; null when there is none.
    brisco::IPelna* selectedObject();
    bool hasRows();
};

}  // namespace veltro
