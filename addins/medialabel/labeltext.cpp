/*
 * Writes a label's data as lines of text, with captions and values chosen by a definition master.
 * Rows for the given layout file come first and take their values from the freshly loaded layout,
 * then fixed rows supply their own.
 */
#include "addins/medialabel/labeltext.h"

#include <fstream>
#include <vector>

#include "addins/medialabel/erayear.h"
#include "addins/medialabel/labellayout.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/imaster.h"
#include "platform/text/cp932.h"
#include "platform/win/path.h"

namespace Label {

namespace {

// Master type of the text definition master.
constexpr unsigned TEXT_DEFINITION_MASTER = 999;

// Shift-JIS bytes; a character Shift-JIS lacks becomes "?".
std::string shiftJis(const std::string& text)
{
    std::string out;
    // Converting one character at a time limits the loss to the character that can't be mapped.
    for (std::string_view character : cp932::characters(text)) {
        const auto bytes = cp932::fromUtf8(character);
        out += bytes ? *bytes : std::string("?");
    }
    return out;
}

}  // namespace

LabelTextResult writeLabelText(CLabelLayout& layout, const std::string& layoutFile, unsigned productId,
                               const std::string& definitionFile, const std::string& output)
{
    // The output is opened first, so a path that can't be written leaves the layout unloaded.
    // Binary mode keeps each line end a single "\n".
    std::ofstream file(output, std::ios::binary | std::ios::trunc);
    if (!file)
        return LabelTextResult::CannotCreate;
    layout.Load(layoutFile.c_str());

    brisco::IMaster master({productId, TEXT_DEFINITION_MASTER});
    if (!master.load(definitionFile, false))
        return LabelTextResult::NoDefinition;
    brisco::CommonMasterOperator definition(&master, false);
    if (!definition.initData())
        return LabelTextResult::NoDefinition;
    auto line = [&](const std::string& caption, const std::string& value) {
        file << shiftJis(caption + " : " + value) << '\n';
    };
    std::vector<brisco::MasterData> acquired;
    // Rows are looked up by the file name without folders, in capitals: "conf\label_cd.ini" finds
    // "LABEL_CD.INI".
    definition.getData(acquired, cp932::toUpper(pelna::path::fileName(layoutFile)), "取得データ");
    for (const brisco::MasterData& row : acquired) {
        // An empty caption makes a blank line. A caption containing "年月" takes its value from
        // eraYearMonth(), and the others name a layout control in PRT_DISP.
        const std::string caption = row.getParam(brisco::CommonMasterOperator::PRT_DATA).toString();
        if (caption.empty())
            file << '\n';
        else if (caption.find("年月") != std::string::npos)
            line(caption, eraYearMonth());
        else
            line(caption, layout.GetControlText(row.getParam(brisco::CommonMasterOperator::PRT_DISP).toString().c_str())
                              .GetString());
    }
    std::vector<brisco::MasterData> fixed;
    definition.getData(fixed, "", "固定データ");
    for (const brisco::MasterData& row : fixed)
        line(row.getParam(brisco::CommonMasterOperator::PRT_DATA).toString(),
             row.getParam(brisco::CommonMasterOperator::PRT_DISP).toString());
    // Flushing brings write errors into the stream state before it decides the result.
    file.flush();
    return file ? LabelTextResult::Written : LabelTextResult::CannotCreate;
}

}  // namespace Label
