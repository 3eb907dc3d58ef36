#pragma once
// Every element of a project typed, as a user who fills in everything the XML input grid offers:
// each record of the delivery tree gets a value in each element of its schema section that the
// grid shows for typing, optional ones too, taken from the element's own list where it has one,
// else made to its character kind, length and format. A repeated element gets two values, a
// repeated group (one the repetition dialog edits) two occurrences, each filled. Which elements
// there are comes from the schema master alone, so an element added there is typed by itself.

#include <string>
#include <vector>

namespace apptest {

class RoadTest;

// Types into every element that holds no value yet: through the element update (32771) as the
// grid sends it, a repeated group's members in the repetition dialog as the grid opens it. Answers
// what the program did not keep, as "<type> <element>[<repetition>]: typed <value>, holds <value>",
// and the messages the repetition dialogs gave.
std::vector<std::string> fillEveryElement(RoadTest& road);

}  // namespace apptest
