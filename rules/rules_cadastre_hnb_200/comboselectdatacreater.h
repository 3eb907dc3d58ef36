#pragma once
// Choice lists of the cadastral records: a survey-info record's subdivision (its class's next
// letter), survey-area number (the location records'), DATA and OTHRS paths; a result record's
// subdivision (the survey-info records) and result name (the classes of its folder).

#include <list>
#include <string>

#include "core/rules/icomboselectdatacreater.h"

namespace rules_cadastre_hnb_200 {

class ComboSelectDataCreater : public brisco::IComboSelectDataCreater {
public:
    explicit ComboSelectDataCreater(brisco::IRule* rule);
    ~ComboSelectDataCreater() override;

    unsigned getSelectList(brisco::IPelna* object, const std::string& element,
                           std::list<brisco::SelectListItem>& out) override;

protected:
    // The text names a subdivision class of the kind.
    virtual bool judgeSaikubun(std::string text);

    unsigned setComboSaikubun(brisco::IPelna* record, std::string element, std::list<brisco::SelectListItem>& out);
    unsigned setComboKuikiNo(brisco::IPelna* record, std::string element, std::list<brisco::SelectListItem>& out);
    unsigned setComboDataFolder(brisco::IPelna* record, std::string element, std::list<brisco::SelectListItem>& out,
                                unsigned folderType);
    unsigned setComboSaikubunInfo(brisco::IPelna* record, std::string element, std::list<brisco::SelectListItem>& out);
    unsigned setComboSeikaName(brisco::IPelna* record, std::string element, std::list<brisco::SelectListItem>& out);
};

}  // namespace rules_cadastre_hnb_200
