#pragma once
// The debug log: plain lines and "Something wrong ..." warnings.
#include <string>

namespace kt {

class LogService {
public:
    virtual ~LogService() = default;
    virtual void Log(const std::string& line) = 0;
    virtual void Warn(const std::string& line) = 0;
};

}  // namespace kt
