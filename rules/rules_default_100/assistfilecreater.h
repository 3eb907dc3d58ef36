#pragma once
// Writes the section "userfolders" of the project file: every user folder with its
// path, name, image choice and the real files registered directly in it.

#include "core/rules/iassistfilecreater.h"

namespace rules_default_100 {

class AssistFileCreater : public brisco::IAssistFileCreater {
public:
    explicit AssistFileCreater(brisco::IRule* rule);
    ~AssistFileCreater() override;

    XcsXmlNode action(std::list<brisco::IPelna*> objects, unsigned pelnaId) override;

protected:
    virtual XcsXmlNode createUserFolderInfo(brisco::IPelna* folder);
};

}  // namespace rules_default_100
