#pragma once
// The browser's thumbnail cache: the file list's cache (same folder, index and bitmap files) with
// the browser's upkeep: trimming to the limit and removing the entries of a folder or a file.

#include <functional>
#include <string>

#include "framework/panes/gtimagelist.h"

class CGtImageList : public veltro::CGtImageList {
 public:
  CGtImageList() = default;

  // Drops the records of drawings that are gone or whose bitmap is gone, then the oldest ones
  // above the limit, with their bitmaps.
  void Compress();
  // The entries of a folder and its sub-folders (every entry when null); the bitmaps deleted.
  int RemoveImage(const char* folder = nullptr);
  // The entry of one drawing or, for a folder, of everything below it.
  int RemoveEntriesOf(const std::string& path);

 private:
  // Keeps the records `drop` refuses; answers the number of bitmaps deleted, -1 when the
  // index cannot be rewritten.
  int rewrite(const std::function<bool(const std::string& path, unsigned long number)>& drop, long keep);
};
