#pragma once
// One input of a survey kind reader's fuzz target, read into a project of the SURVEY guideline and
// the kind, both of one edition, over the managers the rule modules register with: `place` writes
// the input's files into the folder it is given, `read` reads them once the project is open.
// Message boxes take their default answers, a file a reader refuses (PelnaCoreException) ends the
// read, and what the input changed is put back afterwards.

#include <filesystem>
#include <functional>

#include "core/fuzz/fuzzhome.h"
#include "core/runtime/pelnacoreexception.h"
#include "fuzz/controllermanagers.h"
#include "platform/win/scriptedmessagebox.h"

inline void readSurveyKindInput(unsigned kindType, const char* tag,
                                const std::function<void(const std::filesystem::path& files)>& place,
                                const std::function<void()>& read)
{
    FuzzHome& home = FuzzHome::instance();
    installControllerManagers(FuzzHome::PRODUCT);
    place(home.files());
    pelna::ScriptedMessageBox boxes;
    try {
        if (home.newProject({{0, "DEFAULT"}, {1001, "DEF_2001_8"}, {2000, "DEF_2001_8"}, {6000, tag}, {kindType, tag}}))
            read();
    } catch (const brisco::PelnaCoreException&) {
        // A file that cannot be read or validated says why; the project stays as it was.
    }
    home.reset();
}
