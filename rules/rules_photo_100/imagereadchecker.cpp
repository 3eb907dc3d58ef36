/*
 * Answers the copy step of the read check with false, leaving both path arguments unused.
 */
#include "rules/rules_photo_100/imagereadchecker.h"

namespace rules_photo_100 {

ImageReadChecker::ImageReadChecker(brisco::IRule* rule) : IImageReadChecker(rule) {}

ImageReadChecker::~ImageReadChecker() = default;

bool ImageReadChecker::copyRegulationFile(std::string, std::string)
{
    return false;
}

}  // namespace rules_photo_100
