#pragma once
// The check and delivery order of the PHOTO folder's records: PHOTO.XML, each photo followed by
// its reference drawings, then the drawings related to no photo.

#include "core/rules/ipelnasequenceoperator.h"

namespace rules_photo_100 {

class SequenceOperator : public brisco::IPelnaSequenceOperator {
public:
    explicit SequenceOperator(brisco::IRule* rule);
    ~SequenceOperator() override;
    unsigned getSpecFolderID() override;
};

}  // namespace rules_photo_100
