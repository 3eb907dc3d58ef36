#pragma once
// The choice lists of the drawing records: the work-type number offers the added work types of
// the common information after the standard ones, the drawing type the drawing types of the
// drawing's work type, standard and added.

#include <list>
#include <string>

#include "core/rules/icomboselectdatacreater.h"

namespace rules_drawing_300 {

class ComboSelectDataCreater : public brisco::IComboSelectDataCreater {
public:
    explicit ComboSelectDataCreater(brisco::IRule* rule);

    unsigned getSelectList(brisco::IPelna* object, const std::string& element,
                           std::list<brisco::SelectListItem>& list) override;

protected:
    unsigned addCommonMaster(brisco::IPelna* object, const std::string& element, std::list<brisco::SelectListItem>& list);
    unsigned addCadDummyMaster(brisco::IPelna* object, const std::string& element,
                               std::list<brisco::SelectListItem>& list);
    unsigned addConstList(std::list<brisco::SelectListItem>& list);
    brisco::IPelna* getControlFile();
    // The work types that the control file uses, with their display texts.
    unsigned createConstType(std::list<brisco::SelectListItem>& list);
    std::string searchCommonDisp(brisco::IPelna* object, std::string element, std::string value);
};

}  // namespace rules_drawing_300
