#pragma once
// Relations of the PHOTO 2.00 folder: those of 1.00, and as a drawing's delivery name counts only
// the related drawings, every drawing's name element is brought up to date after a change.

#include "rules/rules_photo_100/relate.h"

namespace rules_photo_200 {

class Relate : public rules_photo_100::Relate {
public:
    Relate(brisco::IRule* rule, brisco::IPelna* acceptor);
    ~Relate() override;

    bool afterRelateAction(brisco::IPelna* sender) override;
    bool afterUnRelateAction(brisco::IPelna* sender) override;

private:
    // Writes each drawing's delivery name into its name element.
    static bool renameDrawings();
};

}  // namespace rules_photo_200
