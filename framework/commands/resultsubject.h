#pragma once
#include "framework/kernel/subject.h"

namespace veltro {

// The subject of the result bar: the bar's own observer sees every
// notification unfiltered; each tab's subject then asks its own filter.
class ResultSubject : public SubjectComposite {
public:
    explicit ResultSubject(unsigned productId);

    bool update(CommandParameter* bag) override;
};

}  // namespace veltro
