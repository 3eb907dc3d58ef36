#pragma once
// Moving in the soil-test folder of guideline 1.20: the sheets whose delivery names the move
// changed give their records, their store folders and their exchange files' name items the new
// names, and the moved sheet's store folder follows it, to stand before the store folder of the
// next sheet that has one, or before the sample-photo folder when no sheet with one follows, or
// to the end of the sheet's folder when neither follows (the sheet dropped on the folder).
// Everything runs as commands inside the move, so that its undo takes them back; the move back
// of an undo leaves the store folder where the move's records put it.

#include "rules/rules_soiltest_100/filemover.h"

namespace rules_soiltest_120 {

// A sheet's delivery name follows its place among the sheets of its folder: every data sheet
// whose record holds another name gives its store folder and its exchange file's name item the
// new stem, and every sheet's record takes its delivery name. Run nested in the command executing
// now (a move, a registration or a removal); false when a record's renewal cannot be made.
bool renewSheetNames(brisco::IRule* rule);

// The 1.00 mover's refusal of a move out of the object's folder kind holds here too.
class FileMover : public rules_soiltest_100::FileMover {
public:
    explicit FileMover(brisco::IRule* rule);
    ~FileMover() override;

    bool afterActionParam(brisco::IPelna* moved, brisco::IPelna* target, veltro::CommandParameter* parameter) override;
    // The target is the object the moved one now stands before; null at the end.
    bool afterAction(brisco::IPelna* moved, brisco::IPelna* target) override;

protected:
    // The store folder related to the object; null without one.
    static brisco::IPelna* getRelateFolder(brisco::IPelna* object);
    // False when the moved sheet has no store folder.
    bool moveTSFolder(brisco::IPelna* moved, brisco::IPelna* target);

private:
    // Whether the move is an undo's move back.
    bool m_restoring = false;
};

}  // namespace rules_soiltest_120
