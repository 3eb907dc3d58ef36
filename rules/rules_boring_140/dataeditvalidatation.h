#pragma once
// Follow-up of an edit of a boring data file's record: an item its data-sheet folder took from it
// at registration (name, position, datum, altitude) takes the new value in the folder too, whose
// record has no input of its own, so that a mended boring and its folder stay in line. The folder's
// change is an edit of its own inside the boring's: undo gives the folder back what it held, even
// where that differed from the boring's old value, and redo runs the follow-up again.

#include <string>

#include "core/rules/idataeditvalidatation.h"

namespace rules_boring_140 {

class DataEditValidatation : public brisco::IDataEditValidatation {
public:
    explicit DataEditValidatation(brisco::IRule* rule);
    ~DataEditValidatation() override;

    using brisco::IDataEditValidatation::action;
    bool action(brisco::IPelna* object, const std::string& elementName, const std::string& elementData,
                veltro::CommandParameter* parameter) override;
};

}  // namespace rules_boring_140
