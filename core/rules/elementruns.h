#pragma once
// Element values read back into a record, a repeated element as a whole: the readers of
// management files and of project-file sections meet a repeated element ("出現回数" 2 or 3) as a
// run of consecutive elements of its name, which is one list of values of the record. Stored
// one by one, each would replace the one before and only the last would be kept.

#include <list>
#include <string>

#include "interfaces/xmlshim/xcsxmlnode.h"

namespace brisco {

class IMaster;
class PelnaXmlData;
class SchemaMasterOperator;

namespace elementruns {

// The occurrence code of an element of the schema, -1 when it has no such element. A reader asks
// it for every element of every record, so the answer is kept for the schema's revision.
int occurrenceOf(const IMaster& schema, SchemaMasterOperator& items, const std::string& name);
// Whether the record's schema repeats the element.
bool repeats(PelnaXmlData& record, const std::string& name);

// The texts of the run of elements named as `node` (compared as the guidelines compare names:
// equal byte length, Latin letters without regard to case) that starts at `node`; an element
// without content ends the run. Leaves `node` on the last element of the run.
std::list<std::string> takeRun(XcsXmlNode& node);

// Stores the element at `node`, whose first child is its text, into the record: a repeated
// element takes the run that starts there as its values and leaves `node` on the run's last
// element, any other element its text. Without `overwrite` only what the record holds no value
// of is stored.
void store(PelnaXmlData& record, XcsXmlNode& node, bool overwrite);

// Stores `first` and each following sibling element that holds a text, as store does.
void storeSiblings(PelnaXmlData& record, XcsXmlNode first, bool overwrite);

// Stores one repetition of a repeated group of the record: `group` is the element of the
// repetition, the `occurrence`-th of its name (from 0) in the record. The record gains the
// repetitions up to it that it lacks, and each element inside `group` that holds a text goes into
// that repetition, a run of a repeated one as its values. Stored by name alone, every repetition
// would fill the first. Without `overwrite` only what the repetition holds no value of is stored.
void storeRepetition(PelnaXmlData& record, const XcsXmlNode& group, unsigned occurrence, bool overwrite);

}  // namespace elementruns

}  // namespace brisco
