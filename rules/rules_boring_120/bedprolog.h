#pragma once
// What the start of a boring exchange data file says of itself before any parser reads it: the
// DTD its DOCTYPE names and the version its root element states. The registration's refusal
// names these, so that the user learns why a file is not taken.

#include <optional>
#include <string>
#include <string_view>

namespace rules_boring_120 {

struct BedProlog {
    // The DOCTYPE's system identifier; nullopt without a DOCTYPE ("" for one that names none).
    std::optional<std::string> dtd;
    // The line the DOCTYPE starts on, counted from 1; 0 without a DOCTYPE.
    unsigned doctypeLine = 0;
    // The root element's DTD_version; "" when it states none.
    std::string version;
    // Whether the text starts as markup does ("<" after white space): a PDF or a picture does not.
    bool markup = false;
    // Whether the text ends before the root's start tag, within a declaration, a comment or
    // the DOCTYPE, or with no root at all.
    bool cut = false;
};

// The prolog of the file's bytes (Shift_JIS or any ASCII-compatible code: the markup looked at is
// ASCII, which no Shift_JIS trail byte imitates).
BedProlog readBedProlog(std::string_view bytes);

// Where a DTD's system identifier points: into the file's own folder (Beside), to a network
// address, a file: URL, an absolute path, or by ".." out of the folder.
enum class DtdPlace { Beside, Remote, FileUrl, Absolute, Outside };
DtdPlace placeOfDtd(const std::string& systemId);

}  // namespace rules_boring_120
