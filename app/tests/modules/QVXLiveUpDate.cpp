// An online-update module for the start-up tests: it records the package code
// it is given and asks to stop when the test says so.

#include <cstdlib>
#include <fstream>

extern "C" int QVXOnline_UpDate(const char* packageCode)
{
    if (const char* record = std::getenv("PELNA_TEST_UPDATE_RECORD"))
        std::ofstream(record) << packageCode;
    return std::getenv("PELNA_TEST_UPDATE_STOP") ? 1 : 0;
}
