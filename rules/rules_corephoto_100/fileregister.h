#pragma once
// A registration step of the core-photo folder that accepts every file; the module's rule hands
// out the core's plain register instead.

#include "core/rules/ifileregister.h"

namespace rules_corephoto_100 {

class FileRegister : public brisco::IFileRegister {
public:
    explicit FileRegister(brisco::IRule* rule);
    ~FileRegister() override;

    bool action(brisco::IPelna* object, veltro::CommandParameter* parameter) override;
};

}  // namespace rules_corephoto_100
