#pragma once
#include "framework/kernel/observer.h"

namespace brisco { class IPelna; }

namespace veltro {

class RelateDlg;

// Shows the relate dialog's subject in dialog 106: owners, related and
// unrelated objects, one tab per sub-category the guideline offers.
class RelateDlgObserver : public Observer {
public:
    static constexpr unsigned TYPE = 13;

    bool initUpdate() override;
    bool update(CommandParameter* bag) override;
    unsigned getType() override { return TYPE; }

    virtual bool setOwnerLabel();
    virtual bool setSubLabel();
    virtual bool initRelateData(CommandParameter* bag);
    virtual bool updateRelate(CommandParameter* bag);
    virtual bool selectOwner(brisco::IPelna* owner);
    virtual bool selectSub(brisco::IPelna* sub);
    // Whether the guideline of the dialog's target offers the sub-category.
    virtual bool ruleVisitor(CommandParameter* bag, unsigned subCategory);

private:
    RelateDlg* dialog();
    void enableButtons();

    bool m_imagesSet = false;
};

}  // namespace veltro
