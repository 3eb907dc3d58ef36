#pragma once
// The relate dialog's data inside the soil-test folder: the owners are the entries of the folder
// two levels above the object the dialog was opened for, the objects to relate the entries of the
// "ORG" folder beside the selected owner.

#include "framework/dialogs/relatedlgsubject.h"

namespace rules_soiltest_100 {

class RelateDlgSubjectEx : public veltro::RelateDlgSubject {
public:
    using veltro::RelateDlgSubject::RelateDlgSubject;

    veltro::SubjectFilter* createFilter() override;
};

class RelateDlgSubjectFilterEx : public veltro::RelateDlgSubjectFilter {
public:
    using veltro::RelateDlgSubjectFilter::RelateDlgSubjectFilter;

    bool initSub(brisco::IPelna* object) override;
    bool updateUnrelatedSubList() override;

protected:
    // The folder beside the owner that holds the objects to relate.
    virtual unsigned photoFolderType() const;
};

}  // namespace rules_soiltest_100
