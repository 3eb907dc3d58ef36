#pragma once
// Removing a core photo: the core's removal, with the photo's boring name and serial kept for its
// undo.

#include "core/rules/ifileremover.h"

namespace rules_corephoto_100 {

class FileRemover : public brisco::IFileRemover {
public:
    explicit FileRemover(brisco::IRule* rule);
    ~FileRemover() override;

    // Undoing the removal relates the photo to its BED file again, which copies the boring's name
    // and serial into its record; the photo's own values, which the user may have left apart from
    // the boring's, are recorded here so that they come back after that.
    bool beforeAction(brisco::IPelna* object, veltro::CommandParameter* parameter) override;
};

}  // namespace rules_corephoto_100
