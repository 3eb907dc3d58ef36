#pragma once
// A soil-test folder without data sheets stays off the media, and every file registered in it with
// it: the check and the image say which, in the same words.

#include <string>

namespace rules_soiltest_120 {

// The files of the soil-test folder that go on the media only beside a data sheet (result lists,
// exchange files, images, sample photos), each as 「name」 in tree order; empty when there are none.
std::string filesBesideSheets();

// "…BORING/TESTフォルダは管理ファイル<file>とともに納品媒体に作成されません。"
std::string sheetlessFolderText(const std::string& managementFile);

}  // namespace rules_soiltest_120
