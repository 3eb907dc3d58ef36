#pragma once
// The relate dialog's data inside the soil-test folder of guideline 1.20: as in 1.00, with the
// candidates taken from the data-sheet folder's "TESTPIC" folder, and the dialog opening on the
// sample photos where the owner's first sub-category is its store folder.

#include "rules/rules_soiltest_100/relatedlgsubjectex.h"

namespace rules_soiltest_120 {

// The extension rule id the relate dialog asks the module for.
inline constexpr unsigned RELATE_DIALOG_SUBJECT = 101;

class RelateDlgSubjectEx : public rules_soiltest_100::RelateDlgSubjectEx {
public:
    using rules_soiltest_100::RelateDlgSubjectEx::RelateDlgSubjectEx;

    veltro::SubjectFilter* createFilter() override;
};

class RelateDlgSubjectFilterEx : public rules_soiltest_100::RelateDlgSubjectFilterEx {
public:
    using rules_soiltest_100::RelateDlgSubjectFilterEx::RelateDlgSubjectFilterEx;

    bool initSubCategoryList(unsigned ownerType) override;

protected:
    unsigned photoFolderType() const override;
};

}  // namespace rules_soiltest_120
