#pragma once
// The folder tree's subject of the design edition. Its folders may also hold
// related files; a registered file goes past such folders to the next plain
// folder, where the framework's filter stops at the first folder of any kind.

#include "framework/panes/treesubject.h"

namespace tarnel {

class DesignTreeSubject : public veltro::TreeSubject {
public:
    explicit DesignTreeSubject(unsigned productId);
    ~DesignTreeSubject() override;

    veltro::SubjectFilter* createFilter() override;
};

class DesignTreeSubjectFilter : public veltro::TreeSubjectFilter {
public:
    explicit DesignTreeSubjectFilter(veltro::Subject* subject);
    ~DesignTreeSubjectFilter() override;

    bool appendFiles(veltro::CommandParameter* bag) override;
};

}  // namespace tarnel
