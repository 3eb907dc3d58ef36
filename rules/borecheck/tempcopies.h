#pragma once
// The temporary copies of an exchange file and its DTDs that a check loads: made in a private
// folder of the check (mode 0700) below the temporary folder, so that no other user can put a
// link or another file in their place and two checks never share a copy, and made writable.

#include <string>
#include <vector>

namespace borecheck {

class TempCopies {
public:
    // Throws brisco::PelnaCoreException when the folder cannot be made.
    TempCopies();
    // Removes whatever copies are left and the folder.
    ~TempCopies();
    TempCopies(const TempCopies&) = delete;
    TempCopies& operator=(const TempCopies&) = delete;

    // The path that a copy named `name` gets (only the last component of name counts); "" for a
    // name that cannot be a file name.
    std::string target(const std::string& name) const;
    // Copies source to target(name), overwriting; throws brisco::PelnaCoreException when it fails.
    std::string copy(const std::string& source, const std::string& name);
    // Clears the read-only flags of every copy; false when one cannot be cleared.
    bool makeWritable();
    // Deletes the copies in the order they were made; throws brisco::PelnaCoreException when one
    // cannot be deleted.
    void remove();

private:
    std::string m_folder;
    std::vector<std::string> m_copies;
};

// The folder part of a master file's path (the whole path when it has no separator).
std::string folderOf(const std::string& path);

}  // namespace borecheck
