#pragma once
// The route kind's choice lists: the topographic ones, but each subdivision class names its own
// class folder type, so any number of classes is offered, and the DATA folder offered is the DATA
// folder's path with the last part of the WORK path (none without a WORK path).

#include <list>
#include <string>

#include "rules/rules_topo_100/comboselectdatacreater.h"

namespace rules_route_100 {

class ComboSelectDataCreater : public rules_topo_100::ComboSelectDataCreater {
public:
    using rules_topo_100::ComboSelectDataCreater::ComboSelectDataCreater;

protected:
    unsigned setComboSaikubun(brisco::IPelna* subFolder, std::string element,
                              std::list<brisco::SelectListItem>& out) override;
    unsigned setComboDataFolder(brisco::IPelna* subFolder, std::string element, std::list<brisco::SelectListItem>& out,
                                unsigned folderType) override;
};

}  // namespace rules_route_100
