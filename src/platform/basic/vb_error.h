#pragma once
// Run-time errors with the number and description the program's messages show
// ("Error Code : 9, Subscript out of range").
#include <stdexcept>
#include <string>

namespace kv {

class VbError : public std::runtime_error {
  public:
    VbError(int number, std::string description)
        : std::runtime_error(description), number_(number), description_(std::move(description)) {}
    int Number() const { return number_; }
    const std::string& Description() const { return description_; }

  private:
    int number_;
    std::string description_;
};

// The common run-time errors, with their customary numbers and texts.
[[noreturn]] void RaiseError(int number);  // description from the standard table
inline constexpr int kErrOverflow = 6;
inline constexpr int kErrSubscript = 9;
inline constexpr int kErrDivisionByZero = 11;
inline constexpr int kErrTypeMismatch = 13;
inline constexpr int kErrInputPastEnd = 62;
inline constexpr int kErrFileNotFound = 53;
inline constexpr int kErrBadFileName = 52;
inline constexpr int kErrPathNotFound = 76;
inline constexpr int kErrPermissionDenied = 70;
inline constexpr int kErrPathFileAccess = 75;
inline constexpr int kErrDiskFull = 61;
inline constexpr int kErrIllegalCall = 5;

// The text of a standard error number ("Subscript out of range").
std::string ErrorDescription(int number);

}  // namespace kv
