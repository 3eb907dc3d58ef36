#pragma once
// The folder walk the browser uses: a file's path is its folder, one separator and its name,
// whether or not the folder was given with a trailing separator.

#include <string>

#include "platform/mfc/cfilefind.h"

class CGtFileFind : public CFileFind {
 public:
  std::string GetFilePath() const override;
};
