#pragma once
// Reads the route kind's section of a project file (and the prepared management XML of a medium)
// as the topographic 1.10 reader does; only an "OTHRS" folder gives a second record of one name
// the same virtual management file, and an import through the core's taking step reads nothing.

#include "rules/rules_topo_100/assistfilereader.h"

namespace rules_route_100 {

class AssistFileReader : public rules_topo_100::AssistFileReader {
public:
    using rules_topo_100::AssistFileReader::AssistFileReader;

    bool actionTaking(XcsXmlNode& root, int mode) override;

protected:
    brisco::PelnaXmlData* findOtherVirtualFile(brisco::IPelna* folder, std::string name) override;
};

}  // namespace rules_route_100
