#pragma once
// Moving in the soil-test folder of guideline 1.20: a data sheet's store folder follows it, to
// stand before the store folder of the next sheet that has one, or before the sample-photo folder
// when no sheet with one follows. The store folder moves by a command inside the move.
// No state.

#include "core/rules/ifilemover.h"

namespace rules_soiltest_120 {

class FileMover : public brisco::IFileMover {
public:
    explicit FileMover(brisco::IRule* rule);
    ~FileMover() override;

    bool action(brisco::IPelna* moved, brisco::IPelna* target) override;
    // The target is the object the moved one now stands before; null at the end.
    bool afterAction(brisco::IPelna* moved, brisco::IPelna* target) override;

protected:
    // The store folder related to the object; null without one.
    static brisco::IPelna* getRelateFolder(brisco::IPelna* object);
    // False when the moved sheet has no store folder or nothing to stand before.
    bool moveTSFolder(brisco::IPelna* moved, brisco::IPelna* target);
};

}  // namespace rules_soiltest_120
