/*
 * Turns errno values into exceptions and into the text shown for them.
 */
#include "FileError.h"

#include <cstring>

// The base class is initialised first and copies the text before it is moved into description_.
FileError::FileError(std::string description, int number)
    : std::runtime_error(description), description_(std::move(description)), number_(number)
{
}

FileError FileError::fromErrno(int number)
{
    return FileError(std::strerror(number), number);
}

std::string ErrorMessageText(const FileError& error)
{
    return error.description() + "\r\nError Number: " + std::to_string(error.number());
}
