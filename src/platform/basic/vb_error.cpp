/*
 * Turns an error number into its fixed message text and throws the two together as a VbError, so
 * that callers can raise by number alone.
 */
#include "platform/basic/vb_error.h"

#include "platform/basic/text_file.h"

namespace kv {

std::string ErrorDescription(int number) {
    switch (number) {
        case kErrIllegalCall:
            return "Invalid procedure call or argument";
        case kErrOverflow:
            return "Overflow";
        // Also the text for kErrFileTooLarge, which has the value 7.
        case 7:
            return "Out of memory";
        case kErrSubscript:
            return "Subscript out of range";
        case kErrDivisionByZero:
            return "Division by zero";
        case kErrTypeMismatch:
            return "Type mismatch";
        case kErrBadFileName:
            return "Bad file name or number";
        case kErrFileNotFound:
            return "File not found";
        case 55:
            return "File already open";
        case 57:
            return "Device I/O error";
        case kErrFileSizeLimit:
            return "File size limit exceeded";
        case kErrDiskFull:
            return "Disk full";
        case kErrInputPastEnd:
            return "Input past end of file";
        case kErrPermissionDenied:
            return "Permission denied";
        case 75:
            return "Path/File access error";
        case kErrPathNotFound:
            return "Path not found";
        // A number without a case ends here: RaiseError(380) would carry this text, so code with a
        // wording of its own, like BadSetting in the chart model, has to construct the VbError
        // itself.
        default:
            return "Application-defined or object-defined error";
    }
}

void RaiseError(int number) { throw VbError(number, ErrorDescription(number)); }

}  // namespace kv
