#pragma once
#include <string>

#include "core/rules/imagereaddatacreater.h"

// What a medium read finds when the user reads a delivery image: the
// framework's command managers, through which rule modules add their commands
// as they load and the readers register the folders and files they read, and
// a new project of the guidelines the media hold (their folders known to the
// readers, not taken for folders of the user's own). For the fuzz targets over
// ImageOperator::readAllImage, on the started core of FuzzHome; the managers
// are installed with the first medium and stay for the run.
class ReadProject
{
public:
    // Copies the medium of `indexFile` into the preparation's read folder and,
    // for the first medium of a read, makes the object-type master of every
    // guideline found there and the new project's tree of it, as the image
    // controller does before it reads. False when the medium cannot be
    // prepared or the masters cannot make the project.
    static bool prepare(brisco::ImageReadDataCreater& preparation, const std::string& indexFile, bool first = true);
};
