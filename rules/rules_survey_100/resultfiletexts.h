#pragma once
// What the survey kinds' project-file readers share: the survey folder their paths start from and
// the log-tab line for a result file that cannot be registered.

namespace rules_survey_100 {

struct ResultFileTexts {
    static constexpr const char* BASEFOLDER_NAME = "/SURVEY";
    static constexpr const char* INVALID_FILENAME_ERROR_TITLE = "測量成果ファイル名不正";
    static constexpr const char* INVALID_FILENAME_ERROR_MSG = "測量成果ファイル名が不正であるためファイルが登録できません。";
    static constexpr const char* INVALID_FILENAME_ERROR_NOTE = "";
};

}  // namespace rules_survey_100
