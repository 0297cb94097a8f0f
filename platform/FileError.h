#pragma once
#include <stdexcept>
#include <string>

// A failed file operation: the platform's own description and number (errno).
class FileError : public std::runtime_error {
public:
    FileError(std::string description, int number);
    static FileError fromErrno(int number);
    const std::string& description() const { return description_; }
    int number() const { return number_; }

private:
    std::string description_;
    int number_;
};

// "<description>\r\nError Number: <number>", the text every file failure shows.
std::string ErrorMessageText(const FileError& error);
