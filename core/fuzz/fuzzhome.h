#pragma once
#include <filesystem>
#include <string>

#include "fuzz/fuzzfolder.h"

// A started core of product 1009 for the fuzz targets that need one, made once
// per process: a temporary home whose user master set is the shipped one, with
// the core's managers. reset() puts back what one input changed.
class FuzzHome
{
public:
    static constexpr unsigned PRODUCT = 1009;

    static FuzzHome& instance();

    // The user's copy of the master set.
    std::filesystem::path masters() const;
    // A folder for the input's files, emptied by reset().
    std::filesystem::path files() const;
    // The shipped master set as the user's copy again, every master reloaded
    // from it, an empty project tree and an empty files folder.
    void reset();

private:
    FuzzHome();
    FuzzFolder m_folder;
};
