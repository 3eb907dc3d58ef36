#pragma once
// The add-in object of origcheck.so: command 25092 on the Tools menu.

#include "addins/frame/addinframe.h"

namespace OrgCheck {

class origcheck : public addinframe::SimpleAddIn {
public:
    static origcheck* getInstance();
    origcheck();

protected:
    veltro::Controller* createController(unsigned productId) override;
};

}  // namespace OrgCheck
