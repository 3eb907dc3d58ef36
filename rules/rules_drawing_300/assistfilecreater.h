#pragma once
// The DRAWING 3.00 section of the project file ("drawingdata"): the DRAWING.XML record's common
// information and maker tags, every drawing record before the maker tags, and under
// "追加図面情報" the entries of the added-drawing-type master (84) the project uses.

#include <list>
#include <string>

#include "core/rules/iassistfilecreater.h"

class XcsXmlDocument;

namespace brisco {
class MasterData;
}

namespace rules_drawing_300 {

class AssistFileCreater : public brisco::IAssistFileCreater {
public:
    explicit AssistFileCreater(brisco::IRule* rule);
    AssistFileCreater(const AssistFileCreater&) = default;
    AssistFileCreater& operator=(const AssistFileCreater&) = default;
    ~AssistFileCreater() override;

    XcsXmlNode action(std::list<brisco::IPelna*> objects, unsigned specId) override;

    // One "masteritem" below parent for each entry of master 84 that IsRegister takes; false when
    // the master cannot be prepared. Raises PelnaCoreException without the master.
    virtual bool addZumenInfo(XcsXmlDocument& document, XcsXmlNode& parent, brisco::IPelna* management);
    virtual bool appendMasterData(XcsXmlDocument& document, XcsXmlNode& parent, brisco::MasterData& entry);
    // A work-type number 001 to 099, or the name of one of the management record's added work
    // types (any target when it has none).
    virtual bool IsRegister(const std::string& target, brisco::IPelna* management);
};

}  // namespace rules_drawing_300
