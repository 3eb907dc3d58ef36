#pragma once
// The thumbnails beside a previewed file: the files related to it, listed on
// the preview notification (24777) of that file.

#include "framework/commands/thumbnailsubject.h"

namespace veltro {

// The previewed object is the one given with setIPelna.
class RelateThumbNailSubject : public ThumbNailSubject {
public:
    explicit RelateThumbNailSubject(unsigned productId) : ThumbNailSubject(productId) {}

    bool initUpdate() override { return Subject::initUpdate(); }
    SubjectFilter* createFilter() override;
};

class RelateThumbNailSubjectFilter : public SubjectFilter {
public:
    explicit RelateThumbNailSubjectFilter(RelateThumbNailSubject* subject) : SubjectFilter(subject) {}

    bool get(CommandParameter* bag) override;
    bool isInclude(CommandParameter*) override { return true; }
    bool equals(const SubjectFilter&) override { return true; }
};

}  // namespace veltro
