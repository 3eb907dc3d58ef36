#pragma once
// The label text file of a CD-R medium: for each row of the text definition master ("取得データ"
// of the layout, then "固定データ") a line "caption : value", in Shift-JIS.

#include <string>

#include "addins/medialabel/erayear.h"

namespace Label {

class CLabelLayout;

enum class LabelTextResult {
    Written,
    CannotCreate,  // the file could not be created
    NoDefinition,  // the text definition master could not be read: the file stays empty
};

// Loads `layoutFile` into the layout (copying its data into the data fields) and writes the text
// file `output` from the text definition master `definitionFile` of the product.
LabelTextResult writeLabelText(CLabelLayout& layout, const std::string& layoutFile, unsigned productId,
                               const std::string& definitionFile, const std::string& output);

}  // namespace Label
