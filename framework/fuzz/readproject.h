#pragma once
#include <string>

#include "core/rules/imagereaddatacreater.h"

namespace veltro {
class TreeSubject;
}

// What a medium read finds when the user reads a delivery image, for the fuzz
// targets over ImageOperator::readAllImage on the started core of FuzzHome:
// the framework's managers, through which rule modules add their commands as
// they load and the readers register the folders and files they read
// (installed by the first read and kept for the run), the folder tree's model
// that takes the changes of those commands (for as long as this object lives:
// one input), and a new project of the guidelines the media hold, whose
// folders the readers know and do not take for folders of the user's own.
class ReadProject
{
public:
    ReadProject();
    ~ReadProject();
    ReadProject(const ReadProject&) = delete;
    ReadProject& operator=(const ReadProject&) = delete;

    // Copies the medium of `indexFile` into the preparation's read folder and,
    // for the first medium of a read, makes the object-type master of every
    // guideline found there and the new project's tree of it, shown in the
    // folder tree, as the image controller does before it reads. False when
    // the medium cannot be prepared or the masters cannot make the project.
    bool prepare(brisco::ImageReadDataCreater& preparation, const std::string& indexFile, bool first = true);

private:
    veltro::TreeSubject* m_tree;
};
