#pragma once
// Choice lists of the river and land kinds: those of the survey kinds, except that a subdivision
// choice is lettered within the sub-folder kind its class uses (a class whose kind has no letter
// left is not offered), the DATA sub-folder takes the WORK sub-folder's name, and a result in
// OTHRS is offered only the subdivision entries named after a class of the kind.

#include <list>
#include <string>

#include "rules/surveykind/comboselectdatacreater.h"

namespace rules_river_100 {

class ComboSelectDataCreater : public surveykind::ComboSelectDataCreater {
public:
    using surveykind::ComboSelectDataCreater::ComboSelectDataCreater;

protected:
    // Whether the name contains a subdivision class name of the kind (level 3 below its folder).
    virtual bool judgeSaikubun(std::string name);

    unsigned setComboSaikubun(brisco::IPelna* record, std::string element,
                              std::list<brisco::SelectListItem>& list) override;
    // The DATA sub-folder named after the WORK sub-folder; any other folder as the survey kinds offer it.
    unsigned setComboDataFolder(brisco::IPelna* record, std::string element, std::list<brisco::SelectListItem>& list,
                                unsigned folderType) override;
    unsigned setComboSaikubunInfo(brisco::IPelna* record, std::string element,
                                  std::list<brisco::SelectListItem>& list) override;
    // 1 + the subdivision entries before this one that are related to an object of the type.
    unsigned getSiblingNumberRelateEx(brisco::IPelna* entry, unsigned typeId);
};

}  // namespace rules_river_100
