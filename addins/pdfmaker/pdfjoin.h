#pragma once
// Joins PDF files, pages in list order, into one target file. The target is
// written beside itself under a temporary name and takes its place only when
// every input was read and the whole file written, so a failure leaves no
// output (and an older target as it was).

#include <string>
#include <vector>

namespace pdfmaker {

struct JoinResult {
    bool joined = false;
    std::string unreadable;  // the input that could not be read, when that was the failure
};

JoinResult joinPdfFiles(const std::vector<std::string>& inputs, const std::string& target);

}  // namespace pdfmaker
