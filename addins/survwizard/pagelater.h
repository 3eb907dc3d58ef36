#pragma once
// Pages 5 to 7 (the information records of a sub-class, their input and their result files) are
// not built yet: each page says so and takes the wizard's Back and Next like any page.

#include "addins/survwizard/page.h"
#include "platform/mfc/cpropertysheet.h"

class CPage_NotBuilt : public CPropertyPageEx {
public:
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;

protected:
    CPage_NotBuilt(UINT templateId, unsigned initCommand, unsigned activeCommand);

private:
    unsigned m_initCommand;
    unsigned m_activeCommand;
};

class CPage_SaikubunInfoRegister : public CPage_NotBuilt {
public:
    CPage_SaikubunInfoRegister();
};

class CPage_SaikubunInfoInput : public CPage_NotBuilt {
public:
    CPage_SaikubunInfoInput();
};

class CPage_FileRegister : public CPage_NotBuilt {
public:
    CPage_FileRegister();
};

namespace SurveyOp01 {

// The observer of a page not built yet: the common activation only.
class Page_NotBuiltObserver : public Page_Observer {
public:
    Page_NotBuiltObserver(unsigned type, unsigned activeCommand) : m_type(type), m_activeCommand(activeCommand) {}
    bool update(veltro::CommandParameter* bag) override;
    unsigned getType() override { return m_type; }

private:
    unsigned m_type;
    unsigned m_activeCommand;
};

}  // namespace SurveyOp01
