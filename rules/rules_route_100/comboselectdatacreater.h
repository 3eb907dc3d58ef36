#pragma once
// The route kind's choice lists: a subdivision folder's subdivision (each subdivision class of the
// class master with the letter after the earlier subdivision folders of its class), area number
// (the location records') and DATA folder (the DATA folder's path with the last part of the WORK
// path, or none); a virtual management file's subdivision information (its own value, or for an
// OTHRS record the kind's subdivision folders) and result name (the results of its class folder).
// Every other element gets the schema's codes.

#include <list>
#include <string>

#include "core/rules/icomboselectdatacreater.h"

namespace rules_route_100 {

class ComboSelectDataCreater : public brisco::IComboSelectDataCreater {
public:
    explicit ComboSelectDataCreater(brisco::IRule* rule);
    ~ComboSelectDataCreater() override;

    unsigned getSelectList(brisco::IPelna* object, const std::string& element,
                           std::list<brisco::SelectListItem>& out) override;

protected:
    // Whether the name holds the class name of one of the kind's subdivision classes; false when
    // the class master cannot be read.
    virtual bool judgeSaikubun(std::string name);

    unsigned setComboSaikubun(brisco::IPelna* subFolder, std::string element, std::list<brisco::SelectListItem>& out);
    unsigned setComboKuikiNo(brisco::IPelna* folder, std::string element, std::list<brisco::SelectListItem>& out);
    unsigned setComboDataFolder(brisco::IPelna* subFolder, std::string element, std::list<brisco::SelectListItem>& out);
    unsigned setComboSaikubunInfo(brisco::IPelna* file, std::string element, std::list<brisco::SelectListItem>& out);
    unsigned setComboSeikaName(brisco::IPelna* file, std::string element, std::list<brisco::SelectListItem>& out);
    // 1 plus the subdivision folders before this one among its siblings that are related to an
    // object of the type.
    unsigned getSiblingNumberRelateEx(brisco::IPelna* folder, unsigned typeId);
};

}  // namespace rules_route_100
