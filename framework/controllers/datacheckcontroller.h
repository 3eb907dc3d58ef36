#pragma once
#include <string>

#include "framework/kernel/controller.h"

namespace brisco {
class IPelna;
class TreeNode;
}  // namespace brisco

namespace veltro {

class TreeObserver;

// The check-result tab's controller: the data check (24877) of the guideline
// folder of the tree selection, findings sent to the main window (32793,
// 32848) turned into notifications, the element check (32847), the tab's
// save, copy and clear (32849-32851), opening and previewing the file of
// its selected row (32852, 32853), stopping a running check (32854) and
// the full-width/half-width adjustment the data-check dialog asks for (32871).
class DataCheckController : public Controller {
public:
    explicit DataCheckController(unsigned productId) : Controller(productId) {}

    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    virtual bool onDataCheck();
    virtual bool onCheckResult(void* bag);
    virtual bool onCheckElement(void* bag);
    virtual bool onCheckElementResult(void* bag);
    virtual bool onSaveFile();
    virtual bool onCopyClip();
    virtual bool onClear(void* bag);
    virtual bool onApplication();
    virtual bool onPreview();
    virtual bool onCheckStop();
    virtual bool onAdjustCharWidth(void* bag);
    virtual void onUpdateDataCheck(CCmdUI* cmdUI);
    virtual void onUpdateSaveFile(CCmdUI* cmdUI);
    virtual void onUpdateExecApp(CCmdUI* cmdUI);
    virtual void onUpdateCheckStop(CCmdUI* cmdUI);
    virtual TreeObserver* getObserver();
    virtual brisco::TreeNode* getSelectNode();
    // The node's object when it is the index file, else its type's guideline folder.
    virtual brisco::IPelna* getSpecFolder(brisco::TreeNode* node);
    virtual bool isResultData();
    // The last selected row of this tab's list names a registered or user file.
    virtual bool isSelectFile();
    // The file path of the last selected row of the selected tab; empty for none.
    virtual std::string getSelectPath();
    // One undo-less macro of XML updates for the values the adjustment changes.
    virtual bool adjustCharWidth(brisco::IPelna* object);
    // The value in the width its input type asks for; a change is reported as a finding.
    virtual std::string changeCharData(brisco::IPelna* object, const std::string& name, const std::string& value,
                                       unsigned inputType);

    // The result bar shows this controller's tab.
    bool isActiveFindWnd();
};

}  // namespace veltro
