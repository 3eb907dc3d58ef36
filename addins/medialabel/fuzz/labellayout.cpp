// A label layout file, loaded, saved and loaded again as the label dialogs do.
#include <cstddef>
#include <cstdint>

#include "addins/medialabel/labellayout.h"
#include "fuzz/fuzzfolder.h"
#include "fuzz/fuzzreached.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzReaderRan();
    static FuzzFolder folder;
    const std::string path = folder.write("Pelna_CD.ini", data, size);
    Label::CLabelLayout layout;
    // Set before Load, which copies matching data into the data fields' text; set later, it
    // wouldn't reach the controls.
    layout.SetData("業務名称", "試験業務");
    if (!layout.Load(path.c_str()))
        return 0;
    for (int i = 0; i < layout.GetControlCount(); ++i)
        layout.GetControl(i).GetDisplayText();
    const std::string copy = folder.file("copy.ini");
    layout.Save(copy.c_str());
    // A fresh layout, so the second load depends on the saved file alone and on nothing kept from
    // the first.
    Label::CLabelLayout again;
    again.Load(copy.c_str());
    return 0;
}
