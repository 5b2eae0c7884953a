#pragma once
// The log in the browser: lines to the console, warnings as console warnings.
#include "../LogService.h"

namespace kt {

class WebLog : public LogService {
public:
    void Log(const std::string& line) override;
    void Warn(const std::string& line) override;
};

}  // namespace kt
