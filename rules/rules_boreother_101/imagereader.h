#pragma once
// Reads the folder of other files BORING\OTHRS of guideline 1.01 back: the 1.00 reading with
// this edition's schema; for a newer guideline OTHRFLS.XML is split into its sections.

#include "rules/rules_boreother_100/imagereader.h"

namespace rules_boreother_101 {

class ImageReader : public rules_boreother_100::ImageReader {
public:
    explicit ImageReader(brisco::IRule* rule);
};

}  // namespace rules_boreother_101
