#pragma once
// Choice lists of the levelling records: subdivisions, area numbers and folder paths of a
// subdivision record, subdivision information and result names of a result entry, in 2.00 the
// OTHRS path and the coded element; every other element gets the core's list.

#include <list>
#include <string>

#include "core/rules/icomboselectdatacreater.h"

namespace rules_level_100 {

class ComboSelectDataCreater : public brisco::IComboSelectDataCreater {
public:
    explicit ComboSelectDataCreater(brisco::IRule* rule);
    ~ComboSelectDataCreater() override;

    unsigned getSelectList(brisco::IPelna* record, const std::string& element,
                           std::list<brisco::SelectListItem>& out) override;

protected:
    unsigned setComboSaikubun(brisco::IPelna* record, std::string element, std::list<brisco::SelectListItem>& out);
    unsigned setComboKuikiNo(brisco::IPelna* record, std::string element, std::list<brisco::SelectListItem>& out);
    // The DATA folder (6027) takes the path of the record's subdivision folder; OTHRS its own.
    unsigned setComboDataFolder(brisco::IPelna* record, std::string element, std::list<brisco::SelectListItem>& out,
                                unsigned folderType);
    unsigned setComboSaikubunInfo(brisco::IPelna* record, std::string element, std::list<brisco::SelectListItem>& out);
    unsigned setComboSeikaName(brisco::IPelna* record, std::string element, std::list<brisco::SelectListItem>& out);
    // The entries of common master 7 for the element's special id and the record's type.
    unsigned setComboCoded(brisco::IPelna* record, std::list<brisco::SelectListItem>& out);
};

}  // namespace rules_level_100
