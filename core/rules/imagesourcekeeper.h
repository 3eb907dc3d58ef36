#pragma once
// Keeps the sources of an image's files from being overwritten before they are copied.
// Written into the folder it was read from, an image can have one file's target be another
// file's source (two delivery names swapped): before such a target is written, the source it
// holds is kept aside, and the later file is copied from what was kept.

#include <sys/types.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/rules/imageinfo.h"

namespace brisco {

class ImageOperator;

class ImageSourceKeeper {
public:
    // The real files of `list` are the sources looked after; `image` gives the temporary folder.
    ImageSourceKeeper(ImageOperator& image, const ImageList& list);
    // Removes what was kept.
    ~ImageSourceKeeper();
    ImageSourceKeeper(const ImageSourceKeeper&) = delete;
    ImageSourceKeeper& operator=(const ImageSourceKeeper&) = delete;

    // The file to copy `object` from: what was kept of its source, else `path`. The object is
    // no longer looked after from here on.
    std::string takeSource(IPelna* object, const std::string& path);
    // Before `target` is written from `source` (empty for a file made here): keeps the file at
    // `target` when it is the source of a real file not copied yet. False when it cannot be kept.
    bool keepBeforeWriting(const std::string& target, const std::string& source);
    // `folder` was not there before this image made it: no source lies in it, so what is
    // written directly into it is not looked at.
    void madeFolder(const std::string& folder);

private:
    using FileId = std::pair<dev_t, ino_t>;
    std::string keptFolder();
    // The sources not copied yet, by the file they name. Looked up when a write first meets a file
    // already there: up to then the image has changed no file that was there before it, and into a
    // new image folder no write ever meets one.
    std::map<FileId, std::vector<IPelna*>>& pending();

    ImageOperator& m_image;
    std::vector<IPelna*> m_files;
    bool m_indexed = false;
    std::map<FileId, std::vector<IPelna*>> m_pending;
    // The objects taken. Only the index and what it finds ask, so until the index is made they are
    // only listed: a set would cost every file a walk down nodes the copies have pushed out of the cache.
    std::vector<IPelna*> m_takenBeforeIndex;
    std::set<IPelna*> m_taken;
    std::map<IPelna*, std::string> m_kept;
    std::set<std::string> m_madeFolders;
    std::string m_folder;
    unsigned m_count = 0;
};

}  // namespace brisco
