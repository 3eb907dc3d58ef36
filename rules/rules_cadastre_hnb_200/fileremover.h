#pragma once
// Removal in the cadastral kind: the survey kinds' own over its model. A result record of a
// result folder is given back by its registration, which relates it to its survey-info record
// again: the undo of that relation taken back goes, and one related to none is noted so that it
// comes back related to none.

#include "rules/surveykind/fileremover.h"

namespace rules_cadastre_hnb_200 {

class FileRemover : public surveykind::FileRemover {
public:
    using surveykind::FileRemover::FileRemover;

protected:
    void beforeResultRemoval(brisco::IPelna* record, veltro::CommandParameter* parameter) override;
    void afterResultRemoval(unsigned type, veltro::CommandParameter* parameter) override;
};

}  // namespace rules_cadastre_hnb_200
