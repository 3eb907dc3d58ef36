#pragma once
// Joins PDF files, pages in list order, into one target file, with the bookmarks
// of every input after those of the inputs before it. The target is written
// beside itself under a temporary name and takes its place only when every input
// was read and the whole file written, so a failure leaves no output (and an
// older target as it was).

#include <functional>
#include <string>
#include <vector>

namespace pdfmaker {

struct JoinResult {
    bool joined = false;
    std::string unreadable;  // the input that could not be read, when that was the failure
};

// `retry` is asked after an input could not be read; true reads it again (a file
// still being written by the program that makes it).
JoinResult joinPdfFiles(const std::vector<std::string>& inputs, const std::string& target,
                        const std::function<bool(const std::string&)>& retry = {});

}  // namespace pdfmaker
