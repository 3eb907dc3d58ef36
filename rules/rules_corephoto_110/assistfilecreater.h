#pragma once
// The section "COREPICTURE" of guideline 1.10: as 1.00's, with the management record copied as
// it stands (1.10 keeps no software version in it).

#include "rules/rules_corephoto_100/assistfilecreater.h"

namespace rules_corephoto_110 {

class AssistFileCreater : public rules_corephoto_100::AssistFileCreater {
public:
    using rules_corephoto_100::AssistFileCreater::AssistFileCreater;

protected:
    void resetVersion(brisco::PelnaXmlData* record) override;
};

}  // namespace rules_corephoto_110
