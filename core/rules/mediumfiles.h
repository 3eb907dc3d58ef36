#pragma once
// Looking names up on a delivery medium. A medium may show its names in any case (a plain disc
// mounted on Linux shows them in lower case), and nothing read from it may lead outside it: a
// symbolic link on a medium is never followed.

#include <string>
#include <utility>
#include <vector>

namespace brisco::mediumfiles {

// The plain files and folders of `folder` (name, is a folder), links and other kinds left out
// (their names go to `left` when given); false when it cannot be listed.
bool listFolder(const std::string& folder, std::vector<std::pair<std::string, bool>>& entries,
                std::vector<std::string>* left = nullptr);

// `relative` ('/' or '\\' separators) below `folder`, each name matched without regard to case
// where no entry has it exactly. "" when a name is missing, when an entry on the way is a link,
// or when the name would leave the folder.
std::string locate(const std::string& folder, const std::string& relative);

// Where a file that locate() did not find would stand, for a record to name it and the check
// to report it missing: `relative` below `folder`. "" when the name would leave the folder or
// when a link stands there or on the way.
std::string missingPath(const std::string& folder, const std::string& relative);

// The first link (or other entry that is neither a plain file nor a folder) on the way from
// `folder` to `relative` below it, for a read to name what it leaves out; "" when there is none.
std::string linkOnTheWay(const std::string& folder, const std::string& relative);

// Whether a name from a management file names one entry of its folder: no separator, not "." or
// "..".
bool isOneName(const std::string& name);

// The folder `name` below `folder` as the medium writes it (locate()); where nothing stands,
// `name` joined to `folder` as given (a folder still to be made, or reported missing). "" when
// `folder` is "", when the name would leave it, or when a link stands there or on the way:
// nothing behind a link is ever read.
std::string folderOrName(const std::string& folder, const std::string& name);

}  // namespace brisco::mediumfiles
