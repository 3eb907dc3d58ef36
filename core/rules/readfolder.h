#pragma once
// The private folder of one reading of delivery media: the copies of the management files go
// there. Each read gets a fresh folder of its own (mode 0700, made with an unguessable name below
// the user's runtime folder, else the cache folder), so that nothing left by a crash or by another
// instance is taken for a file of the medium; it is removed with everything in it when the read
// ends. Inside it the copies lie in a folder named after the product.

#include <string>

namespace brisco::readfolder {

// Where the private folders are made: $XDG_RUNTIME_DIR, else the user's cache folder; "" when
// neither is known.
std::string baseFolder();
// The product's folder of the read in progress, made below `base` when there is none; "" when
// it cannot be made.
std::string current(unsigned productId, const std::string& base);
// Starts a new read: the folder of an earlier read is removed and a fresh one made.
std::string fresh(unsigned productId, const std::string& base);
// Whether `path` is the private folder of the read of `folder`, or lies inside it.
bool contains(const std::string& folder, const std::string& path);
// Removes the folder of the read in progress with its private folder; false when `folder` is not
// the product's folder of a read.
bool remove(const std::string& folder);

}  // namespace brisco::readfolder
