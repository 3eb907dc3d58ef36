#pragma once
// Follow-up of an edit of a levelling record: the survey kinds' follow-up over the levelling
// model, with what the levelling kind does otherwise. A WORK or DATA path or an area number is
// followed up without refusing the edit; 1.00 refuses no result name, keeps its folder ids
// whatever the folder creation answered and recounts the result kinds once an entry has its
// subdivision; 2.00 removes the OTHRS result entries when the OTHRS path is emptied (a path emptied
// with nothing below it is accepted) and writes that path into the subdivision record an OTHRS
// entry moves to.

#include <string>

#include "rules/surveykind/dataeditvalidatation.h"

namespace rules_level_100 {

class DataEditValidatation : public surveykind::DataEditValidatation {
public:
    using surveykind::DataEditValidatation::DataEditValidatation;

protected:
    bool actionSubdivisionEntry(brisco::IPelna* entry, const std::string& element, const std::string& value) override;
    bool actionSeikaName(brisco::IPelna* result, const std::string& element, const std::string& value) override;
    bool createRegulationRegisterFolder(brisco::IPelna* entry, const surveykind::ResultFolder& pass, std::string name,
                                        unsigned& objectId, unsigned& insertId) override;
    bool afterSubdivisionChosen(brisco::IPelna* result, brisco::IPelna* entry) override;
    bool actionDeleteRegulationFolder(brisco::IPelna* entry, unsigned type) override;
    bool IsNoneSeikaName(brisco::IPelna* result, std::string info, std::string name) override;
};

}  // namespace rules_level_100
