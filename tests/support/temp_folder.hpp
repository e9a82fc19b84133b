/*
 * Derives a directory path from the running test's names and the process id, creates it on
 * construction and deletes it on destruction.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

// A fresh, empty folder for one test, named after it and removed again afterwards.
class TempFolder {
public:
    TempFolder() {
        // Null when no test is running, so the object can only be built inside one.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("tinytill-") + test->test_suite_name() + "-" + test->name() +
                           "-" + std::to_string(::getpid());
        std::replace(name.begin(), name.end(), '/', '_');  // parameterised test names hold '/'
        path_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        // With ec a file error is stored instead of thrown; an exception leaving a destructor
        // would end the program.
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string path() const { return path_.string(); }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};
