#pragma once
// The add-in object of tecrisread.so (command 25086 on the Tools menu) and its
// controller, which imports a TECRIS registration file into the index data as
// one undoable step.

#include <list>
#include <string>
#include <utility>

#include "addins/frame/addinframe.h"
#include "framework/kernel/controller.h"

class CWnd;

namespace brisco {
class IPelna;
class SchemaMasterOperator;
class TreeNode;
}  // namespace brisco

namespace veltro {
class TreeObserver;
}

namespace Tecris {

class tecrisread : public addinframe::SimpleAddIn {
public:
    static tecrisread* getInstance();
    tecrisread();
    bool load(unsigned productId) override;

protected:
    bool checkProduct(unsigned productId) const override;
    // The one-button toolbar of the XML input view (kind 3), then the Tools-menu item.
    bool registerMenuTemplate() override;
    veltro::Controller* createController(unsigned productId) override;
};

// The toolbar the resource manager asks the module for: one button, 25086.
CWnd* createTecrisToolBar(CWnd* parent);

class tecrisreadController : public veltro::Controller {
public:
    explicit tecrisreadController(unsigned productId) : Controller(productId) {}

    int OnCommand(unsigned id, void* data) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    virtual bool isRepeatData(brisco::SchemaMasterOperator& schema, std::string name);
    virtual bool action(void* data);
    virtual bool onUpdateAction(CCmdUI* cmdUI);

    bool ReadTecrisFile(std::list<std::pair<unsigned, std::string>>* list);
    std::string getElementName(unsigned special);
    brisco::IPelna* getIndexDObj() const;
    veltro::TreeObserver* getObserver();
    std::string getParentName(brisco::SchemaMasterOperator& schema, const std::string& name) const;
    brisco::TreeNode* getSelectNode();
    bool isIndexView();
};

}  // namespace Tecris
