#pragma once
// Moving the file list's selected rows up (32804) or down (32805) by one, as
// one undoable step that also brings the position-dependent names up to date,
// and writing the list's sorted order back into the tree (32802).

#include <list>
#include <string>

#include "framework/kernel/controller.h"

namespace brisco {
class IPelna;
}

namespace veltro {

class ICommand;
class MacroCommand;

class FileListMoveController : public Controller {
public:
    enum MOVE_DIRECTION { UP = 0, DOWN = 1 };

    explicit FileListMoveController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    Controller* clone() override { return new FileListMoveController(getProductID()); }

    virtual bool moveProc(MOVE_DIRECTION direction);
    virtual bool onUp() { return isActive() && moveProc(UP); }
    virtual bool onDown() { return isActive() && moveProc(DOWN); }
    virtual bool onSquenceUpdate();
    virtual bool onUpdateUp(CCmdUI* cmdUI);
    virtual bool onUpdateDown(CCmdUI* cmdUI);
    virtual bool onUpdateSquence(CCmdUI* cmdUI);
    // The row the moved rows are placed before; null when they go to the end.
    virtual brisco::IPelna* getDestination(MOVE_DIRECTION direction, const std::list<unsigned>* selected);
    // The relations of the objects that refer to `object`, taken down and set up again.
    virtual bool appendRelateCommand(MacroCommand* macro, brisco::IPelna* object);
    virtual bool appendRelateImageNameUpdateCommand(MacroCommand* macro, brisco::IPelna* object);
    virtual ICommand* createRelateCommand(unsigned target, unsigned object);
    virtual ICommand* createUnRelateCommand(unsigned target, unsigned object);

    // Whether `from`'s name may take `to`'s extension: both refer to the same related object.
    bool isChangeImageName(brisco::IPelna* from, brisco::IPelna* to);
    bool xmlUpdateData(MacroCommand* macro, brisco::IPelna* object, std::string elementName, std::string elementData);

private:
    class FileListSubject* listSubject();
    // The row the list shows after the object's; null after its last.
    brisco::IPelna* listedAfter(unsigned id);
    bool appendNameUpdate(MacroCommand* macro, brisco::IPelna* object);
    // The naming element's value that `to` gets when it takes `from`'s place.
    void exchange(MacroCommand* macro, brisco::IPelna* from, brisco::IPelna* to, const std::string& element, bool keep);
};

}  // namespace veltro
