#pragma once

#include <stdexcept>
#include <string>

namespace mr {

// A sub-command's failure: main() prints the message to stderr and exits with the code
// (2 for a wrong use of the command, the default; 1 for a failure while doing it).
class CommandError : public std::runtime_error {
public:
    explicit CommandError(const std::string& message, int code = 2)
        : std::runtime_error(message), _code(code) {}

    int Code() const { return _code; }

private:
    int _code;
};

}  // namespace mr
