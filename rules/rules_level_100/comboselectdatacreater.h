#pragma once
// Choice lists of the levelling records: the survey kinds' lists, the subdivision offered in 1.00
// whatever the WORK path, and in 2.00 the OTHRS path and the grade's codes.

#include <list>
#include <string>

#include "rules/rules_level_100/levelrule.h"
#include "rules/surveykind/comboselectdatacreater.h"

namespace rules_level_100 {

class ComboSelectDataCreater : public surveykind::ComboSelectDataCreater {
public:
    explicit ComboSelectDataCreater(brisco::IRule* rule);

protected:
    bool entryList(brisco::IPelna* record, const std::string& element, std::list<brisco::SelectListItem>& list) override;
    bool withholdsSubdivisionWithWorkPath() const override;

private:
    LevelVersion m_version;
};

}  // namespace rules_level_100
