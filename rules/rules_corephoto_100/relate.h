#pragma once
// Which objects a core photo may be related to: anything but a soil-test data-sheet folder.

#include "core/rules/irelate.h"

namespace rules_corephoto_100 {

class Relate : public brisco::IRelate {
public:
    Relate(brisco::IRule* rule, brisco::IPelna* acceptor);
    ~Relate() override;

    bool action(unsigned type) override;
};

}  // namespace rules_corephoto_100
