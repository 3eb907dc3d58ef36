#pragma once
// Choice lists of the SURVEY management data: a document's class name offers the result names
// that the class master defines below the document's folder; every other element the schema's.

#include <list>
#include <string>

#include "core/rules/icomboselectdatacreater.h"

namespace rules_survey_100 {

class ComboSelectDataCreater : public brisco::IComboSelectDataCreater {
public:
    explicit ComboSelectDataCreater(brisco::IRule* rule);
    ~ComboSelectDataCreater() override;

    unsigned getSelectList(brisco::IPelna* object, const std::string& elementName,
                           std::list<brisco::SelectListItem>& out) override;

protected:
    unsigned setComboSeikaName(brisco::IPelna* object, std::string elementName, std::list<brisco::SelectListItem>& out);
};

}  // namespace rules_survey_100
