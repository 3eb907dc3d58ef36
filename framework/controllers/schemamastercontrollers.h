#pragma once
// The schema (DTD) master dialog's controllers: 24588 opens it, and 32841, the grid's move of a
// section's file-information mark, becomes one undoable macro of an item append and an item
// remove.

#include <string>

#include "framework/kernel/controller.h"

namespace veltro {

class CommandParameter;

class SchemaMasterController : public Controller {
public:
    explicit SchemaMasterController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    virtual bool doModal();
};

class SchemaDlgGridCheckController : public Controller {
public:
    explicit SchemaDlgGridCheckController(unsigned productId) : Controller(productId) {}
    // The bag stays the sender's; it is read during this call only.
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    virtual bool onGridEvent();
    virtual unsigned getMasterID();
    virtual unsigned getIndex_Add();
    virtual unsigned getIndex_Del();
    virtual unsigned getSectionID();
    virtual std::string getElementName();
    virtual std::string getSchemaVerNo();
    virtual bool isAppend();
    virtual bool isRemove();
    virtual void setCommonParam(CommandParameter* bag);

private:
    CommandParameter* m_parameter = nullptr;
};

}  // namespace veltro
