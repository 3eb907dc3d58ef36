#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace xmlshim::detail {

// Where in a document a parse would make more entity expansions than a limit allows: the line and
// column just after the reference in the document's own text whose expansion passes the limit.
struct ExpansionOverrun
{
    unsigned line = 0;
    unsigned column = 0;
};

// Counts, before any parse, the expansions that the general entities declared in the document's
// internal subset would make in its content and attribute values, as the parser counts them, and
// says where the count passes limit. The count is a floor: an entity of another file, or one that
// an external subset may declare, counts for nothing, and whatever the count cannot follow stops
// it (an entity the parser would find declared nowhere, a parameter entity in the subset, a cycle,
// a reference that is not one); nothing is said then unless the limit was passed before, and the
// parse counts on its own. So a document that the parser reads within the limit is never refused.
// The text is the document as the parser reads it: bytes of an encoding that keeps ASCII as it
// is (Shift_JIS, whose second bytes may look like ASCII, said so), or UTF-16.
std::optional<ExpansionOverrun> entityExpansionOverrun(std::string_view text, std::size_t limit,
                                                       bool shiftJis = false);
std::optional<ExpansionOverrun> entityExpansionOverrun(std::u16string_view text, std::size_t limit);

} // namespace xmlshim::detail
