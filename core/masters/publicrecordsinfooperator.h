#pragma once
// The public-records import master (type 6): which column of a registration file
// fills which special element.

#include <list>
#include <string>
#include <utility>

#include "core/masters/imasteroperator.h"

namespace brisco {

class PublicRecordsInfoOperator : public IMasterOperator {
public:
    static const char* const TARGET;
    static const char* const COLUM_NUM;
    static const char* const SPECIAL;

    PublicRecordsInfoOperator(IMaster* master, bool editable);

    // The targets listed, separated by "|", in the document's "対象" element.
    unsigned getTarget(std::list<std::string>& out);
    unsigned getListData(std::string target, std::list<std::pair<unsigned, unsigned>>& out);
    unsigned getColumNumber(std::string target, std::string special);
};

}  // namespace brisco
