#pragma once
// Relations of the PHOTO folder: one reference drawing may serve any number of photos.

#include "core/rules/irelate.h"

namespace rules_photo_100 {

class Relate : public brisco::IRelate {
public:
    Relate(brisco::IRule* rule, brisco::IPelna* acceptor);
    ~Relate() override;

    // Always true; the type check, the acceptor's maximum and duplicates stay the core's.
    bool isEnableRelate(brisco::PelnaRelate& sender) override;
};

}  // namespace rules_photo_100
