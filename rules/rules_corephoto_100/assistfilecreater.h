#pragma once
// The section "COREPICTURE" of a project file: the management record's version and children,
// then one record per photo, a copy of its data with the path of the exchange data file it is
// related to, before the first "コメント".

#include <list>

#include "core/rules/iassistfilecreater.h"

namespace rules_corephoto_100 {

class AssistFileCreater : public brisco::IAssistFileCreater {
public:
    explicit AssistFileCreater(brisco::IRule* rule);
    ~AssistFileCreater() override;

    // Throws brisco::PelnaCoreException for an object of another folder, a photo related to more
    // than one object, or related to an object without a file.
    XcsXmlNode action(std::list<brisco::IPelna*> objects, unsigned pelnaId) override;

protected:
    // 1.00 writes this program's version into the management record before it is copied.
    virtual void resetVersion(brisco::PelnaXmlData* record);
};

}  // namespace rules_corephoto_100
